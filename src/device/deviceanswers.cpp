#include "device/deviceanswers.h"

#include <QTextCodec>

#include "device/commandtext.h"

namespace {

const char kModelLabel[] = "Vellantic Posarend-modem ";
const char kGprsLoginLabel[] = "GPRS login: ";
// The device writes "Data = "; a pattern in lower case matches it in any case.
const char kDateLabel[] = "data = ";
const char kSmsCounterLabel[] = "counter value = ";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The number of `count` digits at `at`, or -1 when the answer ends first or a
// byte is not a digit.
int digits_at(const char *answer, int length, int at, int count)
{
    int value = 0;
    for (int i = at; i < at + count; ++i) {
        if (i >= length || !is_digit(answer[i]))
            return -1;
        value = value * 10 + (answer[i] - '0');
    }
    return value;
}

// Index of the first CR or NUL from `from`, or `length`.
int line_end(const char *answer, int length, int from)
{
    int i = from;
    while (i < length && answer[i] != '\r' && answer[i] != '\0')
        ++i;
    return i;
}

QTextCodec *device_codec()
{
    return QTextCodec::codecForName("Windows-1251");
}

} // namespace

bool text_after_label(const char *answer, int length, const char *label, QByteArray &text)
{
    if (!answer || length <= 0)
        return false;
    int end = 0;
    if (find_in_buffer(answer, length, label, &end, 0) == 1)
        return false;
    text = QByteArray(answer + end, line_end(answer, length, end) - end);
    return true;
}

bool parse_model_answer(const char *answer, int length, QByteArray &model)
{
    QByteArray name;
    if (!text_after_label(answer, length, kModelLabel, name) || name.isEmpty())
        return false;
    model = name;
    return true;
}

bool parse_imei_answer(const char *answer, int length, QByteArray &imei)
{
    if (!answer)
        return false;
    QByteArray digits;
    for (int i = 0; i < length; ++i) {
        const char c = answer[i];
        if (c == '\0')
            break;
        // A line without a digit in front of the number (the command's echo,
        // an empty line) is not the answer: the number's own line decides.
        if (c == '\r') {
            if (digits.isEmpty())
                continue;
            break;
        }
        if (!is_digit(c))
            continue;
        if (digits.size() == 15)
            return false; // a 16th digit
        digits.append(c);
    }
    if (digits.size() != 15 || digits == QByteArray(15, '0'))
        return false;
    imei = digits;
    return true;
}

bool parse_gprs_login_answer(const char *answer, int length, QByteArray &login)
{
    if (!answer || length <= 0)
        return false;
    int end = 0;
    if (find_in_buffer(answer, length, kGprsLoginLabel, &end, 0) == 1)
        return false;
    // At most 17 characters are taken; a login needs its terminator within them.
    QByteArray text;
    for (int i = end; i < length && text.size() < 17; ++i) {
        const char c = answer[i];
        if (c == '\r' || c == '\0') {
            if (text.size() < 4)
                return false;
            login = text;
            return true;
        }
        text.append(c);
    }
    // The answer ended without a terminator, or the login is too long.
    if (text.size() >= 4 && text.size() <= 16 && end + text.size() >= length) {
        login = text;
        return true;
    }
    return false;
}

bool parse_rtc_time_answer(const char *answer, int length, int &hours, int &minutes, int &seconds,
                           QByteArray &text)
{
    if (!answer || length < 8)
        return false;
    // The time need not be the first thing in the answer: an echo of the
    // command or a stray byte may come before it. The first "hh:mm:ss" with
    // valid hours, minutes and seconds, not followed by a further digit, is
    // the time; an answer without one has no time.
    for (int at = 0; at + 8 <= length; ++at) {
        if (answer[at + 2] != ':' || answer[at + 5] != ':')
            continue;
        const int h = digits_at(answer, length, at, 2);
        const int m = digits_at(answer, length, at + 3, 2);
        const int s = digits_at(answer, length, at + 6, 2);
        if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59)
            continue;
        if (at + 8 < length && is_digit(answer[at + 8]))
            continue;
        hours = h;
        minutes = m;
        seconds = s;
        text = QByteArray(answer + at, 8);
        return true;
    }
    return false;
}

bool parse_rtc_date_answer(const char *answer, int length, int &year, int &month, int &day)
{
    if (!answer || length <= 0)
        return false;
    int end = 0;
    if (find_in_buffer_nocase(answer, length, kDateLabel, &end, 0) == 1)
        return false;
    const int y = digits_at(answer, length, end, 4);
    const bool separators = end + 7 < length && answer[end + 4] != '\0' && answer[end + 7] != '\0';
    const int mo = separators ? digits_at(answer, length, end + 5, 2) : -1;
    const int d = separators ? digits_at(answer, length, end + 8, 2) : -1;
    if (y < 0 || mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    year = y;
    month = mo;
    day = d;
    return true;
}

bool parse_sms_counter_answer(const char *answer, int length, int &value)
{
    if (!answer || length <= 0)
        return false;
    int end = 0;
    if (find_in_buffer(answer, length, kSmsCounterLabel, &end, 0) == 1)
        return false;
    int number = 0;
    for (int i = end; i < length && is_digit(answer[i]); ++i) {
        number = number * 10 + (answer[i] - '0');
        if (number > 9999)
            return false;
    }
    value = number;
    return true;
}

QString device_text(const QByteArray &bytes)
{
    if (QTextCodec *codec = device_codec())
        return codec->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray device_bytes(const QString &text)
{
    if (QTextCodec *codec = device_codec())
        return codec->fromUnicode(text);
    return text.toLatin1();
}

bool has_control_characters(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool has_control_characters(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            return true;
    }
    return false;
}
