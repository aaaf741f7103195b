/*
 * Tests the registration rules without a display: building the stored name from the six boxes, the
 * length and missing-name checks, drawing an index from a scripted random source, and the credit
 * animation's tick cycle. Each data-driven test feeds its rows to one static function of
 * Registrazione and compares the result.
 */
#include "fakes/ScriptedRandom.h"
#include "rules/registrazione/Registrazione.h"

#include <QTest>

class TestRegistrazione : public QObject {
    Q_OBJECT
private slots:
    // The six boxes in order are three surnames then three first names; a third surname or first
    // name counts only when the second is also given.
    void componiNome_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed and upper case")
            << QStringList{"  rossi  ", "", "", "mario", "", ""} << "ROSSI MARIO";
        QTest::newRow("3rd surname ignored without a 2nd")
            << QStringList{"De Rossi", "", "Bianchi", "Anna", "", ""} << "DE ROSSI ANNA";
        QTest::newRow("all six pieces")
            << QStringList{"Rossi", "Verdi", "Neri", "Anna", "Maria", "Luisa"}
            << "ROSSI VERDI NERI ANNA MARIA LUISA";
        QTest::newRow("3rd first name ignored without a 2nd")
            << QStringList{"Rossi", "", "", "Anna", "", "Luisa"} << "ROSSI ANNA";
        // A box of blanks counts as empty, so "Neri" and "Luisa" are dropped because the box
        // before each one is blank.
        QTest::newRow("blank optional boxes count as empty")
            << QStringList{"Rossi", "   ", "Neri", "Anna", " ", "Luisa"} << "ROSSI ANNA";
        QTest::newRow("blanks inside a box stay")
            << QStringList{"de  la rosa", "", "", "ana", "", ""} << "DE  LA ROSA ANA";
        QTest::newRow("cut at 50, trailing blank removed")
            << QStringList{"Aaaaaaaaaaaaaaaaaaaa",
                           "Bbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                           "Cccc",
                           "Dddd",
                           "Eeee",
                           "Ffff"}
            // 20 + 1 + 28 characters, then the 50th is the blank before "CCCC".
            << "AAAAAAAAAAAAAAAAAAAA BBBBBBBBBBBBBBBBBBBBBBBBBBBB";
        // 30 + 1 + 19 = 50 characters, so the cut falls inside the second surname and "DD" is
        // lost.
        QTest::newRow("cut in the middle of a word")
            << QStringList{"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                           "Bbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                           "",
                           "Dd",
                           "",
                           ""}
            << "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA BBBBBBBBBBBBBBBBBBB";
        QTest::newRow("accents and apostrophes")
            << QStringList{"d'Urso", "", "", "Niccolò", "", ""} << "D'URSO NICCOLÒ";
        // Thirty sharp s become sixty S once upper-cased, and the cut to 50 comes after that.
        QTest::newRow("upper case before the cut")
            << QStringList{QString(30, QChar(0xDF)), "", "", "x", "", ""} << QString(50, 'S');
        // 48 letters and a blank leave room for one more character: the emoji is kept whole and
        // "b" is dropped.
        QTest::newRow("an emoji is not cut in half")
            << QStringList{QString(48, 'a'),
                           "",
                           "",
                           QString::fromUtf8("\xF0\x9F\x98\x80"
                                             "b"),
                           "",
                           ""}
            << QString(48, 'A') + ' ' + QString::fromUtf8("\xF0\x9F\x98\x80");
        // The letter with both accents counts as one character, is kept with them and is stored in
        // composed form; "b" is dropped.
        QTest::newRow("an accent is not cut from its letter")
            << QStringList{QString(48, 'a'),
                           "",
                           "",
                           QString::fromUtf8("e\xCC\x81\xCC\xA3"
                                             "b"),
                           "",
                           ""}
            << QString(48, 'A') + ' ' + QString::fromUtf8("\xE1\xBA\xB8\xCC\x81");
        QTest::newRow("a combining accent is stored composed")
            << QStringList{"Rossi", "", "", QString::fromUtf8("Niccolo\xCC\x80"), "", ""}
            << QString::fromUtf8("ROSSI NICCOLÒ");
    }
    void componiNome() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, expected);
        Registrazione::Boxes b;
        // Copies the first six row strings into the fixed boxes, so every row must carry exactly
        // six.
        for (int i = 0; i < 6; ++i)
            b[i] = boxes.at(i);
        const QString nome = Registrazione::componiNome(b);
        QCOMPARE(nome, expected);
    }

    void nomeTroppoLungo_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<bool>("troppo");
        // With the blank and the one-letter first name: the surname's length plus 2.
        QTest::newRow("50 characters") << QString(48, 'a') << false;
        // 49 letters give 51, one over the limit.
        QTest::newRow("51 characters") << QString(49, 'a') << true;
        // Length is counted after upper-casing: 25 sharp s become 50 S, plus 2 makes 52.
        QTest::newRow("25 sharp s, 52 once in upper case") << QString(25, QChar(0xDF)) << true;
        // 47 + 1 + 2 = 50 with the emoji counted as one character, so it is not too long.
        QTest::newRow("an emoji counts as one")
            << QString(47, 'a') + QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD") << false;
        QTest::newRow("an accent counts with its letter")
            << QString(47, 'a') + QString::fromUtf8("e\xCC\x81") << false;
    }
    void nomeTroppoLungo() {
        QFETCH(QString, cognome);
        QFETCH(bool, troppo);
        // The first name is the one-letter "b" in box four, which the length rule above relies on.
        QCOMPARE(Registrazione::nomeTroppoLungo({cognome, "", "", "b", "", ""}), troppo);
    }

    void nomeMancante_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("mancante");
        QTest::newRow("both") << "Rossi"
                              << "Mario" << false;
        QTest::newRow("no surname") << ""
                                    << "Mario" << true;
        QTest::newRow("no name") << "Rossi"
                                 << "" << true;
        QTest::newRow("blank surname") << "   "
                                       << "Mario" << true;
        // A tab and a blank count as blank just like spaces.
        QTest::newRow("blank name") << "Rossi"
                                    << "\t " << true;
    }
    void nomeMancante() {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(bool, mancante);
        QCOMPARE(Registrazione::nomeMancante({cognome, "", "", nome, "", ""}), mancante);
    }

    // Scripted draw 0 gives 1, a draw just under 1 gives 99999, and 0.5 gives 50000.
    void indiceCoversOneTo99999() {
        ScriptedRandom random{0.0, 0.999999999, 0.5};
        QCOMPARE(Registrazione::estraiIndice(random), 1);
        QCOMPARE(Registrazione::estraiIndice(random), 99999);
        QCOMPARE(Registrazione::estraiIndice(random), 50000);
    }

    // Nine words: each tick up to the ninth lights one more; the tenth starts over with only the
    // first word lit and the counter at 1; eight more ticks light them all again.
    void creditAnimationCycle() {
        CreditAnimation a;
        const Rgb lit = CreditAnimation::lit();
        const Rgb dark = CreditAnimation::dark();
        for (int tick = 1; tick <= 9; ++tick) {
            a.tick();
            for (int w = 0; w < 9; ++w)
                QCOMPARE(a.color(w), w < tick ? lit : dark);
        }
        // The tenth tick darkens the last eight; the first word stays lit.
        a.tick();
        QCOMPARE(a.color(0), lit);
        for (int w = 1; w < 9; ++w)
            QCOMPARE(a.color(w), dark);
        QCOMPARE(a.counter(), 1);
        for (int tick = 0; tick < 8; ++tick)
            a.tick();
        for (int w = 0; w < 9; ++w)
            QCOMPARE(a.color(w), lit);
    }
};

// Runs without a GUI application, since none of these tests shows a widget.
QTEST_GUILESS_MAIN(TestRegistrazione)
#include "tst_registrazione.moc"
