// The class server, on a throwaway PostgreSQL 15 of its own reached over TCP loopback, with the
// server's own durability (fsync on):
// - recording one result with 10,000 pupils; aim: median under 5 ms. Beside it the same result
//   through the lab computer's path, as long as the window waits: this computer's file, the
//   server's part going on in a thread of its own; and the same result on a database prepared
//   for the lab, by the lab's role through the server's function;
// - 30 writer processes recording 20 results each at the same moment, in results per second,
//   beside the same writers sharing one local SQLite file (WAL, synchronous FULL);
// - reading the whole class from the server as the class screen does, and exporting it, each
//   beside the same rows from a local file.
// Without PostgreSQL's programs it says so and measures nothing.
#include "archive/ClassArchive.h"
#include "archive/Export.h"
#include "archive/PreparaServer.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Writers = 30;
constexpr int ResultsEach = 20;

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

// A port nobody listens on at this moment.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// One writer process: opens its archive, says it is ready, waits for the word to start, then
// records its results; a result the archive refuses while another writer holds it is tried
// again. Arguments: kind (server, lab, file), connection or file, first pupil, local file.
int writer(const QStringList& args) {
    SystemToday today;
    const QString kind = args.value(0), target = args.value(1);
    const int first = args.value(2).toInt();
    SqliteArchive local(today);
    PostgresArchive server(today);
    std::unique_ptr<ClassArchive> lab;
    ResultsArchive* archive = nullptr;
    if (kind == "server") {
        if (server.open(target).error != PostgresArchive::OpenError::None)
            return 1;
        archive = &server;
    } else {
        if (local.open(kind == "file" ? target : args.value(3)) != SqliteArchive::OpenError::None)
            return 1;
        archive = &local;
        if (kind == "lab") {
            lab = std::make_unique<ClassArchive>(local, today, target);
            if (lab->start().error != PostgresArchive::OpenError::None)
                return 1;
            archive = lab.get();
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    for (int i = first; i < first + ResultsEach; ++i) {
        for (int attempt = 0;; ++attempt) {
            const ResultsArchive::Outcome written = archive->record(
                QStringLiteral("ALUNNO %1").arg(i), {{"lavorocon", i % 10}}, {"lavorodata"});
            if (written)
                break;
            if (written.failure != ResultsArchive::Failure::Locked || attempt > 100)
                return 1;
            QThread::msleep(5);
        }
    }
    // The lab's results reach the server from its own thread; the count waits for them.
    return !lab || lab->flush(120000) ? 0 : 1;
}

// Results per second of the writers started at once; -1 when one of them failed.
double concurrent(const QString& kind, const QString& target, const QString& localFolder) {
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < Writers; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--writer", kind, target, QString::number(w * ResultsEach),
                  QStringLiteral("%1/computer%2.sqlite").arg(localFolder).arg(w)});
        writers.push_back(std::move(p));
    }
    for (auto& p : writers) {
        while (!p->canReadLine())
            if (!p->waitForReadyRead(30000))
                return -1;
        p->readLine();
    }
    QElapsedTimer t;
    t.start();
    for (auto& p : writers) {
        p->write("go\n");
        p->closeWriteChannel();
    }
    bool ok = true;
    for (auto& p : writers)
        ok = p->waitForFinished(300000) && p->exitStatus() == QProcess::NormalExit &&
             p->exitCode() == 0 && ok;
    const double seconds = t.nsecsElapsed() / 1e9;
    return ok ? Writers * ResultsEach / seconds : -1;
}

qint64 count(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec("SELECT count(*) FROM tabzantoria") && q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--writer") == 0)
        return writer(app.arguments().mid(2));

    const QString script = ZANTORIA_SOURCE_DIR "/tests/server/pgserver.sh";
    const QString bin = "/usr/lib/postgresql/15/bin";
    if (!QFile::exists(bin + "/pg_ctl")) {
        std::printf("bench_server: skipped, PostgreSQL 15's programs are not installed "
                    "(apt-get install postgresql)\n");
        return 0;
    }
    const QString folder =
        "/tmp/zantoria-bench-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const int port = freePort();
    // The test server runs without fsync; a benchmark pays what a school's server pays.
    qputenv("ZANTORIA_PG_FSYNC", "on");
    qputenv("ZANTORIA_PG_PORT", QByteArray::number(port));
    if (port == 0 || QProcess::execute("bash", {script, "start", folder, bin}) != 0 ||
        QFile::exists(folder + "/non-disponibile")) {
        std::printf("bench_server: skipped, no PostgreSQL 15 server could be started\n");
        QProcess::execute("bash", {script, "stop", folder, bin});
        return 0;
    }
    const QString base = QStringLiteral("host=127.0.0.1 port=%1 user=postgres").arg(port);
    const QString connection = base + " dbname=postgres";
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
        if (local.open(dir.filePath("dbzantoria.sqlite")) != SqliteArchive::OpenError::None)
            return 1;
        ClassArchive lab(local, today, connection);
        if (lab.start().error != PostgresArchive::OpenError::None)
            return 1;
        const double both = timed(runs, [&](int i) {
            return lab
                .record(QStringLiteral("COGNOME%1 NOME%1").arg(i * 37 % 10000),
                        {{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 57}}, {"lavorodata"})
                .ok();
        });
        // A database prepared for the lab, the same pupils, the lab's role.
        double throughFunction = -1;
        q.exec("CREATE DATABASE preparata");
        q.exec("CREATE ROLE laboratorio LOGIN");
        const QString prepared = base + " dbname=preparata";
        if (preparaServer(prepared, ServerSchema()).riuscita) {
            PostgresArchive owner(today);
            if (owner.open(prepared).error == PostgresArchive::OpenError::None) {
                QSqlQuery(owner.database())
                    .exec("GRANT zantoria_laboratorio TO laboratorio; INSERT INTO tabzantoria "
                          "(nome, indice, classigiu, classisb, \"classi%\", classidata) SELECT "
                          "'COGNOME' || i || ' NOME' || i, i, 40, 10, 80, '2026-12-02' FROM "
                          "generate_series(0, 9999) AS i");
            }
            PostgresArchive asLab(today);
            if (asLab.open(prepared + " user=laboratorio").error ==
                    PostgresArchive::OpenError::None &&
                asLab.throughFunctions())
                throughFunction = timed(runs, [&](int i) {
                    return asLab
                        .record(QStringLiteral("COGNOME%1 NOME%1").arg(i * 41 % 10000),
                                {{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 57}},
                                {"lavorodata"})
                        .ok();
                });
        }
        const bool met = direct >= 0 && direct < 5 && throughFunction >= 0 && throughFunction < 5;
        std::printf(
            "record a result on the class server, 10000 pupils (TCP loopback, fsync %s; "
            "median of %d)\t%.2f ms\tthe lab's wait: this computer's file, the server on its own "
            "thread %.2f ms\tthe lab's role through the server's function %.2f ms\t"
            "median < 5 ms\t%s\n",
            qPrintable(fsync), runs, direct, both, throughFunction, met ? "met" : "MISSED");
        code = direct >= 0 ? 0 : 1;

        // The export of the whole class from the server, beside the same rows exported from a
        // local file; each onto an empty disk.
        const QString classFile = dir.filePath("classe.sqlite");
        {
            SqliteArchive copy(today);
            if (copy.open(classFile) != SqliteArchive::OpenError::None)
                return 1;
            QSqlDatabase db = copy.database();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO tabzantoria VALUES (" +
                           QStringList(ResultsArchive::FieldCount, "?").join(", ") + ")");
            QSqlQuery time(db);
            time.prepare(QStringLiteral("INSERT INTO %1 (nome, campo, quando) VALUES (?, ?, ?)")
                             .arg(ResultsArchive::TimesTable));
            const ResultsArchive::Read<QList<ArchiveRow>> read = server.rows();
            for (const ArchiveRow& row : read.value) {
                for (const QVariant& v : row.values)
                    insert.addBindValue(v.typeId() == QMetaType::QDate
                                            ? QVariant(v.toDate().toString(Qt::ISODate))
                                            : v);
                insert.exec();
                for (auto t = row.times.cbegin(); t != row.times.cend(); ++t) {
                    time.addBindValue(row.at(0));
                    time.addBindValue(t.key());
                    time.addBindValue(t.value());
                    time.exec();
                }
            }
            db.commit();
            if (!read.ok())
                code = 1;
        }

        // The whole class as the class screen reads it, rows and times, beside the same rows
        // and times read from a local file.
        auto readTime = [&](const ResultsArchive& from) {
            QList<double> ms;
            for (int i = 0; i < 7; ++i) {
                QElapsedTimer t;
                t.start();
                const ResultsArchive::Read<QList<ArchiveRow>> all = from.rows();
                if (!all.ok() || all.value.size() != 10000)
                    return -1.0;
                ms << t.nsecsElapsed() / 1e6;
            }
            return median(ms);
        };
        double readFromFile = -1;
        {
            SqliteArchive copy(today);
            if (copy.open(classFile) == SqliteArchive::OpenError::None)
                readFromFile = readTime(copy);
        }
        const double readFromServer = readTime(server);
        const bool readMet =
            readFromServer >= 0 && readFromFile > 0 && readFromServer <= 1.5 * readFromFile;
        std::printf("read the whole class from the server, 10000 pupils (median of 7)\t%.1f ms\t"
                    "the same rows from a local file %.1f ms\tat most 1.5x the file\t%s\n",
                    readFromServer, readFromFile, readMet ? "met" : "MISSED");
        if (readFromServer < 0 || readFromFile < 0)
            code = 1;
        auto exportTime = [&](const QString& from) {
            QList<double> ms;
            for (int i = 0; i < 3; ++i) {
                QTemporaryDir disk;
                Export exp(classFile);
                exp.setServer(from);
                QElapsedTimer t;
                t.start();
                const Export::Outcome out = exp.run(disk.path());
                if (out.result != Export::Result::Done || out.pupils != server.names().value.size())
                    return -1.0;
                ms << t.nsecsElapsed() / 1e6;
            }
            return median(ms);
        };
        const double fromServer = exportTime(connection), fromFile = exportTime({});
        std::printf("export the class from the server, %lld pupils (median of 3)\t%.0f ms\t"
                    "the same rows from a local file %.0f ms\t\t%s\n",
                    static_cast<long long>(server.names().value.size()), fromServer, fromFile,
                    fromServer < 0 || fromFile < 0 ? "FAILED" : "");
        if (fromServer < 0 || fromFile < 0)
            code = 1;
        // --class: the class's reads alone.
        if (app.arguments().contains("--class")) {
            QProcess::execute("bash", {script, "stop", folder, bin});
            return code;
        }

        // Each kind of writer in a database or file of its own, empty at the start.
        auto database = [&](const QString& name) {
            QSqlQuery(server.database()).exec("CREATE DATABASE " + name);
            return base + " dbname=" + name;
        };
        const QString sharedFile = dir.filePath("condiviso.sqlite");
        {
            SqliteArchive shared(today);
            // Made before the writers, as a lab's file would be.
            if (shared.open(sharedFile) != SqliteArchive::OpenError::None)
                return 1;
        }
        const QString onServer = database("concorrenti_server");
        const QString onLab = database("concorrenti_lab");
        const double serverRate = concurrent("server", onServer, dir.path());
        const double labRate = concurrent("lab", onLab, dir.path());
        const double fileRate = concurrent("file", sharedFile, dir.path());

        // Every writer's every result is there once.
        auto stored = [&](const QString& options) {
            PostgresArchive check(today);
            return check.open(options).error == PostgresArchive::OpenError::None
                       ? count(check.database())
                       : -1;
        };
        SqliteArchive sharedCheck(today);
        if (sharedCheck.open(sharedFile) != SqliteArchive::OpenError::None)
            return 1;
        const qint64 all = Writers * ResultsEach;
        const bool complete =
            stored(onServer) == all && stored(onLab) == all && count(sharedCheck.database()) == all;
        sharedCheck.close();
        const QString reference =
            QStringLiteral("the same writers on one SQLite file (WAL, synchronous FULL) %1 "
                           "results/s")
                .arg(fileRate, 0, 'f', 0);
        std::printf("%d writer processes x %d results at once, on the class server\t%.0f "
                    "results/s\t%s\t\t%s\n",
                    Writers, ResultsEach, serverRate, qPrintable(reference),
                    complete ? "" : "RESULTS MISSING");
        std::printf("%d writer processes x %d results at once, each its computer's file then "
                    "the server\t%.0f results/s\t%s\t\t%s\n",
                    Writers, ResultsEach, labRate, qPrintable(reference),
                    complete ? "" : "RESULTS MISSING");
        if (serverRate < 0 || labRate < 0 || fileRate < 0 || !complete)
            code = 1;
    }
    QProcess::execute("bash", {script, "stop", folder, bin});
    return code;
}
