// The one place that tells the user what became of the results archive: a file that cannot be
// opened, a write refused, another program holding the archive (asked whether to try again),
// and results kept away from perzantoria because it cannot be written.
#pragma once

#include "archive/ArchiveLocation.h"
#include "archive/ClassArchive.h"
#include "archive/SqliteArchive.h"

#include <memory>

class Dialogs;

// The archive as the screens use it: each write goes to the store, and a refusal is told here.
class ReportingArchive final : public ResultsArchive {
public:
    ReportingArchive(ResultsArchive& store, Dialogs& dialogs);

    Outcome createRow(const QString& nome, int indice) override;
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override;
    Outcome recordAttempt(const QString& nome, const QList<FieldValue>& values,
                          const QStringList& dateFields, const Tentativo& tentativo) override;
    // The screen that erases asks and tells for itself.
    Outcome erase(const QString& nome) override { return store_.erase(nome); }
    Read<QStringList> names() const override { return store_.names(); }
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override {
        return store_.row(nome);
    }
    Read<QList<ArchiveRow>> rows() const override { return store_.rows(); }
    QString location() const override { return store_.location(); }
    Source source() const override { return store_.source(); }

private:
    void tellNotice();
    template <class Write> Outcome reported(const Write& write);

    ResultsArchive& store_;
    Dialogs& dialogs_;
};

QString openFailureMessage(SqliteArchive::OpenError error, const QString& path);
QString writeFailureMessage(const ResultsArchive::Outcome& outcome, const QString& location);
// Why the results could not be read now, so that a failed read never passes for a missing pupil
// or an empty class.
QString readFailureMessage(const ResultsArchive::Outcome& outcome, const QString& location);
void tellReadFailure(const ResultsArchive::Outcome& outcome, const QString& location,
                     Dialogs& dialogs);
// What a read found; when the archive could not be read the user is told why, and the value is
// empty.
template <typename T>
T readOrTell(ResultsArchive::Read<T> read, const ResultsArchive& archive, Dialogs& dialogs) {
    if (!read.ok())
        tellReadFailure(read, archive.location(), dialogs);
    return std::move(read.value);
}

// Opens the archive; while another program holds it, or its folder cannot be written, the user
// may try again. False, with the user told, when the program cannot go on.
bool openArchive(SqliteArchive& archive, const QString& path, Dialogs& dialogs);

// Tells the user, once at start-up, that perzantoria could not be written and where results go.
void reportArchiveFolder(const ArchiveFolder& chosen, const QString& localFolder, Dialogs& dialogs);

// The class server this computer records on, when one is configured: started, with what waits
// sent, and anything the user must know told. Null without configuration. schema: the class
// whose file is open in local.
std::unique_ptr<ClassArchive> startClassServer(SqliteArchive& local, Today& today,
                                               const QString& dataFolder, Dialogs& dialogs,
                                               const QString& schema);
