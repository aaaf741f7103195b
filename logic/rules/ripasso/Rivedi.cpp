/*
 * Turns an item id and the pupil's answer into what the review of errors shows and reads aloud.
 * Each id is decoded by its prefix and number into the item's text and the names of the right and
 * given answers; passaggioDi links it, through PassaggiLezione, to a lesson page, a protagonist
 * panel or a table's note, and testoDaLeggere joins everything into one text.
 */
#include "rules/ripasso/Rivedi.h"

#include "archive/Risposte.h"
#include "data/Mestieri.h"
#include "data/PagineLezione.h"
#include "data/PassaggiLezione.h"
#include "data/Protagonisti.h"
#include "data/TabelleStatistiche.h"
#include "data/Testo.h"
#include "rules/ripasso/Voci.h"
#include "rules/schema/Schema.h"

#include <QSet>

namespace {

// The titles of the protagonists' texts, in the order of the schema's panels.
constexpr std::array<std::string_view, Schema::Protagonisti> TitoliProtagonisti{
    "Gli imprenditori", "Materie prime e macchinari",
    "I dipendenti",     "La nuova merce, il servizio prestato",
    "Il mercato",       "Le banche e la finanza",
    "Lo Stato",         "I consumatori"};

// A drill's item that timed out was answered with nothing.
const QString TempoScaduto = QStringLiteral("nessuna, il tempo è scaduto");

// The number after the last dot of an item id, 0 where there is none.
int numeroDi(const QString& voce) {
    // "c.12" gives 12; with no dot section returns the whole id, and a non-number gives 0.
    return voce.section(QLatin1Char('.'), -1).toInt();
}

const statistica::Tabella* tabellaDi(const QString& voce) {
    // The second dot-separated field: "s.suppoppil.3" gives "suppoppil".
    const QString procedura = voce.section(QLatin1Char('.'), 1, 1);
    for (const statistica::Tabella& t : statistica::Tabelle)
        if (QLatin1String(t.procedura) == procedura)
            return &t;
    return nullptr;
}

std::optional<PassaggioDiLezione> fonte(const PassaggioLezione& p) {
    // A table's note has no page or title: pagina stays 0 and the title empty.
    if (p.pagina == NotaTabella) {
        const statistica::Tabella* t = tabellaDi(testo(p.voce));
        if (!t)
            return std::nullopt;
        return PassaggioDiLezione{PassaggioDiLezione::Fonte::Tabella, 0, QString(),
                                  testo(t->info).trimmed()};
    }
    // Lesson pages are tried before the protagonists' texts, so a tag naming both resolves to a
    // lesson; pages count from 1, panels from 0.
    for (std::size_t n = 0; n < PagineLezione.size(); ++n)
        if (PagineLezione[n].tag == p.pagina)
            return PassaggioDiLezione{PassaggioDiLezione::Fonte::Lezione, int(n + 1),
                                      testo(PagineLezione[n].title), testo(p.passaggio)};
    for (int n = 0; n < Schema::Protagonisti; ++n)
        if (Schema::testo(n) == testo(p.pagina) + QLatin1String(".rtf"))
            return PassaggioDiLezione{PassaggioDiLezione::Fonte::Protagonista, n,
                                      testo(TitoliProtagonisti[std::size_t(n)]),
                                      testo(p.passaggio)};
    return std::nullopt;
}

// The item as the review shows it; none for an id no exercise knows.
std::optional<Errore> erroreDi(const Risposta& r) {
    const int n = numeroDi(r.voce);
    Errore e{r.voce, {}, {}, {}, passaggioDi(r.voce)};
    if (r.voce.startsWith(QLatin1String("c.")) && n >= 1 && n <= Mestieri::Conteggio) {
        const Mestieri::Voce& v = Mestieri::Voci[std::size_t(n - 1)];
        e.testo = QString::fromUtf8(v.testo);
        e.rispostaGiusta = voci::nomiSettori().value(v.settore - 1);
        // An empty answer means the time ran out; otherwise the stored code less one indexes the
        // names, and a code out of range or not a number gives an empty name through value().
        e.rispostaData =
            r.risposta.isEmpty() ? TempoScaduto : voci::nomiSettori().value(r.risposta.toInt() - 1);
    } else if (r.voce.startsWith(QLatin1String("p.")) && n >= 1 && n <= int(Affermazioni.size())) {
        const Affermazione& a = Affermazioni[std::size_t(n - 1)];
        e.testo = QString::fromUtf8(a.testo);
        e.rispostaGiusta = voci::nomiProtagonisti().value(a.risposta - 1);
        e.rispostaData = r.risposta.isEmpty()
                             ? TempoScaduto
                             : voci::nomiProtagonisti().value(r.risposta.toInt() - 1);
    } else if (const statistica::Tabella* t =
                   r.voce.startsWith(QLatin1String("s.")) ? tabellaDi(r.voce) : nullptr;
               t && n >= 1 && n <= t->totDomande) {
        e.testo = QString::fromUtf8(t->domande[n - 1].testo).trimmed();
        e.rispostaGiusta = QString::fromUtf8(t->domande[n - 1].soluzione);
        e.rispostaData = r.risposta;
    } else {
        return std::nullopt;
    }
    return e;
}

} // namespace

std::optional<PassaggioDiLezione> passaggioDi(const QString& voce) {
    // The first entry with this id decides: if its source cannot be resolved, the result is none
    // without trying later entries.
    for (const PassaggioLezione& p : PassaggiLezione)
        if (testo(p.voce) == voce)
            return fonte(p);
    return std::nullopt;
}

QList<Errore> erroriQuestionario(const EsercizioQuestionario& esercizio,
                                 const EsercizioQuestionario::Esito& esito) {
    QList<Errore> errori;
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        if (!esito.sbagliate[r])
            continue;
        const QString voce = esercizio.voce(r);
        // rispostaData stays empty: for a true/false statement the wrong answer is just the other
        // one.
        errori << Errore{voce, esercizio.riga(r),
                         esercizio.chiave(r) ? QStringLiteral("VERO") : QStringLiteral("FALSO"),
                         QString(), passaggioDi(voce)};
    }
    return errori;
}

QList<Errore> erroriDelGiro(const QList<Risposta>& risposte) {
    QList<Errore> errori;
    QSet<QString> visti;
    for (const Risposta& r : risposte) {
        if (r.giusta || visti.contains(r.voce))
            continue;
        // Only ids that decode are marked seen, and a later right answer does not take back an
        // earlier miss.
        if (auto e = erroreDi(r)) {
            visti.insert(r.voce);
            errori << *e;
        }
    }
    return errori;
}

QString testoDaLeggere(const QList<Errore>& errori) {
    QStringList parti;
    for (const Errore& e : errori) {
        parti << e.testo + QStringLiteral(". La risposta giusta è: %1.").arg(e.rispostaGiusta);
        if (!e.lezione)
            continue;
        // A protagonist's text is announced as a lesson too.
        if (e.lezione->fonte == PassaggioDiLezione::Fonte::Tabella)
            parti << QStringLiteral("Nella tabella: ") + e.lezione->passaggio;
        else
            parti << QStringLiteral("Nella lezione: ") + e.lezione->passaggio;
    }
    return parti.join(QLatin1Char(' '));
}
