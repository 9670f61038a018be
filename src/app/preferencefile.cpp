#include "app/preferencefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace preferencefile {

bool ini_bytes(const Entries &entries, QByteArray *bytes)
{
    // QSettings writes a file only where it also caches it for the whole
    // process; a failed write would stay there as unsaved values that later
    // readers of the same path see. The draft has a path of its own, used once.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    {
        QSettings ini(draft, QSettings::IniFormat);
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            ini.setValue(entry.key(), entry.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray composed = written.readAll();
    written.close();

    // QSettings does not see a failure of its last write: the draft may have
    // been cut short. A fresh copy read back must hold every entry.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!replace_whole(check, composed))
        return false;
    QSettings back(check, QSettings::IniFormat);
    if (back.status() != QSettings::NoError || back.allKeys().size() != entries.size())
        return false;
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
        if (!back.contains(entry.key()) || back.value(entry.key()).toString() != entry.value().toString())
            return false;
    }
    *bytes = composed;
    return true;
}

bool replace_whole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo old(path);
    const QDateTime old_time = old.exists() ? old.lastModified() : QDateTime();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The save file does not see a failure of its last flush: the bytes are
    // flushed and checked before the new file takes the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // Two writes within one tick of the file system's clock get the same
    // time; with the same size, QSettings would keep serving the old content.
    if (old_time.isValid() && file.fileTime(QFileDevice::FileModificationTime) <= old_time)
        file.setFileTime(old_time.addMSecs(1), QFileDevice::FileModificationTime);
    return file.commit();
}

bool write_ini(const QString &path, const Entries &entries)
{
    QByteArray bytes;
    return ini_bytes(entries, &bytes) && replace_whole(path, bytes);
}

} // namespace preferencefile
