/*
 * Checks that a message box shown during a timed drill freezes the drill's clock and wrong-answer
 * count without stopping its timer, on both the classification and the protagonists screens.
 */
#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/menu/MenuScreen.h"
#include "screens/protagonisti/ProtagonistiScreen.h"
#include "screens/settori/SettoriScreen.h"

#include <QTimer>

// What the two timed drills share beyond their own rules.
class TestTimedDrill : public QObject {
    Q_OBJECT

    // The drill's clock position and wrong answers, which a counted tick would change.
    static std::pair<double, int> orologio(TimedDrill* drill) {
        if (auto* c = qobject_cast<SettoriScreen*>(drill))
            return {c->gioco().trascorso().tick(), c->gioco().sbagliate()};
        const auto& m = qobject_cast<ProtagonistiScreen*>(drill)->esercizio();
        return {m.trascorso().tick(), m.sbagliate()};
    }

private slots:
    void aMessageHoldsTheClock_data() {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("apri");
        QTest::newRow("classification") << ScreenId::Settori << "settori";
        QTest::newRow("protagonists") << ScreenId::Protagonisti << "protagonisti";
    }
    void aMessageHoldsTheClock() {
        QFETCH(ScreenId, id);
        QFETCH(QString, apri);
        TestWorld w;
        w.session.nomeAlunno = "VERDI ANNA";
        // Scripts the random values the drill draws, so each run starts the same way.
        w.random.script({0.3, 0.6});
        w.show(ScreenId::Menu);
        QTest::mouseClick(w.find<QWidget>(ScreenId::Menu, apri), Qt::LeftButton);
        auto* drill = w.navigator.screen<TimedDrill>(id);
        QCOMPARE(w.displayed(), id);
        // Clicking the avvio label starts the drill, and one tick sets the reference point for the
        // clock and the wrong answers.
        QTest::mouseClick(w.find<Label>(id, "avvio"), Qt::LeftButton);
        drill->tick();
        const auto prima = orologio(drill);

        // Longer than the whole bar: counted, these ticks would score a time-out.
        w.dialogs.whileShown = [drill] {
            for (int i = 0; i < 200; ++i)
                drill->tick();
        };
        w.dialogs.message("Un messaggio qualsiasi.", Dialogs::Icon::Warning, {});
        // While the message was up, all 200 ticks were ignored: neither value moved, yet the timer
        // kept running.
        QCOMPARE(orologio(drill), prima);
        QVERIFY(drill->clock()->isActive());

        w.dialogs.whileShown = nullptr;
        // With no message shown a tick counts again, advancing the clock but adding no wrong
        // answer.
        drill->tick();
        QVERIFY(orologio(drill).first > prima.first);
        QCOMPARE(orologio(drill).second, prima.second);
    }
};

QTEST_MAIN(TestTimedDrill)
#include "tst_timeddrill.moc"
