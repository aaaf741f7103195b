#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestResultsArchive : public QObject {
    Q_OBJECT

    QByteArray digest(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private slots:
    void fieldOrder() {
        const QStringList& f = ResultsArchive::fieldNames();
        QCOMPARE(f.size(), 62);
        QCOMPARE(f.at(0), "nome");
        QCOMPARE(f.at(1), "indice");
        QCOMPARE(f.mid(2, 4), QStringList({"lavorocon", "lavorocomp", "lavoro%", "lavorodata"}));
        QCOMPARE(f.at(38), "sommersocon");
        QCOMPARE(f.mid(42, 4), QStringList({"totgiusti", "totsbagli", "tot%", "totdata"}));
        QCOMPARE(f.mid(46, 4),
                 QStringList({"geodaticongiu", "geodaticonsb", "geodaticon%", "geodaticondata"}));
        QCOMPARE(f.mid(50, 4), QStringList({"geodaticompgiu", "geodaticompsb", "geodaticomp%",
                                            "geodaticompdata"}));
        QCOMPARE(f.mid(54, 4), QStringList({"classigiu", "classisb", "classi%", "classidata"}));
        QCOMPARE(f.mid(58, 4), QStringList({"sistemagiu", "sistemasb", "sistema%", "sistemadata"}));
    }

    void createdFileHasTheTableInOrder() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        QVERIFY(SqliteArchive::hasResultsTable(archive.database()));
        QSqlQuery q(archive.database());
        QVERIFY(q.exec("PRAGMA user_version"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), SqliteArchive::SchemaVersion);
        archive.close();
        // Reopening an archive the program made works.
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
    }

    void recordOverwritesOnlyItsGroup() {
        QTemporaryDir dir;
        FixedToday today(QDate(2026, 3, 4));
        SqliteArchive archive(today);
        archive.open(dir.filePath("a.sqlite"));
        QVERIFY(archive.createRow("ROSSI MARIO", 4242));
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 3}, {"classisb", 1}, {"classi%", 75}},
                               {"classidata"}));
        today.set(QDate(2026, 3, 5));
        QVERIFY(archive.record("ROSSI MARIO",
                               {{"lavorocon", 4},
                                {"lavorocomp", 3},
                                {"lavoro%", 70},
                                {"totgiusti", 4},
                                {"totsbagli", 3},
                                {"tot%", 70}},
                               {"lavorodata", "totdata"}));
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 5}, {"classisb", 1}, {"classi%", 83}},
                               {"classidata"}));
        const auto row = archive.row("ROSSI MARIO");
        QVERIFY(row);
        QCOMPARE(row->field("indice").toInt(), 4242);
        QCOMPARE(row->field("classigiu").toInt(), 5);
        QCOMPARE(row->field("classi%").toInt(), 83);
        QCOMPARE(row->field("classidata").toDate(), QDate(2026, 3, 5));
        QCOMPARE(row->field("lavorocon").toInt(), 4);
        QCOMPARE(row->field("lavorodata").toDate(), QDate(2026, 3, 5));
        QCOMPARE(row->field("totdata").toDate(), QDate(2026, 3, 5));
        QVERIFY(row->field("sistemagiu").isNull());
        QVERIFY(row->field("agri1data").isNull());
    }

    void recordAddsAMissingRowButNeverForAnEmptyName() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        archive.open(dir.filePath("a.sqlite"));
        QVERIFY(archive.record("", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(archive.names().isEmpty());
        QVERIFY(archive.record("Anonimo", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(archive.record("Anonimo", {{"classigiu", 2}}, {"classidata"}));
        QCOMPARE(archive.names(), QStringList{"Anonimo"});
        QVERIFY(archive.row("Anonimo")->field("indice").isNull());
        QCOMPARE(archive.row("Anonimo")->field("classigiu").toInt(), 2);
    }

    void namesAreStoredExactlyAndListedInOrder() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        archive.open(dir.filePath("a.sqlite"));
        const QStringList names{"D'ARCO; DROP TABLE TABZANTORIA; --", "ZOË \"ŁUKASZ\"", "Anonimo",
                                "ÇELIK 李 ПЕТРОВ", "ABATE"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(archive.createRow(names.at(i), i + 1));
        QVERIFY(archive.createRow(names.at(0), 99)); // a repeated name keeps its row
        QCOMPARE(archive.names(), names);
        QCOMPARE(archive.row(names.at(0))->field("indice").toInt(), 1);
        QVERIFY(SqliteArchive::hasResultsTable(archive.database()));
    }

    void foreignOrDamagedFileIsLeftUnchanged_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("questo non è un database\n");
        QByteArray header("SQLite format 3");
        header.append('\0');
        header.append(QByteArray(4000, '\x7f'));
        QTest::newRow("damaged header") << header;
    }
    void foreignOrDamagedFileIsLeftUnchanged() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const QByteArray before = digest(path);
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::NotAnArchive);
        QVERIFY(!archive.isOpen());
        QCOMPARE(digest(path), before);
    }

    void otherSqliteDatabaseIsNotAnArchive() {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.sqlite");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery(db).exec("CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)");
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
        const QByteArray before = digest(path);
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::NotAnArchive);
        QCOMPARE(digest(path), before);
    }

    void failedWriteIsAnOutcome() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        archive.open(dir.filePath("a.sqlite"));
        const ResultsArchive::Outcome outcome = archive.record("ROSSI", {{"nonesiste", 1}}, {});
        QCOMPARE(outcome.failure, ResultsArchive::Failure::Other);
        QVERIFY2(outcome.detail.contains("nonesiste"), qPrintable(outcome.detail));
        QVERIFY(archive.names().isEmpty()); // rolled back whole
    }
};

QTEST_GUILESS_MAIN(TestResultsArchive)
#include "tst_resultsarchive.moc"
