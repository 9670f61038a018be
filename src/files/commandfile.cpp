#include "files/commandfile.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include "device/commandtext.h"

QString command_file_end()
{
    return QStringLiteral("0011at$boot end%%%OK");
}

bool command_file_record(const QString &command, QString &record)
{
    record.clear();
    QString rest = command;
    rest.remove(QChar('\r'));
    if (rest.contains(QChar('\n')) || rest.contains(QChar(0)) || rest.size() > 9999)
        return false;
    return frame_command_record(rest, record);
}

void CommandSection::add(const QString &command)
{
    QString record;
    if (command_file_record(command, record)) {
        m_text += record;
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

bool write_command_file(const QString &path, const QStringList &sections)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // Each record counts its command in characters. The device reads the file
    // byte by byte, so the file is written in the program's 8-bit code page:
    // in a multi-byte encoding a Cyrillic value would no longer match its count.
    stream.setCodec(QTextCodec::codecForName("Windows-1251"));
    for (const QString &section : sections)
        stream << section;
    stream << command_file_end();
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written;
}
