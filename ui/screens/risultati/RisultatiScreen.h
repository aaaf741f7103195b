// Results screen: one pupil's latest scores in four grids, a search for any other pupil,
// printing, the export and the way back to where the pupil came from.
#pragma once

#include "app/Screen.h"
#include "rules/risultati/Risultati.h"
#include "screens/risultati/Stampa.h"

#include <memory>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QLineEdit;
class Shape;
class TextGrid;
struct Session;

class RisultatiScreen : public Screen {
    Q_OBJECT
public:
    RisultatiScreen(Session& session, Navigator& navigator);
    ~RisultatiScreen() override;

    void load() override;
    void pointerOverBackground() override;
    void pointerOverControl(QWidget* control) override;

    const Risultati& risultati() const { return risultati_; }
    // The printer printing goes to; the system's default one unless replaced.
    void setStampante(std::unique_ptr<Stampante> stampante);

    static QString testoAiuto();
    // Shows a pupil's results as a search for that name does.
    void mostraAlunno(const QString& nome);

public slots:
    void CMDAGGIORNA_Click();
    void LabCERCA_Click();
    void Labaiuto_Click();
    void LabSTAMPA_Click();
    void LabEXPORT_Click();
    void LabCLASSE_Click();
    void Labtorna_Click();
    void Labmenu_Click();
    void Labesci_Click();

private:
    // The eight fills: one grid, for the current pupil or the searched one.
    void Questionari();
    void RicercaQUEST();
    void Geodati();
    void ricercaGEODATI();
    void Classifica();
    void RicercaCLASSI();
    void Mercato();
    void ricercaMERC();
    void riempi(int griglia, const QString& key, const QString& tipo);
    void restStampaExport();

    Session& session_;
    Navigator& navigator_;
    Risultati risultati_;
    std::unique_ptr<Stampante> stampante_;
    // The folder of the last export in this run, where the chooser opens next time.
    QString cartellaEsportazione_;

    Label* labNome_;
    std::array<TextGrid*, 4> grids_{}; // in fill order: Grid1, Grid3, Grid2, Grid4
    CommandButton* cmdAggiorna_;
    Shape* shape1_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    Label* labCerca_;
    Picture* image2_;
    Label* labTorna_;
    Label* labMenu_;
    Label* label5_;
    Label* labAiuto_;
    Label* labExport_;
    Label* labStampa_;
    Label* labClasse_;
    Label* labEsci_;
};
