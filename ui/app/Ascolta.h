// The read-aloud controls of a screen: "🔊 Ascolta" reads the text the screen gives at the
// click, and for a long text "Pausa" and "Stop". They show only where the computer has a voice
// and the registered pupil wants it, and reading stops when the screen goes.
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
    void pausaORiprendi();
    void mostraStato();

    Session& session_;
    std::function<QString()> testo_;
    std::unique_ptr<Lettura> lettura_;
    CommandButton* ascolta_;
    CommandButton* pausa_ = nullptr;
    CommandButton* stop_ = nullptr;
    bool seguita_ = false;
};
