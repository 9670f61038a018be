/*
 * Picks the ports to probe and turns a shown name back into a listed one, both judged on the
 * lister's records.
 */
#include "device/portscan.h"

bool port_is_scan_candidate(const PortRecord &record)
{
    return port_counts_as_com(record.port_name) && record.enum_name.contains(QLatin1String("USB"));
}

QString listed_port_for(const PortLister &lister, const QString &shown_name)
{
    if (shown_name.isEmpty())
        return QString();
    const QList<PortRecord> present = lister.ports();
    for (const PortRecord &record : present) {
        if (record.port_name == shown_name)
            return record.port_name;
    }
    // A separate pass, so that an exact name further down the list wins over an earlier port that
    // merely shows the same.
    for (const PortRecord &record : present) {
        if (port_shown_name(record.port_name) == shown_name)
            return record.port_name;
    }
    return QString();
}
