/*
 * Shows a PIN and records in `ok` whether the user confirmed it.
 */
#include "dialogs/pin_enter_class.h"

#include "dialogs/activationwait.h"

#include "ui_pin_enter_class.h"

pin_enter_class::pin_enter_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_pin_enter_class)
{
    ui->setupUi(this);
}

pin_enter_class::~pin_enter_class()
{
    delete ui;
}

int pin_enter_class::ask_pin(const QString &pin)
{
    // Cleared before the run, so that closing the prompt by Escape or the window's close button
    // counts as a refusal.
    ok = false;
    // The field holds four characters; the caller still sends the whole PIN.
    ui->lineEdit_pin_class->setText(pin.left(4));
    return run_modal(*this);
}

void pin_enter_class::on_pushButton_ok_pin_class_clicked()
{
    ok = true;
    close();
}

void pin_enter_class::on_pushButton_cansel_pin_class_clicked()
{
    ok = false;
    close();
}
