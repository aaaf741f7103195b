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
    if (numero == 0)
        return QStringLiteral("0");
    return QString::number(numero, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

Calcolatrice::Calcolatrice() {
    azzera();
}

void Calcolatrice::azzera() {
    readout_ = QStringLiteral("0");
    virgolaInserita_ = false;
    numOperandi_ = 0;
    ultimoTasto_ = Nessuno;
    operazioneSospesa_ = QStringLiteral(" ");
}

void Calcolatrice::Cancel_Click() {
    azzera();
    operando1_ = Operando{true, 0, QString()};
    operando2_ = QStringLiteral("0");
}

void Calcolatrice::CancelEntry_Click() {
    readout_ = QStringLiteral("0");
    virgolaInserita_ = false;
    ultimoTasto_ = CE;
}

void Calcolatrice::Number_Click(int cifra) {
    if (ultimoTasto_ != Num) {
        readout_ = Virgola;
        virgolaInserita_ = false;
    }
    if (virgolaInserita_)
        readout_ += QString::number(cifra);
    else
        readout_ = readout_.section(Virgola, 0, 0) + QString::number(cifra) + Virgola;
    if (ultimoTasto_ == Neg)
        readout_.prepend(QLatin1Char('-'));
    ultimoTasto_ = Num;
}

void Calcolatrice::Decimal_Click() {
    if (ultimoTasto_ == Neg)
        readout_ = QStringLiteral("-,");
    else if (ultimoTasto_ != Num)
        readout_ = Virgola;
    virgolaInserita_ = true;
    ultimoTasto_ = Num;
}

Calcolatrice::Avviso Calcolatrice::Operator_Click(const QString& tasto) {
    Avviso avviso = Avviso::Nessuno;
    letturaPrecedente_ = readout_;
    if (ultimoTasto_ == Num)
        ++numOperandi_;
    const bool meno = tasto == QLatin1String("-");
    switch (numOperandi_) {
    case 0:
        if (meno && ultimoTasto_ != Neg) {
            readout_.prepend(QLatin1Char('-'));
            ultimoTasto_ = Neg;
        }
        break;
    case 1:
        operando1_ = Operando{false, 0, readout_};
        // A minus with nothing typed yet is the sign of the second operand.
        if (meno && ultimoTasto_ != Num && operazioneSospesa_ != QLatin1String("=")) {
            readout_ = QStringLiteral("-");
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
            operando1_ = Operando{true, a * b, QString()};
        } else if (op == QLatin1String("/")) {
            if (b == 0)
                avviso = Avviso::DivisionePerZero;
            else
                operando1_ = Operando{true, a / b, QString()};
        } else if (op == QLatin1String("=")) {
            operando1_ = Operando{false, 0, operando2_};
        }
        readout_ = operando1_.comeTesto();
        numOperandi_ = 1;
        break;
    }
    default:
        break;
    }
    if (ultimoTasto_ != Neg) {
        ultimoTasto_ = Op;
        operazioneSospesa_ = tasto;
    }
    return avviso;
}

void Calcolatrice::Percent_Click() {
    readout_ = testoDaNumero(numeroDaTesto(readout_) / 100);
    ultimoTasto_ = Op;
    operazioneSospesa_ = QStringLiteral("%");
    ++numOperandi_;
}

} // namespace statistica
