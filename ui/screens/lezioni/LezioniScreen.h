// The lessons: nineteen illustrated pages with a pager and a button to the matching exercise.
#pragma once

#include "app/Screen.h"
#include "rules/lezioni/Pager.h"
#include "screens/Handover.h"
#include "services/Voce.h"

#include <optional>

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

    void mostraPagina(int numero) override;
    void segnaPassaggio(const QString& passaggio) override;
    // The passage highlighted on the page on show; empty when none is.
    QString passaggioSegnato() const;

public slots:
    void avanti();
    void indietro();
    // The exercise or questionnaire that goes with the page.
    void apriEsercizio();
    void tornaAlMenu();
    void esci();

private:
    void aggiornaPager();
    // Marks the sentence being read, none when the reading ends.
    void segnaFrase(std::optional<Lettura::Frase> frase);

    Session& session_;
    Navigator& navigator_;
    Pager pager_;
    int pagina_ = 0;
    Label* titolo_;
    RichTextView* testo_;
    Picture* immagine_;
    CommandButton* indietro_;
    CommandButton* avanti_;
    CommandButton* esercizio_;
    Ascolta* ascolta_;
};
