#pragma once

#include <QDialog>

// Password prompt of the maker's monitoring server.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class gprs_pwd_class : public QDialog
{
    Q_OBJECT

public:
    explicit gprs_pwd_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("gprs_pwd_class"));
    }

    bool done = false;
};
