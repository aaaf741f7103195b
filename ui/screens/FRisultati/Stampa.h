// Printing a pupil's results: the lines drawn on any paged device (the default printer or a PDF
// file), and the print-or-save flow.
#pragma once

#include "rules/FRisultati/StampaRisultati.h"

class Dialogs;
class QPagedPaintDevice;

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
// Draws the lines in a fixed-pitch font, one character width per column, starting a new page
// when one is full. False when the device cannot be painted on.
bool disegna(const QList<RigaStampa>& righe, QPagedPaintDevice& device);
bool salvaPdf(const QList<RigaStampa>& righe, const QString& path);

// Prints on the printer; when that is impossible the user is told and may save a PDF file,
// chosen starting in the home folder.
void stampaOppureSalva(const QList<RigaStampa>& righe, const QString& nome, Stampante& stampante,
                       Dialogs& dialogs);
} // namespace StampaRisultati
