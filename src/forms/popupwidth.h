#pragma once

class QWidget;

// Lets the item list of every combo box below `root` open as wide as its
// longest item, so that no item is cut short in the list; the box itself
// keeps its size. Call it once the combo boxes exist: the lists may change
// afterwards (language switch, refills), the width is taken on every opening.
void fit_popups_to_items(QWidget *root);
