#pragma once

#include "device/portlister.h"

// A port lister whose ports a test sets up, so that a pseudo-terminal can be
// listed as "COM7" on the "USB" bus, and unplugging is removing its entry.
class FakePortLister : public PortLister
{
public:
    QList<PortRecord> ports() const override { return m_records; }

    void add(const QString &port_name, const QString &enum_name, const QString &location = QString());
    void remove(const QString &port_name);
    void clear() { m_records.clear(); }

private:
    QList<PortRecord> m_records;
};
