#include "dialogs/gprs_pwd_class.h"

#include "dialogs/activationwait.h"

#include "ui_gprs_pwd_class.h"

gprs_pwd_class::gprs_pwd_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_gprs_pwd_class)
{
    ui->setupUi(this);
}

gprs_pwd_class::~gprs_pwd_class()
{
    delete ui;
}

int gprs_pwd_class::ask_password()
{
    done = false;
    // Cleared first so that the OK button follows the text even when the kept
    // password equals what the field already shows.
    ui->lineEdit_gprs_pwd->clear();
    ui->lineEdit_gprs_pwd->setText(password);
    return run_modal(*this);
}

void gprs_pwd_class::on_lineEdit_gprs_pwd_textChanged(const QString &text)
{
    ui->pushButton_OK_enter_gprs_pass->setEnabled(!text.isEmpty());
}

void gprs_pwd_class::on_pushButton_OK_enter_gprs_pass_clicked()
{
    const QString entry = ui->lineEdit_gprs_pwd->text();
    if (entry.isEmpty())
        return;
    password = entry;
    done = true;
    close();
}
