/*
 * Keeps the class results in a local SQLite file. open first looks at an existing file through a
 * read-only connection, rolling back an unfinished write when a hot journal blocks the look. It
 * then refuses the file, builds a new one under a temporary name and renames it into place, or
 * upgrades its layout and adds the unique index on nome in one transaction; only then is the main
 * named connection opened. Writes go through record, recordAttempt, createRow and erase inside
 * transactions. Reads go through names, row and rows, which join the instants of the times table
 * by nome, and SQLite's codes become Failure kinds.
 */
#include "archive/SqliteArchive.h"

#include "archive/ExportFile.h"
#include "archive/PreferenzeAlunno.h"
#include "archive/Risposte.h"

#include "services/Log.h"
#include "services/Services.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <cstdio>

namespace {

QString quoted(const QString& field) {
    return '"' + field + '"';
}

// SQLite's primary result codes for another connection's lock.
bool isLock(const QSqlError& error) {
    // The native code may be an extended result code; its low byte is the primary one, so 261 (5 +
    // 256) still reads as 5.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

bool isEmptyFile(const QString& path) {
    const QFileInfo info(path);
    // A folder or a symbolic link is never taken for an empty archive, even at size zero.
    return info.isFile() && !info.isSymLink() && info.size() == 0;
}

void removeWithCompanions(const QString& path) {
    // The empty suffix removes the file itself; the others are SQLite's rollback journal,
    // write-ahead log and shared-memory file.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        ExportFile::removeFile(path + suffix);
}

} // namespace

// What a read-only look at an existing file found.
struct SqliteArchive::Inspection {
    OpenError error = OpenError::None;
    int version = 0;
    // No unique index guards nome, but the names are unique: one is added on open. A plain
    // index of that name (an export file's) is replaced.
    bool addIndex = false;
    bool dropPlainIndex = false;
    // No table at all: what a start killed while making the archive left, made anew.
    bool blank = false;
    // A program killed in the middle of a write left a journal that a reader without the right
    // to write cannot play back.
    bool hotJournal = false;
};

const QList<SqliteArchive::Upgrade>& SqliteArchive::upgrades() {
    // Version 1 is the first layout; a later one adds its step here.
    static const QList<Upgrade> steps{
        {1, PreferenzeAlunni::createTablesSql()},
        {2, {createTimesTableSql(TimesTable)}},
        {3, ArchivioRisposte::createTablesSql()},
    };
    return steps;
}

bool SqliteArchive::upgrade(QSqlDatabase& db, int from, int to, const QList<Upgrade>& steps,
                            const QStringList& repairs) {
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    bool ok = true;
    for (const Upgrade& step : steps) {
        // Each step is keyed by the version it starts from and runs when that lies in [from, to):
        // from 2 to 4 runs the steps of 2 and 3 and skips 1.
        if (step.from < from || step.from >= to)
            continue;
        for (const QString& s : step.statements)
            ok = ok && q.exec(s);
    }
    for (const QString& s : repairs)
        ok = ok && q.exec(s);
    // Inside the same transaction, so the version only rises together with every step and repair.
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(to));
    ok = ok && db.commit();
    if (!ok)
        db.rollback();
    return ok;
}

bool SqliteArchive::hasResultsTable(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec("PRAGMA table_info(tabzantoria)"))
        return false;
    QStringList found;
    while (q.next())
        found << q.value(1).toString();
    // table_info's column 1 is the name; the columns must match fieldNames exactly and in order,
    // so an extra, missing or reordered column gives false.
    return found == fieldNames();
}

SqliteArchive::SqliteArchive(Today& today)
    : SqliteArchive(today, Disk{}) {}

SqliteArchive::SqliteArchive(Today& today, Disk disk)
    : today_(today)
    , disk_(std::move(disk))
    , connection_("archive-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

SqliteArchive::~SqliteArchive() {
    close();
}

SqliteArchive::Inspection SqliteArchive::inspect(const QString& path) {
    Inspection found;
    const QString name = connection_ + "-check";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        // Read-only, so a file that turns out not to be an archive is never changed by the look;
        // the busy timeout waits for another program's lock.
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        auto refused = [&found, &path](const QSqlError& error) {
            qCWarning(logArchive) << path << "could not be checked:" << error.nativeErrorCode()
                                  << error.text();
            found.error = isLock(error) ? OpenError::Locked : OpenError::NotAnArchive;
            // The read-only code on open means a hot journal this connection cannot play back;
            // open then rolls it back and looks again.
            found.hotJournal = (error.nativeErrorCode().toInt() & 0xff) == 8; // read-only
            return found;
        };
        if (!db.open())
            return refused(db.lastError());
        QSqlQuery q(db);
        // A file that is not a database fails already here and is refused as NotAnArchive (or
        // Locked).
        if (!q.exec("PRAGMA user_version") || !q.next())
            return refused(q.lastError());
        found.version = q.value(0).toInt();
        if (!q.exec("SELECT count(*) FROM sqlite_schema") || !q.next())
            return refused(q.lastError());
        // No schema object at all means blank, tested before the version, so an empty database is
        // rebuilt whatever user_version says.
        if (q.value(0).toInt() == 0) {
            found.blank = true;
            return found;
        }
        // A file from a newer program is refused rather than written in a layout this code does
        // not know.
        if (found.version > SchemaVersion) {
            found.error = OpenError::Newer;
            return found;
        }
        if (!q.exec("PRAGMA table_info(tabzantoria)"))
            return refused(q.lastError());
        QStringList fields;
        while (q.next())
            fields << q.value(1).toString();
        if (fields != fieldNames()) {
            found.error = OpenError::NotAnArchive;
            return found;
        }

        // Without a unique index on nome every result would add a row of its own.
        if (!q.exec("PRAGMA index_list(tabzantoria)"))
            return refused(q.lastError());
        QStringList uniques;
        while (q.next()) {
            const QString index = q.value(1).toString();
            // index_list gives the name in column 1, unique in 2 and partial in 4; a partial
            // unique index does not count as a guard.
            if (q.value(2).toInt() == 1 && q.value(4).toInt() == 0)
                uniques << index;
            else if (index == QLatin1String("nome"))
                found.dropPlainIndex = true;
        }
        bool guarded = false;
        for (const QString& index : uniques) {
            QSqlQuery info(db);
            if (!info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(quoted(index))))
                return refused(info.lastError());
            QStringList columns;
            while (info.next())
                columns << info.value(2).toString();
            // Only an index on nome alone counts: a unique index on (nome, indice) would still let
            // one name have two rows.
            guarded = guarded || columns == QStringList{QStringLiteral("nome")};
        }
        if (!guarded) {
            // count(nome) skips NULLs; names a, a, b give 3 - 2 = 1, so a unique index could not
            // be built and the file is refused as DuplicateNames.
            if (!q.exec("SELECT count(nome) - count(DISTINCT nome) FROM tabzantoria") || !q.next())
                return refused(q.lastError());
            if (q.value(0).toInt() > 0)
                found.error = OpenError::DuplicateNames;
            else
                found.addIndex = true;
        }
    }
    // The connection object has gone out of scope here; the caller removes the check connection
    // afterwards.
    return found;
}

// Opening with the right to write and reading anything makes SQLite play back the hot journal;
// finish releases the statement before the close.
void SqliteArchive::rollBackUnfinishedWrite(const QString& path) {
    const QString name = connection_ + "-recover";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("SELECT count(*) FROM sqlite_schema");
            q.finish();
        }
        db.close();
    }
    // Only after the QSqlDatabase above has gone out of scope, so no copy of the connection is
    // still in use when it is removed.
    QSqlDatabase::removeDatabase(name);
}

SqliteArchive::OpenError SqliteArchive::create(const QString& path, bool network) {
    // A start killed half way leaves only this name behind, never a file under the real one
    // that the next start would refuse.
    const QString temporary = path + QStringLiteral(".nuovo");
    // Leftovers of an earlier attempt that was killed are cleared, so this one starts from
    // nothing.
    removeWithCompanions(temporary);
    const QString name = connection_ + "-new";
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(temporary);
        ok = db.open();
        QSqlQuery q(db);
        // In its final journal mode before it takes the real name, so that no switch is left
        // half done there.
        ok = ok && q.exec(network ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL");
        ok = ok && db.transaction();
        // The table's SQL comes as several statements joined by semicolons; they are run one by
        // one, and empty pieces are skipped below.
        QStringList statements = createTableSql("tabzantoria", true).split(';', Qt::SkipEmptyParts);
        statements << PreferenzeAlunni::createTablesSql() << createTimesTableSql(TimesTable)
                   << ArchivioRisposte::createTablesSql()
                   << QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion);
        for (const QString& s : statements)
            ok = ok && (s.trimmed().isEmpty() || q.exec(s));
        ok = ok && db.commit();
        if (!ok)
            qCWarning(logArchive) << temporary << "could not be made:" << q.lastError().text()
                                  << db.lastError().text();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Closing the last connection folds the log into the file; one left behind would stay with
    // the temporary name.
    ok = ok && !QFileInfo::exists(temporary + "-wal");
    // What stood beside an empty file left by a killed start would be played into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ok = ok && ExportFile::removeFile(path + suffix);
    // ok short-circuits: when anything above failed, the rename is not tried and the real name is
    // left as it was.
    ok = ok && ::rename(ExportFile::native(temporary).constData(),
                        ExportFile::native(path).constData()) == 0;
    if (!ok) {
        removeWithCompanions(temporary);
        return OpenError::CannotCreate;
    }
    ExportFile::syncFolder(QFileInfo(path).absolutePath());
    return OpenError::None;
}

SqliteArchive::OpenError SqliteArchive::open(const QString& path) {
    // Releases any earlier connection, so that the name connection_ is free for addDatabase below.
    close();
    const QString folder = QFileInfo(path).absolutePath();
    const bool existed = QFileInfo::exists(path);
    // Filled in at most once, either for create or for the journal mode below.
    std::optional<bool> network; // asked of the file system once
    Inspection found;
    // An empty file is what an earlier program killed while making the archive left: it holds
    // nothing to lose (unless a write-ahead log beside it holds pages).
    if (existed && !(isEmptyFile(path) && QFileInfo(path + "-wal").size() == 0)) {
        // SQLite writes its journal beside the file: a folder that takes no files makes every
        // write fail even when the file itself could be written.
        if (!disk_.canWriteFolder(folder)) {
            qCWarning(logArchive) << "the folder" << folder << "takes no files";
            return OpenError::FolderReadOnly;
        }
        found = inspect(path);
        // Removed only here, once inspect's QSqlDatabase has gone out of scope.
        QSqlDatabase::removeDatabase(connection_ + "-check");
        if (found.hotJournal) {
            // Undoing the unfinished write is what any program opening the file does first.
            qCWarning(logArchive) << path << "has an unfinished write: rolled back";
            rollBackUnfinishedWrite(path);
            // Looked at again after the rollback; a journal still there comes back as an error and
            // is refused below.
            found = inspect(path);
            QSqlDatabase::removeDatabase(connection_ + "-check");
        }
        if (found.error != OpenError::None) {
            qCWarning(logArchive) << path << "refused on open:" << int(found.error);
            return found.error;
        }
    } else {
        // No file yet: made from scratch.
        found.blank = true;
    }
    if (found.blank) {
        if (existed)
            qCWarning(logArchive) << path << "holds no table: made anew";
        network = disk_.isNetworkFolder(folder);
        if (const OpenError made = create(path, *network); made != OpenError::None)
            return made;
        // A file just made is at SchemaVersion and already has its unique index, so the upgrade
        // below is skipped.
        found = Inspection{};
        found.version = SchemaVersion;
    }
    // Stays CannotWrite unless the upgrade fails on another connection's lock.
    OpenError error = OpenError::CannotWrite;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        bool ok = db.open();
        if (ok && (found.version < SchemaVersion || found.addIndex)) {
            QStringList repairs;
            // The plain index goes first, since the unique one is created under the same name
            // nome.
            if (found.addIndex && found.dropPlainIndex)
                repairs << QStringLiteral("DROP INDEX nome");
            if (found.addIndex)
                repairs << QStringLiteral("CREATE UNIQUE INDEX nome ON tabzantoria (nome)");
            ok = upgrade(db, found.version, SchemaVersion, upgrades(), repairs);
            // A lock is told apart from a file that cannot be written, so the caller can say the
            // file is busy.
            if (!ok && isLock(db.lastError()))
                error = OpenError::Locked;
        }
        if (ok) {
            QSqlQuery q(db);
            // Write-ahead log with full sync: every recorded result survives a crash. The log
            // needs memory shared on one machine, so a network folder keeps the rollback journal.
            if (!network)
                network = disk_.isNetworkFolder(folder);
            q.exec(*network ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL");
            q.exec("PRAGMA synchronous = FULL");
            // path_ is set only on success; close clears it again.
            path_ = path;
            return OpenError::None;
        }
        qCWarning(logArchive) << path << "could not be opened:" << db.lastError().text();
        db.close();
    }
    // On failure the connection is removed, so isOpen is false and the next open can reuse the
    // name.
    QSqlDatabase::removeDatabase(connection_);
    return error;
}

void SqliteArchive::close() {
    // Never opened or already closed: nothing is registered, so a second call does nothing.
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        // false: the connection is fetched without being opened again, and the copy ends before
        // removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    path_.clear();
}

bool SqliteArchive::isOpen() const {
    // Checked first: a closed archive has no registered connection at all.
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase SqliteArchive::database() const {
    return QSqlDatabase::database(connection_, false);
}

namespace {
// SQLite's primary result codes; the driver's own text is English, so each cause a teacher can
// act on is told apart.
constexpr int Busy = 5, Locked = 6, Readonly = 8, IoError = 10, Corrupt = 11, Full = 13,
              NotADb = 26;

int primaryCode(const QSqlError& error) {
    // Every refusal is logged with the engine's own code and text before it is mapped.
    qCWarning(logArchive) << "statement refused:" << error.nativeErrorCode() << error.text();
    return error.nativeErrorCode().toInt() & 0xff;
}
} // namespace

ResultsArchive::Outcome SqliteArchive::failure(const QSqlError& error) {
    // For writes: disk full is told apart, an I/O error counts as read-only, and only an unknown
    // cause keeps the engine's text.
    switch (primaryCode(error)) {
    case Full:
        return {Failure::DiskFull, {}};
    case Readonly:
    case IoError:
        return {Failure::ReadOnly, {}};
    case Busy:
    case Locked:
        return {Failure::Locked, {}};
    default:
        return {Failure::Other, error.text()};
    }
}

ResultsArchive::Outcome SqliteArchive::readFailure(const QSqlError& error) {
    // For reads: a damaged file or a non-database is told apart and keeps the engine's text for
    // the message.
    switch (primaryCode(error)) {
    case Busy:
    case Locked:
        return {Failure::Locked, {}};
    case Corrupt:
    case NotADb:
        return {Failure::Damaged, error.text()};
    default:
        return {Failure::Other, error.text()};
    }
}

ResultsArchive::Outcome SqliteArchive::createRow(const QString& nome, int indice) {
    QSqlQuery q(database());
    // OR IGNORE relies on the unique index on nome that open guarantees: an existing row, its
    // indice included, is left as it was.
    q.prepare("INSERT OR IGNORE INTO tabzantoria (nome, indice) VALUES (?, ?)");
    q.addBindValue(nome);
    q.addBindValue(indice);
    if (!q.exec())
        return failure(q.lastError());
    return {};
}

ResultsArchive::Outcome SqliteArchive::erase(const QString& nome) {
    QSqlDatabase db = database();
    QSqlQuery q(db);
    // Found in the file rather than listed here, so a table added later is not forgotten.
    if (!q.exec("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
        return failure(q.lastError());
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    QStringList withNome;
    for (const QString& table : tables) {
        // table_info's column 1 is the field name; only tables with a field nome are cleared.
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
            return failure(q.lastError());
        while (q.next())
            if (q.value(1).toString() == QLatin1String("nome"))
                withNome << table;
    }
    // Every table's rows go in one transaction: all of them, or none when any DELETE or the commit
    // fails.
    if (!db.transaction())
        return failure(db.lastError());
    for (const QString& table : withNome) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE nome = ?").arg(quoted(table)));
        q.addBindValue(nome);
        if (!q.exec()) {
            const Outcome refused = failure(q.lastError());
            db.rollback();
            return refused;
        }
    }
    if (!db.commit()) {
        const Outcome refused = failure(db.lastError());
        db.rollback();
        return refused;
    }
    return {};
}

ResultsArchive::Outcome SqliteArchive::record(const QString& nome, const QList<FieldValue>& values,
                                              const QStringList& dateFields) {
    return recordAttempt(nome, values, dateFields, {});
}

ResultsArchive::Outcome SqliteArchive::recordAttempt(const QString& nome,
                                                     const QList<FieldValue>& values,
                                                     const QStringList& dateFields,
                                                     const Tentativo& tentativo) {
    // An empty name writes nothing and is reported as done.
    if (nome.isEmpty())
        return {};
    QSqlDatabase db = database();
    QStringList assignments;
    // The order of the assignments is the order of the bindings below: values, then date fields,
    // then nome.
    for (const FieldValue& v : values)
        assignments << quoted(v.name) + " = ?";
    for (const QString& d : dateFields)
        assignments << quoted(d) + " = ?";

    bool ok = db.transaction();
    QSqlQuery q(db);
    if (ok) {
        // Insert-or-ignore followed by UPDATE: the row is made when missing, then its fields are
        // set.
        q.prepare("INSERT OR IGNORE INTO tabzantoria (nome) VALUES (?)");
        q.addBindValue(nome);
        ok = q.exec();
    }
    // A field the table lacks fails here, and the engine's words name it.
    if (ok)
        ok = q.prepare("UPDATE tabzantoria SET " + assignments.join(", ") + " WHERE nome = ?");
    if (ok) {
        for (const FieldValue& v : values)
            q.addBindValue(v.value);
        // Each date field gets the same day, as ISO text (YYYY-MM-DD).
        const QString date = today_.date().toString(Qt::ISODate);
        for (qsizetype i = 0; i < dateFields.size(); ++i)
            q.addBindValue(date);
        q.addBindValue(nome);
        ok = q.exec();
    }
    // The instant beside the day, so that merging results from elsewhere keeps the newer one.
    if (ok && !dateFields.isEmpty())
        ok = q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (nome, campo, quando) "
                                      "VALUES (?, ?, ?)")
                           .arg(TimesTable));
    // Taken once, so every instant of this call and the answers written below share one value.
    const qint64 now = today_.now().toMSecsSinceEpoch();
    // Runs no time when there are no date fields; the prepare above was skipped then too.
    for (const QString& d : dateFields) {
        if (!ok)
            break;
        q.addBindValue(nome);
        q.addBindValue(d);
        q.addBindValue(now);
        ok = q.exec();
    }
    // The answers of the attempt go into the same transaction, so a result is never kept without
    // them or the other way round.
    ok = ok && ArchivioRisposte::scrivi(q, nome, tentativo, now);
    if (ok)
        ok = db.commit();
    if (!ok) {
        // The statement's error when it has one, otherwise the connection's (a transaction that
        // did not start or a commit that failed).
        const QSqlError error = q.lastError().isValid() ? q.lastError() : db.lastError();
        db.rollback();
        return failure(error);
    }
    return {};
}

QSqlError SqliteArchive::addTimes(QList<ArchiveRow>& rows, const QString& nome) const {
    if (rows.isEmpty())
        return {};
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const QString select = QStringLiteral("SELECT nome, campo, quando FROM %1").arg(TimesTable);
    // A null nome reads every instant; any other value, even an empty one, reads only that name's.
    if (nome.isNull()) {
        if (!q.exec(select))
            return q.lastError();
    } else {
        if (!q.prepare(select + " WHERE nome = ?"))
            return q.lastError();
        q.addBindValue(nome);
        if (!q.exec())
            return q.lastError();
    }
    QHash<QString, qsizetype> at;
    // Each row is found by its first field, nome; instants of names that are not among rows are
    // skipped.
    for (qsizetype i = 0; i < rows.size(); ++i)
        at.insert(rows.at(i).at(0).toString(), i);
    while (q.next()) {
        const auto r = at.constFind(q.value(0).toString());
        if (r != at.cend())
            rows[*r].times.insert(q.value(1).toString(), q.value(2).toLongLong());
    }
    // Invalid when the loop ended because the rows ran out.
    return q.lastError();
}

ResultsArchive::Read<QStringList> SqliteArchive::names() const {
    // Names in rowid order, the order the rows were added.
    return storedNames(database(), "rowid", readFailure);
}

ResultsArchive::Read<std::optional<ArchiveRow>> SqliteArchive::row(const QString& nome) const {
    Read<std::optional<ArchiveRow>> found = storedRow(database(), nome, readFailure);
    // A missing name is a successful read with no value; instants are read only for a row that was
    // found.
    if (!found.ok() || !found.value)
        return found;
    QList<ArchiveRow> one{*std::move(found.value)};
    if (const QSqlError e = addTimes(one, nome); e.isValid())
        return Read<std::optional<ArchiveRow>>::failed(readFailure(e));
    return Read<std::optional<ArchiveRow>>::of(std::move(one.first()));
}

ResultsArchive::Read<QList<ArchiveRow>> SqliteArchive::rows() const {
    QList<ArchiveRow> out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // SELECT * gives the columns in the order open checked against fieldNames.
    if (!q.exec("SELECT * FROM tabzantoria ORDER BY rowid"))
        return Read<QList<ArchiveRow>>::failed(readFailure(q.lastError()));
    while (q.next())
        out << rowAt(q);
    // An error met while stepping through rows also ends next(), so it is checked here, after the
    // loop.
    if (q.lastError().isValid())
        return Read<QList<ArchiveRow>>::failed(readFailure(q.lastError()));
    if (const QSqlError e = addTimes(out); e.isValid())
        return Read<QList<ArchiveRow>>::failed(readFailure(e));
    return Read<QList<ArchiveRow>>::of(std::move(out));
}
