#include "rules/FRisultati/StampaRisultati.h"

#include "app/Services.h"
#include "archive/ResultsArchive.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QDate>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
constexpr int ColonnaEtichetta = 7;
constexpr std::array<int, 4> ColonneValori{35, 45, 55, 65};

RigaStampa intestazione(const QString& prima) {
    return {{ColonnaEtichetta, prima},
            {ColonneValori[0], QStringLiteral(" Giusti")},
            {ColonneValori[1], QStringLiteral("Sbagli")},
            {ColonneValori[2], QStringLiteral("%")},
            {ColonneValori[3], QStringLiteral("Quando")}};
}

// A data line of a group's four fields, from the position of its first one.
RigaStampa dati(const QString& etichetta, const StudentRow& row, int posizione) {
    RigaStampa riga{{1, etichetta}};
    for (int i = 0; i < 4; ++i)
        riga.append({ColonneValori[i], StampaRisultati::valore(row.at(posizione + i), i == 3)});
    return riga;
}
} // namespace

QString StampaRisultati::valore(const QVariant& value, bool data) {
    if (!value.isValid() || value.isNull())
        return data ? QString() : QStringLiteral("0");
    if (data) {
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
    }
    const QString numero = value.typeId() == QMetaType::Double
                               ? QString::number(value.toDouble(), 'g', 15)
                               : value.toString();
    return ' ' + numero + ' ';
}

QList<RigaStampa> StampaRisultati::righe(const StudentRow& row) {
    QList<RigaStampa> out;
    auto vuota = [&out] { out.append(RigaStampa{}); };

    vuota();
    out.append(RigaStampa{{ColonnaEtichetta, row.field(QStringLiteral("nome")).toString()}});
    for (std::size_t s = 0; s < SezioniRisultati.size(); ++s) {
        if (s > 0)
            vuota();
        out.append(RigaStampa{{1, ::testo(SezioniRisultati[s].titoloStampa)}});
        vuota();
        out.append(intestazione(::testo(SezioniRisultati[s].intestazioneStampa)));
        vuota();
        for (std::size_t i = 0; i < GruppiEsercizi.size(); ++i) {
            if (GruppiEsercizi[i].sezione != s)
                continue;
            out.append(
                dati(::testo(GruppiEsercizi[i].rigaStampa), row, PrimoCampoGruppi + 4 * int(i)));
            vuota();
        }
    }
    return out;
}

QString StampaRisultati::testo(const QList<RigaStampa>& righe) {
    QStringList lines;
    for (const RigaStampa& riga : righe) {
        QString line;
        for (const TestoStampa& t : riga) {
            if (line.size() < t.colonna - 1)
                line = line.leftJustified(t.colonna - 1);
            else if (!line.isEmpty())
                line += ' ';
            line += t.testo;
        }
        lines << line;
    }
    return lines.join('\n') + '\n';
}

bool StampaRisultati::disegna(const QList<RigaStampa>& righe, QPagedPaintDevice& device) {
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
    for (const RigaStampa& riga : righe) {
        if (y > 0 && y + interlinea > device.height()) {
            device.newPage();
            y = 0;
        }
        for (const TestoStampa& t : riga)
            painter.drawText(QPointF((t.colonna - 1) * larghezza, y + metrics.ascent()), t.testo);
        y += interlinea;
    }
    return painter.end();
}

bool StampaRisultati::salvaPdf(const QList<RigaStampa>& righe, const QString& path) {
    QPdfWriter writer(path);
    writer.setCreator(programTitle());
    writer.setTitle(QStringLiteral("Risultati"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return disegna(righe, writer);
}

bool StampantePredefinita::stampa(const QList<RigaStampa>& righe) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Risultati"));
    if (!printer.isValid())
        return false;
    return StampaRisultati::disegna(righe, printer) && printer.printerState() != QPrinter::Error;
}

void StampaRisultati::stampaOppureSalva(const QList<RigaStampa>& righe, const QString& nome,
                                        Stampante& stampante, Dialogs& dialogs) {
    if (stampante.stampa(righe))
        return;
    if (!dialogs.ask(QString::fromUtf8("Non è possibile stampare: non c'è una stampante pronta "
                                       "oppure la stampa non è riuscita.\n"
                                       "Vuoi salvare i risultati in un file PDF?")))
        return;
    QString file = QStringLiteral("Risultati %1.pdf").arg(nome.simplified());
    file.replace('/', '-').replace('\\', '-');
    const QString proposta = QDir::home().filePath(file);
    QString path = dialogs.chooseSaveFile(QStringLiteral("Salva i risultati in un file PDF"),
                                          proposta, QStringLiteral("Documenti PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (salvaPdf(righe, path))
        dialogs.message(QStringLiteral("I risultati sono stati salvati nel file %1")
                            .arg(QDir::toNativeSeparators(path)),
                        Dialogs::Icon::Information);
    else
        dialogs.message(
            QStringLiteral("Non riesco a scrivere il file %1").arg(QDir::toNativeSeparators(path)),
            Dialogs::Icon::Warning);
}
