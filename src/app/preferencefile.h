#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// Writing the program's small preference files (lang.ini, file.ini, opr.ini)
// so that a write that cannot complete - a read-only folder, a full disk -
// leaves the old file as it was.
namespace preferencefile {

// Keys and values of an INI file, every key outside any group.
using Entries = QMap<QString, QVariant>;

// The bytes of an INI file that holds exactly `entries`, in the format that
// QSettings writes (which is also how the files are read back). They are
// composed in a scratch folder and checked by reading them back, since a full
// disk can cut a file short without QSettings noticing. False when they could
// not be made.
bool ini_bytes(const Entries &entries, QByteArray *bytes);

// Puts `bytes` in the place of the file at `path`: a complete new file beside
// it takes its name, or nothing changes and no temporary file is left. The new
// file's modification time is later than the old one's, so that a QSettings
// reader in this process, which trusts its cached copy while size and time are
// unchanged, reads the new content.
bool replace_whole(const QString &path, const QByteArray &bytes);

// ini_bytes() written with replace_whole(). The old file is not parsed: it is
// replaced by one that holds exactly `entries`.
bool write_ini(const QString &path, const Entries &entries);

} // namespace preferencefile
