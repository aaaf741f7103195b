// The printout of one pupil's results, built as lines of texts placed by character columns.
#pragma once

#include "archive/PreferenzeAlunno.h"

#include <QList>
#include <QString>
#include <QVariant>

struct ArchiveRow;

// A text starting at a character column; column 1 is the left edge of the printable area.
struct TestoStampa {
    int colonna = 1;
    QString testo;
    bool operator==(const TestoStampa&) const = default;
};
using RigaStampa = QList<TestoStampa>;

namespace StampaRisultati {
constexpr int Righe = 51;

// A stored value as printed: a number with a blank on each side, a short date; a missing value
// prints "0", or nothing in a date column.
QString valore(const QVariant& value, bool data);
// The 51 lines of the printout of this row; a timed drill's result obtained with extra time
// says so on the blank line below it.
QList<RigaStampa> righe(const ArchiveRow& row,
                        const SegniTempo& segni = {TempoDisteso::Normale, TempoDisteso::Normale});
// The lines as plain text, columns filled with blanks.
QString testo(const QList<RigaStampa>& righe);
} // namespace StampaRisultati
