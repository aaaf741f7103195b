/*
 * Turns the archive's rows into a pupil's progress. leggi runs two queries on the SQLite file: one
 * for attempts and one for each item's latest two answers. serie groups the attempts by exercise
 * in time order, and livelli scores each topic of argomenti() from the answers. The topic list is
 * built once from the static data tables and kept for the program's life.
 */
#include "rules/progressi/Progressi.h"

#include "archive/SqliteArchive.h"
#include "data/Argomenti.h"
#include "data/BancaDomande.h"
#include "data/GruppiEsercizi.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "data/TabelleStatistiche.h"
#include "rules/Percentuale.h"
#include "rules/ripasso/Voci.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Each statistical table needs a topic name at the same index, because costruisciArgomenti pairs
// them by position.
static_assert(argomenti::TabelleStatistiche.size() == statistica::Tabelle.size());

namespace {

QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The exercises that keep attempts, in the order of the results screen's rows, with the names
// the pupil reads there.
QList<std::pair<QString, QString>> esercizi() {
    QList<std::pair<QString, QString>> out;
    for (const GruppoEsercizi& g : GruppiEsercizi) {
        const QString prefisso = utf8(g.prefisso);
        // Questionnaire groups and the classification and protagonists groups use their own prefix
        // as the key. The group prefixed geodaticon stands for all the statistical tables under
        // one fixed name. Any other group gets no row.
        if (g.questionario || prefisso == QLatin1String(voci::Classificazione) ||
            prefisso == QLatin1String(voci::Protagonisti))
            out.append({prefisso, utf8(g.riga)});
        else if (prefisso == QLatin1String("geodaticon"))
            out.append(
                {QString::fromLatin1(voci::Statistiche), QStringLiteral("Tabelle statistiche")});
    }
    return out;
}

QList<Argomento> costruisciArgomenti() {
    QList<Argomento> out;
    for (const Questionario& q : BancaDomande) {
        Argomento a{utf8(q.voce), {}};
        for (int n = 1; n <= int(q.affermazioni.size()); ++n)
            a.voci << voci::questionario(q.nome, n);
        out << a;
    }
    for (std::size_t i = 0; i < statistica::Tabelle.size(); ++i) {
        const statistica::Tabella& t = statistica::Tabelle[i];
        Argomento a{utf8(argomenti::TabelleStatistiche[i]), {}};
        for (int n = 1; n <= t.totDomande; ++n)
            a.voci << voci::statistica(t.procedura, n);
        out << a;
    }
    // Sector topics follow the questionnaires and tables. A job's sector is 1-based, so a job of
    // sector 3 goes to out[settori + 2].
    const qsizetype settori = out.size();
    for (std::string_view nome : argomenti::Settori)
        out << Argomento{utf8(nome), {}};
    for (int n = 1; n <= Mestieri::Conteggio; ++n)
        out[settori + Mestieri::Voci[std::size_t(n - 1)].settore - 1].voci
            << voci::classificazione(n);
    // Protagonist topics come last, and each statement goes to the topic of its 1-based answer.
    const qsizetype protagonisti = out.size();
    for (std::string_view nome : argomenti::Protagonisti)
        out << Argomento{utf8(nome), {}};
    for (int n = 1; n <= int(Affermazioni.size()); ++n)
        out[protagonisti + Affermazioni[std::size_t(n - 1)].risposta - 1].voci
            << voci::protagonisti(n);
    return out;
}

// An item's latest two answers.
struct Ultime {
    // Counts the answers seen and keeps only whether the last two were right, as the answers
    // arrive in time order.
    int risposte = 0;
    bool ultima = false;
    bool penultima = false;
};

} // namespace

QString nomeLivello(Livello livello) {
    switch (livello) {
    case Livello::NonIniziato:
        return QStringLiteral("non iniziato");
    case Livello::Iniziato:
        return QStringLiteral("iniziato");
    case Livello::Quasi:
        return QStringLiteral("quasi");
    case Livello::Sicuro:
        return QStringLiteral("sicuro");
    case Livello::Padroneggiato:
        return QStringLiteral("padroneggiato");
    }
    return {};
}

int Punto::percento() const {
    return percentuale(giusti, su);
}

const QList<Argomento>& Progressi::argomenti() {
    // Built on the first call and shared afterwards; function-local static initialisation is
    // thread-safe in C++.
    static const QList<Argomento> tutti = costruisciArgomenti();
    return tutti;
}

QList<SerieTentativi> Progressi::serie(const QList<TentativoRegistrato>& tentativi) {
    QList<TentativoRegistrato> ordinati = tentativi;
    // The same instant, as when several answers are recorded within a millisecond: the order
    // they were made in.
    std::stable_sort(ordinati.begin(), ordinati.end(), [](const auto& a, const auto& b) {
        return a.quando != b.quando ? a.quando < b.quando : a.id < b.id;
    });
    QList<SerieTentativi> out;
    // Known exercises are placed first, even those with no attempts, to fix the results screen's
    // order; empty series are dropped at the end.
    for (const auto& [chiave, nome] : esercizi())
        out << SerieTentativi{chiave, nome, {}};
    for (const TentativoRegistrato& t : std::as_const(ordinati)) {
        auto it = std::find_if(out.begin(), out.end(), [&t](const SerieTentativi& s) {
            return s.esercizio == t.esercizio;
        });
        // An exercise not on the list gets a series named by its own key, after the known ones in
        // the order first met.
        if (it == out.end())
            it = out.insert(out.end(), SerieTentativi{t.esercizio, t.esercizio, {}});
        it->punti << Punto{t.quando, t.giusti, t.su};
    }
    out.removeIf([](const SerieTentativi& s) { return s.punti.isEmpty(); });
    return out;
}

Livello Progressi::livello(int voci, int giuste, int consolidate, bool risposto) {
    if (!risposto || voci <= 0)
        return Livello::NonIniziato;
    // Integer cross-multiplication avoids rounding. With 10 items, 9 consolidated gives
    // Padroneggiato, and 8 right in their latest answer give Sicuro. Five right give Quasi, and
    // fewer give Iniziato. The checks run from the highest level down.
    if (10 * consolidate >= 9 * voci)
        return Livello::Padroneggiato;
    if (10 * giuste >= 8 * voci)
        return Livello::Sicuro;
    if (2 * giuste >= voci)
        return Livello::Quasi;
    return Livello::Iniziato;
}

QList<LivelloArgomento> Progressi::livelli(const QList<Risposta>& storia) {
    QList<Risposta> ordinate = storia;
    std::stable_sort(ordinate.begin(), ordinate.end(), [](const Risposta& a, const Risposta& b) {
        // An answer without an instant sorts as 0, before every timed one; the stable sort keeps
        // equal instants in input order.
        return a.quando.value_or(0) < b.quando.value_or(0);
    });
    QHash<QString, Ultime> ultime;
    for (const Risposta& r : std::as_const(ordinate)) {
        Ultime& u = ultime[r.voce];
        ++u.risposte;
        // Shifting keeps only the last two results per item, however long the history is.
        u.penultima = u.ultima;
        u.ultima = r.giusta;
    }
    QList<LivelloArgomento> out;
    for (const Argomento& a : argomenti()) {
        LivelloArgomento l{a.nome, Livello::NonIniziato, 0, 0, int(a.voci.size())};
        bool risposto = false;
        for (const QString& voce : a.voci) {
            const auto it = ultime.constFind(voce);
            if (it == ultime.constEnd())
                continue;
            risposto = true;
            if (it->ultima)
                ++l.giuste;
            if (it->risposte >= 2 && it->ultima && it->penultima)
                ++l.consolidate;
        }
        // Topics with no answered item are left out rather than listed as not started.
        if (!risposto)
            continue;
        l.livello = livello(l.voci, l.giuste, l.consolidate, risposto);
        out << l;
    }
    return out;
}

Progressi::Progressi(const SqliteArchive& archivio)
    : archivio_(archivio) {}

ResultsArchive::Read<Progressi::Quadro> Progressi::leggi(const QString& nome) const {
    using R = ResultsArchive::Read<Quadro>;
    QSqlQuery q(archivio_.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, esercizio, giusti, su, quando FROM %1 WHERE nome = ?")
                  .arg(ArchivioRisposte::TabellaTentativi));
    q.addBindValue(nome);
    if (!q.exec())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    QList<TentativoRegistrato> tentativi;
    while (q.next())
        tentativi << TentativoRegistrato{q.value(0).toLongLong(), q.value(1).toString(),
                                         q.value(2).toInt(), q.value(3).toInt(),
                                         q.value(4).toLongLong()};
    // Both a failed exec and an error met while stepping through the rows turn into a failed read.
    if (q.lastError().isValid())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    // The levels read no more than each item's latest two answers: a year of a busy pupil's
    // answers need not cross over from the file.
    q.prepare(QStringLiteral(
                  "SELECT voce, giusta, quando FROM (SELECT voce, giusta, quando, rowid AS r, "
                  "row_number() OVER (PARTITION BY voce ORDER BY quando DESC, rowid DESC) AS n "
                  "FROM %1 WHERE nome = ?) WHERE n <= 2 ORDER BY quando, r")
                  .arg(ArchivioRisposte::TabellaRisposte));
    // The same query object is reused, so the name is bound again for the new statement.
    q.addBindValue(nome);
    if (!q.exec())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    // Rows come ordered by instant and then rowid, so answers at the same instant reach livelli in
    // stored order, which its stable sort keeps.
    QList<Risposta> ultime;
    while (q.next())
        ultime << Risposta{q.value(0).toString(),  {}, q.value(1).toBool(), {}, {},
                           q.value(2).toLongLong()};
    if (q.lastError().isValid())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    // Both queries finish before anything is built, so a failure in either returns no partial
    // picture.
    return R::of(Quadro{serie(tentativi), livelli(ultime)});
}
