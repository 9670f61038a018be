// Finding, identifying and logging in to the device: the port-scan tick
// against the simulated device on a listed pseudo-terminal, the password
// prompt, unplugging and replugging, faulty answers, and the answer parsing.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/deviceanswers.h"
#include "device/devicelink.h"
#include "device/portscan.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/modaldriver.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

// Drives the main window through its port scan against a simulated device and checks the result in
// the window's fields and in the device's command log. Before each test QtTest calls init(), which
// sets up the window and the device, and the tests then call tick() to run one scan step at once
// instead of waiting for the scan timer. A scan goes from a listed port to identification, the
// versions, the login and the reads, and verify_linked() and verify_unlinked() check the two end
// states. Tests that count commands clear the log first when earlier traffic would spoil the
// count. The parser tests work on byte arrays alone and leave the window untouched.
class TestConnection : public QObject, WindowBesideDevice<>
{
    Q_OBJECT

    void tick() { QVERIFY(QMetaObject::invokeMethod(w.get(), "TestComScan", Qt::DirectConnection)); }

    // The log holds commands without their closing CR, so the argument must be the whole command
    // without it: "at$pas=0839" matches, a prefix does not. Counting starts at the last
    // clear_log() or at set-up.
    int count_of(const QByteArray &command) const { return device->commands().count(command); }

    // The expected values are what the simulated device reports in these tests; only the model
    // varies, so the caller passes it. A failed check returns from this helper alone, and the
    // calling test carries on after it.
    void verify_linked(const QString &model)
    {
        Ui_MainVEK *ui = w->form();
        QVERIFY(w->connected());
        QCOMPARE(w->port_list, QStringList{QStringLiteral("COM7")});
        QCOMPARE(ui->comboBox_com_main->count(), 1);
        QCOMPARE(ui->comboBox_com_main->currentText(), QStringLiteral("COM7"));
        QCOMPARE(ui->comboBox_device_name->currentText(), model);
        QCOMPARE(ui->lineEdit_device_name->text(), model);
        // isHidden() asks whether the widget itself was hidden. Checking !isVisible() would also
        // pass when only the window around it is not shown.
        QVERIFY(ui->comboBox_device_name->isHidden());
        QCOMPARE(ui->lineEdit_software_name->text(), QStringLiteral("VEK2 v2.07"));
        QCOMPARE(ui->lineEdit_hardware_name->text(), QStringLiteral("VEK2 rev.3"));
        QCOMPARE(ui->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
        QCOMPARE(ui->lineEdit_gprs_login->text(), QStringLiteral("vek12345"));
        QCOMPARE(ui->timeEdit_hh_current_main->time(), QTime(7, 5));
        QCOMPARE(ui->dateEdit_current_main->date(), QDate(2016, 4, 6));
        QVERIFY(w->clock_timer->isActive());
        for (QPushButton *b : {ui->pushButton_write_gprs_login, ui->pushButton_reset_count_gpio1,
                               ui->pushButton_read_device, ui->pushButton_write_device})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        // A linked window ticks every 500 ms to notice a pulled plug; without a link the period is
        // 1000 ms.
        QCOMPARE(w->com_scan_timer->interval(), 500);
    }

    // The port box is not checked here because its content depends on how the link ended: a failed
    // identification leaves it empty, while a link that has just dropped can still show its port.
    void verify_unlinked()
    {
        Ui_MainVEK *ui = w->form();
        QVERIFY(!w->connected());
        QVERIFY(!w->port()->isOpen());
        QVERIFY(ui->lineEdit_software_name->text().isEmpty());
        QVERIFY(ui->lineEdit_IMEI->text().isEmpty());
        QVERIFY(!ui->pushButton_read_device->isEnabled());
        QVERIFY(!ui->comboBox_device_name->isHidden());
    }

private slots:
    void init()
    {
        // If set-up fails here, QtTest skips the test itself, so no test runs on a half-built
        // window.
        QVERIFY(set_up(set_clocked_device));
    }

    // QtTest calls this after a failed test too, so one failure does not leave its window and
    // device to the next test.
    void cleanup() { tear_down(); }

    // ---- answers -------------------------------------------------------

    void modelAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("known") << QByteArray("Vellantic Posarend-modem VEK3-485\r\nOK\r\n") << true
                               << QByteArray("VEK3-485");
        // The banner is searched for, not expected at the start, so bytes left over from earlier
        // traffic do no harm.
        QTest::newRow("after noise") << QByteArray("\r\nxx Vellantic Posarend-modem VEK2-232\r\n") << true
                                     << QByteArray("VEK2-232");
        // A name without a line end runs to the end of the data and still counts.
        QTest::newRow("unterminated") << QByteArray("Vellantic Posarend-modem VEK2") << true << QByteArray("VEK2");
        QTest::newRow("no banner") << QByteArray("Posarend-modem VEK2-232\r\nOK\r\n") << false << QByteArray();
        // The banner alone is not enough: with nothing between it and the CR there is no model to
        // select.
        QTest::newRow("empty name") << QByteArray("Vellantic Posarend-modem \r\nOK\r\n") << false << QByteArray();
        QTest::newRow("lower case") << QByteArray("vellantic posarend-modem VEK2\r\n") << false << QByteArray();
    }

    void modelAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QByteArray, model);
        // A marker value shows that a refused answer leaves the output alone; an empty start value
        // could not tell "not written" from "cleared".
        QByteArray got = "untouched";
        QCOMPARE(parse_model_answer(answer.constData(), answer.size(), got), ok);
        QCOMPARE(got, ok ? model : QByteArray("untouched"));
    }

    void imeiAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("imei"); // empty: no IMEI shown
        QTest::newRow("15 digits") << QByteArray("351234567890123\r\nOK\r\n") << QByteArray("351234567890123");
        // Separators are skipped and only digits count: 2 + 4 + 4 + 5 gives the 15 needed.
        QTest::newRow("separated") << QByteArray("35-1234 5678/90123\r\n") << QByteArray("351234567890123");
        // Fifteen zeros have the right length but are treated as no IMEI.
        QTest::newRow("zeros") << QByteArray("000000000000000\r\n") << QByteArray();
        // Exactly 15 digits are accepted. A longer number is refused, not cut to its first 15.
        QTest::newRow("16 digits") << QByteArray("3512345678901234\r\n") << QByteArray();
        QTest::newRow("14 digits") << QByteArray("35123456789012\r\n") << QByteArray();
        // The echoed command ends in CR and has no digits, so the search must go on to the next
        // line instead of giving up at the first CR.
        QTest::newRow("behind the echo") << QByteArray("at$imei?\r351234567890123\r\nOK\r\n") << QByteArray("351234567890123");
        QTest::newRow("behind an empty line") << QByteArray("\r\n351234567890123\r\nOK\r\n") << QByteArray("351234567890123");
        QTest::newRow("no number at all") << QByteArray("at$imei?\r\r\nOK\r\n") << QByteArray();
        // Counting on past the CR would give 17 digits and refuse a good answer.
        QTest::newRow("digits after CR ignored") << QByteArray("351234567890123\r\n99") << QByteArray("351234567890123");
    }

    void imeiAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, imei);
        QByteArray got;
        QCOMPARE(parse_imei_answer(answer.constData(), answer.size(), got), !imei.isEmpty());
        QCOMPARE(got, imei);
    }

    void gprsLoginAnswer_data()
    {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<bool>("ok");
        // The four rows sit on both sides of the limits: 4 and 16 characters are the shortest and
        // longest logins accepted.
        QTest::newRow("3") << QByteArray("abc") << false;
        QTest::newRow("4") << QByteArray("abcd") << true;
        QTest::newRow("16") << QByteArray("abcdefghijklmnop") << true;
        QTest::newRow("17") << QByteArray("abcdefghijklmnopq") << false;
    }

    void gprsLoginAnswer()
    {
        QFETCH(QByteArray, login);
        QFETCH(bool, ok);
        const QByteArray answer = "GPRS login: " + login + "\r\nOK\r\n";
        QByteArray got;
        // The length includes the NUL that QByteArray keeps behind its data, so the parser has to
        // cope with a terminator inside the range it is given.
        QCOMPARE(parse_gprs_login_answer(answer.constData(), answer.size() + 1, got), ok);
        QCOMPARE(got, ok ? login : QByteArray());
        // The text "login: " without "GPRS " before it must not pass as the label.
        const QByteArray unlabelled = "login: abcdef\r\n";
        QVERIFY(!parse_gprs_login_answer(unlabelled.constData(), unlabelled.size(), got));
    }

    void scanCandidatesAndShownNames()
    {
        // The second field decides, and its case matters: "USB" is probed, while an empty field or
        // "usb" is not.
        QVERIFY(port_is_scan_candidate({QStringLiteral("COM7"), QStringLiteral("USB"), QString()}));
        QVERIFY(!port_is_scan_candidate({QStringLiteral("COM1"), QString(), QString()}));
        QVERIFY(!port_is_scan_candidate({QStringLiteral("COM3"), QStringLiteral("usb"), QString()}));
        FakePortLister ports;
        // A port may be listed with the prefix "//./" although the window shows the bare name. The
        // lookup takes the shown name and returns the listed one, so "COM12" gives "//./COM12".
        ports.add(QStringLiteral("//./COM12"), QStringLiteral("USB"));
        ports.add(QStringLiteral("COM7"), QStringLiteral("USB"));
        QCOMPARE(listed_port_for(ports, QStringLiteral("COM7")), QStringLiteral("COM7"));
        QCOMPARE(listed_port_for(ports, QStringLiteral("COM12")), QStringLiteral("//./COM12"));
        QVERIFY(listed_port_for(ports, QStringLiteral("COM9")).isEmpty());
        QVERIFY(listed_port_for(ports, QString()).isEmpty());
    }

    // ---- the window against the simulated device ---------------------

    void startUpFindsTheDevice()
    {
        w->start_up();
        verify_linked(QStringLiteral("VEK2-232"));
        QVERIFY(!w->full_scan_pending);
        QVERIFY(w->login_command.isEmpty());
        // Identified first, then the versions, the login and the reads.
        QList<QByteArray> order;
        // Repeats in a row are folded into one entry, so a query sent twice does not upset the
        // comparison of the order.
        for (const QByteArray &c : device->commands()) {
            if (order.isEmpty() || order.last() != c)
                order << c;
        }
        const QList<QByteArray> expected{"at$name device?", "at$rev soft?", "at$rev hard?", "at$pas=0839",
                                         "at$rtc?",         "at$rtc data?", "at$imei?",     "at$gprs login?"};
        // Only the last eight entries are compared. With ten entries, mid(2) drops the first two,
        // so extra commands before the final identification are allowed.
        QCOMPARE(order.mid(order.size() - expected.size()), expected);
    }

    void startUpWithoutDevice()
    {
        device->unplug();
        w->start_up();
        QVERIFY(!w->connected());
        QCOMPARE(w->form()->comboBox_com_main->count(), 0);
        QVERIFY(w->com_scan_timer->isActive());
        QCOMPARE(w->com_scan_timer->interval(), 1000);
        // The full scan stays pending after a start without a device, so later ticks still look
        // through the ports.
        QVERIFY(w->full_scan_pending);
        QVERIFY(device->commands().isEmpty());
    }

    void tickLinksAndSelectsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("appended");
        QTest::newRow("listed") << QStringLiteral("VEK3-485") << false;
        QTest::newRow("unknown") << QStringLiteral("VEK9-X1") << true;
    }

    void tickLinksAndSelectsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, appended);
        device->model = model;
        // The list is filled before it is counted, so that the difference after the tick comes
        // from the link alone.
        w->fill_device_models();
        const int models = w->form()->comboBox_device_name->count();
        tick();
        verify_linked(model);
        QCOMPARE(w->form()->comboBox_device_name->count(), models + (appended ? 1 : 0));
        // Only a name containing "485" clears the flag; the unknown VEK9-X1 therefore counts as
        // RS-232.
        QVERIFY(w->model_rs232 == !model.contains(QLatin1String("485")));
    }

    void onlyUsbComPortsAreProbed()
    {
        // A silent USB device listed before the real one, and a built-in port.
        SimulatedVek silent;
        SimulatedVek builtin;
        silent.set_silent(true);
        // The list is rebuilt so that the silent port comes before the real device. The scan then
        // has to get past a port that never answers.
        lister->clear();
        builtin.plug_into(lister.get(), QStringLiteral("COM1"), QString());
        silent.plug_into(lister.get(), QStringLiteral("COM3"), QStringLiteral("USB"));
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        tick();
        verify_linked(QStringLiteral("VEK2-232"));
        // One unanswered question is enough to give up a port and go on to the next.
        QCOMPARE(silent.commands(), QList<QByteArray>{"at$name device?"});
        QVERIFY(builtin.commands().isEmpty());
    }

    void faultyIdentificationLeavesUnlinked_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("silent") << 0;
        QTest::newRow("refuses") << 1;
        QTest::newRow("no banner") << 2;
        QTest::newRow("empty model") << 3;
    }

    void faultyIdentificationLeavesUnlinked()
    {
        // The silent case has to wait until the answer time-out ends, so the waits have their real
        // length here.
        RealAnswerTimeouts real(*w);
        QFETCH(int, fault);
        switch (fault) {
        case 0: device->set_silent(true); break;
        case 1: device->set_refuse(true); break;
        case 2: device->answers.insert("at$name device?", "Hello there\r\nOK\r\n"); break;
        default: device->answers.insert("at$name device?", "Vellantic Posarend-modem \r\nOK\r\n"); break;
        }
        const int models = w->form()->comboBox_device_name->count();
        tick();
        // One probe, answered or not; nothing more.
        QCOMPARE(count_of("at$name device?"), 1);
        verify_unlinked();
        QCOMPARE(w->form()->comboBox_com_main->count(), 0);
        QVERIFY(w->port_list.isEmpty());
        // An empty or missing model name must not add an entry to the model list.
        QCOMPARE(w->form()->comboBox_device_name->count(), models);
        QCOMPARE(count_of("at$pas=0839"), 0);
        QCOMPARE(w->com_scan_timer->interval(), 1000);
    }

    void silentVersionsStayOpenWithoutLogin()
    {
        // An empty reply to the version query stops the sequence before the login: the port stays
        // open, but the buttons that need a login stay off.
        device->answers.insert("at$rev soft?", QByteArray(""));
        tick();
        QVERIFY(w->connected());
        QVERIFY(w->port()->isOpen());
        QCOMPARE(count_of("at$pas=0839"), 0);
        QVERIFY(!w->form()->pushButton_read_device->isEnabled());
        // Linked: the next ticks only check that the port is still there.
        device->clear_log();
        tick();
        QVERIFY(w->connected());
        QVERIFY(device->commands().isEmpty());
    }

    void refusedCodeAsksForThePassword()
    {
        // The device no longer accepts the default code 0839, so the first login is refused and
        // the prompt has to open.
        device->password = "1234";
        ModalDriver driver;
        // The inner lambda copies the text because it runs later, when the dialog is open and this
        // call has long returned.
        auto enter = [](const QString &text) {
            return [text](QWidget *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_enter_password_sm"))->setText(text);
                ModalDriver::clickButton(dialog, QStringLiteral("pushButton_ok_enter_password_sm"));
            };
        };
        // The steps are queued before the tick, because the tick does not return until the dialogs
        // it opens are closed. Each step serves one dialog: wrong code, warning, right code.
        driver.then(enter(QStringLiteral("9999")))
            .click(QStringLiteral("pushButton_warning_close"))
            .then(enter(QStringLiteral("1234")));
        tick();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join(", ")));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 3);
        QCOMPARE(driver.seen().at(0).className, QStringLiteral("password_enter_class"));
        QCOMPARE(driver.seen().at(1).text(QStringLiteral("label_warning")), QStringLiteral("Error pasword!"));
        verify_linked(QStringLiteral("VEK2-232"));
        // The accepted command is kept whole, with its CR, ready to be sent again.
        QCOMPARE(w->login_command, QStringLiteral("at$pas=1234\r"));
        QCOMPARE(count_of("at$pas=9999"), 1);

        // The next link uses the stored command without asking.
        w->disconnect_device();
        device->clear_log();
        tick();
        verify_linked(QStringLiteral("VEK2-232"));
        QCOMPARE(driver.seen().size(), 3);
        // The default code still goes first and is refused; the stored command follows. That order
        // is what lets a device set back to 0839 clear the stored command below.
        QCOMPARE(count_of("at$pas=0839"), 1);
        QCOMPARE(count_of("at$pas=1234"), 1);

        // The default code accepted again: the stored command is forgotten.
        device->password = "0839";
        w->disconnect_device();
        tick();
        QVERIFY(w->connected());
        QVERIFY(w->login_command.isEmpty());
    }

    void unplugWhileThePromptIsOpenEndsTheLogin()
    {
        device->password = "1234";
        ModalDriver driver;
        // The user leaves the prompt open and pulls the device out.
        driver.then([this](QWidget *) { device->unplug(); });
        tick();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join(", ")));
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY(!w->password_enter->isVisible());
        verify_unlinked();
        QVERIFY(w->login_command.isEmpty());
    }

    void unplugDropsAndReplugLinksAgain()
    {
        Ui_MainVEK *ui = w->form();
        tick();
        verify_linked(QStringLiteral("VEK2-232"));
        // Typing a value first makes the later check meaningful: a field that was empty all along
        // would pass it too.
        ui->lineEdit_count_gpio1->setText(QStringLiteral("5"));

        device->unplug();
        tick();
        verify_unlinked();
        for (QLineEdit *e : {ui->lineEdit_hardware_name, ui->lineEdit_gprs_login, ui->lineEdit_count_gpio1})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(!w->clock_timer->isActive());
        QVERIFY(ui->timeEdit_hh_current_main->text().trimmed().isEmpty());
        // With no device the date goes back to this fixed value, while the time field is blanked.
        QCOMPARE(ui->dateEdit_current_main->date(), QDate(2009, 1, 1));
        QCOMPARE(w->com_scan_timer->interval(), 1000);
        QVERIFY(!w->full_scan_pending);

        // Still away: the shown port is not listed, the scan finds nothing.
        tick();
        QVERIFY(!w->connected());
        QCOMPARE(ui->comboBox_com_main->count(), 0);

        device->replug();
        device->clear_log();
        tick();
        verify_linked(QStringLiteral("VEK2-232"));
        QCOMPARE(count_of("at$pas=0839"), 1);
    }

    void shownPortIsTriedBeforeAFullScan()
    {
        tick();
        QVERIFY(w->connected());
        // A pending full scan would bypass the shown port, so the flag is cleared to force the
        // path under test.
        w->full_scan_pending = false;
        w->disconnect_device();
        device->clear_log();
        // A second USB port that cannot be opened is listed as well; linking through the shown
        // port must not be disturbed by it.
        lister->add(QStringLiteral("COM2"), QStringLiteral("USB"), QStringLiteral("/nonexistent/tty"));
        tick();
        verify_linked(QStringLiteral("VEK2-232"));
        // Linked through the shown port: no scan rebuilt the port list.
        QCOMPARE(w->form()->comboBox_com_main->count(), 1);
        QCOMPARE(count_of("at$name device?"), 1);
    }

    void restartBannerRelinksOnTheNextTick()
    {
        tick();
        QVERIFY(w->connected());
        device->send_banner();
        // This macro keeps the event loop running, so the banner bytes are read and the scan timer
        // fires without tick(). The next wait also asks for the read button, because the port
        // counts as connected before the login is done.
        QTRY_VERIFY_WITH_TIMEOUT(!w->connected(), 10000);
        // The scan timer runs by itself now and links again with a new login.
        QTRY_VERIFY_WITH_TIMEOUT(w->connected() && w->form()->pushButton_read_device->isEnabled(), 20000);
        // The log was not cleared: one login comes from the first tick and one from the new link.
        QCOMPARE(count_of("at$pas=0839"), 2);
    }

    void noScanWhileAnOperationRuns()
    {
        {
            // The guard marks an operation as running until the closing brace. A scan in that time
            // would mix its own commands into the running exchange.
            DeviceLink::Operation operation(w->link);
            tick();
        }
        QVERIFY(!w->connected());
        QVERIFY(device->commands().isEmpty());
        // While linked a tick only checks the port: nothing is sent.
        tick();
        QVERIFY(w->connected());
        device->clear_log();
        {
            DeviceLink::Operation operation(w->link);
            tick();
        }
        QVERIFY(w->connected());
        QVERIFY(device->commands().isEmpty());
    }

    void gprsLoginWrite()
    {
        Ui_MainVEK *ui = w->form();
        tick();
        QVERIFY(w->connected());
        ui->lineEdit_gprs_login->setText(QStringLiteral("newlogin1"));
        ui->pushButton_write_gprs_login->click();
        // click() returns only after the write and the read-back, so the results can be checked
        // straight away.
        QCOMPARE(device->gprs_login, QByteArray("newlogin1"));
        QCOMPARE(ui->lineEdit_gprs_login->text(), QStringLiteral("newlogin1"));
        QVERIFY(ui->pushButton_write_gprs_login->isEnabled());
        QVERIFY(!w->progress_bar->isVisible());

        // A login the device keeps but cannot report (too short) disables the widgets.
        ui->lineEdit_gprs_login->setText(QStringLiteral("abc"));
        ui->pushButton_write_gprs_login->click();
        QCOMPARE(device->gprs_login, QByteArray("abc"));
        QVERIFY(ui->lineEdit_gprs_login->text().isEmpty());
        QVERIFY(!ui->lineEdit_gprs_login->isEnabled());
        QVERIFY(!ui->pushButton_write_gprs_login->isEnabled());

        // A control character would split the command: nothing is written.
        ui->lineEdit_gprs_login->setEnabled(true);
        // The failed read-back above switched these widgets off, and click() on a disabled button
        // does nothing.
        ui->pushButton_write_gprs_login->setEnabled(true);
        ui->lineEdit_gprs_login->setText(QStringLiteral("ab\tcd"));
        device->clear_log();
        {
            // The closer must exist before the click, since it has to deal with the warning while
            // the click is still being handled.
            WarningCloser closer;
            ui->pushButton_write_gprs_login->click();
            QCOMPARE(closer.texts, QStringList{QStringLiteral("Write GPRS login - error!")});
        }
        // The read-back query is all that reached the device; no command setting the login is in
        // the log.
        QCOMPARE(device->commands(), QList<QByteArray>{"at$gprs login?"});
        QVERIFY(!w->progress_bar->isVisible());

        w->disconnect_device();
        // Dropping the link disables the button, so it is enabled by hand to reach the handler's
        // own check for a connection.
        ui->pushButton_write_gprs_login->setEnabled(true);
        WarningCloser closer;
        ui->pushButton_write_gprs_login->click();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Device is not connected")});
    }

    void powerBannerWait()
    {
        tick();
        QVERIFY(w->connected());
        // Without this flag a service mode banner counts as a restart and drops the link, which
        // would spoil the second half of the test.
        w->set_expect_service_mode(true);
        // The position is taken before the bytes are sent, so the wait searches only what arrives
        // from here on.
        const int from = w->ring_write_index();
        QTimer::singleShot(50, device.get(), [this] { device->send_raw("\r\nPOWER OK\r\n"); });
        int end = -1;
        QVERIFY(w->wait_power_banner(from, &end));
        // The end lies just behind "POWER OK", before its CR LF. The text has 12 bytes, so
        // starting from index 0 the write index becomes 12 and the end 10.
        QCOMPARE(end, w->ring_write_index() - 2);

        const int from2 = w->ring_write_index();
        QTimer::singleShot(50, device.get(), [this] { device->send_raw("\r\nSERVICE MODE:\r\n"); });
        // The other banner also ends the wait, but with false: the device restarted into service
        // mode instead of powering up normally.
        QVERIFY(!w->wait_power_banner(from2, &end));
        w->set_expect_service_mode(false);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it.
VEK_TEST_MAIN(TestConnection)
#include "tst_connection.moc"
