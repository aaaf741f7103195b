#include "archive/PostgresArchive.h"

#include "archive/ServerConnection.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"
#include "services/Log.h"
#include "services/Services.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

QString quoted(const QString& field) {
    return '"' + field + '"';
}

// Serialises the check and creation of the table between computers starting at once.
constexpr const char* CreationLock = "SELECT pg_advisory_xact_lock(7310455)";

} // namespace

PostgresArchive::PostgresArchive(Today& today)
    : today_(today)
    , connection_("server-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

PostgresArchive::~PostgresArchive() {
    close();
}

PostgresArchive::Opened PostgresArchive::open(const QString& connection) {
    close();
    options_ = connection;
    Opened opened;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection_);
        // A server that does not answer must not hold the pupil for minutes; a timeout in the
        // string itself comes later and wins.
        db.setConnectOptions("connect_timeout=5 " + connection);
        if (!parseConnectionString(connection).ok) {
            opened = {OpenError::CannotConnect,
                      QStringLiteral("stringa di connessione non valida")};
        } else if (!db.open()) {
            opened = {OpenError::CannotConnect, db.lastError().text()};
        } else {
            opened = prepareTable(db);
        }
        if (opened.error == OpenError::None)
            return opened;
        qCWarning(logServer) << "the class server" << describeConnection(connection)
                             << "cannot be used:" << int(opened.error) << opened.detail;
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    return opened;
}

PostgresArchive::Opened PostgresArchive::prepareTable(QSqlDatabase& db) {
    QSqlQuery q(db);
    auto refused = [&db, &q](OpenError error, const QSqlError& why = {}) {
        db.rollback();
        return Opened{error, why.isValid() ? why.text() : QString()};
    };
    if (!db.transaction() || !q.exec(CreationLock))
        return refused(OpenError::CannotConnect, q.lastError());
    if (!q.exec("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                "current_schema() AND table_name = 'tabzantoria' ORDER BY ordinal_position"))
        return refused(OpenError::CannotConnect, q.lastError());
    QStringList fields;
    while (q.next())
        fields << q.value(0).toString();

    if (fields.isEmpty()) {
        QStringList statements = createTableSql("tabzantoria", true).split(';', Qt::SkipEmptyParts);
        statements << "CREATE TABLE IF NOT EXISTS zantoria_schema (versione INTEGER NOT NULL)"
                   << "DELETE FROM zantoria_schema"
                   << QStringLiteral("INSERT INTO zantoria_schema VALUES (%1)").arg(SchemaVersion);
        for (const QString& s : statements)
            if (!s.trimmed().isEmpty() && !q.exec(s))
                return refused(OpenError::CannotCreate, q.lastError());
    } else if (fields != fieldNames()) {
        return refused(OpenError::OtherTable);
    }

    // A table made by hand, without the version table, is taken as the first layout.
    if (!q.exec("SELECT to_regclass('zantoria_schema') IS NOT NULL") || !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    if (q.value(0).toBool()) {
        if (!q.exec("SELECT max(versione) FROM zantoria_schema") || !q.next())
            return refused(OpenError::CannotConnect, q.lastError());
        if (q.value(0).toInt() > SchemaVersion)
            return refused(OpenError::Newer);
    }

    // Without a unique index on nome the upsert cannot find the pupil's row.
    if (!q.exec("SELECT count(*) FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid "
                "AND a.attnum = i.indkey[0] WHERE i.indrelid = to_regclass('tabzantoria') AND "
                "i.indisunique AND i.indnatts = 1 AND i.indpred IS NULL AND a.attname = 'nome'") ||
        !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    if (q.value(0).toInt() == 0) {
        if (!q.exec("SELECT count(nome) - count(DISTINCT nome) FROM tabzantoria") || !q.next())
            return refused(OpenError::CannotConnect, q.lastError());
        if (q.value(0).toInt() > 0)
            return refused(OpenError::DuplicateNames);
        if (!q.exec("CREATE UNIQUE INDEX tabzantoria_nome ON tabzantoria (nome)"))
            return refused(OpenError::CannotCreate, q.lastError());
    }
    if (!db.commit())
        return refused(OpenError::CannotConnect, db.lastError());
    return {};
}

void PostgresArchive::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool PostgresArchive::isOpen() const {
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase PostgresArchive::database() const {
    return QSqlDatabase::database(connection_, false);
}

QString PostgresArchive::location() const {
    return describeConnection(options_);
}

ResultsArchive::Outcome PostgresArchive::failure(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    qCWarning(logServer) << "statement refused:" << state << error.text();
    if (state == "53100")
        return {Failure::DiskFull, {}};
    if (state == "25006")
        return {Failure::ReadOnly, {}};
    // Deadlock, serialisation and lock time-outs pass; trying again may succeed.
    if (state == "40P01" || state == "40001" || state == "55P03")
        return {Failure::Locked, {}};
    if (state.startsWith("08") || error.type() == QSqlError::ConnectionError)
        return {Failure::Unreachable, error.text()};
    return {Failure::Other, error.text()};
}

ResultsArchive::Outcome PostgresArchive::createRow(const QString& nome, int indice) {
    QSqlQuery q(database());
    q.prepare("INSERT INTO tabzantoria (nome, indice) VALUES (?, ?) ON CONFLICT (nome) DO NOTHING");
    q.addBindValue(nome);
    q.addBindValue(indice);
    if (!q.exec())
        return failure(q.lastError());
    return {};
}

ResultsArchive::Outcome PostgresArchive::record(const QString& nome,
                                                const QList<FieldValue>& values,
                                                const QStringList& dateFields) {
    if (nome.isEmpty())
        return {};
    QStringList columns{"nome"};
    for (const FieldValue& v : values)
        columns << v.name;
    columns << dateFields;
    QStringList quotedColumns, marks, assignments;
    for (const QString& c : columns) {
        quotedColumns << quoted(c);
        marks << "?";
        if (c != "nome")
            assignments << quoted(c) + " = EXCLUDED." + quoted(c);
    }
    // One statement is one transaction: the row is added or updated whole, or not at all.
    QSqlQuery q(database());
    const QString conflict = assignments.isEmpty() ? QStringLiteral("DO NOTHING")
                                                   : "DO UPDATE SET " + assignments.join(", ");
    if (!q.prepare("INSERT INTO tabzantoria (" + quotedColumns.join(", ") + ") VALUES (" +
                   marks.join(", ") + ") ON CONFLICT (nome) " + conflict))
        return failure(q.lastError());
    q.addBindValue(nome);
    for (const FieldValue& v : values)
        q.addBindValue(v.value);
    const QString date = today_.date().toString(Qt::ISODate);
    for (qsizetype i = 0; i < dateFields.size(); ++i)
        q.addBindValue(date);
    if (!q.exec())
        return failure(q.lastError());
    return {};
}

namespace {
// A server keeps no order of arrival; the class is listed by name.
constexpr const char* ClassOrder = "nome COLLATE \"C\"";
} // namespace

ResultsArchive::Read<QStringList> PostgresArchive::names() const {
    return storedNames(database(), ClassOrder, failure);
}

ResultsArchive::Outcome
PostgresArchive::eachRow(const std::function<bool(const ArchiveRow&)>& take) const {
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM tabzantoria ORDER BY %1").arg(ClassOrder)))
        return failure(q.lastError());
    while (q.next())
        if (!take(rowAt(q)))
            return {};
    if (q.lastError().isValid())
        return failure(q.lastError());
    return {};
}

ResultsArchive::Read<QList<ArchiveRow>> PostgresArchive::rows() const {
    QList<ArchiveRow> out;
    const Outcome read = eachRow([&out](const ArchiveRow& r) {
        out << r;
        return true;
    });
    if (!read.ok())
        return Read<QList<ArchiveRow>>::failed(read);
    return Read<QList<ArchiveRow>>::of(std::move(out));
}

ResultsArchive::Read<std::optional<ArchiveRow>> PostgresArchive::row(const QString& nome) const {
    return storedRow(database(), nome, failure);
}

ResultsArchive::Outcome PostgresArchive::merge(const ArchiveRow& row) {
    const QStringList& fields = fieldNames();
    QStringList columns, marks;
    for (const QString& f : fields) {
        columns << quoted(f);
        marks << "?";
    }
    QStringList assignments{"indice = COALESCE(tabzantoria.indice, EXCLUDED.indice)"};
    for (const GruppoEsercizi& g : GruppiEsercizi) {
        const QString prefix = testo(g.prefisso);
        const QString date = quoted(prefix + "data");
        const QString newer = QStringLiteral("EXCLUDED.%1 IS NOT NULL AND (tabzantoria.%1 IS NULL "
                                             "OR tabzantoria.%1 <= EXCLUDED.%1)")
                                  .arg(date);
        for (const QString& f :
             {prefix + testo(g.giusti), prefix + testo(g.sbagli), prefix + "%", prefix + "data"})
            assignments << QStringLiteral(
                               "%1 = CASE WHEN %2 THEN EXCLUDED.%1 ELSE tabzantoria.%1 END")
                               .arg(quoted(f), newer);
    }
    QSqlQuery q(database());
    if (!q.prepare("INSERT INTO tabzantoria (" + columns.join(", ") + ") VALUES (" +
                   marks.join(", ") + ") ON CONFLICT (nome) DO UPDATE SET " +
                   assignments.join(", ")))
        return failure(q.lastError());
    for (int i = 0; i < FieldCount; ++i) {
        QVariant v = row.at(i);
        if (v.typeId() == QMetaType::QDate)
            v = v.toDate().toString(Qt::ISODate);
        else if (v.isNull())
            v = QVariant(i == 0 || fields.at(i).endsWith("data") ? QMetaType(QMetaType::QString)
                                                                 : QMetaType(QMetaType::Int));
        q.addBindValue(v);
    }
    if (!q.exec())
        return failure(q.lastError());
    return {};
}

bool PostgresArchive::answers() const {
    if (!isOpen())
        return false;
    QSqlQuery q(database());
    if (q.exec("SELECT 1") && q.next())
        return true;
    qCWarning(logServer) << "the class server stopped answering:" << q.lastError().text();
    return false;
}
