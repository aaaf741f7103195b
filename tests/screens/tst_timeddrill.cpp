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
    static std::pair<int, int> orologio(TimedDrill* drill) {
        if (auto* c = qobject_cast<SettoriScreen*>(drill))
            return {c->gioco().posTempo(), c->gioco().sbagliate()};
        const auto& m = qobject_cast<ProtagonistiScreen*>(drill)->esercizio();
        return {m.posTempo(), m.sbagliate()};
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
        w.random.script({0.3, 0.6});
        w.show(ScreenId::Menu);
        QTest::mouseClick(w.find<QWidget>(ScreenId::Menu, apri), Qt::LeftButton);
        auto* drill = w.navigator.screen<TimedDrill>(id);
        QCOMPARE(w.displayed(), id);
        QTest::mouseClick(w.find<Label>(id, "Label4"), Qt::LeftButton);
        drill->Timer1_Timer();
        const auto prima = orologio(drill);

        // Longer than the whole bar: counted, these ticks would score a time-out.
        w.dialogs.whileShown = [drill] {
            for (int i = 0; i < 200; ++i)
                drill->Timer1_Timer();
        };
        w.dialogs.message("Un messaggio qualsiasi.", Dialogs::Icon::Warning, {});
        QCOMPARE(orologio(drill), prima);
        QVERIFY(drill->timer1()->isActive());

        w.dialogs.whileShown = nullptr;
        drill->Timer1_Timer();
        QVERIFY(orologio(drill).first > prima.first);
        QCOMPARE(orologio(drill).second, prima.second);
    }
};

QTEST_MAIN(TestTimedDrill)
#include "tst_timeddrill.moc"
