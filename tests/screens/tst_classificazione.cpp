/*
 * Exercises the classification game against a real SQLite archive in a temporary folder, a fixed
 * clock and a scripted random source; in this game each drawn item must be put in one of three
 * sectors. Each test first scripts the random values. It then builds a game with nuovoGioco
 * (prepared and waiting for the start prompt) or giocoAvviato (also started). It drives the game
 * with passaTempo ticks, sector clicks, pause, leave and return calls. Results are checked on the
 * game's counters and visibility flags, the archive row, the stored answers and the pupil's
 * extra-time preferences. Because init opens a new archive file for every test, no counts carry
 * over between tests.
 */
#include "archive/PreferenzeAlunno.h"
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "data/Mestieri.h"
#include "fakes/FixedToday.h"
#include "fakes/ScriptedRandom.h"
#include "rules/settori/Classificazione.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The random value that draws item n (1 to 80).
double voce(int n) {
    // Takes the middle of item n's slice when [0,1) is cut into Conteggio equal parts, so the
    // value falls well inside that item's range: with 80 items, voce(1) is 0.5/80 = 0.00625 and
    // voce(80) is 79.5/80 = 0.99375.
    return (n - 0.5) / Mestieri::Conteggio;
}

// The first item of each sector, to answer right or wrong at will.
int itemDelSettore(int settore) {
    // Voci is zero-based while items are numbered from 1, hence n - 1; the result is 0 when no
    // item has that sector.
    for (int n = 1; n <= Mestieri::Conteggio; ++n)
        if (Mestieri::Voci[n - 1].settore == settore)
            return n;
    return 0;
}

// Maps each sector to a different one of 1 to 3 (1 gives 2, 2 gives 3, 3 gives 1), so passing the
// right sector always yields a wrong answer.
int sbagliato(int giusto) {
    return giusto % 3 + 1;
}
} // namespace

class TestClassificazione : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The game dates its archive records from this clock, so the date fields can be compared
    // exactly.
    FixedToday today{QDate(2026, 12, 12)};
    std::unique_ptr<SqliteArchive> archive;
    // Built on *archive, so it must be destroyed before the archive; cleanup keeps that order.
    std::unique_ptr<PreferenzeAlunni> preferenze;
    // Each value handed to the game comes from the list last given to script; draws() reports how
    // many have been taken.
    ScriptedRandom random;
    // Restored by init because one test clears it to play without a pupil.
    QString nome = QStringLiteral("ROSSI MARIO");
    // Numbers the archive files, so each test opens a new file in the shared temporary folder.
    int archivi = 0;

    std::unique_ptr<Classificazione> nuovoGioco() {
        auto g = std::make_unique<Classificazione>(random, *archive, *preferenze, nome);
        // prepara already draws the first item and leaves the game in Attesa; nothing is scored
        // until inizia.
        g->prepara();
        return g;
    }

    std::unique_ptr<Classificazione> giocoAvviato() {
        auto g = nuovoGioco();
        g->inizia();
        return g;
    }

    // Each call is one clock tick; the tests count the time limit in ticks, 75 of them at normal
    // time.
    void ticks(Classificazione& g, int n) {
        for (int i = 0; i < n; ++i)
            g.passaTempo();
    }

private slots:
    void init() {
        archive = std::make_unique<SqliteArchive>(today);
        QCOMPARE(archive->open(dir.filePath(QStringLiteral("a%1.sqlite").arg(++archivi))),
                 SqliteArchive::OpenError::None);
        preferenze = std::make_unique<PreferenzeAlunni>(*archive);
        // Gives every test a valid opening draw even if it scripts nothing.
        random.script({voce(1)});
        nome = QStringLiteral("ROSSI MARIO");
    }

    void cleanup() {
        // Preferences refer to the archive, so they go first.
        preferenze.reset();
        archive.reset();
    }

    void tableIsComplete() {
        // Indexed directly by sector, so slot 0 stays unused and the three counts must add up to
        // all 80 items.
        int perSettore[4] = {0, 0, 0, 0};
        for (const auto& v : Mestieri::Voci) {
            QVERIFY(v.settore >= 1 && v.settore <= 3);
            QVERIFY(qstrlen(v.testo) > 0);
            ++perSettore[v.settore];
        }
        QCOMPARE(perSettore[1], 17);
        QCOMPARE(perSettore[2], 26);
        QCOMPARE(perSettore[3], 37);
        // Voci[16] is item 17 and Voci[79] is item 80, the items used by the next test.
        QCOMPARE(QString::fromUtf8(Mestieri::Voci[16].testo), "È un infermiere");
        QCOMPARE(QString::fromUtf8(Mestieri::Voci[79].testo),
                 "Fa le pulizie nel mio condominio (e in altri...)");
    }

    void drawNeverRepeatsThePreviousItem() {
        // Item 17 opens the game. On the first click both draws of 17 equal the item on show and
        // are dropped, then 4 is taken. On the second click 4 is dropped and 80 is taken. Only the
        // item on show is excluded, which is why 17 is accepted again further down.
        random.script({voce(17), voce(17), voce(17), voce(4), voce(4), voce(80)});
        auto g = giocoAvviato();
        QCOMPARE(g->numero(), 17);
        QCOMPARE(g->testo(), "È un infermiere");
        g->scegliSettore(3);
        // Two draws of 17 again are thrown away.
        QCOMPARE(g->numero(), 4);
        QCOMPARE(g->precedente(), 4);
        // One draw for the opening item plus three for the first click.
        QCOMPARE(random.draws(), 4);
        g->scegliSettore(1);
        QCOMPARE(g->numero(), 80);
        // Once item 80 is on show, item 17 may come back.
        random.script({voce(80), voce(17)});
        g->scegliSettore(3);
        QCOMPARE(g->numero(), 17);
    }

    void clockTimesOutOnTheSeventySixthTick() {
        // The first 10 opens the game; after the time-out another 10 matches the item on show and
        // is dropped, so 33 follows.
        random.script({voce(10), voce(10), voce(33)});
        auto g = giocoAvviato();
        QCOMPARE(g->stato(), Classificazione::Stato::InCorso);
        for (int tick = 1; tick <= 75; ++tick) {
            g->passaTempo();
            QCOMPARE(g->trascorso().tick(), double(tick));
            QCOMPARE(g->barra()->tick(), double(tick));
        }
        QCOMPARE(g->sbagliate(), 0);
        QCOMPARE(g->numero(), 10);

        // The 76th tick goes past the 75-tick limit: the item counts as wrong and a new one is
        // drawn, and elapsed time and bar reset while the clock keeps running.
        g->passaTempo();
        QCOMPARE(g->sbagliate(), 1);
        QCOMPARE(g->giuste(), 0);
        QCOMPARE(g->numero(), 33);
        QCOMPARE(g->trascorso().tick(), 0.0);
        QVERIFY(!g->barra());
        QVERIFY(g->orologioAttivo());

        // The bar starts again from its beginning.
        g->passaTempo();
        QCOMPARE(g->barra()->tick(), 1.0);
    }

    // Extra time stretches each item by its factor, the bar moving by the same share; without a
    // limit the bar never moves and nothing times out. The recorded result carries the time.
    void extraTimeStretchesEveryItem_data() {
        QTest::addColumn<TempoDisteso>("tempo");
        QTest::addColumn<int>("tickScaduto"); // 0: never
        // The bar after ten ticks, on a scale that moves 50 whole units a tick; -1: no bar.
        QTest::addColumn<int>("dopoDieci");
        // Worked: 75 ticks stretched by 1.5 is 112.5, so tick 113 is the first past the limit;
        // stretched by 2 it is 150, so 151. After ten ticks the bar reads 10 × 50 = 500 at normal
        // time, 500 / 1.5 ≈ 333 and 500 / 2 = 250.
        QTest::newRow("normale") << TempoDisteso::Normale << 76 << 500;
        QTest::newRow("1,5×") << TempoDisteso::UnoEMezzo << 113 << 333;
        QTest::newRow("2×") << TempoDisteso::Doppio << 151 << 250;
        QTest::newRow("senza limite") << TempoDisteso::SenzaLimite << 0 << -1;
    }
    void extraTimeStretchesEveryItem() {
        QFETCH(TempoDisteso, tempo);
        QFETCH(int, tickScaduto);
        QFETCH(int, dopoDieci);
        PreferenzeAlunno p;
        p.tempo = tempo;
        QVERIFY(preferenze->scrivi(nome, p));
        random.script({voce(10), voce(10), voce(33)});
        auto g = giocoAvviato();
        QCOMPARE(g->tempo(), tempo);
        ticks(*g, 10);
        QCOMPARE(g->barra() ? int(g->barra()->scala(50)) : -1, dopoDieci);
        // With no limit the test still runs 1000 ticks in all and expects no time-out.
        const int limite = tickScaduto ? tickScaduto : 1000;
        // Ten ticks are already spent, so this stops one tick short of the time-out.
        ticks(*g, limite - 11);
        QCOMPARE(g->sbagliate(), 0);
        g->passaTempo();
        QCOMPARE(g->sbagliate(), tickScaduto ? 1 : 0);

        // Answering records a result, and the extra-time mark is set for this exercise only, as
        // the Protagonisti check shows.
        g->scegliSettore(1);
        QCOMPARE(preferenze->tempoDelRisultato(nome, EsercizioATempo::Classificazione), tempo);
        QCOMPARE(preferenze->conTempoDisteso(nome, EsercizioATempo::Protagonisti), false);
    }

    // A pupil who goes back to normal time loses the mark with the next result.
    void normalTimeClearsTheMark() {
        PreferenzeAlunno p;
        p.tempo = TempoDisteso::Doppio;
        QVERIFY(preferenze->scrivi(nome, p));
        // 10 opens the game, 33 comes after the first click, 10 after the second and 33 after the
        // third.
        random.script({voce(10), voce(33), voce(10), voce(33)});
        auto g = giocoAvviato();
        g->scegliSettore(1);
        QVERIFY(preferenze->conTempoDisteso(nome, EsercizioATempo::Classificazione));
        // Preferences return to normal while item 33, drawn under double time, is still on show.
        QVERIFY(preferenze->scrivi(nome, PreferenzeAlunno{}));
        // The item on show was given the extra time; the next one is not.
        g->scegliSettore(1);
        QVERIFY(preferenze->conTempoDisteso(nome, EsercizioATempo::Classificazione));
        // The time setting is read again at each draw, so item 10, drawn after this click, runs at
        // normal time.
        QCOMPARE(g->tempo(), TempoDisteso::Normale);
        g->scegliSettore(1);
        QVERIFY(!preferenze->conTempoDisteso(nome, EsercizioATempo::Classificazione));
    }

    // Time-outs before and after the last click both reach the archive at once.
    void timeOutsAreRecordedAtOnce() {
        // A sector-1 item comes first and last, with item 50 in the middle answered with its own
        // sector.
        const int primario = itemDelSettore(1);
        random.script({voce(primario), voce(50), voce(primario)});
        auto g = giocoAvviato();
        auto campo = [this](const char* name) {
            return archive->row(nome).value->field(name).toInt();
        };
        // The time-out alone writes the row: 0 right, 1 wrong, 0%.
        ticks(*g, 76);
        QVERIFY(archive->row(nome).value);
        QCOMPARE(campo("classigiu"), 0);
        QCOMPARE(campo("classisb"), 1);
        QCOMPARE(campo("classi%"), 0);
        QCOMPARE(archive->row(nome).value->field("classidata").toDate(), QDate(2026, 12, 12));

        QCOMPARE(g->numero(), 50);
        g->scegliSettore(Mestieri::Voci[49].settore);
        QCOMPARE(campo("classigiu"), 1);
        // 1 right of 2 gives 50%; after the next time-out, 1 of 3 gives 33%.
        QCOMPARE(campo("classi%"), 50);
        ticks(*g, 76);
        QCOMPARE(campo("classigiu"), 1);
        QCOMPARE(campo("classisb"), 2);
        QCOMPARE(campo("classi%"), 33);
    }

    void nothingHappensBeforeTheStartPrompt() {
        // prepara has already taken item 5; 6 is never reached because nothing counts before
        // inizia.
        random.script({voce(5), voce(6)});
        auto g = nuovoGioco();
        QCOMPARE(g->stato(), Classificazione::Stato::Attesa);
        QCOMPARE(g->numero(), 5);
        QVERIFY(g->avvioVisibile());
        QVERIFY(!g->stopVisibile());
        QVERIFY(!g->goVisibile());
        QVERIFY(!g->settoriAbilitati());
        QVERIFY(g->orologioAttivo());
        // Ticks, a click and a pause before the start are all ignored, and nothing reaches the
        // archive.
        ticks(*g, 1000);
        g->scegliSettore(2);
        g->pausa();
        QCOMPARE(g->trascorso().tick(), 0.0);
        QVERIFY(!g->barra());
        QCOMPARE(g->numero(), 5);
        QCOMPARE(g->giuste() + g->sbagliate(), 0);
        QVERIFY(!archive->row(nome).value.has_value());

        g->inizia();
        QVERIFY(!g->avvioVisibile());
        QVERIFY(g->stopVisibile());
        QVERIFY(g->settoriAbilitati());
        g->passaTempo();
        QCOMPARE(g->barra()->tick(), 1.0);
    }

    void clickWhilePausedScoresAndResumes() {
        // A sector-2 item, so the click on sector 2 while paused is right.
        const int secondario = itemDelSettore(2);
        random.script({voce(secondario), voce(70)});
        auto g = giocoAvviato();
        ticks(*g, 20);
        g->pausa();
        QCOMPARE(g->stato(), Classificazione::Stato::Pausa);
        QVERIFY(g->goVisibile());
        QVERIFY(!g->stopVisibile());
        QVERIFY(!g->orologioAttivo());
        // Ticks are ignored while paused, so elapsed time and bar stay at 20.
        ticks(*g, 100);
        QCOMPARE(g->trascorso().tick(), 20.0);
        QCOMPARE(g->barra()->tick(), 20.0);

        // A click while paused both scores and resumes; the new item starts from zero and the row
        // shows 1 of 1, 100%.
        g->scegliSettore(2);
        QCOMPARE(g->giuste(), 1);
        QCOMPARE(g->stato(), Classificazione::Stato::InCorso);
        QVERIFY(g->stopVisibile());
        QVERIFY(!g->goVisibile());
        QVERIFY(g->orologioAttivo());
        QCOMPARE(g->trascorso().tick(), 0.0);
        QVERIFY(!g->barra());
        QCOMPARE(g->numero(), 70);
        QCOMPARE(archive->row(nome).value->field("classi%").toInt(), 100);

        // STOP then GO resumes where the bar was.
        ticks(*g, 3);
        g->pausa();
        g->via();
        QVERIFY(g->orologioAttivo());
        g->passaTempo();
        // Three ticks before STOP plus one after GO.
        QCOMPARE(g->trascorso().tick(), 4.0);
    }

    void recordsRunningTotalsAfterEveryClick_data() {
        QTest::addColumn<int>("giuste");
        QTest::addColumn<int>("sbagliate");
        QTest::addColumn<int>("percento");
        // Worked: 1 right of 3 gives 33; 97 or 3 right with none wrong both give 100.
        QTest::newRow("97 right") << 97 << 0 << 100;
        QTest::newRow("3 right") << 3 << 0 << 100;
        QTest::newRow("1 right, 2 wrong") << 1 << 2 << 33;
    }

    void recordsRunningTotalsAfterEveryClick() {
        QFETCH(int, giuste);
        QFETCH(int, sbagliate);
        QFETCH(int, percento);
        // Alternate two items of known sectors so that no draw is thrown away.
        const int a = itemDelSettore(1);
        const int b = itemDelSettore(3);
        QList<double> valori;
        // One value for the opening item plus one per click, hence <=.
        for (int i = 0; i <= giuste + sbagliate; ++i)
            valori << voce(i % 2 ? b : a);
        random.script(valori);
        auto g = giocoAvviato();
        for (int i = 0; i < giuste + sbagliate; ++i) {
            const int giusto = g->rispostaGiusta();
            // The first giuste clicks answer rightly, the rest with the other sector from
            // sbagliato.
            g->scegliSettore(i < giuste ? giusto : sbagliato(giusto));
        }
        QCOMPARE(g->giuste(), giuste);
        QCOMPARE(g->sbagliate(), sbagliate);
        const auto row = archive->row(nome).value;
        QVERIFY(row);
        QCOMPARE(row->field("classigiu").toInt(), giuste);
        QCOMPARE(row->field("classisb").toInt(), sbagliate);
        QCOMPARE(row->field("classi%").toInt(), percento);
        QCOMPARE(row->field("classidata").toDate(), QDate(2026, 12, 12));
        // Only this exercise's fields are written; another exercise's score stays empty.
        QVERIFY(row->field("sistema%").isNull());
    }

    void leavingAndComingBackDrawsANewItemAndKeepsCounters() {
        // 8 opens the game; after the click 8 is dropped and 9 drawn; after 9 times out, 9 is
        // dropped and 30 drawn.
        random.script({voce(8), voce(8), voce(9), voce(9), voce(30)});
        auto g = giocoAvviato();
        g->scegliSettore(2); // item 8 is secondary: right
        ticks(*g, 76);       // item 9 times out
        QCOMPARE(g->numero(), 30);
        ticks(*g, 12);

        // Leaving stops the clock and clears the elapsed time and bar.
        g->fermaGioco();
        QCOMPARE(g->stato(), Classificazione::Stato::Fuori);
        QVERIFY(!g->orologioAttivo());
        QVERIFY(g->stopVisibile());
        QVERIFY(!g->goVisibile());
        QCOMPARE(g->trascorso().tick(), 0.0);
        QVERIFY(!g->barra());

        // On return, 30 matches the item left on show and is dropped, so 61 appears while both
        // counters stay at 1.
        random.script({voce(30), voce(61)});
        g->riprendi();
        QCOMPARE(g->stato(), Classificazione::Stato::InCorso);
        QCOMPARE(g->numero(), 61);
        QVERIFY(g->orologioAttivo());
        QCOMPARE(g->giuste(), 1);
        QCOMPARE(g->sbagliate(), 1);
        g->passaTempo();
        QCOMPARE(g->barra()->tick(), 1.0);

        // Leaving while paused comes back running too.
        g->pausa();
        g->fermaGioco();
        g->riprendi();
        QCOMPARE(g->stato(), Classificazione::Stato::InCorso);
        QVERIFY(g->orologioAttivo());
    }

    void leavingBeforeTheStartKeepsTheClockOffUntilTheFirstAnswer() {
        random.script({voce(12), voce(40)});
        auto g = nuovoGioco();
        // Leaving before the start keeps item 12 and the Attesa state, but STOP shows and the
        // clock is off.
        g->fermaGioco();
        g->riprendi();
        QCOMPARE(g->stato(), Classificazione::Stato::Attesa);
        QCOMPARE(g->numero(), 12);
        QVERIFY(g->avvioVisibile());
        QVERIFY(g->stopVisibile());
        QVERIFY(!g->orologioAttivo());

        // After inizia the clock stays off through ten ticks; only the first answer starts it.
        g->inizia();
        ticks(*g, 10);
        QVERIFY(!g->barra());
        g->scegliSettore(1);
        QCOMPARE(g->giuste(), 1);
        QVERIFY(g->orologioAttivo());
        g->passaTempo();
        QCOMPARE(g->barra()->tick(), 1.0);
    }

    void withoutAPupilNothingIsRecordedAndTheItemStays() {
        nome.clear();
        random.script({voce(3), voce(44)});
        auto g = giocoAvviato();
        ticks(*g, 5);
        // Without a pupil, a right click does not draw: item 3 stays and only its time resets,
        // while a time-out still draws item 44.
        g->scegliSettore(1);
        QCOMPARE(g->giuste(), 1);
        QCOMPARE(g->numero(), 3);
        QCOMPARE(g->trascorso().tick(), 0.0);
        QVERIFY(g->orologioAttivo());
        QVERIFY(archive->names().value.isEmpty());
        ticks(*g, 76);
        QCOMPARE(g->numero(), 44);
    }
    // Every answer of a run is kept under its item's id, with the time it took and the extra
    // time it was given, and the run is one attempt whose score follows the answers.
    void answersKeptWithTheirTime_data() {
        QTest::addColumn<TempoDisteso>("tempo");
        QTest::addColumn<std::optional<double>>("fattore");
        QTest::addColumn<std::optional<int>>("primo");
        // Each tick counts as 150 ms, recorded unstretched, so 20 ticks give 3000 ms at both
        // normal and double time. The factor stores the stretch given, and with no limit neither
        // time nor factor is kept.
        QTest::newRow("normale") << TempoDisteso::Normale << std::optional(1.0)
                                 << std::optional(20 * 150);
        QTest::newRow("2×") << TempoDisteso::Doppio << std::optional(2.0)
                            << std::optional(20 * 150);
        QTest::newRow("senza limite")
            << TempoDisteso::SenzaLimite << std::optional<double>() << std::optional<int>();
    }
    void answersKeptWithTheirTime() {
        QFETCH(TempoDisteso, tempo);
        QFETCH(std::optional<double>, fattore);
        QFETCH(std::optional<int>, primo);
        PreferenzeAlunno p;
        p.tempo = tempo;
        QVERIFY(preferenze->scrivi(nome, p));
        random.script({voce(10), voce(33), voce(50)});
        auto g = giocoAvviato();
        ticks(*g, 20);
        g->scegliSettore(Mestieri::Voci[9].settore);
        ticks(*g, 5);
        // Item 33 is answered wrongly after five more ticks, 750 ms.
        g->scegliSettore(sbagliato(Mestieri::Voci[32].settore));

        // Kept across the second run below, to show that a new game adds an attempt instead of
        // extending this one.
        const ArchivioRisposte risposte(*archive);
        const auto tentativi = risposte.tentativi(nome, "classi").value;
        QCOMPARE(tentativi.size(), 1);
        QCOMPARE(tentativi.first().giusti, 1);
        QCOMPARE(tentativi.first().su, 2);
        const QList<Risposta> date = risposte.risposte(tentativi.first().id).value;
        QCOMPARE(date.size(), 2);
        // Item ids are "c." followed by the item number; the answer stored is the chosen sector
        // number as text.
        QCOMPARE(date.at(0).voce, "c.10");
        QCOMPARE(date.at(0).risposta, QString::number(Mestieri::Voci[9].settore));
        QVERIFY(date.at(0).giusta);
        QCOMPARE(date.at(0).millisecondi, primo);
        QCOMPARE(date.at(0).fattoreTempo, fattore);
        QCOMPARE(date.at(1).voce, "c.33");
        QVERIFY(!date.at(1).giusta);
        QCOMPARE(date.at(1).millisecondi, primo ? std::optional(5 * 150) : std::nullopt);

        // A new run is an attempt of its own.
        random.script({voce(7)});
        auto again = giocoAvviato();
        again->scegliSettore(1);
        QCOMPARE(risposte.tentativi(nome, "classi").value.size(), 2);
    }
};

// Starts without a GUI application object, since no widgets are shown here.
QTEST_GUILESS_MAIN(TestClassificazione)
#include "tst_classificazione.moc"
