// Before a device write: every choice box that the write sends must hold a
// choice. A box left without one (a device value the list lacks, a settings
// file from another version) would otherwise go out as "-1", as an empty
// value or as a choice nobody made, and a device that refuses it stops the
// write half way.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "app/devicemodels.h"
#include "device/writechoices.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

WriteChoiceFacts MainVEK::write_choice_facts() const
{
    WriteChoiceFacts f;
    f.work_mode = ui->comboBox_work_mode->currentIndex();
    f.net_band = DeviceModels::hasNetBand(ui->comboBox_device_name->currentText());
    f.sms_on_gprs_error = ui->checkBox_send_sms_gprs->isChecked();
    f.sms_on_ip_change = ui->checkBox_send_sms_on_ip_change->isChecked();

    const QComboBox *const directions[2] = {ui->comboBox_directoin_gpio1, ui->comboBox_directoin_gpio2};
    const QComboBox *const inputs[2] = {ui->comboBox_setting_for_input_gpio1, ui->comboBox_setting_for_input_gpio2};
    for (int i = 0; i < 2; ++i) {
        f.gpio_input[i] = directions[i]->currentIndex() == 0;
        f.gpio_input_sms[i] = inputs[i]->currentText().startsWith(QLatin1String("10"));
    }
    // The ADC input is GPIO2 on the RS-232 models and GPIO1 on the RS-485 ones.
    const QComboBox *adc_line = model_rs232 ? ui->comboBox_directoin_gpio2 : ui->comboBox_directoin_gpio1;
    const QCheckBox *adc_enable = model_rs232 ? ui->checkBox_ADC_enable_gpio2 : ui->checkBox_ADC_enable_gpio1;
    f.adc_on = adc_line->currentIndex() == 0 && adc_enable->isChecked();

    f.csd_specific_numbers = !ui->checkBox_csd_all_nb->isChecked();

    f.wake_up_at_times = ui->checkBox_schedule_on->isChecked() && ui->radioButton_wake_up_at_timer->isChecked();
    // The servers that take part in the wait mode, as the wait-mode write
    // takes them: in server mode only server 1; a disabled server and a slot
    // that holds another server's reserve address have no wait settings.
    const bool server_mode = f.work_mode == 1;
    f.server_waits[0] = true;
    f.server_waits[1] = !server_mode && !ui->checkBox_server1_reserv->isChecked()
        && ui->checkBox_server2_enable->isChecked();
    f.server_waits[2] = !server_mode && ui->checkBox_server3_enabled->isChecked();
    f.server_waits[3] = !server_mode
        && !(ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked())
        && ui->checkBox_server4_enabled->isChecked();
    for (int n = 1; n <= 4; ++n) {
        for (int row = 1; row <= 5; ++row) {
            const auto *on = findChild<QCheckBox *>(QStringLiteral("checkBox_time%1_server%2").arg(row).arg(n));
            f.wake_up_row_on[n - 1][row - 1] = on && on->isChecked();
        }
    }
    return f;
}

bool MainVEK::check_write_choices()
{
    for (const QString &name : sent_choice_boxes(write_choice_facts())) {
        QComboBox *box = findChild<QComboBox *>(name);
        if (!box || !choice_missing(box->currentIndex(), box->currentText()))
            continue;
        if (!box->isEnabled()) {
            // Out of play (a call option that is off, the options of a line
            // that measures): the engineer cannot choose here. It takes its
            // first item, as the form rules give a phone group out of play.
            box->setCurrentIndex(0);
            if (!choice_missing(box->currentIndex(), box->currentText()))
                continue;
        }
        show_missing_choice(box);
        return false;
    }
    return true;
}

void MainVEK::show_missing_choice(QComboBox *box)
{
    // As the input validation reports a bad field: the message first, then
    // the field's page, then the field focused.
    warning->show_message(warning_class::page_warning, tr("Error enter data!"));
    ui->stackedWidget_general_button_panel->setCurrentIndex(1);
    highlight_main_buttons(1);
    show_other_buttons(true);

    // Every page on the way to the box comes to the front, outermost first,
    // with the tabs and menu buttons that select it.
    QList<QPair<QStackedWidget *, int>> pages;
    for (QWidget *child = box, *parent = box->parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (stack && stack->indexOf(child) >= 0)
            pages.prepend(qMakePair(stack, stack->indexOf(child)));
    }
    for (const auto &page : pages) {
        QStackedWidget *stack = page.first;
        const int index = page.second;
        if (stack == ui->stackedWidget_setting_fon) {
            settings_menu_page(index);
        } else if (stack == ui->stackedWidget_general) {
            stack->setCurrentIndex(index);
            highlight_menu(index);
        } else if (stack == ui->stackedWidget_gpio) {
            gpio_menu_page(index);
        } else if (stack == ui->stackedWidget_wait) {
            wait_menu_page(index);
        } else if (stack == ui->stackedWidget_shedule_servers) {
            schedule_server_page(index);
        } else if (stack == ui->stackedWidget_wait_call) {
            wait_call_server_page(index);
        } else if (stack == ui->stackedWidget_servers) {
            server_menu_page(index);
        } else {
            stack->setCurrentIndex(index);
        }
    }
    box->setFocus();
}
