// The class report from the command line, as a script runs it, for classes of growing size up to
// a file far past what the program shows, and a class with one absurd name: the wall time and the
// peak memory of the program's process for each.
#include "archive/ResultsArchive.h"
#include "data/GruppiEsercizi.h"
#include "rules/classe/Classe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// An export-like file of pupils with every exercise done, written by the engine itself.
bool fill(const QString& path, qint64 pupils, const QString& then = {}) {
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        QSqlQuery q(db);
        done = db.open();
        for (const QString& s : ResultsArchive::createTableSql("tabzantoria", false).split(';'))
            done = done && (s.trimmed().isEmpty() || q.exec(s));
        QStringList columns{"nome", "indice"}, values{"'ALUNNO ' || i", "i"};
        for (int f = PrimoCampoGruppi, g = 0; f < ResultsArchive::FieldCount; f += 4, ++g) {
            for (int k = 0; k < 4; ++k)
                columns << '"' + ResultsArchive::fieldNames().at(f + k) + '"';
            const QString right = QStringLiteral("((i + %1) % 11)").arg(g * 7);
            values << right << "10 - " + right << right + " * 10"
                   << "'2026-12-12'";
        }
        done = done && q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                                             "i + 1 FROM n WHERE i < %1) INSERT INTO tabzantoria "
                                             "(%2) SELECT %3 FROM n")
                                  .arg(pupils)
                                  .arg(columns.join(", "), values.join(", ")));
        done = done && (then.isEmpty() || q.exec(then));
        if (!done)
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
    return done;
}

struct Run {
    int exitCode = -1;
    double ms = 0;
    long peakKb = 0;
};

// A process of its own, so that its peak memory is its alone. The peak counts the memory of the
// process that started it, so the benchmark itself never holds a large file.
Run spawn(QList<QByteArray> args) {
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Run run;
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.ms = t.nsecsElapsed() / 1e6;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss;
    return run;
}

Run report(const QString& file, const QString& pdf) {
    return spawn({ZANTORIA_EXECUTABLE, "--report-classe", QFile::encodeName(file), "--pdf",
                  QFile::encodeName(pdf)});
}

bool filled(const QString& file, qint64 pupils, const QByteArray& then = {}) {
    return spawn({QCoreApplication::applicationFilePath().toLocal8Bit(), "--fill",
                  QFile::encodeName(file), QByteArray::number(pupils), then})
               .exitCode == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--fill") == 0)
        return fill(QFile::decodeName(argv[2]), QByteArray(argv[3]).toLongLong(),
                    QString::fromUtf8(argv[4]))
                   ? 0
                   : 1;
    QTemporaryDir dir;
    for (const qint64 pupils : {qint64(1000), qint64(10'000), Classe::MaxRighe, qint64(300'000)}) {
        const QString file =
            QDir(dir.path()).filePath(QStringLiteral("classe%1.sqlite").arg(pupils));
        if (!filled(file, pupils))
            return 1;
        const QString pdf = file + ".pdf";
        const Run run = report(file, pdf);
        const bool refused = pupils > Classe::MaxRighe;
        if (run.exitCode != (refused ? 1 : 0))
            return 1;
        std::printf("class report, %lld pupils, %s\t%.0f ms, peak %ld MB, PDF %lld KB\t\tbounded "
                    "memory\t-\n",
                    static_cast<long long>(pupils), refused ? "refused" : "written", run.ms,
                    run.peakKb / 1024, QFileInfo(pdf).size() / 1024);
    }
    // One name of 200 MB among a small class.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("nome.sqlite"));
    if (!filled(file, 30,
                "UPDATE tabzantoria SET nome = printf('%.*c', 200000000, 'A') WHERE indice = 1"))
        return 1;
    const Run run = report(file, file + ".pdf");
    if (run.exitCode != 1)
        return 1;
    std::printf("class report, a name of 200 MB, refused\t%.0f ms, peak %ld MB\t\tbounded "
                "memory\t-\n",
                run.ms, run.peakKb / 1024);
    return 0;
}
