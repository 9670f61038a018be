#pragma once

#include <QIODevice>
#include <QString>

class QFile;

// Every file that the user or a preference file names is opened through here.
// Only a regular file (also behind a symbolic link) is opened: a FIFO would
// keep the program waiting in the kernel for a writer (or, written, for a
// reader) for good, and a device or a socket is no file of the program's.
namespace regularfile {

enum class Opened {
    Yes,
    Missing,    // nothing at the path (a write creates the file instead)
    NotRegular, // a folder, a FIFO, a device, a socket: refused, nothing waited for
    Failed,     // a regular file that the system would not open (rights, ...)
};

// There is something at `path` that is no regular file. Nothing is opened.
bool is_special(const QString &path);

// Opens `file`, by its file name, in `mode` (ReadOnly, ReadWrite, WriteOnly,
// each with Append and Text as wanted; a write creates a missing file unless
// ExistingOnly is given) when the name is a regular file. Anything else is
// refused before it is opened; a name that turns into something else between
// that look and the open is opened without waiting and refused then. Opened,
// the file no longer tells its name (fileName() is empty): callers keep it.
Opened open(QFile &file, QIODevice::OpenMode mode);

} // namespace regularfile
