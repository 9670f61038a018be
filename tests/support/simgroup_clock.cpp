/*
 * Answers the clock and counter commands of a simulated device out of its settings map. Time and
 * date writes are split into numbers, checked for range and stored again in padded form, while
 * queries return the stored text or a default. Nothing ticks or counts here, so a value stays as
 * it is until a command or the test changes it.
 */
#include "support/simgroup_clock.h"

#include <QList>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");

// A key that is not stored reads as the fallback, and the query does not store it.
QByteArray value_of(const SimulatedVek &device, const QByteArray &key, const QByteArray &fallback)
{
    return device.settings.contains(key) ? device.settings.value(key) : fallback;
}

// Three numbers separated by `separator`, each of at most `widths[i]` digits.
bool split_numbers(const QByteArray &text, char separator, const int widths[3], int out[3])
{
    const QList<QByteArray> parts = text.split(separator);
    if (parts.size() != 3)
        return false;
    // The width limit keeps toInt() far from overflow, and the digit test refuses signs and
    // spaces. "12::00" fails on its empty middle part. After a failure `out` may be partly filled,
    // so callers look at it only when the result is true.
    for (int i = 0; i < 3; ++i) {
        const QByteArray &part = parts.at(i);
        if (part.isEmpty() || part.size() > widths[i])
            return false;
        for (const char c : part) {
            if (c < '0' || c > '9')
                return false;
        }
        out[i] = part.toInt();
    }
    return true;
}

QByteArray two(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

} // namespace

void install_clock_group(SimulatedVek &device)
{
    SimulatedVek *d = &device;
    device.groups.append([d](const QByteArray &command) -> QByteArray {
        if (command == "at$rtc?")
            return value_of(*d, "rtc", "12:00:00") + "\r\n" + ok;
        if (command == "at$rtc data?")
            return "Data = " + value_of(*d, "rtc data", "2016/01/01") + "\r\n" + ok;
        if (command.startsWith("at$rtc data=")) {
            static const int widths[3] = {4, 2, 2};
            int v[3] = {};
            // The ranges are tested only after a successful split. "2016/3/7" becomes 2016, 3, 7
            // and is stored as "2016/03/07"; the year needs no padding, being at least 2000.
            if (!split_numbers(command.mid(12), '/', widths, v) || v[0] < 2000 || v[1] < 1 || v[1] > 12
                || v[2] < 1 || v[2] > 31)
                return error;
            d->settings.insert("rtc data", QByteArray::number(v[0]) + '/' + two(v[1]) + '/' + two(v[2]));
            return ok;
        }
        if (command.startsWith("at$rtc=")) {
            static const int widths[3] = {2, 2, 2};
            int v[3] = {};
            if (!split_numbers(command.mid(7), ':', widths, v) || v[0] > 23 || v[1] > 59 || v[2] > 59)
                return error;
            d->settings.insert("rtc", two(v[0]) + ':' + two(v[1]) + ':' + two(v[2]));
            return ok;
        }
        if (command == "at$counts state?")
            return "Count 1: " + value_of(*d, "count1", "0") + "\r\nCount 2: " + value_of(*d, "count2", "0")
                + "\r\n" + ok;
        if (command == "at$count1 res" || command == "at$count2 res") {
            // Characters 3 to 8 of the command are the settings key itself, "count1" or "count2".
            d->settings.insert(command.mid(3, 6), "0");
            return ok;
        }
        if (command == "at$sms counter value?")
            return "counter value = " + value_of(*d, "sms counter", "0") + "\r\n" + ok;
        if (command == "at$sms counter reset") {
            d->settings.insert("sms counter", "0");
            return ok;
        }
        return QByteArray();
    });
}
