/*
 * Wires a screen's read-aloud buttons to the session's voice. aggiorna runs on every Show of the
 * screen and on each availability answer from the voice. It starts the engine when the pupil wants
 * listening, creates the Lettura once and shows or hides the buttons. A click before the voice is
 * ready sets inAttesa_ and starts the engine, and rispostaVoce reads once it is ready. Hiding the
 * screen stops the reading and drops a pending click.
 */
#include "app/Ascolta.h"

#include "app/Controls.h"
#include "app/Screen.h"
#include "app/Session.h"

#include <QEvent>

namespace {
CommandButton* nuovoPulsante(Screen& screen, const QString& name, const QString& caption,
                             const QString& accessible) {
    // Buttons start hidden. Only aggiorna decides whether they show.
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
    Voce* v = session_.voce;
    // seguita_ makes sure the availability signal is connected only once, however often aggiorna
    // runs.
    if (v && !seguita_) {
        seguita_ = true;
        connect(v, &Voce::disponibilita, this, &Ascolta::rispostaVoce);
    }
    const bool vuole = v && session_.alunno.ascolta;
    // Started here, not at start-up: listing the engine's voices costs seconds of a core.
    if (vuole && v->stato() == Voce::Stato::Spenta)
        v->avvia();
    // While the engine starts the button is offered: a click then waits for it.
    const bool voce = vuole && v->stato() != Voce::Stato::Assente;
    // The Lettura is created once and kept. When the voice goes, it is stopped rather than
    // destroyed.
    if (voce && !lettura_) {
        lettura_ = std::make_unique<Lettura>(*v);
        connect(lettura_.get(), &Lettura::cambiata, this, &Ascolta::mostraStato);
    }
    if (!voce) {
        inAttesa_ = false;
        if (lettura_)
            lettura_->ferma();
    }
    ascolta_->setVisible(voce);
    if (pausa_) {
        pausa_->setVisible(voce);
        stop_->setVisible(voce);
    }
    mostraStato();
}

void Ascolta::rispostaVoce(bool disponibile) {
    aggiorna();
    // exchange clears inAttesa_ on every answer. A pending click is read only if the voice became
    // available and the button is still shown.
    if (disponibile && std::exchange(inAttesa_, false) && ascolta_->isVisible())
        leggi();
}

bool Ascolta::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        aggiorna();
    // A text is not read over another screen.
    else if (event->type() == QEvent::Hide) {
        inAttesa_ = false;
        if (lettura_)
            lettura_->ferma();
    }
    return QObject::eventFilter(watched, event);
}

void Ascolta::leggi() {
    if (!lettura_)
        return;
    // session_.voce is non-null here because lettura_ exists only once aggiorna saw a voice.
    if (!session_.voce->disponibile()) {
        inAttesa_ = true;
        session_.voce->avvia();
        return;
    }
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
    // With no Lettura the controls show the stopped state, and frase reports no sentence.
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
