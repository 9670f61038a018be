#include "files/inifile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTextCodec>
#include <QTime>

#include <cstring>

#include "files/regularfile.h"

// The reading below follows Qt 5.15's INI reader step by step, so that every
// file reads with the values QSettings gave it; only the decoding of
// "@Variant(...)" and "@DateTime(...)" differs (element_value).

namespace inifile {

namespace {

// Qt's INI keys are case-insensitive on Windows and macOS: a key is looked up
// by its lower-case form, and the first spelling of it is the one kept.
QString folded(const QString &key)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return key.toLower();
#else
    return key;
#endif
}

bool blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The bytes the reader stops at when it looks for the end of a line: line
// ends, quotes, comments, "=" and the backslash.
bool special(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// The next line from `pos`: a quote runs over line ends, a backslash takes the
// next byte (and a line end after it) along, a ";" at the start of a line
// comments out the rest of it, and one later on ends the line. `equals` is the
// first "=" outside quotes, or -1. False when nothing is left.
bool next_line(const QByteArray &data, int &pos, int &start, int &length, int &equals)
{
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

// A key or section name: every byte a Latin-1 character, a backslash a "/",
// "%XX" and "%UXXXX" the character of that hexadecimal code.
void append_key(const QByteArray &key, int from, int to, QString &result)
{
    int i = from;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= to ? key.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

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

// A raw value unescaped: quotes, backslash escapes, blanks at the ends, and
// the text between them, which is Latin-1, or UTF-8 decoded by `codec` piece
// by piece (a piece ends at a backslash, a quote or a comma; the decoder drops
// a byte-order mark at the start of each). A comma outside quotes makes a
// list: the result is then true and `list` holds its elements; otherwise the
// text is in `text`.
bool unescape(const QByteArray &raw, int from, int to, QTextCodec *codec, QString &text, QStringList &list)
{
    // The states of Qt's own reader: "chop_limit" guards escaped blanks
    // against the trimming, and a value that ends inside an escape is not
    // trimmed at all.
    bool listed = false;
    bool in_quotes = false;
    bool quoted = false;
    bool cut = false;
    int i = from;

    auto skip_blanks = [&] {
        while (i < to && (raw.at(i) == ' ' || raw.at(i) == '\t'))
            ++i;
    };
    skip_blanks();
    int chop_limit = text.size();
    while (i < to) {
        const char ch = raw.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to) {
                cut = true;
                break;
            }
            const char escaped = raw.at(i++);
            if (const char plain = simple_escape(escaped)) {
                text += QLatin1Char(plain);
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                // Hex and octal escapes take every digit that follows; the
                // code is cut to 16 bits.
                const int base = escaped == 'x' ? 16 : 8;
                if (base == 16 && (i >= to || hex_digit(raw.at(i)) < 0)) {
                    if (i >= to) {
                        cut = true;
                        break;
                    }
                    chop_limit = text.size();
                    continue;
                }
                uint code = base == 8 ? uint(escaped - '0') : 0;
                while (i < to) {
                    const int digit = hex_digit(raw.at(i));
                    if (digit < 0 || digit >= base)
                        break;
                    code = code * uint(base) + uint(digit);
                    ++i;
                }
                text += QChar(ushort(code & 0xffff));
                if (i >= to) {
                    cut = true;
                    break;
                }
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < to) {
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
            if (!listed)
                list.clear();
            listed = true;
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skip_blanks();
            chop_limit = text.size();
        } else {
            int j = i + 1;
            while (j < to && raw.at(j) != '\\' && raw.at(j) != '"' && raw.at(j) != ',')
                ++j;
            if (codec)
                text += codec->toUnicode(raw.constData() + i, j - i);
            else
                text += QLatin1String(raw.constData() + i, j - i);
            i = j;
        }
    }
    if (!cut && !quoted)
        chop_trailing_blanks(text, chop_limit);
    if (listed)
        list.append(text);
    return listed;
}

// The arguments of "@Rect(1 2 3 4)" and its kind: the texts between the
// parenthesis at `open` and the last character, split at blanks.
QStringList split_args(const QString &s, int open)
{
    QStringList result;
    QString item;
    for (int i = open + 1; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

// A time as QSettings writes it: after "@Variant(", the type id of QTime and
// the milliseconds since midnight, four bytes each, then the ")". Only the
// four bytes of the milliseconds reach QDataStream, and only as a QTime, so
// the value is the very time Qt would give (an invalid one for 24:00, the
// null time for all bits set).
bool time_value(const QString &element, QVariant *value)
{
    static const char kTimeType[4] = {0, 0, 0, 15}; // QMetaType::QTime
    // The characters as Qt hands them to its stream: as Latin-1, the ")"
    // included.
    const QByteArray bytes = element.midRef(9).toLatin1();
    if (bytes.size() != 9 || std::memcmp(bytes.constData(), kTimeType, 4) != 0)
        return false;
    QDataStream stream(bytes.mid(4, 4));
    stream.setVersion(QDataStream::Qt_4_0);
    QTime time;
    stream >> time;
    if (stream.status() != QDataStream::Ok)
        return false;
    *value = time;
    return true;
}

// The elements of a list: text stays text ("@@" becomes "@") unless an
// element begins with a single "@"; then every element becomes a value.
QVariant list_value(const QStringList &elements, bool *refused)
{
    QStringList texts = elements;
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() >= 2 && text.at(1) == QLatin1Char('@')) {
            texts[i].remove(0, 1);
            continue;
        }
        QVariantList values;
        values.reserve(elements.size());
        for (const QString &element : elements) {
            bool bad = false;
            values.append(element_value(element, &bad));
            if (bad)
                *refused = true;
        }
        return *refused ? QVariant() : QVariant(values);
    }
    return texts;
}

} // namespace

QVariant element_value(const QString &s, bool *refused)
{
    *refused = false;
    if (s.startsWith(QLatin1Char('@'))) {
        if (s.endsWith(QLatin1Char(')'))) {
            if (s.startsWith(QLatin1String("@ByteArray("))) {
                return QVariant(s.midRef(11, s.size() - 12).toLatin1());
            } else if (s.startsWith(QLatin1String("@String("))) {
                return QVariant(s.midRef(8, s.size() - 9).toString());
            } else if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
                QVariant time;
                if (s.startsWith(QLatin1String("@Variant(")) && time_value(s, &time))
                    return time;
                *refused = true;
                return QVariant();
            } else if (s.startsWith(QLatin1String("@Rect("))) {
                const QStringList args = split_args(s, 5);
                if (args.size() == 4)
                    return QVariant(QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()));
            } else if (s.startsWith(QLatin1String("@Size("))) {
                const QStringList args = split_args(s, 5);
                if (args.size() == 2)
                    return QVariant(QSize(args[0].toInt(), args[1].toInt()));
            } else if (s.startsWith(QLatin1String("@Point("))) {
                const QStringList args = split_args(s, 6);
                if (args.size() == 2)
                    return QVariant(QPoint(args[0].toInt(), args[1].toInt()));
            } else if (s == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        if (s.startsWith(QLatin1String("@@")))
            return QVariant(s.mid(1));
    }
    return QVariant(s);
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile file(path);
    switch (regularfile::open(file, QIODevice::ReadOnly)) {
    case regularfile::Opened::Yes:
        break;
    case regularfile::Opened::Missing:
        m_state = Missing;
        return;
    case regularfile::Opened::NotRegular:
        // A folder, or a FIFO that would keep the reader waiting for a writer.
        m_state = Unreadable;
        return;
    case regularfile::Opened::Failed:
        m_state = QFileInfo::exists(path) ? Unreadable : Missing;
        return;
    }
    if (file.size() > kMaxFileSize) {
        m_state = TooLarge;
        return;
    }
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize) {
        m_state = TooLarge;
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        m_state = Unreadable;
        return;
    }
    parse(data);
    m_state = Read;
}

IniFile IniFile::from_text(const QByteArray &text)
{
    IniFile file;
    file.parse(text);
    file.m_state = Read;
    return file;
}

void IniFile::insert(const QString &key, const QVariant &value, bool refused)
{
    const QString by = folded(key);
    auto it = m_entries.find(by);
    if (it == m_entries.end())
        it = m_entries.insert(by, Entry{key, QVariant(), false});
    // A key given again takes the later value, but keeps its first spelling.
    it->value = value;
    it->refused = refused;
}

void IniFile::parse(const QByteArray &data)
{
    // A file that begins with a UTF-8 byte-order mark is read as UTF-8; the
    // mark itself stays in the text of the lines before the first section
    // header.
    QTextCodec *codec = nullptr;
    int pos = 0;
    if (data.startsWith("\xEF\xBB\xBF")) {
        codec = QTextCodec::codecForName("UTF-8");
        pos = 3;
    }

    // First the text of each section: the lines between its header and the
    // next one; a section that comes again adds its lines to the first.
    struct Section
    {
        QString name; // "" for "[General]", else the name and "/"
        QByteArray text;
    };
    QMap<QString, Section> sections; // by name, in the order they are read
    QString current;
    int current_start = 0;
    int start = 0, length = 0, equals = -1;
    auto close_section = [&] {
        auto it = sections.find(folded(current));
        if (it == sections.end())
            it = sections.insert(folded(current), Section{current, QByteArray()});
        if (!it->text.isEmpty())
            it->text.append('\n');
        it->text += data.mid(current_start, start - current_start);
    };
    while (next_line(data, pos, start, length, equals)) {
        if (data.at(start) != '[')
            continue;
        close_section();
        // The name ends at the first "]" of the line, or with the line. (Qt
        // looks for it through the rest of the file and then drops one found
        // past the line's end: the same name, but a file of "[" lines would
        // cost time by the square of its size.)
        const char *const line = data.constData() + start;
        const char *const close = static_cast<const char *>(std::memchr(line, ']', size_t(length)));
        QByteArray name = close ? data.mid(start + 1, int(close - line) - 1) : data.mid(start + 1, length - 1);
        name = name.trimmed();
        if (qstricmp(name.constData(), "general") == 0) {
            current.clear();
        } else {
            if (qstricmp(name.constData(), "%general") == 0) {
                current = QLatin1String(name.constData() + 1);
            } else {
                current.clear();
                append_key(name, 0, name.size(), current);
            }
            current += QLatin1Char('/');
        }
        current_start = pos;
    }
    close_section();

    // Then the "key=value" lines of each section.
    for (const Section &section : qAsConst(sections)) {
        const QByteArray &text = section.text;
        int at = 0;
        QStringList list;
        while (next_line(text, at, start, length, equals)) {
            if (equals == -1)
                continue;
            int key_end = equals;
            while (key_end > start && (text.at(key_end - 1) == ' ' || text.at(key_end - 1) == '\t'))
                --key_end;
            QString key = section.name;
            append_key(text, start, key_end, key);
            QString value;
            value.reserve(start + length - equals - 1);
            bool refused = false;
            const QVariant read = unescape(text, equals + 1, start + length, codec, value, list)
                                      ? list_value(list, &refused)
                                      : element_value(value, &refused);
            insert(key, read, refused);
        }
    }
}

QStringList IniFile::keys() const
{
    QStringList keys;
    for (const Entry &entry : m_entries)
        if (!entry.refused)
            keys << entry.key;
    keys.sort();
    return keys;
}

bool IniFile::contains(const QString &key) const
{
    const auto it = m_entries.constFind(folded(key));
    return it != m_entries.constEnd() && !it->refused;
}

QVariant IniFile::value(const QString &key) const
{
    const auto it = m_entries.constFind(folded(key));
    return it == m_entries.constEnd() || it->refused ? QVariant() : it->value;
}

QStringList IniFile::refused() const
{
    QStringList keys;
    for (const Entry &entry : m_entries)
        if (entry.refused)
            keys << entry.key;
    keys.sort();
    return keys;
}

} // namespace inifile
