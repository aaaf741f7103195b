// Printing: a document drawn on any paged device (the default printer or a PDF file), and the
// print-or-save flow. A pupil's results are one such document.
#pragma once

#include "rules/risultati/StampaRisultati.h"

#include <QPageLayout>

class Dialogs;
class QPagedPaintDevice;

class Documento {
public:
    virtual ~Documento() = default;
    // Names the print job and the PDF file offered.
    virtual QString nome() const = 0;
    virtual QPageLayout::Orientation orientamento() const { return QPageLayout::Portrait; }
    // False when the device cannot be painted on.
    virtual bool disegna(QPagedPaintDevice& device) const = 0;
};

// Where a printout goes when the user prints: the system's default printer, replaced in tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // False when there is no printer or printing failed.
    virtual bool stampa(const Documento& documento) = 0;
};

class StampantePredefinita final : public Stampante {
public:
    bool stampa(const Documento& documento) override;
};

// A pupil's results: the lines in a fixed-pitch font, one character width per column, a new
// page when one is full.
class DocumentoRisultati final : public Documento {
public:
    DocumentoRisultati(QList<RigaStampa> righe, QString alunno)
        : righe_(std::move(righe))
        , alunno_(std::move(alunno)) {}
    QString nome() const override;
    bool disegna(QPagedPaintDevice& device) const override;
    const QList<RigaStampa>& righe() const { return righe_; }

private:
    QList<RigaStampa> righe_;
    QString alunno_;
};

namespace StampaRisultati {
bool salvaPdf(const Documento& documento, const QString& path);

// Prints on the printer; when that is impossible the user is told and may save a PDF file,
// chosen starting in the home folder.
void stampaOppureSalva(const Documento& documento, Stampante& stampante, Dialogs& dialogs);
} // namespace StampaRisultati
