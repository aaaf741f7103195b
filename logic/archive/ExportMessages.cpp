/*
 * Turns an export's Outcome into the Italian text shown to the user, and picks the folder a file
 * dialog opens on. message chooses a sentence by Result and hands CannotRead and CannotWrite to
 * refusal, which chooses by Cause and names the file concerned. When the source fell back to the
 * local archive because the class server did not answer, a note saying so is put before the text,
 * even on success. Paths are shown with the platform's native separators.
 */
#include "archive/Export.h"

#include <QDir>
#include <QFileInfo>

// The first of /media/<user> and /run/media/<user> that exists as a folder wins; an empty user
// skips both, so the home folder is returned.
QString Export::startFolder(const QString& home, const QString& user) {
    for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QString folder = base + user;
        if (!user.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

namespace {

// What went wrong, naming the file and, where the user can act, what to do.
QString refusal(const Export::Outcome& outcome, const QString& database) {
    using Cause = Export::Cause;
    // The file the outcome names, or else the export database, so every message can quote a path.
    const QString file = outcome.file.isEmpty() ? database : QDir::toNativeSeparators(outcome.file);
    // Appended to most refusals; the NoFolder and NothingToExport texts go without it.
    const QString untouched = QStringLiteral(" Il disco è rimasto com'era.");
    const QString disk = QStringLiteral("chiavetta USB o altro disco rimovibile");
    switch (outcome.cause) {
    case Cause::NoFolder:
        return QStringLiteral("La cartella \"%1\" non esiste o non si può aprire. Controlla che la "
                              "%2 sia inserita e scegli di nuovo la cartella.")
            .arg(file, disk);
    case Cause::Link:
        return QStringLiteral("\"%1\" è un collegamento a un altro file: l'esportazione non scrive "
                              "attraverso i collegamenti.")
                   .arg(file) +
               untouched;
    case Cause::Fifo:
        return QStringLiteral("\"%1\" non è un file ma una coda (FIFO): l'esportazione non la "
                              "usa.")
                   .arg(file) +
               untouched;
    case Cause::NotAFile:
        return QStringLiteral("\"%1\" non è un file normale (è una cartella o un dispositivo): "
                              "l'esportazione non lo usa.")
                   .arg(file) +
               untouched;
    case Cause::Locked:
        return QStringLiteral("Il file \"%1\" è usato da un altro programma. Chiudi l'altro "
                              "programma e riprova.")
                   .arg(file) +
               untouched;
    // This and the other causes that point at a foreign file ask the user to move it aside or use
    // another disk, since the export will not touch it.
    case Cause::Damaged:
        return QStringLiteral("Il file \"%1\" è danneggiato o non è un file di esportazione dei "
                              "risultati. Spostalo altrove o usa un'altra %2, poi riprova.")
                   .arg(file, disk) +
               untouched;
    case Cause::WriteAheadLog:
        return QStringLiteral(
                   "Il file \"%1\" è stato modificato da un altro programma in un "
                   "modo (registro WAL) che l'esportazione non accetta. Spostalo altrove "
                   "o usa un'altra %2.")
                   .arg(file, disk) +
               untouched;
    case Cause::SuperJournal:
        return QStringLiteral("Il file \"%1\" chiede di cancellare un altro file: l'esportazione "
                              "non lo usa. Spostalo altrove o usa un'altra %2.")
                   .arg(file, disk) +
               untouched;
    case Cause::Trigger:
        return QStringLiteral("Il file \"%1\" contiene comandi automatici (trigger) che potrebbero "
                              "cambiare i risultati copiati: l'esportazione non lo usa.")
                   .arg(file) +
               untouched;
    case Cause::NotResults:
        return QStringLiteral("Il file \"%1\" contiene tabelle diverse da quelle dei risultati: "
                              "l'esportazione non lo usa. Spostalo altrove o usa un'altra %2.")
                   .arg(file, disk) +
               untouched;
    case Cause::Constraint:
        return QStringLiteral("Il file \"%1\" ha una regola (vincolo) che rifiuta i risultati "
                              "copiati: l'esportazione è stata annullata.")
                   .arg(file) +
               untouched;
    case Cause::TooMuchWork:
        return QStringLiteral("Il file \"%1\" richiede troppo lavoro per essere controllato: "
                              "potrebbe essere danneggiato. Spostalo altrove o usa un'altra %2.")
                   .arg(file, disk) +
               untouched;
    case Cause::DiskFull:
        // Both %1 markers take the same argument, so a single arg call names the disk twice.
        return QStringLiteral("La %1 è piena: libera spazio o usa un'altra %1, poi riprova.")
                   .arg(disk) +
               untouched;
    case Cause::ReadOnly:
        return QStringLiteral("Sulla %1 non si può scrivere (è protetta o in sola lettura): "
                              "sbloccala o usa un'altra %1, poi riprova.")
                   .arg(disk) +
               untouched;
    case Cause::NothingToExport:
        // Here file is the source archive, because fail passes source_ as the file for this cause.
        return QStringLiteral("Non ci sono risultati da esportare: nessun alunno è registrato in "
                              "\"%1\".")
            .arg(file);
    case Cause::ClassNotRead:
        // No file is named: the failure lies with the server, not with the disk.
        return QStringLiteral("Non è stato possibile leggere i risultati della classe dal "
                              "server.") +
               untouched;
    // None and Other get the generic write failure below.
    case Cause::None:
    case Cause::Other:
        break;
    }
    return QStringLiteral("Non è stato possibile scrivere \"%1\" sulla %2. Controlla che sia "
                          "inserita e riprova.")
               .arg(file, disk) +
           untouched;
}

} // namespace

QString Export::message(const Outcome& outcome, const QString& folder) {
    // Rebuilt from the folder rather than taken from the outcome, so success and NotKept always
    // name the final database, never a temporary one.
    const QString database = QDir::toNativeSeparators(QDir(folder).filePath(databaseName()));
    const bool fromServer = outcome.source == ResultsArchive::Source::Server;
    QString text;
    switch (outcome.result) {
    case Result::Done:
        // Singular and plural follow the count, and a server source says the class was copied;
        // e.g. 3 pupils from the server give "3 alunni della classe copiati dal server".
        text = QStringLiteral("Esportazione completata: %1 nel file \"%2\".")
                   .arg(outcome.pupils == 1
                            ? QStringLiteral("1 alunno %1")
                                  .arg(fromServer ? "della classe copiato dal server" : "copiato")
                            : QStringLiteral("%1 alunni %2")
                                  .arg(outcome.pupils)
                                  .arg(fromServer ? "della classe copiati dal server" : "copiati"),
                        database);
        break;
    case Result::CannotRead:
    case Result::CannotWrite:
        text = refusal(outcome, database);
        break;
    case Result::NotKept:
        text = QStringLiteral("Il file \"%1\" non ha conservato i risultati copiati: "
                              "l'esportazione è stata annullata e il disco è rimasto com'era.")
                   .arg(database);
        break;
    case Result::Cancelled:
        text = QStringLiteral("Esportazione annullata: il disco è rimasto com'era.");
        break;
    case Result::CsvNotWritten:
        // The database was committed but the spreadsheet never reached its final name, so both
        // files are named and a new export is suggested.
        text = QStringLiteral("I risultati sono stati copiati nel file \"%1\", ma il foglio di "
                              "calcolo \"%2\" non è stato scritto. Ripeti l'esportazione per "
                              "scriverlo.")
                   .arg(database, QDir::toNativeSeparators(QDir(folder).filePath(csvName())));
        break;
    }
    // Put before any result, success included, whenever the local archive was used because the
    // server did not answer.
    if (outcome.source == ResultsArchive::Source::FileServerDown)
        text = QStringLiteral("Il server della classe non risponde: l'esportazione usa "
                              "l'archivio di questo computer.\n\n") +
               text;
    return text;
}
