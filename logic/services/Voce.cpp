/*
 * Voce tracks whether the speech engine is starting, ready or absent, and Lettura reads a text
 * aloud through it one sentence at a time. frasi splits the text into trimmed sentence spans, and
 * leggi takes the voice and says the first one. Each detto from the voice moves on to the next
 * sentence until the last, and a presa by another reader stops this one. cambiata follows each
 * change of state or sentence so the screen can highlight corrente().
 */
#include "services/Voce.h"

namespace {
bool fineFrase(QChar c) {
    return c == '.' || c == '!' || c == '?' || c == QChar(0x2026);
}
bool chiusura(QChar c) {
    return c == '"' || c == '\'' || c == ')' || c == QChar(0x00BB) || c == QChar(0x201D) ||
           c == QChar(0x2019);
}
bool aCapo(QChar c) {
    return c == '\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}
} // namespace

void Voce::avvia() {
    // Repeated calls while starting or ready do nothing; after Assente the engine is started
    // again.
    if (stato_ == Stato::Avvio || stato_ == Stato::Pronta)
        return;
    stato_ = Stato::Avvio;
    avviaMotore();
}

void Voce::risposta(bool pronta) {
    stato_ = pronta ? Stato::Pronta : Stato::Assente;
    emit disponibilita(pronta);
}

QList<Lettura::Frase> Lettura::frasi(const QString& testo) {
    QList<Frase> out;
    // Spans are trimmed of spaces and kept only when they hold a letter or digit, so a line of
    // dots alone gives no sentence.
    auto aggiungi = [&](int da, int a) {
        while (da < a && testo[da].isSpace())
            ++da;
        while (a > da && testo[a - 1].isSpace())
            --a;
        for (int i = da; i < a; ++i)
            if (testo[i].isLetterOrNumber()) {
                out.append({da, a - da});
                return;
            }
    };
    int inizio = 0;
    const int n = int(testo.size());
    for (int i = 0; i < n; ++i) {
        if (aCapo(testo[i])) {
            aggiungi(inizio, i);
            inizio = i + 1;
        } else if (fineFrase(testo[i])) {
            int fine = i + 1;
            while (fine < n && (fineFrase(testo[fine]) || chiusura(testo[fine])))
                ++fine;
            // A lower-case word after the mark goes on with the sentence ("basta...» e andò").
            int dopo = fine;
            while (dopo < n && testo[dopo].isSpace() && !aCapo(testo[dopo]))
                ++dopo;
            const bool continua = dopo < n && testo[dopo].isLower();
            // A mark ends a sentence only before a space or the end: "Ciao! Come stai?" gives (0,
            // 5) and (6, 10), while "3.5" is not split.
            if ((fine == n || testo[fine].isSpace()) && !continua) {
                aggiungi(inizio, fine);
                inizio = fine;
                i = fine - 1;
            }
        }
    }
    // The last sentence may lack a closing mark.
    aggiungi(inizio, n);
    return out;
}

Lettura::Lettura(Voce& voce, QObject* parent)
    : QObject(parent)
    , voce_(voce) {
    connect(&voce_, &Voce::detto, this, &Lettura::avanti);
    connect(&voce_, &Voce::presa, this, [this](QObject* lettore) {
        // Another reader took the voice: this one only resets its own state and leaves the voice
        // to the new reader.
        if (lettore == this || stato_ == Stato::Ferma)
            return;
        stato_ = Stato::Ferma;
        indice_ = -1;
        emit cambiata();
    });
}

void Lettura::leggi(const QString& testo) {
    testo_ = testo;
    frasi_ = frasi(testo);
    indice_ = 0;
    if (frasi_.isEmpty()) {
        ferma();
        return;
    }
    voce_.prendi(this);
    stato_ = Stato::Legge;
    diCorrente();
    emit cambiata();
}

void Lettura::pausa() {
    if (stato_ != Stato::Legge)
        return;
    stato_ = Stato::Pausa;
    // indice_ is kept, so riprendi says the same sentence again from its start.
    voce_.ferma();
    emit cambiata();
}

void Lettura::riprendi() {
    if (stato_ != Stato::Pausa)
        return;
    voce_.prendi(this);
    stato_ = Stato::Legge;
    diCorrente();
    emit cambiata();
}

void Lettura::ferma() {
    const bool cambia = stato_ != Stato::Ferma;
    if (cambia)
        voce_.ferma();
    stato_ = Stato::Ferma;
    indice_ = -1;
    if (cambia)
        emit cambiata();
}

std::optional<Lettura::Frase> Lettura::corrente() const {
    if (stato_ == Stato::Ferma || indice_ < 0 || indice_ >= frasi_.size())
        return std::nullopt;
    return frasi_[indice_];
}

void Lettura::avanti() {
    // Another reader's sentence ended, or ours after a stop: not ours to follow.
    if (stato_ != Stato::Legge)
        return;
    if (++indice_ >= frasi_.size()) {
        ferma();
        return;
    }
    diCorrente();
    emit cambiata();
}

void Lettura::diCorrente() {
    const Frase f = frasi_[indice_];
    voce_.di(testo_.mid(f.inizio, f.lunghezza));
}
