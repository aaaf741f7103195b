/*
 * Tests the Calcolatrice key-press calculator with Qt Test. A helper turns a string of key
 * characters into press calls, and data-driven rows compare the display text that results from
 * each sequence. Separate slots check the division-by-zero warning and the recovery after it, and
 * the state in which percent leaves three operands. A last data-driven slot checks that
 * numeroDaTesto reads display-style text, with a comma as decimal separator and a trailing comma
 * after a typed number, as a double.
 */
#include "rules/statistiche/Calcolatrice.h"

#include <QTest>

using namespace statistica;

class TestCalcolatrice : public QObject {
    Q_OBJECT
private slots:
    void sequenze_data();
    void sequenze();
    void divisionePerZero();
    void operandiOltreDue();
    void letturaTesti_data();
    void letturaTesti();
};

namespace {
// Presses the keys written as one string: digits, "." , "+", "-", "X", "/", "=", "%", "C" and
// "E" for CE. Returns the warnings the presses gave.
QList<Calcolatrice::Avviso> premi(Calcolatrice& c, const QString& tasti) {
    // Only warnings other than Nessuno are collected, so an empty list means no press raised a
    // warning.
    QList<Calcolatrice::Avviso> avvisi;
    for (const QChar k : tasti) {
        // Any character other than a digit, '.', '%', 'C' or 'E' reaches premiOperazione as a
        // one-character string, so '+', '-', 'X', '/' and '=' all take the same call.
        if (k.isDigit())
            c.premiCifra(k.digitValue());
        else if (k == '.')
            c.premiVirgola();
        else if (k == '%')
            c.premiPercento();
        else if (k == 'C')
            c.cancellaTutto();
        else if (k == 'E')
            c.cancellaNumero();
        else if (const auto a = c.premiOperazione(QString(k)); a != Calcolatrice::Avviso::Nessuno)
            avvisi.append(a);
    }
    return avvisi;
}
} // namespace

// The display uses a comma as decimal separator, and a number being typed keeps a trailing comma
// ("5" shows "5,") while a computed result has none ("5+3=" shows "8").
void TestCalcolatrice::sequenze_data() {
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("display");

    QTest::newRow("after load") << ""
                                << "0";
    QTest::newRow("first digit") << "5"
                                 << "5,";
    QTest::newRow("second digit") << "53"
                                  << "53,";
    QTest::newRow("decimal part") << "53.2"
                                  << "53,2";
    // The second '.' is ignored, so the digits after it extend the same decimal part: 53.2.4 shows
    // 53,24.
    QTest::newRow("repeated decimal ignored") << "53.2.4"
                                              << "53,24";
    QTest::newRow("decimal first") << "."
                                   << ",";
    QTest::newRow("decimal then digit") << ".5"
                                        << ",5";
    QTest::newRow("decimal first reads as half") << ".5+1="
                                                 << "1,5";
    // A '-' straight after reset starts a negative number instead of subtracting, shown as "-0".
    QTest::newRow("minus after reset") << "-"
                                       << "-0";
    QTest::newRow("negative first number") << "-5"
                                           << "-5,";
    QTest::newRow("negative decimal") << "-.5"
                                      << "-,5";
    QTest::newRow("sum") << "5+3="
                         << "8";
    // After an operator, '-' is the sign of the second operand: 5 + (-3) = 2.
    QTest::newRow("minus as sign of second") << "5+-3="
                                             << "2";
    // After '=', '-' subtracts from the result: 5 - 2 = 3.
    QTest::newRow("minus after equals subtracts") << "5=-2="
                                                  << "3";
    // Operators are applied in the order pressed, not by precedence: (2+3)×4 = 20, not 14.
    QTest::newRow("chained operators") << "2+3X4="
                                       << "20";
    QTest::newRow("new number after equals") << "5+3=7+1="
                                             << "8";
    QTest::newRow("one third") << "1/3="
                               << "0,333333333333333";
    QTest::newRow("percent alone") << "50%"
                                   << "0,5";
    // With both X and + the expected display is 20, so after '+' the percentage does not get added
    // to 200.
    QTest::newRow("percent of times") << "200X10%="
                                      << "20";
    QTest::newRow("percent of plus") << "200+10%="
                                     << "20";
    // CE drops only the entry 3, so 4 takes its place: 5+4 = 9.
    QTest::newRow("CE clears the entry only") << "5+3E4="
                                              << "9";
    // C drops the pending 5+3 as a whole, so only 2+2 is computed.
    QTest::newRow("C resets everything") << "5+3C2+2="
                                         << "4";
    QTest::newRow("operator shows first operand") << "12+"
                                                  << "12,";
    QTest::newRow("negative result") << "3-5="
                                     << "-2";
    QTest::newRow("decimal result") << "7/2="
                                    << "3,5";
    // A lone comma as second operand reads as zero: 5+0 = 5.
    QTest::newRow("lone comma reads as zero") << "5+.="
                                              << "5";
    QTest::newRow("lone minus operand reads as zero") << "5+-=3="
                                                      << "-3";
    QTest::newRow("density of Italy") << "57400000/301323="
                                      << "190,493258065266";
}

// Every row starts from a new calculator and also requires that no press gave a warning.
void TestCalcolatrice::sequenze() {
    QFETCH(QString, tasti);
    QFETCH(QString, display);
    Calcolatrice c;
    QVERIFY(premi(c, tasti).isEmpty());
    QCOMPARE(c.display(), display);
}

// The warning comes from '=' alone. The display keeps the dividend as typed ("9,") and the pending
// operation becomes "=".
void TestCalcolatrice::divisionePerZero() {
    Calcolatrice c;
    QCOMPARE(premi(c, "9/0="), QList{Calcolatrice::Avviso::DivisionePerZero});
    QCOMPARE(c.display(), QStringLiteral("9,"));
    QCOMPARE(c.operazioneSospesa(), QStringLiteral("="));
    // The calculator goes on working.
    premi(c, "4+1=");
    QCOMPARE(c.display(), QStringLiteral("5"));
}

// Percent twice after an operator leaves three operands: operators then only change the pending
// operation, until C.
void TestCalcolatrice::operandiOltreDue() {
    Calcolatrice c;
    premi(c, "200X%%");
    QCOMPARE(c.numOperandi(), 3);
    QCOMPARE(c.display(), QStringLiteral("0,02"));
    premi(c, "+");
    QCOMPARE(c.display(), QStringLiteral("0,02"));
    QCOMPARE(c.operazioneSospesa(), QStringLiteral("+"));
    // '=' computes nothing in this state either, so the typed 5 stays on display with its trailing
    // comma.
    premi(c, "5=");
    QCOMPARE(c.display(), QStringLiteral("5,"));
    // After C the usual two-operand behaviour is back.
    premi(c, "C5+3=");
    QCOMPARE(c.display(), QStringLiteral("8"));
}

// A sign or a comma with no digits, and the empty text, all read as 0.
void TestCalcolatrice::letturaTesti_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("numero");

    QTest::newRow("trailing comma") << "53," << 53.0;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("negative") << "-3," << -3.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone comma") << "," << 0.0;
    QTest::newRow("minus comma") << "-," << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // An exponent part is accepted after a comma decimal.
    QTest::newRow("exponent") << "1,5e+20" << 1.5e20;
}

void TestCalcolatrice::letturaTesti() {
    QFETCH(QString, testo);
    QFETCH(double, numero);
    QCOMPARE(numeroDaTesto(testo), numero);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestCalcolatrice)
#include "tst_calcolatrice.moc"
