#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One present serial port as the port scan and the COM-port page see it.
struct PortRecord
{
    QString port_name; // as compared and shown: "COM7" on Windows, the tty name elsewhere
    QString enum_name; // the bus of the device: "USB" for a USB device, else empty
    QString location;  // what the serial port object opens
};

// Lists the present serial ports. Replaceable, so that a test can present a
// pseudo-terminal as a USB COM port.
class PortLister
{
public:
    virtual ~PortLister();
    virtual QList<PortRecord> ports() const = 0;

    // The ports for the terminal of the COM-port page: every "COM" port that is
    // not a USB device, sorted with sort_port_names. Returns true when any
    // port at all is present.
    bool enumerate_ports(QStringList &com_port_list) const;

    // The location to open for a port name; the name itself when unlisted.
    QString location_of(const QString &port_name) const;
    bool is_present(const QString &port_name) const;
};

// The ports that the operating system reports. Asking the system is costly
// (on Linux it reads the attributes of every tty of the machine), and the
// port-scan tick asks every second; so on Linux the list is kept and asked
// for again only after a change in the device folder (/dev): on every call
// for `settle_msec` after it, while the device manager finishes the new
// port's attributes. Where the folder cannot be watched, every call asks.
class SystemPortLister : public PortLister
{
public:
    explicit SystemPortLister(const QString &device_dir = QStringLiteral("/dev"), int settle_msec = 5000);
    ~SystemPortLister() override;
    SystemPortLister(const SystemPortLister &) = delete;
    SystemPortLister &operator=(const SystemPortLister &) = delete;

    QList<PortRecord> ports() const override;
    // True while the device folder is watched.
    bool watching() const { return m_watch_fd >= 0; }

protected:
    // Asks the operating system.
    virtual QList<PortRecord> list_system_ports() const;

private:
    bool device_dir_changed() const;

    int m_watch_fd = -1;
    int m_settle_msec;
    mutable bool m_listed = false;
    mutable qint64 m_relist_until = 0; // monotonic msec
    mutable QList<PortRecord> m_cache;
};

// Whether a port name counts as a "COM" port. Outside Windows the ports are
// tty names without "COM", so every listed serial tty counts.
bool port_counts_as_com(const QString &port_name);
// The name as shown in the port lists: from its first "COM" on, or as it is
// when it holds none.
QString port_shown_name(const QString &port_name);

// The order of port names: a name containing "//" first; then shorter first;
// equal lengths by their text. So COM2 comes before COM10.
bool port_name_less(const QString &a, const QString &b);
void sort_port_names(QStringList &names);
