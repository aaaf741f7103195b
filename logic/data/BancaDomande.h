// The content tables the program holds in itself. This one is the question bank: ten true/false
// questionnaires, statements 1 to 5 on knowledge and 6 to 10 on comprehension.
#pragma once

#include <array>
#include <string_view>

// Holds a questionnaire entirely as string views over literals, so the bank below can be a
// constexpr array with static storage, and nothing is allocated or freed at run time. The group
// prefix ties a questionnaire to its result fields. A static_assert in GruppiEsercizi.h requires
// each entry's gruppo to equal the prefisso of a group marked questionario. That group's suffixes
// are con and comp, so the first entry's lavoro gives the fields lavorocon, lavorocomp, lavoro%
// and lavorodata. Each of the ten entries names a different group, and these are exactly the ten
// groups marked questionario.
struct Questionario {
    // The name loads it and keys it; the chooser item and the title are what the pupil sees.
    std::string_view nome;
    // The chooser item can differ from both name and title. The first entry's item is Zantoria e
    // lavoro, while its name is Azantoria and its title is the same words in capitals. The
    // Argomenti header refers to questionnaires by this item rather than by a topic name of its
    // own.
    std::string_view voce;
    // Most titles are in capitals, but Agricoltura - 2 mixes cases after its colon.
    std::string_view titolo;
    // Prefix of the four archive fields that receive its result.
    std::string_view gruppo;
    // Exactly ten statements, fixed by the array's size; a shorter initializer would leave
    // trailing empty views rather than fail to compile. In every entry risposte holds ten letters,
    // and statement i pairs with letter i. For Azantoria, VFVVFFFFVF makes the first statement
    // true and the second false. The first five statements feed the knowledge count and the last
    // five the comprehension count, which the questionnaire section of the results grid heads
    // Conoscenze and Comprensione. Azantoria's first five letters, VFVVF, hold three trues, and
    // its last five, FFFVF, hold one.
    std::array<std::string_view, 10> affermazioni;
    // The right answer of each statement, in order: V true, F false.
    std::string_view risposte;
};

// In the order of the screen's chooser.
inline constexpr std::array<Questionario, 10> BancaDomande{{
    {"Azantoria",
     "Zantoria e lavoro",
     "ZANTORIA E LAVORO",
     "lavoro",
     {{
         "L'zantoria è una scienza che studia come si crea ricchezza",
         "Anche persone con disabilità, studenti, anziani e casalinghe fanno parte della pop. "
         "attiva",
         "La maggior parte della ricchezza è prodotta dal lavoro",
         "La popolazione che lavora o che cerca lavoro si chiama popolazione attiva",
         "I disoccupati, poiché non lavorano, NON fanno parte della pop. attiva",
         "Tutta la popolazione di uno stato contribuisce alla creazione della ricchezza",
         "In Italia, la popolazione attiva è formata da 57 000 000 di persone",
         "Più sono i DISOCCUPATI, più uno stato è ricco",
         "Più sono i NON ATTIVI, più deve essere alta la produttività del lavoro, per avere lo "
         "stesso benessere",
         "Nel settore primario, sono classificate solo le attività agricole",
     }},
     "VFVVFFFFVF"},
    {"Bpopattocc",
     "PopAttOcc",
     "POPOLAZIONE ATTIVA OCCUPATA",
     "popattocc",
     {{
         "In Italia, il settore che ha più occupati è il TERZIARIO",
         "In Italia, il settore che ha più occupati è il PRIMARIO",
         "In Italia sta calando l'occupazione nel Terziario e nel secondario",
         "Dal 1981 al 2001 è diminuita l'occupazione nell'industria, è aumentata nei servizi",
         "In agricoltura è diminuita molto l'occupazione, quindi è calata la produzione di "
         "alimenti",
         "In questi anni più cala l'occupazione, più cala la produzione",
         "Un'agricoltura che ha molti occupati è un'agricoltura arretrata",
         "In una società post-industriale ci sono molti occupati in agricoltura",
         "Di solito un'azienda con molti robot è più produttiva di un'azienda con molti "
         "lavoratori",
         "Dal 1971 al 2001 sono diminuiti gli occupati in agricoltura e nell'industria",
     }},
     "VFFVFFVFVV"},
    {"Cindicatori",
     "Indicatori",
     "INDICATORI DEL BENESSERE",
     "indicatori",
     {{
         "Il PIL di un paese rappresenta tutta la ricchezza prodotta in un anno",
         "Il PIL/procapite si calcola così: popolazione diviso PIL",
         "Nel 2001 l'Italia ha avuto un PIL di 1.165 milioni di Euro",
         "Per confrontare la ricchezza di due paesi è più utile conoscere il PIL che il "
         "PIL/procapite",
         "Il numero dei televisori e delle auto ogni 1000 abitanti è un altro indicatore di "
         "ricchezza",
         "Più auto ci sono ogni 1000 ab. più il paese è povero",
         "Due paesi che hanno lo stesso PIL hanno lo stesso benessere",
         "Due paesi che hanno lo stesso PIL/procapite non hanno per forza lo stesso benessere",
         "Più analfabeti ci sono, più il paese è povero",
         "Una società post-industriale gode di maggior benessere di una società industriale",
     }},
     "VFFFVFFVVV"},
    {"Dagricoltura1",
     "Agricoltura - 1",
     "AGRICOLTURA e PAESAGGI AGRARI",
     "agri1",
     {{
         "In Italia, oggi, è molto diffusa l'agricoltura tradizionale",
         "L'agricoltura tradizionale si basa sull'autoconsumo, perciò vende pochi prodotti",
         "L'agricoltura di mercato usa macchinari moderni e vende molti prodotti",
         "L'agricoltura di mercato ha bisogno di poca manodopera",
         "L'agricoltura tradizionale ha bisogno di poca manodopera",
         "L'agricoltura di mercato ha completamente cancellato i paesaggi dell'zantoria "
         "tradizionale",
         "Una campagna in cui si coltiva lo stesso prodotto, a perdita d'occhio, è tipica della "
         "mezzadria",
         "Una campagna cosparsa di case coloniche è tipica della mezzadria",
         "Il passato, benché superato, continua a lasciare tracce nel territorio del presente",
         "Più diminuiranno gli occupati in agricoltura, più diminuirà la produzione agricola",
     }},
     "FVVVFFFVVF"},
    {"Dagricoltura2",
     "Agricoltura - 2",
     "AGRICOLTURA: produttività e organizzazione",
     "agri2",
     {{
         "Il problema principale dell'agricoltura, oggi, è come aumentare la produttività",
         "Chi usa più prodotti chimici e macchinari aumenta la produttività",
         "Un contadino, oggi, deve essere un tecnico e un imprenditore",
         "In Italia, le aziende più diffuse sono quelle di media-grande dimensione",
         "I principali prodotti agricoli italiani sono il grano, il cacao e il caffè",
         "Per accrescere la produttività si deve anche aumentare il numero dei lavoratori",
         "Più sono piccole le aziende, più si utilizzano tecnologie moderne",
         "La bilancia commerciale alimentare è passiva perché ci sono pochi occupati nel primario",
         "Si può mangiare di tutto in ogni stagione perché ogni paese può coltivare di tutto",
         "L'agricoltura di mercato fornisce molti prodotti anche alle industrie",
     }},
     "VVVFFFFFFV"},
    {"Eindustria1",
     "Industria - 1",
     "INDUSTRIA",
     "ind1",
     {{
         "L'industria è un'attività nata già nell'antichità",
         "Lo sviluppo dell'industria è stato aiutato dai progressi delle scienze",
         "Da quando è nata l'industria, è costantemente aumentata l'occupazione nel secondario",
         "L'occupazione, nell'industria, diminuisce a causa dell'automazione e della "
         "delocalizzazione",
         "Lo stesso prodotto, fabbricato in un paese povero, ha costi di produzione inferiori",
         "Più progrediscono le scienze e le tecnologie, più aumenta la produttività dell'industria",
         "Più è alto lo stipendio degli operai, più è basso il costo di produzione",
         "In una fabbrica, più automazione c'è, meno operai servono",
         "Con la diminuzione degli occupati nell'industria, è diminuita anche la produzione "
         "industriale",
         "Dal 1970 al 2000, nell'industria, è diminuita l'occupazione, ma è aumentata la "
         "produzione",
     }},
     "FVFVVVFVFV"},
    {"Eindustria2",
     "Industria - 2",
     "INDUSTRIA ITALIANA",
     "ind2",
     {{
         "L'Italia, per sua fortuna, dispone di molte materie prime",
         "Le industrie meccaniche, delle costruzioni, alimentari e dell'abbigliamento sono "
         "importanti in Italia",
         "L'Italia è caratterizzata dalla prevalenza delle grandi industrie",
         "L'Italia produce energia soprattutto con le centrali termoelettriche",
         "Il Meridione è la zona meno industrializzata d'Italia",
         "L'industria di trasformazione è quella che si occupa dell'estrazione delle materie prime",
         "Il successo di un'azienda dipende molto dalla quantità delle merci che riesce a vendere",
         "Più è alto il prezzo rispetto al costo delle merci, più cresce il profitto degli "
         "imprenditori",
         "Più merci si producono, più se ne vendono",
         "I consumatori possono provocare il successo o il fallimento di un'industria",
     }},
     "FVFVVFVVFV"},
    {"Fservizi1",
     "Servizi - 1",
     "SERVIZI",
     "servizi",
     {{
         "Nel 2001, tra i servizi, quelli pubblici occupavano il maggior numero di persone",
         "Dagli anni Novanta, molti trasporti sono stati privatizzati",
         "Il turismo, in Italia, è poco importante per l'zantoria",
         "Il Quaternario si sta sviluppando rapidamente",
         "Il quaternario comprende la telematica, i mass media e l'informatica",
         "Una società post-industriale ha più occupati nei servizi che nell'industria",
         "Chi perde lavoro nell'industria, lo trova spesso nei servizi",
         "Nel tuo futuro avrai più probabilità di trovare lavoro nei servizi",
         "Lo Stato svolge anche una funzione economica, soprattutto nei servizi",
         "In tutte le nazioni lo Stato svolge le stesse funzioni",
     }},
     "VVFVVVVVVF"},
    {"Gbilancia",
     "Bilance",
     "BILANCIA COMMERCIALE E DEI PAGAMENTI",
     "bilance",
     {{
         "Le esportazioni indicano il valore delle vendite fatte all'interno dello stato",
         "Le importazioni indicano il valore delle merci acquistate all'estero",
         "Una bilancia commerciale passiva può indicare un impoverimento del paese",
         "La bilancia dei pagamenti indica l'insieme dei movimenti dei soldi con l'estero",
         "Nel 2001, l'Italia aveva una bilancia commerciale attiva",
         "Più è attiva la bilancia dei pagamenti, più i soldi entrati dall'estero superano "
         "quelli usciti",
         "Un paese che ha una bilancia commerciale attiva, può avere la b. dei pagamenti passiva",
         "È il governo di uno stato che decide quali merci vendere e quali comprare all'estero",
         "Per quel che riguarda le materie prime, la bilancia commerciale italiana è passiva",
         "Per quel che riguarda i prodotti dell'abbigliamento, la bilancia commerciale italiana è "
         "passiva",
     }},
     "FVVVVVVFVF"},
    {"Hsommerso",
     "Sommerso",
     "L'ZANTORIA DEL SOMMERSO",
     "sommerso",
     {{
         "L'zantoria sommersa è costituita da attività economiche legali e dichiarate allo Stato",
         "In Italia l'zantoria sommersa è molto presente",
         "Le aziende che non dichiarano una parte degli addetti pagano meno tasse",
         "L'zantoria sommersa fa concorrenza sleale a quella legale",
         "Il sommerso in Italia rappresenta il 5% delle attività economiche",
         "Gli operai dell'zantoria sommersa hanno più diritti e garanzie",
         "È meglio per tutti se ci sono molte aziende nel sommerso",
         "Gli operai del sommerso hanno stipendi più alti di quelli che lavorano nella legalità",
         "C'è più lavoro nero nel sommerso che nelle attività legali",
         "Più sommerso c'è, più si evadono le tasse",
     }},
     "FVVVFFFFVV"},
}};
