/*
 * Draws and drives a grid of text cells inside a scroll area, with every size kept in twips and
 * turned into pixels through the enclosing Screen's scale. Pixel edges come from sums of twips,
 * and each cell's place on the viewport subtracts the scroll bars' values except for fixed rows
 * and columns, which stay put and are painted over the scrolled cells. Any change to counts or
 * sizes recomputes the scroll ranges and repaints. A mouse press makes a cell current and the
 * matching release emits clicked. Keys move the current cell through moveTo, which scrolls it past
 * the headers and announces it. The grid keeps its own scaled font until a font is set from
 * outside.
 */
#include "app/TextGrid.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/Screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TextGrid::TextGrid(const QString& name, QWidget* parent)
    : QAbstractScrollArea(parent) {
    installAccessibility();
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Columns go first: cells_ is still empty, so setRows then gives each new row two columns.
    // With the default fixed counts of 1 and the current cell at (1, 1), the grid starts with one
    // header row, one header column and the first body cell current.
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setFixedCols(1);
    updateFont();
}

void TextGrid::setRows(int rows) {
    rows_ = qMax(0, rows);
    // Existing rows keep their texts; every row is then padded or cut to cols_, and new rows get
    // the default height.
    cells_.resize(rows_);
    for (QStringList& line : cells_)
        line.resize(cols_);
    rowHeights_.resize(rows_, DefaultRowHeight);
    fixedRows_ = qMin(fixedRows_, rows_);
    // With no rows the current row becomes 0, which lies outside the empty grid.
    row_ = qBound(0, row_, qMax(0, rows_ - 1));
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setCols(int cols) {
    cols_ = qMax(0, cols);
    for (QStringList& line : cells_)
        line.resize(cols_);
    colWidths_.resize(cols_, DefaultColWidth);
    colAligns_.resize(cols_, Align::Left);
    fixedCols_ = qMin(fixedCols_, cols_);
    col_ = qBound(0, col_, qMax(0, cols_ - 1));
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setFixedRows(int count) {
    fixedRows_ = qBound(0, count, rows_);
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setFixedCols(int count) {
    fixedCols_ = qBound(0, count, cols_);
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    colWidths_[col] = qMax(0, twips);
    updateScrollBars();
    viewport()->update();
}

int TextGrid::colWidth(int col) const {
    return col >= 0 && col < cols_ ? colWidths_[col] : 0;
}

void TextGrid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows_)
        return;
    rowHeights_[row] = qMax(0, twips);
    updateScrollBars();
    viewport()->update();
}

int TextGrid::rowHeight(int row) const {
    return row >= 0 && row < rows_ ? rowHeights_[row] : 0;
}

void TextGrid::setColAlignment(int col, Align align) {
    if (col < 0 || col >= cols_)
        return;
    colAligns_[col] = align;
    viewport()->update();
}

TextGrid::Align TextGrid::colAlignment(int col) const {
    return col >= 0 && col < cols_ ? colAligns_[col] : Align::Left;
}

void TextGrid::setRow(int row) {
    if (row < 0 || row >= rows_)
        return;
    row_ = row;
    viewport()->update();
}

void TextGrid::setCol(int col) {
    if (col < 0 || col >= cols_)
        return;
    col_ = col;
    viewport()->update();
}

QString TextGrid::cellText(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return QString();
    return cells_[row][col];
}

void TextGrid::setCellText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return;
    cells_[row][col] = text;
    viewport()->update(cellRect(row, col));
}

double TextGrid::pixelsPerTwip() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<Screen*>(w))
            return screen->scale() / Screen::TwipsPerPixel;
    }
    return 1.0 / Screen::TwipsPerPixel;
}

// Edges are rounded from the sum of the twips before them, so rounding never piles up.
int TextGrid::colEdge(int col) const {
    qint64 twips = 0;
    // The loop also stops at the list's end, so colEdge(cols_) is the full content width.
    for (int c = 0; c < col && c < colWidths_.size(); ++c)
        twips += colWidths_[c];
    // For example, at 0.1 pixels a twip two columns of 25 twips have edges 0, 3 and 5. That makes
    // them 3 and 2 pixels wide, so the total stays 5 rather than 6.
    return qRound(twips * pixelsPerTwip());
}

int TextGrid::rowEdge(int row) const {
    qint64 twips = 0;
    for (int r = 0; r < row && r < rowHeights_.size(); ++r)
        twips += rowHeights_[r];
    return qRound(twips * pixelsPerTwip());
}

int TextGrid::colPixels(int col) const {
    return colEdge(col + 1) - colEdge(col);
}

int TextGrid::rowPixels(int row) const {
    return rowEdge(row + 1) - rowEdge(row);
}

int TextGrid::colLeft(int col) const {
    // Fixed columns ignore the scroll value; the others shift left by it.
    return col < fixedCols_ ? colEdge(col) : colEdge(col) - horizontalScrollBar()->value();
}

int TextGrid::rowTop(int row) const {
    return row < fixedRows_ ? rowEdge(row) : rowEdge(row) - verticalScrollBar()->value();
}

QRect TextGrid::cellRect(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return QRect();
    return QRect(colLeft(col), rowTop(row), colPixels(col), rowPixels(row));
}

QPoint TextGrid::cellAt(const QPoint& pos) const {
    // Fixed cells lie over the scrolled ones, so they are tried first.
    auto find = [](int count, int fixed, auto start, auto size, int p) {
        for (int i = 0; i < fixed; ++i) {
            if (p >= start(i) && p < start(i) + size(i))
                return i;
        }
        const int fixedEnd = fixed > 0 ? start(fixed - 1) + size(fixed - 1) : 0;
        // A point inside the fixed band that no fixed cell took is not handed to the scrolled
        // cells lying hidden beneath it.
        if (p < fixedEnd)
            return -1;
        for (int i = fixed; i < count; ++i) {
            if (p >= start(i) && p < start(i) + size(i))
                return i;
        }
        return -1;
    };
    const int c = find(
        cols_, fixedCols_, [this](int i) { return colLeft(i); },
        [this](int i) { return colPixels(i); }, pos.x());
    const int r = find(
        rows_, fixedRows_, [this](int i) { return rowTop(i); },
        [this](int i) { return rowPixels(i); }, pos.y());
    if (r < 0 || c < 0)
        return {-1, -1};
    // The result holds the column in x and the row in y.
    return {c, r};
}

void TextGrid::updateFont() {
    if (!ownFont_)
        return;
    // The screens' small type, scaled like every placed control's font.
    QFont f(QStringLiteral("Liberation Sans"));
    // 8.25 points at 96 dots an inch is 11 pixels, and the product of the two factors is the
    // screen's scale (1 without a screen). At a scale of 1.5 this gives 16.5, rounded to 17
    // pixels.
    f.setPixelSize(qMax(1, qRound(8.25 * 96.0 / 72.0 * pixelsPerTwip() * Screen::TwipsPerPixel)));
    // setFont sends a FontChange, which changeEvent takes as an outside font, so the flag is put
    // back afterwards.
    const bool own = ownFont_;
    setFont(f);
    ownFont_ = own;
}

void TextGrid::updateScrollBars() {
    const int width = colEdge(cols_);
    const int fixedWidth = colEdge(fixedCols_);
    const int height = rowEdge(rows_);
    const int fixedHeight = rowEdge(fixedRows_);
    const QSize view = maximumViewportSize();
    bool needH = width > view.width();
    bool needV = height > view.height();
    // One bar takes room from the other direction.
    const int barH = horizontalScrollBar()->sizeHint().height();
    const int barW = verticalScrollBar()->sizeHint().width();
    // Each bar is first judged against the whole viewport, then against the viewport less the
    // other bar. A table just short enough to fit may still need both bars once one of them
    // appears.
    if (needH && !needV)
        needV = height > view.height() - barH;
    if (needV && !needH)
        needH = width > view.width() - barW;
    const int viewW = view.width() - (needV ? barW : 0);
    const int viewH = view.height() - (needH ? barH : 0);
    horizontalScrollBar()->setRange(0, qMax(0, width - viewW));
    // A page is the view less the fixed headers, since they cover that part of the view.
    horizontalScrollBar()->setPageStep(qMax(1, viewW - fixedWidth));
    horizontalScrollBar()->setSingleStep(qMax(1, viewW / 10));
    verticalScrollBar()->setRange(0, qMax(0, height - viewH));
    verticalScrollBar()->setPageStep(qMax(1, viewH - fixedHeight));
    // One vertical step is one row, measured on the last row's height.
    verticalScrollBar()->setSingleStep(rows_ > 0 ? qMax(1, rowPixels(rows_ - 1)) : 1);
}

void TextGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size follows a new scale of the screen.
    updateFont();
    updateScrollBars();
}

void TextGrid::changeEvent(QEvent* event) {
    // A font set from outside (the screen's design font) replaces the grid's own.
    if (event->type() == QEvent::FontChange)
        ownFont_ = false;
    QAbstractScrollArea::changeEvent(event);
}

void TextGrid::scrollContentsBy(int, int) {
    // Only a repaint: cellRect already subtracts the scroll values. Scrolling the viewport's
    // pixels would move the fixed headers too.
    viewport()->update();
}

void TextGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));

    const QColor fixedBack(0xC0, 0xC0, 0xC0);
    const QColor cellBack(Qt::white);
    const QColor fixedLine(0x40, 0x40, 0x40);
    const QColor cellLine(0xA0, 0xA0, 0xA0);
    // The text keeps 45 twips from the cell's sides, never less than 2 pixels.
    const int pad = qMax(2, qRound(45 * pixelsPerTwip()));

    auto paintCell = [&](int r, int c) {
        const QRect rect = cellRect(r, c);
        // Cells outside the viewport or of zero size are skipped.
        if (!rect.intersects(viewport()->rect()) || rect.isEmpty())
            return;
        const bool fixed = r < fixedRows_ || c < fixedCols_;
        painter.fillRect(rect, fixed ? fixedBack : cellBack);
        painter.setPen(fixed ? fixedLine : cellLine);
        // Each cell draws only its right and bottom lines; the left and top ones belong to its
        // neighbours.
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        Qt::Alignment align = Qt::AlignVCenter;
        switch (colAligns_[c]) {
        case Align::Left:
            align |= Qt::AlignLeft;
            break;
        case Align::Right:
            align |= Qt::AlignRight;
            break;
        case Align::Center:
            align |= Qt::AlignHCenter;
            break;
        }
        painter.setPen(Qt::black);
        const QRect textRect = rect.adjusted(pad, 0, -pad - 1, -1);
        const QString& text = cells_[r][c];
        painter.save();
        painter.setClipRect(rect.adjusted(0, 0, -1, -1));
        int flags = static_cast<int>(align);
        const QFontMetrics metrics(font());
        // Word wrap is used only when at least two lines fit the cell's height.
        if (textRect.height() >= 2 * metrics.lineSpacing()) {
            // A tall row takes the text on several lines.
            flags |= Qt::TextWordWrap;
        } else if (const int wide = metrics.horizontalAdvance(text); wide > textRect.width()) {
            // A text a little too wide for its cell gets smaller type rather than lose its end.
            const int pixels = QFontInfo(font()).pixelSize();
            QFont smaller = font();
            // The type shrinks in proportion to the room but never below 70 %. At 11 pixels, with
            // 50 pixels of room for a text 100 wide, 11 * 50 / 100 = 5 gives way to 11 * 7 / 10 =
            // 7, so the text may still be clipped.
            smaller.setPixelSize(qMax(1, qMax(pixels * 7 / 10, pixels * textRect.width() / wide)));
            // A face wider than the layout's (a pupil's readable one) that cannot fit even so
            // gives way to the layout's own face.
            if (QFontMetrics(smaller).horizontalAdvance(text) > textRect.width() &&
                font().family() != QLatin1String("Liberation Sans")) {
                smaller = font();
                smaller.setFamily(QStringLiteral("Liberation Sans"));
                const int narrow = QFontMetrics(smaller).horizontalAdvance(text);
                if (narrow > textRect.width())
                    smaller.setPixelSize(
                        qMax(1, qMax(pixels * 7 / 10, pixels * textRect.width() / narrow)));
            }
            painter.setFont(smaller);
        }
        painter.drawText(textRect, flags, text);
        painter.restore();
        // The focus mark is drawn after the clip is restored, one pixel out to the left and top,
        // over the neighbours' lines.
        if (r == row_ && c == col_ && hasFocus())
            drawFocusMark(painter, rect.adjusted(-1, -1, 0, 0));
    };

    // Scrolled cells first, then the fixed ones over them.
    for (int r = fixedRows_; r < rows_; ++r)
        for (int c = fixedCols_; c < cols_; ++c)
            paintCell(r, c);
    // Header columns of every row come next, and then header rows of every column, so the corner
    // cells are painted last.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < fixedCols_; ++c)
            paintCell(r, c);
    for (int r = 0; r < fixedRows_; ++r)
        for (int c = 0; c < cols_; ++c)
            paintCell(r, c);
}

void TextGrid::mousePressEvent(QMouseEvent* event) {
    // The press is forgotten first, so a release that follows a press off the cells, or with
    // another button, does not click.
    pressed_ = {-1, -1};
    if (event->button() != Qt::LeftButton)
        return;
    // Positions are in viewport coordinates, as cellAt expects. A press may make a header cell
    // current, and it neither scrolls nor announces.
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    pressed_ = cell;
    row_ = cell.y();
    col_ = cell.x();
    viewport()->update();
    event->accept();
}

void TextGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The release need not be over the pressed cell; any left release after a press on a cell
    // clicks.
    if (event->button() != Qt::LeftButton || pressed_.x() < 0)
        return;
    pressed_ = {-1, -1};
    event->accept();
    emit clicked();
}

void TextGrid::activateCell(int row, int col) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return;
    row_ = row;
    col_ = col;
    viewport()->update();
    emit clicked();
}

void TextGrid::moveTo(int row, int col) {
    if (rows_ == 0 || cols_ == 0)
        return;
    // Out-of-range targets are clamped rather than ignored: Page Up from near the top lands on row
    // 0.
    row_ = qBound(0, row, rows_ - 1);
    col_ = qBound(0, col, cols_ - 1);
    // Into view past the fixed headers, which cover the scrolled cells under them.
    auto intoView = [](QScrollBar* bar, int start, int end, int view) {
        // The start is the cell's content position less the fixed band. For example, with headers
        // 60 wide, a cell at 200 to 260 and a scroll value of 150, the value becomes 140, which
        // puts the cell's left just past the headers at 60.
        if (start < bar->value())
            bar->setValue(start);
        else if (end - bar->value() > view)
            bar->setValue(end - view);
    };
    if (col_ >= fixedCols_)
        intoView(horizontalScrollBar(), colEdge(col_) - colEdge(fixedCols_), colEdge(col_ + 1),
                 viewport()->width());
    if (row_ >= fixedRows_)
        intoView(verticalScrollBar(), rowEdge(row_) - rowEdge(fixedRows_), rowEdge(row_ + 1),
                 viewport()->height());
    viewport()->update();
    announceCurrentCell(this);
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
    // A page is how many rows of the current row's height fit below the header rows, at least 1.
    const int rowsInView =
        qMax(1, (viewport()->height() - rowEdge(fixedRows_)) / qMax(1, rowPixels(row_)));
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(row_, col_ - 1);
        break;
    case Qt::Key_Right:
        moveTo(row_, col_ + 1);
        break;
    case Qt::Key_Up:
        moveTo(row_ - 1, col_);
        break;
    case Qt::Key_Down:
        moveTo(row_ + 1, col_);
        break;
    case Qt::Key_Home:
        // Home goes to the first column of this row, and Ctrl+Home to row 0 as well; End and
        // Ctrl+End mirror this.
        moveTo(event->modifiers() & Qt::ControlModifier ? 0 : row_, 0);
        break;
    case Qt::Key_End:
        moveTo(event->modifiers() & Qt::ControlModifier ? rows_ - 1 : row_, cols_ - 1);
        break;
    case Qt::Key_PageUp:
        moveTo(row_ - rowsInView, col_);
        break;
    case Qt::Key_PageDown:
        moveTo(row_ + rowsInView, col_);
        break;
    default:
        // Activation clicks the current cell only when the grid has cells. Every other key goes to
        // the scroll area unaccepted here, which may scroll the view.
        if (isActivationKey(event) && rows_ > 0 && cols_ > 0) {
            emit clicked();
            break;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TextGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Repainting shows or hides the focus mark, which is drawn only while the grid has focus.
    viewport()->update();
}

void TextGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
