/*
 * Builds the pupil's name from six text boxes and checks it, draws a random index, gives the
 * missing-name message, and steps a credits animation that lights one word per tick.
 */
#include "rules/FrmNOME/Registrazione.h"

#include "services/Services.h"

#include <QStringList>

namespace Registrazione {

bool nomeMancante(const Boxes& boxes) {
    return boxes[0].trimmed().isEmpty() || boxes[3].trimmed().isEmpty();
}

QString componiNome(const Boxes& b) {
    std::array<QString, 6> t;
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = b[i].trimmed();
    // Box 2 is used only when box 1 is filled, and box 5 only when box 4 is. Cutting to
    // MaxNameLength can leave a trailing blank, hence the second trim.
    QStringList pieces{t[0]};
    if (!t[1].isEmpty()) {
        pieces << t[1];
        if (!t[2].isEmpty())
            pieces << t[2];
    }
    pieces << t[3];
    if (!t[4].isEmpty()) {
        pieces << t[4];
        if (!t[5].isEmpty())
            pieces << t[5];
    }
    return pieces.join(' ').left(MaxNameLength).trimmed().toUpper();
}

int estraiIndice(Random& random) {
    return random.upTo(99999);
}

QString messaggioNomeMancante() {
    return QStringLiteral("Non hai fornito il cognome e\\o il nome. Scrivi i nomi nei due spazi "
                          "bianchi, poi clicca su 'OK, ho fatto...'");
}

} // namespace Registrazione

void CreditAnimation::tick() {
    if (counter_ > Words - 1) {
        for (int i = 1; i < Words; ++i)
            colors_[i] = dark();
        counter_ = 0;
    }
    colors_[counter_] = lit();
    ++counter_;
}
