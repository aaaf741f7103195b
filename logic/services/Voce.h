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

    // False where the computer has no engine or no Italian voice.
    virtual bool disponibile() const = 0;
    // Says the text, replacing whatever was being said; detto() follows when all of it was said.
    virtual void di(const QString& testo) = 0;
    virtual void pausa() = 0;
    virtual void riprendi() = 0;
    // Silence, with no detto().
    virtual void ferma() = 0;

    // A reader takes the voice: the one reading before stops following it.
    void prendi(QObject* lettore) { emit presa(lettore); }

signals:
    void detto();
    void presa(QObject* lettore);
    // The voice became available, or not, after it was made.
    void disponibilita(bool disponibile);
};

// A text read one sentence at a time, so the screen can mark the sentence being read: the
// sentences follow one another until the end, a pause or a stop.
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
