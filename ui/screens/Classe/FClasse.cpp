/*
 * Shows every pupil's results in a sortable, filterable table whose rows come from ModelloClasse,
 * fed either from the session's archive or from an export file the user picks. file_ holds which
 * source is showing: empty means the local archive, which Form_Activate reloads on each
 * activation, while a file is read once when chosen. Column widths and header type are recomputed
 * on each resize. Double-clicking a row hands the pupil's name to the results screen, and the
 * buttons are labels that turn red under the mouse and return to their colours over the bottom
 * bar.
 */
#include "screens/Classe/FClasse.h"

#include "app/Controls.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/Export.h"
#include "screens/Classe/ModelloClasse.h"
#include "screens/FRisultati/FRisultati.h"

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace {
// Hover colour of the button labels; Oliva and TornaRest are their resting colours.
const QColor Red(255, 0, 0);
const QColor Lilla(192, 192, 255);
const QColor Oliva(192, 192, 0);
const QColor TornaRest(255, 192, 255);
const QColor Notte(0, 0, 64);
} // namespace

FClasse::FClasse(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Classe), "Risultati di tutta la classe", QSizeF(11880, 9600))
    , session_(session)
    , navigator_(navigator)
    , modello_(new ModelloClasse(this)) {
    setBackColor(QColor(220, 192, 192));

    auto label = [this](const char* name, const char* caption, double l, double t, double w,
                        double h) {
        return place(new Label(QString::fromUtf8(name), QString::fromUtf8(caption), this), l, t, w,
                     h);
    };

    auto* titolo = label("LabTITOLO", "Risultati di tutta la classe", 0, 100, 11895, 375);
    titolo->setTransparent(false);
    titolo->setBackColor(Notte);
    titolo->setForeColor(Oliva);
    titolo->setAlignment(Qt::AlignCenter);
    setDesignFont(titolo, 14.25, true, "Arial");

    labFonte_ = label("LabFONTE", "", 240, 600, 11400, 300);
    labFonte_->setForeColor(Notte);
    setDesignFont(labFonte_, 8.25, true);

    auto* cerca = label("LabFILTRO", "Cerca un nome:", 240, 1000, 1500, 300);
    cerca->setForeColor(Notte);
    setDesignFont(cerca, 8.25, true);
    filtro_ = place(new QLineEdit(this), 1800, 960, 3600, 330);
    filtro_->setObjectName("TextFILTRO");
    filtro_->setClearButtonEnabled(true);
    filtro_->setAccessibleName("Cerca un nome");
    setDesignFont(filtro_, 8.25);
    // Each edit of the search text goes straight to the model, which does the filtering.
    connect(filtro_, &QLineEdit::textChanged, modello_, &ModelloClasse::setFiltro);

    auto* legenda = label("LabLEGENDA",
                          "Arancio: sotto il 50%   Giallo: dal 50 al 79%   Azzurro: dall'80%   "
                          "(doppio clic su un alunno: i suoi risultati)",
                          5600, 900, 6100, 420);
    legenda->setForeColor(Notte);
    setDesignFont(legenda, 8.25);

    tabella_ = place(new QTableView(this), 240, 1380, 11400, 6900);
    tabella_->setObjectName("TabellaCLASSE");
    tabella_->setAccessibleName("Risultati di tutta la classe");
    tabella_->setModel(modello_);
    tabella_->setSortingEnabled(true);
    // A sort indicator of -1 marks no column, so rows start in the model's own order until a
    // header is clicked.
    tabella_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move in the table; Tab goes on to the next control instead of round the cells.
    tabella_->setTabKeyNavigation(false);
    tabella_->verticalHeader()->hide();
    tabella_->setWordWrap(false);
    // Every row has the same height: the view need not measure 10,000 of them.
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabella_->horizontalHeader()->setStretchLastSection(false);
    tabella_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    setDesignFont(tabella_, 8.25);
    connect(tabella_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { apriAlunno(index.row()); });

    barra_ = label("Label5", "", 0, 8400, 12015, 375);
    barra_->setTransparent(false);
    barra_->setBackColor(Notte);

    auto bottone = [&](const char* name, const char* caption, double left, double width,
                       const QColor& fore) {
        Label* l = label(name, caption, left, 8400, width, 375);
        l->setForeColor(fore);
        l->setAlignment(Qt::AlignCenter);
        setDesignFont(l, 9.75, true, "Arial");
        return l;
    };
    labApri_ = bottone("LabAPRI", "APRI un file di esportazione", 240, 3600, Oliva);
    connect(labApri_, &Label::clicked, this, &FClasse::LabAPRI_Click);
    labLocale_ = bottone("LabLOCALE", "Archivio di questo computer", 4000, 3400, Oliva);
    connect(labLocale_, &Label::clicked, this, &FClasse::LabLOCALE_Click);
    labTorna_ = bottone("Labtorna", "TORNA", 9480, 1695, TornaRest);
    connect(labTorna_, &Label::clicked, this, &FClasse::Labtorna_Click);
}

void FClasse::Form_Activate() {
    // The local archive changes while the program runs; an export file is read once.
    if (file_.isEmpty())
        mostraArchivio();
}

void FClasse::mostraArchivio() {
    modello_->setClasse(Classe(session_.archive.rows()));
    labFonte_->setText(QStringLiteral("Fonte: l'archivio di questo computer (%1), %2 alunni")
                           .arg(QDir::toNativeSeparators(session_.archive.location()))
                           .arg(modello_->classe().alunni().size()));
}

void FClasse::LabAPRI_Click() {
    const QString start = !file_.isEmpty()
                              ? file_
                              : Export::cartellaIniziale(QDir::homePath(), QDir::home().dirName());
    const QString path = session_.dialogs.chooseOpenFile(
        QStringLiteral("Scegli il file di esportazione della classe"), start,
        QStringLiteral("File di esportazione (*.sqlite);;Tutti i file (*)"));
    if (path.isEmpty())
        return;
    // A file that cannot be read leaves file_ and the table as they were, so the earlier source
    // stays on show.
    const LetturaClasse lettura = Classe::leggiFile(path);
    if (!lettura.ok()) {
        session_.dialogs.message(lettura.errore, Dialogs::Icon::Warning);
        return;
    }
    // Recorded only after a good read; from now on Form_Activate no longer replaces the table with
    // the local archive.
    file_ = path;
    modello_->setClasse(Classe(lettura.righe));
    labFonte_->setText(QStringLiteral("Fonte: il file di esportazione %1, %2 alunni")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(modello_->classe().alunni().size()));
}

void FClasse::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    dimensionaColonne();
}

void FClasse::dimensionaColonne() {
    const QFontMetrics metrics(tabella_->font());
    // Rows are as tall as one line of the table's type plus 4 pixels.
    tabella_->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // The exercises' names are long for their columns: a smaller type, and the whole name as
    // the header's tooltip.
    QFont small = tabella_->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    tabella_->horizontalHeader()->setFont(small);
    // Room for three lines of header text plus 8 pixels.
    tabella_->horizontalHeader()->setFixedHeight(QFontMetrics(small).height() * 3 + 8);
    const int width = tabella_->viewport()->width();
    // The name column gets two ninths of the viewport: at 900 pixels it is 200, and the rest, 700,
    // is divided by Classe::colonne(), e.g. 70 each for 10 columns.
    const int name = width * 2 / 9;
    tabella_->setColumnWidth(0, name);
    for (int c = 1; c < modello_->columnCount(); ++c)
        tabella_->setColumnWidth(c, (width - name) / Classe::colonne());
}

void FClasse::LabLOCALE_Click() {
    file_.clear();
    mostraArchivio();
}

// The row is looked up in the model; a row with no name opens nothing.
void FClasse::apriAlunno(int row) {
    const QString nome = modello_->nome(row);
    if (nome.isEmpty())
        return;
    navigator_.show(ScreenId::FRisultati);
    if (auto* risultati = navigator_.screen<FRisultati>(ScreenId::FRisultati))
        risultati->mostraAlunno(nome);
    navigator_.hide(ScreenId::Classe);
}

void FClasse::Labtorna_Click() {
    navigator_.show(ScreenId::FRisultati);
    navigator_.hide(ScreenId::Classe);
}

void FClasse::controlMouseMove(QWidget* control) {
    // Moving over any of the three buttons turns it red; moving over the bar behind them resets
    // all three as moving over the screen does.
    if (control == labApri_ || control == labLocale_ || control == labTorna_)
        static_cast<Label*>(control)->setForeColor(Red);
    else if (control == barra_)
        Form_MouseMove();
}

void FClasse::Form_MouseMove() {
    labApri_->setForeColor(Oliva);
    labLocale_->setForeColor(Oliva);
    labTorna_->setForeColor(TornaRest);
}
