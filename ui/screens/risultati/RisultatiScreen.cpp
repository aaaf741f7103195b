/*
 * Shows a pupil's results in four grids read from the results archive, either for the signed-in
 * pupil or for a pupil searched by surname and name, and can swap the grids for a progress panel
 * read from this computer's archive. mostrato_ holds the name whose results were found; it shows
 * or hides the delete and progress commands and is cleared when nothing is found or the pupil is
 * deleted. Searching for another pupil, printing another pupil's results, exporting, viewing the
 * class and deleting all ask permessoInsegnante first. Leaving the screen may end a teacher's
 * visit, and hovering the pointer turns labels red until it moves back to the background.
 */
#include "screens/risultati/RisultatiScreen.h"

#include "app/ArchiveReports.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Insegnante.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/TextGrid.h"
#include "archive/Classi.h"
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "screens/Handover.h"
#include "screens/risultati/ProgressiAlunno.h"
#include "screens/risultati/RisultatiLayout.h"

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
                                      const QString& server, const QString& classe,
                                      const QString& folder) {
    // Exports from the given archive path, to the class server when one is set.
    Export esportazione(archivePath);
    esportazione.setServer(server);
    esportazione.setClasse(classe);
    QProgressDialog dialog(
        server.isEmpty() ? QStringLiteral("Sto copiando i risultati sul disco...")
                         : QStringLiteral("Sto copiando i risultati della classe sul disco..."),
        QStringLiteral("Annulla"), 0, 100, parent);
    dialog.setObjectName("DialogoEsportazione");
    dialog.setWindowTitle(programTitle());
    // Window-modal: the parent window takes no input while the export runs.
    dialog.setWindowModality(Qt::WindowModal);
    // Reaching 100 must not hide or reset the dialog before the worker ends; the dialog lives
    // until this function returns.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown at once: the window must take no click while the export runs.
    dialog.show();
    // True until the export first reports a step that cannot be cancelled; from then on the button
    // is removed and cancels are ignored.
    bool annullabile = true;
    // Escape still reaches the dialog once its button is gone: too late then to stop.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        if (!annullabile)
            return;
        // Only asks the export to stop; the result still comes back from run.
        esportazione.cancel();
        dialog.setLabelText(QStringLiteral("Sto annullando l'esportazione..."));
    });
    esportazione.setProgress([&dialog, &annullabile](int percent, bool cancellable) {
        // Queued to the window's thread; dropped if the dialog is gone.
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog, &annullabile, percent, cancellable] {
                // This happens on the first non-cancellable report only, and not once the user has
                // already cancelled, so that a cancel under way keeps its message.
                if (!cancellable && annullabile && !dialog.wasCanceled()) {
                    annullabile = false;
                    dialog.setCancelButton(nullptr);
                    dialog.setLabelText(QStringLiteral("Sto completando la copia sul disco..."));
                }
                dialog.setValue(percent);
            },
            Qt::QueuedConnection);
    });
    // The worker's lambda writes outcome and uses the export, the dialog and the flag by
    // reference, all locals that outlive it because of the wait below.
    Export::Outcome outcome;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { outcome = esportazione.run(folder); }));
    // Connected before start, so even a worker that ends before exec begins leaves a queued quit
    // for the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The local loop keeps the window painting and runs the queued progress updates and the cancel
    // button until the worker finishes.
    loop.exec();
    // The thread must have fully returned before the unique_ptr destroys it and before outcome is
    // read.
    worker->wait();
    return outcome;
}

// Leaving the results ends the teacher's look at them on a pupil's computer; her own visit,
// with no pupil registered, ends at registration: true then.
bool finisceVisitaInsegnante(Navigator& navigator, Session& session) {
    // A teacher who signed in without a pupil goes back to registration, and the caller navigates
    // no further.
    if (session.insegnante.attivo() && session.nomeAlunno.isEmpty()) {
        tornaARegistrazione(navigator, session);
        return true;
    }
    // Otherwise the teacher's access is ended before the caller moves on, so the pupil's session
    // does not keep it.
    session.insegnante.termina();
    return false;
}

} // namespace

// Lines end in CRLF; the UTF-8 literal carries the accented letters.
QString RisultatiScreen::testoAiuto() {
    return QString::fromUtf8(
        "'ESPORTO' serve a raccogliere tutti i risultati degli alunni, distribuiti su diversi "
        "computer, in un solo archivio che sarà salvato su una chiavetta USB o su un altro disco "
        "rimovibile."
        "\r\n\r\n"
        "PRIMA di esportare i dati, è necessario inserire UNA CHIAVETTA USB o un altro disco "
        "rimovibile. Si deve:"
        "\r\n"
        "     1°) essere sicuri che funzioni bene;"
        "\r\n"
        "     2°) essere sicuri che non sia protetto da scrittura."
        "\r\n\r\n"
        "Si raccomanda di usare una cartella diversa per ogni classe. "
        "\r\n\r\n"
        "Con un programma per database SQLite (per esempio DB Browser for SQLite) si può gestire "
        "i dati degli alunni o delle classi come si vuole. Basta aprire, con il programma DB, il "
        "file 'exportzantoria.sqlite' (dalla chiavetta o dal disco rimovibile).");
}

// The design size in twips matches risultati_layout, whose spots place every control below.
RisultatiScreen::RisultatiScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Risultati), "Risultati conseguiti nelle esercitazioni",
             QSizeF(11880, 9600))
    , session_(session)
    , navigator_(navigator)
    , risultati_(session.archive)
    , stampante_(std::make_unique<StampantePredefinita>()) {
    using risultati_layout::at;
    setPicturesAtLoad(session_.data, {"sfondo-risultati.jpg", "risultati-torna.jpg"});
    setBackColor(QColor(220, 192, 192));

    // Places a label at its spot with the given colour, centred unless told otherwise; fondo then
    // makes a label opaque on a background colour.
    auto label = [this](const char* caption, const Spot& spot, const QColor& fore,
                        bool centred = true) {
        auto* l = ::place(*this, new Label(QString(), QString::fromUtf8(caption), this), spot);
        l->setForeColor(fore);
        if (centred)
            l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto fondo = [](Label* l, const QColor& back) {
        l->setTransparent(false);
        l->setBackColor(back);
        return l;
    };

    nomeAlunno_ = fondo(label("", at("nomeAlunno"), Oliva), Notte);

    const char* const titoli[] = {
        "Questionari",
        "Lettura e interpretazione delle tabelle statistiche",
        "Classificazione delle attività nei tre settori",
        "Protagonisti dell'zantoria di mercato",
    };
    // Keeps the captions in step with the grids, the titles and the colonne rows, which all share
    // index i.
    static_assert(std::size(titoli) == risultati_layout::griglie.size());
    for (std::size_t i = 0; i < griglie_.size(); ++i) {
        titoliGriglie_[i] = label(titoli[i], *risultati_layout::titoli[i], Lilla, false);
        auto* grid = ::place(*this, new TextGrid(QString(), this), *risultati_layout::griglie[i]);
        grid->setAccessibleName(QString::fromUtf8(titoli[i]));
        griglie_[i] = grid;
    }

    aggiorna_ =
        ::place(*this, new CommandButton(QString(), "AGGIORNA I RISULTATI", this), at("aggiorna"));
    aggiorna_->hide();
    connect(aggiorna_, &CommandButton::clicked, this, &RisultatiScreen::aggiorna);

    ovale_ = ::place(*this, new Shape(QString(), this), at("ovale"));
    ovale_->setOval(true);
    label("Cerca i RISULTATI di...", at("titoloRicerca"), Lilla);
    label("Qui sotto scrivi il COGNOME", at("suggerimentoCognome"), Lilla);
    label(" e qui il NOME", at("suggerimentoNome"), Lilla);

    auto casella = [this](const Spot& spot, const char* accessibleName) {
        auto* t = ::place(*this, new QLineEdit(this), spot);
        QPalette pal = t->palette();
        pal.setColor(QPalette::Base, Blu);
        pal.setColor(QPalette::Text, Lilla);
        t->setPalette(pal);
        t->setAccessibleName(QString::fromUtf8(accessibleName));
        return t;
    };
    cognome_ = casella(at("cognome"), "Cognome da cercare");
    nome_ = casella(at("nome"), "Nome da cercare");

    cerca_ = fondo(label("       OK,         ho fatto.", at("cerca"), Lilla), Blu);
    connect(cerca_, &Label::clicked, this, &RisultatiScreen::cerca);

    progressi_ = label("I PROGRESSI", at("progressi"), MenuRest);
    // Shown by riempiGriglie only once a pupil's results are found.
    progressi_->hide();
    connect(progressi_, &Label::clicked, this, &RisultatiScreen::progressi);

    immagineTorna_ = ::place(*this, new Picture(QString(), this), at("immagineTorna"));
    torna_ = label("TORNA", at("torna"), TornaRest);
    connect(torna_, &Label::clicked, this, &RisultatiScreen::tornaIndietro);

    cancella_ = label("Cancella l'alunno", at("cancellaAlunno"), MenuRest);
    // Shown by riempiGriglie only once a pupil's results are found.
    cancella_->hide();
    connect(cancella_, &Label::clicked, this, &RisultatiScreen::cancellaAlunno);

    menu_ = label("Menù", at("menu"), MenuRest);
    connect(menu_, &Label::clicked, this, &RisultatiScreen::tornaAlMenu);

    barra_ = fondo(::place(*this, new Label(QString(), QString(), this), at("barra")), Notte);

    aiuto_ = fondo(label("?", at("aiuto"), Qt::black), Oliva);
    aiuto_->setCursor(Qt::WhatsThisCursor);
    aiuto_->setAccessibleName(QStringLiteral("Aiuto sull'esportazione"));
    connect(aiuto_, &Label::clicked, this, &RisultatiScreen::aiuto);

    esporta_ = label("ESPORTA su chiavetta USB", at("esporta"), Oliva);
    connect(esporta_, &Label::clicked, this, &RisultatiScreen::esporta);
    // The export label overlaps the "?"; the "?" stays on top so its whole box takes the pointer.
    aiuto_->raise();

    stampa_ = label("STAMPA i risultati", at("stampa"), Oliva);
    connect(stampa_, &Label::clicked, this, &RisultatiScreen::stampa);

    classe_ = label("Vedi tutta la classe", at("classe"), Oliva);
    connect(classe_, &Label::clicked, this, &RisultatiScreen::vediClasse);

    esci_ = label("Esco", at("esci"), TornaRest);
    connect(esci_, &Label::clicked, this, &RisultatiScreen::esci);
}

RisultatiScreen::~RisultatiScreen() = default;

// The pictures are applied here, at load, rather than in the constructor.
void RisultatiScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-risultati.jpg");
    immagineTorna_->setPicture(session_.data.picture("risultati-torna.jpg"));
}

// Takes ownership; the default printer is replaced.
void RisultatiScreen::setStampante(std::unique_ptr<Stampante> stampante) {
    stampante_ = std::move(stampante);
}

bool RisultatiScreen::riempi(int griglia, const QString& key, const QString& tipo) {
    const Risultati::Griglia& forma = Risultati::griglie()[griglia];
    TextGrid* grid = griglie_[griglia];
    // Cleared first, so a read failure or a missing pupil leaves no earlier name on screen.
    nomeAlunno_->setText(QString());
    Risultati::Riempimento r = risultati_.riempi(forma, key, tipo);
    if (!r.lettura.ok()) {
        // A read failure is reported only when the result says it should be.
        if (r.daDire)
            tellReadFailure(r.lettura, session_.archive.location(), session_.dialogs);
    } else if (!r.trovato) {
        session_.dialogs.message(forma.messaggio);
    }
    // The tooltip marks results obtained with extended time only when they are found and
    // segnaTempoDisteso agrees.
    const bool segnato =
        r.trovato && Risultati::segnaTempoDisteso(forma, r, session_.preferenze.segniDi(key));
    grid->setToolTip(segnato ? QStringLiteral("⏱ risultato ottenuto con tempo disteso")
                             : QString());
    grid->setCols(5);
    grid->setRows(forma.righe());
    // Column widths come from this grid's row of risultati_layout::colonne.
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, risultati_layout::colonne[griglia][c]);
    for (int row = 0; row < r.celle.size(); ++row) {
        for (int c = 0; c < 5; ++c)
            grid->setCellText(row, c, r.celle[row][c]);
    }
    // The name shows only when found; the source note below is added even to an empty label.
    if (r.trovato)
        nomeAlunno_->setText(key);
    // A lab that records on a class server must know whose results it sees.
    switch (session_.archive.source()) {
    case ResultsArchive::Source::File:
        break;
    case ResultsArchive::Source::Server:
        nomeAlunno_->setText(nomeAlunno_->text() + QStringLiteral("  (archivio della classe)"));
        break;
    case ResultsArchive::Source::FileServerDown:
        nomeAlunno_->setText(
            nomeAlunno_->text() +
            QStringLiteral("  (archivio di questo computer: il server non risponde)"));
        break;
    }
    return r.trovato;
}

void RisultatiScreen::riempiGriglie(const QString& key, const QString& tipo) {
    bool trovato = false;
    // The call comes first so every grid is filled; written as trovato || riempi, a find in the
    // first grid would leave the other three unfilled.
    for (int i = 0; i < int(griglie_.size()); ++i)
        trovato = riempi(i, key, tipo) || trovato;
    mostrato_ = trovato ? key : QString();
    cancella_->setVisible(trovato);
    progressi_->setVisible(trovato);
    // An open panel is refreshed for the new pupil; it closes when the pupil was not found or the
    // progress read fails.
    if (progressiInVista() && !(trovato && mostraProgressi()))
        nascondiProgressi();
}

void RisultatiScreen::progressi() {
    // Acts as a toggle: an open panel closes, and with no pupil found there is nothing to open.
    if (progressiInVista() || mostrato_.isEmpty()) {
        nascondiProgressi();
        return;
    }
    // The panel is filled before the grids hide, so a read failure leaves the grids as they were.
    if (!mostraProgressi())
        return;
    mostraGriglie(false);
    pannelloProgressi_->show();
    pannelloProgressi_->raise();
    // The button now names the way back to the grids.
    progressi_->setText(QStringLiteral("I RISULTATI"));
}

bool RisultatiScreen::progressiInVista() const {
    // False until the panel is first made.
    return pannelloProgressi_ && pannelloProgressi_->isVisible();
}

bool RisultatiScreen::mostraProgressi() {
    // Made on first use, so the screen opens as fast as before.
    if (!pannelloProgressi_) {
        pannelloProgressi_ =
            ::place(*this, new ProgressiAlunno(this), risultati_layout::at("pannelloProgressi"));
        pannelloProgressi_->hide();
        // Tab goes from the button into the panel, then on as before.
        QWidget* prima = progressi_;
        for (QWidget* controllo : pannelloProgressi_->controlli()) {
            QWidget::setTabOrder(prima, controllo);
            prima = controllo;
        }
    }
    // Progress comes from this computer's archive, not from session_.archive.
    const auto letto = Progressi(session_.local).leggi(mostrato_);
    if (!letto.ok()) {
        tellReadFailure(letto, session_.local.location(), session_.dialogs);
        return false;
    }
    // The class server does not carry the answers: a lab on one sees this computer's alone.
    pannelloProgressi_->mostra(mostrato_, letto.value,
                               session_.archive.source() != ResultsArchive::Source::File);
    return true;
}

void RisultatiScreen::mostraGriglie(bool mostra) {
    for (std::size_t i = 0; i < griglie_.size(); ++i) {
        // Each title is shown or hidden with its grid.
        griglie_[i]->setVisible(mostra);
        titoliGriglie_[i]->setVisible(mostra);
    }
}

void RisultatiScreen::nascondiProgressi() {
    if (pannelloProgressi_) {
        pannelloProgressi_->hide();
        // Emptied, so nothing of the pupil stays in the hidden panel.
        pannelloProgressi_->svuota();
    }
    mostraGriglie(true);
    progressi_->setText(QStringLiteral("I PROGRESSI"));
}

void RisultatiScreen::aggiorna() {
    // Each visit opens on the results.
    if (progressiInVista())
        nascondiProgressi();
    risultati_.nomeCercato.clear();
    nomeAlunno_->setText(session_.nomeAlunno);
    // The signed-in pupil's own results, read with tipo "mionome".
    riempiGriglie(session_.nomeAlunno, QStringLiteral("mionome"));
}

void RisultatiScreen::cerca() {
    const QString key = Risultati::chiave(cognome_->text(), nome_->text());
    // An empty key means neither box holds a name.
    if (key.isEmpty()) {
        session_.dialogs.message(QStringLiteral("Non hai scritto alcun nome.."));
        return;
    }
    // Another pupil's results are the teacher's to see.
    if (key != session_.nomeAlunno && !permessoInsegnante(session_, this))
        return;
    // The boxes are cleared only once the search is allowed.
    cognome_->clear();
    nome_->clear();
    // The archive's own form of the name is the one searched and shown.
    mostraAlunno(risultati_.nomeInArchivio(key));
}

void RisultatiScreen::mostraAlunno(const QString& nome) {
    risultati_.nomeCercato = nome;
    // Searched pupils are read with tipo "nomebis", unlike the pupil's own results in aggiorna.
    riempiGriglie(nome, QStringLiteral("nomebis"));
}

void RisultatiScreen::aiuto() {
    session_.dialogs.message(testoAiuto());
}

void RisultatiScreen::stampa() {
    // The pupil's own results need no permission; any other name does.
    const QString nome = risultati_.nomeDaStampare(session_.nomeAlunno);
    if (nome != session_.nomeAlunno && !permessoInsegnante(session_, this))
        return;
    const ResultsArchive::Read<std::optional<ArchiveRow>> read = session_.archive.row(nome);
    if (!read.ok()) {
        tellReadFailure(read, session_.archive.location(), session_.dialogs);
        return;
    }
    const std::optional<ArchiveRow>& row = read.value;
    // A read that succeeds may still find no row for the name.
    if (!row) {
        session_.dialogs.message(QStringLiteral("Nome non trovato nell'archivio"));
        return;
    }
    // Printed through stampante_, or saved, with the extended-time marks of that pupil.
    StampaRisultati::stampaOppureSalva(
        DocumentoRisultati(StampaRisultati::righe(*row, session_.preferenze.segniDi(nome)), nome),
        *stampante_, session_.dialogs);
}

void RisultatiScreen::esporta() {
    if (!permessoInsegnante(session_, this))
        return;
    // The folder last chosen on this screen is offered first; otherwise a start folder is derived
    // from the home folder.
    const QString start = !cartellaEsportazione_.isEmpty()
                              ? cartellaEsportazione_
                              : Export::startFolder(QDir::homePath(), QDir::home().dirName());
    const QString folder = session_.dialogs.chooseFolder(
        QStringLiteral("Scegli il disco su cui esportare i risultati"), start);
    // A cancelled folder choice does nothing.
    if (folder.isEmpty())
        return;
    // Remembered even when the export fails, so a retry starts there.
    cartellaEsportazione_ = folder;
    const Export::Outcome outcome = esportaConAvanzamento(
        this, session_.local.path(), connessioneInsegnante(session_), session_.classe, folder);
    session_.dialogs.message(
        Export::message(outcome, classi::cartellaSuDisco(folder, session_.classe)),
        outcome.result == Export::Result::Done ? Dialogs::Icon::Information
                                               : Dialogs::Icon::Warning);
}

void RisultatiScreen::vediClasse() {
    if (!permessoInsegnante(session_, this))
        return;
    // The class screen is shown before this one is hidden.
    navigator_.show(ScreenId::Classe);
    navigator_.hide(ScreenId::Risultati);
}

void RisultatiScreen::cancellaAlunno() {
    const QString nome = mostrato_;
    // Only a pupil whose results are on screen can be deleted, and only with the teacher's
    // permission.
    if (nome.isEmpty() || !permessoInsegnante(session_, this))
        return;
    const bool server = !session_.classServer.isEmpty();
    const QString domanda =
        server ? QStringLiteral("Cancellare tutti i dati di %1 da questo computer e dal server? "
                                "Non si può annullare.")
               : QStringLiteral("Cancellare tutti i dati di %1 da questo computer? Non si può "
                                "annullare.");
    if (!session_.dialogs.ask(domanda.arg(nome)))
        return;
    const ResultsArchive::Outcome cancellato = session_.archive.erase(nome);
    if (!cancellato) {
        // Three messages: the server unreachable; the server refusing a read-only user; any other
        // failure, which names the archive's location.
        const QString perche =
            cancellato.failure == ResultsArchive::Failure::Unreachable
                ? QStringLiteral("Il server della classe non risponde: i dati di %1 non sono "
                                 "stati cancellati, né qui né sul server. Riprova più tardi.")
            : cancellato.failure == ResultsArchive::Failure::ReadOnly && server
                ? QStringLiteral("Il server della classe non permette di cancellare a questo "
                                 "utente: i dati di %1 non sono stati cancellati, e nulla è "
                                 "stato cancellato. Serve l'utente di un insegnante (gruppo "
                                 "zantoria_insegnanti, vedi il README).")
                : QStringLiteral("I dati di %1 non si possono cancellare ora, e nulla è stato "
                                 "cancellato: l'archivio \"%2\" non accetta la modifica "
                                 "(forse è in uso da un altro programma). Riprova più tardi.");
        session_.dialogs.message(perche.arg(nome, session_.archive.location()),
                                 Dialogs::Icon::Warning);
        return;
    }
    // Row 0 and column 0 are kept; every other cell of each grid is emptied.
    for (TextGrid* grid : griglie_)
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 1; c < grid->cols(); ++c)
                grid->setCellText(r, c, QString());
    nomeAlunno_->setText(QString());
    // Without a shown pupil, delete and progress cannot act on the removed data.
    mostrato_.clear();
    cancella_->hide();
    progressi_->hide();
    nascondiProgressi();
    risultati_.nomeCercato.clear();
    session_.dialogs.message(QStringLiteral("Tutti i dati di %1 sono stati cancellati.").arg(nome),
                             Dialogs::Icon::Information);
}

void RisultatiScreen::tornaIndietro() {
    if (finisceVisitaInsegnante(navigator_, session_))
        return;
    // The way back depends on the screen that sent the pupil here.
    const Provenienza verso = ritorno(ScreenId::Risultati, session_.provenienza);
    torna(navigator_, verso);
    // The protagonists exercise stopped its clock when it sent the pupil here.
    if (verso.screen() == ScreenId::Protagonisti)
        riavviaOrologio(navigator_, ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Risultati);
    // Recorded after leaving, so the next screen knows it was reached from the results.
    session_.provenienza = Provenienza::schermata(ScreenId::Risultati);
}

void RisultatiScreen::tornaAlMenu() {
    if (finisceVisitaInsegnante(navigator_, session_))
        return;
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Risultati);
}

void RisultatiScreen::esci() {
    navigator_.end();
}

void RisultatiScreen::barraARiposo() {
    // The three bar commands' rest colour.
    stampa_->setForeColor(Oliva);
    esporta_->setForeColor(Oliva);
    classe_->setForeColor(Oliva);
}

void RisultatiScreen::pointerOverControl(QWidget* control) {
    // Any hover label turns red; pointing at the bar itself sets its commands back to rest, so a
    // command left for the bar's empty part does not stay red.
    if (control == torna_ || control == esci_ || control == cerca_ || control == stampa_ ||
        control == esporta_ || control == menu_ || control == classe_ || control == cancella_ ||
        control == progressi_)
        static_cast<Label*>(control)->setForeColor(Red);
    else if (control == barra_)
        barraARiposo();
}

void RisultatiScreen::pointerOverBackground() {
    // Every hover label gets its rest colour back; the "?" never changes colour, so it is not
    // here.
    torna_->setForeColor(TornaRest);
    esci_->setForeColor(TornaRest);
    cerca_->setForeColor(CercaRest);
    barraARiposo();
    menu_->setForeColor(MenuRest);
    cancella_->setForeColor(MenuRest);
    progressi_->setForeColor(MenuRest);
}
