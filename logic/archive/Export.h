// Gathers a class's results from several computers on one removable disk: the local archive is
// merged into the export database of the chosen folder (this computer's earlier copies of its
// pupils replaced, other computers' rows kept), all or nothing, and a spreadsheet copy of the
// merged table is written beside it.
#pragma once

#include <QString>

class SqliteArchive;

class Export {
public:
    static QString databaseName() { return QStringLiteral("exportzantoria.sqlite"); }
    static QString csvName() { return QStringLiteral("exportzantoria.csv"); }

    enum class Result {
        Done,
        CannotRead,  // no usable folder or export file, or nothing to export
        CannotWrite, // the disk refused the writes; it is left as it was
    };
    struct Outcome {
        Result result = Result::CannotRead;
        int pupils = 0; // local pupils copied
        QString detail; // what the engine or the file system said
    };

    explicit Export(SqliteArchive& archive);

    Outcome esporta(const QString& folder);
    // The message that tells the user the outcome.
    static QString messaggio(const Outcome& outcome, const QString& folder);

    // The folder the chooser opens on: the user's removable media, or else the home folder.
    static QString cartellaIniziale(const QString& home, const QString& user);

    // Makes the copy fail once the export table would hold more than this many rows, so that
    // tests can break an export in the middle. 0: no limit.
    void setRowLimit(int rows) { rowLimit_ = rows; }

private:
    SqliteArchive& archive_;
    int rowLimit_ = 0;
};
