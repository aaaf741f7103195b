#include "archive/ExportRun.h"

#include "archive/ExportCsv.h"
#include "archive/ExportFile.h"
#include "archive/SqliteStatement.h"
#include "services/Log.h"

#include <QFileInfo>
#include <QUrl>

#include <unistd.h>

using namespace ExportFile;

namespace {

// Each call of the engine's progress handler stands for this many of its instructions.
constexpr int TickInstructions = 1000;
// The engine's work on an export, in ticks: a fixed allowance and a share per byte of the two
// files, many times what an honest merge and check need, so a hostile file cannot hold the
// export for ever.
constexpr qint64 TickAllowance = 100'000;
constexpr qint64 BytesPerTick = 64;
// Local rows merged per statement, so the progress display moves.
constexpr sqlite3_int64 RowsPerStep = 5000;

QString quoted(const QString& field) {
    return '"' + field + '"';
}

} // namespace

Export::Run::Run(Export& owner, const QString& folder)
    : owner_(owner)
    , folder_(folder)
    , dir_(folder)
    , database_(dir_.filePath(databaseName()))
    , databaseTemp_(dir_.filePath(databaseTempName()))
    , csv_(dir_.filePath(csvName()))
    , csvTemp_(dir_.filePath(csvTempName()))
    , source_(owner.archivePath_)
    , budget_(TickAllowance) {}

void Export::Run::progress(int percent, bool cancellable) {
    if (owner_.progress_)
        owner_.progress_(percent, cancellable);
}

void Export::Run::stage(Stage s) {
    if (owner_.stageHook_)
        owner_.stageHook_(s);
}

QString Export::Run::engineError() const {
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

bool Export::Run::exec(const QString& sql) {
    return SqliteStatement(db_, sql).run();
}

int Export::Run::onProgress(void* self) {
    Run& run = *static_cast<Run*>(self);
    if (run.committing_)
        return 0;
    if (run.owner_.cancel_) {
        run.cancelled_ = true;
        return 1;
    }
    if (++run.ticks_ > run.budget_) {
        run.exhausted_ = true;
        return 1;
    }
    return 0;
}

bool Export::Run::openDatabase(const QString& path) {
    // No link as the file itself; the engine opens its journal without following links too.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(native(path).constData(), &db_, flags, nullptr) != SQLITE_OK) {
        qCWarning(logExport) << path << "could not be opened:" << engineError();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A file from elsewhere is data, never code: no schema functions with side effects, no
    // writes to the schema tables, no extensions.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_progress_handler(db_, TickInstructions, &Run::onProgress, this);
    return true;
}

void Export::Run::closeDatabase() {
    if (!db_)
        return;
    if (inTransaction_)
        exec("ROLLBACK");
    inTransaction_ = false;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

qint64 Export::Run::number(const QString& sql) {
    SqliteStatement q(db_, sql);
    return q.next() ? sqlite3_column_int64(q.get(), 0) : -1;
}

Export::Outcome Export::Run::fail(Result result, const QString& detail) {
    Outcome out;
    out.source = origin_;
    out.serverDetail = classRead_.detail;
    out.pupils = pupils_;
    out.result = cancelled_ ? Result::Cancelled : exhausted_ ? Result::CannotRead : result;
    out.detail = !detail.isEmpty() ? detail : engineError();
    qCWarning(logExport) << "the export to" << folder_ << "stopped:" << int(out.result)
                         << out.detail << (exhausted_ ? "(work limit reached)" : "");
    closeDatabase();
    if (csvStarted_)
        removeFile(csvTemp_);
    if (newDatabase_) {
        removeFile(databaseTemp_);
        removeFile(databaseTemp_ + "-journal");
    }
    return out;
}

// The export table must be the plain results table; no trigger may act on the merge.
bool Export::Run::acceptableTable(bool& create) {
    if (number("SELECT count(*) FROM main.sqlite_schema WHERE type = 'trigger'") != 0)
        return false;
    SqliteStatement t(db_,
                      "SELECT type, sql FROM main.sqlite_schema WHERE lower(name) = 'tabzantoria'");
    if (!t.next()) {
        // Only an empty file gets the table; any other database is not ours to change.
        create = !t.error() && number("SELECT count(*) FROM main.sqlite_schema") == 0;
        return create;
    }
    const QString type = t.text(0);
    const QString sql = t.text(1);
    if (type != "table" || sql.simplified().startsWith("CREATE VIRTUAL", Qt::CaseInsensitive))
        return false;
    QStringList names;
    SqliteStatement columns(db_,
                            "SELECT name, hidden FROM pragma_table_xinfo('tabzantoria', 'main')");
    while (columns.next()) {
        if (sqlite3_column_int(columns.get(), 1) != 0)
            return false;
        names << columns.text(0);
    }
    // The merge reads rows in rowid order.
    return !columns.error() && names == ResultsArchive::fieldNames() &&
           SqliteStatement(db_, "SELECT rowid FROM main.tabzantoria").prepared();
}

Export::Result Export::Run::merge() {
    QStringList columns;
    for (const QString& f : ResultsArchive::fieldNames())
        columns << quoted(f);
    const qint64 before = number("SELECT count(*) FROM main.tabzantoria");
    // This computer's earlier copies: same name and number, a missing number counting as 1.
    const QString earlier = "FROM main.tabzantoria WHERE EXISTS (SELECT 1 FROM "
                            "locale.tabzantoria l WHERE l.nome = main.tabzantoria.nome AND "
                            "COALESCE(l.indice, 1) = COALESCE(main.tabzantoria.indice, 1))";
    const qint64 removed = number("SELECT count(*) " + earlier);
    if (before < 0 || removed < 0 || !exec("DELETE " + earlier))
        return Result::CannotWrite;
    const qint64 first = number("SELECT min(rowid) FROM locale.tabzantoria");
    const qint64 last = number("SELECT max(rowid) FROM locale.tabzantoria");
    SqliteStatement insert(db_, QStringLiteral("INSERT INTO main.tabzantoria (%1) SELECT %1 FROM "
                                               "locale.tabzantoria WHERE rowid BETWEEN ?1 AND ?2 "
                                               "ORDER BY rowid")
                                    .arg(columns.join(", ")));
    qint64 copied = 0;
    for (qint64 from = first; from <= last; from += RowsPerStep) {
        insert.reset();
        if (!insert.bind(1, from).bind(2, from + RowsPerStep - 1).run())
            return Result::CannotWrite;
        copied += sqlite3_changes(db_);
        progress(10 + int(qMin<qint64>(40, 40 * (from - first + RowsPerStep) / (last - first + 1))),
                 true);
    }
    // A table that quietly drops or replaces rows (a conflict clause, for one) must not pass
    // for a finished export.
    const qint64 after = number("SELECT count(*) FROM main.tabzantoria");
    if (after < 0)
        return Result::CannotWrite;
    if (copied != pupils_ || after != before - removed + pupils_)
        return Result::NotKept;
    return Result::Done;
}

bool Export::Run::writeCsv() {
    const int fd = createFile(csvTemp_);
    if (fd < 0)
        return false;
    csvStarted_ = true;
    bool ok =
        ExportCsv::write(db_, fd, [this](double done) { progress(50 + int(45 * done), true); });
    ok = ::close(fd) == 0 && ok;
    return ok;
}

Export::Run::Step Export::Run::checkFolder() {
    if (!QFileInfo(folder_).isDir())
        return fail(Result::CannotRead, QStringLiteral("not a folder"));
    // A link could send the writes out of the folder, a FIFO or a device would block: only
    // regular files, or nothing, under the names the export uses.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        if (notAFile(database_ + suffix))
            return fail(Result::CannotRead, database_ + suffix + ": not a regular file");
    }
    if (notAFile(csv_))
        return fail(Result::CannotRead, csv_ + ": not a regular file");
    // What an interrupted export left; removing a name never follows it.
    for (const QString& stray : {databaseTemp_, databaseTemp_ + "-journal", csvTemp_}) {
        if (!removeFile(stray))
            return fail(Result::CannotRead, stray + ": " + systemError());
    }
    return {};
}

Export::Run::Step Export::Run::readSource() {
    progress(0, true);
    if (owner_.server_.isEmpty())
        return {};
    classRead_ = ClassRead::fromServer(owner_.server_, owner_.cancel_);
    switch (classRead_.result) {
    case ClassRead::Result::Read:
        origin_ = ResultsArchive::Source::Server;
        source_ = classRead_.path;
        break;
    case ClassRead::Result::ServerDown:
        origin_ = ResultsArchive::Source::FileServerDown;
        break;
    case ClassRead::Result::Cancelled:
        cancelled_ = true;
        [[fallthrough]];
    case ClassRead::Result::Failed:
        return fail(Result::CannotRead, QStringLiteral("the class could not be read"));
    }
    progress(5, true);
    return {};
}

Export::Run::Step Export::Run::openTarget() {
    target_ = database_;
    if (exists(database_)) {
        if (!isPlainDatabase(database_))
            return fail(Result::CannotRead, database_ + ": not an export database");
        if (namesASuperJournal(database_ + "-journal"))
            return fail(Result::CannotRead, database_ + "-journal: names another file");
    } else {
        const int fd = createFile(databaseTemp_);
        if (fd < 0)
            return fail(Result::CannotWrite, databaseTemp_ + ": " + systemError());
        ::close(fd);
        newDatabase_ = true;
        target_ = databaseTemp_;
    }
    if (!openDatabase(target_))
        return fail(newDatabase_ ? Result::CannotWrite : Result::CannotRead);
    const QFileInfo local(source_);
    budget_ = owner_.workLimit_ > 0
                  ? owner_.workLimit_
                  : TickAllowance + (QFileInfo(target_).size() + local.size() +
                                     QFileInfo(local.filePath() + "-wal").size()) /
                                        BytesPerTick;

    // Reading first lets the engine roll back what a killed export left in a hot journal.
    {
        SqliteStatement check(db_, "PRAGMA quick_check(1)");
        if (!check.next() || check.text(0) != QLatin1String("ok"))
            return fail(Result::CannotRead, engineError() + " (quick_check)");
    }
    progress(10, true);
    SqliteStatement attach(db_, "ATTACH DATABASE ?1 AS locale");
    attach.bind(1, QUrl::fromLocalFile(local.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                       "?mode=ro");
    if (!attach.run())
        return fail(Result::CannotRead);
    return {};
}

Export::Run::Step Export::Run::beginMerge() {
    if (!exec("PRAGMA main.synchronous = FULL") || !exec("BEGIN IMMEDIATE"))
        return fail(newDatabase_ ? Result::CannotWrite : Result::CannotRead);
    inTransaction_ = true;
    const qint64 pupils = number("SELECT count(*) FROM locale.tabzantoria");
    pupils_ = int(qMax<qint64>(pupils, 0));
    // An empty archive exports nothing.
    if (pupils <= 0)
        return fail(Result::CannotRead, QStringLiteral("nothing to export"));
    bool create = false;
    if (!acceptableTable(create))
        return fail(Result::CannotRead, QStringLiteral("not a plain results table"));
    if (create) {
        for (const QString& s :
             ResultsArchive::createTableSql("tabzantoria", false).split(';', Qt::SkipEmptyParts)) {
            if (!s.trimmed().isEmpty() && !exec(s))
                return fail(Result::CannotWrite);
        }
    }
    if (owner_.rowLimit_ > 0 &&
        !exec(QStringLiteral("CREATE TEMP TRIGGER limite BEFORE INSERT ON main.tabzantoria "
                             "WHEN (SELECT count(*) FROM main.tabzantoria) >= %1 BEGIN SELECT "
                             "RAISE(ABORT, 'limite'); END")
                  .arg(owner_.rowLimit_)))
        return fail(Result::CannotWrite);
    return {};
}

Export::Run::Step Export::Run::mergeRows() {
    if (const Result merged = merge(); merged != Result::Done)
        return fail(merged, merged == Result::NotKept ? QStringLiteral("rows not kept") : "");
    stage(Stage::Merged);
    // The spreadsheet copy of the merged table, ready to replace the old one.
    if (!writeCsv())
        return fail(Result::CannotWrite, exhausted_ || cancelled_ ? engineError() : systemError());
    stage(Stage::CsvWritten);
    return {};
}

Export::Run::Step Export::Run::commit() {
    committing_ = true;
    if (owner_.cancel_) {
        cancelled_ = true;
        return fail(Result::Cancelled);
    }
    progress(95, false);
    if (!exec("COMMIT"))
        return fail(Result::CannotWrite);
    inTransaction_ = false;
    closeDatabase();
    stage(Stage::Committed);
    return {};
}

Export::Outcome Export::Run::putInPlace() {
    // A journal left without its database would be played back into the new one.
    if (newDatabase_ && !removeFile(database_ + "-journal"))
        return fail(Result::CannotWrite, database_ + "-journal: " + systemError());
    if (newDatabase_ && !ExportFile::putInPlace(databaseTemp_, database_, false))
        return fail(Result::CannotWrite, database_ + ": " + systemError());
    newDatabase_ = false;
    Outcome out;
    out.source = origin_;
    out.serverDetail = classRead_.detail;
    out.pupils = pupils_;
    if (!ExportFile::putInPlace(csvTemp_, csv_, true)) {
        out.result = Result::CsvNotWritten;
        out.detail = csv_ + ": " + systemError();
        qCWarning(logExport) << "the spreadsheet copy was not put in place:" << out.detail;
        removeFile(csvTemp_);
    } else {
        out.result = Result::Done;
    }
    syncFolder(folder_);
    progress(100, false);
    return out;
}

Export::Outcome Export::Run::go() {
    for (Step (Run::*step)() : {&Run::checkFolder, &Run::readSource, &Run::openTarget,
                                &Run::beginMerge, &Run::mergeRows, &Run::commit}) {
        if (Step stopped = (this->*step)())
            return *std::move(stopped);
    }
    return putInPlace();
}
