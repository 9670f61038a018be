#pragma once

#include <QDialog>

// PIN prompt of the self-test.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class pin_enter_class : public QDialog
{
    Q_OBJECT

public:
    explicit pin_enter_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("pin_enter_class"));
    }

    bool ok = false;
};
