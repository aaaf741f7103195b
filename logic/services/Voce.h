// A voice that reads texts aloud, behind which the computer's speech engine sits (tests put a
// recording one). Reading is a help beside the screen: it never touches a score or a clock.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Voce : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Spenta until a pupil wants it: listing the engine's voices keeps a core busy for seconds.
    // Assente where the engine has no Italian voice, or its service was not up when asked.
    enum class Stato { Spenta, Avvio, Pronta, Assente };

    Stato stato() const { return stato_; }
    bool disponibile() const { return stato_ == Stato::Pronta; }
    // Starts the engine; after an Assente, asks again, for the service may have come up since.
    // Nothing while starting or ready. disponibilita() tells the answer.
    void avvia();

    // Says the text, replacing whatever was being said; detto() follows when all of it was said.
    virtual void di(const QString& testo) = 0;
    // Silence, with no detto().
    virtual void ferma() = 0;

    // A reader takes the voice: the one reading before stops following it.
    void prendi(QObject* lettore) { emit presa(lettore); }

signals:
    void detto();
    void presa(QObject* lettore);
    // The engine answered avvia(), with an Italian voice or without one.
    void disponibilita(bool disponibile);

protected:
    virtual void avviaMotore() = 0;
    // The engine's answer to avviaMotore().
    void risposta(bool pronta);

private:
    Stato stato_ = Stato::Spenta;
};

// A text read one sentence at a time, so the screen can mark the sentence being read: the
// sentences follow one another until the end, a pause or a stop. Engines do not all report a
// pause (speech-dispatcher never does), so a pause is a stop that keeps its place, and resuming
// says the paused sentence again from its start.
class Lettura : public QObject {
    Q_OBJECT
public:
    // A sentence by its place in the text.
    struct Frase {
        int inizio = 0;
        int lunghezza = 0;
        bool operator==(const Frase&) const = default;
    };
    // The sentences of a text: each ends after . ! ? … (with closing quotes or brackets) followed
    // by a blank and no lower-case word, or at a line's end; blanks around them are left out,
    // and so are sentences without a word.
    static QList<Frase> frasi(const QString& testo);

    enum class Stato { Ferma, Legge, Pausa };

    explicit Lettura(Voce& voce, QObject* parent = nullptr);

    // Reads from the first sentence; a text without words reads nothing.
    void leggi(const QString& testo);
    void pausa();
    void riprendi();
    void ferma();

    Stato stato() const { return stato_; }
    // The sentence being read (or paused in); none while stopped.
    std::optional<Frase> corrente() const;

signals:
    void cambiata();

private:
    void avanti();
    void diCorrente();

    Voce& voce_;
    QString testo_;
    QList<Frase> frasi_;
    int indice_ = -1;
    Stato stato_ = Stato::Ferma;
};
