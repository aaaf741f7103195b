#pragma once

#include "services/Voce.h"

#include <QStringList>

// A voice that keeps what it was told to say and do; the test ends each text with finisci(),
// as the engine would when it reaches its end. Like speech-dispatcher, it never reports a pause.
// Its engine answers at once unless the test answers for it with rispondi().
class RecordingVoce final : public Voce {
public:
    // Whether the engine has an Italian voice when it answers.
    bool presente = true;
    bool rispondeSubito = true;
    int avvii = 0;
    QStringList dette;
    QStringList azioni; // "di", "ferma" in order

    void di(const QString& testo) override {
        dette << testo;
        azioni << "di";
    }
    void ferma() override { azioni << "ferma"; }

    void finisci() { emit detto(); }
    void rispondi() { risposta(presente); }

protected:
    void avviaMotore() override {
        ++avvii;
        if (rispondeSubito)
            rispondi();
    }
};
