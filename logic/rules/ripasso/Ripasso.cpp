/*
 * Decides which missed items a pupil must review, turns their ids into askable questions, and
 * stores the review's answers. The static dovute replays the answer history into an open or closed
 * review per item; the instance dovute feeds it the archived history and the current time.
 */
#include "rules/ripasso/Ripasso.h"

#include "archive/SqliteArchive.h"
#include "data/BancaDomande.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "data/Testo.h"
#include "rules/ripasso/Voci.h"
#include "services/Services.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

constexpr qint64 Giorno = 24 * 60 * 60 * 1000;

// The review days after a miss: 1, 3 and 7, then every week.
qint64 giornoDiRipasso(int n) {
    constexpr int primi[] = {1, 3, 7};
    // n = 0, 1, 2 give days 1, 3, 7; from n = 3 it is 7 × (n − 1), so 14, 21, 28.
    return n < 3 ? primi[n] : 7 * (n - 1);
}

struct Stato {
    qint64 errore = 0; // when the miss that opened the review was given
    qint64 ultima = 0; // the last answer since then
    int giuste = 0;    // right answers since the last miss
    bool aperto = false;
};

} // namespace

QStringList Ripasso::dovute(const QList<Risposta>& storia, qint64 adesso) {
    QHash<QString, Stato> stati;
    QStringList ordine; // items by their first miss
    for (const Risposta& r : storia) {
        Stato& s = stati[r.voce];
        // An answer with no timestamp counts as given at the epoch.
        const qint64 quando = r.quando.value_or(0);
        if (!r.giusta) {
            // A miss while a review is open keeps its start and only resets the count; a miss that
            // opens one moves the item to the end, so items are ordered by the miss that opened
            // their current review.
            if (!s.aperto) {
                s = Stato{quando, quando, 0, true};
                ordine.removeAll(r.voce);
                ordine << r.voce;
            }
            s.giuste = 0;
        } else if (s.aperto && ++s.giuste >= GiusteDopoErrore) {
            s.aperto = false;
        }
        s.ultima = quando;
    }
    QStringList out;
    for (const QString& voce : std::as_const(ordine)) {
        const Stato& s = stati.value(voce);
        if (!s.aperto)
            continue;
        // The first review day after the last answer; it is due once that day has come.
        int n = 0;
        // Finds the first review day strictly after the last answer. Example: miss on day 0, right
        // on day 1: day 1 is not after it, day 3 is, so the item is due from day 3; with only the
        // miss it is due from day 1.
        while (s.errore + giornoDiRipasso(n) * Giorno <= s.ultima)
            ++n;
        if (adesso >= s.errore + giornoDiRipasso(n) * Giorno)
            out << voce;
    }
    return out;
}

QList<DomandaDaRipassare> Ripasso::domande(const QStringList& voci) {
    const QStringList& settori = voci::nomiSettori();
    const QStringList& protagonisti = voci::nomiProtagonisti();
    const auto numerati = [](int quanti) {
        QStringList codici;
        for (int n = 1; n <= quanti; ++n)
            codici << QString::number(n);
        return codici;
    };
    QList<DomandaDaRipassare> out;
    for (const QString& voce : voci) {
        // 0 when the last part is not a number, so a malformed id fails the range checks below.
        const int n = voce.section(QLatin1Char('.'), -1).toInt();
        if (voce.startsWith(QLatin1String("c.")) && n >= 1 && n <= Mestieri::Conteggio) {
            const Mestieri::Voce& v = Mestieri::Voci[std::size_t(n - 1)];
            out << DomandaDaRipassare{voce, QString::fromUtf8(v.testo), settori, numerati(3),
                                      v.settore - 1};
            continue;
        }
        if (voce.startsWith(QLatin1String("p.")) && n >= 1 && n <= int(Affermazioni.size())) {
            const Affermazione& a = Affermazioni[std::size_t(n - 1)];
            out << DomandaDaRipassare{voce, QString::fromUtf8(a.testo), protagonisti, numerati(8),
                                      a.risposta - 1};
            continue;
        }
        // Any other id is searched among all questionnaires' statements; a statistics or unknown
        // id matches nothing and is dropped, so the result can be shorter than voci.
        for (const Questionario& q : BancaDomande)
            for (int k = 1; k <= int(q.affermazioni.size()); ++k)
                if (voci::questionario(q.nome, k) == voce)
                    out << DomandaDaRipassare{voce,
                                              testo(q.affermazioni[std::size_t(k - 1)]),
                                              {QStringLiteral("VERO"), QStringLiteral("FALSO")},
                                              {QStringLiteral("V"), QStringLiteral("F")},
                                              q.risposte[std::size_t(k - 1)] == 'V' ? 0 : 1};
    }
    return out;
}

Ripasso::Ripasso(SqliteArchive& archivio, Today& today)
    : archivio_(archivio)
    , today_(today) {}

ResultsArchive::Read<QStringList> Ripasso::dovute(const QString& nome, int quante) const {
    auto storia = ArchivioRisposte(archivio_).risposteDi(nome);
    if (!storia.ok())
        return ResultsArchive::Read<QStringList>::failed(storia);
    QStringList voci = dovute(storia.value, today_.now().toMSecsSinceEpoch());
    // dovute lists the oldest misses first, so mid keeps the oldest quante.
    return ResultsArchive::Read<QStringList>::of(voci.mid(0, quante));
}

ResultsArchive::Outcome Ripasso::registra(const QString& nome, const QList<Risposta>& risposte) {
    QSqlDatabase db = archivio_.database();
    if (!db.transaction())
        return SqliteArchive::failure(db.lastError());
    QSqlQuery q(db);
    const Tentativo senzaPunteggio{QString::fromLatin1(Esercizio), 0, 0, risposte, {}};
    if (!ArchivioRisposte::scriviSenzaTentativo(q, nome, senzaPunteggio,
                                                today_.now().toMSecsSinceEpoch()) ||
        !db.commit()) {
        // Read before the rollback so the error returned is the one that stopped the write.
        const QSqlError error = q.lastError().isValid() ? q.lastError() : db.lastError();
        db.rollback();
        return SqliteArchive::failure(error);
    }
    return {};
}
