// Registration screen: the first screen of every run.
#pragma once

#include "app/Screen.h"
#include "rules/registrazione/Registrazione.h"

#include <array>
#include <functional>

class CommandButton;
class Label;
class Navigator;
class QDialog;
class QLineEdit;
class QListWidget;
class QTimer;
struct Session;

class RegistrazioneScreen : public Screen {
    Q_OBJECT
public:
    RegistrazioneScreen(Session& session, Navigator& navigator);

    void load() override;

public slots:
    void CmdOK_Click();
    void CmdOpzioni_Click();
    void CmdAnonimo_Click();
    void Cmdesco_Click();
    void Timer1_Timer();

    // The options dialog opens modal; a test answers it here instead.
    void setApriOpzioni(std::function<bool(QDialog&)> apri) { apriOpzioni_ = std::move(apri); }

private:
    void registra(const QString& nome);
    // The name the boxes compose, or empty with the user told why there is none.
    QString nomeScritto();

    std::function<bool(QDialog&)> apriOpzioni_;
    Session& session_;
    Navigator& navigator_;
    CreditAnimation animation_;
    std::array<QLineEdit*, 6> text_{};
    std::array<Label*, CreditAnimation::Words> label8_{};
    QListWidget* list1_;
    Label* labNomi_;
    QTimer* timer1_;
};
