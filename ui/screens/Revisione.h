// "Rivedi gli errori" as every exercise screen offers it: the review of the items missed so far,
// built ahead once the mistakes are known so that it opens at once, and its "Apri la lezione"
// that leaves for the lesson page or the protagonist's text.
#pragma once

#include "rules/ripasso/Rivedi.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Navigator;
class QWidget;
class RivediErrori;
struct Session;

class Revisione : public QObject {
    Q_OBJECT
public:
    // The review opens over schermata.
    Revisione(Session& session, Navigator& navigator, QWidget* schermata);

    // The items to review, in order; a review built for other items is thrown away.
    void aggiorna(const QList<Errore>& errori);
    // The items missed in a run's answers, looked at again only when an answer was added.
    void aggiornaGiro(const QList<Risposta>& risposte);
    void scarta() { aggiorna({}); }
    bool vuota() const { return errori_.isEmpty(); }
    void mostra();

private:
    void prepara();

    Session& session_;
    Navigator& navigator_;
    QWidget* schermata_;
    QList<Errore> errori_;
    qsizetype risposteViste_ = -1;
    QPointer<RivediErrori> dialogo_;
};
