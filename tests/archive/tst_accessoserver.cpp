#include "archive/AccessoServer.h"
#include "fakes/TestServer.h"

#include "fakes/SilentHost.h"

#include <QTest>

using Tipo = AccessoInsegnante::Esito::Tipo;
Q_DECLARE_METATYPE(Tipo)

// The teacher's role checked on the throwaway server, whose role "conpassword" must give the
// password "giusta"; the lab's string connects as its owner.
class TestAccessoServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!testserver::unavailable().isEmpty())
            QSKIP(qPrintable(testserver::unavailable()));
    }

    void verifica_data() {
        QTest::addColumn<QString>("ruolo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Tipo>("tipo");
        QTest::newRow("right") << "conpassword"
                               << "giusta" << Tipo::Entrata;
        QTest::newRow("blanks around the role") << " conpassword "
                                                << "giusta" << Tipo::Entrata;
        QTest::newRow("wrong password") << "conpassword"
                                        << "sbagliata" << Tipo::Rifiutata;
        QTest::newRow("quote in the password") << "conpassword"
                                               << "gi'u\\sta" << Tipo::Rifiutata;
        QTest::newRow("no role") << ""
                                 << "giusta" << Tipo::Rifiutata;
        // Its password is on the pupils' account.
        QTest::newRow("the lab's role") << "postgres"
                                        << "qualsiasi" << Tipo::Rifiutata;
    }
    void verifica() {
        QFETCH(QString, ruolo);
        QFETCH(QString, password);
        QFETCH(Tipo, tipo);
        const AccessoInsegnante::Esito esito =
            verificaRuoloServer(testserver::base() + " dbname=postgres", ruolo, password);
        QVERIFY2(esito.tipo == tipo, qPrintable(esito.messaggio));
    }

    void serverCheNonRisponde() {
        const AccessoInsegnante::Esito esito = verificaRuoloServer(
            "host=/nonexistent port=5432 user=laboratorio", "conpassword", "giusta");
        QVERIFY2(esito.tipo == Tipo::NonVerificabile, qPrintable(esito.messaggio));
        QVERIFY(esito.messaggio.contains("non risponde"));
    }

    // A server that takes the connection and never answers, with a string that asks to wait
    // for ever: the check still ends, and says so in Italian only.
    void serverMutoConAttesaSenzaFine() {
        const SilentHost muto;
        QVERIFY(muto.port > 0);
        const AccessoInsegnante::Esito esito = verificaRuoloServer(
            QStringLiteral("host=127.0.0.1 port=%1 user=laboratorio connect_timeout=0")
                .arg(muto.port),
            "conpassword", "giusta");
        QVERIFY2(esito.tipo == Tipo::NonVerificabile, qPrintable(esito.messaggio));
        QVERIFY(!esito.messaggio.contains("timeout"));
    }
};

QTEST_GUILESS_MAIN(TestAccessoServer)
#include "tst_accessoserver.moc"
