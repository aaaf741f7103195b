// Registration screen: the first screen of every run.
#pragma once

#include "app/Screen.h"
#include "rules/registrazione/Registrazione.h"

#include <array>
#include <functional>

class CommandButton;
class Label;
class Navigator;
class QComboBox;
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
    // Back at registration, nobody is signed in.
    void shown() override;

public slots:
    // Registers the name written in the boxes, or tells the pupil what is wrong with it.
    void registraNome();
    // The options of the pupil whose name is written in the boxes.
    void scegliOpzioni();
    void registraAnonimo();
    // The pupil's class: its file is opened, its names shown where privacy is off.
    void scegliClasse(int indice);
    // The teacher signs in with her password, no pupil's row made, and sees the class.
    void entraInsegnante();
    void esci();
    // The credit animation's tick.
    void accendiParola();

    // The options dialog opens modal; a test answers it here instead.
    void setApriOpzioni(std::function<bool(QDialog&)> apri) { apriOpzioni_ = std::move(apri); }

private:
    void aggiungiParti();
    void registra(const QString& nome);
    // The name the boxes compose, or empty with the user told why there is none.
    QString nomeScritto();
    // Where there are classes, whether the pupil picked one; told to, when not.
    bool classeScelta();
    // The names of the archive open, where pupils may see them.
    void mostraNomi();

    std::function<bool(QDialog&)> apriOpzioni_;
    Session& session_;
    Navigator& navigator_;
    CreditAnimation animation_;
    // The boxes of the name, in the order of Registrazione::Boxes.
    std::array<QLineEdit*, 6> parti_{};
    std::array<Label*, CreditAnimation::Words> parole_{};
    QListWidget* nomiArchivio_;
    // The teacher's classes, after a first item that asks to choose; hidden without classes.
    Label* etichettaClasse_;
    QComboBox* classe_;
    QTimer* creditTimer_;
};
