// One export, from the first look at the folder to the files put in place, as a row of steps:
// each step either lets the next one go on or ends the export with its outcome.
#pragma once

#include "archive/ClassRead.h"
#include "archive/Export.h"

#include <QDir>

#include <optional>

#include <sqlite3.h>

class Export::Run {
public:
    Run(Export& owner, const QString& folder);
    ~Run() { closeDatabase(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Outcome go();

private:
    // No value: the export goes on.
    using Step = std::optional<Outcome>;
    // Only regular files, or nothing, under the export's names; what an interrupted export
    // left is removed.
    Step checkFolder();
    // The class from the server when there is one.
    Step readSource();
    // The export file (or a new one under its temporary name) opened, checked, with the
    // archive to merge attached.
    Step openTarget();
    // The merge's transaction begun on a plain results table.
    Step beginMerge();
    // This computer's rows merged, newer groups in place of older ones, and the spreadsheet
    // copy written.
    Step mergeRows();
    Step commit();
    // The new files under their own names.
    Outcome putInPlace();

    static int onProgress(void* self);
    bool openDatabase(const QString& path);
    void closeDatabase();
    bool exec(const QString& sql);
    // The first column of the first row, or -1.
    qint64 number(const QString& sql);
    bool acceptableTable(bool& create);
    // Whether a side table of the export file is missing (then made) or exactly the columns
    // given, a plain table.
    bool sideTable(const QString& name, const QStringList& columns, const QStringList& create);
    // Where the merged archive keeps its instants: its own table, or an empty one when it is
    // older than the instants.
    bool findLocalTimes();
    // Done, or why the merge failed.
    Result merge();
    // The groups of the export's rows that this computer's newer results replace.
    bool takeNewerGroups(qint64& taken);
    // This computer's pupils the export file does not have yet.
    bool addNewRows(qint64& added);
    // This computer's answers and attempts the export file does not have yet; an archive
    // older than the answers has none.
    bool addAnswers();
    bool writeCsv();
    // The cause is the engine's last error unless given.
    Outcome fail(Result result, const QString& detail = QString(), Cause cause = Cause::None,
                 const QString& file = QString());
    // The cause a failed system call gives.
    static Cause systemCause();
    // What is under a name that is not a regular file.
    static Cause kindOf(const QString& path);
    Cause engineCause() const;
    void progress(int percent, bool cancellable);
    void stage(Stage s);
    QString engineError() const;

    Export& owner_;
    QString folder_;
    QDir dir_;
    QString database_, databaseTemp_, csv_, csvTemp_;
    // The archive merged into the export file: this computer's, or the class read from the
    // server into a private folder.
    QString source_;
    ClassRead classRead_;
    ResultsArchive::Source origin_ = ResultsArchive::Source::File;
    QString target_;
    sqlite3* db_ = nullptr;
    bool newDatabase_ = false; // written under the temporary name
    bool csvStarted_ = false;
    bool inTransaction_ = false;
    bool committing_ = false;
    bool cancelled_ = false;
    bool exhausted_ = false;
    qint64 ticks_ = 0;
    qint64 budget_ = 0;
    int pupils_ = 0;
    qint64 generation_ = 0;
    QString localTimes_;
};
