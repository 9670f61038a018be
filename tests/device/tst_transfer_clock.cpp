// The device clock, the RTC writes and the counters against the simulated
// device, and the software clock's date rules.
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/deviceanswers.h"
#include "device/deviceclock.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

// Drives the main window against a simulated device and compares three places after each step: the
// form's fields, the window's own clock values, and the commands and settings the device has
// recorded. Each test starts with an open port; it then presses a button or calls a read or write
// step, and can replace single device answers to bring about a failure. The time and the date are
// separate commands and can fail separately, which is why many checks treat them apart. The parser
// and date-rule tests need no device traffic.
class TestTransferClock : public QObject, WindowBesideDevice<>
{
    Q_OBJECT

    // Fixed answers that win over the device's own (its clock group included).
    QMap<QByteArray, QByteArray> fixed;
    // Fixed answers add up over several calls, and a second answer for the same command replaces
    // the first. A command without an entry yields a null QByteArray, which leaves the answer to
    // the device itself, so one question can be falsified while the others work as usual.
    void answer_with(const QByteArray &command, const QByteArray &answer)
    {
        fixed.insert(command, answer);
        device->handler = [this](const QByteArray &c) { return fixed.value(c); };
    }

    // Calls the timer's slot directly, so a test moves the clock by exactly one second without
    // waiting for the timer. The slot is found by name at run time; the check catches a name that
    // no longer exists.
    void tick_clock() { QVERIFY(QMetaObject::invokeMethod(w.get(), "Real_time_out", Qt::DirectConnection)); }

    // The stopped state has three parts that must go together: no running timer, no valid time,
    // and a display with blank times and the date 2009-01-01, which stands for no device date. A
    // check that fails in a helper returns from the helper only; the calling test runs on but
    // counts as failed.
    void verify_clock_stopped()
    {
        QVERIFY(!w->clock_timer->isActive());
        QVERIFY(!w->clock_valid);
        QVERIFY(w->form()->timeEdit_hh_current_main->text().trimmed().isEmpty());
        QVERIFY(w->form()->timeEdit_mm_current_main->text().trimmed().isEmpty());
        QCOMPARE(w->form()->dateEdit_current_main->date(), QDate(2009, 1, 1));
    }

    // Both time fields carry the whole time, not just their own part. Seconds are compared too:
    // the device time 07:05:09 has to be put in the fields as 07:05:00.
    void verify_shown(const QTime &time, const QDate &date)
    {
        QCOMPARE(w->form()->timeEdit_hh_current_main->time(), time);
        QCOMPARE(w->form()->timeEdit_mm_current_main->time(), time);
        QCOMPARE(w->form()->dateEdit_current_main->date(), date);
    }

private slots:
    void init()
    {
        // One test object serves all the test functions, so answers fixed by the test before would
        // otherwise still apply.
        fixed.clear();
        QVERIFY(set_up(set_clocked_device));
        // As the connect leaves it: the port-scan tick checks that this port stays listed.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        // The tests press buttons with click(), which does nothing on a disabled button.
        w->set_link_buttons(true);
    }

    void cleanup() { tear_down(); }

    // ---- software clock and answers -------------------------------------

    void clockTick_data()
    {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<bool>("minute");
        auto at = [](int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); };
        // The years run from 2009 to 2099: the last second of 2099 leads back to the first day of
        // 2009, not to 2100.
        QTest::newRow("end of 2099") << at(2099, 12, 31, 23, 59, 59) << at(2009, 1, 1, 0, 0, 0) << true;
        QTest::newRow("Feb 2015") << at(2015, 2, 28, 23, 59, 59) << at(2015, 3, 1, 0, 0, 0) << true;
        QTest::newRow("Feb 2016 leap") << at(2016, 2, 28, 23, 59, 59) << at(2016, 2, 29, 0, 0, 0) << true;
        QTest::newRow("Feb 29") << at(2016, 2, 29, 23, 59, 59) << at(2016, 3, 1, 0, 0, 0) << true;
        QTest::newRow("April 30") << at(2016, 4, 30, 23, 59, 59) << at(2016, 5, 1, 0, 0, 0) << true;
        QTest::newRow("Jan 31") << at(2016, 1, 31, 23, 59, 59) << at(2016, 2, 1, 0, 0, 0) << true;
        QTest::newRow("July 30") << at(2016, 7, 30, 23, 59, 59) << at(2016, 7, 31, 0, 0, 0) << true;
        QTest::newRow("second") << at(2016, 5, 10, 10, 20, 30) << at(2016, 5, 10, 10, 20, 31) << false;
        QTest::newRow("minute") << at(2016, 5, 10, 10, 20, 59) << at(2016, 5, 10, 10, 21, 0) << true;
    }

    void clockTick()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        QFETCH(bool, minute);
        ClockFields c;
        c.year = before.date().year();
        c.month = before.date().month();
        c.day = before.date().day();
        c.hours = before.time().hour();
        c.minutes = before.time().minute();
        c.seconds = before.time().second();
        // The result is true when the tick completed a minute, as 10:20:59 to 10:21:00 does; that
        // is the sign to repaint the display. A larger step, such as a new day, includes it.
        QCOMPARE(clock_tick(c), minute);
        QCOMPARE(QDateTime(QDate(c.year, c.month, c.day), QTime(c.hours, c.minutes, c.seconds)), after);
    }

    void clockAnswers()
    {
        int h = -1, m = -1, s = -1;
        QByteArray text;
        const QByteArray time = "07:05:09\r\nOK\r\n";
        // The text receives the bare time without the line end and the OK that follow it.
        QVERIFY(parse_rtc_time_answer(time.constData(), time.size(), h, m, s, text));
        QCOMPARE(QTime(h, m, s), QTime(7, 5, 9));
        QCOMPARE(text, QByteArray("07:05:09"));
        // Refused in turn: missing seconds, letters for digits, an hour out of range, and an
        // answer with no time in it.
        for (const QByteArray &bad : {QByteArray("07:05"), QByteArray("ab:cd:ef\r\n"), QByteArray("25:00:00\r\n"),
                                      QByteArray("OK\r\n")})
            QVERIFY2(!parse_rtc_time_answer(bad.constData(), bad.size(), h, m, s, text), bad.constData());

        int y = -1, mo = -1, d = -1;
        for (const QByteArray &good : {QByteArray("Data = 2016/04/06\r\nOK\r\n"), QByteArray("DATA = 2016.04.06"),
                                       QByteArray("x data = 2016-04-06 WRONG RTC!\r\n")}) {
            // Reset before each round, so that a parse that succeeds without setting the values
            // cannot pass on those of the round before.
            y = mo = d = -1;
            QVERIFY2(parse_rtc_date_answer(good.constData(), good.size(), y, mo, d), good.constData());
            QCOMPARE(QDate(y, mo, d), QDate(2016, 4, 6));
        }
        // The label must read Data in upper or lower case; the correctly spelt Date is refused. So
        // are a missing day, month 13 and a letter within the year.
        for (const QByteArray &bad : {QByteArray("Date = 2016/04/06"), QByteArray("Data = 2016/04"),
                                      QByteArray("Data = 2016/13/06"), QByteArray("Data = 20x6/04/06")})
            QVERIFY2(!parse_rtc_date_answer(bad.constData(), bad.size(), y, mo, d), bad.constData());

        int value = -1;
        const QByteArray counter = "counter value = 9999\r\n";
        QVERIFY(parse_sms_counter_answer(counter.constData(), counter.size(), value));
        QCOMPARE(value, 9999);
        const QByteArray empty = "counter value = \r\n";
        // A label without a number is a valid answer and means 0, unlike a missing label.
        QVERIFY(parse_sms_counter_answer(empty.constData(), empty.size(), value));
        QCOMPARE(value, 0);
        // The highest value taken is 9999. The 20-digit number does not fit an int and must fail
        // too, not wrap round to a value within the range.
        for (const QByteArray &bad : {QByteArray("counter value = 10000\r\n"),
                                      QByteArray("counter value = 99999999999999999999\r\n"), QByteArray("value = 5")})
            QVERIFY2(!parse_sms_counter_answer(bad.constData(), bad.size(), value), bad.constData());
    }

    // ---- clock read -------------------------------------------------------

    void readClock()
    {
        QVERIFY(w->read_device_clock());
        verify_shown(QTime(7, 5), QDate(2016, 4, 6));
        QCOMPARE(QTime(w->clock_hours, w->clock_minutes, w->clock_seconds), QTime(7, 5, 9));
        QCOMPARE(QDate(w->clock_year, w->clock_month, w->clock_day), QDate(2016, 4, 6));
        QVERIFY(w->clock_timer->isActive());
        QCOMPARE(w->clock_timer->interval(), 1000);
        QVERIFY(w->clock_valid);
        // The time is asked first, since the date is read only once the time has been understood.
        QCOMPARE(device->commands(), (QList<QByteArray>{"at$rtc?", "at$rtc data?"}));
        // Outside the self-test a clock read leaves the report alone.
        QVERIFY(w->test_report->device_time.isEmpty());
    }

    void readClockFailures_data()
    {
        QTest::addColumn<QByteArray>("time_answer"); // null: the device's own
        QTest::addColumn<QByteArray>("date_answer");
        QTest::addColumn<bool>("time_shown");
        QTest::newRow("silent") << QByteArray("") << QByteArray() << false;
        QTest::newRow("time error") << QByteArray("ERROR\r\n") << QByteArray() << false;
        QTest::newRow("time garbled") << QByteArray("ab:cd:ef\r\nOK\r\n") << QByteArray() << false;
        QTest::newRow("date unlabelled") << QByteArray() << QByteArray("Date: 2016/04/06\r\nOK\r\n") << true;
        // The label is right here; the one-digit month and day are what make the answer fail.
        QTest::newRow("date garbled") << QByteArray() << QByteArray("Data = 2016/4/6\r\nOK\r\n") << true;
    }

    void readClockFailures()
    {
        QFETCH(QByteArray, time_answer);
        QFETCH(QByteArray, date_answer);
        QFETCH(bool, time_shown);
        if (!time_answer.isNull())
            answer_with("at$rtc?", time_answer);
        if (!date_answer.isNull())
            answer_with("at$rtc data?", date_answer);
        // A date that differs from both the device's and the reset date, so that the checks below
        // prove the field was written.
        w->form()->dateEdit_current_main->setDate(QDate(2015, 3, 3));
        QVERIFY(!w->read_device_clock());
        // A failed time read ends the read: the date is not asked.
        QCOMPARE(device->commands().size(), time_shown ? 2 : 1);
        if (!time_shown) {
            verify_clock_stopped();
            return;
        }
        // The time keeps running; the date field shows no device date.
        QCOMPARE(w->form()->timeEdit_hh_current_main->time(), QTime(7, 5));
        // The date's failure does not undo the time read before it: the timer goes on counting
        // from 07:05:09.
        QVERIFY(w->clock_timer->isActive());
        QCOMPARE(w->form()->dateEdit_current_main->date(), QDate(2009, 1, 1));
    }

    void selfTestKeepsTheDeviceTime()
    {
        w->set_expect_service_mode(true);
        w->test_report->device_time = QStringLiteral("Time: ");
        QVERIFY(w->read_device_clock());
        // The read appends the time to the report text and does not replace it. The second read
        // below therefore adds its own time, with the error note, right behind the first.
        QCOMPARE(w->test_report->device_time, QStringLiteral("Time: 07:05:09"));
        answer_with("at$rtc data?", "Data = 2000/01/01 WRONG RTC!\r\nOK\r\n");
        // The read still succeeds when the device reports a wrong RTC; the trouble shows in the
        // report only.
        QVERIFY(w->read_device_clock());
        QCOMPARE(w->test_report->device_time, QStringLiteral("Time: 07:05:0907:05:09, RTC ERROR!"));
        w->set_expect_service_mode(false);
    }

    void softwareClockRepaintsOncePerMinute()
    {
        QVERIFY(w->read_device_clock());
        w->clock_seconds = 58;
        tick_clock();
        QCOMPARE(w->clock_seconds, 59);
        verify_shown(QTime(7, 5), QDate(2016, 4, 6));
        // A wrong time is put in one field by hand. Only a repaint can bring it to 07:06, so the
        // check after the next tick proves that the full minute wrote the display.
        w->form()->timeEdit_hh_current_main->setTime(QTime(1, 1));
        tick_clock();
        verify_shown(QTime(7, 6), QDate(2016, 4, 6));

        // Stopped: the fields still count but the display stays blank.
        w->stop_device_clock();
        w->clock_seconds = 59;
        tick_clock();
        // Stopping does not reset the counted time: it stood at 07:06:59, and this tick carries it
        // to 07:07:00.
        QCOMPARE(w->clock_minutes, 7);
        verify_clock_stopped();
    }

    // ---- clock writes ----------------------------------------------------

    void rtcButtonWritesTheShownTime()
    {
        Ui_MainVEK *ui = w->form();
        ui->timeEdit_hh_current_main->setTime(QTime(8, 30));
        ui->timeEdit_mm_current_main->setTime(QTime(8, 30));
        ui->dateEdit_current_main->setDate(QDate(2017, 5, 6));
        ui->pushButton_write_sistem_rtc->click();
        // The button sends the hour without a leading zero and the seconds as 00, as the form
        // shows none. The two reads after the writes bring back what the device has really stored.
        QCOMPARE(device->commands(),
                 (QList<QByteArray>{"at$rtc=8:30:00", "at$rtc data=2017/05/06", "at$rtc?", "at$rtc data?"}));
        QCOMPARE(device->settings.value("rtc"), QByteArray("08:30:00"));
        verify_shown(QTime(8, 30), QDate(2017, 5, 6));
        QVERIFY(w->clock_timer->isActive());
        QVERIFY(!w->progress_bar->isVisible());
    }

    void rtcButtonFailures()
    {
        RealAnswerTimeouts real(*w);
        device->set_refuse(true);
        {
            WarningCloser closer;
            w->form()->pushButton_write_sistem_rtc->click();
            // One warning for the time and one for the date: a refused time does not keep the date
            // from being written.
            QCOMPARE(closer.texts, (QStringList{"RTC error write", "RTC error write"}));
        }
        // The clock is read in any case; refused, it stops.
        verify_clock_stopped();
        QVERIFY(!w->progress_bar->isVisible());

        w->disconnect_device();
        device->clear_log();
        // The button is enabled by hand so that the click gets through to the handler, which has
        // to notice the missing device itself and send nothing.
        w->form()->pushButton_write_sistem_rtc->setEnabled(true);
        WarningCloser closer;
        w->form()->pushButton_write_sistem_rtc->click();
        QCOMPARE(closer.texts, QStringList{"Device is not connected"});
        QVERIFY(device->commands().isEmpty());
    }

    void writeStepSynchronisesWithThePc()
    {
        Ui_MainVEK *ui = w->form();
        ui->checkBox_rtc_synchr->setChecked(false);
        // With the box unchecked there is nothing to do, and that counts as success.
        QVERIFY(w->write_step_rtc());
        QVERIFY(device->commands().isEmpty());

        ui->checkBox_rtc_synchr->setChecked(true);
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(w->write_step_rtc());
        const QDateTime after = QDateTime::currentDateTime();
        const QList<QByteArray> commands = device->commands();
        QCOMPARE(commands.size(), 2);
        // Here the hour has two digits, unlike the time the button sends from the form.
        QVERIFY2(QRegularExpression("^at\\$rtc=\\d\\d:\\d\\d:\\d\\d$").match(QString::fromLatin1(commands.at(0))).hasMatch(),
                 commands.at(0).constData());
        QVERIFY2(QRegularExpression("^at\\$rtc data=20\\d\\d/\\d\\d/\\d\\d$")
                     .match(QString::fromLatin1(commands.at(1)))
                     .hasMatch(),
                 commands.at(1).constData());
        // What counts is the time the device has stored. It holds whole seconds, so it may lie a
        // little before the step began: a step begun at 10:00:00.9 can write 10:00:00. It must not
        // be later than the end of the step.
        const QDateTime written(QDate::fromString(QString::fromLatin1(device->settings.value("rtc data")), "yyyy/MM/dd"),
                                QTime::fromString(QString::fromLatin1(device->settings.value("rtc")), "HH:mm:ss"));
        // The PC's time while the step ran, in whole seconds.
        QVERIFY2(written.secsTo(before) <= 1 && written.secsTo(after) >= 0, qPrintable(written.toString(Qt::ISODate)));
        verify_shown(QTime(written.time().hour(), written.time().minute()), written.date());
        QVERIFY(w->clock_timer->isActive());

        // A refused date resets the date field and leaves the time running.
        device->handler = [](const QByteArray &command) {
            // Only the date write is refused; the null answer lets the device accept the time
            // write that precedes it.
            return command.startsWith("at$rtc data=") ? QByteArray("ERROR\r\n") : QByteArray();
        };
        // The step reports failure although the time was written: both halves must succeed.
        QVERIFY(!w->write_step_rtc());
        QCOMPARE(ui->dateEdit_current_main->date(), QDate(2009, 1, 1));
        QVERIFY(w->clock_timer->isActive());
        // A refused time stops the display.
        device->handler = nullptr;
        device->set_refuse(true);
        QVERIFY(!w->write_step_rtc());
        verify_clock_stopped();
    }

    // ---- counters ----------------------------------------------------------

    void gpioCounters()
    {
        Ui_MainVEK *ui = w->form();
        device->settings.insert("count1", "17");
        device->settings.insert("count2", "4");
        QVERIFY(w->read_counts_state());
        QCOMPARE(ui->lineEdit_count_gpio1->text(), QStringLiteral("17"));
        QCOMPARE(ui->lineEdit_count_gpio2->text(), QStringLiteral("4"));

        ui->pushButton_reset_count_gpio1->click();
        // The reset has to reach the device and the form, and must leave the other counter at its
        // 4.
        QCOMPARE(device->settings.value("count1"), QByteArray("0"));
        QCOMPARE(ui->lineEdit_count_gpio1->text(), QStringLiteral("0"));
        QCOMPARE(ui->lineEdit_count_gpio2->text(), QStringLiteral("4"));
        ui->pushButton_reset_count_gpio2->click();
        QCOMPARE(ui->lineEdit_count_gpio2->text(), QStringLiteral("0"));

        // The answer lacks the second counter. The first is still shown, while the second field is
        // emptied so that its old value does not pass for a fresh one.
        answer_with("at$counts state?", "Count 1: 12\r\nOK\r\n");
        QVERIFY(!w->read_counts_state());
        QCOMPARE(ui->lineEdit_count_gpio1->text(), QStringLiteral("12"));
        QVERIFY(ui->lineEdit_count_gpio2->text().isEmpty());
        // Without the expected label the first field loses the 12 shown before as well.
        answer_with("at$counts state?", "Cnt 1: 12\r\nOK\r\n");
        QVERIFY(!w->read_counts_state());
        QVERIFY(ui->lineEdit_count_gpio1->text().isEmpty());
    }

    void smsCounter()
    {
        QSpinBox *box = w->form()->spinBox_counter_value;
        device->settings.insert("sms counter", "9999");
        QVERIFY(w->read_sms_counter_value());
        QCOMPARE(box->value(), 9999);
        device->settings.insert("sms counter", "10000");
        // A value above 9999 fails the read and leaves the box as it was, whereas the GPIO fields
        // are emptied on a failed read.
        QVERIFY(!w->read_sms_counter_value());
        QCOMPARE(box->value(), 9999);

        w->form()->pushButton_counter_reset->click();
        QCOMPARE(box->value(), 0);
        QCOMPARE(device->settings.value("sms counter"), QByteArray("0"));

        // Only the question is falsified; the reset command still gets the device's own answer.
        // The warning therefore comes from reading the counter back after the reset.
        answer_with("at$sms counter value?", "counter value = 10000\r\nOK\r\n");
        {
            WarningCloser closer;
            w->form()->pushButton_counter_reset->click();
            QCOMPARE(closer.texts, QStringList{"Error reset"});
        }
        device->set_refuse(true);
        {
            WarningCloser closer;
            w->form()->pushButton_counter_reset->click();
            // A refused reset gives a single warning, with the same text as a failed read back.
            QCOMPARE(closer.texts, QStringList{"Error reset"});
        }
    }
};

VEK_TEST_MAIN(TestTransferClock)
#include "tst_transfer_clock.moc"
