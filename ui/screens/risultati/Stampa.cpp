/*
 * Renders a pupil's results as a paged document and runs printing, falling back to a PDF file.
 * DocumentoRisultati::disegna writes each line's texts at column positions in a fixed-pitch font
 * and starts a new page when the next line would not fit. salvaPdf reuses that same drawing on a
 * PDF writer, with an A4 page and 15 mm margins. stampaOppureSalva tries the Stampante first; only
 * when that fails does it ask the user, propose a file in the home folder, save it and report the
 * outcome.
 */
#include "screens/risultati/Stampa.h"

#include "app/OnDemand.h"
#include "app/Services.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

QString DocumentoRisultati::nome() const {
    // simplified trims the name and collapses inner runs of whitespace, so "  Rossi   Mario "
    // gives "Risultati Rossi Mario".
    return QStringLiteral("Risultati %1").arg(alunno_.simplified());
}

bool DocumentoRisultati::disegna(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A fixed-pitch font makes every character as wide as the average, so the columns line up
    // whatever the texts.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), &device);
    const qreal larghezza = metrics.averageCharWidth();
    const qreal interlinea = metrics.lineSpacing();
    qreal y = 0;
    for (const RigaStampa& riga : righe_) {
        // The y > 0 test keeps the first line on the first page, so a page too short even for one
        // line never leaves a blank page in front.
        if (y > 0 && y + interlinea > device.height()) {
            device.newPage();
            y = 0;
        }
        for (const TestoStampa& t : riga)
            painter.drawText(QPointF((t.colonna - 1) * larghezza, y + metrics.ascent()), t.testo);
        y += interlinea;
    }
    // The result of end is what tells the caller whether the painting succeeded.
    return painter.end();
}

bool StampaRisultati::salvaPdf(const Documento& documento, const QString& path) {
    QPdfWriter writer(path);
    writer.setCreator(programTitle());
    writer.setTitle(documento.nome());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), documento.orientamento(),
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    // When the painter cannot begin on the file, disegna returns false and so does this.
    return documento.disegna(writer);
}

bool StampantePredefinita::stampa(const Documento& documento) {
    const OnDemand* functions = onDemand();
    // With no on-demand functions loaded the result is false, so the caller moves on to offering a
    // PDF.
    return functions && functions->print(documento);
}

void StampaRisultati::stampaOppureSalva(const Documento& documento, Stampante& stampante,
                                        Dialogs& dialogs) {
    if (stampante.stampa(documento))
        return;
    if (!dialogs.ask(QString::fromUtf8("Non è possibile stampare: non c'è una stampante pronta "
                                       "oppure la stampa non è riuscita.\n"
                                       "Vuoi salvare i risultati in un file PDF?")))
        return;
    QString file = documento.nome() + QStringLiteral(".pdf");
    // A slash in the pupil's name would turn the proposed name into a path into folders:
    // "Rossi/Bianchi" becomes "Risultati Rossi-Bianchi.pdf".
    file.replace('/', '-').replace('\\', '-');
    const QString proposta = QDir::home().filePath(file);
    QString path = dialogs.chooseSaveFile(QStringLiteral("Salva i risultati in un file PDF"),
                                          proposta, QStringLiteral("Documenti PDF (*.pdf)"));
    // On an empty path nothing is saved and nothing is reported.
    if (path.isEmpty())
        return;
    // The check ignores case, so "voti.PDF" is kept as it is and "voti" becomes "voti.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (salvaPdf(documento, path))
        dialogs.message(QStringLiteral("I risultati sono stati salvati nel file %1")
                            .arg(QDir::toNativeSeparators(path)),
                        Dialogs::Icon::Information);
    else
        dialogs.message(
            QStringLiteral("Non riesco a scrivere il file %1").arg(QDir::toNativeSeparators(path)),
            Dialogs::Icon::Warning);
}
