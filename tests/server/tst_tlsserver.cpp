// The class server reached over TLS with its certificate checked: a server with a certificate
// made for the test takes a result, and a server the program cannot trust is refused with the
// reason in Italian.
#include "archive/AccessoServer.h"
#include "archive/ClassArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/TestServer.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A TCP port on 127.0.0.1 that nothing listens on right now.
int freePort() {
    // Binding to port 0 lets the kernel pick a free port and getsockname reads it back; if either
    // call fails the result stays 0, which initTestCase rejects.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

// Starts one TLS-enabled test server for all the cases and connects to it with full certificate
// checking, changing the host name or the authority file to make the check fail.
class TestTlsServer : public QObject {
    Q_OBJECT

    QString folder_ = "/tmp/zantoria-tls-" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    // Zero until initTestCase picks a port; both the server script and every connection string use
    // it.
    int port_ = 0;
    // Set once start has returned 0, so cleanup stops only a server that was started.
    bool started_ = false;

    // Runs the server script with the given action, this folder and the port, with TLS on; returns
    // the script's exit code, or -1 if it did not exit normally.
    int server(const char* action) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZANTORIA_PG_PORT", QString::number(port_));
        env.insert("ZANTORIA_PG_TLS", "on");
        p.setProcessEnvironment(env);
        p.start("bash", {ZANTORIA_PGSERVER, action, folder_, ZANTORIA_PG_BIN});
        p.waitForFinished(120000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The string a lab computer would use, with the given host, authority and extras.
    QString connection(const QString& host, const QString& ca, const QString& more = {}) const {
        return QStringLiteral("host=%1 hostaddr=127.0.0.1 port=%2 user=postgres dbname=postgres "
                              "sslmode=verify-full sslrootcert=%3/tls/%4 %5")
            .arg(host)
            .arg(port_)
            .arg(folder_, ca, more);
    }

private slots:
    // started_ is set before the marker check, so a server that cannot run on this system is still
    // stopped in cleanup.
    void initTestCase() {
        REQUIRE_TEST_SERVER();
        if (QStandardPaths::findExecutable("openssl").isEmpty())
            QSKIP("manca il programma openssl per fare i certificati di prova");
        port_ = freePort();
        QVERIFY(port_ > 0);
        QCOMPARE(server("start"), 0);
        started_ = true;
        if (QFile::exists(folder_ + "/non-disponibile"))
            QSKIP("il server di prova non si può avviare su questo sistema");
    }

    void cleanupTestCase() {
        if (started_)
            server("stop");
    }

    void verifiedConnectionRecords() {
        FixedToday today;
        QTemporaryDir dir;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        const QString trusted = connection("localhost", "ca.crt");
        ClassArchive archive(local, today, trusted);
        const PostgresArchive::Opened opened = archive.start();
        QVERIFY2(opened.error == PostgresArchive::OpenError::None, qPrintable(opened.detail));
        // A trusted start leaves no notice for the user.
        QVERIFY(archive.takeNotice().isEmpty());
        QVERIFY(archive.createRow("ROSSI MARCO", 1));

        // The row may travel after createRow returns.
        QTRY_COMPARE(testserver::exec(trusted, "SELECT count(*) FROM tabzantoria WHERE nome = "
                                               "'ROSSI MARCO'"),
                     QString("1"));
        // The row travelled inside TLS, not beside it.
        QCOMPARE(testserver::exec(trusted, "SELECT ssl FROM pg_stat_ssl WHERE pid = "
                                           "pg_backend_pid()"),
                 "true");
        // The list of rows still waiting to be sent becomes empty once the row has reached the
        // server.
        QTRY_COMPARE(archive.unsent().value, QStringList());
    }

    void teacherSignsInOverVerifiedTls() {
        const QString trusted = connection("localhost", "ca.crt");
        // An empty result from exec means the role was made.
        QVERIFY(testserver::exec(trusted, "DROP ROLE IF EXISTS insegnante; CREATE ROLE "
                                          "insegnante LOGIN")
                    .isEmpty());
        const AccessoInsegnante::Esito esito = verificaRuoloServer(trusted, "insegnante", "x");
        QVERIFY2(esito, qPrintable(esito.messaggio));
    }

    // Each row breaks one part of the check: an authority that did not sign the certificate, a
    // host name the certificate does not name, or an authority file that does not exist.
    void untrustedServerRefused_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("ca");
        QTest::addColumn<QString>("cause");
        QTest::newRow("another authority") << "localhost"
                                           << "other-ca.crt"
                                           << "autorità";
        QTest::newRow("another host name") << "127.0.0.1"
                                           << "ca.crt"
                                           << "intestato a un altro";
        QTest::newRow("no authority file") << "localhost"
                                           << "missing.crt"
                                           << "sslrootcert";
    }

    void untrustedServerRefused() {
        QFETCH(QString, host);
        QFETCH(QString, ca);
        QFETCH(QString, cause);
        FixedToday today;
        QTemporaryDir dir;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection(host, ca));
        // A refused certificate is reported as a failure to connect.
        QVERIFY(archive.start().error == PostgresArchive::OpenError::CannotConnect);
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(cause), qPrintable(notice));
        QVERIFY2(notice.contains("certificat"), qPrintable(notice));
        // Kept on this computer for when the server can be trusted.
        QVERIFY(archive.createRow("BIANCHI ANNA", 1));
        // The row lands only in the local SQLite archive.
        QCOMPARE(local.names().value, QStringList{"BIANCHI ANNA"});
    }

    // The sign-in is refused in the same three ways as the archive.
    void teacherSignInRefused_data() { untrustedServerRefused_data(); }

    // Not taken for a wrong password: the certificate is named, and nothing is let in.
    void teacherSignInRefused() {
        QFETCH(QString, host);
        QFETCH(QString, ca);
        QFETCH(QString, cause);
        const AccessoInsegnante::Esito esito =
            verificaRuoloServer(connection(host, ca), "insegnante", "x");
        // NonVerificabile rather than a wrong-password result, so the teacher is not told the
        // password was bad.
        QCOMPARE(esito.tipo, AccessoInsegnante::Esito::Tipo::NonVerificabile);
        QVERIFY2(esito.messaggio.contains(cause), qPrintable(esito.messaggio));
    }
};

// No window is shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTlsServer)
#include "tst_tlsserver.moc"
