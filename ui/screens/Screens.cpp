/*
 * Registers with the navigator one factory per screen id, from 0 up to ScreenCount - 1. Each
 * factory builds its screen from the shared session and navigator only when it is called. The
 * switch in make maps each id to its screen class.
 */
#include "screens/Screens.h"

#include "app/Navigator.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/lezioni/LezioniScreen.h"
#include "screens/menu/MenuScreen.h"
#include "screens/protagonisti/ProtagonistiScreen.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/registrazione/RegistrazioneScreen.h"
#include "screens/risultati/RisultatiScreen.h"
#include "screens/schema/SchemaScreen.h"
#include "screens/settori/SettoriScreen.h"
#include "screens/statistiche/StatisticheScreen.h"

namespace {
// A switch over every id, so a screen added to the ids without its class here is a warning.
Screen* make(ScreenId id, Session& session, Navigator& navigator) {
    switch (id) {
    case ScreenId::Registrazione:
        return new RegistrazioneScreen(session, navigator);
    case ScreenId::Menu:
        return new MenuScreen(session, navigator);
    case ScreenId::Schema:
        return new SchemaScreen(session, navigator);
    case ScreenId::Protagonisti:
        return new ProtagonistiScreen(session, navigator);
    case ScreenId::Questionario:
        return new QuestionarioScreen(session, navigator);
    case ScreenId::Risultati:
        return new RisultatiScreen(session, navigator);
    case ScreenId::Settori:
        return new SettoriScreen(session, navigator);
    case ScreenId::Lezioni:
        return new LezioniScreen(session, navigator);
    case ScreenId::Statistiche:
        return new StatisticheScreen(session, navigator);
    case ScreenId::Classe:
        return new ClasseScreen(session, navigator);
    }
    // Reached only for a value that matches none of the cases; the factory then returns null.
    return nullptr;
}
} // namespace

void registerScreens(Navigator& navigator, Session& session) {
    // Each index below ScreenCount is turned into an id. The lambda captures the navigator and the
    // session by reference, so both must outlive every use of the factories.
    for (std::size_t i = 0; i < ScreenCount; ++i) {
        const auto id = ScreenId(i);
        navigator.registerScreen(
            id, [id, &navigator, &session] { return make(id, session, navigator); });
    }
}
