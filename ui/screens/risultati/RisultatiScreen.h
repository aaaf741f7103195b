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
class ProgressiAlunno;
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
    // Shows the registered pupil's own results.
    void aggiorna();
    void cerca();
    void aiuto();
    void stampa();
    void esporta();
    void vediClasse();
    // Shows the progress of the pupil whose results are shown in place of the grids, or the
    // grids again.
    void progressi();
    // Erases the pupil whose results are shown, everywhere, once the teacher confirms.
    void cancellaAlunno();
    // Back to where the pupil came from.
    void tornaIndietro();
    void tornaAlMenu();
    void esci();

private:
    // Fills every grid for a key, tipo as in Risultati::riempi.
    void riempiGriglie(const QString& key, const QString& tipo);
    // Whether the archive has the pupil.
    bool riempi(int griglia, const QString& key, const QString& tipo);
    void barraARiposo();
    bool progressiInVista() const;
    // Shows the shown pupil's progress; false when it cannot be read.
    bool mostraProgressi();
    void nascondiProgressi();
    // The grids and their titles, which the progress takes the place of.
    void mostraGriglie(bool mostra);

    Session& session_;
    Navigator& navigator_;
    Risultati risultati_;
    std::unique_ptr<Stampante> stampante_;
    // The folder of the last export in this run, where the chooser opens next time.
    QString cartellaEsportazione_;
    // The pupil whose results the grids show; empty when none.
    QString mostrato_;

    Label* nomeAlunno_;
    std::array<TextGrid*, 4> griglie_{}; // in Risultati::griglie()'s order
    std::array<Label*, 4> titoliGriglie_{};
    CommandButton* aggiorna_;
    Shape* ovale_;
    QLineEdit* cognome_;
    QLineEdit* nome_;
    Label* cerca_;
    Picture* immagineTorna_;
    Label* torna_;
    Label* menu_;
    Label* barra_;
    Label* aiuto_;
    Label* esporta_;
    Label* stampa_;
    Label* classe_;
    Label* esci_;
    Label* cancella_;
    Label* progressi_;
    ProgressiAlunno* pannelloProgressi_ = nullptr;
};
