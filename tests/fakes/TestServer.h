// The throwaway PostgreSQL server the test command starts: each test takes a database of its own
// on it, so tests running at once never see each other's rows.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QtGlobal>

namespace testserver {

// Why the test command has no server for the tests; empty when it has one.
inline QString unavailable() {
    const QString setting = qEnvironmentVariable("ZANTORIA_ARCHIVIO");
    if (setting.isEmpty())
        return QStringLiteral("mancano i programmi di PostgreSQL 15");
    const QRegularExpressionMatch host = QRegularExpression("host=(\\S+)").match(setting);
    QFile why(host.captured(1) + "/non-disponibile");
    if (host.hasMatch() && why.open(QIODevice::ReadOnly))
        return QString::fromUtf8(why.readAll()).trimmed();
    return {};
}

// The server's connection string without a database, empty when the test command has none.
inline QString base() {
    return unavailable().isEmpty() ? qEnvironmentVariable("ZANTORIA_ARCHIVIO") : QString();
}

// A connection to the server as its owner; the caller removes it.
inline QSqlDatabase connect(const QString& name, const QString& options) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    db.setConnectOptions(options);
    db.open();
    return db;
}

// Runs statements as the server's owner on the given database: the first value they return,
// "error: " and the server's words, or empty.
inline QString exec(const QString& options, const QString& sql) {
    const QString name = "admin-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString out;
    {
        QSqlDatabase db = connect(name, options);
        QSqlQuery q(db);
        if (!db.isOpen())
            out = "error: " + db.lastError().text();
        else if (!q.exec(sql))
            out = "error: " + q.lastError().text();
        else if (q.next())
            out = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// A new empty database; its connection string, or empty when it could not be made.
inline QString freshDatabase() {
    const QString db = "t_" + QUuid::createUuid().toString(QUuid::Id128);
    if (!exec(base() + " dbname=postgres", "CREATE DATABASE " + db).isEmpty())
        return {};
    return base() + " dbname=" + db;
}

} // namespace testserver

// Skips the test when no server was started for it.
#define REQUIRE_TEST_SERVER()                                                                      \
    do {                                                                                           \
        if (const QString why = testserver::unavailable(); !why.isEmpty())                         \
            QSKIP(qPrintable("Nessun server PostgreSQL di prova: " + why + "."));                  \
    } while (false)

#ifdef ZANTORIA_PGSERVER
// A server of its own, for the tests that stop it: stopping the shared one would fail the
// others.
struct OwnServer {
    QString folder = "/tmp/zantoria-pg-" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    int operator()(const char* action) const {
        return QProcess::execute("bash", {ZANTORIA_PGSERVER, action, folder, ZANTORIA_PG_BIN});
    }
    QString connection() const {
        return "host=" + folder + " port=5432 user=postgres dbname=postgres";
    }
    ~OwnServer() { (*this)("stop"); }
};
#endif
