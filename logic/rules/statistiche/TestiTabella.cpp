/*
 * Looks up the built-in tables by 1-based number and turns a table's titles, units, row labels and
 * values into the texts of the grid cells.
 */
#include "rules/statistiche/TestiTabella.h"

#include <cmath>

namespace statistica {

const Tabella& tabella(int numTabella) {
    Q_ASSERT(numTabella >= 1 && numTabella <= NumeroTabelle);
    return Tabelle[static_cast<size_t>(numTabella - 1)];
}

QString testo(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

QString testoValore(double valore, FormatoValori formato) {
    if (formato == FormatoValori::Migliaia) {
        QString cifre = QString::number(std::llround(std::fabs(valore)));
        // Dots go in every three digits from the right, on the digits alone before any sign is
        // added: 17000000 gets one at 5 and one at 2, giving "17.000.000".
        for (qsizetype i = cifre.size() - 3; i > 0; i -= 3)
            cifre.insert(i, QLatin1Char('.'));
        return valore < 0 ? QLatin1Char('-') + cifre : cifre;
    }
    // Fifteen significant digits read back as the value without the noise of binary fractions.
    QString s = QString::number(valore, 'g', 15);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QList<QStringList> testiGriglia(const Tabella& t) {
    QList<QStringList> celle(t.righeGriglia, QStringList(t.colonneGriglia, QString()));
    for (int c = 0; c < t.colonneGriglia; ++c) {
        celle[0][c] = testo(t.colonne[c].titolo);
        if (t.rigaUnita && c > 0)
            celle[1][c] = testo(t.colonne[c].unita);
    }
    // Data rows start below the title row, or below the units row when there is one; column c
    // shows value c - 1 because column 0 is the row label.
    const int primaRiga = t.rigaUnita ? 2 : 1;
    for (int i = 0; i < t.numRighe; ++i) {
        const Riga& r = t.righe[i];
        celle[primaRiga + i][0] = testo(r.voce);
        for (int c = 1; c < t.colonneGriglia; ++c)
            celle[primaRiga + i][c] = testoValore(r.valori[c - 1], t.formato);
    }
    return celle;
}

} // namespace statistica
