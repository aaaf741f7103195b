// Where the statistics exercise's controls stand, in twips of its 12060 x 8595 design, and the
// grid's geometry for each of its tables.
#pragma once

#include "app/Spot.h"
#include "data/TabelleStatistiche.h"

#include <QPointF>
#include <QSizeF>

#include <array>

namespace statistiche_layout {

// The calculator's frame; its keys stand at places inside it.
inline constexpr QPointF OrigineCalcolatrice{960, 5520};
constexpr QRectF tasto(double left, double top, double width = 480) {
    return {OrigineCalcolatrice.x() + left, OrigineCalcolatrice.y() + top, width, 480};
}
// Under the pupil's lettering the display is taller and the keys stand lower, into the empty
// foot of the screen.
inline constexpr double AbbassamentoTasti = 225;
constexpr Spot tastoSpot(std::string_view name, double left, double top, double width = 480) {
    return roomier(Spot{name, tasto(left, top, width), 9.75, true},
                   tasto(left, top + AbbassamentoTasti, width));
}

inline constexpr std::array spots{
    Spot{"decoro", {9720, 4020, 2220, 2760}},
    Spot{"grafico", {0, 0, 4650, 4180}},
    // Small type, so that the longest names fit their columns' widths.
    Spot{"griglia", {4680, 0, 4815, 3615}, 7.5},
    Spot{"domandaSeguente", {4680, 3480, 4815, 345}, 8.25, true},
    // Under the pupil's lettering the long invitation takes two lines in the free ground under
    // the answer.
    roomier(Spot{"altriGrafici", {4680, 3840, 4815, 360}, 7.5}, {4080, 5985, 5415, 900}),
    Spot{"sceltaEsercizio", {9600, 360, 2295, 1935}, 9.75, true},
    // The first of the eight exercise numbers; the others follow by EsercizioPasso.
    Spot{"esercizio", {9780, 780, 420, 540}, 12, true, "Arial"},
    // The feedback picture takes its picture's size, within ImmagineMassima.
    Spot{"esito", {9960, 2280, 0, 0}},
    // "Domanda Nr. <numero> su <totale>" on one panel; the words' boxes leave a gap before the
    // numbers for a wider lettering.
    Spot{"pannelloDomanda", {9480, 3480, 2535, 350}, 8.25, true},
    roomier(Spot{"domandaNr", {9572, 3480, 1110, 350}, 8.25, true}, {9510, 3480, 1410, 350}),
    roomier(Spot{"numeroDomanda", {10800, 3480, 240, 350}, 8.25, true}, {10950, 3480, 270, 350}),
    roomier(Spot{"su", {11040, 3480, 480, 350}, 8.25, true}, {11220, 3480, 390, 350}),
    roomier(Spot{"totaleDomande", {11520, 3480, 480, 350}, 8.25, true}, {11610, 3480, 405, 350}),
    Spot{"domanda", {120, 4200, 6735, 600}, 9.75, true},
    // Below the question and its hint, where nothing else stands.
    Spot{"ascolta", {5280, 5600, 1500, 375}, 9.75, true},
    // Under the pupil's lettering, below the invitation to other charts.
    roomier(Spot{"rivedi", {5280, 6060, 2295, 375}, 8.25, true}, {4080, 6930, 2760, 450}),
    Spot{"risposta", {6840, 4200, 2655, 615}, 12, true},
    // Under the pupil's lettering the hint keeps clear of the answer buttons, which grow down.
    roomier(Spot{"istruzioni", {0, 4800, 9495, 240}, 8.25, true}, {0, 4800, 6840, 345}),
    taller(Spot{"rispostaSi", {6840, 5040, 1320, 495}, 14.25, true, "Arial"}, 600),
    taller(Spot{"rispostaNo", {8160, 5040, 1335, 495}, 14.25, true, "Arial"}, 600),
    Spot{"oppure", {0, 5160, 6840, 360}, 8.25, true},
    taller(Spot{"calcolatrice",
                {OrigineCalcolatrice.x(), OrigineCalcolatrice.y(), 3015, 2655},
                8.25,
                true},
           2655 + AbbassamentoTasti),
    taller(Spot{"display",
                {OrigineCalcolatrice.x() + 120, OrigineCalcolatrice.y() + 330, 2760, 375},
                12,
                true},
           375 + AbbassamentoTasti),
    tastoSpot("tasto0", 120, 2160, 960),
    tastoSpot("tasto1", 120, 1680),
    tastoSpot("tasto2", 600, 1680),
    tastoSpot("tasto3", 1080, 1680),
    tastoSpot("tasto4", 120, 1200),
    tastoSpot("tasto5", 600, 1200),
    tastoSpot("tasto6", 1080, 1200),
    tastoSpot("tasto7", 120, 720),
    tastoSpot("tasto8", 600, 720),
    tastoSpot("tasto9", 1080, 720),
    tastoSpot("tastoDiviso", 2400, 1680),
    tastoSpot("tastoPiu", 1920, 1200),
    tastoSpot("tastoPer", 1920, 1680),
    tastoSpot("tastoMeno", 2400, 1200),
    tastoSpot("tastoUguale", 1920, 2160),
    tastoSpot("tastoC", 1920, 720),
    tastoSpot("tastoCE", 2400, 720),
    tastoSpot("tastoVirgola", 1080, 2160),
    tastoSpot("tastoPercento", 2400, 2160),
    // The score panel: the kinds' names on the rows of their scores, a sign over each column.
    // Under the pupil's lettering its rows are taller and the names wider, to the left.
    roomier(Spot{"segnoSbagliate", {7080, 6825, 615, 240}, 8.25, true}, {7080, 7080, 615, 345}),
    roomier(Spot{"segnoGiuste", {7800, 6825, 615, 240}, 8.25, true}, {7800, 7080, 615, 345}),
    roomier(Spot{"letturaDati", {5654, 7026, 1201, 240}, 8.25, true}, {4680, 7425, 2280, 345}),
    roomier(Spot{"interpretazioni", {5520, 7266, 1335, 240}, 8.25, true}, {4680, 7770, 2280, 345}),
    roomier(Spot{"sbagliateLettura", {7080, 7080, 615, 240}, 8.25, true}, {7080, 7425, 615, 345}),
    roomier(Spot{"giusteLettura", {7800, 7080, 615, 240}, 8.25, true}, {7800, 7425, 615, 345}),
    roomier(Spot{"sbagliateInterpretazione", {7080, 7320, 615, 240}, 8.25, true},
            {7080, 7770, 615, 345}),
    roomier(Spot{"giusteInterpretazione", {7800, 7320, 615, 240}, 8.25, true},
            {7800, 7770, 615, 345}),
    Spot{"menu", {9600, 6960, 1935, 480}, 8.25, true},
    Spot{"archivio", {9600, 7440, 1080, 495}, 8.25, true},
    Spot{"esci", {10680, 7440, 855, 495}, 8.25, true},
};
consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The exercise numbers stand four to a row.
inline constexpr QPointF EsercizioPasso{510, 690};
inline constexpr int EserciziPerRiga = 4;
// Room the feedback picture may take next to the chooser, above the question counter.
inline constexpr QSizeF ImmagineMassima{2040, 1170};

// A grid row made taller than the grid's own rows.
struct AltezzaRiga {
    int riga;
    int altezza;
};
// Column widths (0 past the table's last column) and taller rows of one table's grid. Rows and
// columns a table leaves alone keep what an earlier table gave them.
struct Griglia {
    std::array<int, 5> larghezze;
    std::array<AltezzaRiga, 2> altezze;
    int numAltezze;
};
inline constexpr std::array<Griglia, statistica::NumeroTabelle> griglie{{
    {{1100, 1200, 1200, 1120}, {{{0, 250}, {1, 220}}}, 2},
    {{1100, 1200, 1200, 1100}, {{{1, 220}}}, 1},
    {{1100, 1200, 1200, 1100}, {{{1, 220}}}, 1},
    {{1100, 1200, 1200}, {{{1, 220}}}, 1},
    {{1100, 1200, 1200, 1100}, {{{0, 500}}}, 1},
    {{1300, 1120, 1120, 1120}, {{{1, 250}}}, 1},
    {{1300, 800, 800, 840, 800}, {{{1, 500}}}, 1},
    {{1800, 700, 700, 700, 700}, {{{0, 250}, {1, 250}}}, 2},
}};

// Every table has a width for each of its columns and none past them.
consteval bool grigliePiene() {
    for (int n = 0; n < statistica::NumeroTabelle; ++n) {
        const int colonne = statistica::Tabelle[n].colonneGriglia;
        for (int c = 0; c < 5; ++c)
            if ((griglie[n].larghezze[c] > 0) != (c < colonne))
                return false;
    }
    return true;
}
static_assert(grigliePiene());

} // namespace statistiche_layout
