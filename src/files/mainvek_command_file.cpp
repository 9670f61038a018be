// The command file: the settings of the form as framed device commands, written
// beside every saved settings file. Each section builder reads its page of the
// form and nothing else; the framing lives in files/commandfile.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtGlobal>

#include "app/devicemodels.h"
#include "app/mainvek.h"
#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "dialogs/add_operator_class.h"
#include "files/commandfile.h"
#include "forms/ui_mainvek.h"

namespace {

// These values are item indexes of comboBox_work_mode, compared straight with currentIndex().
// Reordering the items of that box changes the mode that is sent. An index of -1 (no current item)
// matches none of the three, so no mode command is written.
const int ClientMode = 0;
const int ServerMode = 1;
const int CsdOnlyMode = 2;

QString on_off(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Takes value() and not the displayed text, so a prefix, a suffix or a special-value text of the
// spin box does not get into the command.
QString number(const QSpinBox *box)
{
    return int_text(box->value());
}

// "address:port" of a server row.
QString address(const QLineEdit *ip, const QSpinBox *port)
{
    // The typed text is joined as it stands, without any check here. The section builders pass the
    // edit's object name to add() along with such a command, so that a refused value can be named
    // by its field.
    return ip->text() + QStringLiteral(":") + number(port);
}

// Hour without a leading zero, as the "H" hour edits show it.
QString hour_text(const QTimeEdit *edit)
{
    // Example: 07:05 gives "7". Commands that need two digits go through padded_hour instead.
    return int_text(edit->time().hour());
}

// Hour in two digits.
QString padded_hour(const QTimeEdit *edit)
{
    // Example: 7 becomes "07" and 0 becomes "00", while 17 stays as it is.
    const QString h = hour_text(edit);
    return h.size() == 1 ? QStringLiteral("0") + h : h;
}

// Minute in two digits, as the "mm" minute edits show it.
QString minute_text(const QTimeEdit *edit)
{
    return edit->time().toString(QStringLiteral("mm"));
}

// Turns the out parameter of hex_words_text into a return value, so that the result can stand
// inside a command expression.
QString hex_text(const QString &text)
{
    QString out;
    hex_words_text(text, out);
    return out;
}

// The device's function number that a GPIO function item starts with: the item
// text before its first ":". An item that does not start with digits and ":"
// (or no current item) gives no number.
QString function_code(const QComboBox *box)
{
    // With no current item the text is empty, indexOf gives -1, and the function leaves through
    // the test below.
    const QString text = box->currentText();
    const int colon = text.indexOf(QChar(':'));
    // Covers both a missing colon (-1) and a colon as the first character (0); in either case
    // there is no number in front of it.
    if (colon <= 0)
        return QString();
    const QString code = text.left(colon);
    // The comparison admits the ASCII digits 0 to 9 and nothing else, unlike QChar::isDigit, which
    // also accepts the digits of other scripts. Example: "15:abc" gives "15", while "15 :abc"
    // gives no number because of the blank.
    for (const QChar c : code)
        if (c < QChar('0') || c > QChar('9'))
            return QString();
    return code;
}

// Whether a server slot takes part: slot 2 is taken by server 1's reserve, and
// slot 4 by server 3's reserve while server 3 is enabled.
bool server_in_use(const Ui_MainVEK *ui, int server)
{
    // Several builders ask this function, so a slot is skipped or sent alike in all of them. A
    // change here affects the start message, wake-up and ring group commands as well as the
    // address of slot 4.
    switch (server) {
    case 1:
        return true;
    case 2:
        return !ui->checkBox_server1_reserv->isChecked() && ui->checkBox_server2_enable->isChecked();
    case 3:
        return ui->checkBox_server3_enabled->isChecked();
    case 4:
        return ui->checkBox_server4_enabled->isChecked()
               && !(ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked());
    }
    // Reached for a number outside 1 to 4; the loops of the builders stay within that range.
    return false;
}

// `server` counts from 1 and is used as an array index without a check, so it must be 1 to 4.
const QCheckBox *server_ufn_box(const Ui_MainVEK *ui, int server)
{
    const QCheckBox *boxes[] = {ui->checkBox_server1_uFN, ui->checkBox_server2_uFN,
                                ui->checkBox_server3_uFN, ui->checkBox_server4_uFN};
    return boxes[server - 1];
}

// Same precondition as server_ufn_box: `server` is 1 to 4, and the boxes stand in the order of the
// servers.
const QCheckBox *server_start_message_box(const Ui_MainVEK *ui, int server)
{
    const QCheckBox *boxes[] = {ui->checkBox_server1_add_start_message, ui->checkBox_server2_add_start_message,
                                ui->checkBox_server3_add_start_message, ui->checkBox_server4_add_start_message};
    return boxes[server - 1];
}

// Example: 2 gives "at$serv2=", and the caller appends the rest. The server addresses use a
// different command word, "at$server2 ip:port=", and are not built from this prefix.
QString serv_prefix(int server)
{
    return QStringLiteral("at$serv") + int_text(server) + QStringLiteral("=");
}

// "ufn=on,enc=on," / "ufn=on,enc=off," / "ufn=off,".
QString ufn_field(const QCheckBox *ufn, const QCheckBox *enc)
{
    // The encryption box is ignored while uFN is off. The comma at the end belongs to the field,
    // so that callers can join fields without separators of their own.
    if (!ufn->isChecked())
        return QStringLiteral("ufn=off,");
    return QStringLiteral("ufn=on,enc=") + on_off(enc->isChecked()) + QStringLiteral(",");
}

// Follows ufn_field in the commands of servers 1 and 3. Example: uFN on, encryption off and
// reserve on give "at$serv1=ufn=on,enc=off,reserve=on,".
QString reserve_field(const QCheckBox *reserve)
{
    return QStringLiteral("reserve=") + on_off(reserve->isChecked()) + QStringLiteral(",");
}

// `rest` holds the ready-made fields that follow the state. They are dropped for a disabled
// server: server 4 switched off gives just "at$serv4=enabled=off,", whatever its other boxes show.
QString enabled_field(const QCheckBox *enable, const QString &rest)
{
    if (!enable->isChecked())
        return QStringLiteral("enabled=off,");
    return QStringLiteral("enabled=on,") + rest;
}

// The widgets of one GPIO line, borrowed from the form and not owned. The structure is filled by
// position in the GPIO1 and GPIO2 builders, and many neighbouring members have the same type, so a
// changed order of members still compiles but reads the wrong boxes. Change the member order and
// both initialisers together.
struct GpioWidgets
{
    // The number that is written into the commands: 1 or 2.
    int line;
    QComboBox *direction;
    QComboBox *pull_up;
    QComboBox *invert;
    QComboBox *save_state;
    QComboBox *trigger;
    // Read when the line is not inverted and the trigger box is on an item other than the first; 0
    // means a pulse without a given length.
    QSpinBox *pulse;
    QComboBox *input_function;
    QComboBox *output_function;
    QComboBox *choice_server;
    // Sent for an input whose function code is 15.
    QSpinBox *count;
    // Sent as hexadecimal text, together with the phone group, for an input whose function code is
    // 10.
    QLineEdit *sms_text;
    QComboBox *phone_group;
    // Sent as the absence time of an output whose function code begins with 6.
    QSpinBox *active_channel;
};

// "trig", "pulse" or "pulse=" and the pulse length.
QString trigger_field(const QComboBox *trigger, const QSpinBox *pulse)
{
    // An index other than 0 selects the pulse form, and its length is added when it is above 0.
    // Example: a length of 5 gives "pulse=5", a length of 0 gives "pulse". There is no comma at
    // the end here, unlike the other fields.
    if (trigger->currentIndex() == 0)
        return QStringLiteral("trig");
    if (pulse->value() > 0)
        return QStringLiteral("pulse=") + number(pulse);
    return QStringLiteral("pulse");
}

// Index 1 switches the memory off; index 0, and also a box without a current item, gives "mem
// on,".
QString memory_field(const QComboBox *save_state)
{
    return save_state->currentIndex() == 1 ? QStringLiteral("mem off,") : QStringLiteral("mem on,");
}

void gpio_section(const GpioWidgets &g, CommandSection &s)
{
    const QString n = int_text(g.line);
    // Index 1 is output; any other index, -1 included, is treated as input.
    const bool output = g.direction->currentIndex() == 1;
    const bool invert = g.invert->currentIndex() == 0;
    const QString d = output ? QStringLiteral("output,") : QStringLiteral("input,");
    // Pieces of the command that do not apply stay empty and so drop out when it is joined: the
    // pull direction is filled for an inverted line, the memory and trigger pieces for a normal
    // one.
    QString p, i, m, t;
    if (invert) {
        i = QStringLiteral("inv,");
        p = g.pull_up->currentIndex() == 0 ? QStringLiteral("pull up,") : QStringLiteral("pull down,");
    } else {
        i = QStringLiteral("norm,");
        m = memory_field(g.save_state);
        t = trigger_field(g.trigger, g.pulse);
    }
    // The code comes from the function list of the chosen direction; the selection in the other
    // list is ignored. An item without a leading number leaves the value after "setting in=" or
    // "setting out=" empty.
    const QString code = function_code(output ? g.output_function : g.input_function);
    const QString setting = (output ? QStringLiteral("setting out=") : QStringLiteral("setting in=")) + code;
    s.add(QStringLiteral("at$gpio") + n + QStringLiteral("=") + d + p + i + m + t + QStringLiteral(",") + setting);
    // The server choice goes out for an input with any function code, and the index of the box
    // itself is the number sent.
    if (!output) {
        s.add(QStringLiteral("at$gp") + n + QStringLiteral(" choice serv=") + int_text(g.choice_server->currentIndex()));
        if (code == QLatin1String("15"))
            s.add(QStringLiteral("at$count") + n + QStringLiteral(" t=") + number(g.count));
        // The codes are compared as text, so just "10" matches and a longer code such as "100"
        // does not.
        if (code == QLatin1String("10")) {
            s.add(QStringLiteral("at$sms=gpio") + n + QStringLiteral("=") + hex_text(g.sms_text->text()));
            s.add(QStringLiteral("at$gpio") + n + QStringLiteral(" group=") + int_text(g.phone_group->currentIndex()));
        }
    } else if (code.startsWith(QChar('6'))) {
        // The test looks at the first character alone, so "6" and "61" both lead here.
        s.add(QStringLiteral("at$gpio") + n + QStringLiteral("=absence time=") + number(g.active_channel));
    }
}

// The call behaviour word of a server's two call boxes.
QString call_word(const QCheckBox *disconnect_on_call, const QCheckBox *connect_on_call)
{
    const bool off = disconnect_on_call->isChecked();
    const bool on = connect_on_call->isChecked();
    // The case of both boxes must come first: the tests after it look at one box each and would
    // otherwise catch it.
    if (off && on)
        return QStringLiteral("wait call en");
    if (off)
        return QStringLiteral("wait call start");
    if (on)
        return QStringLiteral("wait call stop");
    return QStringLiteral("wait call dis");
}

// Finds a widget by its object name, at any depth below the central widget. The result is null
// when no child has both that name and that type, so callers must check it. Names are put together
// at run time, so the compiler does not notice a renamed widget.
template <typename T>
T *form_child(const Ui_MainVEK *ui, const QString &name)
{
    return ui->centralWidget->findChild<T *>(name);
}

// The field of wake-up time `k` of server `n`: "off," or day field, padded hour,
// ":", minutes and ",".
QString wake_up_field(const Ui_MainVEK *ui, int n, int k)
{
    // Example: time 2 of server 3 gives the suffix "2_server3", and so the check box
    // "checkBox_time2_server3".
    const QString suffix = int_text(k) + QStringLiteral("_server") + int_text(n);
    const QCheckBox *used = form_child<QCheckBox>(ui, QStringLiteral("checkBox_time") + suffix);
    const QComboBox *day = form_child<QComboBox>(ui, QStringLiteral("comboBox_time") + suffix);
    const QTimeEdit *hh = nullptr;
    const QTimeEdit *mm = nullptr;
    // The hour and minute edits for time 1 of server 1 carry no suffix in their names and are
    // taken directly. Its check box and day box are still looked up by the suffix "1_server1".
    // gprs_file_section_wait reads the same two edits for its stop time.
    if (n == 1 && k == 1) {
        hh = ui->timeEdit_hh_wake_up;
        mm = ui->timeEdit_mm_wake_up;
    } else {
        hh = form_child<QTimeEdit>(ui, QStringLiteral("timeEdit_hh_wake_up") + suffix);
        mm = form_child<QTimeEdit>(ui, QStringLiteral("timeEdit_mm_wake_up") + suffix);
    }
    // A widget that was not found counts like an unticked time, so the command keeps its five
    // fields and no null pointer is used.
    if (!used || !day || !hh || !mm || !used->isChecked())
        return QStringLiteral("off,");
    return schedule_day_text(day->currentIndex()) + padded_hour(hh) + QStringLiteral(":") + minute_text(mm)
           + QStringLiteral(",");
}

} // namespace

// Hands a built section to the caller and notes what it had to leave out; the
// save names those to the engineer and writes nothing.
static bool finish_section(const CommandSection &section, QString &out, QStringList &refused)
{
    // The text replaces what `out` held, while the refused fields are added to those of the
    // sections built before. build_command_file empties that list before the first builder runs.
    out = section.text();
    refused << section.refused();
    // The result is true even when fields were refused. Whether the file may be written is decided
    // from the collected list, not from this value.
    return true;
}

// Gives the access data of the operator chosen for a SIM; any `sim` other than 1 means SIM 2. On
// false the three strings are left as they were, and the caller sends no profile commands for that
// SIM.
bool MainVEK::command_file_sim_profile(int sim, QString &apn, QString &password, QString &user) const
{
    // The operator box's index is the index of the chosen record of the
    // operator list: item 0 is "Without operator" (no profile is sent) and the
    // item after the last record offers to add one, naming no record.
    const QComboBox *box = sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2;
    const int index = box->currentIndex();
    // An index of 0 or below covers both "Without operator" and a box with no current item (-1).
    // The record count shuts out the item after the last record: with 5 records counted, index 5
    // is rejected. The size of the buffer is tested as well, because it is a separate value from
    // the count and at() needs an index within it.
    if (!add_operator || index <= 0 || index >= add_operator->operator_count
        || index >= add_operator->buf_operator.size())
        return false;
    const operator_record &record = add_operator->buf_operator.at(index);
    apn = record.apn;
    password = record.password;
    user = record.user;
    return true;
}

// Sends SIM profiles, roaming, the server settings of the chosen mode, the command that selects
// the mode, and last the start message state of the client's servers. In CSD mode the server
// settings are left out.
bool MainVEK::gprs_file_section_servers(QString &out)
{
    CommandSection s;
    const int mode = ui->comboBox_work_mode->currentIndex();

    for (int sim = 1; sim <= 2; ++sim) {
        QString apn, password, user;
        if (!command_file_sim_profile(sim, apn, password, user))
            continue;
        const QString head = QStringLiteral("at$sim") + int_text(sim);
        // A profile is chosen through the operator box, so that box is the field named for all
        // three commands. If more than one of them is refused, the repeated name is removed in
        // build_command_file.
        const QString field = (sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2)->objectName();
        s.add(head + QStringLiteral(" apn=") + apn, field);
        s.add(head + QStringLiteral(" password=") + password, field);
        s.add(head + QStringLiteral(" user=") + user, field);
    }
    s.add_on_off(QStringLiteral("at$sim1 roam"), ui->checkBox_roaming_sim1->isChecked());
    s.add_on_off(QStringLiteral("at$sim2 roam"), ui->checkBox_roaming_sim2->isChecked());

    // Built once for two uses: client mode sends it in any case, server mode just while uFN
    // monitoring is on.
    const QString read_timeout = QStringLiteral("at$read timeout=") + number(ui->spinBox_read_timeout);
    if (mode == ClientMode) {
        const bool reserve1 = ui->checkBox_server1_reserv->isChecked();
        const bool reserve3 = ui->checkBox_server3_reserv->isChecked();
        const bool enabled3 = ui->checkBox_server3_enabled->isChecked();
        s.add(QStringLiteral("at$serv1=") + ufn_field(ui->checkBox_server1_uFN, ui->checkBox_server1_encups)
              + reserve_field(ui->checkBox_server1_reserv));
        // With the reserve of server 1 on, slot 2 belongs to that reserve. It then gets no
        // settings of its own here, just the reserve address further down.
        if (!reserve1)
            s.add(QStringLiteral("at$serv2=")
                  + enabled_field(ui->checkBox_server2_enable,
                                  ufn_field(ui->checkBox_server2_uFN, ui->checkBox_server2_encups)));
        // Server 3 is described even when it is disabled, as "at$serv3=enabled=off,"; the reserve
        // field disappears together with the rest.
        s.add(QStringLiteral("at$serv3=")
              + enabled_field(ui->checkBox_server3_enabled,
                              ufn_field(ui->checkBox_server3_uFN, ui->checkBox_server3_encups)
                                  + reserve_field(ui->checkBox_server3_reserv)));
        // The reserve of server 3 takes slot 4 only while server 3 itself is enabled. With the
        // reserve ticked but server 3 off, slot 4 is still described by its own boxes.
        if (!(reserve3 && enabled3))
            s.add(QStringLiteral("at$serv4=")
                  + enabled_field(ui->checkBox_server4_enabled,
                                  ufn_field(ui->checkBox_server4_uFN, ui->checkBox_server4_encups)));

        s.add(QStringLiteral("at$server1 ip:port=") + address(ui->lineEdit_ip_server1, ui->spinBox_port_server1),
              ui->lineEdit_ip_server1->objectName());
        // Slot 2 gets one address at most: the reserve of server 1 comes first, then server 2's
        // own address if it is enabled. With neither, no address is sent for it.
        if (reserve1)
            s.add(QStringLiteral("at$server2 ip:port=")
                  + address(ui->lineEdit_ip_server1_reserv, ui->spinBox_port_server1_reserv),
              ui->lineEdit_ip_server1_reserv->objectName());
        else if (ui->checkBox_server2_enable->isChecked())
            s.add(QStringLiteral("at$server2 ip:port=") + address(ui->lineEdit_ip_server2, ui->spinBox_port_server2),
              ui->lineEdit_ip_server2->objectName());
        if (enabled3) {
            s.add(QStringLiteral("at$server3 ip:port=") + address(ui->lineEdit_ip_server3, ui->spinBox_port_server3),
              ui->lineEdit_ip_server3->objectName());
            // The reserve address of server 3 is sent as the address of slot 4.
            if (reserve3)
                s.add(QStringLiteral("at$server4 ip:port=")
                      + address(ui->lineEdit_ip_server3_reserv, ui->spinBox_port_server3_reserv),
              ui->lineEdit_ip_server3_reserv->objectName());
        }
        // This is false whenever the reserve address above was sent, so slot 4 cannot get two
        // addresses.
        if (server_in_use(ui, 4))
            s.add(QStringLiteral("at$server4 ip:port=") + address(ui->lineEdit_ip_server4, ui->spinBox_port_server4),
              ui->lineEdit_ip_server4->objectName());
        s.add(read_timeout);
    } else if (mode == ServerMode) {
        s.add(QStringLiteral("at$port=") + number(ui->spinBox_incoming_port));
        s.add_on_off(QStringLiteral("at$check connect1"), ui->checkBox_server_ip_port_ping1->isChecked());
        // The on or off state goes out in both cases, the address to check just when the check is
        // on. The second check works the same way.
        if (ui->checkBox_server_ip_port_ping1->isChecked())
            s.add(QStringLiteral("at$check connect1 ip:port=")
                  + address(ui->lineEdit_ip_server_ping_1, ui->spinBox_port_server_ping_1),
              ui->lineEdit_ip_server_ping_1->objectName());
        s.add_on_off(QStringLiteral("at$check connect2"), ui->checkBox_server_ip_port_ping2->isChecked());
        if (ui->checkBox_server_ip_port_ping2->isChecked())
            s.add(QStringLiteral("at$check connect2 ip:port=")
                  + address(ui->lineEdit_ip_server_ping_2, ui->spinBox_port_server_ping_2),
              ui->lineEdit_ip_server_ping_2->objectName());
        const bool monitoring = ui->checkBox_monitoring_by_uFN_brindoval->isChecked();
        s.add_on_off(QStringLiteral("at$ufn monitoring"), monitoring);
        if (monitoring) {
            // Monitoring uses slot 1 with uFN fixed to on, so the uFN box of server 1 is not
            // asked. The encryption box is the one that client mode uses too, but the address
            // comes from the monitoring fields.
            s.add(QStringLiteral("at$serv1=ufn=on,enc=") + on_off(ui->checkBox_server1_encups->isChecked())
                  + QStringLiteral(","));
            s.add(QStringLiteral("at$server1 ip:port=")
                  + address(ui->lineEdit_ip_server1_monitoring, ui->spinBox_port_server1_monitoring),
              ui->lineEdit_ip_server1_monitoring->objectName());
            s.add(read_timeout);
        }
    }

    // There is no default: an index outside the three modes writes no mode command.
    switch (mode) {
    case ClientMode:
        s.add(QStringLiteral("at$client"));
        break;
    case ServerMode:
        s.add(QStringLiteral("at$server"));
        break;
    case CsdOnlyMode:
        s.add(QStringLiteral("at$csd"));
        break;
    }

    if (mode == ClientMode) {
        for (int server = 1; server <= 4; ++server) {
            // The start message state concerns servers in use that work without uFN; the others
            // are passed over. gprs_file_section_connection applies the same test before it sends
            // the text, so the two must stay in step.
            if (!server_in_use(ui, server) || server_ufn_box(ui, server)->isChecked())
                continue;
            s.add(serv_prefix(server) + QStringLiteral("start id ")
                  + on_off(server_start_message_box(ui, server)->isChecked()));
        }
    }
    return finish_section(s, out, command_file_refused);
}

// Builds the connection page: reconnecting, SMS on errors, access of remote clients in server
// mode, network band, and the start message in client mode.
bool MainVEK::gprs_file_section_connection(QString &out)
{
    CommandSection s;
    const int mode = ui->comboBox_work_mode->currentIndex();
    // In CSD mode the section is empty. build_command_file still puts the empty text in the list,
    // so the sections after it keep their places.
    if (mode == CsdOnlyMode)
        return finish_section(s, out, command_file_refused);

    s.add(QStringLiteral("at$reconnect=") + number(ui->spinBox_reconnect));
    s.add(QStringLiteral("at$connect error=") + number(ui->spinBox_error_connect));
    const bool gprs_sms = ui->checkBox_send_sms_gprs->isChecked();
    // The timeout and the phone group go out just with the SMS switched on; the state itself is
    // sent either way.
    if (gprs_sms)
        s.add(QStringLiteral("at$sms gprs timeout=") + number(ui->spinBox_time_out_sms_gprs));
    s.add_on_off(QStringLiteral("at$sms gprs state"), gprs_sms);
    if (gprs_sms)
        s.add(QStringLiteral("at$err group=") + int_text(ui->comboBox_phone_gpoup_gprs_error->currentIndex()));

    if (mode == ServerMode) {
        const bool new_ip = ui->checkBox_send_sms_on_ip_change->isChecked();
        s.add_on_off(QStringLiteral("at$sms new ip"), new_ip);
        if (new_ip)
            s.add(QStringLiteral("at$ip group=") + int_text(ui->comboBox_phone_gpoup_ip_ch->currentIndex()));
        // One of three ways to admit a remote client, by item index. Each sends its own connect
        // command, and the password, login or address fields of the ways not chosen are not read.
        switch (ui->comboBox_connect_mode_remote_client->currentIndex()) {
        case 0:
            s.add(QStringLiteral("at$all client connect"));
            break;
        case 1: {
            s.add(QStringLiteral("at$ufn protocol connect"));
            s.add(QStringLiteral("at$remote password=") + ui->lineEdit_remote_GPRS_password->text(),
                  ui->lineEdit_remote_GPRS_password->objectName());
            const bool login = ui->checkBox_GPRS_login_remote_client->isChecked();
            // The password goes out in this mode in any case; the login follows just when its
            // check is on.
            s.add_on_off(QStringLiteral("at$login check"), login);
            if (login)
                s.add(QStringLiteral("at$remote login=") + ui->lineEdit_remote_GPRS_login->text(),
                      ui->lineEdit_remote_GPRS_login->objectName());
            break;
        }
        case 2: {
            s.add(QStringLiteral("at$ip connect"));
            QString ip = ui->lineEdit_ip_remote_client->text();
            ip.remove(QChar(' '));
            s.add(QStringLiteral("at$remote ip=") + ip, ui->lineEdit_ip_remote_client->objectName());
            break;
        }
        }
    }

    // Whether the band is sent depends on the name shown in the device box, so a model without a
    // band choice gets no band command even if the band box has a selection.
    if (DeviceModels::hasNetBand(ui->comboBox_device_name->currentText())) {
        switch (ui->comboBox_net_band->currentIndex()) {
        case 0:
            s.add(QStringLiteral("at$3g pref"));
            break;
        case 1:
            s.add(QStringLiteral("at$2g pref"));
            break;
        case 2:
            s.add(QStringLiteral("at$3g only"));
            break;
        case 3:
            s.add(QStringLiteral("at$2g only"));
            break;
        }
    }

    if (mode == ClientMode) {
        // Becomes true when at least one server in use, without uFN, has its start message ticked.
        // That is the condition under which the servers section sends "start id on", and the text
        // is sent once for all such servers.
        bool start_message = false;
        for (int server = 1; server <= 4; ++server)
            start_message = start_message
                            || (server_in_use(ui, server) && !server_ufn_box(ui, server)->isChecked()
                                && server_start_message_box(ui, server)->isChecked());
        if (start_message) {
            s.add(QStringLiteral("at$id text=") + ui->lineEdit_correct_start_log->text(),
                  ui->lineEdit_correct_start_log->objectName());
            // The answer of the server is awaited just when this box is ticked. Otherwise the
            // order and the expected text are left out, and waiting is switched off explicitly.
            if (ui->checkBox_servers_message->isChecked()) {
                // Order 2 stands for the "before" button; if that one is not chosen, order 1 is
                // sent.
                s.add(ui->radioButton_before_start_message->isChecked() ? QStringLiteral("at$id order=2")
                                                                         : QStringLiteral("at$id order=1"));
                if (ui->checkBox_any_start_message->isChecked()) {
                    s.add(QStringLiteral("at$any text"));
                } else {
                    // A particular answer needs two commands, first the expected text and then the
                    // one that selects it; any answer needs one.
                    s.add(QStringLiteral("at$server text=") + ui->lineEdit_servers_message->text(),
                          ui->lineEdit_servers_message->objectName());
                    s.add(QStringLiteral("at$custom text"));
                }
                s.add(QStringLiteral("at$wait answer on"));
            } else {
                s.add(QStringLiteral("at$wait answer off"));
            }
        }
    }
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_sim_switch(QString &out)
{
    CommandSection s;
    // SIM 1 is the main one unless the SIM 2 button is chosen.
    s.add(ui->radioButton_sim2_main->isChecked() ? QStringLiteral("at$sim2 main") : QStringLiteral("at$sim1 main"));
    s.add(QStringLiteral("at$sim main return timeout=") + number(ui->spinBox_return_to_main_sim));
    s.add(QStringLiteral("at$sim switch timeout=") + number(ui->spinBox_timeout_change_sim));
    const bool schedule = ui->checkBox_sim_shedule->isChecked();
    s.add_on_off(QStringLiteral("at$sim shedule"), schedule);
    if (schedule) {
        // Both parts have two digits here, so 7:05 is sent as "07:05". The daily watchdog and the
        // stop time use the unpadded hour instead.
        s.add(QStringLiteral("at$sim1 shedule=") + padded_hour(ui->timeEdit_hh_sim1) + QStringLiteral(":")
              + minute_text(ui->timeEdit_mm_sim1));
        s.add(QStringLiteral("at$sim2 shedule=") + padded_hour(ui->timeEdit_hh_sim2) + QStringLiteral(":")
              + minute_text(ui->timeEdit_mm_sim2));
    }
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_com_port(QString &out)
{
    CommandSection s;
    // For speed, data bits and stop bits the item text itself is sent. The texts of these boxes
    // are therefore part of the command format, and rewording or translating them changes the
    // file.
    s.add(QStringLiteral("at$com baud rate=") + ui->comboBox_baud_rate->currentText());
    s.add(QStringLiteral("at$com data bits=") + ui->comboBox_data_bits->currentText());
    s.add(QStringLiteral("at$com stop bits=") + ui->comboBox_stop_bits->currentText());
    // Parity goes by index: 1 is odd, 2 is even, and any other index, -1 included, keeps "none".
    QString parity = QStringLiteral("none");
    if (ui->comboBox_parity->currentIndex() == 1)
        parity = QStringLiteral("odd");
    else if (ui->comboBox_parity->currentIndex() == 2)
        parity = QStringLiteral("even");
    s.add(QStringLiteral("at$com parity =") + parity);
    s.add(QStringLiteral("at$com hard flow contr=")
          + (ui->comboBox_hfcontrol->currentIndex() == 1 ? QStringLiteral("rts/cts") : QStringLiteral("none")));
    if (model_rs232) {
        // One digit for each line in the order DCD, DSR, CTS, RI, as the command name lists them.
        // Example: DCD and CTS ticked give "1010". Changing the order of the boxes in the loop
        // would assign the digits to other lines.
        QString lines;
        for (const QCheckBox *box : {ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring})
            lines += box->isChecked() ? QChar('1') : QChar('0');
        s.add(QStringLiteral("at$dcd dsr cts ri=") + lines);
    } else {
        // Models without RS-232 have a duplex setting in place of the modem lines; index 1 is full
        // duplex and any other index half duplex.
        s.add(ui->comboBox_duplex->currentIndex() == 1 ? QStringLiteral("at$full duplex")
                                                        : QStringLiteral("at$half duplex"));
    }
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_modbus(QString &out)
{
    CommandSection s;
    if (ui->comboBox_work_mode->currentIndex() != CsdOnlyMode) {
        // The timeout belongs to the RTU mode and is sent with that one alone. In CSD mode the
        // whole section stays empty.
        switch (ui->comboBox_modbus->currentIndex()) {
        case 0:
            s.add(QStringLiteral("at$modbus off"));
            break;
        case 1:
            s.add(QStringLiteral("at$modbus rtu"));
            s.add(QStringLiteral("at$modbus timeout=") + number(ui->spinBox_timeout_modbus));
            break;
        case 2:
            s.add(QStringLiteral("at$modbus ascii"));
            break;
        }
    }
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_gpio1(QString &out)
{
    CommandSection s;
    // The values in braces follow the member order of GpioWidgets: line number, direction, pull,
    // inversion, memory, trigger, pulse, input and output function, server, count, SMS text, phone
    // group, active channel.
    gpio_section({1, ui->comboBox_directoin_gpio1, ui->comboBox_pull_up_gpio1, ui->comboBox_invert_gpio1,
                  ui->comboBox_save_the_state_gpio1, ui->comboBox_trigg_imp_gpio1, ui->spinBox_pulse_sec_gpio1,
                  ui->comboBox_setting_for_input_gpio1, ui->comboBox_setting_for_output_gpio1,
                  ui->comboBox_choice_server_gpio1, ui->spinBox_count_gpio1, ui->lineEdit_text_sms_gpio1,
                  ui->comboBox_phone_gpoup_gpio1, ui->spinBox_active_channel_gpio1},
                 s);
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_gpio2(QString &out)
{
    CommandSection s;
    gpio_section({2, ui->comboBox_directoin_gpio2, ui->comboBox_pull_up_gpio2, ui->comboBox_invert_gpio2,
                  ui->comboBox_save_the_state_gpio2, ui->comboBox_trigg_imp_gpio2, ui->spinBox_pulse_sec_gpio2,
                  ui->comboBox_setting_for_input_gpio2, ui->comboBox_setting_for_output_gpio2,
                  ui->comboBox_choice_server_gpio2, ui->spinBox_count_gpio2, ui->lineEdit_text_sms_gpio2,
                  ui->comboBox_phone_gpoup_gpio2, ui->spinBox_active_channel_gpio2},
                 s);
    return finish_section(s, out, command_file_refused);
}

// This line is written as an output without a direction or pull field, so it does not go through
// gpio_section. The memory and trigger fields are sent whether or not the line is inverted.
// Example: "at$gpio3=norm,mem on,pulse=5,setting out=61", followed by the absence time because the
// code begins with 6.
bool MainVEK::gprs_file_section_gpio3(QString &out)
{
    CommandSection s;
    const QString code = function_code(ui->comboBox_setting_for_output_gpio3);
    s.add(QStringLiteral("at$gpio3=")
          + (ui->comboBox_invert_gpio3->currentIndex() == 0 ? QStringLiteral("inv,") : QStringLiteral("norm,"))
          + memory_field(ui->comboBox_save_the_state_gpio3)
          + trigger_field(ui->comboBox_trigg_imp_gpio3, ui->spinBox_pulse_sec_gpio3) + QStringLiteral(",setting out=")
          + code);
    if (code.startsWith(QChar('6')))
        s.add(QStringLiteral("at$gpio3=absence time=") + number(ui->spinBox_active_channel_gpio3));
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_adc(QString &out)
{
    CommandSection s;
    // The ADC input shares GPIO2 on RS-232 models and GPIO1 on RS-485 models.
    const bool enabled = model_rs232 ? (ui->comboBox_directoin_gpio2->currentIndex() == 0
                                        && ui->checkBox_ADC_enable_gpio2->isChecked())
                                     : (ui->comboBox_directoin_gpio1->currentIndex() == 0
                                        && ui->checkBox_ADC_enable_gpio1->isChecked());
    // The converter counts as enabled when the shared GPIO line is an input and its ADC box is
    // ticked. A tick left behind on a line that has since become an output therefore still gives
    // "at$adc off", and none of the measuring settings are sent.
    if (!enabled) {
        s.add(QStringLiteral("at$adc off"));
        return finish_section(s, out, command_file_refused);
    }
    // The voltage and current steps are in different units and come from different spin boxes, so
    // each is sent together with its own kind of measurement.
    if (ui->radioButton_voltage->isChecked()) {
        s.add(QStringLiteral("at$adc voltage"));
        s.add(QStringLiteral("at$adc step mv=") + number(ui->spinBox_measurement_step_mv_adc));
    }
    if (ui->radioButton_current->isChecked()) {
        s.add(QStringLiteral("at$adc current"));
        s.add(QStringLiteral("at$adc step ma=") + number(ui->spinBox_measurement_step_ma_adc));
    }
    // Hours, minutes and seconds go out as plain numbers without leading zeros: 1 h 5 min 0 s is
    // "1:5:0".
    s.add(QStringLiteral("at$adc measur period=") + number(ui->spinBox_measurement_period_hh_adc)
          + QStringLiteral(":") + number(ui->spinBox_measurement_period_mm_adc) + QStringLiteral(":")
          + number(ui->spinBox_measurement_period_ss_adc));
    // The first item of the box sends 0 in place of the number, and the spin box is then not read.
    s.add(QStringLiteral("at$adc measur number=")
          + (ui->comboBox_send_to_server_adc->currentIndex() == 0 ? QStringLiteral("0")
                                                                  : number(ui->spinBox_send_period)));
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_sms(QString &out)
{
    CommandSection s;
    s.add_on_off(QStringLiteral("at$sms command"), ui->checkBox_sms_setting_enabled->isChecked());
    s.add(QStringLiteral("at$sms interval=") + number(ui->spinBox_time_out_sms_again));
    // The name goes through the same conversion as the SMS texts of the GPIO lines.
    s.add(QStringLiteral("at$sms=device name=") + hex_text(ui->lineEdit_name_device_out_sms_2->text()));
    s.add_on_off(QStringLiteral("at$sms time"), ui->checkBox_add_time_to_SMS->isChecked());
    s.add_on_off(QStringLiteral("at$sms counter"), ui->checkBox_add_couner_to_SMS->isChecked());
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_watchdog(QString &out)
{
    CommandSection s;
    s.add(QStringLiteral("at$wd interval=") + number(ui->spinBox_time_out_interval_timer));
    const bool daily = ui->checkBox_daily_timer->isChecked();
    s.add_on_off(QStringLiteral("at$wd daily"), daily);
    // The time is sent just while the daily restart is on, with the hour unpadded: 7:05 is "7:05".
    if (daily)
        s.add(QStringLiteral("at$wd daily=") + hour_text(ui->timeEdit_hh_daily_timer) + QStringLiteral(":")
              + minute_text(ui->timeEdit_mm_daily_timer));
    s.add(QStringLiteral("at$wd group=") + int_text(ui->comboBox_phone_gpoup_reboot_module->currentIndex()));
    return finish_section(s, out, command_file_refused);
}

// Builds the sleep and wake-up settings shared by the servers; it stays empty in CSD mode.
// gprs_file_section_wake_up comes later in the file and sends the times and call behaviour for
// each server in use.
bool MainVEK::gprs_file_section_wait(QString &out)
{
    CommandSection s;
    if (ui->comboBox_work_mode->currentIndex() == CsdOnlyMode)
        return finish_section(s, out, command_file_refused);

    const bool schedule = ui->checkBox_schedule_on->isChecked();
    const bool at_times = ui->radioButton_wake_up_at_timer->isChecked();
    // The schedule is on when it is ticked and set to fixed times. Waking by period is sent as
    // schedule off with a period, and no waking at all as schedule off with the period 00:00.
    s.add_on_off(QStringLiteral("at$wait schedule"), schedule && at_times);
    if (schedule && at_times)
        s.add(QStringLiteral("at$wait stop=") + hour_text(ui->timeEdit_hh_wake_up) + QStringLiteral(":")
              + minute_text(ui->timeEdit_mm_wake_up));
    else if (schedule)
        s.add(QStringLiteral("at$wait period=") + number(ui->spinBox_hh_wake_up_period) + QStringLiteral(":")
              + number(ui->spinBox_mm_wake_up_period));
    else
        s.add(QStringLiteral("at$wait period=00:00"));
    s.add(QStringLiteral("at$wait time connected=") + number(ui->spinBox_hh_max_time_work) + QStringLiteral(":")
          + number(ui->spinBox_mm_max_time_work));
    const bool code_word = ui->checkBox_code_word->isChecked();
    s.add_on_off(QStringLiteral("at$wait word"), code_word);
    if (code_word) {
        // The word goes to the device byte for byte: a word that holds a
        // character the code page has no byte for, or whose escapes give a
        // byte that would end the command early or a byte 0 (after which the
        // device keeps nothing), is refused, never altered.
        const QString typed = ui->lineEdit_code_word->text();
        // The typed word is turned into device bytes and back again below. A character that has no
        // byte does not survive the round trip, so the two texts differ and the field is refused.
        // The zero byte is looked for after unescaping, since an escape can produce one that the
        // typed text does not show.
        const QByteArray bytes = device_bytes(typed);
        const QString field = ui->lineEdit_code_word->objectName();
        if (device_text(bytes) != typed || unescape_code_word(bytes).contains('\0'))
            s.refuse(field);
        else
            s.add(QStringLiteral("at$wait word=") + device_text(unescape_code_word(bytes)), field);
    }
    // These two boxes are also the call boxes of server 1 in gprs_file_section_wake_up, so one
    // tick shows up in both sections.
    s.add_on_off(QStringLiteral("at$wait stop ring"), ui->checkBox_ring_wake_up->isChecked());
    s.add_on_off(QStringLiteral("at$wait start ring"), ui->checkBox_sleep_ring->isChecked());

    // The two arrays hold the groups for switching on and off in server order, so that `server -
    // 1` finds the box in either.
    const QComboBox *on_groups[] = {ui->comboBox_phone_gpoup_ring_server1, ui->comboBox_phone_gpoup_ring_server2,
                                    ui->comboBox_phone_gpoup_ring_server3, ui->comboBox_phone_gpoup_ring_server4};
    const QComboBox *off_groups[] = {ui->comboBox_phone_gpoup_ring_server1_wu, ui->comboBox_phone_gpoup_ring_server2_wu,
                                     ui->comboBox_phone_gpoup_ring_server3_wu, ui->comboBox_phone_gpoup_ring_server4_wu};
    for (int server = 1; server <= 4; ++server) {
        if (!server_in_use(ui, server))
            continue;
        s.add(serv_prefix(server) + QStringLiteral("wait on group=") + int_text(on_groups[server - 1]->currentIndex()));
        s.add(serv_prefix(server) + QStringLiteral("wait off group=")
              + int_text(off_groups[server - 1]->currentIndex()));
    }
    s.add(QStringLiteral("at$wait after end data=") + number(ui->spinBox_interval_sleep_data));

    const QCheckBox *gpio1_up[] = {ui->checkBox_server1_gpio1_up, ui->checkBox_server2_gpio1_up,
                                   ui->checkBox_server3_gpio1_up, ui->checkBox_server4_gpio1_up};
    const QCheckBox *gpio2_up[] = {ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up,
                                   ui->checkBox_server3_gpio2_up, ui->checkBox_server4_gpio2_up};
    // Lists of server digits: with servers 1 and 3 ticked the text is "13". With none ticked the
    // command is still sent, with nothing after the "=".
    QString servers1, servers2;
    for (int server = 1; server <= 4; ++server) {
        if (gpio1_up[server - 1]->isChecked())
            servers1 += int_text(server);
        if (gpio2_up[server - 1]->isChecked())
            servers2 += int_text(server);
    }
    s.add(QStringLiteral("at$gp1 wait control=") + servers1);
    s.add(QStringLiteral("at$gp2 wait control=") + servers2);
    return finish_section(s, out, command_file_refused);
}

// Sends the call behaviour of the servers in use and then the wake-up schedule. The schedule and
// period commands come from the same boxes as in gprs_file_section_wait, so a change to the three
// cases has to be made in both.
bool MainVEK::gprs_file_section_wake_up(QString &out)
{
    CommandSection s;
    // Both arrays are in server order; the boxes of server 1 are the ones without a server number
    // in their names.
    const QCheckBox *disconnect_on_call[] = {ui->checkBox_sleep_ring, ui->checkBox_sleep_ring_server2,
                                             ui->checkBox_sleep_ring_server3, ui->checkBox_sleep_ring_server4};
    const QCheckBox *connect_on_call[] = {ui->checkBox_ring_wake_up, ui->checkBox_ring_wake_up_server2,
                                          ui->checkBox_ring_wake_up_server3, ui->checkBox_ring_wake_up_server4};
    for (int server = 1; server <= 4; ++server)
        if (server_in_use(ui, server))
            s.add(serv_prefix(server) + call_word(disconnect_on_call[server - 1], connect_on_call[server - 1]));

    if (!ui->checkBox_schedule_on->isChecked()) {
        s.add(QStringLiteral("at$wait schedule off"));
        s.add(QStringLiteral("at$wait period=00:00"));
    } else if (!ui->radioButton_wake_up_at_timer->isChecked()) {
        s.add(QStringLiteral("at$wait schedule off"));
        s.add(QStringLiteral("at$wait period=") + number(ui->spinBox_hh_wake_up_period) + QStringLiteral(":")
              + number(ui->spinBox_mm_wake_up_period));
    } else {
        s.add(QStringLiteral("at$wait schedule on"));
        for (int server = 1; server <= 4; ++server) {
            if (!server_in_use(ui, server))
                continue;
            QString command = serv_prefix(server);
            // All five times go into one command, with "off," for the unused ones, and each field
            // brings its own comma. A server with no time ticked gets "wake up1=off,wake up2=off,"
            // and so on up to 5.
            for (int k = 1; k <= 5; ++k)
                command += QStringLiteral("wake up") + int_text(k) + QStringLiteral("=") + wake_up_field(ui, server, k);
            s.add(command);
        }
    }
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_csd(QString &out)
{
    CommandSection s;
    // When any number may call, the group and the speed are not sent.
    if (ui->checkBox_csd_all_nb->isChecked()) {
        s.add(QStringLiteral("at$csd any numbers"));
        return finish_section(s, out, command_file_refused);
    }
    s.add(QStringLiteral("at$csd specific numbers"));
    s.add(QStringLiteral("at$csd group=") + int_text(ui->comboBox_phone_gpoup_csd->currentIndex()));
    // Bearer speed codes of AT+CBST, by the item order of the service box.
    static const char *const speeds[] = {"0", "4", "6", "7", "14", "68", "70", "71", "75"};
    // The index is checked against the nine entries of the table. Index 3 gives "7"; a box without
    // a current item gives an empty speed. A new item in the box needs an entry at the same place
    // in the table and a new upper limit here.
    const int type = ui->comboBox_select_bearer_service_type->currentIndex();
    const QString speed = type >= 0 && type < 9 ? QString::fromLatin1(speeds[type]) : QString();
    s.add(QStringLiteral("at$csd speed=") + speed);
    return finish_section(s, out, command_file_refused);
}

bool MainVEK::gprs_file_section_phones(QString &out)
{
    CommandSection s;
    // The loops below count the phones from 1, so phone n is element n - 1. The position decides
    // which command a number is sent with, so the order must not change.
    const QLineEdit *numbers[14] = {
        ui->lineEdit_phone_nb,      ui->lineEdit_phone_nb_ring, ui->lineEdit_phone_nb_ring_server2,
        ui->lineEdit_phone_nb_ring_server3, ui->lineEdit_phone_nb_ring_server4, ui->lineEdit_phone_nb_csd1,
        ui->lineEdit_phone_nb_csd2, ui->lineEdit_phone_nb_csd3, ui->lineEdit_phone_nb_csd4,
        ui->lineEdit_phone_nb_2,    ui->lineEdit_phone_nb_3,    ui->lineEdit_phone_nb_4,
        ui->lineEdit_phone_nb_5,    ui->lineEdit_phone_nb_6};
    s.add(QStringLiteral("at$sms tel nb control=") + numbers[0]->text(), numbers[0]->objectName());
    s.add(QStringLiteral("at$wait ring tel nb=") + numbers[1]->text(), numbers[1]->objectName());
    // Phones 3 to 5 belong to servers 2 to 4: phone 3 is sent as "at$serv2=tel=".
    for (int phone = 3; phone <= 5; ++phone)
        s.add(serv_prefix(phone - 1) + QStringLiteral("tel=") + numbers[phone - 1]->text(),
              numbers[phone - 1]->objectName());
    for (int phone = 6; phone <= 9; ++phone) {
        // "+" marks a line without a number.
        const QString text = numbers[phone - 1]->text();
        // Phones 6 to 9 become CSD numbers 1 to 4. For a line without a number nothing follows the
        // "=", but the command is still sent.
        s.add(QStringLiteral("at$csd number ") + int_text(phone - 5) + QStringLiteral("=")
                  + (text == QLatin1String("+") ? QString() : text),
              numbers[phone - 1]->objectName());
    }
    for (int phone = 10; phone <= 14; ++phone) {
        const QString text = numbers[phone - 1]->text();
        // For these lines "no nb" marks a missing number as well as "+", and such a line is sent
        // as "0", not as an empty value. Phones 10 to 14 become numbers 1 to 5.
        const bool none = text == QLatin1String("+") || text == QLatin1String("no nb");
        s.add(QStringLiteral("at$sms=tel nb") + int_text(phone - 9) + QStringLiteral("=")
                  + (none ? QStringLiteral("0") : text),
              numbers[phone - 1]->objectName());
    }
    for (int row = 0; row < 14; ++row) {
        // Each group is one bit, the first group being bit 0. Groups 1 and 3 ticked give 1 + 4 =
        // 5, all fourteen give 16383, and a phone in no group gives 0.
        int mask = 0;
        for (int group = 0; group < 14; ++group) {
            // The matrix is built by the main window; a box not yet built
            // counts as unchecked.
            const QCheckBox *box = group_check[row][group];
            if (box && box->isChecked())
                mask |= 1 << group;
        }
        s.add(QStringLiteral("at$groups for phone ") + int_text(row + 1) + QStringLiteral("=") + int_text(mask));
    }
    return finish_section(s, out, command_file_refused);
}

// Runs the section builders in the order of the table, which is also the order of the texts in
// `sections`. The result is false if any builder refused a field; `sections` is filled even then,
// and command_file_refused names the fields.
bool MainVEK::build_command_file(QStringList &sections)
{
    bool (MainVEK::*const builders[])(QString &) = {
        &MainVEK::gprs_file_section_servers,  &MainVEK::gprs_file_section_connection,
        &MainVEK::gprs_file_section_sim_switch, &MainVEK::gprs_file_section_com_port,
        &MainVEK::gprs_file_section_modbus,   &MainVEK::gprs_file_section_gpio1,
        &MainVEK::gprs_file_section_gpio2,    &MainVEK::gprs_file_section_gpio3,
        &MainVEK::gprs_file_section_adc,      &MainVEK::gprs_file_section_sms,
        &MainVEK::gprs_file_section_watchdog, &MainVEK::gprs_file_section_wait,
        &MainVEK::gprs_file_section_wake_up,  &MainVEK::gprs_file_section_csd,
        &MainVEK::gprs_file_section_phones};
    // The builders add to this list, so names left from an earlier attempt would make the result
    // false after the form has been corrected.
    command_file_refused.clear();
    sections.clear();
    for (auto builder : builders) {
        QString text;
        (this->*builder)(text);
        // An empty text is kept as well, so there is one entry for each builder whatever the mode.
        sections << text;
    }
    // A field can be refused by several commands, such as the operator box by its three profile
    // commands; it is to be named once.
    command_file_refused.removeDuplicates();
    return command_file_refused.isEmpty();
}

// Builds all sections before anything is written, so a refused field stops the save without the
// file being touched. False can mean either a refusal, with the names in command_file_refused, or
// a write that did not succeed, with that list empty.
bool MainVEK::save_to_gprs_file_all_setting(QString file_set_name)
{
    // A file without one of its records would set the device differently
    // from the form: nothing is written then.
    QStringList sections;
    if (!build_command_file(sections))
        return false;
    return write_command_file(file_set_name, sections);
}
