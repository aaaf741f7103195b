/*
 * Tests the market exercise, in which each statement shown must be matched to a protagonist whose
 * code runs from 1 to 8, against a ticking clock. Each test builds the exercise on a fresh SQLite
 * file and a scripted random source. It drives the exercise through prepara, inizia, answers and
 * passaTempo ticks, then reads the pupil's row back through campo. The scripted draws decide which
 * statement appears, so giusta and sbagliata work out the right index, and a wrong one, from the
 * statement table. Scores go into the "sistema" fields of the row, and each answer goes into the
 * answer archive.
 */
#include "archive/PreferenzeAlunno.h"
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "data/Protagonisti.h"
#include "fakes/FixedToday.h"
#include "fakes/ScriptedRandom.h"
#include "rules/protagonisti/EsercizioMercato.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestEsercizioMercato : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Fixed clock handed to the archive, so every date written into the row is the same on each
    // run.
    FixedToday today_;
    std::unique_ptr<SqliteArchive> archive_;
    std::unique_ptr<PreferenzeAlunni> preferenze_;
    // Every statement choice takes the next scripted value as floor(value × 47) + 1, so 0.5 shows
    // statement 24 and 0.0 shows statement 1.
    ScriptedRandom random_;
    QString nome_ = QStringLiteral("ROSSI MARIO");

    // Draws that never repeat: statements 43, 5, 43, 5, ...
    void alterna(int draws = 400) {
        // Even positions get 0.9 and odd ones 0.1, so no draw equals the one before and no redraw
        // is needed; 400 values outlast any run here.
        QList<double> values;
        for (int i = 0; i < draws; ++i)
            values << (i % 2 ? 0.1 : 0.9);
        random_.script(values);
    }
    // prepara alone leaves the protagonists disabled and the clock idle; inizia passes the start
    // prompt, draws the first statement and starts the clock.
    std::unique_ptr<EsercizioMercato> avviato() {
        auto e = std::make_unique<EsercizioMercato>(random_, *archive_, *preferenze_, nome_);
        e->prepara();
        e->inizia();
        return e;
    }
    // Answer codes run from 1 to 8 while protagonists are chosen by index, so code 3 means index
    // 2.
    static int giusta(const EsercizioMercato& e) { return e.risposte()[e.numero()] - 1; }
    // Any index other than the right one: 1 when the right one is 0, otherwise 0.
    static int sbagliata(const EsercizioMercato& e) { return giusta(e) == 0 ? 1 : 0; }
    // Without a row the result is a null QVariant, so toInt gives 0 before anything has been
    // written.
    QVariant campo(const char* name) const {
        const auto row = archive_->row(nome_).value;
        return row ? row->field(QString::fromLatin1(name)) : QVariant();
    }

private slots:
    void init() {
        // Each test function gets its own database file in the temporary directory, so rows
        // written by one test never show up in another.
        archive_ = std::make_unique<SqliteArchive>(today_);
        QVERIFY(archive_->open(
                    dir_.filePath(QTest::currentTestFunction() + QStringLiteral(".sqlite"))) ==
                SqliteArchive::OpenError::None);
        preferenze_ = std::make_unique<PreferenzeAlunni>(*archive_);
        // Restored because noNameWritesNothingAndKeepsTheStatement empties it.
        nome_ = QStringLiteral("ROSSI MARIO");
        // Rescripted in each test because every test consumes draws and some replace the script.
        alterna();
    }
    void cleanup() {
        // preferenze_ was built on *archive_, so it is released before that archive.
        preferenze_.reset();
        archive_.reset();
    }

    // Statements live in slots 1 to 47; slots 48 to 50 are empty, with code 0.
    void statementTable() {
        auto e = avviato();
        QCOMPARE(e->testi()[1],
                 QString("Ne fa parte chiunque faccia degli acquisti di merci e servizi"));
        QCOMPARE(e->testi()[13],
                 QString("Deposita i suoi risparmi nelle banche, o li affida ad altre società "
                         "finanziarie"));
        QCOMPARE(e->risposte()[13], 2);
        QCOMPARE(e->testi()[47], QString("Tiene il conto della popolazione, con i censimenti"));
        QCOMPARE(e->risposte()[47], 8);
        for (int slot : {48, 49, 50}) {
            QVERIFY(e->testi()[slot].isEmpty());
            QCOMPARE(e->risposte()[slot], 0);
        }
        // Codes 1 to 8 only, and every protagonist has statements.
        QSet<int> codici;
        for (const Affermazione& a : Affermazioni)
            codici << a.risposta;
        QCOMPARE(codici, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void beforeTheStartNothingAnswers() {
        // Draw count before the exercise exists, compared at the end to show that nothing before
        // inizia took a draw.
        const int draws = random_.draws();
        EsercizioMercato e(random_, *archive_, *preferenze_, nome_);
        e.prepara();
        // Before inizia a fixed opening text shows, only the start prompt is visible, and the
        // later ticks and click score nothing.
        QCOMPARE(e.testo(), QString("Raccoglie i risparmi dei cittadini e delle società"));
        QVERIFY(!e.protagonistiAbilitati());
        QVERIFY(e.avvioVisibile());
        QVERIFY(!e.goVisibile() && !e.stopVisibile());
        e.riavviaOrologio(); // the main menu starts the clock, which idles until the start
        for (int i = 0; i < 200; ++i)
            e.passaTempo();
        e.scegliProtagonista(0);
        QCOMPARE(e.sbagliate(), 0);
        QCOMPARE(e.giuste(), 0);
        QVERIFY(!e.barra());
        QCOMPARE(random_.draws(), draws);
    }

    // Traced with floor(value × 47) + 1: 0.99999 gives 47 and 0.0 gives 1. In the middle row the
    // two 0.5 draws after the first give 24 again, both are discarded, and 0.2 gives 10.
    void drawNeverRepeatsNorLeavesTheTable_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("highest value is 47") << QList<double>{0.99999, 0.0} << QList<int>{47, 1};
        QTest::newRow("repeat drawn again")
            << QList<double>{0.5, 0.5, 0.5, 0.2} << QList<int>{24, 10};
        QTest::newRow("lowest value is 1") << QList<double>{0.0, 0.03} << QList<int>{1, 2};
    }
    // A wrong answer forces the next draw without scoring a right one; afterwards precedente
    // equals the statement now shown.
    void drawNeverRepeatsNorLeavesTheTable() {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, shown);
        random_.script(values);
        auto e = avviato();
        QCOMPARE(e->numero(), shown[0]);
        QCOMPARE(e->testo(), e->testi()[shown[0]]);
        e->scegliProtagonista(sbagliata(*e));
        QCOMPARE(e->numero(), shown[1]);
        QCOMPARE(e->precedente(), shown[1]);
        QCOMPARE(e->testo(), e->testi()[shown[1]]);
    }

    // At normal speed each passaTempo moves the bar one tick. Ticks 1 to 147 only move it; tick
    // 148 counts a wrong answer, removes the bar, draws a new statement and restarts the clock
    // from 0.
    void clockTimesOutOnTick148() {
        auto e = avviato();
        QVERIFY(e->orologioAttivo());
        QCOMPARE(e->trascorso().tick(), 0.0);
        for (int tick = 1; tick <= 147; ++tick) {
            e->passaTempo();
            QCOMPARE(e->barra()->tick(), double(tick));
        }
        QCOMPARE(e->sbagliate(), 0);
        const int prima = e->numero();
        e->passaTempo();
        QCOMPARE(e->sbagliate(), 1);
        QVERIFY(!e->barra());
        // A new statement with the clock restarted.
        QVERIFY(e->numero() != prima);
        QCOMPARE(e->trascorso().tick(), 0.0);
        QVERIFY(e->orologioAttivo());
        // The time-out is written to the row at once, not at the end of the run.
        QCOMPARE(campo("sistemasb").toInt(), 1);
    }

    // Double time: the bar moves half as fast and times out on tick 296; the result is marked.
    void doubleTimeTimesOutOnTick296AndMarksTheResult() {
        QVERIFY(preferenze_->scrivi(nome_, {true, TempoDisteso::Doppio, false, false}));
        auto e = avviato();
        for (int tick = 1; tick <= 295; ++tick)
            e->passaTempo();
        // 295 × 0.5 = 147.5, still short of the limit.
        QCOMPARE(e->barra()->tick(), 147.5);
        QCOMPARE(e->sbagliate(), 0);
        // While the run lasts, conTempoDisteso does not report extended time. Only after a result
        // is written does tempoDelRisultato give Doppio, and only for Protagonisti.
        QVERIFY(!preferenze_->conTempoDisteso(nome_, EsercizioATempo::Protagonisti));
        e->passaTempo();
        QCOMPARE(e->sbagliate(), 1);
        QCOMPARE(campo("sistemasb").toInt(), 1);
        QCOMPARE(preferenze_->tempoDelRisultato(nome_, EsercizioATempo::Protagonisti),
                 TempoDisteso::Doppio);
        QVERIFY(!preferenze_->conTempoDisteso(nome_, EsercizioATempo::Classificazione));
    }

    // A right answer is written at once; the later time-out adds the wrong one, giving 1 right out
    // of 2 = 50 percent.
    void timeOutRecordedAtOnceWithARightAnswer() {
        auto e = avviato();
        e->scegliProtagonista(giusta(*e));
        QCOMPARE(campo("sistemagiu").toInt(), 1);
        for (int tick = 1; tick <= 148; ++tick)
            e->passaTempo();
        QCOMPARE(campo("sistemagiu").toInt(), 1);
        QCOMPARE(campo("sistemasb").toInt(), 1);
        QCOMPARE(campo("sistema%").toInt(), 50);
        QCOMPARE(campo("sistemadata").toString(), QString("2026-12-12"));
    }

    // The row starts with an older score of 9 right, 1 wrong and 90 percent. The first wrong
    // answer already overwrites all three with the run's own totals, so the run replaces the old
    // score rather than adding to it.
    void wrongAnswersReplaceAnOlderScore() {
        QVERIFY(archive_->createRow(nome_, 7));
        QVERIFY(
            archive_->record(nome_, {{"sistemagiu", 9}, {"sistemasb", 1}, {"sistema%", 90}}, {}));
        auto e = avviato();
        for (int i = 1; i <= 5; ++i) {
            e->scegliProtagonista(sbagliata(*e));
            QCOMPARE(e->sbagliate(), i);
            QCOMPARE(e->giuste(), 0);
            QCOMPARE(campo("sistemagiu").toInt(), 0);
            QCOMPARE(campo("sistemasb").toInt(), i);
            QCOMPARE(campo("sistema%").toInt(), 0);
            QCOMPARE(campo("sistemadata").toString(), QString("2026-12-12"));
        }
        e->scegliProtagonista(giusta(*e));
        QCOMPARE(e->giuste(), 1);
        QCOMPARE(campo("sistemagiu").toInt(), 1);
        QCOMPARE(campo("sistemasb").toInt(), 5);
        // 1 right out of 6 is 16.67 percent, stored as 16, so the percentage is cut down, not
        // rounded.
        QCOMPARE(campo("sistema%").toInt(), 16);
    }

    // 97 of 97 is 100, 1 of 3 is 33.3 stored as 33, and 3 of 4 is 75.
    void percentage_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("percent");
        QTest::newRow("97 right, none wrong") << 97 << 0 << 100;
        QTest::newRow("1 right, 2 wrong") << 1 << 2 << 33;
        QTest::newRow("3 right, 1 wrong") << 3 << 1 << 75;
    }
    // Plays the wrong answers and then the right ones, and checks the three sistema fields against
    // the run's totals.
    void percentage() {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, percent);
        auto e = avviato();
        for (int i = 0; i < wrong; ++i)
            e->scegliProtagonista(sbagliata(*e));
        for (int i = 0; i < right; ++i)
            e->scegliProtagonista(giusta(*e));
        QCOMPARE(campo("sistemagiu").toInt(), right);
        QCOMPARE(campo("sistemasb").toInt(), wrong);
        QCOMPARE(campo("sistema%").toInt(), percent);
    }

    // Stop shows while the clock runs and Go shows while it is paused.
    void pauseAndResume() {
        auto e = avviato();
        QVERIFY(e->stopVisibile() && !e->goVisibile());
        e->passaTempo();
        e->pausa();
        QVERIFY(e->goVisibile() && !e->stopVisibile());
        QVERIFY(!e->orologioAttivo());
        e->passaTempo(); // a stray tick while paused changes nothing
        QCOMPARE(e->trascorso().tick(), 1.0);
        e->via();
        QVERIFY(e->orologioAttivo());
        QVERIFY(e->stopVisibile() && !e->goVisibile());
        e->passaTempo();
        QCOMPARE(e->trascorso().tick(), 2.0);

        // A protagonist clicked while paused scores and restarts the clock.
        e->pausa();
        e->scegliProtagonista(giusta(*e));
        QCOMPARE(e->giuste(), 1);
        QVERIFY(e->orologioAttivo());
        QVERIFY(e->stopVisibile() && !e->goVisibile());
        // Elapsed time restarts from zero for the new statement, not from the 2 ticks counted
        // before the pause.
        QCOMPARE(e->trascorso().tick(), 0.0);
    }

    // Pressing and releasing change only the pressed state of the index given.
    void holdingAProtagonistShowsItsBackground() {
        auto e = avviato();
        e->premiProtagonista(3);
        QVERIFY(e->protagonistaPremuto(3));
        QVERIFY(!e->protagonistaPremuto(2));
        e->rilasciaProtagonista(3);
        QVERIFY(!e->protagonistaPremuto(3));
    }

    // lascia works even when inizia was never called. It hides the start prompt, stops the clock,
    // shows Stop and draws a statement, so a later answer is scored and starts the clock.
    void leavingResetsAndKeepsTheProtagonistsUsable() {
        EsercizioMercato e(random_, *archive_, *preferenze_, nome_);
        e.prepara();
        e.lascia(); // left before the start prompt was ever clicked
        QVERIFY(!e.avvioVisibile());
        QVERIFY(!e.orologioAttivo());
        QVERIFY(e.stopVisibile());
        QVERIFY(e.numero() >= 1 && e.numero() <= 47);
        QCOMPARE(e.testo(), e.testi()[e.numero()]);
        QVERIFY(e.protagonistiAbilitati());
        e.scegliProtagonista(giusta(e));
        QCOMPARE(e.giuste(), 1);
        QVERIFY(e.orologioAttivo());
    }

    // With an empty name the answer still counts in the exercise, but no row is written, no new
    // statement is drawn and the clock stops.
    void noNameWritesNothingAndKeepsTheStatement() {
        nome_.clear();
        auto e = avviato();
        const int numero = e->numero();
        e->scegliProtagonista(giusta(*e));
        QCOMPARE(e->giuste(), 1);
        QVERIFY(!e->orologioAttivo());
        // The clock stands a little before the start, as it does after every answer.
        QCOMPARE(e->trascorso().tick(), -6.25);
        QCOMPARE(e->numero(), numero);
        // No pupil is listed, so the empty name created no row.
        QVERIFY(archive_->names().value.isEmpty());
    }
    // Each answer is kept under its statement's id with its time; a time-out is a wrong answer
    // with none given. The run is one attempt.
    void answersKeptWithTheirTime() {
        // The first answer comes after 10 ticks of 150 ms, so 1500 ms is stored. The second
        // statement then times out after 148 ticks, 22200 ms, with an empty answer.
        auto e = avviato();
        const int primo = e->numero();
        const int scelta = giusta(*e);
        for (int tick = 1; tick <= 10; ++tick)
            e->passaTempo();
        e->scegliProtagonista(scelta);
        const int secondo = e->numero();
        for (int tick = 1; tick <= 148; ++tick)
            e->passaTempo();

        const ArchivioRisposte risposte(*archive_);
        // Under the group key "sistema" the whole run is one attempt: 1 right out of 2.
        const auto tentativi = risposte.tentativi(nome_, "sistema").value;
        QCOMPARE(tentativi.size(), 1);
        QCOMPARE(tentativi.first().giusti, 1);
        QCOMPARE(tentativi.first().su, 2);
        const QList<Risposta> date = risposte.risposte(tentativi.first().id).value;
        QCOMPARE(date.size(), 2);
        // Statements are stored as "p." plus their table number, and the chosen answer as its
        // code, index + 1.
        QCOMPARE(date.at(0).voce, QStringLiteral("p.%1").arg(primo));
        QCOMPARE(date.at(0).risposta, QString::number(scelta + 1));
        QVERIFY(date.at(0).giusta);
        QCOMPARE(date.at(0).millisecondi, 10 * 150);
        // Normal speed is stored as a time factor of 1.
        QCOMPARE(date.at(0).fattoreTempo, 1.0);
        QCOMPARE(date.at(1).voce, QStringLiteral("p.%1").arg(secondo));
        QCOMPARE(date.at(1).risposta, QString());
        QVERIFY(!date.at(1).giusta);
        QCOMPARE(date.at(1).millisecondi, 148 * 150);
    }
};

// Runs the tests without a GUI application, since no widget is shown.
QTEST_GUILESS_MAIN(TestEsercizioMercato)
#include "tst_esercizimercato.moc"
