#pragma once

#include <QDialog>
#include <QString>

// Test report dialog; it also stores the self-test's data.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class test_class : public QDialog
{
    Q_OBJECT

public:
    explicit test_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("test_class"));
    }

    QString device_time;
};
