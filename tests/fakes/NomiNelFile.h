// The names in an archive file, read beside the program's own connection.
#pragma once

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

inline QStringList nomiNelFile(const QString& path) {
    QStringList nomi;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lettura");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (QFileInfo::exists(path) && db.open()) {
            QSqlQuery q("SELECT nome FROM tabzantoria ORDER BY nome", db);
            while (q.next())
                nomi << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("lettura");
    return nomi;
}
