// One lab computer: records results into its own local file and the class server, and prints
// the count after each recording; at the end it waits for every result to reach the server. A
// notice for the pupil is printed on a line of its own starting with "!".
//   class_recorder LOCALFILE CONNECTION FIRST COUNT [PAUSE_MS]
#include "archive/ClassArchive.h"
#include "services/Services.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
        // The server's answers arrive while the program waits, as in the window.
        QEventLoop wait;
        QTimer::singleShot(pause, &wait, &QEventLoop::quit);
        wait.exec();
        tell();
    }
    const bool sent = archive.flush(60000);
    tell();
    return sent ? 0 : 3;
}
