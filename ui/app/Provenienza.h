// Where the pupil came from: a screen, or a page of the lessons. It decides where a screen's
// "Torno" leads, by one rule for every screen.
#pragma once

#include "app/ScreenId.h"

#include <optional>

class Provenienza {
public:
    // Nowhere yet: every "Torno" leads to the main menu.
    Provenienza() = default;
    static Provenienza schermata(ScreenId screen) {
        Provenienza p;
        p.screen_ = screen;
        return p;
    }
    // A lesson page, 1 to 19 (PagineLezione[numero - 1]).
    static Provenienza pagina(int numero) {
        Provenienza p;
        p.pagina_ = numero;
        return p;
    }

    std::optional<ScreenId> screen() const { return screen_; }
    // The lesson page, or 0 when the pupil came from a screen.
    int pagina() const { return pagina_; }

    bool operator==(const Provenienza&) const = default;

private:
    std::optional<ScreenId> screen_;
    int pagina_ = 0;
};

// Where the "Torno" of screen `from` leads a pupil who came from `came`: back there when that
// screen goes back there, otherwise to the main menu.
Provenienza ritorno(ScreenId from, const Provenienza& came);
