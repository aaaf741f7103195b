// Gathers a class's results from several computers on one removable disk: the local archive is
// merged into the export database of the chosen folder, all or nothing, and a spreadsheet copy
// of the merged table is written beside it. A row replaces another only when it is the same
// pupil's (same nome and indice) and newer by time, group by group; no other row is ever
// dropped, so every computer's pupils stay.
//
// The disk is not trusted: the export writes only regular files of its own names inside the
// folder and never through a link, refuses an export file it cannot vouch for (damaged, with
// triggers, a table that is not the plain results table) and bounds the engine's work on it.
// A new export file and the spreadsheet are written under temporary names and put in place only
// once complete, so a killed export leaves the disk as it was or with a hot journal that the
// next export rolls back. run() may run on any thread; cancel() may be called from another.
//
// A lab on a class server exports the whole class from the server instead: its rows are read
// into a private file first, and that file is merged as a computer's archive is.
#pragma once

#include "archive/ResultsArchive.h"

#include <QString>

#include <atomic>
#include <functional>

class Export {
public:
    static QString databaseName() { return QStringLiteral("exportzantoria.sqlite"); }
    static QString csvName() { return QStringLiteral("exportzantoria.csv"); }
    // The names under which the next copies are written before they replace the old ones.
    static QString databaseTempName() { return databaseName() + QStringLiteral(".tmp"); }
    static QString csvTempName() { return csvName() + QStringLiteral(".tmp"); }
    // Tables the export file keeps beside tabzantoria: when each group of a row was recorded
    // (by nome, indice and date field), and the count of exports that wrote the file. The
    // spreadsheet's heading names the export it belongs to, so a copy left behind by an export
    // stopped between the two files shows it.
    static QString timesTable() { return QStringLiteral("tempiesportati"); }
    static QString generationsTable() { return QStringLiteral("esportazioni"); }
    // Every answer and every attempt of the merged archives, each kept once however often it is
    // exported; an answer given in a review, outside an attempt, is marked ripasso.
    static constexpr const char* answersTable() { return "rispostesportate"; }
    static constexpr const char* attemptsTable() { return "tentativiesportati"; }
    static QString generationMark(qint64 generation) {
        return QStringLiteral("esportazione n. %1").arg(generation);
    }

    enum class Result {
        Done,
        CannotRead,    // no usable folder or export file, or nothing to export
        CannotWrite,   // the disk refused the writes; it is left as it was
        NotKept,       // the export file did not keep what was copied; rolled back
        Cancelled,     // the user stopped it before the commit; the disk is left as it was
        CsvNotWritten, // the results are on the disk, their spreadsheet copy is not
    };
    // Why the disk was refused or could not be written, so that the message names it.
    enum class Cause {
        None,
        NoFolder,      // the folder is missing or cannot be opened
        Link,          // one of the export's names is a link
        Fifo,          // one of the export's names is a FIFO
        NotAFile,      // a folder, a device or a socket under one of the export's names
        Locked,        // another program holds the export file
        Damaged,       // the export file is damaged
        WriteAheadLog, // the export file keeps its changes in a log beside it
        SuperJournal,  // a journal on the disk names another file to delete
        Trigger,       // the export file holds triggers
        NotResults,    // the export file holds other tables than the export's
        Constraint,    // a rule of the export file's table refuses the copied rows
        TooMuchWork,   // checking or merging the export file takes too long
        DiskFull,
        ReadOnly, // the disk takes no writes
        NothingToExport,
        ClassNotRead, // the class could not be read from the server
        Other,
    };
    struct [[nodiscard]] Outcome {
        Result result = Result::CannotRead;
        Cause cause = Cause::None;
        QString file;   // the file or folder the cause is about
        int pupils = 0; // local pupils copied
        QString detail; // what the engine or the file system said
        // The class from the server, or this computer's archive (also when the server did not
        // answer).
        ResultsArchive::Source source = ResultsArchive::Source::File;
        QString serverDetail; // what the server said when it did not answer
    };

    // Where an export has got to, for a progress display; cancellable is false from the moment
    // the commit starts.
    using Progress = std::function<void(int percent, bool cancellable)>;
    // The moments a test may act on the disk or cancel, to reproduce what a user or a failing
    // disk does at that point.
    enum class Stage { Merged, CsvWritten, Committed };
    using StageHook = std::function<void(Stage)>;

    explicit Export(const QString& archivePath);

    // Exports the class from the server of this libpq connection string, from the schema of the
    // class whose archive this is, read on the export's thread; when it does not answer, the
    // local archive is exported.
    void setServer(const QString& connection, const QString& schema = QStringLiteral("public")) {
        server_ = connection;
        serverSchema_ = schema;
    }

    // Each class keeps its own folder on the disk, made when first needed; none: the disk's
    // own folder, as before classes.
    void setClasse(const QString& classe) { classe_ = classe; }

    // folder: the disk, or the folder chosen on it.
    Outcome run(const QString& folder);
    // Asks a running export to stop; ignored once its commit has started.
    void cancel() { cancel_ = true; }
    void setProgress(Progress progress) { progress_ = std::move(progress); }
    void setStageHook(StageHook hook) { stageHook_ = std::move(hook); }

    // The message that tells the user the outcome.
    static QString message(const Outcome& outcome, const QString& folder);

    // The folder the chooser opens on: the user's removable media, or else the home folder.
    static QString startFolder(const QString& home, const QString& user);

    // Makes the copy fail once the export table would hold more than this many rows, so that
    // tests can break an export in the middle. 0: no limit.
    void setRowLimit(int rows) { rowLimit_ = rows; }
    // Replaces the bound on the engine's work, counted in thousands of its instructions, so
    // that tests can reach it with a small file. 0: the bound that the files' sizes give.
    void setWorkLimit(qint64 thousands) { workLimit_ = thousands; }

private:
    class Run;

    QString archivePath_;
    QString server_;
    QString serverSchema_;
    QString classe_;
    int rowLimit_ = 0;
    qint64 workLimit_ = 0;
    std::atomic<bool> cancel_ = false;
    Progress progress_;
    StageHook stageHook_;
};
