/*
 * Tests how archiveFolder picks between a folder beside the program and a folder of the user's,
 * using a probe function passed in, and checks the real probe, canWriteFolder, on a temporary
 * folder.
 */
#include "archive/ArchiveLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestArchiveLocation : public QObject {
    Q_OBJECT
private slots:
    void chooses_data();
    void chooses();
    void realProbe();
};

void TestArchiveLocation::chooses_data() {
    // "dir" creates the local folder, "file" creates a plain file at its path, and "none" leaves
    // the path empty.
    QTest::addColumn<QString>("local"); // "dir", "file" or "none"
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("expectLocal");
    QTest::addColumn<bool>("expectRefused"); // the user is told where results go instead
    QTest::newRow("writable folder beside the program") << "dir" << true << true << false;
    QTest::newRow("read-only folder") << "dir" << false << false << true;
    QTest::newRow("no folder") << "none" << true << false << false;
    QTest::newRow("a file with the folder's name") << "file" << true << false << false;
}

void TestArchiveLocation::chooses() {
    QFETCH(QString, local);
    QFETCH(bool, writable);
    QFETCH(bool, expectLocal);
    QFETCH(bool, expectRefused);
    QTemporaryDir work;
    const QString localFolder = work.filePath("perzantoria");
    const QString userFolder = work.filePath("user/zantoria");
    if (local == "dir")
        QVERIFY(QDir().mkpath(localFolder));
    if (local == "file") {
        QFile f(localFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList asked;
    // The probe records every folder it is asked about and answers with the row's writable value.
    const ArchiveFolder chosen = archiveFolder(localFolder, userFolder, [&](const QString& folder) {
        asked << folder;
        return writable;
    });
    QCOMPARE(chosen.folder, expectLocal ? localFolder : userFolder);
    QCOMPARE(chosen.localRefused, expectRefused);
    // With an existing folder the probe is asked exactly once, about the local folder; the other
    // rows do not check what was asked.
    if (local == "dir")
        QCOMPARE(asked, QStringList{localFolder});
}

void TestArchiveLocation::realProbe() {
    QTemporaryDir work;
    QVERIFY(canWriteFolder(work.path()));
    QVERIFY(!canWriteFolder(work.filePath("missing")));
    // Probing leaves no file behind, hidden ones included.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The two-argument form uses the real probe, and a writable local folder wins over the other
    // path.
    QCOMPARE(archiveFolder(work.path(), "/elsewhere").folder, work.path());
    // The temporary folder is on a local disk.
    QVERIFY(!isNetworkFolder(work.path()));
}

QTEST_GUILESS_MAIN(TestArchiveLocation)
#include "tst_archivelocation.moc"
