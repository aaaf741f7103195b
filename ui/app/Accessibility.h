// What the shared controls tell assistive technology: a label or picture that acts as a button
// is a button, a text grid is a table with its header cells.
#pragma once

class QComboBox;
class TextGrid;

// Registers the controls' descriptions with Qt's accessibility; safe to call more than once.
void installAccessibility();

// Tells assistive technology that the grid's current cell has the focus.
void announceCurrentCell(TextGrid* grid);

// A screen reader chooses in a closed drop-down list by selecting one of its items, which Qt
// takes for a look, not a choice: this makes it the choice, as a click on the item would.
void chooseBySelection(QComboBox* combo);
