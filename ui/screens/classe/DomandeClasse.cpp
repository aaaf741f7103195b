/*
 * Shows, for the pupils on show, how the class answered each question: a table model reads one
 * AnalisiDomande, and a combo box limits it to one exercise. Answers are handed in directly or
 * read by leggi on a thread of their own. letta waits for that thread and takes its result. Every
 * change of answers, pupils or exercise rebuilds the analysis through filtra. A hidden page puts
 * this off until it is shown. Column widths follow the width of the table's viewport.
 */
#include "screens/classe/DomandeClasse.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QThread>

namespace {
// Background of the Nota cell of an item that daRivedere flags.
const QColor DaRivedere(230, 159, 0);

// Rounds to a whole percent, so 2 right of 3 gives "67%". Every caller checks that su is above
// zero first.
QString percento(int giuste, int su) {
    return QStringLiteral("%1%").arg(qRound(100.0 * giuste / su));
}
} // namespace

// The reset makes views drop every index into the old analysis. The model only points at the
// analysis, which DomandeClasse keeps.
void ModelloDomande::setAnalisi(const AnalisiDomande* analisi) {
    beginResetModel();
    analisi_ = analisi;
    endResetModel();
}

// Flat table: no children, and no rows until an analysis is set.
int ModelloDomande::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !analisi_ ? 0 : int(analisi_->voci().size());
}

int ModelloDomande::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Colonne;
}

// The row check guards against an index left over from a larger analysis.
QVariant ModelloDomande::data(const QModelIndex& index, int role) const {
    if (!analisi_ || !index.isValid() || index.row() >= rowCount())
        return {};
    const AnalisiVoce& v = analisi_->voci().at(index.row());
    const int colonna = index.column();
    // Risposte through Discriminazione are the numeric columns, aligned right; the range relies on
    // their order in the enum.
    if (role == Qt::TextAlignmentRole)
        return colonna >= Risposte && colonna <= Discriminazione
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole && colonna == Nota && v.daRivedere())
        return DaRivedere;
    // Only the question's tooltip adds the right answer. Other columns fall through and use their
    // display text as tooltip.
    if (role == Qt::ToolTipRole && colonna == Domanda)
        return QStringLiteral("%1\nRisposta giusta: %2").arg(v.voce.testo, v.voce.rispostaGiusta);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (colonna) {
    case Domanda:
        return v.voce.testo;
    case Esercizio:
        return esercizi_.value(v.voce.esercizio);
    case Tipo:
        // An item whose exercise index is negative shows no type.
        return v.voce.esercizio >= 0 ? domande::nomeTipo(v.voce.tipo) : QString();
    case Risposte:
        return v.risposte;
    case Giuste:
        return v.risposte > 0 ? percento(v.giuste, v.risposte) : QString();
    case Discriminazione:
        // A discrimination of zero shows a dash instead of a value.
        return v.discriminazione ? domande::testoDiscriminazione(v.discriminazione)
                                 : QStringLiteral("—");
    case Errore:
        // The most frequent wrong answer and how often it was given, such as "B (4)".
        return v.volteErrore > 0
                   ? QStringLiteral("%1 (%2)").arg(v.erroreFrequente).arg(v.volteErrore)
                   : QString();
    case Nota:
        return v.daRivedere() ? QStringLiteral("da rivedere") : QString();
    }
    return {};
}

QVariant ModelloDomande::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // Indexed by the column enum, so the titles must keep its order.
    static const char* const Titoli[Colonne] = {
        "Domanda", "Esercizio", "Tipo", "Risposte", "Giuste", "Discrim.", "Errore più frequente",
        "Nota"};
    if (role == Qt::DisplayRole && section >= 0 && section < Colonne)
        return QString::fromUtf8(Titoli[section]);
    if (role == Qt::ToolTipRole && section == Discriminazione)
        return QStringLiteral("Indice di discriminazione: quota di risposte giuste del 27% "
                              "migliore della classe meno quella del 27% più debole (da -1 a 1)");
    return {};
}

// Starts with an analysis of the empty answers, so analisi_ is never null.
DomandeClasse::DomandeClasse(QWidget* parent)
    : QWidget(parent)
    , analisi_(std::make_unique<AnalisiDomande>(risposte_))
    , modello_(new ModelloDomande(this)) {
    setObjectName("paginaDomande");
    auto* colonna = new QVBoxLayout(this);
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(new QLabel(QStringLiteral("Esercizio:")));
    esercizio_ = new QComboBox;
    esercizio_->setObjectName("esercizioDomande");
    esercizio_->setAccessibleName(QStringLiteral("Esercizio delle domande mostrate"));
    esercizio_->addItem(QStringLiteral("Tutti gli esercizi"));
    esercizio_->addItems(domande::esercizi());
    scelta->addWidget(esercizio_);
    tipi_ = new QLabel;
    tipi_->setObjectName("tipiDomande");
    scelta->addWidget(tipi_, 1);
    colonna->addLayout(scelta);

    tabella_ = new QTableView;
    tabella_->setObjectName("domande");
    tabella_->setAccessibleName(QStringLiteral("Domande della classe, dalla più difficile"));
    tabella_->setModel(modello_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setTabKeyNavigation(false);
    tabella_->setWordWrap(false);
    tabella_->verticalHeader()->hide();
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabella_->horizontalHeader()->setSectionResizeMode(ModelloDomande::Domanda,
                                                       QHeaderView::Stretch);
    colonna->addWidget(tabella_, 1);

    titoloSbagliate_ =
        new QLabel(QStringLiteral("Doppio clic su una domanda: gli alunni che l'hanno sbagliata"));
    titoloSbagliate_->setObjectName("titoloSbagliate");
    colonna->addWidget(titoloSbagliate_);
    sbagliate_ = new QListWidget;
    sbagliate_->setObjectName("sbagliate");
    sbagliate_->setAccessibleName(QStringLiteral("Alunni che hanno sbagliato la domanda scelta"));
    sbagliate_->setFlow(QListView::LeftToRight);
    sbagliate_->setWrapping(true);
    sbagliate_->setResizeMode(QListView::Adjust);
    colonna->addWidget(sbagliate_);

    // Columns are sized again whenever the viewport's width changes; see eventFilter.
    areaTabella_ = tabella_->viewport();
    areaTabella_->installEventFilter(this);
    // Item 0 is "Tutti gli esercizi", so index i stands for exercise i - 1 and -1 means all
    // exercises.
    connect(esercizio_, &QComboBox::currentIndexChanged, this, [this](int i) { filtra(i - 1); });
    // A double click, or Enter from the keyboard; showing the list twice does no harm.
    const auto mostra = [this](const QModelIndex& index) { mostraSbagliate(index.row()); };
    connect(tabella_, &QTableView::doubleClicked, this, mostra);
    connect(tabella_, &QTableView::activated, this, mostra);
    filtra(-1);
}

// A read still running is waited for and dropped, so its thread ends before the page does.
DomandeClasse::~DomandeClasse() {
    if (lettura_)
        letta(false);
}

// A pending read is dropped so that it cannot finish later and overwrite these answers.
void DomandeClasse::setRisposte(RisposteClasse risposte) {
    if (lettura_)
        letta(false);
    errore_.clear();
    risposte_ = std::move(risposte);
    filtra(esercizio_->currentIndex() - 1);
}

// An unchanged set costs nothing. A hidden page only marks itself for a rebuild, which showEvent
// does.
void DomandeClasse::setAlunni(QSet<QString> alunni) {
    if (alunni_ == alunni)
        return;
    alunni_ = std::move(alunni);
    if (isVisible())
        filtra(esercizio_->currentIndex() - 1);
    else
        daRifare_ = true;
}

void DomandeClasse::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (daRifare_)
        filtra(esercizio_->currentIndex() - 1);
}

// Any earlier read is dropped first. The result is written into a shared LetturaClasse, so the
// thread holds it alive whatever happens to esito_.
void DomandeClasse::leggi(Lettore lettore) {
    if (lettura_)
        letta(false);
    esito_ = std::make_shared<LetturaClasse>();
    lettura_ =
        QThread::create([lettore = std::move(lettore), esito = esito_] { *esito = lettore(); });
    // The finished signal of a read that was superseded is ignored, because letta has already
    // waited for that thread and cleared lettura_.
    connect(lettura_, &QThread::finished, this, [this, thread = lettura_] {
        if (thread == lettura_)
            letta(true);
    });
    tipi_->setText(QStringLiteral("Lettura delle risposte in corso…"));
    lettura_->start();
}

// Blocks until a running read ends, then shows its result.
void DomandeClasse::aspetta() {
    if (lettura_)
        letta(true);
}

// Callers call this only while lettura_ is set. Clearing it first lets a new read start at once,
// and wait() makes sure the thread is done with esito before it is used.
void DomandeClasse::letta(bool mostra) {
    QThread* thread = std::exchange(lettura_, nullptr);
    thread->wait();
    thread->deleteLater();
    const std::shared_ptr<LetturaClasse> esito = std::move(esito_);
    if (!mostra)
        return;
    risposte_ = std::move(esito->risposte);
    // The error when the read failed, otherwise its warning, which may be empty; filtra shows it
    // in place of the summary.
    errore_ = esito->ok() ? esito->avviso : esito->errore;
    filtra(esercizio_->currentIndex() - 1);
}

// esercizio is -1 for all exercises, otherwise an index into domande::esercizi().
void DomandeClasse::filtra(int esercizio) {
    // The model lets go of the old analysis before it goes.
    modello_->setAnalisi(nullptr);
    daRifare_ = false;
    // Only the answers of the pupils in alunni_ are counted.
    analisi_ = std::make_unique<AnalisiDomande>(risposte_, esercizio, alunni_);
    modello_->setAnalisi(analisi_.get());
    // One exercise's items need not say which it is.
    tabella_->setColumnHidden(ModelloDomande::Esercizio, esercizio >= 0);
    // A share is listed only where there are answers. For example, 8 right of 10 knowledge answers
    // gives "Conoscenze: 80% giuste".
    const TipiAffermazioni t = analisi_->tipi();
    QStringList parti;
    if (t.risposteConoscenza > 0)
        parti << QStringLiteral("Conoscenze: %1 giuste")
                     .arg(percento(t.giusteConoscenza, t.risposteConoscenza));
    if (t.risposteComprensione > 0)
        parti << QStringLiteral("Comprensione: %1 giuste")
                     .arg(percento(t.giusteComprensione, t.risposteComprensione));
    if (analisi_->voci().isEmpty())
        parti << QStringLiteral("Nessuna risposta registrata");
    // An error or warning from the read replaces every other part.
    if (!errore_.isEmpty())
        parti = QStringList{errore_};
    tipi_->setText(parti.join(QStringLiteral("   ")));
    // The rows have changed, so the list of the last chosen item is cleared.
    sbagliate_->clear();
    titoloSbagliate_->setText(
        QStringLiteral("Doppio clic su una domanda: gli alunni che l'hanno sbagliata"));
}

// Out-of-range rows are ignored.
void DomandeClasse::mostraSbagliate(int riga) {
    if (riga < 0 || riga >= int(analisi_->voci().size()))
        return;
    const QStringList nomi = analisi_->sbagliate(riga);
    const AnalisiVoce& v = analisi_->voci().at(riga);
    // For example "Hanno sbagliato «…» (3 su 12):", the wrong answers out of all answers to the
    // item.
    titoloSbagliate_->setText(nomi.isEmpty()
                                  ? QStringLiteral("Nessuno ha sbagliato «%1»").arg(v.voce.testo)
                                  : QStringLiteral("Hanno sbagliato «%1» (%2 su %3):")
                                        .arg(v.voce.testo)
                                        .arg(nomi.size())
                                        .arg(v.risposte));
    sbagliate_->clear();
    sbagliate_->addItems(nomi);
}

// A fresh analysis over all exercises and the pupils on show, whatever exercise the combo box
// shows. mid returns fewer items when there are fewer than quante.
QList<AnalisiVoce> DomandeClasse::piuDifficili(int quante) const {
    const AnalisiDomande tutte(risposte_, -1, alunni_);
    return tutte.voci().mid(0, quante);
}

// Like piuDifficili, it covers all exercises, not only the one chosen.
QByteArray DomandeClasse::csv() const {
    return AnalisiDomande(risposte_, -1, alunni_).csv();
}

// Each row is the text height plus 4; with a height of 16 that gives 20, and the list is three
// such rows, 60, plus its two frames.
void DomandeClasse::adatta(const QFont& testo) {
    setFont(testo);
    const QFontMetrics fm(testo);
    tabella_->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    sbagliate_->setFixedHeight(3 * (fm.height() + 4) + 2 * sbagliate_->frameWidth());
    dimensiona();
}

// Each short column fits its sample text plus two average characters. Domanda stretches over
// whatever width is left.
void DomandeClasse::dimensiona() {
    const QFontMetrics fm(tabella_->font());
    const int larghezza = tabella_->viewport()->width();
    const auto spazio = [&](const QString& campione) {
        return fm.horizontalAdvance(campione) + 2 * fm.averageCharWidth();
    };
    // The text of the item takes what the short columns leave; the two long ones take their
    // whole text while it is no more than a share of the width.
    const auto lunga = [&](const QString& campione) {
        // With a viewport 1000 wide, a long column gets its whole text up to 130.
        return qMin(spazio(campione), larghezza * 13 / 100);
    };
    tabella_->setColumnWidth(ModelloDomande::Esercizio,
                             lunga(QStringLiteral("Classificazione delle attività")));
    tabella_->setColumnWidth(ModelloDomande::Tipo, spazio(QStringLiteral("interpretazione")));
    tabella_->setColumnWidth(ModelloDomande::Risposte, spazio(QStringLiteral("Risposte")));
    tabella_->setColumnWidth(ModelloDomande::Giuste, spazio(QStringLiteral("Giuste")));
    tabella_->setColumnWidth(ModelloDomande::Discriminazione, spazio(QStringLiteral("Discrim.")));
    tabella_->setColumnWidth(ModelloDomande::Errore, lunga(QStringLiteral("Errore più frequente")));
    tabella_->setColumnWidth(ModelloDomande::Nota, spazio(QStringLiteral("da rivedere")));
}

// Only resizes of the table's viewport are acted on; the event always goes on to QWidget.
bool DomandeClasse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == areaTabella_ && event->type() == QEvent::Resize)
        dimensiona();
    return QWidget::eventFilter(watched, event);
}
