// "Rivedi gli errori": each item the pupil got wrong, with the right answer and the lesson
// passage that supports it, in the words the review shows and reads aloud.
#pragma once

#include "rules/questionario/EsercizioQuestionario.h"

#include <QList>
#include <QString>

#include <optional>

struct Risposta;

// Where the lessons answer an item: a lesson page, a protagonist's text on the market schema, or,
// for a statistics question read off its table, the table's own note.
struct PassaggioDiLezione {
    enum class Fonte { Lezione, Protagonista, Tabella };
    Fonte fonte = Fonte::Lezione;
    // Lezione: the page, 1 to 19 as the pager counts; Protagonista: the schema's panel, 0 to 7.
    int pagina = 0;
    QString titolo; // the page's or the protagonist text's title
    QString passaggio;
};

// The passage that answers the item; none where no passage is known for it.
std::optional<PassaggioDiLezione> passaggioDi(const QString& voce);

struct Errore {
    QString voce;
    QString testo;          // the item as the pupil read it
    QString rispostaGiusta; // "VERO", "FALSO", a sector, a protagonist, a country
    QString rispostaData;   // what the pupil chose, where it says more than "wrong"
    std::optional<PassaggioDiLezione> lezione;
};

// The statements of the scored questionnaire answered wrongly, in the order shown.
QList<Errore> erroriQuestionario(const EsercizioQuestionario& esercizio,
                                 const EsercizioQuestionario::Esito& esito);

// The items of a drill or of the statistics exercise answered wrongly in a run, each once, in the
// order first missed.
QList<Errore> erroriDelGiro(const QList<Risposta>& risposte);

// The review as it is read aloud: each item, its right answer and its passage.
QString testoDaLeggere(const QList<Errore>& errori);
