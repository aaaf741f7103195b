// Recording one result on the class server with 10,000 pupils, over a local socket, with the
// server's own durability (fsync on); aim: median under 5 ms. Beside it the same result
// through the lab computer's path: the local file first, then the server.
#include "archive/ClassArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

template <class Record> double timed(int runs, const Record& record) {
    QList<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        if (!record(i))
            return -1;
        ms << t.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString script = ZANTORIA_SOURCE_DIR "/tests/server/pgserver.sh";
    const QString bin = "/usr/lib/postgresql/15/bin";
    const QString folder =
        "/tmp/zantoria-bench-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // The test server runs without fsync; a benchmark pays what a school's server pays.
    qputenv("ZANTORIA_PG_FSYNC", "on");
    if (QProcess::execute("bash", {script, "start", folder, bin}) != 0) {
        std::printf("bench_server: no PostgreSQL 15 server could be started\n");
        return 1;
    }
    const QString connection = "host=" + folder + " port=5432 user=postgres dbname=postgres";
    int code = 0;
    {
        SystemToday today;
        PostgresArchive server(today);
        if (server.open(connection).error != PostgresArchive::OpenError::None)
            return 1;
        QSqlQuery q(server.database());
        q.exec("SHOW fsync");
        const QString fsync = q.next() ? q.value(0).toString() : QStringLiteral("?");
        q.exec("INSERT INTO tabzantoria (nome, indice, classigiu, classisb, \"classi%\", "
               "classidata) SELECT 'COGNOME' || i || ' NOME' || i, i, 40, 10, 80, '2026-12-02' "
               "FROM generate_series(0, 9999) AS i");
        const int runs = 300;
        const double direct = timed(runs, [&](int i) {
            return server
                .record(QStringLiteral("COGNOME%1 NOME%1").arg(i * 31 % 10000),
                        {{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 57}}, {"lavorodata"})
                .ok();
        });
        QTemporaryDir dir;
        SqliteArchive local(today);
        local.open(dir.filePath("dbzantoria.sqlite"));
        ClassArchive lab(local, today, connection);
        lab.start();
        const double both = timed(runs, [&](int i) {
            return lab
                .record(QStringLiteral("COGNOME%1 NOME%1").arg(i * 37 % 10000),
                        {{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 57}}, {"lavorodata"})
                .ok();
        });
        std::printf("record on the class server, 10,000 pupils (fsync %s): median %.2f ms "
                    "(aim < 5 ms)\n",
                    qPrintable(fsync), direct);
        std::printf("record on this computer then the server: median %.2f ms\n", both);
        code = direct >= 0 && direct < 5 ? 0 : 1;
    }
    QProcess::execute("bash", {script, "stop", folder, bin});
    return code;
}
