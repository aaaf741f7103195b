// Who is at the computer: a pupil, or the teacher who signed in. Where a class server or a
// teacher's password is configured, only the teacher sees other pupils' results; with nothing
// configured (one computer at home) everyone does, as a teacher would.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class Today;

class AccessoInsegnante {
public:
    // How a password given at sign-in went; messaggio says why in Italian when it was refused.
    struct Esito {
        enum class Tipo { Entrata, Rifiutata, NonVerificabile };
        Tipo tipo = Tipo::Entrata;
        QString messaggio;
        explicit operator bool() const { return tipo == Tipo::Entrata; }
    };
    // Checks a role (empty where none is asked) and password against the configured secret.
    using Verifica = std::function<Esito(const QString& ruolo, const QString& password)>;

    // The teacher's session ends after this long with no key pressed and no click.
    static constexpr qint64 Quiete = 10 * 60 * 1000;

    explicit AccessoInsegnante(Today& today)
        : today_(today) {}

    // Privacy on: the teacher signs in with what the verifier checks. chiedeRuolo: the server's
    // role is asked together with the password.
    void configura(Verifica verifica, bool chiedeRuolo);

    bool riservato() const { return bool(verifica_); }
    bool chiedeRuolo() const { return chiedeRuolo_; }
    bool attivo() const { return attivo_; }
    // Whether other pupils' data may be shown now.
    bool consentito() const { return !riservato() || attivo_; }

    Esito accedi(const QString& ruolo, const QString& password);
    void termina() { attivo_ = false; }
    // A key or a click: the quiet while starts again.
    void segnaAttivita();
    // The quiet timer's handler: true when the session has just ended.
    bool controllaQuiete();

private:
    Today& today_;
    Verifica verifica_;
    bool chiedeRuolo_ = false;
    bool attivo_ = false;
    QDateTime ultimaAttivita_;
};

// The verifier of the password file's line; the file is read at each sign-in.
AccessoInsegnante::Verifica verificaConFile(const QString& file);
