// The device self-test against a simulated device with its radio module:
// whole runs in client and server mode, the device read that prepares them,
// the port choice and the data-transfer check on the second serial port, the
// PIN prompt, the identification message to a uFN server, the device's
// restart into its service mode, and the ways a test ends early (no device,
// failed read, CSD mode, unsafe password, registration state unknown, Stop).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/selftestbench.h"
#include "support/simgroup_module.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

// Plays whole self-test runs against a simulated device while a script answers the dialogs. A test
// queues its answers in a ModalDriver in the order the dialogs should open, then calls start();
// the answers act from inside that call, and the checks follow once the run is over. A full run
// goes through the settings read, the GPRS password where one is needed, the choice of the second
// port, and a SIM prompt for each of two passes. Script and checks share the bench's device,
// module, settings and main window, so a test compares the commands and messages that arrived with
// the report left in w->test_report.
class TestSelfTest : public QObject, public SelfTestBench
{
    Q_OBJECT

    // The SIM prompt is answered by the device restarting with `sim`.
    ModalDriver::Action restart_with(int sim)
    {
        // The dialog itself is left alone: the answer reaches the application only over the serial
        // link, so the prompt has to give way to the start-up text and not to a button.
        return [this, sim](QWidget *) { device->send_raw(module_startup_text(sim)); };
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so every
    // row of a _data function starts on a bench that was just set up.
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void clientModeRunsBothSims()
    {
        ModalDriver driver;
        int maximum = 0;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then([&](QWidget *dialog) {
                // The maximum has to be read while the run is still in progress, because the bar
                // is reset by the time start() returns. The second SIM prompt is a point where the
                // run is surely still waiting. restart_with(2) only builds an action, so it is
                // called at once with the dialog to send the text.
                maximum = w->test_progress_max();
                restart_with(2)(dialog);
            });
        start();
        // The driver's errors are checked before the counts, so that a wrong dialog is reported by
        // its own text and not just as a number that differs.
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        // Four dialogs make up this run: the read's progress at index 0, the port choice at 1, and
        // the two SIM prompts at 2 and 3. No password dialog is among them, as neither a uFN
        // server nor server mode is set.
        QCOMPARE(driver.seen().size(), 4);
        QCOMPARE(driver.seen().at(0).className, QStringLiteral("progress_bar_class"));
        QCOMPARE(driver.seen().at(1).className, QStringLiteral("com_port_connect_class"));

        // The device's settings were read before the module pass-through.
        QVERIFY(settings->steps > 0);
        // indexOf() gives -1 for a command that was never sent, and -1 would pass the order check
        // on the next line, so presence is verified first.
        QVERIFY(device->commands().indexOf("at$gprs login?") >= 0);
        QVERIFY(device->commands().indexOf("at$gprs login?") < device->commands().indexOf("at$modem"));
        // radioButton_sim1_main checked: the first prompt asks for tray 2.
        QVERIFY(driver.seen().at(2).texts.values().join(' ').contains("tray 2"));
        QCOMPARE(maximum, 105);

        test_class *r = w->test_report;
        // work_sim holds the SIM the first restart named, here 1. It does not follow the second
        // pass, which ran on SIM 2.
        QCOMPARE(r->work_sim, 1);
        QCOMPARE(r->imei, QStringLiteral("351234567890123"));
        QCOMPARE(r->software, QStringLiteral("-0102.05"));
        for (int sim = 1; sim <= 2; ++sim) {
            const sim_state_record &s = *r->sim_record(sim);
            QCOMPARE(s.registration, QStringLiteral("Home"));
            QCOMPARE(s.csq, QStringLiteral("17"));
            QCOMPARE(s.operator_name, QStringLiteral("0,0,\"MTS RUS\""));
            QCOMPARE(s.work_mode, QStringLiteral("CLIENT"));
            QCOMPARE(s.gprs, QStringLiteral("OK"));
            QCOMPARE(s.server1_address, QStringLiteral("1.2.3.4:5000"));
            QCOMPARE(s.server1_connected, QStringLiteral("OK"));
            // A send time belongs to the identification message, so it stays empty for a plain
            // connection check even though the connection itself is OK.
            QVERIFY(s.server1_send_time.isEmpty());
            QCOMPARE(r->cell_record(sim)->serving.mcc, QStringLiteral("250"));
            QCOMPARE(r->cell_record(sim)->other.ber, QStringLiteral("99"));
        }
        // No uFN server: no message went out.
        QVERIFY(module->messages.isEmpty());
        QCOMPARE(module->addresses.value(0), QByteArray("socktcp://1.2.3.4:5000"));
        const QList<QByteArray> commands = device->commands();
        QVERIFY(commands.contains("at^sics=0,user,mts"));
        QVERIFY(commands.contains("at^sics=0,apn,internet.mts.ru"));
        // No second port was chosen: no data-transfer check.
        QVERIFY(!r->com_connected);
        QVERIFY(r->data_transfer.isEmpty());

        // The end: work mode written back, report shown, bar reset, link dropped.
        QCOMPARE(module->work_mode, QByteArray("at$client"));
        QVERIFY(r->isVisible());
        QVERIFY(r->report_text().contains("Server 1: 1.2.3.4:5000. Connected= OK"));
        QVERIFY(!ui()->pushButton_start_test->isChecked());
        QCOMPARE(ui()->pushButton_start_test->text(), QStringLiteral("Start"));
        // QProgressBar::reset() puts the value one below the minimum, so with a minimum of 0 a bar
        // that was reset reads -1 and not 0.
        QCOMPARE(ui()->progressBar_test->value(), -1);
        QVERIFY(!w->expect_service_mode());
        QVERIFY(!w->connected());
    }

    // The uFN box is ticked so that a password would be asked for if the preparation went on. Two
    // dialogs seen, the progress and the warning, show that it stopped before that point. The link
    // is kept here, unlike after a run that reached the SIM passes.
    void failedReadEndsThePreparation()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_warning_close"));
        // The read's own message is the only one; no password is asked.
        read_fails = true;
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(1).text(QStringLiteral("label_warning")), QStringLiteral("Read VEK - error"));
        QVERIFY(!device->commands().contains("at$modem"));
        // The device was never switched: no work mode is written back.
        QVERIFY(module->work_mode.isEmpty());
        QVERIFY(!w->test_report->isVisible());
        QVERIFY(w->connected());
        QVERIFY(!w->expect_service_mode());
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }

    void dataTransferOnTheSecondPort_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<QString>("result");
        // An empty identification leaves the simulated port's own answer to "ati" in place; the
        // second row replaces it with that of another make of module. The port answers in both
        // rows, so "ERROR" there comes from who answered and not from silence.
        QTest::newRow("chosen in the dialog, Cinterion module") << false << QByteArray() << "OK";
        QTest::newRow("already open, other module") << true << QByteArray("SIMCOM SIM800\r\nOK\r\n") << "ERROR";
    }

    void dataTransferOnTheSecondPort()
    {
        QFETCH(bool, openBefore);
        QFETCH(QByteArray, identification);
        QFETCH(QString, result);

        // The device's data port, wired to a plain serial port of the PC.
        SimulatedVek data_port;
        QVERIFY(data_port.isValid());
        data_port.plug_into(lister.get(), QStringLiteral("COM3"), QString());
        if (!identification.isEmpty())
            data_port.answers.insert("ati", identification);
        // The list of ports is filled by this call, so the simulated port has to be plugged in
        // first; otherwise COM3 could not be chosen, neither in the main window nor in the dialog.
        w->enumerate_ports();
        QCOMPARE(ui()->comboBox_com_port->count(), 1);
        if (openBefore) {
            ui()->pushButton_com_connect->click();
            QVERIFY(w->com_connected);
        }

        ModalDriver driver;
        after_read(driver);
        // A port that is already open is taken as it is and the port dialog is skipped. An answer
        // queued for it would then meet the first SIM prompt instead. Hence three dialogs with
        // openBefore (progress and two SIM prompts) and four without.
        if (!openBefore)
            driver.click(QStringLiteral("pushButton_connect_com_class"));
        driver.then(restart_with(1)).then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), openBefore ? 3 : 4);

        test_class *r = w->test_report;
        QVERIFY(r->com_connected);
        QCOMPARE(r->com_port_name, QStringLiteral("COM3"));
        QCOMPARE(r->data_transfer, result);
        // The whole list is compared, so the check must send exactly these two commands, in this
        // order, and nothing else may reach the second port.
        QCOMPARE(data_port.commands(), (QList<QByteArray>{"at", "ati"}));
        QVERIFY(r->report_text().contains("COM3: Data transfer= " + result));
        // The test went on to both SIM passes; the second port stays open.
        QCOMPARE(r->sim_record(2)->server1_connected, QStringLiteral("OK"));
        // Two links are told apart here: com_connected stands for the second port, which outlives
        // the run, while connected() stands for the device under test, whose link a full run
        // drops.
        QVERIFY(w->com_connected);
        QVERIFY(w->com_port->isOpen());
    }

    void pinPrompt_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("button"); // of the PIN dialog; empty: no dialog
        QTest::addColumn<QString>("message"); // empty: the test runs to its end
        QTest::newRow("confirmed") << "1234" << "pushButton_ok_pin_class" << QString();
        QTest::newRow("cancelled") << "1234" << "pushButton_cansel_pin_class" << "Specify PIN in settings";
        QTest::newRow("wrong PIN") << "4321" << "pushButton_ok_pin_class" << "PIN error";
        // The text "no pin" is not a PIN, so no dialog opens and the run ends with the same
        // message as a cancelled dialog. Only the "wrong PIN" row gets as far as sending a PIN
        // that is then refused.
        QTest::newRow("no PIN set") << "no pin" << QString() << "Specify PIN in settings";
    }

    void pinPrompt()
    {
        QFETCH(QString, pin);
        QFETCH(QString, button);
        QFETCH(QString, message);

        module->pin_needed = true;
        ui()->lineEdit_pin_code_sim1->setText(pin);
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_close_com_class")).then(restart_with(1));
        // The PIN dialog comes after the restart, once the SIM is known, so its answer is queued
        // behind the SIM prompt. Just one is queued: in the "confirmed" row the second pass has to
        // go through without asking again, or restart_with(2) would answer the wrong dialog.
        if (!button.isEmpty())
            driver.click(button);
        if (message.isEmpty())
            driver.then(restart_with(2));
        else
            driver.click(QStringLiteral("pushButton_warning_close"));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);

        const QList<QByteArray> commands = device->commands();
        if (!button.isEmpty()) {
            QCOMPARE(driver.seen().at(3).className, QStringLiteral("pin_enter_class"));
            QCOMPARE(driver.seen().at(3).text(QStringLiteral("pushButton_cansel_pin_class")),
                     QStringLiteral("Cansel"));
            QCOMPARE(w->pin_enter->findChild<QLineEdit *>(QStringLiteral("lineEdit_pin_class"))->text(), pin);
        }
        // The PIN goes to the module only when the dialog was confirmed. For "wrong PIN"
        // at+cpin=4321 must be among the commands; for "cancelled" at+cpin=1234 must not be, and
        // with no dialog the empty button name makes the expected value false as well.
        QCOMPARE(commands.contains("at+cpin=" + pin.toLatin1()), button == "pushButton_ok_pin_class");

        test_class *r = w->test_report;
        QVERIFY(r->isVisible());
        if (message.isEmpty()) {
            QCOMPARE(r->sim_record(1)->registration, QStringLiteral("Home"));
            QCOMPARE(r->sim_record(2)->server1_connected, QStringLiteral("OK"));
        } else {
            QCOMPARE(driver.seen().last().text(QStringLiteral("label_warning")), message);
            // A failed PIN step ends the pass before the registration query, which is why the
            // record stays empty and does not read "ERROR".
            QVERIFY(!commands.contains("at+creg?"));
            QVERIFY(r->sim_record(1)->registration.isEmpty());
        }
        QVERIFY(!w->connected());
    }

    void serverModeRunsBothSims()
    {
        set_server_mode();
        // With monitoring on, connection check 2 is recorded but not run.
        ui()->checkBox_server_ip_port_ping2->setChecked(true);
        ui()->lineEdit_ip_server_ping_2->setText(QStringLiteral("8.8.8.8"));

        ModalDriver driver;
        int maximum = 0;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(1))
            .then([&](QWidget *dialog) {
                maximum = w->test_progress_max();
                restart_with(2)(dialog);
            });
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        // The maximum depends on the mode: 253 here against 105 for the client-mode run, so a step
        // added to one mode's run has to be counted in that mode's maximum too.
        QCOMPARE(maximum, 253);

        test_class *r = w->test_report;
        for (int sim = 1; sim <= 2; ++sim) {
            const sim_state_record &s = *r->sim_record(sim);
            QCOMPARE(s.work_mode, QStringLiteral("SERVER"));
            QCOMPARE(s.incoming_port, QStringLiteral("7000"));
            QCOMPARE(s.local_ip, QStringLiteral("10.20.30.40"));
            QCOMPARE(s.monitoring_address, QStringLiteral("5.6.7.8:6000"));
            QCOMPARE(s.monitoring_connected, QStringLiteral("OK"));
            QCOMPARE(s.monitoring_send_time, QStringLiteral("14.05.59"));
            QCOMPARE(s.ping1_address, QStringLiteral("9.9.9.9:80"));
            QCOMPARE(s.ping1_connected, QStringLiteral("OK"));
            QVERIFY(s.ping2_enabled);
            QVERIFY(s.ping2_address.isEmpty());
            QVERIFY(s.ping2_connected.isEmpty());
            // Server 1 is the client-mode target. In server mode its result stays empty, which
            // means not tried, as opposed to "ERROR".
            QVERIFY(s.server1_connected.isEmpty());
        }
        QCOMPARE(module->messages.size(), 2);
        // Only the tail is compared. Its address and port are the local_ip and incoming_port
        // recorded for the same run, and one message goes out per SIM pass.
        for (const QByteArray &message : module->messages)
            QVERIFY2(message.endsWith(",MOD=SRV,IP=10.20.30.40,PORT=7000,TEST,"), message.constData());
        QCOMPARE(module->work_mode, QByteArray("at$server"));
        QVERIFY(r->isVisible());
        QVERIFY(!w->connected());
    }

    void serviceModeDuringTheTestKeepsTheLink()
    {
        ModalDriver driver;
        bool linked_at_second_prompt = false;
        after_read(driver)
            .click(QStringLiteral("pushButton_close_com_class"))
            // The device restarts into its service mode before its banner.
            .then([this](QWidget *) { device->send_raw("\r\nSERVICE MODE:\r\n"); })
            .then([&](QWidget *dialog) {
                // The link is sampled inside the prompt because the end of the run drops it, and
                // after start() connected() is false whatever happened in between.
                linked_at_second_prompt = w->connected();
                restart_with(1)(dialog);
            })
            .then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);
        // The prompt for the same tray once more, and the link still up.
        QCOMPARE(driver.seen().at(3).className, QStringLiteral("sim_in_class"));
        QVERIFY(driver.seen().at(3).texts.values().join(' ').contains("tray 2"));
        QVERIFY(linked_at_second_prompt);

        test_class *r = w->test_report;
        QCOMPARE(r->work_sim, 1);
        QCOMPARE(r->sim_record(1)->server1_connected, QStringLiteral("OK"));
        QCOMPARE(r->sim_record(2)->server1_connected, QStringLiteral("OK"));
        QCOMPARE(module->work_mode, QByteArray("at$client"));
        QVERIFY(!w->connected());
    }

    void ufnServerGetsTheIdentificationMessage()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        ui()->lineEdit_gprs_login->setText(QStringLiteral("vek12345"));
        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_close_com_class"))
            .then(restart_with(2))
            .then(restart_with(1));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(w->gprs_pwd->password, QStringLiteral("0839"));

        test_class *r = w->test_report;
        // The device names SIM 2 first, so the passes run in the order 2, 1, while the records
        // stay filed under the SIM's own number.
        QCOMPARE(r->work_sim, 2);
        QCOMPARE(module->messages.size(), 2);
        // The first pass ran on SIM 2.
        QCOMPARE(module->messages.at(0),
                 QByteArray("AT$IMEI=351234567890123,TYP=VEK,PSW=0839,VER=0102,SIM=1,CSQ=17,LOG=vek12345,"
                            "INT=232,REV=05,HDW=2.1,TEST,"));
        for (int sim = 1; sim <= 2; ++sim) {
            QCOMPARE(r->sim_record(sim)->server1_connected, QStringLiteral("OK"));
            QCOMPARE(r->sim_record(sim)->server1_send_time, QStringLiteral("14.05.59"));
        }
        QVERIFY(r->report_text().contains("uFN-Brindoval send time: 14.05.59"));
    }

    void unsafePasswordEndsThePreparation()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        // Commas separate the fields of the identification message, so a password of "08,39" would
        // be cut in two there. It is refused right after the password dialog, before the device is
        // switched with at$modem.
        w->gprs_pwd->password = QStringLiteral("08,39");
        ModalDriver driver;
        after_read(driver)
            .click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_warning_close"));
        start();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.seen().at(2).texts.values().contains("Error enter data!"));
        QVERIFY(!w->test_report->isVisible());
        QVERIFY(!device->commands().contains("at$modem"));
        QVERIFY(w->connected());
    }

    void noDeviceAndCsdMode()
    {
        ui()->comboBox_work_mode->setCurrentIndex(2);
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_warning_close"));
        start();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.seen().at(1).texts.values().contains("CSD-mode is not testable"));
        // The settings were read, so the work mode is known and is written back although no pass
        // ran. After a failed read nothing is written.
        QCOMPARE(module->work_mode, QByteArray("at$csd"));
        QVERIFY(w->connected());
        QVERIFY(!w->test_report->isVisible());
        QVERIFY(!ui()->pushButton_start_test->isChecked());

        w->disconnect_device();
        driver.click(QStringLiteral("pushButton_warning_close"));
        // The count of the first start is kept aside, since the second start is expected to leave
        // it at 0: without a device the run ends before any settings are read. The driver goes on
        // counting dialogs, so the new warning has index 2, with no progress dialog before it.
        const int steps = settings->steps;
        start();
        QVERIFY(driver.seen().at(2).texts.values().contains("Device is not connected"));
        QCOMPARE(settings->steps, 0);
        QVERIFY(steps > 0);
        QVERIFY(!ui()->pushButton_start_test->isChecked());
        QCOMPARE(ui()->pushButton_start_test->text(), QStringLiteral("Start"));
    }

    void unknownRegistrationEndsTheTest()
    {
        // In the answers to AT+CREG, 2 stands for still searching and 4 for unknown. The first
        // makes the test ask again and the second ends it, which gives the two queries counted at
        // the end.
        module->creg = {2, 4};
        ModalDriver driver;
        after_read(driver).click(QStringLiteral("pushButton_close_com_class")).then(restart_with(1));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        // No message; the failed state shows in the report as a failure.
        QCOMPARE(driver.seen().size(), 3);
        test_class *r = w->test_report;
        QCOMPARE(r->sim_record(1)->registration, QStringLiteral("ERROR"));
        QVERIFY(r->sim_record(1)->server1_connected.isEmpty());
        QVERIFY(r->isVisible());
        QVERIFY(!w->connected());
        QCOMPARE(device->commands().count("at+creg?"), 2);
    }

    void stopEndsTheTestAtItsNextWait()
    {
        ModalDriver driver;
        // The device restarts but never names its SIM card.
        after_read(driver).click(QStringLiteral("pushButton_close_com_class")).then([this](QWidget *) {
            device->send_raw("\r\nVellantic Posarend-modem VEK2-232\r\n");
            // start() is still waiting when this fires, so the click arrives through the event
            // loop of that wait. The button is checked during a run, and clicking it again is what
            // asks for the stop.
            QTimer::singleShot(300, this, [this] { ui()->pushButton_start_test->click(); });
        });
        QElapsedTimer clock;
        clock.start();
        start();
        // The watch has no deadline of its own: only "Stop" ends it.
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(!w->expect_service_mode());
        QVERIFY(w->test_report->isVisible());
        // The SIM was never named, so work_sim stays 0, yet the report is shown and the link
        // dropped, as the device had already been switched over for the test.
        QCOMPARE(w->test_report->work_sim, 0);
        QVERIFY(!w->connected());
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// at the very end, where the class is already complete.
VEK_TEST_MAIN(TestSelfTest)
#include "tst_selftest.moc"
