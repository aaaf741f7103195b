#include "fakes/SintesiProva.h"

#include <QPointer>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

class MotoreProva;

namespace {
struct Stato {
    std::mutex mutex;
    std::condition_variable sblocco;
    bool servizio = true;
    bool bloccato = false;
    bool inAvvio = false;
    int motori = 0;
    QStringList dati, parlati;
    QPointer<MotoreProva> ultimo;
};

Stato& stato() {
    static Stato s;
    return s;
}
} // namespace

class MotoreProva final : public QTextToSpeechEngine {
    Q_OBJECT
public:
    MotoreProva() {
        Stato& s = stato();
        std::unique_lock lock(s.mutex);
        ++s.motori;
        s.inAvvio = true;
        s.sblocco.wait(lock, [&s] { return !s.bloccato; });
        s.inAvvio = false;
        connesso_ = s.servizio;
        s.ultimo = this;
    }
    ~MotoreProva() override {
        const std::lock_guard lock(stato().mutex);
        --stato().motori;
    }

    QList<QLocale> availableLocales() const override {
        return {QLocale(QLocale::English), QLocale(QLocale::Italian, QLocale::Italy)};
    }
    QList<QVoice> availableVoices() const override {
        return {createVoice("prova", locale_, QVoice::Female, QVoice::Adult, {})};
    }
    void say(const QString& testo) override {
        {
            const std::lock_guard lock(stato().mutex);
            stato().dati << testo;
        }
        if (inPausa_)
            return;
        {
            const std::lock_guard lock(stato().mutex);
            stato().parlati << testo;
        }
        cambia(QTextToSpeech::Speaking);
    }
    void stop(QTextToSpeech::BoundaryHint) override {
        inPausa_ = false;
        cambia(QTextToSpeech::Ready);
    }
    // Paused in silence, with no word of it.
    void pause(QTextToSpeech::BoundaryHint) override { inPausa_ = true; }
    // What was paused is not taken up again.
    void resume() override {}

    void finisci() {
        if (!inPausa_)
            cambia(QTextToSpeech::Ready);
    }

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return availableVoices().first(); }
    bool setVoice(const QVoice&) override { return true; }
    QTextToSpeech::State state() const override {
        return connesso_ ? stato_ : QTextToSpeech::Error;
    }
    QTextToSpeech::ErrorReason errorReason() const override {
        return connesso_ ? QTextToSpeech::ErrorReason::NoError
                         : QTextToSpeech::ErrorReason::Initialization;
    }
    QString errorString() const override {
        return connesso_ ? QString() : QStringLiteral("service not running");
    }

private:
    void cambia(QTextToSpeech::State nuovo) {
        if (stato_ == nuovo)
            return;
        stato_ = nuovo;
        emit stateChanged(nuovo);
    }

    bool connesso_ = true;
    bool inPausa_ = false;
    QTextToSpeech::State stato_ = QTextToSpeech::Ready;
    QLocale locale_{QLocale::Italian, QLocale::Italy};
};

class SintesiProvaPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "SintesiProva.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        auto* motore = new MotoreProva;
        motore->setParent(parent);
        return motore;
    }
};

void SintesiProva::servizio(bool su) {
    const std::lock_guard lock(stato().mutex);
    stato().servizio = su;
}

void SintesiProva::blocca(bool bloccato) {
    {
        const std::lock_guard lock(stato().mutex);
        stato().bloccato = bloccato;
    }
    stato().sblocco.notify_all();
}

bool SintesiProva::inAvvio() {
    const std::lock_guard lock(stato().mutex);
    return stato().inAvvio;
}

int SintesiProva::motori() {
    const std::lock_guard lock(stato().mutex);
    return stato().motori;
}

QStringList SintesiProva::dati() {
    const std::lock_guard lock(stato().mutex);
    return stato().dati;
}

QStringList SintesiProva::parlati() {
    const std::lock_guard lock(stato().mutex);
    return stato().parlati;
}

void SintesiProva::azzera() {
    const std::lock_guard lock(stato().mutex);
    stato().dati.clear();
    stato().parlati.clear();
}

void SintesiProva::finisci() {
    QPointer<MotoreProva> motore;
    {
        const std::lock_guard lock(stato().mutex);
        motore = stato().ultimo;
    }
    if (motore)
        QMetaObject::invokeMethod(motore, &MotoreProva::finisci);
}

#include "SintesiProva.moc"
