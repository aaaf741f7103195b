#include "archive/ResultsArchive.h"

#include "app/Services.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QStringList makeFieldNames() {
    QStringList names{QStringLiteral("nome"), QStringLiteral("indice")};
    for (const GruppoEsercizi& g : GruppiEsercizi) {
        const QString prefix = testo(g.prefisso);
        names << prefix + testo(g.giusti) << prefix + testo(g.sbagli) << prefix + "%"
              << prefix + "data";
    }
    return names;
}

QString quoted(const QString& field) {
    return '"' + field + '"';
}

QString sqlType(const QString& field) {
    if (field == "nome")
        return "TEXT";
    if (field.endsWith("data"))
        return "TEXT";
    return "INTEGER";
}

} // namespace

QVariant StudentRow::field(const QString& name) const {
    return at(ResultsArchive::fieldPosition(name));
}

const QStringList& ResultsArchive::fieldNames() {
    static const QStringList names = makeFieldNames();
    return names;
}

int ResultsArchive::fieldPosition(const QString& name) {
    return static_cast<int>(fieldNames().indexOf(name));
}

QString ResultsArchive::createTableSql(const QString& table, bool uniqueIndex) {
    QStringList columns;
    for (const QString& f : fieldNames())
        columns << quoted(f) + ' ' + sqlType(f);
    return QStringLiteral("CREATE TABLE %1 (%2); CREATE %3INDEX nome ON %1 (nome);")
        .arg(table, columns.join(", "), uniqueIndex ? "UNIQUE " : "");
}

bool ResultsArchive::hasResultsTable(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec("PRAGMA table_info(tabzantoria)"))
        return false;
    QStringList found;
    while (q.next())
        found << q.value(1).toString();
    return found == fieldNames();
}

ResultsArchive::ResultsArchive(Today& today, Dialogs& dialogs)
    : today_(today)
    , dialogs_(dialogs)
    , connection_("archive-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

ResultsArchive::~ResultsArchive() {
    close();
}

ResultsArchive::OpenError ResultsArchive::open(const QString& path) {
    close();
    const bool existed = QFileInfo::exists(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
        db.setDatabaseName(path);
        // An existing file is inspected read-only first so that a foreign file stays untouched.
        if (existed)
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
        bool ok = db.open();
        if (ok && existed) {
            ok = hasResultsTable(db);
            db.close();
            db.setConnectOptions(QString());
            ok = ok && db.open();
        }
        if (ok && !existed) {
            QSqlQuery q(db);
            const QStringList statements =
                createTableSql("tabzantoria", true).split(';', Qt::SkipEmptyParts);
            ok = db.transaction();
            for (const QString& s : statements)
                ok = ok && (s.trimmed().isEmpty() || q.exec(s));
            ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
            ok = ok && db.commit();
        }
        if (ok) {
            QSqlQuery q(db);
            // Write-ahead log with full sync: every recorded result survives a crash.
            q.exec("PRAGMA journal_mode = WAL");
            q.exec("PRAGMA synchronous = FULL");
            path_ = path;
            return OpenError::None;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    if (!existed)
        QFile::remove(path);
    return existed ? OpenError::NotAnArchive : OpenError::CannotCreate;
}

QString ResultsArchive::openErrorMessage(OpenError error, const QString& path) {
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (error == OpenError::CannotCreate)
        return QStringLiteral("Non riesco a creare l'archivio dei risultati \"%1\". Controlla che "
                              "la cartella esista e che si possa scrivere.")
            .arg(file);
    return QStringLiteral("Il file \"%1\" non è un archivio dei risultati valido oppure è "
                          "danneggiato. Il programma si chiude senza modificarlo.")
        .arg(file);
}

void ResultsArchive::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    path_.clear();
}

bool ResultsArchive::isOpen() const {
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase ResultsArchive::database() const {
    return QSqlDatabase::database(connection_, false);
}

bool ResultsArchive::createRow(const QString& nome, int indice) {
    QSqlQuery q(database());
    q.prepare("INSERT OR IGNORE INTO tabzantoria (nome, indice) VALUES (?, ?)");
    q.addBindValue(nome);
    q.addBindValue(indice);
    if (!q.exec()) {
        reportWriteFailure(q.lastError());
        return false;
    }
    return true;
}

bool ResultsArchive::record(const QString& nome, const QList<FieldValue>& values,
                            const QStringList& dateFields) {
    if (nome.isEmpty())
        return true;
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
    if (ok) {
        q.prepare("UPDATE tabzantoria SET " + assignments.join(", ") + " WHERE nome = ?");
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
        reportWriteFailure(error);
    }
    return ok;
}

QStringList ResultsArchive::names() const {
    QStringList out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (q.exec("SELECT nome FROM tabzantoria ORDER BY rowid"))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

std::optional<StudentRow> ResultsArchive::row(const QString& nome) const {
    QSqlQuery q(database());
    q.prepare("SELECT * FROM tabzantoria WHERE nome = ?");
    q.addBindValue(nome);
    if (!q.exec() || !q.next())
        return std::nullopt;
    StudentRow r;
    for (int i = 0; i < FieldCount; ++i) {
        QVariant v = q.value(i);
        // Dates are stored as ISO text and handed out as dates.
        if (!v.isNull() && fieldNames().at(i).endsWith("data"))
            v = QDate::fromString(v.toString(), Qt::ISODate);
        r.values.append(v);
    }
    return r;
}

void ResultsArchive::reportWriteFailure(const QSqlError& error) {
    // SQLite's primary result codes; the driver's own text is English, so the two causes a
    // teacher can act on get their own sentence.
    constexpr int Readonly = 8, IoError = 10, Full = 13;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString file = QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath());
    QString text;
    if (code == Full)
        text = QStringLiteral("Il disco è pieno: non c'è spazio per registrare il risultato "
                              "nell'archivio dei risultati \"%1\".\nIl risultato non è stato "
                              "salvato: avvisa l'insegnante, che deve liberare spazio sul disco.")
                   .arg(file);
    else if (code == Readonly || code == IoError)
        text = QStringLiteral("L'archivio dei risultati \"%1\" non si può scrivere (il file è di "
                              "sola lettura oppure il disco non accetta scritture).\nIl risultato "
                              "non è stato salvato: avvisa l'insegnante.")
                   .arg(file);
    else
        text = QStringLiteral("Non riesco a registrare il risultato nell'archivio dei "
                              "risultati (%1).\nIl risultato non è stato salvato: "
                              "avvisa l'insegnante.")
                   .arg(error.text());
    dialogs_.message(text, Dialogs::Icon::Warning);
}
