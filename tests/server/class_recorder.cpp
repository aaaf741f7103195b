// One lab computer: records results into its own local file and the class server, and prints
// the count after each recording. A notice for the pupil is printed on a line of its own
// starting with "!".
//   class_recorder LOCALFILE CONNECTION FIRST COUNT [PAUSE_MS]
#include "archive/ClassArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    SystemToday today;
    SqliteArchive local(today);
    if (local.open(QString::fromLocal8Bit(argv[1])) != SqliteArchive::OpenError::None)
        return 1;
    ClassArchive archive(local, today, QString::fromLocal8Bit(argv[2]));
    // A server that cannot be used leaves a notice, told with the first result.
    (void)archive.start();
    const int first = std::atoi(argv[3]);
    const int count = std::atoi(argv[4]);
    const int pause = argc > 5 ? std::atoi(argv[5]) : 0;
    auto tell = [&archive] {
        const QString notice = archive.takeNotice();
        if (!notice.isEmpty())
            std::printf("! %s\n", qPrintable(notice.simplified()));
    };
    tell();
    for (int i = first; i < first + count; ++i) {
        if (!archive.record(QStringLiteral("ALUNNO %1").arg(i), {{"lavorocon", i}}, {"lavorodata"}))
            return 1;
        tell();
        std::printf("%d\n", i);
        std::fflush(stdout);
        if (pause > 0)
            QThread::msleep(static_cast<unsigned long>(pause));
    }
    return 0;
}
