/*
 * Turns the results archive's outcomes into messages for the user. ReportingArchive wraps another
 * ResultsArchive and passes reads through unchanged. Each write goes through reported, which shows
 * any notice the store left and then either asks to retry or warns. The *FailureMessage functions
 * map each failure or open error to its own text, and the texts that end in a question are the
 * ones that openArchive and reported pair with Dialogs::ask. startClassServer decides from the
 * environment and setting files whether a class server is used, and shows what it reports on
 * start.
 */
#include "app/ArchiveReports.h"

#include "app/Services.h"

#include "archive/ServerConnection.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns a path into the absolute path with native separators, so that a relative archive path
// still names a findable file in a message.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

ReportingArchive::ReportingArchive(ResultsArchive& store, Dialogs& dialogs)
    : store_(store)
    , dialogs_(dialogs) {}

// takeNotice hands over whatever the store has queued. An empty notice means there is nothing to
// say, and no dialog opens.
void ReportingArchive::tellNotice() {
    const QString notice = store_.takeNotice();
    if (!notice.isEmpty())
        dialogs_.message(notice, Dialogs::Icon::Information);
}

// Repeats the write until it succeeds or the user stops. A Locked failure asks, and "yes" reruns
// the whole write. Any other failure warns once and returns. The failed outcome is returned as it
// is, so the caller still sees that nothing was saved.
template <class Write> ResultsArchive::Outcome ReportingArchive::reported(const Write& write) {
    for (;;) {
        const Outcome outcome = write();
        // The notice is shown before the outcome is examined, so a notice from a failed attempt
        // appears before the retry question.
        tellNotice();
        if (outcome.ok())
            return outcome;
        if (outcome.failure == Failure::Locked) {
            if (dialogs_.ask(writeFailureMessage(outcome, location())))
                continue;
            return outcome;
        }
        dialogs_.message(writeFailureMessage(outcome, location()), Dialogs::Icon::Warning);
        return outcome;
    }
}

ResultsArchive::Outcome ReportingArchive::createRow(const QString& nome, int indice) {
    // The lambda captures by reference and is called again on each retry, so every attempt uses
    // the same arguments.
    return reported([&] { return store_.createRow(nome, indice); });
}

ResultsArchive::Outcome ReportingArchive::record(const QString& nome,
                                                 const QList<FieldValue>& values,
                                                 const QStringList& dateFields) {
    return reported([&] { return store_.record(nome, values, dateFields); });
}

ResultsArchive::Outcome ReportingArchive::recordAttempt(const QString& nome,
                                                        const QList<FieldValue>& values,
                                                        const QStringList& dateFields,
                                                        const Tentativo& tentativo) {
    return reported([&] { return store_.recordAttempt(nome, values, dateFields, tentativo); });
}

// Only disk full, read-only and locked get texts that name the file. The Locked text ends in a
// question because reported shows it through ask.
QString writeFailureMessage(const ResultsArchive::Outcome& outcome, const QString& location) {
    const QString file = shown(location);
    switch (outcome.failure) {
    case ResultsArchive::Failure::DiskFull:
        return QStringLiteral("Il disco è pieno: non c'è spazio per registrare il risultato "
                              "nell'archivio dei risultati \"%1\".\nIl risultato non è stato "
                              "salvato: avvisa l'insegnante, che deve liberare spazio sul disco.")
            .arg(file);
    case ResultsArchive::Failure::ReadOnly:
        return QStringLiteral("L'archivio dei risultati \"%1\" non si può scrivere (il file è di "
                              "sola lettura oppure il disco non accetta scritture).\nIl risultato "
                              "non è stato salvato: avvisa l'insegnante.")
            .arg(file);
    case ResultsArchive::Failure::Locked:
        return QStringLiteral("L'archivio dei risultati \"%1\" è in uso da un altro programma: "
                              "il risultato non è ancora stato salvato.\nVuoi riprovare?")
            .arg(file);
    // These failures share the generic text. It carries the engine's detail instead of the file
    // name.
    case ResultsArchive::Failure::None:
    case ResultsArchive::Failure::Unreachable:
    case ResultsArchive::Failure::Damaged:
    case ResultsArchive::Failure::Other:
        break;
    }
    return QStringLiteral("Non riesco a registrare il risultato nell'archivio dei "
                          "risultati (%1).\nIl risultato non è stato salvato: "
                          "avvisa l'insegnante.")
        .arg(outcome.detail);
}

// Builds a reason only for Locked, Damaged (which names the file) and Unreachable. Every other
// failure gets the reason-less sentence.
QString readFailureMessage(const ResultsArchive::Outcome& outcome, const QString& location) {
    QString why;
    switch (outcome.failure) {
    case ResultsArchive::Failure::Locked:
        why = QStringLiteral("è in uso da un altro programma");
        break;
    case ResultsArchive::Failure::Damaged:
        why = QStringLiteral("il file \"%1\" è danneggiato").arg(shown(location));
        break;
    case ResultsArchive::Failure::Unreachable:
        why = QStringLiteral("il server della classe non risponde");
        break;
    case ResultsArchive::Failure::None:
    case ResultsArchive::Failure::DiskFull:
    case ResultsArchive::Failure::ReadOnly:
    case ResultsArchive::Failure::Other:
        break;
    }
    // For example, Unreachable gives "...adesso: il server della classe non risponde. Riprova..."
    // and Other gives the first form.
    QString text = why.isEmpty()
                       ? QStringLiteral("L'archivio dei risultati non si può leggere adesso: "
                                        "riprova tra poco o chiedi all'insegnante.")
                       : QStringLiteral("L'archivio dei risultati non si può leggere adesso: %1. "
                                        "Riprova tra poco o chiedi all'insegnante.")
                             .arg(why);
    // The engine's words are English; kept short, for the teacher.
    if (!outcome.detail.trimmed().isEmpty())
        text += QStringLiteral("\n\nDettagli: %1").arg(outcome.detail.simplified());
    return text;
}

void tellReadFailure(const ResultsArchive::Outcome& outcome, const QString& location,
                     Dialogs& dialogs) {
    dialogs.message(readFailureMessage(outcome, location), Dialogs::Icon::Warning);
}

// Locked and FolderReadOnly end in a question, and openArchive offers a retry for exactly those
// two. FolderReadOnly names the containing folder rather than the file.
QString openFailureMessage(SqliteArchive::OpenError error, const QString& path) {
    const QString file = shown(path);
    switch (error) {
    case SqliteArchive::OpenError::CannotCreate:
        return QStringLiteral("Non riesco a creare l'archivio dei risultati \"%1\". Controlla che "
                              "la cartella esista e che si possa scrivere.")
            .arg(file);
    case SqliteArchive::OpenError::Newer:
        return QStringLiteral("L'archivio dei risultati \"%1\" viene da una versione più recente "
                              "del programma: aggiorna il programma per usarlo. Il programma si "
                              "chiude senza modificarlo.")
            .arg(file);
    case SqliteArchive::OpenError::DuplicateNames:
        return QStringLiteral("Nell'archivio dei risultati \"%1\" lo stesso nome compare in più "
                              "righe, e ogni risultato aggiungerebbe altre righe. Il programma si "
                              "chiude senza modificarlo: avvisa l'insegnante.")
            .arg(file);
    case SqliteArchive::OpenError::Locked:
        return QStringLiteral("L'archivio dei risultati \"%1\" è in uso da un altro programma.\n"
                              "Vuoi riprovare?")
            .arg(file);
    case SqliteArchive::OpenError::FolderReadOnly:
        return QStringLiteral("La cartella \"%1\" dell'archivio dei risultati non si può "
                              "scrivere, e senza di essa i risultati non si possono registrare.\n"
                              "Vuoi riprovare?")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case SqliteArchive::OpenError::CannotWrite:
        return QStringLiteral("L'archivio dei risultati \"%1\" non si può scrivere (il file è di "
                              "sola lettura oppure il disco non accetta scritture). Il programma "
                              "si chiude senza modificarlo.")
            .arg(file);
    // NotAnArchive and any unknown error fall through to the "not valid or damaged" text.
    case SqliteArchive::OpenError::None:
    case SqliteArchive::OpenError::NotAnArchive:
        break;
    }
    return QStringLiteral("Il file \"%1\" non è un archivio dei risultati valido oppure è "
                          "danneggiato. Il programma si chiude senza modificarlo.")
        .arg(file);
}

// Calls open again after each "yes". It returns true on the first success. It returns false after
// a "no", or after one warning for an error that cannot be retried.
bool openArchive(SqliteArchive& archive, const QString& path, Dialogs& dialogs) {
    for (;;) {
        const SqliteArchive::OpenError error = archive.open(path);
        if (error == SqliteArchive::OpenError::None)
            return true;
        // Only these two conditions can clear while the program waits, so only they are worth
        // asking about.
        const bool retry = error == SqliteArchive::OpenError::Locked ||
                           error == SqliteArchive::OpenError::FolderReadOnly;
        if (!retry) {
            dialogs.message(openFailureMessage(error, path), Dialogs::Icon::Warning);
            return false;
        }
        if (!dialogs.ask(openFailureMessage(error, path)))
            return false;
    }
}

void reportArchiveFolder(const ArchiveFolder& chosen, const QString& localFolder,
                         Dialogs& dialogs) {
    // Says nothing unless the local folder was refused.
    if (!chosen.localRefused)
        return;
    dialogs.message(
        QStringLiteral("La cartella \"%1\" non si può scrivere: i risultati vengono "
                       "registrati nella cartella \"%2\".")
            .arg(QDir::toNativeSeparators(localFolder), QDir::toNativeSeparators(chosen.folder)),
        Dialogs::Icon::Information);
}

std::unique_ptr<ClassArchive> startClassServer(SqliteArchive& local, Today& today,
                                               const QString& dataFolder, Dialogs& dialogs,
                                               const QString& schema) {
    // The environment variable and the setting files in the data folder together give the
    // connection string and any warning.
    const ServerSetting setting = resolveServerSetting(qEnvironmentVariable("ZANTORIA_ARCHIVIO"),
                                                       serverSettingFiles(dataFolder));
    if (!setting.message.isEmpty())
        dialogs.message(setting.message, Dialogs::Icon::Warning);
    // An empty connection means no class server is configured. The caller gets null and records
    // only locally.
    if (setting.connection.isEmpty())
        return nullptr;
    auto archive =
        std::make_unique<ClassArchive>(local, today, setting.connection, ServerSchema(schema));
    // A server that cannot be used leaves a notice, told here.
    (void)archive->start();
    const QString notice = archive->takeNotice();
    if (!notice.isEmpty())
        dialogs.message(notice, Dialogs::Icon::Warning);
    return archive;
}
