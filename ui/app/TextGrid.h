// A table of text cells for the screens: rows and columns counted from 0, sizes in twips that
// follow the screen's scale, fixed header rows and columns, a current cell, and a click event.
// From the keyboard the arrows move the current cell over the cells that are not headers, and
// Enter or Space clicks it.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QStringList>

class TextGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

    static constexpr int DefaultColWidth = 960;  // twips
    static constexpr int DefaultRowHeight = 255; // twips

    explicit TextGrid(const QString& name, QWidget* parent = nullptr);

    // Cells beyond the new count disappear; new cells are empty.
    void setRows(int rows);
    int rows() const { return rows_; }
    void setCols(int cols);
    int cols() const { return cols_; }

    // Header rows and columns, drawn shaded and kept in view while the rest scrolls.
    void setFixedRows(int count);
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count);
    int fixedCols() const { return fixedCols_; }

    void setColWidth(int col, int twips);
    int colWidth(int col) const;
    void setRowHeight(int row, int twips);
    int rowHeight(int row) const;
    void setColAlignment(int col, Align align);
    Align colAlignment(int col) const;

    // The current cell; a row or column outside the grid is ignored.
    void setRow(int row);
    int row() const { return row_; }
    void setCol(int col);
    int col() const { return col_; }
    QString text() const { return cellText(row_, col_); }
    void setText(const QString& text) { setCellText(row_, col_, text); }

    // Empty outside the grid; writing outside the grid does nothing.
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // Pixels of one twip: the parent screen's scale when there is one, else the design size.
    double pixelsPerTwip() const;
    // The cell under a point of the viewport, or (-1, -1).
    QPoint cellAt(const QPoint& viewportPos) const;
    // A cell's rectangle in viewport pixels, scrolling included.
    QRect cellRect(int row, int col) const;
    // Makes a cell the current one and clicks it, as the keyboard and assistive technology do.
    void activateCell(int row, int col);

signals:
    // A cell was clicked and is now the current cell.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int colEdge(int col) const;
    int rowEdge(int row) const;
    int colPixels(int col) const;
    int rowPixels(int row) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    void updateFont();
    void updateScrollBars();
    // Moves the current cell, kept inside the grid, and scrolls it into view.
    void moveTo(int row, int col);

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    QList<QStringList> cells_;
    QList<int> colWidths_;
    QList<int> rowHeights_;
    QList<Align> colAligns_;
    QPoint pressed_{-1, -1};
    bool ownFont_ = true;
};
