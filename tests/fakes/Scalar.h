#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// The first value a query returns, or the engine's error, for comparing in a test.
inline QString scalar(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return "error: " + q.lastError().text();
    return q.value(0).toString();
}
