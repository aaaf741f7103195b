/*
 * Composes the pupil's name from the six boxes, checks it, and steps the credit animation.
 * componiNome and nomeTroppoLungo both start from nomeIntero, so the length check counts exactly
 * the text that would be cut and stored. Counts are in graphemes, so an accented letter counts as
 * one.
 */
#include "rules/registrazione/Registrazione.h"

#include "services/Services.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace Registrazione {

bool nomeMancante(const Boxes& boxes) {
    return boxes[0].trimmed().isEmpty() || boxes[3].trimmed().isEmpty();
}

namespace {
// Characters as the pupil sees them: a letter with its accents, an emoji with its modifiers.
int caratteri(const QString& s) {
    // Each toNextBoundary moves past one grapheme and returns -1 after the last, so "è" written as
    // e plus a combining accent counts 1.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (finder.toNextBoundary() >= 0)
        ++n;
    return n;
}

QString primiCaratteri(const QString& s, int n) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    qsizetype end = 0;
    // Stops after n graphemes or when the text runs out (-1); in the second case the whole text
    // comes back, so a 30-character name is unchanged.
    for (int i = 0; i < n && end >= 0; ++i)
        end = finder.toNextBoundary();
    return end < 0 ? s : s.left(end);
}

// Upper case comes before any count: "ß" becomes "SS".
QString nomeIntero(const Boxes& b) {
    std::array<QString, 6> t;
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = b[i].trimmed();
    QStringList pieces{t[0]};
    // A 3rd surname without a 2nd is dropped; the first name is added even when blank, since
    // nomeMancante is the check for that.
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
    return pieces.join(' ').toUpper().normalized(QString::NormalizationForm_C);
}
} // namespace

QString componiNome(const Boxes& b) {
    return primiCaratteri(nomeIntero(b), MaxNameLength).trimmed();
}

bool nomeTroppoLungo(const Boxes& b) {
    return caratteri(nomeIntero(b)) > MaxNameLength;
}

int estraiIndice(Random& random) {
    return random.upTo(99999);
}

QString messaggioNomeMancante() {
    return QStringLiteral("Non hai fornito il cognome e\\o il nome. Scrivi i nomi nei due spazi "
                          "bianchi, poi clicca su 'OK, ho fatto...'");
}

QString messaggioNomeTroppoLungo() {
    return QStringLiteral("Il nome è troppo lungo: si possono registrare al massimo %1 caratteri. "
                          "Accorcialo (per esempio scrivi solo il primo nome), poi clicca di "
                          "nuovo su 'OK, ho scritto il nome...'")
        .arg(MaxNameLength);
}

} // namespace Registrazione

void CreditAnimation::tick() {
    // Ticks 1 to 9 light words 0 to 8; tick 10 darkens words 1 to 8 and relights word 0, so word 0
    // stays lit from the first tick on.
    if (counter_ > Words - 1) {
        for (int i = 1; i < Words; ++i)
            colors_[i] = dark();
        counter_ = 0;
    }
    colors_[counter_] = lit();
    ++counter_;
}
