// Recording one result (a questionnaire's four fields and its date) into an archive of 10,000
// pupils, durably: the archive's own settings (write-ahead log, synchronous FULL) are kept.
// The reference is the floor every durable write pays on this disk: 100 bytes and fdatasync.
// Then the same result with its attempt and ten answers, beside the result alone, in turns, over
// answers already kept for ten questionnaires of every pupil.
#include "archive/Risposte.h"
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

// Sorts a copy and takes index size / 2; for 300 runs this is index 150, the upper middle value.
double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// For 300 runs this takes index 285, which is always within 0..299.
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
        // Seeds the archive in one transaction: 10,000 pupils, then 10 attempts of 10 answers each
        // per pupil, 100,000 answers in all. They are written through the same connection, with
        // timestamps of 1,780,000,000,000 + i.
        QSqlDatabase db = archive.database();
        db.transaction();
        QSqlQuery q(db);
        q.prepare("INSERT INTO tabzantoria (nome, indice, classigiu, classisb, \"classi%\", "
                  "classidata) VALUES (?, ?, 40, 10, 80, '2026-12-02')");
        for (int i = 0; i < 10000; ++i) {
            q.addBindValue(QStringLiteral("COGNOME%1 NOME%1").arg(i));
            // With 10,000 pupils this gives the indices 1..10,000 with no repeats.
            q.addBindValue(1 + i % 99999);
            q.exec();
        }
        for (int i = 0; i < 10000; ++i) {
            const QString nome = QStringLiteral("COGNOME%1 NOME%1").arg(i);
            for (int k = 0; k < 10; ++k) {
                Tentativo t{QStringLiteral("gruppo%1").arg(k), 7, 10, {}, {}};
                for (int n = 1; n <= 10; ++n)
                    t.risposte << Risposta{
                        QStringLiteral("q.Q%1.%2").arg(k).arg(n), "V", n < 8, {}, {}, {}};
                // The answers with n < 8 are right, 7 of 10, which matches the 7 given in the
                // attempt.
                ArchivioRisposte::scrivi(q, nome, t, 1'780'000'000'000 + i);
            }
        }
        db.commit();
    }
    // Durable only when the journal mode reads "wal" and synchronous reads 2 (FULL). Otherwise the
    // label says NOT DURABLE and the aim is reported as MISSED.
    const bool durable =
        pragma(archive, "journal_mode") == "wal" && pragma(archive, "synchronous") == "2";

    const int runs = 300;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        // Because 7919 and 10,000 share no factor, the 300 runs hit 300 different pupils: i = 1
        // gives 7919 and i = 2 gives 5838.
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
    // The floor appends 100 zero bytes and then calls fdatasync on each run. If the open fails,
    // the loop does not run.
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

    QList<double> alone, withAnswers;
    // In each run, the result alone and then the result with its attempt are written for the same
    // pupil, so the two are measured side by side under the same conditions; the pupil numbers
    // come from i × 104729 % 10,000 (1 gives 4729).
    for (int i = 0; i < runs; ++i) {
        const QString nome = QStringLiteral("COGNOME%1 NOME%1").arg((i * 104729) % 10000);
        Tentativo tentativo{"lavoro", 7, 10, {}, {}};
        for (int n = 1; n <= 10; ++n)
            tentativo.risposte << Risposta{
                QStringLiteral("q.Azantoria.%1").arg(n), "F", n < 8, {}, {}, {}};
        const QList<FieldValue> values{{"lavorocon", 4}, {"lavorocomp", 3}, {"lavoro%", 70}};
        QElapsedTimer t;
        t.start();
        if (!archive.record(nome, values, {"lavorodata"}))
            return 1;
        alone << t.nsecsElapsed() / 1e6;
        t.start();
        if (!archive.recordAttempt(nome, values, {"lavorodata"}, tentativo))
            return 1;
        withAnswers << t.nsecsElapsed() / 1e6;
    }

    const double m = median(times);
    std::printf("record a result, archive of 10000 pupils (%s; median of %d, 95th %.2f ms)\t"
                "%.2f ms\t100 bytes + fdatasync %.2f ms\tmedian < 2 ms\t%s\n",
                durable ? "WAL, synchronous FULL" : "NOT DURABLE", runs, percentile95(times), m,
                median(floor), m < 2 && durable ? "met" : "MISSED");
    // The added cost is the difference of the two medians; for example, 1.8 ms against 1.2 ms adds
    // 0.6 ms, which meets the aim.
    const double added = median(withAnswers) - median(alone);
    std::printf("record a result with its attempt and 10 answers, 100000 answers kept (median of "
                "%d, 95th %.2f ms)\t%.2f ms\tthe result alone %.2f ms\tadds < 1 ms\t%s\n",
                runs, percentile95(withAnswers), median(withAnswers), median(alone),
                added < 1 ? "met" : "MISSED");
    return 0;
}
