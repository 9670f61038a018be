// A port that fails is a port that is gone: when the device drops off the bus
// and comes back within one presence tick (a USB glitch), its port name never
// leaves the list, but the open port has failed. A write that fails while the
// port still reads is a failed port too. The link is dropped as for an
// unplugged device, and the next scan tick finds the device and logs in.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestPortFailure : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;

private slots:
    void init()
    {
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(2);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
    }

    void cleanup()
    {
        device.reset();
        lister.reset();
    }

    // The link engine alone: a glitch while idle, while a wait runs, and just
    // before a command is written.
    void failedPortDropsTheLink_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("idle") << QStringLiteral("idle");
        QTest::newRow("during a wait") << QStringLiteral("wait");
        QTest::newRow("before a write") << QStringLiteral("write");
    }

    void failedPortDropsTheLink()
    {
        QFETCH(QString, when);
        DeviceLink link;
        link.set_port_lister(lister.get());
        QVERIFY(link.open_device_port(QStringLiteral("COM7")));
        QSignalSpy cleared(&link, &DeviceLink::deviceFieldsCleared);
        QSignalSpy period(&link, &DeviceLink::scanPeriodRequested);
        QElapsedTimer clock;
        clock.start();
        if (when == QLatin1String("idle")) {
            device->hang_up(3);
            QTRY_VERIFY_WITH_TIMEOUT(!link.connected(), 30000);
        } else if (when == QLatin1String("wait")) {
            device->set_silent(true);
            QTimer::singleShot(50, device.get(), [this] { device->hang_up(3); });
            link.send_command("at$imei?\r");
            QVERIFY(!link.expect(60000, "OK\r\n"));
            QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        } else {
            device->hang_up(3);
            link.send_command("at$imei?\r");
            QVERIFY(!link.expect(60000, "OK\r\n"));
            QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(device->plugged(), 30000); // listed again before any presence check
        QVERIFY(!link.connected());
        QCOMPARE(link.port_open(), 0);
        QVERIFY(!link.port()->isOpen());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(period.count(), 1);
        QCOMPARE(period.at(0).at(0).toInt(), 1000);

        // The device answers on its new terminal under the same name.
        QVERIFY(link.open_device_port(QStringLiteral("COM7")));
        char answer[101] = {};
        const int from = link.ring_write_index();
        device->set_silent(false);
        link.send_command("at$imei?\r");
        QCOMPARE(link.query(1000, answer, 100, from, "OK\r\n"), 0);
        QCOMPARE(QByteArray(answer), QByteArray("351234567890123\r\nOK\r\n"));
        // A failure of the old link reported now leaves the new one alone.
        link.port_failed(link.link_serial() - 1);
        QVERIFY(link.connected());
    }

    // Only the write fails, while the port still reads, in either place a
    // write can fail: in the port's descriptor (swapped for a socket that can
    // no longer send but stays quiet for reading), which the port reports as
    // its error; or in the port object itself, which refuses the write (it is
    // open for reading only) and reports nothing. Either way nothing but the
    // failed write can tell the link that the port is gone.
    void failedWriteDropsTheLink_data()
    {
        QTest::addColumn<bool>("refusedByThePort");
        QTest::newRow("descriptor fails") << false;
        QTest::newRow("port refuses the write") << true;
    }

    void failedWriteDropsTheLink()
    {
        QFETCH(bool, refusedByThePort);
        DeviceLink link;
        link.set_port_lister(lister.get());
        QVERIFY(link.open_device_port(QStringLiteral("COM7")));
        char answer[101] = {};
        link.send_command("at$imei?\r");
        QCOMPARE(link.query(30000, answer, 100, link.ring_write_index(), "OK\r\n"), 0);

        int pair[2] = {-1, -1};
        if (refusedByThePort) {
            link.port()->close();
            QVERIFY(link.port()->open(QIODevice::ReadOnly));
        } else {
            std::signal(SIGPIPE, SIG_IGN); // the failed write is to report EPIPE, not end the test
            QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
            QVERIFY(::dup2(pair[0], int(link.port()->handle())) >= 0);
            QCOMPARE(::shutdown(pair[0], SHUT_WR), 0);
            ::close(pair[0]);
        }
        QSignalSpy cleared(&link, &DeviceLink::deviceFieldsCleared);
        QSignalSpy period(&link, &DeviceLink::scanPeriodRequested);

        QVERIFY(link.connected());
        if (refusedByThePort) {
            QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QSerialPort): ReadOnly device");
            QVERIFY(!link.port_write("at$imei?\r", 9));
        } else {
            link.send_command("at$imei?\r");
            QVERIFY(!link.expect(60000, "OK\r\n"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!link.connected(), 30000);
        if (pair[1] >= 0)
            ::close(pair[1]);
        QCOMPARE(link.port_open(), 0);
        QVERIFY(!link.port()->isOpen());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(period.count(), 1);
        QCOMPARE(period.at(0).at(0).toInt(), 1000);
    }

    // The window: the glitch clears what was read from the device, and the
    // next tick links and logs in again.
    void glitchIsFollowedByANewLogin()
    {
        install_clock_group(*device);
        device->settings.insert("rtc", "07:05:09");
        device->settings.insert("rtc data", "2016/04/06");
        MainVEK w(nullptr, lister.get());
        Ui_MainVEK *ui = w.form();
        const auto tick = [&w] {
            QVERIFY(QMetaObject::invokeMethod(&w, "TestComScan", Qt::DirectConnection));
        };
        tick();
        QVERIFY(w.connected());
        QCOMPARE(ui->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
        const QString old_terminal = device->slave_path();

        // The scan the drop starts is noted and held, so that the new login
        // below is the test's own tick however slowly the test runs.
        int period_after_drop = 0;
        QObject::connect(w.link, &DeviceLink::deviceFieldsCleared, &w, [&w, &period_after_drop] {
            period_after_drop = w.com_scan_timer->isActive() ? w.com_scan_timer->interval() : -1;
            w.com_scan_timer->stop();
        });
        device->hang_up(3);
        QTRY_VERIFY_WITH_TIMEOUT(!w.connected(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(device->plugged(), 30000);
        QVERIFY(!w.port()->isOpen());
        for (QLineEdit *e : {ui->lineEdit_IMEI, ui->lineEdit_software_name, ui->lineEdit_hardware_name,
                             ui->lineEdit_gprs_login})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(!ui->pushButton_read_device->isEnabled());
        QVERIFY(!w.clock_timer->isActive());
        QCOMPARE(period_after_drop, 1000);

        device->clear_log();
        tick();
        QVERIFY(w.connected());
        QVERIFY(device->slave_path() != old_terminal);
        QVERIFY(device->slave_path().endsWith(w.port()->portName()));
        QCOMPARE(device->commands().count("at$pas=0839"), 1);
        QCOMPARE(ui->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
        QCOMPARE(ui->lineEdit_software_name->text(), QStringLiteral("VEK2 v2.07"));
        QVERIFY(ui->pushButton_read_device->isEnabled());
        QVERIFY(w.clock_timer->isActive());
    }
};

VEK_TEST_MAIN(TestPortFailure)
#include "tst_port_failure.moc"
