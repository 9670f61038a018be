#include "device/portlister.h"

#include <QSerialPortInfo>

#include <algorithm>

PortLister::~PortLister() = default;

bool PortLister::enumerate_ports(QStringList &com_port_list) const
{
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

QList<PortRecord> SystemPortLister::ports() const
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
