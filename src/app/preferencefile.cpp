/*
 * Turns a map of entries into the bytes of a whole INI file and, only when that succeeded, lets
 * them take the old file's place.
 */
#include "app/preferencefile.h"

#include <QFileInfo>
#include <QSettings>

#include "files/settingsfile.h"

namespace preferencefile {

bool write_ini(const QString &path, const Entries &entries)
{
    QByteArray bytes;
    const auto fill = [&entries](QSettings &ini) {
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            ini.setValue(entry.key(), entry.value());
    };
    return settingsfile::ini_bytes(QFileInfo(path).absolutePath(), fill, &bytes)
           && settingsfile::replace_file(path, bytes);
}

} // namespace preferencefile
