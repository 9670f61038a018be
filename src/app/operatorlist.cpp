#include "app/operatorlist.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#endif

#include "files/regularfile.h"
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

// Every add of this program holds a lock on opr.ini from the reading of its
// lines until the new one is stored, so that two program instances adding at
// once do not both rewrite the file from the same old lines (the later would
// drop the earlier's profile) nor both decide about the line end before them.
// The lock lies on the file itself: no lock file is needed, so it works in a
// read-only folder too. A missing file is created empty to be locked.
class OperatorFileLock
{
public:
    explicit OperatorFileLock(const QString &path)
        : m_path(path)
        , m_file(path)
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            m_created = false;
            m_file.setFileName(m_path);
            regularfile::Opened opened = regularfile::open(m_file, QIODevice::ReadOnly);
            if (opened == regularfile::Opened::Missing) {
                opened = regularfile::open(m_file, QIODevice::ReadWrite | QIODevice::NewOnly);
                // Made meanwhile by another add: that one is locked then.
                if (opened != regularfile::Opened::Yes && QFileInfo::exists(path))
                    continue;
                m_created = opened == regularfile::Opened::Yes;
            }
            if (opened != regularfile::Opened::Yes)
                return;
            if (!lock(deadline)) {
                m_file.close();
                return;
            }
            // Another add may have put a new file in its place meanwhile: that
            // one holds its line, and it is the one to lock.
            if (still_at_path())
                return;
            m_file.close();
        }
    }
    OperatorFileLock(const OperatorFileLock &) = delete;
    OperatorFileLock &operator=(const OperatorFileLock &) = delete;

    bool held() const { return m_file.isOpen(); }
    // The locked file's bytes; false when they cannot be read.
    bool read(QByteArray *bytes)
    {
        *bytes = m_file.readAll();
        return m_file.error() == QFileDevice::NoError;
    }
    // Takes away the file this add created (under the lock, before another
    // add can use it).
    void remove_created()
    {
        if (m_created)
            QFile::remove(m_path);
    }

private:
    static constexpr int kWaitMs = 10000; // another add takes a moment; a hung one is not waited for

#ifdef Q_OS_UNIX
    bool lock(const QDeadlineTimer &deadline)
    {
        while (::flock(m_file.handle(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return false;
            QThread::msleep(2);
        }
        return true;
    }
    bool still_at_path() const
    {
        struct stat locked, now;
        return ::fstat(m_file.handle(), &locked) == 0
               && ::stat(QFile::encodeName(m_path).constData(), &now) == 0
               && locked.st_dev == now.st_dev && locked.st_ino == now.st_ino;
    }
#else
    bool lock(const QDeadlineTimer &) { return true; }
    bool still_at_path() const { return true; }
#endif

    const QString m_path;
    QFile m_file; // its name is not kept once it is open
    bool m_created = false;
};

// Appends `bytes` to the end of the file at `path`, in place: the old lines
// are never written again. The file is opened for appending, so that the
// system puts the bytes, written at once, at the end as one piece whatever
// else writes to the file. A write that stops part-way is cut back.
bool append_in_place(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (regularfile::open(file, QIODevice::Append | QIODevice::Unbuffered | QIODevice::ExistingOnly)
        != regularfile::Opened::Yes)
        return false;
    const qint64 before = file.size();
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return true;
    // Cut back to where the line began, unless something was appended after
    // its part meanwhile, which is not cut away with it.
    if (file.size() == before + qMax<qint64>(written, 0))
        file.resize(before);
    return false;
}

} // namespace

bool append_operator_line(const QString &path, const QString &line)
{
    const QByteArray new_line = operator_file_codec()->fromUnicode(line + QLatin1String("\r\n"));
    OperatorFileLock lock(path);
    if (!lock.held())
        return false;
    QByteArray old;
    if (!lock.read(&old)) {
        lock.remove_created();
        return false;
    }
    // A last line without its line end (a file edited by hand) would run into
    // the new profile, and the reader would find the old line's labels only.
    const QByteArray added = (old.isEmpty() || old.endsWith('\n') ? QByteArray() : QByteArray("\r\n")) + new_line;

    // The old lines and the new one go into a new file that takes the old
    // one's place only when complete: at no moment does opr.ini hold part of
    // a line. Where that fails (above all when no new file can be made beside
    // it: a read-only working folder that holds a writable opr.ini) the line
    // is appended to the file itself, which is whole or nothing as well.
    if (settingsfile::replace_file(path, old + added) || append_in_place(path, added))
        return true;
    lock.remove_created();
    return false;
}
