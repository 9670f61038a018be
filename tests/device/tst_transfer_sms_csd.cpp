// SMS, watchdog, CSD and phone-book settings between the form and the
// simulated device: the exact commands, round trips, the device's answer
// formats, what a silent, refusing or garbled device does, and that the
// user's texts cannot change what a command does.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_sms_csd.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Commands = QList<QByteArray>;

namespace {

// A device handler that answers `command` with `answer` and leaves the rest
// to the groups.
std::function<QByteArray(const QByteArray &)> answer_with(const QByteArray &command, const QByteArray &answer)
{
    // Both arrays are captured by copy, because the handler is called long after the arguments of
    // this function are gone. The whole command text must match, parameters included: a handler
    // for at$sms interval=15 does not answer at$sms interval=16.
    return [command, answer](const QByteArray &c) { return c == command ? answer : QByteArray(); };
}

} // namespace

// Each test fills the form, runs a write step and compares the commands the device received, or
// puts stale values into the widgets, runs a read step and checks what the widgets show. The tests
// share no state, since init() builds a new device and window before every test function and every
// data row. Tests that need a special answer set device->handler; the rest is answered by the
// groups installed in init().
class TestTransferSmsCsd : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    // Members are destroyed in reverse order, so the window goes before the device and the lister
    // it was linked to, the same order as in cleanup().
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;
    // Borrowed from the window, not owned. It is set in init() and dangles as soon as cleanup()
    // has destroyed the window.
    Ui_MainVEK *ui = nullptr;

    // The reference points to state kept for the current device, so it must not be held beyond one
    // test.
    SimSmsCsdState &state() { return sms_csd_state(*device); }

    // The number fields in slot order, index 0 being slot 1: the call number, four server numbers
    // (slots 2 to 5), four CSD numbers (6 to 9) and five SMS numbers (10 to 14). The tests address
    // slots by this index, so a changed order here would break the expected commands of the phone
    // book.
    QList<QLineEdit *> numbers() const
    {
        // Built anew from ui on each call, so the pointers belong to the window of the current
        // test.
        return {ui->lineEdit_phone_nb,          ui->lineEdit_phone_nb_ring,       ui->lineEdit_phone_nb_ring_server2,
                ui->lineEdit_phone_nb_ring_server3, ui->lineEdit_phone_nb_ring_server4, ui->lineEdit_phone_nb_csd1,
                ui->lineEdit_phone_nb_csd2,     ui->lineEdit_phone_nb_csd3,       ui->lineEdit_phone_nb_csd4,
                ui->lineEdit_phone_nb_2,        ui->lineEdit_phone_nb_3,          ui->lineEdit_phone_nb_4,
                ui->lineEdit_phone_nb_5,        ui->lineEdit_phone_nb_6};
    }

    // Gives every input of the SMS write step a known value, so the full command list can be
    // predicted. Tests then change just the one field they are about.
    void sms_form()
    {
        // With this box cleared the password command goes out first. Tests that want the list
        // without it check the box again after this call.
        ui->checkBox_no_change_sms_password->setChecked(false);
        ui->lineEdit_sms_password->setText(QStringLiteral("ab12"));
        ui->checkBox_sms_setting_enabled->setChecked(true);
        ui->spinBox_time_out_sms_again->setValue(15);
        // The name is sent as four hex digits for each character, so "OK" becomes 004F004B in the
        // command.
        ui->lineEdit_name_device_out_sms_2->setText(QStringLiteral("OK"));
        ui->checkBox_add_time_to_SMS->setChecked(true);
        ui->checkBox_add_couner_to_SMS->setChecked(false);
    }

    // The interval box proposes 24 hours when it gets checked; a value is
    // entered with the box checked, as the user does it.
    void set_interval(int hours)
    {
        if (hours != 0)
            ui->checkBox_interval_timer->setChecked(true);
        // The value must come after the check, since checking the box later could put the proposed
        // 24 in place of the wanted hours.
        ui->spinBox_time_out_interval_timer->setValue(hours);
    }

    // Hour and minutes sit in two separate time fields. Both get the same full time, and the write
    // step joins them into at$wd daily=7:05.
    void watchdog_form()
    {
        ui->checkBox_daily_timer->setChecked(true);
        set_interval(12);
        ui->timeEdit_hh_daily_timer->setTime(QTime(7, 5));
        ui->timeEdit_mm_daily_timer->setTime(QTime(7, 5));
        ui->comboBox_phone_gpoup_reboot_module->setCurrentIndex(3);
    }

    // Slot 1 empty, slot 6 empty, slot 10 "+", others as numbers or placeholders.
    void phone_form()
    {
        // The texts cover a number, an empty field, "+" and "no nb" in different blocks, because
        // the blocks send these placeholders differently. Slots 10, 11 and 12, for example, hold
        // "+", nothing and "no nb" and are expected as 0, an empty value and 0.
        const QStringList texts = {
            QString(),     "+7001", "+",     "no nb", "+7005", QString(), "+7007",
            "no nb",       "+",     "+",     QString(), "no nb", "+7013", "+70140000000",
        };
        for (int i = 0; i < 14; ++i) {
            numbers().at(i)->setText(texts.at(i));
            // Every row is cleared first, so that only the three rows set below carry groups.
            w->set_group_row(i, 0);
        }
        // Bit n stands for group n + 1, so this mask is 1 + 4 + 8192 = 8197, the number expected
        // in at$groups for phone 1.
        w->set_group_row(0, (1 << 0) | (1 << 2) | (1 << 13)); // groups 1, 3 and 14
        // All 14 group bits set, sent as 16383.
        w->set_group_row(13, 0x3fff);
        // Row index 6 is slot 7, and bit 6 is group 7: the command carries 64.
        w->set_group_row(6, 1 << 6);
    }

    // Runs one step and returns the commands of that step alone, so two runs in a row can be
    // compared separately. `expected` is the result the step has to return; tests with a refusing,
    // silent or garbled device pass false.
    template <typename Step>
    Commands run(Step step, bool expected = true)
    {
        return commands_of_step(*device, step, expected);
    }

private slots:
    // A failed check here makes Qt Test skip the test function, so the tests can use device, w and
    // ui without checking them again.
    void init()
    {
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        // The groups hold the device's normal answers and settings. They are in place before the
        // window is linked, and a handler set by a test takes precedence for the commands it
        // answers.
        install_sms_csd_group(*device);
        install_clock_group(*device);
        w = linked_window(*lister, *device);
        QVERIFY(w);
        ui = w->form();
    }

    void cleanup()
    {
        // The window has to go first: it was linked to the device and the lister and must not
        // outlive them.
        w.reset();
        device.reset();
        lister.reset();
    }

    // ---- SMS -----------------------------------------------------------------

    void smsCommands()
    {
        sms_form();
        // The order is part of the test, as the lists are compared element by element. Numbers go
        // out in decimal, switches as on and off, and the name in hex digits.
        const Commands expected = {
            "at$sms password=ab12", "at$sms command on", "at$sms interval=15", "at$sms=device name=004F004B",
            "at$sms time on",       "at$sms counter off",
        };
        QCOMPARE(run([&] { return w->write_step_sms(); }), expected);

        // "Do not change": no password command, the rest goes on.
        ui->checkBox_no_change_sms_password->setChecked(true);
        // The password is the first command, so mid(1) is the same list without it.
        QCOMPARE(run([&] { return w->write_step_sms(); }), expected.mid(1));
    }

    // The rows reach both ends of the interval, 0 and 255, and the largest counter value that is
    // accepted, 9999.
    void smsRoundTrip_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("counter");
        // The comma and the equals sign would be refused in a password. In the name they do no
        // harm, because it travels as hex digits and not as typed text.
        QTest::newRow("all on, Latin name") << true << 255 << QStringLiteral("VEK modem, 1=2") << QByteArray("42");
        // These letters lie outside Latin-1, so the name survives only if both directions use the
        // full four digits, such as 041C for the first letter.
        QTest::newRow("all off, Cyrillic name")
            << false << 0 << QString::fromUtf8("\u041c\u043e\u0434\u0435\u043c \u0439") << QByteArray("9999");
        QTest::newRow("empty name") << true << 7 << QString() << QByteArray("0");
    }

    void smsRoundTrip()
    {
        QFETCH(bool, on);
        QFETCH(int, interval);
        QFETCH(QString, name);
        QFETCH(QByteArray, counter);
        sms_form();
        ui->checkBox_sms_setting_enabled->setChecked(on);
        ui->checkBox_add_time_to_SMS->setChecked(on);
        ui->checkBox_add_couner_to_SMS->setChecked(on);
        ui->spinBox_time_out_sms_again->setValue(interval);
        ui->lineEdit_name_device_out_sms_2->setText(name);
        // The counter value belongs to the device and no command of the write step sets it, so it
        // is put into the device's settings directly.
        device->settings.insert("sms counter", counter);
        QVERIFY(w->write_step_sms());

        // Each widget now gets a value that differs from the one written, so a read that leaves a
        // widget alone cannot pass. The interval 100 occurs in no data row.
        ui->checkBox_sms_setting_enabled->setChecked(!on);
        ui->checkBox_add_time_to_SMS->setChecked(!on);
        ui->checkBox_add_couner_to_SMS->setChecked(!on);
        ui->spinBox_time_out_sms_again->setValue(100);
        ui->lineEdit_name_device_out_sms_2->setText(QStringLiteral("stale"));
        ui->lineEdit_sms_password->setText(QStringLiteral("keep"));

        // The name is read by a second method, which runs only if the first one succeeded. Seven
        // commands therefore also show that both parts were reached.
        const Commands sent = run([&] { return w->read_sms_command_settings() && w->read_sms_device_name(); });
        // The first six commands come from read_sms_command_settings(). The name shown in the form
        // comes from the last one, at$device name2?, which returns it in hex digits.
        const Commands expected = {"at$sms command?", "at$sms name device?", "at$sms interval?",
                                   "at$sms time?",    "at$sms counter?",     "at$sms counter value?",
                                   "at$device name2?"};
        QCOMPARE(sent, expected);
        QCOMPARE(ui->checkBox_sms_setting_enabled->isChecked(), on);
        QCOMPARE(ui->checkBox_add_time_to_SMS->isChecked(), on);
        QCOMPARE(ui->checkBox_add_couner_to_SMS->isChecked(), on);
        QCOMPARE(ui->spinBox_time_out_sms_again->value(), interval);
        QCOMPARE(ui->lineEdit_name_device_out_sms_2->text(), name);
        QCOMPARE(ui->spinBox_counter_value->value(), counter.toInt());
        QCOMPARE(ui->lineEdit_sms_password->text(), QStringLiteral("keep")); // never read back
    }

    // `sent` counts the commands up to and including the one with the bad answer, because the read
    // step stops there. A bad answer to the third query, for example, gives 3.
    void smsCommandAnswers_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("sent");
        QTest::newRow("neither state") << QByteArray("at$sms command?") << QByteArray("SMS COMMAND - ?\r\nOK\r\n") << 1;
        // The word ENABLED is there, but OK follows it directly. The state counts only when a line
        // end closes it.
        QTest::newRow("state without line end")
            << QByteArray("at$sms command?") << QByteArray("SMS COMMAND - ENABLEDOK\r\n") << 1;
        QTest::newRow("no name label") << QByteArray("at$sms name device?") << QByteArray("Name: x\r\nOK\r\n") << 2;
        QTest::newRow("no interval label") << QByteArray("at$sms interval?") << QByteArray("Interval 5\r\nOK\r\n") << 3;
        QTest::newRow("no timer label") << QByteArray("at$sms time?") << QByteArray("time ON\r\nOK\r\n") << 4;
        QTest::newRow("no counter label") << QByteArray("at$sms counter?") << QByteArray("counter ON\r\nOK\r\n") << 5;
        // One more than 9999, the highest value in the round trip. It fails the step and is not
        // cut down to fit.
        QTest::newRow("counter value too big")
            << QByteArray("at$sms counter value?") << QByteArray("counter value = 10000\r\nOK\r\n") << 6;
    }

    void smsCommandAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(int, sent);
        ui->checkBox_sms_setting_enabled->setChecked(true);
        ui->spinBox_time_out_sms_again->setValue(33);
        // Only the one query gets the bad answer. Those before it are answered by the simulated
        // device as usual, so the step gets as far as the row says.
        device->handler = answer_with(command, answer);
        const Commands commands = run([&] { return w->read_sms_command_settings(); }, false);
        QCOMPARE(commands.size(), sent);
        QCOMPARE(commands.last(), command);
        if (sent == 1) // failed before any SMS widget changed
            QVERIFY(ui->checkBox_sms_setting_enabled->isChecked());
        // The interval is the third query. If the step failed there or earlier, the old 33 must
        // still be shown; in later rows the interval has already been replaced by the device's own
        // value.
        if (sent <= 3)
            QCOMPARE(ui->spinBox_time_out_sms_again->value(), 33);
    }

    // With the label present, an unreadable value does not fail the step: the field is set to 0. A
    // missing label does fail it, as smsCommandAnswers() shows.
    void smsIntervalValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("interval");
        QTest::newRow("to blank") << QByteArray("12 min") << 12;
        QTest::newRow("to line end") << QByteArray("200") << 200;
        // A value longer than its field gives 0, not its first digits and not the upper limit of
        // the box.
        QTest::newRow("six digits") << QByteArray("123456") << 0;
        // The digit before the letter is not used: the value is read as a whole or not at all.
        QTest::newRow("not a number") << QByteArray("1a") << 0;
    }

    void smsIntervalValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, interval);
        device->handler = answer_with("at$sms interval?", "Interval for repeat the unsent SMS = " + value + "\r\nOK\r\n");
        // 99 is none of the expected results, so a 0 in the box was really written by the read.
        ui->spinBox_time_out_sms_again->setValue(99);
        QVERIFY(w->read_sms_command_settings());
        QCOMPARE(ui->spinBox_time_out_sms_again->value(), interval);
    }

    void smsDeviceNameAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        // 0x0056 is the letter V, one character from four digits.
        QTest::newRow("name") << QByteArray("SMS: Device name=0056\r\nOK\r\n") << true << "V";
        // An empty name is a valid answer, not a failure, and differs from the failing rows only
        // in the result.
        QTest::newRow("empty") << QByteArray("SMS: Device name=\r\nOK\r\n") << true << "";
        // Five digits cannot be split into groups of four. The whole name is rejected; the V that
        // the first four would give is not shown.
        QTest::newRow("not four digits each") << QByteArray("SMS: Device name=00560\r\nOK\r\n") << false << "";
        QTest::newRow("no SMS label") << QByteArray("Device name=0056\r\nOK\r\n") << false << "";
        QTest::newRow("no name label") << QByteArray("SMS: name=0056\r\nOK\r\n") << false << "";
        QTest::newRow("refused") << QByteArray("ERROR\r\n") << false << "";
    }

    void smsDeviceNameAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        device->handler = answer_with("at$device name2?", answer);
        // The old text must be gone in every row. A failed read empties this field, while a failed
        // interval read keeps the old value.
        ui->lineEdit_name_device_out_sms_2->setText(QStringLiteral("old"));
        QCOMPARE(w->read_sms_device_name(), ok);
        QCOMPARE(ui->lineEdit_name_device_out_sms_2->text(), name);
    }

    // The password goes into the command as typed: a separator or a control
    // character in it could set something else, so it is not sent.
    void smsPasswordCannotChangeTheCommand_data()
    {
        // Each password is four characters long, like the valid "ab12", so the length gives no
        // other reason to reject it.
        QTest::addColumn<QString>("password");
        QTest::newRow("comma") << QStringLiteral("a,b1");
        QTest::newRow("equals") << QStringLiteral("a=b1");
        QTest::newRow("carriage return") << QStringLiteral("ab\r1");
        // The literal is split because a hex escape takes in every hex digit that follows. Written
        // in one piece, b1 would become part of the escape.
        QTest::newRow("escape") << QStringLiteral("a\x1b" "b1");
    }

    void smsPasswordCannotChangeTheCommand()
    {
        QFETCH(QString, password);
        sms_form();
        // Without the validator the field accepts any text, so the test depends on the check in
        // the write step and not on the one for typing.
        ui->lineEdit_sms_password->setValidator(nullptr);
        ui->lineEdit_sms_password->setText(password);
        // The password command comes first, so a rejected password ends the step before anything
        // is sent, the other SMS settings included.
        QCOMPARE(run([&] { return w->write_step_sms(); }, false), Commands{});
        QCOMPARE(state().sms_password, QByteArray("0000"));
    }

    void smsPasswordCyrillic()
    {
        sms_form();
        ui->lineEdit_sms_password->setText(QString::fromUtf8("\u0430\u0431\u0432\u0433"));
        QVERIFY(w->write_step_sms());
        // One byte for each letter: U+0430 to U+0433 arrive as e0 to e3. UTF-8 would have sent two
        // bytes a letter.
        QCOMPARE(state().sms_password, QByteArray("\xe0\xe1\xe2\xe3")); // the device's code page
    }

    void smsRefusedCommandEndsTheStep()
    {
        sms_form();
        // Leaves the password out, so the list starts with the command switch.
        ui->checkBox_no_change_sms_password->setChecked(true);
        device->handler = answer_with("at$sms interval=15", "ERROR\r\n");
        // The refused command itself was sent and is in the list. The name, time and counter
        // commands after it must not follow.
        QCOMPARE(run([&] { return w->write_step_sms(); }, false),
                 (Commands{"at$sms command on", "at$sms interval=15"}));
    }

    // ---- Watchdog ------------------------------------------------------------

    void watchdogCommands()
    {
        watchdog_form();
        // The hour goes out without a leading zero and the minutes with two digits. The group
        // number is the index of the combo box, with no offset.
        const Commands expected = {"at$wd daily on", "at$wd interval=12", "at$wd daily=7:05", "at$wd group=3"};
        QCOMPARE(run([&] { return w->write_step_watchdog(); }), expected);

        // Interval 0 and the daily restart off: the time still goes out.
        ui->checkBox_daily_timer->setChecked(false);
        ui->spinBox_time_out_interval_timer->setValue(0);
        const Commands off = {"at$wd daily off", "at$wd interval=0", "at$wd daily=7:05", "at$wd group=3"};
        QCOMPARE(run([&] { return w->write_step_watchdog(); }), off);
    }

    // Interval and group are tried at their lowest and highest values. Midnight is there because
    // 0:00 is a valid time and must not be taken for a missing one.
    void watchdogRoundTrip_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("group");
        QTest::newRow("daily 7:05") << true << 12 << QTime(7, 5) << 3;
        QTest::newRow("interval off") << false << 0 << QTime(23, 59) << 14;
        QTest::newRow("midnight") << true << 255 << QTime(0, 0) << 0;
    }

    void watchdogRoundTrip()
    {
        QFETCH(bool, daily);
        QFETCH(int, interval);
        QFETCH(QTime, time);
        QFETCH(int, group);
        ui->checkBox_daily_timer->setChecked(daily);
        set_interval(interval);
        ui->timeEdit_hh_daily_timer->setTime(time);
        ui->timeEdit_mm_daily_timer->setTime(time);
        ui->comboBox_phone_gpoup_reboot_module->setCurrentIndex(group);
        QVERIFY(w->write_step_watchdog());

        ui->checkBox_daily_timer->setChecked(!daily);
        // The stale value depends on the row: 24 where 0 was written, and 0 otherwise. The read
        // thus has to change the interval in both directions.
        set_interval(interval == 0 ? 24 : 0);
        ui->timeEdit_hh_daily_timer->setTime(QTime(12, 34));
        ui->timeEdit_mm_daily_timer->setTime(QTime(12, 34));
        ui->comboBox_phone_gpoup_reboot_module->setCurrentIndex(group == 0 ? 5 : 0);

        // Four settings that needed four commands to write come back with two queries; the answer
        // to at$wd? carries both the interval and the daily time.
        QCOMPARE(run([&] { return w->read_watchdog_settings(); }), (Commands{"at$wd?", "at$wd group?"}));
        QCOMPARE(ui->checkBox_daily_timer->isChecked(), daily);
        QCOMPARE(ui->spinBox_time_out_interval_timer->value(), interval);
        // The device reports only the hours, so the box has to follow from them: checked for any
        // interval other than 0.
        QCOMPARE(ui->checkBox_interval_timer->isChecked(), interval != 0);
        // The texts are compared because each field shows just its part of the time: 7:05 appears
        // as "7" in one and "05" in the other.
        QCOMPARE(ui->timeEdit_hh_daily_timer->text(), QString::number(time.hour()));
        QCOMPARE(ui->timeEdit_mm_daily_timer->text(), time.toString(QStringLiteral("mm")));
        QCOMPARE(ui->comboBox_phone_gpoup_reboot_module->currentIndex(), group);
    }

    // The test starts with interval 9, time 12:34 and group 7, so these values in a row mean that
    // the widget was not touched. The answers are applied in the order interval, time, group, and
    // a failure keeps what was set before it: without the time label the interval is already 5,
    // but time and group are still the old ones.
    void watchdogAnswers_data()
    {
        QTest::addColumn<QByteArray>("wd");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("index");
        const QByteArray group2 = "WD: group number = 2\r\nOK\r\n";
        QTest::newRow("7:5") << QByteArray("WD-timer interval = 5 h\r\nWD-daily time, has:min = 7:5\r\nOK\r\n") << group2
                             << true << 5 << "7" << "05" << 2;
        // An impossible time is skipped and the step goes on to the group. Only a missing time
        // label fails it.
        QTest::newRow("invalid time kept")
            << QByteArray("WD-timer interval = 5 h\r\nWD-daily time, has:min = 25:00\r\nOK\r\n") << group2 << true << 5
            << "12" << "34" << 2;
        QTest::newRow("minutes 60 kept")
            << QByteArray("WD-timer interval = 5 h\r\nWD-daily time, has:min = 1:60\r\nOK\r\n") << group2 << true << 5
            << "12" << "34" << 2;
        // Five digits are too many for the interval, which then becomes 0; the step still
        // succeeds.
        QTest::newRow("interval longer than its field")
            << QByteArray("WD-timer interval = 12345 h\r\nWD-daily time, has:min = 1:02\r\nOK\r\n") << group2 << true
            << 0 << "1" << "02" << 2;
        // The selection is cleared to -1 and the step succeeds. The CSD group is stricter: there
        // 15 fails the read and keeps the old index.
        QTest::newRow("group above 14 selects nothing")
            << QByteArray("WD-timer interval = 5 h\r\nWD-daily time, has:min = 1:02\r\nOK\r\n")
            << QByteArray("WD: group number = 15\r\nOK\r\n") << true << 5 << "1" << "02" << -1;
        QTest::newRow("no interval label")
            << QByteArray("WD-daily time, has:min = 1:02\r\nOK\r\n") << group2 << false << 9 << "12" << "34" << 7;
        QTest::newRow("no time label") << QByteArray("WD-timer interval = 5 h\r\nOK\r\n") << group2 << false << 5
                                       << "12" << "34" << 7;
        QTest::newRow("no group label")
            << QByteArray("WD-timer interval = 5 h\r\nWD-daily time, has:min = 1:02\r\nOK\r\n")
            << QByteArray("group = 2\r\nOK\r\n") << false << 5 << "1" << "02" << 7;
    }

    void watchdogAnswers()
    {
        QFETCH(QByteArray, wd);
        QFETCH(QByteArray, group);
        QFETCH(bool, ok);
        QFETCH(int, interval);
        QFETCH(QString, hour);
        QFETCH(QString, minutes);
        QFETCH(int, index);
        // One handler has to answer both queries here, so answer_with() is not enough. An empty
        // result passes every other command on to the groups.
        device->handler = [wd, group](const QByteArray &c) {
            return c == "at$wd?" ? wd : c == "at$wd group?" ? group : QByteArray();
        };
        set_interval(9);
        ui->timeEdit_hh_daily_timer->setTime(QTime(12, 34));
        ui->timeEdit_mm_daily_timer->setTime(QTime(12, 34));
        ui->comboBox_phone_gpoup_reboot_module->setCurrentIndex(7);
        QCOMPARE(w->read_watchdog_settings(), ok);
        QCOMPARE(ui->spinBox_time_out_interval_timer->value(), interval);
        QCOMPARE(ui->timeEdit_hh_daily_timer->text(), hour);
        QCOMPARE(ui->timeEdit_mm_daily_timer->text(), minutes);
        QCOMPARE(ui->comboBox_phone_gpoup_reboot_module->currentIndex(), index);
    }

    // ---- CSD -----------------------------------------------------------------

    void csdWrite_data()
    {
        // The first command doubles as the test for CSD: if it is not confirmed, the step sends
        // nothing more and still succeeds. After that a refused group is a failure, while a
        // refused speed only disables the speed widgets.
        QTest::addColumn<bool>("any");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("speedEnabled");
        QTest::addColumn<Commands>("expected");
        // The speed command carries the device's own number for the entry and not the index: index
        // 8 is sent as 75, index 4 as 14 and index 0 as 0.
        QTest::newRow("any numbers, V.110 14400")
            << true << 8 << QByteArray() << true << true << Commands{"at$csd any numbers", "at$csd speed=75"};
        // The group is sent only when specific numbers are allowed, so this row has one command
        // more than the one above.
        QTest::newRow("group 5, automatic")
            << false << 0 << QByteArray() << true << true
            << Commands{"at$csd specific numbers", "at$csd group=5", "at$csd speed=0"};
        QTest::newRow("no CSD: any numbers unconfirmed")
            << true << 3 << QByteArray("at$csd any numbers") << true << false << Commands{"at$csd any numbers"};
        QTest::newRow("no CSD: specific numbers unconfirmed") << false << 3 << QByteArray("at$csd specific numbers")
                                                              << true << false << Commands{"at$csd specific numbers"};
        QTest::newRow("group unconfirmed fails") << false << 3 << QByteArray("at$csd group=5") << false << false
                                                 << Commands{"at$csd specific numbers", "at$csd group=5"};
        QTest::newRow("speed unconfirmed disables the speed")
            << true << 4 << QByteArray("at$csd speed=14") << true << false
            << Commands{"at$csd any numbers", "at$csd speed=14"};
    }

    void csdWrite()
    {
        QFETCH(bool, any);
        QFETCH(int, speed);
        QFETCH(QByteArray, refused);
        QFETCH(bool, result);
        QFETCH(bool, speedEnabled);
        QFETCH(Commands, expected);
        ui->checkBox_csd_all_nb->setChecked(any);
        ui->comboBox_phone_gpoup_csd->setCurrentIndex(5);
        ui->comboBox_select_bearer_service_type->setCurrentIndex(speed);
        // The speed widgets start the other way, so a change shows.
        ui->label_select_bearer_service_type->setEnabled(!speedEnabled);
        ui->comboBox_select_bearer_service_type->setEnabled(!speedEnabled);
        if (!refused.isEmpty())
            device->handler = answer_with(refused, "ERROR\r\n");
        QCOMPARE(run([&] { return w->write_step_csd(); }, result), expected);
        // In the other rows the step ends before the speed command, so the state of the speed
        // widgets is compared only where that command was sent.
        if (refused.isEmpty() || refused.startsWith("at$csd speed")) {
            QCOMPARE(ui->label_select_bearer_service_type->isEnabled(), speedEnabled);
            QCOMPARE(ui->comboBox_select_bearer_service_type->isEnabled(), speedEnabled);
        }
    }

    void csdRoundTrip_data()
    {
        QTest::addColumn<bool>("any");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("group");
        // Nine speeds, with "any numbers" on for the even ones. The groups run from 6 to 14, so
        // none of them equals the stale index 0 set before reading.
        for (int speed = 0; speed < 9; ++speed)
            QTest::addRow("speed %d", speed) << (speed % 2 == 0) << speed << (speed + 6);
    }

    void csdRoundTrip()
    {
        QFETCH(bool, any);
        QFETCH(int, speed);
        QFETCH(int, group);
        ui->checkBox_csd_all_nb->setChecked(false);
        ui->comboBox_phone_gpoup_csd->setCurrentIndex(group);
        ui->comboBox_select_bearer_service_type->setCurrentIndex(speed);
        // The first write stores the group and the second one sets the mode under test. For speed
        // 2, the first sends specific numbers and group 8, the second any numbers, and the device
        // must still know group 8 when it is read back.
        QVERIFY(w->write_step_csd()); // the group goes out in the specific mode only
        ui->checkBox_csd_all_nb->setChecked(any);
        QVERIFY(w->write_step_csd());

        ui->checkBox_csd_all_nb->setChecked(!any);
        ui->comboBox_select_bearer_service_type->setCurrentIndex(speed == 0 ? 1 : 0);
        // Disabled on purpose: reading a valid speed has to enable the list again.
        ui->comboBox_select_bearer_service_type->setEnabled(false);
        ui->comboBox_phone_gpoup_csd->setCurrentIndex(0);
        QCOMPARE(run([&] { return w->read_csd_settings(); }), (Commands{"at$csd?", "at$csd group?"}));
        QCOMPARE(ui->checkBox_csd_all_nb->isChecked(), any);
        QCOMPARE(ui->comboBox_select_bearer_service_type->currentIndex(), speed);
        QVERIFY(ui->comboBox_select_bearer_service_type->isEnabled());
        QVERIFY(ui->label_select_bearer_service_type->isEnabled());
        QCOMPARE(ui->comboBox_phone_gpoup_csd->currentIndex(), group);
    }

    // The test starts with speed index 1, group 9 and the speed widgets enabled, so these values
    // mean "not changed". `sent` is 1 where the step ends after at$csd? and 2 where the group was
    // asked for as well.
    void csdReadAnswers_data()
    {
        QTest::addColumn<QByteArray>("csd");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("speedEnabled");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("groupIndex");
        // Both labels that the read looks for, up to the point where the speed text begins. The
        // rows append the speed and the end of the answer.
        const QByteArray speed = "CSD: Allowed group numbers\r\nSelect bearer service type: speed = ";
        const QByteArray group4 = "CSD: group number = 4\r\nOK\r\n";
        // A speed text that is not in the list selects index 3 and does not fail the step.
        QTest::newRow("unknown speed reads as 9600 V.32")
            << speed + "57600 bps\r\nOK\r\n" << group4 << true << 2 << true << 3 << 4;
        // A single blank at the end leads to index 3 as well, the same as an unknown speed.
        QTest::newRow("speed with trailing blank")
            << speed + "2400 bps (V.110) \r\nOK\r\n" << group4 << true << 2 << true << 3 << 4;
        // CSD is present but has no speed to choose: the widgets are disabled, the index stays,
        // and the step ends with success.
        QTest::newRow("no speed: group not read")
            << QByteArray("CSD: Allowed group numbers\r\nOK\r\n") << group4 << true << 1 << false << 1 << 9;
        // An answer without the CSD label is taken as a device without CSD. That is a success with
        // one command, just like the refusal below.
        QTest::newRow("no CSD label: nothing changes")
            << QByteArray("Unknown\r\nOK\r\n") << group4 << true << 1 << true << 1 << 9;
        QTest::newRow("refused: nothing changes") << QByteArray("ERROR\r\n") << group4 << true << 1 << true << 1 << 9;
        // The speed has already been set to index 2 when the group fails, so a failed read can
        // leave the form partly updated.
        QTest::newRow("group 15 fails")
            << speed + "4800 bps (V.32)\r\nOK\r\n" << QByteArray("CSD: group number = 15\r\nOK\r\n") << false << 2
            << true << 2 << 9;
        QTest::newRow("group 14") << speed + "4800 bps (V.32)\r\nOK\r\n"
                                  << QByteArray("CSD: group number = 14\r\nOK\r\n") << true << 2 << true << 2 << 14;
        // A label with nothing behind it reads as group 0, whereas a missing CSD label fails the
        // step.
        QTest::newRow("no group digits give 0") << speed + "4800 bps (V.32)\r\nOK\r\n"
                                                << QByteArray("CSD: group number = \r\nOK\r\n") << true << 2 << true
                                                << 2 << 0;
        QTest::newRow("group without CSD label fails") << speed + "4800 bps (V.32)\r\nOK\r\n"
                                                       << QByteArray("group number = 4\r\nOK\r\n") << false << 2
                                                       << true << 2 << 9;
    }

    void csdReadAnswers()
    {
        QFETCH(QByteArray, csd);
        QFETCH(QByteArray, group);
        QFETCH(bool, ok);
        QFETCH(int, sent);
        QFETCH(bool, speedEnabled);
        QFETCH(int, speed);
        QFETCH(int, groupIndex);
        device->handler = [csd, group](const QByteArray &c) {
            return c == "at$csd?" ? csd : c == "at$csd group?" ? group : QByteArray();
        };
        ui->comboBox_select_bearer_service_type->setCurrentIndex(1);
        ui->comboBox_select_bearer_service_type->setEnabled(true);
        ui->label_select_bearer_service_type->setEnabled(true);
        ui->comboBox_phone_gpoup_csd->setCurrentIndex(9);
        QCOMPARE(run([&] { return w->read_csd_settings(); }, ok).size(), sent);
        QCOMPARE(ui->comboBox_select_bearer_service_type->isEnabled(), speedEnabled);
        QCOMPARE(ui->label_select_bearer_service_type->isEnabled(), speedEnabled);
        QCOMPARE(ui->comboBox_select_bearer_service_type->currentIndex(), speed);
        QCOMPARE(ui->comboBox_phone_gpoup_csd->currentIndex(), groupIndex);
    }

    void deviceWithoutCsd()
    {
        // From here on the simulated device acts as a model without CSD. Both steps must still
        // succeed, each after its first command, or the whole transfer would fail on such a
        // device.
        state().csd_present = false;
        ui->checkBox_csd_all_nb->setChecked(true);
        QCOMPARE(run([&] { return w->write_step_csd(); }), Commands{"at$csd any numbers"});
        ui->checkBox_csd_all_nb->setChecked(false);
        QCOMPARE(run([&] { return w->read_csd_settings(); }), Commands{"at$csd?"});
        // The box was cleared just before the read and must stay so, as there was no setting to
        // take over.
        QVERIFY(!ui->checkBox_csd_all_nb->isChecked());
    }

    // ---- Phone book ----------------------------------------------------------

    void phoneBookCommands()
    {
        phone_form();
        // The commands do not follow the slot order: slot 1, the CSD numbers (6 to 9), the SMS
        // numbers (10 to 14), the servers (2 to 5), then the groups of all 14 slots. Placeholders
        // differ by block: an empty slot 1 is sent as 0; in the CSD and server blocks "+" becomes
        // an empty value and "no nb" stays; in the SMS block both become 0.
        const Commands expected = {
            "at$tel phone 1=0",
            "at$csd number 1=",
            "at$csd number 2=+7007",
            "at$csd number 3=no nb",
            "at$csd number 4=",
            "at$sms=tel nb1=0",
            "at$sms=tel nb2=",
            "at$sms=tel nb3=0",
            "at$sms=tel nb4=+7013",
            "at$sms=tel nb5=+70140000000",
            "at$serv1=tel=+7001",
            "at$serv2=tel=",
            "at$serv3=tel=no nb",
            "at$serv4=tel=+7005",
            "at$groups for phone 1=8197",
            "at$groups for phone 2=0",
            "at$groups for phone 3=0",
            "at$groups for phone 4=0",
            "at$groups for phone 5=0",
            "at$groups for phone 6=0",
            "at$groups for phone 7=64",
            "at$groups for phone 8=0",
            "at$groups for phone 9=0",
            "at$groups for phone 10=0",
            "at$groups for phone 11=0",
            "at$groups for phone 12=0",
            "at$groups for phone 13=0",
            "at$groups for phone 14=16383",
        };
        QCOMPARE(run([&] { return w->write_step_phone_book(); }), expected);

        // "no nb" in slot 1 goes as it is.
        ui->lineEdit_phone_nb->setText(QStringLiteral("no nb"));
        QCOMPARE(run([&] { return w->write_step_phone_book(); }).first(), QByteArray("at$tel phone 1=no nb"));
    }

    void phoneBookRoundTrip()
    {
        // "+" stands for a slot without a number. Slots 3, 7 and 12 hold it, so a server, a CSD
        // and an SMS slot each have to bring it back as "+".
        const QStringList texts = {"+70001", "+70002", "+", "+70004", "+70005", "+70006", "+",
                                   "+70008", "+70009", "+70010", "+70011", "+", "+70013", "+70014"};
        for (int i = 0; i < 14; ++i) {
            numbers().at(i)->setText(texts.at(i));
            // Each slot gets its own group, and every third one also groups 1 and 14. Index 3, for
            // example, gives 0x2009, which is groups 1, 4 and 14. No two masks are equal, so
            // mixed-up slots would show.
            w->set_group_row(i, (1 << i) | (i % 3 == 0 ? 0x2001 : 0));
        }
        QVERIFY(w->write_step_phone_book());

        for (int i = 0; i < 14; ++i) {
            numbers().at(i)->setText(QStringLiteral("+999"));
            // All groups are checked before the read, so a group that the read fails to clear
            // shows up in the mask.
            w->set_group_row(i, 0x3fff);
        }
        // The whole book, numbers and groups, comes back in a single answer, against 28 commands
        // for writing it.
        QCOMPARE(run([&] { return w->read_phone_book(); }), Commands{"at$tel phones?"});
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(numbers().at(i)->text(), texts.at(i));
            QCOMPARE(w->group_row_mask(i), (1 << i) | (i % 3 == 0 ? 0x2001 : 0));
        }
        QCOMPARE(ui->lineEdit_phone_nb_6_2->text(), QStringLiteral("+70014")); // the copy follows
    }

    // Only entry 1 varies. Before the read the slot holds "+999" and mask 0x3fff, so a mask of
    // 0x3fff means that its group row was never touched.
    void phoneBookAnswers_data()
    {
        QTest::addColumn<QByteArray>("entry1");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("mask");
        QTest::newRow("no nb") << QByteArray("1: no nb (1,2)\r\n") << true << "+" << 3;
        QTest::newRow("no") << QByteArray("1: no (14)\r\n") << true << "+" << 0x2000;
        // Only 3 and 4 are valid group numbers here, giving bits 2 and 3, or 0xc. Zero, 15, the
        // empty item, the letter and -1 are skipped without failing, and the blank before 4 does
        // not matter.
        QTest::newRow("odd groups ignored") << QByteArray("1: +71 (0,15,,3,x,-1, 4)\r\n") << true << "+71" << 0xc;
        QTest::newRow("empty list") << QByteArray("1: +71 ()\r\n") << true << "+71" << 0;
        // The number is set before the group list is looked for, so the new number is shown
        // although the entry fails.
        QTest::newRow("number then line end") << QByteArray("1: +71\r\n") << false << "+71" << 0x3fff;
        QTest::newRow("no parenthesis") << QByteArray("1: +71 1,2\r\n") << false << "+71" << 0x3fff;
        // The row was already cleared when the missing parenthesis was noticed: the mask is 0, and
        // groups 1 and 2 are not set.
        QTest::newRow("unclosed list") << QByteArray("1: +71 (1,2\r\n") << false << "+71" << 0;
    }

    void phoneBookAnswers()
    {
        QFETCH(QByteArray, entry1);
        QFETCH(bool, ok);
        QFETCH(QString, number);
        QFETCH(int, mask);
        QByteArray answer = "Phone book:\r\n" + entry1;
        // The other entries are sound and differ from each other: slot 14 becomes "14: +714 (14)".
        // A failure can therefore only come from entry 1.
        for (int n = 2; n <= 14; ++n)
            answer += QByteArray::number(n) + ": +7" + QByteArray::number(n) + " (" + QByteArray::number(n) + ")\r\n";
        answer += "OK\r\n";
        device->handler = answer_with("at$tel phones?", answer);
        for (int i = 0; i < 14; ++i) {
            numbers().at(i)->setText(QStringLiteral("+999"));
            w->set_group_row(i, 0x3fff);
        }
        QCOMPARE(w->read_phone_book(), ok);
        QCOMPARE(ui->lineEdit_phone_nb->text(), number);
        QCOMPARE(w->group_row_mask(0), mask);
        // Later slots are read only when the earlier ones were sound.
        QCOMPARE(ui->lineEdit_phone_nb_6->text(), ok ? QStringLiteral("+714") : QStringLiteral("+999"));
        // The list "(14)" of the last slot sets bit 13 alone. After a failure in slot 1 the last
        // row still has all its groups.
        QCOMPARE(w->group_row_mask(13), ok ? 1 << 13 : 0x3fff);
    }

    void phoneBookMissingLaterSlotFails()
    {
        QByteArray answer;
        // Thirteen sound entries and no fourteenth.
        for (int n = 1; n <= 13; ++n)
            answer += QByteArray::number(n) + ": +7" + QByteArray::number(n) + " (1)\r\n";
        device->handler = answer_with("at$tel phones?", answer + "OK\r\n");
        QVERIFY(!w->read_phone_book());
        // This is the field of slot 13. The slots before the missing one keep what was read,
        // although the step as a whole fails.
        QCOMPARE(ui->lineEdit_phone_nb_5->text(), QStringLiteral("+713"));
    }

    // A separator or control character in a number could set another field of
    // the command; such a number is not sent and the step fails there.
    void phoneNumberCannotChangeTheCommand_data()
    {
        // `slot` counts from 1, and `sent` is the number of commands that go out before the bad
        // number is reached.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sent");
        // The server numbers come after slot 1, four CSD and five SMS numbers, so 1 + 4 + 5 = 10
        // commands are sent first. By the same order slot 6 comes after one command and slot 10
        // after five.
        QTest::newRow("server call number with a field") << 2 << QStringLiteral("+7001,ufn=on") << 10;
        QTest::newRow("CSD number with equals") << 6 << QStringLiteral("+7=1") << 1;
        QTest::newRow("SMS number with a tab") << 10 << QStringLiteral("+70\t1") << 5;
    }

    void phoneNumberCannotChangeTheCommand()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(int, sent);
        phone_form();
        numbers().at(slot - 1)->setText(text);
        const Commands commands = run([&] { return w->write_step_phone_book(); }, false);
        // The rejected number has no command in the list, unlike a command refused by the device,
        // which was sent and is counted.
        QCOMPARE(commands.size(), sent);
        for (const QByteArray &c : commands)
            QVERIFY2(!c.contains(text.toLatin1()), c.constData());
    }

    void phoneBookRefusedCommandEndsTheStep()
    {
        phone_form();
        device->handler = answer_with("at$groups for phone 3=0", "ERROR\r\n");
        const Commands commands = run([&] { return w->write_step_phone_book(); }, false);
        // 14 number commands and the groups of phones 1 to 3, the refused one included.
        QCOMPARE(commands.size(), 17);
        QCOMPARE(commands.last(), QByteArray("at$groups for phone 3=0"));
    }

    // ---- Silence and refusal -------------------------------------------------

    void silentDevice()
    {
        // A named object, so that it lasts to the end of the test. The waits measured below depend
        // on it.
        RealAnswerTimeouts real(*w);
        device->set_silent(true);
        QElapsedTimer clock;

        clock.start();
        // Each step ends at its first unanswered command: one command, one wait.
        QCOMPARE(run([&] { return w->write_step_watchdog(); }, false).size(), 1);
        // Only the lower limit is checked. It proves that the step really waited for an answer,
        // and a slow machine cannot make the test fail.
        QVERIFY(clock.elapsed() >= 900);

        clock.restart();
        QCOMPARE(run([&] { return w->read_sms_command_settings(); }, false), Commands{"at$sms command?"});
        QVERIFY(clock.elapsed() >= 900);

        // The phone book waits twice as long.
        clock.restart();
        QCOMPARE(run([&] { return w->read_phone_book(); }, false), Commands{"at$tel phones?"});
        QVERIFY(clock.elapsed() >= 1900);

        // A silent device has no CSD: both CSD steps pass.
        ui->checkBox_csd_all_nb->setChecked(true);
        // No answer counts the same as a refusal of the first CSD command, so the step succeeds.
        // The other steps above fail on the same silence.
        QVERIFY(w->write_step_csd());
        QVERIFY(w->read_csd_settings());
    }

    void refusingDevice()
    {
        RealAnswerTimeouts real(*w);
        device->set_refuse(true);
        sms_form();
        // Every step ends at its first refused command, so the list holds the password command
        // alone. The CSD steps are not part of this test, because a refused first command lets
        // them succeed.
        QCOMPARE(run([&] { return w->write_step_sms(); }, false), Commands{"at$sms password=ab12"});
        QCOMPARE(run([&] { return w->write_step_watchdog(); }, false).size(), 1);
        QCOMPARE(run([&] { return w->write_step_phone_book(); }, false).size(), 1);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header. Without it the meta-object code of the class would be missing when linking.
VEK_TEST_MAIN(TestTransferSmsCsd)
#include "tst_transfer_sms_csd.moc"
