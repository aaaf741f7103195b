#include "app/Ascolta.h"

#include "app/Controls.h"
#include "app/Screen.h"
#include "app/Session.h"

#include <QEvent>

namespace {
CommandButton* nuovoPulsante(Screen& screen, const QString& name, const QString& caption,
                             const QString& accessible) {
    auto* b = new CommandButton(name, caption, &screen);
    b->setBackColor(QColor(255, 255, 192));
    b->setAccessibleName(accessible);
    b->setFocusPolicy(Qt::StrongFocus);
    b->hide();
    return b;
}
} // namespace

Ascolta::Ascolta(Session& session, Screen& screen, const QString& name,
                 std::function<QString()> testo, Forma forma)
    : QObject(&screen)
    , session_(session)
    , testo_(std::move(testo))
    , ascolta_(nuovoPulsante(screen, name, QStringLiteral("🔊 Ascolta"),
                             QStringLiteral("Ascolta: leggi il testo ad alta voce"))) {
    connect(ascolta_, &CommandButton::clicked, this, &Ascolta::leggi);
    if (forma == Forma::ConPausa) {
        pausa_ = nuovoPulsante(screen, name + "Pausa", QStringLiteral("⏸ Pausa"),
                               QStringLiteral("Pausa della lettura"));
        stop_ = nuovoPulsante(screen, name + "Stop", QStringLiteral("⏹ Stop"),
                              QStringLiteral("Ferma la lettura"));
        connect(pausa_, &CommandButton::clicked, this, &Ascolta::pausaORiprendi);
        connect(stop_, &CommandButton::clicked, this, [this] {
            if (lettura_)
                lettura_->ferma();
        });
    }
    screen.installEventFilter(this);
}

Ascolta::~Ascolta() = default;

void Ascolta::aggiorna() {
    // A voice that starts its engine late shows the controls when it is ready.
    if (session_.voce && !seguita_) {
        seguita_ = true;
        connect(session_.voce, &Voce::disponibilita, this, &Ascolta::aggiorna);
    }
    const bool voce = session_.voce && session_.voce->disponibile() && session_.alunno.ascolta;
    if (voce && !lettura_) {
        lettura_ = std::make_unique<Lettura>(*session_.voce);
        connect(lettura_.get(), &Lettura::cambiata, this, &Ascolta::mostraStato);
    }
    if (!voce && lettura_)
        lettura_->ferma();
    ascolta_->setVisible(voce);
    if (pausa_) {
        pausa_->setVisible(voce);
        stop_->setVisible(voce);
    }
    mostraStato();
}

bool Ascolta::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        aggiorna();
    // A text is not read over another screen.
    else if (event->type() == QEvent::Hide && lettura_)
        lettura_->ferma();
    return QObject::eventFilter(watched, event);
}

void Ascolta::leggi() {
    if (lettura_)
        lettura_->leggi(testo_());
}

void Ascolta::pausaORiprendi() {
    if (!lettura_)
        return;
    if (lettura_->stato() == Lettura::Stato::Pausa)
        lettura_->riprendi();
    else
        lettura_->pausa();
}

void Ascolta::mostraStato() {
    const Lettura::Stato stato = lettura_ ? lettura_->stato() : Lettura::Stato::Ferma;
    if (pausa_) {
        pausa_->setEnabled(stato != Lettura::Stato::Ferma);
        stop_->setEnabled(stato != Lettura::Stato::Ferma);
        pausa_->setText(stato == Lettura::Stato::Pausa ? QStringLiteral("▶ Riprendi")
                                                       : QStringLiteral("⏸ Pausa"));
        pausa_->setAccessibleName(stato == Lettura::Stato::Pausa
                                      ? QStringLiteral("Riprendi la lettura")
                                      : QStringLiteral("Pausa della lettura"));
    }
    emit frase(lettura_ ? lettura_->corrente() : std::nullopt);
}
