#include "screens/Screens.h"

#include "app/Navigator.h"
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
template <class S> void add(Navigator& navigator, Session& session, ScreenId id) {
    navigator.registerScreen(id, [&navigator, &session] { return new S(session, navigator); });
}
} // namespace

void registerScreens(Navigator& navigator, Session& session) {
    add<FrmNOME>(navigator, session, ScreenId::FrmNOME);
    add<Fmenu>(navigator, session, ScreenId::Fmenu);
    add<Fschemi2>(navigator, session, ScreenId::Fschemi2);
    add<Fmercato2>(navigator, session, ScreenId::Fmercato2);
    add<FQuestionario>(navigator, session, ScreenId::FQuestionario);
    add<FRisultati>(navigator, session, ScreenId::FRisultati);
    add<Fclassificare>(navigator, session, ScreenId::Fclassificare);
    add<FLezioni>(navigator, session, ScreenId::FLezioni);
    add<frmgeoda>(navigator, session, ScreenId::frmgeoda);
}
