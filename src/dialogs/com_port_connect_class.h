#pragma once

#include <QDialog>

// Port-choice dialog of the terminal on the COM-port page.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class com_port_connect_class : public QDialog
{
    Q_OBJECT

public:
    explicit com_port_connect_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("com_port_connect_class"));
    }
};
