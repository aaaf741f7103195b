// What the shared controls tell assistive technology: a label or picture that acts as a button
// is a button, a text grid is a table with its header cells.
#pragma once

class TextGrid;

// Registers the controls' descriptions with Qt's accessibility; safe to call more than once.
void installAccessibility();

// Tells assistive technology that the grid's current cell has the focus.
void announceCurrentCell(TextGrid* grid);
