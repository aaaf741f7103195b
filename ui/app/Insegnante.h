// The teacher's sign-in: the dialog that asks her password, the gate before what only she may
// see, and the watch that ends her session after a quiet while.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AccessoInsegnante;
class Navigator;
class QTimer;
class QWidget;
class RuoloInsegnanteServer;
struct Session;

struct CredenzialiInsegnante {
    QString ruolo; // the server's role; empty where none is asked
    QString password;
};

// Asks the teacher's credentials; nothing when she cancels. Tests answer instead of a dialog.
using ChiediCredenziali =
    std::function<std::optional<CredenzialiInsegnante>(QWidget* parent, bool chiediRuolo)>;
std::optional<CredenzialiInsegnante> chiediConDialogo(QWidget* parent, bool chiediRuolo);

// Whether other pupils' data may be shown: privacy off, the teacher's session open, or the
// teacher signing in now (a refusal is told).
bool permessoInsegnante(Session& session, QWidget* parent);

// Back to the registration screen with no pupil and no teacher: everything else is hidden.
void tornaARegistrazione(Navigator& navigator, Session& session);

// Every key and click of the program counts as the teacher's activity; a check each half
// minute ends her session after the quiet while, and the window goes back to registration.
class SorveglianzaInsegnante : public QObject {
    Q_OBJECT
public:
    SorveglianzaInsegnante(Navigator& navigator, Session& session, QObject* parent = nullptr);

public slots:
    void controlla();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Navigator& navigator_;
    Session& session_;
    QTimer* timer_;
};

// zantoria --password-insegnante: reads the new password twice from the terminal, unseen, and
// writes its line where the program looks for it; the exit status.
int impostaPasswordInsegnante();

// Turns privacy on where a class server or a teacher's password is configured; with a server,
// the teacher's role is held in ruolo while she is signed in.
void configuraRiservatezza(AccessoInsegnante& accesso, const QString& server,
                           std::shared_ptr<RuoloInsegnanteServer> ruolo = nullptr);

// The class server's connection string for what only the teacher may do: as her role while she
// is signed in on a server, otherwise the lab's (a server set up without the teachers' group).
QString connessioneInsegnante(Session& session);
