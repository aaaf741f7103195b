// The options of one pupil's personal plan, set on the registration screen for the name typed.
#pragma once

#include "archive/PreferenzeAlunno.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;
class Voce;

class DialogoOpzioni : public QDialog {
    Q_OBJECT
public:
    // voce: the computer's voice, null where it has none. Read-aloud can be chosen unless the
    // voice answered that it has no Italian voice; that answer is asked again, since the speech
    // service may have come up since, and the choice follows the new answer.
    DialogoOpzioni(const QString& nome, const PreferenzeAlunno& preferenze, Voce* voce,
                   QWidget* parent = nullptr);

    PreferenzeAlunno scelte() const;

private:
    void offriAscolta();

    Voce* voce_;
    bool ascoltaSalvato_;
    QCheckBox* ascolta_;
    std::array<QRadioButton*, 4> tempo_{};
    QCheckBox* leggibile_;
    QCheckBox* grande_;
};
