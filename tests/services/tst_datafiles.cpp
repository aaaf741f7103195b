// Reading a file of the data folder: never more than asked for, and only a regular file, so a
// huge file, a link to a device or a FIFO cannot stall or swamp the screen that shows it.
#include "services/DataFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Status = DataFiles::Read::Status;

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("size");

        constexpr qint64 limit = 8 * 1024 * 1024;
        QTest::newRow("a small file") << "small" << int(Status::Read) << qint64(5);
        QTest::newRow("a file of exactly the limit") << "limit" << int(Status::Read) << limit;
        QTest::newRow("a 1.5 GB file: the limit and one byte")
            << "huge" << int(Status::Read) << limit + 1;
        QTest::newRow("a link to an endless device") << "zero" << int(Status::NotAFile) << 0LL;
        QTest::newRow("a link to a FIFO") << "fifo" << int(Status::NotAFile) << 0LL;
        QTest::newRow("no such file") << "none" << int(Status::Missing) << 0LL;
    }

    void read() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("lezione.rtf");
        if (kind == "small" || kind == "limit" || kind == "huge") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf");
            // Sparse: the size costs no disk.
            QVERIFY(f.resize(kind == "small"   ? 5
                             : kind == "limit" ? 8 * 1024 * 1024
                                               : 1536LL << 20));
        } else if (kind == "zero") {
            QVERIFY(QFile::link("/dev/zero", file));
        } else if (kind == "fifo") {
            const QString fifo = dir.filePath("coda");
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, file));
        }

        const DataFiles files(dir.path());
        const DataFiles::Read read = files.read("LEZIONE.rtf", 8 * 1024 * 1024);
        QTEST(int(read.status), "status");
        QTEST(qint64(read.bytes.size()), "size");
        if (read.ok())
            QVERIFY(read.bytes.startsWith("{\\rtf"));
    }
};

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
