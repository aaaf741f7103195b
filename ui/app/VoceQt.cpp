#include "app/VoceQt.h"

#include "services/Log.h"

#include <QTextToSpeech>

// The engine, on the voice's thread; it answers the voice through queued calls.
class VoceQt::Motore : public QObject {
public:
    Motore(VoceQt& voce, const QString& engine)
        : voce_(voce)
        , engine_(engine) {}

    void avvia() {
        bool disponibile = false;
        QString errore = QStringLiteral("nessun motore di sintesi vocale");
        const QStringList engines = QTextToSpeech::availableEngines();
        if (!engines.isEmpty() && (engine_.isEmpty() || engines.contains(engine_))) {
            tts_ = new QTextToSpeech(engine_.isEmpty() ? engines.first() : engine_, this);
            errore = tts_->errorString();
            if (tts_->state() != QTextToSpeech::Error) {
                errore = QStringLiteral("nessuna voce italiana");
                for (const QLocale& locale : tts_->availableLocales()) {
                    if (locale.language() != QLocale::Italian)
                        continue;
                    tts_->setLocale(locale);
                    disponibile = !tts_->availableVoices().isEmpty();
                    break;
                }
            }
            connect(tts_, &QTextToSpeech::stateChanged, this, &Motore::stato);
        }
        if (disponibile)
            errore.clear();
        else
            qCWarning(logVoce) << "read-aloud unavailable:" << errore;
        QMetaObject::invokeMethod(&voce_, [v = &voce_, disponibile, errore] {
            v->pronta_ = true;
            v->disponibile_ = disponibile;
            v->errore_ = errore;
            emit v->disponibilita(disponibile);
        });
    }

    void di(const QString& testo, int numero) {
        ferma();
        numero_ = numero;
        avviato_ = false;
        tts_->say(testo);
    }
    void pausa() { tts_->pause(); }
    void riprendi() { tts_->resume(); }
    void ferma() {
        numero_ = 0;
        if (tts_->state() != QTextToSpeech::Ready)
            tts_->stop();
    }

private:
    // The end of a text is the engine back at rest after it started on it; the rest that
    // follows a stop comes before the next start and is not an end.
    void stato(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking && numero_)
            avviato_ = true;
        else if ((state == QTextToSpeech::Ready || state == QTextToSpeech::Error) && numero_ &&
                 avviato_) {
            const int numero = std::exchange(numero_, 0);
            avviato_ = false;
            QMetaObject::invokeMethod(&voce_, [v = &voce_, numero] {
                if (numero == v->numero_)
                    emit v->detto();
            });
        }
    }

    VoceQt& voce_;
    QString engine_;
    QTextToSpeech* tts_ = nullptr;
    int numero_ = 0;
    bool avviato_ = false;
};

VoceQt::VoceQt(const QString& engine, QObject* parent)
    : Voce(parent)
    , motore_(new Motore(*this, engine)) {
    thread_.setObjectName("VoceQt");
    motore_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, motore_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(motore_, [m = motore_] { m->avvia(); });
}

VoceQt::~VoceQt() {
    thread_.quit();
    thread_.wait();
}

void VoceQt::di(const QString& testo) {
    if (!disponibile_)
        return;
    const int numero = ++numero_;
    QMetaObject::invokeMethod(motore_, [m = motore_, testo, numero] { m->di(testo, numero); });
}

void VoceQt::pausa() {
    if (disponibile_)
        QMetaObject::invokeMethod(motore_, [m = motore_] { m->pausa(); });
}

void VoceQt::riprendi() {
    if (disponibile_)
        QMetaObject::invokeMethod(motore_, [m = motore_] { m->riprendi(); });
}

void VoceQt::ferma() {
    ++numero_;
    if (disponibile_)
        QMetaObject::invokeMethod(motore_, [m = motore_] { m->ferma(); });
}
