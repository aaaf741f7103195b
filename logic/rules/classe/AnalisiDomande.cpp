/*
 * Describes every item the program asks and measures how a class answered them. A catalogue built
 * once from the data tables gives each item id its exercise, type, text and right answer, in the
 * data's order. The analysis constructor keeps each pupil's latest answer per analysed item and
 * ranks the pupils by share right. From that it fills each item's facility, discrimination and
 * most frequent wrong answer, then sorts the items hardest first. sbagliate and csv read the
 * stored latest answers and the sorted items.
 */
#include "rules/classe/AnalisiDomande.h"

#include "archive/CsvCell.h"
#include "data/BancaDomande.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "data/TabelleStatistiche.h"
#include "data/Testo.h"
#include "rules/ripasso/Voci.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace domande {
namespace {

// The three exercises after the questionnaires take the next indices, in the order esercizi()
// lists them.
constexpr int Questionari = int(BancaDomande.size());
constexpr int Statistiche = Questionari, Classificazione = Questionari + 1,
              Protagonisti = Questionari + 2;
// The first half of a questionnaire's statements are knowledge items and the second half
// comprehension items: with 20 statements, 1 to 10 and 11 to 20.
constexpr int AffermazioniPerTipo =
    int(std::tuple_size_v<decltype(Questionario::affermazioni)>) / 2;

QString settore(int n) {
    switch (n) {
    case 1:
        return QStringLiteral("settore primario");
    case 2:
        return QStringLiteral("settore secondario");
    case 3:
        return QStringLiteral("settore terziario");
    }
    return QString::number(n);
}

QString protagonista(int n) {
    return n >= 1 && n <= int(NomiProtagonisti.size()) ? testo(NomiProtagonisti[std::size_t(n - 1)])
                                                       : QString::number(n);
}

// Every item the program asks, in the data's order, found by its id.
struct Catalogo {
    QList<Voce> voci;
    QHash<QString, int> indici;

    void aggiungi(const QString& id, Voce v) {
        // The index is taken before the append, so it is the item's position in voci; a repeated
        // id points at its last item.
        indici.insert(id, int(voci.size()));
        voci << std::move(v);
    }

    // The loops run in the data's order (questionnaires, tables, classifications, protagonists),
    // which ordine relies on. Questionnaire statements are not marked as choices, so their wrong
    // answers are not tallied.
    Catalogo() {
        for (int e = 0; e < Questionari; ++e) {
            const Questionario& q = BancaDomande[std::size_t(e)];
            for (int n = 1; n <= int(q.affermazioni.size()); ++n)
                aggiungi(voci::questionario(q.nome, n),
                         {e, n <= AffermazioniPerTipo ? Tipo::Conoscenza : Tipo::Comprensione,
                          testo(q.affermazioni[std::size_t(n - 1)]),
                          q.risposte[std::size_t(n - 1)] == 'V' ? QStringLiteral("VERO")
                                                                : QStringLiteral("FALSO"),
                          false});
        }
        for (int t = 0; t < int(statistica::Tabelle.size()); ++t) {
            const statistica::Tabella& tabella = statistica::Tabelle[std::size_t(t)];
            for (int n = 1; n <= tabella.totDomande; ++n) {
                const statistica::Domanda& d = tabella.domande[n - 1];
                QString domanda = QString::fromUtf8(d.testo).trimmed();
                // A question ending in (I) is an interpretation item and any other is a reading
                // item. Either marker is cut from the text, and tables are numbered from 1, so
                // index 1 prints as Tabella 2.
                const bool interpretazione = domanda.endsWith(QLatin1String("(I)"));
                if (domanda.endsWith(QLatin1String("(I)")) ||
                    domanda.endsWith(QLatin1String("(L)")))
                    domanda.chop(3);
                aggiungi(voci::statistica(tabella.procedura, n),
                         {Statistiche, interpretazione ? Tipo::Interpretazione : Tipo::Lettura,
                          QStringLiteral("Tabella %1: %2").arg(t + 1).arg(domanda.trimmed()),
                          QString::fromUtf8(d.soluzione), true});
            }
        }
        for (int n = 1; n <= Mestieri::Conteggio; ++n) {
            const Mestieri::Voce& m = Mestieri::Voci[std::size_t(n - 1)];
            aggiungi(voci::classificazione(n),
                     {Classificazione, Tipo::Classificazione, QString::fromUtf8(m.testo),
                      settore(m.settore), true});
        }
        for (int n = 1; n <= int(Affermazioni.size()); ++n) {
            const Affermazione& a = Affermazioni[std::size_t(n - 1)];
            aggiungi(voci::protagonisti(n), {Protagonisti, Tipo::Ruolo, QString::fromUtf8(a.testo),
                                             protagonista(a.risposta), true});
        }
    }
};

const Catalogo& catalogo() {
    // Built on the first call only, as a static local, and shared afterwards.
    static const Catalogo c;
    return c;
}

// The data's order; an unknown item after every known one.
int ordine(const QString& id) {
    return catalogo().indici.value(id, int(catalogo().voci.size()));
}

} // namespace

QString nomeTipo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Conoscenza:
        return QStringLiteral("conoscenza");
    case Tipo::Comprensione:
        return QStringLiteral("comprensione");
    case Tipo::Lettura:
        return QStringLiteral("lettura");
    case Tipo::Interpretazione:
        return QStringLiteral("interpretazione");
    case Tipo::Classificazione:
        return QStringLiteral("classificazione");
    case Tipo::Ruolo:
        return QStringLiteral("ruolo");
    }
    return {};
}

QString testoDiscriminazione(std::optional<double> d) {
    if (!d)
        return {};
    // -0,00 reads as a fault.
    const double arrotondato = std::round(*d * 100) / 100;
    // Rounding comes first, so -0.004 becomes -0.0, which compares equal to 0 and prints as 0,00;
    // the decimal point becomes a comma.
    return QString::number(arrotondato == 0 ? 0.0 : arrotondato, 'f', 2)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList esercizi() {
    QStringList out;
    for (const Questionario& q : BancaDomande)
        out << testo(q.voce);
    out << QStringLiteral("Dati statistici") << QStringLiteral("Classificazione delle attività")
        << QStringLiteral("Ruolo dei protagonisti");
    return out;
}

Voce voce(const QString& id) {
    const auto found = catalogo().indici.constFind(id);
    if (found != catalogo().indici.cend())
        return catalogo().voci.at(*found);
    // An unknown id keeps esercizio -1 and shows the id itself as its text.
    Voce v;
    v.testo = id;
    return v;
}

QString rispostaLeggibile(const QString& id, const QString& risposta) {
    if (risposta.isEmpty())
        return QStringLiteral("nessuna risposta");
    bool numero = false;
    const int n = risposta.toInt(&numero);
    // Sector and protagonist answers are stored as numbers, and a non-numeric one is returned as
    // given. For a questionnaire only V reads VERO; anything else reads FALSO.
    if (id.startsWith(QLatin1String("c.")) && numero)
        return settore(n);
    if (id.startsWith(QLatin1String("p.")) && numero)
        return protagonista(n);
    if (id.startsWith(QLatin1String("q.")))
        return risposta == QLatin1String("V") ? QStringLiteral("VERO") : QStringLiteral("FALSO");
    return risposta;
}

} // namespace domande

namespace {

struct Data {
    double totale; // the pupil's share right
    bool giusta;
};

// The share right in the group of k places taken from the respondents in the order given, best
// first or worst first; tied pupils at the last place share what is left of it.
template <typename Iter> double quotaGruppo(Iter begin, Iter end, int k) {
    // Tied pupils are taken as one block: whole when it fits, otherwise for the share of places
    // left. With k = 2 and totals 1.0 right, 0.8 right and 0.8 wrong, the first pupil gives 1 and
    // the tied pair shares one place for 1/2 x 1, so the result is 1.5 / 2 = 0.75. k must be at
    // least 1.
    double giuste = 0;
    int presi = 0;
    for (Iter i = begin; i != end && presi < k;) {
        Iter j = i;
        int pari = 0, pariGiuste = 0;
        for (; j != end && j->totale == i->totale; ++j) {
            ++pari;
            pariGiuste += j->giusta ? 1 : 0;
        }
        if (presi + pari <= k) {
            giuste += pariGiuste;
            presi += pari;
        } else {
            giuste += double(k - presi) / pari * pariGiuste;
            presi = k;
        }
        i = j;
    }
    return giuste / k;
}

} // namespace

AnalisiDomande::AnalisiDomande(const RisposteClasse& risposte, int esercizio,
                               const std::optional<QSet<QString>>& soloAlunni)
    : risposte_(&risposte) {
    // The analysed items, each a column.
    QList<int> colonnaDi(risposte.voci.size(), -1);
    // colonnaDi maps each item of risposte.voci to its column, or to -1 when the exercise filter
    // leaves it out.
    for (int v = 0; v < int(risposte.voci.size()); ++v) {
        AnalisiVoce a;
        a.id = risposte.voci.at(v);
        a.voce = domande::voce(a.id);
        if (esercizio >= 0 && a.voce.esercizio != esercizio)
            continue;
        colonnaDi[v] = int(voci_.size());
        voci_ << std::move(a);
    }
    numeroColonne_ = int(voci_.size());
    const qsizetype alunni = risposte.alunni.size();
    // One slot per pupil and column, at pupil x numeroColonne_ + column.
    ultime_.fill(-1, alunni * numeroColonne_);
    QList<bool> escluso(alunni, false);
    if (soloAlunni)
        for (qsizetype p = 0; p < alunni; ++p)
            escluso[p] = !soloAlunni->contains(risposte.alunni.at(p));
    // An answer to a filtered item or from an excluded pupil is never kept, so it counts nowhere
    // below.
    for (int i = 0; i < int(risposte.risposte.size()); ++i) {
        const RisposteClasse::Voce& r = risposte.risposte.at(i);
        const int c = colonnaDi.at(r.voce);
        if (c < 0 || escluso.at(r.alunno))
            continue;
        int& ultima = ultime_[r.alunno * numeroColonne_ + c];
        // On the same instant the answer read later is the later one.
        if (ultima < 0 || risposte.risposte.at(ultima).quando <= r.quando)
            ultima = i;
    }

    // Each pupil's total over the analysed items, best first.
    QList<double> totale(alunni, 0);
    QList<int> classifica;
    // A pupil's total is the share right over the analysed items they answered, so 3 right of 4
    // gives 0.75. Pupils with no answer stay out of the ranking.
    for (int p = 0; p < int(alunni); ++p) {
        int date = 0, giuste = 0;
        for (int c = 0; c < numeroColonne_; ++c)
            if (const int u = ultime_.at(p * numeroColonne_ + c); u >= 0) {
                ++date;
                giuste += risposte.risposte.at(u).giusta ? 1 : 0;
            }
        if (date == 0)
            continue;
        totale[p] = double(giuste) / date;
        classifica << p;
    }
    // Highest total first; the sort is stable, so ties keep the reading order.
    std::stable_sort(classifica.begin(), classifica.end(),
                     [&](int a, int b) { return totale.at(a) > totale.at(b); });

    QList<QList<Data>> perVoce(numeroColonne_);
    QList<QHash<int, int>> errori(numeroColonne_);
    // Walking the pupils in ranking order leaves each item's list best first, as quotaGruppo needs
    // at both ends. Wrong answers are tallied by the chosen answer only on choice items.
    for (const int p : classifica)
        for (int c = 0; c < numeroColonne_; ++c) {
            const int u = ultime_.at(p * numeroColonne_ + c);
            if (u < 0)
                continue;
            const RisposteClasse::Voce& r = risposte.risposte.at(u);
            perVoce[c] << Data{totale.at(p), r.giusta};
            if (!r.giusta && voci_.at(c).voce.scelta)
                ++errori[c][r.scelta];
        }

    for (int c = 0; c < numeroColonne_; ++c) {
        AnalisiVoce& a = voci_[c];
        const QList<Data>& date = perVoce.at(c);
        a.risposte = int(date.size());
        a.giuste =
            int(std::count_if(date.cbegin(), date.cend(), [](const Data& r) { return r.giusta; }));
        a.facilita = a.risposte > 0 ? double(a.giuste) / a.risposte : 0;
        if (a.risposte >= 2) {
            // 27 % of the respondents, rounded, with at least one place: 10 respondents give 3
            // places and 2 give 1.
            const int k = qMax(1, qRound(0.27 * a.risposte));
            a.discriminazione = quotaGruppo(date.cbegin(), date.cend(), k) -
                                quotaGruppo(date.crbegin(), date.crend(), k);
        }
        for (auto e = errori.at(c).cbegin(); e != errori.at(c).cend(); ++e) {
            const QString testo = domande::rispostaLeggibile(a.id, risposte.scelte.at(e.key()));
            // Ties go to the text that sorts first, so the result does not depend on the hash's
            // order. Every count is at least 1, so the first entry replaces the empty default.
            if (e.value() > a.volteErrore ||
                (e.value() == a.volteErrore && testo < a.erroreFrequente)) {
                a.volteErrore = e.value();
                a.erroreFrequente = testo;
            }
        }
        // Only questionnaire statements add to the knowledge and comprehension totals.
        if (a.voce.tipo == domande::Tipo::Conoscenza) {
            tipi_.risposteConoscenza += a.risposte;
            tipi_.giusteConoscenza += a.giuste;
        } else if (a.voce.tipo == domande::Tipo::Comprensione) {
            tipi_.risposteComprensione += a.risposte;
            tipi_.giusteComprensione += a.giuste;
        }
    }

    // colonne_ starts as the identity and is sorted by facility, then data order, then id. voci_
    // is then rebuilt in that order, so row r of voci_ is column colonne_[r] of ultime_. ordini
    // and the comparison read the old voci_, so they must run before it is replaced.
    colonne_.resize(numeroColonne_);
    std::iota(colonne_.begin(), colonne_.end(), 0);
    QList<int> ordini(numeroColonne_);
    for (int c = 0; c < numeroColonne_; ++c)
        ordini[c] = domande::ordine(voci_.at(c).id);
    std::sort(colonne_.begin(), colonne_.end(), [&](int a, int b) {
        const AnalisiVoce &x = voci_.at(a), &y = voci_.at(b);
        if (x.facilita != y.facilita)
            return x.facilita < y.facilita;
        if (ordini.at(a) != ordini.at(b))
            return ordini.at(a) < ordini.at(b);
        return x.id < y.id;
    });
    QList<AnalisiVoce> ordinate;
    ordinate.reserve(numeroColonne_);
    for (const int c : colonne_)
        ordinate << voci_.at(c);
    voci_ = std::move(ordinate);
}

QStringList AnalisiDomande::sbagliate(int riga) const {
    QStringList nomi;
    if (riga < 0 || riga >= int(colonne_.size()))
        return nomi;
    const int c = colonne_.at(riga);
    // Excluded pupils have no latest answer, so they never appear; names are sorted by the
    // locale's rules.
    for (int p = 0; p < int(risposte_->alunni.size()); ++p) {
        const int u = ultime_.at(p * numeroColonne_ + c);
        if (u >= 0 && !risposte_->risposte.at(u).giusta)
            nomi << risposte_->alunni.at(p);
    }
    std::sort(nomi.begin(), nomi.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return nomi;
}

QByteArray AnalisiDomande::csv() const {
    if (voci_.isEmpty())
        return {};
    // Fields are separated by semicolons and every row ends in CRLF.
    QByteArray out("\r\nDomanda;Esercizio;Tipo;Risposte;Giuste %;Discriminazione;Errore più "
                   "frequente;Volte;Nota\r\n");
    const QStringList esercizi = domande::esercizi();
    for (const AnalisiVoce& v : voci_) {
        CsvCell::appendText(out, v.voce.testo.toUtf8());
        out += ';';
        // An unknown item's -1 gets an empty exercise from value(), and its type is left empty
        // too.
        CsvCell::appendText(out, esercizi.value(v.voce.esercizio).toUtf8());
        out += ';';
        if (v.voce.esercizio >= 0)
            CsvCell::appendText(out, domande::nomeTipo(v.voce.tipo).toUtf8());
        out += ';';
        CsvCell::appendNumber(out, v.risposte);
        out += ';';
        // The facility as a rounded percentage: 2 right of 3 prints 67.
        CsvCell::appendNumber(out, qRound(v.facilita * 100));
        out += ';';
        CsvCell::appendText(out, domande::testoDiscriminazione(v.discriminazione).toUtf8());
        out += ';';
        CsvCell::appendText(out, v.erroreFrequente.toUtf8());
        out += ';';
        if (v.volteErrore > 0)
            CsvCell::appendNumber(out, v.volteErrore);
        out += ';';
        if (v.daRivedere())
            out += "da rivedere";
        out += "\r\n";
    }
    return out;
}
