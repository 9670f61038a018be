#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace regularfile {

bool is_special(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

Opened open(QFile &file, QIODevice::OpenMode mode)
{
    // The look before the open: a device is not even opened (opening one can
    // do something by itself, and a FIFO would wait).
    if (is_special(file.fileName()))
        return Opened::NotRegular;
#ifdef Q_OS_UNIX
    if (mode & QIODevice::Append)
        mode |= QIODevice::WriteOnly;
    const bool writing = mode & QIODevice::WriteOnly;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (writing)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    if (writing && !(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (writing && (mode & QIODevice::NewOnly))
        flags |= O_EXCL;
    // As QFile does: a write that neither reads nor appends starts afresh.
    if ((mode & QIODevice::Truncate)
        || (writing && !(mode & QIODevice::ReadOnly) && !(mode & QIODevice::Append)))
        flags |= O_TRUNC;

    // Opened without waiting, in case the name has become a FIFO since the
    // look above; what was opened is looked at once more.
    int fd;
    do {
        fd = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return Opened::Missing;
        // A FIFO without a reader refuses a writer that will not wait.
        return errno == ENXIO ? Opened::NotRegular : Opened::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Opened::NotRegular;
    }
    // A regular file never waits; the flag goes all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode & ~(QIODevice::NewOnly | QIODevice::ExistingOnly), QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Failed;
    }
    return Opened::Yes;
#else
    if (file.open(mode))
        return Opened::Yes;
    return QFileInfo::exists(file.fileName()) ? Opened::Failed : Opened::Missing;
#endif
}

} // namespace regularfile
