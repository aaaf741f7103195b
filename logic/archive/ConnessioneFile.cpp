/*
 * Each object registers a SQLite connection under a name of its own, opens the file only when it
 * already exists as a regular file, and removes the connection when destroyed. db() looks that
 * name up again on every call, and conteggi() reads the file's catalogue and counts each table's
 * rows.
 */
#include "archive/ConnessioneFile.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

ConnessioneFile::ConnessioneFile(const QString& path, bool soloLettura)
    : nome_(QStringLiteral("file-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
    db.setDatabaseName(path);
    if (soloLettura)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // Because isFile is tested first, a missing path leaves the object not open instead of letting
    // SQLite create an empty database there.
    aperta_ = QFileInfo(path).isFile() && db.open();
}

ConnessioneFile::~ConnessioneFile() {
    {
        QSqlDatabase db = QSqlDatabase::database(nome_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome_);
}

std::optional<QList<std::pair<QString, qint64>>> ConnessioneFile::conteggi() const {
    QSqlQuery tabelle(db());
    // Ordering by name lets two files' lists be compared element by element, as copiaVerificata
    // does.
    if (!tabelle.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                     "AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        return std::nullopt;
    QList<std::pair<QString, qint64>> trovati;
    while (tabelle.next()) {
        const QString tabella = tabelle.value(0).toString();
        QSqlQuery conta(db());
        // The name comes from the file's own catalogue; quoted, its quotes doubled.
        if (!conta.exec(QStringLiteral("SELECT count(*) FROM \"%1\"")
                            .arg(QString(tabella).replace('"', QStringLiteral("\"\"")))) ||
            !conta.next())
            return std::nullopt;
        trovati.append({tabella, conta.value(0).toLongLong()});
    }
    return trovati;
}
