// The link engine's pause scale: tests shorten the fixed pauses of the
// self-test and the firmware upgrade with it; answer time-outs keep theirs.
#include <QElapsedTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestPauseScale : public QObject
{
    Q_OBJECT

private slots:
    void scalesPausesOnly()
    {
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        std::unique_ptr<MainVEK> w = linked_window(lister, device);
        QVERIFY(w);
        DeviceLink *link = w->link;
        QCOMPARE(link->pause_percent(), 100);
        QCOMPARE(int(w->test_pause_percent), 100);
        QCOMPARE(link->scaled_pause(8000), 8000);

        // The window's knob is the engine's.
        w->test_pause_percent = 10;
        QCOMPARE(link->pause_percent(), 10);
        QCOMPARE(link->scaled_pause(8000), 800);
        QCOMPARE(link->scaled_pause(5), 0);
        link->set_pause_percent(-3);
        QCOMPARE(int(w->test_pause_percent), 0);
        link->set_pause_percent(10);

        // A scaled pause lasts its scaled length.
        QElapsedTimer clock;
        clock.start();
        link->pause(3000);
        QVERIFY(clock.elapsed() >= 295);
        link->set_expect_service_mode(true);
        clock.restart();
        QVERIFY(link->pause_while_connected(3000));
        QVERIFY(clock.elapsed() >= 295);
        link->set_expect_service_mode(false);

        // ...and far less than its unscaled length: 1 % of 20 s ends long
        // before 20 s on any machine.
        link->set_pause_percent(1);
        clock.restart();
        link->pause(20000);
        QVERIFY(clock.elapsed() >= 195);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        link->set_expect_service_mode(true);
        clock.restart();
        QVERIFY(link->pause_while_connected(20000));
        QVERIFY(clock.elapsed() >= 195);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        link->set_expect_service_mode(false);

        // An answer time-out keeps its length (the real one, not the
        // stretched length of the value tests).
        RealAnswerTimeouts real(*w);
        device.set_silent(true);
        clock.restart();
        link->send_command("at$rev soft?\r");
        QVERIFY(!link->expect(1000, "OK\r\n"));
        QVERIFY(clock.elapsed() >= 995);
    }
};

VEK_TEST_MAIN(TestPauseScale)
#include "tst_pausescale.moc"
