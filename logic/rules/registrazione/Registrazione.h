// The rules of the registration screen: composing the pupil's name from the six boxes, the
// check of the two required boxes, the number that tells rows of the same name apart, and
// the credit animation.
#pragma once

#include "rules/Rgb.h"

#include <QString>

#include <array>

class Random;

namespace Registrazione {

constexpr int MaxNameLength = 50;

// Surname, 2nd and 3rd surname, first name, 2nd and 3rd first name, as typed.
using Boxes = std::array<QString, 6>;

// True when the surname or the first name is missing (blank counts as missing).
bool nomeMancante(const Boxes& boxes);
// The name in upper case: pieces trimmed and joined by one space, a 3rd piece only after a
// 2nd, then cut to 50 characters (never inside one) and trimmed again.
QString componiNome(const Boxes& boxes);
// True when the name in upper case has more than 50 characters: cut, it could become another
// pupil's name.
bool nomeTroppoLungo(const Boxes& boxes);
// A number from 1 to 99999 for the indice of a new row.
int estraiIndice(Random& random);

QString messaggioNomeMancante();
QString messaggioNomeTroppoLungo();

} // namespace Registrazione

// The nine words of the credit line lit one per tick; on the tenth tick the last eight go
// dark again and the cycle repeats.
class CreditAnimation {
public:
    static constexpr int Words = 9;
    static Rgb lit() { return rgb(255, 255, 192); }
    static Rgb dark() { return rgb(0, 0, 0); }

    void tick();
    int counter() const { return counter_; }
    Rgb color(int word) const { return colors_.at(word); }

private:
    int counter_ = 0;
    std::array<Rgb, Words> colors_{dark(), dark(), dark(), dark(), dark(),
                                   dark(), dark(), dark(), dark()};
};
