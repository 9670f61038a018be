/*
 * Keeps the server slots, ports, connection checks and remote-client settings of a simulated
 * device and answers the commands that set or print them. The state sits in a QObject child of the
 * device, and a lambda in the device's `groups` hands every command to answer(). The reply is a
 * text ending in OK, an ERROR, or a null QByteArray when the command belongs elsewhere. Several
 * commands reach the same fields: server 1's address and port can be set together or singly, and
 * the monitoring query prints them too.
 */
#include "support/simgroup_servers.h"

#include <QList>
#include <QObject>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");
// The lookup key of holder_of(). It has to differ from the holder names of other groups on the
// same device, as the cast there trusts the name.
const char kHolderName[] = "simgroup_servers";

// Parented to the device, so the state is deleted with it.
class StateHolder : public QObject
{
public:
    using QObject::QObject;
    SimServersState state;
};

QByteArray on_off(bool on)
{
    return on ? QByteArrayLiteral("ON") : QByteArrayLiteral("OFF");
}

QByteArray num(int value)
{
    return QByteArray::number(value);
}

// Applied to the first key of a body to decide whether the command belongs to this group.
bool is_slot_flag(const QByteArray &key)
{
    return key == "enabled" || key == "ufn" || key == "enc" || key == "reserve";
}

// "at$servN=" fields: "key=on," pairs, or "start id on" / "start id off". The
// same command word also carries the wait-mode fields and the phone book's
// "tel=" field of other groups: a body that does not start with one of this
// group's fields gets a null answer, so the other groups can answer it.
QByteArray set_slot_flags(SimServersState::Slot &slot, const QByteArray &body)
{
    if (body == "start id on" || body == "start id off") {
        slot.start_id = body.endsWith(" on");
        return ok;
    }
    // The first key alone settles the owner: "wait on group=3" yields "wait on group" and gets
    // null. Once that key is one of this group's, any later mistake is answered with ERROR.
    const int first_eq = body.indexOf('=');
    if (first_eq < 0 || !is_slot_flag(body.left(first_eq)))
        return QByteArray();
    // A complete body looks like "enabled=on,ufn=off,". The last comma is removed before the split
    // so that no empty field follows.
    if (!body.endsWith(','))
        return error;
    const QList<QByteArray> fields = body.left(body.size() - 1).split(',');
    for (const QByteArray &field : fields) {
        const int eq = field.indexOf('=');
        if (eq < 0)
            return error;
        const QByteArray key = field.left(eq);
        const QByteArray value = field.mid(eq + 1);
        if (value != "on" && value != "off")
            return error;
        const bool on = value == "on";
        if (key == "enabled")
            slot.enabled = on;
        else if (key == "ufn")
            slot.ufn = on;
        else if (key == "enc")
            slot.enc = on;
        else if (key == "reserve")
            slot.reserve = on;
        else
            return error;
    }
    return ok;
}

bool parse_port(const QByteArray &text, int *port)
{
    // `good` turns false for empty text, for non-numbers and on overflow, where toInt() itself
    // would just return 0. *port is left alone on failure.
    bool good = false;
    const int value = text.toInt(&good);
    if (!good || value < 0 || value > 65535)
        return false;
    *port = value;
    return true;
}

QByteArray answer(SimServersState &s, const QByteArray &c)
{
    // Work mode.
    if (c == "at$work mode?")
        return "Work  mode = \"" + s.work_mode + "\"\r\n" + ok;
    if (c == "at$client" || c == "at$server" || c == "at$csd") {
        // Stored in the spelling that "at$work mode?" prints between quotes.
        s.work_mode = c == "at$client" ? "Client" : c == "at$server" ? "Server" : "CSD";
        return ok;
    }

    // Server slots.
    for (int n = 1; n <= 4; ++n) {
        SimServersState::Slot &slot = s.servers[n - 1];
        const QByteArray serv = "at$serv" + num(n) + "=";
        // Returns the result even when it is null, which is safe for the search because no later
        // comparison matches an "at$servN=" command.
        if (c.startsWith(serv))
            return set_slot_flags(slot, c.mid(serv.size()));
        const QByteArray address = "at$server" + num(n) + " ip:port";
        if (c == address + "?")
            return "Server " + num(n) + " IP/address:port = " + slot.address + ":" + num(slot.port) + "\r\n" + ok;
        if (c.startsWith(address + "=")) {
            const QByteArray value = c.mid(address.size() + 1);
            // Splits at the last colon, so "host:8080" gives "host" and 8080, and an address may
            // itself contain colons.
            const int colon = value.lastIndexOf(':');
            // The port is parsed before the address is stored, so a bad port leaves both as they
            // were.
            if (colon < 0 || !parse_port(value.mid(colon + 1), &slot.port))
                return error;
            slot.address = value.left(colon);
            return ok;
        }
        if (c == "at$set serv" + num(n) + "?") {
            // Server 1 is reported as ON whatever its flag says; the stored flag shows only for
            // servers 2 to 4.
            QByteArray text = "Server " + num(n) + ": " + (n == 1 ? QByteArray("ON") : on_off(slot.enabled)) + "\r\n";
            text += "Work with uFN-Brindoval = " + on_off(slot.ufn) + "\r\n";
            text += "Encapsulation protocol = " + on_off(slot.enc) + "\r\n";
            // The reserve flag can be set for each slot but is printed for servers 1 and 3 only.
            if (n == 1 || n == 3)
                text += "Reserve = " + on_off(slot.reserve) + "\r\n";
            return text + ok;
        }
    }
    if (c == "at$id settings?") {
        QByteArray text = "Start ID:\r\n";
        // Prints lower-case "on" and "off", so on_off() cannot be used here.
        for (int n = 1; n <= 4; ++n)
            text += "Server " + num(n) + ": ID = " + (s.servers[n - 1].start_id ? "on" : "off") + "\r\n";
        return text + ok;
    }

    // Monitoring writes server 1's address and port by themselves.
    if (c == "at$server1 ip reset") {
        s.servers[0].address = "0.0.0.0";
        return ok;
    }
    // Does not catch "at$server1 ip:port=", where a colon follows "ip". The text is stored
    // unchecked, even when empty.
    if (c.startsWith("at$server1 ip=")) {
        s.servers[0].address = c.mid(int(qstrlen("at$server1 ip=")));
        return ok;
    }
    if (c == "at$server1 port reset") {
        s.servers[0].port = 0;
        return ok;
    }
    if (c.startsWith("at$server1 port="))
        return parse_port(c.mid(int(qstrlen("at$server1 port="))), &s.servers[0].port) ? ok : error;

    // Incoming port and read time-out.
    if (c == "at$port?")
        return "Incoming connection\r\nPort = " + num(s.incoming_port) + "\r\n" + ok;
    if (c.startsWith("at$port="))
        return parse_port(c.mid(8), &s.incoming_port) ? ok : error;
    if (c == "at$read timeout?")
        return "Read time out, mks = " + num(s.read_timeout) + "\r\n" + ok;
    if (c.startsWith("at$read timeout=")) {
        bool good = false;
        const int value = c.mid(int(qstrlen("at$read timeout="))).toInt(&good);
        // Has no upper limit of its own; a number too large for int fails in toInt().
        if (!good || value < 0)
            return error;
        s.read_timeout = value;
        return ok;
    }

    // Connection checks.
    for (int n = 1; n <= 2; ++n) {
        SimServersState::Check &check = s.checks[n - 1];
        const QByteArray head = "at$check connect" + num(n);
        if (c == head + " on" || c == head + " off") {
            check.on = c.endsWith(" on");
            return ok;
        }
        if (c.startsWith(head + " ip=")) {
            // 4 is the length of " ip=", and the 6 below that of " port=".
            check.address = c.mid(head.size() + 4);
            return ok;
        }
        if (c.startsWith(head + " port="))
            return parse_port(c.mid(head.size() + 6), &check.port) ? ok : error;
        // The query uses another command word than the setters, so it is compared in full and not
        // built from `head`.
        if (c == "at$address" + num(n) + "?")
            return "Checking the TCP/IP connect: \r\n   address " + num(n) + " = " + on_off(check.on) + "\r\n"
                + "   IP:port " + num(n) + " = " + check.address + ":" + num(check.port) + "\r\n" + ok;
    }

    // Monitoring, SMS on a new IP address.
    if (c == "at$ufn monitoring on" || c == "at$ufn monitoring off") {
        s.monitoring = c.endsWith(" on");
        return ok;
    }
    // Reads slot 1 directly, so it shows whatever the "at$server1" commands stored last.
    if (c == "at$ufn monitoring?")
        return "Monitoring by uFN-Brindoval = " + on_off(s.monitoring) + "\r\n   IP:port uFN-Brindoval = "
            + s.servers[0].address + ":" + num(s.servers[0].port) + "\r\n" + ok;
    if (c == "at$sms new ip on" || c == "at$sms new ip off") {
        s.sms_new_ip = c.endsWith(" on");
        return ok;
    }
    if (c == "at$sms new ip?")
        return "SMS on IP change = " + on_off(s.sms_new_ip) + "\r\n" + ok;

    // Remote client.
    if (c == "at$all client connect" || c == "at$ufn protocol connect" || c == "at$ip connect") {
        // The number is the index into `modes` in the query below, so both orders must agree:
        // "at$ip connect" stores 2 and prints "IP remote client".
        s.connect_mode = c == "at$all client connect" ? 0 : c == "at$ufn protocol connect" ? 1 : 2;
        return ok;
    }
    if (c == "at$login check on" || c == "at$login check off") {
        s.login_check = c.endsWith(" on");
        return ok;
    }
    if (c.startsWith("at$remote password=")) {
        s.password = c.mid(int(qstrlen("at$remote password=")));
        return ok;
    }
    if (c.startsWith("at$remote login=")) {
        s.login = c.mid(int(qstrlen("at$remote login=")));
        return ok;
    }
    if (c.startsWith("at$remote ip=")) {
        s.remote_ip = c.mid(int(qstrlen("at$remote ip=")));
        return ok;
    }
    if (c == "at$remote client connect?") {
        static const char *const modes[] = {"All clients", "By uFN-protocol", "IP remote client"};
        // Commands store only 0 to 2; the bound covers a test that sets another value directly, so
        // 7 prints like 2.
        return QByteArray("Connect mode: ") + modes[qBound(0, s.connect_mode, 2)] + "\r\n" + ok;
    }
    if (c == "at$login remote client?")
        return "   Authentication by GPRS login = " + on_off(s.login_check) + "\r\n   Remote client: GPRS login = "
            + s.login + "\r\n" + ok;
    if (c == "at$password remote client?")
        return "   Remote client: GPRS password = " + s.password + "\r\n" + ok;
    if (c == "at$ip remote client?")
        return "Remote client: IP = " + s.remote_ip + "\r\n" + ok;

    // Null tells the caller that no command of this group matched.
    return QByteArray();
}

// Gives null until the group is installed.
StateHolder *holder_of(SimulatedVek &device)
{
    return static_cast<StateHolder *>(device.findChild<QObject *>(QLatin1String(kHolderName),
                                                                  Qt::FindDirectChildrenOnly));
}

} // namespace

void install_servers_group(SimulatedVek &device)
{
    // Makes installing repeatable: the first holder and its settings stay, and no second handler
    // is appended.
    if (holder_of(device))
        return;
    auto *holder = new StateHolder(&device);
    holder->setObjectName(QLatin1String(kHolderName));
    // The lambda keeps a bare pointer, so the holder must not be deleted before the device.
    device.groups.append([holder](const QByteArray &command) { return answer(holder->state, command); });
}

SimServersState &servers_state(SimulatedVek &device)
{
    // Lets a test ask for the state without installing the group first.
    install_servers_group(device);
    return holder_of(device)->state;
}
