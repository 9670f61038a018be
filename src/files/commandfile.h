#pragma once

#include <QString>
#include <QStringList>

// The command file: the device commands of a whole configuration, each framed
// as a record "NNNN" + command + "%%%OK" + "^^^" (NNNN: the number of bytes the
// command takes in the file, four decimal digits), the records of all sections
// back to back and the closing record "0011at$boot end%%%OK" at the very end.
// The file is 8-bit text in the device's code page. Nothing here touches a
// widget.

// The closing record; the only one without "^^^".
QString command_file_end();

// Frames one device command. Carriage returns are removed wherever they stand.
// A command that cannot travel as one record is refused (false, `record`
// emptied): one holding a line feed or a NUL, which would split the command on
// the device, one holding a character that the device's code page cannot
// store, whose byte count would no longer match what the device is given, and
// one of 10000 bytes or more, which the four-digit length field cannot count.
bool command_file_record(const QString &command, QString &record);

// The records of one section, in the order they are added.
class CommandSection
{
public:
    // Appends the record of `command`; a refused command adds nothing and is
    // remembered in refused(). `field` names the form field whose typed value
    // the command carries: such a command is also refused for a carriage
    // return anywhere in it (removing it would change the value), and it is
    // remembered by the field's name instead of its own text.
    void add(const QString &command, const QString &field = QString());
    // Leaves out the command of `field`, whose value cannot be carried.
    void refuse(const QString &field) { m_refused << field; }
    // Appends `stem` + " on" or `stem` + " off".
    void add_on_off(const QString &stem, bool on);

    const QString &text() const { return m_text; }
    // The commands left out: the field named for the command, or else the
    // command cut to its part before the first "=" so that no typed value is
    // repeated.
    const QStringList &refused() const { return m_refused; }

private:
    QString m_text;
    QStringList m_refused;
};

// The whole file's text: the sections in order, then the closing record.
QString command_file_text(const QStringList &sections);

// The whole file as the bytes written: the text in the device's code page.
QByteArray command_file_bytes(const QStringList &sections);

// Writes the file to `path`, replacing an existing file whole: the bytes go to
// a temporary file first, which takes the place of the old one only when all
// of them were written. False when the file cannot be written; an existing
// file is then left as it was.
bool write_command_file(const QString &path, const QStringList &sections);
