/*
 * Keeps the GPRS, band, start-ID, SIM-switching and wait-mode settings of a simulated device and
 * answers the text commands that set or print them. Installing the group hangs a state holder
 * below the device as a QObject child and appends a lambda to the device's `groups`, which passes
 * each command to answer(). That function tries its comparisons from top to bottom and returns a
 * text ending in OK, an ERROR, or a null QByteArray for a command it does not know. Values are
 * checked before they are stored, so a command answered with ERROR leaves the state as it was.
 */
#include "support/simgroup_gprs_wait.h"

#include <QList>
#include <QObject>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");
// The only key by which holder_of() finds the state again. It must stay unique among the device's
// direct children, because the cast there is unchecked.
const char kHolderName[] = "simgroup_gprs_wait";

// Ties the state's lifetime to the device, which deletes its QObject children. The class has no
// Q_OBJECT macro, so it is looked up by object name and not by type.
class StateHolder : public QObject
{
public:
    using QObject::QObject;
    SimGprsWaitState state;
};

QByteArray on_off(bool on)
{
    return on ? QByteArrayLiteral("ON") : QByteArrayLiteral("OFF");
}

QByteArray num(int value)
{
    return QByteArray::number(value);
}

// A decimal number from `min` to `max` and nothing else.
bool parse_number(const QByteArray &text, int min, int max, int *value)
{
    // At most nine digits keep toInt() below from overflowing: 999999999 still fits an int.
    if (text.isEmpty() || text.size() > 9)
        return false;
    // toInt() alone would accept a sign, so "+5" has to be refused here. Leading zeros pass: "007"
    // gives 7.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    const int v = text.toInt();
    if (v < min || v > max)
        return false;
    *value = v;
    return true;
}

// `value` may point straight into the state, since parse_number() writes to it only after the
// range check.
QByteArray set_number(const QByteArray &text, int min, int max, int *value)
{
    return parse_number(text, min, max, value) ? ok : error;
}

// "h:m" with both parts decimal.
bool parse_time(const QByteArray &text, int max_hours, int *hours, int *minutes)
{
    // Splits at the first colon; in "1:2:3" the minutes part becomes "2:3", which parse_number()
    // refuses.
    const int colon = text.indexOf(':');
    if (colon < 0)
        return false;
    // Parsed into locals first, so that "5:75" does not change the hours before the minutes fail.
    int h = 0;
    int m = 0;
    if (!parse_number(text.left(colon), 0, max_hours, &h) || !parse_number(text.mid(colon + 1), 0, 59, &m))
        return false;
    *hours = h;
    *minutes = m;
    return true;
}

// Pads the minutes only: 5 and 7 give "5:07", and 1000 hours print in full.
QByteArray hh_mm(int hours, int minutes)
{
    return num(hours) + ":" + num(minutes).rightJustified(2, '0');
}

// A wake-up entry W/DD/HH:MM.
bool valid_entry(const QByteArray &e)
{
    // The length test must come first, as it makes the fixed indexes valid. It also guarantees the
    // first character that wake_up_answer() reads.
    if (e.size() != 10 || e[1] != '/' || e[4] != '/' || e[7] != ':')
        return false;
    for (int i : {0, 2, 3, 5, 6, 8, 9}) {
        if (e[i] < '0' || e[i] > '9')
            return false;
    }
    const int day = e.mid(2, 2).toInt();
    // An entry names a weekday or a day of the month, not both: "3/00/12:00" and "0/15/12:00"
    // pass, "3/15/12:00" fails. Both may be zero, as in the default entry.
    return e[0] <= '7' && day <= 31 && (e[0] == '0' || day == 0) && e.mid(5, 2).toInt() <= 23
        && e.mid(8, 2).toInt() <= 59;
}

// "wake up1=...,wake up2=...," in any number and order.
QByteArray set_wake_ups(SimGprsWaitState::Server &server, const QByteArray &body)
{
    // The closing comma is required and is cut off before the split, which would otherwise yield
    // an empty last field.
    if (!body.endsWith(','))
        return error;
    // Changes go to a copy that is stored after the last field, so one bad field discards the
    // whole command.
    SimGprsWaitState::Server updated = server;
    for (const QByteArray &field : body.left(body.size() - 1).split(',')) {
        // "wake up" has 7 characters, so the row digit is at index 7, the '=' at 8 and the value
        // starts at 9. The size test covers index 8.
        if (!field.startsWith("wake up") || field.size() < 9 || field[8] != '=')
            return error;
        const int row = field[7] - '1';
        if (row < 0 || row > 4)
            return error;
        const QByteArray value = field.mid(9);
        if (value == "off") {
            // Only the switch changes; the entry stays and is still printed by wake_up_answer().
            updated.rows[row].on = false;
            continue;
        }
        if (!valid_entry(value))
            return error;
        updated.rows[row].on = true;
        updated.rows[row].entry = value;
    }
    server = updated;
    return ok;
}

// The server's own "at$servN=" settings; a null answer for other fields.
QByteArray set_server(SimGprsWaitState::Server &server, const QByteArray &body)
{
    if (body == "wait call en" || body == "wait call start" || body == "wait call stop" || body == "wait call dis") {
        // Each command sets both flags: "wait call start" also clears the stop flag, and "wait
        // call dis" clears both.
        server.start_on_call = body == "wait call en" || body == "wait call start";
        server.stop_on_call = body == "wait call en" || body == "wait call stop";
        return ok;
    }
    if (body.startsWith("wait off group="))
        return set_number(body.mid(15), 0, 14, &server.off_group);
    if (body.startsWith("wait on group="))
        return set_number(body.mid(14), 0, 14, &server.on_group);
    if (body.startsWith("wake up"))
        return set_wake_ups(server, body);
    return QByteArray();
}

QByteArray wake_up_answer(const SimGprsWaitState &s, const SimGprsWaitState::Server &server)
{
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QByteArray text;
    for (int row = 0; row < 5; ++row) {
        const SimGprsWaitState::WakeUp &w = server.rows[row];
        QByteArray entry = w.entry;
        // Replaces just the weekday digit: '3' picks names[2], so "3/00/12:00" becomes
        // "Wed/00/12:00". A leading 0 stays a digit. An entry set directly by a test must not be
        // empty, because entry[0] is read.
        if (s.day_names && entry[0] >= '1' && entry[0] <= '7')
            entry = names[entry[0] - '1'] + entry.mid(1);
        text += "access time " + num(row + 1) + " from: " + (w.on ? "on" : "off") + ", " + entry + "\r\n";
    }
    return text;
}

// Lists the servers in the stored order: "13" gives "server1, server3" and an empty string gives
// "none". Repeated digits are printed repeatedly.
QByteArray gpio_answer(int line, const QByteArray &digits)
{
    QByteArray servers;
    for (const char c : digits) {
        if (!servers.isEmpty())
            servers += ", ";
        servers += QByteArray("server") + c;
    }
    if (servers.isEmpty())
        servers = "none";
    return "GPIO" + num(line) + ": wait mode control = " + servers + "\r\n";
}

// Set commands are matched by prefix and their value is cut off with mid(), so the number there
// must equal the prefix length: "at$reconnect=" has 13 characters. Change both together.
QByteArray answer(SimGprsWaitState &s, const QByteArray &c)
{
    // GPRS reconnection and the SMS on a closed connection.
    if (c.startsWith("at$reconnect="))
        return set_number(c.mid(13), 0, 65535, &s.reconnect);
    if (c == "at$reconnect?")
        return "Connection checking interval = " + num(s.reconnect) + " sec\r\n" + ok;
    if (c.startsWith("at$connect error="))
        return set_number(c.mid(17), 0, 65535, &s.connect_error);
    if (c == "at$connect error?")
        return "Connection attempt interval = " + num(s.connect_error) + " sec\r\n" + ok;
    if (c == "at$sms gprs state on" || c == "at$sms gprs state off") {
        s.sms_gprs = c.endsWith(" on");
        return ok;
    }
    if (c.startsWith("at$sms gprs timeout="))
        return set_number(c.mid(20), 0, 65535, &s.sms_gprs_timeout);
    if (c == "at$sms gprs state?")
        return "Send SMS \"close GPRS\" = " + on_off(s.sms_gprs) + "\r\nInterval send SMS \"close GPRS\" = "
            + num(s.sms_gprs_timeout) + "\r\n" + ok;
    if (c.startsWith("at$err group="))
        return set_number(c.mid(13), 0, 14, &s.err_group);
    if (c == "at$err group?")
        return "Error connect: group number = " + num(s.err_group) + "\r\n" + ok;
    if (c.startsWith("at$ip group="))
        return set_number(c.mid(12), 0, 14, &s.ip_group);
    if (c == "at$ip group?")
        return "Changed IP: group number = " + num(s.ip_group) + "\r\n" + ok;
    if (c.startsWith("at$new gprs password=")) {
        s.gprs_password = c.mid(21);
        return ok;
    }

    // Network band.
    static const char *const band_commands[] = {"at$3g pref", "at$2g pref", "at$3g only", "at$2g only"};
    // The position in the list is the stored band, so band_commands and bands below must keep the
    // same order: "at$2g only" is index 3 and prints "GSM mode".
    for (int i = 0; i < 4; ++i) {
        if (c == band_commands[i]) {
            s.band = i;
            return ok;
        }
    }
    if (c == "at$band?") {
        static const char *const bands[] = {"GSM/UMTS (UMTS pref.)", "GSM/UMTS (GSM pref.)", "UMTS mode", "GSM mode"};
        // The index is not checked, so a test that sets `band` directly must stay within 0 to 3.
        return QByteArray("Access technology: ") + bands[s.band] + "\r\n" + ok;
    }

    // Start ID.
    if (c.startsWith("at$id text=")) {
        s.id_text = c.mid(11);
        return ok;
    }
    if (c == "at$id text?")
        return "ID text=" + s.id_text + "\r\n" + ok;
    if (c.startsWith("at$server text=")) {
        s.server_text = c.mid(15);
        return ok;
    }
    if (c == "at$server text?")
        return "Server text=" + s.server_text + "\r\n" + ok;
    if (c.startsWith("at$id order="))
        return set_number(c.mid(12), 1, 2, &s.id_order);
    if (c == "at$any text" || c == "at$custom text") {
        s.any_text = c == "at$any text";
        return ok;
    }
    if (c == "at$wait answer on" || c == "at$wait answer off") {
        s.wait_answer = c.endsWith(" on");
        return ok;
    }
    if (c == "at$answer settings?")
        return "Wait server message\r\n" + on_off(s.wait_answer) + "\r\nID order=" + num(s.id_order) + "\r\n"
            + (s.any_text ? "Any text\r\n" : "Custom text\r\n") + ok;

    // SIM switching.
    if (c.startsWith("at$sim switch timeout="))
        return set_number(c.mid(22), 0, 65535, &s.sim_switch_timeout);
    if (c == "at$sim switch timeout?")
        return "TIMEOUT - change the SIM due to connection errors = " + num(s.sim_switch_timeout) + "\r\n" + ok;
    if (c.startsWith("at$sim main return timeout="))
        return set_number(c.mid(27), 0, 65535, &s.sim_return_timeout);
    if (c == "at$sim main return timeout?")
        return "TIMEOUT - return to the main SIM = " + num(s.sim_return_timeout) + "\r\n" + ok;
    if (c == "at$sim1 main" || c == "at$sim2 main") {
        s.main_sim = c == "at$sim1 main" ? 1 : 2;
        return ok;
    }
    if (c == "at$sim main?")
        return "Main SIM = SIM" + num(s.main_sim) + "\r\n" + ok;

    // Wait mode per server.
    for (int n = 1; n <= 4; ++n) {
        SimGprsWaitState::Server &server = s.servers[n - 1];
        const QByteArray prefix = "at$serv" + num(n);
        // Ends the search even when set_server() returns null. That is how slot flags such as
        // "enabled=on,", which share this command word, are left to another group.
        if (c.startsWith(prefix + "="))
            return set_server(server, c.mid(prefix.size() + 1));
        if (c == prefix + " tel wait?")
            return "WAIT-MODE: start on call = " + on_off(server.start_on_call) + "\r\nWAIT-MODE: stop on call = "
                + on_off(server.stop_on_call) + "\r\nON: group number = " + num(server.on_group)
                + "\r\nOFF: group number = " + num(server.off_group) + "\r\n" + ok;
        if (c == prefix + " time?")
            return wake_up_answer(s, server) + ok;
    }

    // Wait mode.
    if (c == "at$wait schedule on" || c == "at$wait schedule off") {
        s.schedule = c.endsWith(" on");
        return ok;
    }
    if (c == "at$wait schedule?")
        return "WAIT-MODE: schedule = " + on_off(s.schedule) + "\r\n" + ok;
    if (c.startsWith("at$wait stop=")) {
        int h = 0;
        int m = 0;
        if (!parse_time(c.mid(13), 23, &h, &m))
            return error;
        // The parsed numbers serve only as a check; the text is stored as sent, so "7:5" is not
        // padded.
        s.stop = c.mid(13);
        return ok;
    }
    if (c.startsWith("at$wait period="))
        return parse_time(c.mid(15), 1000, &s.period_hours, &s.period_minutes) ? ok : error;
    if (c == "at$wait period?") {
        // A period of 0:00 means switched off and gets its own text. The connection duration below
        // has no such case and prints "0:00".
        if (s.period_hours == 0 && s.period_minutes == 0)
            return "WAIT-MODE: GPRS-connection period = OFF\r\n" + ok;
        return "WAIT-MODE: GPRS-connection period, hh:mm = " + hh_mm(s.period_hours, s.period_minutes) + "\r\n" + ok;
    }
    if (c.startsWith("at$wait time connected="))
        return parse_time(c.mid(23), 1000, &s.connected_hours, &s.connected_minutes) ? ok : error;
    if (c == "at$wait time connected?")
        return "WAIT-MODE: duration of GPRS connection, hh:mm = " + hh_mm(s.connected_hours, s.connected_minutes)
            + "\r\n" + ok;
    if (c == "at$wait word on" || c == "at$wait word off") {
        s.word_on = c.endsWith(" on");
        return ok;
    }
    if (c.startsWith("at$wait word=")) {
        s.word = c.mid(13);
        return ok;
    }
    if (c == "at$wait word?") {
        // The word itself is kept while its use is off, so switching it on again brings the
        // earlier word back.
        if (!s.word_on)
            return "WAIT-MODE: don't used code word\r\n" + ok;
        return "WAIT-MODE: use code word: " + s.word + "\r\n" + ok;
    }
    if (c.startsWith("at$wait after end data="))
        return set_number(c.mid(23), 0, 999, &s.after_data);
    if (c == "at$wait after end data?")
        return "WAIT-MODE: timeout after data, min = " + num(s.after_data) + "\r\n" + ok;
    for (int line = 1; line <= 2; ++line) {
        const QByteArray head = "at$gp" + num(line) + " wait control";
        if (c.startsWith(head + "=")) {
            const QByteArray digits = c.mid(head.size() + 1);
            // An empty list passes this loop and clears the control, which the query then reports
            // as "none".
            for (const char d : digits) {
                if (d < '1' || d > '4')
                    return error;
            }
            s.gpio_control[line - 1] = digits;
            return ok;
        }
        if (c == head + "?")
            return gpio_answer(line, s.gpio_control[line - 1]) + ok;
    }
    // Null, not just empty, marks a command that this group does not handle.
    return QByteArray();
}

// Returns null before the group is installed. The search is limited to direct children, where the
// installer puts the holder.
StateHolder *holder_of(SimulatedVek &device)
{
    return static_cast<StateHolder *>(device.findChild<QObject *>(QLatin1String(kHolderName),
                                                                  Qt::FindDirectChildrenOnly));
}

} // namespace

void install_gprs_wait_group(SimulatedVek &device)
{
    // A repeated install keeps the existing state and adds no second handler.
    if (holder_of(device))
        return;
    auto *holder = new StateHolder(&device);
    holder->setObjectName(QLatin1String(kHolderName));
    // Captures the holder's pointer, which stays valid because the device owns the holder.
    device.groups.append([holder](const QByteArray &command) { return answer(holder->state, command); });
}

SimGprsWaitState &gprs_wait_state(SimulatedVek &device)
{
    // Installing first guarantees that the lookup below finds a holder. The returned reference is
    // valid as long as the device lives.
    install_gprs_wait_group(device);
    return holder_of(device)->state;
}
