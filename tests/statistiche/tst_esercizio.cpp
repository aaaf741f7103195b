/*
 * Tests Esercizio, the question-and-answer logic of the statistics exercise, against a real
 * SqliteArchive file in a temporary directory with a fixed-today clock. Each test builds an
 * Esercizio for the pupil row that init creates and calls prepara. It then gives answers through
 * scegliCella, rispondiSi or rispondiNo and moves on with avanti. The checks cover the returned
 * Esito, the lettura and interpretazione counters, whether the grid and the yes/no buttons are
 * enabled, and the fields written to the archive row. arrivaA walks forward with the exercise's
 * own soluzione, so a test can reach any question of any table. The tick counter of ScattiImmagine
 * and the per-answer records read back through ArchivioRisposte are checked as well.
 */
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/statistiche/Esercizio.h"
#include "rules/statistiche/TestiTabella.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace statistica;

class TestEsercizio : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void primaRispostaRegistrata();
    void giudizio_data();
    void giudizio();
    void rispostaMancante();
    void domandeSiNo();
    void tabellaVerifica();
    void fineDelleDomande();
    void punteggiTraTabelle();
    void senzaNome();
    void scattiImmagine();
    void risposteTenute();

private:
    void rispondi(Esercizio& e, const QString& risposta);
    // Answers every question before k rightly.
    void arrivaA(Esercizio& e, int k);

    // The directory lives as long as the test object, while init and cleanup recreate the database
    // file inside it for each test.
    QTemporaryDir dir_;
    // The archive is given a fixed today, so its date fields compare against a constant.
    FixedToday today_;
    // Held by pointer so that cleanup can destroy the archive before its file is removed.
    std::unique_ptr<SqliteArchive> archive_;
    QString nome_ = QStringLiteral("ROSSI MARIO");
};

// Runs before every test and opens a new database holding only this pupil's row.
void TestEsercizio::init() {
    archive_ = std::make_unique<SqliteArchive>(today_);
    QCOMPARE(archive_->open(dir_.filePath("a.sqlite")), SqliteArchive::OpenError::None);
    QVERIFY(archive_->createRow(nome_, 7));
}

void TestEsercizio::cleanup() {
    // The archive is destroyed first, so its database is closed before the file is deleted.
    archive_.reset();
    QFile::remove(dir_.filePath("a.sqlite"));
}

// "sì" and "no" go to the yes/no buttons, and any other text is taken as the text of a clicked
// cell.
void TestEsercizio::rispondi(Esercizio& e, const QString& risposta) {
    if (risposta == QStringLiteral("sì"))
        e.rispondiSi();
    else if (risposta == QStringLiteral("no"))
        e.rispondiNo();
    else
        e.scegliCella(risposta);
}

void TestEsercizio::arrivaA(Esercizio& e, int k) {
    // numDomanda counts from 1, and the loop stops with question k in progress. Every step must
    // come out Giusta, so a wrong soluzione fails the test right here.
    while (e.numDomanda() < k) {
        rispondi(e, e.soluzione(e.numDomanda()));
        QCOMPARE(e.avanti(), Esercizio::Esito::Giusta);
    }
}

// One right answer to question 1 must write the "con" fields as 1 right, 0 wrong and 100, the
// "comp" fields as zeros, and both dates.
void TestEsercizio::primaRispostaRegistrata() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    QCOMPARE(e.domandaInCorso(), QStringLiteral("Quale paese ha la MAGGIORE superficie? (L)"));
    e.scegliCella(QStringLiteral("Russia"));
    QCOMPARE(e.risposta(), QStringLiteral("Russia"));
    QCOMPARE(e.avanti(), Esercizio::Esito::Giusta);
    QCOMPARE(e.lettura().giuste, 1);
    QCOMPARE(e.lettura().sbagliate(), 0);
    QCOMPARE(e.testoNumeroDomanda(), QStringLiteral("2"));
    QCOMPARE(e.risposta(), QString());

    const auto row = archive_->row(nome_).value;
    QVERIFY(row);
    QCOMPARE(row->field("geodaticongiu").toInt(), 1);
    QCOMPARE(row->field("geodaticonsb").toInt(), 0);
    QCOMPARE(row->field("geodaticon%").toInt(), 100);
    QCOMPARE(row->field("geodaticompgiu").toInt(), 0);
    QCOMPARE(row->field("geodaticompsb").toInt(), 0);
    QCOMPARE(row->field("geodaticomp%").toInt(), 0);
    // The comp counters are written as 0, not left null, even though no interpretation question
    // was answered.
    QVERIFY(!row->field("geodaticompgiu").isNull());
    QCOMPARE(row->field("geodaticondata").toString(), QStringLiteral("2026-12-12"));
    QCOMPARE(row->field("geodaticompdata").toString(), QStringLiteral("2026-12-12"));
    // The other groups are left alone.
    QVERIFY(row->field("classigiu").isNull());
}

// tabella counts from 1 (scegliEsercizio gets tabella - 1). giusta is the expected Esito, and
// lettura tells which counter must take the answer.
void TestEsercizio::giudizio_data() {
    QTest::addColumn<int>("tabella");
    QTest::addColumn<int>("domanda");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("giusta");
    QTest::addColumn<bool>("lettura");

    QTest::newRow("name cell") << 1 << 1 << "Russia" << true << true;
    // Judging compares exact text: only the name cell matches, and letter case and a trailing
    // blank both count.
    QTest::newRow("value cell never right") << 1 << 1 << "17.000.000" << false << true;
    QTest::newRow("letter case counts") << 1 << 1 << "RUSSIA" << false << true;
    QTest::newRow("blank counts") << 1 << 1 << "Russia " << false << true;
    QTest::newRow("column title") << 2 << 7 << "Servizi" << true << false;
    QTest::newRow("name without blank") << 6 << 10 << "Rep.Sudafricana" << true << false;
    QTest::newRow("name as the question writes it")
        << 6 << 10 << "Rep. Sudafricana" << false << false;
    QTest::newRow("tag without blank is reading") << 3 << 7 << "Servizi" << true << true;
    QTest::newRow("interpretation sì/no") << 5 << 9 << "no" << true << false;
    QTest::newRow("wrong sì/no") << 5 << 10 << "no" << false << false;
    QTest::newRow("country title of table 8") << 8 << 11 << "AAA" << true << false;
}

void TestEsercizio::giudizio() {
    QFETCH(int, tabella);
    QFETCH(int, domanda);
    QFETCH(QString, risposta);
    QFETCH(bool, giusta);
    QFETCH(bool, lettura);

    Esercizio e(*archive_, nome_);
    e.prepara();
    e.scegliEsercizio(tabella - 1);
    arrivaA(e, domanda);
    // Both counters are saved before answering, so that exactly one of them grows by one answer
    // and the other stays as it was.
    const Punteggio primaL = e.lettura();
    const Punteggio primaI = e.interpretazione();
    rispondi(e, risposta);
    QCOMPARE(e.risposta(), risposta);
    QCOMPARE(e.avanti(), giusta ? Esercizio::Esito::Giusta : Esercizio::Esito::Sbagliata);
    const Punteggio& contato = lettura ? e.lettura() : e.interpretazione();
    const Punteggio& prima = lettura ? primaL : primaI;
    QCOMPARE(contato.risposte, prima.risposte + 1);
    // The counter chosen by the row gains a right answer only when giusta holds.
    QCOMPARE(contato.giuste, prima.giuste + (giusta ? 1 : 0));
    const Punteggio& altro = lettura ? e.interpretazione() : e.lettura();
    QCOMPARE(altro.risposte, (lettura ? primaI : primaL).risposte);
}

// avanti with no answer stays on question 1, counts nothing and leaves the date field null.
void TestEsercizio::rispostaMancante() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    QCOMPARE(e.avanti(), Esercizio::Esito::RispostaMancante);
    QCOMPARE(e.numDomanda(), 1);
    QCOMPARE(e.lettura().risposte, 0);
    QVERIFY(archive_->row(nome_).value->field("geodaticondata").isNull());
}

// Question 9 of table 1 is answered with "sì"/"no": the grid ignores clicks, and so does it for
// question 10.
void TestEsercizio::domandeSiNo() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    QVERIFY(e.grigliaAbilitata());
    QVERIFY(!e.siNoAbilitati());
    // Before question 9, rispondiSi is ignored and the answer stays empty.
    e.rispondiSi();
    QCOMPARE(e.risposta(), QString());
    arrivaA(e, 9);
    QVERIFY(!e.grigliaAbilitata());
    QVERIFY(e.siNoAbilitati());
    e.scegliCella(QStringLiteral("Russia"));
    QCOMPARE(e.risposta(), QString());
    e.rispondiNo();
    QCOMPARE(e.risposta(), QStringLiteral("no"));
    // After question 9 is answered, the yes/no mode still holds for question 10.
    QCOMPARE(e.avanti(), Esercizio::Esito::Giusta);
    QVERIFY(!e.grigliaAbilitata());
    QVERIFY(e.siNoAbilitati());
}

// Index 7 is table 8: its grid is disabled, only yes/no answers are taken, and it has 14
// questions.
void TestEsercizio::tabellaVerifica() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    e.scegliEsercizio(7);
    QVERIFY(!e.grigliaAbilitata());
    QVERIFY(e.siNoAbilitati());
    QCOMPARE(e.testoTotaleDomande(), QStringLiteral("14"));
    QCOMPARE(e.istruzioni(),
             QStringLiteral("  Per rispondere, OSSERVA la TABELLA, e CLICCA sulla CELLA giusta"));
    // Any other table gives the grid back and disables "sì"/"no".
    e.scegliEsercizio(3);
    // Index 3 is table 4.
    QVERIFY(e.grigliaAbilitata());
    QVERIFY(!e.siNoAbilitati());
    QCOMPARE(e.domandaInCorso(),
             QStringLiteral("Quale paese usa di più il suolo per le coltivazioni? (L)"));
}

void TestEsercizio::fineDelleDomande() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    arrivaA(e, 10);
    e.rispondiNo();
    QCOMPARE(e.avanti(), Esercizio::Esito::Giusta);
    QVERIFY(!e.domandaAbilitata());
    QCOMPARE(e.domandaInCorso(), QString());
    QCOMPARE(e.risposta(), QString());
    QCOMPARE(e.istruzioni(), QString());
    // Past the last question, the counter labels keep showing 10 of 10 while numDomanda is back at
    // 1.
    QCOMPARE(e.testoNumeroDomanda(), QStringLiteral("10"));
    QCOMPARE(e.testoTotaleDomande(), QStringLiteral("10"));
    QCOMPARE(e.numDomanda(), 1);
    // All ten answers were right, so the 6/4 split of giuste gives the number of lettura and
    // interpretazione questions in table 1.
    QCOMPARE(e.lettura().giuste, 6);
    QCOMPARE(e.interpretazione().giuste, 4);

    // Picking the same exercise starts its questions again.
    e.scegliEsercizio(0);
    QVERIFY(e.domandaAbilitata());
    QCOMPARE(e.domandaInCorso(), QStringLiteral("Quale paese ha la MAGGIORE superficie? (L)"));
    QCOMPARE(e.testoNumeroDomanda(), QStringLiteral("1"));
}

// Answers on table 1 and then on table 2 add into the same counters and archive fields.
void TestEsercizio::punteggiTraTabelle() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    // How each answer went is the counters' to say, below.
    e.scegliCella(QStringLiteral("Russia"));
    (void)e.avanti();
    e.scegliCella(QStringLiteral("Russia"));
    (void)e.avanti();
    e.scegliEsercizio(1);
    // Changing table keeps the counters: the two answers from table 1 are still counted.
    QCOMPARE(e.lettura().risposte, 2);
    e.scegliCella(QStringLiteral("USA"));
    (void)e.avanti();
    arrivaA(e, 3);
    e.scegliCella(QStringLiteral("ITALIA"));
    (void)e.avanti();

    QCOMPARE(e.lettura().giuste, 3);
    QCOMPARE(e.lettura().sbagliate(), 1);
    QCOMPARE(e.interpretazione().giuste, 0);
    QCOMPARE(e.interpretazione().sbagliate(), 1);
    const auto row = archive_->row(nome_).value;
    QCOMPARE(row->field("geodaticongiu").toInt(), 3);
    QCOMPARE(row->field("geodaticonsb").toInt(), 1);
    // 3 right out of 4 lettura answers gives 75, and 0 out of 1 interpretation answer gives 0.
    QCOMPARE(row->field("geodaticon%").toInt(), 75);
    QCOMPARE(row->field("geodaticompgiu").toInt(), 0);
    QCOMPARE(row->field("geodaticompsb").toInt(), 1);
    QCOMPARE(row->field("geodaticomp%").toInt(), 0);
}

// With an empty pupil name the answer still counts in memory, but nothing is written: the archive
// holds only the row from init, and its field stays null.
void TestEsercizio::senzaNome() {
    const QString vuoto;
    Esercizio e(*archive_, vuoto);
    e.prepara();
    e.scegliCella(QStringLiteral("Russia"));
    QCOMPARE(e.avanti(), Esercizio::Esito::Giusta);
    QCOMPARE(e.lettura().giuste, 1);
    QCOMPARE(archive_->names().value, QStringList{nome_});
    QVERIFY(archive_->row(nome_).value->field("geodaticongiu").isNull());
}

// The feedback picture is hidden at the third tick since the timer last stopped.
void TestEsercizio::scattiImmagine() {
    ScattiImmagine s;
    QVERIFY(!s.scatto());
    QVERIFY(!s.scatto());
    QVERIFY(s.scatto());
    // scatti is back at 0 right after the tick that returns true, so the next tick begins a new
    // count.
    QCOMPARE(s.scatti(), 0);
    QVERIFY(!s.scatto());
}

// Every answer is kept under its question's id as the pupil gave it; each table taken up is an
// attempt of its own.
void TestEsercizio::risposteTenute() {
    Esercizio e(*archive_, nome_);
    e.prepara();
    e.scegliCella(QStringLiteral("Russia"));
    (void)e.avanti();
    e.scegliCella(QStringLiteral("Italia"));
    (void)e.avanti();
    e.scegliEsercizio(1);
    rispondi(e, e.soluzione(1));
    (void)e.avanti();

    const ArchivioRisposte risposte(*archive_);
    // One attempt is expected for table 1 (1 right of 2) and one for table 2 (1 right of 1).
    const auto tentativi = risposte.tentativi(nome_, "statistiche").value;
    QCOMPARE(tentativi.size(), 2);
    QCOMPARE(tentativi.at(0).giusti, 1);
    QCOMPARE(tentativi.at(0).su, 2);
    QCOMPARE(tentativi.at(1).giusti, 1);
    QCOMPARE(tentativi.at(1).su, 1);
    const QList<Risposta> prima = risposte.risposte(tentativi.at(0).id).value;
    QCOMPARE(prima.size(), 2);
    // voce is "s.", the table's procedura, a dot and the question number, as the last check builds
    // it for table 2.
    QCOMPARE(prima.at(0).voce, QStringLiteral("s.suppoppil.1"));
    QCOMPARE(prima.at(0).risposta, QStringLiteral("Russia"));
    QVERIFY(prima.at(0).giusta);
    QCOMPARE(prima.at(1).voce, QStringLiteral("s.suppoppil.2"));
    QVERIFY(!prima.at(1).giusta);
    QVERIFY(!prima.at(1).millisecondi);
    QCOMPARE(risposte.risposte(tentativi.at(1).id).value.first().voce,
             QStringLiteral("s.%1.1").arg(QString::fromLatin1(tabella(2).procedura)));
}

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TestEsercizio)
#include "tst_esercizio.moc"
