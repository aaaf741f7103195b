// The statements of the protagonists exercise, each with the code of the protagonist it
// refers to (1 Consumatore ... 8 Stato, the index of its label plus one).
#pragma once

#include <array>

// The protagonists as the exercise names them; a statement's answer is the index plus one.
inline constexpr std::array<const char*, 8> NomiProtagonisti{"Consumatore",
                                                             "Dipendente",
                                                             "Finanza",
                                                             "Imprenditore",
                                                             "Macchinario ed altro",
                                                             "Mercato",
                                                             "Nuova merce, Servizio prestato",
                                                             "Stato"};

// Pairs one statement with its protagonist. Together with NomiProtagonisti it forms the exercise's
// answer key.
struct Affermazione {
    // Points at a UTF-8 string literal, so the statement text lives for the whole program and is
    // never freed.
    const char* testo;
    // Holds a value from 1 to 8. The name shown for it is NomiProtagonisti[risposta - 1]; for
    // example, 5 gives "Macchinario ed altro" and 8 gives "Stato". Nothing here checks the range,
    // so a 0 or a 9 would index outside the names array.
    short risposta;
};

// The size 47 is part of the type. With more initializers it would not compile. With fewer, the
// remaining entries would be value-initialized to a null testo and a risposta of 0, which falls
// outside 1..8. The doubled braces are needed because std::array wraps a plain array. The trailing
// comments number the statements from 1. The statements are mostly grouped by protagonist, but
// numbers 13 and 25 answer 2 (Dipendente) while sitting among the groups for 3 and 4. Code must
// not assume the list is sorted by answer. Per answer, the counts are 5, 7, 6, 7, 4, 5, 5 and 8.
inline constexpr std::array<Affermazione, 47> Affermazioni{{
    {"Ne fa parte chiunque faccia degli acquisti di merci e servizi", 1},                   // 1
    {"Può scegliere il prodotto migliore", 1},                                              // 2
    {"Può determinare il successo e l'insuccesso dei produttori", 1},                       // 3
    {"La concorrenza si basa sulla sua libertà di scelta", 1},                              // 4
    {"Le sue scelte sono condizionate dalla pubblicità", 1},                                // 5
    {"Vende il suo lavoro agli imprenditori, o a chi lo assume", 2},                        // 6
    {"Lavora in cambio di un salario", 2},                                                  // 7
    {"Non è proprietario di ciò che produce", 2},                                           // 8
    {"Versa le tasse allo Stato per avere servizi, assistenza e pensione", 2},              // 9
    {"Il suo stipendio dipende dalla sua capacità e da quanto essa sia ricercata", 2},      // 10
    {"Ne fanno parte le banche, le assicurazioni, le consulenze, le borse..", 3},           // 11
    {"Acquista e vende azioni ed altri titoli nella borsa dei valori", 3},                  // 12
    {"Deposita i suoi risparmi nelle banche, o li affida ad altre società finanziarie", 2}, // 13
    {"Raccoglie i risparmi dei cittadini e delle società", 3},                              // 14
    {"Investe i risparmi che riesce a raccogliere, o li presta a chi ne ha bisogno", 3},    // 15
    {"Guadagna grazie agli interessi che fa pagare a quelli ai quali fa prestiti", 3},      // 16
    {"Su ciò che guadagna, grazie agli interessi percepiti e agli investimenti, deve pagare le "
     "tasse",
     3}, // 17
    {"Giustifica i suoi guadagni col rischio che corre investendo i propri capitali in attività",
     4},                                                             // 18
    {"Compra il lavoro dei dipendenti e lo paga con il salario", 4}, // 19
    {"Acquista tutto ciò che serve a produrre merci o servizi", 4},  // 20
    {"Il suo guadagno è il profitto, cioè la differenza tra prezzo di vendita e costo di "
     "produzione",
     4},                                                                            // 21
    {"Sui profitti che realizza, paga le tasse allo Stato", 4},                     // 22
    {"Investe una parte dei profitti nella sua azienda, per potenziarla", 4},       // 23
    {"Chiede prestiti alle banche, o raccoglie capitali vendendo azioni", 4},       // 24
    {"Col suo lavoro, aggiunge nuovo valore al prodotto, crea nuova ricchezza", 2}, // 25
    {"Si tratta delle materie prime, dei semi-lavorati, dell'energia, dei capannoni, dei "
     "macchinari...",
     5}, // 26
    {"È tutto ciò che viene usato dai dipendenti per creare il nuovo prodotto, o per prestare un "
     "servizio",
     5}, // 27
    {"Si tratta di merci prodotte da imprenditori che vengono vendute ad altri imprenditori",
     5},                                                                                     // 28
    {"Incide molto sul costo del prodotto finale", 5},                                       // 29
    {"È il centro ed il motore di tutta l'zantoria occidentale", 6},                         // 30
    {"È lì che si incontrano domanda e offerta di beni e servizi", 6},                       // 31
    {"dal rapporto tra domanda e offerta fa scaturire il prezzo dei beni e dei servizi", 6}, // 32
    {"Qui si stabilisce anche il livello degli stipendi: più è richiesto un mestiere più si paga "
     "chi lo esercita",
     6}, // 33
    {"Ha una legge non scritta: i prezzi scendono quando l'offerta è superiore alla domanda, e "
     "viceversa",
     6},                                                                                       // 34
    {"È il frutto del lavoro, dei macchinari, delle materie prime, dell'energia usata...", 7}, // 35
    {"Sarà portato sul mercato per incontrare la domanda", 7},                                 // 36
    {"Viene venduto ad un prezzo superiore al costo: la differenza è il profitto", 7},         // 37
    {"Appartiene all'imprenditore: è dalla sua vendita che ricava il profitto", 7},            // 38
    {"Vi si applica l'IVA: Imposta sul Valore Aggiunto", 7},                                   // 39
    {"Definisce le leggi che regolano le attività economiche", 8},                             // 40
    {"Organizza e gestisce molti servizi per favorire la popolazione e le attività economiche",
     8},                                                        // 41
    {"Per organizzare i servizi, riscuote le tasse", 8},        // 42
    {"Ha molti dipendenti, che paga con le tasse riscosse", 8}, // 43
    {"Ha anche un importante ruolo economico: non organizza solo servizi pubblici, ma produce e "
     "compra..",
     8},                                                                            // 44
    {"Quello italiano è molto diverso da quello americano o quello cinese", 8},     // 45
    {"Organizza l'esercito, la sanità, le forze di sicurezza, l'istruzione...", 8}, // 46
    {"Tiene il conto della popolazione, con i censimenti", 8},                      // 47
}};
