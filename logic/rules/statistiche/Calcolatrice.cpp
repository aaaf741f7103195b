/*
 * A pocket calculator driven by key presses, whose display text is the only store of the number
 * being typed; numeroDaTesto and testoDaNumero convert it to and from double with a decimal comma.
 * ultimoTasto_ holds the kind of the last key. It decides whether a digit starts a new number and
 * whether a minus is a sign or an operation. premiOperazione counts typed operands: the first
 * operation stores the display as operando1_, and the second applies the pending operation to it
 * and drops the count back to one. azzera resets only the typing state, while cancellaTutto also
 * clears both operands.
 */
#include "rules/statistiche/Calcolatrice.h"

#include <QLocale>

namespace statistica {

namespace {
const QString Nessuno = QStringLiteral("NESSUNO");
const QString CE = QStringLiteral("CE");
const QString Num = QStringLiteral("NUM");
const QString Neg = QStringLiteral("NEG");
const QString Op = QStringLiteral("OP");
const QString Virgola = QStringLiteral(",");
} // namespace

// The comma becomes a dot and the sign is stripped before the C locale parses the text, so the
// system locale plays no part. A body that is empty, does not start with a digit or fails to parse
// gives 0.
double numeroDaTesto(const QString& testo) {
    QString s = testo.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negativo = s.startsWith(QLatin1Char('-'));
    QString corpo = negativo ? s.mid(1) : s;
    if (corpo.startsWith(QLatin1Char('.')))
        corpo.prepend(QLatin1Char('0'));
    if (corpo.endsWith(QLatin1Char('.')))
        corpo.append(QLatin1Char('0'));
    if (corpo.isEmpty() || !corpo.at(0).isDigit())
        return 0;
    bool ok = false;
    const double valore = QLocale::c().toDouble(corpo, &ok);
    if (!ok)
        return 0;
    return negativo ? -valore : valore;
}

QString testoDaNumero(double numero) {
    // -0 compares equal to 0, so a negative zero also shows as "0".
    if (numero == 0)
        return QStringLiteral("0");
    // Fifteen significant digits drop binary-fraction noise, so 0.1 + 0.2 shows as "0,3"; 'g'
    // switches to exponent form for very large or small values.
    return QString::number(numero, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

Calcolatrice::Calcolatrice() {
    azzera();
}

void Calcolatrice::azzera() {
    display_ = QStringLiteral("0");
    virgolaInserita_ = false;
    numOperandi_ = 0;
    ultimoTasto_ = Nessuno;
    operazioneSospesa_ = QStringLiteral(" ");
}

void Calcolatrice::cancellaTutto() {
    azzera();
    operando1_ = Operando{true, 0, QString()};
    operando2_ = QStringLiteral("0");
}

void Calcolatrice::cancellaNumero() {
    display_ = QStringLiteral("0");
    virgolaInserita_ = false;
    ultimoTasto_ = CE;
}

void Calcolatrice::premiCifra(int cifra) {
    if (ultimoTasto_ != Num) {
        display_ = Virgola;
        virgolaInserita_ = false;
    }
    // Before the comma is pressed, the integer part is kept and the trailing comma added again:
    // "," then 5 gives "5,", then 3 gives "53,"; after the comma, digits are appended: "53,7".
    if (virgolaInserita_)
        display_ += QString::number(cifra);
    else
        display_ = display_.section(Virgola, 0, 0) + QString::number(cifra) + Virgola;
    // A pending minus goes on the fresh number: "-" then 5 gives "-5,"; ultimoTasto_ then becomes
    // Num, so later digits add no second sign.
    if (ultimoTasto_ == Neg)
        display_.prepend(QLatin1Char('-'));
    ultimoTasto_ = Num;
}

void Calcolatrice::premiVirgola() {
    if (ultimoTasto_ == Neg)
        display_ = QStringLiteral("-,");
    else if (ultimoTasto_ != Num)
        display_ = Virgola;
    virgolaInserita_ = true;
    ultimoTasto_ = Num;
}

Calcolatrice::Avviso Calcolatrice::premiOperazione(const QString& tasto) {
    Avviso avviso = Avviso::Nessuno;
    letturaPrecedente_ = display_;
    if (ultimoTasto_ == Num)
        ++numOperandi_;
    const bool meno = tasto == QLatin1String("-");
    switch (numOperandi_) {
    case 0:
        if (meno && ultimoTasto_ != Neg) {
            display_.prepend(QLatin1Char('-'));
            ultimoTasto_ = Neg;
        }
        break;
    case 1:
        operando1_ = Operando{false, 0, display_};
        // A minus with nothing typed yet is the sign of the second operand.
        if (meno && ultimoTasto_ != Num && operazioneSospesa_ != QLatin1String("=")) {
            display_ = QStringLiteral("-");
            ultimoTasto_ = Neg;
        }
        break;
    case 2: {
        operando2_ = letturaPrecedente_;
        const double a = operando1_.valore();
        const double b = numeroDaTesto(operando2_);
        const QString& op = operazioneSospesa_;
        if (op == QLatin1String("+")) {
            operando1_ = Operando{true, a + b, QString()};
        } else if (op == QLatin1String("-")) {
            operando1_ = Operando{true, a - b, QString()};
        } else if (op == QLatin1String("X") || op == QLatin1String("%")) {
            // Percent multiplies by the value premiPercento has already divided by 100: 50 X 10 %
            // = gives 50 × 0,1 = 5.
            operando1_ = Operando{true, a * b, QString()};
        } else if (op == QLatin1String("/")) {
            if (b == 0)
                avviso = Avviso::DivisionePerZero;
            else
                operando1_ = Operando{true, a / b, QString()};
        } else if (op == QLatin1String("=")) {
            // After "=", a number typed before the next operation replaces the result rather than
            // combining with it.
            operando1_ = Operando{false, 0, operando2_};
        }
        display_ = operando1_.comeTesto();
        numOperandi_ = 1;
        break;
    }
    default:
        break;
    }
    // When the minus became a sign, the earlier pending operation stays: 5 X - 3 = gives -15.
    if (ultimoTasto_ != Neg) {
        ultimoTasto_ = Op;
        operazioneSospesa_ = tasto;
    }
    return avviso;
}

void Calcolatrice::premiPercento() {
    display_ = testoDaNumero(numeroDaTesto(display_) / 100);
    ultimoTasto_ = Op;
    operazioneSospesa_ = QStringLiteral("%");
    ++numOperandi_;
}

} // namespace statistica
