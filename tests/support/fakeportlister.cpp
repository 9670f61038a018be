/*
 * Keeps the test's port list with at most one record per name: adding a listed name replaces its
 * record.
 */
#include "support/fakeportlister.h"

void FakePortLister::add(const QString &port_name, const QString &enum_name, const QString &location)
{
    remove(port_name);
    m_records.append(PortRecord{port_name, enum_name, location});
}

void FakePortLister::remove(const QString &port_name)
{
    // Backwards, so a removal doesn't shift entries still to be checked.
    for (int i = m_records.size() - 1; i >= 0; --i) {
        if (m_records.at(i).port_name == port_name)
            m_records.removeAt(i);
    }
}
