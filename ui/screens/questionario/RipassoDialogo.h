// "Ripasso": the pupil's missed items asked again one at a time, each with its own answers to
// choose from (VERO or FALSO, a sector, a protagonist), each answer kept at once and told right or
// wrong with the right answer.
#pragma once

#include "rules/ripasso/Ripasso.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
struct Session;

class RipassoDialogo : public QDialog {
    Q_OBJECT
public:
    RipassoDialogo(Session& session, QList<DomandaDaRipassare> domande, QWidget* parent);

    int indice() const { return indice_; }

public slots:
    // scelta: the place of the answer among the item's choices.
    void rispondi(int scelta);
    void avanti();

private:
    void mostra();

    Session& session_;
    Ripasso ripasso_;
    QList<DomandaDaRipassare> domande_;
    int indice_ = 0;
    QLabel* domanda_;
    QLabel* esito_;
    // The item's answers, made again for each item: "sceltaRipasso" and the answer's code.
    QHBoxLayout* scelte_;
    QList<QPushButton*> pulsantiScelta_;
    QPushButton* avanti_;
};
