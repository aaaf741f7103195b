/*
 * Moves the shared lesson counter one page at a time, up to LastPage. Each button turns off at its
 * end and on again as soon as the other one is used.
 */
#include "rules/lezioni/Pager.h"

int Pager::avanti() {
    const int n = numLezione_ + 1;
    int page = 0;
    if (n > LastPage) {
        // Past the end: the page stays and the counter is clamped.
        avanti_ = false;
        numLezione_ = LastPage;
    } else {
        numLezione_ = qint16(n);
        if (n >= 1)
            page = n;
        if (n == LastPage)
            avanti_ = false;
    }
    indietro_ = true;
    return page;
}

int Pager::indietro() {
    const int v = numLezione_;
    int page = 0;
    if (v >= 2) {
        numLezione_ = qint16(v - 1);
        // Above LastPage the counter still moves back, but no page is shown: from 21 it goes to 20
        // and returns 0.
        page = v - 1 <= LastPage ? v - 1 : 0;
        if (v - 1 == 1)
            indietro_ = false;
    } else {
        numLezione_ = 1;
        indietro_ = false;
    }
    avanti_ = true;
    return page;
}
