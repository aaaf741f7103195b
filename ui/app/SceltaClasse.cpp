/*
 * Lets the session choose which year-and-class archive file is open, keeps the teacher's list of
 * classes, and moves results recorded before classes existed into one class. gestisciClassi drives
 * the whole path: it asks for the list through the session, saves it with the Elenco, offers to
 * move the archive kept without classes (nominaArchivioSenzaClassi), then opens a class with
 * apriClasse. Every step works on the same Session state: the local archive, the current class
 * name and the optional class server archive, whose schema follows the class open. The two dialog
 * functions are the widget versions of the questions the session asks.
 */
#include "app/SceltaClasse.h"

#include "app/ArchiveReports.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/ClassArchive.h"
#include "archive/SqliteArchive.h"
#include "services/Services.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString annoDi(const Session& session) {
    return classi::annoScolastico(session.today.date());
}

classi::Elenco elencoClassi(const Session& session) {
    return classi::Elenco::in(session.cartellaArchivi, session.cartellaImpostazioni);
}

QStringList classiDefinite(const Session& session) {
    // Without an archive folder no list is read from disk.
    return session.cartellaArchivi.isEmpty() ? QStringList() : elencoClassi(session).classi();
}

QString classeAllAvvio(const Session& session) {
    if (session.cartellaArchivi.isEmpty())
        return {};
    const classi::Elenco elenco = elencoClassi(session);
    const QString scelta = elenco.scelta();
    // With no stored choice and no classes, value(0) yields an empty name.
    return scelta.isEmpty() ? elenco.classi().value(0) : scelta;
}

QString schemaDellaClasse(const Session& session) {
    return classi::schemaServer(annoDi(session), session.classe);
}

namespace {

// The class server's archive goes with the file open: its rows to its class's schema.
void seguiClasse(Session& session) {
    if (session.classArchive)
        session.classArchive->followClass(ServerSchema(schemaDellaClasse(session)));
}

} // namespace

bool apriClasse(Session& session, const QString& classe) {
    const QString path = classi::archivioClasse(session.cartellaArchivi, annoDi(session), classe);
    const QString prima = session.local.path();
    // The same file already open is not reopened: only the class name and the server schema
    // change.
    if (session.local.isOpen() && path == prima) {
        session.classe = classe;
        seguiClasse(session);
        return true;
    }
    // The year's folder is created first, so a class opened for the first time can get a new file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // session.classe changes only after a successful open, so on failure it still names the
    // earlier class.
    session.local.close();
    if (openArchive(session.local, path, session.dialogs)) {
        session.classe = classe;
        seguiClasse(session);
        return true;
    }
    // The earlier file is reopened without checking the result; when none was open the archive
    // stays closed.
    if (!prima.isEmpty())
        (void)session.local.open(prima);
    return false;
}

QString nominaArchivioSenzaClassi(Session& session, QWidget* parent) {
    const QStringList classi = classiDefinite(session);
    const QString cartella = session.cartellaArchivi;
    const QString vecchio = classi::archivioSenzaClassi(cartella);
    // The old file is counted only once classes exist; a count of zero or less means there is
    // nothing to move.
    const int alunni = classi.isEmpty() ? 0 : classi::alunniNelFile(vecchio);
    if (alunni <= 0)
        return {};
    const QString classe = session.chiediClasseArchivio(parent, classi, alunni);
    // A cancelled choice is an empty name; a name outside the list moves nothing.
    if (!classi.contains(classe))
        return {};
    // The file has to be closed before it can be moved; whether it was open decides what is
    // reopened afterwards.
    const bool aperto = session.local.path() == vecchio;
    if (aperto)
        session.local.close();
    const QString anno = annoDi(session);
    // An empty error text means the move succeeded.
    const QString errore =
        classi::portaNellaClasse(vecchio, classi::archivioClasse(cartella, anno, classe),
                                 classi::archivioPrimaDelleClassi(cartella));
    if (!errore.isEmpty()) {
        session.dialogs.message(errore, Dialogs::Icon::Warning);
        // Nothing moved: the file open before stays open.
        if (aperto)
            (void)openArchive(session.local, vecchio, session.dialogs);
        return {};
    }
    session.dialogs.message(QStringLiteral("I risultati già in archivio sono ora quelli della "
                                           "classe %1 (anno scolastico %2).")
                                .arg(classe, anno),
                            Dialogs::Icon::Information);
    // Only a file that was open before is reopened, now as the class's file.
    if (aperto)
        apriClasse(session, classe);
    return classe;
}

void gestisciClassi(Session& session, QWidget* parent) {
    if (session.cartellaArchivi.isEmpty())
        return;
    classi::Elenco elenco = elencoClassi(session);
    // No value means the dialog was cancelled: nothing is saved and no file changes.
    const std::optional<QStringList> scritte =
        session.chiediClassi(parent, elenco.classi(), annoDi(session));
    if (!scritte)
        return;
    if (const QString errore = elenco.salva(*scritte); !errore.isEmpty()) {
        session.dialogs.message(errore, Dialogs::Icon::Warning);
        return;
    }
    // The list is read back from the Elenco after saving rather than taken from the lines as
    // typed.
    const QStringList ora = elenco.classi();
    // A class that just received the old results is opened first; otherwise the current class if
    // it is still listed, else the first one, or an empty name when the list is empty.
    const QString portata = nominaArchivioSenzaClassi(session, parent);
    // The class open stays open while it is in the list.
    apriClasse(session, !portata.isEmpty()             ? portata
                        : ora.contains(session.classe) ? session.classe
                                                       : ora.value(0));
}

std::optional<QStringList> chiediClassiConDialogo(QWidget* parent, const QStringList& classi,
                                                  const QString& anno) {
    QDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("DialogoClassi"));
    dialogo.setWindowTitle(QStringLiteral("Classi"));
    auto* colonna = new QVBoxLayout(&dialogo);
    colonna->addWidget(new QLabel(
        QStringLiteral("Anno scolastico %1. Scrivi le classi, una per riga (per esempio 2A). "
                       "Ogni classe tiene i suoi risultati; gli alunni scelgono la loro quando "
                       "si registrano. Senza classi l'archivio è uno solo.")
            .arg(anno),
        &dialogo));
    // Item 0 is the label just added; wrapping keeps the long explanation inside the dialog.
    colonna->itemAt(0)->widget()->setProperty("wordWrap", true);
    auto* elenco = new QPlainTextEdit(classi.join('\n'), &dialogo);
    elenco->setAccessibleName(QStringLiteral("Classi, una per riga"));
    colonna->addWidget(elenco);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    colonna->addWidget(bottoni);
    elenco->setFocus();
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // Lines come back exactly as typed, empty ones included.
    return elenco->toPlainText().split('\n');
}

QString chiediClasseArchivioConDialogo(QWidget* parent, const QStringList& classi, int alunni) {
    bool ok = false;
    const QString scelta = QInputDialog::getItem(
        parent, QStringLiteral("Classi"),
        (alunni == 1 ? QStringLiteral("L'archivio ha già i risultati di 1 alunno, registrati "
                                      "prima che ci fossero le classi.")
                     : QStringLiteral("L'archivio ha già i risultati di %1 alunni, registrati "
                                      "prima che ci fossero le classi.")
                           .arg(alunni)) +
            QStringLiteral(" Di quale classe sono?"),
        classi, 0, false, &ok);
    // Cancel gives an empty name, which the caller treats as no choice.
    return ok ? scelta : QString();
}
