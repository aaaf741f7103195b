/*
 * Moves between screens through the Navigator: opening a lesson page, showing a lesson or
 * protagonist passage, returning whence the user came, restarting a screen's clock and opening the
 * results. Screens are cast to the interface each step needs, and a missing or differently typed
 * screen is skipped while still being shown.
 */
#include "screens/Handover.h"

#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "data/PagineLezione.h"
#include "rules/ripasso/Rivedi.h"
#include "screens/risultati/RisultatiScreen.h"

// Pages run from 1 to PagineLezione.size(); any other number shows nothing and answers false, so a
// caller can fall back to another screen.
bool mostraLezione(Navigator& navigator, int numero, const QString& passaggio) {
    if (numero < 1 || numero > int(PagineLezione.size()))
        return false;
    auto* lezioni = dynamic_cast<VistaLezioni*>(navigator.screen(ScreenId::Lezioni));
    if (lezioni)
        lezioni->mostraPagina(numero);
    navigator.show(ScreenId::Lezioni);
    if (lezioni && !passaggio.isEmpty())
        lezioni->segnaPassaggio(passaggio);
    return true;
}

bool mostraPassaggio(Navigator& navigator, const PassaggioDiLezione& passaggio) {
    switch (passaggio.fonte) {
    case PassaggioDiLezione::Fonte::Lezione:
        return mostraLezione(navigator, passaggio.pagina, passaggio.passaggio);
    case PassaggioDiLezione::Fonte::Protagonista:
        if (auto* schema = dynamic_cast<VistaSchema*>(navigator.screen(ScreenId::Schema)))
            schema->mostraTesto(passaggio.pagina, passaggio.passaggio);
        navigator.show(ScreenId::Schema);
        return true;
    // Table passages have no screen of their own here and answer false.
    case PassaggioDiLezione::Fonte::Tabella:
        break;
    }
    return false;
}

void torna(Navigator& navigator, const Provenienza& verso) {
    // A page out of range, e.g. 0, falls through to the recorded screen, or the menu when none was
    // recorded.
    if (mostraLezione(navigator, verso.pagina()))
        return;
    navigator.show(verso.screen().value_or(ScreenId::Menu));
}

void riavviaOrologio(Navigator& navigator, ScreenId id) {
    if (auto* orologio = dynamic_cast<OrologioRiavviabile*>(navigator.screen(id)))
        orologio->riavviaOrologio();
}

void apriRisultati(Navigator& navigator, Session& session, ScreenId from) {
    session.provenienza = Provenienza::schermata(from);
    // The results screen must be registered as a RisultatiScreen, since its pointer is used
    // unchecked.
    navigator.screen<RisultatiScreen>(ScreenId::Risultati)->aggiorna();
    navigator.show(ScreenId::Risultati);
}
