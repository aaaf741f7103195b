// The computer's own voice: Qt's speech engine (speech-dispatcher on Debian) with an Italian
// voice. Nothing is loaded until avvia(): the engine may first have to start its service and
// list its voices, which takes seconds, so it runs on a thread of its own. Quitting never waits
// for it longer than a moment.
#pragma once

#include "services/Voce.h"

class QThread;

class VoceQt final : public Voce {
    Q_OBJECT
public:
    // engine: Qt's name of the engine; empty for the platform's own.
    explicit VoceQt(const QString& engine = QString(), QObject* parent = nullptr);
    // Waits for the engine's thread a moment at most; a thread still busy is left running.
    ~VoceQt() override;

    // The engine's words when it last failed (also logged), for a test.
    QString errore() const { return errore_; }
    // Whether a voice left its engine's thread running: the process must then end without
    // tearing down what that thread may still use.
    static bool motoreAbbandonato();

    void di(const QString& testo) override;
    void ferma() override;

protected:
    void avviaMotore() override;

private:
    class Motore;

    QString engine_;
    QThread* thread_ = nullptr;
    Motore* motore_ = nullptr;
    QString errore_;
    // The number of the text last said: the end of an earlier one, stopped, is not told.
    int numero_ = 0;
};
