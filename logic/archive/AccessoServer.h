// The teacher's sign-in on a computer with a class server: her own role's password, checked by
// connecting as that role and never kept.
#pragma once

#include "rules/insegnante/AccessoInsegnante.h"

// Connects to the server of the connection string as the role with the password. The lab's own
// role (the string's user, or the computer's user where the string names none) is refused:
// its password is on the pupils' account.
AccessoInsegnante::Esito verificaRuoloServer(const QString& connessione, const QString& ruolo,
                                             const QString& password);

inline AccessoInsegnante::Verifica verificaConServer(const QString& connessione) {
    return [connessione](const QString& ruolo, const QString& password) {
        return verificaRuoloServer(connessione, ruolo, password);
    };
}
