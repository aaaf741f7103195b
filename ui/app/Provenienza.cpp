/*
 * Only Questionario, Risultati, Settori and Protagonisti can lead back to where the pupil came
 * from; every other screen's "Torno" leads to the menu. A lesson page with its ritorno flag brings
 * the first two back to it; Settori returns only to a page whose enabled destination is
 * ClassificaLeAttivita. For example, Risultati reached from Settori returns to Settori, and
 * reached from Schema it returns to the menu.
 */
#include "app/Provenienza.h"

#include "data/PagineLezione.h"

#include <algorithm>
#include <initializer_list>

namespace {
const PaginaLezione* paginaLezione(int numero) {
    // Pages are numbered from 1, so 0 (the pupil came from a screen) and out-of-range numbers give
    // null and skip the page rules.
    if (numero < 1 || numero > int(PagineLezione.size()))
        return nullptr;
    return &PagineLezione[std::size_t(numero - 1)];
}

bool tra(const std::optional<ScreenId>& screen, std::initializer_list<ScreenId> screens) {
    // An empty screen, as when the pupil came from a page or from nowhere, never matches.
    return screen && std::find(screens.begin(), screens.end(), *screen) != screens.end();
}
} // namespace

Provenienza ritorno(ScreenId from, const Provenienza& came) {
    const Provenienza menu = Provenienza::schermata(ScreenId::Menu);
    const PaginaLezione* pagina = paginaLezione(came.pagina());
    switch (from) {
    case ScreenId::Questionario:
        if (pagina && pagina->ritorno)
            return came;
        return tra(came.screen(), {ScreenId::Statistiche}) ? came : menu;
    case ScreenId::Risultati:
        if (pagina && pagina->ritorno)
            return came;
        return tra(came.screen(), {ScreenId::Statistiche, ScreenId::Questionario, ScreenId::Menu,
                                   ScreenId::Settori, ScreenId::Protagonisti})
                   ? came
                   : menu;
    case ScreenId::Settori:
        // The game goes back to the one page whose button opens it.
        if (pagina && pagina->destination == ClassificaLeAttivita && pagina->destinationEnabled)
            return came;
        return tra(came.screen(), {ScreenId::Risultati}) ? came : menu;
    case ScreenId::Protagonisti:
        return tra(came.screen(), {ScreenId::Schema, ScreenId::Risultati}) ? came : menu;
    default:
        return menu;
    }
}
