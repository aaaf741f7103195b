// The options of a pupil's plan, set on the registration screen for the name typed, kept for that
// name, and applied when that pupil registers.
#include "app/Controls.h"
#include "fakes/RecordingVoce.h"
#include "fakes/TestWorld.h"
#include "rules/registrazione/Registrazione.h"
#include "screens/registrazione/DialogoOpzioni.h"
#include "screens/registrazione/RegistrazioneScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// Each slot gets a fresh world and recording voice from init. The screen's options dialog is
// replaced by a hook that counts each opening and passes the dialog to whatever risposta holds at
// that moment, so a test sets risposta before it clicks "opzioni".
class TestOpzioni : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> w;
    // Owned here and lent to the session as a raw pointer. In the next init the old world is
    // destroyed before this is replaced, so the session never points at a freed voice.
    std::unique_ptr<RecordingVoce> voce;
    // Not owned: it points into the world's screens and is valid only until w is reset.
    RegistrazioneScreen* registrazione = nullptr;
    // What the test does with the dialog when it opens; how many times it opened.
    std::function<bool(QDialog&)> risposta;
    // Reset in init, so each slot counts its own openings from zero.
    int aperture = 0;

    // Clearing first makes a second call replace the text rather than append to it. The tests type
    // lower case and then read the kept options under "ROSSI MARIO", so the screen forms that key
    // from the surname box and then the name box.
    void type(const char* box, const QString& text) {
        auto* edit = w->find<QLineEdit>(ScreenId::Registrazione, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A failing QVERIFY returns only from this helper: the failure is recorded, but the calling
    // test goes on.
    void click(const char* name) {
        auto* b = w->find<QWidget>(ScreenId::Registrazione, name);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // The time option is picked by its number, e.g. tempo 3 checks the radio button "tempo3".
    // choicesAreKeptForTheNameTyped reads that choice back as TempoDisteso::SenzaLimite.
    static void scegli(QDialog& d, int tempo, bool ascolta, bool leggibile, bool grande) {
        d.findChild<QRadioButton*>(QStringLiteral("tempo%1").arg(tempo))->setChecked(true);
        d.findChild<QCheckBox*>("ascolta")->setChecked(ascolta);
        d.findChild<QCheckBox*>("leggibile")->setChecked(leggibile);
        d.findChild<QCheckBox*>("grande")->setChecked(grande);
    }

private slots:
    // The voice is lent to the session before the screen is shown, and the hook is installed after
    // it.
    void init() {
        w = std::make_unique<TestWorld>();
        voce = std::make_unique<RecordingVoce>();
        w->session.voce = voce.get();
        aperture = 0;
        registrazione = w->show<RegistrazioneScreen>(ScreenId::Registrazione);
        // The count goes up before risposta runs, so an opening is counted even when risposta
        // returns false and the dialog is cancelled.
        registrazione->setApriOpzioni([this](QDialog& d) {
            ++aperture;
            return risposta(d);
        });
    }
    // Registering changes the lettering that Screen keeps for every screen, so it is reset here or
    // it would carry into the next slot.
    void cleanup() {
        w.reset();
        Screen::setLettering({});
    }

    // The options button must be reachable with Tab, not only by the mouse.
    void theControlIsNamedAndReachable() {
        auto* b = w->find<CommandButton>(ScreenId::Registrazione, "opzioni");
        QCOMPARE(b->text(), "Opzioni");
        QCOMPARE(b->accessibleName(), "Opzioni");
        QVERIFY(b->focusPolicy() & Qt::TabFocus);
    }

    // Saved for the name typed, shown again when the dialog reopens; a cancel keeps them.
    void choicesAreKeptForTheNameTyped() {
        type("cognome", "rossi");
        type("nome", "mario");
        // No read-aloud, time option 3, "leggibile" on and "grande" off, then the dialog is
        // accepted.
        risposta = [](QDialog& d) {
            scegli(d, 3, false, true, false);
            return true;
        };
        click("opzioni");
        QCOMPARE(aperture, 1);
        // The fields follow the order ascolta, tempo, leggibile, grande, matching the scegli call
        // above: false, 3 → SenzaLimite, true, false.
        const PreferenzeAlunno attese{false, TempoDisteso::SenzaLimite, true, false};
        QCOMPARE(w->session.preferenze.leggi("ROSSI MARIO"), attese);
        // A name that was never set reads back as a default PreferenzeAlunno, so the choices are
        // kept per name.
        QCOMPARE(w->session.preferenze.leggi("VERDI LUCA"), PreferenzeAlunno{});

        QStringList mostrato;
        // The second opening records the title and every checked button, then ticks the opposite
        // choices and cancels.
        risposta = [&mostrato](QDialog& d) {
            mostrato << d.windowTitle();
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
                if (b->isChecked())
                    mostrato << b->objectName();
            scegli(d, 1, true, false, true);
            return false;
        };
        click("opzioni");
        QCOMPARE(aperture, 2);
        // Only the choices kept from the first opening come up checked, and the title carries the
        // upper-case name.
        QCOMPARE(mostrato, (QStringList{"Opzioni per ROSSI MARIO", "tempo3", "leggibile"}));
        QCOMPARE(w->session.preferenze.leggi("ROSSI MARIO"), attese);
        QVERIFY(w->dialogs.texts().isEmpty());
    }

    // With a name but no surname the hook is never called; the missing-name message is shown
    // instead.
    void withoutANameNothingOpens() {
        type("nome", "mario");
        risposta = [](QDialog&) { return true; };
        click("opzioni");
        QCOMPARE(aperture, 0);
        QCOMPARE(w->dialogs.texts(), QStringList{Registrazione::messaggioNomeMancante()});
    }

    // Read-aloud is offered unless the voice answered it has no Italian voice; that answer is
    // asked again when the options open, and what was kept stays while it is not offered.
    void readingIsOfferedUnlessTheVoiceHasNone_data() {
        // Whether avvia was called once before the options open, and what the voice reported at
        // that start.
        QTest::addColumn<bool>("avviata");
        QTest::addColumn<bool>("primaPresente");
        QTest::addColumn<bool>("rispondeSubito");
        // What the voice reports from the test's own setup onward, and the start count expected
        // after the dialog opens.
        QTest::addColumn<bool>("poiPresente");
        QTest::addColumn<bool>("offerta");
        QTest::addColumn<int>("avvii");
        // A voice never started is not started by opening the options (0 starts), and read-aloud
        // is offered.
        QTest::newRow("not started yet") << false << false << true << true << true << 0;
        QTest::newRow("ready") << true << true << true << true << true << 1;
        // After a start that found none, opening the options starts it again, for 2 starts; with
        // still no voice the box is disabled.
        QTest::newRow("found none, still none") << true << false << true << false << false << 2;
        QTest::newRow("found none, the service came up")
            << true << false << true << true << true << 2;
        // When the new start has not answered yet, the box stays offered.
        QTest::newRow("found none, asked again, still starting")
            << true << false << false << true << true << 2;
    }
    void readingIsOfferedUnlessTheVoiceHasNone() {
        QFETCH(bool, avviata);
        QFETCH(bool, primaPresente);
        QFETCH(bool, rispondeSubito);
        QFETCH(bool, poiPresente);
        QFETCH(bool, offerta);
        QFETCH(int, avvii);
        voce->presente = primaPresente;
        if (avviata)
            voce->avvia();
        voce->presente = poiPresente;
        voce->rispondeSubito = rispondeSubito;
        // The kept choice has read-aloud on, so a disabled box must not turn it off.
        QVERIFY(w->session.preferenze.scrivi("ROSSI MARIO", {true, TempoDisteso::Doppio, 0, 0}));
        type("cognome", "rossi");
        type("nome", "mario");
        // Both start opposite to what is expected, so only values read from the opened dialog can
        // match.
        bool abilitata = !offerta, scelta = !offerta;
        QString nota;
        risposta = [&](QDialog& d) {
            auto* ascolta = d.findChild<QCheckBox*>("ascolta");
            abilitata = ascolta->isEnabled();
            scelta = ascolta->isChecked();
            nota = ascolta->toolTip();
            return true;
        };
        click("opzioni");
        QCOMPARE(aperture, 1);
        QCOMPARE(abilitata, offerta);
        QCOMPARE(scelta, offerta);
        QCOMPARE(nota.contains("non c'è una voce italiana"), !offerta);
        QCOMPARE(voce->avvii, avvii);
        // Even when the box was disabled and unchecked and the dialog was accepted, the kept
        // choice still has read-aloud on.
        QVERIFY(w->session.preferenze.leggi("ROSSI MARIO").ascolta);
    }

    // The voice starts when a pupil who wants read-aloud registers, and again after it found
    // none; a pupil who does not want it never starts it.
    void registeringStartsTheVoiceForAPupilWhoWantsIt_data() {
        QTest::addColumn<bool>("vuole");
        QTest::addColumn<bool>("giaSenza");
        QTest::addColumn<int>("avvii");
        QTest::newRow("wants it") << true << false << 1;
        QTest::newRow("does not want it") << false << false << 0;
        // The first start found no voice, then the voice becomes available; registering starts it
        // again, giving 2 starts.
        QTest::newRow("wants it, the voice found none before") << true << true << 2;
    }
    void registeringStartsTheVoiceForAPupilWhoWantsIt() {
        QFETCH(bool, vuole);
        QFETCH(bool, giaSenza);
        QFETCH(int, avvii);
        if (giaSenza) {
            voce->presente = false;
            voce->avvia();
            voce->presente = true;
        }
        QVERIFY(w->session.preferenze.scrivi("ROSSI MARIO", {vuole, TempoDisteso::Normale, 0, 0}));
        type("cognome", "rossi");
        type("nome", "mario");
        click("registraNome");
        QCOMPARE(w->session.nomeAlunno, "ROSSI MARIO");
        QCOMPARE(voce->avvii, avvii);
        // The voice ends up available only for the pupil who wants it, because the other pupil
        // never starts it.
        QCOMPARE(voce->disponibile(), vuole);
    }

    // Registering applies the pupil's choices: its lettering on every screen.
    void registeringAppliesThePupilsChoices() {
        // Both lettering fields are set, together with the Doppio time option.
        QVERIFY(w->session.preferenze.scrivi("ROSSI MARIO", {true, TempoDisteso::Doppio, 1, 1}));
        // A button on the menu screen is captured before registering, to show the lettering
        // reaches screens other than registration.
        auto* pulsante = w->navigator.screen(ScreenId::Menu)->findChild<CommandButton*>();
        const QFont prima = pulsante->font();
        type("cognome", "rossi");
        type("nome", "mario");
        click("registraNome");
        QCOMPARE(w->session.nomeAlunno, "ROSSI MARIO");
        QCOMPARE(w->session.alunno.tempo, TempoDisteso::Doppio);
        QCOMPARE(Screen::lettering(), (Lettering{true, true}));
        QCOMPARE(prima.family(), "Liberation Sans");
        QCOMPARE(pulsante->font().family(), "OpenDyslexic");
        // The size grows by 1.25 and is rounded, e.g. 16 px becomes 20 px.
        QCOMPARE(pulsante->font().pixelSize(), qRound(prima.pixelSize() * 1.25));
    }
};

QTEST_MAIN(TestOpzioni)
#include "tst_opzioni.moc"
