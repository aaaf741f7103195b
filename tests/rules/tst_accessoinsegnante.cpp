/*
 * Tests the teacher's password line and the access gate built on it. pi::riga writes a line of
 * four '$'-separated fields (scheme, iteration count, base64 salt, base64 PBKDF2 key),
 * pi::verifica checks a password against such a line, pi::scrivi and pi::leggi store and load it,
 * and pi::percorso chooses which file holds it. AccessoInsegnante is then given a checker through
 * configura, opened by accedi, closed by termina, and closed again by controllaQuiete once the
 * fake clock has run ten minutes past the last segnaAttivita. Nothing is shared between slots:
 * each one makes its own temporary folder, clock and gate.
 */
#include "fakes/FixedToday.h"
#include "rules/insegnante/AccessoInsegnante.h"
#include "rules/insegnante/PasswordInsegnante.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace pi = password_insegnante;

// Few iterations: the tests check the format and the rules, not the cost.
constexpr int Poche = 1000;

class TestAccessoInsegnante : public QObject {
    Q_OBJECT
private slots:
    // The standard PBKDF2-HMAC-SHA256 (RFC 7914's vectors and a common one of two rounds), so
    // a line can be checked by any other tool the school has.
    void rigaStandard_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("sale");
        QTest::addColumn<int>("iterazioni");
        QTest::addColumn<QByteArray>("chiave");
        QTest::newRow("one round") << "passwd" << QByteArray("salt") << 1
                                   << QByteArray("55ac046e56e3089fec1691c22544b605"
                                                 "f94185216dde0465e68b9d57c20dacbc");
        QTest::newRow("two rounds") << "password" << QByteArray("salt") << 2
                                    << QByteArray("ae4d0c95af6b46d32d0adff928f06dd0"
                                                  "2a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("80000 rounds") << "Password" << QByteArray("NaCl") << 80000
                                      << QByteArray("4ddcd8f60b98be21830cee5ef22701f9"
                                                    "641a4418d04c0414aeff08876b34ab56");
    }
    void rigaStandard() {
        QFETCH(QString, password);
        QFETCH(QByteArray, sale);
        QFETCH(int, iterazioni);
        QFETCH(QByteArray, chiave);
        // With the salt given, riga is deterministic, so the fourth field decoded and hex-encoded
        // must equal the expected key. Splitting on '$' must give exactly four parts, which holds
        // because base64 never contains '$'.
        const QStringList parti = pi::riga(password, iterazioni, sale).split('$');
        QCOMPARE(parti.size(), 4);
        QCOMPARE(parti[0], "pbkdf2-sha256");
        QCOMPARE(parti[1], QString::number(iterazioni));
        QCOMPARE(QByteArray::fromBase64(parti[2].toLatin1()), sale);
        QCOMPARE(QByteArray::fromBase64(parti[3].toLatin1()).toHex(), chiave);
    }

    // Without a salt argument each call draws a new one, 16 bytes once decoded, so two lines for
    // the same password differ, yet each one still verifies.
    void saleNuovoOgniVolta() {
        const QString a = pi::riga("maestra Anna", Poche);
        const QString b = pi::riga("maestra Anna", Poche);
        QVERIFY(a != b);
        QCOMPARE(QByteArray::fromBase64(a.split('$')[2].toLatin1()).size(), 16);
        QVERIFY(pi::verifica(a, "maestra Anna"));
        QVERIFY(pi::verifica(b, "maestra Anna"));
        // With neither a count nor a salt, riga writes pi::Iterazioni as the count.
        QCOMPARE(pi::riga("x").split('$')[1].toInt(), pi::Iterazioni);
    }

    void verifica_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("giusta");
        // The fixed salt makes the good line the same on every run; con copies its fields and
        // replaces just one, so each bad row below differs from a right line in a single field.
        const QString buona = pi::riga("lavagna2026", Poche, "0123456789abcdef");
        const QStringList p = buona.split('$');
        auto con = [&p](int i, const QString& v) {
            QStringList q = p;
            q[i] = v;
            return q.join('$');
        };
        QTest::newRow("right") << buona << "lavagna2026" << true;
        // A trailing newline, as a line read back from a file may have, still verifies.
        QTest::newRow("right, line with newline") << buona + "\n"
                                                  << "lavagna2026" << true;
        QTest::newRow("wrong") << buona << "lavagna2025" << false;
        QTest::newRow("case matters") << buona << "LAVAGNA2026" << false;
        QTest::newRow("empty password") << buona << "" << false;
        // verifica takes the count from the line, so a different count gives a different key and
        // the password no longer matches.
        QTest::newRow("other iteration count") << con(1, "999") << "lavagna2026" << false;
        QTest::newRow("other salt")
            << con(2, "MDEyMzQ1Njc4OWFiY2RlZg==x") << "lavagna2026" << false;
        QTest::newRow("hash cut short") << con(3, p[3].left(20)) << "lavagna2026" << false;
        QTest::newRow("unknown scheme") << con(0, "md5") << "lavagna2026" << false;
        // A count of zero and a count of two billion must both come back false.
        QTest::newRow("no iterations") << con(1, "0") << "lavagna2026" << false;
        QTest::newRow("endless iterations") << con(1, "2000000000") << "lavagna2026" << false;
        QTest::newRow("three parts") << p.mid(0, 3).join('$') << "lavagna2026" << false;
        QTest::newRow("empty line") << ""
                                    << "" << false;
    }
    void verifica() {
        QFETCH(QString, riga);
        QFETCH(QString, password);
        QFETCH(bool, giusta);
        QCOMPARE(pi::verifica(riga, password), giusta);
    }

    // A pupil's variable may point elsewhere only where the school set no password.
    void percorso() {
        // The system file wins as soon as it exists: the override is used only while no file is
        // there, and an empty override falls back to the system path.
        QTemporaryDir dir;
        const QString sistema = dir.filePath("insegnante");
        QCOMPARE(pi::percorso(sistema, "/tmp/mio"), "/tmp/mio");
        QCOMPARE(pi::percorso(sistema, ""), sistema);
        // An empty file is enough to turn the override off, since only its existence is checked
        // here.
        QFile f(sistema);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(pi::percorso(sistema, "/tmp/mio"), sistema);
    }

    // scrivi returns an empty string on success and a message on failure; the folders above the
    // file do not exist yet, so it has to create them.
    void scriviELeggi() {
        QTemporaryDir dir;
        const QString file = dir.filePath("etc/zantoria/insegnante");
        const QString riga = pi::riga("lavagna2026", Poche);
        QCOMPARE(pi::scrivi(file, riga), QString());
        QCOMPARE(pi::leggi(file), riga);
        // The written file must not be writable by group or others, yet others must be able to
        // read it.
        QCOMPARE(QFile::permissions(file) & (QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(QFile::permissions(file) & QFile::ReadOther);
        // A missing file reads as an empty string, not as an error.
        QCOMPARE(pi::leggi(dir.filePath("manca")), QString());

        // With the parent folder left read-only, scrivi cannot create the second folder below it.
        // The write bits are given back before any check, so the temporary folder can still be
        // removed if the test stops.
        QVERIFY(QFile::setPermissions(dir.filePath("etc"), QFile::ReadOwner | QFile::ExeOwner));
        const QString chiusa = dir.filePath("etc/altra/insegnante");
        const QString errore = pi::scrivi(chiusa, riga);
        QFile::setPermissions(dir.filePath("etc"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Root ignores folder permissions, so the file gets written and the expected error cannot
        // be tested.
        if (QFileInfo::exists(chiusa))
            QSKIP("running as root: every folder can be written");
        QVERIFY2(errore.contains("Non posso scrivere la password"), qPrintable(errore));
    }

    // A gate that was never configured reserves nothing: access is allowed, but no teacher session
    // counts as active.
    void senzaConfigurazioneTuttoAperto() {
        FixedToday today;
        AccessoInsegnante accesso(today);
        QVERIFY(!accesso.riservato());
        QVERIFY(accesso.consentito());
        QVERIFY(!accesso.attivo());
    }

    void accedi_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("right") << "lavagna2026" << true << "";
        QTest::newRow("wrong") << "lavagna" << false << "non è giusta";
        QTest::newRow("empty, not even checked") << "" << false << "Non hai scritto";
    }
    // Every row writes a new file and gives the gate a checker that reads it. The gate is reserved
    // and closed before accedi, the Esito converts to true only on a right password, its message
    // holds the expected phrase, and termina closes the gate again.
    void accedi() {
        QFETCH(QString, password);
        QFETCH(bool, entra);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        const QString file = dir.filePath("insegnante");
        QCOMPARE(pi::scrivi(file, pi::riga("lavagna2026", Poche)), QString());
        FixedToday today;
        AccessoInsegnante accesso(today);
        accesso.configura(verificaConFile(file), false);
        QVERIFY(accesso.riservato());
        QVERIFY(!accesso.consentito());
        const AccessoInsegnante::Esito esito = accesso.accedi({}, password);
        QCOMPARE(bool(esito), entra);
        QCOMPARE(accesso.consentito(), entra);
        QVERIFY2(esito.messaggio.contains(messaggio), qPrintable(esito.messaggio));
        accesso.termina();
        QVERIFY(!accesso.consentito());
    }

    // A password file that cannot be read gives NonVerificabile, a result of its own that is not a
    // wrong password, and the gate stays closed.
    void fileSparito() {
        FixedToday today;
        AccessoInsegnante accesso(today);
        accesso.configura(verificaConFile("/nonexistent/insegnante"), false);
        const AccessoInsegnante::Esito esito = accesso.accedi({}, "lavagna2026");
        QCOMPARE(esito.tipo, AccessoInsegnante::Esito::Tipo::NonVerificabile);
        QVERIFY(!accesso.consentito());
    }

    void quiete() {
        FixedToday today;
        AccessoInsegnante accesso(today);
        // A default-built Esito counts as success here, so this checker lets any password in and
        // only the timing is tested.
        accesso.configura([](const QString&, const QString&) { return AccessoInsegnante::Esito{}; },
                          false);
        QVERIFY(accesso.accedi({}, "x"));
        const qint64 minuto = 60 * 1000;
        // Nine minutes after accedi is still open. segnaAttivita restarts the count, so nine more
        // minutes stay open and the tenth minute since that activity closes the gate.
        today.advance(9 * minuto);
        QVERIFY(!accesso.controllaQuiete());
        accesso.segnaAttivita();
        today.advance(9 * minuto);
        QVERIFY(!accesso.controllaQuiete());
        QVERIFY(accesso.consentito());
        today.advance(minuto);
        QVERIFY(accesso.controllaQuiete());
        QVERIFY(!accesso.consentito());
        // Told once; activity after the end opens nothing.
        QVERIFY(!accesso.controllaQuiete());
        accesso.segnaAttivita();
        QVERIFY(!accesso.consentito());
    }
};

QTEST_GUILESS_MAIN(TestAccessoInsegnante)
#include "tst_accessoinsegnante.moc"
