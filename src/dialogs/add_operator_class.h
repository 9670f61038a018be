#pragma once

#include <QDialog>

// Pending: provided by another feature
struct operator_record
{
    QString name;
    QString user;
    QString password;
    QString apn;
};

// New-operator dialog; it also holds the operator list.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime; the form and the behaviour come with the feature.
class add_operator_class : public QDialog
{
    Q_OBJECT

public:
    explicit add_operator_class(QWidget *parent = nullptr)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("add_operator_class"));
    }

    int line_count = 0;
    int operator_count = 0;
    int pending_index = 0;
    bool operator_added = false;
    bool asked_sim1 = false;
    bool asked_sim2 = false;

    // Pending: provided by another feature
    operator_record *buf_operator = nullptr;
    bool ask_add_operator(QString password, QString user, QString apn);
};
