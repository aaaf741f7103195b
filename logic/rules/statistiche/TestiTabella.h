// What a table's loader writes into the grid: the text of every cell, numbers with the decimal
// comma.
#pragma once

#include "data/TabelleStatistiche.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace statistica {

const Tabella& tabella(int numTabella); // 1 to 8

// A value as the grid shows it: 1.5 as "1,5", 0.06 as "0,06", 89 as "89"; grouped by thousands
// ("17.000.000") in the thousands format.
QString testoValore(double valore, FormatoValori formato);

// Every cell of the grid after the table is loaded and its chart drawn, row by row; the cell
// left of the units is empty.
QList<QStringList> testiGriglia(const Tabella& t);

QString testo(const char* utf8);

} // namespace statistica
