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
template <class S> void add(Navigator& navigator, Session& session, const QString& name) {
    navigator.registerScreen(name, [&navigator, &session] { return new S(session, navigator); });
}
} // namespace

void registerScreens(Navigator& navigator, Session& session) {
    add<FrmNOME>(navigator, session, QStringLiteral("FrmNOME"));
    add<Fmenu>(navigator, session, QStringLiteral("Fmenù"));
    add<Fschemi2>(navigator, session, QStringLiteral("Fschemi2"));
    add<Fmercato2>(navigator, session, QStringLiteral("Fmercato2"));
    add<FQuestionario>(navigator, session, QStringLiteral("FQuestionario"));
    add<FRisultati>(navigator, session, QStringLiteral("FRisultati"));
    add<Fclassificare>(navigator, session, QStringLiteral("Fclassificare"));
    add<FLezioni>(navigator, session, QStringLiteral("FLezioni"));
    add<frmgeoda>(navigator, session, QStringLiteral("frmgeoda"));
}
