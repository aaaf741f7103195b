// The class table as a view shows it: a row per pupil in the chosen order and filter, a column
// per exercise after the name, and two summary rows that stay at the bottom whatever the order.
#pragma once

#include "rules/classe/Classe.h"

#include <QAbstractTableModel>
#include <QColor>

class ModelloClasse final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The rows that sum up the shown pupils, after them.
    static constexpr int RigheRiepilogo = 2;

    explicit ModelloClasse(QObject* parent = nullptr);

    void setClasse(Classe classe);
    const Classe& classe() const { return classe_; }
    void setFiltro(const QString& filtro);
    int alunniMostrati() const { return int(righe_.size()); }
    // The pupils on show, in their order, as rows of the class.
    const QList<int>& righe() const { return righe_; }
    // The pupil a row shows; empty for a summary row.
    QString nome(int row) const;

    // Tints from a palette that colour-blind readers tell apart; the number is always written.
    static QColor colore(Fascia fascia);
    // Before the number, so that a page printed in black and white still tells the bands apart:
    // orange and sky blue come out as the same grey.
    static QString segno(Fascia fascia);
    // A result as its cell reads: the band's sign, the number, the extra-time mark.
    static QString testo(const CellaClasse& cella, const QString& segnoTempo);
    // Beside a result obtained with extra time; the tooltip says how much.
    static QString segno(TempoDisteso tempo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void aggiorna();

    Classe classe_{{}};
    QString filtro_;
    int colonnaOrdine_ = -2; // none: the archive's order
    Qt::SortOrder ordine_ = Qt::AscendingOrder;
    QList<int> righe_;
    QList<RiepilogoColonna> riepiloghi_;
};
