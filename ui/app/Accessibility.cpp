/*
 * Gives screen readers a description of the program's own widgets through one Qt accessibility
 * factory that matches on class name. Labels and pictures report as buttons, with a press action,
 * whenever they act as one. A TextGrid is exposed as a table: GridAccessible creates a
 * CellAccessible for each cell on demand, registers it with Qt and caches its id by position, and
 * fixed rows and columns serve as headers. Drop-down lists keep their own name and report the
 * chosen item as their value. announceCurrentCell sends focus events for the grid's current cell,
 * and chooseBySelection commits a choice made in a combo's list while the list is closed.
 */
#include "app/Accessibility.h"

#include "app/Controls.h"
#include "app/TextGrid.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QPointer>

namespace {

// QString::simplified trims the ends and collapses every whitespace run, line breaks included,
// into one space, so readers get a single line.
QString simplified(const QString& text) {
    return text.simplified();
}

// A label or a picture: static text or a graphic, or a button when it acts as one.
template <class Control> class ControlAccessible : public QAccessibleWidget {
public:
    // rest is the role used whenever the control does not act as a button.
    ControlAccessible(Control* control, QAccessible::Role rest)
        : QAccessibleWidget(control, rest) {}

    Control* control() const { return static_cast<Control*>(widget()); }

    QAccessible::Role role() const override {
        return control()->actsAsButton() ? QAccessible::Button : QAccessibleWidget::role();
    }

    // For a Label, the name falls back to the shown text when no accessible name is set. For
    // example, a label named "Score" that shows "12" reports Name "Score", Value "12" and, unless
    // a description is set, Description "12".
    QString text(QAccessible::Text t) const override {
        if constexpr (std::is_same_v<Control, Label>) {
            const QString shown = simplified(control()->text());
            const QString name = simplified(control()->accessibleName());
            if (t == QAccessible::Name && name.isEmpty())
                return shown;
            // A label named for what it is (a display) tells what it shows as its value, and
            // as its description for the readers that speak no value of a text.
            const bool shows = !name.isEmpty() && shown != name && !control()->actsAsButton();
            if (t == QAccessible::Value && shows)
                return shown;
            if (t == QAccessible::Description && shows &&
                control()->accessibleDescription().isEmpty())
                return shown;
        }
        return QAccessibleWidget::text(t);
    }

    // The press action is offered only while the control acts as a button and is enabled. doAction
    // checks both again, because a reader may call it after the state has changed.
    QStringList actionNames() const override {
        if (control()->actsAsButton() && control()->isEnabled())
            return {pressAction()};
        return {};
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && control()->actsAsButton() && control()->isEnabled())
            control()->activate();
    }
};

class GridAccessible;

// A cell holds no QObject of its own (object() is null) and has no children. It keeps the grid
// through a QPointer, so it turns invalid once the grid is deleted or has shrunk below its row or
// column. Each instance is created and cached by GridAccessible.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(TextGrid* grid, int row, int col)
        : grid_(grid)
        , row_(row)
        , col_(col) {}

    bool isValid() const override { return grid_ && row_ < grid_->rows() && col_ < grid_->cols(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? simplified(grid_->cellText(row_, col_))
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // cellRect is in viewport coordinates; accessibility expects screen coordinates, hence
    // mapToGlobal.
    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect r = grid_->cellRect(row_, col_);
        const QWidget* view = grid_->viewport();
        return QRect(view->mapToGlobal(r.topLeft()), r.size());
    }

    // Fixed rows are tested first, so a corner cell that lies in both a fixed row and a fixed
    // column reports as a column header.
    QAccessible::Role role() const override {
        if (!isValid())
            return QAccessible::Cell;
        if (row_ < grid_->fixedRows())
            return QAccessible::ColumnHeader;
        if (col_ < grid_->fixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    // A cell is invisible when the grid is hidden or the cell is scrolled outside the viewport.
    // Selection equals focus: only the current cell of a focused grid is selected.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QRect r = grid_->cellRect(row_, col_);
        s.invisible = !grid_->isVisible() || !r.intersects(grid_->viewport()->rect());
        s.disabled = !grid_->isEnabled();
        s.focusable = grid_->isEnabled();
        s.selectable = s.focusable;
        s.focused = grid_->hasFocus() && grid_->row() == row_ && grid_->col() == col_;
        s.selected = s.focused;
        return s;
    }

    // Only the table-cell and action interfaces come from this object; there is no base class to
    // fall back on, so all other types return null.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headerCells(true); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headerCells(false); }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override {
        if (state().focusable)
            return {pressAction()};
        return {};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && state().focusable)
            grid_->activateCell(row_, col_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QList<QAccessibleInterface*> headerCells(bool ofColumn) const;

    QPointer<TextGrid> grid_;
    int row_;
    int col_;
};

// The grid as a table: every cell is a child, row by row; the fixed rows and columns are the
// headers of the others.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(TextGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table) {}

    // Registered cell interfaces stay in Qt's cache until deleted, so the grid's interface deletes
    // every one it created.
    ~GridAccessible() override {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    TextGrid* grid() const { return static_cast<TextGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Children run row by row with index = row × cols + col: with 4 columns, index 9 is row 2,
    // column 1. The cols == 0 test avoids dividing by zero.
    int childCount() const override { return grid()->rows() * grid()->cols(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = grid()->cols();
        if (index < 0 || cols == 0 || index >= childCount())
            return nullptr;
        return cellAt(index / cols, index % cols);
    }
    // A cell's parent() is the grid's registered interface, so only cells of this grid pass the
    // test.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->parent() != this)
            return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * grid()->cols() + cell->columnIndex() : -1;
    }
    // TextGrid::cellAt gives a negative x for a point outside every cell, and then no child is
    // returned.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QPoint cell = grid()->cellAt(p);
        return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
    }
    QAccessibleInterface* focusChild() const override {
        if (!grid()->hasFocus())
            return nullptr;
        return cellAt(grid()->row(), grid()->col());
    }

    // The cache key is the cell's index in the current layout. If the column count changes, the
    // same key names another cell: key 5 is (1,1) with 4 columns but (1,0) with 5. A mismatched
    // entry is deleted and replaced.
    QAccessibleInterface* cellAt(int row, int col) const override {
        TextGrid* g = grid();
        if (row < 0 || col < 0 || row >= g->rows() || col >= g->cols())
            return nullptr;
        const int key = row * g->cols() + col;
        // The key alone is not enough once the grid has changed its number of columns.
        if (auto it = cells_.constFind(key); it != cells_.constEnd()) {
            auto* iface = QAccessible::accessibleInterface(*it);
            auto* cell = iface ? iface->tableCellInterface() : nullptr;
            if (cell && cell->rowIndex() == row && cell->columnIndex() == col)
                return iface;
            QAccessible::deleteAccessibleInterface(*it);
            cells_.remove(key);
        }
        // Registering hands the interface to Qt's cache; the returned id is kept so the destructor
        // can delete it.
        auto* cell = new CellAccessible(g, row, col);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return grid()->cols(); }
    int rowCount() const override { return grid()->rows(); }
    // A column is described by the non-empty texts of its fixed-row cells, joined by spaces.
    // rowDescription does the same with the fixed columns.
    QString columnDescription(int col) const override {
        QStringList parts;
        for (int r = 0; r < grid()->fixedRows(); ++r)
            if (const QString t = simplified(grid()->cellText(r, col)); !t.isEmpty())
                parts << t;
        return parts.join(' ');
    }
    QString rowDescription(int row) const override {
        QStringList parts;
        for (int c = 0; c < grid()->fixedCols(); ++c)
            if (const QString t = simplified(grid()->cellText(row, c)); !t.isEmpty())
                parts << t;
        return parts.join(' ');
    }
    // Selection mirrors focus: at most one cell, never a whole row or column, and every request to
    // select or unselect is refused.
    int selectedCellCount() const override { return grid()->hasFocus() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (auto* cell = focusChild())
            return {cell};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Model changes need no handling here, because cellAt checks each cached cell's position when
    // it is looked up again.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Mutable because the const lookup cellAt fills the cache.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Headers are fetched through the parent's table interface, so they are the same cached cell
// interfaces. For example, with one fixed row, cell (3,2) has the single column header (0,2).
QList<QAccessibleInterface*> CellAccessible::headerCells(bool ofColumn) const {
    QList<QAccessibleInterface*> headers;
    auto* table = parent() ? parent()->tableInterface() : nullptr;
    if (!table || !isValid())
        return headers;
    const int fixed = ofColumn ? grid_->fixedRows() : grid_->fixedCols();
    if ((ofColumn ? row_ : col_) < fixed)
        return headers; // a header has none
    for (int i = 0; i < fixed; ++i)
        headers << (ofColumn ? table->cellAt(i, col_) : table->cellAt(row_, i));
    return headers;
}

// A drop-down list whose name stays its own while its value is the item chosen; Qt's own, on
// this platform, names it after the item.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    // Value is always the current item. Name falls back to it only when the combo has no
    // accessible name of its own.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && combo()->accessibleName().isEmpty()))
            return simplified(combo()->currentText());
        return QAccessibleWidget::text(t);
    }

    // The list of the items, as Qt's own shows it.
    int childCount() const override { return 1; }
    // The one child is the interface of the popup list view.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        if (!combo()->isEnabled())
            return {};
        return {showMenuAction(), pressAction()};
    }
    // Both actions toggle the list: they hide it when it is visible and show it otherwise.
    void doAction(const QString& name) override {
        if (!combo()->isEnabled() || (name != showMenuAction() && name != pressAction()))
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
};

// Qt calls factories with each class name up the widget's class hierarchy, so subclasses of these
// classes get these interfaces too. The static_cast follows from the matched name, and null lets
// Qt use its own interfaces. A Screen is a plain pane.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Screen"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("Label"))
        return new ControlAccessible<Label>(static_cast<Label*>(object), QAccessible::StaticText);
    if (className == QLatin1String("Picture"))
        return new ControlAccessible<Picture>(static_cast<Picture*>(object), QAccessible::Graphic);
    if (className == QLatin1String("TextGrid"))
        return new GridAccessible(static_cast<TextGrid*>(object));
    return nullptr;
}

} // namespace

// The static local runs its initialiser only once, so repeated calls install the factory a single
// time.
void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}

// The child index uses GridAccessible::child's numbering, row × cols + col, so the reader fetches
// the current cell.
void announceCurrentCell(TextGrid* grid) {
    if (!QAccessible::isActive() || !grid->hasFocus())
        return;
    QAccessibleEvent event(grid, QAccessible::Focus);
    event.setChild(grid->row() * grid->cols() + grid->col());
    QAccessible::updateAccessibility(&event);
}

// The combo is the connection's context object, so the connection ends when the combo is
// destroyed. A selection equal to the current index is ignored, so nothing is re-emitted.
// activated is emitted so listeners react as if the user had picked the item in the list.
void chooseBySelection(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, combo,
                     [combo, view](const QItemSelection& selected) {
                         // While the list is open the pointer moves the selection over it.
                         if (view->isVisible() || selected.indexes().isEmpty())
                             return;
                         const int row = selected.indexes().first().row();
                         if (row == combo->currentIndex())
                             return;
                         combo->setCurrentIndex(row);
                         emit combo->activated(row);
                     });
}
