// The lessons' Avanti and Indietro: which page to show and when each button is enabled. It
// moves paginaLezione; showing a page is left to the screen.
#pragma once

#include <QtGlobal>

class Pager {
public:
    static constexpr int LastPage = 19;

    explicit Pager(qint16& numLezione)
        : numLezione_(numLezione) {}

    bool avantiEnabled() const { return avanti_; }
    bool indietroEnabled() const { return indietro_; }

    // The page to show after a click, or 0 when the page on show stays.
    int avanti();
    int indietro();

private:
    qint16& numLezione_;
    bool avanti_ = true;
    bool indietro_ = true;
};
