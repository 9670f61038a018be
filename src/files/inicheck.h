#pragma once

// A look at an INI file before QSettings reads it. QSettings turns a value of
// the form "@Variant(...)" or "@DateTime(...)" into a QVariant through
// QDataStream, and a damaged or hostile value there makes Qt ask for an
// impossible amount of memory: the program would abort. The functions below
// split the text into lines and unescape each value the way Qt's INI reader
// does, so that they see exactly what Qt would decode, and accept only the one
// such value this program writes: a time.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace inicheck {

// One "key=value" line as Qt's INI reader splits the text: the raw bytes on
// either side of the first "=" outside quotes (the key without its trailing
// blanks), and the section it stands in ("" for "[General]" and for the lines
// before any section). Lines without "=" and section headers are left out.
struct IniLine
{
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// Every key line of an INI text, in file order.
QVector<IniLine> ini_lines(const QByteArray &data);

// A raw value unescaped as Qt does it (quotes, backslash escapes, blanks at
// the ends). A comma outside quotes makes a list: `is_list` is then true and
// the result holds its elements; otherwise it holds the one text.
QStringList unescaped_value(const QByteArray &raw, bool *is_list = nullptr);

// Whether Qt may be left to decode this element of a value: true unless Qt
// would hand it to QDataStream and it is not a time as the program writes it.
bool element_safe(const QString &element);

// A time as QSettings writes it ("@Variant(" + QVariant of a QTime streamed
// with QDataStream::Qt_4_0 + ")"): the type id 15 and the milliseconds since
// midnight, both 32-bit big-endian. The null time (all bits of the
// milliseconds set) is accepted too: it is what Qt writes for QTime().
bool is_time_variant(const QString &element);

// Whether every value of the text is safe to hand to QSettings.
bool ini_text_safe(const QByteArray &data);

// The largest file that is looked at; no file of the program comes near it.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Whether QSettings may parse the file at `path`. A file that does not exist
// or cannot be opened is safe (Qt reads nothing from it); one larger than
// kMaxFileSize is not.
bool ini_file_safe(const QString &path);

} // namespace inicheck
