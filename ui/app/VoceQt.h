// The computer's own voice: Qt's speech engine (speech-dispatcher on Debian) with an Italian
// voice. The engine may first have to start its service, which takes a while: it is started on a
// thread of its own, and the voice says it is available once the engine has answered with an
// Italian voice.
#pragma once

#include "services/Voce.h"

#include <QThread>

class VoceQt final : public Voce {
    Q_OBJECT
public:
    // engine: Qt's name of the engine; empty for the platform's own.
    explicit VoceQt(const QString& engine = QString(), QObject* parent = nullptr);
    ~VoceQt() override;

    bool disponibile() const override { return disponibile_; }
    // Whether the engine has answered yet, with a voice or without one.
    bool pronta() const { return pronta_; }
    // The engine's words when it failed (also logged), for a test.
    QString errore() const { return errore_; }

    void di(const QString& testo) override;
    void pausa() override;
    void riprendi() override;
    void ferma() override;

private:
    class Motore;

    QThread thread_;
    Motore* motore_;
    bool pronta_ = false;
    bool disponibile_ = false;
    QString errore_;
    // The number of the text last said: the end of an earlier one, stopped, is not told.
    int numero_ = 0;
};
