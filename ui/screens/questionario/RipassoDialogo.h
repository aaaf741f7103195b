// "Ripasso": the pupil's missed statements asked again one at a time, V or F, each answer kept
// at once and told right or wrong with the right answer.
#pragma once

#include "rules/ripasso/Ripasso.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct Session;

class RipassoDialogo : public QDialog {
    Q_OBJECT
public:
    RipassoDialogo(Session& session, QList<AffermazioneDaRipassare> affermazioni, QWidget* parent);

    int indice() const { return indice_; }

public slots:
    void rispondi(bool vero);
    void avanti();

private:
    void mostra();

    Session& session_;
    Ripasso ripasso_;
    QList<AffermazioneDaRipassare> affermazioni_;
    int indice_ = 0;
    QLabel* affermazione_;
    QLabel* esito_;
    QPushButton* vero_;
    QPushButton* falso_;
    QPushButton* avanti_;
};
