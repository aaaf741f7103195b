// Records one result after another into the archive named on the command line and prints the
// count after each commit, until it is killed: the crash test reads what it printed.
#include "archive/SqliteArchive.h"
#include "services/Services.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SystemToday today;
    SqliteArchive archive(today);
    if (archive.open(QString::fromLocal8Bit(argv[1])) != SqliteArchive::OpenError::None)
        return 1;
    for (int i = 1; i <= 1000000; ++i) {
        // A new pupil and an update of an earlier one, so both kinds of write are in flight.
        if (!archive.record(QStringLiteral("ALUNNO %1").arg(i), {{"lavorocon", i}},
                            {"lavorodata"}) ||
            !archive.record(QStringLiteral("ALUNNO %1").arg((i + 1) / 2), {{"classigiu", i}},
                            {"classidata"}))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
