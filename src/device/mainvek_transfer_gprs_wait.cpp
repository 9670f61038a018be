// Settings transfer: GPRS, network and SIM switching; wait mode.
//
// The GPRS group holds the reconnection intervals, the SMS sent when the GPRS
// connection closes, the GPRS password, the network band of the VEK3 models,
// the start-ID texts that servers other than uFN-Brindoval ones receive, and
// the SIM switching. The wait mode keeps the GPRS connection down until a
// schedule, a call, the code word, the end of a data pause or a GPIO input
// wakes the device; it is set per server.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <cstring>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "device/transferhelpers.h"
#include "forms/ui_mainvek.h"

namespace {

// Terminator that ask() passes to query(). The answer texts matched further down also spell out
// "\r\n" where a line has to end, so a longer value that merely begins the same way does not
// match.
const char kOk[] = "OK\r\n";
constexpr int kCommandMsec = 1000;
constexpr int kPasswordPauseMsec = 200;
// Highest phone group that an answer may name. group_at() refuses anything above it, so the
// indexes set on the phone group combo boxes from an answer stay within 0 to 14.
constexpr int kMaxGroup = 14;

// Commands are assembled as bytes, so the decimal text is converted to Latin-1 before it is joined
// to them.
QByteArray number(int value)
{
    return int_text(value).toLatin1();
}

// Sends a query and copies its answer into `buffer` (size + 1 bytes, zeroed
// here). True when the answer ended with "OK\r\n" in time.
bool ask(MainVEK &w, const char *command, char *buffer, int size)
{
    // The extra byte stays zero and ends the text even when the answer fills all `size` bytes.
    // Callers therefore declare their arrays with size + 1 elements.
    std::memset(buffer, 0, size_t(size) + 1);
    // The write index has to be taken before the command goes out. Taken afterwards, it could
    // already lie behind the first bytes of a quick answer, and the search for the answer would
    // start too late.
    const int from = w.ring_write_index();
    if (!w.send_command(command))
        return false;
    // query() reports success as 0, which is turned into true here.
    return w.query(kCommandMsec, buffer, size, from, kOk) == 0;
}

// The position just after `label` in the answer, or -1 when it is missing.
int label_end(const char *buffer, int size, const char *label, int from = 0)
{
    int end = 0;
    // find_in_buffer() returns 1 when the text is missing. In the other case `end` holds the index
    // behind the label, which is where the value starts.
    if (find_in_buffer(buffer, size, label, &end, from) == 1)
        return -1;
    return end;
}

// Works for a label at the very start of the answer too, because label_end() gives the position
// behind the label and not the position of its first byte.
bool holds(const char *buffer, int size, const char *label)
{
    return label_end(buffer, size, label) >= 0;
}

// The bytes from `from` up to, not including, the first carriage return,
// stopping at the first NUL and before index `limit`.
QByteArray value_to_cr(const char *buffer, int limit, int from)
{
    // An empty value gives an empty array and is no error: when the carriage return follows the
    // label directly, the text field is simply set to nothing.
    QByteArray value;
    for (int p = from; p < limit && buffer[p] != '\0' && buffer[p] != '\r'; ++p)
        value.append(buffer[p]);
    return value;
}

// The phone group in the run of decimal digits at `from` (0 for an empty
// run); false when it lies above the last group.
bool group_at(const char *buffer, int size, int from, int *group)
{
    int value = 0;
    for (int p = from; p < size && buffer[p] >= '0' && buffer[p] <= '9'; ++p) {
        value = value * 10 + (buffer[p] - '0');
        // Checked after each digit, so a long run of digits ends the loop before `value` can
        // overflow. "14" passes as 1, then 14; "15" fails at its second digit. On failure `*group`
        // is left as it was.
        if (value > kMaxGroup)
            return false;
    }
    *group = value;
    return true;
}

// The group after "group number = ", searched from `from`.
bool group_after_label(const char *buffer, int size, int from, int *group)
{
    const int start = label_end(buffer, size, "group number = ", from);
    if (start < 0)
        return false;
    return group_at(buffer, size, start, group);
}

// The group after `heading` and then "group number = " behind it, both required.
bool read_group(const char *buffer, int size, const char *heading, int *group)
{
    // The search for the number starts behind the heading, which matters when one answer lists
    // several groups. In read_wait_call() "ON: " and "OFF: " each lead to the number that follows
    // them.
    const int after_heading = label_end(buffer, size, heading);
    if (after_heading < 0)
        return false;
    return group_after_label(buffer, size, after_heading, group);
}

// An answer that holds `heading` anywhere and a group after the first
// "group number = ".
bool read_group_anywhere(const char *buffer, int size, const char *heading, int *group)
{
    // The heading only proves that the answer belongs to the query; the number is searched from
    // the start of the answer, whether it stands before or behind the heading.
    return holds(buffer, size, heading) && group_after_label(buffer, size, 0, group);
}

// "hh:mm" after a label: the hours up to the colon, the minutes after it up
// to the carriage return or the end of the answer. Each is 0 when it is not a
// number; a value without its colon is no time.
bool hours_minutes(const char *buffer, int size, int from, int *hours, int *minutes)
{
    // For "12:30\r" the value is "12:30" and the colon is at index 2, which gives 12 hours and 30
    // minutes. The ranges are not checked here, and without a colon both outputs keep their old
    // values.
    const QByteArray value = value_to_cr(buffer, size, from);
    const int colon = value.indexOf(':');
    if (colon < 0)
        return false;
    *hours = digits_to_int(value.left(colon).constData());
    *minutes = digits_to_int(value.mid(colon + 1).constData());
    return true;
}

// The device's code word in the escaped form of the form.
QString escape_code_word(const QByteArray &bytes)
{
    // A byte outside the printable ASCII range becomes "$" and two lower-case hex digits, so 0x07
    // turns into "$07" and 0xe9 into "$e9". A literal "$" is doubled, which keeps it apart from
    // the start of such a sequence.
    static const char hex[] = "0123456789abcdef";
    QString text;
    for (const char c : bytes) {
        // Plain char may be signed. Without the cast a byte from 0x80 up could be negative, and
        // the shift below would give an index outside the hex table.
        const unsigned char u = static_cast<unsigned char>(c);
        // This test has to come before the range test, because "$" is itself a printable character
        // and would otherwise be copied singly.
        if (c == '$') {
            text += QLatin1String("$$");
        } else if (u >= 0x20 && u <= 0x7e) {
            text += QLatin1Char(c);
        } else {
            text += QLatin1Char('$');
            text += QLatin1Char(hex[u >> 4]);
            text += QLatin1Char(hex[u & 0x0f]);
        }
    }
    return text;
}

// The widgets of one wake-up row.
struct WakeUpRow
{
    // The pointers refer to widgets found in the window and do not own them. wake_up_row() returns
    // true only when all four are set, so its callers use them without further null checks.
    QCheckBox *on = nullptr;
    QComboBox *day = nullptr;
    QTimeEdit *hour = nullptr;
    QTimeEdit *minute = nullptr;
};

// Row `row` (1 to 5) of server `n` (1 to 4); row 1 of server 1 has time
// edits of its own names.
bool wake_up_row(const MainVEK &w, int n, int row, WakeUpRow *out)
{
    // Row 3 of server 2 gives the suffix "3_server2" and so the names "checkBox_time3_server2" and
    // "timeEdit_hh_wake_up3_server2". Renaming such a widget in the form still compiles, but the
    // lookup then finds nothing.
    const QString suffix = QStringLiteral("%1_server%2").arg(row).arg(n);
    out->on = w.findChild<QCheckBox *>(QStringLiteral("checkBox_time") + suffix);
    out->day = w.findChild<QComboBox *>(QStringLiteral("comboBox_time") + suffix);
    if (n == 1 && row == 1) {
        out->hour = w.findChild<QTimeEdit *>(QStringLiteral("timeEdit_hh_wake_up"));
        out->minute = w.findChild<QTimeEdit *>(QStringLiteral("timeEdit_mm_wake_up"));
    } else {
        out->hour = w.findChild<QTimeEdit *>(QStringLiteral("timeEdit_hh_wake_up") + suffix);
        out->minute = w.findChild<QTimeEdit *>(QStringLiteral("timeEdit_mm_wake_up") + suffix);
    }
    // findChild() gives null for an unknown name or a widget of another type. One missing widget
    // makes the whole row fail, and with it the transfer step that asked for it.
    return out->on && out->day && out->hour && out->minute;
}

// The widgets of server n's wait-on-call settings.
struct WaitCall
{
    QCheckBox *start = nullptr; // a call starts the wait mode
    QCheckBox *end = nullptr;   // a call ends it
    QComboBox *start_group = nullptr;
    QComboBox *end_group = nullptr;
};

// Maps a server number to its widgets by name, so a renamed widget already shows up when
// compiling. For a number outside 1 to 4 it returns false and leaves `*out` untouched.
bool wait_call_widgets(Ui_MainVEK *ui, int n, WaitCall *out)
{
    switch (n) {
    case 1:
        *out = {ui->checkBox_sleep_ring, ui->checkBox_ring_wake_up, ui->comboBox_phone_gpoup_ring_server1,
                ui->comboBox_phone_gpoup_ring_server1_wu};
        return true;
    case 2:
        *out = {ui->checkBox_sleep_ring_server2, ui->checkBox_ring_wake_up_server2,
                ui->comboBox_phone_gpoup_ring_server2, ui->comboBox_phone_gpoup_ring_server2_wu};
        return true;
    case 3:
        *out = {ui->checkBox_sleep_ring_server3, ui->checkBox_ring_wake_up_server3,
                ui->comboBox_phone_gpoup_ring_server3, ui->comboBox_phone_gpoup_ring_server3_wu};
        return true;
    case 4:
        *out = {ui->checkBox_sleep_ring_server4, ui->checkBox_ring_wake_up_server4,
                ui->comboBox_phone_gpoup_ring_server4, ui->comboBox_phone_gpoup_ring_server4_wu};
        return true;
    default:
        return false;
    }
}

// Whether server n takes part in the wait mode. A slot that holds another
// server's reserve address, and a disabled server, have no wait settings; in
// server mode only server 1 exists.
bool wait_server_takes_part(Ui_MainVEK *ui, int n)
{
    // In this work mode the check boxes of servers 2 to 4 are not looked at, so whatever they
    // still show has no effect.
    if (ui->comboBox_work_mode->currentIndex() == 1)
        return n == 1;
    switch (n) {
    case 1:
        return true;
    case 2:
        // Slot 2 counts only when it is not used as the reserve of server 1 and is also enabled.
        return !ui->checkBox_server1_reserv->isChecked() && ui->checkBox_server2_enable->isChecked();
    case 3:
        return ui->checkBox_server3_enabled->isChecked();
    case 4:
        // The reserve box of server 3 blocks slot 4 only while server 3 is enabled. With server 3
        // disabled, its reserve box is ignored and the enable box of server 4 alone decides.
        return !(ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked())
            && ui->checkBox_server4_enabled->isChecked();
    default:
        return false;
    }
}

// Start of a command for one server, for example "at$serv3=" for server 3. The callers append the
// setting and the closing carriage return.
QByteArray server_prefix(int n)
{
    return "at$serv" + number(n) + "=";
}

// The digits of the servers that a GPIO input wakes, in server order.
QByteArray woken_servers(std::initializer_list<QCheckBox *> boxes)
{
    QByteArray digits;
    // The digit advances for unchecked boxes too, so it always matches the position in the list:
    // with boxes 1 and 3 checked the result is "13". With none checked the result is empty, and
    // the command ends right after its "=".
    char digit = '1';
    for (QCheckBox *box : boxes) {
        if (box->isChecked())
            digits.append(digit);
        ++digit;
    }
    return digits;
}

} // namespace

// ---- GPRS, network and SIM switching --------------------------------------

bool MainVEK::write_step_gprs()
{
    if (ui->comboBox_work_mode->currentIndex() == 2)
        return true; // CSD only: no GPRS
    if (!send_confirmed(*this, "at$reconnect=" + number(ui->spinBox_reconnect->value()) + "\r"))
        return false;
    if (!send_confirmed(*this, "at$connect error=" + number(ui->spinBox_error_connect->value()) + "\r"))
        return false;

    const bool sms = ui->checkBox_send_sms_gprs->isChecked();
    if (!send_confirmed(*this, sms ? QByteArray("at$sms gprs state on\r") : QByteArray("at$sms gprs state off\r")))
        return false;
    // Interval and phone group are sent only while the SMS is switched on. With it off, the form's
    // values for both are not transferred.
    if (sms) {
        if (!send_confirmed(*this, "at$sms gprs timeout=" + number(ui->spinBox_time_out_sms_gprs->value()) + "\r"))
            return false;
        if (!send_confirmed(*this,
                            "at$err group=" + number(ui->comboBox_phone_gpoup_gprs_error->currentIndex()) + "\r"))
            return false;
    }

    if (!write_gprs_password())
        return false;

    if (model_dependent_rules()) {
        QByteArray band;
        // The index order has to match the `bands` table in read_gprs_settings(), which turns the
        // answer back into the same four indexes.
        switch (ui->comboBox_net_band->currentIndex()) {
        case 0:
            band = "at$3g pref\r";
            break;
        case 1:
            band = "at$2g pref\r";
            break;
        case 2:
            band = "at$3g only\r";
            break;
        case 3:
            band = "at$2g only\r";
            break;
        default:
            break; // nothing chosen: nothing the device could confirm
        }
        if (!send_confirmed(*this, band))
            return false;
    }

    // The start-ID texts matter only when some server sends a start ID: one
    // that is not a uFN-Brindoval server, in a slot of its own.
    const bool start_id_used =
        (ui->checkBox_server1_add_start_message->isChecked() && !ui->checkBox_server1_uFN->isChecked())
        || (!ui->checkBox_server1_reserv->isChecked() && ui->checkBox_server2_enable->isChecked()
            && ui->checkBox_server2_add_start_message->isChecked() && !ui->checkBox_server2_uFN->isChecked())
        || (ui->checkBox_server3_enabled->isChecked() && ui->checkBox_server3_add_start_message->isChecked()
            && !ui->checkBox_server3_uFN->isChecked())
        || (!ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server4_enabled->isChecked()
            && ui->checkBox_server4_add_start_message->isChecked() && !ui->checkBox_server4_uFN->isChecked());
    if (!start_id_used)
        return true;

    // The "$" sequences of the ID text are expanded by the device.
    if (!send_with_text(*this, "at$id text=", device_bytes(ui->lineEdit_correct_start_log->text()), "\r"))
        return false;
    // With waiting for the server's message switched off, the order and the expected text are not
    // sent, and this command is the last one of the step.
    if (!ui->checkBox_servers_message->isChecked())
        return send_confirmed(*this, "at$wait answer off\r");
    // "2" stands for the "before" button and "1" for the "after" button. read_gprs_settings()
    // decodes the same two digits, so both places have to change together.
    const QByteArray order = ui->radioButton_before_start_message->isChecked() ? "2\r" : "1\r";
    if (!send_confirmed(*this, "at$id order=" + order))
        return false;
    // The expected text is sent only for the custom choice, and before that choice is switched on.
    // With any text accepted, the form's text is not transferred.
    if (ui->checkBox_any_start_message->isChecked()) {
        if (!send_confirmed(*this, "at$any text\r"))
            return false;
    } else {
        if (!send_with_text(*this, "at$server text=", device_bytes(ui->lineEdit_servers_message->text()), "\r"))
            return false;
        if (!send_confirmed(*this, "at$custom text\r"))
            return false;
    }
    // Waiting is switched on last, when the ID order and the text choice have been confirmed. A
    // failure in one of them returns earlier and does not send this command.
    return send_confirmed(*this, "at$wait answer on\r");
}

bool MainVEK::write_gprs_password()
{
    if (ui->radioButton_gprs_pas_const->isChecked())
        return true; // the device keeps its password
    if (!send_with_text(*this, "at$new gprs password=", device_bytes(ui->lineEdit_gprs_password->text()), "\r"))
        return false;
    // The pause comes before success is reported, so write_step_gprs() does not send its next
    // command until 200 ms after the password command has succeeded.
    delay(kPasswordPauseMsec);
    return true;
}

bool MainVEK::write_step_sim_switch()
{
    if (!send_confirmed(*this, "at$sim switch timeout=" + number(ui->spinBox_timeout_change_sim->value()) + "\r"))
        return false;
    if (!send_confirmed(*this,
                        "at$sim main return timeout=" + number(ui->spinBox_return_to_main_sim->value()) + "\r"))
        return false;
    // Only the SIM2 button is tested, so SIM1 becomes the main SIM whenever that button is not
    // checked.
    return send_confirmed(*this, ui->radioButton_sim2_main->isChecked() ? QByteArray("at$sim2 main\r")
                                                                        : QByteArray("at$sim1 main\r"));
}

// Reads one number that follows a label. `*value` changes only on success, so a caller can use one
// variable for several queries as long as it checks the result each time.
bool MainVEK::query_number(const char *command, const char *label, int *value)
{
    constexpr int size = 200;
    char answer[size + 1];
    if (!ask(*this, command, answer, size))
        return false;
    const int start = label_end(answer, size, label);
    if (start < 0)
        return false;
    QByteArray text;
    // The number ends at a space as well as at a carriage return, so a unit behind it does no
    // harm: "30 min\r" gives the text "30".
    for (int p = start; p < size && answer[p] != '\0' && answer[p] != '\r' && answer[p] != ' '; ++p)
        text.append(answer[p]);
    *value = digits_to_int(text.constData());
    return true;
}

// Returns true only when the answer holds one of the two texts. Since `*on` is cleared first, a
// failed query leaves false and not the state of an earlier query that used the same variable.
bool MainVEK::query_on_off(const char *command, const char *on_text, const char *off_text, bool *on)
{
    *on = false;
    constexpr int size = 100;
    char answer[size + 1];
    if (!ask(*this, command, answer, size))
        return false;
    if (holds(answer, size, on_text)) {
        *on = true;
        return true;
    }
    return holds(answer, size, off_text);
}

bool MainVEK::read_gprs_settings()
{
    // First phase: the read goes on whatever these answer. A number that
    // could not be read leaves its field as it was.
    int value = 0;
    if (query_number("at$reconnect?\r", "Connection checking interval = ", &value))
        ui->spinBox_reconnect->setValue(value);
    if (query_number("at$connect error?\r", "Connection attempt interval = ", &value))
        ui->spinBox_error_connect->setValue(value);
    if (query_number("at$sim switch timeout?\r", "TIMEOUT - change the SIM due to connection errors = ", &value))
        ui->spinBox_timeout_change_sim->setValue(value);
    bool on = false;
    query_on_off("at$sms gprs state?\r", "Send SMS \"close GPRS\" = ON\r\n", "Send SMS \"close GPRS\" = OFF\r\n", &on);
    ui->checkBox_send_sms_gprs->setChecked(on);
    // The same query is sent a second time, because its answer is also searched for the interval,
    // and each helper takes a single setting from its own answer.
    if (query_number("at$sms gprs state?\r", "Interval send SMS \"close GPRS\" = ", &value))
        ui->spinBox_time_out_sms_gprs->setValue(value);
    // The "on" text is the one for SIM1 here, so `on` means that SIM1 is the main SIM, and the two
    // radio buttons get opposite states from it.
    query_on_off("at$sim main?\r", "Main SIM = SIM1\r\n", "Main SIM = SIM2\r\n", &on);
    ui->radioButton_sim1_main->setChecked(on);
    ui->radioButton_sim2_main->setChecked(!on);
    if (query_number("at$sim main return timeout?\r", "TIMEOUT - return to the main SIM = ", &value))
        ui->spinBox_return_to_main_sim->setValue(value);

    // Second phase: every answer must be complete.
    constexpr int size = 600;
    char answer[size + 1];

    if (model_dependent_rules()) {
        if (!ask(*this, "at$band?\r", answer, size))
            return false;
        // The position in this table is the combo box index, in the order used by
        // write_step_gprs(). An answer with none of these texts leaves the selection as it is and
        // does not stop the read.
        static const char *const bands[] = {"(UMTS pref.)\r\n", "(GSM pref.)\r\n", "UMTS mode\r\n", "GSM mode\r\n"};
        for (int index = 0; index < 4; ++index) {
            if (holds(answer, size, bands[index]))
                ui->comboBox_net_band->setCurrentIndex(index);
        }
    }

    int group = 0;
    if (!ask(*this, "at$err group?\r", answer, size))
        return false;
    // From here on a missing label or a group above 14 ends the whole read with false. Fields that
    // were set before that point keep their new values.
    if (!read_group_anywhere(answer, size, "Error connect: ", &group))
        return false;
    ui->comboBox_phone_gpoup_gprs_error->setCurrentIndex(group);

    if (!ask(*this, "at$ip group?\r", answer, size))
        return false;
    if (!read_group_anywhere(answer, size, "Changed IP: ", &group))
        return false;
    ui->comboBox_phone_gpoup_ip_ch->setCurrentIndex(group);

    if (!ask(*this, "at$id text?\r", answer, size))
        return false;
    // Only a missing label is an error. An empty text behind it is accepted and empties the field.
    int start = label_end(answer, size, "ID text=");
    if (start < 0)
        return false;
    ui->lineEdit_correct_start_log->setText(device_text(value_to_cr(answer, size, start)));
    // Cleared before the next query, so that if this query fails, the field is left empty and does
    // not show a text from before the read.
    ui->lineEdit_servers_message->clear();

    if (!ask(*this, "at$server text?\r", answer, size))
        return false;
    start = label_end(answer, size, "Server text=");
    if (start < 0)
        return false;
    ui->lineEdit_servers_message->setText(device_text(value_to_cr(answer, size, start)));

    if (!ask(*this, "at$answer settings?\r", answer, size))
        return false;
    // This one answer carries three settings: waiting, ID order and text choice. The state stands
    // on the line below its heading, so the heading is part of the searched text, and an ON
    // elsewhere in the answer cannot be taken for it.
    if (holds(answer, size, "Wait server message\r\nON\r\n"))
        ui->checkBox_servers_message->setChecked(true);
    else if (holds(answer, size, "Wait server message\r\nOFF\r\n"))
        ui->checkBox_servers_message->setChecked(false);
    else
        return false;
    start = label_end(answer, size, "ID order=");
    // A label that ends exactly at the end of the buffer leaves no digit to read, so that case
    // fails here too.
    if (start < 0 || start >= size)
        return false;
    if (answer[start] == '1') {
        ui->radioButton_after_start_message->setChecked(true);
        ui->radioButton_before_start_message->setChecked(false);
    } else if (answer[start] == '2') {
        ui->radioButton_before_start_message->setChecked(true);
        ui->radioButton_after_start_message->setChecked(false);
    } else {
        return false;
    }
    if (holds(answer, size, "Any text\r\n"))
        ui->checkBox_any_start_message->setChecked(true);
    else if (holds(answer, size, "Custom text\r\n"))
        ui->checkBox_any_start_message->setChecked(false);
    else
        return false;
    return true;
}

// ---- wait mode ------------------------------------------------------------

bool MainVEK::write_step_wait_mode()
{
    if (!write_wait_schedule())
        return false;
    // Runs for all four numbers; write_wait_call() itself skips the servers that take no part and
    // reports success for them.
    for (int n = 1; n <= 4; ++n) {
        if (!write_wait_call(n))
            return false;
    }
    if (!send_confirmed(*this, "at$wait after end data=" + number(ui->spinBox_interval_sleep_data->value()) + "\r"))
        return false;
    // The list has to stay in server order, because woken_servers() derives each digit from the
    // position of the box. read_gpio_wait_control() uses the same order.
    const QByteArray gpio1 = woken_servers({ui->checkBox_server1_gpio1_up, ui->checkBox_server2_gpio1_up,
                                            ui->checkBox_server3_gpio1_up, ui->checkBox_server4_gpio1_up});
    if (!send_confirmed(*this, "at$gp1 wait control=" + gpio1 + "\r"))
        return false;
    const QByteArray gpio2 = woken_servers({ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up,
                                            ui->checkBox_server3_gpio2_up, ui->checkBox_server4_gpio2_up});
    return send_confirmed(*this, "at$gp2 wait control=" + gpio2 + "\r");
}

bool MainVEK::write_wait_schedule()
{
    // Three cases: no schedule switches off both the times and the period, wake-up at times sends
    // the times of each server, and the periodic wake-up switches the times off and sends a
    // period. With the schedule checked but neither radio button, nothing is sent for this part.
    if (!ui->checkBox_schedule_on->isChecked()) {
        if (!send_confirmed(*this, "at$wait schedule off\r") || !send_confirmed(*this, "at$wait period=00:00\r"))
            return false;
    } else if (ui->radioButton_wake_up_at_timer->isChecked()) {
        if (!send_confirmed(*this, "at$wait schedule on\r"))
            return false;
        // The hour comes from one edit and the minute from the other. They are the same two edits
        // that wake_up_row() gives for row 1 of server 1, so this command carries that server's
        // first wake-up time, for example "7:05".
        const QTime stop = QTime(ui->timeEdit_hh_wake_up->time().hour(), ui->timeEdit_mm_wake_up->time().minute());
        if (!send_confirmed(*this, "at$wait stop=" + stop.toString(QStringLiteral("H:mm")).toLatin1() + "\r"))
            return false;
        for (int n = 1; n <= 4; ++n) {
            if (!write_wake_up_times(n))
                return false;
        }
    } else if (ui->radioButton_wake_up_period->isChecked()) {
        if (!send_confirmed(*this, "at$wait schedule off\r"))
            return false;
        if (!send_confirmed(*this, "at$wait period=" + number(ui->spinBox_hh_wake_up_period->value()) + ":"
                                       + number(ui->spinBox_mm_wake_up_period->value()) + "\r"))
            return false;
    }

    // Sent in each of the cases above, since the longest connection time does not depend on how
    // the device is woken.
    if (!send_confirmed(*this, "at$wait time connected=" + number(ui->spinBox_hh_max_time_work->value()) + ":"
                                   + number(ui->spinBox_mm_max_time_work->value()) + "\r"))
        return false;

    if (!ui->checkBox_code_word->isChecked())
        return send_confirmed(*this, "at$wait word off\r");
    // Any byte may be part of the word except those that would end the
    // command early, and a byte 0, after which the device would keep only the
    // part before: such a word is not sent and the code word stays as it was.
    const QByteArray word = unescape_code_word(device_bytes(ui->lineEdit_code_word->text()));
    // The check comes before "wait word on", so a refused word also leaves the device's on/off
    // state of the code word unchanged. The schedule settings sent earlier in this method stay
    // written.
    if (word.contains('\r') || word.contains('\n') || word.contains('\0'))
        return false;
    if (!send_confirmed(*this, "at$wait word on\r"))
        return false;
    return send_confirmed(*this, "at$wait word=" + word + "\r");
}

// Sends all five rows of a server in one command. For server 2 it may begin "at$serv2=wake
// up1=3/00/07:30,wake up2=off," and it goes on to row 5 before the carriage return.
bool MainVEK::write_wake_up_times(int n)
{
    if (n < 1 || n > 4)
        return false;
    if (!wait_server_takes_part(ui, n))
        return true;
    QByteArray command = server_prefix(n);
    for (int row = 1; row <= 5; ++row) {
        WakeUpRow widgets;
        if (!wake_up_row(*this, n, row, &widgets))
            return false;
        command += "wake up" + number(row) + "=";
        if (!widgets.on->isChecked()) {
            // A disabled row still takes its place in the command, and its day and time are left
            // out.
            command += "off,";
            continue;
        }
        const int day = widgets.day->currentIndex();
        // The combo box holds no day at 0, weekdays at 1 to 7 and days of the month at 8 to 38.
        // Index 3 gives "3/00/", index 10 gives "0/03/" and index 38 gives "0/31/"; any other
        // index gives "0/00/".
        if (day >= 1 && day <= 7)
            command += number(day) + "/00/";
        else if (day >= 8 && day <= 38)
            command += "0/" + QByteArray::number(day - 7).rightJustified(2, '0') + "/";
        else
            command += "0/00/";
        // Each edit supplies just one part of the time; the minute shown by the hour edit and the
        // hour shown by the minute edit are ignored.
        const QTime time(widgets.hour->time().hour(), widgets.minute->time().minute());
        command += time.toString(QStringLiteral("HH:mm")).toLatin1() + ",";
    }
    return send_confirmed(*this, command + "\r");
}

// Sends the call mode of one server and then its two phone groups. The groups are sent even when
// both call boxes are unchecked.
bool MainVEK::write_wait_call(int n)
{
    WaitCall call;
    if (!wait_call_widgets(ui, n, &call))
        return false;
    if (!wait_server_takes_part(ui, n))
        return true;
    const QByteArray prefix = server_prefix(n);
    const bool start = call.start->isChecked();
    const bool end = call.end->isChecked();
    // The two boxes are joined into one mode: both give "en", only the first gives "start", only
    // the second gives "stop", and neither gives "dis".
    const QByteArray mode = start && end ? "wait call en" : start ? "wait call start" : end ? "wait call stop"
                                                                                           : "wait call dis";
    if (!send_confirmed(*this, prefix + mode + "\r"))
        return false;
    // "off" goes with the group whose call ends the wait mode and "on" with the group whose call
    // starts it. read_wait_call() assigns its "OFF: " and "ON: " headings in the same way.
    if (!send_confirmed(*this, prefix + "wait off group=" + number(call.end_group->currentIndex()) + "\r"))
        return false;
    return send_confirmed(*this, prefix + "wait on group=" + number(call.start_group->currentIndex()) + "\r");
}

// Reads in a fixed order and stops at the first part that fails, so the parts behind it are not
// queried. Unlike the write step, it reads the call settings of all four servers, whether or not
// they take part.
bool MainVEK::read_wait_mode_settings()
{
    for (int n = 1; n <= 4; ++n) {
        if (!read_wait_call(n))
            return false;
    }
    return read_code_word() && read_connection_duration() && read_pause_after_data() && read_wait_schedule()
        && read_gpio_wait_control();
}

bool MainVEK::read_wait_call(int n)
{
    WaitCall call;
    if (!wait_call_widgets(ui, n, &call))
        return false;
    constexpr int size = 300;
    char answer[size + 1];
    const QByteArray command = "at$serv" + number(n) + " tel wait?\r";
    if (!ask(*this, command.constData(), answer, size))
        return false;

    // An answer with neither text leaves the box as it was and does not fail the read; the two
    // groups further down are required.
    if (holds(answer, size, "WAIT-MODE: start on call = ON\r\n"))
        call.start->setChecked(true);
    else if (holds(answer, size, "WAIT-MODE: start on call = OFF\r\n"))
        call.start->setChecked(false);
    if (holds(answer, size, "WAIT-MODE: stop on call = ON\r\n"))
        call.end->setChecked(true);
    else if (holds(answer, size, "WAIT-MODE: stop on call = OFF\r\n"))
        call.end->setChecked(false);

    int group = 0;
    if (!read_group(answer, size, "ON: ", &group))
        return false;
    call.start_group->setCurrentIndex(group);
    if (!read_group(answer, size, "OFF: ", &group))
        return false;
    call.end_group->setCurrentIndex(group);
    return true;
}

bool MainVEK::read_code_word()
{
    constexpr int size = 100;
    char answer[size + 1];
    if (!ask(*this, "at$wait word?\r", answer, size))
        return false;
    // An unused code word is a complete answer. The box is cleared, and the text field keeps what
    // it held.
    if (holds(answer, size, "WAIT-MODE: don't used code word\r\n")) {
        ui->checkBox_code_word->setChecked(false);
        return true;
    }
    const int start = label_end(answer, size, "WAIT-MODE: use code word: ");
    if (start < 0) {
        apply_form_rules();
        return false;
    }
    ui->checkBox_code_word->setChecked(true);
    // escape_code_word() makes unprintable bytes visible in the field; write_wait_schedule()
    // converts the field back with unescape_code_word() before sending.
    ui->lineEdit_code_word->setText(escape_code_word(value_to_cr(answer, size, start)));
    return true;
}

bool MainVEK::read_connection_duration()
{
    constexpr int size = 100;
    char answer[size + 1];
    if (!ask(*this, "at$wait time connected?\r", answer, size))
        return false;
    const int start = label_end(answer, size, "WAIT-MODE: duration of GPRS connection, hh:mm = ");
    int hours = 0;
    int minutes = 0;
    if (start < 0 || !hours_minutes(answer, size, start, &hours, &minutes)) {
        apply_form_rules();
        return false;
    }
    ui->spinBox_hh_max_time_work->setValue(hours);
    ui->spinBox_mm_max_time_work->setValue(minutes);
    return true;
}

bool MainVEK::read_pause_after_data()
{
    constexpr int size = 100;
    char answer[size + 1];
    if (!ask(*this, "at$wait after end data?\r", answer, size))
        return false;
    const int start = label_end(answer, size, "WAIT-MODE: timeout after data, min = ");
    if (start < 0)
        return false;
    int value = 0;
    int digits = 0;
    // Takes at most three digits, which keeps the value at 999 or below. For "15\r" it goes from 1
    // to 15 and stops at the carriage return.
    for (int p = start; p < size && digits < 3 && answer[p] >= '0' && answer[p] <= '9'; ++p, ++digits)
        value = value * 10 + (answer[p] - '0');
    // Zero digits means that no number followed the label. That is a failure, while a real "0" is
    // accepted as a value.
    if (digits == 0)
        return false;
    ui->spinBox_interval_sleep_data->setValue(value);
    return true;
}

bool MainVEK::read_wait_schedule()
{
    bool on = false;
    if (!query_on_off("at$wait schedule?\r", "WAIT-MODE: schedule = ON\r\n", "WAIT-MODE: schedule = OFF\r\n", &on))
        return false;
    // In Qt the checked button of an exclusive group cannot be unchecked by setChecked(false).
    // When the times are off, the period button is therefore checked explicitly, which releases
    // the other one.
    ui->radioButton_wake_up_at_timer->setChecked(on);
    if (!on)
        ui->radioButton_wake_up_period->setChecked(true);

    // Both have to start at 0, because read_wait_period() does not write them when the device
    // reports the period as off, and the test below then relies on these zeros.
    int hours = 0;
    int minutes = 0;
    if (!read_wait_period(&hours, &minutes))
        return false;
    // The schedule is on when the device wakes at times or periodically.
    ui->checkBox_schedule_on->setChecked(false);
    // A period of 00:00 counts as no period. This matches write_wait_schedule(), which sends
    // "00:00" to switch the schedule off.
    if (hours != 0 || minutes != 0 || on)
        ui->checkBox_schedule_on->setChecked(true);

    for (int n = 1; n <= 4; ++n) {
        if (!read_wake_up_times(n))
            return false;
    }
    return true;
}

bool MainVEK::read_wait_period(int *hours, int *minutes)
{
    constexpr int size = 100;
    char answer[size + 1];
    if (!ask(*this, "at$wait period?\r", answer, size))
        return false;
    // An off period is a success: the form shows 0 and 0, and the caller's variables stay as they
    // were passed in.
    if (holds(answer, size, "WAIT-MODE: GPRS-connection period = OFF\r\n")) {
        ui->spinBox_hh_wake_up_period->setValue(0);
        ui->spinBox_mm_wake_up_period->setValue(0);
        apply_form_rules();
        return true;
    }
    const int start = label_end(answer, size, "WAIT-MODE: GPRS-connection period, hh:mm = ");
    int h = 0;
    int m = 0;
    if (start < 0 || !hours_minutes(answer, size, start, &h, &m)) {
        apply_form_rules();
        return false;
    }
    ui->spinBox_hh_wake_up_period->setValue(h);
    ui->spinBox_mm_wake_up_period->setValue(m);
    *hours = h;
    *minutes = m;
    return true;
}

// Works in three stages: find the widgets, parse all five rows into `entries`, then fill the form.
// A bad answer in any row returns before the last stage, so the form never shows half of a
// server's schedule.
bool MainVEK::read_wake_up_times(int n)
{
    if (n < 1 || n > 4)
        return false;
    WakeUpRow rows[5];
    for (int row = 1; row <= 5; ++row) {
        if (!wake_up_row(*this, n, row, &rows[row - 1]))
            return false;
    }

    constexpr int size = 400;
    char answer[size + 1];
    const QByteArray command = "at$serv" + number(n) + " time?\r";
    if (!ask(*this, command.constData(), answer, size))
        return false;
    // The parser stops at the real end of the answer and not at the end of the array, so the zero
    // bytes behind a short answer are not read as data.
    const int length = int(qstrnlen(answer, size));

    struct Entry
    {
        bool on = false;
        int weekday = 0; // below 0 when the answer's character lies below "0"
        int day = 0;
        int hour = 0;
        int minute = 0;
    };
    Entry entries[5];
    // Two digits at p and p + 1 of the answer.
    auto two_digits = [&](int p, int *value) {
        // Guards both reads, so a cut-off answer fails here and does not yield a partial number.
        if (p + 1 >= length)
            return false;
        const char a = answer[p];
        const char b = answer[p + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return false;
        *value = 10 * (a - '0') + (b - '0');
        return true;
    };

    // Search position shared by all rows. Each row is searched from where the previous one was
    // found, so the answer has to list the rows in rising order.
    int p = 0;
    for (int row = 1; row <= 5; ++row) {
        Entry &entry = entries[row - 1];
        int end = 0;
        const QByteArray on_label = "access time " + number(row) + " from: on, ";
        const QByteArray off_label = "access time " + number(row) + " from: off, ";
        // Here too a result of 1 means not found. The label includes the row number, so the state
        // of one row is not taken for that of another; a row with neither label fails the read.
        if (find_in_buffer_nocase(answer, size, on_label.constData(), &end, p) != 1) {
            entry.on = true;
        } else if (find_in_buffer_nocase(answer, size, off_label.constData(), &end, p) != 1) {
            entry.on = false;
        } else {
            return false;
        }
        p = end;
        // The label may be the last thing in the answer; then there is no weekday character to
        // read.
        if (p >= length)
            return false;

        const char w = answer[p];
        // Letters lie above the digits in ASCII, so this separates a weekday given by name from
        // one given as a digit 0 to 7.
        if (w > '7') {
            // A weekday given by its name: look for it before the next "/".
            char field[11] = {};
            int used = 0;
            while (used < 10 && p + used < length && answer[p + used] != '/' && answer[p + used] != '\r') {
                field[used] = answer[p + used];
                ++used;
            }
            static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
            int found = 0;
            for (int day = 0; day < 7 && found == 0; ++day) {
                int name_end = 0;
                if (find_in_buffer_nocase(field, used, names[day], &name_end, 0) != 1) {
                    found = day + 1;
                    // A name is longer than a digit, so `p` moves to its last letter. In
                    // "Wed/00/07:30" that is the "d", and the day, hour and minute then lie at the
                    // same offsets as in "3/00/07:30".
                    p += name_end - 1; // on the name's last letter
                }
            }
            if (found == 0)
                return false;
            entry.weekday = found;
        } else {
            entry.weekday = w - '0';
        }

        // Counted from the weekday character, the day starts at offset 2, the hour at 5 and the
        // minute at 8. In "3/00/07:30" these are "00", "07" and "30". The separators between them
        // are skipped without a check.
        if (!two_digits(p + 2, &entry.day) || !two_digits(p + 5, &entry.hour) || !two_digits(p + 8, &entry.minute))
            return false;
        // These limits keep the QTime below valid and the day index at 38 or lower, the last value
        // that write_wake_up_times() turns into a day of the month.
        if (entry.day > 31 || entry.hour > 23 || entry.minute > 59)
            return false;
    }

    for (int row = 0; row < 5; ++row) {
        const Entry &entry = entries[row];
        const WakeUpRow &widgets = rows[row];
        widgets.on->setChecked(entry.on);
        // Reverses the index rule of write_wake_up_times(). A weekday wins over a day of the
        // month: weekday 3 gives index 3, weekday 0 with day 3 gives index 10, and weekday 0 with
        // day 0 gives index 0.
        if (entry.weekday > 0)
            widgets.day->setCurrentIndex(entry.weekday);
        else if (entry.weekday == 0)
            widgets.day->setCurrentIndex(entry.day == 0 ? 0 : entry.day + 7);
        else if (entry.day > 0)
            widgets.day->setCurrentIndex(entry.day + 7);
        // Both edits get the full time; on writing, only the hour of the one and the minute of the
        // other are used.
        const QTime time(entry.hour, entry.minute);
        widgets.hour->setTime(time);
        widgets.minute->setTime(time);
    }
    return true;
}

bool MainVEK::read_gpio_wait_control()
{
    // Ties a query to the label that its answer must hold and to the boxes that it fills. A box's
    // position in the array is the server number minus 1.
    struct Line
    {
        const char *command;
        const char *label;
        QCheckBox *boxes[4];
    };
    const Line lines[] = {
        {"at$gp1 wait control?\r",
         "GPIO1: ",
         {ui->checkBox_server1_gpio1_up, ui->checkBox_server2_gpio1_up, ui->checkBox_server3_gpio1_up,
          ui->checkBox_server4_gpio1_up}},
        {"at$gp2 wait control?\r",
         "GPIO2: ",
         {ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up, ui->checkBox_server3_gpio2_up,
          ui->checkBox_server4_gpio2_up}},
    };
    constexpr int size = 500;
    char answer[size + 1];
    for (const Line &line : lines) {
        if (!ask(*this, line.command, answer, size))
            return false;
        // Both texts are required, so an answer for the other input or for another query is
        // refused and does not clear the boxes.
        if (!holds(answer, size, line.label) || !holds(answer, size, "wait mode control = "))
            return false;
        bool woken[4] = {false, false, false, false};
        int p = 0;
        // Looks for up to four "server" texts, each from behind the last one. An answer that names
        // none is valid and clears all four boxes; one that names servers 1 and 3 sets the first
        // and third.
        for (int i = 0; i < 4; ++i) {
            const int end = label_end(answer, size, "server", p);
            if (end < 0)
                break;
            const char digit = end < size ? answer[end] : '\0';
            // The digit must follow the word directly and lie within 1 to 4, which keeps the index
            // into `woken` in range. A failure here leaves the boxes of this input unchanged,
            // while those of an input already handled keep their new state.
            if (digit < '1' || digit > '4')
                return false;
            woken[digit - '1'] = true;
            p = end;
        }
        for (int i = 0; i < 4; ++i)
            line.boxes[i]->setChecked(woken[i]);
    }
    return true;
}
