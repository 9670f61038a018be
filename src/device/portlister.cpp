/*
 * Answers which serial ports are present, all through the virtual ports(), so a replacement lister
 * also changes what the lookups and the terminal's list see. SystemPortLister fills it from Qt
 * and, on Linux, keeps the result until an inotify watch reports a change. The constructor opens
 * that watch and the destructor closes it; without one, each ports() call asks the system. The
 * free functions decide which names count as COM and how they sort.
 */
#include "device/portlister.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPortInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include <algorithm>

PortLister::~PortLister() = default;

bool PortLister::enumerate_ports(QStringList &com_port_list) const
{
    // One snapshot serves both results: with only USB ports present the list comes out empty, yet
    // the return value is true.
    const QList<PortRecord> present = ports();
    com_port_list.clear();
    for (const PortRecord &record : present) {
        if (port_counts_as_com(record.port_name) && !record.enum_name.contains(QLatin1String("USB")))
            com_port_list.append(record.port_name);
    }
    sort_port_names(com_port_list);
    return !present.isEmpty();
}

QString PortLister::location_of(const QString &port_name) const
{
    // A port listed without a location is treated like an unlisted one.
    for (const PortRecord &record : ports()) {
        if (record.port_name == port_name && !record.location.isEmpty())
            return record.location;
    }
    return port_name;
}

bool PortLister::is_present(const QString &port_name) const
{
    for (const PortRecord &record : ports()) {
        if (record.port_name == port_name)
            return true;
    }
    return false;
}

SystemPortLister::SystemPortLister(const QString &device_dir, int settle_msec)
    : m_settle_msec(settle_msec)
{
#ifdef Q_OS_LINUX
    m_watch_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch_fd >= 0
        && ::inotify_add_watch(m_watch_fd, QFile::encodeName(device_dir).constData(),
                               IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB)
               < 0) {
        ::close(m_watch_fd);
        // From here on -1 makes ports() ask the system every time and keeps the destructor from
        // closing the descriptor twice.
        m_watch_fd = -1;
    }
#else
    Q_UNUSED(device_dir)
#endif
}

SystemPortLister::~SystemPortLister()
{
#ifdef Q_OS_LINUX
    if (m_watch_fd >= 0)
        ::close(m_watch_fd);
#endif
}

bool SystemPortLister::device_dir_changed() const
{
#ifdef Q_OS_LINUX
    // Read without waiting: any event at all (an overflow included) counts.
    bool changed = false;
    alignas(inotify_event) char events[4096];
    for (;;) {
        // Reads until the queue is empty, so that one burst of events is not reported again by the
        // next call.
        const ssize_t n = ::read(m_watch_fd, events, sizeof events);
        if (n > 0) {
            changed = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            changed = true; // the watch is broken: rather list again
        break;
    }
    return changed;
#else
    return true;
#endif
}

QList<PortRecord> SystemPortLister::ports() const
{
    if (m_watch_fd < 0)
        return list_system_ports();
    const qint64 now = QDeadlineTimer::current().deadline();
    // Events are drained before listing, so a change that arrives meanwhile stays queued for the
    // next call. With a settle time of 5000, a change seen at 20000 makes calls before 25000 list
    // again; another at 23000 moves that to 28000.
    if (device_dir_changed())
        m_relist_until = now + m_settle_msec;
    if (!m_listed || now < m_relist_until) {
        m_cache = list_system_ports();
        m_listed = true;
    }
    return m_cache;
}

QList<PortRecord> SystemPortLister::list_system_ports() const
{
    QList<PortRecord> list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortRecord record;
        record.port_name = info.portName();
        // Qt reports a USB device by its vendor and product identifiers.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            record.enum_name = QStringLiteral("USB");
        record.location = info.systemLocation();
        list.append(record);
    }
    return list;
}

bool port_counts_as_com(const QString &port_name)
{
#ifdef Q_OS_WIN
    return port_name.contains(QLatin1String("COM"));
#else
    return !port_name.isEmpty();
#endif
}

QString port_shown_name(const QString &port_name)
{
    const int at = port_name.indexOf(QLatin1String("COM"));
    return at >= 0 ? port_name.mid(at) : port_name;
}

bool port_name_less(const QString &a, const QString &b)
{
    const bool a_slashes = a.contains(QLatin1String("//"));
    const bool b_slashes = b.contains(QLatin1String("//"));
    // Slashes outweigh length: "//./COM10" sorts before "COM2".
    if (a_slashes != b_slashes)
        return a_slashes;
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

void sort_port_names(QStringList &names)
{
    std::stable_sort(names.begin(), names.end(), port_name_less);
}
