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
    // Agricoltura - 1
    PassaggioLezione{"q.Dagricoltura1.1", "Agricoltura1",
                     "In Italia, oggi, l'agricoltura tradizionale è poco diffusa."},
    PassaggioLezione{"q.Dagricoltura1.2", "Agricoltura1",
                     "Produce soprattutto per sé: è l'autoconsumo."},
    PassaggioLezione{
        "q.Dagricoltura1.3", "Agricoltura1",
        "Usa macchinari moderni: trattori, mietitrebbie, impianti per dare acqua ai campi."},
    PassaggioLezione{"q.Dagricoltura1.4", "Agricoltura1", "Ha bisogno di poca manodopera."},
    PassaggioLezione{"q.Dagricoltura1.5", "Agricoltura1",
                     "Ha bisogno di molta manodopera, cioè di tante braccia."},
    PassaggioLezione{"q.Dagricoltura1.6", "Agricoltura2",
                     "L'agricoltura di mercato non ha cancellato del tutto i vecchi paesaggi."},
    PassaggioLezione{
        "q.Dagricoltura1.7", "Agricoltura2",
        "Questa si chiama monocoltura. È tipica dell'agricoltura moderna, non della mezzadria."},
    PassaggioLezione{"q.Dagricoltura1.8", "Agricoltura2",
                     "Per questo la campagna della mezzadria è cosparsa di case coloniche, una per "
                     "ogni podere."},
    PassaggioLezione{
        "q.Dagricoltura1.9", "Agricoltura2",
        "Il passato, anche se è superato, continua a lasciare tracce nel territorio del presente."},
    PassaggioLezione{
        "q.Dagricoltura1.10", "Agricoltura1",
        "Quindi, se i contadini caleranno ancora, la produzione non calerà per forza."},
    // Agricoltura - 2
    PassaggioLezione{"q.Dagricoltura2.1", "Agricoltura3",
                     "Il suo problema principale è come aumentare la produttività."},
    PassaggioLezione{"q.Dagricoltura2.2", "Agricoltura3",
                     "Chi usa più macchine e più prodotti chimici aumenta la produttività."},
    PassaggioLezione{
        "q.Dagricoltura2.3", "Agricoltura3",
        "Deve essere un tecnico: sa usare le macchine, i concimi e il computer. Deve essere anche "
        "un imprenditore: decide che cosa coltivare, quanto spendere e a chi vendere."},
    PassaggioLezione{"q.Dagricoltura2.4", "Agricoltura4",
                     "In Italia la maggior parte delle aziende agricole è piccola."},
    PassaggioLezione{"q.Dagricoltura2.5", "Agricoltura4",
                     "Il cacao e il caffè, invece, non si coltivano in Italia."},
    PassaggioLezione{"q.Dagricoltura2.6", "Agricoltura3",
                     "Per aumentare la produttività non serve avere più lavoratori."},
    PassaggioLezione{"q.Dagricoltura2.7", "Agricoltura4",
                     "Di solito, più un'azienda è piccola, meno usa le tecnologie moderne."},
    PassaggioLezione{"q.Dagricoltura2.8", "Agricoltura4",
                     "La causa non è il numero degli occupati nel primario."},
    PassaggioLezione{"q.Dagricoltura2.9", "Agricoltura4",
                     "Non è perché ogni paese può coltivare di tutto. Ogni paese coltiva solo ciò "
                     "che il suo clima permette."},
    PassaggioLezione{"q.Dagricoltura2.10", "Agricoltura3",
                     "L'agricoltura di mercato non vende solo ai negozi. Fornisce molti prodotti "
                     "anche alle industrie"},
    // Industria
    PassaggioLezione{"q.Eindustria1.1", "Industria1", "L'industria non è un'attività antica."},
    PassaggioLezione{"q.Eindustria1.2", "Industria1",
                     "Lo sviluppo dell'industria è stato aiutato dai progressi delle scienze."},
    PassaggioLezione{"q.Eindustria1.3", "Industria1",
                     "Quindi l'occupazione nel secondario non è sempre aumentata."},
    PassaggioLezione{
        "q.Eindustria1.4", "Industria1",
        "L'automazione. Nelle fabbriche lavorano robot e macchine guidate dal computer."},
    PassaggioLezione{
        "q.Eindustria1.5", "Industria1",
        "Lo stesso prodotto, fabbricato in un paese povero, ha costi di produzione più bassi."},
    PassaggioLezione{"q.Eindustria1.6", "Industria1",
                     "Più progrediscono le scienze e le tecnologie, più aumenta la produttività "
                     "dell'industria."},
    PassaggioLezione{"q.Eindustria1.7", "Industria1",
                     "Più è alto lo stipendio degli operai, più è alto il costo di produzione."},
    PassaggioLezione{"q.Eindustria1.8", "Industria1", "Più automazione c'è, meno operai servono."},
    PassaggioLezione{"q.Eindustria1.9", "Industria1",
                     "Ma la produzione industriale non è diminuita."},
    PassaggioLezione{
        "q.Eindustria1.10", "Industria1",
        "Dal 1970 al 2000 gli occupati nell'industria sono diminuiti. Ma la produzione industriale "
        "non è diminuita. Anzi, è aumentata: è quasi raddoppiata."},
    // Industria italiana
    PassaggioLezione{"q.Eindustria2.1", "Industria3", "L'Italia ha poche materie prime."},
    PassaggioLezione{"q.Eindustria2.2", "Industria3",
                     "In Italia sono importanti soprattutto queste industrie."},
    PassaggioLezione{"q.Eindustria2.3", "Industria3",
                     "In Italia prevalgono le piccole e medie imprese."},
    PassaggioLezione{
        "q.Eindustria2.4", "Industria3",
        "L'Italia produce la sua corrente elettrica soprattutto con le centrali termoelettriche."},
    PassaggioLezione{"q.Eindustria2.5", "Industria3",
                     "Il Meridione è la zona meno industrializzata d'Italia."},
    PassaggioLezione{"q.Eindustria2.6", "Industria3",
                     "Non le estrae: le trasforma in prodotti nuovi."},
    PassaggioLezione{
        "q.Eindustria2.7", "Industria2",
        "Il successo di un'azienda dipende molto dalla quantità di merci che riesce a vendere."},
    PassaggioLezione{
        "q.Eindustria2.8", "Industria2",
        "Più è alto il prezzo rispetto al costo, più cresce il profitto dell'imprenditore."},
    PassaggioLezione{"q.Eindustria2.9", "Industria2",
                     "Più merci si producono, più se ne vendono? No!"},
    PassaggioLezione{
        "q.Eindustria2.10", "Industria2",
        "I consumatori possono provocare il successo o il fallimento di un'industria."},
    // I servizi
    PassaggioLezione{
        "q.Fservizi1.1", "Servizi1",
        "Nel 2001, tra i servizi, erano quelli che occupavano il maggior numero di persone."},
    PassaggioLezione{"q.Fservizi1.2", "Servizi1",
                     "Dagli anni Novanta molti sono stati privatizzati: sono passati, in tutto o "
                     "in parte, ad aziende private."},
    PassaggioLezione{"q.Fservizi1.3", "Servizi1",
                     "Il turismo è molto importante per l'zantoria italiana."},
    PassaggioLezione{"q.Fservizi1.4", "Servizi1", "Il quaternario si sta sviluppando rapidamente."},
    PassaggioLezione{"q.Fservizi1.5", "Servizi1",
                     "Alcuni servizi nuovi formano quasi un quarto settore: il quaternario. Ecco "
                     "che cosa comprende."},
    PassaggioLezione{"q.Fservizi1.6", "Servizi1",
                     "Siamo in una società post-industriale: ci sono più occupati nei servizi che "
                     "nell'industria."},
    PassaggioLezione{"q.Fservizi1.7", "Servizi1",
                     "Chi perde il lavoro in fabbrica spesso lo trova nei servizi: nei negozi, "
                     "negli uffici, negli ospedali."},
    PassaggioLezione{"q.Fservizi1.8", "Servizi1",
                     "Per questo anche tu, nel tuo futuro, avrai più probabilità di trovare lavoro "
                     "nei servizi."},
    PassaggioLezione{"q.Fservizi1.9", "Servizi1",
                     "Ha anche una funzione economica, soprattutto nei servizi."},
    PassaggioLezione{"q.Fservizi1.10", "Servizi1",
                     "Non tutti gli stati però fanno le stesse cose."},
    // Bilance
    PassaggioLezione{"q.Gbilancia.1", "Bilance",
                     "Le vendite fatte dentro lo stato non sono esportazioni."},
    PassaggioLezione{"q.Gbilancia.2", "Bilance",
                     "Le importazioni indicano il valore delle merci acquistate all'estero."},
    PassaggioLezione{"q.Gbilancia.3", "Bilance",
                     "Una bilancia commerciale passiva può indicare un impoverimento del paese: "
                     "escono più soldi di quanti ne entrano."},
    PassaggioLezione{
        "q.Gbilancia.4", "Bilance",
        "La bilancia dei pagamenti è più ampia. Indica tutti i movimenti di soldi con l'estero."},
    PassaggioLezione{"q.Gbilancia.5", "Bilance",
                     "Nel 2001, secondo l'ISTAT, l'Italia aveva una bilancia commerciale attiva."},
    PassaggioLezione{"q.Gbilancia.6", "Bilance",
                     "Più è attiva, più i soldi entrati superano quelli usciti."},
    PassaggioLezione{
        "q.Gbilancia.7", "Bilance",
        "Un paese può avere una bilancia commerciale attiva e una bilancia dei pagamenti passiva."},
    PassaggioLezione{
        "q.Gbilancia.8", "Bilance",
        "Non è il governo a decidere che cosa vendere e che cosa comprare all'estero."},
    PassaggioLezione{"q.Gbilancia.9", "Bilance",
                     "Per le materie prime la bilancia commerciale italiana è passiva."},
    PassaggioLezione{"q.Gbilancia.10", "Bilance",
                     "Per l'abbigliamento la bilancia commerciale italiana è attiva."},
    // L'zantoria sommersa
    PassaggioLezione{"q.Hsommerso.1", "Sommersa",
                     "Quindi il sommerso è fatto di attività legali, ma non dichiarate."},
    PassaggioLezione{"q.Hsommerso.2", "Sommersa",
                     "In Italia l'zantoria sommersa è molto presente."},
    PassaggioLezione{"q.Hsommerso.3", "Sommersa",
                     "Le aziende che non dichiarano una parte degli addetti pagano meno tasse."},
    PassaggioLezione{"q.Hsommerso.4", "Sommersa",
                     "Il sommerso fa concorrenza sleale all'zantoria legale."},
    PassaggioLezione{"q.Hsommerso.5", "Sommersa",
                     "Le due stime sono fatte in modo diverso, ma dicono la stessa cosa: il "
                     "sommerso è sempre molto più del 5%."},
    PassaggioLezione{"q.Hsommerso.6", "Sommersa",
                     "Gli operai del sommerso hanno meno diritti e meno garanzie."},
    PassaggioLezione{
        "q.Hsommerso.7", "Sommersa",
        "Quindi non è meglio per tutti se ci sono molte aziende nel sommerso. È peggio per tutti."},
    PassaggioLezione{
        "q.Hsommerso.8", "Sommersa",
        "Spesso i loro stipendi sono più bassi di quelli di chi lavora nella legalità."},
    PassaggioLezione{"q.Hsommerso.9", "Sommersa",
                     "Nel sommerso c'è molto più lavoro nero che nelle attività legali."},
    PassaggioLezione{"q.Hsommerso.10", "Sommersa", "Più sommerso c'è, più si evadono le tasse."},
};
