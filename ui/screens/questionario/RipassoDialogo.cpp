#include "screens/questionario/RipassoDialogo.h"

#include "app/ArchiveReports.h"
#include "app/Services.h"
#include "app/Session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RipassoDialogo::RipassoDialogo(Session& session, QList<AffermazioneDaRipassare> affermazioni,
                               QWidget* parent)
    : QDialog(parent)
    , session_(session)
    , ripasso_(session.local, session.today)
    , affermazioni_(std::move(affermazioni)) {
    setObjectName(QStringLiteral("ripasso"));
    setWindowTitle(QStringLiteral("Ripasso"));
    setWindowModality(Qt::WindowModal);

    affermazione_ = new QLabel;
    affermazione_->setObjectName(QStringLiteral("affermazioneRipasso"));
    affermazione_->setWordWrap(true);
    esito_ = new QLabel;
    esito_->setObjectName(QStringLiteral("esitoRipasso"));
    esito_->setWordWrap(true);
    auto pulsante = [this](const char* testo, const char* nome) {
        auto* b = new QPushButton(QString::fromUtf8(testo));
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    vero_ = pulsante("VERO", "veroRipasso");
    falso_ = pulsante("FALSO", "falsoRipasso");
    avanti_ = pulsante("Avanti", "avantiRipasso");
    auto* chiudi = pulsante("Chiudi", "chiudiRipasso");
    connect(vero_, &QPushButton::clicked, this, [this] { rispondi(true); });
    connect(falso_, &QPushButton::clicked, this, [this] { rispondi(false); });
    connect(avanti_, &QPushButton::clicked, this, &RipassoDialogo::avanti);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(vero_);
    pulsanti->addWidget(falso_);
    pulsanti->addWidget(avanti_);
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(affermazione_);
    layout->addWidget(esito_);
    layout->addLayout(pulsanti);
    resize(520, 220);
    mostra();
}

void RipassoDialogo::mostra() {
    const bool finito = indice_ >= affermazioni_.size();
    affermazione_->setText(finito ? QStringLiteral("Ripasso finito. Bravo!")
                                  : affermazioni_.at(indice_).testo);
    esito_->clear();
    vero_->setEnabled(!finito);
    falso_->setEnabled(!finito);
    avanti_->setEnabled(false);
}

void RipassoDialogo::rispondi(bool vero) {
    if (indice_ >= affermazioni_.size() || !vero_->isEnabled())
        return;
    const AffermazioneDaRipassare& a = affermazioni_.at(indice_);
    const bool giusta = vero == a.vero;
    const auto scritto = ripasso_.registra(
        session_.nomeAlunno,
        {Risposta{a.voce, vero ? QStringLiteral("V") : QStringLiteral("F"), giusta, {}, {}, {}}});
    if (!scritto.ok())
        session_.dialogs.message(writeFailureMessage(scritto, session_.local.location()),
                                 Dialogs::Icon::Warning);
    esito_->setText(giusta ? QStringLiteral("Giusto!")
                           : QStringLiteral("Sbagliato: la risposta giusta è %1.")
                                 .arg(a.vero ? QStringLiteral("VERO") : QStringLiteral("FALSO")));
    vero_->setEnabled(false);
    falso_->setEnabled(false);
    avanti_->setEnabled(true);
}

void RipassoDialogo::avanti() {
    ++indice_;
    mostra();
}
