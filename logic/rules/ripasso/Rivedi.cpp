#include "rules/ripasso/Rivedi.h"

#include "data/PagineLezione.h"
#include "data/PassaggiLezione.h"
#include "data/Testo.h"

std::optional<PassaggioDiLezione> passaggioDi(const QString& voce) {
    for (const PassaggioLezione& p : PassaggiLezione) {
        if (testo(p.voce) != voce)
            continue;
        for (std::size_t n = 0; n < PagineLezione.size(); ++n)
            if (PagineLezione[n].tag == p.pagina)
                return PassaggioDiLezione{int(n + 1), testo(PagineLezione[n].title),
                                          testo(p.passaggio)};
    }
    return std::nullopt;
}

QList<Errore> erroriQuestionario(const EsercizioQuestionario& esercizio,
                                 const EsercizioQuestionario::Esito& esito) {
    QList<Errore> errori;
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        if (!esito.sbagliate[r])
            continue;
        const QString voce = esercizio.voce(r);
        errori << Errore{voce, esercizio.riga(r),
                         esercizio.chiave(r) ? QStringLiteral("VERO") : QStringLiteral("FALSO"),
                         passaggioDi(voce)};
    }
    return errori;
}

QString testoDaLeggere(const QList<Errore>& errori) {
    QStringList parti;
    for (const Errore& e : errori) {
        parti << e.testo + QStringLiteral(". La risposta giusta è: %1.").arg(e.rispostaGiusta);
        if (e.lezione)
            parti << QStringLiteral("Nella lezione: ") + e.lezione->passaggio;
    }
    return parti.join(QLatin1Char(' '));
}
