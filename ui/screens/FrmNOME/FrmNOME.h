// Registration screen: the first screen of every run.
#pragma once

#include "app/Screen.h"
#include "rules/FrmNOME/Registrazione.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class QLineEdit;
class QListWidget;
class QTimer;
struct Session;

class FrmNOME : public Screen {
    Q_OBJECT
public:
    FrmNOME(Session& session, Navigator& navigator);

    void Form_Load() override;

public slots:
    void CmdOK_Click();
    void CmdAnonimo_Click();
    void Cmdesco_Click();
    void Timer1_Timer();

private:
    void registra(const QString& nome);

    Session& session_;
    Navigator& navigator_;
    // Holds the credits' state; label8_ below has one label for each of its Words.
    CreditAnimation animation_;
    // Six text fields, their number fixed by the array's size.
    std::array<QLineEdit*, 6> text_{};
    std::array<Label*, CreditAnimation::Words> label8_{};
    QListWidget* list1_;
    Label* labNomi_;
    QTimer* timer1_;
};
