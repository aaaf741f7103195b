#include "screens/risultati/RisultatiScreen.h"

#include "app/ArchiveReports.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/TextGrid.h"
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "screens/Handover.h"

#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace {
const QColor Red(255, 0, 0);
const QColor Lilla(192, 192, 255);
const QColor TornaRest(255, 192, 255);
const QColor CercaRest(192, 192, 192);
const QColor Oliva(192, 192, 0);
const QColor MenuRest(255, 128, 255);
const QColor Notte(0, 0, 64);
const QColor Blu(0, 0, 128);

// Runs the export on a thread of its own, so the window keeps answering, behind a progress
// dialog whose Annulla stops it until the commit starts.
Export::Outcome esportaConAvanzamento(QWidget* parent, const QString& archivePath,
                                      const QString& server, const QString& folder) {
    Export esportazione(archivePath);
    esportazione.setServer(server);
    QProgressDialog dialog(
        server.isEmpty() ? QStringLiteral("Sto copiando i risultati sul disco...")
                         : QStringLiteral("Sto copiando i risultati della classe sul disco..."),
        QStringLiteral("Annulla"), 0, 100, parent);
    dialog.setObjectName("DialogoEsportazione");
    dialog.setWindowTitle(programTitle());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown at once: the window must take no click while the export runs.
    dialog.show();
    bool annullabile = true;
    // Escape still reaches the dialog once its button is gone: too late then to stop.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        if (!annullabile)
            return;
        esportazione.cancel();
        dialog.setLabelText(QStringLiteral("Sto annullando l'esportazione..."));
    });
    esportazione.setProgress([&dialog, &annullabile](int percent, bool cancellable) {
        // Queued to the window's thread; dropped if the dialog is gone.
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog, &annullabile, percent, cancellable] {
                if (!cancellable && annullabile && !dialog.wasCanceled()) {
                    annullabile = false;
                    dialog.setCancelButton(nullptr);
                    dialog.setLabelText(QStringLiteral("Sto completando la copia sul disco..."));
                }
                dialog.setValue(percent);
            },
            Qt::QueuedConnection);
    });
    Export::Outcome outcome;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { outcome = esportazione.run(folder); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return outcome;
}

} // namespace

QString RisultatiScreen::testoAiuto() {
    return QString::fromUtf8(
        "'ESPORTO' serve a raccogliere tutti i risultati degli alunni, distribuiti su diversi "
        "computer, in un solo archivio che sarà salvato su floppy."
        "\r\n\r\n"
        "PRIMA di esportare i dati, è necessario inserire UN DISCHETTO. Si deve:"
        "\r\n"
        "     1°) essere sicuri che non sia danneggiato;"
        "\r\n"
        "     2°) essere sicuri che ci siano almeno 500 Kb di spazio libero "
        "\r\n\n"
        "Si raccomanda di usare un dischetto diverso per ogni classe. "
        "\r\n\r\n"
        "Con un programma per database SQLite (per esempio DB Browser for SQLite) si può gestire "
        "i dati degli alunni o delle classi come si vuole. Basta aprire, con il programma DB, il "
        "file 'exportzantoria.sqlite'(dal dischetto)");
}

RisultatiScreen::RisultatiScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Risultati), "Risultati conseguiti nelle esercitazioni",
             QSizeF(11880, 9600))
    , session_(session)
    , navigator_(navigator)
    , risultati_(session.archive)
    , stampante_(std::make_unique<StampantePredefinita>()) {
    setPicturesAtLoad(session_.data, {"sfondo-risultati.jpg", "risultati-torna.jpg"});
    setBackColor(QColor(220, 192, 192));

    auto label = [this](const char* name, const char* caption, double l, double t, double w,
                        double h) {
        return place(new Label(QString::fromUtf8(name), QString::fromUtf8(caption), this), l, t, w,
                     h);
    };
    auto style = [this](Label* l, const QColor& fore, double points, const char* family,
                        bool centred = true) {
        l->setForeColor(fore);
        if (centred)
            l->setAlignment(Qt::AlignCenter);
        setDesignFont(l, points, true, QString::fromLatin1(family));
    };

    labNome_ = label("LabNOME", "", 0, 100, 11895, 375);
    labNome_->setTransparent(false);
    labNome_->setBackColor(Notte);
    style(labNome_, Oliva, 14.25, "Arial");

    struct Titolo {
        const char* name;
        const char* caption;
        double top, width;
    };
    const Titolo titoli[] = {
        {"Label1", "Questionari", 600, 1095},
        {"Label4", "Lettura e interpretazione delle tabelle statistiche", 4200, 5295},
        {"Label3", "Classificazione delle attività nei tre settori", 5760, 4455},
        {"Label6", "Protagonisti dell'zantoria di mercato", 7080, 3735},
    };
    const double gridTops[] = {840, 4440, 6000, 7320};
    const double gridHeights[] = {3105, 1065, 855, 855};
    for (int i = 0; i < 4; ++i) {
        style(label(titoli[i].name, titoli[i].caption, 240, titoli[i].top, titoli[i].width, 255),
              Lilla, 8.25, "MS Sans Serif", false);
        auto* grid = place(new TextGrid(Risultati::griglie()[i].nome, this), 240, gridTops[i], 8175,
                           gridHeights[i]);
        setDesignFont(grid, 8.25);
        grid->setAccessibleName(QString::fromUtf8(titoli[i].caption));
        grids_[i] = grid;
    }

    cmdAggiorna_ =
        place(new CommandButton("CMDAGGIORNA", "AGGIORNA I RISULTATI", this), 9600, 480, 2055, 495);
    cmdAggiorna_->hide();
    connect(cmdAggiorna_, &CommandButton::clicked, this, &RisultatiScreen::CMDAGGIORNA_Click);

    shape1_ = place(new Shape("Shape1", this), 9060, 720, 2655, 4815);
    shape1_->setOval(true);
    style(label("Label2", "Cerca i RISULTATI di...", 9240, 960, 2295, 375), Lilla, 8.25,
          "MS Sans Serif");
    style(label("Label9", "Qui sotto scrivi il COGNOME", 9120, 1680, 2535, 495), Lilla, 8.25,
          "MS Sans Serif");
    style(label("Label8", " e qui il NOME", 9240, 3240, 2295, 255), Lilla, 8.25, "MS Sans Serif");

    auto textBox = [this](const char* name, double top) {
        auto* t = place(new QLineEdit(this), 9360, top, 2055, 375);
        t->setObjectName(QString::fromLatin1(name));
        QPalette pal = t->palette();
        pal.setColor(QPalette::Base, Blu);
        pal.setColor(QPalette::Text, Lilla);
        t->setPalette(pal);
        setDesignFont(t, 9.75, true);
        return t;
    };
    text2_ = textBox("Text2", 2040);
    text2_->setAccessibleName("Cognome da cercare");
    text1_ = textBox("Text1", 3600);
    text1_->setAccessibleName("Nome da cercare");

    labCerca_ = label("LabCERCA", "       OK,         ho fatto.", 9360, 4560, 2055, 735);
    labCerca_->setTransparent(false);
    labCerca_->setBackColor(Blu);
    style(labCerca_, Lilla, 14.25, "Arial");
    connect(labCerca_, &Label::clicked, this, &RisultatiScreen::LabCERCA_Click);

    image2_ = place(new Picture("Image2", this), 9360, 6000, 2055, 1500);
    labTorna_ = label("Labtorna", "TORNA", 9360, 6000, 2055, 1455);
    style(labTorna_, TornaRest, 12, "Arial");
    connect(labTorna_, &Label::clicked, this, &RisultatiScreen::Labtorna_Click);

    labMenu_ = label("Labmenù", "Menù", 9240, 7920, 2175, 375);
    style(labMenu_, MenuRest, 12, "Arial");
    connect(labMenu_, &Label::clicked, this, &RisultatiScreen::Labmenu_Click);

    label5_ = label("Label5", "", 0, 8400, 12015, 375);
    label5_->setTransparent(false);
    label5_->setBackColor(Notte);

    labAiuto_ = label("Labaiuto", "?", 240, 8400, 375, 375);
    labAiuto_->setTransparent(false);
    labAiuto_->setBackColor(Oliva);
    style(labAiuto_, Qt::black, 13.5, "MS Sans Serif");
    labAiuto_->setCursor(Qt::WhatsThisCursor);
    connect(labAiuto_, &Label::clicked, this, &RisultatiScreen::Labaiuto_Click);

    labExport_ = label("LabEXPORT", "ESPORTA i risultati su floppy", 360, 8400, 3495, 375);
    style(labExport_, Oliva, 9.75, "Arial");
    connect(labExport_, &Label::clicked, this, &RisultatiScreen::LabEXPORT_Click);
    // The export label overlaps the "?"; the "?" stays on top so its whole box takes the pointer.
    labAiuto_->raise();

    labStampa_ = label("LabSTAMPA", "STAMPA i risultati", 5280, 8400, 1935, 375);
    style(labStampa_, Oliva, 9.75, "Arial");
    connect(labStampa_, &Label::clicked, this, &RisultatiScreen::LabSTAMPA_Click);

    labClasse_ = label("LabCLASSE", "Vedi tutta la classe", 7260, 8400, 2160, 375);
    style(labClasse_, Oliva, 9.75, "Arial");
    connect(labClasse_, &Label::clicked, this, &RisultatiScreen::LabCLASSE_Click);

    labEsci_ = label("Labesci", "Esco", 9480, 8400, 1695, 540);
    style(labEsci_, TornaRest, 9.75, "Arial");
    connect(labEsci_, &Label::clicked, this, &RisultatiScreen::Labesci_Click);
}

RisultatiScreen::~RisultatiScreen() = default;

void RisultatiScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-risultati.jpg");
    image2_->setPicture(session_.data.picture("risultati-torna.jpg"));
}

void RisultatiScreen::setStampante(std::unique_ptr<Stampante> stampante) {
    stampante_ = std::move(stampante);
}

void RisultatiScreen::riempi(int griglia, const QString& key, const QString& tipo) {
    const Risultati::Griglia& forma = Risultati::griglie()[griglia];
    TextGrid* grid = grids_[griglia];
    labNome_->setText(QString());
    Risultati::Riempimento r = risultati_.riempi(forma, key, tipo);
    if (!r.lettura.ok()) {
        if (r.daDire)
            tellReadFailure(r.lettura, session_.archive.location(), session_.dialogs);
    } else if (!r.trovato) {
        session_.dialogs.message(forma.messaggio);
    }
    const bool segnato =
        r.trovato && Risultati::segnaTempoDisteso(forma, r, session_.preferenze.segniDi(key));
    grid->setToolTip(segnato ? QStringLiteral("⏱ risultato ottenuto con tempo disteso")
                             : QString());
    grid->setCols(5);
    grid->setRows(forma.righe());
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, forma.larghezze[c]);
    for (int row = 0; row < r.celle.size(); ++row) {
        for (int c = 0; c < 5; ++c)
            grid->setCellText(row, c, r.celle[row][c]);
    }
    if (r.trovato)
        labNome_->setText(key);
    // A lab that records on a class server must know whose results it sees.
    switch (session_.archive.source()) {
    case ResultsArchive::Source::File:
        break;
    case ResultsArchive::Source::Server:
        labNome_->setText(labNome_->text() + QStringLiteral("  (archivio della classe)"));
        break;
    case ResultsArchive::Source::FileServerDown:
        labNome_->setText(
            labNome_->text() +
            QStringLiteral("  (archivio di questo computer: il server non risponde)"));
        break;
    }
}

void RisultatiScreen::Questionari() {
    riempi(0, session_.nomeAlunno, QStringLiteral("mionome"));
}

void RisultatiScreen::RicercaQUEST() {
    riempi(0, risultati_.NomeCercato, QStringLiteral("nomebis"));
}

void RisultatiScreen::Geodati() {
    riempi(1, session_.nomeAlunno, QStringLiteral("mionome"));
}

void RisultatiScreen::ricercaGEODATI() {
    riempi(1, risultati_.NomeCercato, QStringLiteral("nomebis"));
}

void RisultatiScreen::Classifica() {
    riempi(2, session_.nomeAlunno, QStringLiteral("mionome"));
}

void RisultatiScreen::RicercaCLASSI() {
    riempi(2, risultati_.NomeCercato, QStringLiteral("nomebis"));
}

void RisultatiScreen::Mercato() {
    riempi(3, session_.nomeAlunno, QStringLiteral("mionome"));
}

void RisultatiScreen::ricercaMERC() {
    riempi(3, risultati_.NomeCercato, QStringLiteral("nomebis"));
}

void RisultatiScreen::CMDAGGIORNA_Click() {
    risultati_.NomeCercato.clear();
    labNome_->setText(session_.nomeAlunno);
    Questionari();
    Geodati();
    Classifica();
    Mercato();
}

void RisultatiScreen::LabCERCA_Click() {
    const QString key = Risultati::chiave(text2_->text(), text1_->text());
    if (key.isEmpty()) {
        session_.dialogs.message(QStringLiteral("Non hai scritto alcun nome.."));
        return;
    }
    text2_->clear();
    text1_->clear();
    mostraAlunno(risultati_.nomeInArchivio(key));
}

void RisultatiScreen::mostraAlunno(const QString& nome) {
    risultati_.NomeCercato = nome;
    RicercaQUEST();
    ricercaGEODATI();
    RicercaCLASSI();
    ricercaMERC();
}

void RisultatiScreen::Labaiuto_Click() {
    session_.dialogs.message(testoAiuto());
}

void RisultatiScreen::LabSTAMPA_Click() {
    const QString nome = risultati_.nomeDaStampare(session_.nomeAlunno);
    const ResultsArchive::Read<std::optional<ArchiveRow>> read = session_.archive.row(nome);
    if (!read.ok()) {
        tellReadFailure(read, session_.archive.location(), session_.dialogs);
        return;
    }
    const std::optional<ArchiveRow>& row = read.value;
    if (!row) {
        session_.dialogs.message(QStringLiteral("Nome non trovato nell'archivio"));
        return;
    }
    StampaRisultati::stampaOppureSalva(
        DocumentoRisultati(StampaRisultati::righe(*row, session_.preferenze.segniDi(nome)), nome),
        *stampante_, session_.dialogs);
}

void RisultatiScreen::LabEXPORT_Click() {
    const QString start = !cartellaEsportazione_.isEmpty()
                              ? cartellaEsportazione_
                              : Export::startFolder(QDir::homePath(), QDir::home().dirName());
    const QString folder = session_.dialogs.chooseFolder(
        QStringLiteral("Scegli il disco su cui esportare i risultati"), start);
    if (folder.isEmpty())
        return;
    cartellaEsportazione_ = folder;
    const Export::Outcome outcome =
        esportaConAvanzamento(this, session_.local.path(), session_.classServer, folder);
    session_.dialogs.message(Export::message(outcome, folder),
                             outcome.result == Export::Result::Done ? Dialogs::Icon::Information
                                                                    : Dialogs::Icon::Warning);
}

void RisultatiScreen::LabCLASSE_Click() {
    navigator_.show(ScreenId::Classe);
    navigator_.hide(ScreenId::Risultati);
}

void RisultatiScreen::Labtorna_Click() {
    const Provenienza verso = ritorno(ScreenId::Risultati, session_.provenienza);
    torna(navigator_, verso);
    // The protagonists exercise stopped its clock when it sent the pupil here.
    if (verso.screen() == ScreenId::Protagonisti)
        riavviaOrologio(navigator_, ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Risultati);
    session_.provenienza = Provenienza::schermata(ScreenId::Risultati);
}

void RisultatiScreen::Labmenu_Click() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Risultati);
}

void RisultatiScreen::Labesci_Click() {
    navigator_.end();
}

void RisultatiScreen::restStampaExport() {
    labStampa_->setForeColor(Oliva);
    labExport_->setForeColor(Oliva);
    labClasse_->setForeColor(Oliva);
}

void RisultatiScreen::pointerOverControl(QWidget* control) {
    if (control == labTorna_ || control == labEsci_ || control == labCerca_ ||
        control == labStampa_ || control == labExport_ || control == labMenu_ ||
        control == labClasse_)
        static_cast<Label*>(control)->setForeColor(Red);
    else if (control == label5_)
        restStampaExport();
}

void RisultatiScreen::pointerOverBackground() {
    labTorna_->setForeColor(TornaRest);
    labEsci_->setForeColor(TornaRest);
    labCerca_->setForeColor(CercaRest);
    restStampaExport();
    labMenu_->setForeColor(MenuRest);
}
