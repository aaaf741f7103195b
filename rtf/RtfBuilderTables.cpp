// Tables: the row definition in force makes a table, cell and row marks move through it.
#include "rtf/RtfBuilder.h"
#include "rtf/RtfLimits.h"

#include <QTextTable>

#include <algorithm>

namespace rtf {

void DocumentBuilder::createTable() {
    flushText();
    const int columns = std::max<int>(1, int(cellx_.size()));
    // A table holds a block per cell and one more that ends its frame.
    if (!spend(blockHeight(), columns + 1, 0))
        return;
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(std::max(1.0, px(rowGap_)));
    format.setBorderCollapse(true);
    format.setBorder(rowBorders_ ? 1 : 0);
    format.setBorderBrush(QColor(Qt::black));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setAlignment(Qt::AlignLeft);
    // Column widths in proportion, the table as wide as its share of the page's text width.
    tableWidth_ = ReferenceWidth;
    double narrowest = 1.0;
    if (!cellx_.empty()) {
        QList<QTextLength> widths;
        int previous = rowLeft_;
        int total = 0;
        int least = MaxTwips;
        for (int x : cellx_) {
            const int w = std::max(1, x - previous);
            previous = std::max(previous, x);
            widths.append(QTextLength(QTextLength::FixedLength, w));
            total += w;
            least = std::min(least, w);
        }
        for (QTextLength& w : widths)
            w = QTextLength(QTextLength::PercentageLength, w.rawValue() * 100.0 / total);
        format.setColumnWidthConstraints(widths);
        const int textWidth = std::max(1440, paperWidth_ - marginLeft_ - marginRight_);
        const double percent = std::clamp(total * 100.0 / textWidth, 10.0, 100.0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, percent));
        tableWidth_ = ReferenceWidth * percent / 100.0;
        narrowest = double(least) / total;
    }
    estimateCellWidth(narrowest);
    pendingPar_ = false;
    table_ = cursor_.insertTable(1, columns, format);
    cellRow_ = cellCol_ = 0;
    blockStarted();
    row_ = 0;
    col_ = 0;
    cellPending_ = false;
}

void DocumentBuilder::enterCell() {
    if (!table_)
        createTable();
    else if (cellPending_ && nextCell())
        return;
    else if (pendingPar_)
        newBlock();
}

// Moves to the cell the row and cell marks point at, growing the table as it needs; false when
// the cell is the one the cursor is in, to be continued with a new paragraph.
bool DocumentBuilder::nextCell() {
    flushText();
    cellPending_ = false;
    if (row_ >= MaxRowsPerTable) {
        leaveTable();
        createTable();
        return true;
    }
    if (row_ >= table_->rows()) {
        if (!spend(blockHeight(), table_->columns(), 0))
            return true;
        row_ = table_->rows();
        table_->appendRows(1);
    }
    const int wanted = std::max<int>(col_ + 1, int(cellx_.size()));
    if (wanted > table_->columns() && table_->columns() < MaxColumns) {
        const int added = std::min(wanted, MaxColumns) - table_->columns();
        if (!spend(0, added * table_->rows(), 0))
            return true;
        table_->appendColumns(added);
        QTextTableFormat format = table_->format();
        format.clearColumnWidthConstraints();
        table_->setFormat(format);
        estimateCellWidth(1.0 / table_->columns());
    }
    col_ = std::min(col_, table_->columns() - 1);
    if (row_ != cellRow_ || col_ != cellCol_) {
        cursor_ = table_->cellAt(row_, col_).lastCursorPosition();
        cellRow_ = row_;
        cellCol_ = col_;
        blockStarted();
        pendingPar_ = false;
        return true;
    }
    // Cells past the last column go on in the last cell, a paragraph each.
    pendingPar_ = true;
    return false;
}

void DocumentBuilder::leaveTable() {
    flushText();
    cursor_.setPosition(table_->lastPosition() + 1);
    blockStarted();
    table_ = nullptr;
    cellPending_ = false;
    pendingPar_ = false;
}

void DocumentBuilder::cell() {
    if (st().dest != Dest::Text)
        return;
    if (!st().para.inTable) {
        put('\t');
        return;
    }
    if (pendingPar_ && table_ && !cellPending_) {
        // The cell's last paragraph mark is the cell mark itself.
        pendingPar_ = false;
    } else {
        prepareContent();
        if (full_)
            return;
        endParagraph();
    }
    ++col_;
    cellPending_ = true;
}

void DocumentBuilder::row() {
    if (st().dest != Dest::Text || !table_)
        return;
    flushText();
    ++row_;
    col_ = 0;
    cellPending_ = true;
    pendingPar_ = false;
}

// A cell's text width at scale 1, for the height estimate: a narrow column makes tall cells.
void DocumentBuilder::estimateCellWidth(double narrowestShare) {
    cellWidth_ = std::min(tableWidth_ * narrowestShare - 2 * std::max(1.0, pixels(rowGap_, 1.0)),
                          table_ ? cellWidth_ : ReferenceWidth);
}

} // namespace rtf
