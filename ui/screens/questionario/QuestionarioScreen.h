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
struct Session;

class QuestionarioScreen : public Screen {
    Q_OBJECT
public:
    static QColor grigio() { return QColor(192, 192, 192); }
    // Light enough that the black statement reads on it.
    static QColor rosso() { return QColor(255, 112, 112); }

    QuestionarioScreen(Session& session, Navigator& navigator);

    void load() override;

    const EsercizioQuestionario& esercizio() const { return esercizio_; }

public slots:
    // Loads a questionnaire by its name (e.g. "Azantoria"); an unknown name loads nothing.
    void carica(const QString& questionnaireName);
    // Puts the six labels of the last scoring back to "0".
    void azzeraQuestoEsercizio();

    void Combo1_Click();
    void Check1_Click(int index);
    void Check2_Click(int index);
    void CMDRISULT_Click();
    void Cmdarchivio_Click();
    void Cmdtorno_Click();
    void CmdMenu_Click();
    void Cmduscita_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // V and F answer the statement on whose row the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The statement on whose row the focus is, -1 when it is on none.
    int rigaCorrente() const;
    void svuotaAffermazioni();
    void coloraRiga(int r, const QColor& back);
    void mostraTotali();
    void adattaAllaScala();

    Session& session_;
    Navigator& navigator_;
    EsercizioQuestionario esercizio_;

    QComboBox* combo1_;
    QLineEdit* text2_;
    std::array<QLineEdit*, EsercizioQuestionario::Righe> text1_{};
    std::array<QCheckBox*, EsercizioQuestionario::Righe> check1_{};
    std::array<QCheckBox*, EsercizioQuestionario::Righe> check2_{};
    std::array<QWidget*, EsercizioQuestionario::Righe> ascoltaRiga_{};
    CommandButton* cmdrisult_;
    CommandButton* cmdarchivio_;
    Picture* image1_;
    Picture* image2_;
    Label* lgiuconosc_;
    Label* lsbconosc_;
    Label* lgiucomp_;
    Label* lsbcomp_;
    Label* labGiusti_;
    Label* labSbagli_;
    Label* ltotgiuconosc_;
    Label* ltotsbconosc_;
    Label* ltotgiucomp_;
    Label* ltotsbcomp_;
    Label* labgiustiTOT_;
    Label* labSBtot_;
};
