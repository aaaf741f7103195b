// The teacher's view of the whole class: every pupil's latest result of every exercise in one
// table, from this computer's archive or from an export file gathered from several computers.
#pragma once

#include "app/Screen.h"
#include "rules/classe/Classe.h"
#include "screens/risultati/Stampa.h"

#include <functional>
#include <memory>

class ChartView;
class ClassListener;
class DomandeClasse;
class IntestazioneClasse;
class Label;
class ModelloClasse;
class Navigator;
class QComboBox;
class QLineEdit;
class QTableView;
class QTabWidget;
class QThread;
class QTimer;
class ReportClasse;
struct Session;

class ClasseScreen : public Screen {
    Q_OBJECT
public:
    ClasseScreen(Session& session, Navigator& navigator);
    ~ClasseScreen() override;

    // How an export file is read; it runs on a thread of its own.
    using Lettore = std::function<LetturaClasse(const QString& path)>;
    void setLettore(Lettore lettore);
    // While a file is being read.
    bool staLeggendo() const { return lettura_ != nullptr; }

    void shown() override;
    void pointerOverBackground() override;
    void pointerOverControl(QWidget* control) override;

    ModelloClasse* modello() const { return modello_; }
    // The export file on show; empty while the local archive is.
    QString fileMostrato() const { return file_; }
    void setStampante(std::unique_ptr<Stampante> stampante);
    // The report of the pupils on show, in their order.
    ReportClasse report() const;
    // What follows the class server's news while the view is on show; null without a server.
    ClassListener* ascolto() const { return ascolto_.get(); }

public slots:
    // Shows an export file gathered from the class's computers.
    void apriFile();
    void mostraQuestoComputer();
    void stampa();
    void salvaPdf();
    void salvaCsv();
    void tornaAiRisultati();
    void apriAlunno(int row);
    // The teacher's classes: the list changed, or one of them shown.
    void gestisciClassi();
    void mostraClasse(int indice);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages of the tabs.
    // The pupils' rows, and below them the summary rows that stay in view.
    QWidget* creaTabella();
    QWidget* creaGrafici();
    void mostraArchivio();
    // The class server's news: the archive read again, a moment later, while it is on show.
    void ascoltaServer();
    void rileggiArchivio();
    // Reads a file on a thread of its own and shows it.
    void leggi(const QString& path);
    // Another class, read from the class server; whether it could be.
    bool leggiDalServer(const QString& classe);
    // The classes offered, the one open chosen; none shown without classes.
    void elencaClassi();
    void fileLetto(const QString& path, const LetturaClasse& lettura);
    void mostraFonte(const QString& fonte, const QString& file);
    // Fits every column in the table's width, in a type a teacher reads.
    void dimensionaColonne();
    // The charts follow the pupils on show; drawn only while their page is.
    void aggiornaGrafici();
    // This computer's answers are read when the questions are first wanted.
    void leggiRisposte();
    // A file name for the class's report or table, in the home folder.
    QString proposta(const QString& estensione) const;
    // Asks where, writes, and tells how it went; salvato has the path as %1.
    void salva(const QString& titolo, const QString& suffisso, const QString& filtro,
               const QString& salvato, const std::function<bool(const QString&)>& scrivi);

    Session& session_;
    Navigator& navigator_;
    QString file_;
    // Another class shown from the class server (file_ is then this computer's file of it).
    QString classeDalServer_;
    Lettore lettore_ = &Classe::leggiFile;
    QThread* lettura_ = nullptr;
    // A read that finishes after the teacher chose another source is not shown.
    int fonteScelta_ = 0;
    std::unique_ptr<ClassListener> ascolto_;
    // News come in bursts (a pupil's row and its times): one read after the first.
    QTimer* rilettura_;
    bool leggeArchivio_ = false;
    ModelloClasse* modello_;
    QTableView* tabella_;
    IntestazioneClasse* intestazione_;
    // The first summary row, hidden in the table: the summary shows it below.
    int primaNascosta_ = 0;
    QTableView* riepilogo_;
    // Compared with, never used: events reach the filter while the screen is made and undone.
    QObject* areaTabella_ = nullptr;
    QLineEdit* filtro_;
    QLineEdit* nomeClasse_;
    QComboBox* classe_;
    Label* classi_;
    QTabWidget* schede_;
    QComboBox* esercizio_;
    ChartView* distribuzione_;
    ChartView* conoscenze_;
    DomandeClasse* domande_;
    bool risposteDaLeggere_ = false;
    std::unique_ptr<Stampante> stampante_;
    Label* fonte_;
    Label* apri_;
    Label* questoComputer_;
    Label* stampa_;
    Label* salvaPdf_;
    Label* salvaCsv_;
    Label* torna_;
    Label* barra_;
};
