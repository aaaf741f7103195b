// Reading a text aloud one sentence at a time: where sentences end, and how the reading follows
// the voice, pauses, stops and gives way to another reader.
#include "fakes/RecordingVoce.h"
#include "services/Voce.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QStringList pezzi(const QString& testo) {
    QStringList out;
    for (const Lettura::Frase& f : Lettura::frasi(testo))
        out << testo.mid(f.inizio, f.lunghezza);
    return out;
}
} // namespace

class TestLettura : public QObject {
    Q_OBJECT
private slots:
    void sentences_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("frasi");
        QTest::newRow("one statement, no full stop")
            << "Ne fa parte chiunque faccia degli acquisti"
            << QStringList{"Ne fa parte chiunque faccia degli acquisti"};
        QTest::newRow("full stop, question, exclamation")
            << "Il lavoro produce. Chi crea la ricchezza? Tutti noi!"
            << QStringList{"Il lavoro produce.", "Chi crea la ricchezza?", "Tutti noi!"};
        QTest::newRow("numbers and abbreviations without a blank")
            << "Il 12.5% degli occupati. Fine." << QStringList{"Il 12.5% degli occupati.", "Fine."};
        QTest::newRow("ellipsis and closing quote")
            << "Disse «basta...» e andò via... Poi tornò."
            << QStringList{"Disse «basta...» e andò via...", "Poi tornò."};
        QTest::newRow("headings end at the line")
            << "I settori\nI lavori sono tanti.\n\n  \nFine"
            << QStringList{"I settori", "I lavori sono tanti.", "Fine"};
        QTest::newRow("only blanks and marks") << "  \n ... \n" << QStringList{};
    }
    void sentences() {
        QFETCH(QString, testo);
        QFETCH(QStringList, frasi);
        QCOMPARE(pezzi(testo), frasi);
    }

    // Each sentence is said when the one before has ended; the last one's end stops the reading.
    void readsSentenceAfterSentence() {
        RecordingVoce voce;
        Lettura lettura(voce);
        QSignalSpy cambiata(&lettura, &Lettura::cambiata);
        const QString testo = "Prima frase. Seconda frase.";
        lettura.leggi(testo);
        QCOMPARE(voce.dette, QStringList{"Prima frase."});
        QCOMPARE(lettura.stato(), Lettura::Stato::Legge);
        QCOMPARE(lettura.corrente(), (Lettura::Frase{0, 12}));
        voce.finisci();
        QCOMPARE(voce.dette, (QStringList{"Prima frase.", "Seconda frase."}));
        QCOMPARE(lettura.corrente(), (Lettura::Frase{13, 14}));
        voce.finisci();
        QCOMPARE(lettura.stato(), Lettura::Stato::Ferma);
        QVERIFY(!lettura.corrente());
        QCOMPARE(cambiata.count(), 3);
        QCOMPARE(voce.dette.size(), 2);
    }

    // The voice never reports a pause: pausing silences it, resuming says the paused sentence
    // again, and a new reading after a pause speaks from the start.
    void pauseResumeAndStop() {
        RecordingVoce voce;
        Lettura lettura(voce);
        lettura.leggi("Uno. Due. Tre.");
        voce.finisci();
        lettura.pausa();
        QCOMPARE(lettura.stato(), Lettura::Stato::Pausa);
        QCOMPARE(lettura.corrente(), (Lettura::Frase{5, 4}));
        QCOMPARE(voce.azioni.last(), "ferma");
        // An end that arrives after the pause does not move it on.
        voce.finisci();
        QCOMPARE(lettura.corrente(), (Lettura::Frase{5, 4}));
        lettura.riprendi();
        QCOMPARE(lettura.stato(), Lettura::Stato::Legge);
        QCOMPARE(voce.dette, (QStringList{"Uno.", "Due.", "Due."}));
        voce.finisci();
        QCOMPARE(voce.dette.last(), "Tre.");

        lettura.pausa();
        lettura.leggi("Quattro. Cinque.");
        QCOMPARE(lettura.stato(), Lettura::Stato::Legge);
        QCOMPARE(voce.dette.last(), "Quattro.");
        lettura.ferma();
        voce.finisci();
        QCOMPARE(voce.dette.last(), "Quattro.");
        QCOMPARE(voce.azioni.last(), "ferma");
        QVERIFY(!lettura.corrente());
        // Resuming needs a pause.
        lettura.riprendi();
        QCOMPARE(lettura.stato(), Lettura::Stato::Ferma);
    }

    // Two texts on one voice: the later reader takes it, the earlier one stops following.
    void anotherReaderTakesTheVoice() {
        RecordingVoce voce;
        Lettura lezione(voce), domanda(voce);
        lezione.leggi("Uno. Due. Tre.");
        domanda.leggi("Quanto fa?");
        QCOMPARE(lezione.stato(), Lettura::Stato::Ferma);
        voce.finisci();
        QCOMPARE(voce.dette, (QStringList{"Uno.", "Quanto fa?"}));
        QCOMPARE(domanda.stato(), Lettura::Stato::Ferma);
    }
};

QTEST_GUILESS_MAIN(TestLettura)
#include "tst_lettura.moc"
