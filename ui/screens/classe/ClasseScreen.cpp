/*
 * The teacher's class screen. It shows a table of every pupil's results, with the summary rows in
 * a separate view below, plus charts and a questions page. The data comes from one of three
 * sources: this computer's archive (mostraArchivio), the class server (leggiDalServer), or a file
 * read on a worker thread (leggi, then fileLetto). fonteScelta_ is increased at each choice of
 * source, so a late answer from an older choice is dropped; file_ and classeDalServer_ together
 * record which source is on show. While the screen is shown, change news from a ClassListener
 * starts a short timer that rereads the live source. Print, PDF and CSV all wait for the answers
 * to the questions first.
 */
#include "screens/classe/ClasseScreen.h"

#include "app/ArchiveReports.h"
#include "app/ChartView.h"
#include "app/Controls.h"
#include "app/DatiScuola.h"
#include "app/Navigator.h"
#include "app/SceltaClasse.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/ClassArchive.h"
#include "archive/ClassListener.h"
#include "archive/Export.h"
#include "archive/ServerConnection.h"
#include "archive/SqliteArchive.h"
#include "screens/classe/ClasseLayout.h"
#include "screens/classe/DomandeClasse.h"
#include "screens/classe/IntestazioneClasse.h"
#include "screens/classe/ModelloClasse.h"
#include "screens/classe/ReportClasse.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>

namespace {
const QColor Red(255, 0, 0);
const QColor Lilla(192, 192, 255);
const QColor Oliva(192, 192, 0);
const QColor TornaRest(255, 192, 255);
const QColor Notte(0, 0, 64);
// The smallest type of the table a teacher has to read, headings included.
constexpr int MinimoPx = 11;
// After the first news of a change, the read waits this long for the rest of the burst.
constexpr int RiletturaMs = 150;

// The class table's two summary rows, shown apart so that they stay in view below the pupils.
class RiepilogoClasse final : public QAbstractTableModel {
public:
    // The summary model is a child of the class model, so it is destroyed with it. It follows the
    // model only through resets and layout changes, re-exposing the same rows each time.
    explicit RiepilogoClasse(ModelloClasse* modello)
        : QAbstractTableModel(modello)
        , modello_(modello) {
        const auto aggiorna = [this] {
            beginResetModel();
            endResetModel();
        };
        connect(modello, &QAbstractItemModel::modelReset, this, aggiorna);
        connect(modello, &QAbstractItemModel::layoutChanged, this, aggiorna);
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ModelloClasse::RigheRiepilogo;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : modello_->columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Row r here is the model's row alunniMostrati() + r: with 30 pupils shown, summary row 0
        // reads model row 30.
        return modello_->index(modello_->alunniMostrati() + index.row(), index.column()).data(role);
    }

private:
    ModelloClasse* modello_;
};
} // namespace

ClasseScreen::ClasseScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Classe), "Risultati di tutta la classe", QSizeF(11880, 9600))
    , session_(session)
    , navigator_(navigator)
    , rilettura_(new QTimer(this))
    , modello_(new ModelloClasse(this))
    , stampante_(std::make_unique<StampantePredefinita>()) {
    using classe_layout::at;
    setBackColor(QColor(220, 192, 192));
    // Single-shot: the first piece of news starts it, and later news in the same burst finds it
    // active and leaves it alone, so a burst within RiletturaMs leads to a single reread.
    rilettura_->setSingleShot(true);
    rilettura_->setInterval(RiletturaMs);
    connect(rilettura_, &QTimer::timeout, this, &ClasseScreen::rileggiArchivio);

    auto label = [this](const char* caption, const Spot& spot, const QColor& fore) {
        auto* l = ::place(*this, new Label(QString(), QString::fromUtf8(caption), this), spot);
        l->setForeColor(fore);
        return l;
    };

    auto* titolo = label("Risultati di tutta la classe", at("titolo"), Oliva);
    titolo->setTransparent(false);
    titolo->setBackColor(Notte);
    titolo->setAlignment(Qt::AlignCenter);

    fonte_ = label("", at("fonte"), Notte);
    label("Classe:", at("etichettaClasse"), Notte);
    nomeClasse_ = ::place(*this, new QLineEdit(this), at("nomeClasse"));
    nomeClasse_->setAccessibleName(QStringLiteral("Nome della classe per il report"));
    nomeClasse_->setPlaceholderText(QStringLiteral("per il report, es. 3B"));
    // Where the teacher keeps classes, she picks one in the name's place.
    classe_ = ::place(*this, new QComboBox(this), at("nomeClasse"));
    classe_->setObjectName(QStringLiteral("classe"));
    classe_->setAccessibleName(QStringLiteral("Classe da mostrare"));
    classe_->hide();
    connect(classe_, &QComboBox::activated, this, &ClasseScreen::mostraClasse);

    label("Cerca un nome:", at("etichettaFiltro"), Notte);
    filtro_ = ::place(*this, new QLineEdit(this), at("filtro"));
    filtro_->setClearButtonEnabled(true);
    filtro_->setAccessibleName("Cerca un nome");
    // Each change of the filter goes straight to the model; the model's resets and layout changes
    // then re-hide the summary rows, update the questions and redraw the charts through the
    // connections below.
    connect(filtro_, &QLineEdit::textChanged, modello_, &ModelloClasse::setFiltro);

    label("Arancio ▼: sotto il 50%   Giallo: dal 50 al 79%   Azzurro ▲: dall'80%   ⏱ tempo "
          "disteso   "
          "(doppio clic su un alunno: i suoi risultati)",
          at("legenda"), Notte);

    schede_ = ::place(*this, new QTabWidget(this), at("schede"));
    schede_->setAccessibleName(QStringLiteral("Tabella e grafici della classe"));
    schede_->addTab(creaTabella(), QStringLiteral("Tabella"));
    // The tab widget is watched for font changes and the table's viewport for resizes; both lead
    // to dimensionaColonne.
    schede_->installEventFilter(this);
    // The table gets its width from the tabs, after the screen has been laid out.
    areaTabella_ = tabella_->viewport();
    areaTabella_->installEventFilter(this);
    schede_->addTab(creaGrafici(), QStringLiteral("Grafici"));
    domande_ = new DomandeClasse;
    schede_->addTab(domande_, QStringLiteral("Domande"));
    // The answers to the questions are read lazily, only when their tab comes to the front.
    connect(schede_, &QTabWidget::currentChanged, this, [this] {
        if (schede_->currentWidget() == domande_)
            leggiRisposte();
    });
    // The questions follow the pupils on show, as the charts do.
    const auto alunniMostrati = [this] {
        QSet<QString> nomi;
        // Only the rows of the pupils on show count; the summary rows come after them and are left
        // out.
        for (int r = 0; r < modello_->alunniMostrati(); ++r)
            nomi.insert(modello_->nome(r));
        domande_->setAlunni(std::move(nomi));
    };
    connect(modello_, &QAbstractItemModel::modelReset, this, alunniMostrati);
    connect(modello_, &QAbstractItemModel::layoutChanged, this, alunniMostrati);
    // esercizio_ is created by creaGrafici in the addTab above, so this connection must come after
    // it.
    connect(esercizio_, &QComboBox::currentIndexChanged, this, &ClasseScreen::aggiornaGrafici);
    connect(schede_, &QTabWidget::currentChanged, this, &ClasseScreen::aggiornaGrafici);
    connect(modello_, &QAbstractItemModel::modelReset, this, &ClasseScreen::aggiornaGrafici);
    connect(modello_, &QAbstractItemModel::layoutChanged, this, &ClasseScreen::aggiornaGrafici);

    barra_ = ::place(*this, new Label(QString(), QString(), this), at("barra"));
    barra_->setTransparent(false);
    barra_->setBackColor(Notte);

    auto bottone = [&](const char* caption, const Spot& spot, const QColor& fore) {
        Label* l = label(caption, spot, fore);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    apri_ = bottone("APRI un file", at("apri"), Oliva);
    apri_->setToolTip(QStringLiteral("Apri un file di esportazione della classe"));
    connect(apri_, &Label::clicked, this, &ClasseScreen::apriFile);
    questoComputer_ = bottone("Questo computer", at("questoComputer"), Oliva);
    questoComputer_->setToolTip(QStringLiteral("Mostra l'archivio di questo computer"));
    connect(questoComputer_, &Label::clicked, this, &ClasseScreen::mostraQuestoComputer);
    stampa_ = bottone("STAMPA", at("stampa"), Oliva);
    connect(stampa_, &Label::clicked, this, &ClasseScreen::stampa);
    salvaPdf_ = bottone("Salva PDF", at("salvaPdf"), Oliva);
    connect(salvaPdf_, &Label::clicked, this, &ClasseScreen::salvaPdf);
    salvaCsv_ = bottone("Salva CSV", at("salvaCsv"), Oliva);
    connect(salvaCsv_, &Label::clicked, this, &ClasseScreen::salvaCsv);
    classi_ = bottone("Classi…", at("classi"), Oliva);
    classi_->setTransparent(false);
    classi_->setBackColor(Notte);
    classi_->setToolTip(QStringLiteral("Le classi e l'anno scolastico"));
    // Both the class list and the stored-data buttons appear only when the session has an archives
    // folder.
    classi_->setVisible(!session_.cartellaArchivi.isEmpty());
    connect(classi_, &Label::clicked, this, &ClasseScreen::gestisciClassi);
    auto* dati = bottone("Dati alunni…", at("dati"), Oliva);
    dati->setObjectName(QStringLiteral("datiAlunni"));
    dati->setTransparent(false);
    dati->setBackColor(Notte);
    dati->setToolTip(QStringLiteral("Cosa è conservato su questo computer; chiudi un anno "
                                    "scolastico"));
    dati->setVisible(!session_.cartellaArchivi.isEmpty());
    connect(dati, &Label::clicked, this, [this] {
        // A year closed may have been the one on show.
        if (mostraDatiConservati(session_, this)) {
            elencaClassi();
            mostraQuestoComputer();
        }
    });
    torna_ = bottone("TORNA", at("torna"), TornaRest);
    connect(torna_, &Label::clicked, this, &ClasseScreen::tornaAiRisultati);
}

QWidget* ClasseScreen::creaTabella() {
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    tabella_ = new QTableView;
    tabella_->setObjectName("tabella");
    tabella_->setAccessibleName("Risultati di tutta la classe");
    intestazione_ = new IntestazioneClasse(tabella_);
    tabella_->setHorizontalHeader(intestazione_);
    tabella_->setModel(modello_);
    tabella_->setSortingEnabled(true);
    // A sort indicator of -1 marks no column as sorted, so the rows first appear in the model's
    // order.
    intestazione_->setSortIndicator(-1, Qt::AscendingOrder);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move in the table; Tab goes on to the next control instead of round the cells.
    tabella_->setTabKeyNavigation(false);
    tabella_->verticalHeader()->hide();
    tabella_->setWordWrap(false);
    // Every row has the same height: the view need not measure 10,000 of them.
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The last column is not stretched, because dimensionaColonne sets every width itself.
    intestazione_->setStretchLastSection(false);
    // The summary rows below keep the columns of the pupils' rows: both keep a scroll bar's room.
    tabella_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabella_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(tabella_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { apriAlunno(index.row()); });
    // Connected after the view's own handlers: the rows are hidden once the view has them.
    // A view keeps its hidden rows through a reset: the pupils' rows now there are shown again.
    const auto nascondiRiepilogo = [this] {
        for (int r = 0; r < ModelloClasse::RigheRiepilogo; ++r)
            tabella_->setRowHidden(primaNascosta_ + r, false);
        primaNascosta_ = modello_->alunniMostrati();
        for (int r = 0; r < ModelloClasse::RigheRiepilogo; ++r)
            tabella_->setRowHidden(primaNascosta_ + r, true);
    };
    connect(modello_, &QAbstractItemModel::modelReset, this, nascondiRiepilogo);
    connect(modello_, &QAbstractItemModel::layoutChanged, this, nascondiRiepilogo);
    // Called once now, for the model's state before any reset.
    nascondiRiepilogo();
    colonna->addWidget(tabella_, 1);

    riepilogo_ = new QTableView;
    riepilogo_->setObjectName("riepilogo");
    riepilogo_->setAccessibleName("Riepilogo della classe");
    riepilogo_->setModel(new RiepilogoClasse(modello_));
    riepilogo_->horizontalHeader()->hide();
    riepilogo_->verticalHeader()->hide();
    // A fixed row height keeps the summary's rows the same height as the table's;
    // dimensionaColonne sets both.
    riepilogo_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    riepilogo_->setSelectionMode(QAbstractItemView::NoSelection);
    riepilogo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    riepilogo_->setTabKeyNavigation(false);
    riepilogo_->setWordWrap(false);
    riepilogo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    riepilogo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colonna->addWidget(riepilogo_);
    return pagina;
}

QWidget* ClasseScreen::creaGrafici() {
    auto* grafici = new QWidget;
    grafici->setObjectName("paginaGrafici");
    auto* colonna = new QVBoxLayout(grafici);
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(new QLabel(QStringLiteral("Alunni per punteggio (%) nell'esercizio:")));
    esercizio_ = new QComboBox;
    esercizio_->setObjectName("esercizio");
    esercizio_->setAccessibleName(
        QStringLiteral("Esercizio del grafico degli alunni per punteggio"));
    // One item per column of Classe; aggiornaGrafici uses the chosen index as the column, treating
    // -1 (nothing chosen) as 0.
    for (int c = 0; c < Classe::colonne(); ++c)
        esercizio_->addItem(Classe::intestazione(c));
    scelta->addWidget(esercizio_);
    scelta->addStretch(1);
    colonna->addLayout(scelta);
    auto* affiancati = new QHBoxLayout;
    distribuzione_ = new ChartView(QStringLiteral("distribuzione"));
    conoscenze_ = new ChartView(QStringLiteral("conoscenze"));
    distribuzione_->setAccessibleName(QStringLiteral("Alunni per punteggio nell'esercizio scelto"));
    conoscenze_->setAccessibleName(
        QStringLiteral("Conoscenze e comprensione della classe nei questionari"));
    affiancati->addWidget(distribuzione_, 1);
    affiancati->addWidget(conoscenze_, 1);
    colonna->addLayout(affiancati, 1);
    return grafici;
}

void ClasseScreen::shown() {
    // Reached through the teacher's gate; a session ended meanwhile leaves at once.
    if (!session_.insegnante.consentito()) {
        modello_->setClasse(Classe(QList<ArchiveRow>()));
        QTimer::singleShot(0, this, &ClasseScreen::tornaAiRisultati);
        return;
    }
    // Classes defined on another computer of a shared folder leave this one's old file to
    // name: the teacher is asked here, once it is she who looks.
    if (const QString portata = nominaArchivioSenzaClassi(session_, this);
        !portata.isEmpty() && session_.nomeAlunno.isEmpty())
        apriClasse(session_, portata);
    elencaClassi();
    // The local archive and the server change while the program runs; an export file is read
    // once.
    if (file_.isEmpty())
        mostraArchivio();
    else if (!classeDalServer_.isEmpty())
        (void)leggiDalServer(classeDalServer_);
    ascoltaServer();
}

void ClasseScreen::ascoltaServer() {
    // One listener at most, and none without a class server; hideEvent drops it, so each showing
    // starts a new one.
    if (session_.classServer.isEmpty() || ascolto_)
        return;
    ascolto_ = std::make_unique<ClassListener>(session_.classServer);
    connect(ascolto_.get(), &ClassListener::changed, this, [this] {
        if (!rilettura_->isActive())
            rilettura_->start();
    });
}

void ClasseScreen::rileggiArchivio() {
    // No reread while hidden, while a file that is not from the server is on show, while a file
    // read is running, or once the teacher's access has ended.
    if (!isVisible() || (!file_.isEmpty() && classeDalServer_.isEmpty()) || lettura_ ||
        !session_.insegnante.consentito())
        return;
    // A read waits for the server with the window's events going on: news then wait their turn.
    if (leggeArchivio_) {
        rilettura_->start();
        return;
    }
    if (classeDalServer_.isEmpty())
        mostraArchivio();
    else
        (void)leggiDalServer(classeDalServer_);
}

void ClasseScreen::hideEvent(QHideEvent* event) {
    // Stopping the listener and any pending reread means no reads happen while the screen is
    // hidden; shown starts them again.
    ascolto_.reset();
    rilettura_->stop();
    Screen::hideEvent(event);
}

void ClasseScreen::elencaClassi() {
    const QStringList classi = classiDefinite(session_);
    classe_->clear();
    classe_->addItems(classi);
    // The class on show: this computer's, or another the teacher picked.
    classe_->setCurrentIndex(
        classi.indexOf(file_.isEmpty() ? session_.classe : nomeClasse_->text()));
    classe_->setVisible(!classi.isEmpty());
    nomeClasse_->setVisible(classi.isEmpty());
}

void ClasseScreen::gestisciClassi() {
    ::gestisciClassi(session_, this);
    elencaClassi();
    mostraQuestoComputer();
}

void ClasseScreen::mostraClasse(int indice) {
    const QString classe = classe_->itemText(indice);
    // The session's own class reads this computer's archive. Any other class tries the server
    // first and falls back to the class's local file when there is no server archive, when a file
    // read is running, or when the server's rows are not ok.
    if (classe == session_.classe)
        mostraQuestoComputer();
    // This computer's file of the class has only what was recorded here.
    else if (!leggiDalServer(classe))
        leggi(classi::archivioClasse(session_.cartellaArchivi, annoDi(session_), classe));
}

bool ClasseScreen::leggiDalServer(const QString& classe) {
    if (!session_.classArchive || lettura_)
        return false;
    leggeArchivio_ = true;
    const auto letto = qScopeGuard([this] { leggeArchivio_ = false; });
    // For example, if this read takes number 5 and the teacher then picks this computer
    // (mostraQuestoComputer makes it 6), the server's rows are dropped. The function still returns
    // true, so mostraClasse does not fall back to the file.
    const int scelta = ++fonteScelta_;
    const QString anno = annoDi(session_);
    const auto righe =
        session_.classArchive->rowsOfClass(ServerSchema(classi::schemaServer(anno, classe)));
    // The teacher chose another source while the server answered.
    if (scelta != fonteScelta_)
        return true;
    if (!righe.ok())
        return false;
    // file_ holds the class's local file even here; with classeDalServer_ set as well, shown and
    // rileggiArchivio take the server as the source and ask it again.
    file_ = classi::archivioClasse(session_.cartellaArchivi, anno, classe);
    classeDalServer_ = classe;
    nomeClasse_->setText(classe);
    modello_->setClasse(Classe(righe.value));
    // The answers stay on the computers they were given on: this one's of that class.
    risposteDaLeggere_ = false;
    // Answers come only from that local file, and only if it exists; otherwise the questions page
    // is emptied.
    if (QFileInfo::exists(file_))
        domande_->leggi([path = file_] { return Classe::leggiRisposte(path); });
    else
        domande_->setRisposte({});
    mostraFonte(QStringLiteral("il server della classe, classe %1").arg(classe),
                describeConnection(session_.classServer));
    classe_->setCurrentIndex(classe_->findText(classe));
    return true;
}

void ClasseScreen::mostraArchivio() {
    leggeArchivio_ = true;
    const auto letto = qScopeGuard([this] { leggeArchivio_ = false; });
    Classe classe(readOrTell(session_.archive.rows(), session_.archive, session_.dialogs));
    // The extra-time marks are this computer's: the server's newer results may be others'.
    if (session_.archive.source() != ResultsArchive::Source::Server)
        classe.segnaTempi(session_.preferenze.segni());
    modello_->setClasse(std::move(classe));
    // The answers are only flagged here and read at once only if the Domande tab is in front;
    // otherwise they are read when that tab is opened or a report is made.
    risposteDaLeggere_ = true;
    if (schede_->currentWidget() == domande_)
        leggiRisposte();
    if (!session_.classe.isEmpty()) {
        nomeClasse_->setText(session_.classe);
        classe_->setCurrentIndex(classe_->findText(session_.classe));
    }
    // Which archive answered is known once it has been read.
    QString fonte;
    // The source is asked after rows() has been read, because which archive answered is known only
    // then.
    switch (session_.archive.source()) {
    case ResultsArchive::Source::File:
        fonte = QStringLiteral("l'archivio di questo computer");
        break;
    case ResultsArchive::Source::Server:
        fonte = QStringLiteral("il server della classe");
        break;
    case ResultsArchive::Source::FileServerDown:
        fonte = QStringLiteral("l'archivio di questo computer (il server della classe non "
                               "risponde)");
        break;
    }
    mostraFonte(fonte, session_.archive.location());
}

void ClasseScreen::mostraFonte(const QString& fonte, const QString& file) {
    // n = 1 gives "1 alunno"; any other count, 0 included, gives "%1 alunni", such as "0 alunni".
    const qsizetype n = modello_->classe().alunni().size();
    fonte_->setText(
        QStringLiteral("Fonte: %1, %2")
            .arg(fonte, n == 1 ? QStringLiteral("1 alunno") : QStringLiteral("%1 alunni").arg(n)));
    // A lab's paths are long: the whole one on hover.
    fonte_->setToolTip(QDir::toNativeSeparators(file));
}

ClasseScreen::~ClasseScreen() {
    // A read is bounded: the file's writer is waited for a second at most.
    if (lettura_)
        lettura_->wait();
}

void ClasseScreen::setLettore(Lettore lettore) {
    lettore_ = std::move(lettore);
}

void ClasseScreen::apriFile() {
    if (lettura_)
        return;
    // The chooser opens on the file on show, if any; otherwise it opens on the export start folder
    // worked out from the home folder.
    const QString start =
        !file_.isEmpty() ? file_ : Export::startFolder(QDir::homePath(), QDir::home().dirName());
    const QString path = session_.dialogs.chooseOpenFile(
        QStringLiteral("Scegli il file di esportazione della classe"), start,
        QStringLiteral("File di esportazione (*.sqlite);;Tutti i file (*)"));
    // A cancelled chooser returns an empty path and nothing is read.
    if (!path.isEmpty())
        leggi(path);
}

void ClasseScreen::leggi(const QString& path) {
    if (lettura_)
        return;
    // A file on a slow disk, or one a writer holds, must not stop the window.
    const int scelta = ++fonteScelta_;
    auto lettura = std::make_shared<LetturaClasse>();
    // The lambda holds its own copy of lettore_, so setLettore during a read does not affect it.
    // The result goes into a LetturaClasse shared by the thread and the finished handler.
    lettura_ = QThread::create([lettore = lettore_, path, lettura] { *lettura = lettore(path); });
    lettura_->setParent(this);
    connect(lettura_, &QThread::finished, this,
            [this, path, lettura, scelta, prima = fonte_->text(), primaFile = fonte_->toolTip()] {
                // The thread slot is freed and APRI is enabled again before the choice is checked,
                // so a superseded read still leaves the screen ready for the next one.
                lettura_->deleteLater();
                lettura_ = nullptr;
                apri_->setEnabled(true);
                if (scelta != fonteScelta_)
                    return;
                if (!lettura->ok()) {
                    // What was on show stays, and says so again.
                    fonte_->setText(prima);
                    fonte_->setToolTip(primaFile);
                }
                // fileLetto is reached for a failed read too, and there it only shows the error.
                fileLetto(path, *lettura);
            });
    apri_->setEnabled(false);
    fonte_->setText(
        QStringLiteral("Lettura del file %1 in corso…").arg(QFileInfo(path).fileName()));
    fonte_->setToolTip(QDir::toNativeSeparators(path));
    lettura_->start();
}

void ClasseScreen::fileLetto(const QString& path, const LetturaClasse& lettura) {
    if (!lettura.ok()) {
        session_.dialogs.message(lettura.errore, Dialogs::Icon::Warning);
        return;
    }
    file_ = path;
    // Clearing the server class marks the export file as the source, so rileggiArchivio and shown
    // leave it alone.
    classeDalServer_.clear();
    const QString nome = ReportClasse::nomeDaFile(path);
    nomeClasse_->setText(nome);
    modello_->setClasse(Classe(lettura.righe));
    risposteDaLeggere_ = false;
    domande_->setRisposte(lettura.risposte);
    // The trailing '/' keeps a folder such as archivi2 from matching an archives folder named
    // archivi: only files inside the folder count as this computer's.
    const bool diQuestoComputer = !session_.cartellaArchivi.isEmpty() &&
                                  QFileInfo(path).absoluteFilePath().startsWith(
                                      QDir(session_.cartellaArchivi).absolutePath() + '/');
    mostraFonte(diQuestoComputer
                    ? QStringLiteral("l'archivio della classe %1 di questo computer").arg(nome)
                    : QStringLiteral("il file di esportazione della cartella %1").arg(nome),
                path);
    // A file from elsewhere leaves the combo with no class chosen (-1).
    classe_->setCurrentIndex(diQuestoComputer ? classe_->findText(nome) : -1);
    if (!lettura.avviso.isEmpty())
        session_.dialogs.message(lettura.avviso, Dialogs::Icon::Information);
}

void ClasseScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    dimensionaColonne();
}

bool ClasseScreen::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == areaTabella_ && event->type() == QEvent::Resize) ||
        (watched == schede_ && event->type() == QEvent::FontChange))
        dimensionaColonne();
    return Screen::eventFilter(watched, event);
}

void ClasseScreen::dimensionaColonne() {
    // The screen's type follows the window; the table's never goes below what reads.
    QFont testo = schede_->font();
    // pixelSize() is -1 for a font set in points, so the size actually used is taken from
    // QFontInfo.
    const int px = testo.pixelSize() > 0 ? testo.pixelSize() : QFontInfo(testo).pixelSize();
    testo.setPixelSize(qMax(MinimoPx, px));
    tabella_->setFont(testo);
    riepilogo_->setFont(testo);
    domande_->adatta(testo);
    // The 4 extra pixels give each row some room above and below the text.
    const int altezzaRiga = QFontMetrics(testo).height() + 4;
    tabella_->verticalHeader()->setDefaultSectionSize(altezzaRiga);
    riepilogo_->verticalHeader()->setDefaultSectionSize(altezzaRiga);
    // The summary view is exactly as tall as its rows plus both frame edges, so it never scrolls.
    riepilogo_->setFixedHeight(altezzaRiga * ModelloClasse::RigheRiepilogo +
                               2 * riepilogo_->frameWidth());
    const int width = tabella_->viewport()->width();
    // For example, with a viewport 900 px wide, the name column gets 200 px, and if
    // Classe::colonne() were 10, each other column would get 70 px. Integer division leaves any
    // remainder unused.
    const int name = width * 2 / 9;
    const int colonna = (width - name) / Classe::colonne();
    for (QTableView* t : {tabella_, riepilogo_}) {
        t->setColumnWidth(0, name);
        for (int c = 1; c < modello_->columnCount(); ++c)
            t->setColumnWidth(c, colonna);
    }
    // The short headings across while they fit, else upright; the tooltip has the whole name.
    intestazione_->adatta(testo);
}

void ClasseScreen::mostraQuestoComputer() {
    // Increasing fonteScelta_ drops any server answer or file read still pending, and clearing
    // both markers makes this computer's archive the source.
    ++fonteScelta_;
    file_.clear();
    classeDalServer_.clear();
    mostraArchivio();
}

void ClasseScreen::setStampante(std::unique_ptr<Stampante> stampante) {
    stampante_ = std::move(stampante);
}

ReportClasse ClasseScreen::report() const {
    ReportClasse report(modello_->classe(), modello_->righe(), nomeClasse_->text(),
                        session_.today.date());
    report.setDomande(domande_->piuDifficili(ReportClasse::Domande));
    return report;
}

void ClasseScreen::leggiRisposte() {
    // The answers are read at most once per showing of the archive: mostraArchivio sets the flag
    // again, and the other sources clear it.
    if (!risposteDaLeggere_)
        return;
    risposteDaLeggere_ = false;
    // The answers are kept in this computer's file, also when the results come from the server.
    domande_->leggi([path = session_.local.path()] { return Classe::leggiRisposte(path); });
}

QString ClasseScreen::proposta(const QString& estensione) const {
    // The name is the report's; slashes and backslashes become dashes, so the suggested file
    // cannot point into a subfolder.
    QString file = report().nome() + estensione;
    file.replace('/', '-').replace('\\', '-');
    return QDir::home().filePath(file);
}

void ClasseScreen::stampa() {
    // The answers are read and waited for first, so the report includes the hardest questions.
    leggiRisposte();
    domande_->aspetta();
    StampaRisultati::stampaOppureSalva(report(), *stampante_, session_.dialogs);
}

void ClasseScreen::salva(const QString& titolo, const QString& suffisso, const QString& filtro,
                         const QString& salvato,
                         const std::function<bool(const QString&)>& scrivi) {
    QString path = session_.dialogs.chooseSaveFile(titolo, proposta(suffisso), filtro);
    if (path.isEmpty())
        return;
    // The suffix is compared without regard to case, so "classe.PDF" is kept as it is and "classe"
    // becomes "classe.pdf".
    if (!path.endsWith(suffisso, Qt::CaseInsensitive))
        path += suffisso;
    // A link to the results would be written through and lose them.
    for (const QString& risultati : {file_, session_.archive.location()})
        if (!risultati.isEmpty() && stessoFile(path, risultati)) {
            session_.dialogs.message(
                QStringLiteral("%1 è il file dei risultati %2: scegli un altro nome.")
                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(risultati)),
                Dialogs::Icon::Warning);
            return;
        }
    // Each outcome gets one message: the saved path on success, a warning otherwise.
    if (scrivi(path))
        session_.dialogs.message(salvato.arg(QDir::toNativeSeparators(path)),
                                 Dialogs::Icon::Information);
    else
        session_.dialogs.message(
            QStringLiteral("Non riesco a scrivere il file %1").arg(QDir::toNativeSeparators(path)),
            Dialogs::Icon::Warning);
}

void ClasseScreen::salvaPdf() {
    salva(QStringLiteral("Salva il report della classe in un file PDF"), QStringLiteral(".pdf"),
          QStringLiteral("Documenti PDF (*.pdf)"),
          QStringLiteral("Il report della classe è stato salvato nel file %1"),
          [this](const QString& path) {
              leggiRisposte();
              domande_->aspetta();
              return StampaRisultati::salvaPdf(report(), path);
          });
}

void ClasseScreen::salvaCsv() {
    salva(QStringLiteral("Salva la tabella della classe in un file CSV"), QStringLiteral(".csv"),
          QStringLiteral("Fogli di calcolo CSV (*.csv)"),
          QStringLiteral("La tabella della classe è stata salvata nel file %1"),
          [this](const QString& path) {
              leggiRisposte();
              domande_->aspetta();
              QSaveFile file(path);
              // The items after the pupils and their summary, so the pupils' rows still sort.
              return file.open(QIODevice::WriteOnly) &&
                     file.write(modello_->classe().csv(modello_->righe()) + domande_->csv()) >= 0 &&
                     file.commit();
          });
}

void ClasseScreen::aggiornaGrafici() {
    // The charts are drawn only while the Grafici tab (index 1) is in front; switching to it
    // redraws them through currentChanged.
    if (schede_->currentIndex() != 1)
        return;
    const Classe& classe = modello_->classe();
    distribuzione_->draw(
        classe.graficoDistribuzione(qMax(0, esercizio_->currentIndex()), modello_->righe()));
    conoscenze_->draw(classe.graficoConoscenzeComprensione(modello_->righe()));
}

void ClasseScreen::apriAlunno(int row) {
    const QString nome = modello_->nome(row);
    // A row whose name is empty opens nothing.
    if (nome.isEmpty())
        return;
    // Risultati is shown first, so its screen exists when mostraAlunno is called; only then is
    // this screen hidden.
    navigator_.show(ScreenId::Risultati);
    if (auto* risultati = navigator_.screen<RisultatiScreen>(ScreenId::Risultati))
        risultati->mostraAlunno(nome);
    navigator_.hide(ScreenId::Classe);
}

void ClasseScreen::tornaAiRisultati() {
    navigator_.show(ScreenId::Risultati);
    navigator_.hide(ScreenId::Classe);
}

void ClasseScreen::pointerOverControl(QWidget* control) {
    // The command labels turn red under the pointer; the bar at the foot counts as background and
    // puts every command back to its resting colour.
    if (control == apri_ || control == questoComputer_ || control == stampa_ ||
        control == salvaPdf_ || control == salvaCsv_ || control == torna_)
        static_cast<Label*>(control)->setForeColor(Red);
    else if (control == barra_)
        pointerOverBackground();
}

void ClasseScreen::pointerOverBackground() {
    apri_->setForeColor(Oliva);
    questoComputer_->setForeColor(Oliva);
    stampa_->setForeColor(Oliva);
    salvaPdf_->setForeColor(Oliva);
    salvaCsv_->setForeColor(Oliva);
    torna_->setForeColor(TornaRest);
}
