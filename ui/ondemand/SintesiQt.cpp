/*
 * Wraps Qt's speech engine behind the Sintesi interface: the constructor picks an engine and an
 * Italian locale, records why speech is impossible in errore_, and forwards each change of the
 * engine's state to the given callback as a Stato.
 */
#include "ondemand/SintesiQt.h"

#include <QTextToSpeech>

#include <memory>

namespace {

class SintesiQt final : public Sintesi {
public:
    SintesiQt(const QString& engine, std::function<void(Stato)> stato) {
        // Each step below replaces this text or, at the very end, clears it; on an early return
        // tts_ stays null, so di and ferma then do nothing.
        errore_ = QStringLiteral("nessun motore di sintesi vocale");
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty() || (!engine.isEmpty() && !engines.contains(engine)))
            return;
        // With no engine named the first listed one is used; a named engine missing from the list
        // was already refused above.
        tts_ = std::make_unique<QTextToSpeech>(engine.isEmpty() ? engines.first() : engine);
        if (tts_->state() == QTextToSpeech::Error) {
            errore_ = tts_->errorString();
            if (errore_.isEmpty())
                errore_ = QStringLiteral("il motore di sintesi vocale non risponde");
        } else {
            errore_ = QStringLiteral("nessuna voce italiana");
            // Only the first Italian locale is tried; if it has no voices the loop still stops and
            // the error stays.
            for (const QLocale& locale : tts_->availableLocales()) {
                if (locale.language() != QLocale::Italian)
                    continue;
                tts_->setLocale(locale);
                if (!tts_->availableVoices().isEmpty())
                    errore_.clear();
                break;
            }
        }
        // The connection's context is tts_ itself, so the callback is dropped when the engine is.
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(),
                         [stato = std::move(stato)](QTextToSpeech::State state) {
                             switch (state) {
                             case QTextToSpeech::Ready:
                                 return stato(Stato::Pronta);
                             case QTextToSpeech::Speaking:
                                 return stato(Stato::Parla);
                             case QTextToSpeech::Error:
                                 return stato(Stato::Errore);
                             default:
                                 return stato(Stato::Altro);
                             }
                         });
    }

    QString errore() const override { return errore_; }

    void di(const QString& testo) override {
        if (tts_)
            tts_->say(testo);
    }

    void ferma() override {
        // Stop is sent only while the engine is not idle.
        if (tts_ && tts_->state() != QTextToSpeech::Ready)
            tts_->stop();
    }

private:
    std::unique_ptr<QTextToSpeech> tts_;
    QString errore_;
};

} // namespace

namespace sintesi_qt {
Sintesi* make(const QString& engine, std::function<void(Sintesi::Stato)> stato) {
    return new SintesiQt(engine, std::move(stato));
}
} // namespace sintesi_qt
