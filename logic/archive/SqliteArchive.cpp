#include "archive/SqliteArchive.h"

#include "archive/PreferenzeAlunno.h"

#include "services/Log.h"
#include "services/Services.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString quoted(const QString& field) {
    return '"' + field + '"';
}

// SQLite's primary result codes for another connection's lock.
bool isLock(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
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
};

const QList<SqliteArchive::Upgrade>& SqliteArchive::upgrades() {
    // Version 1 is the first layout; a later one adds its step here.
    static const QList<Upgrade> steps{
        {1, PreferenzeAlunni::createTablesSql()},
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
        if (step.from < from || step.from >= to)
            continue;
        for (const QString& s : step.statements)
            ok = ok && q.exec(s);
    }
    for (const QString& s : repairs)
        ok = ok && q.exec(s);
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
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        auto refused = [&found, &path](const QSqlError& error) {
            qCWarning(logArchive) << path << "could not be checked:" << error.nativeErrorCode()
                                  << error.text();
            found.error = isLock(error) ? OpenError::Locked : OpenError::NotAnArchive;
            return found;
        };
        if (!db.open())
            return refused(db.lastError());
        QSqlQuery q(db);
        if (!q.exec("PRAGMA user_version") || !q.next())
            return refused(q.lastError());
        found.version = q.value(0).toInt();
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
            guarded = guarded || columns == QStringList{QStringLiteral("nome")};
        }
        if (!guarded) {
            if (!q.exec("SELECT count(nome) - count(DISTINCT nome) FROM tabzantoria") || !q.next())
                return refused(q.lastError());
            if (q.value(0).toInt() > 0)
                found.error = OpenError::DuplicateNames;
            else
                found.addIndex = true;
        }
    }
    return found;
}

SqliteArchive::OpenError SqliteArchive::open(const QString& path) {
    close();
    const bool existed = QFileInfo::exists(path);
    const QString folder = QFileInfo(path).absolutePath();
    Inspection found;
    if (existed) {
        // SQLite writes its journal beside the file: a folder that takes no files makes every
        // write fail even when the file itself could be written.
        if (!disk_.canWriteFolder(folder)) {
            qCWarning(logArchive) << "the folder" << folder << "takes no files";
            return OpenError::FolderReadOnly;
        }
        found = inspect(path);
        QSqlDatabase::removeDatabase(connection_ + "-check");
        if (found.error != OpenError::None) {
            qCWarning(logArchive) << path << "refused on open:" << int(found.error);
            return found.error;
        }
    }
    OpenError error = existed ? OpenError::CannotWrite : OpenError::CannotCreate;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        bool ok = db.open();
        if (ok && existed && (found.version < SchemaVersion || found.addIndex)) {
            QStringList repairs;
            if (found.addIndex && found.dropPlainIndex)
                repairs << QStringLiteral("DROP INDEX nome");
            if (found.addIndex)
                repairs << QStringLiteral("CREATE UNIQUE INDEX nome ON tabzantoria (nome)");
            ok = upgrade(db, found.version, SchemaVersion, upgrades(), repairs);
            if (!ok && isLock(db.lastError()))
                error = OpenError::Locked;
        }
        if (ok && !existed) {
            QSqlQuery q(db);
            const QStringList statements =
                createTableSql("tabzantoria", true).split(';', Qt::SkipEmptyParts);
            ok = db.transaction();
            for (const QString& s : statements)
                ok = ok && (s.trimmed().isEmpty() || q.exec(s));
            for (const QString& s : PreferenzeAlunni::createTablesSql())
                ok = ok && q.exec(s);
            ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
            ok = ok && db.commit();
        }
        if (ok) {
            QSqlQuery q(db);
            // Write-ahead log with full sync: every recorded result survives a crash. The log
            // needs memory shared on one machine, so a network folder keeps the rollback journal.
            q.exec(disk_.isNetworkFolder(folder) ? "PRAGMA journal_mode = DELETE"
                                                 : "PRAGMA journal_mode = WAL");
            q.exec("PRAGMA synchronous = FULL");
            path_ = path;
            return OpenError::None;
        }
        qCWarning(logArchive) << path << "could not be opened:" << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    if (!existed)
        QFile::remove(path);
    return error;
}

void SqliteArchive::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    path_.clear();
}

bool SqliteArchive::isOpen() const {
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
    qCWarning(logArchive) << "statement refused:" << error.nativeErrorCode() << error.text();
    return error.nativeErrorCode().toInt() & 0xff;
}
} // namespace

ResultsArchive::Outcome SqliteArchive::failure(const QSqlError& error) {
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
    q.prepare("INSERT OR IGNORE INTO tabzantoria (nome, indice) VALUES (?, ?)");
    q.addBindValue(nome);
    q.addBindValue(indice);
    if (!q.exec())
        return failure(q.lastError());
    return {};
}

ResultsArchive::Outcome SqliteArchive::record(const QString& nome, const QList<FieldValue>& values,
                                              const QStringList& dateFields) {
    if (nome.isEmpty())
        return {};
    QSqlDatabase db = database();
    QStringList assignments;
    for (const FieldValue& v : values)
        assignments << quoted(v.name) + " = ?";
    for (const QString& d : dateFields)
        assignments << quoted(d) + " = ?";

    bool ok = db.transaction();
    QSqlQuery q(db);
    if (ok) {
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
        const QString date = today_.date().toString(Qt::ISODate);
        for (qsizetype i = 0; i < dateFields.size(); ++i)
            q.addBindValue(date);
        q.addBindValue(nome);
        ok = q.exec();
    }
    if (ok)
        ok = db.commit();
    if (!ok) {
        const QSqlError error = q.lastError().isValid() ? q.lastError() : db.lastError();
        db.rollback();
        return failure(error);
    }
    return {};
}

ResultsArchive::Read<QStringList> SqliteArchive::names() const {
    return storedNames(database(), "rowid", readFailure);
}

ResultsArchive::Read<std::optional<ArchiveRow>> SqliteArchive::row(const QString& nome) const {
    return storedRow(database(), nome, readFailure);
}

ResultsArchive::Read<QList<ArchiveRow>> SqliteArchive::rows() const {
    QList<ArchiveRow> out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec("SELECT * FROM tabzantoria ORDER BY rowid"))
        return Read<QList<ArchiveRow>>::failed(readFailure(q.lastError()));
    while (q.next())
        out << rowAt(q);
    if (q.lastError().isValid())
        return Read<QList<ArchiveRow>>::failed(readFailure(q.lastError()));
    return Read<QList<ArchiveRow>>::of(std::move(out));
}
