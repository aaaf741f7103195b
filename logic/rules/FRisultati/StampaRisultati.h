// The printout of one pupil's results: built as lines of texts placed by character columns,
// drawn on any paged device (the default printer or a PDF file), and the print-or-save flow.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Dialogs;
class QPagedPaintDevice;
struct StudentRow;

// A text starting at a character column; column 1 is the left edge of the printable area.
struct TestoStampa {
    int colonna = 1;
    QString testo;
    bool operator==(const TestoStampa&) const = default;
};
using RigaStampa = QList<TestoStampa>;

// Where a printout goes when the user prints: the system's default printer, replaced in tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // False when there is no printer or printing failed.
    virtual bool stampa(const QList<RigaStampa>& righe) = 0;
};

class StampantePredefinita final : public Stampante {
public:
    bool stampa(const QList<RigaStampa>& righe) override;
};

namespace StampaRisultati {
constexpr int Righe = 51;

// A stored value as printed: a number with a blank on each side, a short date; a missing value
// prints "0", or nothing in a date column.
QString valore(const QVariant& value, bool data);
// The 51 lines of the printout of this row.
QList<RigaStampa> righe(const StudentRow& row);
// The lines as plain text, columns filled with blanks.
QString testo(const QList<RigaStampa>& righe);
// Draws the lines in a fixed-pitch font, one character width per column, starting a new page
// when one is full. False when the device cannot be painted on.
bool disegna(const QList<RigaStampa>& righe, QPagedPaintDevice& device);
bool salvaPdf(const QList<RigaStampa>& righe, const QString& path);

// Prints on the printer; when that is impossible the user is told and may save a PDF file,
// chosen starting in the home folder.
void stampaOppureSalva(const QList<RigaStampa>& righe, const QString& nome, Stampante& stampante,
                       Dialogs& dialogs);
} // namespace StampaRisultati
