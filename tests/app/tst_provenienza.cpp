/*
 * Checks ritorno, which picks where a screen's back action leads from the screen being left and
 * the pupil's origin. That origin is either a lesson page, numbered from 1, or another screen.
 * Each row gives the screen, the origin and the expected destination. Most fallbacks lead to the
 * menu: a lesson without a questionnaire, an origin the screen does not return to, no origin at
 * all, or a page past the lessons.
 */
#include "app/Provenienza.h"
#include "data/PagineLezione.h"

#include <QTest>

// Needed so that ScreenId and Provenienza can be QTest data columns.
Q_DECLARE_METATYPE(ScreenId)
Q_DECLARE_METATYPE(Provenienza)

namespace {
// Turns a lesson tag into its page origin: the tag's index in PagineLezione plus one, so the first
// entry is page 1. An unknown tag stops the run through qFatal.
Provenienza lezione(std::string_view tag) {
    for (std::size_t i = 0; i < PagineLezione.size(); ++i)
        if (PagineLezione[i].tag == tag)
            return Provenienza::pagina(int(i) + 1);
    qFatal("no lesson page %s", tag.data());
}
Provenienza da(ScreenId screen) {
    return Provenienza::schermata(screen);
}
} // namespace

// Where every screen's "Torno" leads, by where the pupil came from.
class TestProvenienza : public QObject {
    Q_OBJECT
private slots:
    void ritornoDa_data() {
        QTest::addColumn<ScreenId>("from");
        QTest::addColumn<Provenienza>("came");
        QTest::addColumn<Provenienza>("back");
        const Provenienza menu = da(ScreenId::Menu);

        QTest::newRow("questionario, lesson with a questionnaire")
            << ScreenId::Questionario << lezione("Bilance") << lezione("Bilance");
        QTest::newRow("questionario, Settori1 as the lessons list it")
            << ScreenId::Questionario << lezione("Settori1") << lezione("Settori1");
        // A lesson page without a questionnaire gives the questionnaire nothing to go back to, so
        // it returns to the menu.
        QTest::newRow("questionario, lesson without one")
            << ScreenId::Questionario << lezione("Storia1") << menu;
        QTest::newRow("questionario, statistics")
            << ScreenId::Questionario << da(ScreenId::Statistiche) << da(ScreenId::Statistiche);
        QTest::newRow("questionario, results")
            << ScreenId::Questionario << da(ScreenId::Risultati) << menu;
        QTest::newRow("questionario, nowhere") << ScreenId::Questionario << Provenienza() << menu;

        QTest::newRow("risultati, lesson")
            << ScreenId::Risultati << lezione("Sommersa") << lezione("Sommersa");
        QTest::newRow("risultati, lesson without a questionnaire")
            << ScreenId::Risultati << lezione("Settori4") << menu;
        // The results screen goes back to each of these screens as it was reached from it.
        for (ScreenId s : {ScreenId::Statistiche, ScreenId::Questionario, ScreenId::Menu,
                           ScreenId::Settori, ScreenId::Protagonisti})
            QTest::addRow("risultati, %s", qPrintable(screenName(s)))
                << ScreenId::Risultati << da(s) << da(s);
        // Coming from the results screen itself gives no loop back to it, only the menu.
        QTest::newRow("risultati, itself")
            << ScreenId::Risultati << da(ScreenId::Risultati) << menu;
        QTest::newRow("risultati, schema") << ScreenId::Risultati << da(ScreenId::Schema) << menu;

        // Of the sector pages, only the one that opens the game is a place the sectors screen
        // returns to.
        QTest::newRow("settori, the page that opens the game")
            << ScreenId::Settori << lezione("Settori4") << lezione("Settori4");
        QTest::newRow("settori, another sector page")
            << ScreenId::Settori << lezione("Settori1") << menu;
        QTest::newRow("settori, results")
            << ScreenId::Settori << da(ScreenId::Risultati) << da(ScreenId::Risultati);
        QTest::newRow("settori, menu") << ScreenId::Settori << menu << menu;

        QTest::newRow("protagonisti, schema")
            << ScreenId::Protagonisti << da(ScreenId::Schema) << da(ScreenId::Schema);
        QTest::newRow("protagonisti, results")
            << ScreenId::Protagonisti << da(ScreenId::Risultati) << da(ScreenId::Risultati);
        QTest::newRow("protagonisti, a lesson")
            << ScreenId::Protagonisti << lezione("Lavoro") << menu;

        // Page 20 stands past the lessons list and falls back to the menu.
        QTest::newRow("a page out of range")
            << ScreenId::Questionario << Provenienza::pagina(20) << menu;
        QTest::newRow("statistiche always to the menu")
            << ScreenId::Statistiche << da(ScreenId::Questionario) << menu;
    }
    void ritornoDa() {
        QFETCH(ScreenId, from);
        QFETCH(Provenienza, came);
        QFETCH(Provenienza, back);
        // Both parts of the result are compared, page number and screen, so a page origin and a
        // screen origin cannot pass for each other.
        const Provenienza got = ritorno(from, came);
        QCOMPARE(got.pagina(), back.pagina());
        QCOMPARE(got.screen(), back.screen());
    }
};

QTEST_GUILESS_MAIN(TestProvenienza)
#include "tst_provenienza.moc"
