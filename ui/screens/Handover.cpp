#include "screens/Handover.h"

#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "data/LessonPages.h"
#include "data/Testo.h"
#include "screens/FRisultati/FRisultati.h"

#include <algorithm>

bool isLessonTag(const QString& tag) {
    return std::any_of(LessonPages.begin(), LessonPages.end(),
                       [&tag](const LessonPage& page) { return testo(page.tag) == tag; });
}

bool mostraLezione(Navigator& navigator, const QString& tag) {
    if (!isLessonTag(tag))
        return false;
    if (auto* lezioni = dynamic_cast<PaginaLezione*>(navigator.screen(ScreenId::FLezioni)))
        lezioni->mostraPagina(tag);
    navigator.show(ScreenId::FLezioni);
    return true;
}

void riavviaOrologio(Navigator& navigator, ScreenId id) {
    if (auto* orologio = dynamic_cast<OrologioRiavviabile*>(navigator.screen(id)))
        orologio->Timer1_Enable();
}

void apriRisultati(Navigator& navigator, Session& session, ScreenId from) {
    session.FormProvenienza = screenName(from);
    navigator.screen<FRisultati>(ScreenId::FRisultati)->CMDAGGIORNA_Click();
    navigator.show(ScreenId::FRisultati);
}
