// GPRS, network band, start-ID, SIM-switching and wait-mode settings between
// the form and the simulated device: the exact commands, round trips, the
// device's answer formats and what a silent, refusing or garbled device does.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Commands = QList<QByteArray>;

// Drives the settings window against one simulated device and compares both ends. A write test
// fills the form through a helper, runs a write step inside run() and compares the device's
// command log; a read test puts values in state() or a fixed reply in answer(), spoils the form,
// runs a read step and looks at the widgets. Window, device and port lister are built once and
// shared, so init() has to put form, device state and reply overrides back before each test. The
// write and read steps return false on failure, and the tests pin how far a failing step got.
class TestTransferGprsWait : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    // The declaration order matters: members are destroyed in reverse, so the window goes before
    // the device and the device before the lister, the same order cleanupTestCase uses.
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;
    // Borrowed from the window in initTestCase and not owned here. It must not be used once the
    // window has been reset.
    Ui_MainVEK *ui = nullptr;

    // Hands out a reference into the device, not a copy. Assigning through it changes what the
    // device answers, and reading it after a write shows what the device stored.
    SimGprsWaitState &state() { return gprs_wait_state(*device); }

    // Row `row` of server `n` on the schedule page.
    struct Row
    {
        QCheckBox *on;
        QComboBox *day;
        QTimeEdit *hour;
        QTimeEdit *minute;
    };
    // The widget names put the row before the server, the reverse of the arguments: row(2, 3)
    // looks for "checkBox_time3_server2". The first row of server 1 is an exception, as its two
    // time fields carry no suffix at all. Valid values are servers 1 to 4 and rows 1 to 5.
    Row row(int n, int k)
    {
        const QString s = QStringLiteral("%1_server%2").arg(k).arg(n);
        const bool first = n == 1 && k == 1;
        Row r{w->findChild<QCheckBox *>("checkBox_time" + s), w->findChild<QComboBox *>("comboBox_time" + s),
              w->findChild<QTimeEdit *>(first ? QStringLiteral("timeEdit_hh_wake_up") : "timeEdit_hh_wake_up" + s),
              w->findChild<QTimeEdit *>(first ? QStringLiteral("timeEdit_mm_wake_up") : "timeEdit_mm_wake_up" + s)};
        // findChild gives null for a name that does not exist, so in a build with assertions a
        // renamed widget stops here and not at a later dereference.
        Q_ASSERT(r.on && r.day && r.hour && r.minute);
        return r;
    }
    // Both time fields get the full time, although the tests take the hour from one and the minute
    // from the other. Leaving out the day and time resets them to entry 0 and midnight, so
    // switching a row off also clears it.
    void set_row(int n, int k, bool on, int day = 0, int hour = 0, int minute = 0)
    {
        const Row r = row(n, k);
        r.on->setChecked(on);
        r.day->setCurrentIndex(day);
        r.hour->setTime(QTime(hour, minute));
        r.minute->setTime(QTime(hour, minute));
    }

    // Four client servers of their own, each sending a start ID.
    void servers_form()
    {
        ui->comboBox_work_mode->setCurrentIndex(0);
        // A reserve takes the slot of the next server: with this box on, nothing is sent for
        // server 2, and the box of server 3 does the same to server 4. Both are off here so that
        // four servers count.
        ui->checkBox_server1_reserv->setChecked(false);
        ui->checkBox_server2_enable->setChecked(true);
        ui->checkBox_server3_enabled->setChecked(true);
        ui->checkBox_server3_reserv->setChecked(false);
        ui->checkBox_server4_enabled->setChecked(true);
        // A server with this box on does not count as sending a start ID, whatever its start
        // message box says. Both loops are needed for the ID commands to appear.
        for (QCheckBox *b : {ui->checkBox_server1_uFN, ui->checkBox_server2_uFN, ui->checkBox_server3_uFN,
                             ui->checkBox_server4_uFN})
            b->setChecked(false);
        for (QCheckBox *b : {ui->checkBox_server1_add_start_message, ui->checkBox_server2_add_start_message,
                             ui->checkBox_server3_add_start_message, ui->checkBox_server4_add_start_message})
            b->setChecked(true);
    }

    // The numbers differ from one another (120, 45, 30, 5, 200, 250), so a command that took its
    // value from the wrong field shows up in the comparison. Tests call this first and then change
    // just what they are about.
    void gprs_form()
    {
        servers_form();
        // The band command goes out for this model but not for the VEK2 one chosen in
        // gprsCommandVariants, so the expected "at$3g only" depends on this line.
        w->select_device_model(QStringLiteral("VEK3-232"));
        ui->spinBox_reconnect->setValue(120);
        ui->spinBox_error_connect->setValue(45);
        ui->checkBox_send_sms_gprs->setChecked(true);
        ui->spinBox_time_out_sms_gprs->setValue(30);
        ui->comboBox_phone_gpoup_gprs_error->setCurrentIndex(5);
        ui->radioButton_gprs_pas_fix->setChecked(true);
        ui->lineEdit_gprs_password->setText(QStringLiteral("Secret12"));
        ui->comboBox_net_band->setCurrentIndex(2);
        ui->lineEdit_correct_start_log->setText(QStringLiteral("ID$IMEI"));
        ui->checkBox_servers_message->setChecked(true);
        // "Before" is sent as "at$id order=2" and "after" as "at$id order=1", so the number does
        // not follow the order of the words.
        ui->radioButton_before_start_message->setChecked(true);
        // With this box off the text of the field below is sent, followed by "at$custom text".
        // With it on, "at$any text" replaces both commands.
        ui->checkBox_any_start_message->setChecked(false);
        ui->lineEdit_servers_message->setText(QStringLiteral("HELLO"));
        ui->spinBox_timeout_change_sim->setValue(200);
        ui->spinBox_return_to_main_sim->setValue(250);
        ui->radioButton_sim2_main->setChecked(true);
    }

    // A wait-mode form with a schedule at fixed times.
    void wait_form()
    {
        servers_form();
        ui->checkBox_schedule_on->setChecked(true);
        ui->radioButton_wake_up_at_timer->setChecked(true);
        // Clears all 20 rows before four are set, so the expected commands do not depend on what
        // the default settings or an earlier step left in the schedule.
        for (int n = 1; n <= 4; ++n)
            for (int k = 1; k <= 5; ++k)
                set_row(n, k, false);
        set_row(1, 1, true, 0, 7, 30);   // every day
        set_row(1, 3, true, 3, 12, 0);   // Wednesday
        // Entry 0 of the day box is every day, 1 to 7 are weekdays and the days of the month
        // follow. The 15th is therefore 15 + 7 = 22 and travels as "0/15/23:05", while Wednesday,
        // entry 3, travels as "3/00/12:00".
        set_row(2, 2, true, 22, 23, 5);  // the 15th of the month
        set_row(4, 5, true, 7, 0, 0);    // Sunday
        ui->spinBox_hh_max_time_work->setValue(2);
        ui->spinBox_mm_max_time_work->setValue(30);
        ui->checkBox_code_word->setChecked(true);
        // A dollar with two hex digits stands for one byte and a double dollar for a dollar sign.
        // "$41" gives A, "$$" gives $, and B stays, so the device gets the three bytes "A$B".
        ui->lineEdit_code_word->setText(QStringLiteral("$41$$B"));
        // The two boxes of a server together choose one call command: both on gives "en", the
        // sleep box alone "start", the wake-up box alone "stop" and neither "dis". The four
        // servers below cover "en", "start", "dis" and "stop" in this order.
        ui->checkBox_sleep_ring->setChecked(true);
        ui->checkBox_ring_wake_up->setChecked(true);
        ui->comboBox_phone_gpoup_ring_server1->setCurrentIndex(2);
        // The boxes ending in "_wu" feed the "wait off group" command and the plain ones "wait on
        // group". For server 1 that means off group 4 and on group 2, which is easy to swap.
        ui->comboBox_phone_gpoup_ring_server1_wu->setCurrentIndex(4);
        ui->checkBox_sleep_ring_server2->setChecked(true);
        ui->comboBox_phone_gpoup_ring_server2->setCurrentIndex(14);
        ui->checkBox_ring_wake_up_server2->setChecked(false);
        ui->comboBox_phone_gpoup_ring_server2_wu->setCurrentIndex(0);
        ui->checkBox_sleep_ring_server3->setChecked(false);
        ui->checkBox_ring_wake_up_server3->setChecked(false);
        ui->checkBox_sleep_ring_server4->setChecked(false);
        ui->checkBox_ring_wake_up_server4->setChecked(true);
        ui->comboBox_phone_gpoup_ring_server4_wu->setCurrentIndex(9);
        ui->spinBox_interval_sleep_data->setValue(15);
        // The checked servers are sent as a string of digits. Servers 1 and 3 give "at$gp1 wait
        // control=13", and with no box checked for the second line its command still goes out with
        // nothing after the equals sign.
        ui->checkBox_server1_gpio1_up->setChecked(true);
        ui->checkBox_server2_gpio1_up->setChecked(false);
        ui->checkBox_server3_gpio1_up->setChecked(true);
        ui->checkBox_server4_gpio1_up->setChecked(false);
        for (QCheckBox *b : {ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up,
                             ui->checkBox_server3_gpio2_up, ui->checkBox_server4_gpio2_up})
            b->setChecked(false);
    }

    // Runs a step and returns the commands the device received meanwhile.
    template <typename Step>
    Commands run(Step step, bool expected = true)
    {
        // Clearing the log here limits the result to the commands of this step, so form changes
        // and earlier steps cannot leak into a comparison.
        device->clear_log();
        const bool result = step();
        if (result != expected)
            qWarning("step returned %d", int(result));
        // QCOMPARE cannot be used here, because it leaves the function with a plain return and
        // this one has a value to give. The marker text equals no real command, so a wrong result
        // makes the caller's comparison fail, but only if the caller does look at the list.
        return result == expected ? device->commands() : Commands{"<wrong result>"};
    }

    // A fixed answer that wins over the group.
    void answer(const QByteArray &command, const QByteArray &text)
    {
        // An empty reply means "not mine" and lets the installed group answer, so the other
        // queries of a step still work. The command is matched without its carriage return. A
        // second call replaces the handler, so one fixed answer is active at a time.
        device->handler = [command, text](const QByteArray &c) { return c == command ? text : QByteArray(); };
    }

private slots:
    // One window and one device for all tests: building the window is the
    // slow part. Each test starts from the default settings and a device in
    // its initial state.
    void initTestCase()
    {
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        // Puts in place the settings that state() refers to, so state() must not be called before
        // this.
        install_gprs_wait_group(*device);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        // The window gets a plain pointer to the lister, which stays owned by the test and
        // therefore has to outlive the window.
        w.reset(new MainVEK(nullptr, lister.get()));
        // The waits for answers are changed for the whole run. silentOrRefusingDevice, which
        // measures such a wait, works with the real ones.
        stretch_answer_timeouts(*w);
        ui = w->form();
        // Linked as the scan links: the presence check looks for this name.
        w->port_name = QStringLiteral("COM7");
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without a linked device.
        QVERIFY(w->open_device_port(w->port_name));
    }

    // Qt Test calls this before every test function and again before every data row, so rows do
    // not see each other's changes either.
    void init()
    {
        device->set_silent(false);
        device->set_refuse(false);
        // A handler left over from the last test would go on overriding the group's answers,
        // because it is asked first.
        device->handler = nullptr;
        device->answers.clear();
        // Forgets what earlier tests wrote to the device. Several tests rely on the initial
        // values, such as an empty code word with its flag off, or a GPRS SMS timeout of 0 when
        // that command was not sent.
        state() = SimGprsWaitState();
        w->apply_default_settings();
        // Stops a test at once if an earlier one lost the link, where it would otherwise fail
        // later on missing commands.
        QVERIFY(w->connected());
        // Let answers of an earlier test that arrive late go by.
        w->delay(20);
        // Cleared last, after the defaults and the pause, so that a test which does not use run()
        // can still compare the log from an empty start.
        device->clear_log();
    }

    void cleanupTestCase()
    {
        // The window goes first because it still holds the open port of the device and the pointer
        // to the lister.
        w.reset();
        device.reset();
        lister.reset();
    }

    // ---- GPRS, network and SIM switching --------------------------------

    void gprsCommands()
    {
        gprs_form();
        // The list is compared entry by entry, so the order is part of the test. The last three
        // commands belong to the SIM switching step and the rest to the GPRS step.
        const Commands expected = {
            "at$reconnect=120",
            "at$connect error=45",
            "at$sms gprs state on",
            "at$sms gprs timeout=30",
            "at$err group=5",
            "at$new gprs password=Secret12",
            "at$3g only",
            "at$id text=ID$IMEI",
            "at$id order=2",
            "at$server text=HELLO",
            "at$custom text",
            "at$wait answer on",
            "at$sim switch timeout=200",
            "at$sim main return timeout=250",
            "at$sim2 main",
        };
        QElapsedTimer clock;
        clock.start();
        // The && runs the second step only after the first succeeded. A failed GPRS step therefore
        // shows as a wrong result and not as a list that merely lacks some lines.
        QCOMPARE(run([&] { return w->write_step_gprs() && w->write_step_sim_switch(); }), expected);
        QVERIFY(clock.elapsed() >= 200); // the pause after the password
    }

    void gprsCommandVariants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<Commands>("expected");
        // These three follow in every row, since SIM switching is written whatever the work mode,
        // the model or the start ID settings are.
        const Commands sim = {"at$sim switch timeout=200", "at$sim main return timeout=250", "at$sim2 main"};
        // In this work mode the GPRS step succeeds without sending anything, so the SIM commands
        // stand alone.
        QTest::newRow("CSD only") << 0 << sim;
        // Each choice removes commands: no SMS drops its timeout and the error group, the VEK2
        // model drops the band, the kept password drops the password, and with no server sending
        // an ID the texts, the order and the wait flag go as well.
        QTest::newRow("no SMS, VEK2, password kept, no start ID")
            << 1
            << Commands{"at$reconnect=120", "at$connect error=45", "at$sms gprs state off"} + sim;
        // With the server message off, the ID text is followed directly by "at$wait answer off".
        // The order, the text and its kind are left out, and the checked "any text" box has no
        // effect.
        QTest::newRow("no server message, any text")
            << 2
            << Commands{"at$reconnect=120", "at$connect error=45", "at$sms gprs state on", "at$sms gprs timeout=30",
                        "at$err group=5", "at$new gprs password=Secret12", "at$3g only", "at$id text=ID$IMEI",
                        "at$wait answer off"}
                + sim;
        // One server that sends an ID is enough for the whole ID block. "At any text" goes out
        // alone here, so the HELLO still standing in the field is not sent.
        QTest::newRow("any text after the ID; only server 4 sends one")
            << 3
            << Commands{"at$reconnect=120",
                        "at$connect error=45",
                        "at$sms gprs state on",
                        "at$sms gprs timeout=30",
                        "at$err group=5",
                        "at$new gprs password=Secret12",
                        "at$3g only",
                        "at$id text=ID$IMEI",
                        "at$id order=1",
                        "at$any text",
                        "at$wait answer on"}
                + sim;
    }

    void gprsCommandVariants()
    {
        QFETCH(int, variant);
        QFETCH(Commands, expected);
        // Starts from the full form, so a case below contains just the settings in which its row
        // differs from gprsCommands.
        gprs_form();
        switch (variant) {
        case 0:
            ui->comboBox_work_mode->setCurrentIndex(2);
            break;
        case 1:
            ui->checkBox_send_sms_gprs->setChecked(false);
            w->select_device_model(QStringLiteral("VEK2-485"));
            ui->radioButton_gprs_pas_const->setChecked(true);
            // Every server is a uFN-Brindoval one, or its slot is another's reserve.
            ui->checkBox_server1_uFN->setChecked(true);
            // The reserves of servers 1 and 3 take slots 2 and 4, whose boxes still say that an ID
            // is sent. Without them those two servers would bring the ID commands back.
            ui->checkBox_server1_reserv->setChecked(true);
            ui->checkBox_server3_uFN->setChecked(true);
            ui->checkBox_server3_reserv->setChecked(true);
            break;
        case 2:
            ui->checkBox_servers_message->setChecked(false);
            ui->checkBox_any_start_message->setChecked(true);
            break;
        case 3:
            ui->radioButton_after_start_message->setChecked(true);
            ui->checkBox_any_start_message->setChecked(true);
            // Takes out servers 1 to 3 in three different ways: by kind, by a missing start
            // message and by being disabled. Server 4 is left.
            ui->checkBox_server1_uFN->setChecked(true);
            ui->checkBox_server2_add_start_message->setChecked(false);
            ui->checkBox_server3_enabled->setChecked(false);
            break;
        }
        QCOMPARE(run([&] { return w->write_step_gprs() && w->write_step_sim_switch(); }), expected);
    }

    void gprsRoundTrip_data()
    {
        QTest::addColumn<bool>("sms");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("sim1");
        QTest::addColumn<bool>("wait_message");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("any_text");
        // The four rows use each band entry, 0 to 3, once, and both values of each flag.
        QTest::newRow("all on") << true << 2 << false << true << true << false;
        QTest::newRow("mixed") << false << 0 << true << true << false << true;
        QTest::newRow("2G preferred") << true << 1 << true << false << true << false;
        QTest::newRow("2G only") << true << 3 << false << true << true << true;
    }

    void gprsRoundTrip()
    {
        QFETCH(bool, sms);
        QFETCH(int, band);
        QFETCH(bool, sim1);
        QFETCH(bool, wait_message);
        QFETCH(bool, before);
        QFETCH(bool, any_text);
        gprs_form();
        ui->checkBox_send_sms_gprs->setChecked(sms);
        ui->comboBox_net_band->setCurrentIndex(band);
        (sim1 ? ui->radioButton_sim1_main : ui->radioButton_sim2_main)->setChecked(true);
        ui->checkBox_servers_message->setChecked(wait_message);
        (before ? ui->radioButton_before_start_message : ui->radioButton_after_start_message)->setChecked(true);
        ui->checkBox_any_start_message->setChecked(any_text);
        // Text outside ASCII shows that writing and reading agree on the encoding. A mismatch
        // would bring back other characters.
        ui->lineEdit_correct_start_log->setText(QString::fromUtf8("Объект 7"));
        state().ip_group = 11; // written by the servers' transfer
        QVERIFY(w->write_step_gprs());
        QVERIFY(w->write_step_sim_switch());
        if (!sms) // written only with the SMS on; the read still takes them
            QCOMPARE(state().sms_gprs_timeout, 0);

        // Moves the fields away from what was written, so a read that leaves one alone fails the
        // comparison below. The flags are inverted, and the band takes the next entry with
        // wrap-around: entry 3 becomes (3 + 1) % 4 = 0.
        ui->spinBox_reconnect->setValue(1);
        ui->spinBox_error_connect->setValue(1);
        ui->checkBox_send_sms_gprs->setChecked(!sms);
        ui->spinBox_time_out_sms_gprs->setValue(1);
        ui->comboBox_phone_gpoup_gprs_error->setCurrentIndex(1);
        ui->comboBox_net_band->setCurrentIndex((band + 1) % 4);
        (sim1 ? ui->radioButton_sim2_main : ui->radioButton_sim1_main)->setChecked(true);
        ui->spinBox_timeout_change_sim->setValue(1);
        ui->spinBox_return_to_main_sim->setValue(1);
        ui->lineEdit_correct_start_log->setText(QStringLiteral("stale"));
        ui->checkBox_servers_message->setChecked(!wait_message);
        ui->checkBox_any_start_message->setChecked(!any_text);
        (before ? ui->radioButton_after_start_message : ui->radioButton_before_start_message)->setChecked(true);

        QVERIFY(w->read_gprs_settings());
        QCOMPARE(ui->spinBox_reconnect->value(), 120);
        QCOMPARE(ui->spinBox_error_connect->value(), 45);
        QCOMPARE(ui->checkBox_send_sms_gprs->isChecked(), sms);
        // With the SMS off, 30 and 5 never reached the device, so it still holds its initial 0.
        // The read must put this 0 over the stale 1 and not skip the field.
        QCOMPARE(ui->spinBox_time_out_sms_gprs->value(), sms ? 30 : 0);
        QCOMPARE(ui->comboBox_phone_gpoup_gprs_error->currentIndex(), sms ? 5 : 0);
        QCOMPARE(ui->comboBox_phone_gpoup_ip_ch->currentIndex(), 11);
        QCOMPARE(ui->comboBox_net_band->currentIndex(), band);
        QCOMPARE(ui->radioButton_sim1_main->isChecked(), sim1);
        QCOMPARE(ui->radioButton_sim2_main->isChecked(), !sim1);
        QCOMPARE(ui->spinBox_timeout_change_sim->value(), 200);
        QCOMPARE(ui->spinBox_return_to_main_sim->value(), 250);
        QCOMPARE(ui->lineEdit_correct_start_log->text(), QString::fromUtf8("Объект 7"));
        QCOMPARE(ui->checkBox_servers_message->isChecked(), wait_message);
        // With the server message off, order and kind are not written, so the device's values for
        // them say nothing about the form and are not compared.
        if (wait_message) {
            QCOMPARE(ui->radioButton_before_start_message->isChecked(), before);
            QCOMPARE(ui->radioButton_after_start_message->isChecked(), !before);
            QCOMPARE(ui->checkBox_any_start_message->isChecked(), any_text);
            // For "any text" the HELLO in the form was not sent. The device's text is still empty,
            // and the read has to clear the field and not keep the old word.
            QCOMPARE(ui->lineEdit_servers_message->text(), any_text ? QString() : QStringLiteral("HELLO"));
        }
    }

    void bandIsReadOnlyWhereItExists()
    {
        w->select_device_model(QStringLiteral("VEK2-232"));
        ui->comboBox_net_band->setCurrentIndex(1);
        // Device and box disagree on purpose: if the band were asked for on this model, the box
        // would change from 1 to 3.
        state().band = 3;
        QVERIFY(!run([&] { return w->read_gprs_settings(); }).contains("at$band?"));
        QCOMPARE(ui->comboBox_net_band->currentIndex(), 1);

        // Both texts in one answer: the last test wins.
        w->select_device_model(QStringLiteral("VEK3-485"));
        answer("at$band?", "Access technology: (GSM pref.)\r\nGSM mode\r\nOK\r\n");
        QVERIFY(w->read_gprs_settings());
        QCOMPARE(ui->comboBox_net_band->currentIndex(), 3);
        // No known text leaves the box alone.
        answer("at$band?", "Access technology: LTE\r\nOK\r\n");
        QVERIFY(w->read_gprs_settings());
        QCOMPARE(ui->comboBox_net_band->currentIndex(), 3);
    }

    void gprsSecondPhaseAnswers_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("group"); // of comboBox_phone_gpoup_gprs_error, 7 when untouched
        // Groups run from 0 to 14, so 15 is refused and the box keeps its old entry. Compare the
        // next two rows: missing digits are accepted as 0, and a leading zero does not make 014
        // anything but 14.
        QTest::newRow("group 15") << QByteArray("at$err group?")
                                  << QByteArray("Error connect: group number = 15\r\nOK\r\n") << false << 7;
        QTest::newRow("group without digits")
            << QByteArray("at$err group?") << QByteArray("Error connect: group number = \r\nOK\r\n") << true << 0;
        QTest::newRow("group 014") << QByteArray("at$err group?")
                                   << QByteArray("Error connect: group number = 014\r\nOK\r\n") << true << 14;
        QTest::newRow("no heading") << QByteArray("at$err group?") << QByteArray("group number = 3\r\nOK\r\n")
                                    << false << 7;
        // From this row on the error group is expected to be 0, not 7: its own query comes earlier
        // in the step and has already filled the box from the device's initial state when the
        // later answer fails.
        QTest::newRow("IP group 20") << QByteArray("at$ip group?")
                                     << QByteArray("Changed IP: group number = 20\r\nOK\r\n") << false << 0;
        QTest::newRow("no ID text") << QByteArray("at$id text?") << QByteArray("ID=abc\r\nOK\r\n") << false << 0;
        QTest::newRow("no server text") << QByteArray("at$server text?") << QByteArray("\r\nOK\r\n") << false << 0;
        // The answer to this query carries three facts: the wait flag, the order (1 or 2) and the
        // kind of text. This row gives a bad order, and the rows after it leave out one fact each.
        // The step fails in all of them.
        QTest::newRow("order 3") << QByteArray("at$answer settings?")
                                 << QByteArray("Wait server message\r\nON\r\nID order=3\r\nAny text\r\nOK\r\n") << false
                                 << 0;
        QTest::newRow("order missing") << QByteArray("at$answer settings?")
                                       << QByteArray("Wait server message\r\nON\r\nAny text\r\nOK\r\n") << false << 0;
        QTest::newRow("wait flag missing") << QByteArray("at$answer settings?")
                                           << QByteArray("Wait server message\r\nID order=1\r\nAny text\r\nOK\r\n")
                                           << false << 0;
        QTest::newRow("text kind missing") << QByteArray("at$answer settings?")
                                           << QByteArray("Wait server message\r\nOFF\r\nID order=1\r\nOK\r\n")
                                           << false << 0;
    }

    void gprsSecondPhaseAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, group);
        // This model has no band query, so the band plays no part in how far the step gets.
        w->select_device_model(QStringLiteral("VEK2-232"));
        ui->comboBox_phone_gpoup_gprs_error->setCurrentIndex(7);
        ui->comboBox_phone_gpoup_ip_ch->setCurrentIndex(6);
        answer(command, text);
        const Commands sent = run([&] { return w->read_gprs_settings(); }, ok);
        // Needed because run() cannot end the test itself. For rows that should succeed, nothing
        // else here would notice a wrong result.
        QVERIFY(!sent.contains("<wrong result>"));
        if (!ok)
            QCOMPARE(sent.last(), command); // nothing is asked after the failure
        QCOMPARE(ui->comboBox_phone_gpoup_gprs_error->currentIndex(), group);
        // A refused IP group must leave the box as it was, at 6, and must not be cut down to the
        // highest group.
        if (command == "at$ip group?")
            QCOMPARE(ui->comboBox_phone_gpoup_ip_ch->currentIndex(), 6);
    }

    // The first phase never fails the step. A number that cannot be read
    // leaves its field alone; an on/off query that fails reads as off.
    void gprsFirstPhaseFailures()
    {
        w->select_device_model(QStringLiteral("VEK2-232"));
        // This query is answered normally, which shows that one broken answer does not stop the
        // reading of the other fields.
        state().reconnect = 90;
        state().sms_gprs = true;
        state().main_sim = 1;
        // The fields start at values that the expected outcome can be told from: 77 has to
        // survive, while the checked SMS box and the SIM 1 button have to change.
        ui->spinBox_error_connect->setValue(77);
        ui->checkBox_send_sms_gprs->setChecked(true);
        ui->radioButton_sim1_main->setChecked(true);
        device->handler = [](const QByteArray &c) {
            if (c == "at$connect error?")
                return QByteArray("Connection attempt = 5\r\nOK\r\n");
            if (c == "at$sms gprs state?")
                return QByteArray("Send SMS = ?\r\nOK\r\n");
            if (c == "at$sim main?")
                return QByteArray("Main SIM = SIM3\r\nOK\r\n");
            return QByteArray();
        };
        QVERIFY(w->read_gprs_settings());
        QCOMPARE(ui->spinBox_reconnect->value(), 90);
        QCOMPARE(ui->spinBox_error_connect->value(), 77);
        QVERIFY(!ui->checkBox_send_sms_gprs->isChecked());
        // An unknown SIM name counts like an "off" answer, which here means SIM 2, even though SIM
        // 1 was selected before.
        QVERIFY(ui->radioButton_sim2_main->isChecked());
        QVERIFY(!ui->radioButton_sim1_main->isChecked());
    }

    void queryNumberAndOnOff_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << QByteArray("N = 42\r\nOK\r\n") << true << 42;
        QTest::newRow("unit after a blank") << QByteArray("N = 7 sec\r\nOK\r\n") << true << 7;
        // The result tells whether the label was found, not whether a number followed. Six digits
        // or "4x" after the label succeed with 0, so a caller cannot tell them from a real 0.
        QTest::newRow("six digits") << QByteArray("N = 123456\r\nOK\r\n") << true << 0;
        QTest::newRow("not a number") << QByteArray("N = 4x\r\nOK\r\n") << true << 0;
        // Without the label the query fails and does not touch the variable, which still holds the
        // -1 it started with.
        QTest::newRow("label missing") << QByteArray("M = 4\r\nOK\r\n") << false << -1;
    }

    void queryNumberAndOnOff()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        answer("at$n?", text);
        int number = -1;
        // The query is passed with its carriage return, but the device reports the command without
        // it, so the fixed answer above is registered without it too.
        QCOMPARE(w->query_number("at$n?\r", "N = ", &number), ok);
        QCOMPARE(number, value);

        bool on = true;
        answer("at$f?", "F = ON\r\nOK\r\n");
        QVERIFY(w->query_on_off("at$f?\r", "F = ON\r\n", "F = OFF\r\n", &on));
        QVERIFY(on);
        answer("at$f?", "F = OFF\r\nOK\r\n");
        QVERIFY(w->query_on_off("at$f?\r", "F = ON\r\n", "F = OFF\r\n", &on));
        QVERIFY(!on);
        // Set again so that the change is visible: a failed on/off query still writes false. This
        // is how a caller that ignores the result, like the first reading phase, ends up with
        // "off".
        on = true;
        answer("at$f?", "F = MAYBE\r\nOK\r\n");
        QVERIFY(!w->query_on_off("at$f?\r", "F = ON\r\n", "F = OFF\r\n", &on));
        QVERIFY(!on);
    }

    void gprsTextsWithControlCharactersAreNotSent()
    {
        gprs_form();
        // The string is split because a hex escape takes as many hex digits as follow. Joined, the
        // d, e and f would belong to the escape.
        ui->lineEdit_gprs_password->setText(QStringLiteral("abc\x1b" "def"));
        Commands sent = run([&] { return w->write_step_gprs(); }, false);
        // The last command is the one before the password, so the text was refused before anything
        // of it was sent, and the step stopped there.
        QCOMPARE(sent.last(), QByteArray("at$err group=5"));

        // The valid password has to come back, or the step would stop there again and never reach
        // the server text.
        gprs_form();
        ui->lineEdit_servers_message->setText(QStringLiteral("HI\tTHERE"));
        sent = run([&] { return w->write_step_gprs(); }, false);
        QCOMPARE(sent.last(), QByteArray("at$id order=2"));

        // The random password goes out as the field holds it.
        gprs_form();
        ui->radioButton_gprs_pas_rendom->setChecked(true);
        w->random_gprs_password();
        // The text is taken before the write, so a write that made up a new password of its own
        // would fail the comparison.
        const QString password = ui->lineEdit_gprs_password->text();
        QVERIFY(!password.isEmpty());
        QVERIFY(w->write_gprs_password());
        QCOMPARE(state().gprs_password, password.toLatin1());
    }

    // ---- wait mode ----------------------------------------------------------

    void waitCommands()
    {
        wait_form();
        ui->checkBox_server1_reserv->setChecked(true); // nothing of server 2 goes out
        // The stop time repeats row 1 of server 1 with an unpadded hour, "7:30", while the rows
        // themselves use "07:30". Server 3 has no row switched on and still sends five times
        // "off", which overwrites old times in the device. Groups are sent even where calls are
        // disabled, as for server 3.
        const Commands expected = {
            "at$wait schedule on",
            "at$wait stop=7:30",
            "at$serv1=wake up1=0/00/07:30,wake up2=off,wake up3=3/00/12:00,wake up4=off,wake up5=off,",
            "at$serv3=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=off,",
            "at$serv4=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=7/00/00:00,",
            "at$wait time connected=2:30",
            "at$wait word on",
            "at$wait word=A$B",
            "at$serv1=wait call en",
            "at$serv1=wait off group=4",
            "at$serv1=wait on group=2",
            "at$serv3=wait call dis",
            "at$serv3=wait off group=0",
            "at$serv3=wait on group=0",
            "at$serv4=wait call stop",
            "at$serv4=wait off group=9",
            "at$serv4=wait on group=0",
            "at$wait after end data=15",
            "at$gp1 wait control=13",
            "at$gp2 wait control=",
        };
        QCOMPARE(run([&] { return w->write_step_wait_mode(); }), expected);
    }

    void waitScheduleVariants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<Commands>("expected");
        // Ends each expected list, because write_wait_schedule also writes the connection time and
        // the code word. With the word switched off, its text is not sent.
        const Commands tail = {"at$wait time connected=2:30", "at$wait word off"};
        // The period has to be zeroed as well. A device that reports the schedule off but a period
        // such as 0:20 reads back as switched on, see waitScheduleFlags.
        QTest::newRow("schedule off") << 0 << Commands{"at$wait schedule off", "at$wait period=00:00"} + tail;
        // Periodic wake-up is sent as schedule off plus a period, and the period is not padded: 1
        // hour and 5 minutes become "1:5". The stop time in the next row does pad its minutes,
        // "7:05".
        QTest::newRow("period 1:05") << 1 << Commands{"at$wait schedule off", "at$wait period=1:5"} + tail;
        // In server mode the times of server 1 are sent and those of servers 2 to 4 are not,
        // although their rows are still switched on in the form.
        QTest::newRow("times, 7:05 every day, server mode")
            << 2
            << Commands{"at$wait schedule on", "at$wait stop=7:05",
                        "at$serv1=wake up1=0/00/07:05,wake up2=off,wake up3=3/00/12:00,wake up4=off,wake up5=off,"}
                + tail;
        // The reserve of server 3 takes slot 4, so the Sunday row of server 4 disappears. Server 3
        // itself sends its five empty rows.
        QTest::newRow("server 3 with reserve, server 4 off")
            << 3
            << Commands{"at$wait schedule on", "at$wait stop=7:30",
                        "at$serv1=wake up1=0/00/07:30,wake up2=off,wake up3=3/00/12:00,wake up4=off,wake up5=off,",
                        "at$serv2=wake up1=off,wake up2=0/15/23:05,wake up3=off,wake up4=off,wake up5=off,",
                        "at$serv3=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=off,"}
                + tail;
    }

    void waitScheduleVariants()
    {
        QFETCH(int, variant);
        QFETCH(Commands, expected);
        wait_form();
        ui->checkBox_code_word->setChecked(false);
        switch (variant) {
        case 0:
            ui->checkBox_schedule_on->setChecked(false);
            break;
        case 1:
            ui->radioButton_wake_up_period->setChecked(true);
            ui->spinBox_hh_wake_up_period->setValue(1);
            ui->spinBox_mm_wake_up_period->setValue(5);
            break;
        case 2:
            // Changing row 1 of server 1 changes two commands, its wake-up row and the stop time.
            set_row(1, 1, true, 0, 7, 5);
            ui->comboBox_work_mode->setCurrentIndex(1);
            break;
        case 3:
            ui->checkBox_server3_reserv->setChecked(true);
            break;
        }
        QCOMPARE(run([&] { return w->write_wait_schedule(); }), expected);
    }

    void waitCallsInServerMode()
    {
        wait_form();
        ui->comboBox_work_mode->setCurrentIndex(1);
        ui->checkBox_sleep_ring->setChecked(true);
        ui->checkBox_ring_wake_up->setChecked(false);
        ui->comboBox_phone_gpoup_ring_server1->setCurrentIndex(6);
        // Only a click on the box resets its group; the write sends the box's index.
        const Commands expected = {"at$serv1=wait call start", "at$serv1=wait off group=4",
                                   "at$serv1=wait on group=6"};
        // All four servers are asked for, and the calls for 2 to 4 must succeed without sending
        // anything in server mode. The loop ends at the first failure, which run() then reports.
        QCOMPARE(run([&] {
                     for (int n = 1; n <= 4; ++n)
                         if (!w->write_wait_call(n))
                             return false;
                     return true;
                 }),
                 expected);
    }

    void waitRoundTrip_data()
    {
        QTest::addColumn<int>("schedule"); // 0 off, 1 periodic, 2 at times
        QTest::newRow("at times") << 2;
        QTest::newRow("periodic") << 1;
        QTest::newRow("off") << 0;
    }

    void waitRoundTrip()
    {
        QFETCH(int, schedule);
        wait_form();
        ui->checkBox_schedule_on->setChecked(schedule != 0);
        if (schedule == 1) {
            ui->radioButton_wake_up_period->setChecked(true);
            ui->spinBox_hh_wake_up_period->setValue(1);
            ui->spinBox_mm_wake_up_period->setValue(5);
        }
        // Writes through the real step, so the device holds what the form's own commands produced
        // and not values put there by the test.
        QVERIFY(w->write_step_wait_mode());

        // Stale values everywhere the read fills.
        for (int n = 1; n <= 4; ++n)
            for (int k = 1; k <= 5; ++k)
                set_row(n, k, !row(n, k).on->isChecked(), 9, 1, 1);
        // Schedule box and buttons are set to the opposite of what is expected, so the read has to
        // move them in all three rows.
        ui->checkBox_schedule_on->setChecked(schedule == 0);
        (schedule == 2 ? ui->radioButton_wake_up_period : ui->radioButton_wake_up_at_timer)->setChecked(true);
        ui->spinBox_hh_wake_up_period->setValue(9);
        ui->spinBox_mm_wake_up_period->setValue(9);
        ui->spinBox_hh_max_time_work->setValue(9);
        ui->spinBox_mm_max_time_work->setValue(9);
        ui->checkBox_code_word->setChecked(false);
        ui->lineEdit_code_word->setText(QStringLiteral("stale"));
        for (QCheckBox *b : {ui->checkBox_sleep_ring, ui->checkBox_ring_wake_up, ui->checkBox_sleep_ring_server2,
                             ui->checkBox_ring_wake_up_server4})
            b->setChecked(!b->isChecked());
        for (QComboBox *c : {ui->comboBox_phone_gpoup_ring_server1, ui->comboBox_phone_gpoup_ring_server1_wu,
                             ui->comboBox_phone_gpoup_ring_server2, ui->comboBox_phone_gpoup_ring_server4_wu})
            c->setCurrentIndex(1);
        ui->spinBox_interval_sleep_data->setValue(1);
        ui->checkBox_server2_gpio1_up->setChecked(true);
        ui->checkBox_server3_gpio1_up->setChecked(false);
        ui->checkBox_server4_gpio2_up->setChecked(true);

        const Commands sent = run([&] { return w->read_wait_mode_settings(); });
        // The queries are the same for the three kinds of schedule: period and wake-up times are
        // asked for even when the schedule is off, because the state of the form follows from the
        // answers together.
        const Commands expected = {"at$serv1 tel wait?", "at$serv2 tel wait?", "at$serv3 tel wait?",
                                   "at$serv4 tel wait?", "at$wait word?", "at$wait time connected?",
                                   "at$wait after end data?", "at$wait schedule?", "at$wait period?",
                                   "at$serv1 time?", "at$serv2 time?", "at$serv3 time?",
                                   "at$serv4 time?", "at$gp1 wait control?", "at$gp2 wait control?"};
        QCOMPARE(sent, expected);

        QCOMPARE(ui->checkBox_schedule_on->isChecked(), schedule != 0);
        QCOMPARE(ui->radioButton_wake_up_at_timer->isChecked(), schedule == 2);
        // The device has no separate answer for a switched-off schedule of the timed kind, so
        // "off" lands on the period button, with 0 hours and 0 minutes.
        QCOMPARE(ui->radioButton_wake_up_period->isChecked(), schedule != 2);
        QCOMPARE(ui->spinBox_hh_wake_up_period->value(), schedule == 1 ? 1 : 0);
        QCOMPARE(ui->spinBox_mm_wake_up_period->value(), schedule == 1 ? 5 : 0);
        struct Expected
        {
            int n, k, day, hour, minute;
        };
        // The rows that wait_form switches on. They reach the device only with the timed schedule,
        // so in the other two cases all 20 rows have to read as off.
        const QList<Expected> on_rows = {{1, 1, 0, 7, 30}, {1, 3, 3, 12, 0}, {2, 2, 22, 23, 5}, {4, 5, 7, 0, 0}};
        for (int n = 1; n <= 4; ++n) {
            for (int k = 1; k <= 5; ++k) {
                const Row r = row(n, k);
                bool on = false;
                for (const Expected &e : on_rows) {
                    // Day and time are compared for rows that are on. For the others the box being
                    // off is what counts.
                    if (e.n == n && e.k == k && schedule == 2) {
                        on = true;
                        QCOMPARE(r.day->currentIndex(), e.day);
                        QCOMPARE(r.hour->time().hour(), e.hour);
                        QCOMPARE(r.minute->time().minute(), e.minute);
                    }
                }
                QCOMPARE(r.on->isChecked(), on);
            }
        }
        QCOMPARE(ui->spinBox_hh_max_time_work->value(), 2);
        QCOMPARE(ui->spinBox_mm_max_time_work->value(), 30);
        QVERIFY(ui->checkBox_code_word->isChecked());
        // The device stores bytes, not the typed spelling. "$41$$B" comes back as "A$$B", since A
        // is printable and only the dollar still needs its double.
        QCOMPARE(ui->lineEdit_code_word->text(), QStringLiteral("A$$B"));
        QVERIFY(ui->checkBox_sleep_ring->isChecked());
        QVERIFY(ui->checkBox_ring_wake_up->isChecked());
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server1->currentIndex(), 2);
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server1_wu->currentIndex(), 4);
        QVERIFY(ui->checkBox_sleep_ring_server2->isChecked());
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server2->currentIndex(), 14);
        QVERIFY(ui->checkBox_ring_wake_up_server4->isChecked());
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server4_wu->currentIndex(), 9);
        QCOMPARE(ui->spinBox_interval_sleep_data->value(), 15);
        QVERIFY(ui->checkBox_server1_gpio1_up->isChecked());
        QVERIFY(!ui->checkBox_server2_gpio1_up->isChecked());
        QVERIFY(ui->checkBox_server3_gpio1_up->isChecked());
        QVERIFY(!ui->checkBox_server4_gpio2_up->isChecked());
    }

    void codeWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("read");
        // The columns are the typed text, the bytes on the wire and the text after reading back.
        // The third may differ from the first but stands for the same bytes.
        QTest::newRow("escapes") << QStringLiteral("$41$$B") << QByteArray("A$B") << QStringLiteral("A$$B");
        QTest::newRow("control byte") << QStringLiteral("A$$$07") << QByteArray("A$\x07") << QStringLiteral("A$$$07");
        QTest::newRow("upper-case hex, high byte")
            << QStringLiteral("$FFx") << QByteArray("\xff" "x") << QStringLiteral("$ffx");
        // An escape always takes the two characters after the dollar. "7z" has one valid digit and
        // gives byte 7, the z is used up, and q follows as text. The read shows the byte with two
        // digits, "$07".
        QTest::newRow("one hex digit then text") << QStringLiteral("$7zq") << QByteArray("\x07q")
                                                 << QStringLiteral("$07q");
        // With fewer than two characters after it a dollar stands for itself. It is sent once and
        // read back doubled, here and in the next row.
        QTest::newRow("dollar at the end") << QStringLiteral("ab$") << QByteArray("ab$") << QStringLiteral("ab$$");
        QTest::newRow("dollar and one") << QStringLiteral("ab$4") << QByteArray("ab$4") << QStringLiteral("ab$$4");
    }

    void codeWord()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        QFETCH(QString, read);
        wait_form();
        ui->lineEdit_code_word->setText(typed);
        const Commands commands = run([&] { return w->write_wait_schedule(); });
        // The text goes out after "at$wait word on", which makes it the last command of the
        // schedule step.
        QCOMPARE(commands.last(), "at$wait word=" + sent);
        QCOMPARE(state().word, sent);
        ui->lineEdit_code_word->setText(QStringLiteral("stale"));
        QVERIFY(w->read_code_word());
        QCOMPARE(ui->lineEdit_code_word->text(), read);
    }

    // A word whose escapes give a byte that would end the command, or a byte
    // 0 after which the device would keep only the part before it, is not
    // sent at all: the step fails before "at$wait word on".
    void codeWordThatCannotBeSent_data()
    {
        QTest::addColumn<QString>("word");
        // Sent as typed, the escape would end the command after "ab", and the device would take
        // "at$wait word off" as a command of its own.
        QTest::newRow("carriage return") << QStringLiteral("ab$0dat$wait word off");
        QTest::newRow("line feed") << QStringLiteral("x$0ay");
        QTest::newRow("byte 0") << QStringLiteral("ab$00cd");
        // The characters after the dollar, w and o, are no hex digits and count as 0. The word
        // would become p, a, byte 0, r, d.
        QTest::newRow("typo read as byte 0") << QStringLiteral("pa$word");
        QTest::newRow("byte 0 first") << QStringLiteral("$00abc");
        QTest::newRow("no hex digits first") << QStringLiteral("$zz");
    }

    void codeWordThatCannotBeSent()
    {
        QFETCH(QString, word);
        wait_form();
        ui->lineEdit_code_word->setText(word);
        const Commands commands = run([&] { return w->write_wait_schedule(); }, false);
        // The connection time is the command just before the word, so the step got that far and
        // stopped. The two checks below show that the device's flag and word kept their initial
        // values.
        QCOMPARE(commands.last(), QByteArray("at$wait time connected=2:30"));
        QVERIFY(!state().word_on);
        QCOMPARE(state().word, QByteArray());
    }

    // The write of the whole form names a checked code word whose escapes give
    // a byte 0 or a line break as it names an empty one, before anything is
    // sent.
    void writeNamesACodeWordThatCannotBeSent_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("empty") << QString();
        QTest::newRow("carriage return") << QStringLiteral("$0D");
        QTest::newRow("line feed") << QStringLiteral("ab$0Acd");
        QTest::newRow("line feed, lower case") << QStringLiteral("x$0ay");
        QTest::newRow("byte 0") << QStringLiteral("ab$00cd");
        QTest::newRow("typo read as byte 0") << QStringLiteral("pa$word");
        QTest::newRow("byte 0 first") << QStringLiteral("$00");
        QTest::newRow("no hex digits first") << QStringLiteral("$zzab");
    }

    void writeNamesACodeWordThatCannotBeSent()
    {
        QFETCH(QString, word);
        wait_form();
        w->set_link_buttons(true);
        ui->lineEdit_code_word->setText(word);
        // Starts from pages other than the expected 1, 7 and 2, so the jump to the page with the
        // faulty field can be seen.
        ui->stackedWidget_setting_fon->setCurrentIndex(0);
        ui->stackedWidget_general->setCurrentIndex(1);
        ui->stackedWidget_wait->setCurrentIndex(0);
        // The driver has to be ready before the write starts: the warning is modal and holds the
        // call until its button is pressed, so nothing after the call could close it.
        ModalDriver driver;
        driver.setUnexpectedGraceMs(300);
        driver.click(QStringLiteral("pushButton_warning_close"));
        w->write_device_menu();

        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join(", ")));
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text(QStringLiteral("label_warning")), QStringLiteral("Error enter data!"));
        // No run() is used here, so this counts from the clearing of the log in init(). It shows
        // that the check comes before the first command.
        QCOMPARE(device->commands(), Commands());
        QVERIFY(!state().word_on);
        QCOMPARE(ui->stackedWidget_setting_fon->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_general->currentIndex(), 7);
        QCOMPARE(ui->stackedWidget_wait->currentIndex(), 2);
        // The field is shown with all of its text selected (the window is not
        // shown here, so it takes the focus only once it is).
        QCOMPARE(ui->lineEdit_code_word->text(), word);
        QCOMPARE(ui->lineEdit_code_word->selectedText(), word);
        QVERIFY(ui->pushButton_write_device->isEnabled());
    }

    void codeWordAnswers()
    {
        ui->checkBox_code_word->setChecked(true);
        ui->lineEdit_code_word->setText(QStringLiteral("kept"));
        // A plain "not used" answer succeeds and clears the box but keeps the typed word, so it is
        // not lost when the box is checked again.
        answer("at$wait word?", "WAIT-MODE: don't used code word\r\nOK\r\n");
        QVERIFY(w->read_code_word());
        QVERIFY(!ui->checkBox_code_word->isChecked());
        QCOMPARE(ui->lineEdit_code_word->text(), QStringLiteral("kept"));
        // This text is neither of the two known answers. The read fails and leaves the word alone.
        answer("at$wait word?", "WAIT-MODE: code word\r\nOK\r\n");
        QVERIFY(!w->read_code_word());
        QCOMPARE(ui->lineEdit_code_word->text(), QStringLiteral("kept"));
        // Bytes outside printable ASCII come back escaped.
        answer("at$wait word?", "WAIT-MODE: use code word: \xc0z\r\nOK\r\n");
        QVERIFY(w->read_code_word());
        QCOMPARE(ui->lineEdit_code_word->text(), QStringLiteral("$c0z"));
    }

    void durationPeriodAndPauseAnswers_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("first"); // hours, or the pause
        QTest::addColumn<int>("second");
        QTest::newRow("duration") << QByteArray("at$wait time connected?")
                                  << QByteArray("WAIT-MODE: duration of GPRS connection, hh:mm = 12:07\r\nOK\r\n")
                                  << true << 12 << 7;
        // As with query_number, a found label with unreadable numbers succeeds and gives 0 and 0.
        // A missing colon or label fails and leaves both fields at 8.
        QTest::newRow("duration not numbers")
            << QByteArray("at$wait time connected?")
            << QByteArray("WAIT-MODE: duration of GPRS connection, hh:mm = x:y\r\nOK\r\n") << true << 0 << 0;
        QTest::newRow("duration without colon")
            << QByteArray("at$wait time connected?")
            << QByteArray("WAIT-MODE: duration of GPRS connection, hh:mm = 12\r\nOK\r\n") << false << 8 << 8;
        QTest::newRow("duration label missing") << QByteArray("at$wait time connected?")
                                                << QByteArray("WAIT-MODE: duration = 1:2\r\nOK\r\n") << false << 8
                                                << 8;
        QTest::newRow("pause") << QByteArray("at$wait after end data?")
                               << QByteArray("WAIT-MODE: timeout after data, min = 120\r\nOK\r\n") << true << 120 << 0;
        // At most three digits are taken, so 1234 is read as 123 and the 4 is dropped without a
        // failure.
        QTest::newRow("pause of four digits")
            << QByteArray("at$wait after end data?")
            << QByteArray("WAIT-MODE: timeout after data, min = 1234\r\nOK\r\n") << true << 123 << 0;
        // Unlike a group number, where missing digits mean 0, a pause without digits is a failure.
        QTest::newRow("pause without digits")
            << QByteArray("at$wait after end data?") << QByteArray("WAIT-MODE: timeout after data, min = \r\nOK\r\n")
            << false << 8 << 0;
    }

    void durationPeriodAndPauseAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, first);
        QFETCH(int, second);
        answer(command, text);
        // The pause has one field, so it is handled apart and the "second" column has no meaning
        // for its rows.
        if (command == "at$wait after end data?") {
            ui->spinBox_interval_sleep_data->setValue(8);
            QCOMPARE(w->read_pause_after_data(), ok);
            QCOMPARE(ui->spinBox_interval_sleep_data->value(), first);
            return;
        }
        ui->spinBox_hh_max_time_work->setValue(8);
        ui->spinBox_mm_max_time_work->setValue(8);
        QCOMPARE(w->read_connection_duration(), ok);
        QCOMPARE(ui->spinBox_hh_max_time_work->value(), first);
        QCOMPARE(ui->spinBox_mm_max_time_work->value(), second);
    }

    void wakeUpAnswers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("day");  // of row 2, 5 when untouched
        QTest::addColumn<int>("hour"); // of row 2
        // Row 1 in its off form. Together with the three rows below it frames row 2, the only one
        // that varies, because an answer is accepted only with all five rows in it.
        const QByteArray off = "access time 1 from: off, 0/00/00:00\r\n";
        const QByteArray rest = "access time 3 from: off, 0/00/00:00\r\naccess time 4 from: off, 0/00/00:00\r\n"
                                "access time 5 from: off, 0/00/00:00\r\nOK\r\n";
        QTest::newRow("weekday digit") << off + "access time 2 from: on, 3/00/12:00\r\n" + rest << true << 3 << 12;
        // The day may come as a digit or as a short English name, and both forms of Wednesday end
        // at entry 3. Names and labels are read without regard to case, as the next row shows.
        QTest::newRow("weekday name") << off + "access time 2 from: on, Wed/00/12:00\r\n" + rest << true << 3 << 12;
        QTest::newRow("upper-case name and labels")
            << off + "ACCESS TIME 2 FROM: ON, SUN/00/01:00\r\n" + rest << true << 7 << 1;
        // Here the first number is 0 and the second holds the day of the month: 15 + 7 = 22, the
        // reverse of what the write does. With both at 0 it means every day.
        QTest::newRow("day of month") << off + "access time 2 from: on, 0/15/23:05\r\n" + rest << true << 22 << 23;
        QTest::newRow("every day") << off + "access time 2 from: on, 0/00/07:30\r\n" + rest << true << 0 << 7;
        QTest::newRow("unknown name") << off + "access time 2 from: on, Xyz/00/12:00\r\n" + rest << false << 5 << 9;
        // The limits are tested one step outside: hour 24, day 32 and minute 60. Each fails the
        // whole answer and not just its own row.
        QTest::newRow("hour 24") << off + "access time 2 from: on, 1/00/24:00\r\n" + rest << false << 5 << 9;
        QTest::newRow("day 32") << off + "access time 2 from: on, 0/32/10:00\r\n" + rest << false << 5 << 9;
        QTest::newRow("minute 60") << off + "access time 2 from: on, 1/00/10:60\r\n" + rest << false << 5 << 9;
        QTest::newRow("letter in time") << off + "access time 2 from: on, 1/00/1a:00\r\n" + rest << false << 5 << 9;
        // The rows have to arrive in the order 1 to 5. Row 2 ahead of row 1 fails although all
        // five are present.
        QTest::newRow("rows out of order")
            << "access time 2 from: on, 1/00/10:00\r\n" + off + rest << false << 5 << 9;
        QTest::newRow("row missing") << off + rest << false << 5 << 9;
        QTest::newRow("cut short") << off + "access time 2 from: on, 1/00/1\r\nOK\r\n" << false << 5 << 9;
    }

    void wakeUpAnswers()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, day);
        QFETCH(int, hour);
        // Row 1 starts on and row 2 off, the opposite of what a good answer says. That lets "ok"
        // serve as the expected state of row 2 and its inverse as that of row 1.
        set_row(2, 1, true, 4, 4, 4);
        set_row(2, 2, false, 5, 9, 9);
        answer("at$serv2 time?", text);
        QCOMPARE(w->read_wake_up_times(2), ok);
        QCOMPARE(row(2, 2).on->isChecked(), ok);
        QCOMPARE(row(2, 1).on->isChecked(), !ok); // nothing is set before all five rows are read
        QCOMPARE(row(2, 2).day->currentIndex(), day);
        QCOMPARE(row(2, 2).hour->time().hour(), hour);
    }

    void waitScheduleFlags_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QByteArray>("period");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("timer");
        const QByteArray off = "WAIT-MODE: GPRS-connection period = OFF\r\nOK\r\n";
        const QByteArray two = "WAIT-MODE: GPRS-connection period, hh:mm = 0:20\r\nOK\r\n";
        // Two answers decide the form. Schedule on means timed; schedule off with a period means
        // periodic; both off means switched off.
        QTest::newRow("times") << QByteArray("WAIT-MODE: schedule = ON\r\nOK\r\n") << off << true << true << true;
        QTest::newRow("period") << QByteArray("WAIT-MODE: schedule = OFF\r\nOK\r\n") << two << true << true << false;
        QTest::newRow("off") << QByteArray("WAIT-MODE: schedule = OFF\r\nOK\r\n") << off << true << false << false;
        // Fails at the first query, so the box and the period button keep the values the test gave
        // them.
        QTest::newRow("schedule garbled") << QByteArray("WAIT-MODE: schedule\r\nOK\r\n") << off << false << true
                                          << false;
        // The first answer has already been applied when the second one fails, so the timer button
        // is set although the read as a whole returns false.
        QTest::newRow("period garbled") << QByteArray("WAIT-MODE: schedule = ON\r\nOK\r\n")
                                        << QByteArray("WAIT-MODE: period\r\nOK\r\n") << false << true << true;
    }

    void waitScheduleFlags()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QByteArray, period);
        QFETCH(bool, ok);
        QFETCH(bool, on);
        QFETCH(bool, timer);
        device->handler = [=](const QByteArray &c) {
            if (c == "at$wait schedule?")
                return schedule;
            if (c == "at$wait period?")
                return period;
            return QByteArray();
        };
        // Starting values that differ from at least one expected result, so both the changes and
        // the untouched fields in the failing rows can be told apart.
        ui->checkBox_schedule_on->setChecked(true);
        ui->radioButton_wake_up_period->setChecked(true);
        QCOMPARE(w->read_wait_schedule(), ok);
        QCOMPARE(ui->checkBox_schedule_on->isChecked(), on);
        QCOMPARE(ui->radioButton_wake_up_at_timer->isChecked(), timer);
        if (ok && !timer && on)
            QCOMPARE(ui->spinBox_mm_wake_up_period->value(), 20);
    }

    void waitCallAndGpioAnswers()
    {
        // A group above 14 fails after the boxes are set.
        ui->checkBox_sleep_ring_server3->setChecked(false);
        ui->comboBox_phone_gpoup_ring_server3->setCurrentIndex(3);
        answer("at$serv3 tel wait?", "WAIT-MODE: start on call = ON\r\nON: group number = 15\r\n"
                                     "OFF: group number = 1\r\nOK\r\n");
        // The order inside the read matters here: the start line is applied first, then the group
        // is refused, so a failed read can leave the form partly updated.
        QVERIFY(!w->read_wait_call(3));
        QVERIFY(ui->checkBox_sleep_ring_server3->isChecked());
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server3->currentIndex(), 3);
        // No "OFF: " block fails; neither start line leaves the box alone.
        answer("at$serv3 tel wait?", "ON: group number = 2\r\nOK\r\n");
        QVERIFY(!w->read_wait_call(3));
        QVERIFY(ui->checkBox_sleep_ring_server3->isChecked());
        // The group of the "ON: " block was stored before the missing "OFF: " block made the read
        // fail, so the box shows 2.
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server3->currentIndex(), 2);

        // Servers 1 and 3 named: their boxes on, the others off; server 5 fails.
        answer("at$gp1 wait control?", "GPIO1: wait mode control = server1, server3\r\nOK\r\n");
        // The second line is answered from the device's state, where the servers are kept as
        // digits: "24" must check boxes 2 and 4. Only the first line has a fixed answer.
        state().gpio_control[1] = "24";
        // Checked beforehand, since a server that is not named has to be switched off and not just
        // left alone.
        ui->checkBox_server2_gpio1_up->setChecked(true);
        QVERIFY(w->read_gpio_wait_control());
        QVERIFY(ui->checkBox_server1_gpio1_up->isChecked());
        QVERIFY(!ui->checkBox_server2_gpio1_up->isChecked());
        QVERIFY(ui->checkBox_server3_gpio1_up->isChecked());
        QVERIFY(!ui->checkBox_server4_gpio1_up->isChecked());
        QVERIFY(ui->checkBox_server2_gpio2_up->isChecked());
        QVERIFY(ui->checkBox_server4_gpio2_up->isChecked());
        answer("at$gp1 wait control?", "GPIO1: wait mode control = server1, server5\r\nOK\r\n");
        QVERIFY(!w->read_gpio_wait_control());
        QVERIFY(ui->checkBox_server1_gpio1_up->isChecked());
        // Without the "GPIO1: " heading the answer is refused, even though the rest of the line is
        // well formed.
        answer("at$gp1 wait control?", "wait mode control = server2\r\nOK\r\n");
        QVERIFY(!w->read_gpio_wait_control());
    }

    // ---- silent and refusing device --------------------------------------

    void silentOrRefusingDevice()
    {
        // Lasts to the end of this test, because the checks below measure how long a step waits
        // for an answer.
        RealAnswerTimeouts real(*w);
        gprs_form();
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        // A silent device must cost one wait, not one per command: the step gives up after its
        // first command and sends nothing more.
        QCOMPARE(run([&] { return w->write_step_gprs(); }, false), Commands{"at$reconnect=120"});
        // A lower limit, to show that the step did wait before giving up. The actual time is
        // printed when the check fails.
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        clock.restart();
        QCOMPARE(run([&] { return w->read_wait_mode_settings(); }, false), Commands{"at$serv1 tel wait?"});
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));

        device->set_silent(false);
        // Now the device does answer, but with a refusal. The result is the same as for silence:
        // the step ends after the first command.
        device->set_refuse(true);
        wait_form();
        QCOMPARE(run([&] { return w->write_step_wait_mode(); }, false), Commands{"at$wait schedule on"});
        // Changed after wait_form so that 5 can only be the value set here. The refused read must
        // not put a 0 or an old group in its place.
        ui->comboBox_phone_gpoup_ring_server1->setCurrentIndex(5);
        QVERIFY(!w->read_wait_mode_settings());
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server1->currentIndex(), 5);
    }
};

// The class uses Q_OBJECT in a source file, so its moc code has to be included below. Without it
// the build ends with missing meta-object symbols.
VEK_TEST_MAIN(TestTransferGprsWait)
#include "tst_transfer_gprs_wait.moc"
