// The computer's own voice: Qt's speech engine (speech-dispatcher on Debian) with an Italian
// voice. Where there is no engine or no Italian voice it says it is not available.
#pragma once

#include "services/Voce.h"

class QTextToSpeech;

class VoceQt final : public Voce {
    Q_OBJECT
public:
    // engine: Qt's name of the engine; empty for the platform's own.
    explicit VoceQt(const QString& engine = QString(), QObject* parent = nullptr);

    bool disponibile() const override { return disponibile_; }
    void di(const QString& testo) override;
    void pausa() override;
    void riprendi() override;
    void ferma() override;

    // The engine's words when it failed, for a log or a test.
    QString errore() const;

private:
    QTextToSpeech* tts_ = nullptr;
    bool disponibile_ = false;
    // A text said whose end is to be told, and whether the engine started on it: the end of a
    // text stopped to make way reaches us too, before the new one starts.
    bool inCorso_ = false;
    bool avviato_ = false;
};
