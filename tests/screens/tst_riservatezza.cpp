/*
 * Tests that other pupils' names and results stay hidden behind the teacher's password. Each test
 * builds a World on TestWorld with two archive rows, a password checker unless privacy is turned
 * off, and a scripted chiediCredenziali. The script hands out one prepared answer per ask from
 * risposte and counts the asks in domande. Tests click named widgets through clicca, then check
 * the displayed screen, the number of asks and whether the teacher session is active or allowed.
 * Other tests cover configuraRiservatezza with a temporary password file named by an environment
 * variable, the real credentials dialog driven from a zero-delay timer, and the quiet-time watch
 * driven by the fake clock.
 */
#include "app/Controls.h"
#include "app/Insegnante.h"
#include "fakes/TestWorld.h"
#include "rules/insegnante/PasswordInsegnante.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {
// Both pupils get a row in every World's archive; Rossi is the signed-in pupil whenever
// risultati() opens the results screen, so Bianchi is always "another pupil".
const QString Rossi = QStringLiteral("ROSSI MARIO");
const QString Bianchi = QStringLiteral("BIANCHI ANNA");
// The one password the World's checker accepts; the wrong-password rows send a shorter string, so
// the refusal text can be told apart.
const QString Password = QStringLiteral("lavagna2026");

// Counts prints in an int owned by the World and always reports success, so a zero count means the
// print was stopped before the printer.
struct Stampe final : Stampante {
    int* quante;
    explicit Stampe(int* n)
        : quante(n) {}
    bool stampa(const Documento&) override {
        ++*quante;
        return true;
    }
};

// A lab computer with two pupils' rows; privacy on unless told, the teacher's password asked
// through a script: each ask takes the next answer, an empty one cancels.
struct World : TestWorld {
    QStringList risposte;
    int domande = 0;
    int stampe = 0;

    // qFatal ends the whole run, because every test relies on both rows existing. With riservato
    // the checker returns a default Esito for the matching password and a Rifiutata one carrying
    // "errata" otherwise; cancelli looks for that text among the dialogs.
    explicit World(bool riservato = true) {
        if (!archive.createRow(Rossi, 1) || !archive.createRow(Bianchi, 2))
            qFatal("cannot write the test archive");
        if (riservato)
            session.insegnante.configura(
                [](const QString&, const QString& password) {
                    return password == Password
                               ? AccessoInsegnante::Esito{}
                               : AccessoInsegnante::Esito{AccessoInsegnante::Esito::Tipo::Rifiutata,
                                                          "errata"};
                },
                false);
        // Each ask pops the next scripted answer; an empty answer, or a script already used up,
        // returns nullopt as a cancelled sign-in. Otherwise the credentials carry an empty first
        // member and the answer.
        session.chiediCredenziali = [this](QWidget*, bool) -> std::optional<CredenzialiInsegnante> {
            ++domande;
            const QString r = risposte.isEmpty() ? QString() : risposte.takeFirst();
            if (r.isEmpty())
                return std::nullopt;
            return CredenzialiInsegnante{{}, r};
        };
    }
    // The pupil's name is set before the screen is shown, so the screen fills for Rossi; the
    // counting printer replaces the screen's own after it is shown.
    RisultatiScreen* risultati() {
        session.nomeAlunno = Rossi;
        auto* r = show<RisultatiScreen>(ScreenId::Risultati);
        r->setStampante(std::make_unique<Stampe>(&stampe));
        return r;
    }
    // Fails the current test with the widget's name when nothing with that name is found on the
    // screen.
    void clicca(ScreenId screen, const QString& name) {
        QWidget* w = find<QWidget>(screen, name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
};
} // namespace

class TestRiservatezza : public QObject {
    Q_OBJECT
private slots:
    // Pupils see no classmate's name; the teacher's sign-in takes the list's place.
    void registrazione_data() {
        QTest::addColumn<bool>("riservato");
        QTest::newRow("privacy on") << true;
        QTest::newRow("nothing configured") << false;
    }
    // With privacy on, the name list exists but is hidden and empty and the teacher's sign-in
    // button is present; with nothing configured, the list shows both rows and there is no such
    // button.
    void registrazione() {
        QFETCH(bool, riservato);
        World w(riservato);
        w.show(ScreenId::Registrazione);
        auto* nomi = w.navigator.screen(ScreenId::Registrazione)->findChild<QListWidget*>();
        QVERIFY(nomi);
        QCOMPARE(nomi->isVisible(), !riservato);
        QCOMPARE(nomi->count(), riservato ? 0 : 2);
        QCOMPARE(w.find<QWidget>(ScreenId::Registrazione, "entraInsegnante") != nullptr, riservato);
    }

    // What shows another pupil's data, or the whole class's, asks the teacher's password.
    void cancelli_data() {
        QTest::addColumn<bool>("riservato");
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<int>("domande");
        QTest::addColumn<bool>("raggiunto");
        // Four rows per action: a cancelled ask and a wrong password each ask once and stop, the
        // right password asks once and gets through, and with nothing configured no ask happens at
        // all. That makes twenty rows, plus the one below.
        for (const char* azione : {"cerca", "classe", "esporta", "stampa", "nomi"}) {
            QTest::addRow("%s, cancelled", azione) << true << azione << "" << 1 << false;
            QTest::addRow("%s, wrong password", azione)
                << true << azione << "lavagna" << 1 << false;
            QTest::addRow("%s, teacher", azione) << true << azione << Password << 1 << true;
            QTest::addRow("%s, nothing configured", azione) << false << azione << "" << 0 << true;
        }
        // Searching for the signed-in pupil's own name shows nothing private, so it passes without
        // any ask.
        QTest::addRow("own name searched") << true << "cerca se stesso"
                                           << "" << 0 << true;
    }
    void cancelli() {
        QFETCH(bool, riservato);
        QFETCH(QString, azione);
        QFETCH(QString, risposta);
        QFETCH(int, domande);
        QFETCH(bool, raggiunto);
        World w(riservato);
        // A one-answer script: any second ask in the same row gets the cancelling empty answer.
        w.risposte = {risposta};
        RisultatiScreen* r = w.risultati();
        // An empty folder answer cancels the export's folder choice, so an export that gets past
        // the password only records that the folder dialog opened.
        w.dialogs.folderAnswers = {QString()};
        if (azione.startsWith("cerca")) {
            const bool stesso = azione.endsWith("stesso");
            w.find<QLineEdit>(ScreenId::Risultati, "cognome")
                ->setText(stesso ? "rossi" : "bianchi");
            w.find<QLineEdit>(ScreenId::Risultati, "nome")->setText(stesso ? "mario" : "anna");
            w.clicca(ScreenId::Risultati, "cerca");
            // nomeCercato takes the stored name only when the search got through; a stopped search
            // leaves it empty.
            QCOMPARE(r->risultati().nomeCercato,
                     raggiunto ? (stesso ? Rossi : Bianchi) : QString());
        } else if (azione == "classe") {
            w.clicca(ScreenId::Risultati, "classe");
            QCOMPARE(w.displayed(), raggiunto ? ScreenId::Classe : ScreenId::Risultati);
        } else if (azione == "esporta") {
            w.clicca(ScreenId::Risultati, "esporta");
            QCOMPARE(w.dialogs.folderStarts.size(), raggiunto ? 1 : 0);
        } else if (azione == "nomi") {
            w.show(ScreenId::Menu);
            w.clicca(ScreenId::Menu, "elencoNomi");
            auto* nomi = w.find<QListWidget>(ScreenId::Menu, "nomiArchivio");
            QCOMPARE(nomi->isVisible(), raggiunto);
            QCOMPARE(nomi->count() > 1, raggiunto);
        } else {
            // Left on show by a teacher's visit that has since ended.
            r->mostraAlunno(Bianchi);
            w.clicca(ScreenId::Risultati, "stampa");
            QCOMPARE(w.stampe, raggiunto ? 1 : 0);
        }
        // Shared checks for every row: the asks counted, a teacher session only after the right
        // password, and the refusal text only after the wrong one.
        QCOMPARE(w.domande, domande);
        QCOMPARE(w.session.insegnante.attivo(), risposta == Password);
        QCOMPARE(w.dialogs.texts().contains("errata"), risposta == "lavagna");
    }

    // The teacher signs in at registration, makes no row, sees the class, and her visit ends
    // back at registration.
    void visitaDellInsegnante() {
        // The script answers empty first and then the password: the first click is a cancelled
        // sign-in that stays on registration, the second opens the class view.
        World w;
        w.risposte = {"", Password};
        w.show(ScreenId::Registrazione);
        w.clicca(ScreenId::Registrazione, "entraInsegnante");
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        w.clicca(ScreenId::Registrazione, "entraInsegnante");
        QCOMPARE(w.displayed(), ScreenId::Classe);
        QCOMPARE(w.archive.names().value.size(), 2); // no row of hers

        // Stands for moving from the class view to one pupil's results; leaving by menu then ends
        // the visit, withdraws the teacher's permission and closes the results.
        w.navigator.show(ScreenId::Risultati);
        w.navigator.hide(ScreenId::Classe);
        QVERIFY(w.session.insegnante.consentito());
        w.clicca(ScreenId::Risultati, "menu");
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(!w.session.insegnante.consentito());
        QVERIFY(!w.navigator.isShown(ScreenId::Risultati));
    }

    // The teacher looking at a pupil's computer: leaving the results ends her look, the
    // pupil's session goes on.
    void sulComputerDiUnAlunno_data() {
        QTest::addColumn<QString>("uscita");
        QTest::newRow("menu") << "menu";
        QTest::newRow("back") << "torna";
    }
    // Menu is shown first, so a pupil's session is running when the teacher opens the class from
    // the results. Back from the class keeps her permission; leaving the results by either exit
    // withdraws it, while nomeAlunno stays Rossi and registration is never shown.
    void sulComputerDiUnAlunno() {
        QFETCH(QString, uscita);
        World w;
        w.risposte = {Password};
        w.navigator.show(ScreenId::Menu);
        w.risultati();
        w.clicca(ScreenId::Risultati, "classe");
        w.clicca(ScreenId::Classe, "torna");
        QCOMPARE(w.displayed(), ScreenId::Risultati);
        QVERIFY(w.session.insegnante.consentito());
        w.clicca(ScreenId::Risultati, uscita);
        QVERIFY(!w.session.insegnante.consentito());
        QCOMPARE(w.session.nomeAlunno, Rossi);
        QVERIFY(w.displayed() != ScreenId::Registrazione);
    }

    // Privacy follows the configuration: a class server (whose role is asked), or a teacher's
    // password file.
    void configurazione_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("riservato");
        QTest::addColumn<bool>("ruolo");
        // Neither source gives no privacy; the file alone gives privacy without a role box; a
        // server gives privacy and asks the role, with or without the file.
        QTest::newRow("nothing") << "" << false << false << false;
        QTest::newRow("password file") << "" << true << true << false;
        QTest::newRow("class server") << "host=10.0.0.5 user=lab" << false << true << true;
        QTest::newRow("server wins") << "host=10.0.0.5 user=lab" << true << true << true;
    }
    void configurazione() {
        QFETCH(QString, server);
        QFETCH(bool, file);
        QFETCH(bool, riservato);
        QFETCH(bool, ruolo);
        if (QFileInfo::exists(password_insegnante::PercorsoDiSistema))
            QSKIP("this computer has a teacher's password of its own");
        QTemporaryDir dir;
        const QString percorso = dir.filePath("insegnante");
        if (file)
            QCOMPARE(password_insegnante::scrivi(percorso, password_insegnante::riga(Password, 1)),
                     QString());
        // The variable points at the temporary path even when no file is written there, and it is
        // removed right after configuraRiservatezza so no later test reads it.
        qputenv("ZANTORIA_INSEGNANTE", percorso.toUtf8());
        FixedToday today;
        AccessoInsegnante accesso(today);
        configuraRiservatezza(accesso, server);
        qunsetenv("ZANTORIA_INSEGNANTE");
        QCOMPARE(accesso.riservato(), riservato);
        QCOMPARE(accesso.chiedeRuolo(), ruolo);
        // Only the file-only row checks passwords against the file written above: the short string
        // is refused and the written one accepted.
        if (file && !ruolo) {
            QVERIFY(!accesso.accedi({}, "lavagna"));
            QVERIFY(accesso.accedi({}, Password));
        }
    }

    // The real dialog: the role's box only where asked; what was typed comes back.
    void dialogo_data() {
        QTest::addColumn<bool>("ruolo");
        QTest::addColumn<bool>("accetta");
        QTest::newRow("password, OK") << false << true;
        QTest::newRow("role and password, OK") << true << true;
        QTest::newRow("cancelled") << false << false;
    }
    void dialogo() {
        QFETCH(bool, ruolo);
        QFETCH(bool, accetta);
        int caselle = -1;
        // The zero-delay timer fires inside the modal loop that chiediConDialogo starts. It counts
        // the line edits, types "segreta" into password-mode boxes and "anna" into the others,
        // then accepts or rejects. caselle starts at -1 so the later comparison also shows the
        // timer ran.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), "Accesso dell'insegnante");
            const QList<QLineEdit*> boxes = d->findChildren<QLineEdit*>();
            caselle = int(boxes.size());
            for (QLineEdit* box : boxes)
                QTest::keyClicks(box, box->echoMode() == QLineEdit::Password ? "segreta" : "anna");
            accetta ? d->accept() : d->reject();
        });
        const std::optional<CredenzialiInsegnante> c = chiediConDialogo(nullptr, ruolo);
        // One box for the password alone, two when the role is asked; the role comes back empty
        // when no role box was shown.
        QCOMPARE(caselle, ruolo ? 2 : 1);
        QCOMPARE(c.has_value(), accetta);
        if (c) {
            QCOMPARE(c->password, "segreta");
            QCOMPARE(c->ruolo, ruolo ? "anna" : "");
        }
    }

    // After the quiet while the window goes back to registration and closes the class.
    void quiete() {
        World w;
        w.risposte = {Password};
        w.risultati();
        w.clicca(ScreenId::Risultati, "classe");
        QCOMPARE(w.displayed(), ScreenId::Classe);
        SorveglianzaInsegnante sorveglianza(w.navigator, w.session);
        // 1000 short of Quiete the class view stays; the next 1000 reaches Quiete, which sends the
        // window to registration and withdraws the teacher's permission.
        w.today.advance(AccessoInsegnante::Quiete - 1000);
        sorveglianza.controlla();
        QCOMPARE(w.displayed(), ScreenId::Classe);
        w.today.advance(1000);
        sorveglianza.controlla();
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(!w.session.insegnante.consentito());

        // The class view reached some other way leaves at once.
        w.navigator.show(ScreenId::Classe);
        // QTRY_COMPARE keeps the event loop running until the class view, shown without a teacher,
        // has given way to the results.
        QTRY_COMPARE(w.displayed(), ScreenId::Risultati);
    }
};

QTEST_MAIN(TestRiservatezza)
#include "tst_riservatezza.moc"
