/*
 * Turns the text of modem answers and comma-separated cell reports into record fields and small
 * numbers. The parsers of raw answers keep no state between calls: they cut the buffer at its
 * first NUL, search for a label without regard to case, and read the bytes behind it. Where they
 * fill an output through a pointer, they reset it first, so a failed parse leaves an empty or zero
 * result and not an old one, and a null pointer skips that output. The cell records are reached by
 * field index, so that clearing and parsing share one field order.
 */
#include "service/testrecords.h"

#include "device/commandtext.h"

namespace {

// The length of the copy: up to `length` or the first NUL.
int copy_length(const char *answer, int length)
{
    // A null or empty answer counts as length 0, so the index loops of the parsers have nothing to
    // read.
    if (!answer || length <= 0)
        return 0;
    int n = 0;
    while (n < length && answer[n] != '\0')
        ++n;
    return n;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

const QString *serving_field(const serving_cell_record &r, int index)
{
    // The order of this table is the order of the fields in the report, because parse_cell_text
    // fills them by index. Moving an entry shifts data into the wrong field, and a change of size
    // must also reach the loops that count to 13.
    const QString *fields[13] = {&r.mcc,    &r.mnc,        &r.lac,       &r.cell_id, &r.bsic,
                                 &r.chann,  &r.rxlev,      &r.rxlev_full, &r.rxlev_sub, &r.rxqual,
                                 &r.rxqual_full, &r.rxqual_sub, &r.timeslot};
    return index >= 0 && index < 13 ? fields[index] : nullptr;
}

QString *serving_field(serving_cell_record &r, int index)
{
    // The cast to const selects the other overload; without it the function would call itself
    // forever. Removing const from the result is allowed because the caller's record is not const.
    return const_cast<QString *>(serving_field(static_cast<const serving_cell_record &>(r), index));
}

const QString *neighbour_field(const neighbour_cell_record &r, int index)
{
    const QString *fields[7] = {&r.mcc, &r.mnc, &r.lac, &r.cell_id, &r.bsic, &r.chann, &r.rxlev};
    return index >= 0 && index < 7 ? fields[index] : nullptr;
}

QString *neighbour_field(neighbour_cell_record &r, int index)
{
    return const_cast<QString *>(neighbour_field(static_cast<const neighbour_cell_record &>(r), index));
}

void clear_serving(serving_cell_record &record)
{
    // The bound must match the table in serving_field: a larger index returns nullptr, which is
    // dereferenced here.
    for (int i = 0; i < 13; ++i)
        serving_field(record, i)->clear();
}

void clear_neighbour(neighbour_cell_record &record)
{
    for (int i = 0; i < 7; ++i)
        neighbour_field(record, i)->clear();
}

void clear_other(other_cell_data_record &record)
{
    record.ta.clear();
    record.rssi.clear();
    record.ber.clear();
}

void clear_cell(cell_monitoring_record &record)
{
    for (neighbour_cell_record &n : record.neighbour)
        clear_neighbour(n);
    clear_serving(record.serving);
    clear_other(record.other);
}

void clear_sim_texts(sim_state_record &r)
{
    // The list holds pointers, so the record's own strings are cleared and not copies. A text
    // member added to the record keeps its old value until it is listed here.
    for (QString *text : {&r.operator_name, &r.apn, &r.login, &r.password, &r.csq, &r.registration,
                          &r.work_mode, &r.gprs, &r.server1_address, &r.server1_connected,
                          &r.server1_send_time, &r.server2_address, &r.server2_connected,
                          &r.server2_send_time, &r.monitoring_address, &r.monitoring_connected,
                          &r.monitoring_send_time, &r.ping1_address, &r.ping1_connected, &r.ping2_address,
                          &r.ping2_connected, &r.server_started, &r.local_ip, &r.incoming_port})
        text->clear();
}

// Returns the field that begins at `start` and sets `next` behind its comma. With "250,01", start
// 0 gives "250" and next 4, and start 4 gives "01" and next 6, the size. From there on each call
// gives an empty string. `start` is taken by value, so a caller may pass the same variable for
// both.
QString next_field(const QString &text, int start, int *next)
{
    const int size = text.size();
    if (start < 0 || start >= size) {
        if (next)
            *next = size;
        return QString();
    }
    int comma = text.indexOf(QLatin1Char(','), start);
    if (comma < 0) {
        if (next)
            *next = size;
        return text.mid(start);
    }
    if (next)
        *next = comma + 1;
    return text.mid(start, comma - start);
}

// Reads 13 serving fields, then 7 for each neighbour, then the three others. A text that ends
// early overwrites the remaining fields with empty strings, so nothing from a previous report
// survives.
void parse_cell_text(const QString &text, cell_monitoring_record &record)
{
    int pos = 0;
    for (int i = 0; i < 13; ++i)
        *serving_field(record.serving, i) = next_field(text, pos, &pos);
    for (neighbour_cell_record &n : record.neighbour)
        for (int i = 0; i < 7; ++i)
            *neighbour_field(n, i) = next_field(text, pos, &pos);
    record.other.ta = next_field(text, pos, &pos);
    record.other.rssi = next_field(text, pos, &pos);
    // The last field takes the whole rest, commas included.
    record.other.ber = pos < text.size() ? text.mid(pos) : QString();
}

registration_result parse_registration(const char *answer, int length)
{
    registration_result r;
    const int n = copy_length(answer, length);
    int end = 0;
    if (find_in_buffer_nocase(answer, n, "+creg: ", &end, 0) == 1)
        return r; // value 10, empty text, failed
    struct Row
    {
        const char *pattern;
        int value;
        const char *text; // nullptr: leave the record's text
        bool ok;
    };
    static const Row rows[] = {
        {"+creg: 0,1", 1, "Home", true},  {"+creg: 0,5", 5, "Roaming", true},
        {"+creg: 0,2", 2, "ERROR", true}, {"+creg: 0,3", 3, "ERROR", true},
        {"+creg: 0,4", 4, nullptr, false}, {"+creg: 0,0", 0, "ERROR", true},
    };
    // The first matching row wins. `ok` does not mean registered: "+creg: 0,2" gives the text
    // "ERROR" with ok true. An answer such as "+creg: 1,1" matches no row and leaves the defaults.
    for (const Row &row : rows) {
        if (find_in_buffer_nocase(answer, n, row.pattern, &end, 0) != 1) {
            r.value = row.value;
            r.set_text = row.text != nullptr;
            r.text = row.text ? QString::fromLatin1(row.text) : QString();
            r.ok = row.ok;
            return r;
        }
    }
    return r;
}

bool parse_signal_quality(const char *answer, int length, QString *digits)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (digits)
        digits->clear();
    if (find_in_buffer_nocase(answer, n, "+csq: ", &end, 0) == 1)
        return false;
    QString value;
    // At most two digits are taken: "+csq: 17,99" gives "17" and "+csq: 9,0" gives "9". With no
    // digit behind the label the text stays empty, yet the result is true.
    if (end < n && is_digit(answer[end])) {
        value += QLatin1Char(answer[end]);
        if (end + 1 < n && is_digit(answer[end + 1]))
            value += QLatin1Char(answer[end + 1]);
    }
    if (digits)
        *digits = value;
    return true;
}

bool text_behind_label(const char *answer, int length, const char *label, QByteArray *out)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (out)
        out->clear();
    if (find_in_buffer_nocase(answer, n, label, &end, 0) == 1)
        return false;
    // The value ends before the carriage return, or at the end of the answer if there is none.
    int stop = end;
    while (stop < n && answer[stop] != '\r')
        ++stop;
    if (out)
        *out = QByteArray(answer + end, stop - end);
    return true;
}

bool parse_imei(const char *answer, int length, QString *imei)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (imei)
        imei->clear();
    // The echo of the command serves as the label, so an answer without the echo fails.
    if (find_in_buffer_nocase(answer, n, "at+cgsn\r", &end, 0) == 1)
        return false;
    QString digits;
    // The capital K of the closing "OK" ends the scan; line breaks and other non-digits before it
    // are skipped. The number of digits is not checked.
    for (int i = end; i < n && answer[i] != 'K'; ++i)
        if (is_digit(answer[i]))
            digits += QLatin1Char(answer[i]);
    if (imei)
        *imei = digits;
    return true;
}

bool parse_service_state(const char *answer, int length, int profile, int *state)
{
    const int n = copy_length(answer, length);
    if (state)
        *state = 0;
    // The profile is compared as a single character, so only 0 to 9 can match.
    if (profile < 0 || profile > 9)
        return false;
    const char digit = char('0' + profile);
    int from = 0;
    int end = 0;
    // Walks through the "^sisi: " entries until one begins with the profile digit. For profile 1,
    // "^SISI: 1,4" gives state 4. The first entry of the profile decides, even if no digit stands
    // in the state's place.
    while (from < n && find_in_buffer_nocase(answer, n, "^sisi: ", &end, from) != 1) {
        if (end < n && answer[end] == digit) {
            // The state stands behind the profile digit and its comma.
            if (end + 2 < n && is_digit(answer[end + 2])) {
                if (state)
                    *state = answer[end + 2] - '0';
                return true;
            }
            return false;
        }
        // Continuing behind the last match is what lets the loop advance to the next entry.
        from = end;
    }
    return false;
}

bool parse_send_time(const char *answer, int length, QString *time)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (time)
        time->clear();
    if (find_in_buffer_nocase(answer, n, ",mod=", &end, 0) == 1)
        return false;
    const int mark = end - 5; // index of ",mod="
    // The 14 characters of the stamp must fit before the mark, or the pointer below would lie
    // before the buffer.
    if (mark < 14)
        return false;
    const char *stamp = answer + mark - 14; // YYYYMMDDhhmmss
    // Only the last six characters are used: a stamp ending in 235958 gives "23.59.58". They are
    // copied without a check that they are digits.
    if (time)
        *time = QString::fromLatin1(stamp + 8, 2) + QLatin1Char('.') + QString::fromLatin1(stamp + 10, 2)
                + QLatin1Char('.') + QString::fromLatin1(stamp + 12, 2);
    return true;
}

bool parse_local_address(const char *answer, int length, QString *address)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (address)
        address->clear();
    if (find_in_buffer_nocase(answer, n, "^SICI: 0,", &end, 0) == 1)
        return false;
    // Without an opening quote the scan stops at the end of the answer and the address stays
    // empty, but the result is still true because the label was found.
    int open = end;
    while (open < n && answer[open] != '"')
        ++open;
    QString value;
    for (int i = open + 1; i < n && answer[i] != '"'; ++i)
        value += QLatin1Char(answer[i]);
    if (address)
        *address = value;
    return true;
}

bool parse_pin_state(const char *answer, int length, bool *ready)
{
    const int n = copy_length(answer, length);
    int end = 0;
    if (ready)
        *ready = false;
    if (find_in_buffer_nocase(answer, n, "+cpin: ", &end, 0) == 1)
        return false;
    // The return value only tells that a state was reported; "+cpin: SIM PIN" returns true with
    // `ready` false.
    if (ready)
        *ready = find_in_buffer_nocase(answer, n, "+cpin: ready", &end, 0) != 1;
    return true;
}

int signal_class(const QString &csq)
{
    bool ok = false;
    int value = csq.toInt(&ok, 10);
    if (!ok)
        value = 0;
    // 99 must be tested before the ranges, or it would fall into the highest class, 5. An empty or
    // unreadable text counts as 0 and lands in class 1; "17" gives class 3.
    if (value == 99)
        return 0;
    if (value <= 8)
        return 1;
    if (value <= 15)
        return 2;
    if (value <= 19)
        return 3;
    if (value <= 24)
        return 4;
    return 5;
}

// Splits at the first dash and the first dot behind it: "01-02.03" gives version "0102" and
// revision "03". Without a dash the whole text becomes the version, dots included, and the
// revision falls back to "00".
void software_version_parts(const QString &software, QString *version, QString *revision)
{
    QString ver;
    QString rev;
    const int dash = software.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        ver = software;
    } else {
        ver = software.left(dash);
        const int dot = software.indexOf(QLatin1Char('.'), dash + 1);
        if (dot < 0) {
            ver += software.mid(dash + 1);
        } else {
            ver += software.mid(dash + 1, dot - dash - 1);
            rev = software.mid(dot + 1);
        }
    }
    if (ver.isEmpty())
        ver = QStringLiteral("0100");
    if (rev.isEmpty())
        rev = QStringLiteral("00");
    if (version)
        *version = ver;
    if (revision)
        *revision = rev;
}

QString hardware_version_field(const QString &hardware)
{
    const int dot = hardware.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return hardware;
    QString field = hardware.left(dot + 1);
    if (dot + 2 < hardware.size())
        field += hardware.at(dot + 2); // the minor's tens digit is skipped: 2.01 -> 2.1
    else if (dot + 1 < hardware.size())
        field += hardware.at(dot + 1); // a one-digit minor stands as it is
    else
        field += QLatin1Char('0');
    return field;
}

// Rejects the comma, at which next_field splits, the double quote and the ASCII control
// characters, line breaks among them. An empty value and characters beyond ASCII pass.
bool message_value_safe(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}
