#pragma once

// The program's own reader of INI files, for every INI file that it did not
// just compose itself: settings files, lang.ini and file.ini.
//
// It reads a file as Qt's INI reader in QSettings does: the lines, sections,
// quotes, escapes and lists, the keys with their "%XX" and "%UXXXX" escapes,
// the "@" forms of the values, and a file that begins with a UTF-8 byte-order
// mark as UTF-8, which drops a byte-order mark at the start of every piece of
// a value. Where Qt would turn a value of the form "@Variant(...)" or
// "@DateTime(...)" into an object through QDataStream (a damaged or hostile one
// makes Qt abort the program), this reader decodes only the one such value the
// program writes, a time, and that with a decoder that can build nothing else;
// every other such value is refused: its key counts as absent.
//
// QSettings is not asked to read these files: it keeps what it parsed of a file
// in a cache by path that its formats share, and would serve one reader what
// another made of the file. An IniFile is one reading of the file, from disk.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace inifile {

// The largest file that is read; no file of the program comes near it.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

class IniFile
{
public:
    enum State {
        Missing,    // no such file: it holds no keys
        Unreadable, // there is something (a folder, a FIFO, a device too) but it cannot be read
        TooLarge,   // larger than kMaxFileSize; not read
        Read,
    };

    IniFile() = default;
    // Reads the file at `path` once.
    explicit IniFile(const QString &path);
    // The reading of an INI text, as if a file held it.
    static IniFile from_text(const QByteArray &text);

    QString path() const { return m_path; }
    State state() const { return m_state; }
    // There is something at the path, but nothing of it could be read.
    bool unreadable() const { return m_state == Unreadable || m_state == TooLarge; }

    // The keys as Qt names them ("section/key" outside "[General]"), sorted,
    // without the refused ones.
    QStringList keys() const;
    bool contains(const QString &key) const;
    // The value as Qt would give it; an invalid value for a key that is absent
    // or refused.
    QVariant value(const QString &key) const;
    // The keys whose value Qt would have handed to QDataStream and that are no
    // time, sorted.
    QStringList refused() const;

private:
    struct Entry
    {
        QString key;   // as the file spells it first
        QVariant value;
        bool refused = false;
    };
    void parse(const QByteArray &data);
    void insert(const QString &key, const QVariant &value, bool refused);

    QString m_path;
    State m_state = Missing;
    QMap<QString, Entry> m_entries; // by key, folded where Qt folds it
};

// One element of a value after unescaping, turned into a value as Qt does it:
// "@ByteArray(...)", "@String(...)", "@Rect(...)", "@Size(...)", "@Point(...)",
// "@Invalid()", "@@..." and plain text. A time as QSettings writes it
// ("@Variant(" + the type id 15 and the milliseconds, streamed as
// QDataStream::Qt_4_0 + ")") gives that time, an invalid one included; every
// other "@Variant(...)" and "@DateTime(...)" sets `refused` and gives an
// invalid value.
QVariant element_value(const QString &element, bool *refused);

} // namespace inifile
