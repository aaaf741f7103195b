/*
 * Runs the review of missed items as a modal dialog that walks domande_ in order. mostra() lays
 * out the item at indice_ with one button per choice. rispondi() records the picked answer at once
 * through ripasso_ and says whether it was right, and avanti() moves indice_ on and lays out the
 * next item. The choice buttons are rebuilt for each item, and Avanti stays disabled until the
 * shown item is answered. Once indice_ passes the last item, the dialog shows its closing message
 * and offers no choices.
 */
#include "screens/questionario/RipassoDialogo.h"

#include "app/ArchiveReports.h"
#include "app/Services.h"
#include "app/Session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RipassoDialogo::RipassoDialogo(Session& session, QList<DomandaDaRipassare> domande, QWidget* parent)
    : QDialog(parent)
    , session_(session)
    , ripasso_(session.local, session.today)
    , domande_(std::move(domande)) {
    setObjectName(QStringLiteral("ripasso"));
    setWindowTitle(QStringLiteral("Ripasso"));
    setWindowModality(Qt::WindowModal);

    domanda_ = new QLabel;
    domanda_->setObjectName(QStringLiteral("affermazioneRipasso"));
    domanda_->setWordWrap(true);
    esito_ = new QLabel;
    esito_->setObjectName(QStringLiteral("esitoRipasso"));
    esito_->setWordWrap(true);
    scelte_ = new QHBoxLayout;
    avanti_ = new QPushButton(QStringLiteral("Avanti"));
    avanti_->setObjectName(QStringLiteral("avantiRipasso"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("chiudiRipasso"));
    connect(avanti_, &QPushButton::clicked, this, &RipassoDialogo::avanti);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(avanti_);
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(domanda_);
    layout->addLayout(scelte_);
    layout->addWidget(esito_);
    layout->addLayout(pulsanti);
    resize(560, 240);
    // Lays out the first item; with an empty list the dialog goes straight to the closing message,
    // leaving only Chiudi to press.
    mostra();
}

void RipassoDialogo::mostra() {
    const bool finito = indice_ >= domande_.size();
    domanda_->setText(finito ? QStringLiteral("Ripasso finito. Bravo!")
                             : domande_.at(indice_).testo);
    esito_->clear();
    // The previous item's buttons are destroyed before the new ones are made, so scelte_ only ever
    // holds the current item's answers.
    qDeleteAll(pulsantiScelta_);
    pulsantiScelta_.clear();
    if (!finito) {
        const DomandaDaRipassare& d = domande_.at(indice_);
        for (qsizetype i = 0; i < d.scelte.size(); ++i) {
            auto* b = new QPushButton(d.scelte.at(i));
            b->setObjectName(QStringLiteral("sceltaRipasso") + d.codici.at(i));
            // i is captured by value, so each button reports its own place among the choices,
            // which is also its index into codici.
            connect(b, &QPushButton::clicked, this, [this, i] { rispondi(int(i)); });
            scelte_->addWidget(b);
            pulsantiScelta_ << b;
        }
    }
    // Avanti waits for an answer; on the closing message nothing re-enables it, so only Chiudi
    // remains.
    avanti_->setEnabled(false);
}

void RipassoDialogo::rispondi(int scelta) {
    // A disabled button means this item was already answered, so a second click or call records
    // nothing; an out-of-range place or a finished review is ignored too.
    if (indice_ >= domande_.size() || scelta < 0 || scelta >= pulsantiScelta_.size() ||
        !pulsantiScelta_.at(scelta)->isEnabled())
        return;
    const DomandaDaRipassare& d = domande_.at(indice_);
    const bool giusta = scelta == d.giusta;
    const auto scritto = ripasso_.registra(
        session_.nomeAlunno, {Risposta{d.voce, d.codici.at(scelta), giusta, {}, {}, {}}});
    // A failed write is only warned about; the verdict is still shown and the review goes on.
    if (!scritto.ok())
        session_.dialogs.message(writeFailureMessage(scritto, session_.local.location()),
                                 Dialogs::Icon::Warning);
    esito_->setText(
        giusta ? QStringLiteral("Giusto!")
               : QStringLiteral("Sbagliato: la risposta giusta è %1.").arg(d.scelte.at(d.giusta)));
    // Locking every choice keeps one recorded answer per item.
    for (QPushButton* b : std::as_const(pulsantiScelta_))
        b->setEnabled(false);
    avanti_->setEnabled(true);
}

void RipassoDialogo::avanti() {
    ++indice_;
    mostra();
}
