/*
 * Lays a class's results out as a paged document drawn in points on any QPagedPaintDevice. disegna
 * paints the percentage table over as many pages as its rows need, then a page of histograms for
 * every exercise and a page with the chart of recall against understanding. When setDomande gave
 * items, a page of the hardest questions follows. The nuovaPagina lambda draws each page's heading
 * and footer and numbers the page against a total worked out before anything is drawn.
 * reportClasseDaRigaDiComando is the command-line path: it finds the class file, refuses to write
 * the PDF over it, reads it, builds the report and saves it through StampaRisultati::salvaPdf.
 */
#include "screens/classe/ReportClasse.h"

#include "app/ChartView.h"
#include "app/OnDemand.h"
#include "archive/Classi.h"
#include "archive/Export.h"
#include "screens/classe/ModelloClasse.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <QTextStream>

#include <sys/stat.h>

#include <array>
#include <cmath>

namespace {

// The page is drawn in points. The extra-time mark is a plain star: the clock of the screen is a
// colour glyph that a PDF file does not show.
constexpr qreal Punti = 72;
// Heights, in points, of the band at the top of each page (title, content, date) and of the footer
// band.
constexpr qreal Testata = 30;
constexpr qreal Piede = 18;
const QColor Griglia(0x99, 0x99, 0x99);
// Shade of the heading cells and summary rows, like the screen's summary rows.
const QColor Riepilogo(0xE0, 0xE0, 0xE0);

// The painter is scaled to points, so a type is given its size in the device's points.
QFont carattere(qreal punti, qreal dpi, bool grassetto = false) {
    // Qt falls back to another family when this one is not installed.
    QFont f(QStringLiteral("Liberation Sans"));
    // For example, 8 points on a 300 dpi device gives 8 × 72 / 300 ≈ 1.92. The dpi/72 scale set in
    // disegna brings that back to 8 points on paper.
    f.setPointSizeF(punti * Punti / dpi);
    f.setBold(grassetto);
    return f;
}

// A chart drawn as the screen draws it, at twice the size it takes on paper so that its type
// keeps the screen's proportions.
void disegnaGrafico(QPainter& painter, const ChartData& data, const QRectF& dove,
                    const QFont& testo) {
    // The chart's own legend does not reach a PDF file whole: the page draws it below.
    const bool legenda = data.seriesNames.size() > 1;
    // Room below the chart for the page's own legend, kept only when there is more than one
    // series.
    const qreal altezzaLegenda = legenda ? 16 : 0;
    // When onDemand gives nothing, no chart is drawn, only the legend if there is one.
    if (const OnDemand* functions = onDemand()) {
        ChartData senzaNomi = data;
        senzaNomi.seriesNames.clear();
        painter.save();
        painter.translate(dove.topLeft());
        // The chart is painted for a box of twice the size, then halved. A 100 × 80 box with a
        // legend is painted as 200 × (80 − 16) × 2 = 128.
        painter.scale(0.5, 0.5);
        functions->paintChart(
            painter, senzaNomi,
            QSize(int(dove.width() * 2), int((dove.height() - altezzaLegenda) * 2)));
        painter.restore();
    }
    if (!legenda)
        return;
    painter.save();
    painter.setFont(testo);
    const QFontMetricsF metrics(testo, painter.device());
    qreal larghezza = 0;
    for (const QString& nome : data.seriesNames)
        larghezza += 14 + metrics.horizontalAdvance(nome) + 16;
    // +4 sets the swatches a little below the chart's area.
    QPointF at(dove.center().x() - larghezza / 2, dove.bottom() - altezzaLegenda + 4);
    for (int s = 0; s < data.seriesNames.size(); ++s) {
        painter.setPen(ChartView::seriesColor(s).darker(130));
        painter.setBrush(ChartView::seriesColor(s));
        painter.drawRect(QRectF(at, QSizeF(9, 9)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + 14, at.y() - 2, larghezza, 13),
                         Qt::AlignLeft | Qt::AlignVCenter, data.seriesNames.at(s));
        at.rx() += 14 + metrics.horizontalAdvance(data.seriesNames.at(s)) + 16;
    }
    painter.restore();
}

} // namespace

// Compares device and inode, so a hard link, or a symbolic link that stat follows, counts as the
// same file. Any path stat cannot reach, such as a PDF not yet written, gives false.
bool stessoFile(const QString& a, const QString& b) {
    struct stat x {};
    struct stat y {};
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

ReportClasse::ReportClasse(Classe classe, QList<int> righe, QString nomeClasse, QDate data)
    : classe_(std::move(classe))
    , righe_(std::move(righe))
    , nomeClasse_(nomeClasse.simplified())
    , data_(data) {}

QString ReportClasse::nome() const {
    const QString giorno = data_.toString(QStringLiteral("dd-MM-yyyy"));
    // The class name, when there is one, comes before the day.
    return nomeClasse_.isEmpty() ? QStringLiteral("Classe %1").arg(giorno)
                                 : QStringLiteral("Classe %1 %2").arg(nomeClasse_, giorno);
}

QString ReportClasse::nomeDaFile(const QString& path) {
    // The name of the folder holding the file: a file inside a folder 2A gives 2A.
    return QFileInfo(path).absoluteDir().dirName();
}

QList<ChartData> ReportClasse::istogrammi() const {
    QList<ChartData> grafici;
    // The tallest bar of any exercise's first series becomes every chart's axis floor, so all the
    // histograms share one scale.
    double alto = 0;
    for (int c = 0; c < Classe::colonne(); ++c) {
        grafici << classe_.graficoDistribuzione(c, righe_);
        for (double v : grafici.last().series.value(0))
            alto = qMax(alto, v);
    }
    for (ChartData& g : grafici)
        g.axisAtLeast = alto;
    return grafici;
}

void ReportClasse::disegnaDomande(QPainter& p, const QSizeF& pagina, qreal dpi,
                                  const std::function<void()>& nuovaPagina) const {
    const QFont testo = carattere(8, dpi);
    const QFont grassetto = carattere(8, dpi, true);
    const QFontMetricsF metrics(testo, p.device());
    const QStringList esercizi = domande::esercizi();
    // Text, exercise, right answer, share right, the wrong answer most given.
    const std::array<qreal, 6> quote{0.04, 0.44, 0.16, 0.12, 0.08, 0.16};
    std::array<qreal, 7> x{};
    for (std::size_t i = 0; i < quote.size(); ++i)
        x[i + 1] = x[i] + quote[i] * pagina.width();
    // Draws one row and returns its height. That height is the tallest word-wrapped cell, measured
    // 6 points narrower than its column, plus 6 points: the 3-point inset on each side that
    // drawText uses. Every cell of the row takes that height.
    const auto riga = [&](qreal y, const QStringList& celle, const QFont& font, bool fondo) {
        p.setFont(font);
        qreal altezza = 0;
        for (std::size_t i = 0; i < quote.size(); ++i)
            altezza = qMax(altezza, metrics
                                        .boundingRect(QRectF(0, 0, x[i + 1] - x[i] - 6, 1000),
                                                      Qt::TextWordWrap, celle.at(qsizetype(i)))
                                        .height());
        altezza += 6;
        for (std::size_t i = 0; i < quote.size(); ++i) {
            const QRectF r(x[i], y, x[i + 1] - x[i], altezza);
            if (fondo)
                p.fillRect(r, Riepilogo);
            p.setPen(QPen(Griglia, 0.4));
            p.drawRect(r);
            p.setPen(Qt::black);
            p.drawText(r.adjusted(3, 3, -3, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       celle.at(qsizetype(i)));
        }
        return altezza;
    };
    // A single page is opened for the questions; the heading row is drawn shaded.
    nuovaPagina();
    qreal y = Testata;
    y += riga(y,
              {QStringLiteral("N."), QStringLiteral("Domanda"), QStringLiteral("Esercizio"),
               QStringLiteral("Risposta giusta"), QStringLiteral("Giuste"),
               QStringLiteral("Errore più frequente")},
              grassetto, true);
    for (int n = 0; n < int(domande_.size()); ++n) {
        const AnalisiVoce& v = domande_.at(n);
        QString domanda = v.voce.testo;
        // The mark added to an item that daRivedere flags.
        if (v.daRivedere())
            domanda += QStringLiteral(" (da rivedere)");
        y += riga(y,
                  {QString::number(n + 1), domanda, esercizi.value(v.voce.esercizio),
                   v.voce.rispostaGiusta,
                   QStringLiteral("%1% di %2").arg(qRound(v.facilita * 100)).arg(v.risposte),
                   v.volteErrore > 0
                       ? QStringLiteral("%1 (%2)").arg(v.erroreFrequente).arg(v.volteErrore)
                       : QString()},
                  testo, false);
    }
}

bool ReportClasse::disegna(QPagedPaintDevice& device) const {
    QPainter p;
    // If the device cannot be opened, the result is false and nothing is drawn.
    if (!p.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    // From here on every length is in points. A 300 dpi device gives a scale of 300 / 72 ≈ 4.17,
    // and the page size is divided by it.
    const qreal scala = dpi / Punti;
    p.scale(scala, scala);
    const QSizeF pagina(device.width() / scala, device.height() / scala);

    const auto carattere = [dpi](qreal punti, bool grassetto = false) {
        return ::carattere(punti, dpi, grassetto);
    };
    const QFont fontNomi = carattere(8);
    const QFont fontIntestazione = carattere(6.5, true);
    const QFontMetricsF nomi(fontNomi, &device);
    const QFontMetricsF intestazioni(fontIntestazione, &device);

    // Wide enough for the longest summary label and the longest shown name plus 8, kept between
    // 110 points and a third of the page.
    qreal larghezzaNome = nomi.horizontalAdvance(QStringLiteral("Alunni che l'hanno svolto"));
    for (int i : righe_)
        larghezzaNome = qMax(larghezzaNome, nomi.horizontalAdvance(classe_.alunni().at(i).nome));
    larghezzaNome = qBound<qreal>(110, larghezzaNome + 8, pagina.width() * 0.34);
    // The exercise columns share the rest of the width equally.
    const qreal larghezzaCella = (pagina.width() - larghezzaNome) / Classe::colonne();
    // Room for three lines of the short, word-wrapped headings.
    const qreal altezzaIntestazione = intestazioni.lineSpacing() * 3 + 4;
    const qreal altezzaRiga = nomi.lineSpacing() + 3;

    const int righeTabella = int(righe_.size()) + ModelloClasse::RigheRiepilogo;
    // Rows that fit between the heading band, the column headings and the footer, never fewer than
    // one. For instance an 842-point page with headings 27 and rows 12.2 high gives (842 − 30 − 27
    // − 18) / 12.2 → 62.
    const int perPagina =
        qMax(1, int((pagina.height() - Testata - altezzaIntestazione - Piede) / altezzaRiga));
    // Rounded up: 30 pupils and 2 summary rows at 62 a page make 1 page; 61 pupils make 63 rows
    // and 2 pages.
    const int pagineTabella = (righeTabella + perPagina - 1) / perPagina;
    // The table pages, the histogram page, the chart page and, when there are questions, their
    // page. The footer's "di" count is right only while this matches the nuovaPagina calls below.
    const int pagine = pagineTabella + 2 + (domande_.isEmpty() ? 0 : 1);

    QList<RiepilogoColonna> riepiloghi;
    for (int c = 0; c < Classe::colonne(); ++c)
        riepiloghi << classe_.riepilogo(c, righe_);

    int numero = 0;
    const auto nuovaPagina = [&](const QString& contenuto) {
        // The device already holds the first page, so only later calls start a new one.
        if (numero > 0)
            device.newPage();
        ++numero;
        p.setPen(Qt::black);
        p.setFont(carattere(13, true));
        p.drawText(QRectF(0, 0, pagina.width(), Testata - 8), Qt::AlignLeft | Qt::AlignVCenter,
                   nomeClasse_.isEmpty()
                       ? QStringLiteral("Risultati della classe")
                       : QStringLiteral("Risultati della classe %1").arg(nomeClasse_));
        p.setFont(carattere(10));
        p.drawText(QRectF(0, 0, pagina.width(), Testata - 8), Qt::AlignHCenter | Qt::AlignVCenter,
                   contenuto);
        p.drawText(QRectF(0, 0, pagina.width(), Testata - 8), Qt::AlignRight | Qt::AlignVCenter,
                   data_.toString(QStringLiteral("dd/MM/yyyy")));
        p.setFont(carattere(8));
        const QRectF piede(0, pagina.height() - Piede + 4, pagina.width(), Piede - 4);
        p.drawText(piede, Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Pagina %1 di %2").arg(numero).arg(pagine));
        // The colour legend appears on the table pages only.
        if (numero <= pagineTabella)
            p.drawText(piede, Qt::AlignLeft | Qt::AlignBottom,
                       QStringLiteral("Arancio ▼: sotto il 50%   Giallo: dal 50 al 79%   "
                                      "Azzurro ▲: dall'80%   *: con tempo disteso"));
        p.drawText(piede, Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("%1 alunni").arg(righe_.size()));
    };

    const auto cella = [&](const QRectF& r, const QString& testo, const QColor& fondo,
                           int allineamento) {
        p.fillRect(r, fondo);
        p.setPen(QPen(Griglia, 0.4));
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(3, 0, -3, 0), allineamento, testo);
    };

    for (int pag = 0; pag < pagineTabella; ++pag) {
        nuovaPagina(QStringLiteral("Percentuale di risposte giuste"));
        qreal y = Testata;
        p.setFont(fontIntestazione);
        cella(QRectF(0, y, larghezzaNome, altezzaIntestazione), QStringLiteral("Alunno"), Riepilogo,
              Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 0; c < Classe::colonne(); ++c)
            cella(
                QRectF(larghezzaNome + c * larghezzaCella, y, larghezzaCella, altezzaIntestazione),
                Classe::intestazioneBreve(c), Riepilogo, Qt::AlignCenter | Qt::TextWordWrap);
        y += altezzaIntestazione;
        // Rows carry on across pages, and the summary rows follow the last pupil, even onto a page
        // of their own.
        for (int r = pag * perPagina; r < qMin(righeTabella, (pag + 1) * perPagina); ++r) {
            const bool riepilogo = r >= righe_.size();
            // Summary rows are drawn bold, as on screen.
            p.setFont(riepilogo ? carattere(8, true) : fontNomi);
            QString nome;
            if (!riepilogo)
                nome = classe_.alunni().at(righe_.at(r)).nome;
            else if (r == righe_.size())
                nome = QStringLiteral("Alunni che l'hanno svolto");
            else
                nome = QStringLiteral("Media della classe (%)");
            cella(QRectF(0, y, larghezzaNome, altezzaRiga), nome,
                  riepilogo ? Riepilogo : QColor(Qt::white), Qt::AlignLeft | Qt::AlignVCenter);
            for (int c = 0; c < Classe::colonne(); ++c) {
                const QRectF dove(larghezzaNome + c * larghezzaCella, y, larghezzaCella,
                                  altezzaRiga);
                if (riepilogo) {
                    const RiepilogoColonna& s = riepiloghi.at(c);
                    const bool conteggio = r == righe_.size();
                    cella(dove,
                          conteggio      ? QString::number(s.alunni)
                          : s.alunni > 0 ? QString::number(s.media)
                                         : QString(),
                          Riepilogo, Qt::AlignCenter);
                    continue;
                }
                const CellaClasse& v = classe_.alunni().at(righe_.at(r)).celle.at(c);
                // The same text and tint as the screen's cell, with * as the extra-time mark.
                cella(dove, ModelloClasse::testo(v, QStringLiteral("*")),
                      ModelloClasse::colore(v.fatto ? fascia(v.percentuale) : Fascia::Nessuna),
                      Qt::AlignCenter);
            }
            y += altezzaRiga;
        }
    }

    // Every exercise's distribution, five to a row.
    nuovaPagina(QStringLiteral("Alunni per punteggio (%) in ogni esercizio"));
    const qreal alto = Testata, basso = pagina.height() - Piede;
    const int perRiga = 5;
    // Rows of charts, rounded up: 12 exercises make 3 rows of 5, each box a fifth of the width and
    // a third of the height between heading and footer.
    const int file = (Classe::colonne() + perRiga - 1) / perRiga;
    const QSizeF riquadro(pagina.width() / perRiga, (basso - alto) / file);
    // Built once with the shared axis, then drawn in exercise order.
    const QList<ChartData> grafici = istogrammi();
    for (int c = 0; c < Classe::colonne(); ++c)
        disegnaGrafico(p, grafici.at(c),
                       QRectF(QPointF((c % perRiga) * riquadro.width(),
                                      alto + (c / perRiga) * riquadro.height()),
                              riquadro)
                           .adjusted(2, 2, -2, -2),
                       carattere(8));

    nuovaPagina(QStringLiteral("Dove la classe ricorda e dove comprende"));
    // The chart's type grows with its height: a wide band, not the whole page.
    const qreal altezza = (basso - alto) * 0.6;
    disegnaGrafico(p, classe_.graficoConoscenzeComprensione(righe_),
                   QRectF(0, alto, pagina.width(), altezza), carattere(9));
    p.setPen(Qt::black);
    p.setFont(carattere(9));
    // The explanation fills the room left below the chart.
    p.drawText(
        QRectF(0, alto + altezza + 12, pagina.width(), basso - alto - altezza - 12),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Conoscenze: le risposte giuste alle cinque affermazioni che chiedono di "
                       "ricordare. Comprensione: le risposte giuste alle cinque affermazioni che "
                       "chiedono di capire. Dove la barra della comprensione è molto più bassa di "
                       "quella delle conoscenze, la classe ricorda ma non ha ancora capito."));
    // The callback gives the questions page its heading and number, counted in pagine above.
    if (!domande_.isEmpty())
        disegnaDomande(p, pagina, dpi, [&] {
            nuovaPagina(QStringLiteral("Le domande più difficili per la classe"));
        });
    // The report's result is end's: false when the painter could not finish.
    return p.end();
}

int reportClasseDaRigaDiComando(const QStringList& argomenti, QDate oggi, QTextStream& errori) {
    QCommandLineParser parser;
    const QCommandLineOption report(QStringLiteral("report-classe"),
                                    QStringLiteral("Il file della classe."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Il PDF da scrivere."),
                                 QStringLiteral("OUT.pdf"));
    const QCommandLineOption classe(
        QStringLiteral("classe"), QStringLiteral("Il nome della classe."), QStringLiteral("NOME"));
    const QCommandLineOption annoScolastico(QStringLiteral("anno"),
                                            QStringLiteral("L'anno scolastico, es. 2026-27."),
                                            QStringLiteral("ANNO"));
    parser.addOptions({report, pdf, classe, annoScolastico});
    const QString uso = QStringLiteral("Uso: zantoria --report-classe FILE --pdf OUT.pdf "
                                       "[--classe NOME]\n"
                                       "     zantoria --report-classe CARTELLA --classe NOME "
                                       "--pdf OUT.pdf [--anno 2026-27]");
    // --report-classe and --pdf are both required and bare arguments are refused. Exit code 2
    // marks wrong usage, 1 a file that could not be found, read or written.
    if (!parser.parse(argomenti) || !parser.isSet(report) || !parser.isSet(pdf) ||
        !parser.positionalArguments().isEmpty()) {
        // The parser's own message comes first when it has one, then the usage.
        errori << (parser.errorText().isEmpty() ? QString() : parser.errorText() + '\n') << uso
               << '\n';
        return 2;
    }
    QString file = parser.value(report);
    const QString uscita = parser.value(pdf);
    // A folder holds one file per class: a disk the export wrote, or this computer's archives.
    QString nomeClasse = parser.value(classe);
    if (QFileInfo(file).isDir()) {
        // With a folder, the class name is required and must pass validaClasse, else usage error
        // 2.
        const classi::NomeClasse scelta = classi::validaClasse(nomeClasse);
        if (!scelta.ok()) {
            errori << QStringLiteral("%1 è una cartella: indica la classe con --classe, per "
                                     "esempio --classe 2A.")
                          .arg(QDir::toNativeSeparators(file))
                   << '\n';
            return 2;
        }
        nomeClasse = scelta.nome;
        // The school year comes from --anno, else from today through classi::annoScolastico.
        const QString anno = parser.isSet(annoScolastico) ? parser.value(annoScolastico)
                                                          : classi::annoScolastico(oggi);
        const QString suDisco =
            QDir(classi::cartellaSuDisco(file, nomeClasse)).filePath(Export::databaseName());
        const QString suComputer = classi::archivioClasse(file, anno, nomeClasse);
        // An exported disk's layout is tried before this computer's archive; the first that exists
        // is read, and if neither does the code is 1.
        if (QFileInfo::exists(suDisco)) {
            file = suDisco;
        } else if (QFileInfo::exists(suComputer)) {
            file = suComputer;
        } else {
            errori << QStringLiteral("Nella cartella %1 non c'è l'archivio della classe %2 "
                                     "(anno scolastico %3).")
                          .arg(QDir::toNativeSeparators(file), nomeClasse, anno)
                   << '\n';
            return 1;
        }
    }
    // A hard link or a symbolic link has a name of its own and is still the class file.
    if (QFileInfo(uscita).absoluteFilePath() == QFileInfo(file).absoluteFilePath() ||
        stessoFile(file, uscita)) {
        errori << QStringLiteral("Il PDF non può prendere il posto del file della classe %1: "
                                 "scegli un altro nome per il PDF.")
                      .arg(QDir::toNativeSeparators(file))
               << '\n';
        return 2;
    }
    const LetturaClasse lettura = Classe::leggiFile(file);
    if (!lettura.ok()) {
        errori << lettura.errore << '\n';
        return 1;
    }
    // A warning is printed, but the report is still made.
    if (!lettura.avviso.isEmpty())
        errori << lettura.avviso << '\n';
    const Classe letta(lettura.righe);
    // Without --classe, the report's name is the folder holding the file.
    ReportClasse documento(letta, letta.filtra({}),
                           nomeClasse.isEmpty() ? ReportClasse::nomeDaFile(file) : nomeClasse,
                           oggi);
    // Only the first ReportClasse::Domande items of the analysis go to the report, in the order
    // voci gives them.
    documento.setDomande(AnalisiDomande(lettura.risposte).voci().mid(0, ReportClasse::Domande));
    // A PDF that cannot be written gives 1; success gives 0.
    if (!StampaRisultati::salvaPdf(documento, uscita)) {
        errori << QStringLiteral("Non riesco a scrivere il file %1")
                      .arg(QDir::toNativeSeparators(uscita))
               << '\n';
        return 1;
    }
    return 0;
}
