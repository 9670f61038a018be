#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStringList>

// What the operator-list tests read back: opr.ini in the working folder, the
// items of an operator box, a field of the new-operator dialog.

inline QByteArray readFile()
{
    QFile file("opr.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

inline QLineEdit *field(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(name);
}
