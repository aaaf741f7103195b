/*
 * Tests the true/false questionnaires, each of ten statements from a bank: five of knowledge
 * followed by five of comprehension. They are shown in a shuffled order that keeps the two halves
 * apart. An exercise is loaded by name with carica, scored with correggi against answers built by
 * risposteCon, and saved with registra. registra updates the group's fields and the running totals
 * in the pupil's row, and keeps each answer under its statement's id. ScriptedRandom feeds the
 * shuffle, either with fixed values or with the repeatable stream from flusso.
 */
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/ScriptedRandom.h"
#include "rules/questionario/EsercizioQuestionario.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using Esercizio = EsercizioQuestionario;

namespace {
// Builds the QString from pointer and length, since a string_view need not end in a null.
QString testo(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Answers with the first `giuste` rows right and the others wrong.
Esercizio::Risposte risposteCon(const Esercizio& e, int giuste) {
    Esercizio::Risposte r;
    for (int i = 0; i < Esercizio::Righe; ++i)
        r[i] = i < giuste ? e.chiave(i) : !e.chiave(i);
    return r;
}

// A fixed stream of numbers spread over [0, 1), so that many loads see many orders.
QList<double> flusso(int n) {
    QList<double> values;
    // Fixed seed, so the stream, and with it every shuffle, is the same on each run.
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) {
        // Multiplication and addition wrap around in 32 bits; the top 24 bits divided by 2^24 give
        // a value from 0 up to just below 1.
        x = x * 1664525u + 1013904223u;
        values << (x >> 8) / double(1 << 24);
    }
    return values;
}
} // namespace

class TestEsercizioQuestionario : public QObject {
    Q_OBJECT

private slots:
    // conoscenze and comprensione count the statements of each half whose key is V, since
    // answering V everywhere is right exactly there.
    void answerKeysAgainstAllTrue_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("conoscenze");
        QTest::addColumn<int>("comprensione");
        QTest::newRow("Azantoria") << "Azantoria" << 3 << 1;
        QTest::newRow("Bpopattocc") << "Bpopattocc" << 2 << 3;
        QTest::newRow("Cindicatori") << "Cindicatori" << 2 << 3;
        QTest::newRow("Dagricoltura1") << "Dagricoltura1" << 3 << 2;
        QTest::newRow("Dagricoltura2") << "Dagricoltura2" << 3 << 1;
        QTest::newRow("Eindustria1") << "Eindustria1" << 3 << 3;
        QTest::newRow("Eindustria2") << "Eindustria2" << 3 << 3;
        QTest::newRow("Fservizi1") << "Fservizi1" << 4 << 4;
        QTest::newRow("Gbilancia") << "Gbilancia" << 4 << 3;
        QTest::newRow("Hsommerso") << "Hsommerso" << 3 << 2;
    }

    // A pupil who ticks V everywhere, whatever the shuffle.
    void answerKeysAgainstAllTrue() {
        QFETCH(QString, nome);
        QFETCH(int, conoscenze);
        QFETCH(int, comprensione);
        FixedToday today;
        // The archive is never opened here; loading and scoring work without it.
        SqliteArchive archive(today);
        ScriptedRandom random;
        // Any order works: the shuffle keeps each statement within its half, so the per-half
        // counts do not depend on it.
        random.script({0.7, 0.1, 0.5, 0.9, 0.3, 0.2, 0.8, 0.4, 0.6, 0.0});
        Esercizio e(random, archive);
        QVERIFY(e.carica(nome));
        Esercizio::Risposte tuttiVeri;
        tuttiVeri.fill(true);
        const auto esito = e.correggi(tuttiVeri);
        QVERIFY(esito);
        QCOMPARE(esito->giustiConoscenze, conoscenze);
        QCOMPARE(esito->giustiComprensione, comprensione);
    }

    // Every bank entry needs a 10-letter key of V and F only and no empty statement. Names, voci
    // and groups must each be distinct across the 10 entries.
    void bankIsWhole() {
        QSet<QString> nomi, voci, gruppi;
        for (const Questionario& q : BancaDomande) {
            nomi << testo(q.nome);
            voci << testo(q.voce);
            gruppi << testo(q.gruppo);
            QCOMPARE(q.risposte.size(), size_t(10));
            QVERIFY(q.risposte.find_first_not_of("VF") == std::string_view::npos);
            for (std::string_view a : q.affermazioni)
                QVERIFY(!a.empty());
            // The four fields named after the group must sit at position 2 or later; the failure
            // message names the field.
            for (const char* campo : {"con", "comp", "%", "data"})
                QVERIFY2(ResultsArchive::fieldPosition(testo(q.gruppo) + campo) >= 2,
                         qPrintable(testo(q.gruppo) + campo));
        }
        QCOMPARE(nomi.size(), 10);
        QCOMPARE(voci.size(), 10);
        QCOMPARE(gruppi.size(), 10);
    }

    // Each choice sequence of one half gives a different order: all 120 are reachable, and
    // with uniform draws each is equally likely.
    void everyOrderOfAHalfIsReachable() {
        // a, b, c and d choose a slot among 5, 4, 3 and 2 remaining. (a + 0.5) / n puts each draw
        // in the middle of its slot, and the fifth draw has one slot left.
        QSet<QList<int>> ordini;
        ScriptedRandom random;
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 4; ++b)
                for (int c = 0; c < 3; ++c)
                    for (int d = 0; d < 2; ++d) {
                        random.script(
                            {(a + 0.5) / 5, (b + 0.5) / 4, (c + 0.5) / 3, (d + 0.5) / 2, 0.5});
                        const auto o = Esercizio::ordineCasuale(random);
                        QList<int> ordine(o.begin(), o.end());
                        QList<int> ordinato = ordine;
                        std::sort(ordinato.begin(), ordinato.end());
                        // Every order is a permutation of 0 to 4.
                        QCOMPARE(ordinato, QList<int>({0, 1, 2, 3, 4}));
                        ordini.insert(ordine);
                    }
        QCOMPARE(ordini.size(), 120);

        // Draws at the edges of [0, 1) stay within the slots.
        random.script({0.0, 0.999999, 0.0, 0.999999, 0.0});
        const auto o = Esercizio::ordineCasuale(random);
        // Traced: 0.0 takes the lowest of 0 to 4, 0.999999 the highest of 1 to 4, then 1 from {1,
        // 2, 3} and 3 from {2, 3}, leaving 2.
        QCOMPARE(QList<int>(o.begin(), o.end()), QList<int>({0, 4, 1, 3, 2}));
    }

    // 400 loads cycle through the 10 questionnaires, each load taking 10 draws from the stream.
    void knowledgeAboveComprehensionOverManyShuffles() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        ScriptedRandom random;
        random.script(flusso(400 * 10));
        Esercizio e(random, archive);
        QSet<QString> primeRighe;
        for (int n = 0; n < 400; ++n) {
            const Questionario& q = BancaDomande[n % 10];
            QVERIFY(e.carica(testo(q.nome)));
            QCOMPARE(e.titolo(), testo(q.titolo));
            QSet<int> visti;
            // Each shown row must be one of the ten bank statements, stay in its half (bank index
            // below 5 exactly when the row is below 5), and keep its own key.
            for (int r = 0; r < Esercizio::Righe; ++r) {
                int i = 0;
                while (i < 10 && testo(q.affermazioni[i]) != e.riga(r))
                    ++i;
                QVERIFY2(i < 10, qPrintable(e.riga(r)));
                QCOMPARE(i < 5, r < 5);
                QCOMPARE(e.chiave(r), q.risposte[i] == 'V');
                visti << i;
            }
            QCOMPARE(visti.size(), 10);
            // Collects the first row of questionnaire 0 over its 40 loads.
            if (n % 10 == 0)
                primeRighe << e.riga(0);
        }
        // The shuffle really moves the statements.
        QCOMPARE(primeRighe.size(), 5);
    }

    // Names match exactly, case included. A failed load leaves nothing loaded at first, and after
    // a good load it leaves the earlier questionnaire in place.
    void unknownNameLoadsNothing() {
        FixedToday today;
        SqliteArchive archive(today);
        ScriptedRandom random;
        Esercizio e(random, archive);
        QVERIFY(!e.carica("azantoria"));
        QVERIFY(!e.caricato());
        Esercizio::Risposte tutte;
        tutte.fill(false);
        // correggi gives no result while nothing is loaded.
        QVERIFY(!e.correggi(tutte));
        QVERIFY(e.carica("Hsommerso"));
        QVERIFY(!e.carica("Zantoria e lavoro"));
        QCOMPARE(e.nome(), "Hsommerso");
    }

    // Rows 0, 4, 5 and 9 are the ends of both halves. Emptying any one makes correggi refuse
    // without touching the totals; only a complete set is scored and added.
    void refusesWhileARowIsUnanswered() {
        FixedToday today;
        SqliteArchive archive(today);
        ScriptedRandom random;
        Esercizio e(random, archive);
        e.carica("Gbilancia");
        for (int vuota : {0, 4, 5, 9}) {
            Esercizio::Risposte r = risposteCon(e, 10);
            r[vuota].reset();
            QCOMPARE(Esercizio::senzaRisposta(r), 1);
            QVERIFY(!e.correggi(r));
        }
        QCOMPARE(e.totali().su(), 0);
        const auto esito = e.correggi(risposteCon(e, 10));
        QVERIFY(esito);
        QCOMPARE(esito->giusti(), 10);
        QCOMPARE(e.totali().su(), 10);
    }

    // Row 1 lies in the knowledge half and row 7 in the comprehension half, so each half drops
    // from 5 to 4, and sbagliate marks just those two rows.
    void wrongRowsAreMarked() {
        FixedToday today;
        SqliteArchive archive(today);
        ScriptedRandom random;
        Esercizio e(random, archive);
        e.carica("Cindicatori");
        Esercizio::Risposte r = risposteCon(e, 10);
        r[1] = !*r[1];
        r[7] = !*r[7];
        const auto esito = e.correggi(r);
        QCOMPARE(esito->giustiConoscenze, 4);
        QCOMPARE(esito->giustiComprensione, 4);
        for (int i = 0; i < Esercizio::Righe; ++i)
            QCOMPARE(esito->sbagliate[i], i == 1 || i == 7);
    }

    // Scores a run of questionnaires and checks the totals and what the archive holds.
    void runTotalsAndArchive_data() {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QList<int>>("giuste");
        QTest::addColumn<int>("totPercento");
        // Totals are cut down, not rounded: 7 of 10 is 70, 15 of 20 is 75, 2 of 30 is 6.67 stored
        // as 6, and 10 + 3 = 13 of 20 is 65.
        QTest::newRow("7") << QStringList{"Azantoria"} << QList<int>{7} << 70;
        QTest::newRow("7 then 8") << QStringList{"Azantoria", "Eindustria2"} << QList<int>{7, 8}
                                  << 75;
        QTest::newRow("1, 1, 0") << QStringList{"Fservizi1", "Gbilancia", "Hsommerso"}
                                 << QList<int>{1, 1, 0} << 6;
        QTest::newRow("same one twice")
            << QStringList{"Bpopattocc", "Bpopattocc"} << QList<int>{10, 3} << 65;
    }

    void runTotalsAndArchive() {
        QFETCH(QStringList, nomi);
        QFETCH(QList<int>, giuste);
        QFETCH(int, totPercento);
        QTemporaryDir dir;
        FixedToday today(QDate(2026, 5, 6));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        // The row starts with indice 77 and classigiu 9, so the end can check that registering
        // writes only the questionnaire's group and the running totals.
        QVERIFY(archive.createRow("BIANCHI ANNA", 77));
        QVERIFY(archive.record("BIANCHI ANNA", {{"classigiu", 9}}, {"classidata"}));
        ScriptedRandom random({0.3, 0.6, 0.9});
        Esercizio e(random, archive);
        int giustiConoscenze = 0, giustiComprensione = 0;
        for (int i = 0; i < nomi.size(); ++i) {
            QVERIFY(e.carica(nomi.at(i)));
            const auto esito = e.correggi(risposteCon(e, giuste.at(i)));
            QVERIFY(esito);
            QCOMPARE(esito->giusti(), giuste.at(i));
            giustiConoscenze += esito->giustiConoscenze;
            giustiComprensione += esito->giustiComprensione;
            QVERIFY(e.registra("BIANCHI ANNA", *esito));
        }
        const Esercizio::Totali& t = e.totali();
        QCOMPARE(t.giusti(), std::accumulate(giuste.begin(), giuste.end(), 0));
        QCOMPARE(t.su(), 10 * int(nomi.size()));
        QCOMPARE(t.suConoscenze, 5 * int(nomi.size()));

        const auto row = archive.row("BIANCHI ANNA").value;
        QVERIFY(row);
        // totgiusti holds the knowledge total and totsbagli the comprehension total, both summed
        // over the run.
        QCOMPARE(row->field("totgiusti").toInt(), giustiConoscenze);
        QCOMPARE(row->field("totsbagli").toInt(), giustiComprensione);
        QCOMPARE(row->field("tot%").toInt(), totPercento);
        QCOMPARE(row->field("totdata").toDate(), QDate(2026, 5, 6));
        // Each questionnaire's group holds its own last result.
        for (int i = 0; i < nomi.size(); ++i) {
            // A name scored again later is checked only at its last occurrence, since each
            // registration overwrites its group: in "same one twice" the 10 is replaced by the 3.
            if (nomi.indexOf(nomi.at(i), i + 1) > 0)
                continue;
            const QString p = testo(Esercizio::perNome(nomi.at(i))->gruppo);
            const int g = giuste.at(i);
            // risposteCon makes the first g rows right and rows 0 to 4 are knowledge, so g = 7
            // gives 5 knowledge, 2 comprehension and 70 percent.
            QCOMPARE(row->field(p + "con").toInt(), qMin(g, 5));
            QCOMPARE(row->field(p + "comp").toInt(), qMax(g - 5, 0));
            QCOMPARE(row->field(p + "%").toInt(), 10 * g);
            QCOMPARE(row->field(p + "data").toDate(), QDate(2026, 5, 6));
        }
        // Nothing else in the row changed.
        QCOMPARE(row->field("indice").toInt(), 77);
        QCOMPARE(row->field("classigiu").toInt(), 9);
        // A field that no registration here touches is still null.
        QVERIFY(row->field("ind1con").isNull());
    }
    // Each attempt keeps every statement's answer under the statement's own id, whatever the
    // shuffle showed it as, and a later attempt adds to the earlier one.
    void answersAreKeptWithTheResult() {
        // Two attempts on the same questionnaire, 7 and then 10 right, with the clock moved on a
        // minute after each, so the two attempts carry different times.
        QTemporaryDir dir;
        FixedToday today(QDate(2026, 5, 6));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        ScriptedRandom random;
        random.script(flusso(40));
        Esercizio e(random, archive);
        const Questionario* bank = Esercizio::perNome("Cindicatori");
        for (int giuste : {7, 10}) {
            QVERIFY(e.carica("Cindicatori"));
            const Esercizio::Risposte date = risposteCon(e, giuste);
            const auto esito = e.correggi(date);
            QVERIFY(esito);
            QVERIFY(e.registra("BIANCHI ANNA", *esito));
            today.advance(60000);

            const ArchivioRisposte risposte(archive);
            // Attempts are looked up under the group "indicatori", with the newest last.
            const auto tentativi = risposte.tentativi("BIANCHI ANNA", "indicatori");
            QVERIFY(tentativi.ok());
            QCOMPARE(tentativi.value.last().giusti, giuste);
            QCOMPARE(tentativi.value.last().su, 10);
            const auto stored = risposte.risposte(tentativi.value.last().id);
            QVERIFY(stored.ok());
            QCOMPARE(stored.value.size(), Esercizio::Righe);
            for (int r = 0; r < Esercizio::Righe; ++r) {
                const Risposta& a = stored.value.at(r);
                // Each id is "q.Cindicatori." followed by the statement's 1-based bank number.
                // That statement must be the one shown in row r, so answers come back in the order
                // shown.
                const int numero = a.voce.section('.', 2).toInt();
                QCOMPARE(a.voce.section('.', 0, 1), QStringLiteral("q.Cindicatori"));
                QCOMPARE(testo(bank->affermazioni.at(numero - 1)), e.riga(r));
                // Answers are stored as V or F, with the moment of registration, one minute before
                // the advanced clock.
                QCOMPARE(a.risposta, *date[r] ? QStringLiteral("V") : QStringLiteral("F"));
                QCOMPARE(a.giusta, r < giuste);
                QCOMPARE(a.quando, today.now().toMSecsSinceEpoch() - 60000);
            }
        }
        // The second attempt was added to the first, not put in its place.
        QCOMPARE(ArchivioRisposte(archive).tentativi("BIANCHI ANNA", "indicatori").value.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestEsercizioQuestionario)
#include "tst_esercizioquestionario.moc"
