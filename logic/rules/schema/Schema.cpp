/*
 * Computes the market schema's drawing as plain data. Each step or flow adds a run of points along
 * a horizontal, vertical or oblique path measured from the protagonists' rectangles, may show one
 * of the numbered arrows at a computed place, and may set a label. iniziaCiclo clears the box, and
 * each avanti then draws the next step of the main cycle. scegliProtagonista clears the box and
 * replays the steps and flows of one protagonist's panel. Every run takes the pen_ in force when
 * it is drawn, so the order of the calls decides the line widths.
 */
#include "rules/schema/Schema.h"

#include <cmath>

namespace {
constexpr Rgb Lilla = rgb(200, 200, 255);
constexpr Rgb Pesca = rgb(250, 220, 200);
constexpr Rgb Rosa = rgb(220, 150, 150);
constexpr Rgb Fucsia = rgb(255, 150, 255);
constexpr Rgb Salmone = rgb(255, 180, 160);
constexpr Rgb Rosso = rgb(255, 0, 0);
constexpr Rgb Azzurro = rgb(150, 150, 255);
constexpr Rgb Celeste = rgb(150, 200, 255);

const char* const Giu = "afrecciagiu.jpg";
const char* const Su = "afrecciasu.jpg";
const char* const Destra = "afrecciades.jpg";
const char* const Sinistra = "afrecciasin.jpg";
} // namespace

QString Schema::testo(int protagonist) {
    // Indexed by protagonist 0 to 7; at() throws std::out_of_range for any other index.
    static const std::array<const char*, Protagonisti> files{
        "a-imprenditore.rtf", "a-materiali.rtf", "a-dipendenti.rtf", "a-merce.rtf",
        "a-mercato.rtf",      "a-finanza.rtf",   "a-stato.rtf",      "a-consumatori.rtf"};
    return QString::fromLatin1(files.at(protagonist));
}

Schema::Schema(const std::array<QRectF, Protagonisti>& protagonisti)
    : b_(protagonisti) {}

Schema::Etichetta Schema::etichettaDelPasso(int passo) {
    // Steps 6 and 7 share the Risparmio label, and steps 8 and 9 share Tasse, because
    // passoPrestiti and passoServizi rewrite those labels. The step is clamped to 1..Passi, so 0
    // gives Salari and 12 gives Tasse.
    static constexpr std::array<Etichetta, Passi> etichette{
        Salari, Acquisti, Produzione, Vendita, Profitto, Risparmio, Risparmio, Tasse, Tasse};
    return etichette.at(static_cast<size_t>(qBound(1, passo, Passi) - 1));
}

// Hides the arrows and clears the labels but leaves runs_ and passo_ as they are.
void Schema::prepara() {
    for (Arrow& a : arrows_)
        a.visible = false;
    labels_.fill(QString());
    richTextVisible_ = false;
    timerEnabled_ = false;
    avantiEnabled_ = false;
    ++revision_;
}

void Schema::iniziaCiclo() {
    passo_ = 0;
    avantiEnabled_ = true;
    cicloEnabled_ = false;
    // pulisci bumps revision_ for this reset; the arrows and labels cleared after it do not bump
    // it again.
    pulisci();
    for (Arrow& a : arrows_)
        a.visible = false;
    labels_.fill(QString());
}

void Schema::avanti() {
    richTextVisible_ = false;
    pen_ = 4;
    ++passo_;
    // The call that draws step 9 already re-enables the cycle button and disables Avanti. Any
    // later call only raises passo_ and draws nothing, through the default case.
    if (passo_ > 8) {
        cicloEnabled_ = true;
        avantiEnabled_ = false;
    }
    switch (passo_) {
    case 1:
        passoSalari();
        break;
    case 2:
        passoAcquisti();
        break;
    case 3:
        passoProduzione();
        break;
    case 4:
        passoVendita();
        break;
    case 5:
        passoProfitto();
        break;
    case 6:
        passoRisparmio();
        break;
    case 7:
        passoPrestiti();
        break;
    case 8:
        passoTasse();
        break;
    case 9:
        passoServizi();
        break;
    default:
        break;
    }
    ++revision_;
}

void Schema::scegliProtagonista(int index) {
    // An index out of range changes no state at all.
    if (index < 0 || index >= Protagonisti)
        return;
    protagonistsEnabled_ = false;
    timerEnabled_ = true;
    preparaPannello();
    richText_ = index;
    // Switching on index + 1 makes the cases match the protagonist numbers used by L(b) and T(b).
    // The comma-joined steps run left to right, and each sets its own pen, so a flow that follows
    // takes the pen of the last step. For example, in case 4 flussoTasse('d') is drawn with pen 3
    // from passoProfitto.
    switch (index + 1) {
    case 1:
        passoSalari(), passoAcquisti(), passoProduzione(), passoMacchinari(), passoVendita(),
            passoProfitto(), passoPrestiti();
        flussoTasse('b');
        flussoServizi('b');
        break;
    case 2:
        passoSalari(), passoAcquisti(), passoProduzione(), passoMacchinari(), passoVendita(),
            passoProfitto();
        break;
    case 3:
        passoSalari(), passoProduzione(), passoMacchinari(), passoVendita(), passoProfitto(),
            passoRisparmio();
        flussoTasse('c');
        flussoServizi('c');
        pen_ = 4;
        flussoServizi('e');
        break;
    case 4:
        passoSalari(), passoProduzione(), passoMacchinari(), passoVendita(), passoProfitto();
        flussoTasse('d');
        flussoServizi('d');
        break;
    case 5:
        passoSalari(), passoAcquisti(), passoProduzione(), passoVendita(), passoProfitto(),
            passoRisparmio(), passoPrestiti(), passoTasse(), passoServizi();
        break;
    case 6:
        passoRisparmio(), passoPrestiti();
        // Arrow 1 is used here, not the arrow 9 that passoPrestiti gives this flow.
        flussoInvestimenti(1);
        pen_ = 2;
        flussoTasse('a');
        flussoServizi('a');
        break;
    case 7:
        passoTasse(), passoServizi();
        pen_ = 4;
        // Draws all six State flows with pen 4, each showing its own arrow, 1 to 6.
        for (int s = 1; s <= 6; ++s)
            flussoStato(s);
        break;
    default: // the consumers: their text alone
        break;
    }
    ++revision_;
}

void Schema::sbloccaProtagonisti() {
    protagonistsEnabled_ = true;
    timerEnabled_ = false;
}

void Schema::preparaPannello() {
    for (Arrow& a : arrows_)
        a.visible = false;
    // A panel re-enables the cycle button and disables Avanti, so a main cycle in progress cannot
    // be continued from it.
    cicloEnabled_ = true;
    avantiEnabled_ = false;
    richTextVisible_ = true;
    pulisci();
}

void Schema::passoSalari() {
    pen_ = 4;
    setEtichetta(Salari, "Essi pagano l'acquisto del lavoro, versando un salario ai dipendenti.");
    // Runs from the middle of box 1 down to 100 units above the top of box 3, with arrow 1
    // pointing down.
    verticale(MX(1), MY(1), T(3) - 100, Lilla);
    freccia(1, Giu, MX(1) - 75, T(3) - 150);
}

void Schema::passoAcquisti() {
    pen_ = 4;
    setEtichetta(Acquisti,
                 " Un'altra parte del capitale viene spesa per acquistare tutto ciò che serve per "
                 "produrre la merce o il servizio");
    orizzontale(MY(1), R(1), L(2), Lilla);
    freccia(2, Destra, L(2) - 150, MY(1) - 50);
}

void Schema::passoProduzione() {
    pen_ = 4;
    orizzontale(MY(3), R(3), L(4) - 200, Pesca);
    freccia(3, Destra, L(4) - 150, MY(4) - 70);
    setEtichetta(Produzione,
                 "Grazie al lavoro dei dipendenti, ai materiali, ai macchinari, all'energia, si "
                 "crea una merce o un servizio che ha un valore aggiunto rispetto alle spese");
    verticale(MX(2), D(2), T(4) - 150, Rosa);
    freccia(4, Giu, MX(4) - 70, T(4) - 150);
}

void Schema::passoMacchinari() {
    pen_ = 4;
    setEtichetta(Produzione,
                 "Utilizzando macchinari e materie prime, si crea una merce o un servizio che ha "
                 "un valore aggiunto dal lavoro.");
    verticale(MX(2), D(2), T(4) - 150, Rosa);
    freccia(4, Giu, MX(4) - 70, T(4) - 150);
}

void Schema::passoVendita() {
    pen_ = 3;
    // 1390 steps of (1, -1.2) from the top right of box 4, so the line ends 1390 units right of it
    // and 1668 units above it.
    obliqua({R(4), T(4)}, 1390, 1, -1.2, Fucsia);
    freccia(5, Sinistra, L(5) + 750, D(5));
    setEtichetta(Vendita,
                 "Le merci ed i servizi prodotti vengono venduti sul mercato, ad un prezzo "
                 "superiore al costo di produzione: la differenza è il PROFITTO");
}

void Schema::passoProfitto() {
    pen_ = 3;
    // 4650 steps of (-1, -0.45) end 4650 units left of the start and 2092.5 units above it.
    obliqua({L(5) + 500, T(5) + 20}, 4650, -1, -0.45, Lilla);
    setEtichetta(Profitto,
                 "All'imprenditore torna il profitto che viene investito in nuove attività "
                 "econ. e in parte da lui speso in qualità di consumatore");
    freccia(6, Giu, R(1), T(1) + 600);
}

void Schema::passoRisparmio() {
    pen_ = 4;
    setEtichetta(Risparmio, "I servizi finanziari raccolgono i risparmi dei cittadini");
    // The third argument of verticale is an absolute y, not a length, and it is compared with from
    // to choose the direction. Here the line runs from the top of box 3 to y 3800.
    verticale(R(3) - 450, T(3), 3800, Salmone);
    freccia(7, Su, R(3) - 450 - 75, D(6));
}

void Schema::passoPrestiti() {
    pen_ = 4;
    setEtichetta(Risparmio,
                 "I servizi finanziari raccolgono i risparmi dei cittadini. Il denaro è prestato "
                 "agli imprenditori o investito in attività.");
    verticale(L(6) + 270, T(6), 1300, Salmone);
    freccia(8, Su, L(6) + 200, D(1));
    flussoInvestimenti(9);
}

void Schema::flussoInvestimenti(int image) {
    orizzontale(MY(6) + 200, R(6), R(6) + 3500, Salmone);
    freccia(image, Destra, L(5) - 200, D(5) - 280);
}

void Schema::passoTasse() {
    pen_ = 2;
    setEtichetta(Tasse, "Lo STATO riscuote le tasse dai cittadini e dalle attività.");
    // Draws the four tax flows with pen 2 and no arrows.
    for (char flow : {'a', 'b', 'c', 'd'})
        flussoTasse(flow);
}

void Schema::flussoTasse(char flow) {
    switch (flow) {
    case 'a':
        orizzontale(MY(6), R(6), R(6) + 550, Rosso);
        break;
    case 'b':
        obliqua({R(1) - 120, D(1)}, 1600, 1, 1.25, Rosso);
        break;
    case 'c':
        obliqua({R(3), T(3)}, 1500, 1, -1.2, Rosso);
        break;
    case 'd':
        // The start x is greater than the end x, so this line is built right to left, one unit at
        // a time.
        orizzontale(MY(5), 6600, 4800, Rosso);
        break;
    default:
        break;
    }
}

void Schema::passoServizi() {
    pen_ = 2;
    setEtichetta(Tasse, "Lo STATO riscuote le tasse dai cittadini e dalle attività. Con i soldi "
                        "mantiene l'amministrazione ed eroga servizi.");
    for (char flow : {'a', 'b', 'c', 'd', 'e'})
        flussoServizi(flow);
}

void Schema::flussoServizi(char flow) {
    switch (flow) {
    case 'a':
        orizzontale(T(7) + H(6) / 2 - 100, L(7), L(7) - 550, Azzurro);
        break;
    case 'b': {
        // Counted by the x where it starts down to 1600, one point per unit.
        const int n = static_cast<int>(std::floor(L(7) + 100 - 1600)) + 1;
        obliqua({L(7) + 100, T(7)}, n, -1, -1.25, Azzurro);
        break;
    }
    case 'c':
        obliqua({L(7) + 100, D(7)}, 1500, -1, 1.2, Azzurro);
        break;
    case 'd':
        orizzontale(T(7) + 300, 4800, 6600, Azzurro);
        break;
    case 'e':
        obliqua({R(7), T(7)}, 1600, 1, -0.6, Azzurro);
        break;
    default:
        break;
    }
}

void Schema::flussoStato(int flow) {
    // Two thirds of the way across box 7: with L(7) 6000 and W(7) 1500 this gives 7000.
    const double terzi = L(7) + W(7) / 1.5;
    switch (flow) {
    case 1: {
        const QPointF start(R(3), T(3) + 300);
        obliqua(start, 1800, 1, -1.2, Celeste);
        // The arrow's y is rounded to a whole number with std::nearbyint in the current rounding
        // mode, then raised by 100.
        freccia(1, Destra, start.x(), std::nearbyint(start.y()) - 100);
        break;
    }
    case 2: {
        const double y = MY(5) + 200;
        orizzontale(y, 6500, 4800, Celeste);
        freccia(2, Destra, L(5) - 200, std::nearbyint(y) - 60);
        break;
    }
    case 3:
        // A dx of 0 makes obliqua a vertical line of 1800 points going down from the bottom of box
        // 7.
        obliqua({terzi, D(7)}, 1800, 0, 1, Celeste);
        freccia(3, Giu, L(4) - 30, T(4) - 140);
        break;
    case 4:
        obliqua({terzi, T(7)}, 1900, 0, -1, Celeste);
        freccia(4, Su, L(2) - 30, D(2));
        break;
    case 5:
        orizzontale(T(7) + H(6) / 2 + 200, L(7), L(7) - 550, Celeste);
        freccia(5, Sinistra, R(6), T(6) + 570);
        break;
    case 6: {
        // Counted like flow 'b' of flussoServizi, but from L(7) + 600 towards x 2400.
        const int n = static_cast<int>(std::floor(L(7) + 600 - 2400)) + 1;
        obliqua({L(7) + 600, T(7)}, n, -1, -1.25, Celeste);
        freccia(6, Giu, R(1), T(1) + 600);
        break;
    }
    default:
        break;
    }
}

void Schema::orizzontale(double y, double from, double to, Rgb colour) {
    Run run{colour, pen_, {}};
    // The step is +1 or -1 towards to, and to itself is included when it lies a whole number of
    // units away: from 5 to 2 gives 5, 4, 3, 2. When from equals to the run holds one point.
    const double step = from <= to ? 1 : -1;
    for (double x = from; step > 0 ? x <= to : x >= to; x += step)
        run.points.append(QPointF(x, y));
    runs_.append(std::move(run));
    ++revision_;
}

void Schema::verticale(double x, double from, double to, Rgb colour) {
    Run run{colour, pen_, {}};
    const double step = from <= to ? 1 : -1;
    for (double y = from; step > 0 ? y <= to : y >= to; y += step)
        run.points.append(QPointF(x, y));
    runs_.append(std::move(run));
    ++revision_;
}

void Schema::obliqua(QPointF start, int n, double dx, double dy, Rgb colour) {
    Run run{colour, pen_, {}};
    // With n at 0 the loop adds nothing, and an empty run is still appended.
    run.points.reserve(n);
    // Multiplied rather than summed, so the far end does not drift.
    for (int i = 1; i <= n; ++i)
        run.points.append(QPointF(start.x() + i * dx, start.y() + i * dy));
    runs_.append(std::move(run));
    ++revision_;
}

void Schema::freccia(int image, const char* picture, double left, double top) {
    // image is 1 to Frecce; at() throws for any other value. The arrow stays visible until
    // prepara, iniziaCiclo or preparaPannello hides it.
    Arrow& a = arrows_.at(image - 1);
    a.picture = QString::fromLatin1(picture);
    a.position = QPointF(left, top);
    a.visible = true;
    ++revision_;
}

void Schema::pulisci() {
    // Clears only the runs; the callers handle the arrows and labels.
    runs_.clear();
    ++revision_;
}

void Schema::setEtichetta(Etichetta e, const char* text) {
    // The texts are decoded as UTF-8 because some contain accented letters. This does not bump
    // revision_; avanti and scegliProtagonista bump it after their steps.
    labels_[e] = QString::fromUtf8(text);
}
