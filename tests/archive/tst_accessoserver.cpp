#include "archive/AccessoServer.h"
#include "fakes/TestServer.h"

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
};

QTEST_GUILESS_MAIN(TestAccessoServer)
#include "tst_accessoserver.moc"
