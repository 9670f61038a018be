#include "files/commandfile.h"

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "files/settingsfile.h"

QString command_file_end()
{
    return QStringLiteral("0011at$boot end%%%OK");
}

bool command_file_record(const QString &command, QString &record)
{
    record.clear();
    QString rest = command;
    rest.remove(QChar('\r'));
    if (rest.contains(QChar('\n')) || rest.contains(QChar(0)))
        return false;
    // The device reads bytes: the length is that of the 8-bit text, and a
    // character the code page has no byte for would be written as another
    // one (or none), so it cannot be carried at all.
    const QByteArray bytes = device_bytes(rest);
    if (device_text(bytes) != rest || bytes.size() > 9999)
        return false;
    QString length;
    four_digit_text(bytes.size(), length);
    record = length + rest + QStringLiteral("%%%OK^^^");
    return true;
}

void CommandSection::add(const QString &command, const QString &field)
{
    QString record;
    if ((field.isEmpty() || !command.contains(QChar('\r'))) && command_file_record(command, record)) {
        m_text += record;
        return;
    }
    if (!field.isEmpty()) {
        m_refused << field;
        return;
    }
    const int eq = command.indexOf(QChar('='));
    m_refused << (eq < 0 ? command.left(40) : command.left(eq + 1));
}

void CommandSection::add_on_off(const QString &stem, bool on)
{
    add(stem + (on ? QStringLiteral(" on") : QStringLiteral(" off")));
}

QString command_file_text(const QStringList &sections)
{
    return sections.join(QString()) + command_file_end();
}

QByteArray command_file_bytes(const QStringList &sections)
{
    return device_bytes(command_file_text(sections));
}

bool write_command_file(const QString &path, const QStringList &sections)
{
    return settingsfile::replace_file(path, command_file_bytes(sections));
}
