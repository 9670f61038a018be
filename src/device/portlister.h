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

// The ports that the operating system reports.
class SystemPortLister : public PortLister
{
public:
    QList<PortRecord> ports() const override;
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
