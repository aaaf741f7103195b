/*
 * Keeps the list of mistakes to review and a review dialog built ahead of time for exactly that
 * list. aggiorna and aggiornaGiro replace the list and drop the old dialog, prepara builds the new
 * one on the next turn of the event loop, and mostra builds it at once if it is still missing,
 * then shows it. The dialog's lesson requests go to mostraPassaggio through the navigator.
 */
#include "screens/Revisione.h"

#include "archive/Risposte.h"
#include "screens/Handover.h"
#include "screens/RivediErrori.h"

#include <QTimer>

#include <utility>

namespace {
// Only each item's voce is compared, in order and by count, so two lists with the same voci but
// other texts reuse the same dialog.
bool stesseVoci(const QList<Errore>& a, const QList<Errore>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Errore& x, const Errore& y) { return x.voce == y.voce; });
}
} // namespace

Revisione::Revisione(Session& session, Navigator& navigator, QWidget* schermata)
    : QObject(schermata)
    , session_(session)
    , navigator_(navigator)
    , schermata_(schermata) {}

void Revisione::aggiorna(const QList<Errore>& errori) {
    if (dialogo_ && stesseVoci(errori, errori_))
        return;
    if (dialogo_)
        dialogo_->deleteLater();
    dialogo_ = nullptr;
    errori_ = errori;
    // The build is deferred to the event loop, so several updates in one turn lead to a single
    // build; an empty list builds nothing.
    if (!errori_.isEmpty())
        QTimer::singleShot(0, this, &Revisione::prepara);
}

void Revisione::aggiornaGiro(const QList<Risposta>& risposte) {
    // exchange stores the new count and returns the old one; the first call compares against -1,
    // so it always goes on to aggiorna.
    if (std::exchange(risposteViste_, risposte.size()) == risposte.size())
        return;
    aggiorna(erroriDelGiro(risposte));
}

void Revisione::mostra() {
    prepara();
    if (dialogo_)
        dialogo_->show();
}

void Revisione::prepara() {
    if (dialogo_ || errori_.isEmpty())
        return;
    dialogo_ = new RivediErrori(session_, errori_, schermata_);
    connect(
        dialogo_, &RivediErrori::apriLezione, this,
        [this](const PassaggioDiLezione& passaggio) { mostraPassaggio(navigator_, passaggio); });
    // Laid out and its texts shaped now, while the pupil looks at the results, so that the first
    // showing only paints.
    dialogo_->grab();
}
