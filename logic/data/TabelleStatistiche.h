// The eight statistical tables of the statistics exercise, with what their grid shows, their chart
// settings and their questions. Pure data: the screen's loaders read it.
#pragma once

#include <array>

namespace statistica {

// A column alignment the table leaves unset keeps what an earlier table gave that column.
enum class Allineamento { NonImpostato, Sinistra, Destra, Centro };

// Decimale: decimal comma, no grouping. Migliaia: thousands grouped by a full stop, no decimals.
enum class FormatoValori { Decimale, Migliaia };

// The chart kind codes of the tables.
enum class TipoGrafico { Torta = 2, Barre = 4 };

// Describes one grid column, with colonne[0] as the name column and colonne[j] as the column for
// valori[j - 1]. A table uses colonneGriglia entries. The unused slots up to five are
// value-initialized, so their titolo and unita are null. For example, table 4 fills three of the
// five.
struct Colonna {
    // Kept exactly as written, trailing spaces included; table 1 has "ABITANTI   " and "PIL\\Ab
    // ". Titles can repeat: table 7 has "IMPORT" twice and "ESPORT" twice, so only the title and
    // unit together tell those columns apart. Answers that name a column, such as "Servizi" in
    // table 2 or "Paese BBB" in table 4, must equal this text character for character.
    const char* titolo; // row 0
    // Column 0 is null in all eight tables, and table 8, which has no units row, is null in every
    // column. Table 1's ABITANTI column holds an empty string rather than null. A loader that
    // tests for null treats these two cases differently.
    const char* unita;  // row 1; null where the table writes nothing
    // Tables 4 and 6 leave every column unset, and table 8 leaves only its last column, DDD,
    // unset. Those columns therefore take their alignment from whichever table was shown before.
    Allineamento allineamento;
};

// One data row of the grid. It sits at grid row 2 + k in tables with a units row and at 1 + k in
// table 8, for the k-th entry of righe.
struct Riga {
    // The name cell that answers compare against. For example, "Rep.Sudafricana" in table 6 is
    // matched by the solution of its last question. The case must match too: table 2 writes
    // "TANZANIA" in both places.
    const char* voce; // column 0
    // valori[j] fills grid column j + 1, so a table uses colonneGriglia - 1 entries. The rest are
    // 0.0 through aggregate initialization: table 4 fills two of the four, and tables 1 to 6 leave
    // valori[3] at zero. Whole numbers are also stored as doubles, and formato alone decides how
    // each one is written.
    double valori[4]; // columns 1 and up
};

// A question ends with its kind tag, "(L)" reading or "(I)" interpretation; the answer is "sì",
// "no" or the exact text of a name cell or a column title.
struct Domanda {
    // Shown as the prompt. It keeps any leading space it has, as in table 2's fourth question.
    const char* testo;
    // Compared as exact UTF-8 text, so "sì" must keep its accented final letter. Every solution in
    // the eight tables is "sì", "no", a voce or a column titolo of that same table.
    const char* soluzione;
};

// One complete exercise. In all eight tables, righeGriglia equals 1 + (rigaUnita ? 1 : 0) +
// numRighe, and colonneGriglia equals one name column plus the value columns. The fixed array
// sizes cap a table at five columns, four values per row, eleven data rows, eleven titles and
// fourteen questions. Table 8 reaches the row, title and question limits, and tables 7 and 8 reach
// the column limit.
struct Tabella {
    // Every table gives its own identifier, for example "suppoppil" for table 1 and "verifica" for
    // table 8.
    const char* procedura;
    // Counts the title row, the units row when there is one, and the data rows. For example, table
    // 1 gives 1 + 1 + 10 = 12, table 4 gives 1 + 1 + 4 = 6, and table 8 gives 1 + 0 + 11 = 12.
    int righeGriglia;
    // Ranges from 3 (table 4: names plus two countries) to 5 (tables 7 and 8: names plus four
    // values). It must not exceed the five entries of colonne, nor one more than the four entries
    // of valori.
    int colonneGriglia;
    Colonna colonne[5];
    // Table 8 has no units row: its data rows start at grid row 1.
    bool rigaUnita;
    // Only table 1 uses Migliaia. Its largest value, 936000000, is an integer well within the
    // range a double holds exactly, so grouping prints it without rounding. Under Decimale, a
    // value such as table 5's 0.06 is written with a decimal comma.
    FormatoValori formato;
    // Ranges from 4 (table 4) to 11 (table 8). It must equal the number of filled righe, because
    // the entries past it are rows with a null voce and zero values.
    int numRighe;
    // Unfilled entries are value-initialized: a null voce and four 0.0 values.
    Riga righe[11];
    // Tables 2 and 3 use 3, and each has a single graph. With 1, tables 1, 4, 5, 6 and 7 draw as
    // many graphs as they have value columns. Table 8 instead draws 11, one per data row, and its
    // titles follow its row descriptors.
    int numSerie; // 1: one column per graph; 3: the three value columns together
    // Only table 4 uses Torta. Its two graphs are one per country column, and each column's four
    // percentages sum to 100: 18 + 24 + 39 + 19 and 47 + 13 + 28 + 12.
    TipoGrafico tipoGrafico;
    // Ranges from 1 (tables 2 and 3) to 11 (table 8), and never exceeds numTitoli in any table.
    int numGrafici;
    // Tables 6 and 7 write five slots while drawing three and four graphs, so their extra slots
    // hold "". Table 2 writes three identical titles for its single graph.
    int numTitoli; // title slots the loader writes, empty ones included
    // Slots past numTitoli are null through aggregate initialization, while the listed empty ones
    // are "". Only the first numTitoli slots are meant to be read.
    const char* titoli[11];
    // Every table's instruction starts with two spaces. The text tells the student where to click,
    // which matches what its solutions name: row names, column titles, or both.
    const char* info;
    // Equals the number of filled domande in each table: 10, 13, 11, 9, 10, 10, 10 and 14. The
    // slots past it hold null testo and soluzione.
    int totDomande;
    // Fourteen slots, the number table 8 fills.
    Domanda domande[14];
    // Table 4 also empties the question slot after its last one.
    bool svuotaSlotSeguente;
};

// Must agree with the eight initializers below. std::array accepts fewer initializers and
// value-initializes the rest, so raising this number without adding a table yields an all-null,
// all-zero table, while lowering it fails to compile. The initializers use designated members,
// which C++20 requires in declaration order. Reordering the members of Tabella or its nested
// structs therefore breaks all eight initializers at once.
inline constexpr int NumeroTabelle = 8;

// Texts are UTF-8.
inline constexpr std::array<Tabella, NumeroTabelle> Tabelle = {
    // 1
    Tabella{
        .procedura = "suppoppil",
        .righeGriglia = 12,
        .colonneGriglia = 4,
        .colonne = {{"PAESI", nullptr, Allineamento::Sinistra},
                    {"SUPERFICIE", "Kmq         ", Allineamento::Destra},
                    {"ABITANTI   ", "", Allineamento::Destra},
                    {"PIL\\Ab      ", "Dollari     ", Allineamento::Destra}},
        .rigaUnita = true,
        .formato = FormatoValori::Migliaia,
        .numRighe = 10,
        .righe = {{"Italia", {301323, 57400000, 19991}},
                  {"USA", {9529000, 265000000, 27358}},
                  {"Canada", {9971000, 29500000, 21520}},
                  {"Russia", {17000000, 148000000, 4480}},
                  {"Albania", {28700, 3460000, 2788}},
                  {"Brasile", {8547000, 156000000, 5400}},
                  {"Giappone", {378000, 125000000, 22919}},
                  {"Afghanistan", {652000, 18500000, 800}},
                  {"India", {3288000, 936000000, 1400}},
                  {"Nigeria", {924000, 111721000, 1220}}},
        .numSerie = 1,
        .tipoGrafico = TipoGrafico::Barre,
        .numGrafici = 3,
        .numTitoli = 3,
        .titoli = {"Superficie", "Popolazione", "PIL pro-capite"},
        .info = "  Per rispondere, CLICCA nella TABELLA, sul NOME del PAESE",
        .totDomande = 10,
        .domande =
            {{"Quale paese ha la MAGGIORE superficie? (L)", "Russia"},
             {"Quale ha la MINORE superficie? (L)", "Albania"},
             {"Quale ha la MAGGIORE popolazione? (L)", "India"},
             {"Quale ha la MINORE popolazione? (L)", "Albania"},
             {"Quale paese ha il più ALTO reddito pro-capite? (L)", "USA"},
             {"Quale paese ha il più BASSO reddito pro-capite? (L)", "Afghanistan"},
             {"Quale paese ha la più ALTA densità di popolazione? (puoi usare la calcolatrice per "
              "rispondere) (I)",
              "Giappone"},
             {"Quale paese ha la più BASSA densità di popolazione? (puoi usare la calcolatrice per "
              "rispondere) (I)",
              "Canada"},
             {"C'è un rapporto tra superficie di un paese e ricchezza della sua popolazione? (I)",
              "no"},
             {"C'è un rapporto tra numero di abitanti e ricchezza della popolazione? (I)", "no"}},
        .svuotaSlotSeguente = false},
    // 2
    Tabella{
        .procedura = "popattocc",
        .righeGriglia = 8,
        .colonneGriglia = 4,
        .colonne = {{"PAESI", nullptr, Allineamento::Sinistra},
                    {"Agricoltura", "%", Allineamento::Centro},
                    {"Industria", "%", Allineamento::Centro},
                    {"Servizi", "%", Allineamento::Centro}},
        .rigaUnita = true,
        .formato = FormatoValori::Decimale,
        .numRighe = 6,
        .righe = {{"ITALIA", {7, 32, 61}},
                  {"CINA", {66, 18, 16}},
                  {"INDIA", {65, 15, 19}},
                  {"TANZANIA", {85, 5, 10}},
                  {"TUNISIA", {21, 17, 62}},
                  {"USA", {3, 24, 73}}},
        .numSerie = 3,
        .tipoGrafico = TipoGrafico::Barre,
        .numGrafici = 1,
        .numTitoli = 3,
        .titoli = {"Tabella della Pop. Att. Occ.", "Tabella della Pop. Att. Occ.",
                   "Tabella della Pop. Att. Occ."},
        .info =
            "  Per rispondere,CLICCA nella TABELLA, sul NOME del PAESE o sull'attività",
        .totDomande = 13,
        .domande =
            {{"Quale paese ha più occupati nei servizi e meno nell'agricoltura? (L)", "USA"},
             {"Quale paese ha più occupati nell'agricoltura e meno nei servizi? (L)", "TANZANIA"},
             {"Quale, fra tutti, è il paese più ricco? (I)", "USA"},
             {" E qual è il più povero? (I)", "TANZANIA"},
             {"Quale paese ha la distribuzione dell'occupazione più simile a quella degli USA? (I)",
              "ITALIA"},
             {"Quale ce l'ha più simile a quella indiana? (I)", "CINA"},
             {"Nei paesi ricchi, quale settore ha più occupati? (I)", "Servizi"},
             {"Quale settore ha più occupati nei paesi poveri? (I)", "Agricoltura"},
             {"Quale paese ha molti occupati nei servizi, ma ha anche molti occupati "
              "nell'agricoltura? (L)",
              "TUNISIA"},
             {"In quale paese è più diffuso il 'terziario povero'? (I)", "TUNISIA"},
             {"Si può dire che tutti i paesi che hanno molti occupati nei servizi siano paesi "
              "ricchi? (I)",
              "no"},
             {"Si può dire che i paesi ricchi hanno pochi occupati nell'agricoltura e molti nei "
              "servizi? (I)",
              "sì"},
             {"Si può dire che i paesi poveri hanno pochi occupati nell'industria e molti nei "
              "servizi? (I)",
              "no"}},
        .svuotaSlotSeguente = false},
    // 3
    Tabella{
        .procedura = "popattsto",
        .righeGriglia = 8,
        .colonneGriglia = 4,
        .colonne = {{"ANNI", nullptr, Allineamento::Centro},
                    {"Agricoltura", "%", Allineamento::Centro},
                    {"Industria", "%", Allineamento::Centro},
                    {"Servizi", "%", Allineamento::Centro}},
        .rigaUnita = true,
        .formato = FormatoValori::Decimale,
        .numRighe = 6,
        .righe = {{"1950", {55, 20, 25}},
                  {"1960", {40, 30, 30}},
                  {"1970", {20, 43, 37}},
                  {"1980", {12, 40, 48}},
                  {"1990", {8, 36, 56}},
                  {"2000", {6, 29, 65}}},
        .numSerie = 3,
        .tipoGrafico = TipoGrafico::Barre,
        .numGrafici = 1,
        .numTitoli = 1,
        .titoli = {"Pop. Att. Occ.:serie storica"},
        .info =
            "  Per rispondere, CLICCA nella TABELLA, sugli ANNI o sull'ATTIVITÀ.",
        .totDomande = 11,
        .domande =
            {{"In quale settore c'erano più occupati nel 1950? (L)", "Agricoltura"},
             {"Sempre nel 1950, in quale settore ce n'erano di meno? (L)", "Industria"},
             {"In quale anno l'industria ha raggiunto il massimo di occupazione? (L)", "1970"},
             {"In quale anno l'agricoltura ha raggiunto il minimo di occupazione? (L)", "2000"},
             {"Da quale anno i servizi hanno superato stabilmente l'industria nell'occupazione? "
              "(L)",
              "1980"},
             {"Quale attività ha visto una costante diminuzione degli occupati? (L)",
              "Agricoltura"},
             {"Quale, invece, ha visto un costante aumento?(L)", "Servizi"},
             {"In quale anno, è stata raggiunta la massima ricchezza? (I)", "2000"},
             {"In quale anno è stata raggiunta la massima povertà? (I)", "1950"},
             {"A partire da quale anno è iniziata la strada verso la SOCIETÀ POSTINDUSTRIALE? (I)",
              "1980"},
             {"Con questa tabella, è possibile fare previsioni su come si distribuirà "
              "l'occupazione nei prossimi anni? (I)",
              "sì"}},
        .svuotaSlotSeguente = false},
    // 4
    Tabella{
        .procedura = "usosuolo",
        .righeGriglia = 6,
        .colonneGriglia = 3,
        .colonne = {{"Tipo d'uso", nullptr, Allineamento::NonImpostato},
                    {"Paese AAA", "%", Allineamento::NonImpostato},
                    {"Paese BBB", "%", Allineamento::NonImpostato}},
        .rigaUnita = true,
        .formato = FormatoValori::Decimale,
        .numRighe = 4,
        .righe = {{"Coltivazioni", {18, 47}},
                  {"Prati", {24, 13}},
                  {"Boschi", {39, 28}},
                  {"Improduttivo", {19, 12}}},
        .numSerie = 1,
        .tipoGrafico = TipoGrafico::Torta,
        .numGrafici = 2,
        .numTitoli = 2,
        .titoli = {"Uso del suolo: paese AAA", "Uso del suolo: paese BBB"},
        .info =
            "  Per rispondere,CLICCA nella TABELLA, sul NOME del PAESE, o sul tipo d'uso",
        .totDomande = 9,
        .domande =
            {{"Quale paese usa di più il suolo per le coltivazioni? (L)", "Paese BBB"},
             {"In quale paese ci sono meno boschi? (L)", "Paese BBB"},
             {"In quale paese è più esteso il suolo improduttivo? (L)", "Paese AAA"},
             {"Chi ha più prati? (L)", "Paese AAA"},
             {"Sommando i dati dei due paesi, Quale tipo d'uso occupa una maggiore superficie? (L)",
              "Boschi"},
             {"Quale ne occupa di meno? (L)", "Improduttivo"},
             {"Quale dei due paesi è, probabilmente, più montuoso? (I)", "Paese AAA"},
             {"In quale dei due è, probabilmente, più diffuso l'allevamento? (I)", "Paese AAA"},
             {"È possibile dire, con questi dati, quale paese abbia un'agricoltura "
              "tecnologicamente più avanzata? (I)",
              "no"}},
        .svuotaSlotSeguente = true},
    // 5
    Tabella{
        .procedura = "corvandia1",
        .righeGriglia = 10,
        .colonneGriglia = 4,
        .colonne = {{"PAESI", nullptr, Allineamento::Sinistra},
                    {"Incremento demografico", "% annuo", Allineamento::Centro},
                    {"Mortalità infantile", "su 1000 nati", Allineamento::Centro},
                    {"Speranza di vita", "anni", Allineamento::Centro}},
        .rigaUnita = true,
        .formato = FormatoValori::Decimale,
        .numRighe = 8,
        .righe = {{"BRASILE", {1.5, 58, 66}},
                  {"USA", {1, 9, 76}},
                  {"ARABIA S.", {2.1, 29, 70}},
                  {"GIAPPONE", {0.2, 4, 79}},
                  {"NIGERIA", {3, 84, 50}},
                  {"TUNISIA", {1.9, 43, 68}},
                  {"ALBANIA", {0.9, 30, 72}},
                  {"ITALIA", {0.06, 7, 78}}},
        .numSerie = 1,
        .tipoGrafico = TipoGrafico::Barre,
        .numGrafici = 3,
        .numTitoli = 3,
        .titoli = {"Incremento demografico annuo", "Mortalità infantile",
                   "Speranza di vita alla nascita"},
        .info =
            "  Per rispondere,CLICCA nella TABELLA, sul NOME del PAESE",
        .totDomande = 10,
        .domande =
            {{"Quale paese ha il più basso tasso d'incremento della popolazione? (L)", "ITALIA"},
             {"Quale paese ha la più alta speranza di vita? (L)", "GIAPPONE"},
             {"E la più bassa mortalità infantile? (L)", "GIAPPONE"},
             {"Quale paese, dopo il Giappone, ha la più alta speranza di vita? (L)", "ITALIA"},
             {"Quale paese ha la più alta mortalità infantile e la più bassa speranza di vita? (L)",
              "NIGERIA"},
             {"Quale paese ha valori medi nelle 3 colonne? (I)", "ALBANIA"},
             {"In quale paese la popolazione gode di maggiore benessere? (I)", "GIAPPONE"},
             {"Quale, fra questi, è il paese più povero? (I)", "NIGERIA"},
             {"Si può dire che, di solito, più è alta la mortalità infantile, più è basso "
              "l'incremento demografico? (I)",
              "no"},
             {"È vero che più è alta la mortalità infantile, più è bassa la speranza di vita? (I)",
              "sì"}},
        .svuotaSlotSeguente = false},
    // 6
    Tabella{
        .procedura = "servizi",
        .righeGriglia = 11,
        .colonneGriglia = 4,
        .colonne = {{"PAESI", nullptr, Allineamento::NonImpostato},
                    {"Medici", "per 1000 ab", Allineamento::NonImpostato},
                    {"Quotidiani", "per 1000 ab", Allineamento::NonImpostato},
                    {"Automobili", "Ab per auto", Allineamento::NonImpostato}},
        .rigaUnita = true,
        .formato = FormatoValori::Decimale,
        .numRighe = 9,
        .righe = {{"ARGENTINA", {3, 80, 8}},
                  {"BOLIVIA", {0.4, 35, 92}},
                  {"GIAPPONE", {1.7, 566, 3}},
                  {"INDIA", {0.4, 28, 287}},
                  {"INDONESIA", {0.1, 21, 103}},
                  {"EGITTO", {0.7, 38, 48}},
                  {"Rep.Sudafricana", {0.6, 48, 11}},
                  {"ITALIA", {1.7, 105, 1.5}},
                  {"AUSTRALIA", {2.2, 252, 2}}},
        .numSerie = 1,
        .tipoGrafico = TipoGrafico::Barre,
        .numGrafici = 3,
        .numTitoli = 5,
        .titoli = {"Nr di medici ogni 1000 abitanti", "Nr. di quotidiani ogni 1000 ab.",
                   "Nr di abitanti per ogni automobile", "", ""},
        .info =
            "  Per rispondere,CLICCA nella TABELLA, sul NOME del PAESE",
        .totDomande = 10,
        .domande = {{"Quale paese ha più medici (ogni 1000 abitanti)? (L)", "ARGENTINA"},
                    {"In quale stato ci sono meno medici? (L)", "INDONESIA"},
                    {"La popolazione legge più quotidiani in.... (L)", "GIAPPONE"},
                    {"Ne legge di meno in....(L)", "INDONESIA"},
                    {"Ci sono più automobili in....(L)", "ITALIA"},
                    {"Lo stato che ha meno automobili, in rapporto alla popolazione, è...(L)",
                     "INDIA"},
                    {"È vero che, dove ci sono poche auto, si leggono anche pochi giornali e ci "
                     "sono pochi medici? (L)",
                     "sì"},
                    {"Qual è, fra gli stati ricchi, quello in cui si leggono meno quotidiani? (I)",
                     "ITALIA"},
                    {"È più povera la Bolivia o l'Argentina? (I)", "BOLIVIA"},
                    {"È più ricca l'Indonesia o la Rep. Sudafricana? (I)", "Rep.Sudafricana"}},
        .svuotaSlotSeguente = false},
    // 7
    Tabella{.procedura = "commercio",
            .righeGriglia = 9,
            .colonneGriglia = 5,
            .colonne = {{"STATI", nullptr, Allineamento::Sinistra},
                        {"IMPORT", "materie prime", Allineamento::Centro},
                        {"IMPORT", "manufatti", Allineamento::Centro},
                        {"ESPORT", "materie prime", Allineamento::Centro},
                        {"ESPORT", "manufatti", Allineamento::Centro}},
            .rigaUnita = true,
            .formato = FormatoValori::Decimale,
            .numRighe = 7,
            .righe = {{"ITALIA", {31, 69, 11, 89}},
                      {"GIAPPONE", {53, 47, 3, 97}},
                      {"INDONESIA", {23, 77, 53, 48}},
                      {"CAMERUN", {18, 81, 83, 17}},
                      {"NIGERIA", {24, 77, 99, 1}},
                      {"USA", {21, 79, 20, 80}},
                      {"AUSTRALIA", {14, 87, 65, 36}}},
            .numSerie = 1,
            .tipoGrafico = TipoGrafico::Barre,
            .numGrafici = 4,
            .numTitoli = 5,
            .titoli = {"Importazione di beni primari (%)", "Importazione di manufatti (%)",
                       "Esportazione di beni primari (%)", "Esportazione di manufatti (%)", ""},
            .info = "  Per rispondere,CLICCA nella TABELLA, sul NOME del PAESE",
            .totDomande = 10,
            .domande =
                {{"Per quale stato l'esportazione di manufatti rappresenta quasi il totale delle "
                  "esportazioni? (L)",
                  "GIAPPONE"},
                 {"Per quale stato l'esportazione di beni primari rappresenta la maggiore quota "
                  "delle esportazioni? (L)",
                  "NIGERIA"},
                 {"Dopo la Nigeria, quale altro stato esporta soprattutto materie prime? (L)",
                  "CAMERUN"},
                 {"Si può dire che Nigeria e Camerun hanno molte materie prime e quindi hanno "
                  "anche molte industrie? (I)",
                  "no"},
                 {"Quale stato spende di più per importare materie prime? (L)", "GIAPPONE"},
                 {"Dopo il Giappone, chi spende di più per importare beni primari? (L)", "ITALIA"},
                 {"È vero che Giappone ed Italia non dispongono di materie prime, ma hanno una "
                  "forte industria? (I)",
                  "sì"},
                 {"Quale, fra i paesi ricchi, ricava la propria ricchezza soprattutto dalla "
                  "vendita di beni primari? (I)",
                  "AUSTRALIA"},
                 {"Quale altro paese ricco vende molte materie prime? (I)", "USA"},
                 {"Quale, fra questi stati, vende materie prime, ma inizia anche a sviluppare le "
                  "industrie? (I)",
                  "INDONESIA"}},
            .svuotaSlotSeguente = false},
    // 8
    Tabella{.procedura = "verifica",
            .righeGriglia = 12,
            .colonneGriglia = 5,
            .colonne = {{"DESCRITTORI", nullptr, Allineamento::Sinistra},
                        {"AAA", nullptr, Allineamento::Centro},
                        {"BBB", nullptr, Allineamento::Centro},
                        {"CCC", nullptr, Allineamento::Centro},
                        {"DDD", nullptr, Allineamento::NonImpostato}},
            .rigaUnita = false,
            .formato = FormatoValori::Decimale,
            .numRighe = 11,
            .righe = {{"Densità ab/kmq", {27, 123, 247, 37}},
                      {"Natalità/1000", {14, 13, 29, 45.5}},
                      {"Mortalità/1000", {8.5, 10.2, 9.8, 18.5}},
                      {"Aumento pop./1000", {7.2, 2.6, 19.5, 26.7}},
                      {"Mortalità infan/1000", {8.3, 13.3, 78.4, 127}},
                      {"Speranza di vita", {73, 71, 61, 46}},
                      {"Popol. urbana %", {76, 62, 36, 28}},
                      {"Addetti agricol.%", {2.6, 22, 61, 83}},
                      {"PIL agricoltura %", {2, 6, 29, 33}},
                      {"PIL per abitante $", {26000, 5380, 1290, 550}},
                      {"Alfabetizzazione", {99, 99, 51, 38}}},
            .numSerie = 1,
            .tipoGrafico = TipoGrafico::Barre,
            .numGrafici = 11,
            .numTitoli = 11,
            .titoli = {"DENSITÀ: abitanti per Kmq", "Tasso di natalità (per 1000)",
                       "Tasso di mortalità (per 1000)", "Tasso di incremento della popolazione",
                       "Mortalità infantile (per 1000 nati)", "Speranza di vita (in anni)",
                       "Popolazione urbana", "% di addetti all'agricoltura",
                       "Contributo dall'agricoltura al PIL", "PIL pro capite, in Dollari",
                       "Tasso di alfabetizzazione"},
            .info = "  Per rispondere, OSSERVA la TABELLA, e CLICCA sulla CELLA giusta",
            .totDomande = 14,
            .domande =
                {{"C'è una relazione tra densità della pop. e PIL pro capite? (I)", "no"},
                 {"C'è una relazione tra mortalità infantile e speranza di vita? (I)", "sì"},
                 {"Si può dire che più alta è la speranza di vita, più alta è la mortalità "
                  "infantile? (I)",
                  "no"},
                 {"C'è una relazione tra tasso di popolazione urbana e PIL pro capite? (I)", "sì"},
                 {"È vero che, di solito, più è alta l'urbanizzazione, più il paese è ricco (I)",
                  "sì"},
                 {"È vero che più un paese è ricco, più è basso l'incremento naturale della "
                  "popolazione? (I)",
                  "no"},
                 {"C'è una relazione tra addetti all'agricoltura e PIL pro capite? (I)", "sì"},
                 {"Più occupati ci sono nell'agricoltura, più il paese è ricco? (I)", "no"},
                 {"Si può dire che più addetti lavorano in agricoltura, più l'agricoltura è "
                  "povera? (I)",
                  "sì"},
                 {"È vero che più un paese è alfabetizzato, più è ricco? (I)", "sì"},
                 {"Qual è, fra questi, il paese più ricco? (I)", "AAA"},
                 {"Qual è il più povero? (I)", "DDD"},
                 {"È vero che densità abitativa e mortalità infantile sono ottimi descrittori per "
                  "valutare se un paese è ricco? (I)",
                  "no"},
                 {"È vero che mortalità infantile e PIL procapite sono ottimi descrittori per "
                  "valutare se un paese è ricco? (I)",
                  "sì"}},
            .svuotaSlotSeguente = false},
};

} // namespace statistica
