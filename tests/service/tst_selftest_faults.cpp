// The device self-test where it can go wrong: the device's start-up faults
// ("POWER ERR", "Module error", an empty SIM tray), a connection attempt that
// must not be decided by an earlier one, the work mode written back only when
// known and its failure shown, the 8-bit texts of the device, a message value
// the server cannot take, a server-mode target whose profile set-up failed,
// the Stop caption across a language switch, a cancel on the repeated SIM
// prompt, and no "Error answer" for a wait that Stop or a dropped link ended.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/selftestbench.h"
#include "support/simgroup_module.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

QString warning_text(const ModalSnapshot &s)
{
    return s.text(QStringLiteral("label_warning"));
}

QStringList warnings_seen(const ModalDriver &driver)
{
    QStringList texts;
    for (const ModalSnapshot &s : driver.seen()) {
        if (s.className == QLatin1String("warning_class"))
            texts << warning_text(s);
    }
    return texts;
}

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int k = 0; k < times; ++k)
        list << text;
    return list;
}

QByteArray cp1251(const char *utf8)
{
    // л о г М Т С in the Windows Cyrillic code page, as the device reads them.
    QByteArray out;
    const QString text = QString::fromUtf8(utf8);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x0410 && u <= 0x044f)
            out.append(char(0xc0 + (u - 0x0410)));
        else
            out.append(char(u));
    }
    return out;
}

} // namespace

class TestSelfTestFaults : public QObject, public SelfTestBench
{
    Q_OBJECT

    // The SIM prompt is answered by the device restarting with `sim`, with
    // the start-up faults the module is set to report.
    ModalDriver::Action restart_with(int sim)
    {
        return [this, sim](QWidget *) { send_module_startup(*device, module, sim); };
    }

    // Closes the expected message dialog. Any other dialog in its place is
    // recorded and answered so that the test goes on to its end: a SIM
    // prompt by the device restarting with `sim`, anything else by Escape.
    ModalDriver::Action warning_closed(int sim)
    {
        return [this, sim](QWidget *dialog) {
            if (ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close")))
                return;
            misplaced << QString::fromLatin1(dialog->metaObject()->className());
            if (qobject_cast<sim_in_class *>(dialog))
                send_module_startup(*device, module, sim);
            else
                ModalDriver::pressEscape(dialog);
        };
    }
    QStringList misplaced;

    // Ends a test that went astray (a fault not mended) instead of hanging:
    // from `msec` on, Stop is pressed and any modal dialog is escaped.
    void stop_after(int msec)
    {
        auto *timer = new QTimer(w.get());
        connect(timer, &QTimer::timeout, w.get(), [this, timer] {
            timer->setInterval(200);
            if (w->expect_service_mode())
                ui()->pushButton_start_test->click();
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                misplaced << QStringLiteral("still open: ") + QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        timer->start(msec);
    }

    int count_of(const QByteArray &command) const { return device->commands().count(command); }

private slots:
    void init()
    {
        misplaced.clear();
        set_up();
    }

    void cleanup() { tear_down(); }

    // ---- the start-up watch -------------------------------------------------

    void powerErrorWarnsOncePerReport_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<bool>("powerComesGood");
        QTest::addColumn<QString>("then"); // what ends a wait for a power that never comes good
        QTest::addColumn<bool>("result");
        QTest::newRow("power comes good") << 1 << true << QString() << true;
        QTest::newRow("two reports") << 2 << true << QString() << true;
        QTest::newRow("Stop") << 1 << false << "stop" << false;
        QTest::newRow("banner") << 1 << false << "banner" << false;
        QTest::newRow("link drops") << 1 << false << "drop" << false;
    }

    void powerErrorWarnsOncePerReport()
    {
        QFETCH(int, errors);
        QFETCH(bool, powerComesGood);
        QFETCH(QString, then);
        QFETCH(bool, result);

        module->power_errors = errors;
        module->power_ok_after_msec = -1; // the test says when power comes good
        w->set_expect_service_mode(true);
        send_module_startup(*device, module, 1);
        int from = 0;
        QTRY_VERIFY_WITH_TIMEOUT(w->find_in_ring("Work SIM = SIM1\r\n", &from, 0, w->ring_write_index(), true) == 0,
                                 30000);

        // Once every report has been warned of, and a little later, the
        // device's power comes good, or the wait is ended another way.
        WarningCloser closer;
        QTimer watch;
        connect(&watch, &QTimer::timeout, w.get(), [&, this] {
            if (closer.texts.size() < errors)
                return;
            watch.stop();
            QTimer::singleShot(300, w.get(), [this, then, powerComesGood] {
                if (powerComesGood)
                    device->send_raw("POWER OK\r\n");
                else if (then == QLatin1String("stop"))
                    w->set_expect_service_mode(false);
                else if (then == QLatin1String("banner"))
                    device->send_raw("\r\nVellantic Posarend-modem VEK2-232\r\n");
                else if (then == QLatin1String("drop"))
                    w->disconnect_device();
            });
        });
        watch.start(20);
        // A wait that does not end by itself is ended here, so that the test
        // fails instead of hanging (long after a loaded machine got this far).
        QTimer::singleShot(60000, w.get(), [this] { w->disconnect_device(); });

        int end = -1;
        QCOMPARE(w->wait_power_banner(from, &end), result);
        QCOMPARE(closer.texts, repeated(QStringLiteral("POWER ERR"), errors));
        if (result) {
            int ok_end = 0;
            QVERIFY(w->find_in_ring("POWER OK", &ok_end, 0, w->ring_write_index(), true) == 0);
            QCOMPARE(end, ok_end);
        }
        // Stop and the banner end the wait with the link kept.
        QCOMPARE(w->connected(), then != QLatin1String("drop"));
    }

    void startUpFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("power error, then power good") << 0 << "POWER ERR" << true;
        QTest::newRow("module error") << 1 << "Module error" << false;
        QTest::newRow("SIM tray empty") << 2 << "SIM-tray is empty" << false;
    }

    void startUpFaults()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(bool, goesOn);
        module->power_errors = fault == 0 ? 1 : 0;
        module->power_ok_after_msec = -1; // power comes good once the warning was read
        module->module_error = fault == 1;
        module->sim_tray_empty = fault == 2;
        const auto warning_read = [this, goesOn](QWidget *dialog) {
            warning_closed(2)(dialog);
            if (goesOn)
                device->send_raw("POWER OK\r\nModule ok\r\n");
        };

        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then(warning_read);
        if (goesOn)
            driver.then(restart_with(2)).then(warning_read);
        stop_after(60000);
        start();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(warnings_seen(driver), repeated(message, goesOn ? 2 : 1));

        test_class *r = w->test_report;
        QVERIFY(r->isVisible());
        QCOMPARE(r->sim_record(1)->registration, goesOn ? QStringLiteral("Home") : QString());
        QCOMPARE(r->sim_record(2)->server1_connected, goesOn ? QStringLiteral("OK") : QString());
        QCOMPARE(count_of("at+cgsn") > 0, goesOn);
        if (fault == 2) // one unanswered round of the module probe, then the message
            QCOMPARE(count_of("at"), 1);
        QVERIFY(!w->connected());
    }

    void repeatedSimPromptCancelEndsTheTest()
    {
        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            .then([this](QWidget *) { device->send_raw("\r\nSERVICE MODE:\r\n"); })
            .then([this](QWidget *dialog) {
                // Had the cancel been ignored, the device's restart would carry the test on.
                QTimer::singleShot(1000, device.get(), [this] { device->send_raw(module_startup_text(1)); });
                ModalDriver::clickButton(dialog, QStringLiteral("pushButton_cancel"));
            });
        stop_after(30000);
        start();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 4);
        QCOMPARE(driver.seen().at(3).className, QStringLiteral("sim_in_class"));
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(w->test_report->work_sim, 0);
        QCOMPARE(count_of("at+cgsn"), 0);
        QVERIFY(w->test_report->isVisible());
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }

    // ---- connection attempts ------------------------------------------------

    void eachAttemptLooksAtItsOwnReports_data()
    {
        QTest::addColumn<bool>("ufn");
        QTest::newRow("connection check") << false;
        QTest::newRow("uFN server") << true;
    }

    void eachAttemptLooksAtItsOwnReports()
    {
        QFETCH(bool, ufn);
        ui()->checkBox_server1_uFN->setChecked(ufn);
        // The first open times out; every later one gets ready, a little
        // after the open was confirmed.
        module->open_reports = {"\r\n^SIS: %p,0,20,\"Connection timeout\"\r\n", "\r\n^SISW: %p, 1\r\n"};
        module->open_report_delay_msec = 150;

        ModalDriver driver;
        after_read(driver);
        if (ufn)
            driver.click(QStringLiteral("pushButton_OK_enter_gprs_pass"));
        driver.click(QStringLiteral("pushButton_close_com_class")).then(restart_with(1)).then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);

        test_class *r = w->test_report;
        QCOMPARE(r->sim_record(1)->server1_connected, QStringLiteral("OK"));
        QCOMPARE(r->sim_record(2)->server1_connected, QStringLiteral("OK"));
        // Two opens in the first pass, one in the second.
        QCOMPARE(count_of("at^siso=0"), 3);
        QCOMPARE(module->messages.size(), ufn ? 2 : 0);
    }

    // ---- the work mode at the end ---------------------------------------------

    void failedReadWritesNoWorkModeBack()
    {
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_warning_close"));
        read_fails = true;
        start();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(warnings_seen(driver), QStringList{QStringLiteral("Read VEK - error")});
        QVERIFY(module->work_mode.isEmpty());
        for (const QByteArray &c : device->commands())
            QVERIFY2(c != "at$client" && c != "at$server" && c != "at$csd", c.constData());
        QVERIFY(w->connected());
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }

    void failedWriteBackIsShownAfterTheReport()
    {
        // The device does not confirm its work mode.
        device->handler = [](const QByteArray &c) { return c == "at$client" ? QByteArray("") : QByteArray(); };
        ModalDriver driver;
        bool report_shown = false;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then(restart_with(2))
            .then([&](QWidget *dialog) {
                report_shown = w->test_report->isVisible();
                ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
            });
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(warnings_seen(driver), QStringList{QStringLiteral("Write VEK - error!")});
        QVERIFY(report_shown);
        QCOMPARE(count_of("at$client"), 1);
        QVERIFY(!w->connected());
    }

    // ---- the texts that go to the device and the server -------------------------

    void deviceTextsAreWindowsCyrillic()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        // The device's GPRS login, read into the form with the settings.
        device->gprs_login = cp1251("логин");
        operator_record &record = w->add_operator->buf_operator[1];
        record.user = QString::fromUtf8("лог");
        record.password = QString::fromUtf8("МТС");
        record.apn = QString::fromUtf8("лог.МТС");
        module->cops = "0,0,\"" + cp1251("МТС") + "\"";

        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));

        const QList<QByteArray> commands = device->commands();
        QVERIFY(commands.contains("at^sics=0,user," + cp1251("лог")));
        QVERIFY(commands.contains("at^sics=0,passwd," + cp1251("МТС")));
        QVERIFY(commands.contains("at^sics=0,apn," + cp1251("лог.МТС")));
        QCOMPARE(module->messages.size(), 2);
        QVERIFY2(module->messages.at(0).contains(",LOG=" + cp1251("логин") + ","), module->messages.at(0).toHex());
        QCOMPARE(w->test_report->sim_record(1)->operator_name, QString::fromUtf8("0,0,\"МТС\""));
    }

    void refusedMessageValueIsShownAndFails()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        device->gprs_login = "vek,1234";
        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then(warning_closed(2))
            .then(restart_with(2))
            .then(warning_closed(2));
        start();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);

        const QStringList warnings = warnings_seen(driver);
        QCOMPARE(warnings.size(), 2);
        for (const QString &text : warnings)
            QVERIFY2(text.contains(QStringLiteral("LOG=vek,1234")), qPrintable(text));
        // Nothing was written to the server, and the service was closed again.
        QVERIFY(module->messages.isEmpty());
        const QList<QByteArray> commands = device->commands();
        for (const QByteArray &c : commands)
            QVERIFY2(!c.startsWith("at^sisw="), c.constData());
        QVERIFY(commands.lastIndexOf("at^sisc=0") > commands.lastIndexOf("at^siso=0"));
        test_class *r = w->test_report;
        for (int sim = 1; sim <= 2; ++sim) {
            QCOMPARE(r->sim_record(sim)->server1_connected, QStringLiteral("ERROR"));
            QVERIFY(r->sim_record(sim)->server1_send_time.isEmpty());
        }
        QVERIFY(r->report_text().contains("Server 1: 1.2.3.4:5000. Connected= ERROR"));
    }

    // ---- server mode ------------------------------------------------------------

    void serverModeTriesATargetWhoseSetUpFailed()
    {
        set_server_mode();
        // The module refuses a step of the monitoring server's profile, so
        // that profile never gets its address.
        device->handler = [](const QByteArray &c) {
            return c == "at^siss=5,conId,0" ? QByteArray(c + "\r\r\nERROR\r\n") : QByteArray();
        };

        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);

        // The monitoring server was tried all the same, and the test went on.
        QVERIFY(count_of("at^siso=5") > 0);
        test_class *r = w->test_report;
        for (int sim = 1; sim <= 2; ++sim) {
            QCOMPARE(r->sim_record(sim)->monitoring_connected, QStringLiteral("ERROR"));
            QCOMPARE(r->sim_record(sim)->ping1_connected, QStringLiteral("OK"));
            QCOMPARE(r->sim_record(sim)->server_started, QStringLiteral("OK"));
        }
        QVERIFY(module->messages.isEmpty());
        QVERIFY(r->isVisible());
    }

    // ---- the button, Stop and a dropped link ------------------------------------

    void languageSwitchKeepsTheStopCaption()
    {
        QString running_caption;
        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            .then([&](QWidget *dialog) {
                emit ui()->comboBox_language->activated(0);
                running_caption = ui()->pushButton_start_test->text();
                restart_with(1)(dialog);
            })
            .then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(running_caption, QStringLiteral("Stop"));
        QCOMPARE(ui()->pushButton_start_test->text(), QStringLiteral("Start"));
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }

    void brokenOffCommandIsNoMissingAnswer_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("Stop") << false;
        QTest::newRow("link drops") << true;
    }

    void brokenOffCommandIsNoMissingAnswer()
    {
        QFETCH(bool, unplug);
        // The module takes its time over opening the service.
        device->handler = [](const QByteArray &c) { return c == "at^siso=0" ? QByteArray("") : QByteArray(); };
        connect(device.get(), &SimulatedVek::commandReceived, this, [this, unplug](const QByteArray &c) {
            if (c != "at^siso=0")
                return;
            QTimer::singleShot(200, w.get(), [this, unplug] {
                if (unplug)
                    device->unplug();
                else
                    ui()->pushButton_start_test->click();
            });
        });
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_close_com_class")).then(restart_with(1));
        // With the link gone the work mode cannot be written back: that is told.
        if (unplug)
            driver.click(QStringLiteral("pushButton_warning_close"));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(warnings_seen(driver), unplug ? QStringList{QStringLiteral("Write VEK - error!")} : QStringList());
        QCOMPARE(count_of("at^siso=0"), 1);
        test_class *r = w->test_report;
        QVERIFY(r->isVisible());
        QCOMPARE(r->sim_record(1)->gprs, QStringLiteral("ERROR"));
        QVERIFY(!w->expect_service_mode());
    }
};

VEK_TEST_MAIN(TestSelfTestFaults)
#include "tst_selftest_faults.moc"
