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

inline constexpr std::array spots{
    Spot{"decoro", {9720, 4020, 2220, 2760}},
    Spot{"grafico", {0, 0, 4650, 4180}},
    // Small type, so that the longest names fit their columns' widths.
    Spot{"griglia", {4680, 0, 4815, 3615}, 7.5},
    Spot{"domandaSeguente", {4680, 3480, 4815, 345}, 8.25, true},
    Spot{"altriGrafici", {4680, 3840, 4815, 360}, 7.5},
    Spot{"sceltaEsercizio", {9600, 360, 2295, 1935}, 9.75, true},
    // The first of the eight exercise numbers; the others follow by EsercizioPasso.
    Spot{"esercizio", {9780, 780, 420, 540}, 12, true, "Arial"},
    // The feedback picture takes its picture's size, within ImmagineMassima.
    Spot{"esito", {9960, 2280, 0, 0}},
    // "Domanda Nr. <numero> su <totale>" on one panel; the words' boxes leave a gap before the
    // numbers for a wider lettering.
    Spot{"pannelloDomanda", {9480, 3480, 2535, 350}, 8.25, true},
    Spot{"domandaNr", {9572, 3480, 1110, 350}, 8.25, true},
    Spot{"numeroDomanda", {10800, 3480, 240, 350}, 8.25, true},
    Spot{"su", {11040, 3480, 480, 350}, 8.25, true},
    Spot{"totaleDomande", {11520, 3480, 480, 350}, 8.25, true},
    Spot{"domanda", {120, 4200, 6735, 600}, 9.75, true},
    // Below the question and its hint, where nothing else stands.
    Spot{"ascolta", {5280, 5600, 1500, 375}, 9.75, true},
    Spot{"rivedi", {5280, 6060, 2295, 375}, 8.25, true},
    Spot{"risposta", {6840, 4200, 2655, 615}, 12, true},
    Spot{"istruzioni", {0, 4800, 9495, 240}, 8.25, true},
    Spot{"rispostaSi", {6840, 5040, 1320, 495}, 14.25, true, "Arial"},
    Spot{"rispostaNo", {8160, 5040, 1335, 495}, 14.25, true, "Arial"},
    Spot{"oppure", {0, 5160, 6840, 360}, 8.25, true},
    Spot{
        "calcolatrice", {OrigineCalcolatrice.x(), OrigineCalcolatrice.y(), 3015, 2655}, 8.25, true},
    Spot{"display",
         {OrigineCalcolatrice.x() + 120, OrigineCalcolatrice.y() + 330, 2760, 375},
         12,
         true},
    Spot{"tasto0", tasto(120, 2160, 960), 9.75, true},
    Spot{"tasto1", tasto(120, 1680), 9.75, true},
    Spot{"tasto2", tasto(600, 1680), 9.75, true},
    Spot{"tasto3", tasto(1080, 1680), 9.75, true},
    Spot{"tasto4", tasto(120, 1200), 9.75, true},
    Spot{"tasto5", tasto(600, 1200), 9.75, true},
    Spot{"tasto6", tasto(1080, 1200), 9.75, true},
    Spot{"tasto7", tasto(120, 720), 9.75, true},
    Spot{"tasto8", tasto(600, 720), 9.75, true},
    Spot{"tasto9", tasto(1080, 720), 9.75, true},
    Spot{"tastoDiviso", tasto(2400, 1680), 9.75, true},
    Spot{"tastoPiu", tasto(1920, 1200), 9.75, true},
    Spot{"tastoPer", tasto(1920, 1680), 9.75, true},
    Spot{"tastoMeno", tasto(2400, 1200), 9.75, true},
    Spot{"tastoUguale", tasto(1920, 2160), 9.75, true},
    Spot{"tastoC", tasto(1920, 720), 9.75, true},
    Spot{"tastoCE", tasto(2400, 720), 9.75, true},
    Spot{"tastoVirgola", tasto(1080, 2160), 9.75, true},
    Spot{"tastoPercento", tasto(2400, 2160), 9.75, true},
    // The score panel: the kinds' names on the rows of their scores.
    Spot{"letturaDati", {5654, 7026, 1201, 240}, 8.25, true},
    Spot{"interpretazioni", {5520, 7266, 1335, 240}, 8.25, true},
    Spot{"sbagliateLettura", {7080, 7080, 615, 240}, 8.25, true},
    Spot{"giusteLettura", {7800, 7080, 615, 240}, 8.25, true},
    Spot{"sbagliateInterpretazione", {7080, 7320, 615, 240}, 8.25, true},
    Spot{"giusteInterpretazione", {7800, 7320, 615, 240}, 8.25, true},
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
