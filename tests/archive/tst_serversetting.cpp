#include "archive/ServerConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestServerSetting : public QObject {
    Q_OBJECT
private slots:
    void resolve_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("dataFile"); // absent when empty
        QTest::addColumn<QByteArray>("systemFile");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("refusal"); // a word of the message, or empty for none

        QTest::newRow("nothing configured") << "" << QByteArray() << QByteArray() << ""
                                            << "";
        QTest::newRow("file without the key")
            << "" << QByteArray("[altro]\nserver=host=x\n") << QByteArray() << ""
            << "";
        QTest::newRow("computer's file")
            << "" << QByteArray() << QByteArray("[archivio]\nserver=host=lab dbname=zantoria\n")
            << "host=lab dbname=zantoria"
            << "";
        QTest::newRow("data folder's file first")
            << "" << QByteArray("[archivio]\nserver=host=aula\n")
            << QByteArray("[archivio]\nserver=host=lab\n") << "host=aula"
            << "";
        QTest::newRow("environment wins")
            << "host=env" << QByteArray("[archivio]\nserver=host=aula\n") << QByteArray()
            << "host=env"
            << "";
        QTest::newRow("several hosts") << "" << QByteArray("[archivio]\nserver=host=a,b dbname=z\n")
                                       << QByteArray() << "host=a,b dbname=z"
                                       << "";
        QTest::newRow("password keyword")
            << "" << QByteArray("[archivio]\nserver=host=lab password=segreta\n")
            << QByteArray("[archivio]\nserver=host=lab\n") << ""
            << "password";
        QTest::newRow("password in a URI")
            << "" << QByteArray("[archivio]\nserver=postgresql://prof:segreta@lab/zantoria\n")
            << QByteArray() << ""
            << "password";
        QTest::newRow("user in a URI")
            << "" << QByteArray("[archivio]\nserver=postgresql://prof@lab/zantoria\n")
            << QByteArray() << "postgresql://prof@lab/zantoria"
            << "";
    }
    void resolve() {
        QFETCH(QString, environment);
        QFETCH(QByteArray, dataFile);
        QFETCH(QByteArray, systemFile);
        QFETCH(QString, connection);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QStringList files{dir.filePath("dati.conf"), dir.filePath("etc.conf")};
        const QByteArray contents[] = {dataFile, systemFile};
        for (int i = 0; i < 2; ++i) {
            if (contents[i].isEmpty())
                continue;
            QFile f(files.at(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents[i]);
        }
        const ServerSetting setting = resolveServerSetting(environment, files);
        QCOMPARE(setting.connection, connection);
        if (refusal.isEmpty())
            QVERIFY2(setting.message.isEmpty(), qPrintable(setting.message));
        else
            QVERIFY2(setting.message.contains(refusal), qPrintable(setting.message));
    }

    void connectionStringIsParsed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("dbname");
        QTest::newRow("plain") << "host=lab dbname=zantoria" << true << "zantoria";
        QTest::newRow("spaces round =") << "host = lab dbname = classe" << true << "classe";
        QTest::newRow("quoted") << "dbname='la classe' host=lab" << true << "la classe";
        QTest::newRow("escaped quote") << R"(dbname='d\'arco')" << true << "d'arco";
        QTest::newRow("last wins") << "dbname=a dbname=b" << true << "b";
        QTest::newRow("unclosed quote") << "dbname='zantoria" << false << "";
        QTest::newRow("no =") << "host lab" << false << "";
    }
    void connectionStringIsParsed() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, dbname);
        const ConnectionKeywords k = parseConnectionString(text);
        QCOMPARE(k.ok, ok);
        if (ok)
            QCOMPARE(k.value("dbname"), dbname);
    }
};

QTEST_GUILESS_MAIN(TestServerSetting)
#include "tst_serversetting.moc"
