// The rules of the questionnaires: loading one from the bank, the shuffle within each half,
// scoring knowledge and comprehension apart, the totals of the whole run, and the one write of
// the questionnaire's group and the totals group to the archive.
#pragma once

#include "data/BancaDomande.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class Random;
class ResultsArchive;

class EsercizioQuestionario {
public:
    static constexpr int Righe = 10;
    static constexpr int Meta = 5;

    // The pupil's answer of each displayed row: true V, false F, empty when neither is ticked.
    using Risposte = std::array<std::optional<bool>, Righe>;

    struct [[nodiscard]] Esito {
        int giustiConoscenze = 0;
        int giustiComprensione = 0;
        // The rows answered wrongly, to mark them for the pupil.
        std::array<bool, Righe> sbagliate{};
        // What the pupil answered on each row, kept with the result.
        std::array<bool, Righe> date{};

        int giusti() const { return giustiConoscenze + giustiComprensione; }
    };

    // Every questionnaire scored since the program started, repeated ones included.
    struct Totali {
        int giustiConoscenze = 0;
        int suConoscenze = 0;
        int giustiComprensione = 0;
        int suComprensione = 0;

        int giusti() const { return giustiConoscenze + giustiComprensione; }
        int su() const { return suConoscenze + suComprensione; }
    };

    static const Questionario* perNome(const QString& nome);
    static const Questionario* perVoce(const QString& voce);

    // A random order of the five slots of one half: each draw picks uniformly among the slots
    // still free, so every order is equally likely and the draws always end.
    static std::array<int, Meta> ordineCasuale(Random& random);

    EsercizioQuestionario(Random& random, ResultsArchive& archive);

    // Loads and shuffles the named questionnaire; an unknown name changes nothing.
    bool carica(const QString& nome);
    const Questionario* caricato() const { return caricato_; }
    QString nome() const;
    QString titolo() const;
    // The statement shown in row r (0 to 9) and its right answer (true V).
    QString riga(int r) const;
    bool chiave(int r) const { return chiave_.at(r); }
    // The stable id of the statement shown in row r.
    QString voce(int r) const;

    static int senzaRisposta(const Risposte& risposte);
    // Scores the loaded questionnaire and adds it to the totals; nothing when no questionnaire
    // is loaded or a row is unanswered.
    std::optional<Esito> correggi(const Risposte& risposte);
    const Totali& totali() const { return totali_; }
    // Writes the questionnaire's group and the totals group in one edit of the pupil's row, with
    // the answer given to each statement.
    bool registra(const QString& nomeAlunno, const Esito& esito);

private:
    Random& random_;
    ResultsArchive& archive_;
    const Questionario* caricato_ = nullptr;
    // Row r shows statement ordine_[r] of the bank.
    std::array<int, Righe> ordine_{};
    std::array<bool, Righe> chiave_{};
    Totali totali_;
};
