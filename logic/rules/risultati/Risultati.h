// What the results screen shows: the four grids' layout and contents read from the archive,
// the search key, and which pupil is on show (for printing).
#pragma once

#include "archive/PreferenzeAlunno.h"
#include "archive/ResultsArchive.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class Risultati {
public:
    // One grid: its headers, row labels and, per data row, the archive positions of the four
    // fields shown in columns 1 to 4.
    struct Griglia {
        QStringList intestazioni;
        QStringList etichette;
        QList<std::array<int, 4>> campi;
        // What column 4 shows when the pupil is missing ("" or "0").
        QString dataMancante;
        QString messaggio;
        int righe() const { return static_cast<int>(etichette.size()) + 1; }
    };
    // The grids in the order a refresh or a search fills them: the questionnaires, the
    // statistical tables, the sectors and the protagonists.
    static const std::array<Griglia, 4>& griglie();

    // A stored value as a grid cell: plain decimal number, short date, and for a missing value
    // "0" in the score columns (1 to 3) and nothing in the date column (4).
    static QString testoCella(const QVariant& value, int column);
    // Surname and name trimmed and joined by one blank, in capitals; empty when both are empty.
    static QString chiave(const QString& cognome, const QString& nome);

    // A grid's cells, header row and label column included. When the archive could not be
    // read the values stay empty, since nothing is known of them.
    struct [[nodiscard]] Riempimento {
        bool trovato = false;
        QList<QStringList> celle;
        ResultsArchive::Outcome lettura;
        // A refresh fills the four grids from four reads of the same row: a failed read is to be
        // told with the first grid that meets it, not four times.
        bool daDire = false;
    };

    explicit Risultati(ResultsArchive& archive);

    // Fills one grid for a key; a missing pupil gets the not-found values (the screen then
    // shows the grid's message). tipo is what tipoNome becomes when the pupil is found. The
    // first grid of griglie() starts a refresh.
    Riempimento riempi(const Griglia& griglia, const QString& key, const QString& tipo);

    // The date cell of a timed drill's result obtained with extra time gets the short mark.
    // True when a mark was set.
    static bool segnaTempoDisteso(const Griglia& griglia, Riempimento& riempimento,
                                  const SegniTempo& segni);

    // The archive's name that a search key stands for, whatever its letter case and Unicode
    // normal form ("Anonimo", a letter typed with a combining accent); the key itself when no
    // name matches.
    QString nomeInArchivio(const QString& key) const;

    // The name printing looks up, by tipoNome.
    QString nomeDaStampare(const QString& nomeAlunno) const;

    QString nomeCercato;
    QString tipoNome;

private:
    ResultsArchive& archive_;
    bool guastoDetto_ = false;
};
