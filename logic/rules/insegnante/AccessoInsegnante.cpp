/*
 * Keeps the teacher's sign-in state. configura installs a verifier and ends any session. accedi
 * runs the verifier and stores the instant from Today. segnaAttivita renews that instant, and
 * controllaQuiete ends the session after Quiete milliseconds without activity. verificaConFile
 * builds a verifier that rereads the password file at every sign-in.
 */
#include "rules/insegnante/AccessoInsegnante.h"

#include "rules/insegnante/PasswordInsegnante.h"
#include "services/Services.h"

#include <QDir>

// Reconfiguring always ends any session in progress, so a new secret needs a new sign-in.
void AccessoInsegnante::configura(Verifica verifica, bool chiedeRuolo) {
    verifica_ = std::move(verifica);
    chiedeRuolo_ = chiedeRuolo;
    attivo_ = false;
}

AccessoInsegnante::Esito AccessoInsegnante::accedi(const QString& ruolo, const QString& password) {
    if (!riservato()) {
        attivo_ = true;
        return {};
    }
    // An empty password is refused here, before the verifier, so no verifier is ever called with
    // one.
    if (password.isEmpty())
        return {Esito::Tipo::Rifiutata, QStringLiteral("Non hai scritto la password.")};
    Esito esito = verifica_(ruolo, password);
    attivo_ = bool(esito);
    if (attivo_)
        ultimaAttivita_ = today_.now();
    return esito;
}

void AccessoInsegnante::segnaAttivita() {
    if (attivo_)
        ultimaAttivita_ = today_.now();
}

bool AccessoInsegnante::controllaQuiete() {
    if (!attivo_ || ultimaAttivita_.msecsTo(today_.now()) < Quiete)
        return false;
    attivo_ = false;
    return true;
}

AccessoInsegnante::Verifica verificaConFile(const QString& file) {
    // The role is ignored and the file is reread on every call, so a changed line takes effect at
    // the next sign-in; a missing or empty line is reported as NonVerificabile rather than as a
    // wrong password.
    return [file](const QString&, const QString& password) -> AccessoInsegnante::Esito {
        const QString riga = password_insegnante::leggi(file);
        if (riga.isEmpty())
            return {AccessoInsegnante::Esito::Tipo::NonVerificabile,
                    QStringLiteral("Non riesco a leggere la password dell'insegnante in %1.")
                        .arg(QDir::toNativeSeparators(file))};
        if (!password_insegnante::verifica(riga, password))
            return {AccessoInsegnante::Esito::Tipo::Rifiutata,
                    QStringLiteral("La password dell'insegnante non è giusta.")};
        return {};
    };
}
