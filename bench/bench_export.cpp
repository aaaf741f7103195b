// Merges an archive of 10,000 pupils into an export database that already holds 10,000 pupils
// of other computers, as a teacher's last computer of a large school would, and times it; then
// into one of 300,000 rows off the main thread, with how long the main thread was held.
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

void fill(SqliteArchive& archive, const QString& prefix, int pupils) {
    QSqlDatabase db = archive.database();
    db.transaction();
    QSqlQuery q(db);
    q.prepare("INSERT INTO tabzantoria (nome, indice, lavorocon, lavorocomp, \"lavoro%\", "
              "lavorodata, classigiu, classisb, \"classi%\", classidata) "
              "VALUES (?, ?, 4, 3, 70, '2026-12-01', 40, 10, 80, '2026-12-02')");
    for (int i = 0; i < pupils; ++i) {
        q.addBindValue(QStringLiteral("%1 ALUNNO %2").arg(prefix).arg(i));
        q.addBindValue(1 + i % 99999);
        q.exec();
    }
    db.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SystemToday today;
    QTemporaryDir dir;
    SqliteArchive others(today);
    SqliteArchive local(today);
    others.open(dir.filePath("others.sqlite"));
    local.open(dir.filePath("local.sqlite"));
    fill(others, "ALTRO", 10000);
    fill(local, "LOCALE", 10000);

    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir disk;
        Export(others.path()).esporta(disk.path()); // the disk already holds another class
        QElapsedTimer t;
        t.start();
        const auto out = Export(local.path()).esporta(disk.path());
        times << t.nsecsElapsed() / 1e6;
        if (out.result != Export::Result::Done || out.pupils != 10000) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(out.detail));
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("export merge, 10000 into 10000\tmedian %.1f ms\tmin %.1f ms\taim < 1000 ms\n",
                times.at(times.size() / 2), times.first());

    // A disk that gathered a whole school: 300,000 rows of other computers.
    SqliteArchive school(today);
    school.open(dir.filePath("school.sqlite"));
    fill(school, "SCUOLA", 300000);
    // Run as the window runs it: on a thread of its own, while the window's thread keeps a
    // 10 ms timer whose longest gap shows how long the window would not answer.
    QTemporaryDir disk;
    Export(school.path()).esporta(disk.path());
    Export exp(local.path());
    Export::Outcome out;
    QElapsedTimer t, tick;
    qint64 longestGap = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, tick.restart()); });
    std::unique_ptr<QThread> worker(QThread::create([&] { out = exp.esporta(disk.path()); }));
    QObject::connect(worker.get(), &QThread::finished, &app, &QCoreApplication::quit);
    t.start();
    tick.start();
    timer.start(10);
    worker->start();
    app.exec();
    worker->wait();
    if (out.result != Export::Result::Done) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(out.detail));
        return 1;
    }
    std::printf("export merge, 10000 into 300000, off the window's thread\t%.1f ms\t"
                "longest gap of a 10 ms timer %lld ms\n",
                t.nsecsElapsed() / 1e6, longestGap);
    return 0;
}
