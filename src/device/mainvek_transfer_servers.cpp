// Settings transfer: work mode, servers, connection checks, remote client and
// monitoring.
//
// The device has four server slots. The form shows server 1's reserve address
// in slot 2 and server 3's in slot 4, so the writes skip a server whose slot
// holds a reserve address and the reads fill both views from one slot. In
// server mode (work mode 1) the device accepts remote clients instead; the
// connection checks, the monitoring by a uFN-Brindoval server (slot 1), the
// SMS on an IP change and the remote-client rules belong to that mode.
#include "app/defaultsettings.h"
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <climits>
#include <cstring>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "device/transferhelpers.h"
#include "forms/ui_mainvek.h"

namespace {

// Terminator of a complete device answer. Every query made through ask() waits for it, so a reply
// that ends any other way counts as a failed read.
const char kOk[] = "OK\r\n";
constexpr int kCommandMsec = 1000;
// Pause between confirmed commands in the server-mode writes: monitoring, the SMS on an IP change
// and the remote-client rules.
constexpr int kPauseMsec = 200;

// Each field carries its own trailing comma, so fields can be joined in any number without
// tracking which is last. The commands built from them therefore end in ",\r", for example
// "at$serv2=enabled=off,\r".
QByteArray on_off_field(bool on)
{
    return on ? QByteArrayLiteral("on,") : QByteArrayLiteral("off,");
}

QByteArray number(int value)
{
    return int_text(value).toLatin1();
}

// Sends a query and copies its answer into `buffer` (size + 1 bytes, zeroed
// here). True when the answer ended with "OK\r\n" in time.
bool ask(MainVEK &w, const char *command, int msec, char *buffer, int size)
{
    // The extra byte stays zero behind the `size` bytes offered to query(), so the scans that stop
    // at a NUL have one to find even after a full answer. Callers must declare the array as size +
    // 1.
    std::memset(buffer, 0, size_t(size) + 1);
    // Taken before sending, so the search starts where this answer's first byte will land. Taken
    // afterwards, it could skip the start of a quick reply.
    const int from = w.ring_write_index();
    if (!w.send_command(command))
        return false;
    return w.query(msec, buffer, size, from, kOk) == 0;
}

// The position just after `label` in the answer, or -1 when it is missing.
int label_end(const char *buffer, int size, const char *label, int from = 0)
{
    int end = 0;
    // find_in_buffer() reports a missing label with 1 and otherwise leaves the end position in
    // `end`. Returning -1 keeps "missing" apart from a valid index.
    if (find_in_buffer(buffer, size, label, &end, from) == 1)
        return -1;
    return end;
}

// Callers pass the label together with its value and line end, such as "... = ON\r\n". False
// therefore means either another value or no such line, and a caller that must tell these apart
// has to test for both texts.
bool holds(const char *buffer, int size, const char *label)
{
    return label_end(buffer, size, label) >= 0;
}

// The bytes from `from` up to, not including, the first carriage return,
// stopping at the first NUL and before index `limit`. `*closed` tells
// whether the carriage return was reached.
QByteArray value_to_cr(const char *buffer, int limit, int from, bool *closed = nullptr)
{
    // `limit` is an index into the whole answer, not a length counted from `from`. With from = 18
    // and limit = 270, at most 252 bytes are taken.
    QByteArray value;
    int p = from;
    bool found = false;
    while (p < limit && buffer[p] != '\0') {
        if (buffer[p] == '\r') {
            found = true;
            break;
        }
        value.append(buffer[p]);
        ++p;
    }
    // A value cut short by a NUL or by the limit is still returned, so only a caller that passes
    // `closed` can tell it from a complete one.
    if (closed)
        *closed = found;
    return value;
}

void set_enabled(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(on);
}

} // namespace

// ---- writes -------------------------------------------------------------------

bool MainVEK::write_step_servers()
{
    // The form's choice decides the path here, not the mode the device is in at the moment.
    const int mode = ui->comboBox_work_mode->currentIndex();
    if (mode == 2)
        return true; // CSD only: neither servers nor remote clients
    if (!write_incoming_port())
        return false;
    // The && chain runs the four writes in order and stops at the first failure; whatever was
    // confirmed before it stays on the device.
    if (mode == 1)
        return write_connection_checks() && write_monitoring() && write_sms_on_ip_change()
            && write_remote_client();
    return write_client_servers();
}

bool MainVEK::write_incoming_port()
{
    // Outside server mode there is nothing to send, and true lets write_step_servers() call this
    // without testing the mode first.
    if (ui->comboBox_work_mode->currentIndex() != 1)
        return true;
    return send_confirmed(*this, "at$port=" + number(ui->spinBox_incoming_port->value()) + "\r");
}

bool MainVEK::write_client_servers()
{
    // Ascending order with a stop at the first failure. When server 1 has a reserve, its own pass
    // fills slot 2 and the pass for n = 2 then returns true without sending, so the reserve
    // address is not overwritten. Servers 3 and 4 work the same way.
    for (int n = 1; n <= 4; ++n) {
        if (!write_server(n))
            return false;
    }
    if (!write_read_timeout())
        return false;

    // The start ID matters only to a server that is not a uFN-Brindoval one,
    // and only to a slot that holds a server of its own.
    struct StartId
    {
        const char *prefix;
        bool send;
        QCheckBox *box;
    };
    // Server 1 has no enable box, so its uFN box alone decides. The conditions are read from the
    // form once, here, before any start ID is sent.
    const StartId start_ids[] = {
        {"at$serv1=", !ui->checkBox_server1_uFN->isChecked(), ui->checkBox_server1_add_start_message},
        {"at$serv2=",
         !ui->checkBox_server1_reserv->isChecked() && ui->checkBox_server2_enable->isChecked()
             && !ui->checkBox_server2_uFN->isChecked(),
         ui->checkBox_server2_add_start_message},
        {"at$serv3=", ui->checkBox_server3_enabled->isChecked() && !ui->checkBox_server3_uFN->isChecked(),
         ui->checkBox_server3_add_start_message},
        {"at$serv4=",
         !ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server4_enabled->isChecked()
             && !ui->checkBox_server4_uFN->isChecked(),
         ui->checkBox_server4_add_start_message},
    };
    for (const StartId &id : start_ids) {
        // A skipped slot gets no command, so the device keeps whatever start ID setting it had
        // there.
        if (!id.send)
            continue;
        const QByteArray command = QByteArray(id.prefix) + "start id "
            + (id.box->isChecked() ? QByteArrayLiteral("on\r") : QByteArrayLiteral("off\r"));
        if (!send_confirmed(*this, command))
            return false;
    }
    return true;
}

bool MainVEK::write_server(int n)
{
    // Pointers left null mark what a slot lacks: server 1 has no enable box, and servers 2 and 4
    // have no reserve. The code after the switch tests `enable` and `reserve` for null, so a new
    // case must set the reserve widgets and prefix together.
    QCheckBox *enable = nullptr;
    QCheckBox *ufn = nullptr;
    QCheckBox *enc = nullptr;
    QCheckBox *reserve = nullptr;
    QLineEdit *address = nullptr;
    QSpinBox *port = nullptr;
    QLineEdit *reserve_address = nullptr;
    QSpinBox *reserve_port = nullptr;
    const char *reserve_prefix = nullptr;

    switch (n) {
    case 1:
        ufn = ui->checkBox_server1_uFN;
        enc = ui->checkBox_server1_encups;
        reserve = ui->checkBox_server1_reserv;
        address = ui->lineEdit_ip_server1;
        port = ui->spinBox_port_server1;
        reserve_address = ui->lineEdit_ip_server1_reserv;
        reserve_port = ui->spinBox_port_server1_reserv;
        reserve_prefix = "at$server2 ip:port=";
        break;
    // Server 1 cannot be disabled, so its reserve box alone claims slot 2. Case 4 also tests
    // server 3's enable box, because a disabled server 3 returns before it sends a reserve address
    // and so leaves slot 4 free.
    case 2:
        // Slot 2 holds server 1's reserve address while that is on.
        if (ui->checkBox_server1_reserv->isChecked())
            return true;
        enable = ui->checkBox_server2_enable;
        ufn = ui->checkBox_server2_uFN;
        enc = ui->checkBox_server2_encups;
        address = ui->lineEdit_ip_server2;
        port = ui->spinBox_port_server2;
        break;
    case 3:
        enable = ui->checkBox_server3_enabled;
        ufn = ui->checkBox_server3_uFN;
        enc = ui->checkBox_server3_encups;
        reserve = ui->checkBox_server3_reserv;
        address = ui->lineEdit_ip_server3;
        port = ui->spinBox_port_server3;
        reserve_address = ui->lineEdit_ip_server3_reserv;
        reserve_port = ui->spinBox_port_server3_reserv;
        reserve_prefix = "at$server4 ip:port=";
        break;
    case 4:
        // Slot 4 holds server 3's reserve address while server 3 uses one.
        if (ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked())
            return true;
        enable = ui->checkBox_server4_enabled;
        ufn = ui->checkBox_server4_uFN;
        enc = ui->checkBox_server4_encups;
        address = ui->lineEdit_ip_server4;
        port = ui->spinBox_port_server4;
        break;
    default:
        return false;
    }

    // A slot without an enable box, which is server 1, counts as enabled.
    const bool enabled = !enable || enable->isChecked();
    const QByteArray prefix = "at$serv" + number(n) + "=";
    // Fields are added only where they apply. Server 3 with uFN on, encapsulation off and a
    // reserve gives "at$serv3=enabled=on,ufn=on,enc=off,reserve=on,\r"; when disabled it gives
    // just "at$serv3=enabled=off,\r". `enc` is sent only with uFN on.
    QByteArray flags = prefix;
    if (enable)
        flags += "enabled=" + on_off_field(enabled);
    if (enabled) {
        flags += "ufn=" + on_off_field(ufn->isChecked());
        if (ufn->isChecked())
            flags += "enc=" + on_off_field(enc->isChecked());
        if (reserve)
            flags += "reserve=" + on_off_field(reserve->isChecked());
    }
    flags += "\r";
    if (!send_confirmed(*this, flags))
        return false;
    // A disabled server ends here: its address and port are not sent, so edits to them in the form
    // do not reach the device.
    if (!enabled)
        return true;

    // The flags use the prefix "at$serv3=" but the address uses "at$server3 ip:port=", so `prefix`
    // cannot be reused here.
    const QByteArray address_prefix = "at$server" + number(n) + " ip:port=";
    if (!send_with_text(*this, address_prefix, device_bytes(address->text()), ":" + number(port->value()) + "\r"))
        return false;
    // The reserve address goes out under the next slot's number through `reserve_prefix`: server 1
    // writes "at$server2 ip:port=" and server 3 writes "at$server4 ip:port=".
    if (reserve && reserve->isChecked()) {
        if (!send_with_text(*this, reserve_prefix, device_bytes(reserve_address->text()),
                            ":" + number(reserve_port->value()) + "\r"))
            return false;
    }
    return true;
}

bool MainVEK::write_read_timeout()
{
    return send_confirmed(*this, "at$read timeout=" + number(ui->spinBox_read_timeout->value()) + "\r");
}

bool MainVEK::write_step_work_mode()
{
    // The combo indexes 0, 1 and 2 stand for client, server and CSD. read_work_mode() maps the
    // device's answer to the same numbers, so the two must change together.
    QByteArray command;
    switch (ui->comboBox_work_mode->currentIndex()) {
    case 0:
        command = "at$client\r";
        break;
    case 1:
        command = "at$server\r";
        break;
    case 2:
        command = "at$csd\r";
        break;
    default:
        break; // nothing chosen: nothing the device could confirm
    }
    return send_confirmed(*this, command);
}

bool MainVEK::write_connection_checks()
{
    if (ui->comboBox_work_mode->currentIndex() != 1)
        return true;

    struct Check
    {
        const char *name;
        QCheckBox *on;
        QLineEdit *address;
        QSpinBox *port;
        const char *default_host;
        int default_port;
    };
    // Each row ties a command name to its form fields and fallback target, and the loop below
    // builds the on, off, ip and port commands from that one name.
    const Check checks[] = {
        {"at$check connect1", ui->checkBox_server_ip_port_ping1, ui->lineEdit_ip_server_ping_1,
         ui->spinBox_port_server_ping_1, DefaultSettings::kPingTarget1, DefaultSettings::kPingPort1},
        {"at$check connect2", ui->checkBox_server_ip_port_ping2, ui->lineEdit_ip_server_ping_2,
         ui->spinBox_port_server_ping_2, DefaultSettings::kPingTarget2, DefaultSettings::kPingPort2},
    };
    for (const Check &check : checks) {
        const QByteArray name(check.name);
        // A check that is off sends nothing but the off command, so its address and port on the
        // device stay as they were.
        if (!check.on->isChecked()) {
            if (!send_confirmed(*this, name + " off\r"))
                return false;
            continue;
        }
        if (!send_confirmed(*this, name + " on\r"))
            return false;
        // An empty address is replaced in the form itself, so the user sees what is sent. The port
        // is replaced with it, even if one was entered, because host and port form one default
        // target.
        if (check.address->text().isEmpty()) {
            check.address->setText(QLatin1String(check.default_host));
            check.port->setValue(check.default_port);
        }
        if (!send_with_text(*this, name + " ip=", device_bytes(check.address->text()), "\r"))
            return false;
        if (!send_confirmed(*this, name + " port=" + number(check.port->value()) + "\r"))
            return false;
    }
    return true;
}

bool MainVEK::write_monitoring()
{
    if (ui->comboBox_work_mode->currentIndex() != 1)
        return true;
    // Switching monitoring off leaves server 1's flags, address and port on the device untouched.
    if (!ui->checkBox_monitoring_by_uFN_brindoval->isChecked())
        return send_confirmed(*this, "at$ufn monitoring off\r");

    if (!send_confirmed(*this, "at$ufn monitoring on\r"))
        return false;
    // The monitoring server is the device's server 1, always a uFN-Brindoval one.
    const QByteArray flags = QByteArrayLiteral("at$serv1=") + "ufn=" + "on," + "enc="
        + (ui->checkBox_server1_encups->isChecked() ? QByteArrayLiteral("on,\r") : QByteArrayLiteral("off,\r"));
    if (!send_confirmed(*this, flags))
        return false;

    QLineEdit *address = ui->lineEdit_ip_server1_monitoring;
    QSpinBox *port = ui->spinBox_port_server1_monitoring;
    // An empty monitoring address falls back to server 1's address. The form is filled in as well,
    // so it shows the address that is sent.
    if (address->text().isEmpty()) {
        address->setText(ui->lineEdit_ip_server1->text());
        port->setValue(ui->spinBox_port_server1->value());
    }
    if (port->value() == 0)
        port->setValue(ui->spinBox_port_server1->value());

    // Still empty here means that server 1's field was empty too.
    if (address->text().isEmpty()) {
        // Nowhere to monitor from: monitoring stays off.
        ui->checkBox_monitoring_by_uFN_brindoval->setChecked(false);
        // The on command has already been confirmed above, so the device has to be told off again;
        // clearing the box alone would leave the two disagreeing.
        return send_confirmed(*this, "at$ufn monitoring off\r");
    }

    const QByteArray address_text = device_bytes(address->text());
    const bool address_ok = address_text == "0.0.0.0"
        ? send_confirmed(*this, "at$server1 ip reset\r")
        : send_with_text(*this, "at$server1 ip=", address_text, "\r");
    if (!address_ok)
        return false;
    delay(kPauseMsec);
    const int server_port = ui->spinBox_port_server1->value();
    const QByteArray port_command = server_port == 0 ? QByteArrayLiteral("at$server1 port reset\r")
                                                     : "at$server1 port=" + number(server_port) + "\r";
    if (!send_confirmed(*this, port_command))
        return false;
    delay(kPauseMsec);
    return true;
}

bool MainVEK::write_sms_on_ip_change()
{
    if (ui->comboBox_work_mode->currentIndex() != 1)
        return true;
    if (ui->checkBox_send_sms_on_ip_change->isChecked()) {
        if (!send_confirmed(*this, "at$sms new ip on\r"))
            return false;
        delay(kPauseMsec);
        // The combo index is sent unchanged, so the first entry in the list is group 0. The group
        // is sent only while the SMS is on.
        return send_confirmed(*this, "at$ip group=" + number(ui->comboBox_phone_gpoup_ip_ch->currentIndex()) + "\r");
    }
    if (!send_confirmed(*this, "at$sms new ip off\r"))
        return false;
    delay(kPauseMsec);
    return true;
}

bool MainVEK::write_remote_client()
{
    if (ui->comboBox_work_mode->currentIndex() != 1)
        return true;

    // Each confirmed command gets a pause before the next one.
    auto step = [this](const QByteArray &command) {
        if (!send_confirmed(*this, command))
            return false;
        delay(kPauseMsec);
        return true;
    };
    auto step_text = [this](const QByteArray &head, const QByteArray &text) {
        if (!send_with_text(*this, head, text, "\r"))
            return false;
        delay(kPauseMsec);
        return true;
    };

    // Indexes 0, 1 and 2 match the modes that read_remote_client() recognises. Anything other than
    // 0 or 1 takes the IP branch, so a new mode needs its own case before the default.
    switch (ui->comboBox_connect_mode_remote_client->currentIndex()) {
    case 0:
        return step("at$all client connect\r");
    case 1:
        if (!step("at$ufn protocol connect\r"))
            return false;
        // The password is sent whether or not the login check is on; the login itself goes out
        // only after "at$login check on" has been confirmed.
        if (!step_text("at$remote password=", device_bytes(ui->lineEdit_remote_GPRS_password->text())))
            return false;
        if (ui->checkBox_GPRS_login_remote_client->isChecked())
            return step("at$login check on\r")
                && step_text("at$remote login=", device_bytes(ui->lineEdit_remote_GPRS_login->text()));
        return step("at$login check off\r");
    default: {
        if (!step("at$ip connect\r"))
            return false;
        QString ip = ui->lineEdit_ip_remote_client->text();
        ip.remove(QLatin1Char(' '));
        return step_text("at$remote ip=", device_bytes(ip));
    }
    }
}

// ---- reads --------------------------------------------------------------------

bool MainVEK::read_work_mode()
{
    constexpr int size = 500;
    char answer[size + 1];
    if (!ask(*this, "at$work mode?\r", kCommandMsec, answer, size))
        return false;
    // The label has two spaces after "Work". It must match the device's text byte for byte, or
    // each read of the mode fails.
    const int start = label_end(answer, size, "Work  mode = ");
    if (start < 0)
        return false;
    QByteArray value;
    // The loop stops before the newline and the line after it puts the newline back, so `value` is
    // the whole rest of the line. The answer \"Server\" with its quotes and CR LF then equals the
    // second text below and gives index 1.
    for (int p = start; p < size && answer[p] != '\0' && answer[p] != '\n'; ++p)
        value.append(answer[p]);
    value.append('\n');

    int index = -1;
    if (value == "\"Client\"\r\n")
        index = 0;
    else if (value == "\"Server\"\r\n")
        index = 1;
    else if (value == "\"CSD\"\r\n")
        index = 2;
    // An unknown mode name fails the read and leaves the combo as it was.
    if (index < 0)
        return false;
    // read_step_tcp_check() and read_step_server_mode() look at this combo to decide whether a
    // missing feature is an error, so this read has to come before them for that decision to
    // follow the device's mode.
    ui->comboBox_work_mode->setCurrentIndex(index);
    return true;
}

bool MainVEK::read_step_tcp_check()
{
    // All four slots are read in every mode, and one failure fails the step. read_monitoring()
    // later copies server 1's fields, so they must be filled by then.
    for (int n = 1; n <= 4; ++n) {
        if (!read_server_address(n))
            return false;
    }
    // False here means that the query failed or the port was too long. An answer without a port
    // line counts as success, and the check settings are then still read.
    if (read_incoming_port())
        return read_tcp_check_settings();
    // A device without an incoming port fails only a server-mode read.
    return ui->comboBox_work_mode->currentIndex() != 1;
}

bool MainVEK::read_server_address(int n)
{
    // Slots 2 and 4 each list two views, the server's own fields and the reserve fields of the
    // server before it, and both get the same value.
    QList<QLineEdit *> addresses;
    QList<QSpinBox *> ports;
    const char *command = nullptr;
    switch (n) {
    case 1:
        addresses = {ui->lineEdit_ip_server1};
        ports = {ui->spinBox_port_server1};
        command = "at$server1 ip:port?\r";
        break;
    case 2:
        addresses = {ui->lineEdit_ip_server2, ui->lineEdit_ip_server1_reserv};
        ports = {ui->spinBox_port_server2, ui->spinBox_port_server1_reserv};
        command = "at$server2 ip:port?\r";
        break;
    case 3:
        addresses = {ui->lineEdit_ip_server3};
        ports = {ui->spinBox_port_server3};
        command = "at$server3 ip:port?\r";
        break;
    case 4:
        addresses = {ui->lineEdit_ip_server4, ui->lineEdit_ip_server3_reserv};
        ports = {ui->spinBox_port_server4, ui->spinBox_port_server3_reserv};
        command = "at$server4 ip:port?\r";
        break;
    default:
        return false;
    }
    // Cleared before the query, so a failed read leaves blank fields rather than the previous
    // device's values.
    for (QLineEdit *edit : qAsConst(addresses))
        edit->setText(QString());
    for (QSpinBox *spin : qAsConst(ports))
        spin->setValue(0);

    constexpr int size = 300;
    constexpr int limit = 270; // the value is read no further than this
    char answer[size + 1];
    if (!ask(*this, command, kCommandMsec, answer, size))
        return false;
    const int start = label_end(answer, size, "IP/address:port = ");
    if (start < 0)
        return false;
    bool closed = false;
    const QByteArray value = value_to_cr(answer, limit, start, &closed);
    // Without its carriage return the port cannot be told complete.
    if (value.isEmpty() || !closed)
        return false;

    // The last colon separates the port, so an address that itself contains colons stays whole:
    // "host:5000" gives "host" and 5000.
    const int colon = value.lastIndexOf(':');
    QByteArray address;
    QByteArray port_text;
    if (colon >= 0) {
        address = value.left(colon);
        port_text = value.mid(colon + 1);
    } else {
        port_text = value.mid(1);
    }
    int port = 0;
    if (!port_text.isEmpty()) {
        // Five digits cover every TCP port, since the highest is 65535, and keep the number well
        // inside an int. A longer text or any character that is not a digit fails the read; an
        // empty port text gives 0.
        if (port_text.size() > 5)
            return false;
        for (const char c : port_text) {
            if (c < '0' || c > '9')
                return false;
        }
        port = digits_to_int(port_text.constData());
    }

    // The form is filled only after the whole value has passed its checks, so a rejected answer
    // never shows an address without its port.
    const QString address_text = device_text(address);
    for (QLineEdit *edit : qAsConst(addresses))
        edit->setText(address_text);
    for (QSpinBox *spin : qAsConst(ports))
        spin->setValue(port);
    return true;
}

bool MainVEK::read_incoming_port()
{
    ui->spinBox_incoming_port->setValue(0);
    constexpr int size = 200;
    char answer[size + 1];
    if (!ask(*this, "at$port?\r", kCommandMsec, answer, size))
        return false;
    // The leading line break ties the label to the start of a line, so "Port = " in the middle of
    // another line is not taken for it.
    const int start = label_end(answer, size, "\r\nPort = ");
    if (start < 0)
        return true; // no incoming port: it stays 0
    const QByteArray text = value_to_cr(answer, size, start);
    // The same five-digit bound as for a server's port: "12345" is converted, "123456" fails the
    // read.
    if (text.size() > 5)
        return false;
    ui->spinBox_incoming_port->setValue(digits_to_int(text.constData()));
    return true;
}

bool MainVEK::read_tcp_check_settings()
{
    constexpr int size = 500;
    char answer[size + 1];

    struct Check
    {
        const char *on_label;
        const char *address_label;
        QCheckBox *on;
        QLineEdit *address;
        QLabel *colon;
        QSpinBox *port;
    };
    const Check checks[] = {
        {"address 1 = ON\r\n", "   IP:port 1 = ", ui->checkBox_server_ip_port_ping1, ui->lineEdit_ip_server_ping_1,
         ui->label_port_server_ping_1_to_point, ui->spinBox_port_server_ping_1},
        {"address 2 = ON\r\n", "   IP:port 2 = ", ui->checkBox_server_ip_port_ping2, ui->lineEdit_ip_server_ping_2,
         ui->label_port_server_ping_2_to_point, ui->spinBox_port_server_ping_2},
    };
    // Fills one check from the answer after the block's heading.
    auto take = [&](const Check &check, int from) {
        // Works on whatever `answer` holds at the time of the call, so it must run before the next
        // query overwrites the buffer. A missing ON line counts as off, and the address, colon and
        // port widgets are greyed out to match.
        const bool on = label_end(answer, size, check.on_label, from) >= 0;
        check.on->setChecked(on);
        set_enabled({check.address, check.colon, check.port}, on);
        // The address line is required even when the check is off; without it the read fails after
        // the box has already been changed.
        const int start = label_end(answer, size, check.address_label, from);
        if (start < 0)
            return false;
        const QByteArray value = value_to_cr(answer, size, start);
        const int colon = value.indexOf(':');
        const QByteArray address = colon >= 0 ? value.left(colon) : value;
        const QByteArray port = colon >= 0 ? value.mid(colon + 1) : QByteArray();
        check.address->setText(device_text(address));
        check.port->setValue(digits_to_int(port.constData()));
        return true;
    };

    if (!ask(*this, "at$address1?\r", kCommandMsec, answer, size))
        return ui->comboBox_work_mode->currentIndex() != 1; // a device without the checks
    // An answer without the heading leaves the form's check fields unchanged and counts as
    // success, and the second check is not queried.
    int heading = label_end(answer, size, "Checking the TCP/IP connect: ");
    if (heading < 0)
        return true;
    if (!take(checks[0], heading))
        return false;

    // The buffer still holds the first answer and is cleared so that nothing of it can match
    // below. These are the steps of ask() with a 100 ms wait added between sending and reading.
    std::memset(answer, 0, sizeof answer);
    const int from = ring_write_index();
    if (!send_command("at$address2?\r"))
        return false;
    delay(100);
    if (query(kCommandMsec, answer, size, from, kOk) != 0)
        return false;
    // The device has already shown the heading for the first check, so its absence here is a
    // failure, unlike above.
    heading = label_end(answer, size, "Checking the TCP/IP connect: ");
    if (heading < 0)
        return false;
    return take(checks[1], heading);
}

bool MainVEK::read_step_server_mode()
{
    // When monitoring cannot be read, the SMS and remote-client reads are skipped as well; in
    // client or CSD mode that still counts as success.
    if (!read_monitoring())
        return ui->comboBox_work_mode->currentIndex() != 1; // a device without monitoring
    if (!read_sms_on_ip_change())
        return false;
    return read_remote_client();
}

bool MainVEK::read_monitoring()
{
    constexpr int size = 200;
    char answer[size + 1];
    if (!ask(*this, "at$ufn monitoring?\r", 500, answer, size))
        return false;
    const bool on = holds(answer, size, "Monitoring by uFN-Brindoval = ON\r\n");
    ui->checkBox_monitoring_by_uFN_brindoval->setChecked(on);
    ui->groupBox_uFN_brindoval_monitoring->setEnabled(on);
    // Without the address line the on/off state has been taken over, but the monitoring address
    // and port keep what the form showed.
    if (!holds(answer, size, "   IP:port uFN-Brindoval = "))
        return true;
    // The monitoring server is server 1, which the server read has just filled.
    ui->lineEdit_ip_server1_monitoring->setText(ui->lineEdit_ip_server1->text());
    ui->spinBox_port_server1_monitoring->setValue(ui->spinBox_port_server1->value());
    return true;
}

bool MainVEK::read_sms_on_ip_change()
{
    constexpr int size = 200;
    char answer[size + 1];
    if (!ask(*this, "at$sms new ip?\r", kCommandMsec, answer, size))
        return false;
    // Anything but the exact ON line clears the box, including an answer that lacks the line
    // altogether.
    ui->checkBox_send_sms_on_ip_change->setChecked(holds(answer, size, "SMS on IP change = ON\r\n"));
    return true;
}

bool MainVEK::read_remote_client()
{
    constexpr int size = 500;
    char answer[size + 1];
    // The text of a labelled line, or false when the label is missing.
    auto line_value = [&](const char *label, QString *out) {
        // Reads the answer of the latest query, because the four queries below share one buffer.
        // Each value must be taken out before the next ask() clears it.
        const int start = label_end(answer, size, label);
        if (start < 0)
            return false;
        *out = device_text(value_to_cr(answer, size, start));
        return true;
    };

    if (!ask(*this, "at$remote client connect?\r", kCommandMsec, answer, size))
        return false;
    int mode = -1;
    if (holds(answer, size, "Connect mode: All clients\r\n"))
        mode = 0;
    else if (holds(answer, size, "Connect mode: By uFN-protocol\r\n"))
        mode = 1;
    else if (holds(answer, size, "Connect mode: IP remote client\r\n"))
        mode = 2;
    // The combo is left alone, and the login, password and IP are not asked for.
    if (mode < 0)
        return true; // a device without remote-client rules
    ui->comboBox_connect_mode_remote_client->setCurrentIndex(mode);

    QString value;
    // Login, password and IP are read whatever the connect mode, so the form is complete if the
    // user switches modes. Each answer must carry its label, or the read stops with the earlier
    // fields already filled.
    if (!ask(*this, "at$login remote client?\r", kCommandMsec, answer, size))
        return false;
    const bool login_check = holds(answer, size, "   Authentication by GPRS login = ON\r\n");
    ui->checkBox_GPRS_login_remote_client->setChecked(login_check);
    ui->lineEdit_remote_GPRS_login->setEnabled(login_check);
    if (!line_value("   Remote client: GPRS login = ", &value))
        return false;
    ui->lineEdit_remote_GPRS_login->setText(value);

    if (!ask(*this, "at$password remote client?\r", kCommandMsec, answer, size))
        return false;
    if (!line_value("   Remote client: GPRS password = ", &value))
        return false;
    ui->lineEdit_remote_GPRS_password->setText(value);

    if (!ask(*this, "at$ip remote client?\r", kCommandMsec, answer, size))
        return false;
    if (!line_value("Remote client: IP = ", &value))
        return false;
    ui->lineEdit_ip_remote_client->setText(value);
    return true;
}

bool MainVEK::read_server_settings()
{
    struct OnOff
    {
        const char *label;
        QList<QCheckBox *> boxes;
    };
    // Sends a settings query and reads its on/off lines in turn.
    auto read_flags = [this](const char *command, const QList<OnOff> &lines) {
        // The index is taken before sending and passed to the read of each line, so all of them
        // refer to the answer of this one command and not to an older one with the same wording.
        const int from = ring_write_index();
        if (!send_command(command))
            return false;
        for (const OnOff &line : lines) {
            bool on = false;
            if (!read_on_off(line.label, "ON\r\n", "OFF\r\n", &on, from))
                return false;
            // One line may drive several boxes: server 1's encapsulation sets both its own box and
            // the one in the monitoring group. If a later line fails, the boxes set so far keep
            // their new state.
            for (QCheckBox *box : line.boxes)
                box->setChecked(on);
        }
        return true;
    };

    // Server 1 has no enabled line. Several labels repeat across the four queries, so each server
    // needs its own query for its values to reach the right boxes.
    if (!read_flags("at$set serv1?\r",
                    {{"Work with uFN-Brindoval = ", {ui->checkBox_server1_uFN}},
                     {"Encapsulation protocol = ", {ui->checkBox_server1_encups, ui->checkBox_monitoring_encups}},
                     {"Reserve = ", {ui->checkBox_server1_reserv}}}))
        return false;
    if (!read_flags("at$set serv2?\r",
                    {{"Server 2: ", {ui->checkBox_server2_enable}},
                     {"Work with uFN-Brindoval = ", {ui->checkBox_server2_uFN}},
                     {"Encapsulation protocol = ", {ui->checkBox_server2_encups}}}))
        return false;
    if (!read_flags("at$set serv3?\r",
                    {{"Server 3: ", {ui->checkBox_server3_enabled}},
                     {"Work with uFN-Brindoval = ", {ui->checkBox_server3_uFN}},
                     {"Encapsulation protocol = ", {ui->checkBox_server3_encups}},
                     {"Reserve = ", {ui->checkBox_server3_reserv}}}))
        return false;
    if (!read_flags("at$set serv4?\r",
                    {{"Server 4: ", {ui->checkBox_server4_enabled}},
                     {"Work with uFN-Brindoval = ", {ui->checkBox_server4_uFN}},
                     {"Encapsulation protocol = ", {ui->checkBox_server4_encups}}}))
        return false;

    constexpr int size = 300;
    char answer[size + 1];
    if (!ask(*this, "at$id settings?\r", kCommandMsec, answer, size))
        return false;
    ui->checkBox_server1_add_start_message->setChecked(false);
    QCheckBox *const start_ids[4] = {ui->checkBox_server1_add_start_message, ui->checkBox_server2_add_start_message,
                                     ui->checkBox_server3_add_start_message, ui->checkBox_server4_add_start_message};
    // The answer must state on or off for all four servers. For n = 2 the text sought is "Server
    // 2: ID = on\r\n" or its off form, and the box is start_ids[1]; a server with neither fails
    // the read.
    for (int n = 1; n <= 4; ++n) {
        const QByteArray label = "Server " + number(n) + ": ";
        if (holds(answer, size, QByteArray(label + "ID = on\r\n").constData()))
            start_ids[n - 1]->setChecked(true);
        else if (holds(answer, size, QByteArray(label + "ID = off\r\n").constData()))
            start_ids[n - 1]->setChecked(false);
        else
            return false;
    }

    if (!ask(*this, "at$read timeout?\r", kCommandMsec, answer, size))
        return false;
    const int start = label_end(answer, size, "Read time out, mks = ");
    if (start < 0)
        return false;
    // A 64-bit sum checked after each digit cannot overflow: it is at most INT_MAX before the next
    // digit is added. "1500" builds up as 1, 15, 150, 1500.
    qint64 value = 0;
    bool fits = true;
    for (int p = start; p < size && answer[p] >= '0' && answer[p] <= '9'; ++p) {
        value = value * 10 + (answer[p] - '0');
        // "2147483647" still fits, while "2147483648" stops the loop and puts 0 in the form
        // instead of a wrapped number. No digits at all also gives 0, and neither case fails the
        // read.
        if (value > INT_MAX) {
            fits = false;
            break;
        }
    }
    ui->spinBox_read_timeout->setValue(fits ? int(value) : 0);
    return true;
}
