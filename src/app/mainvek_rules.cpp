// Device models and the general form rules: they keep dependent widgets in line
// with the widgets that control them (enabled states, shown widgets, sub-pages
// and a few mirrored boxes). They never talk to the device.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "app/devicemodels.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

namespace {

void set_enabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

void set_shown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}

enum WorkMode { ClientMode = 0, ServerMode = 1, CsdOnlyMode = 2 };

} // namespace

// --- Device models -----------------------------------------------------------

void MainVEK::fill_device_models()
{
    ui->comboBox_device_name->clear();
    ui->comboBox_device_name->addItems(DeviceModels::knownModels());
}

// Makes `name` the current model, appending it when the list lacks it. The
// change goes through the box's own signal, so that the model flags and every
// rule that depends on them follow whatever chose the model (a file, a
// device or the engineer).
void MainVEK::select_device_model(const QString &name)
{
    QComboBox *box = ui->comboBox_device_name;
    if (box->currentText() == name)
        return;
    int index = box->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(name);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

void MainVEK::update_model_flags()
{
    model_rs232 = DeviceModels::isRs232(ui->comboBox_device_name->currentText());
}

bool MainVEK::model_dependent_rules()
{
    const bool band = DeviceModels::hasNetBand(ui->comboBox_device_name->currentText());
    set_enabled({ui->comboBox_net_band, ui->label_net_band}, band);
    return band;
}

// --- Rule operations ---------------------------------------------------------

void MainVEK::work_mode_rules()
{
    const bool csd = ui->comboBox_work_mode->currentIndex() == CsdOnlyMode;
    set_enabled({ui->stackedWidget_server_setting, ui->pushButton_GPRS, ui->pushButton_Wait,
                 ui->comboBox_modbus, ui->spinBox_timeout_modbus, ui->label_device_modbus,
                 ui->label_timeout_modbus},
                !csd);
    if (csd) {
        // The GPRS and wait-mode pages have just lost their menu buttons: leave them.
        const int page = ui->stackedWidget_general->currentIndex();
        if (page == 0 || page == 7) {
            ui->stackedWidget_general->setCurrentIndex(8);
            highlight_menu(8);
        }
        ui->stackedWidget_server_setting->setCurrentIndex(0);
    }
}

// The ID panel holds the start ID that the device sends to servers other than
// the uFN Brindoval ones, and the start message that such a server expects.
void MainVEK::ID_panel_on_off()
{
    const bool any_id = ui->checkBox_server1_add_start_message->isChecked()
        || (ui->checkBox_server2_enable->isChecked() && ui->checkBox_server2_add_start_message->isChecked())
        || (ui->checkBox_server3_enabled->isChecked() && ui->checkBox_server3_add_start_message->isChecked())
        || (ui->checkBox_server4_enabled->isChecked() && ui->checkBox_server4_add_start_message->isChecked());
    const int mode = ui->comboBox_work_mode->currentIndex();
    if (any_id) {
        ui->stackedWidget_connect_for_server->setCurrentIndex(2);
        ui->stackedWidget_connect_for_server->setEnabled(true);
    } else if (mode == ClientMode) {
        ui->stackedWidget_connect_for_server->setEnabled(false);
    }
    if (mode == ServerMode)
        ui->stackedWidget_connect_for_server->setCurrentIndex(1);
}

void MainVEK::gprs_page_rules()
{
    const bool sms = ui->checkBox_send_sms_gprs->isChecked();
    set_enabled({ui->spinBox_time_out_sms_gprs, ui->label_time_out_sms_gprs, ui->label_phone_gpoup_gprs_error,
                 ui->comboBox_phone_gpoup_gprs_error},
                sms);
    if (ui->comboBox_work_mode->currentIndex() == ServerMode) {
        ui->stackedWidget_connect_for_server->setCurrentIndex(1);
        set_enabled({ui->label_phone_gpoup_ip_ch, ui->comboBox_phone_gpoup_ip_ch},
                    ui->checkBox_send_sms_on_ip_change->isChecked());
        ui->stackedWidget_remote_connect->setCurrentIndex(ui->comboBox_connect_mode_remote_client->currentIndex());
        ui->lineEdit_remote_GPRS_login->setEnabled(ui->checkBox_GPRS_login_remote_client->isChecked());
    } else {
        ui->stackedWidget_connect_for_server->setCurrentIndex(2);
    }
    on_checkBox_servers_message_clicked(ui->checkBox_servers_message->isChecked());
}

// Monitoring by the uFN Brindoval server takes the place of the second ping
// server; both belong to the server work mode only.
void MainVEK::monitoring_rules()
{
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        return;
    const bool m = ui->checkBox_monitoring_by_uFN_brindoval->isChecked();
    ui->checkBox_monitoring_encups->setEnabled(m);
    set_enabled({ui->lineEdit_ip_server_ping_1, ui->spinBox_port_server_ping_1},
                ui->checkBox_server_ip_port_ping1->isChecked());
    set_enabled({ui->lineEdit_ip_server_ping_2, ui->spinBox_port_server_ping_2},
                !m && ui->checkBox_server_ip_port_ping2->isChecked());
    on_checkBox_monitoring_by_uFN_brindoval_clicked(m);
}

// The data port is RS-232 with modem lines on the RS-232 models and RS-485/422
// on the others.
void MainVEK::com_page_rules()
{
    set_shown({ui->groupBox_com_port, ui->label_polosa_com_port, ui->label_discr_com_port, ui->checkBox_dcd,
               ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring, ui->comboBox_hfcontrol,
               ui->label_device_hfcontrol},
              model_rs232);
    set_shown({ui->comboBox_duplex, ui->label_device_duplex}, !model_rs232);
    set_enabled({ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring}, true);
    set_enabled({ui->label_timeout_modbus, ui->spinBox_timeout_modbus}, ui->comboBox_modbus->currentIndex() == 1);
}

void MainVEK::csd_numbers_rules()
{
    set_enabled({ui->label_phone_gpoup_csd, ui->comboBox_phone_gpoup_csd}, !ui->checkBox_csd_all_nb->isChecked());
}

void MainVEK::daily_timer_rules()
{
    set_enabled({ui->timeEdit_hh_daily_timer, ui->timeEdit_mm_daily_timer, ui->label_device_dayly_timer,
                 ui->label_device_to_point_wdt},
                ui->checkBox_daily_timer->isChecked());
}

// Re-applies the GPRS password mode from the radio buttons (after a settings
// file set them). It never generates a password.
void MainVEK::gprs_password_mode_rules()
{
    if (ui->radioButton_gprs_pas_const->isChecked()) {
        ui->lineEdit_gprs_password->clear();
        ui->radioButton_gprs_pas_fix->setChecked(false);
        ui->radioButton_gprs_pas_rendom->setChecked(false);
        ui->lineEdit_gprs_password->setEnabled(false);
    } else if (ui->radioButton_gprs_pas_fix->isChecked()) {
        ui->radioButton_gprs_pas_const->setChecked(false);
        ui->radioButton_gprs_pas_rendom->setChecked(false);
        ui->lineEdit_gprs_password->setEnabled(true);
    } else if (ui->radioButton_gprs_pas_rendom->isChecked()) {
        ui->radioButton_gprs_pas_const->setChecked(false);
        ui->radioButton_gprs_pas_fix->setChecked(false);
        ui->lineEdit_gprs_password->setEnabled(false);
    }
}

void MainVEK::random_gprs_password()
{
    if (!ui->radioButton_gprs_pas_rendom->isChecked())
        return;
    ui->lineEdit_gprs_password->setText(DeviceModels::randomGprsPassword());
}

// --- Rule slots --------------------------------------------------------------

// The boxes below are "Do not change": while checked, the value is not written.
void MainVEK::on_checkBox_sim1_toggled(bool checked)
{
    set_enabled({ui->lineEdit_pin_code_sim1, ui->label_pin_code_sim1}, !checked);
}

void MainVEK::on_checkBox_sim2_toggled(bool checked)
{
    set_enabled({ui->lineEdit_pin_code_sim2, ui->label_pin_code_sim2}, !checked);
}

void MainVEK::on_checkBox_service_mode_password_toggled(bool checked)
{
    set_enabled({ui->lineEdit_service_mode_password, ui->label_device_service_mode_password}, !checked);
}

void MainVEK::on_checkBox_service_mode_password_clicked(bool checked)
{
    set_enabled({ui->lineEdit_service_mode_password, ui->label_device_service_mode_password}, !checked);
}

void MainVEK::on_checkBox_no_change_sms_password_toggled(bool checked)
{
    set_enabled({ui->lineEdit_sms_password, ui->label_sms_password}, !checked);
}

void MainVEK::on_checkBox_sim_shedule_clicked(bool checked)
{
    settings_changed = true;
    set_enabled({ui->timeEdit_hh_sim1, ui->label_to_point_sim1, ui->timeEdit_mm_sim1, ui->timeEdit_hh_sim2,
                 ui->label_to_point_sim2, ui->timeEdit_mm_sim2},
                checked);
}

void MainVEK::on_checkBox_send_sms_gprs_toggled(bool checked)
{
    set_enabled({ui->spinBox_time_out_sms_gprs, ui->label_time_out_sms_gprs, ui->label_phone_gpoup_gprs_error,
                 ui->comboBox_phone_gpoup_gprs_error},
                checked);
}

void MainVEK::on_checkBox_send_sms_on_ip_change_clicked()
{
    settings_changed = true;
    set_enabled({ui->label_phone_gpoup_ip_ch, ui->comboBox_phone_gpoup_ip_ch},
                ui->checkBox_send_sms_on_ip_change->isChecked());
}

void MainVEK::on_comboBox_connect_mode_remote_client_currentIndexChanged(int index)
{
    settings_changed = true;
    ui->stackedWidget_remote_connect->setCurrentIndex(index);
}

void MainVEK::on_checkBox_GPRS_login_remote_client_clicked(bool checked)
{
    settings_changed = true;
    ui->lineEdit_remote_GPRS_login->setEnabled(checked);
}

void MainVEK::on_checkBox_servers_message_clicked(bool checked)
{
    settings_changed = true;
    set_enabled({ui->checkBox_any_start_message, ui->radioButton_before_start_message,
                 ui->radioButton_after_start_message, ui->lineEdit_servers_message},
                checked);
    if (checked)
        on_checkBox_any_start_message_clicked(ui->checkBox_any_start_message->isChecked());
}

void MainVEK::on_checkBox_any_start_message_clicked(bool checked)
{
    settings_changed = true;
    ui->lineEdit_servers_message->setEnabled(!checked);
}

// Server 1's encapsulation (client mode) and the monitoring encapsulation
// (server mode) mirror each other.
void MainVEK::on_checkBox_server1_encups_clicked(bool checked)
{
    settings_changed = true;
    if (ui->comboBox_work_mode->currentIndex() == ClientMode)
        ui->checkBox_monitoring_encups->setChecked(checked);
}

void MainVEK::on_checkBox_monitoring_encups_clicked(bool checked)
{
    settings_changed = true;
    if (ui->comboBox_work_mode->currentIndex() == ServerMode) {
        ui->checkBox_server1_encups->setChecked(checked);
        set_enabled({ui->label_read_timeout, ui->spinBox_read_timeout}, checked);
    }
}

void MainVEK::on_checkBox_server_ip_port_ping1_clicked(bool checked)
{
    settings_changed = true;
    set_enabled({ui->lineEdit_ip_server_ping_1, ui->label_port_server_ping_1_to_point,
                 ui->spinBox_port_server_ping_1},
                checked);
}

void MainVEK::on_checkBox_server_ip_port_ping2_clicked(bool checked)
{
    settings_changed = true;
    set_enabled({ui->lineEdit_ip_server_ping_2, ui->label_port_server_ping_2_to_point,
                 ui->spinBox_port_server_ping_2},
                checked);
}

void MainVEK::on_checkBox_monitoring_by_uFN_brindoval_clicked(bool checked)
{
    if (checked) {
        ui->checkBox_server_ip_port_ping2->setEnabled(false);
        on_checkBox_server_ip_port_ping2_clicked(false);
    } else {
        ui->checkBox_server_ip_port_ping2->setEnabled(true);
        on_checkBox_server_ip_port_ping2_clicked(ui->checkBox_server_ip_port_ping2->isChecked());
    }
    set_enabled({ui->groupBox_uFN_brindoval_monitoring, ui->label_monitoring_to_point,
                 ui->checkBox_monitoring_encups},
                checked);
    set_enabled({ui->label_read_timeout, ui->spinBox_read_timeout},
                checked && ui->checkBox_monitoring_encups->isChecked());
}

void MainVEK::on_comboBox_modbus_currentIndexChanged(int index)
{
    settings_changed = true;
    // Only the RTU mode has a frame timeout.
    set_enabled({ui->label_timeout_modbus, ui->spinBox_timeout_modbus}, index == 1);
}

void MainVEK::on_checkBox_daily_timer_toggled(bool)
{
    settings_changed = true;
    daily_timer_rules();
}

// The interval box and its value feed each other: checking the box proposes 24
// hours, a non-zero interval checks the box and 0 unchecks it.
void MainVEK::on_checkBox_interval_timer_toggled(bool checked)
{
    ui->spinBox_time_out_interval_timer->setValue(checked ? 24 : 0);
}

void MainVEK::on_spinBox_time_out_interval_timer_valueChanged(int value)
{
    settings_changed = true;
    ui->checkBox_interval_timer->setChecked(value != 0);
}

void MainVEK::on_checkBox_csd_all_nb_clicked(bool checked)
{
    settings_changed = true;
    set_enabled({ui->label_phone_gpoup_csd, ui->comboBox_phone_gpoup_csd}, !checked);
}

// GPRS password modes: a fixed password typed in, a generated one, or no change.
void MainVEK::on_radioButton_gprs_pas_fix_clicked(bool checked)
{
    if (!checked)
        return;
    ui->radioButton_gprs_pas_const->setChecked(false);
    ui->radioButton_gprs_pas_rendom->setChecked(false);
    ui->lineEdit_gprs_password->setEnabled(true);
}

void MainVEK::on_radioButton_gprs_pas_rendom_clicked(bool checked)
{
    if (!checked)
        return;
    random_gprs_password();
    ui->radioButton_gprs_pas_fix->setChecked(false);
    ui->radioButton_gprs_pas_const->setChecked(false);
    ui->lineEdit_gprs_password->setEnabled(false);
}

void MainVEK::on_radioButton_gprs_pas_const_clicked(bool checked)
{
    if (!checked)
        return;
    ui->lineEdit_gprs_password->clear();
    ui->radioButton_gprs_pas_fix->setChecked(false);
    ui->radioButton_gprs_pas_rendom->setChecked(false);
    ui->lineEdit_gprs_password->setEnabled(false);
}

// The band setting depends on the model in the device box, not on this field's text.
void MainVEK::on_lineEdit_device_name_textChanged(const QString &)
{
    model_dependent_rules();
}
