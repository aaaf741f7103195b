#include "screens/Screens.h"

#include "app/Navigator.h"
#include "screens/Classe/FClasse.h"
#include "screens/FLezioni/FLezioni.h"
#include "screens/FQuestionario/FQuestionario.h"
#include "screens/FRisultati/FRisultati.h"
#include "screens/Fclassificare/Fclassificare.h"
#include "screens/Fmenu/Fmenu.h"
#include "screens/Fmercato2/Fmercato2.h"
#include "screens/FrmNOME/FrmNOME.h"
#include "screens/Fschemi2/Fschemi2.h"
#include "screens/frmgeoda/frmgeoda.h"

namespace {
// A switch over every id, so a screen added to the ids without its class here is a warning.
Screen* make(ScreenId id, Session& session, Navigator& navigator) {
    switch (id) {
    case ScreenId::FrmNOME:
        return new FrmNOME(session, navigator);
    case ScreenId::Fmenu:
        return new Fmenu(session, navigator);
    case ScreenId::Fschemi2:
        return new Fschemi2(session, navigator);
    case ScreenId::Fmercato2:
        return new Fmercato2(session, navigator);
    case ScreenId::FQuestionario:
        return new FQuestionario(session, navigator);
    case ScreenId::FRisultati:
        return new FRisultati(session, navigator);
    case ScreenId::Fclassificare:
        return new Fclassificare(session, navigator);
    case ScreenId::FLezioni:
        return new FLezioni(session, navigator);
    case ScreenId::frmgeoda:
        return new frmgeoda(session, navigator);
    case ScreenId::Classe:
        return new FClasse(session, navigator);
    }
    return nullptr;
}
} // namespace

void registerScreens(Navigator& navigator, Session& session) {
    for (std::size_t i = 0; i < ScreenCount; ++i) {
        const auto id = ScreenId(i);
        navigator.registerScreen(
            id, [id, &navigator, &session] { return make(id, session, navigator); });
    }
}
