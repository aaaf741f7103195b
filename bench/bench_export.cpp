// Merges an archive of 10,000 pupils into an export database that already holds 10,000 pupils
// of other computers, as a teacher's last computer of a large school would, and times it; then
// into one of 300,000 rows off the main thread, with how long the main thread was held. The
// reference is the sqlite3 shell running a plain merge (earlier copies deleted, rows inserted)
// on copies of the same two files. A second export of the same computer, whose pupils are all on
// the disk, shows the cost of comparing each group's instants.
#include "archive/Export.h"
#include "archive/ResultsArchive.h"
#include "archive/SqliteArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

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

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A plain merge, with the shell writing the spreadsheet copy; the time
// includes starting the shell, as the program's includes opening its connections.
std::optional<double> shellMerge(const QString& target, const QString& source, const QString& csv) {
    QStringList columns;
    for (const QString& f : ResultsArchive::fieldNames())
        columns << "\"" + f + "\"";
    const QString script =
        QStringLiteral(
            "PRAGMA journal_mode = DELETE;\n"
            "ATTACH DATABASE '%1' AS locale;\n"
            "BEGIN IMMEDIATE;\n"
            "DELETE FROM main.tabzantoria WHERE EXISTS (SELECT 1 FROM locale.tabzantoria l "
            "WHERE l.nome = main.tabzantoria.nome AND COALESCE(l.indice, 1) = "
            "COALESCE(main.tabzantoria.indice, 1));\n"
            "INSERT INTO main.tabzantoria (%2) SELECT %2 FROM locale.tabzantoria ORDER BY rowid;\n"
            ".headers on\n.mode csv\n.separator ;\n.output '%3'\n"
            "SELECT * FROM main.tabzantoria ORDER BY rowid;\n"
            ".output stdout\nCOMMIT;\n")
            .arg(source, columns.join(", "), csv);
    QProcess shell;
    QElapsedTimer t;
    t.start();
    shell.start("sqlite3", {"-bail", target});
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(60000) || shell.exitCode() != 0)
        return std::nullopt;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SystemToday today;
    QTemporaryDir dir;
    SqliteArchive others(today);
    SqliteArchive local(today);
    if (others.open(dir.filePath("others.sqlite")) != SqliteArchive::OpenError::None ||
        local.open(dir.filePath("local.sqlite")) != SqliteArchive::OpenError::None)
        return 1;
    fill(others, "ALTRO", 10000);
    fill(local, "LOCALE", 10000);

    QSqlQuery(local.database()).exec("PRAGMA wal_checkpoint(TRUNCATE)");

    QList<double> times, shell, again;
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir disk, copy;
        // The disk already holds another class.
        if (Export(others.path()).run(disk.path()).result != Export::Result::Done) {
            std::fprintf(stderr, "export failed\n");
            return 1;
        }
        // The shell works on copies of the same two files, made before the program's merge.
        const QString target = copy.filePath(Export::databaseName());
        const QString source = copy.filePath("local.sqlite");
        QFile::copy(disk.filePath(Export::databaseName()), target);
        QFile::copy(local.path(), source);

        QElapsedTimer t;
        t.start();
        const auto out = Export(local.path()).run(disk.path());
        times << t.nsecsElapsed() / 1e6;
        if (out.result != Export::Result::Done || out.pupils != 10000) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(out.detail));
            return 1;
        }
        t.restart();
        if (Export(local.path()).run(disk.path()).result != Export::Result::Done) {
            std::fprintf(stderr, "export again failed\n");
            return 1;
        }
        again << t.nsecsElapsed() / 1e6;
        const auto ms = shellMerge(target, source, copy.filePath(Export::csvName()));
        if (!ms) {
            std::fprintf(stderr, "the sqlite3 shell did not run\n");
            return 1;
        }
        shell << *ms;
    }
    const double program = median(times), reference = median(shell);
    std::printf("export merge, 10000 into 10000 (median of %lld)\t%.1f ms\t"
                "sqlite3 shell, plain merge on copies %.1f ms; ratio %.2f\tratio <= 2\t%s\n",
                static_cast<long long>(times.size()), program, reference, program / reference,
                program <= 2 * reference ? "met" : "MISSED");
    std::printf("export merge again, the same 10000 already there (median of %lld)\t%.1f ms\n",
                static_cast<long long>(again.size()), median(again));

    // A disk that gathered a whole school: 300,000 rows of other computers.
    SqliteArchive school(today);
    if (school.open(dir.filePath("school.sqlite")) != SqliteArchive::OpenError::None)
        return 1;
    fill(school, "SCUOLA", 300000);
    // Run as the window runs it: on a thread of its own, while the window's thread keeps a
    // 10 ms timer whose longest gap shows how long the window would not answer.
    QTemporaryDir disk;
    if (Export(school.path()).run(disk.path()).result != Export::Result::Done) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    Export exp(local.path());
    Export::Outcome out;
    QElapsedTimer t, tick;
    qint64 longestGap = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, tick.restart()); });
    std::unique_ptr<QThread> worker(QThread::create([&] { out = exp.run(disk.path()); }));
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
