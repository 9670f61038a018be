#pragma once

#include <QDialog>

// Insert-SIM prompt of the self-test.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class sim_in_class : public QDialog
{
    Q_OBJECT

public:
    explicit sim_in_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("sim_in_class"));
    }
};
