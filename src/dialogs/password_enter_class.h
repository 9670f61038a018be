#pragma once

#include <QDialog>

// Service-mode password prompt of the login.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class password_enter_class : public QDialog
{
    Q_OBJECT

public:
    explicit password_enter_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("password_enter_class"));
    }

    bool done = false;
    bool ok_pressed = false;
};
