/*
 * Paints one exercise's attempt scores as a line chart, with a written description for screen
 * readers, and lays out a framed panel that pairs the chart with a choice of exercise, a summary
 * line and a table of each topic's level. The panel keeps the list of series passed to mostra, and
 * the combo box's indices match that list's positions. Choosing an index hands one series to the
 * chart: its setSerie refreshes the accessible description and schedules a repaint, and riepiloga
 * then reads the summary back from the chart's own series. svuota clears everything by showing an
 * empty picture, and a font change resizes the table's rows and header.
 */
#include "screens/risultati/ProgressiAlunno.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QColor Carta(252, 249, 240);
const QColor Linea(0, 0, 128);
const QColor Griglia(200, 200, 200);

// Attempts are stamped in milliseconds since the epoch; every date and time on the panel is shown
// in local time through here.
QDateTime ora(qint64 quando) {
    return QDateTime::fromMSecsSinceEpoch(quando).toLocalTime();
}

// Day and month only; paintEvent compares these strings to tell whether neighbouring attempts fall
// on the same day.
QString giorno(qint64 quando) {
    return ora(quando).toString(QStringLiteral("dd/MM"));
}

// For example, 75 gives "75%".
QString percento(int valore) {
    return QStringLiteral("%1%").arg(valore);
}
} // namespace

GraficoTentativi::GraficoTentativi(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("graficoTentativi"));
    setAccessibleName(QStringLiteral("Grafico dei tentativi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Reached by Tab, so that a screen reader says the scores the chart draws.
    setFocusPolicy(Qt::TabFocus);
}

// The description is rebuilt here rather than at paint time, so a screen reader hears the new
// series as soon as it is set; update() only schedules the repaint.
void GraficoTentativi::setSerie(const SerieTentativi& serie) {
    serie_ = serie;
    setAccessibleDescription(descrizione());
    update();
}

QList<Punto> GraficoTentativi::disegnati() const {
    // With 45 attempts, only the last 30 are drawn, indices 15 to 44, while descrizione and
    // riepiloga still use all 45.
    return serie_.punti.size() > PuntiMassimi ? serie_.punti.last(PuntiMassimi) : serie_.punti;
}

QString GraficoTentativi::descrizione() const {
    // An empty series has a fixed sentence and no count.
    if (serie_.punti.isEmpty())
        return QStringLiteral("Nessun tentativo finito.");
    QStringList parti;
    // Each attempt reads like "03/05/24 10:15: 80% (8 su 10)"; the two-string arg fills %1 and %2
    // together, so each following arg fills the lowest marker left, %3 then %4.
    for (const Punto& p : serie_.punti)
        parti << QStringLiteral("%1: %2 (%3 su %4)")
                     .arg(ora(p.quando).toString(QStringLiteral("dd/MM/yy hh:mm")),
                          percento(p.percento()))
                     .arg(p.giusti)
                     .arg(p.su);
    return QStringLiteral("%1, %2 tentativi. %3.")
        .arg(serie_.nome)
        .arg(serie_.punti.size())
        .arg(parti.join(QStringLiteral("; ")));
}

// Four "100%" widths by six text lines, so the hint grows with the font.
QSize GraficoTentativi::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("100%")) * 4, fm.height() * 6};
}

void GraficoTentativi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    // At most PuntiMassimi points are drawn, the latest.
    const QList<Punto> punti = disegnati();
    // With no attempts there are no axes, only a centred message.
    if (punti.isEmpty()) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Nessun tentativo finito"));
        return;
    }
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int larghezzaValore = fm.horizontalAdvance(QStringLiteral("100%"));
    // Room for the scale on the left, the scores over the points and two lines of time below.
    const QRect area = rect().adjusted(larghezzaValore + h / 2, h + h / 2,
                                       -h / 2 - larghezzaValore / 2, -2 * h - h / 2);
    // Too small for the margins: nothing more is drawn. With a text height of 16 and a "100%"
    // width of 30, the margins take 38 + 23 = 61 pixels across and 24 + 40 = 64 down, so the
    // widget must exceed both.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // Maps a score onto the area, with 0 at the bottom and 100 at the top; for an area 200 high
    // whose bottom is at 240, a score of 50 lands at 140.
    auto yDi = [&area](int valore) {
        return area.bottom() - double(valore) * area.height() / 100.0;
    };
    // Grey lines at 0, 50 and 100, each labelled in the left margin, right-aligned and centred on
    // its line.
    for (const int v : {0, 50, 100}) {
        const double y = yDi(v);
        p.setPen(QPen(Griglia, 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - h / 2.0, area.left() - h / 4.0, h),
                   Qt::AlignRight | Qt::AlignVCenter, percento(v));
    }

    // Each attempt gets an equal slot and sits at its slot's middle; with a width of 300 and 4
    // points, the step is 75 and the points stand at 37.5, 112.5, 187.5 and 262.5 from the left.
    const double passo = double(area.width()) / punti.size();
    QList<QPointF> centri;
    for (int i = 0; i < punti.size(); ++i)
        centri << QPointF(area.left() + passo * (i + 0.5), yDi(punti[i].percento()));
    p.setPen(QPen(Linea, std::max(2, h / 8)));
    // A line needs two points, so a single attempt is drawn as a dot alone.
    if (centri.size() > 1)
        p.drawPolyline(centri.constData(), int(centri.size()));
    const double raggio = std::max(3.0, h / 4.0);
    p.setBrush(Linea);
    for (const QPointF& c : std::as_const(centri))
        p.drawEllipse(c, raggio, raggio);

    // Every score where there is room, else the latest alone; a day under its first attempt and
    // the time under each attempt of a day with several.
    p.setPen(Qt::black);
    // A slot must hold "100%" plus a quarter line for every score to be written, and "00:00" plus
    // the same gap for times to be written.
    const bool tuttiIValori = passo >= larghezzaValore + h / 4;
    const bool orari = passo >= fm.horizontalAdvance(QStringLiteral("00:00")) + h / 4;
    // Right edge, plus a gap, of the last day label drawn; a day label that would start left of it
    // is skipped, so day labels never overlap.
    double fineUltimoGiorno = -1;
    for (int i = 0; i < punti.size(); ++i) {
        const QPointF& c = centri[i];
        if (tuttiIValori || i == punti.size() - 1) {
            // Under a low point, which the line reaches from above, so that it does not cross
            // its score.
            const bool primaSopra = i == 0 || centri[i - 1].y() < c.y();
            const bool dopoSopra = i + 1 == centri.size() || centri[i + 1].y() < c.y();
            // The label stays above the dot for a lone point, or for scores under 20.
            const bool sotto =
                centri.size() > 1 && punti[i].percento() >= 20 && primaSopra && dopoSopra;
            // Below, the text starts at the dot's lower edge; above, it ends at the dot's upper
            // edge.
            const double y = sotto ? c.y() + raggio : c.y() - raggio - h;
            p.drawText(QRectF(c.x() - larghezzaValore, y, 2 * larghezzaValore, h), Qt::AlignCenter,
                       percento(punti[i].percento()));
        }
        // For attempts on 03/05 at 10:00 and 11:00 and one on 04/05, "03/05" goes under the first,
        // times go under both 03/05 attempts, and "04/05" appears with no time because it is
        // alone.
        const QString g = giorno(punti[i].quando);
        const bool primoDelGiorno = i == 0 || giorno(punti[i - 1].quando) != g;
        const bool altriNelGiorno =
            !primoDelGiorno || (i + 1 < punti.size() && giorno(punti[i + 1].quando) == g);
        const double meta = fm.horizontalAdvance(g) / 2.0;
        if (primoDelGiorno && c.x() - meta > fineUltimoGiorno) {
            p.drawText(QRectF(c.x() - meta - 2, area.bottom() + h / 4.0, 2 * meta + 4, h),
                       Qt::AlignCenter, g);
            fineUltimoGiorno = c.x() + meta + h / 4.0;
        }
        // Times take the second line under the area, each within its own slot's width.
        if (altriNelGiorno && orari)
            p.drawText(QRectF(c.x() - passo / 2, area.bottom() + h / 4.0 + h, passo, h),
                       Qt::AlignCenter, ora(punti[i].quando).toString(QStringLiteral("hh:mm")));
    }
}

// Paper-coloured background through the palette; setAutoFillBackground is what makes the frame
// paint it.
ProgressiAlunno::ProgressiAlunno(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Carta);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    titolo_ = new QLabel(this);
    titolo_->setObjectName(QStringLiteral("titoloProgressi"));
    QFont grassetto = titolo_->font();
    grassetto.setBold(true);
    titolo_->setFont(grassetto);

    auto* etichetta = new QLabel(QStringLiteral("Esercizio:"), this);
    esercizi_ = new QComboBox(this);
    esercizi_->setObjectName(QStringLiteral("eserciziProgressi"));
    esercizi_->setAccessibleName(QStringLiteral("Esercizio del grafico"));
    etichetta->setBuddy(esercizi_);
    // A user's choice goes through scegliEsercizio; mostra and scegliEsercizio block this signal
    // while they change the box themselves.
    connect(esercizi_, &QComboBox::currentIndexChanged, this, &ProgressiAlunno::scegliEsercizio);

    grafico_ = new GraficoTentativi(this);
    riepilogo_ = new QLabel(this);
    riepilogo_->setObjectName(QStringLiteral("riepilogoTentativi"));
    riepilogo_->setWordWrap(true);

    auto* titoloLivelli = new QLabel(QStringLiteral("Livello per argomento"), this);
    titoloLivelli->setFont(grassetto);
    // Three read-only columns with no selection: topic, level, and right answers out of entries.
    livelli_ = new QTableWidget(0, 3, this);
    livelli_->setObjectName(QStringLiteral("livelliArgomenti"));
    livelli_->setAccessibleName(QStringLiteral("Livello per argomento"));
    livelli_->setHorizontalHeaderLabels(
        {QStringLiteral("Argomento"), QStringLiteral("Livello"), QStringLiteral("Giuste ora")});
    livelli_->verticalHeader()->hide();
    livelli_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    livelli_->setSelectionMode(QAbstractItemView::NoSelection);
    livelli_->setWordWrap(false);
    livelli_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    livelli_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    livelli_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto* regola = new QLabel(
        QStringLiteral("Il livello guarda l'ultima risposta a ogni domanda dell'argomento: quasi, "
                       "almeno metà giuste; sicuro, almeno 8 su 10; padroneggiato, almeno 9 su 10 "
                       "giuste due volte di fila. Un nuovo errore lo fa scendere."),
        this);
    regola->setObjectName(QStringLiteral("regolaLivelli"));
    regola->setWordWrap(true);

    auto* scelta = new QHBoxLayout;
    scelta->addWidget(etichetta);
    scelta->addWidget(esercizi_, 1);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(6, 4, 6, 4);
    colonna->setSpacing(3);
    colonna->addWidget(titolo_);
    colonna->addLayout(scelta);
    // The chart and the table share the spare height 5 to 4.
    colonna->addWidget(grafico_, 5);
    colonna->addWidget(riepilogo_);
    colonna->addWidget(titoloLivelli);
    colonna->addWidget(livelli_, 4);
    colonna->addWidget(regola);
    // Fits the rows to the starting font; later changes arrive through changeEvent.
    adattaRighe();
}

void ProgressiAlunno::mostra(const QString& nome, const Progressi::Quadro& quadro, bool soloQui) {
    // The combo's items are filled from this copy in the same order, so a combo index is an index
    // into serie_.
    serie_ = quadro.serie;
    titolo_->setText(QStringLiteral("I progressi di %1").arg(nome) +
                     (soloQui ? QStringLiteral(" (su questo computer)") : QString()));

    // The chart opens on the exercise last attempted.
    int ultima = -1;
    // Each series must hold at least one attempt, since its last one is read. A strict comparison
    // keeps the earliest series on a tie, and no series leaves -1.
    for (int i = 0; i < serie_.size(); ++i)
        if (ultima < 0 || serie_[i].punti.last().quando > serie_[ultima].punti.last().quando)
            ultima = i;
    {
        // Without the blocker, clear and addItem would emit currentIndexChanged and select
        // exercises while the list is half filled; the choice is made once, below.
        const QSignalBlocker bloccato(esercizi_);
        esercizi_->clear();
        for (const SerieTentativi& s : std::as_const(serie_))
            esercizi_->addItem(s.nome);
        esercizi_->setEnabled(!serie_.isEmpty());
    }
    // With -1 the chart is cleared and the summary says that no exercise is finished.
    scegliEsercizio(ultima);

    // Dropping all rows first discards old items, such as a previous "Nessuna risposta ancora"
    // row; at least one row stays to carry that message when there are no levels.
    livelli_->setRowCount(0);
    livelli_->setRowCount(std::max<int>(1, int(quadro.livelli.size())));
    if (quadro.livelli.isEmpty())
        livelli_->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Nessuna risposta ancora")));
    for (int r = 0; r < quadro.livelli.size(); ++r) {
        const LivelloArgomento& l = quadro.livelli[r];
        livelli_->setItem(r, 0, new QTableWidgetItem(l.argomento));
        livelli_->setItem(r, 1, new QTableWidgetItem(nomeLivello(l.livello)));
        livelli_->setItem(
            r, 2, new QTableWidgetItem(QStringLiteral("%1 su %2").arg(l.giuste).arg(l.voci)));
    }
}

// An empty Quadro gives no series, an empty chart and the no-answers row; the title, which mostra
// set with an empty name, is then cleared.
void ProgressiAlunno::svuota() {
    mostra(QString(), {});
    titolo_->clear();
}

// Read from the chart, so it follows the last scegliEsercizio, including one made from the combo
// box.
QString ProgressiAlunno::esercizio() const {
    return grafico_->serie().esercizio;
}

void ProgressiAlunno::scegliEsercizio(int indice) {
    // An index out of range, including -1, clears the chart rather than failing.
    if (indice < 0 || indice >= serie_.size()) {
        grafico_->setSerie({});
        riepiloga();
        return;
    }
    // Moved only when it differs, with signals blocked so the call does not come back through
    // currentIndexChanged; a call from the combo box already matches.
    if (esercizi_->currentIndex() != indice) {
        const QSignalBlocker bloccato(esercizi_);
        esercizi_->setCurrentIndex(indice);
    }
    grafico_->setSerie(serie_[indice]);
    riepiloga();
}

// The results screen chains these into its tab order after its own button.
QList<QWidget*> ProgressiAlunno::controlli() const {
    return {esercizi_, grafico_, livelli_};
}

void ProgressiAlunno::riepiloga() {
    // Uses the chart's full series, not just the points drawn, so the best score and the count
    // cover every attempt.
    const QList<Punto>& punti = grafico_->serie().punti;
    if (punti.isEmpty()) {
        riepilogo_->setText(QStringLiteral("Nessun esercizio finito ancora."));
        return;
    }
    const Punto& ultimo = punti.last();
    // For scores 60, 90 and 70 the summary reads "Ultimo tentativo: 70% (...). Il migliore: 90%.
    // Tentativi: 3."
    const int migliore =
        std::max_element(punti.begin(), punti.end(), [](const Punto& a, const Punto& b) {
            return a.percento() < b.percento();
        })->percento();
    riepilogo_->setText(QStringLiteral("Ultimo tentativo: %1 (%2 su %3). Il migliore: %4. "
                                       "Tentativi: %5.")
                            .arg(percento(ultimo.percento()))
                            .arg(ultimo.giusti)
                            .arg(ultimo.su)
                            .arg(percento(migliore))
                            .arg(punti.size()));
}

void ProgressiAlunno::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The base handler runs first; only a font change needs the rows refitted.
    if (event->type() == QEvent::FontChange)
        adattaRighe();
}

void ProgressiAlunno::adattaRighe() {
    const QFontMetrics fm(font());
    // The header does not always follow a font given after it is shown.
    livelli_->horizontalHeader()->setFont(font());
    // Rows are one text height plus a third; a height of 15 gives rows of 20.
    livelli_->verticalHeader()->setDefaultSectionSize(fm.height() + fm.height() / 3);
}
