// The questionnaire screen: choose one of the ten questionnaires, answer V or F for each
// statement, score it and see the totals of the run. The rules live in EsercizioQuestionario.
#pragma once

#include "app/Screen.h"
#include "rules/questionario/EsercizioQuestionario.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Revisione;
struct Session;

class QuestionarioScreen : public Screen {
    Q_OBJECT
public:
    static QColor grigio() { return QColor(192, 192, 192); }
    // Light enough that the black statement reads on it.
    static QColor rosso() { return QColor(255, 112, 112); }

    QuestionarioScreen(Session& session, Navigator& navigator);

    void load() override;
    void shown() override;

    const EsercizioQuestionario& esercizio() const { return esercizio_; }

public slots:
    // Loads a questionnaire by its name (e.g. "Azantoria"); an unknown name loads nothing.
    void carica(const QString& questionnaireName);
    // Puts the six labels of the last scoring back to "0".
    void azzeraQuestoEsercizio();

    // The questionnaire picked in the chooser.
    void scegliQuestionario();
    // Ticking V (or F) on a row unticks the other box of that row.
    void rispondiVero(int riga);
    void rispondiFalso(int riga);
    void correggi();
    // "Rivedi gli errori" of the questionnaire just scored.
    void rivediErrori();
    // "Ripasso" of the registered pupil's missed items that are due, from any exercise.
    void ripasso();
    void apriArchivio();
    void tornaIndietro();
    void tornaAlMenu();
    void esci();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // V and F answer the statement on whose row the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aggiungiRiga(int k);
    void aggiungiPunteggi();
    // The statement on whose row the focus is, -1 when it is on none.
    int rigaCorrente() const;
    void svuotaAffermazioni();
    void coloraRiga(int r, const QColor& back);
    void mostraTotali();
    // Offers Ripasso while the registered pupil has items due.
    void aggiornaRipasso();
    void scartaRevisione();
    void adattaAllaScala();

    Session& session_;
    Navigator& navigator_;
    EsercizioQuestionario esercizio_;

    QComboBox* sceltaQuestionario_;
    QLineEdit* titolo_;
    std::array<QLineEdit*, EsercizioQuestionario::Righe> affermazioni_{};
    std::array<QCheckBox*, EsercizioQuestionario::Righe> vero_{};
    std::array<QCheckBox*, EsercizioQuestionario::Righe> falso_{};
    std::array<QWidget*, EsercizioQuestionario::Righe> ascolta_{};
    CommandButton* risultato_;
    CommandButton* rivedi_;
    CommandButton* ripasso_;
    // The wrong statements of the last scoring.
    Revisione* revisione_;
    CommandButton* archivio_;
    Picture* immagineEsercizio_;
    Picture* immagineArea_;
    Label* giusteConoscenze_;
    Label* sbagliateConoscenze_;
    Label* giusteComprensione_;
    Label* sbagliateComprensione_;
    Label* giuste_;
    Label* sbagliate_;
    Label* totaleGiusteConoscenze_;
    Label* totaleSuConoscenze_;
    Label* totaleGiusteComprensione_;
    Label* totaleSuComprensione_;
    Label* totaleGiuste_;
    Label* totaleSu_;
};
