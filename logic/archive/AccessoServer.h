// The teacher's sign-in on a computer with a class server: her own role's password, checked by
// connecting as that role and never kept.
#pragma once

#include "archive/ServerSchema.h"
#include "rules/insegnante/AccessoInsegnante.h"

#include <functional>
#include <memory>
#include <mutex>

// The teacher's role and password on the server while she is signed in, held in memory only
// and never written: what the lab's role may not do (read the whole class, erase a pupil) is
// done connecting as her.
class RuoloInsegnanteServer {
public:
    void ricorda(const QString& ruolo, const QString& password);
    void dimentica();
    // The lab's connection string as the teacher's role; empty when none is held, or when her
    // role is not needed.
    QString connessione(const QString& laboratorio) const;
    // Her role is needed only where the lab's may not read the class (a server prepared for
    // the lab); elsewhere the lab's role goes on as before. Without this, always.
    void serveQuando(std::function<bool()> serve) { serve_ = std::move(serve); }

private:
    std::function<bool()> serve_;
    mutable std::mutex mutex_;
    QString ruolo_;
    QString password_;
};

// Connects to the server of the connection string as the role with the password. The lab's own
// role (the string's user, or the computer's user where the string names none) is refused:
// its password is on the pupils' account. On a server prepared for the lab, only a member of
// the teachers' group zantoria_insegnanti is taken.
AccessoInsegnante::Esito verificaRuoloServer(const QString& connessione, const QString& ruolo,
                                             const QString& password,
                                             const ServerSchema& schema = ServerSchema());

// The verifier of a lab with a class server (its class in schema); a role taken is held in
// tenuto when given.
inline AccessoInsegnante::Verifica
verificaConServer(const QString& connessione,
                  std::shared_ptr<RuoloInsegnanteServer> tenuto = nullptr,
                  const ServerSchema& schema = ServerSchema()) {
    return [connessione, tenuto, schema](const QString& ruolo, const QString& password) {
        AccessoInsegnante::Esito esito = verificaRuoloServer(connessione, ruolo, password, schema);
        if (tenuto && esito)
            tenuto->ricorda(ruolo.trimmed(), password);
        return esito;
    };
}
