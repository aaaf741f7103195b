// Recording one result (a questionnaire's four fields and its date) into an archive of 10,000
// pupils, durably: the archive's own settings (write-ahead log, synchronous FULL) are kept.
// The reference is the floor every durable write pays on this disk: 100 bytes and fdatasync.
#include "archive/SqliteArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double percentile95(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() * 95 / 100);
}

QString pragma(SqliteArchive& archive, const char* name) {
    QSqlQuery q(archive.database());
    q.exec(QStringLiteral("PRAGMA %1").arg(name));
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SystemToday today;
    QTemporaryDir dir;
    SqliteArchive archive(today);
    if (archive.open(dir.filePath("dbzantoria.sqlite")) != SqliteArchive::OpenError::None)
        return 1;
    {
        QSqlDatabase db = archive.database();
        db.transaction();
        QSqlQuery q(db);
        q.prepare("INSERT INTO tabzantoria (nome, indice, classigiu, classisb, \"classi%\", "
                  "classidata) VALUES (?, ?, 40, 10, 80, '2026-12-02')");
        for (int i = 0; i < 10000; ++i) {
            q.addBindValue(QStringLiteral("COGNOME%1 NOME%1").arg(i));
            q.addBindValue(1 + i % 99999);
            q.exec();
        }
        db.commit();
    }
    const bool durable =
        pragma(archive, "journal_mode") == "wal" && pragma(archive, "synchronous") == "2";

    const int runs = 300;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        const QString nome = QStringLiteral("COGNOME%1 NOME%1").arg((i * 7919) % 10000);
        QElapsedTimer t;
        t.start();
        if (!archive.record(nome, {{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 70}},
                            {"lavorodata"}))
            return 1;
        times << t.nsecsElapsed() / 1e6;
    }

    QList<double> floor;
    const QByteArray file = dir.filePath("fsync").toLocal8Bit();
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    char bytes[100] = {};
    for (int i = 0; i < runs && fd >= 0; ++i) {
        QElapsedTimer t;
        t.start();
        if (::write(fd, bytes, sizeof bytes) != sizeof bytes || ::fdatasync(fd) != 0)
            return 1;
        floor << t.nsecsElapsed() / 1e6;
    }
    if (fd >= 0)
        ::close(fd);

    const double m = median(times);
    std::printf("record a result, archive of 10000 pupils (%s; median of %d, 95th %.2f ms)\t"
                "%.2f ms\t100 bytes + fdatasync %.2f ms\tmedian < 2 ms\t%s\n",
                durable ? "WAL, synchronous FULL" : "NOT DURABLE", runs, percentile95(times), m,
                median(floor), m < 2 && durable ? "met" : "MISSED");
    return 0;
}
