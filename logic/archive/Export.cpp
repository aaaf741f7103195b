#include "archive/Export.h"

#include "archive/CsvCella.h"
#include "archive/PostgresArchive.h"
#include "services/Services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Something other than a regular file under the name (a link, a folder, a FIFO, a device).
bool notAFile(const QString& path) {
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0)
        return errno != ENOENT;
    return !S_ISREG(st.st_mode);
}

bool exists(const QString& path) {
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

bool removeFile(const QString& path) {
    return ::unlink(native(path).constData()) == 0 || errno == ENOENT;
}

// Creates a new regular file, never through a link or over anything already there.
int createFile(const QString& path) {
    return ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0644);
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Puts a finished copy in place; the new database may not replace anything that appeared in
// the meantime.
bool putInPlace(const QString& from, const QString& to, bool replace) {
    const QByteArray f = native(from), t = native(to);
    if (replace)
        return ::rename(f.constData(), t.constData()) == 0;
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the flag: the name was checked free just before.
    return errno == EINVAL && !exists(to) && ::rename(f.constData(), t.constData()) == 0;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether a rollback journal ends with the record that names a super-journal, a file shared by
// a transaction over several databases. Rolling such a journal back makes the engine delete the
// named file, wherever it is, when no other journal refers to it; the export's own journals
// never carry one.
bool namesASuperJournal(const QString& journal) {
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const int fd =
        ::open(native(journal).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    struct stat st;
    unsigned char tail[8];
    const bool named =
        ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (st.st_size >= 16 && ::pread(fd, tail, sizeof tail, st.st_size - 8) == sizeof tail &&
         std::memcmp(tail, magic, sizeof magic) == 0);
    ::close(fd);
    return named;
}

class Statement {
public:
    Statement(sqlite3* db, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) !=
            SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    Statement& bind(int i, sqlite3_int64 value) {
        if (stmt_)
            sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    Statement& bind(int i, const QString& value) {
        if (stmt_) {
            const QByteArray text = value.toUtf8();
            sqlite3_bind_text(stmt_, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // True while a row is there; error() tells a failure from the end.
    bool next() {
        rc_ = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
        return rc_ == SQLITE_ROW;
    }
    bool run() {
        next();
        return rc_ == SQLITE_DONE || rc_ == SQLITE_ROW;
    }
    bool error() const { return rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Binds a value read from the server as the local archive would hold it: dates as ISO text.
void bindValue(sqlite3_stmt* stmt, int i, const QVariant& value) {
    // The driver hands an empty field out typed as its column.
    if (value.isNull()) {
        sqlite3_bind_null(stmt, i);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, i, value.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, i, value.toDouble());
        return;
    default:
        break;
    }
    const QString text = value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                            : value.toString();
    if (text.isNull()) {
        sqlite3_bind_null(stmt, i);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Appends one cell of the spreadsheet copy.
void appendCsvCell(QByteArray& out, sqlite3_stmt* row, int column, bool dateField) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        CsvCella::appendNumero(out, sqlite3_column_int64(row, column));
        return;
    case SQLITE_FLOAT:
        out +=
            QString::number(sqlite3_column_double(row, column), 'g', QLocale::FloatingPointShortest)
                .toUtf8();
        return;
    default:
        break;
    }
    const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                              sqlite3_column_bytes(row, column));
    if (dateField && CsvCella::appendData(out, text))
        return;
    CsvCella::appendTesto(out, text);
}

} // namespace

// One export, from the first look at the folder to the files put in place.
class Export::Run {
public:
    Run(Export& owner, const QString& folder)
        : owner_(owner)
        , folder_(folder)
        , dir_(folder)
        , database_(dir_.filePath(databaseName()))
        , databaseTemp_(dir_.filePath(databaseTempName()))
        , csv_(dir_.filePath(csvName()))
        , csvTemp_(dir_.filePath(csvTempName()))
        , source_(owner.archivePath_) {}
    ~Run() { closeDatabase(); }

    Outcome go();

private:
    enum class ClassRead { Read, ServerDown, Failed };
    ClassRead readClass();
    static int onProgress(void* self);
    bool openDatabase(const QString& path);
    void closeDatabase();
    bool exec(const QString& sql) { return Statement(db_, sql).run(); }
    // The first column of the first row, or -1.
    qint64 number(const QString& sql);
    bool acceptableExistingFile();
    bool acceptableTable(bool& create);
    // Done, or why the merge failed.
    Result merge();
    bool writeCsv();
    Outcome fail(Result result, const QString& detail = QString());
    void progress(int percent, bool cancellable) {
        if (owner_.progress_)
            owner_.progress_(percent, cancellable);
    }
    void stage(Stage s) {
        if (owner_.stageHook_)
            owner_.stageHook_(s);
    }
    QString engineError() const { return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString(); }

    Export& owner_;
    QString folder_;
    QDir dir_;
    QString database_, databaseTemp_, csv_, csvTemp_;
    // The archive merged into the export file: this computer's, or the class read from the
    // server into a private folder.
    QString source_;
    std::unique_ptr<QTemporaryDir> classFolder_;
    ResultsArchive::Source origin_ = ResultsArchive::Source::File;
    QString serverDetail_;
    sqlite3* db_ = nullptr;
    bool newDatabase_ = false; // written under the temporary name
    bool csvStarted_ = false;
    bool inTransaction_ = false;
    bool committing_ = false;
    bool cancelled_ = false;
    bool exhausted_ = false;
    qint64 ticks_ = 0;
    qint64 budget_ = TickAllowance;
    int pupils_ = 0;
};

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
    if (sqlite3_open_v2(native(path).constData(), &db_, flags, nullptr) != SQLITE_OK)
        return false;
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
    Statement q(db_, sql);
    return q.next() ? sqlite3_column_int64(q.get(), 0) : -1;
}

// The server's rows, in its order, become the rows of a file of the local archive's layout.
Export::Run::ClassRead Export::Run::readClass() {
    SystemToday today; // the server store dates what it records; an export records nothing
    PostgresArchive server(today);
    const PostgresArchive::Opened opened = server.open(owner_.server_);
    if (opened.error != PostgresArchive::OpenError::None) {
        serverDetail_ = opened.detail;
        return ClassRead::ServerDown;
    }
    classFolder_ = std::make_unique<QTemporaryDir>();
    if (!classFolder_->isValid())
        return ClassRead::Failed;
    const QString path = classFolder_->filePath(QStringLiteral("classe.sqlite"));
    sqlite3* file = nullptr;
    const auto closeFile = qScopeGuard([&file] { sqlite3_close_v2(file); });
    if (sqlite3_open_v2(native(path).constData(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return ClassRead::Failed;
    // A scratch copy: lost with the export if the computer stops.
    for (const QString& s :
         QStringList{"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"} +
             ResultsArchive::createTableSql("tabzantoria", false).split(';', Qt::SkipEmptyParts) +
             QStringList{"BEGIN"}) {
        if (!s.trimmed().isEmpty() && !Statement(file, s).run())
            return ClassRead::Failed;
    }
    QStringList marks;
    for (int i = 1; i <= ResultsArchive::FieldCount; ++i)
        marks << QStringLiteral("?%1").arg(i);
    Statement insert(file, "INSERT INTO tabzantoria VALUES (" + marks.join(", ") + ")");
    bool written = insert.prepared();
    const bool answered = server.eachRow([&](const ArchiveRow& row) {
        if (owner_.cancel_) {
            cancelled_ = true;
            return false;
        }
        sqlite3_reset(insert.get());
        for (int i = 0; i < ResultsArchive::FieldCount; ++i)
            bindValue(insert.get(), i + 1, row.at(i));
        written = written && insert.run();
        return written;
    });
    if (!answered) {
        serverDetail_ = server.database().lastError().text();
        return ClassRead::ServerDown;
    }
    if (cancelled_ || !written || !Statement(file, "COMMIT").run())
        return ClassRead::Failed;
    source_ = path;
    return ClassRead::Read;
}

Export::Outcome Export::Run::fail(Result result, const QString& detail) {
    Outcome out;
    out.source = origin_;
    out.serverDetail = serverDetail_;
    out.pupils = pupils_;
    out.result = cancelled_ ? Result::Cancelled : exhausted_ ? Result::CannotRead : result;
    out.detail = !detail.isEmpty() ? detail : engineError();
    closeDatabase();
    if (csvStarted_)
        removeFile(csvTemp_);
    if (newDatabase_) {
        removeFile(databaseTemp_);
        removeFile(databaseTemp_ + "-journal");
    }
    return out;
}

// Reads the start of the export file without following a link or waiting on a FIFO.
bool Export::Run::acceptableExistingFile() {
    const int fd =
        ::open(native(database_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    char header[100];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, header, sizeof header);
    ::close(fd);
    if (n == 0)
        return true; // left by an earlier program killed while creating it: filled in place
    // The engine's own format, with a rollback journal: a file in write-ahead mode would make
    // the engine create further files beside it before anything is checked.
    return n == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0 &&
           header[18] == 1 && header[19] == 1;
}

// The export table must be the plain results table; no trigger may act on the merge.
bool Export::Run::acceptableTable(bool& create) {
    if (number("SELECT count(*) FROM main.sqlite_schema WHERE type = 'trigger'") != 0)
        return false;
    Statement t(db_, "SELECT type, sql FROM main.sqlite_schema WHERE lower(name) = 'tabzantoria'");
    if (!t.next()) {
        // Only an empty file gets the table; any other database is not ours to change.
        create = !t.error() && number("SELECT count(*) FROM main.sqlite_schema") == 0;
        return create;
    }
    const QString type =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(t.get(), 0)));
    const QString sql =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(t.get(), 1)));
    if (type != "table" || sql.simplified().startsWith("CREATE VIRTUAL", Qt::CaseInsensitive))
        return false;
    QStringList names;
    Statement columns(db_, "SELECT name, hidden FROM pragma_table_xinfo('tabzantoria', 'main')");
    while (columns.next()) {
        if (sqlite3_column_int(columns.get(), 1) != 0)
            return false;
        names << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)));
    }
    // The merge reads rows in rowid order.
    return !columns.error() && names == ResultsArchive::fieldNames() &&
           Statement(db_, "SELECT rowid FROM main.tabzantoria").prepared();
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
    Statement insert(db_, QStringLiteral("INSERT INTO main.tabzantoria (%1) SELECT %1 FROM "
                                         "locale.tabzantoria WHERE rowid BETWEEN ?1 AND ?2 "
                                         "ORDER BY rowid")
                              .arg(columns.join(", ")));
    qint64 copied = 0;
    for (qint64 from = first; from <= last; from += RowsPerStep) {
        sqlite3_reset(insert.get());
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
    const QStringList& fields = ResultsArchive::fieldNames();
    QList<bool> dates;
    QStringList columns;
    for (const QString& f : fields) {
        dates << f.endsWith("data");
        columns << quoted(f);
    }
    const qint64 total = number("SELECT count(*) FROM main.tabzantoria");
    const int fd = createFile(csvTemp_);
    if (fd < 0 || total < 0)
        return false;
    csvStarted_ = true;
    QByteArray text("\xEF\xBB\xBF");
    text.reserve(2 << 20);
    text += fields.join(';').toUtf8() + "\r\n";
    bool ok = true;
    Statement all(
        db_,
        QStringLiteral("SELECT %1 FROM main.tabzantoria ORDER BY rowid").arg(columns.join(", ")));
    qint64 rows = 0;
    while (ok && all.next()) {
        for (int c = 0; c < fields.size(); ++c) {
            if (c > 0)
                text += ';';
            appendCsvCell(text, all.get(), c, dates.at(c));
        }
        text += "\r\n";
        if (text.size() > (1 << 20)) {
            ok = writeAll(fd, text);
            text.resize(0); // keeps the room for the next rows
        }
        if (++rows % 2000 == 0)
            progress(50 + int(45 * rows / qMax<qint64>(total, 1)), true);
    }
    ok = ok && !all.error() && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

Export::Outcome Export::Run::go() {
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

    progress(0, true);
    if (!owner_.server_.isEmpty()) {
        switch (readClass()) {
        case ClassRead::Read:
            origin_ = ResultsArchive::Source::Server;
            break;
        case ClassRead::ServerDown:
            origin_ = ResultsArchive::Source::FileServerDown;
            break;
        case ClassRead::Failed:
            return fail(Result::CannotRead, QStringLiteral("the class could not be read"));
        }
        progress(5, true);
    }
    QString target = database_;
    if (exists(database_)) {
        if (!acceptableExistingFile())
            return fail(Result::CannotRead, database_ + ": not an export database");
        if (namesASuperJournal(database_ + "-journal"))
            return fail(Result::CannotRead, database_ + "-journal: names another file");
    } else {
        const int fd = createFile(databaseTemp_);
        if (fd < 0)
            return fail(Result::CannotWrite, databaseTemp_ + ": " + systemError());
        ::close(fd);
        newDatabase_ = true;
        target = databaseTemp_;
    }
    if (!openDatabase(target))
        return fail(newDatabase_ ? Result::CannotWrite : Result::CannotRead);
    QFileInfo local(source_);
    budget_ = owner_.workLimit_ > 0
                  ? owner_.workLimit_
                  : TickAllowance + (QFileInfo(target).size() + local.size() +
                                     QFileInfo(local.filePath() + "-wal").size()) /
                                        BytesPerTick;

    // Reading first lets the engine roll back what a killed export left in a hot journal.
    {
        Statement check(db_, "PRAGMA quick_check(1)");
        if (!check.next() ||
            qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)), "ok"))
            return fail(Result::CannotRead, engineError() + " (quick_check)");
    }
    progress(10, true);
    {
        Statement attach(db_, "ATTACH DATABASE ?1 AS locale");
        attach.bind(1, QUrl::fromLocalFile(local.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                           "?mode=ro");
        if (!attach.run())
            return fail(Result::CannotRead);
    }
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

    if (const Result merged = merge(); merged != Result::Done)
        return fail(merged, merged == Result::NotKept ? QStringLiteral("rows not kept") : "");
    stage(Stage::Merged);
    // The spreadsheet copy of the merged table, ready to replace the old one.
    if (!writeCsv())
        return fail(Result::CannotWrite, exhausted_ || cancelled_ ? engineError() : systemError());
    stage(Stage::CsvWritten);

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

    Outcome out;
    out.source = origin_;
    out.serverDetail = serverDetail_;
    out.pupils = pupils_;
    // A journal left without its database would be played back into the new one.
    if (newDatabase_ && !removeFile(database_ + "-journal"))
        return fail(Result::CannotWrite, database_ + "-journal: " + systemError());
    if (newDatabase_ && !putInPlace(databaseTemp_, database_, false)) {
        out = fail(Result::CannotWrite, database_ + ": " + systemError());
        return out;
    }
    newDatabase_ = false;
    if (!putInPlace(csvTemp_, csv_, true)) {
        out.result = Result::CsvNotWritten;
        out.detail = csv_ + ": " + systemError();
        removeFile(csvTemp_);
    } else {
        out.result = Result::Done;
    }
    syncFolder(folder_);
    progress(100, false);
    return out;
}

Export::Export(const QString& archivePath)
    : archivePath_(archivePath) {}

QString Export::cartellaIniziale(const QString& home, const QString& user) {
    for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QString folder = base + user;
        if (!user.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QString Export::messaggio(const Outcome& outcome, const QString& folder) {
    const QString database = QDir::toNativeSeparators(QDir(folder).filePath(databaseName()));
    const bool fromServer = outcome.source == ResultsArchive::Source::Server;
    QString text;
    switch (outcome.result) {
    case Result::Done:
        text = QStringLiteral("Esportazione completata: %1 nel file \"%2\".")
                   .arg(outcome.pupils == 1
                            ? QStringLiteral("1 alunno %1")
                                  .arg(fromServer ? "della classe copiato dal server" : "copiato")
                            : QStringLiteral("%1 alunni %2")
                                  .arg(outcome.pupils)
                                  .arg(fromServer ? "della classe copiati dal server" : "copiati"),
                        database);
        break;
    case Result::CannotRead:
        text = QStringLiteral("C'è un problema...");
        break;
    case Result::CannotWrite:
        text = QStringLiteral("Probabilmente non hai inserito un Floppy nuovo. Inseriscilo e "
                              "riprova.");
        break;
    case Result::NotKept:
        text = QStringLiteral("Il file \"%1\" non ha conservato i risultati copiati: "
                              "l'esportazione è stata annullata e il disco è rimasto com'era.")
                   .arg(database);
        break;
    case Result::Cancelled:
        text = QStringLiteral("Esportazione annullata: il disco è rimasto com'era.");
        break;
    case Result::CsvNotWritten:
        text = QStringLiteral("I risultati sono stati copiati nel file \"%1\", ma il foglio di "
                              "calcolo \"%2\" non è stato scritto. Ripeti l'esportazione per "
                              "scriverlo.")
                   .arg(database, QDir::toNativeSeparators(QDir(folder).filePath(csvName())));
        break;
    }
    if (outcome.source == ResultsArchive::Source::FileServerDown)
        text = QStringLiteral("Il server della classe non risponde: l'esportazione usa "
                              "l'archivio di questo computer.\n\n") +
               text;
    return text;
}

Export::Outcome Export::esporta(const QString& folder) {
    Outcome out = Run(*this, folder).go();
    // A request that came before the export began still counts; one after it ended does not.
    cancel_ = false;
    return out;
}
