/*
 * Prompts for a SIM card, shows its operator settings and waits in a modal run that either Cancel
 * or incoming device data ends. `shown` gates data_arrived(), and `cancelled` tells the caller of
 * show_sim() which of the two it was.
 */
#include "dialogs/sim_in_class.h"

#include <QByteArray>

#include "dialogs/activationwait.h"
#include "ui_sim_in_class.h"

sim_in_class::sim_in_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_sim_in_class)
{
    ui->setupUi(this);
}

sim_in_class::~sim_in_class()
{
    delete ui;
}

void sim_in_class::show_sim(int tray, const QString &operator_name, const QString &apn, const QString &password,
                            const QString &user)
{
    cancelled = false;
    QString prompt = tr("Put SIM-card into the tray ");
    if (tray == 1)
        prompt += QStringLiteral("1\r\n");
    else if (tray == 2)
        prompt += QStringLiteral("2\r\n");
    prompt += tr(" and insert it to modem");
    ui->label_sim_in_class_info->setText(prompt);
    ui->label_text_oper->setText(operator_name);
    ui->label_text_apn->setText(apn);
    ui->label_text_password->setText(password);
    ui->label_text_user->setText(user);
    // Set before the modal run, because device data arrives during it and data_arrived() ignores
    // bytes while this is false.
    shown = true;
    run_modal(*this);
}

void sim_in_class::close_dialog()
{
    cancelled = false;
    shown = false;
    close();
}

void sim_in_class::data_arrived(const QByteArray &bytes)
{
    if (!shown)
        return;
    // One byte other than NUL is enough: 00 00 41 closes the prompt at the third byte, 00 00
    // leaves it up.
    for (const char b : bytes) {
        if (b != '\0') {
            close_dialog();
            return;
        }
    }
}

void sim_in_class::on_pushButton_cancel_clicked()
{
    cancelled = true;
    shown = false;
    close();
}
