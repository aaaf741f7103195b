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

class TestOpzioni : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> w;
    RecordingVoce voce;
    RegistrazioneScreen* registrazione = nullptr;
    // What the test does with the dialog when it opens; how many times it opened.
    std::function<bool(QDialog&)> risposta;
    int aperture = 0;

    void type(const char* box, const QString& text) {
        auto* edit = w->find<QLineEdit>(ScreenId::Registrazione, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void click(const char* name) {
        auto* b = w->find<QWidget>(ScreenId::Registrazione, name);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    static void scegli(QDialog& d, int tempo, bool ascolta, bool leggibile, bool grande) {
        d.findChild<QRadioButton*>(QStringLiteral("tempo%1").arg(tempo))->setChecked(true);
        d.findChild<QCheckBox*>("ascolta")->setChecked(ascolta);
        d.findChild<QCheckBox*>("leggibile")->setChecked(leggibile);
        d.findChild<QCheckBox*>("grande")->setChecked(grande);
    }

private slots:
    void init() {
        w = std::make_unique<TestWorld>();
        w->session.voce = &voce;
        aperture = 0;
        registrazione = w->show<RegistrazioneScreen>(ScreenId::Registrazione);
        registrazione->setApriOpzioni([this](QDialog& d) {
            ++aperture;
            return risposta(d);
        });
    }
    void cleanup() {
        w.reset();
        Screen::setLettering({});
    }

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
        risposta = [](QDialog& d) {
            scegli(d, 3, false, true, false);
            return true;
        };
        click("opzioni");
        QCOMPARE(aperture, 1);
        const PreferenzeAlunno attese{false, TempoDisteso::SenzaLimite, true, false};
        QCOMPARE(w->session.preferenze.leggi("ROSSI MARIO"), attese);
        QCOMPARE(w->session.preferenze.leggi("VERDI LUCA"), PreferenzeAlunno{});

        QStringList mostrato;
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
        QCOMPARE(mostrato, (QStringList{"Opzioni per ROSSI MARIO", "tempo3", "leggibile"}));
        QCOMPARE(w->session.preferenze.leggi("ROSSI MARIO"), attese);
        QVERIFY(w->dialogs.texts().isEmpty());
    }

    void withoutANameNothingOpens() {
        type("nome", "mario");
        risposta = [](QDialog&) { return true; };
        click("opzioni");
        QCOMPARE(aperture, 0);
        QCOMPARE(w->dialogs.texts(), QStringList{Registrazione::messaggioNomeMancante()});
    }

    // Without a voice on the computer the choice cannot be switched, and what was kept stays.
    void withoutAVoiceReadingIsNotOffered() {
        voce.presente = false;
        QVERIFY(w->session.preferenze.scrivi("ROSSI MARIO", {false, TempoDisteso::Doppio, 0, 0}));
        type("cognome", "rossi");
        type("nome", "mario");
        bool offerta = true;
        risposta = [&offerta](QDialog& d) {
            offerta = d.findChild<QCheckBox*>("ascolta")->isEnabled();
            return true;
        };
        click("opzioni");
        QCOMPARE(aperture, 1);
        QVERIFY(!offerta);
        QVERIFY(!w->session.preferenze.leggi("ROSSI MARIO").ascolta);
        voce.presente = true;
    }

    // Registering applies the pupil's choices: its lettering on every screen.
    void registeringAppliesThePupilsChoices() {
        QVERIFY(w->session.preferenze.scrivi("ROSSI MARIO", {true, TempoDisteso::Doppio, 1, 1}));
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
        QCOMPARE(pulsante->font().pixelSize(), qRound(prima.pixelSize() * 1.25));
    }
};

QTEST_MAIN(TestOpzioni)
#include "tst_opzioni.moc"
