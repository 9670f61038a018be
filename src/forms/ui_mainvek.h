#pragma once

#include <QList>
#include <QPointer>

#include "forms/orientationbutton.h"
#include "ui_mainvek_generated.h"

class QComboBox;
class QLineEdit;
class QMainWindow;

// The main window's form. uic builds the widgets; this wrapper adds what the
// generated code lacks: every retranslation clears and refills the combo boxes
// whose item lists the form defines (the index of an item is the value of the
// device setting it stands for), and empties the line edits listed below. Slots
// of the host are wired by name only at the very end of the build, so that no
// slot runs while the form is being built or first translated.
class Ui_MainVEK : public Ui_MainVEKGenerated
{
public:
    // With `hold_pages`, the stacks are given their pages (and their pages to
    // show) only by attachHeldPages(): until then no page is shown, so none is
    // polished, and looks given to the widgets meanwhile cost nothing more
    // than one polish each when the pages are attached.
    void setupUi(QMainWindow *host, bool hold_pages = false);
    void retranslateUi(QMainWindow *host);

    // Object names of the line edits that every retranslation empties, in order.
    static const QStringList &clearedLineEditNames();

    // The combo boxes that every retranslation clears and refills.
    QList<QComboBox *> refilledComboBoxes() const;

    // Wires the host's slots by name, with the same outcome as
    // QMetaObject::connectSlotsByName.
    static void connectSlotsByName(QObject *host);

private:
    void refillLists();
    void emptyLineEdits();

    QList<QPointer<QComboBox>> m_refilled;
    QList<QPointer<QLineEdit>> m_cleared;
};
