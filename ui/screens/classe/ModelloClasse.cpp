/*
 * Feeds a table view from a Classe. righe_ holds the indices of the pupils on show and is rebuilt
 * by aggiorna from the filter and the last sort. riepiloghi_ holds one summary per exercise for
 * the two bottom rows. setClasse and setFiltro reset the whole model around aggiorna, while sort
 * only reorders the rows inside a layout change. View column 0 is the name, so view column c is
 * Classe column c - 1 in data, headerData and sort alike.
 */
#include "screens/classe/ModelloClasse.h"

#include <QFont>

ModelloClasse::ModelloClasse(QObject* parent)
    : QAbstractTableModel(parent) {}

void ModelloClasse::setClasse(Classe classe) {
    beginResetModel();
    classe_ = std::move(classe);
    aggiorna();
    endResetModel();
}

void ModelloClasse::setFiltro(const QString& filtro) {
    beginResetModel();
    filtro_ = filtro;
    aggiorna();
    endResetModel();
}

void ModelloClasse::aggiorna() {
    righe_ = classe_.filtra(filtro_);
    // colonnaOrdine_ stays -2 until sort is first called, which keeps the archive's order. Sorting
    // on the name column stores -1, and that still counts as a chosen order and is passed to
    // ordina.
    if (colonnaOrdine_ > -2)
        classe_.ordina(righe_, colonnaOrdine_, ordine_);
    // Summaries are taken over the filtered rows, so the bottom rows describe only the pupils on
    // show.
    riepiloghi_.clear();
    for (int c = 0; c < Classe::colonne(); ++c)
        riepiloghi_ << classe_.riepilogo(c, righe_);
}

void ModelloClasse::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    // Column 1, the first exercise, becomes Classe column 0; the name column becomes -1.
    colonnaOrdine_ = column - 1;
    ordine_ = order;
    // The rows are filtered afresh, then sorted. riepiloghi_ is not rebuilt: the same filter gives
    // the same pupils, only in another order.
    righe_ = classe_.filtra(filtro_);
    classe_.ordina(righe_, colonnaOrdine_, ordine_);
    emit layoutChanged();
}

QString ModelloClasse::nome(int row) const {
    // Negative rows and rows past righe_, the summary rows, give an empty name.
    return row >= 0 && row < righe_.size() ? classe_.alunni().at(righe_.at(row)).nome : QString();
}

QString ModelloClasse::segno(TempoDisteso tempo) {
    return tempo == TempoDisteso::Normale ? QString() : QStringLiteral(" ⏱");
}

QString ModelloClasse::segno(Fascia f) {
    switch (f) {
    case Fascia::Debole:
        return QStringLiteral("▼ ");
    case Fascia::Buona:
        return QStringLiteral("▲ ");
    case Fascia::Media:
    case Fascia::Nessuna:
        break;
    }
    return {};
}

QString ModelloClasse::testo(const CellaClasse& c, const QString& segnoTempo) {
    if (!c.fatto)
        return {};
    // A done cell reads as the band's sign, then the percentage, then segnoTempo when it was not
    // at normal time. A cell not done is empty whatever its tempo.
    return segno(fascia(c.percentuale)) + QString::number(c.percentuale) +
           (c.tempo == TempoDisteso::Normale ? QString() : segnoTempo);
}

QColor ModelloClasse::colore(Fascia f) {
    switch (f) {
    case Fascia::Debole:
        return QColor(0xF5, 0xC0, 0x8F); // orange
    case Fascia::Media:
        return QColor(0xF5, 0xEC, 0x9A); // yellow
    case Fascia::Buona:
        return QColor(0xA9, 0xD8, 0xF2); // sky blue
    case Fascia::Nessuna:
        break;
    }
    return QColor(Qt::white);
}

int ModelloClasse::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(righe_.size()) + RigheRiepilogo;
}

int ModelloClasse::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + Classe::colonne();
}

QVariant ModelloClasse::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    // Rows from righe_.size() on are the summaries: first the count of pupils who did each
    // exercise, then their mean. Being indexed past the pupils, they stay last whatever the order.
    if (row >= righe_.size()) {
        const bool conteggio = row == righe_.size();
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::BackgroundRole)
            return QColor(0xE0, 0xE0, 0xE0);
        if (role == Qt::TextAlignmentRole && column > 0)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        if (column == 0)
            return conteggio ? QStringLiteral("Alunni che l'hanno svolto")
                             : QStringLiteral("Media della classe (%)");
        const RiepilogoColonna& r = riepiloghi_.at(column - 1);
        if (conteggio)
            return QString::number(r.alunni);
        // When no pupil did the exercise, the mean is blank rather than a number.
        return r.alunni > 0 ? QString::number(r.media) : QString();
    }
    const AlunnoClasse& alunno = classe_.alunni().at(righe_.at(row));
    if (column == 0)
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? alunno.nome : QVariant();
    // celle is indexed like Classe's columns, hence column - 1.
    const CellaClasse& c = alunno.celle.at(column - 1);
    switch (role) {
    case Qt::DisplayRole:
        return testo(c, segno(c.tempo));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return colore(c.fatto ? fascia(c.percentuale) : Fascia::Nessuna);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::ToolTipRole:
        if (!c.fatto)
            return QStringLiteral("%1: non svolto").arg(alunno.nome);
        // The first arg fills %1 to %4. The percentage fills %5 on its own and is followed by a
        // literal percent sign. %6 is empty at normal time, else a new line with
        // segnoTempoDisteso.
        return QStringLiteral("%1 — %2\nSvolto il %3\n%4   %5%%6")
            .arg(alunno.nome, Classe::intestazione(column - 1),
                 c.data.isValid() ? c.data.toString("dd/MM/yyyy") : QStringLiteral("?"),
                 Classe::dettaglio(column - 1, c))
            .arg(c.percentuale)
            .arg(c.tempo == TempoDisteso::Normale ? QString() : "\n" + segnoTempoDisteso(c.tempo));
    default:
        return {};
    }
}

QVariant ModelloClasse::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headings are given: the short one for display, the full one for the tooltip.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (section == 0)
        return QStringLiteral("Alunno");
    return role == Qt::DisplayRole ? Classe::intestazioneBreve(section - 1)
                                   : Classe::intestazione(section - 1);
}
