// Settings transfer drivers: write every setting of the form to the device and
// read every setting from the device into the form. Each driver runs the
// transfer steps of the settings groups as one chain in progress steps; the
// chain stops at the first step that fails and then shows one message.
#include "app/mainvek.h"

#include <QLineEdit>

#include <vector>

#include "device/devicelink.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// One progress step: the transfer steps that must all succeed before the
// progress display moves on.
using ProgressStep = std::vector<MainVEK::TransferStep>;
using Chain = std::vector<ProgressStep>;

const Chain &write_chain()
{
    static const Chain chain = {
        {&MainVEK::write_step_password, &MainVEK::write_step_sim},
        {&MainVEK::write_step_servers, &MainVEK::write_step_work_mode},
        {&MainVEK::write_step_gprs, &MainVEK::write_step_sim_switch},
        {&MainVEK::write_step_com, &MainVEK::write_step_modbus},
        {&MainVEK::write_step_gpio},
        {&MainVEK::write_step_sms},
        {&MainVEK::write_step_watchdog},
        {&MainVEK::write_step_wait_mode},
        {&MainVEK::write_step_csd, &MainVEK::write_step_phone_book, &MainVEK::read_counts_state},
        {&MainVEK::write_step_rtc},
    };
    return chain;
}

const Chain &read_chain()
{
    static const Chain chain = {
        {&MainVEK::read_step_work_mode_sims},
        {&MainVEK::read_step_tcp_check},
        {&MainVEK::read_step_server_mode},
        {&MainVEK::read_server_settings},
        {&MainVEK::read_gprs_settings},
        {&MainVEK::read_com_settings},
        {&MainVEK::read_modbus_settings},
        {&MainVEK::read_gpio1_settings, &MainVEK::read_gpio_sms_texts},
        {&MainVEK::read_gpio2_settings, &MainVEK::read_counts_state},
        {&MainVEK::read_gpio3_settings, &MainVEK::read_adc_settings},
        {&MainVEK::read_sms_command_settings, &MainVEK::read_phone_book, &MainVEK::read_sms_device_name},
        {&MainVEK::read_watchdog_settings},
        {&MainVEK::read_wait_mode_settings},
        {&MainVEK::read_csd_settings},
        {&MainVEK::read_device_clock},
    };
    return chain;
}

} // namespace

bool MainVEK::run_transfer_step(TransferStep step)
{
    if (transfer_step_hook)
        return transfer_step_hook(*this, step);
    return (this->*step)();
}

// Runs the progress steps in order and sets the progress value after each;
// stops at the first transfer step that fails. True when every step succeeded.
static bool run_chain(MainVEK &window, const Chain &chain)
{
    int reached = 0;
    for (const ProgressStep &progress_step : chain) {
        for (MainVEK::TransferStep step : progress_step) {
            if (!window.run_transfer_step(step))
                return false;
        }
        window.progress_bar->set_value(++reached);
    }
    return true;
}

void MainVEK::write_device_menu()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return;
    }
    // No port-scan tick may start a scan or a login while the chain runs.
    DeviceLink::Operation operation(link);
    if (!validate_settings() || !check_write_choices()) {
        set_link_buttons(true);
        return;
    }
    set_link_buttons(false);
    progress_bar->start(int(write_chain().size()), tr("Download VEK-settings"));
    if (!run_chain(*this, write_chain()))
        warning->show_message(warning_class::page_warning, tr("Write VEK - error!"));
    progress_bar->stop();
    set_link_buttons(true);
}

bool MainVEK::read_devce_menu()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return false;
    }
    DeviceLink::Operation operation(link);
    settings_changed = false;
    reset_credentials();
    progress_bar->start(int(read_chain().size()), tr("Read VEK-settings"));
    apply_default_settings();
    set_link_buttons(false);
    read_gprs_login();

    if (run_chain(*this, read_chain())) {
        set_link_buttons(true);
        progress_bar->stop();
        apply_form_rules();
        if (settings_changed)
            ui->lineEdit_name_set_file->clear();
        return true;
    }
    warning->show_message(warning_class::page_warning, tr("Read VEK - error"));
    progress_bar->stop();
    set_link_buttons(true);
    if (settings_changed)
        ui->lineEdit_name_set_file->clear();
    return false;
}

bool MainVEK::read_step_work_mode_sims()
{
    if (!run_transfer_step(&MainVEK::read_work_mode)) {
        warning->show_message(warning_class::page_warning, tr("Reset power and try again"));
        return false;
    }
    return run_transfer_step(&MainVEK::read_sim1_settings) && run_transfer_step(&MainVEK::read_sim2_settings)
           && run_transfer_step(&MainVEK::read_roaming_state) && run_transfer_step(&MainVEK::read_sim_schedule);
}

void MainVEK::on_pushButton_write_device_clicked()
{
    write_device_menu();
}

void MainVEK::on_pushButton_write_1_clicked()
{
    write_device_menu();
}

void MainVEK::on_pushButton_write_other_clicked()
{
    write_device_menu();
}

void MainVEK::on_pushButton_read_device_clicked()
{
    read_devce_menu();
}

void MainVEK::on_pushButton_read_1_clicked()
{
    read_devce_menu();
}

void MainVEK::on_pushButton_read_other_clicked()
{
    read_devce_menu();
    QLineEdit *const names[] = {
        ui->lineEdit_phone_name_1,  ui->lineEdit_phone_name_2,  ui->lineEdit_phone_name_3,
        ui->lineEdit_phone_name_4,  ui->lineEdit_phone_name_5,  ui->lineEdit_phone_name_6,
        ui->lineEdit_phone_name_7,  ui->lineEdit_phone_name_8,  ui->lineEdit_phone_name_9,
        ui->lineEdit_phone_name_10, ui->lineEdit_phone_name_11, ui->lineEdit_phone_name_12,
        ui->lineEdit_phone_name_13, ui->lineEdit_phone_name_14,
    };
    for (QLineEdit *name : names)
        name->clear();
    ID_panel_on_off();
}
