/*
 * Runs one export as a fixed chain of steps: checkFolder, readSource, openTarget, beginMerge,
 * mergeRows and commit, each returning an empty Step to go on or an Outcome that ends go, followed
 * by putInPlace. The target is the existing export database or a fresh temporary one, opened with
 * the local or server archive attached read-only as locale. Inside one IMMEDIATE transaction newer
 * result groups and new pupils are merged into main, answers and attempts appended, an export
 * number recorded and the CSV written to a temporary file. Every failure passes through fail,
 * which sets Result and Cause, rolls back and deletes the temporaries; only after COMMIT are
 * temporaries renamed to the final names.
 */
#include "archive/ExportRun.h"

#include "archive/ExportCsv.h"
#include "archive/ExportFile.h"
#include "archive/Risposte.h"
#include "archive/SqliteStatement.h"
#include "services/Log.h"

#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace ExportFile;

namespace {

// Each call of the engine's progress handler stands for this many of its instructions.
constexpr int TickInstructions = 1000;
// The engine's work on an export, in ticks: a fixed allowance and a share per byte of the two
// files, many times what an honest merge and check need, so a hostile file cannot hold the
// export for ever.
constexpr qint64 TickAllowance = 100'000;
// Example: a 6.4 MB target and a 3.2 MB archive add 150,000 ticks to the 100,000 allowance,
// letting about 250 million engine instructions run.
constexpr qint64 BytesPerTick = 64;
// Local rows merged per statement, so the progress display moves.
constexpr sqlite3_int64 RowsPerStep = 5000;

QString quoted(const QString& field) {
    return '"' + field + '"';
}

} // namespace

// budget_ starts at the fixed allowance; openTarget replaces it once the file sizes are known.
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

// The engine calls this every TickInstructions instructions, and a nonzero return interrupts the
// running statement, which then fails. A cancel or an exhausted budget is kept in a flag, so fail
// reports Cancelled or TooMuchWork rather than the interrupt. While committing it always returns
// 0, so COMMIT is never cut off midway.
int Export::Run::onProgress(void* self) {
    Run& run = *static_cast<Run*>(self);
    if (run.committing_)
        return 0;
    if (run.owner_.cancel_) {
        run.cancelled_ = true;
        return 1;
    }
    // Example: with a budget of 250,000 the 250,001st call stops the work.
    if (++run.ticks_ > run.budget_) {
        run.exhausted_ = true;
        return 1;
    }
    return 0;
}

bool Export::Run::openDatabase(const QString& path) {
    // No link as the file itself; the engine opens its journal without following links too.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI;
    // No CREATE flag, so the file must already exist, which openTarget ensures; the URI flag lets
    // the later ATTACH statements pass mode=ro.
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
    // Another program's lock is waited on for up to 2 seconds before the statement fails as busy,
    // which engineCause reports as Locked.
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_progress_handler(db_, TickInstructions, &Run::onProgress, this);
    return true;
}

// An open transaction is rolled back before closing, so a stopped run leaves an existing export as
// it was.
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

// Cancellation and an exhausted budget override the result and cause the caller passed, since both
// make statements fail through the progress handler rather than through a fault of the file.
Export::Outcome Export::Run::fail(Result result, const QString& detail, Cause cause,
                                  const QString& file) {
    Outcome out;
    out.source = origin_;
    out.serverDetail = classRead_.detail;
    out.pupils = pupils_;
    out.result = cancelled_ ? Result::Cancelled : exhausted_ ? Result::CannotRead : result;
    // Example: a COMMIT failing on a full disk with no cause given yields CannotWrite with
    // DiskFull, read from the engine's last error.
    out.cause = cancelled_                  ? Cause::None
                : exhausted_                ? Cause::TooMuchWork
                : cause != Cause::None      ? cause
                : result == Result::NotKept ? Cause::None
                                            : engineCause();
    out.file = file.isEmpty() ? database_ : file;
    out.detail = !detail.isEmpty() ? detail : engineError();
    qCWarning(logExport) << "the export to" << folder_ << "stopped:" << int(out.result)
                         << int(out.cause) << out.detail
                         << (exhausted_ ? "(work limit reached)" : "");
    closeDatabase();
    // Temporary files are removed only when this run created them; an existing export database is
    // left to the rollback above.
    if (csvStarted_)
        removeFile(csvTemp_);
    if (newDatabase_) {
        removeFile(databaseTemp_);
        removeFile(databaseTemp_ + "-journal");
    }
    return out;
}

// Reads errno of the last failed system call; ELOOP is what O_NOFOLLOW gives when the name is a
// link.
Export::Cause Export::Run::systemCause() {
    switch (errno) {
    case ENOSPC:
    case EDQUOT:
        return Cause::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return Cause::ReadOnly;
    case ELOOP:
        return Cause::Link;
    default:
        return Cause::Other;
    }
}

// Called once a name has been refused, so anything lstat finds that is neither a link nor a FIFO
// counts as NotAFile; a failed lstat falls back to errno.
Export::Cause Export::Run::kindOf(const QString& path) {
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0)
        return systemCause();
    if (S_ISLNK(st.st_mode))
        return Cause::Link;
    if (S_ISFIFO(st.st_mode))
        return Cause::Fifo;
    return Cause::NotAFile;
}

Export::Cause Export::Run::engineCause() const {
    if (!db_)
        return Cause::Other;
    // The low byte of an extended code is its primary code; e.g. SQLITE_IOERR_WRITE becomes
    // SQLITE_IOERR and is reported as ReadOnly.
    switch (sqlite3_extended_errcode(db_) & 0xff) {
    case SQLITE_CONSTRAINT:
        return Cause::Constraint;
    case SQLITE_FULL:
        return Cause::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Cause::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Cause::Damaged;
    default:
        return Cause::Other;
    }
}

// The export table must be the plain results table.
bool Export::Run::acceptableTable(bool& create) {
    SqliteStatement t(db_,
                      "SELECT type, sql FROM main.sqlite_schema WHERE lower(name) = 'tabzantoria'");
    // create also stays false when the schema lookup failed, so an unreadable schema is refused
    // rather than filled.
    if (!t.next()) {
        // Only an empty file gets the table; any other database is not ours to change.
        create = !t.error() && number("SELECT count(*) FROM main.sqlite_schema") == 0;
        return create;
    }
    const QString type = t.text(0);
    const QString sql = t.text(1);
    // Only an ordinary table is accepted; views and virtual tables are refused.
    if (type != "table" || sql.simplified().startsWith("CREATE VIRTUAL", Qt::CaseInsensitive))
        return false;
    QStringList names;
    SqliteStatement columns(db_,
                            "SELECT name, hidden FROM pragma_table_xinfo('tabzantoria', 'main')");
    while (columns.next()) {
        // A hidden column refuses the table, and the visible names must equal fieldNames in the
        // same order.
        if (sqlite3_column_int(columns.get(), 1) != 0)
            return false;
        names << columns.text(0);
    }
    // The merge reads rows in rowid order.
    return !columns.error() && names == ResultsArchive::fieldNames() &&
           SqliteStatement(db_, "SELECT rowid FROM main.tabzantoria").prepared();
}

// Missing side tables are created from create's statements in order, each running only while the
// earlier ones succeeded; an existing one must be an ordinary table with exactly these columns, in
// order, none hidden.
bool Export::Run::sideTable(const QString& name, const QStringList& columns,
                            const QStringList& create) {
    SqliteStatement t(db_, "SELECT type, sql FROM main.sqlite_schema WHERE lower(name) = ?1");
    t.bind(1, name.toLower());
    if (!t.next()) {
        bool made = !t.error();
        for (const QString& statement : create)
            made = made && exec(statement);
        return made;
    }
    if (t.text(0) != QLatin1String("table") ||
        t.text(1).simplified().startsWith("CREATE VIRTUAL", Qt::CaseInsensitive))
        return false;
    SqliteStatement found(db_, "SELECT name, hidden FROM pragma_table_xinfo(?1, 'main')");
    found.bind(1, name);
    QStringList names;
    while (found.next()) {
        if (sqlite3_column_int(found.get(), 1) != 0)
            return false;
        names << found.text(0);
    }
    return !found.error() && names == columns;
}

// The local archive may have no times table; then an empty temporary table with the same three
// columns takes its place, so the merge queries name one table either way and fall back to the
// dates.
bool Export::Run::findLocalTimes() {
    SqliteStatement t(db_, "SELECT count(*) FROM pragma_table_info(?1, 'locale') WHERE name IN "
                           "('nome', 'campo', 'quando')");
    t.bind(1, QString::fromLatin1(ResultsArchive::TimesTable));
    if (!t.next())
        return false;
    // All of nome, campo and quando must exist; a table with only some of them is treated as
    // missing.
    if (sqlite3_column_int(t.get(), 0) == 3) {
        localTimes_ = QStringLiteral("locale.") + ResultsArchive::TimesTable;
        return true;
    }
    localTimes_ = QStringLiteral("temp.tempilocali");
    return exec("CREATE TEMP TABLE tempilocali (nome TEXT, campo TEXT, quando INTEGER)");
}

namespace {

// Each group's fields, its date field last, as the table orders them after nome and indice.
QList<QStringList> groups() {
    // Fields from index 2 are taken four at a time, and a remainder under four is dropped; with 62
    // fields that gives 15 groups covering indices 2 to 61.
    const QStringList& fields = ResultsArchive::fieldNames();
    QList<QStringList> out;
    for (qsizetype i = 2; i + 3 < fields.size(); i += 4)
        out << fields.mid(i, 4);
    return out;
}

// The instant a group of a row was recorded, as the SQL of a row aliased `row`: the time kept
// for it, or else the start of its day in UTC; null for a group never done.
QString instantOf(const QString& row, const QString& times, const QString& dateField,
                  bool byIndice) {
    // The fallback turns the group's date into an integer on the scale of quando so both can be
    // compared; only the export's times table is also matched by indice.
    return QStringLiteral("COALESCE((SELECT max(t.quando) FROM %2 t WHERE t.nome = %1.nome%4 AND "
                          "t.campo = '%3'), CAST(round((julianday(%1.\"%3\") - 2440587.5) * "
                          "86400000) AS INTEGER))")
        .arg(row, times, dateField,
             byIndice ? QStringLiteral(" AND t.indice IS %1.indice").arg(row) : QString());
}

} // namespace

// A row replaces another only when it is the same pupil's (same nome, same indice, a missing
// indice matching only a missing one) and newer by time, group by group: nothing another
// computer exported is ever dropped. A result known only by its day counts from the start of
// that day; on a tie this computer's result wins, as the same result sent again.
bool Export::Run::takeNewerGroups(qint64& taken) {
    // Every decision goes into temp.prese before any row changes, and the kept instants are
    // rewritten only after all updates. coppie pairs rows by nome and indice, where IS lets two
    // missing indices match; a pupil present twice on one side gives several pairs.
    const QString times = "main." + timesTable();
    // The same pupils on both sides, found once.
    if (!exec("CREATE TEMP TABLE coppie AS SELECT m.rowid AS riga, l.rowid AS lriga FROM "
              "main.tabzantoria m JOIN locale.tabzantoria l ON l.nome = m.nome AND l.indice IS "
              "m.indice") ||
        !exec("CREATE TEMP TABLE prese (riga INTEGER NOT NULL, lriga INTEGER NOT NULL, campo "
              "TEXT NOT NULL)"))
        return false;
    for (const QStringList& group : groups()) {
        // A group is taken when the local row has its date and its instant is not older than the
        // stored one, or nothing is stored; e.g. stored 1000 and local 1000 takes it, local 999
        // keeps the stored group.
        const QString date = group.last();
        const QString local = instantOf("l", localTimes_, date, false);
        const QString stored = instantOf("m", times, date, true);
        // This computer's files always date what they time: a group without a day was not done.
        if (!exec(QStringLiteral("INSERT INTO temp.prese SELECT c.riga, c.lriga, '%1' FROM "
                                 "temp.coppie c JOIN main.tabzantoria m ON m.rowid = c.riga JOIN "
                                 "locale.tabzantoria l ON l.rowid = c.lriga WHERE l.\"%1\" IS NOT "
                                 "NULL AND %2 IS NOT NULL AND (%3 IS NULL OR %2 >= %3)")
                      .arg(date, local, stored)))
            return false;
    }
    if (!exec("CREATE INDEX temp.prese_campo ON prese (campo)"))
        return false;
    progress(20, true);
    taken = 0;
    for (const QStringList& group : groups()) {
        QStringList assignments;
        for (const QString& f : group)
            assignments << quoted(f) + " = l." + quoted(f);
        const QString date = group.last();
        // The rows of temp.prese are later compared with taken in merge, so a group whose update
        // changes fewer rows than were chosen is caught.
        const qint64 wanted =
            number(QStringLiteral("SELECT count(*) FROM temp.prese WHERE campo = '%1'").arg(date));
        if (wanted < 0)
            return false;
        if (wanted == 0)
            continue;
        // All four fields of the group are copied together, so a result never ends up with another
        // result's date.
        if (!exec(QStringLiteral("UPDATE main.tabzantoria AS m SET %1 FROM temp.prese p JOIN "
                                 "locale.tabzantoria l ON l.rowid = p.lriga WHERE p.campo = '%2' "
                                 "AND m.rowid = p.riga")
                      .arg(assignments.join(", "), date)))
            return false;
        // Summed over groups, the changed rows should equal the rows of temp.prese.
        taken += sqlite3_changes(db_);
    }
    // The instants go with the groups taken; a group known only by its day leaves none.
    return exec(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM temp.prese p JOIN "
                               "main.tabzantoria m ON m.rowid = p.riga WHERE m.nome = %1.nome AND "
                               "m.indice IS %1.indice AND p.campo = %1.campo)")
                    .arg(times)) &&
           exec(QStringLiteral("INSERT INTO %1 (nome, indice, campo, quando) SELECT DISTINCT "
                               "m.nome, m.indice, p.campo, t.quando FROM temp.prese p JOIN "
                               "main.tabzantoria m ON m.rowid = p.riga JOIN locale.tabzantoria l "
                               "ON l.rowid = p.lriga JOIN %2 t ON t.nome = l.nome AND t.campo = "
                               "p.campo")
                    .arg(times, localTimes_));
}

// Local pupils with no match by nome and indice are appended in local rowid order, one statement
// per range of RowsPerStep rowids, so progress moves between ranges.
bool Export::Run::addNewRows(qint64& added) {
    const QString times = "main." + timesTable();
    QStringList columns;
    for (const QString& f : ResultsArchive::fieldNames())
        columns << quoted(f);
    if (!exec("CREATE TEMP TABLE nuove (lriga INTEGER PRIMARY KEY)") ||
        !exec("INSERT INTO temp.nuove SELECT l.rowid FROM locale.tabzantoria l WHERE NOT EXISTS "
              "(SELECT 1 FROM main.tabzantoria m WHERE m.nome = l.nome AND m.indice IS l.indice)"))
        return false;
    // With no new rows min() is NULL, read as 0, and the first > 0 test skips the loop.
    const qint64 first = number("SELECT min(lriga) FROM temp.nuove");
    const qint64 last = number("SELECT max(lriga) FROM temp.nuove");
    SqliteStatement insert(db_, QStringLiteral("INSERT INTO main.tabzantoria (%1) SELECT %1 FROM "
                                               "locale.tabzantoria WHERE rowid IN (SELECT lriga "
                                               "FROM temp.nuove WHERE lriga BETWEEN ?1 AND ?2) "
                                               "ORDER BY rowid")
                                    .arg(columns.join(", ")));
    added = 0;
    // Ranges cover rowids, not row counts: local rowids 1 to 12000 give ranges 1-5000, 5001-10000
    // and 10001-15000.
    for (qint64 from = first; first > 0 && from <= last; from += RowsPerStep) {
        insert.reset();
        if (!insert.bind(1, from).bind(2, from + RowsPerStep - 1).run())
            return false;
        added += sqlite3_changes(db_);
        // Progress goes from 20 towards 50; in that example the first range shows 20 +
        // 30*5000/12000 = 32, and qMin caps the last at 50.
        progress(20 + int(qMin<qint64>(30, 30 * (from - first + RowsPerStep) / (last - first + 1))),
                 true);
    }
    // Instants of a row no longer in the file would be taken for the new one's.
    return exec(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM temp.nuove n JOIN "
                               "locale.tabzantoria l ON l.rowid = n.lriga WHERE l.nome = %1.nome "
                               "AND l.indice IS %1.indice)")
                    .arg(times)) &&
           exec(QStringLiteral("INSERT INTO %1 (nome, indice, campo, quando) SELECT l.nome, "
                               "l.indice, t.campo, t.quando FROM temp.nuove n JOIN "
                               "locale.tabzantoria l ON l.rowid = n.lriga JOIN %2 t ON t.nome = "
                               "l.nome")
                    .arg(times, localTimes_));
}

// Appends this computer's answers and attempts to the export, skipping those already there, so
// exporting twice does not duplicate them.
bool Export::Run::addAnswers() {
    const QString risposte = QStringLiteral("main.") + answersTable();
    const QString tentativi = QStringLiteral("main.") + attemptsTable();
    // The class read from the server has no answers: this computer's own archive gives them.
    const QString own =
        source_ == owner_.archivePath_ ? QStringLiteral("locale") : QStringLiteral("proprie");
    // When source_ is not the archive itself, the archive is attached read-only as proprie.
    if (own != QLatin1String("locale")) {
        SqliteStatement attach(db_, "ATTACH DATABASE ?1 AS proprie");
        attach.bind(1, QUrl::fromLocalFile(QFileInfo(owner_.archivePath_).absoluteFilePath())
                               .toString(QUrl::FullyEncoded) +
                           "?mode=ro");
        if (!attach.run())
            return false;
    }
    // Counts the table's columns in the own schema; 0 means the table is absent.
    const auto columns = [&](const char* table) {
        SqliteStatement t(db_, "SELECT count(*) FROM pragma_table_info(?1, ?2)");
        t.bind(1, QString::fromLatin1(table)).bind(2, own);
        return t.next() ? sqlite3_column_int(t.get(), 0) : -1;
    };
    const int localAnswers = columns(ArchivioRisposte::TabellaRisposte);
    const int localAttempts = columns(ArchivioRisposte::TabellaTentativi);
    // A failed count stops the merge. An absent table's copy is skipped; attempts found again by
    // key take the later quando first, then unmatched ones are inserted, matched by key or else by
    // exercise and instant.
    if (localAnswers < 0 || localAttempts < 0)
        return false;
    // An answer is known by its pupil, item and instant; an attempt by its run's key, or by its
    // exercise and instant. A drill's attempt grows while it runs: the later copy wins.
    if (localAttempts > 0 &&
        (!exec(QStringLiteral("UPDATE %1 AS m SET giusti = l.giusti, su = l.su, quando = l.quando "
                              "FROM %3.%2 l WHERE l.chiave IS NOT NULL AND m.chiave = "
                              "l.chiave AND m.nome = l.nome AND l.quando > m.quando")
                   .arg(tentativi, ArchivioRisposte::TabellaTentativi, own)) ||
         !exec(QStringLiteral("INSERT INTO %1 (nome, esercizio, giusti, su, quando, chiave) SELECT "
                              "l.nome, l.esercizio, l.giusti, l.su, l.quando, l.chiave FROM "
                              "%3.%2 l WHERE NOT EXISTS (SELECT 1 FROM %1 m WHERE m.nome = "
                              "l.nome AND CASE WHEN l.chiave IS NULL THEN m.chiave IS NULL AND "
                              "m.esercizio = l.esercizio AND m.quando = l.quando ELSE m.chiave = "
                              "l.chiave END) ORDER BY l.id")
                   .arg(tentativi, ArchivioRisposte::TabellaTentativi, own))))
        return false;
    // An answer matches an existing one by pupil, item, instant and whether it had no attempt,
    // which is stored as ripasso.
    return localAnswers == 0 ||
           exec(QStringLiteral("INSERT INTO %1 (nome, esercizio, voce, risposta, giusta, "
                               "millisecondi, fattore_tempo, quando, ripasso) SELECT l.nome, "
                               "l.esercizio, l.voce, l.risposta, l.giusta, l.millisecondi, "
                               "l.fattore_tempo, l.quando, l.tentativo IS NULL FROM %3.%2 l "
                               "WHERE NOT EXISTS (SELECT 1 FROM %1 m WHERE m.nome = l.nome AND "
                               "m.voce = l.voce AND m.quando = l.quando AND m.ripasso = "
                               "(l.tentativo IS NULL)) ORDER BY l.rowid")
                    .arg(risposte, ArchivioRisposte::TabellaRisposte, own));
}

// The counts taken before and after let merge check that every chosen group changed and that each
// new pupil added exactly one row.
Export::Result Export::Run::merge() {
    const qint64 before = number("SELECT count(*) FROM main.tabzantoria");
    const qint64 expectedNew =
        number("SELECT count(*) FROM locale.tabzantoria l WHERE NOT EXISTS (SELECT 1 FROM "
               "main.tabzantoria m WHERE m.nome = l.nome AND m.indice IS l.indice)");
    if (before < 0 || expectedNew < 0)
        return Result::CannotWrite;
    qint64 taken = 0, added = 0;
    if (!findLocalTimes() || !takeNewerGroups(taken))
        return Result::CannotWrite;
    const qint64 wanted = number("SELECT count(*) FROM temp.prese");
    if (!addNewRows(added))
        return Result::CannotWrite;
    // A table that quietly drops or replaces rows (a conflict clause, for one) must not pass
    // for a finished export.
    const qint64 after = number("SELECT count(*) FROM main.tabzantoria");
    if (after < 0 || wanted < 0)
        return Result::CannotWrite;
    // Example: 100 rows before and 5 expected must end at 105 with added 5; a table that ignored
    // or replaced an insert ends short, giving NotKept.
    if (taken != wanted || added != expectedNew || after != before + expectedNew)
        return Result::NotKept;
    if (!addAnswers())
        return Result::CannotWrite;
    // The count of exports, which the spreadsheet's heading repeats.
    generation_ = number("SELECT COALESCE(max(numero), 0) + 1 FROM main." + generationsTable());
    SqliteStatement mark(db_, QStringLiteral("INSERT INTO main.%1 (numero, quando) VALUES (?1, "
                                             "strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))")
                                  .arg(generationsTable()));
    // generation_ is one above the highest recorded number, 1 for an empty table; a failed query
    // gives -1 and fails here.
    if (generation_ <= 0 || !mark.bind(1, generation_).run())
        return Result::CannotWrite;
    return Result::Done;
}

bool Export::Run::writeCsv() {
    const int fd = createFile(csvTemp_);
    if (fd < 0)
        return false;
    csvStarted_ = true;
    // ExportCsv reports 0 to 1, shown here as 50 to 95 percent.
    bool ok = ExportCsv::write(db_, fd, generationMark(generation_),
                               [this](double done) { progress(50 + int(45 * done), true); });
    // The descriptor is always closed, and a failed close also fails the copy; csvStarted_, set
    // above, makes fail delete the partial file.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

Export::Run::Step Export::Run::checkFolder() {
    // A class's folder on the disk is made the first time; one that is a link is refused like
    // a link under the export's own names.
    if (!owner_.classe_.isEmpty()) {
        struct stat st;
        // EEXIST is accepted; the lstat below then requires the name to be a real folder, not a
        // link to one.
        if (::mkdir(native(folder_).constData(), 0777) != 0 && errno != EEXIST)
            return fail(Result::CannotRead, folder_ + ": " + systemError(),
                        errno == ENOENT ? Cause::NoFolder : systemCause(), folder_);
        if (::lstat(native(folder_).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return fail(Result::CannotRead, folder_ + ": not a folder", kindOf(folder_), folder_);
    }
    if (!QFileInfo(folder_).isDir())
        return fail(Result::CannotRead, QStringLiteral("not a folder"), Cause::NoFolder, folder_);
    // A link could send the writes out of the folder, a FIFO or a device would block: only
    // regular files, or nothing, under the names the export uses.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        if (notAFile(database_ + suffix))
            return fail(Result::CannotRead, database_ + suffix + ": not a regular file",
                        kindOf(database_ + suffix), database_ + suffix);
    }
    if (notAFile(csv_))
        return fail(Result::CannotRead, csv_ + ": not a regular file", kindOf(csv_), csv_);
    // What an interrupted export left; removing a name never follows it.
    for (const QString& stray : {databaseTemp_, databaseTemp_ + "-journal", csvTemp_}) {
        // Leftovers of a stopped run must go first, because createFile refuses a name that already
        // exists.
        if (!removeFile(stray))
            return fail(Result::CannotRead, stray + ": " + systemError(), systemCause(), stray);
    }
    return {};
}

Export::Run::Step Export::Run::readSource() {
    progress(0, true);
    if (owner_.server_.isEmpty())
        return {};
    // cancel_ is passed so the server read can stop early; a cancelled read sets cancelled_ and
    // falls into Failed, where fail turns the result into Cancelled.
    classRead_ = ClassRead::fromServer(owner_.server_, owner_.serverSchema_, owner_.cancel_);
    switch (classRead_.result) {
    case ClassRead::Result::Read:
        origin_ = ResultsArchive::Source::Server;
        source_ = classRead_.path;
        break;
    case ClassRead::Result::ServerDown:
        // The local archive stays the source, and the outcome records the fallback for the
        // message.
        origin_ = ResultsArchive::Source::FileServerDown;
        break;
    case ClassRead::Result::Cancelled:
        cancelled_ = true;
        [[fallthrough]];
    case ClassRead::Result::Failed:
        return fail(Result::CannotRead, QStringLiteral("the class could not be read"),
                    Cause::ClassNotRead);
    }
    progress(5, true);
    return {};
}

Export::Run::Step Export::Run::openTarget() {
    target_ = database_;
    // An existing export is changed in place under the transaction; a missing one is built under
    // the temporary name and renamed only after commit, so a half-made database never has the
    // final name.
    if (exists(database_)) {
        if (!isPlainDatabase(database_))
            return fail(Result::CannotRead, database_ + ": not an export database",
                        isWriteAheadDatabase(database_) ? Cause::WriteAheadLog : Cause::Damaged);
        // Checked before opening, since reading would roll a hot journal back and act on that
        // record.
        if (namesASuperJournal(database_ + "-journal"))
            return fail(Result::CannotRead, database_ + "-journal: names another file",
                        Cause::SuperJournal, database_ + "-journal");
    } else {
        // An empty file is made with createFile's rules because the engine opens without CREATE;
        // isPlainDatabase also accepts an empty file.
        const int fd = createFile(databaseTemp_);
        if (fd < 0)
            return fail(Result::CannotWrite, databaseTemp_ + ": " + systemError(), systemCause(),
                        databaseTemp_);
        ::close(fd);
        newDatabase_ = true;
        target_ = databaseTemp_;
    }
    if (!openDatabase(target_))
        return fail(newDatabase_ ? Result::CannotWrite : Result::CannotRead);
    const QFileInfo local(source_);
    // A limit from the owner wins; otherwise the allowance grows with the target, the source, its
    // WAL and, after a server read, the own archive attached later. A missing file counts as size
    // 0.
    budget_ =
        owner_.workLimit_ > 0
            ? owner_.workLimit_
            : TickAllowance +
                  (QFileInfo(target_).size() + local.size() +
                   QFileInfo(local.filePath() + "-wal").size() +
                   (source_ == owner_.archivePath_ ? 0 : QFileInfo(owner_.archivePath_).size())) /
                      BytesPerTick;

    // Reading first lets the engine roll back what a killed export left in a hot journal.
    {
        // quick_check(1) stops at the first problem; anything but "ok" counts as damage unless the
        // file was locked.
        SqliteStatement check(db_, "PRAGMA quick_check(1)");
        if (!check.next() || check.text(0) != QLatin1String("ok"))
            return fail(Result::CannotRead, engineError() + " (quick_check)",
                        engineCause() == Cause::Locked ? Cause::Locked : Cause::Damaged);
    }
    progress(10, true);
    // Attached through a file: URI with mode=ro, so the merge cannot write to the archive.
    SqliteStatement attach(db_, "ATTACH DATABASE ?1 AS locale");
    attach.bind(1, QUrl::fromLocalFile(local.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                       "?mode=ro");
    if (!attach.run())
        return fail(Result::CannotRead);
    return {};
}

Export::Run::Step Export::Run::beginMerge() {
    // FULL makes COMMIT sync what it writes; BEGIN IMMEDIATE takes the write lock now, so a file
    // in use fails here before any work.
    if (!exec("PRAGMA main.synchronous = FULL") || !exec("BEGIN IMMEDIATE"))
        return fail(newDatabase_ ? Result::CannotWrite : Result::CannotRead);
    inTransaction_ = true;
    const qint64 pupils = number("SELECT count(*) FROM locale.tabzantoria");
    pupils_ = int(qMax<qint64>(pupils, 0));
    // An empty archive exports nothing.
    if (pupils <= 0)
        return fail(Result::CannotRead, QStringLiteral("nothing to export"), Cause::NothingToExport,
                    source_);
    // No trigger may act on the merge.
    if (number("SELECT count(*) FROM main.sqlite_schema WHERE type = 'trigger'") != 0)
        return fail(Result::CannotRead, QStringLiteral("triggers"), Cause::Trigger);
    // create is set only for an empty database, which then gets the results table from the
    // archive's own SQL, one statement at a time.
    bool create = false;
    if (!acceptableTable(create))
        return fail(Result::CannotRead, QStringLiteral("not a plain results table"),
                    Cause::NotResults);
    if (create) {
        for (const QString& s :
             ResultsArchive::createTableSql("tabzantoria", false).split(';', Qt::SkipEmptyParts)) {
            if (!s.trimmed().isEmpty() && !exec(s))
                return fail(Result::CannotWrite);
        }
    }
    const QString times = timesTable();
    // Any side table that exists in another shape refuses the whole file as NotResults before any
    // row is merged.
    if (!sideTable(times, {"nome", "indice", "campo", "quando"},
                   {"CREATE TABLE main." + times +
                        " (nome TEXT NOT NULL, indice INTEGER, campo TEXT NOT NULL, quando "
                        "INTEGER NOT NULL)",
                    "CREATE INDEX main." + times + "_nome ON " + times + " (nome, campo)"}) ||
        !sideTable(answersTable(),
                   {"nome", "esercizio", "voce", "risposta", "giusta", "millisecondi",
                    "fattore_tempo", "quando", "ripasso"},
                   {QStringLiteral("CREATE TABLE main.%1 (nome TEXT NOT NULL, esercizio TEXT NOT "
                                   "NULL, voce TEXT NOT NULL, risposta TEXT, giusta INTEGER NOT "
                                   "NULL, millisecondi INTEGER, fattore_tempo REAL, quando "
                                   "INTEGER NOT NULL, ripasso INTEGER NOT NULL)")
                        .arg(answersTable()),
                    QStringLiteral("CREATE INDEX main.%1_voce ON %1 (nome, voce, quando)")
                        .arg(answersTable())}) ||
        !sideTable(attemptsTable(), {"nome", "esercizio", "giusti", "su", "quando", "chiave"},
                   {QStringLiteral("CREATE TABLE main.%1 (nome TEXT NOT NULL, esercizio TEXT NOT "
                                   "NULL, giusti INTEGER NOT NULL, su INTEGER NOT NULL, quando "
                                   "INTEGER NOT NULL, chiave TEXT)")
                        .arg(attemptsTable()),
                    QStringLiteral("CREATE INDEX main.%1_nome ON %1 (nome, quando)")
                        .arg(attemptsTable())}) ||
        !sideTable(generationsTable(), {"numero", "quando"},
                   {"CREATE TABLE main." + generationsTable() +
                    " (numero INTEGER NOT NULL, quando TEXT NOT NULL)"}))
        return fail(Result::CannotRead, QStringLiteral("not a plain side table"),
                    Cause::NotResults);
    // A nonzero row limit adds a TEMP trigger that aborts inserts once the table holds that many
    // rows; being TEMP, it is not stored in the file, and the trigger check above read only main.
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
        return exhausted_ || cancelled_
                   ? fail(Result::CannotWrite, engineError())
                   : fail(Result::CannotWrite, systemError(), systemCause(), csvTemp_);
    stage(Stage::CsvWritten);
    return {};
}

Export::Run::Step Export::Run::commit() {
    // From here the progress handler no longer interrupts, so COMMIT runs to its end; a cancel is
    // honoured only by the check just below.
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
        return fail(Result::CannotWrite, database_ + "-journal: " + systemError(), systemCause(),
                    database_ + "-journal");
    // Without replace, a database that appeared under the final name meanwhile is not overwritten,
    // and fail then deletes the temporary.
    if (newDatabase_ && !ExportFile::putInPlace(databaseTemp_, database_, false))
        return fail(Result::CannotWrite, database_ + ": " + systemError(), systemCause());
    // Cleared so no later failure deletes the committed database.
    newDatabase_ = false;
    Outcome out;
    out.source = origin_;
    out.serverDetail = classRead_.detail;
    out.pupils = pupils_;
    // The CSV replaces any older copy; if that fails, the committed database stays and only the
    // spreadsheet is reported missing.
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
    // The first step that returns an Outcome ends the run with it.
    for (Step (Run::*step)() : {&Run::checkFolder, &Run::readSource, &Run::openTarget,
                                &Run::beginMerge, &Run::mergeRows, &Run::commit}) {
        if (Step stopped = (this->*step)())
            return *std::move(stopped);
    }
    return putInPlace();
}
