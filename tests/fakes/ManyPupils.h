#pragma once

#include "archive/SqliteArchive.h"

#include <QSqlQuery>
#include <QTest>

// Adds count pupils, "<prefix> 0", "<prefix> 1"…, numbered from firstIndice, each with a
// classification score and date, in one transaction: a large class made in a moment.
inline void addPupils(SqliteArchive& archive, const QString& prefix, int count, int firstIndice) {
    QSqlDatabase db = archive.database();
    QVERIFY(db.transaction());
    QSqlQuery q(db);
    q.prepare("INSERT INTO tabzantoria (nome, indice, classigiu, classidata) "
              "VALUES (?, ?, ?, '2026-12-12')");
    for (int i = 0; i < count; ++i) {
        q.addBindValue(QStringLiteral("%1 %2").arg(prefix).arg(i));
        q.addBindValue(firstIndice + i);
        q.addBindValue(i % 10);
        QVERIFY(q.exec());
    }
    QVERIFY(db.commit());
}
