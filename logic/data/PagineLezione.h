// The nineteen lesson pages, in pager order, and where each page's destination button leads.
#pragma once

#include <array>
#include <string_view>

// One page of the lesson pager and its destination button. Every field views a string literal, so
// the whole table is a compile-time constant. Across the nineteen pages, exactly one page per
// destination caption has ritorno set, eleven in all. For the classification game that page is
// Settori1, the first of its run; for every other caption it is the run's last page.
struct PaginaLezione {
    // The key that PassaggiLezione's pagina field uses to name this page. All nineteen tags are
    // used there, so renaming one means renaming those entries too, including the accented
    // "Produttività".
    std::string_view tag;
    std::string_view title;
    // Relative image path; each "\\" in the literal is a single backslash separator.
    std::string_view picture;
    // Rich-text body of the page. The passages in PassaggiLezione quote it, so rewording it can
    // leave a passage that no longer appears on its page.
    std::string_view text;
    // Button caption, looked up by exact match among DestinazioniLezione captions. Consecutive
    // pages sharing a caption form a run, as Settori1 to Settori4 do with ClassificaLeAttivita.
    std::string_view destination;
    // Set only on the last page of each run. Settori1 to Settori3 are false and Settori4 is true;
    // Storia1 is false and Produttività is true. A page alone in its run, such as Industria3, is
    // true. That makes eleven enabled pages, one per caption.
    bool destinationEnabled;
    // A questionnaire's and the results screen's "Torno" lead back to this page.
    bool ritorno;
};

// Shared by the four Settori pages and the destination table, so their captions compare equal. It
// is the one caption whose questionnaire is empty.
inline constexpr std::string_view ClassificaLeAttivita = "Esercizio: classifica le attività";

// Page n is PagineLezione[n - 1]; paginaLezione counts from 1.
inline constexpr std::array<PaginaLezione, 19> PagineLezione{{
    {"Lavoro", "Zantoria e Lavoro", "perzantoria\\a-lavoro.jpg", "perzantoria\\a-zantoria.rtf",
     "Questionario su Zantoria e Lavoro", true, true},
    {"Settori1", "I SETTORI DELL'ZANTORIA", "perzantoria\\a-settori2.jpg",
     "perzantoria\\a-settori.rtf", ClassificaLeAttivita, false, true},
    {"Settori2", "SETTORE PRIMARIO: l'agricoltura, la pesca, le miniere",
     "perzantoria\\agricoltura.jpg", "perzantoria\\attivitàprimario.rtf", ClassificaLeAttivita,
     false, false},
    {"Settori3", "SETTORE SECONDARIO: l'industria.", "perzantoria\\a-industria.jpg",
     "perzantoria\\attivitàindustriali.rtf", ClassificaLeAttivita, false, false},
    {"Settori4", "SETTORE TERZIARIO: i servizi", "perzantoria\\a-servizi.jpg",
     "perzantoria\\attivitàservizi.rtf", ClassificaLeAttivita, true, false},
    {"Storia1", "EVOLUZIONE DEL MERCATO DEL LAVORO", "perzantoria\\a-settori1.jpg",
     "perzantoria\\a-distribuzione.rtf", "Questionario sull'evoluzione del lavoro", false, false},
    {"Produttività", "La PRODUTTIVITÀ del lavoro", "perzantoria\\a-produttività.jpg",
     "perzantoria\\a-produttività.rtf", "Questionario sull'evoluzione del lavoro", true, true},
    {"Benessere", "ZANTORIA: misurare ricchezza e benessere.", "perzantoria\\a-pil.jpg",
     "perzantoria\\a-benessere.rtf", "Questionario sugli indicatori", false, false},
    {"Indicatori", "ZANTORIA: misurare ricchezza e benessere.", "perzantoria\\a-benessere.jpg",
     "perzantoria\\a-indicatori.rtf", "Questionario sugli indicatori", true, true},
    {"Agricoltura1", "L'AGRICOLTURA: introduzione.", "perzantoria\\agricoltura3.jpg",
     "perzantoria\\agricoltura1.rtf", "Questionario sull'agricoltura 1", false, false},
    {"Agricoltura2", "AGRICOLTURA: paesaggi.", "perzantoria\\a-paesaggi.jpg",
     "perzantoria\\agricoltura2.rtf", "Questionario sull'agricoltura 1", true, true},
    {"Agricoltura3", "AGRICOLTURA MODERNA.", "perzantoria\\a-agricolturamoderna.jpg",
     "perzantoria\\agricoltura3.rtf", "Questionario sull'agricoltura 2", false, false},
    {"Agricoltura4", "AGRICOLTURA: organizzazione.", "perzantoria\\a-proprietà.jpg",
     "perzantoria\\agricoltura4.rtf", "Questionario sull'agricoltura 2", true, true},
    {"Industria1", "INDUSTRIA: aumentano i prodotti, diminuisce l'occupazione",
     "perzantoria\\a-industria2.jpg", "perzantoria\\a-industria1.rtf",
     "Questionario sull'INDUSTRIA 1", false, false},
    {"Industria2", "INDUSTRIA: i segreti del successo", "perzantoria\\a-costi.jpg",
     "perzantoria\\a-industria2.rtf", "Questionario sull'INDUSTRIA 1", true, true},
    {"Industria3", "L'INDUSTRIA in ITALIA", "perzantoria\\a-industria3.jpg",
     "perzantoria\\a-industria3.rtf", "Questionario sull'INDUSTRIA italiana", true, true},
    {"Servizi1", "I SERVIZI NELLA SOCIETÀ POST-INDUSTRIALE", "perzantoria\\a-servizi2.jpg",
     "perzantoria\\a-servizi1.rtf", "Questionario sui servizi", true, true},
    {"Bilance", "Bilancia COMMERCIALE e Bilancia dei PAGAMENTI", "perzantoria\\a-bilance.jpg",
     "perzantoria\\a-bilance.rtf", "Questionario sulle due bilance", true, true},
    {"Sommersa", "L'ZANTORIA SOMMERSA", "perzantoria\\A-sommerso.jpg",
     "perzantoria\\a-sommersa.rtf", "Questionario sul sommerso", true, true},
}};

// What a destination caption opens: a questionnaire by name, or (empty name) the
// classification game.
struct DestinazioneLezione {
    // Compared with PaginaLezione::destination, so case and apostrophes must match exactly, as in
    // "sull'INDUSTRIA 1".
    std::string_view caption;
    // Name of the questionnaire to open. The same names appear between "q." and the item number in
    // PassaggiLezione ids, e.g. "Azantoria" in "q.Azantoria.1".
    std::string_view questionnaire;
};

// Eleven entries, one per distinct caption used in PagineLezione, and each of them is used by at
// least one page. The order is not pager order: the game's entry comes last although its pages
// come second.
inline constexpr std::array<DestinazioneLezione, 11> DestinazioniLezione{{
    {"Questionario su Zantoria e Lavoro", "Azantoria"},
    {"Questionario sull'evoluzione del lavoro", "Bpopattocc"},
    {"Questionario sugli indicatori", "Cindicatori"},
    {"Questionario sull'agricoltura 1", "Dagricoltura1"},
    {"Questionario sull'agricoltura 2", "Dagricoltura2"},
    {"Questionario sull'INDUSTRIA 1", "Eindustria1"},
    {"Questionario sull'INDUSTRIA italiana", "Eindustria2"},
    {"Questionario sui servizi", "Fservizi1"},
    {"Questionario sulle due bilance", "Gbilancia"},
    {"Questionario sul sommerso", "Hsommerso"},
    {ClassificaLeAttivita, ""},
}};
