// The read-aloud controls of a screen: "🔊 Ascolta" reads the text the screen gives at the
// click, and for a long text "Pausa" and "Stop". They show only for a registered pupil who wants
// them, and not where the computer's voice answered it has no Italian voice; a click while the
// voice is still starting reads once it is ready. Reading stops when the screen goes.
#pragma once

#include "services/Voce.h"

#include <QObject>

#include <functional>
#include <memory>

class CommandButton;
class Screen;
struct Session;

class Ascolta : public QObject {
    Q_OBJECT
public:
    enum class Forma { Breve, ConPausa };

    // name: the Ascolta button's objectName; Pausa and Stop take it with "Pausa" and "Stop" after.
    Ascolta(Session& session, Screen& screen, const QString& name, std::function<QString()> testo,
            Forma forma = Forma::Breve);
    ~Ascolta() override;

    CommandButton* pulsante() const { return ascolta_; }
    CommandButton* pausa() const { return pausa_; }
    CommandButton* stop() const { return stop_; }
    // Null without a voice.
    Lettura* lettura() const { return lettura_.get(); }

    // Shows or hides the controls for the registered pupil and this computer's voice.
    void aggiorna();

signals:
    // The sentence being read changed (none when the reading ends).
    void frase(std::optional<Lettura::Frase> frase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leggi();
    void rispostaVoce(bool disponibile);
    void pausaORiprendi();
    void mostraStato();

    Session& session_;
    std::function<QString()> testo_;
    std::unique_ptr<Lettura> lettura_;
    CommandButton* ascolta_;
    CommandButton* pausa_ = nullptr;
    CommandButton* stop_ = nullptr;
    bool seguita_ = false;
    // Ascolta was clicked before the voice was ready.
    bool inAttesa_ = false;
};
