// The four-function pocket calculator of the statistics screen. The display text is the only
// store of the number being typed; numbers on it use the decimal comma.
#pragma once

#include <QString>

namespace statistica {

// "53," is 53, ",5" is 0.5, "-3," is -3; a text that is no number ("-", ",", "-,") reads as 0.
double numeroDaTesto(const QString& testo);
// Decimal comma, at most 15 significant digits, no trailing comma: 8, 0,5, 0,333333333333333.
QString testoDaNumero(double numero);

class Calcolatrice {
public:
    // What a key press has to tell the user.
    enum class Avviso { Nessuno, DivisionePerZero };

    Calcolatrice();

    QString display() const { return display_; }

    void cancellaTutto();
    void cancellaNumero();
    void premiCifra(int cifra);
    void premiVirgola();
    // "+", "-", "X", "/" or "=". A division by zero keeps the first operand.
    Avviso premiOperazione(const QString& tasto);
    void premiPercento();

    int numOperandi() const { return numOperandi_; }
    QString operazioneSospesa() const { return operazioneSospesa_; }

private:
    // The first operand and running result: a display text until an operation computes it.
    struct Operando {
        bool numerico = false;
        double numero = 0;
        QString testo;
        double valore() const { return numerico ? numero : numeroDaTesto(testo); }
        QString comeTesto() const { return numerico ? testoDaNumero(numero) : testo; }
    };
    void azzera();

    QString display_;
    Operando operando1_;
    QString operando2_;
    bool virgolaInserita_ = false;
    int numOperandi_ = 0;
    QString ultimoTasto_;
    QString operazioneSospesa_;
    QString letturaPrecedente_;
};

} // namespace statistica
