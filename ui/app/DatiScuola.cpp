/*
 * Holds the teacher's two data duties: closing a school year and showing what this computer keeps.
 * mostraDatiConservati builds a modal dialog whose button calls chiudiAnnoScolastico for the
 * chosen year and then refreshes the summary. chiudiAnnoScolastico checks the teacher's permission
 * and gathers the year's classes from dati_conservati::archivi. It then asks the teacher, lets her
 * pick a folder, and hands the copy and clear to dati_conservati::chiudiAnno, letting go of the
 * session's local file around that call and reopening it after. elenco and alunni build the
 * Italian wording of the messages, and avvisoServer adds the note about the server.
 */
#include "app/DatiScuola.h"

#include "app/Insegnante.h"
#include "app/SceltaClasse.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/Classi.h"
#include "archive/DatiConservati.h"
#include "archive/SqliteArchive.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Joins class names the Italian way: none gives an empty string, one gives itself, and "1A", "2B",
// "3C" give "1A, 2B e 3C".
QString elenco(const QStringList& classi) {
    if (classi.size() < 2)
        return classi.join(QString());
    return classi.mid(0, classi.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           classi.last();
}

// Singular only for exactly one pupil, so 0 reads "0 alunni".
QString alunni(qint64 n) {
    return n == 1 ? QStringLiteral("1 alunno") : QStringLiteral("%1 alunni").arg(n);
}

// What the server keeps of the year is the teacher's to remove, with the server's own tools.
QString avvisoServer(const QString& anno, const QStringList& classi) {
    // One schema name per class, as classi::schemaServer builds it for the year, so the teacher
    // knows which schemas to save and drop.
    QStringList schemi;
    for (const QString& classe : classi)
        schemi << classi::schemaServer(anno, classe);
    return QStringLiteral("\n\nSul server della classe i dati dell'anno restano: salvali con "
                          "pg_dump e poi cancellali con DROP SCHEMA … CASCADE (schemi %1), come "
                          "spiega il README alla voce «Dati personali degli alunni».")
        .arg(schemi.join(QStringLiteral(", ")));
}

} // namespace

bool chiudiAnnoScolastico(Session& session, QWidget* parent, const QString& anno) {
    if (!permessoInsegnante(session, parent))
        return false;
    QStringList classi;
    qint64 quanti = 0;
    // An archive whose counts are absent adds no pupils to the total, though its class is still
    // listed.
    for (const dati_conservati::Archivio& a : dati_conservati::archivi(session.cartellaArchivi))
        if (a.anno == anno) {
            classi << a.classe;
            quanti += a.conteggi ? a.conteggi->alunni : 0;
        }
    // With nothing of the year on this computer the teacher is told, and false is returned since
    // nothing was closed.
    if (classi.isEmpty()) {
        session.dialogs.message(
            QStringLiteral("Su questo computer non ci sono dati dell'anno scolastico %1.")
                .arg(anno),
            Dialogs::Icon::Information);
        return false;
    }
    if (!session.dialogs.ask(
            QStringLiteral("Chiudere l'anno scolastico %1?\n\nI dati delle classi %2 (%3) "
                           "vengono copiati in un archivio per la scuola, nella cartella che "
                           "sceglierai. Poi su questo computer vengono cancellati tutti: "
                           "risultati, risposte, tentativi, preferenze e alunni in coda per il "
                           "server.\n\nSe la copia non riesce completa, non viene cancellato "
                           "nulla.")
                .arg(anno, elenco(classi), alunni(quanti)),
            QStringLiteral("Chiudi l'anno scolastico")))
        return false;
    const QString destinazione = session.dialogs.chooseFolder(
        QStringLiteral("Dove salvare l'archivio dell'anno scolastico %1").arg(anno),
        QDir::homePath());
    // An empty folder name means the choice was cancelled, and nothing has been touched yet.
    if (destinazione.isEmpty())
        return false;

    // The file open may be one of the year's: it is let go while the year is copied and cleared,
    // and the class opened again after (a new, empty file when the year was cleared).
    const QString cartellaAnno = QDir(session.cartellaArchivi).filePath(anno) + '/';
    // The trailing slash keeps a sibling folder whose name merely begins with the year from
    // counting as the year's folder.
    const bool aperto = session.local.isOpen() && session.local.path().startsWith(cartellaAnno);
    const QString classeAperta = session.classe;
    if (aperto)
        session.local.close();
    const dati_conservati::Chiusura esito =
        dati_conservati::chiudiAnno(session.cartellaArchivi, anno, destinazione);
    // The class is reopened under the name saved before the close, whether the close went well or
    // not.
    if (aperto)
        apriClasse(session, classeAperta);

    // An empty copy path is treated as a failed close: only the error is shown and false is
    // returned.
    if (esito.copia.isEmpty()) {
        session.dialogs.message(esito.errore, Dialogs::Icon::Warning);
        return false;
    }
    // From here on the year counts as closed even when esito.ok() is false; in that case the error
    // text replaces the summary and the icon becomes a warning.
    QString detto = esito.ok() ? QStringLiteral("L'anno scolastico %1 è chiuso. L'archivio delle "
                                                "classi %2 (%3) è nella cartella %4; su questo "
                                                "computer i loro dati sono stati cancellati.")
                                     .arg(anno, elenco(esito.classi), alunni(esito.alunni),
                                          QDir::toNativeSeparators(esito.copia))
                               : esito.errore;
    // The note about the server's schemas is added only when the session has a class server.
    if (!session.classServer.isEmpty())
        detto += avvisoServer(anno, esito.classi);
    session.dialogs.message(detto,
                            esito.ok() ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
    return true;
}

bool mostraDatiConservati(Session& session, QWidget* parent) {
    if (!permessoInsegnante(session, parent))
        return false;
    // The dialog lives on the stack and runs modally, so the lambdas below can capture its locals
    // by reference.
    QDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("DialogoDatiConservati"));
    dialogo.setWindowTitle(QStringLiteral("Cosa è conservato"));
    auto* colonna = new QVBoxLayout(&dialogo);
    auto* testo = new QPlainTextEdit(&dialogo);
    testo->setObjectName(QStringLiteral("riepilogo"));
    testo->setAccessibleName(QStringLiteral("Cosa è conservato su questo computer"));
    testo->setReadOnly(true);
    colonna->addWidget(testo, 1);

    auto* riga = new QHBoxLayout;
    auto* etichetta = new QLabel(QStringLiteral("Anno scolastico:"), &dialogo);
    auto* anni = new QComboBox(&dialogo);
    anni->setObjectName(QStringLiteral("anno"));
    etichetta->setBuddy(anni);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi l'anno scolastico…"), &dialogo);
    chiudi->setObjectName(QStringLiteral("chiudiAnno"));
    riga->addWidget(etichetta);
    riga->addWidget(anni);
    riga->addWidget(chiudi);
    riga->addStretch(1);
    colonna->addLayout(riga);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok, &dialogo);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    colonna->addWidget(bottoni);

    // Rebuilds the summary and the year list from disk. It runs at the start and after each
    // successful close. With no years, the label, list and button are hidden.
    const auto aggiorna = [&] {
        testo->setPlainText(dati_conservati::riepilogo(
            session.cartellaArchivi, session.cartellaImpostazioni, session.classServer));
        anni->clear();
        const QStringList trovati = dati_conservati::anni(session.cartellaArchivi);
        anni->addItems(trovati);
        // The oldest year, first in the list, is the one a school closes first.
        for (QWidget* w : {static_cast<QWidget*>(etichetta), static_cast<QWidget*>(anni),
                           static_cast<QWidget*>(chiudi)})
            w->setVisible(!trovati.isEmpty());
    };
    aggiorna();
    // Set by any successful close while the dialog is open, and returned as the result.
    bool chiuso = false;
    QObject::connect(chiudi, &QPushButton::clicked, &dialogo, [&] {
        if (chiudiAnnoScolastico(session, &dialogo, anni->currentText())) {
            chiuso = true;
            aggiorna();
        }
    });
    dialogo.resize(720, 480);
    dialogo.exec();
    return chiuso;
}
