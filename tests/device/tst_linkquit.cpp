// Quitting the application, or closing the main window, ends a running wait
// at once, and every later one; after a close nothing more is sent. (A
// process of its own: a quit cannot be taken back.)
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
    // Before the quit below: that one stays with the application.
    void closeEndsWaitsAndSends_data()
    {
        QTest::addColumn<bool>("answerCame");
        QTest::newRow("closed when the device took the command") << false;
        QTest::newRow("closed when its answer came") << true;
    }

    void closeEndsWaitsAndSends()
    {
        QFETCH(bool, answerCame);
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.plug_into(&lister);
        device.set_answer_delay(1);
        DeviceLink link;
        link.set_port_lister(&lister);
        QVERIFY(link.open_device_port("COM7"));

        // The window's close comes inside the wait, as its event would.
        bool closed = false;
        auto close = [&] {
            if (!closed) {
                closed = true;
                link.stop_for_close();
            }
        };
        if (answerCame)
            connect(&link, &DeviceLink::bytesReceived, this, close);
        else
            connect(&device, &SimulatedVek::commandReceived, this, close);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(link.send_command("at$rev soft?\r"));
        // Not found, even with the answer in the ring: the operation stops.
        QVERIFY(!link.expect(120000, "OK\r\n"));
        QVERIFY(closed);
        QVERIFY(link.quitting());
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));

        const int writes = link.write_count();
        QVERIFY(!link.send_command("at$rev hard?\r"));
        QVERIFY(!link.port_write("at\r", 3));
        QCOMPARE(link.write_count(), writes);

        clock.restart();
        QCOMPARE(link.wait_for("OK\r\n", link.ring_write_index(), 120000), 1);
        link.delay(120000);
        link.set_expect_service_mode(true);
        QVERIFY(!link.wait_while_connected(120000));
        int which = -1;
        QCOMPARE(link.wait_either_answer("OK\r", "ERROR\r", link.ring_write_index(), 120000, &which), 1);
        QCOMPARE(which, 0);
        bool failed = false;
        QVERIFY(!link.send_expect_ok("at\r", &failed, 120000, 3));
        QVERIFY(failed);
        link.drain_and_reset();
        QVERIFY(clock.elapsed() < 60000);

        // Whatever the device reads, it is the one command sent before the close
        // (the program's own count above shows that nothing else was written).
        QTRY_VERIFY_WITH_TIMEOUT(!device.commands().isEmpty(), 30000);
        QCOMPARE(device.commands(), QList<QByteArray>{"at$rev soft?"});
        link.disconnect_device();
    }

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
