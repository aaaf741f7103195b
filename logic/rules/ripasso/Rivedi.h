// "Rivedi gli errori": each item the pupil got wrong, with the right answer and the lesson
// passage that supports it, in the words the review shows and reads aloud.
#pragma once

#include "rules/questionario/EsercizioQuestionario.h"

#include <QList>
#include <QString>

#include <optional>

// Where the lessons answer an item: a lesson page, 1 to 19 as the pager counts, and the passage.
struct PassaggioDiLezione {
    int pagina = 0;
    QString titolo; // the page's title
    QString passaggio;
};

// The passage that answers the item; none where no passage is known for it.
std::optional<PassaggioDiLezione> passaggioDi(const QString& voce);

struct Errore {
    QString voce;
    QString testo;          // the item as the pupil read it
    QString rispostaGiusta; // "VERO", "FALSO"
    std::optional<PassaggioDiLezione> lezione;
};

// The statements of the scored questionnaire answered wrongly, in the order shown.
QList<Errore> erroriQuestionario(const EsercizioQuestionario& esercizio,
                                 const EsercizioQuestionario::Esito& esito);

// The review as it is read aloud: each item, its right answer and its passage.
QString testoDaLeggere(const QList<Errore>& errori);
