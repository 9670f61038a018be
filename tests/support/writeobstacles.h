#pragma once

// Obstacles to writing a file, for the tests of writes that must leave the old
// file whole: a folder in which no file can be created, and a file size limit
// that fails writes the way a full disk does; and a file that cannot be read.

#include <QFile>
#include <QString>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, writes past `bytes` into any file fail (EFBIG instead of the
// signal that would end the process), as on a disk that is full.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

// While it lives, the calling thread does without the capabilities of `mask`
// (capabilities are per thread on Linux), by which root passes the checks of
// file permissions. Nothing changes for another user.
class FewerCapabilities
{
public:
    explicit FewerCapabilities(unsigned mask)
    {
        if (geteuid() == 0 && syscall(SYS_capget, &m_header, m_caps) == 0) {
            __user_cap_data_struct fewer[2] = {m_caps[0], m_caps[1]};
            fewer[0].effective &= ~mask;
            m_dropped = syscall(SYS_capset, &m_header, fewer) == 0;
        }
    }
    ~FewerCapabilities()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_caps);
    }
    FewerCapabilities(const FewerCapabilities &) = delete;
    FewerCapabilities &operator=(const FewerCapabilities &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2] = {};
    bool m_dropped = false;
};

// While it lives, no file can be created in `folder`, while the files in it
// stay writable. Root passes every such check by CAP_DAC_OVERRIDE, which the
// calling thread gives up meanwhile.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder)
        : m_folder(folder)
        , m_permissions(QFile::permissions(folder))
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther);
        QFile probe(folder + QStringLiteral("/probe"));
        m_ok = !probe.open(QIODevice::WriteOnly);
        if (!m_ok)
            probe.remove();
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_folder, m_permissions); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    // False when a file could still be created there.
    bool ok() const { return m_ok; }

private:
    FewerCapabilities m_fewer{1u << CAP_DAC_OVERRIDE};
    QString m_folder;
    QFile::Permissions m_permissions;
    bool m_ok = false;
};

// While it lives, the file at `path` cannot be opened for reading, while it
// can still be replaced. Root reads any file by CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, which the calling thread gives up meanwhile.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path)
        : m_path(path)
        , m_permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::WriteOwner);
        QFile probe(path);
        m_ok = !probe.open(QIODevice::ReadOnly);
    }
    ~UnreadableFile() { QFile::setPermissions(m_path, m_permissions); }
    UnreadableFile(const UnreadableFile &) = delete;
    UnreadableFile &operator=(const UnreadableFile &) = delete;
    // False when the file could still be read.
    bool ok() const { return m_ok; }

private:
    FewerCapabilities m_fewer{(1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH)};
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_ok = false;
};
