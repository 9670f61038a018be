// The device self-test: the Start/Stop button, the preparation from the
// device's settings, the order of the steps with the progress bar, and the
// registration and signal checks of each SIM card.
#include "app/defaultsettings.h"
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "device/devicelink.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "service/testrecords.h"

namespace {

// Runs the device self-test from one button slot. The slot holds a link operation while run_test()
// works, then writes the work mode back, makes the report and drops the link. run_test() lets
// prepare_test() read the device and fill both SIM records, switches to the module and calls
// test_sim() for the reported SIM card and then for the other one. Registration and signal come
// before the connection test of the work mode. Results gather in test_report, which has to be
// cleared before a run. A failed step after the preparation ends run_test() early with true, so
// that the report can still be made.
QString address_text(const QLineEdit *address, const QSpinBox *port)
{
    return address->text() + QLatin1Char(':') + QString::number(port->value());
}

} // namespace

// After run_test() there are three ways out. A quitting program gets no report and no further
// command. A test that ran writes the work mode back, reports and disconnects. A test stopped in
// its preparation makes no report and keeps the link.
void MainVEK::on_pushButton_start_test_clicked(bool checked)
{
    QPushButton *button = ui->pushButton_start_test;
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        button->setChecked(false);
        button->setText(tr("Start"));
        // The flag has to be read before it is cleared below: if it is still set, a test was under
        // way when the link was lost, and what it gathered so far is reported.
        if (expect_service_mode()) {
            test_report->make_report();
            ui->progressBar_test->reset();
        }
        set_expect_service_mode(false);
        return;
    }
    set_expect_service_mode(checked);
    if (!checked) {
        // The running test sees the cleared flag at its next wait and ends;
        // its own call of this slot does the ending work.
        button->setText(tr("Start"));
        return;
    }
    button->setText(tr("Stop"));

    bool ran = false;
    {
        // The inner block limits the operation to the test itself: it is over before the work mode
        // is written back or the report is made.
        DeviceLink::Operation operation(link);
        ran = run_test();
    }
    if (link->quitting()) {
        // The window was closed: the program ends. Nothing more goes to the
        // device, and no report is shown.
        button->setChecked(false);
        button->setText(tr("Start"));
        set_expect_service_mode(false);
        return;
    }
    if (ran) {
        exchange_progress(true, 10);
        const bool restored = restore_work_mode(ui->comboBox_work_mode->currentIndex());
        button->setChecked(false);
        button->setText(tr("Start"));
        exchange_progress(false, 0);
        // Closed while the work mode was written back: no report either.
        if (!link->quitting())
            test_report->make_report();
        ui->progressBar_test->reset();
        set_expect_service_mode(false);
        // A device left in module pass-through must not look finished. Shown
        // while still linked: dropping the link closes the message dialog.
        if (!restored)
            warning->show_message(warning_class::page_warning, tr("Write VEK - error!"));
        // The port scan finds the restarted device and links it again.
        disconnect_device();
    } else {
        // A device whose settings could not be read was never switched, and
        // its work mode is not known: nothing is written back then.
        if (test_settings_read)
            restore_work_mode(ui->comboBox_work_mode->currentIndex());
        button->setChecked(false);
        button->setText(tr("Start"));
        set_expect_service_mode(false);
    }
}

// True means that a report is due, even if a step failed halfway; false means that the preparation
// did not succeed or the window was closed during it. Clearing comes first because prepare_test()
// appends to address fields and the button slot relies on test_settings_read belonging to this
// run.
bool MainVEK::run_test()
{
    test_report->work_sim = 0;
    test_report->clear_main_fields();
    test_report->clear_sim_record(1);
    test_report->clear_sim_record(2);
    test_report->clear_cell_record(1);
    test_report->clear_cell_record(2);
    set_test_pass(1);
    test_settings_read = false;

    // A window closed during the device read leaves nothing to ask the
    // engineer about.
    if (!prepare_test() || link->quitting())
        return false;

    int pass_length = 0;
    for (int k = 1; k <= 9; ++k)
        pass_length += test_step_count(k);
    // Count 0 is taken once, counts 1 to 9 once per SIM card. With the basic weights of
    // prepare_test() one pass is 10 + 10 + 27 = 47, so the maximum is 10 + 2 * 47 + 1 = 105; a
    // client with server 2 enabled adds 37 per pass and reaches 179.
    set_test_progress_max(test_step_count(0) + 2 * pass_length + 1);
    progress_start();
    exchange_progress(false, 0);

    // The data-transfer check needs the second port: the user may open one now.
    choose_test_port();
    test_report->com_connected = com_connected;
    if (com_connected)
        test_report->com_port_name = ui->comboBox_com_port->currentText();

    if (!enter_modem_mode())
        return true;

    exchange_progress(false, 0);
    const char first_tray = ui->radioButton_sim1_main->isChecked() ? 2 : 1;
    char reported = 0;
    if (!watch_work_sim(first_tray, &reported))
        return true;
    test_report->work_sim = reported;

    exchange_progress(false, 0);
    if (!read_module_imei())
        return true;
    exchange_progress(false, 0);
    if (!module_verbose_errors())
        return true;
    exchange_progress(false, 0);
    // A failed probe is noted as a result and does not end the test. Without the second port the
    // field keeps its cleared state.
    if (com_connected)
        test_report->data_transfer = probe_module() ? QStringLiteral("OK") : QStringLiteral("ERROR");

    exchange_progress(true, 1);
    if (!test_sim(reported))
        return true;

    set_test_pass(2);
    // The second pass follows what the device reported, not the radio button: after a reported 1
    // it asks for 2, after another value for 1.
    const char other_tray = reported == 1 ? 2 : 1;
    if (!test_pause(2000))
        return true;
    char now = 0;
    if (!watch_work_sim(other_tray, &now))
        return true;
    exchange_progress(false, 0);
    if (!test_pause(2000))
        return true;
    if (!test_sim(now))
        return true;

    // The bar is filled by hand, so a completed test ends at the maximum however many progress
    // steps were really counted.
    ui->progressBar_test->setValue(test_progress_max());
    return true;
}

// False stops the test before the device is switched to its module. The order matters: the form is
// copied into the records after the device read, and test_settings_read is set before the later
// refusals, so that the button slot knows it may write the work mode back.
bool MainVEK::prepare_test()
{
    report_date_time();
    // Indexes 4 to 9 start at zero and get their weights below when an optional target is enabled,
    // so that a skipped target takes no room on the progress bar.
    const int weights[10] = {10, 10, 10, 27, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k)
        set_test_step_count(k, weights[k]);

    // The test checks what the device itself holds. The read shows its own
    // progress and messages, so its failure needs no further one here.
    if (!read_devce_menu())
        return false;
    test_settings_read = true;

    copy_names_to_report();
    const int mode = ui->comboBox_work_mode->currentIndex();
    if (mode == 2) {
        warning->show_message(warning_class::page_warning, tr("CSD-mode is not testable"));
        return false;
    }

    sim_state_record &sim1 = test_report->sim[0];
    sim_state_record &sim2 = test_report->sim[1];
    sim1.apn = sim1_apn;
    sim1.login = sim1_login;
    sim1.password = sim1_password;
    sim2.apn = sim2_apn;
    sim2.login = sim2_login;
    sim2.password = sim2_password;

    // Both SIM cards are tested against the same servers, so both records get the same settings.
    // The step counts are set, not added, and the second round therefore does not double them.
    for (sim_state_record *r : {&sim1, &sim2}) {
        if (mode == 0) {
            r->work_mode = QStringLiteral("CLIENT");
            r->server1_ufn = ui->checkBox_server1_uFN->isChecked();
            r->server2_enabled = ui->checkBox_server2_enable->isChecked();
            // Appending keeps what clear_sim_record() left in the field. Without clearing before a
            // run, the address would land behind the one of the previous run.
            r->server1_address += address_text(ui->lineEdit_ip_server1, ui->spinBox_port_server1);
            if (r->server2_enabled) {
                set_test_step_count(4, 10);
                set_test_step_count(5, 27);
                r->server2_address += address_text(ui->lineEdit_ip_server2, ui->spinBox_port_server2);
            }
        } else if (mode == 1) {
            r->work_mode = QStringLiteral("SERVER");
            r->monitoring_enabled = ui->checkBox_monitoring_by_uFN_brindoval->isChecked();
            if (r->monitoring_enabled) {
                set_test_step_count(4, 10);
                set_test_step_count(5, 27);
                r->monitoring_address +=
                    address_text(ui->lineEdit_ip_server1_monitoring, ui->spinBox_port_server1_monitoring);
            }
            r->ping1_enabled = ui->checkBox_server_ip_port_ping1->isChecked();
            if (r->ping1_enabled) {
                set_test_step_count(6, 10);
                set_test_step_count(7, 27);
                r->ping1_address += address_text(ui->lineEdit_ip_server_ping_1, ui->spinBox_port_server_ping_1);
            }
            r->ping2_enabled = ui->checkBox_server_ip_port_ping2->isChecked();
            // Monitoring and the second ping share profile 5 in test_server_mode(), so ping 2 gets
            // steps and an address only while monitoring is off. Keep this condition the same as
            // the one there.
            if (r->ping2_enabled && !r->monitoring_enabled) {
                set_test_step_count(8, 10);
                set_test_step_count(9, 27);
                r->ping2_address += address_text(ui->lineEdit_ip_server_ping_2, ui->spinBox_port_server_ping_2);
            }
            r->incoming_port = QString::number(ui->spinBox_incoming_port->value());
        }
    }

    if (ui->checkBox_monitoring_by_uFN_brindoval->isChecked() || ui->checkBox_server1_uFN->isChecked()) {
        // The default is offered for an empty password only; one entered for an earlier test is
        // kept and offered again.
        if (gprs_pwd->password.isEmpty())
            gprs_pwd->password = QLatin1String(DefaultSettings::kDefaultCode);
        gprs_pwd->ask_password();
        if (!gprs_pwd->done)
            return false;
        // The password travels as one field of the comma-separated
        // identification message: it may not bring its own separators.
        if (!message_value_safe(gprs_pwd->password)) {
            warning->show_message(warning_class::page_warning, tr("Error enter data!"));
            return false;
        }
    }
    return true;
}

// False ends the whole test, not just this SIM card: run_test() does not go on to the other one.
bool MainVEK::test_sim(char sim)
{
    if (!check_registration_and_signal(sim))
        return false;
    switch (ui->comboBox_work_mode->currentIndex()) {
    case 0:
        if (!test_client_mode(sim))
            return false;
        exchange_progress(true, 6);
        return true;
    case 1:
        if (!test_server_mode(sim))
            return false;
        exchange_progress(true, 10);
        return true;
    // prepare_test() turns mode 2 away, so this branch is left for an index outside 0 to 2, such
    // as -1 for no selection. Registration and signal then make up the whole check.
    default:
        exchange_progress(true, 10);
        return true;
    }
}

// The order is PIN, registration, signal, operator, cell data. A failure at one stage skips the
// rest, so the later fields of the record stay as they were cleared.
bool MainVEK::check_registration_and_signal(char sim)
{
    exchange_progress(false, 0);
    if (!check_pin(sim))
        return false;

    exchange_progress(false, 0);
    for (int check = 1;; ++check) {
        int value = 10;
        if (!check_registration(&value, sim))
            return false;
        // In the +CREG answer 1 is registered in the home network and 5 is registered while
        // roaming; other values are asked for again.
        if (value == 1 || value == 5)
            break;
        if (!test_pause(5000))
            return false;
        // The limit is tested after the pause, so 13 unsuccessful checks bring 13 pauses of 5000
        // ms, 65 seconds in all besides the time for the answers.
        if (check == 13) {
            warning->show_message(warning_class::page_warning, tr("Registration error"));
            return false;
        }
    }

    exchange_progress(false, 0);
    exchange_progress(false, 0);
    int quality = 0;
    if (!read_signal_quality(quality, sim))
        return false;
    // 99 is the +CSQ value for an unknown signal strength. The engineer is told once, then up to
    // two more readings follow, each after 5 seconds; a usable value ends the loop early.
    if (quality == 99) {
        warning->show_message(warning_class::page_warning, tr("Connect antenna and enter \"OK\""));
        for (int again = 0; again < 2 && quality == 99; ++again) {
            if (!test_pause(5000) || !read_signal_quality(quality, sim))
                return false;
        }
        if (quality == 99) {
            warning->show_message(warning_class::page_warning, tr("CSQ error"));
            return false;
        }
    }

    exchange_progress(false, 0);
    exchange_progress(false, 0);
    if (!read_operator(sim))
        return false;
    exchange_progress(false, 0);
    return read_cell_monitoring(sim);
}

// The return value says whether polling may go on, the value behind the pointer says which state
// was read. A null pointer is accepted and the value is then dropped. If sending or waiting fails,
// the defaults of registration_result decide both.
bool MainVEK::check_registration(int *registration, int sim)
{
    int dummy = 0;
    if (!registration)
        registration = &dummy;
    *registration = 10;
    sim_state_record *record = test_report->sim_record(sim);
    const int from = ring_write_index();
    char answer[501] = {};
    registration_result result;
    if (send_command("at+creg?\r\n") && query(1000, answer, 500, from, "OK\r\n") == 0)
        result = parse_registration(answer, int(sizeof answer));
    *registration = result.value;
    if (record && result.set_text)
        record->registration = result.text;
    return result.ok;
}

// The index selects the command, so 1 sends at$server. The combo box is set after the device has
// answered OK; without that answer it stays as it is and the caller gets false.
bool MainVEK::restore_work_mode(int index)
{
    static const char *const commands[3] = {"at$client\r", "at$server\r", "at$csd\r"};
    if (index >= 0 && index < 3)
        send_command(commands[index]);
    if (!expect(1000, "OK\r\n"))
        return false;
    ui->comboBox_work_mode->setCurrentIndex(index);
    return true;
}

void MainVEK::report_date_time()
{
    // Date and time come from one reading, so they cannot fall on different sides of midnight. The
    // numbers are not padded: seven minutes and three seconds past nine reads 9:7:3.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    test_report->date_time = tr("Date: ") + QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month())
                             + QLatin1Char('.') + QString::number(d.year()) + QStringLiteral("  ") + tr("Time: ")
                             + QString::number(t.hour()) + QLatin1Char(':') + QString::number(t.minute())
                             + QLatin1Char(':') + QString::number(t.second());
}

// Takes the names from the form, so prepare_test() calls it after the device read has succeeded.
void MainVEK::copy_names_to_report()
{
    test_report->device = ui->comboBox_device_name->currentText();
    test_report->hardware = ui->lineEdit_hardware_name->text();
    test_report->software = ui->lineEdit_software_name->text();
}
