// The options of one pupil's personal plan, set on the registration screen for the name typed.
#pragma once

#include "archive/PreferenzeAlunno.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;

class DialogoOpzioni : public QDialog {
    Q_OBJECT
public:
    // voce: whether this computer can read aloud; without a voice the choice is shown but off.
    DialogoOpzioni(const QString& nome, const PreferenzeAlunno& preferenze, bool voce,
                   QWidget* parent = nullptr);

    PreferenzeAlunno scelte() const;

private:
    bool ascoltaSalvato_;
    QCheckBox* ascolta_;
    std::array<QRadioButton*, 4> tempo_{};
    QCheckBox* leggibile_;
    QCheckBox* grande_;
};
