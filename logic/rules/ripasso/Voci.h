// What the pupil's review stands on: a stable id for every item a pupil answers, and the
// exercises that answers are kept for. An id comes from the data's own numbering (a
// questionnaire's name and its statement's place in the bank, a table's procedure and its
// question's place, a game's item number), never from the order shown or the wording, so an
// answer stays tied to its item when a questionnaire is shuffled or a text is corrected.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace voci {

// "q.Azantoria.7": statement 7 (1 to 10) of the named questionnaire of the bank.
QString questionario(std::string_view nome, int numero);
// "s.suppoppil.3": question 3 of the statistical table with that procedure.
QString statistica(std::string_view procedura, int numero);
// "c.12": item 12 (1 to 80) of the classification game.
QString classificazione(int numero);
// "p.21": statement 21 (1 to 47) of the protagonists exercise.
QString protagonisti(int numero);

// The drills' answers as the reviews name them, by their codes less one: the sectors (1 to 3) and
// the protagonists (1 to 8).
const QStringList& nomiSettori();
const QStringList& nomiProtagonisti();

// Every item of every exercise, in the data's order.
QStringList tutte();

// The exercise an answer belongs to, as the answers tables name it: a questionnaire by its
// group of fields ("lavoro"), the other exercises by these.
inline constexpr char Statistiche[] = "statistiche";
inline constexpr char Classificazione[] = "classi";
inline constexpr char Protagonisti[] = "sistema";

} // namespace voci
