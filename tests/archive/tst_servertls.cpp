// Which connection strings leave results on the school's network without a checked certificate,
// and which of libpq's refusals are the certificate's.
#include "archive/ServerTls.h"

#include <QTest>

class TestServerTls : public QObject {
    Q_OBJECT

private slots:
    void init() {
        for (const char* variable : {"PGSSLMODE", "PGHOST", "PGHOSTADDR"})
            qunsetenv(variable);
    }

    void warnsForUnverifiedNetworkServer_data() {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("warns");
        QTest::newRow("no host: the local socket") << "dbname=zantoria user=laboratorio" << false;
        QTest::newRow("socket folder") << "host=/var/run/postgresql dbname=zantoria" << false;
        QTest::newRow("localhost") << "host=localhost dbname=zantoria" << false;
        QTest::newRow("LOCALHOST") << "host=LOCALHOST dbname=zantoria" << false;
        QTest::newRow("127.0.0.1") << "host=127.0.0.1 sslmode=disable" << false;
        QTest::newRow("::1") << "host=::1 dbname=zantoria" << false;
        QTest::newRow("network, no sslmode") << "host=192.168.1.10 dbname=zantoria" << true;
        QTest::newRow("network, prefer") << "host=192.168.1.10 sslmode=prefer" << true;
        QTest::newRow("network, require") << "host=server.scuola.it sslmode=require" << true;
        QTest::newRow("network, verify-ca")
            << "host=192.168.1.10 sslmode=verify-ca sslrootcert=/etc/zantoria/ca.crt" << false;
        QTest::newRow("network, verify-full")
            << "host=server.scuola.it sslmode=verify-full sslrootcert=/etc/zantoria/ca.crt"
            << false;
        QTest::newRow("quoted verify-full") << "host='192.168.1.10' sslmode='verify-full'" << false;
        QTest::newRow("last sslmode wins")
            << "host=192.168.1.10 sslmode=verify-full sslmode=prefer" << true;
        QTest::newRow("a local and a network host") << "host=localhost,192.168.1.10" << true;
        QTest::newRow("localhost named, network address")
            << "host=localhost hostaddr=192.168.1.10" << true;
        QTest::newRow("address local") << "host=server.scuola.it hostaddr=127.0.0.1" << false;
        QTest::newRow("uri, network")
            << "postgresql://laboratorio@192.168.1.10:5432/zantoria" << true;
        QTest::newRow("uri, network verified")
            << "postgresql://laboratorio@192.168.1.10/zantoria?sslmode=verify-full" << false;
        QTest::newRow("uri, localhost with port") << "postgres://localhost:5433/zantoria" << false;
        QTest::newRow("uri, ::1") << "postgresql://[::1]:5432/zantoria" << false;
        QTest::newRow("uri, encoded socket folder")
            << "postgresql://%2Fvar%2Frun%2Fpostgresql/zantoria" << false;
        QTest::newRow("uri, network address")
            << "postgresql://localhost/zantoria?hostaddr=192.168.1.10" << true;
        QTest::newRow("uri, socket in query")
            << "postgresql:///zantoria?host=/var/run/postgresql" << false;
    }

    void warnsForUnverifiedNetworkServer() {
        QFETCH(QString, connection);
        QFETCH(bool, warns);
        const QString warning = unverifiedServerWarning(connection);
        QCOMPARE(!warning.isEmpty(), warns);
        if (warns)
            QVERIFY(warning.contains("sslmode=verify-full"));
    }

    // libpq takes the environment's host and mode where the string names none.
    void fromEnvironment() {
        qputenv("PGHOST", "192.168.1.10");
        QVERIFY(!unverifiedServerWarning("dbname=zantoria").isEmpty());
        QVERIFY(unverifiedServerWarning("host=localhost dbname=zantoria").isEmpty());
        qputenv("PGSSLMODE", "verify-full");
        QVERIFY(unverifiedServerWarning("dbname=zantoria").isEmpty());
        QVERIFY(!unverifiedServerWarning("host=192.168.1.10 sslmode=require").isEmpty());
        qputenv("PGHOSTADDR", "127.0.0.1");
        QVERIFY(unverifiedServerWarning("dbname=zantoria sslmode=disable").isEmpty());
    }

    void onlyCertificateFailuresAreTls_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("tls");
        QTest::newRow("unknown authority")
            << "connection to server at \"localhost\" (127.0.0.1), port 5432 failed: SSL error: "
               "certificate verify failed"
            << true;
        QTest::newRow("other host")
            << "server certificate for \"localhost\" does not match host name \"127.0.0.1\""
            << true;
        QTest::newRow("no file")
            << "root certificate file \"/x/ca.crt\" does not exist\nEither provide the file or "
               "change sslmode to disable server certificate verification."
            << true;
        QTest::newRow("no TLS on the server")
            << "server does not support SSL, but SSL was required" << true;
        QTest::newRow("refused") << "connection to server at \"10.0.0.5\", port 5432 failed: "
                                    "Connection refused"
                                 << false;
        QTest::newRow("password") << "password authentication failed for user \"laboratorio\""
                                  << false;
    }

    void onlyCertificateFailuresAreTls() {
        QFETCH(QString, error);
        QFETCH(bool, tls);
        QCOMPARE(!tlsRefusalNotice(error, "zantoria su 10.0.0.5").isEmpty(), tls);
    }
};

QTEST_GUILESS_MAIN(TestServerTls)
#include "tst_servertls.moc"
