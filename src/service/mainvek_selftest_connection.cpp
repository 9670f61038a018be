// The connection test of the self-test: client mode tries server 1 and
// server 2, server mode opens the listener, the monitoring server and the
// connection checks. Towards a uFN server an identification message goes out
// and the server's send time is read back.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "device/deviceanswers.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "service/testrecords.h"

bool MainVEK::build_test_message(int sim, QByteArray &message, QString *refused)
{
    message.clear();
    if (refused)
        refused->clear();
    const sim_state_record *record = test_report->sim_record(sim);
    if (!record)
        return false;
    QString version, revision;
    software_version_parts(ui->lineEdit_software_name->text(), &version, &revision);
    const bool server_mode = ui->comboBox_work_mode->currentIndex() == 1;

    QList<QPair<QString, QString>> fields = {
        {QStringLiteral("AT$IMEI="), test_report->imei},
        {QStringLiteral("TYP=VEK"), QString()},
        {QStringLiteral("PSW="), gprs_pwd->password},
        {QStringLiteral("VER="), version},
        {QStringLiteral("SIM="), sim == 2 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("CSQ="), record->csq},
        {QStringLiteral("LOG="), ui->lineEdit_gprs_login->text()},
        {QStringLiteral("INT="), ui->comboBox_device_name->currentText().contains(QLatin1String("232"))
                                     ? QStringLiteral("232")
                                     : QStringLiteral("485")},
        {QStringLiteral("REV="), revision},
        {QStringLiteral("HDW="), hardware_version_field(ui->lineEdit_hardware_name->text())},
    };
    if (server_mode) {
        fields.append({QStringLiteral("MOD=SRV"), QString()});
        if (!record->local_ip.isEmpty())
            fields.append({QStringLiteral("IP="), record->local_ip});
        if (!record->incoming_port.isEmpty())
            fields.append({QStringLiteral("PORT="), record->incoming_port});
    }
    QString text;
    for (const auto &field : qAsConst(fields)) {
        // The server splits the message on commas: a value with a comma, a
        // quote or a control character would change the message's fields.
        if (!message_value_safe(field.second)) {
            if (refused)
                *refused = field.first + field.second;
            return false;
        }
        text += field.first + field.second + QLatin1Char(',');
    }
    text += QStringLiteral("TEST,\n");
    // The device and the server read 8-bit text in the Windows Cyrillic code page.
    message = device_bytes(text);
    message.append('\0');
    return true;
}

bool MainVEK::test_connection_attempts(int p, int sim, QString &result, QString &send_time)
{
    result = QStringLiteral("ERROR");
    send_time.clear();
    int state = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!test_pause(5000)) {
            module_close_profile(p);
            return false;
        }
        exchange_progress(false, 0);
        const int start = ring_write_index();
        if (!open_service(p, sim)) {
            if (!module_close_profile(p))
                return false;
            continue;
        }
        exchange_progress(false, 0);
        if (!wait_service_ready(p, start)) {
            if (!module_close_profile(p))
                return false;
            continue;
        }
        exchange_progress(false, 0);
        if (!test_pause(1000)) {
            module_close_profile(p);
            return false;
        }
        exchange_progress(false, 0);
        if (!service_state(p, state))
            return module_close_profile(p);
        if (state == 4)
            break;
        if (!module_close_profile(p))
            return false;
        exchange_progress(false, 0);
        if (!test_pause(5000))
            return false;
        exchange_progress(false, 0);
    }
    exchange_progress(false, 0);
    if (state != 4)
        return module_close_profile(p);

    result = QStringLiteral("OK");
    QByteArray message;
    QString refused;
    if (!build_test_message(sim, message, &refused)) {
        // A value that would change the message's fields is not sent. The
        // engineer learns which one, the service is closed, and the target
        // counts as failed: it never got its message.
        if (!refused.isEmpty())
            warning->show_message(warning_class::page_warning, tr("Error enter data!") + QLatin1Char(' ') + refused);
        result = QStringLiteral("ERROR");
        return module_close_profile(p);
    }
    int send_position = 0;
    if (!send_service_data(p, message, send_position)) {
        // The service stays open: the module did not take the data.
        if (!test_pause(1000)) {
            module_close_profile(p);
            return false;
        }
        return true;
    }
    exchange_progress(false, 0);
    QString time;
    receive_server_answer(p, send_position, time);
    send_time = time;
    exchange_progress(false, 0);
    test_pause(1000);
    exchange_progress(false, 0);
    return module_close_profile(p);
}

bool MainVEK::test_link_check()
{
    if (!connected() || !expect_service_mode()) {
        module_close_profile(0);
        return false;
    }
    return true;
}

bool MainVEK::test_client_mode(int sim)
{
    sim_state_record *record = test_report->sim_record(sim);
    if (!record)
        return false;
    const bool ufn = ui->checkBox_server1_uFN->isChecked();
    const bool server2 = ui->checkBox_server2_enable->isChecked();

    if (!module_internet_profile(sim, 0, 0))
        return false;
    exchange_progress(true, 3);
    record->server1_connected = QStringLiteral("ERROR");
    QString result = QStringLiteral("ERROR");
    QString time;
    const bool went_on = ufn ? test_connection_attempts(0, sim, result, time) : check_connection(0, sim, 0, result);
    if (!went_on && !test_link_check())
        return false;
    record->server1_connected = result;
    if (ufn)
        record->server1_send_time = time;

    exchange_progress(true, 4);
    if (!server2)
        return true;

    if (!module_internet_profile(sim, 1, 1))
        return false;
    exchange_progress(true, 5);
    record->server2_connected = QStringLiteral("ERROR");
    if (ufn) {
        const bool ok = test_connection_attempts(1, sim, result, time);
        record->server2_connected = result;
        if (!ok)
            return false;
        record->server2_send_time = time;
        return true;
    }
    if (!check_connection(1, sim, 1, result))
        return false;
    record->server2_connected = result;
    return true;
}

bool MainVEK::test_server_mode(int sim)
{
    sim_state_record *record = test_report->sim_record(sim);
    if (!record)
        return false;
    const bool monitoring = ui->checkBox_monitoring_by_uFN_brindoval->isChecked();
    QString result;
    QString time;

    if (!start_listener(sim) && !test_link_check())
        return false;
    exchange_progress(true, 4);

    // A profile that could not be set up does not skip its target: while the
    // link is up and the test runs, the target is tried all the same and
    // records what it reached.
    if (monitoring) {
        if (!module_internet_profile(sim, 5, 2) && !test_link_check())
            return false;
        exchange_progress(true, 5);
        record->monitoring_connected = QStringLiteral("ERROR");
        result = QStringLiteral("ERROR");
        if (!test_connection_attempts(5, sim, result, time) && !test_link_check())
            return false;
        record->monitoring_connected = result;
        record->monitoring_send_time = time;
    }
    exchange_progress(true, 6);

    // A ping server: its internet profile, then the connection through it.
    // False when the test cannot go on.
    const auto ping = [&](QString &connected, int profile, int service, int progress) {
        connected = QStringLiteral("ERROR");
        if (!module_internet_profile(sim, profile, service) && !test_link_check())
            return false;
        exchange_progress(true, progress);
        result = QStringLiteral("ERROR");
        if (!check_connection(profile, sim, service, result) && !test_link_check())
            return false;
        connected = result;
        return true;
    };
    if (ui->checkBox_server_ip_port_ping1->isChecked() && !ping(record->ping1_connected, 4, 3, 7))
        return false;
    exchange_progress(true, 8);
    if (ui->checkBox_server_ip_port_ping2->isChecked() && !monitoring && !ping(record->ping2_connected, 5, 4, 9))
        return false;
    exchange_progress(false, 0);
    module_close_profile(0);
    return true;
}
