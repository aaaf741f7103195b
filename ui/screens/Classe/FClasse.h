// The teacher's view of the whole class: every pupil's latest result of every exercise in one
// table, from this computer's archive or from an export file gathered from several computers.
#pragma once

#include "app/Screen.h"

class Label;
class ModelloClasse;
class Navigator;
class QLineEdit;
class QTableView;
struct Session;

class FClasse : public Screen {
    Q_OBJECT
public:
    FClasse(Session& session, Navigator& navigator);

    void Form_Activate() override;
    void Form_MouseMove() override;
    void controlMouseMove(QWidget* control) override;

    ModelloClasse* modello() const { return modello_; }
    // The export file on show; empty while the local archive is.
    QString fileMostrato() const { return file_; }

public slots:
    void LabAPRI_Click();
    void LabLOCALE_Click();
    void Labtorna_Click();
    void apriAlunno(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostraArchivio();
    // Fits every column in the table's width, the headers on three lines.
    void dimensionaColonne();

    Session& session_;
    Navigator& navigator_;
    QString file_;
    ModelloClasse* modello_;
    QTableView* tabella_;
    QLineEdit* filtro_;
    Label* labFonte_;
    Label* labApri_;
    Label* labLocale_;
    Label* labTorna_;
    Label* barra_;
};
