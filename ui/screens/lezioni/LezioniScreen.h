// The lessons: nineteen illustrated pages with a pager and a button to the matching exercise.
#pragma once

#include "app/Screen.h"
#include "rules/lezioni/Pager.h"
#include "screens/Handover.h"

class Ascolta;
class CommandButton;
class Label;
class Navigator;
class Picture;
class RichTextView;
struct Session;

class LezioniScreen : public Screen, public VistaLezioni {
    Q_OBJECT
public:
    LezioniScreen(Session& session, Navigator& navigator);

    void load() override;

    // Page n, 1 to 19, as the pager counts; paginaLezione is left as it is.
    void mostraNumero(int n);
    // The page on show, 1 to 19; 0 before any page was shown.
    int paginaMostrata() const { return pagina_; }
    Ascolta& ascolta() const { return *ascolta_; }

    void mostraPagina(int numero) override;

public slots:

    void CmdAVANTI_Click();
    void CmdINDIETRO_Click();
    void CmdDestina_Click();
    void CmdMenu_Click();
    void Cmdesco_Click();

private:
    void aggiornaPager();

    Session& session_;
    Navigator& navigator_;
    Pager pager_;
    int pagina_ = 0;
    Label* labTitolo_;
    RichTextView* rtbTesto_;
    Picture* image1_;
    CommandButton* cmdIndietro_;
    CommandButton* cmdAvanti_;
    CommandButton* cmdDestina_;
    Ascolta* ascolta_;
};
