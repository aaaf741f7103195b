/*
 * Drives one questionnaire. carica picks it by name and shuffles its statements: knowledge ones
 * among the first Meta rows, comprehension ones among the rest. correggi scores a complete set of
 * answers against the shuffled key and adds to the running totals. registra writes both the
 * questionnaire's score and those totals to the archive. The totals grow for the object's life,
 * across every questionnaire loaded.
 */
#include "rules/questionario/EsercizioQuestionario.h"

#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "data/Testo.h"
#include "rules/CampiGruppo.h"
#include "rules/Percentuale.h"
#include "rules/ripasso/Voci.h"
#include "services/Services.h"

const Questionario* EsercizioQuestionario::perNome(const QString& nome) {
    // A linear search over the bank; nullptr when no questionnaire has that name, and likewise for
    // perVoce with the item prefix.
    for (const Questionario& q : BancaDomande)
        if (testo(q.nome) == nome)
            return &q;
    return nullptr;
}

const Questionario* EsercizioQuestionario::perVoce(const QString& voce) {
    for (const Questionario& q : BancaDomande)
        if (testo(q.voce) == voce)
            return &q;
    return nullptr;
}

std::array<int, EsercizioQuestionario::Meta> EsercizioQuestionario::ordineCasuale(Random& random) {
    std::array<int, Meta> liberi{0, 1, 2, 3, 4};
    std::array<int, Meta> ordine{};
    int restanti = Meta;
    // Takes one of the remaining indices and closes the gap, so each index appears once. On the
    // first pick, a draw of 3 takes liberi[2], which is 2, and 3 and 4 move down.
    for (int k = 0; k < Meta; ++k) {
        // upTo stays within 1..n even for a draw at the very top of [0, 1).
        const int j = qBound(1, random.upTo(restanti), restanti) - 1;
        ordine[k] = liberi[j];
        for (int m = j; m < restanti - 1; ++m)
            liberi[m] = liberi[m + 1];
        --restanti;
    }
    return ordine;
}

EsercizioQuestionario::EsercizioQuestionario(Random& random, ResultsArchive& archive)
    : random_(random)
    , archive_(archive) {}

bool EsercizioQuestionario::carica(const QString& nome) {
    const Questionario* q = perNome(nome);
    // An unknown name leaves the questionnaire loaded before, with its order and key, unchanged.
    if (!q)
        return false;
    caricato_ = q;
    const auto conoscenze = ordineCasuale(random_);
    const auto comprensione = ordineCasuale(random_);
    for (int k = 0; k < Meta; ++k) {
        ordine_[k] = conoscenze[k];
        // Comprehension statements are offset by Meta, so the two halves never mix.
        ordine_[Meta + k] = Meta + comprensione[k];
    }
    for (int r = 0; r < Righe; ++r)
        chiave_[r] = q->risposte[ordine_[r]] == 'V';
    return true;
}

QString EsercizioQuestionario::nome() const {
    return caricato_ ? testo(caricato_->nome) : QString();
}

QString EsercizioQuestionario::titolo() const {
    return caricato_ ? testo(caricato_->titolo) : QString();
}

QString EsercizioQuestionario::riga(int r) const {
    return caricato_ ? testo(caricato_->affermazioni.at(ordine_.at(r))) : QString();
}

QString EsercizioQuestionario::voce(int r) const {
    // The item key uses the statement's own 1-based number, not its row, so a statement keeps one
    // key whatever the shuffle.
    return caricato_ ? voci::questionario(caricato_->nome, ordine_.at(r) + 1) : QString();
}

int EsercizioQuestionario::senzaRisposta(const Risposte& risposte) {
    int n = 0;
    for (const auto& r : risposte)
        if (!r)
            ++n;
    return n;
}

std::optional<EsercizioQuestionario::Esito>
EsercizioQuestionario::correggi(const Risposte& risposte) {
    // Any unanswered row, or no questionnaire loaded, gives no result and leaves the totals as
    // they were.
    if (!caricato_ || senzaRisposta(risposte) > 0)
        return std::nullopt;
    Esito esito;
    for (int r = 0; r < Righe; ++r) {
        const bool giusta = *risposte[r] == chiave_[r];
        esito.sbagliate[r] = !giusta;
        esito.date[r] = *risposte[r];
        if (giusta)
            ++(r < Meta ? esito.giustiConoscenze : esito.giustiComprensione);
    }
    totali_.giustiConoscenze += esito.giustiConoscenze;
    totali_.suConoscenze += Meta;
    totali_.giustiComprensione += esito.giustiComprensione;
    totali_.suComprensione += Meta;
    return esito;
}

bool EsercizioQuestionario::registra(const QString& nomeAlunno, const Esito& esito) {
    if (!caricato_)
        return false;
    // Two field groups are written together: this questionnaire's score and the running totals
    // under tot.
    const CampiGruppo questionario = campiGruppo(caricato_->gruppo);
    const CampiGruppo totali = campiGruppo("tot");
    Tentativo tentativo{testo(caricato_->gruppo), esito.giusti(), Righe, {}, {}};
    for (int r = 0; r < Righe; ++r)
        tentativo.risposte << Risposta{voce(r),
                                       esito.date[r] ? QStringLiteral("V") : QStringLiteral("F"),
                                       !esito.sbagliate[r],
                                       {},
                                       {},
                                       {}};
    // Returns whether the archive accepted the attempt.
    return archive_
        .recordAttempt(nomeAlunno,
                       questionario.valori(esito.giustiConoscenze, esito.giustiComprensione,
                                           percentuale(esito.giusti(), Righe)) +
                           totali.valori(totali_.giustiConoscenze, totali_.giustiComprensione,
                                         percentuale(totali_.giusti(), totali_.su())),
                       {questionario.data, totali.data}, tentativo)
        .ok();
}
