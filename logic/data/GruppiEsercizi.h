// The exercise groups of the results archive. Each group owns four fields of tabzantoria, in
// the table's order after nome and indice: right, wrong, percent and date. The results screen
// shows a group as one row of its section's grid; the printout as one line of its section.
#pragma once

#include "data/BancaDomande.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// A grid of the results screen and its block of the printout.
struct SezioneRisultati {
    std::array<std::string_view, 5> intestazioni;
    // What the date column shows while the pupil is not found.
    std::string_view dataMancante;
    // Told when the pupil is not found.
    std::string_view messaggio;
    std::string_view titoloStampa;
    // The printout's heading of the label column.
    std::string_view intestazioneStampa;
};

// In the order of the archive's fields, which is also the order a search fills the grids.
inline constexpr std::array<SezioneRisultati, 4> SezioniRisultati{{
    {{"argomento", "Conoscenze", "Comprensione", "%", "Quando"},
     "",
     "Nome non trovato in 'QUESTIONARI'",
     "QUESTIONARI",
     "Argomenti"},
    {{"Argomento", "Giusti", "Errori", "%", "Quando"},
     "",
     "Nome non trovato in 'Dati statistici'",
     "LETTURA E INTERPRETAZIONE DELLE TABELLE STATISTICHE",
     "Compiti"},
    {{"Argomento", "Giusti", "Errori", "%", "Quando"},
     "0",
     "Nome non trovato in 'Classificazione'",
     "CLASSIFICAZIONE DELLE ATTIVITÀ NEI TRE SETTORI DELL'ZANTORIA",
     "Compito"},
    {{"Argomento", "Giusti", "Errori", "%", "Quando"},
     "0",
     "Nome non trovato in 'Zantoria di mercato'",
     "I PROTAGONISTI DELL'ZANTORIA DI MERCATO",
     "Compito"},
}};

struct GruppoEsercizi {
    // The fields are prefisso + giusti, prefisso + sbagli, prefisso + "%", prefisso + "data".
    std::string_view prefisso;
    std::string_view giusti;
    std::string_view sbagli;
    // A questionnaire of the bank (the bank's group names it), rather than a total or a game.
    bool questionario;
    std::size_t sezione;
    std::string_view riga;
    std::string_view rigaStampa;
    // The heading of its narrow column in the class table, at most two short lines.
    std::string_view colonna;
};

inline constexpr std::array<GruppoEsercizi, 15> GruppiEsercizi{{
    {"lavoro", "con", "comp", true, 0, "Zantoria e lavoro", "Zantoria e lavoro", "Lavoro"},
    {"popattocc", "con", "comp", true, 0, "Popolazione attiva e non attiva",
     "Popolazione attiva e non attiva", "Pop. attiva"},
    {"indicatori", "con", "comp", true, 0, "Indicatori del benessere", "Indicatori del benessere",
     "Benessere"},
    {"agri1", "con", "comp", true, 0, "Agricoltura - 1", "Agricoltura - 1", "Agricol. 1"},
    {"agri2", "con", "comp", true, 0, "Agricoltura - 2", "Agricoltura - 2", "Agricol. 2"},
    {"ind1", "con", "comp", true, 0, "Industria", "Industria", "Industria"},
    {"ind2", "con", "comp", true, 0, "Industria italiana", "Industria italiana", "Ind. italiana"},
    {"servizi", "con", "comp", true, 0, "I servizi", "I servizi", "Servizi"},
    {"bilance", "con", "comp", true, 0, "Bilancia commerciale e dei pagam.",
     "Bilancia comm. e dei pagam.", "Bilance"},
    {"sommerso", "con", "comp", true, 0, "L'zantoria sommersa", "L'zantoria sommersa", "Sommersa"},
    {"tot", "giusti", "sbagli", false, 0, "TOTALI relativi all'ultima esercitazione",
     "TOTALI ultima esercitazione", "TOTALI"},
    {"geodaticon", "giu", "sb", false, 1, "Lettura dei DATI", "Lettura dei dati", "Lettura dati"},
    {"geodaticomp", "giu", "sb", false, 1, "Interpretazione dei DATI", "Interpretazione dei dati",
     "Interpr. dati"},
    {"classi", "giu", "sb", false, 2, "Classificazione delle attività", "Classificazione",
     "Classific."},
    {"sistema", "giu", "sb", false, 3, "Individuazione del ruolo dei protagonisti",
     "Individuazione dei ruoli", "Ruoli"},
}};

// nome and indice come first.
inline constexpr int PrimoCampoGruppi = 2;

// The archive's layout is fixed: its 62 fields never change.
static_assert(PrimoCampoGruppi + 4 * GruppiEsercizi.size() == 62);
// A section's rows are contiguous, so its grid and printout block read in the archive's order.
static_assert([] {
    for (std::size_t i = 0; i < GruppiEsercizi.size(); ++i)
        if (GruppiEsercizi[i].sezione >= SezioniRisultati.size() ||
            (i > 0 && GruppiEsercizi[i].sezione < GruppiEsercizi[i - 1].sezione))
            return false;
    return true;
}());
// Every questionnaire of the bank records into a questionnaire group.
static_assert(std::all_of(BancaDomande.begin(), BancaDomande.end(), [](const Questionario& q) {
    return std::any_of(GruppiEsercizi.begin(), GruppiEsercizi.end(), [&q](const GruppoEsercizi& g) {
        return g.questionario && g.prefisso == q.gruppo;
    });
}));
