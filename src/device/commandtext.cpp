/*
 * Searches answer buffers, converts between numbers, hexadecimal text and strings, and builds the
 * texts that go into command records. The three public searches share one scanner and differ only
 * in how the pattern's length is found and whether case is folded. A code word is first turned
 * into device bytes and then unescaped, and its usability is judged on that result. Failures come
 * back as return values, with no state kept between calls.
 */
#include "device/commandtext.h"

#include <QCoreApplication>

#include "device/deviceanswers.h"

namespace {

enum class Fold { No, Yes };

int search(const char *buffer, int length, const char *pattern, int pattern_length, int *end,
           int from, Fold fold)
{
    int dummy = 0;
    if (!end)
        end = &dummy;
    *end = 0;
    if (!buffer || !pattern || from < 0)
        return 1;
    int p = from;
    int m = 0;
    for (;;) {
        // Tested before buffer[p] is used, so the length bounds the read even when the buffer has
        // no NUL.
        if (p >= length || buffer[p] == '\0')
            return 1;
        const char c = buffer[p];
        const char k = m < pattern_length ? pattern[m] : '\0';
        // Only the buffer's byte is folded: 'D' (0x44) becomes 'd' (0x64) and meets a lower-case
        // pattern letter. An upper-case letter in the pattern matches only itself, so patterns for
        // the folding search are written in lower case.
        const bool match = m < pattern_length
            && (c == k || (fold == Fold::Yes && c >= 'A' && c <= 'Z' && char(c | 0x20) == k));
        if (match) {
            ++m;
            ++p;
            if (m == pattern_length) {
                *end = p;
                // Only look at the byte after the match when it lies inside the buffer.
                return (p >= length || buffer[p] == '\0') ? 0 : 2;
            }
        } else if (m > 0) {
            // p stays where it is, so the mismatching byte is tried again as the pattern's first.
            // Searching "OK" in "OOK", the second 'O' breaks the first attempt, then starts the
            // one that succeeds with *end = 3.
            m = 0;
        } else {
            ++p;
        }
    }
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int find_in_buffer(const char *buffer, int length, const char *pattern, int *end, int from)
{
    return search(buffer, length, pattern, pattern ? int(qstrlen(pattern)) : 0, end, from, Fold::No);
}

int find_bytes_in_buffer(const char *buffer, int length, const QByteArray &pattern, int *end, int from)
{
    return search(buffer, length, pattern.constData(), pattern.size(), end, from, Fold::No);
}

int find_in_buffer_nocase(const char *buffer, int length, const char *pattern, int *end, int from)
{
    return search(buffer, length, pattern, pattern ? int(qstrlen(pattern)) : 0, end, from, Fold::Yes);
}

int digits_to_int(const char *text)
{
    if (!text)
        return 0;
    int value = 0;
    for (int i = 0; i < 6; ++i) {
        const char c = text[i];
        if (c == '\0')
            return i == 0 ? 0 : value;
        // The sixth character may only be the NUL handled above: "12345" gives 12345, while
        // "123456" arrives here with i == 5 and gives 0. Five digits also keep the value far from
        // overflowing an int.
        if (c < '0' || c > '9' || i == 5)
            return 0;
        value = value * 10 + (c - '0');
    }
    return 0;
}

bool decode_hex_text(const char *buffer, int from, QString &out)
{
    out.clear();
    if (!buffer || from < 0)
        return false;
    const char *text = buffer + from;
    // No length is passed in, so the caller must make sure that `from` lies within the buffer and
    // that a NUL follows it.
    const int length = int(qstrlen(text));
    if (length % 4 != 0)
        return false;
    ushort unit = 0;
    // "00410042" is read as the units 0x0041 and 0x0042 and gives "AB".
    for (int group = 0; group < length; group += 4) {
        if (hex_value(text[group]) >= 0) {
            unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hex_value(text[group + i]);
                if (digit < 0)
                    break;
                unit = ushort(unit * 16 + digit);
            }
        }
        // A group that does not start with a digit repeats the unit before it.
        out.append(QChar(unit));
    }
    return true;
}

// The counterpart of decode_hex_text. A character outside the basic plane is two UTF-16 units and
// so yields eight digits.
void hex_words_text(const QString &text, QString &out)
{
    out.clear();
    for (const QChar ch : text)
        out += QString::asprintf("%04X", unsigned(ch.unicode()));
}

bool four_digit_text(int value, QString &out)
{
    out.clear();
    // Each division isolates one decimal place: 407 gives '0', '4', '0', '7'.
    out += QChar('0' + value / 1000);
    out += QChar('0' + (value % 1000) / 100);
    out += QChar('0' + (value % 100) / 10);
    out += QChar('0' + value % 10);
    return true;
}

QString schedule_day_text(int day)
{
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    if (day <= 0)
        return QStringLiteral("0/00/");
    if (day <= 7)
        return QString::fromLatin1(names[day - 1]) + QStringLiteral("/00/");
    // Indexes above 7 are days of the month: 8 gives "0/01/" and 38 gives "0/31/".
    return QStringLiteral("0/") + QString::asprintf("%02d", day - 7) + QStringLiteral("/");
}

bool frame_command_record(const QString &command, QString &out)
{
    QString rest = command;
    rest.remove(QChar('\r'));
    QString length;
    // The length counts the command alone, after the carriage returns are gone and before the
    // trailers are added: "AT\r" becomes "0002AT%%%OK^^^".
    four_digit_text(rest.size(), length);
    out = length + rest + QStringLiteral("%%%OK") + QStringLiteral("^^^");
    return true;
}

bool text_contains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseSensitive);
}

QString int_text(int value)
{
    return QString::number(value);
}

QString tr_text(const char *source)
{
    return QCoreApplication::translate("MainVEK", source);
}

QByteArray unescape_code_word(const QByteArray &text)
{
    // The two characters after "$" as a number: leading blanks, an optional
    // sign, then hexadecimal digits as far as they go.
    auto hex_pair = [](char first, char second) {
        const char pair[2] = {first, second};
        int i = 0;
        while (i < 2 && (pair[i] == ' ' || (pair[i] >= '\t' && pair[i] <= '\r')))
            ++i;
        bool negative = false;
        if (i < 2 && (pair[i] == '+' || pair[i] == '-')) {
            negative = pair[i] == '-';
            ++i;
        }
        int value = 0;
        for (; i < 2; ++i) {
            const char c = pair[i];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        // The mask wraps a negative number into one byte: "-1" gives 0xFF. A lone digit counts
        // too, so " 5" gives 5.
        return char((negative ? -value : value) & 0xff);
    };

    QByteArray word;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const char c = text.at(i);
        if (c != '$') {
            word.append(c);
            ++i;
        } else if (i + 1 < n && text.at(i + 1) == '$') {
            // This pair has to be recognised before the hexadecimal case, which would otherwise
            // take the second "$" as a digit position. "$$41" gives the text "$41", not a byte.
            word.append('$');
            i += 2;
        } else if (i + 2 < n) {
            word.append(hex_pair(text.at(i + 1), text.at(i + 2)));
            i += 3;
        } else {
            // Fewer than two characters follow, so the "$" stands for itself and a remaining
            // character is copied in the next round.
            word.append('$');
            ++i;
        }
    }
    return word;
}

bool code_word_unusable(const QString &typed)
{
    if (typed.isEmpty())
        return true;
    // Testing the unescaped bytes catches a typed line break and an escaped one such as "$0D"
    // alike; "$zz" reads as 0 and is refused too.
    const QByteArray word = unescape_code_word(device_bytes(typed));
    return word.contains('\0') || word.contains('\r') || word.contains('\n');
}
