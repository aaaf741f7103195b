#include "archive/Export.h"

#include "archive/SqliteArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

namespace {

QString quoted(const QString& field) {
    return '"' + field + '"';
}

QString csvCell(const QString& field, const QVariant& value) {
    if (value.isNull())
        return {};
    QString text = value.toString();
    if (field.endsWith("data")) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            text = d.toString("dd/MM/yyyy");
    }
    if (text.contains(';') || text.contains('"') || text.contains('\n') || text.contains('\r'))
        text = '"' + text.replace('"', "\"\"") + '"';
    return text;
}

// One connection to the export file for the length of an export.
class Connection {
public:
    explicit Connection(const QString& path, bool readOnly)
        : name_("export-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? "QSQLITE_OPEN_READONLY" : "QSQLITE_OPEN_URI");
        open_ = db.open();
    }
    ~Connection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool isOpen() const { return open_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool open_ = false;
};

} // namespace

Export::Export(SqliteArchive& archive)
    : archive_(archive) {}

QString Export::cartellaIniziale(const QString& home, const QString& user) {
    for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QString folder = base + user;
        if (!user.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QString Export::messaggio(const Outcome& outcome, const QString& folder) {
    switch (outcome.result) {
    case Result::Done:
        return QStringLiteral("Esportazione completata: %1 nel file \"%2\".")
            .arg(outcome.pupils == 1 ? QStringLiteral("1 alunno copiato")
                                     : QStringLiteral("%1 alunni copiati").arg(outcome.pupils))
            .arg(QDir::toNativeSeparators(QDir(folder).filePath(databaseName())));
    case Result::CannotRead:
        return QStringLiteral("C'è un problema...");
    case Result::CannotWrite:
        return QStringLiteral("Probabilmente non hai inserito un Floppy nuovo. Inseriscilo e "
                              "riprova.");
    }
    return {};
}

Export::Outcome Export::esporta(const QString& folder) {
    Outcome out;
    const QStringList& fields = ResultsArchive::fieldNames();
    {
        QSqlQuery q(archive_.database());
        if (!q.exec("SELECT count(*) FROM tabzantoria") || !q.next()) {
            out.detail = q.lastError().text();
            return out;
        }
        out.pupils = q.value(0).toInt();
    }
    // An empty archive exports nothing.
    if (out.pupils == 0 || !QFileInfo(folder).isDir())
        return out;

    const QString path = QDir(folder).filePath(databaseName());
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        // A damaged or foreign file is reported before anything is written to it.
        Connection check(path, true);
        if (!check.isOpen() || !SqliteArchive::hasResultsTable(check.db())) {
            out.detail = check.db().lastError().text();
            return out;
        }
    }

    QSaveFile csv(QDir(folder).filePath(csvName()));
    bool committed = false;
    {
        Connection target(path, false);
        QSqlDatabase db = target.db();
        out.result = Result::CannotWrite;
        QSqlQuery q(db);
        bool ok = target.isOpen() && q.exec("PRAGMA journal_mode = DELETE");
        // The engine merges the local table itself, read through a read-only attachment.
        if (ok) {
            q.prepare("ATTACH DATABASE ? AS locale");
            q.addBindValue(QUrl::fromLocalFile(archive_.path()).toString() + "?mode=ro");
            ok = q.exec();
        }
        ok = ok && q.exec("BEGIN IMMEDIATE");
        if (ok && !existed) {
            for (const QString& s : ResultsArchive::createTableSql("tabzantoria", false)
                                        .split(';', Qt::SkipEmptyParts)) {
                if (!s.trimmed().isEmpty())
                    ok = ok && q.exec(s);
            }
        }
        if (ok && rowLimit_ > 0)
            ok = q.exec(QStringLiteral("CREATE TEMP TRIGGER limite BEFORE INSERT ON "
                                       "main.tabzantoria WHEN (SELECT count(*) FROM "
                                       "main.tabzantoria) >= %1 BEGIN SELECT RAISE(ABORT, "
                                       "'limite'); END")
                            .arg(rowLimit_));
        // This computer's earlier copies: same name and number, a missing number counting as 1.
        ok = ok && q.exec("DELETE FROM main.tabzantoria WHERE EXISTS (SELECT 1 FROM "
                          "locale.tabzantoria l WHERE l.nome = main.tabzantoria.nome AND "
                          "COALESCE(l.indice, 1) = COALESCE(main.tabzantoria.indice, 1))");
        QStringList columns;
        for (const QString& f : fields)
            columns << quoted(f);
        ok = ok && q.exec(QStringLiteral("INSERT INTO main.tabzantoria (%1) SELECT %1 FROM "
                                         "locale.tabzantoria ORDER BY rowid")
                              .arg(columns.join(", ")));

        // The spreadsheet copy of the merged table, ready to replace the old one.
        ok = ok && csv.open(QIODevice::WriteOnly);
        if (ok) {
            QByteArray text("\xEF\xBB\xBF");
            text += fields.join(';').toUtf8() + "\r\n";
            QSqlQuery all(db);
            all.setForwardOnly(true);
            ok = all.exec("SELECT * FROM main.tabzantoria ORDER BY rowid");
            QStringList cells;
            while (ok && all.next()) {
                cells.clear();
                for (int c = 0; c < fields.size(); ++c)
                    cells << csvCell(fields.at(c), all.value(c));
                text += cells.join(';').toUtf8() + "\r\n";
            }
            ok = ok && csv.write(text) == text.size();
        }

        if (ok)
            ok = q.exec("COMMIT");
        if (!ok) {
            out.detail = q.lastError().isValid() ? q.lastError().text() : csv.errorString();
            if (target.isOpen())
                q.exec("ROLLBACK");
        }
        q.finish();
        if (target.isOpen())
            q.exec("DETACH DATABASE locale");
        committed = ok;
    }
    if (!committed) {
        csv.cancelWriting();
        if (!existed)
            QFile::remove(path);
        return out;
    }
    if (!csv.commit()) {
        out.detail = csv.errorString();
        // The database is on the disk; only its spreadsheet copy is missing.
        return out;
    }
    out.result = Result::Done;
    return out;
}
