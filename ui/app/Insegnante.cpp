/*
 * Handles the teacher's sign-in and what follows from it. permessoInsegnante asks for credentials
 * only when access is not already granted, through the session's credential hook: the dialog here
 * or a test's answer. It checks them with the session's AccessoInsegnante and reports a refusal.
 * SorveglianzaInsegnante counts input anywhere in the application as activity and asks every 30
 * seconds whether the quiet limit has passed; when it has, it returns to registration. The
 * command-line path reads a new password twice without echo and writes it to the file that
 * configuraRiservatezza reads when no class server is set.
 */
#include "app/Insegnante.h"

#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/AccessoServer.h"
#include "archive/ServerTls.h"
#include "rules/insegnante/AccessoInsegnante.h"
#include "rules/insegnante/PasswordInsegnante.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

// The dialog runs modally through exec(), so the call blocks until the teacher answers; the role
// field exists only when chiediRuolo is true.
std::optional<CredenzialiInsegnante> chiediConDialogo(QWidget* parent, bool chiediRuolo) {
    QDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("DialogoInsegnante"));
    dialogo.setWindowTitle(QStringLiteral("Accesso dell'insegnante"));
    // As large as the screen it opens on.
    if (const auto* screen = qobject_cast<const Screen*>(parent)) {
        QFont font = dialogo.font();
        // Base size of 13 pixels times the screen's scale, for example a scale of 1.5 gives 19.5,
        // which qRound makes 20 pixels.
        font.setPixelSize(qRound(13 * screen->scale()));
        dialogo.setFont(font);
    }
    // Every widget is parented to the stack-allocated dialog, so all of them are destroyed with it
    // when the function returns.
    auto* forma = new QFormLayout(&dialogo);
    forma->addRow(new QLabel(QStringLiteral("Questa parte è riservata all'insegnante."), &dialogo));
    QLineEdit* ruolo = nullptr;
    if (chiediRuolo) {
        ruolo = new QLineEdit(&dialogo);
        ruolo->setAccessibleName(QStringLiteral("Utente sul server della classe"));
        forma->addRow(QStringLiteral("Utente sul server:"), ruolo);
    }
    auto* password = new QLineEdit(&dialogo);
    password->setEchoMode(QLineEdit::Password);
    password->setAccessibleName(QStringLiteral("Password dell'insegnante"));
    forma->addRow(QStringLiteral("Password:"), password);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    forma->addRow(bottoni);
    (ruolo ? ruolo : password)->setFocus();
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // The role is read only when its field was made; otherwise it stays an empty QString.
    return CredenzialiInsegnante{ruolo ? ruolo->text() : QString(), password->text()};
}

bool permessoInsegnante(Session& session, QWidget* parent) {
    AccessoInsegnante& accesso = session.insegnante;
    // An open session passes straight through, with no prompt.
    if (accesso.consentito())
        return true;
    const std::optional<CredenzialiInsegnante> credenziali =
        session.chiediCredenziali(parent, accesso.chiedeRuolo());
    // Cancelling denies access and shows no message.
    if (!credenziali)
        return false;
    const AccessoInsegnante::Esito esito =
        accesso.accedi(credenziali->ruolo, credenziali->password);
    // Esito tests true on success and carries the message shown on refusal. On success,
    // std::exchange sets session.avvisoReteDato and returns its old value, so a non-empty
    // unverified-server warning appears only the first time.
    if (!esito)
        session.dialogs.message(esito.messaggio, Dialogs::Icon::Warning);
    // Told the teacher once a run, not the pupils: only she can have the server changed.
    else if (const QString avviso = unverifiedServerWarning(session.classServer);
             !avviso.isEmpty() && !std::exchange(session.avvisoReteDato, true))
        session.dialogs.message(avviso, Dialogs::Icon::Warning);
    // The warning never changes the result; only the sign-in outcome does.
    return bool(esito);
}

void tornaARegistrazione(Navigator& navigator, Session& session) {
    // The teacher's session ends and the pupil's name is cleared before any screen changes.
    session.insegnante.termina();
    session.nomeAlunno.clear();
    // Registration is shown first, so as each other screen is hidden, registration is already the
    // topmost shown screen and stays displayed.
    navigator.show(ScreenId::Registrazione);
    // Hidden under registration, so none of them is displayed on the way.
    for (std::size_t i = 0; i < ScreenCount; ++i)
        if (ScreenId(i) != ScreenId::Registrazione)
            navigator.hide(ScreenId(i));
}

SorveglianzaInsegnante::SorveglianzaInsegnante(Navigator& navigator, Session& session,
                                               QObject* parent)
    : QObject(parent)
    , navigator_(navigator)
    , session_(session)
    , timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("quieteInsegnante"));
    // The timer only sets how often the quiet limit is checked, which is decided by
    // controllaQuiete; an expired session can last up to 30 seconds more.
    timer_->setInterval(30 * 1000);
    connect(timer_, &QTimer::timeout, this, &SorveglianzaInsegnante::controlla);
    timer_->start();
    // Installed on the application object, the filter sees events for every object, so input in
    // any window counts as activity.
    qApp->installEventFilter(this);
}

void SorveglianzaInsegnante::controlla() {
    // Only an expired session leads back to registration; otherwise nothing changes.
    if (session_.insegnante.controllaQuiete())
        tornaARegistrazione(navigator_, session_);
}

bool SorveglianzaInsegnante::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // Only key presses, mouse button presses and wheel turns count; mouse movement and releases do
    // not keep the session open.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        session_.insegnante.segnaAttivita();
        break;
    default:
        break;
    }
    // The base filter returns false, so every event still reaches its target; activity is only
    // noted.
    return QObject::eventFilter(watched, event);
}

namespace {

// The setup command and configuraRiservatezza both resolve the path here, so the file written is
// the one later read.
QString percorsoPassword() {
    return password_insegnante::percorso(
        QString::fromLatin1(password_insegnante::PercorsoDiSistema),
        qEnvironmentVariable("ZANTORIA_INSEGNANTE"));
}

// One line from standard input, not shown on a terminal.
QString leggiNascosta(const char* domanda) {
    std::fputs(domanda, stderr);
    // Flushed so the prompt appears before the read blocks.
    std::fflush(stderr);
    termios prima{};
    // Echo is turned off only when standard input is a terminal whose settings could be read;
    // piped input is read as it is.
    const bool terminale = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &prima) == 0;
    if (terminale) {
        termios senzaEco = prima;
        senzaEco.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards any input typed before the prompt.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &senzaEco);
    }
    std::string riga;
    // At end of input the line comes back empty, which then fails the length check.
    std::getline(std::cin, riga);
    if (terminale) {
        // The saved settings are restored, and a newline is printed because the typed Enter was
        // not echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &prima);
        std::fputs("\n", stderr);
    }
    return QString::fromStdString(riga);
}

} // namespace

// Exit status 0 when the password is saved, 1 when it is too short, when the two entries differ,
// or when writing fails.
int impostaPasswordInsegnante() {
    const QString file = percorsoPassword();
    const QString password = leggiNascosta("Nuova password dell'insegnante: ");
    // QString::size counts UTF-16 units, so this means at least 8 of them.
    if (password.size() < 8) {
        std::fputs("La password deve avere almeno 8 caratteri.\n", stderr);
        return 1;
    }
    if (leggiNascosta("Scrivila di nuovo: ") != password) {
        std::fputs("Le due password non sono uguali: niente è cambiato.\n", stderr);
        return 1;
    }
    // What is stored is the line that riga() builds from the password; an empty return from scrivi
    // means success.
    const QString errore = password_insegnante::scrivi(file, password_insegnante::riga(password));
    if (!errore.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return 1;
    }
    std::fprintf(stderr, "Password dell'insegnante salvata in %s.\n", qPrintable(file));
    return 0;
}

void configuraRiservatezza(AccessoInsegnante& accesso, const QString& server,
                           std::shared_ptr<RuoloInsegnanteServer> ruolo) {
    // A configured server takes precedence, and the password file is not consulted.
    if (!server.isEmpty()) {
        accesso.configura(verificaConServer(server, std::move(ruolo)), true);
        return;
    }
    const QString file = percorsoPassword();
    // Without a server, privacy turns on only when the file yields a non-empty line; otherwise
    // accesso is left unconfigured.
    if (!password_insegnante::leggi(file).isEmpty())
        accesso.configura(verificaConFile(file), false);
}

QString connessioneInsegnante(Session& session) {
    // Without a server role object there is only the lab's connection.
    if (!session.ruoloServer)
        return session.classServer;
    // Her password leaves memory with her session.
    if (!session.insegnante.attivo())
        session.ruoloServer->dimentica();
    // An empty answer from the role falls back to the lab's connection string.
    const QString suo = session.ruoloServer->connessione(session.classServer);
    return suo.isEmpty() ? session.classServer : suo;
}
