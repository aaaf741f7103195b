// The read-aloud controls on the screens with text to read: shown only with a voice and for a
// pupil who wants them; each reads what its screen shows; the lesson marks the sentence being
// read; reading never moves a drill's clock or its score.
#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/RichTextView.h"
#include "fakes/RecordingVoce.h"
#include "fakes/TestWorld.h"
#include "screens/lezioni/LezioniScreen.h"
#include "screens/protagonisti/ProtagonistiScreen.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/settori/SettoriScreen.h"

#include <QLineEdit>
#include <QTimer>

namespace {
void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Where each screen's Ascolta reads from: the control it reads and the one that shows the text.
struct Lettore {
    ScreenId screen;
    const char* pulsante;
    const char* testo;
};
const Lettore Lettori[] = {
    {ScreenId::Lezioni, "ascolta", "testo"},
    {ScreenId::Questionario, "ascolta3", "affermazione3"},
    {ScreenId::Settori, "ascolta", "mestiere"},
    {ScreenId::Protagonisti, "ascolta", "affermazione"},
    {ScreenId::Statistiche, "ascolta", "domanda"},
};

QString testoDi(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* r = qobject_cast<RichTextView*>(w))
        return r->document()->toPlainText();
    return {};
}
} // namespace

class TestAscolta : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> w;
    std::unique_ptr<RecordingVoce> voce;

    QWidget* mostra(const Lettore& l) {
        w->show(l.screen);
        if (l.screen == ScreenId::Lezioni)
            w->navigator.screen<LezioniScreen>(l.screen)->mostraNumero(1);
        if (l.screen == ScreenId::Questionario)
            w->navigator.screen<QuestionarioScreen>(l.screen)->carica("Cindicatori");
        return w->find<QWidget>(l.screen, l.pulsante);
    }

private slots:
    void init() {
        w = std::make_unique<TestWorld>();
        w->session.nomeAlunno = "ROSSI MARIO";
        voce = std::make_unique<RecordingVoce>();
        w->session.voce = voce.get();
    }
    void cleanup() { w.reset(); }

    void shownOnlyWithAVoiceAndForAPupilWhoWantsIt_data() {
        QTest::addColumn<bool>("conVoce");
        QTest::addColumn<bool>("presente");
        QTest::addColumn<bool>("ascolta");
        QTest::newRow("a voice, wanted") << true << true << true;
        QTest::newRow("no engine") << false << false << true;
        QTest::newRow("an engine without an Italian voice") << true << false << true;
        QTest::newRow("not wanted by the pupil") << true << true << false;
    }
    void shownOnlyWithAVoiceAndForAPupilWhoWantsIt() {
        QFETCH(bool, conVoce);
        QFETCH(bool, presente);
        QFETCH(bool, ascolta);
        w->session.voce = conVoce ? voce.get() : nullptr;
        voce->presente = presente;
        w->session.alunno.ascolta = ascolta;
        for (const Lettore& l : Lettori) {
            QWidget* pulsante = mostra(l);
            QVERIFY2(pulsante, l.pulsante);
            QCOMPARE(pulsante->isVisible(), conVoce && presente && ascolta);
            QVERIFY(!pulsante->accessibleName().isEmpty());
            w->navigator.hide(l.screen);
        }
        QCOMPARE(voce->azioni, QStringList{});
    }

    void eachReadsWhatItsScreenShows() {
        for (const Lettore& l : Lettori) {
            voce->dette.clear();
            click(mostra(l));
            const QString mostrato = testoDi(w->find<QWidget>(l.screen, l.testo)).simplified();
            QVERIFY2(!voce->dette.isEmpty(), l.pulsante);
            QVERIFY2(mostrato.startsWith(voce->dette.first().simplified()),
                     qPrintable(voce->dette.first()));
            w->navigator.hide(l.screen);
        }
    }

    // A statement row has nothing to read until a questionnaire is chosen, and again once the
    // statements are cleared.
    void statementButtonsWaitForAStatement() {
        w->show(ScreenId::Questionario);
        auto* screen = w->navigator.screen<QuestionarioScreen>(ScreenId::Questionario);
        auto* pulsante = w->find<QWidget>(ScreenId::Questionario, "ascolta3");
        QVERIFY(pulsante->isVisible());
        QVERIFY(!pulsante->isEnabled());
        screen->carica("Cindicatori");
        QVERIFY(pulsante->isEnabled());
        screen->tornaAlMenu();
        QVERIFY(!pulsante->isEnabled());
    }

    // The lesson: sentence after sentence, the one being read marked in the text; Pausa silences
    // the voice (which never reports a pause), Riprendi says the paused sentence again, Ascolta
    // after a pause reads from the start; Stop; a new page or another screen stops the reading.
    void lessonIsReadSentenceBySentence() {
        auto* ascolta = mostra(Lettori[0]);
        auto* testo = w->find<RichTextView>(ScreenId::Lezioni, "testo");
        auto* pausa = w->find<CommandButton>(ScreenId::Lezioni, "ascoltaPausa");
        auto* stop = w->find<CommandButton>(ScreenId::Lezioni, "ascoltaStop");
        QVERIFY(!pausa->isEnabled());
        auto marcata = [testo] {
            const auto s = testo->extraSelections();
            return s.size() == 1 ? s.first().cursor.selectedText() : QString();
        };
        click(ascolta);
        QCOMPARE(voce->dette.size(), 1);
        QCOMPARE(marcata(), voce->dette.last());
        voce->finisci();
        QCOMPARE(voce->dette.size(), 2);
        QCOMPARE(marcata(), voce->dette.last());
        QVERIFY(testo->document()->toPlainText().contains(voce->dette.last()));

        const QString seconda = voce->dette.last();
        click(pausa);
        QCOMPARE(voce->azioni.last(), "ferma");
        QCOMPARE(pausa->text(), "▶ Riprendi");
        QCOMPARE(marcata(), seconda);
        voce->finisci();
        QCOMPARE(marcata(), seconda);
        click(pausa);
        QCOMPARE(voce->dette.size(), 3);
        QCOMPARE(voce->dette.last(), seconda);
        QCOMPARE(pausa->text(), "⏸ Pausa");
        QCOMPARE(marcata(), seconda);
        click(pausa);
        click(ascolta);
        QCOMPARE(voce->dette.size(), 4);
        QCOMPARE(voce->dette.last(), voce->dette.first());
        QCOMPARE(marcata(), voce->dette.first());
        QCOMPARE(pausa->text(), "⏸ Pausa");
        click(stop);
        QCOMPARE(voce->azioni.last(), "ferma");
        QVERIFY(testo->extraSelections().isEmpty());
        QVERIFY(!pausa->isEnabled());

        click(ascolta);
        w->navigator.screen<LezioniScreen>(ScreenId::Lezioni)->avanti();
        QCOMPARE(voce->azioni.last(), "ferma");
        QVERIFY(testo->extraSelections().isEmpty());
        click(ascolta);
        w->navigator.screen<LezioniScreen>(ScreenId::Lezioni)->tornaAlMenu();
        QCOMPARE(voce->azioni.last(), "ferma");
    }

    // The voice starts for a pupil who wants read-aloud when a screen with text shows, not
    // before; a click while it starts reads once it is ready.
    void theVoiceStartsWhenAPupilWantsIt() {
        voce->rispondeSubito = false;
        w->session.alunno.ascolta = false;
        mostra(Lettori[0]);
        w->show(ScreenId::Menu);
        QCOMPARE(voce->avvii, 0);

        w->session.alunno.ascolta = true;
        auto* ascolta = mostra(Lettori[0]);
        auto* pausa = w->find<CommandButton>(ScreenId::Lezioni, "ascoltaPausa");
        QCOMPARE(voce->avvii, 1);
        QVERIFY(ascolta->isVisible());
        click(ascolta);
        QVERIFY(voce->dette.isEmpty());
        QVERIFY(!pausa->isEnabled());
        voce->rispondi();
        QCOMPARE(voce->dette.size(), 1);
        QVERIFY(pausa->isEnabled());
    }

    // A click while the voice starts, on a voice that then answers it has no Italian voice:
    // nothing is read and the controls go.
    void aVoiceThatFindsNoneTakesTheControlsAway() {
        voce->rispondeSubito = false;
        voce->presente = false;
        w->session.alunno.ascolta = true;
        auto* domanda = mostra(Lettori[4]);
        QVERIFY(domanda->isVisible());
        click(domanda);
        voce->rispondi();
        QVERIFY(!domanda->isVisible());
        QVERIFY(voce->dette.isEmpty());
    }

    // Reading during a drill: the clock keeps running at its pace and nothing is scored.
    void readingLeavesTheDrillsClockAndScore() {
        w->random.script({0.1, 0.6, 0.3, 0.8, 0.2, 0.7});
        auto* g = w->show<SettoriScreen>(ScreenId::Settori);
        g->inizia();
        for (int i = 0; i < 10; ++i)
            g->tick();
        const double prima = g->gioco().trascorso().tick();
        const QString mestiere = w->find<Label>(ScreenId::Settori, "mestiere")->text();
        click(w->find<QWidget>(ScreenId::Settori, "ascolta"));
        voce->finisci();
        QCOMPARE(g->gioco().trascorso().tick(), prima);
        QVERIFY(g->clock()->isActive());
        for (int i = 0; i < 10; ++i)
            g->tick();
        QCOMPARE(g->gioco().trascorso().tick(), prima + 10);
        QCOMPARE(g->gioco().giuste(), 0);
        QCOMPARE(g->gioco().sbagliate(), 0);
        QCOMPARE(w->find<Label>(ScreenId::Settori, "mestiere")->text(), mestiere);
        QVERIFY(!w->archive.row("ROSSI MARIO").value);

        auto* m = w->show<ProtagonistiScreen>(ScreenId::Protagonisti);
        m->inizia();
        for (int i = 0; i < 5; ++i)
            m->tick();
        const double trascorso = m->esercizio().trascorso().tick();
        click(w->find<QWidget>(ScreenId::Protagonisti, "ascolta"));
        voce->finisci();
        QCOMPARE(m->esercizio().trascorso().tick(), trascorso);
        QVERIFY(m->clock()->isActive());
        m->tick();
        QCOMPARE(m->esercizio().trascorso().tick(), trascorso + 1);
        QCOMPARE(m->esercizio().giuste() + m->esercizio().sbagliate(), 0);
    }
};

QTEST_MAIN(TestAscolta)
#include "tst_ascolta.moc"
