// The names of the topics a pupil's level is shown for, beside the questionnaires (which are
// named by their chooser item): each statistical table, each sector of the classification game
// and each protagonist of the market exercise, in the order of their tables.
#pragma once

#include <array>
#include <string_view>

namespace argomenti {

// By the order of statistica::Tabelle.
inline constexpr std::array<std::string_view, 8> TabelleStatistiche{
    "Tabella 1: superficie, popolazione e PIL", "Tabella 2: popolazione attiva occupata",
    "Tabella 3: popolazione attiva nel tempo",  "Tabella 4: uso del suolo",
    "Tabella 5: popolazione e salute",          "Tabella 6: medici, giornali, automobili",
    "Tabella 7: commercio con l'estero",        "Tabella 8: verifica",
};

// By a trade's sector, 1 to 3.
inline constexpr std::array<std::string_view, 3> Settori{
    "Settore primario",
    "Settore secondario",
    "Settore terziario",
};

// By a statement's protagonist code, 1 to 8.
inline constexpr std::array<std::string_view, 8> Protagonisti{
    "Consumatore",
    "Dipendente",
    "Finanza",
    "Imprenditore",
    "Macchinario ed altro",
    "Mercato",
    "Nuova merce, servizio prestato",
    "Stato",
};

} // namespace argomenti
