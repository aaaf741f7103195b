// The class table's column headings: on lines across while every word fits its column, else
// upright along it, so that the type never has to shrink below what a teacher reads.
#pragma once

#include <QHeaderView>

class IntestazioneClasse final : public QHeaderView {
    Q_OBJECT
public:
    explicit IntestazioneClasse(QWidget* parent = nullptr);

    // Lays the headings out in font for the columns' present widths.
    void adatta(const QFont& font);
    bool verticale() const { return verticale_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool verticale_ = false;
};
