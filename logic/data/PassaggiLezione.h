// Where the lessons answer each item a pupil meets: the lesson page (by its tag in
// PagineLezione) or the protagonist's text (by its file name) and the passage that makes the
// right answer plain, word for word as the pupil reads it. The review shows the passage and opens
// the page with it highlighted.
#pragma once

#include <array>
#include <string_view>

// One entry per item a pupil meets: its id, where the answer is taught and the passage to quote.
// All three fields view string literals, so the table is built at compile time. pagina holds one
// of three kinds of value, told apart only by which set the string belongs to: a PagineLezione
// tag, one of the protagonist text names used by the "p." entries, or NotaTabella.
struct PassaggioLezione {
    // Ids take four shapes. "q.<questionnaire>.<n>" uses the questionnaire names of
    // DestinazioniLezione, with n from 1 to 10. "c.<n>" stands for Mestieri::Voci[n - 1], with n
    // from 1 to 80. "p.<n>" runs from 1 to 47, and "s.<table>.<n>" covers the statistics tables.
    // Each id occurs once in PassaggiLezione, so a search by id finds at most one entry.
    std::string_view voce;   // the item's id
    // Lesson tags must equal a PagineLezione tag exactly, and every one of the nineteen tags is
    // used at least once. The eight protagonist names ("a-consumatori", "a-dipendenti",
    // "a-finanza", "a-imprenditore", "a-materiali", "a-mercato", "a-merce", "a-stato") carry no
    // extension and have no PagineLezione entry. NotaTabella matches neither kind, so it can be
    // tested for before any page is looked up.
    std::string_view pagina; // a lesson page's tag, a protagonist text's name, or NotaTabella
    // Empty exactly where pagina is NotaTabella, and non-empty everywhere else in this table.
    // Passages are quoted as the page has them, so some start in lower case (Trucco) or end
    // without a full stop (q.Dagricoltura2.10, p.24). Tidying them would break the word-for-word
    // match with the page.
    std::string_view passaggio;
};

// Where an item is answered by its own table and no lesson says more: the review points to the
// table's note instead of a page.
inline constexpr std::string_view NotaTabella = "Tabella";

// Passages that answer many items of the classification game and the statistics exercise.
namespace passaggi {
// Answers eleven game items: c.1, c.2, c.17, c.50, c.51, c.53, c.55, c.59, c.60, c.71 and c.79.
// Each is paired with Settori1, so a change here changes the review of all eleven and must still
// appear word for word on that page. All eleven are tertiary (settore 3) in Mestieri::Voci, among
// them the professor, the teacher, the nurse and the dentist.
inline constexpr std::string_view Terziario =
    "Il settore terziario non produce oggetti. Offre servizi alle persone e alle imprese. Ne fanno "
    "parte il commercio, i trasporti, la scuola, la sanità, le banche, il turismo, lo spettacolo e "
    "gli uffici pubblici.";
// Used by c.54, the insurer, and c.56, the estate agency. Both are tertiary and both are paired
// with Settori4, the services page, so editing the constant changes both reviews at once. c.57,
// the bank software, uses its own literal instead.
inline constexpr std::string_view Servizio =
    "Offre servizi. Un servizio è un lavoro utile agli altri, che non produce un oggetto nuovo.";
// Starts in lower case and stays that way, like every passage, to match the page. Six items share
// it, all tertiary and all paired with Settori4: c.6, c.7, c.52, c.73, c.75 and c.76. These are
// the announcer, the centre-forward, the sports journalist, the carer of the elderly, the singer
// and the actor.
inline constexpr std::string_view Trucco =
    "offre un aiuto, un'informazione, una cura, uno spettacolo? Allora è terziario.";
// Shared by five consecutive items, c.66 to c.70, all paired with Settori4. They are the hospital
// offices, the Comune, the Guardia di Finanza commander, the air force general and the seafront
// hotel. The hotel fits because the passage names private services, hotels among them, as well as
// the State's.
inline constexpr std::string_view ServiziPubblici =
    "Alcuni servizi sono offerti da aziende private, come un negozio o un albergo. Altri sono "
    "offerti dallo Stato: la scuola pubblica, gli ospedali, l'esercito, il Comune.";
// Used for c.58 (the lawyer), c.62 (the notary) and c.65 (the postman), all on Settori4. The
// passage names each of the three, so dropping one from it would leave that item with a passage
// that no longer mentions it.
inline constexpr std::string_view Professioni =
    "Il notaio, l'avvocato e il postino offrono servizi.";
// Shared by c.74 (the laundry), c.77 (the beautician) and c.80 (the cleaner of the block of
// flats), all on Settori4. It names all three trades, which is what ties it to each item.
inline constexpr std::string_view Lavanderia =
    "Anche la lavanderia, l'estetista e chi fa le pulizie nei condomini sono nel terziario.";
// Used for c.61, the priest, and c.64, the volunteer who teaches Italian, both tertiary and both
// on Settori4.
inline constexpr std::string_view Volontariato =
    "Il sacerdote e chi lavora nel volontariato offrono un servizio alle persone.";
// The most widely shared secondary passage, used by eight items: c.28, c.30, c.32, c.33, c.39,
// c.40, c.43 and c.44. These are banknote paper, paints, televisions, washing machines, circuit
// boards, antibiotics, farm machinery and computers. All are secondary in Mestieri::Voci and all
// are paired with Settori3. Its list of products is what links it to those items, so a new factory
// item making something else needs its own passage.
inline constexpr std::string_view Fabbriche =
    "Le fabbriche producono anche lavatrici, televisori, computer, medicine, vernici, carta e "
    "macchinari per gli agricoltori.";
// Used for c.9 (the tile maker) and c.49 (the printer of newspapers and magazines), both secondary
// and both on Settori3. The passage names both products.
inline constexpr std::string_view Laboratorio =
    "Anche un piccolo laboratorio che produce oggetti fa parte del secondario. Per esempio, chi "
    "produce mattonelle o chi stampa giornali e riviste.";
// Used for c.29 (road surfacing) and c.46 (dam building), on Settori3. c.8 (the bricklayer) and
// c.37 (the crane operator) also work in building but each has a passage of its own.
inline constexpr std::string_view Edilizia = "Altri asfaltano le strade o costruiscono una diga.";
// Used for c.3 (the tuna fisher) and c.20 (the deep-sea fishing boat). Both are primary and both
// are paired with Settori2, the primary page.
inline constexpr std::string_view Pesca =
    "Ci sono grandi pescherecci che vanno in alto mare, per esempio a pescare i tonni.";
// Used for c.10 (the tomato picker) and c.14 (the fruit grower), both primary, on Settori2.
inline constexpr std::string_view Contadino =
    "Il contadino semina il grano, pianta gli alberi da frutto, raccoglie i pomodori e l'uva.";
// Used for c.25, c.26 and c.27 (pigs, poultry and rabbits, trout), on Settori2. c.11, the cowshed,
// and c.24, the sheep, have passages of their own.
inline constexpr std::string_view Allevamenti =
    "Altri allevano maiali, polli, conigli e perfino trote.";
// Used once, for c.13 (flowers grown in a greenhouse), on Settori2.
inline constexpr std::string_view Agricoltore =
    "Anche chi produce fiori in serra è un agricoltore.";

// Used once, by s.suppoppil.9 on Benessere. It is the first suppoppil item with a lesson passage,
// since items 1 to 8 of that table point to NotaTabella instead.
inline constexpr std::string_view Grande =
    "Un paese molto esteso non è per forza ricco. La Russia è il paese più grande del mondo, ma "
    "nella tabella il suo PIL pro capite è basso.";
// Used once, by s.suppoppil.10 on Benessere, the last item of that table.
inline constexpr std::string_view Abitanti =
    "La superficie e il numero degli abitanti non dicono quanto è ricca la popolazione.";
// Shared by s.popattocc.3, s.popattocc.7, s.popattocc.12 and s.popattsto.8, all on Indicatori. Its
// first sentence is also q.Cindicatori.10's passage, written there as a separate literal on the
// same page. Editing one therefore leaves the other as it was.
inline constexpr std::string_view PostIndustriale =
    "Una società post-industriale gode di maggior benessere di una società industriale. Ha pochi "
    "occupati nei campi, molti nei servizi, molti medici e molte scuole.";
// Used once, by s.popattsto.9 on Indicatori, the item right after s.popattsto.8, which takes
// PostIndustriale.
inline constexpr std::string_view Agricola =
    "La società agricola, invece, ha il benessere più basso.";
// Six items share it, all on Indicatori: s.popattocc.4, .8 and .13, and s.verifica.7, .8 and .9.
// In the popattocc table it alternates with PostIndustriale on the pairs 3/4, 7/8 and 12/13.
inline constexpr std::string_view Addetti =
    "Nei paesi poveri molti lavorano nei campi. Più addetti ha l'agricoltura, più è povera e "
    "arretrata.";
// Used for s.corvandia1.10 and for s.verifica.2 and s.verifica.3, all on Indicatori.
// s.corvandia1.7 and s.corvandia1.8 explain life expectancy and infant mortality one at a time
// with their own literals.
inline constexpr std::string_view MortalitaSperanza =
    "Di solito, dove la mortalità infantile è alta, la speranza di vita è bassa.";
// Used for s.servizi.9 and s.servizi.10, on Indicatori. q.Cindicatori.6 quotes the same sentence
// as its own literal, so the two change independently. s.servizi.5 and s.servizi.6 cover the
// inverted count, inhabitants per car.
inline constexpr std::string_view Auto =
    "Più auto ci sono ogni 1000 abitanti, più il paese è ricco.";
// Used for s.verifica.4 and s.verifica.5, both on Indicatori.
inline constexpr std::string_view Citta =
    "Nei paesi ricchi molti vivono in città. Di solito, più gente vive in città, più il paese è "
    "ricco.";
// Used for s.verifica.1 and s.verifica.13, both on Indicatori.
inline constexpr std::string_view Densita =
    "La densità, cioè gli abitanti per chilometro quadrato, non dice se un paese è ricco.";
// Shares its name with the Indicatori page tag but is a passage, not a tag. s.verifica.11,
// s.verifica.12 and s.verifica.14 use it, and all three are paired with that page.
inline constexpr std::string_view Indicatori =
    "Per capire se un paese è ricco, guarda più indicatori insieme: PIL pro capite, mortalità "
    "infantile, speranza di vita, alfabetizzazione.";
// Used only by s.commercio.7, on Industria3. Its first sentence is the whole of q.Eindustria2.1's
// passage on the same page. s.commercio.6 begins with that sentence too but goes on differently
// and is paired with Bilance.
inline constexpr std::string_view PocheMaterie =
    "L'Italia ha poche materie prime. Ha poco petrolio, poco carbone, pochi minerali. Deve "
    "comprarle all'estero. Poi le trasforma nelle sue fabbriche e vende i prodotti finiti.";
} // namespace passaggi

// The size comes from the number of entries through std::array's deduction guide. That guide needs
// every initializer to have the same type, which is why each one is spelled PassaggioLezione{...}.
// There are 314 entries: 100 questionnaire items, 80 game items, 47 protagonist items and 87
// statistics items. Questionnaire items mostly point at pages whose button opens that
// questionnaire, but q.Eindustria2.7 to .10 point at Industria2, whose button opens Eindustria1.
// Some ids share a passage, e.g. p.6 and p.7.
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
    // The classification game
    PassaggioLezione{"c.1", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.2", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.3", "Settori2", passaggi::Pesca},
    PassaggioLezione{"c.4", "Settori2", "Il minatore estrae i minerali dal sottosuolo."},
    PassaggioLezione{
        "c.5", "Settori1",
        "L'impiegato di una fabbrica di auto lavora nel secondario, anche se sta in ufficio."},
    PassaggioLezione{"c.6", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.7", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.8", "Settori3", "Il muratore costruisce le case."},
    PassaggioLezione{"c.9", "Settori3", passaggi::Laboratorio},
    PassaggioLezione{"c.10", "Settori2", passaggi::Contadino},
    PassaggioLezione{"c.11", "Settori2", "L'allevatore cura le mucche e pulisce le stalle."},
    PassaggioLezione{"c.12", "Settori2", "E anche chi coltiva le mele senza prodotti chimici."},
    PassaggioLezione{"c.13", "Settori2", passaggi::Agricoltore},
    PassaggioLezione{"c.14", "Settori2", passaggi::Contadino},
    PassaggioLezione{"c.15", "Settori2", "Chi vende la frutta in un negozio lavora nei servizi."},
    PassaggioLezione{"c.16", "Settori2", "Chi fa la salsa con i pomodori lavora nell'industria."},
    PassaggioLezione{"c.17", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.18", "Settori2", "Altri piantano nuovi alberi: è il rimboschimento."},
    PassaggioLezione{"c.19", "Settori1",
                     "Per esempio, il dirigente di un'azienda agricola lavora nel primario."},
    PassaggioLezione{"c.20", "Settori2", passaggi::Pesca},
    PassaggioLezione{"c.21", "Settori2",
                     "Anche chi scava la sabbia lungo i fiumi lavora nel primario."},
    PassaggioLezione{"c.22", "Settori2",
                     "Nelle cave si estraggono le pietre, come il famoso marmo di Carrara."},
    PassaggioLezione{"c.23", "Settori2", "Il boscaiolo taglia gli alberi e prepara il legname."},
    PassaggioLezione{"c.24", "Settori2", "Il pastore porta le pecore nei prati di montagna."},
    PassaggioLezione{"c.25", "Settori2", passaggi::Allevamenti},
    PassaggioLezione{"c.26", "Settori2", passaggi::Allevamenti},
    PassaggioLezione{"c.27", "Settori2", passaggi::Allevamenti},
    PassaggioLezione{"c.28", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.29", "Settori3", passaggi::Edilizia},
    PassaggioLezione{"c.30", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.31", "Settori3",
                     "Una è a Falconara, vicino ad Ancona. Chi ci lavora fa parte del secondario."},
    PassaggioLezione{"c.32", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.33", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{
        "c.34", "Settori3",
        "Poi il legno arriva in fabbrica. Qui diventa un mobile da cucina: siamo nel secondario."},
    PassaggioLezione{"c.35", "Settori3", "Il marmo della cava viene tagliato in lastre."},
    PassaggioLezione{"c.36", "Settori3",
                     "C'è la stilista, che disegna i vestiti per una ditta di abbigliamento."},
    PassaggioLezione{"c.37", "Settori3", "Il gruista manovra la gru nel cantiere."},
    PassaggioLezione{"c.38", "Settori3", "C'è il tornitore, che prepara i pezzi delle macchine."},
    PassaggioLezione{"c.39", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.40", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.41", "Settori3", "La sabbia e il calcare diventano cemento."},
    PassaggioLezione{"c.42", "Settori3",
                     "Anche i cantieri navali, dove nascono le navi, sono industria."},
    PassaggioLezione{"c.43", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.44", "Settori3", passaggi::Fabbriche},
    PassaggioLezione{"c.45", "Settori3", "Le barbabietole diventano zucchero."},
    PassaggioLezione{"c.46", "Settori3", passaggi::Edilizia},
    PassaggioLezione{"c.47", "Settori3", "I fagioli vengono messi in scatola o surgelati."},
    PassaggioLezione{"c.48", "Settori3", "La seta diventa una stoffa elegante."},
    PassaggioLezione{"c.49", "Settori3", passaggi::Laboratorio},
    PassaggioLezione{"c.50", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.51", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.52", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.53", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.54", "Settori4", passaggi::Servizio},
    PassaggioLezione{"c.55", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.56", "Settori4", passaggi::Servizio},
    PassaggioLezione{"c.57", "Settori4",
                     "Chi progetta il software per le banche lavora nel terziario. Il programma è "
                     "un servizio, non un oggetto."},
    PassaggioLezione{"c.58", "Settori4", passaggi::Professioni},
    PassaggioLezione{"c.59", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.60", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.61", "Settori4", passaggi::Volontariato},
    PassaggioLezione{"c.62", "Settori4", passaggi::Professioni},
    PassaggioLezione{"c.63", "Settori4",
                     "L'architetto disegna il progetto di una piscina. Il progetto è un servizio."},
    PassaggioLezione{"c.64", "Settori4", passaggi::Volontariato},
    PassaggioLezione{"c.65", "Settori4", passaggi::Professioni},
    PassaggioLezione{"c.66", "Settori4", passaggi::ServiziPubblici},
    PassaggioLezione{"c.67", "Settori4", passaggi::ServiziPubblici},
    PassaggioLezione{"c.68", "Settori4", passaggi::ServiziPubblici},
    PassaggioLezione{"c.69", "Settori4", passaggi::ServiziPubblici},
    PassaggioLezione{"c.70", "Settori4", passaggi::ServiziPubblici},
    PassaggioLezione{"c.71", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.72", "Settori4",
                     "Il meccanico ha un'officina. Ripara le auto, non le produce: è terziario."},
    PassaggioLezione{"c.73", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.74", "Settori4", passaggi::Lavanderia},
    PassaggioLezione{"c.75", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.76", "Settori4", passaggi::Trucco},
    PassaggioLezione{"c.77", "Settori4", passaggi::Lavanderia},
    PassaggioLezione{"c.78", "Settori4", "Chi aggiusta i computer rotti offre un servizio."},
    PassaggioLezione{"c.79", "Settori1", passaggi::Terziario},
    PassaggioLezione{"c.80", "Settori4", passaggi::Lavanderia},
    // The protagonists exercise
    PassaggioLezione{"p.1", "a-consumatori",
                     "Ne fa parte chiunque faccia acquisti di merci e di servizi."},
    PassaggioLezione{"p.2", "a-consumatori",
                     "Il consumatore è libero. Può scegliere il prodotto migliore, oppure quello "
                     "che costa meno."},
    PassaggioLezione{
        "p.3", "a-consumatori",
        "Con le sue scelte il consumatore decide il successo o l'insuccesso dei produttori."},
    PassaggioLezione{"p.4", "a-consumatori",
                     "Su questa libertà di scelta si basa la concorrenza tra le aziende: ogni "
                     "azienda cerca di convincere il consumatore."},
    PassaggioLezione{
        "p.5", "a-consumatori",
        "La pubblicità fa conoscere i prodotti. Ma spesso condiziona le scelte di chi compra."},
    PassaggioLezione{
        "p.6", "a-dipendenti",
        "Il dipendente vende il suo lavoro. In cambio riceve un salario, cioè uno stipendio."},
    PassaggioLezione{
        "p.7", "a-dipendenti",
        "Il dipendente vende il suo lavoro. In cambio riceve un salario, cioè uno stipendio."},
    PassaggioLezione{"p.8", "a-dipendenti", "Il dipendente non è proprietario di ciò che produce."},
    PassaggioLezione{"p.9", "a-dipendenti",
                     "Versa le tasse allo Stato e i contributi, cioè i soldi per la pensione. In "
                     "cambio ha servizi, assistenza e, da anziano, la pensione."},
    PassaggioLezione{"p.10", "a-dipendenti",
                     "Lo stipendio dipende dalla capacità del dipendente. Dipende anche da quanto "
                     "questa capacità è ricercata."},
    PassaggioLezione{"p.11", "a-finanza",
                     "La finanza è l'insieme delle attività che si occupano di denaro. Ne fanno "
                     "parte le banche, le assicurazioni, le società di consulenza e le borse."},
    PassaggioLezione{"p.12", "a-finanza",
                     "Le società finanziarie comprano e vendono azioni ogni giorno."},
    PassaggioLezione{"p.13", "a-dipendenti",
                     "Mette da parte i risparmi. Li deposita nelle banche, o li affida ad altre "
                     "società finanziarie."},
    PassaggioLezione{"p.14", "a-finanza",
                     "Le banche raccolgono i risparmi dei cittadini e delle società."},
    PassaggioLezione{
        "p.15", "a-finanza",
        "Li investe, cioè li mette in attività economiche per farli fruttare. Oppure li presta a "
        "chi ne ha bisogno: a chi vuole comprare nuove macchine o una casa."},
    PassaggioLezione{
        "p.16", "a-finanza",
        "La finanza guadagna grazie agli interessi che fa pagare a chi riceve i prestiti."},
    PassaggioLezione{
        "p.17", "a-finanza",
        "Come tutti, anche la finanza su ciò che guadagna deve pagare le tasse allo Stato."},
    PassaggioLezione{"p.18", "a-imprenditore",
                     "Se la merce non si vende, l'imprenditore perde i suoi soldi. Corre un "
                     "rischio. Con questo rischio giustifica i suoi guadagni."},
    PassaggioLezione{"p.19", "a-imprenditore",
                     "Compra anche il lavoro dei dipendenti. Lo paga con il salario."},
    PassaggioLezione{"p.20", "a-imprenditore",
                     "Con i suoi capitali l'imprenditore compra tutto ciò che serve a produrre "
                     "merci o servizi."},
    PassaggioLezione{"p.21", "a-imprenditore",
                     "Il suo guadagno è il profitto: la differenza tra prezzo di vendita e costo "
                     "di produzione, cioè quanto il prezzo supera il costo."},
    PassaggioLezione{"p.22", "a-imprenditore", "Sui profitti paga le tasse allo Stato."},
    PassaggioLezione{"p.23", "a-imprenditore",
                     "Investe una parte dei profitti nella sua azienda, per potenziarla: nuove "
                     "macchine, nuovi prodotti."},
    PassaggioLezione{"p.24", "a-imprenditore",
                     "Spesso i capitali dell'imprenditore non bastano. Allora chiede prestiti alle "
                     "banche. Oppure raccoglie capitali vendendo azioni"},
    PassaggioLezione{"p.25", "a-dipendenti",
                     "Con il suo lavoro il dipendente aggiunge nuovo valore al prodotto."},
    PassaggioLezione{"p.26", "a-materiali",
                     "Per produrre una merce o un servizio non basta il lavoro. Servono anche "
                     "tante cose. Nello schema le chiamiamo macchinario ed altro."},
    PassaggioLezione{
        "p.27", "a-materiali",
        "I dipendenti usano tutto questo per fare il nuovo prodotto, o per dare un servizio."},
    PassaggioLezione{"p.28", "a-materiali",
                     "Queste cose sono merci anche loro. Le fanno degli imprenditori e le vendono "
                     "ad altri imprenditori."},
    PassaggioLezione{"p.29", "a-materiali",
                     "Queste spese pesano molto sul costo del prodotto finale."},
    PassaggioLezione{
        "p.30", "a-mercato",
        "Nei paesi occidentali il mercato è il centro e il motore di tutta l'zantoria."},
    PassaggioLezione{
        "p.31", "a-mercato",
        "Al mercato arrivano le nuove merci: è l'offerta. Dai consumatori arriva la domanda."},
    PassaggioLezione{"p.32", "a-mercato",
                     "Dal rapporto tra domanda e offerta nasce il prezzo dei beni e dei servizi."},
    PassaggioLezione{"p.33", "a-mercato",
                     "Sul mercato si stabilisce anche il livello degli stipendi. Più è richiesto "
                     "un mestiere, più si paga chi lo esercita."},
    PassaggioLezione{"p.34", "a-mercato",
                     "quando l'offerta è superiore alla domanda, i prezzi scendono;"},
    PassaggioLezione{"p.35", "a-merce", "La nuova merce è il frutto di tante cose messe insieme:"},
    PassaggioLezione{
        "p.36", "a-merce",
        "La merce sarà portata sul mercato per incontrare la domanda dei consumatori."},
    PassaggioLezione{
        "p.37", "a-merce",
        "Viene venduta a un prezzo più alto del costo di produzione. La differenza è il profitto."},
    PassaggioLezione{"p.38", "a-merce",
                     "La merce appartiene all'imprenditore. Non è dei dipendenti che l'hanno "
                     "prodotta. È dalla sua vendita che l'imprenditore ricava il profitto."},
    PassaggioLezione{"p.39", "a-merce",
                     "Quando compri una merce, nel prezzo c'è anche una tassa: l'IVA, cioè "
                     "l'Imposta sul Valore Aggiunto."},
    PassaggioLezione{"p.40", "a-stato", "Lo Stato fa le leggi per le attività economiche."},
    PassaggioLezione{"p.41", "a-stato", "Lo Stato offre molti servizi alla gente e alle aziende."},
    PassaggioLezione{"p.42", "a-stato",
                     "Per offrire i servizi lo Stato ha bisogno di soldi. Li prende con le tasse, "
                     "che pagano i cittadini e le aziende."},
    PassaggioLezione{
        "p.43", "a-stato",
        "Con le tasse paga i suoi tanti dipendenti: insegnanti, medici, poliziotti, impiegati."},
    PassaggioLezione{"p.44", "a-stato",
                     "Lo Stato non offre solo i servizi pubblici. Ha anche un ruolo economico: "
                     "produce e compra merci e servizi, come una grande azienda."},
    PassaggioLezione{"p.45", "a-stato",
                     "Lo Stato italiano è molto diverso da quello americano o da quello cinese."},
    PassaggioLezione{"p.46", "a-stato", "Lo Stato offre molti servizi alla gente e alle aziende."},
    PassaggioLezione{"p.47", "a-stato", "Tiene anche il conto della gente, con i censimenti."},
    // The statistics exercise: a reading question is answered by its table alone
    PassaggioLezione{"s.suppoppil.1", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.2", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.3", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.4", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.5", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.6", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.7", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.8", NotaTabella, {}},
    PassaggioLezione{"s.suppoppil.9", "Benessere", passaggi::Grande},
    PassaggioLezione{"s.suppoppil.10", "Benessere", passaggi::Abitanti},
    PassaggioLezione{"s.popattocc.1", NotaTabella, {}},
    PassaggioLezione{"s.popattocc.2", NotaTabella, {}},
    PassaggioLezione{"s.popattocc.3", "Indicatori", passaggi::PostIndustriale},
    PassaggioLezione{"s.popattocc.4", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.popattocc.5", NotaTabella, {}},
    PassaggioLezione{"s.popattocc.6", NotaTabella, {}},
    PassaggioLezione{"s.popattocc.7", "Indicatori", passaggi::PostIndustriale},
    PassaggioLezione{"s.popattocc.8", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.popattocc.9", NotaTabella, {}},
    PassaggioLezione{
        "s.popattocc.10", "Servizi1",
        "In alcuni paesi poveri molte persone vivono di piccoli servizi poco pagati. Vendono merci "
        "per strada, lustrano le scarpe, portano pacchi. È il terziario povero."},
    PassaggioLezione{"s.popattocc.11", "Servizi1",
                     "Attenzione: non tutti i paesi con tanti occupati nei servizi sono ricchi."},
    PassaggioLezione{"s.popattocc.12", "Indicatori", passaggi::PostIndustriale},
    PassaggioLezione{"s.popattocc.13", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.popattsto.1", "Storia1",
                     "Per esempio, per il 1950 dà 55 occupati su 100 nei campi."},
    PassaggioLezione{"s.popattsto.2", NotaTabella, {}},
    PassaggioLezione{
        "s.popattsto.3", "Storia1",
        "Intorno al 1971 l'industria ha raggiunto la sua parte più alta di occupati: 44 su 100."},
    PassaggioLezione{"s.popattsto.4", NotaTabella, {}},
    PassaggioLezione{
        "s.popattsto.5", "Storia1",
        "Poco dopo i servizi hanno superato l'industria, e non sono più tornati indietro."},
    PassaggioLezione{"s.popattsto.6", "Storia1",
                     "Nell'agricoltura gli occupati sono calati moltissimo."},
    PassaggioLezione{"s.popattsto.7", "Storia1",
                     "Gli occupati nei servizi non stanno calando: continuano a crescere."},
    PassaggioLezione{"s.popattsto.8", "Indicatori", passaggi::PostIndustriale},
    PassaggioLezione{"s.popattsto.9", "Indicatori", passaggi::Agricola},
    PassaggioLezione{"s.popattsto.10", "Storia1",
                     "Nel 1981 i servizi avevano già quasi metà degli occupati. È cominciata la "
                     "strada verso la società post-industriale."},
    PassaggioLezione{"s.popattsto.11", "Storia1",
                     "Con questi dati possiamo provare a fare delle previsioni."},
    PassaggioLezione{"s.usosuolo.1", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.2", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.3", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.4", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.5", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.6", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.7", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.8", NotaTabella, {}},
    PassaggioLezione{"s.usosuolo.9", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.1", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.2", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.3", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.4", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.5", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.6", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.7", "Indicatori",
                     "La speranza di vita dice quanti anni vive, in media, una persona. Più è "
                     "alta, più il paese è ricco."},
    PassaggioLezione{"s.corvandia1.8", "Indicatori",
                     "La mortalità infantile dice quanti bambini, su 1000 nati, muoiono nel primo "
                     "anno di vita. Più è alta, più il paese è povero."},
    PassaggioLezione{"s.corvandia1.9", NotaTabella, {}},
    PassaggioLezione{"s.corvandia1.10", "Indicatori", passaggi::MortalitaSperanza},
    PassaggioLezione{"s.servizi.1", NotaTabella, {}},
    PassaggioLezione{"s.servizi.2", NotaTabella, {}},
    PassaggioLezione{"s.servizi.3", NotaTabella, {}},
    PassaggioLezione{"s.servizi.4", NotaTabella, {}},
    PassaggioLezione{"s.servizi.5", "Indicatori",
                     "A volte si conta al contrario: quanti abitanti ci sono per ogni auto. Allora "
                     "il numero piccolo indica più auto."},
    PassaggioLezione{"s.servizi.6", "Indicatori",
                     "Nella tabella dell'esercizio l'India ha quasi 300 abitanti per ogni auto."},
    PassaggioLezione{"s.servizi.7", NotaTabella, {}},
    PassaggioLezione{"s.servizi.8", NotaTabella, {}},
    PassaggioLezione{"s.servizi.9", "Indicatori", passaggi::Auto},
    PassaggioLezione{"s.servizi.10", "Indicatori", passaggi::Auto},
    PassaggioLezione{"s.commercio.1", NotaTabella, {}},
    PassaggioLezione{"s.commercio.2", NotaTabella, {}},
    PassaggioLezione{"s.commercio.3", NotaTabella, {}},
    PassaggioLezione{"s.commercio.4", NotaTabella, {}},
    PassaggioLezione{"s.commercio.5", NotaTabella, {}},
    PassaggioLezione{
        "s.commercio.6", "Bilance",
        "L'Italia ha poche materie prime. Deve comprare all'estero petrolio, gas, metalli."},
    PassaggioLezione{"s.commercio.7", "Industria3", passaggi::PocheMaterie},
    PassaggioLezione{"s.commercio.8", NotaTabella, {}},
    PassaggioLezione{"s.commercio.9", NotaTabella, {}},
    PassaggioLezione{"s.commercio.10", NotaTabella, {}},
    PassaggioLezione{"s.verifica.1", "Indicatori", passaggi::Densita},
    PassaggioLezione{"s.verifica.2", "Indicatori", passaggi::MortalitaSperanza},
    PassaggioLezione{"s.verifica.3", "Indicatori", passaggi::MortalitaSperanza},
    PassaggioLezione{"s.verifica.4", "Indicatori", passaggi::Citta},
    PassaggioLezione{"s.verifica.5", "Indicatori", passaggi::Citta},
    PassaggioLezione{"s.verifica.6", NotaTabella, {}},
    PassaggioLezione{"s.verifica.7", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.verifica.8", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.verifica.9", "Indicatori", passaggi::Addetti},
    PassaggioLezione{"s.verifica.10", "Indicatori",
                     "Di solito, più un paese è alfabetizzato, più è ricco."},
    PassaggioLezione{"s.verifica.11", "Indicatori", passaggi::Indicatori},
    PassaggioLezione{"s.verifica.12", "Indicatori", passaggi::Indicatori},
    PassaggioLezione{"s.verifica.13", "Indicatori", passaggi::Densita},
    PassaggioLezione{"s.verifica.14", "Indicatori", passaggi::Indicatori},
};
