// Exports the archive named on the command line into the folder named after it, again and
// again, printing the count after each export, until it is killed: the crash test kills it at
// varied moments of an export.
#include "archive/Export.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Export esportazione(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 1;; ++i) {
        const Export::Outcome out = esportazione.run(folder);
        if (out.result != Export::Result::Done) {
            std::fprintf(stderr, "%s\n", qPrintable(out.detail));
            return 1;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
