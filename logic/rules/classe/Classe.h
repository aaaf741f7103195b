// The teacher's view of the whole class: every pupil's latest result of every exercise group,
// read from the local archive, from an export file gathered from several computers, or from any
// list of rows, with the bands, counts and averages the class table shows.
#pragma once

#include "archive/PreferenzeAlunno.h"
#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "rules/ChartData.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>

// How a result reads at a glance: below 50 weak, 50 to 79 middle, 80 and over good.
enum class Fascia { Nessuna, Debole, Media, Buona };
Fascia fascia(int percentuale);

// One pupil's latest result of one exercise group.
struct CellaClasse {
    bool fatto = false;
    int percentuale = 0;
    int giusti = 0;
    int sbagli = 0;
    QDate data;
    // A timed drill's result obtained with extra time.
    TempoDisteso tempo = TempoDisteso::Normale;
};

struct AlunnoClasse {
    QString nome;
    // One per exercise group, in the groups' order.
    QList<CellaClasse> celle;
};

// What a column of the table sums up.
struct RiepilogoColonna {
    int alunni = 0; // pupils who did the exercise
    int media = 0;  // their average percentage, rounded; 0 when none did it
};

// How many pupils scored in each tenth of the scale: 0-9, 10-19, ..., 90-100.
using Distribuzione = std::array<int, 10>;

// Where a questionnaire's class remembers and where it understands: the average share of right
// knowledge statements and of right comprehension statements, in %.
struct ConoscenzeComprensione {
    int colonna = 0;
    int alunni = 0;
    int conoscenze = 0;
    int comprensione = 0;
};

// Where the rows come from, or why they could not be read.
struct [[nodiscard]] LetturaClasse {
    QList<ArchiveRow> righe;
    QString errore; // empty when the rows were read
    QString avviso; // what was read but shortened, for the teacher
    // The answers the file keeps, if any: an older file has none.
    RisposteClasse risposte;
    bool ok() const { return errore.isEmpty(); }
};

class Classe {
public:
    // A results file is anyone's file: what it may hold is bounded before it is read. Longer
    // names and texts are cut, a longer value or more rows refuse the file.
    static constexpr int MaxTesto = 200;
    static constexpr int MaxValore = 1024 * 1024;
    static constexpr qint64 MaxRighe = 20'000;
    // A file with more answers is shown without them.
    static constexpr qint64 MaxRisposte = 5'000'000;
    static constexpr int AttesaScrittoreMs = 1000;

    // Every row of a results file (the local archive or an export file), never changed; a file
    // that is not a results file, is damaged, is being written or is too large gives the
    // message that says so. It may take a while: call it off the window's thread.
    static LetturaClasse leggiFile(const QString& path);
    // Only the answers to the single items of a results file, such as this computer's archive
    // while the program holds it open; off the window's thread too.
    static LetturaClasse leggiRisposte(const QString& path);

    // An export file may hold a name more than once (the same pupil on two computers): the
    // pupil gets one row, and each exercise its newest result by date.
    explicit Classe(const QList<ArchiveRow>& righe);

    static int colonne();
    // The exercise group's printout label, and the short one a narrow column shows.
    static QString intestazione(int colonna);
    static QString intestazioneBreve(int colonna);
    static bool questionario(int colonna);
    // What a result is made of, in the words of its exercise: a questionnaire's right knowledge
    // and comprehension statements, another exercise's right and wrong answers.
    static QString dettaglio(int colonna, const CellaClasse& cella);

    const QList<AlunnoClasse>& alunni() const { return alunni_; }
    // Marks the timed drills' results obtained with extra time. The marks are kept in the file
    // of the computer the pupil worked on.
    void segnaTempi(const QHash<QString, SegniTempo>& segni);

    // The rows whose name contains filtro (any letter case), in stored order.
    QList<int> filtra(const QString& filtro) const;
    // Sorts rows by a column's percentage (pupils who did not do it last in either order), or
    // by name for column -1; ties keep their order.
    void ordina(QList<int>& righe, int colonna, Qt::SortOrder ordine) const;
    RiepilogoColonna riepilogo(int colonna, const QList<int>& righe) const;
    Distribuzione distribuzione(int colonna, const QList<int>& righe) const;
    // One per questionnaire, in the columns' order.
    QList<ConoscenzeComprensione> conoscenzeComprensione(const QList<int>& righe) const;
    // The charts of the screen and the report.
    ChartData graficoDistribuzione(int colonna, const QList<int>& righe) const;
    ChartData graficoConoscenzeComprensione(const QList<int>& righe) const;

    // The table for a spreadsheet: UTF-8 with its byte order mark, each exercise's percentage
    // and date, then an empty row and the summary rows.
    QByteArray csv(const QList<int>& righe) const;

private:
    QList<AlunnoClasse> alunni_;
};
