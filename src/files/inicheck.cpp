/*
 * Parses INI bytes by itself, before a settings reader does, and refuses values in the "@Variant("
 * and "@DateTime(" forms that Qt would rebuild from binary data. ini_file_safe reads the file
 * under a size limit and hands the bytes to ini_text_safe, which takes lines from ini_lines and
 * elements from unescaped_value and asks element_safe about them until one is refused. The result
 * means something only while lines are split and values unescaped just as Qt does it, so the
 * parsing must not be simplified on its own.
 */
#include "files/inicheck.h"

#include <QFile>

namespace inicheck {

namespace {

// Qt's INI reader treats these bytes specially when it looks for the end of a
// line: line ends, quotes, comments, "=" and the backslash.
bool special(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

bool blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The next line from `pos` as Qt splits it: a quote runs over line ends, a
// backslash takes the next byte (and a line end after it) along, a ";" at the
// start of a line comments out the rest of it, and one later on ends the line.
// Returns false when nothing is left.
bool next_line(const QByteArray &data, int &pos, int &start, int &length, int &equals)
{
    // `pos` carries the progress from call to call. `start` and `equals` are offsets into the
    // whole of `data`, not into the line, and `equals` stays -1 for a line without an unquoted
    // "=".
    const int size = data.size();
    bool in_quotes = false;
    equals = -1;
    start = pos;
    while (start < size && blank(data.at(start)))
        ++start;

    int i = start;
    while (i < size) {
        char ch = data.at(i);
        while (!special(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            // The first "=" splits the line, so "a=b=c" has the value "b=c".
            if (!in_quotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!in_quotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            in_quotes = !in_quotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && blank(data.at(i)))
                    ++i;
                start = i;
            } else if (!in_quotes) {
                // The ";" is left for the next call, which finds it at its start and skips the
                // comment: "a=1;x" gives the line "a=1" and nothing for "x".
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    length = i - start;
    return length > 0;
}

// Trims blanks from the end but keeps the first `limit` characters. For `a\x20` followed by two
// plain blanks, the text has four characters and the limit is 2: the plain blanks go, the escaped
// one stays.
void chop_trailing_blanks(QString &text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int hex_digit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The result 0 means that `ch` is no single-letter escape; the caller then tries hex, octal and an
// escaped line end.
char simple_escape(char ch)
{
    switch (ch) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '?': return '?';
    case '\'': return '\'';
    case '\\': return '\\';
    default: return 0;
    }
}

// Expects four characters from `at` on, each no greater than 0xff: nothing is masked, so a larger
// one would spill into the byte before it.
quint32 big_endian(const QString &text, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | text.at(at + i).unicode();
    return value;
}

} // namespace

QVector<IniLine> ini_lines(const QByteArray &data)
{
    QVector<IniLine> lines;
    QByteArray section;
    int pos = 0, start = 0, length = 0, equals = -1;
    while (next_line(data, pos, start, length, equals)) {
        if (data.at(start) == '[') {
            const int close = data.indexOf(']', start);
            // The search for "]" runs through all of the data, so a hit beyond this line counts as
            // missing; the name is then the rest of the line.
            QByteArray name = close == -1 || close >= start + length ? data.mid(start + 1, length - 1)
                                                                     : data.mid(start + 1, close - start - 1);
            name = name.trimmed();
            section = name.compare("general", Qt::CaseInsensitive) == 0 ? QByteArray() : name;
            continue;
        }
        if (equals == -1)
            continue;
        int key_end = equals;
        // For "key = v", `equals` is 4 and `key_end` goes back to 3. The value keeps its leading
        // blank, which unescaped_value skips.
        while (key_end > start && (data.at(key_end - 1) == ' ' || data.at(key_end - 1) == '\t'))
            --key_end;
        lines.append({section, data.mid(start, key_end - start), data.mid(equals + 1, start + length - equals - 1)});
    }
    return lines;
}

// Splits at commas outside quotes and resolves escapes: `a, "b,c"` gives "a" and "b,c". A value
// without such a comma gives one element, even when it is empty.
QStringList unescaped_value(const QByteArray &raw, bool *is_list)
{
    // The states of Qt's own reader, kept as they are there so that both read a
    // value alike: "chop_limit" guards escaped blanks against the trimming.
    QStringList list;
    QString text;
    bool listed = false;
    bool in_quotes = false;
    bool quoted = false;
    bool cut = false; // the value ended inside an escape: no trimming then
    const int size = raw.size();
    int i = 0;
    int chop_limit = 0;

    auto skip_blanks = [&] {
        while (i < size && (raw.at(i) == ' ' || raw.at(i) == '\t'))
            ++i;
    };
    skip_blanks();
    chop_limit = text.size();
    while (i < size) {
        const char ch = raw.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                cut = true;
                break;
            }
            const char escaped = raw.at(i++);
            if (const char plain = simple_escape(escaped)) {
                text += QLatin1Char(plain);
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                // Hex and octal escapes take every digit that follows; the
                // value is cut to 16 bits.
                const int base = escaped == 'x' ? 16 : 8;
                if (base == 16 && (i >= size || hex_digit(raw.at(i)) < 0)) {
                    if (i >= size) {
                        cut = true;
                        break;
                    }
                    chop_limit = text.size();
                    continue;
                }
                // The first octal digit was already taken as `escaped`, so it starts the sum:
                // `\101` runs 1, 8, 65 and gives "A".
                uint code = base == 8 ? uint(escaped - '0') : 0;
                while (i < size) {
                    const int digit = hex_digit(raw.at(i));
                    if (digit < 0 || digit >= base)
                        break;
                    code = code * uint(base) + uint(digit);
                    ++i;
                }
                text += QChar(ushort(code & 0xffff));
                if (i >= size) {
                    cut = true;
                    break;
                }
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < size) {
                    const char next = raw.at(i);
                    if ((next == '\n' || next == '\r') && next != escaped)
                        ++i;
                }
                chop_limit = text.size();
                continue;
            } else {
                // Any other escaped character is dropped.
                chop_limit = text.size();
                continue;
            }
            chop_limit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            in_quotes = !in_quotes;
            if (!in_quotes) {
                skip_blanks();
                chop_limit = text.size();
            }
        } else if (ch == ',' && !in_quotes) {
            if (!quoted)
                chop_trailing_blanks(text, chop_limit);
            listed = true;
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skip_blanks();
            chop_limit = text.size();
        } else {
            // Starting behind `i` takes the current character unseen, which may be a comma inside
            // quotes; the loop would otherwise not advance on it.
            int j = i + 1;
            while (j < size && raw.at(j) != '\\' && raw.at(j) != '"' && raw.at(j) != ',')
                ++j;
            for (int k = i; k < j; ++k)
                text += QLatin1Char(raw.at(k));
            i = j;
        }
    }
    if (!cut && !quoted)
        chop_trailing_blanks(text, chop_limit);
    if (is_list)
        *is_list = listed;
    if (listed) {
        list.append(text);
        return list;
    }
    return {text};
}

// Accepts a variant of 18 characters: the prefix (9), a type number and a millisecond count of
// four bytes each, and ")". The type must be 15 and the count below 86400000, one day, or all
// ones. Noon is 43200000, stored as 02 93 2E 00.
bool is_time_variant(const QString &element)
{
    static const QString prefix = QStringLiteral("@Variant(");
    // The prefix, eight bytes and the closing parenthesis.
    if (element.size() != prefix.size() + 9 || !element.startsWith(prefix) || !element.endsWith(QLatin1Char(')')))
        return false;
    for (int i = prefix.size(); i < prefix.size() + 8; ++i)
        if (element.at(i).unicode() > 0xff)
            return false;
    const quint32 type = big_endian(element, prefix.size());
    const quint32 msecs = big_endian(element, prefix.size() + 4);
    return type == 15 && (msecs < 24u * 60 * 60 * 1000 || msecs == 0xffffffffu);
}

bool element_safe(const QString &element)
{
    // Qt looks for its "@" forms only in text with both of these ends, so all other text passes as
    // a plain string.
    if (!element.startsWith(QLatin1Char('@')) || !element.endsWith(QLatin1Char(')')))
        return true;
    if (element.startsWith(QLatin1String("@DateTime(")))
        return false;
    if (element.startsWith(QLatin1String("@Variant(")))
        return is_time_variant(element);
    // The other "@" forms, such as "@Size(10 20)", are read from text and not from a binary
    // stream.
    return true;
}

bool ini_text_safe(const QByteArray &data)
{
    // Each element of a list is tested, since Qt converts list elements one by one. Data without
    // values passes.
    for (const IniLine &line : ini_lines(data))
        for (const QString &element : unescaped_value(line.value))
            if (!element_safe(element))
                return false;
    return true;
}

bool ini_file_safe(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, for example a missing one, gives no values to refuse and so
    // counts as passed.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Refused by size before anything is read, which bounds the memory used; a file of exactly the
    // limit is still examined.
    if (file.size() > kMaxFileSize)
        return false;
    return ini_text_safe(file.read(kMaxFileSize + 1));
}

} // namespace inicheck
