#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Writing the program's small INI preference files (lang.ini, file.ini) so
// that a write that cannot complete - a read-only folder, a full disk - leaves
// the old file as it was.
namespace preferencefile {

// Keys and values of an INI file, every key outside any group.
using Entries = QMap<QString, QVariant>;

// Replaces the file at `path` by one that holds exactly `entries`, in the
// format QSettings writes, composed beside it and checked; or changes nothing.
// The old file is not parsed.
bool write_ini(const QString &path, const Entries &entries);

} // namespace preferencefile
