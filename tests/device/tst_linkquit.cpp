// Quitting the application ends a running wait at once, and every later one.
// (A process of its own: a quit cannot be taken back.)
#include <QElapsedTimer>
#include <QTimer>

#include "device/devicelink.h"
#include "support/fakeportlister.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestLinkQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsWaits()
    {
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.plug_into(&lister);
        device.set_silent(true);
        DeviceLink link;
        link.set_port_lister(&lister);
        QVERIFY(link.open_device_port("COM7"));

        QTimer::singleShot(100, qApp, &QCoreApplication::quit);
        QElapsedTimer clock;
        clock.start();
        link.send_command("at$rev soft?\r");
        QVERIFY(!link.expect(120000, "OK\r\n"));
        // Ended by the quit after 100 ms, not by the two-minute deadline.
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(link.quitting());

        clock.restart();
        link.delay(120000);
        QVERIFY(!link.wait_while_connected(120000));
        QVERIFY(clock.elapsed() < 60000);
        link.disconnect_device();
    }
};

VEK_TEST_MAIN(TestLinkQuit)
#include "tst_linkquit.moc"
