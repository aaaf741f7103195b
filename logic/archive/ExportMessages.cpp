#include "archive/Export.h"

#include <QDir>
#include <QFileInfo>

QString Export::startFolder(const QString& home, const QString& user) {
    for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QString folder = base + user;
        if (!user.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QString Export::message(const Outcome& outcome, const QString& folder) {
    const QString database = QDir::toNativeSeparators(QDir(folder).filePath(databaseName()));
    const bool fromServer = outcome.source == ResultsArchive::Source::Server;
    QString text;
    switch (outcome.result) {
    case Result::Done:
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
        text = QStringLiteral("C'è un problema...");
        break;
    case Result::CannotWrite:
        text = QStringLiteral("Non riesco a scrivere sul disco scelto. Controlla di aver "
                              "inserito la chiavetta USB o l'altro disco rimovibile, e riprova.");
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
        text = QStringLiteral("I risultati sono stati copiati nel file \"%1\", ma il foglio di "
                              "calcolo \"%2\" non è stato scritto. Ripeti l'esportazione per "
                              "scriverlo.")
                   .arg(database, QDir::toNativeSeparators(QDir(folder).filePath(csvName())));
        break;
    }
    if (outcome.source == ResultsArchive::Source::FileServerDown)
        text = QStringLiteral("Il server della classe non risponde: l'esportazione usa "
                              "l'archivio di questo computer.\n\n") +
               text;
    return text;
}
