// The trades and activities of the sector classification game, each with its sector:
// 1 primary, 2 secondary, 3 tertiary. Kept exactly as the pupils read them.
#pragma once

#include <QtGlobal>

#include <array>

namespace Mestieri {

// One item of the classification game: the wording the pupil reads and the sector that counts as
// the right answer. An item has no id of its own. Its position in Voci gives its number n, and
// PassaggiLezione keys the answering passage as "c.n". Moving, inserting or deleting an entry
// therefore shifts which passage explains which item. For example, item 15, the fruit and
// vegetable shop, is answered by "c.15".
struct Voce {
    // Points at a string literal, so a Voce owns nothing and copying one copies only the pointer.
    // Accented letters such as a leading "È" take more than one byte, so byte lengths run longer
    // than the letter counts the pupil sees.
    const char* testo; // UTF-8
    // The right answer, 1 to 3. Every entry here uses one of the three: 17 items are primary, 26
    // secondary and 37 tertiary. The sector need not match the lesson page of the item's passage.
    // Item 15, the fruit and vegetable shop, is 3, yet its "c.15" passage sits on Settori2, the
    // primary page.
    qint16 settore;
};

// Size of Voci and the highest item number. std::array accepts fewer initializers than its size
// and fills the rest with a null testo and settore 0. Removing an entry without lowering this
// count would leave a blank last item. One entry too many stops compilation. PassaggiLezione has
// "c.1" to "c.80" to match.
inline constexpr int Conteggio = 80;

// Item n of the game is Voci[n - 1].
inline constexpr std::array<Voce, Conteggio> Voci{{
    {"Professoressa universitaria", 3},
    {"Maestro", 3},
    {"Pescatore di tonni nel Mediterraneo", 1},
    {"Minatore", 1},
    {"Impiegato di una fabbrica di automobili", 2},
    {"Annunciatore della televisione", 3},
    {"Centravanti dell'Inter", 3},
    {"Muratore", 2},
    {"Produttore di mattonelle", 2},
    {"Uno che raccoglie i pomodori", 1},
    {"Pulisce le stalle delle mucche", 1},
    {"Produce mele senza usare prodotti chimici", 1},
    {"Produce fiori in serra", 1},
    {"Un frutticoltore", 1},
    {"Ha un negozio di frutta e verdura", 3},
    {"Produce pomodori pelati in scatola", 2},
    {"È un infermiere", 3},
    {"Si occupa del rimboschimento", 1},
    {"È il dirigente di un'azienda agricola", 1},
    {"Lavora su un peschereccio d'altura", 1},
    {"Scava lungo i fiumi per estrarre la sabbia", 1},
    {"Estrae il marmo a Carrara", 1},
    {"Taglia gli alberi nei boschi", 1},
    {"Pascola le pecore nei prati di montagna", 1},
    {"Alleva i maiali", 1},
    {"Ha un allevamento di polli e di conigli", 1},
    {"Ha un allevamento di trote", 1},
    {"Produce carta per le banconote", 2},
    {"Asfalta le strade", 2},
    {"Produce vernici", 2},
    {"Lavora alla raffineria di Falconara", 2},
    {"Produce televisori", 2},
    {"Lavora in una fabbrica di Fabriano: produce lavatrici", 2},
    {"Lavora alla Scavolini di Pesaro: produce mobili per cucine", 2},
    {"Lavora in un laboratorio di Senigallia: produce lastre di marmo", 2},
    {"Stilista: disegna i vestiti per una ditta di moda di Ancona", 2},
    {"Gruista: manovra la gru in un cantiere edile", 2},
    {"Tornitore: prepara i perni dei trapani elettrici", 2},
    {"Stampa i circuiti elettronici della scheda madre dei computer", 2},
    {"Lavora alla Angelini di Ancona: produce antibiotici", 2},
    {"Lavora in un cementificio: produce cemento", 2},
    {"Lavora nel cantiere navale di Ancona", 2},
    {"Produce macchinari per gli agricoltori", 2},
    {"Produce computer per gli uffici", 2},
    {"Con le barbabietole, produce zucchero", 2},
    {"Lavora alla costruzione di una diga", 2},
    {"Mette in scatola i fagioli; altri li surgela", 2},
    {"Con la seta, produce tessuti costosi", 2},
    {"Stampa i giornali e le riviste", 2},
    {"Fa la dentista", 3},
    {"Lavora alla stazione ferroviaria di Senigallia", 3},
    {"Scrive articoli sportivi sulla Gazzetta dello Sport", 3},
    {"Lavora in un negozio di scarpe", 3},
    {"Fa l'assicuratore per le Generali", 3},
    {"Lavora alla COOP, fa il cassiere", 3},
    {"Ha un'agenzia che cura la compra-vendita degli immobili", 3},
    {"Progetta e produce il software per le banche", 3},
    {"Fa l'avvocata nel suo studio", 3},
    {"Insegna Italiano alle Medie", 3},
    {"È l'autista del capo del governo", 3},
    {"È un sacerdote", 3},
    {"Fa il notaio", 3},
    {"Produce il progetto di una piscina per il comune di Senigallia", 3},
    {"lavora nel volontariato: insegna l'italiano agli stranieri", 3},
    {"Fa il postino", 3},
    {"Lavora negli uffici amministrativi dell'ospedale", 3},
    {"Lavora in Comune", 3},
    {"È una comandante della Guardia di Finanza", 3},
    {"È un generale dell'aviazione", 3},
    {"Gestisce un albergo sul Lungomare di Ponente", 3},
    {"Prepara cocktail al bar della stazione", 3},
    {"Ha un'officina meccanica", 3},
    {"Assiste le persone anziane non autonome", 3},
    {"Ha una lavanderia", 3},
    {"È la cantante di un famoso gruppo rock", 3},
    {"Fa l'attore", 3},
    {"È un'estetista", 3},
    {"Aggiusta computer rotti", 3},
    {"È un parlamentare (Deputato al Parlamento della Repubblica Italiana)", 3},
    {"Fa le pulizie nel mio condominio (e in altri...)", 3},
}};

} // namespace Mestieri
