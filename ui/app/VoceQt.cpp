#include "app/VoceQt.h"

#include "app/OnDemand.h"
#include "services/Log.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace {
// Long enough for an engine at rest to close its connection, short enough to quit at once.
constexpr unsigned long AttesaChiusura = 50;
std::atomic<bool> abbandonato{false};
} // namespace

// The engine, on the voice's thread. It answers through signals, which stop reaching the voice
// once the voice is gone.
class VoceQt::Motore : public QObject {
    Q_OBJECT
public:
    explicit Motore(const QString& engine)
        : engine_(engine) {}

    // Called by the voice as it queues avvia(): a start asked for is already a start.
    void chiediAvvio() { avvio_ = true; }

    // Makes the engine anew each time: one that found no service does not look again.
    void avvia() {
        sintesi_.reset();
        QString errore = QStringLiteral("la libreria della voce non si apre");
        if (const OnDemand* functions = onDemand()) {
            sintesi_.reset(
                functions->newSintesi(engine_, [this](Sintesi::Stato state) { stato(state); }));
            errore = sintesi_->errore();
        }
        const bool pronta = errore.isEmpty();
        if (!pronta)
            qCWarning(logVoce) << "read-aloud unavailable:" << errore;
        avvio_ = false;
        emit risposta(pronta, errore);
    }

    // Whether the engine is starting: it may take seconds more, which nothing waits for.
    bool inAvvio() const { return avvio_; }

    void di(const QString& testo, int numero) {
        if (!sintesi_)
            return;
        ferma();
        numero_ = numero;
        avviato_ = false;
        sintesi_->di(testo);
    }
    void ferma() {
        numero_ = 0;
        if (sintesi_)
            sintesi_->ferma();
    }

signals:
    void risposta(bool pronta, const QString& errore);
    void finito(int numero);

private:
    // The end of a text is the engine back at rest after it started on it; the rest that
    // follows a stop comes before the next start and is not an end.
    void stato(Sintesi::Stato state) {
        if (state == Sintesi::Stato::Parla && numero_)
            avviato_ = true;
        else if ((state == Sintesi::Stato::Pronta || state == Sintesi::Stato::Errore) && numero_ &&
                 avviato_) {
            avviato_ = false;
            emit finito(std::exchange(numero_, 0));
        }
    }

    QString engine_;
    std::unique_ptr<Sintesi> sintesi_;
    int numero_ = 0;
    bool avviato_ = false;
    std::atomic<bool> avvio_{false};
};

VoceQt::VoceQt(const QString& engine, QObject* parent)
    : Voce(parent)
    , engine_(engine) {}

VoceQt::~VoceQt() {
    if (!thread_)
        return;
    disconnect(motore_, nullptr, this, nullptr);
    const bool inAvvio = motore_->inAvvio();
    thread_->quit();
    if (!inAvvio && thread_->wait(AttesaChiusura)) {
        delete thread_;
        return;
    }
    // Still listing voices or connecting: the thread deletes itself if it ever ends.
    abbandonato = true;
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    qCWarning(logVoce) << "speech engine still busy; not waited for";
}

bool VoceQt::motoreAbbandonato() {
    return abbandonato;
}

void VoceQt::avviaMotore() {
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName("VoceQt");
        motore_ = new Motore(engine_);
        motore_->moveToThread(thread_);
        connect(thread_, &QThread::finished, motore_, &QObject::deleteLater);
        connect(motore_, &Motore::risposta, this, [this](bool pronta, const QString& errore) {
            errore_ = errore;
            risposta(pronta);
        });
        connect(motore_, &Motore::finito, this, [this](int numero) {
            if (numero == numero_)
                emit detto();
        });
        thread_->start();
    }
    motore_->chiediAvvio();
    QMetaObject::invokeMethod(motore_, &Motore::avvia);
}

void VoceQt::di(const QString& testo) {
    if (!disponibile())
        return;
    const int numero = ++numero_;
    QMetaObject::invokeMethod(motore_, [m = motore_, testo, numero] { m->di(testo, numero); });
}

void VoceQt::ferma() {
    ++numero_;
    if (motore_)
        QMetaObject::invokeMethod(motore_, [m = motore_] { m->ferma(); });
}

#include "VoceQt.moc"
