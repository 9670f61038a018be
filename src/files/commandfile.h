#pragma once

#include <QString>
#include <QStringList>

// The command file: the device commands of a whole configuration, each framed
// as a record "NNNN" + command + "%%%OK" + "^^^" (NNNN: the command's length in
// UTF-16 units, four decimal digits), the records of all sections back to back
// and the closing record "0011at$boot end%%%OK" at the very end. Nothing here
// touches a widget.

// The closing record; the only one without "^^^".
QString command_file_end();

// Frames one device command. Carriage returns are removed wherever they stand.
// A command that cannot travel as one record is refused (false, `record`
// emptied): one holding a line feed or a NUL, which would split the command on
// the device, and one of 10000 characters or more, which the four-digit length
// field cannot count.
bool command_file_record(const QString &command, QString &record);

// The records of one section, in the order they are added.
class CommandSection
{
public:
    // Appends the record of `command`; a refused command adds nothing and is
    // remembered in refused().
    void add(const QString &command);
    // Appends `stem` + " on" or `stem` + " off".
    void add_on_off(const QString &stem, bool on);

    const QString &text() const { return m_text; }
    // The commands left out, each cut to its part before the first "=" so that
    // no typed value is repeated.
    const QStringList &refused() const { return m_refused; }

private:
    QString m_text;
    QStringList m_refused;
};

// The whole file's text: the sections in order, then the closing record.
QString command_file_text(const QStringList &sections);

// Writes the file's text to `path` in text mode through a text stream in the
// Windows-1251 code page, replacing an existing file. False when the file
// cannot be opened (an existing file is then left as it was) or the write fails.
bool write_command_file(const QString &path, const QStringList &sections);
