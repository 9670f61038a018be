/*
 * Simulates the SMS settings, the watchdog, CSD and the phone book as one command group over one
 * shared state. install_sms_csd_group() attaches that state to the device and appends a handler,
 * which passes each command it gets to answer(). There the command text is matched step by step;
 * numbers go through parse(), switches through take_switch() and phone numbers through
 * set_phone(). The SMS, CSD and server commands all write their numbers into the same 14 phone
 * book slots, so "at$tel phones?" shows them together. sms_csd_state() gives tests direct access
 * to the same state.
 */
#include "support/simgroup_sms_csd.h"

#include <QObject>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");
const char kHolderName[] = "simgroup_sms_csd";

// A child object of the device, deleted with it. Having no Q_OBJECT, it is found by its object
// name in holder_of().
class StateHolder : public QObject
{
public:
    using QObject::QObject;
    SimSmsCsdState state;
};

struct Speed
{
    int code;
    const char *text;
};
// The speed codes accepted by "at$csd speed=" and the texts "at$csd?" prints for them; a code
// added here works in both.
const Speed kSpeeds[] = {
    {0, "Automatic Speed Selection"}, {4, "2400 bps (V.22bis)"}, {6, "4800 bps (V.32)"},
    {7, "9600 bps (V.32)"},           {14, "14400 bps (V.34)"},  {68, "2400 bps (V.110)"},
    {70, "4800 bps (V.110)"},         {71, "9600 bps (V.110)"},  {75, "14400 bps (V.110)"},
};

QByteArray on_off(bool on)
{
    return on ? QByteArrayLiteral("ON") : QByteArrayLiteral("OFF");
}

QByteArray num(int value)
{
    return QByteArray::number(value);
}

// A decimal value from `low` to `high`; anything else is refused.
bool parse(const QByteArray &text, int low, int high, int *value)
{
    bool good = false;
    // The result goes through a local, so a refused text, an empty one included, leaves the
    // caller's setting as it was.
    const int v = text.toInt(&good);
    if (!good || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// "on"/"off" switches: "<head> on" and "<head> off".
bool take_switch(const QByteArray &c, const QByteArray &head, bool *target)
{
    if (c == head + " on" || c == head + " off") {
        *target = c.endsWith(" on");
        return true;
    }
    return false;
}

// The device keeps a number as sent; "0" and nothing mean no number.
void set_phone(SimSmsCsdState &s, int slot, const QByteArray &value)
{
    // Slots count from 1: slot 1 is "at$tel phone 1", 2 to 5 the servers, 6 to 9 the CSD numbers
    // and 10 to 14 the SMS numbers. "no nb" is what phone_book() prints for an empty slot, so a
    // number read from there can be written back unchanged.
    s.phones[slot - 1] = (value == "0" || value == "no nb") ? QByteArray() : value;
}

QByteArray phone_book(const SimSmsCsdState &s)
{
    QByteArray text = "Phone book:\r\n";
    for (int n = 1; n <= 14; ++n) {
        QByteArray list;
        for (int c = 0; c < 14; ++c) {
            // Bit 0 stands for group 1: a mask of 5 (bits 0 and 2) prints as "groups(1,3)", and 0
            // as "groups()".
            if (s.groups[n - 1] & (1 << c))
                list += (list.isEmpty() ? "" : ",") + num(c + 1);
        }
        const QByteArray phone = s.phones[n - 1].isEmpty() ? QByteArrayLiteral("no nb") : s.phones[n - 1];
        text += num(n) + ": " + phone + " groups(" + list + ")\r\n";
    }
    return text + ok;
}

QByteArray answer(SimSmsCsdState &s, const QByteArray &c)
{
    int value = 0;

    // SMS control.
    if (c.startsWith("at$sms password=")) {
        s.sms_password = c.mid(16);
        return ok;
    }
    // The chain stops at the first match, and take_switch() writes its target only on a match, so
    // one command changes one switch.
    if (take_switch(c, "at$sms command", &s.sms_command) || take_switch(c, "at$sms time", &s.sms_time)
        || take_switch(c, "at$sms counter", &s.sms_counter))
        return ok;
    if (c.startsWith("at$sms interval="))
        return parse(c.mid(16), 0, 255, &s.sms_interval) ? ok : error;
    if (c.startsWith("at$sms=device name=")) {
        const QByteArray hex = c.mid(19);
        // Four characters make one UTF-16 unit, so a text of 6 is refused, while an empty one
        // passes and clears the name.
        if (hex.size() % 4 != 0)
            return error;
        s.device_name_hex = hex;
        return ok;
    }
    // The digit is at index 13 and "=" at 14; the size check must come before at(14), which needs
    // a valid index. "at$sms=tel nb2=123" puts "123" into slot 11.
    if (c.startsWith("at$sms=tel nb") && c.size() > 14 && c.at(14) == '=') {
        if (!parse(c.mid(13, 1), 1, 5, &value))
            return error;
        set_phone(s, 9 + value, c.mid(15));
        return ok;
    }
    if (c == "at$sms command?")
        return "SMS COMMAND - " + QByteArray(s.sms_command ? "ENABLED" : "DISABLED") + "\r\n" + ok;
    if (c == "at$sms name device?")
        return "Name device: " + s.device_name_hex + "\r\n" + ok;
    if (c == "at$sms interval?")
        return "Interval for repeat the unsent SMS = " + num(s.sms_interval) + " min\r\n" + ok;
    if (c == "at$sms time?")
        return "SMS timer = " + on_off(s.sms_time) + "\r\n" + ok;
    if (c == "at$sms counter?")
        return "SMS counter = " + on_off(s.sms_counter) + "\r\n" + ok;
    if (c == "at$device name2?")
        return "SMS: Device name=" + s.device_name_hex + "\r\n" + ok;

    // Watchdog.
    if (take_switch(c, "at$wd daily", &s.wd_daily))
        return ok;
    if (c.startsWith("at$wd interval="))
        return parse(c.mid(15), 0, 255, &s.wd_interval) ? ok : error;
    if (c.startsWith("at$wd daily=")) {
        const QList<QByteArray> parts = c.mid(12).split(':');
        // Both parts are checked in locals first, so "7:60" does not change the hours alone. The
        // query prints without padding: "07:05" is read back as "7:5".
        int hours = 0;
        int minutes = 0;
        if (parts.size() != 2 || !parse(parts[0], 0, 23, &hours) || !parse(parts[1], 0, 59, &minutes))
            return error;
        s.wd_hours = hours;
        s.wd_minutes = minutes;
        return ok;
    }
    if (c.startsWith("at$wd group="))
        return parse(c.mid(12), 0, 14, &s.wd_group) ? ok : error;
    if (c == "at$wd?")
        return "WD-timer interval = " + num(s.wd_interval) + " hours\r\nWD-daily timer = " + on_off(s.wd_daily)
            + "\r\nWD-daily time, has:min = " + num(s.wd_hours) + ":" + num(s.wd_minutes) + "\r\n" + ok;
    if (c == "at$wd group?")
        return "WD: group number = " + num(s.wd_group) + "\r\n" + ok;

    // CSD.
    if (c.startsWith("at$csd ") || c == "at$csd?") {
        // This test comes before all CSD parsing, so without CSD even a well-formed command gets
        // "ERROR".
        if (!s.csd_present)
            return error;
        if (c == "at$csd any numbers" || c == "at$csd specific numbers") {
            s.csd_any = c == "at$csd any numbers";
            return ok;
        }
        if (c.startsWith("at$csd group="))
            return parse(c.mid(13), 0, 14, &s.csd_group) ? ok : error;
        if (c.startsWith("at$csd speed=")) {
            if (!s.speed_supported || !parse(c.mid(13), 0, 255, &value))
                return error;
            // The range check alone is not enough: 5 lies within 0 to 255 but is not in the table,
            // so it ends in "ERROR" with the old speed kept.
            for (const Speed &speed : kSpeeds) {
                if (speed.code == value) {
                    s.csd_speed = value;
                    return ok;
                }
            }
            return error;
        }
        // As with the SMS numbers, the size is checked before at(15). "at$csd number 4=" reaches
        // slot 9, the last before the SMS numbers.
        if (c.startsWith("at$csd number ") && c.size() > 15 && c.at(15) == '=') {
            if (!parse(c.mid(14, 1), 1, 4, &value))
                return error;
            set_phone(s, 5 + value, c.mid(16));
            return ok;
        }
        if (c == "at$csd?") {
            QByteArray text = s.csd_any ? "CSD: Allowed any phone numbers\r\n" : "CSD: Allowed group numbers\r\n";
            if (s.speed_supported) {
                // "unknown" can appear only when a test sets csd_speed directly to a code outside
                // the table.
                QByteArray speed_text = "unknown";
                for (const Speed &speed : kSpeeds) {
                    if (speed.code == s.csd_speed)
                        speed_text = speed.text;
                }
                text += "Select bearer service type: speed = " + speed_text + "\r\n";
            }
            return text + ok;
        }
        if (c == "at$csd group?")
            return "CSD: group number = " + num(s.csd_group) + "\r\n" + ok;
        // Unlike the other parts, CSD claims its whole prefix: an unknown "at$csd " command is
        // refused here and never reaches the device's general store of settings.
        return error;
    }

    // Phone book.
    if (c.startsWith("at$tel phone 1=")) {
        set_phone(s, 1, c.mid(15));
        return ok;
    }
    for (int n = 1; n <= 4; ++n) {
        // Only the "=tel=" form is taken; other "at$serv" commands fall through to the null
        // result.
        const QByteArray head = "at$serv" + num(n) + "=tel=";
        if (c.startsWith(head)) {
            set_phone(s, 1 + n, c.mid(head.size()));
            return ok;
        }
    }
    if (c.startsWith("at$groups for phone ")) {
        const QList<QByteArray> parts = c.mid(20).split('=');
        int slot = 0;
        int mask = 0;
        // The mask has one bit for each of the 14 groups, so 0x3fff (16383) means all of them. A
        // second "=" makes three parts and is refused.
        if (parts.size() != 2 || !parse(parts[0], 1, 14, &slot) || !parse(parts[1], 0, 0x3fff, &mask))
            return error;
        s.groups[slot - 1] = mask;
        return ok;
    }
    if (c == "at$tel phones?")
        return phone_book(s);

    return QByteArray();
}

StateHolder *holder_of(SimulatedVek &device)
{
    return static_cast<StateHolder *>(device.findChild<QObject *>(QLatin1String(kHolderName),
                                                                  Qt::FindDirectChildrenOnly));
}

} // namespace

void install_sms_csd_group(SimulatedVek &device)
{
    // Keeps repeated calls harmless: the existing state and its single handler stay in use.
    if (holder_of(device))
        return;
    auto *holder = new StateHolder(&device);
    holder->setObjectName(QLatin1String(kHolderName));
    device.groups.append([holder](const QByteArray &command) { return answer(holder->state, command); });
}

SimSmsCsdState &sms_csd_state(SimulatedVek &device)
{
    // Installing first guarantees that holder_of() finds a holder, so its result can be
    // dereferenced without a null check.
    install_sms_csd_group(device);
    return holder_of(device)->state;
}
