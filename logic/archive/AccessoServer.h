// The teacher's sign-in on a computer with a class server: her own role's password, checked by
// connecting as that role and never kept.
#pragma once

#include "rules/insegnante/AccessoInsegnante.h"

#include <memory>
#include <mutex>

// The teacher's role and password on the server while she is signed in, held in memory only
// and never written: what the lab's role may not do (read the whole class, erase a pupil) is
// done connecting as her.
class RuoloInsegnanteServer {
public:
    void ricorda(const QString& ruolo, const QString& password);
    void dimentica();
    // The lab's connection string as the teacher's role; empty when none is held.
    QString connessione(const QString& laboratorio) const;

private:
    mutable std::mutex mutex_;
    QString ruolo_;
    QString password_;
};

// Connects to the server of the connection string as the role with the password. The lab's own
// role (the string's user, or the computer's user where the string names none) is refused:
// its password is on the pupils' account. On a server prepared for the lab, only a member of
// the teachers' group zantoria_insegnanti is taken.
AccessoInsegnante::Esito verificaRuoloServer(const QString& connessione, const QString& ruolo,
                                             const QString& password);

// The verifier of a lab with a class server; a role taken is held in tenuto when given.
inline AccessoInsegnante::Verifica
verificaConServer(const QString& connessione,
                  std::shared_ptr<RuoloInsegnanteServer> tenuto = nullptr) {
    return [connessione, tenuto](const QString& ruolo, const QString& password) {
        AccessoInsegnante::Esito esito = verificaRuoloServer(connessione, ruolo, password);
        if (tenuto && esito)
            tenuto->ricorda(ruolo.trimmed(), password);
        return esito;
    };
}
