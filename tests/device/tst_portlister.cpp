// The port lister: the port order, the COM-port page's list and name lookup.
#include "device/portlister.h"
#include "support/fakeportlister.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

// Runs the port name helpers on fixed names, then checks the listers: a fake one filled by hand or
// by a simulated device, and the one that asks the real system. The fake list allows exact checks
// of filtering, order and unplugging; the real one allows only checks that hold whatever ports the
// machine has.
class TestPortLister : public QObject
{
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("shorter first") << QStringList{"COM10", "COM2", "COM1"} << QStringList{"COM1", "COM2", "COM10"};
        // Only the leading forward slashes win a place at the front. The backslash name is also 9
        // characters long, yet it sorts by length and lands behind the 4-character names.
        QTest::newRow("double slash first")
            << QStringList{"COM3", "\\\\.\\COM12", "//./COM11", "COM1"}
            << QStringList{"//./COM11", "COM1", "COM3", "\\\\.\\COM12"};
        QTest::newRow("equal length by text") << QStringList{"ttyS1", "ttyS0", "COM9"} << QStringList{"COM9", "ttyS0", "ttyS1"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }

    void order()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        sort_port_names(names);
        QCOMPARE(names, sorted);
    }

    void comPortPageList()
    {
        FakePortLister lister;
        QStringList list{"stale"};
        // The list is cleared even when the call returns false, so a caller's old entries do not
        // survive it.
        QVERIFY(!lister.enumerate_ports(list)); // no port at all
        QVERIFY(list.isEmpty());

        lister.add("COM1", "");
        lister.add("COM3", "USB");
        lister.add("COM10", "PCI");
        lister.add("COM2", "");
        QVERIFY(lister.enumerate_ports(list));
        // COM3 was added as a USB port and is left out; the others come in sort order, not in the
        // order added.
        QCOMPARE(list, (QStringList{"COM1", "COM2", "COM10"}));

        FakePortLister usbOnly;
        usbOnly.add("COM4", "USB");
        // The result tells whether there is a port at all, not whether the list has entries: a
        // single USB port gives true and an empty list.
        QVERIFY(usbOnly.enumerate_ports(list));
        QVERIFY(list.isEmpty());
    }

    void names()
    {
        QCOMPARE(port_shown_name("\\\\.\\COM12"), QStringLiteral("COM12"));
        QCOMPARE(port_shown_name("ttyUSB0"), QStringLiteral("ttyUSB0"));
        QVERIFY(port_counts_as_com("COM7"));
#ifndef Q_OS_WIN
        QVERIFY(port_counts_as_com("ttyUSB0")); // every serial tty counts
#endif
    }

    void simulatedDeviceIsListedAndUnplugged()
    {
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.plug_into(&lister);
        QVERIFY(lister.is_present("COM7"));
        QCOMPARE(lister.ports().at(0).enum_name, QStringLiteral("USB"));
        QCOMPARE(lister.location_of("COM7"), device.slave_path());
        // A name that is not listed is its own location.
        QCOMPARE(lister.location_of("COM8"), QStringLiteral("COM8"));
        device.unplug();
        QVERIFY(!lister.is_present("COM7"));
        device.replug();
        QVERIFY(lister.is_present("COM7"));
    }

    void systemListerAnswers()
    {
        // Whatever the machine has: each record names a port and a location.
        SystemPortLister lister;
        for (const PortRecord &record : lister.ports()) {
            QVERIFY(!record.port_name.isEmpty());
            QVERIFY(!record.location.isEmpty());
            QVERIFY(record.enum_name.isEmpty() || record.enum_name == "USB");
        }
    }
};

VEK_TEST_MAIN(TestPortLister)
#include "tst_portlister.moc"
