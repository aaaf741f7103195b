#pragma once

#include "services/Voce.h"

#include <QStringList>

// A voice that keeps what it was told to say and do; the test ends each text with finisci(),
// as the engine would when it reaches its end.
class RecordingVoce final : public Voce {
public:
    bool presente = true;
    QStringList dette;
    QStringList azioni; // "di", "pausa", "riprendi", "ferma" in order

    bool disponibile() const override { return presente; }
    void di(const QString& testo) override {
        dette << testo;
        azioni << "di";
    }
    void pausa() override { azioni << "pausa"; }
    void riprendi() override { azioni << "riprendi"; }
    void ferma() override { azioni << "ferma"; }

    void finisci() { emit detto(); }
};
