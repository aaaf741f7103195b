#include "app/VoceQt.h"

#include <QTextToSpeech>

VoceQt::VoceQt(const QString& engine, QObject* parent)
    : Voce(parent) {
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty() || (!engine.isEmpty() && !engines.contains(engine)))
        return;
    tts_ = new QTextToSpeech(engine.isEmpty() ? engines.first() : engine, this);
    if (tts_->state() == QTextToSpeech::Error)
        return;
    for (const QLocale& locale : tts_->availableLocales()) {
        if (locale.language() != QLocale::Italian)
            continue;
        tts_->setLocale(locale);
        disponibile_ = !tts_->availableVoices().isEmpty();
        break;
    }
    connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking && inCorso_)
            avviato_ = true;
        else if ((state == QTextToSpeech::Ready || state == QTextToSpeech::Error) && inCorso_ &&
                 avviato_) {
            inCorso_ = avviato_ = false;
            emit detto();
        }
    });
}

void VoceQt::di(const QString& testo) {
    if (!disponibile_)
        return;
    ferma();
    inCorso_ = true;
    tts_->say(testo);
}

void VoceQt::pausa() {
    if (disponibile_)
        tts_->pause();
}

void VoceQt::riprendi() {
    if (disponibile_)
        tts_->resume();
}

void VoceQt::ferma() {
    inCorso_ = avviato_ = false;
    if (disponibile_ && tts_->state() != QTextToSpeech::Ready)
        tts_->stop();
}

QString VoceQt::errore() const {
    return tts_ ? tts_->errorString() : QStringLiteral("nessun motore di sintesi vocale");
}
