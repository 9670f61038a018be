// Connection: finding the device on a USB serial port, identifying it,
// logging in to its service mode, and the reads that follow a connect
// (versions, IMEI, GPRS login). Also the port-scan tick, which keeps looking
// for a device while none is linked and watches the linked port, and the
// GPRS-login write of the device page.
#include "app/defaultsettings.h"
#include "app/mainvek.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "device/devicelink.h"
#include "device/portlister.h"
#include "device/portscan.h"
#include "dialogs/activationwait.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// The service code that the login tries first: four decimal digits.

} // namespace

void MainVEK::TestComScan()
{
    if (connected()) {
        check_port_present();
        return;
    }
    // A tick that comes while a device operation waits must not start a scan
    // or a login in the middle of that operation's exchange.
    if (!scan_may_start())
        return;
    try_connect();
}

void MainVEK::check_port_present()
{
    if (!connected())
        return;
    full_scan_pending = false;
    if (lister->is_present(port_name))
        return;
    // The device was unplugged: drop it and show that no device is there.
    disconnect_device();
    disconnect_and_clear();
    read_software_version();
}

void MainVEK::try_connect()
{
    DeviceLink::Operation operation(link);
    forget_declined_login();
    if (!full_scan_pending && connect_selected_port())
        return;
    scan_ports();
}

bool MainVEK::connect_selected_port()
{
    DeviceLink::Operation operation(link);
    const QString shown = ui->comboBox_com_main->currentText();
    if (shown.isEmpty())
        return false;
    // Only a port that is listed now is opened.
    const QString name = listed_port_for(*lister, shown);
    if (name.isEmpty())
        return false;
    if (login_declined_on(name))
        return false;
    port_name = name;
    if (!open_device_port(port_name))
        return false;
    if (!probe_port(port_name)) {
        disconnect_device();
        return false;
    }
    read_software_version();
    service_login();
    // A cancelled login has dropped the link: nothing more to read.
    if (!connected())
        return false;
    read_device_clock();
    read_imei();
    read_gprs_login();
    set_link_buttons(true);
    // The link may have gone during the reads (the device was unplugged).
    return connected();
}

bool MainVEK::scan_ports()
{
    DeviceLink::Operation operation(link);
    forget_declined_login();
    port_list.clear();
    ui->comboBox_com_main->clear();

    const QList<PortRecord> present = lister->ports();
    if (present.isEmpty())
        return false;
    set_link_buttons(false);

    for (const PortRecord &record : present) {
        if (!port_is_scan_candidate(record) || login_declined_on(record.port_name))
            continue;
        if (probe_port(record.port_name)) {
            port_list.append(record.port_name);
            break;
        }
    }
    sort_port_names(port_list);
    for (int i = 0; i < port_list.size(); ++i)
        ui->comboBox_com_main->insertItem(i, port_shown_name(port_list.at(i)));
    if (port_list.isEmpty())
        return false;

    set_link_buttons(false);
    // A device that named itself but does not tell its versions stays open
    // without a login.
    if (!read_software_version())
        return false;
    service_login();
    if (!connected())
        return false;
    read_device_clock();
    read_imei();
    read_gprs_login();
    set_link_buttons(true);
    return connected();
}

bool MainVEK::probe_port(const QString &name)
{
    if (connected())
        disconnect_device();
    port_name = name;
    disconnect_device();
    if (name.isEmpty() || !lister->is_present(name))
        return false;
    if (!open_device_port(port_name))
        return false;

    char answer[51] = {};
    const int from = ring_write_index();
    if (!send_command("at$name device?\r") || query(1000, answer, 50, from, "OK\r\n") != 0) {
        disconnect_device();
        return false;
    }
    QByteArray model;
    if (!parse_model_answer(answer, int(sizeof answer), model)) {
        disconnect_device();
        return false;
    }
    select_device_model(device_text(model));
    // The probe always ends unlinked; the connect that follows opens the port again.
    disconnect_device();
    return true;
}

bool MainVEK::read_software_version()
{
    const QString shown = ui->comboBox_com_main->currentText();
    if (shown.isEmpty())
        return false;
    const QString name = listed_port_for(*lister, shown);
    if (!name.isEmpty())
        port_name = name;
    else if (!connected())
        return false; // the port is not listed (any more): nothing to open
    if (!open_device_port(port_name))
        return false;
    set_connected(true);
    random_gprs_password();

    char answer[101] = {};
    const int from = ring_write_index();
    if (!send_command("at$rev soft?\r") || query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QByteArray software;
    if (!text_after_label(answer, int(sizeof answer), "Software: ", software))
        return false;
    ui->lineEdit_software_name->setText(device_text(software));
    update_model_flags();
    apply_form_rules();
    return read_hardware_version();
}

bool MainVEK::read_hardware_version()
{
    char answer[101] = {};
    const int from = ring_write_index();
    if (!send_command("at$rev hard?\r") || query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QByteArray hardware;
    if (!text_after_label(answer, int(sizeof answer), "Hardware: ", hardware))
        return false;
    ui->lineEdit_hardware_name->setText(device_text(hardware));
    return true;
}

bool MainVEK::service_login()
{
    char answer[101] = {};
    // One login command, answered with any complete line: -1 no line, 0 a
    // line without "OK", 1 accepted.
    auto attempt = [&](const QByteArray &command) {
        std::memset(answer, 0, sizeof answer);
        const int from = ring_write_index();
        if (!send_command(command.constData()) || query(1000, answer, 100, from, "\r\n") != 0)
            return -1;
        // Take in what arrived after the first line as well.
        std::memset(answer, 0, sizeof answer);
        if (read_new_bytes(answer, 100, from, true) == 0)
            return -1;
        password_enter->done = true;
        int end = 0;
        return find_in_buffer(answer, int(sizeof answer), "OK\r\n", &end, 0) != 1 ? 1 : 0;
    };

    const int first = attempt(QByteArrayLiteral("at$pas=") + DefaultSettings::kDefaultCode + '\r');
    if (first < 0)
        return false;
    if (first > 0) {
        login_command.clear();
        return true;
    }
    if (!login_command.isEmpty()) {
        const int stored = attempt(device_bytes(login_command));
        if (stored < 0)
            return false;
        if (stored > 0)
            return true;
    }

    // Ask the user until the device takes a password, the user gives up, or
    // the link is gone (unplugging the device drops the link, which closes
    // the prompt).
    while (connected()) {
        password_enter->prepare();
        run_modal(*password_enter);
        if (!connected())
            return false;
        if (!password_enter->done) {
            // Closed without an entry: an engineer without the password still
            // gets the rest of the program. The device is let go, and the scan
            // does not ask again until the device is plugged in anew.
            login_declined_port = port_name;
            disconnect_and_clear();
            return false;
        }
        const QByteArray command(password_enter->command,
                                 int(qstrnlen(password_enter->command, sizeof password_enter->command)));
        std::memset(answer, 0, sizeof answer);
        const int from = ring_write_index();
        if (send_command(command.constData()) && query(1000, answer, 100, from, "OK\r\n") == 0) {
            login_command = device_text(command);
            return true;
        }
        if (!connected())
            return false;
        warning->show_message(warning_class::page_warning, tr("Error pasword!"));
    }
    return false;
}

void MainVEK::forget_declined_login()
{
    // Gone from the list once: the next time the port is there, the device
    // was plugged in anew and gets a new login.
    if (!login_declined_port.isEmpty() && !lister->is_present(login_declined_port))
        login_declined_port.clear();
}

bool MainVEK::login_declined_on(const QString &name) const
{
    return !login_declined_port.isEmpty() && name == login_declined_port;
}

bool MainVEK::read_imei()
{
    ui->lineEdit_IMEI->clear();
    char answer[101] = {};
    const int from = ring_write_index();
    if (!send_command("at$imei?\r") || query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QByteArray imei;
    if (!parse_imei_answer(answer, int(sizeof answer), imei))
        return false;
    ui->lineEdit_IMEI->setText(QString::fromLatin1(imei));
    return true;
}

bool MainVEK::read_gprs_login()
{
    ui->lineEdit_gprs_login->clear();
    char answer[101] = {};
    const int from = ring_write_index();
    if (!send_command("at$gprs login?\r") || query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QByteArray login;
    const bool valid = parse_gprs_login_answer(answer, int(sizeof answer), login);
    ui->lineEdit_gprs_login->setEnabled(valid);
    ui->pushButton_write_gprs_login->setEnabled(valid);
    if (valid)
        ui->lineEdit_gprs_login->setText(device_text(login));
    // A device without a login (or with one out of bounds) still answered.
    return true;
}

bool MainVEK::write_gprs_login()
{
    const QString login = ui->lineEdit_gprs_login->text();
    const QByteArray command = QByteArrayLiteral("at$gprs login=") + device_bytes(login) + '\r';
    progress_bar->start(1, tr("Record GPRS login"));
    // A control character in the login would end or split the command.
    const bool sent = !has_control_characters(login) && send_command(command.constData());
    if (sent && expect(1000, "OK\r\n")) {
        read_gprs_login();
        progress_bar->set_value(1);
        progress_bar->stop();
        return true;
    }
    warning->show_message(warning_class::page_warning, tr("Write GPRS login - error!"));
    read_gprs_login();
    progress_bar->reset_and_close();
    return false;
}

void MainVEK::on_pushButton_write_gprs_login_clicked()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return;
    }
    DeviceLink::Operation operation(link);
    ui->lineEdit_gprs_login->setEnabled(false);
    ui->pushButton_write_gprs_login->setEnabled(false);
    write_gprs_login();
}

bool MainVEK::wait_power_banner(int from, int *end)
{
    int dummy = 0;
    if (!end)
        end = &dummy;
    bool power_error = false;
    for (;;) {
        // A short pause instead of a bare pass of the event loop: new bytes
        // come in through the receiver meanwhile, and the thread does not spin.
        delay(20);
        int found = 0;
        if (find_in_ring("POWER OK", &found, from, ring_write_index(), true) == 0) {
            *end = found;
            return true;
        }
        if (find_in_ring("POWER ERR", &found, from, ring_write_index(), true) == 0) {
            from = found;
            power_error = true;
        }
        if (find_in_ring("SERVICE MODE:", &found, from, ring_write_index(), true) == 0) {
            *end = found;
            return false;
        }
        if (!connected() || link->quitting())
            return false;
        if (power_error) {
            // One warning for each "POWER ERR" received: the search start is
            // already behind it. The next pass looks at everything again, so
            // the banner, "Stop" and a dropped link still end the wait.
            power_error = false;
            warning->show_message(warning_class::page_warning, tr("POWER ERR"));
            continue;
        }
        if (find_in_ring("Vellantic Posarend-modem VEK", &found, from, ring_write_index(), true) == 0) {
            *end = from;
            return false;
        }
        if (!expect_service_mode()) {
            *end = from;
            return false;
        }
    }
}
