#include "app/operatorlist.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include "files/settingsfile.h"

operator_record builtin_operator_record(const QString &name)
{
    return operator_record{name, QLatin1String(kNoLogin), QLatin1String(kNoPassword), QLatin1String(kNoApn)};
}

label_search find_chars_from(const QString &line, const QString &label, int start, int *after)
{
    if (line.isEmpty() || label.isEmpty() || start < 0 || start >= line.size())
        return label_search::not_found;
    const int at = line.indexOf(label, start, Qt::CaseSensitive);
    if (at < 0)
        return label_search::not_found;
    const int past = at + label.size();
    if (after)
        *after = past;
    return past < line.size() ? label_search::found : label_search::found_at_end;
}

namespace {

// The value after `label`, up to the next ";". False when the label is missing
// or its value is not closed before the end of the line.
bool labelled_value(const QString &line, const char *label, QString *value)
{
    int after = 0;
    if (find_chars_from(line, QLatin1String(label), 0, &after) != label_search::found)
        return false;
    const int end = line.indexOf(QLatin1Char(';'), after);
    if (end < 0)
        return false;
    *value = line.mid(after, end - after);
    return true;
}

} // namespace

bool parse_operator_line(const QString &line, operator_record *out)
{
    operator_record record;
    if (!labelled_value(line, kOperatorLabels[0], &record.name)
        || !labelled_value(line, kOperatorLabels[1], &record.user)
        || !labelled_value(line, kOperatorLabels[2], &record.password)
        || !labelled_value(line, kOperatorLabels[3], &record.apn))
        return false;
    if (out)
        *out = record;
    return true;
}

bool operator_value_storable(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char(';') || c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    // The reader takes each label's first place in the line: a label inside a
    // value would be read as the start of that label's field.
    for (const char *label : kOperatorLabels) {
        if (value.contains(QLatin1String(label)))
            return false;
    }
    return true;
}

QString format_operator_line(const operator_record &record)
{
    for (const QString *value : {&record.name, &record.user, &record.password, &record.apn}) {
        if (!operator_value_storable(*value))
            return QString();
    }
    return QLatin1String("operator:") + record.name + QLatin1String(";user:") + record.user
        + QLatin1String(";password:") + record.password + QLatin1String(";apn:") + record.apn
        + QLatin1Char(';');
}

bool operator_text_printable(const QString &text)
{
    // Printable ASCII is the same in the code page; every other character
    // either becomes a byte outside that range or, missing from the code
    // page, a "?" that the device would take for the real value.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

QTextCodec *operator_file_codec()
{
    return QTextCodec::codecForLocale();
}

bool operator_text_round_trips(const QString &text, QTextCodec *codec)
{
    return codec && codec->toUnicode(codec->fromUnicode(text)) == text;
}

namespace {

// Appends `bytes` to the end of the file at `path`, in place: the old lines
// are never written again. A write that stops part-way is cut back to the old
// size, and a file this call created is removed again, so that a failure
// leaves the folder as it was.
bool append_in_place(const QString &path, const QByteArray &line)
{
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 old_size = file.size();
    QByteArray bytes;
    // A last line without its line end (a file edited by hand) would run into
    // the new profile, and the reader would find the old line's labels only.
    if (old_size > 0) {
        char last = 0;
        if (!file.seek(old_size - 1) || file.read(&last, 1) != 1)
            return false;
        if (last != '\n')
            bytes = "\r\n";
    }
    bytes += line;
    // One write of the whole line, so that no other append lands inside it.
    const bool written = file.seek(old_size) && file.write(bytes) == bytes.size();
    if (written)
        return true;
    if (!existed) {
        file.close();
        QFile::remove(path);
    } else {
        file.resize(old_size);
    }
    return false;
}

} // namespace

bool append_operator_line(const QString &path, const QString &line)
{
    const QByteArray new_line = operator_file_codec()->fromUnicode(line + QLatin1String("\r\n"));
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return false;
        bytes = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return false;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    bytes += new_line;

    // The old lines and the new one go into a new file that takes the old
    // one's place only when complete. Where that fails (above all when no new
    // file can be made beside it: a read-only working folder that holds a
    // writable opr.ini) the line is appended to the file itself, which is
    // whole or nothing as well.
    return settingsfile::replace_file(path, bytes) || append_in_place(path, new_line);
}
