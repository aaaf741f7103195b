// Where a lesson answers each statement of the questionnaires: the lesson page (by its tag in
// PagineLezione) and the passage of its text that makes the right answer plain, word for word as
// the pupil reads it. The review shows the passage and opens the page with it highlighted.
#pragma once

#include <array>
#include <string_view>

struct PassaggioLezione {
    std::string_view voce; // the statement's id
    std::string_view pagina;
    std::string_view passaggio;
};

inline constexpr std::array PassaggiLezione{
    // Zantoria e lavoro
    PassaggioLezione{"q.Azantoria.1", "Lavoro",
                     "L'zantoria è una scienza. Studia come le persone creano ricchezza."},
    PassaggioLezione{"q.Azantoria.2", "Lavoro",
                     "La popolazione non attiva è formata da chi non lavora e non cerca lavoro."},
    PassaggioLezione{"q.Azantoria.3", "Lavoro",
                     "La maggior parte della ricchezza è prodotta dal lavoro."},
    PassaggioLezione{"q.Azantoria.4", "Lavoro",
                     "La popolazione attiva è formata dalle persone che lavorano o che cercano "
                     "davvero un lavoro."},
    PassaggioLezione{"q.Azantoria.5", "Lavoro",
                     "Attenzione: anche i disoccupati fanno parte della popolazione attiva!"},
    PassaggioLezione{"q.Azantoria.6", "Lavoro",
                     "Non tutta la popolazione, quindi, crea ricchezza: i bambini, per esempio, "
                     "non lavorano."},
    PassaggioLezione{"q.Azantoria.7", "Lavoro",
                     "La popolazione attiva era molto più piccola: circa 24 milioni, meno della "
                     "metà degli abitanti."},
    PassaggioLezione{"q.Azantoria.8", "Lavoro", "Più sono i disoccupati, più uno stato è povero."},
    PassaggioLezione{"q.Azantoria.9", "Lavoro",
                     "Per avere lo stesso benessere, più sono i non attivi, più deve essere alta "
                     "la produttività del lavoro."},
    PassaggioLezione{"q.Azantoria.10", "Lavoro",
                     "Nel settore primario non c'è solo l'agricoltura: ci sono anche "
                     "l'allevamento, la pesca, i boschi e le miniere."},
    // Popolazione attiva occupata
    PassaggioLezione{"q.Bpopattocc.1", "Storia1",
                     "Oggi in Italia il settore con più occupati è il terziario."},
    PassaggioLezione{"q.Bpopattocc.2", "Storia1",
                     "Oggi in Italia il settore con più occupati è il terziario."},
    PassaggioLezione{"q.Bpopattocc.3", "Storia1",
                     "Gli occupati nei servizi non stanno calando: continuano a crescere."},
    PassaggioLezione{"q.Bpopattocc.4", "Storia1",
                     "Dal 1981 al 2001 gli occupati nell'industria sono diminuiti. Quelli nei "
                     "servizi sono aumentati."},
    PassaggioLezione{"q.Bpopattocc.5", "Storia1",
                     "Ma la produzione di alimenti non è calata: anzi, è cresciuta."},
    PassaggioLezione{"q.Bpopattocc.6", "Produttività",
                     "Non è vero, quindi, che più cala l'occupazione più cala la produzione."},
    PassaggioLezione{"q.Bpopattocc.7", "Produttività",
                     "Per questo un'agricoltura con molti occupati è un'agricoltura arretrata."},
    PassaggioLezione{"q.Bpopattocc.8", "Produttività",
                     "Per questo in una società post-industriale ci sono pochi occupati nei "
                     "campi."},
    PassaggioLezione{"q.Bpopattocc.9", "Produttività",
                     "Di solito un'azienda con molti robot è più produttiva di un'azienda con "
                     "molti lavoratori."},
    PassaggioLezione{"q.Bpopattocc.10", "Produttività",
                     "Dal 1971 al 2001 in Italia sono calati gli occupati nell'agricoltura e "
                     "nell'industria."},
    // Indicatori del benessere
    PassaggioLezione{"q.Cindicatori.1", "Benessere",
                     "Il PIL rappresenta tutta la ricchezza prodotta in un paese in un anno."},
    PassaggioLezione{"q.Cindicatori.2", "Benessere",
                     "Attenzione a non sbagliare: si divide il PIL per la popolazione, non il "
                     "contrario."},
    PassaggioLezione{"q.Cindicatori.3", "Benessere", "Attenzione: miliardi, non milioni!"},
    PassaggioLezione{"q.Cindicatori.4", "Benessere",
                     "Per confrontare la ricchezza di due paesi è più utile il PIL pro capite del "
                     "PIL."},
    PassaggioLezione{"q.Cindicatori.5", "Indicatori",
                     "Anche i televisori e le automobili ogni 1000 abitanti indicano la "
                     "ricchezza."},
    PassaggioLezione{"q.Cindicatori.6", "Indicatori",
                     "Più auto ci sono ogni 1000 abitanti, più il paese è ricco."},
    PassaggioLezione{"q.Cindicatori.7", "Benessere",
                     "Quindi due paesi con lo stesso PIL non hanno per forza lo stesso benessere."},
    PassaggioLezione{"q.Cindicatori.8", "Indicatori",
                     "Ma non hanno per forza lo stesso benessere."},
    PassaggioLezione{"q.Cindicatori.9", "Indicatori",
                     "Più analfabeti ci sono, più il paese è povero."},
    PassaggioLezione{"q.Cindicatori.10", "Indicatori",
                     "Una società post-industriale gode di maggior benessere di una società "
                     "industriale."},
};
