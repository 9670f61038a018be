// The link engine against the simulated device on a pseudo-terminal.
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTimer>

#include <cstring>
#include <memory>

#include "device/devicelink.h"
#include "support/fakeportlister.h"
#include "support/answertimeouts.h"
#include "support/linkeddevice.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestDeviceLink : public QObject, LinkToDevice
{
    Q_OBJECT

    // Sends a query the way a device step does and returns the answer, or a
    // null array when it did not come.
    QByteArray ask(const char *command, int msec = 1000, int size = 100)
    {
        std::vector<char> buffer(size_t(size) + 1, '\0');
        const int w = link->ring_write_index();
        link->send_command(command);
        if (link->query(msec, buffer.data(), size, w, "OK\r\n") != 0)
            return QByteArray();
        return QByteArray(buffer.data());
    }

private slots:
    void init()
    {
        set_up();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(link->connected());
        QVERIFY(device->slave_path().endsWith(link->port()->portName()));
    }

    void cleanup() { tear_down(); }

    void answers_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("nuls");
        QTest::newRow("plain") << 0 << 1 << 0 << QByteArray() << false;
        QTest::newRow("delayed") << 300 << 1 << 0 << QByteArray() << false;
        QTest::newRow("split") << 10 << 6 << 40 << QByteArray() << false;
        QTest::newRow("noisy") << 10 << 1 << 0 << QByteArray("\xff\xfe#!OK\rok") << false;
        QTest::newRow("NUL bytes") << 10 << 3 << 20 << QByteArray() << true;
    }

    void answers()
    {
        QFETCH(int, delay);
        QFETCH(int, pieces);
        QFETCH(int, gap);
        QFETCH(QByteArray, noise);
        QFETCH(bool, nuls);
        device->set_answer_delay(delay);
        device->set_split(pieces, gap);
        device->set_noise(noise);
        device->set_nul_bytes(nuls);
        device->model = QStringLiteral("VEK3-485");

        QElapsedTimer clock;
        clock.start();
        const QByteArray answer = ask("at$name device?\r");
        QVERIFY(clock.elapsed() >= delay + (pieces - 1) * gap - 5);
        QVERIFY(answer.endsWith("Vellantic Posarend-modem VEK3-485\r\nOK\r\n"));
        QCOMPARE(answer, noise + "Vellantic Posarend-modem VEK3-485\r\nOK\r\n");
        QCOMPARE(device->commands(), QList<QByteArray>{"at$name device?"});

        // A setting step: send, then expect "OK\r\n" after the answer start.
        QVERIFY(link->send_command("at$gprs login=abcd\r"));
        QVERIFY(link->expect(1000, "OK\r\n"));
        QCOMPARE(device->gprs_login, QByteArray("abcd"));
    }

    void silenceRunsIntoTimeout()
    {
        RealAnswerTimeouts real(*link);
        device->set_silent(true);
        char buffer[51];
        std::strcpy(buffer, "untouched");
        QElapsedTimer clock;
        clock.start();
        const int w = link->ring_write_index();
        QVERIFY(link->send_command("at$rev soft?\r"));
        QCOMPARE(link->query(400, buffer, 50, w, "OK\r\n"), 1);
        const qint64 took = clock.elapsed();
        // Its deadline ended it (the one question below shows it was the only wait).
        QVERIFY2(took >= 395 && took < 30000, qPrintable(QString::number(took)));
        QCOMPARE(QByteArray(buffer), QByteArray("untouched"));
        QCOMPARE(device->commands(), QList<QByteArray>{"at$rev soft?"});
        // The refusal is an answer, but not the expected one.
        device->set_silent(false);
        device->set_refuse(true);
        QVERIFY(!link->send_command("at$x=1\r") || !link->expect(300, "OK\r\n"));
    }

    // The answer scale stretches every wait for the device's answer (and no
    // pause): an answer later than the real time-out is found, and a silent
    // device is given up only after the stretched time. A new engine waits
    // the real lengths.
    void answerScaleStretchesAnswerWaits_data()
    {
        QTest::addColumn<int>("wait");
        QTest::newRow("query") << 0;
        QTest::newRow("self-test answer") << 1;
        QTest::newRow("confirmed command") << 2;
    }

    void answerScaleStretchesAnswerWaits()
    {
        QFETCH(int, wait);
        QCOMPARE(DeviceLink().answer_percent(), 100);
        link->set_expect_service_mode(true);
        const auto answered = [&](int msec) {
            device->clear_log();
            const int from = link->ring_write_index();
            if (wait == 2) {
                bool failed = true;
                return link->send_expect_ok("at\r\n", &failed, msec, 1) && !failed;
            }
            link->send_command("at\r\n");
            if (wait == 0)
                return link->wait_for("OK\r\n", from, msec) == 0;
            int which = 0;
            return link->wait_either_answer("OK\r", "ERROR\r", from, msec, &which) == 0 && which == 1;
        };

        // At its real length the wait gives up before the answer comes.
        device->set_answer_delay(400);
        link->set_answer_percent(100);
        const qint64 before = link->ring().position();
        QVERIFY(!answered(100));
        QTRY_VERIFY_WITH_TIMEOUT(link->ring().position() >= before + 4, 30000); // the late answer goes by
        link->drain_and_reset();
        // Stretched, the same wait takes the answer.
        link->set_answer_percent(10000);
        QVERIFY(answered(100));
        QCOMPARE(link->scaled_pause(100), 100);

        // A silent device is given up after the stretched time.
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!answered(20));
        QVERIFY2(clock.elapsed() >= 1995, qPrintable(QString::number(clock.elapsed())));
    }

    void linkDropEndsWaitAtOnce()
    {
        RealAnswerTimeouts real(*link);
        device->set_silent(true);
        QSignalSpy buttons(link.get(), &DeviceLink::linkButtonsChanged);
        QSignalSpy period(link.get(), &DeviceLink::scanPeriodRequested);
        QTimer::singleShot(100, link.get(), [this] { link->disconnect_device(); });
        QElapsedTimer clock;
        clock.start();
        link->send_command("at$rev soft?\r");
        QVERIFY(!link->expect(60000, "OK\r\n"));
        // Ended by the drop after 100 ms, not by the one-minute deadline.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!link->connected());
        QCOMPARE(link->port_open(), 0);
        QVERIFY(!link->port()->isOpen());
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(buttons.at(0).at(0).toBool(), false);
        QCOMPARE(period.count(), 1);
        QCOMPARE(period.at(0).at(0).toInt(), 1000);
        // A command while unlinked writes nothing and its wait runs into its time-out.
        device->clear_log();
        clock.restart();
        QVERIFY(link->send_command("at$rev soft?\r"));
        QVERIFY(!link->expect(200, "OK\r\n"));
        QVERIFY(clock.elapsed() >= 195);
        QVERIFY(device->commands().isEmpty());
    }

    void timersRunDuringWaits()
    {
        device->set_silent(true);
        bool fired = false;
        bool busy = false;
        QTimer::singleShot(50, this, [&] {
            fired = true;
            busy = link->operation_running();
        });
        link->send_command("at$rev soft?\r");
        QVERIFY(!link->expect(200, "OK\r\n"));
        QVERIFY(fired);
        QVERIFY(busy);
        QVERIFY(!link->operation_running());
        {
            DeviceLink::Operation operation(link.get());
            QVERIFY(link->operation_running());
        }
        QVERIFY(!link->operation_running());
    }

    void nestedWaitsKeepTheirDeadlines()
    {
        device->set_silent(true);
        QElapsedTimer clock;
        {
            RealAnswerTimeouts real(*link);
            // A long inner wait started by a timer inside an outer wait: the
            // outer still ends as soon as control returns to it after its own
            // deadline. Counted in turns of the event loop, not in time: an
            // outer wait that started its deadline anew would turn the loop
            // for 4 s more, one that ends at once a turn or two, however
            // loaded the machine.
            qint64 inner_end = 0;
            int turns_after_inner = -1;
            QTimer turn;
            connect(&turn, &QTimer::timeout, this, [&] { ++turns_after_inner; });
            clock.start();
            QTimer::singleShot(50, this, [&] {
                link->delay(4500);
                inner_end = clock.elapsed();
                turns_after_inner = 0;
                turn.start(0);
            });
            link->send_command("at$rev soft?\r");
            QVERIFY(!link->expect(4000, "OK\r\n"));
            turn.stop();
            QVERIFY(inner_end >= 4540);
            QVERIFY2(turns_after_inner >= 0 && turns_after_inner < 50, qPrintable(QString::number(turns_after_inner)));

            // A short inner wait neither stops nor replaces the outer deadline.
            bool inner_found = true;
            clock.restart();
            QTimer::singleShot(50, this, [&] { inner_found = link->expect(100, "never\r\n"); });
            link->send_command("at$rev soft?\r");
            QVERIFY(!link->expect(300, "OK\r\n"));
            QVERIFY(!inner_found);
            // Its own deadline ended it: not before, and not never.
            QVERIFY2(clock.elapsed() >= 295 && clock.elapsed() < 30000,
                     qPrintable(QString::number(clock.elapsed())));
        }

        // ... and an answer that comes after the inner wait is still found.
        device->set_silent(false);
        device->set_answer_delay(400);
        clock.restart();
        QTimer::singleShot(50, this, [&] { link->delay(100); });
        QVERIFY(ask("at$rev hard?\r").endsWith("Hardware: VEK2 rev.3\r\nOK\r\n"));
        QVERIFY(clock.elapsed() >= 395);
    }

    void pauseKeepsItsTimeAcrossADisconnect()
    {
        QTimer::singleShot(50, link.get(), [this] { link->disconnect_device(); });
        QElapsedTimer clock;
        clock.start();
        link->delay(300);
        QVERIFY(clock.elapsed() >= 295);
    }

    void bannerDropsTheLink_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("selfTest");
        QTest::addColumn<bool>("drops");
        QTest::newRow("banner") << QByteArray("\r\nSERVICE MODE:\r\n") << false << true;
        QTest::newRow("double S") << QByteArray("SSERVICE MODE:\r\n") << false << false;
        QTest::newRow("during self-test") << QByteArray("\r\nSERVICE MODE:\r\n") << true << false;
        QTest::newRow("with NUL inside") << QByteArray("SERVICE\0 MODE:", 14) << false << true;
    }

    void bannerDropsTheLink()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, selfTest);
        QFETCH(bool, drops);
        RealAnswerTimeouts real(*link);
        link->set_expect_service_mode(selfTest);
        QSignalSpy buttons(link.get(), &DeviceLink::linkButtonsChanged);
        device->set_silent(true);
        QTimer::singleShot(50, device.get(), [this, bytes] { device->send_raw(bytes); });
        QElapsedTimer clock;
        clock.start();
        link->send_command("at$rev soft?\r");
        // A drop ends the wait at once, long before its one-minute deadline;
        // without a drop the wait runs its full (short) time.
        const int deadline = drops ? 60000 : 2000;
        QVERIFY(!link->expect(deadline, "never"));
        QCOMPARE(link->connected(), !drops);
        QCOMPARE(link->port()->isOpen(), !drops);
        QCOMPARE(buttons.count(), drops ? 1 : 0);
        if (drops)
            QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        else
            QVERIFY2(clock.elapsed() >= 1995, qPrintable(QString::number(clock.elapsed())));
    }

    void commandGuard_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("safe");
        QTest::newRow("firmware") << QByteArray("at$com?\r") << true;
        QTest::newRow("module") << QByteArray("at^sis=0,srvType,Socket\r\n") << true;
        QTest::newRow("no terminator") << QByteArray("at$pas=") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("CR inside") << QByteArray("at$apn=a\rat$pas=1111\r") << false;
        QTest::newRow("LF inside") << QByteArray("at$apn=a\nb\r") << false;
        QTest::newRow("NUL inside") << QByteArray("at$apn=a\0b\r", 11) << false;
        QTest::newRow("CR before CR LF") << QByteArray("at\r\r\n") << false;
        QTest::newRow("bare LF end") << QByteArray("at$apn=a\n") << false;
    }

    void commandGuard()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, safe);
        QCOMPARE(DeviceLink::command_is_safe(command), safe);
        if (safe)
            return;
        device->send_raw("noise");
        QTRY_VERIFY_WITH_TIMEOUT(link->ring().position() >= 5, 30000);
        const int start = link->answer_start();
        QVERIFY(!link->send_command(command));
        QCOMPARE(link->answer_start(), start);
        // Not a byte was written: the next command reaches the device as the
        // first, with nothing in front of it.
        QVERIFY(link->send_command("at\r"));
        QTRY_VERIFY_WITH_TIMEOUT(!device->commands().isEmpty(), 30000);
        QCOMPARE(device->commands(), QList<QByteArray>{"at"});
        // The step fails even when the device would confirm something.
        bool failed = false;
        QVERIFY(!link->send_expect_ok(command.constData(), &failed, 200, 1) || command.contains('\0'));
    }

    void radioModuleCommand()
    {
        // Used by the self-test, whose flag keeps the wait waiting.
        link->set_expect_service_mode(true);
        device->set_echo(true);
        bool failed = true;
        QVERIFY(link->send_expect_ok("at\r\n", &failed, 500, 1));
        QVERIFY(!failed);

        // Refused on every try: the operation reports success with the failure flag set.
        device->set_refuse(true);
        device->clear_log();
        QVERIFY(link->send_expect_ok("at+cops?\r\n", &failed, 500, 3));
        QVERIFY(failed);
        QCOMPARE(device->commands().size(), 3);

        // Neither answer: the warning, and false.
        device->set_silent(true);
        QSignalSpy warnings(link.get(), &DeviceLink::warningRequested);
        QVERIFY(!link->send_expect_ok("at\r\n", &failed, 200, 2));
        QVERIFY(failed);
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Error answer"));
    }

    void selfTestWaits()
    {
        // Outside the self-test the either-answer wait looks once and returns.
        device->set_answer_delay(1000);
        QElapsedTimer clock;
        clock.start();
        int which = -1;
        int w = link->ring_write_index();
        link->send_command("at\r\n");
        QCOMPARE(link->wait_either_answer("OK\r", "ERROR\r", w, 3000, &which), 1);
        QCOMPARE(which, 0);
        link->delay(1300);
        device->set_answer_delay(200);
        clock.restart();

        // During the self-test it waits for the answer.
        link->set_expect_service_mode(true);
        w = link->ring_write_index();
        link->send_command("at\r\n");
        QCOMPARE(link->wait_either_answer("OK\r", "ERROR\r", w, 1000, &which), 0);
        QCOMPARE(which, 1);
        QVERIFY(clock.elapsed() >= 195);

        // The self-test ending ends the wait and the pause at once.
        device->set_silent(true);
        QTimer::singleShot(100, link.get(), [this] { link->set_expect_service_mode(false); });
        clock.restart();
        w = link->ring_write_index();
        link->send_command("at\r\n");
        QCOMPARE(link->wait_either_answer("OK\r", "ERROR\r", w, 60000, &which), 1);
        QVERIFY(clock.elapsed() < 30000);

        link->set_expect_service_mode(true);
        clock.restart();
        QVERIFY(link->wait_while_connected(200));
        QVERIFY(clock.elapsed() >= 195);
        QTimer::singleShot(50, link.get(), [this] { link->disconnect_device(); });
        clock.restart();
        QVERIFY(!link->wait_while_connected(60000));
        QVERIFY(clock.elapsed() < 30000);
    }

    void drainDiscardsPending()
    {
        device->send_raw("stale bytes\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(link->ring().position() >= 13, 30000);
        link->drain_and_reset();
        QCOMPARE(link->ring_write_index(), 0);
        QCOMPARE(link->answer_start(), 0);
        // A second drain a second later is not cut short by the first one's deadline.
        link->delay(1100);
        const qint64 drained = link->ring().position();
        device->send_raw("more\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(link->ring().position() >= drained + 6, 30000);
        link->drain_and_reset();
        QCOMPARE(link->ring_write_index(), 0);
        QCOMPARE(ask("at$imei?\r"), QByteArray("351234567890123\r\nOK\r\n"));
    }

    void openAndButtons()
    {
        QSignalSpy opened(link.get(), &DeviceLink::linkOpened);
        QVERIFY(link->open_device_port(QStringLiteral("COM9"))); // linked: nothing touched
        QCOMPARE(opened.count(), 0);
        link->disconnect_device();
        QSignalSpy buttons(link.get(), &DeviceLink::linkButtonsChanged);
        link->set_link_buttons(true); // unlinked: no change
        QCOMPARE(buttons.count(), 0);
        QVERIFY(!link->open_device_port(QString()));
        QVERIFY(!link->open_device_port(QStringLiteral("/nonexistent/tty")));
        QVERIFY(!link->connected());
        QSignalSpy period(link.get(), &DeviceLink::scanPeriodRequested);
        QVERIFY(link->open_device_port(QStringLiteral("COM7")));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(period.count(), 1);
        QCOMPARE(period.at(0).at(0).toInt(), 500);
        link->set_link_buttons(true);
        QCOMPARE(buttons.count(), 1);
        QVERIFY(ask("at$rev soft?\r").contains("Software: VEK2 v2.07\r\n"));
    }

    void onOffAnswer()
    {
        device->answers.insert("at$sms?", "SMS control = ON\r\nSMS answer = OFF\r\nOK\r\n");
        const int w = link->ring_write_index();
        link->send_command("at$sms?\r");
        bool on = false;
        QVERIFY(link->read_on_off("SMS control = ", "ON\r\n", "OFF\r\n", &on, w));
        QVERIFY(on);
        QVERIFY(link->read_on_off("SMS answer = ", "ON\r\n", "OFF\r\n", &on, w));
        QVERIFY(!on);
        QVERIFY(!link->read_on_off("SMS other = ", "ON\r\n", "OFF\r\n", &on, w));
    }

    void testProgress()
    {
        QSignalSpy values(link.get(), &DeviceLink::testProgressChanged);
        const int counts[10] = {3, 1, 2, 1, 1, 1, 1, 1, 1, 1};
        for (int i = 0; i < 10; ++i)
            link->set_test_step_count(i, counts[i]);
        link->set_test_progress_max(30);
        link->progress_start();
        link->exchange_progress(false, 0);
        QCOMPARE(link->test_progress(), 1);
        link->exchange_progress(true, 1);
        QCOMPARE(link->test_progress(), 3); // block 1 starts at S0
        link->exchange_progress(true, 3);
        QCOMPARE(link->test_progress(), 3 + 1 + 2);
        link->set_test_pass(2);
        link->exchange_progress(true, 10); // end of pass 2: S0 + (S1..S9 + 1) + S1..S9
        QCOMPARE(link->test_progress(), 3 + 11 + 10);
        link->exchange_progress(true, 11); // out of range: one step only
        QCOMPARE(link->test_progress(), 25);
        QCOMPARE(values.count(), 5);
        QCOMPARE(values.last().at(0).toInt(), 25);
    }
};

VEK_TEST_MAIN(TestDeviceLink)
#include "tst_devicelink.moc"
