// The time in the RTC's answer is found wherever it starts: an echo or a
// stray byte before it does not lose the clock, a garbled time still does.
#include <QDate>
#include <QDateEdit>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/deviceanswers.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

// Checks how a time is picked out of an RTC answer, first in the parser alone and then in a whole
// clock read. timeAnswer hands literal answers to parse_rtc_time_answer, while
// readClockAfterStrayBytes links a window to a simulated device, spoils what the device sends, and
// then looks at the window's fields, stored time and timer. Each takes its rows from the _data
// slot of the same name, and the second builds a new device and window for every row.
class TestClockAnswer : public QObject
{
    Q_OBJECT

private slots:
    void timeAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("time"); // empty: no time in the answer

        QTest::newRow("at the start") << QByteArray("07:05:09\r\nOK\r\n") << QByteArray("07:05:09");
        QTest::newRow("after the echo") << QByteArray("at$rtc?\r\n07:05:09\r\nOK\r\n") << QByteArray("07:05:09");
        // The literal is split because a hex escape takes in all hex digits that follow it, so the
        // 07 would become part of it.
        QTest::newRow("after a stray byte") << QByteArray("\x7f" "07:05:09\r\nOK\r\n") << QByteArray("07:05:09");
        // Joined, this is 323:59:59; the time is found only from the second digit on.
        QTest::newRow("after a stray digit") << QByteArray("3" "23:59:59\r\nOK\r\n") << QByteArray("23:59:59");
        QTest::newRow("after a line end") << QByteArray("\r\n00:00:00\r\nOK\r\n") << QByteArray("00:00:00");
        // 99:99:99 has the shape of a time but not its range, so the search must go on behind it.
        QTest::newRow("after a garbled one") << QByteArray("99:99:99 12:30:45\r\n") << QByteArray("12:30:45");
        QTest::newRow("at the very end") << QByteArray("xx 12:30:45") << QByteArray("12:30:45");

        QTest::newRow("letters") << QByteArray("ab:cd:ef\r\nOK\r\n") << QByteArray();
        QTest::newRow("echo, then letters") << QByteArray("at$rtc?\r\n07:x5:09\r\nOK\r\n") << QByteArray();
        QTest::newRow("hours out of range") << QByteArray("x24:00:00\r\nOK\r\n") << QByteArray();
        QTest::newRow("minutes out of range") << QByteArray("12:60:00\r\n") << QByteArray();
        QTest::newRow("seconds out of range") << QByteArray("12:00:60\r\n") << QByteArray();
        // The first eight characters are a valid 12:00:00, but a further digit behind them spoils
        // the time, unlike a digit in front.
        QTest::newRow("seconds too long") << QByteArray("12:00:000\r\n") << QByteArray();
        QTest::newRow("cut short") << QByteArray("echo 07:05") << QByteArray();
        QTest::newRow("no time") << QByteArray("at$rtc?\r\nOK\r\n") << QByteArray();
        QTest::newRow("empty") << QByteArray("") << QByteArray();
    }

    void timeAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, time);
        // As the read gives it: the answer in a NUL-filled buffer.
        QByteArray buffer = answer;
        // A 14-byte answer gets 87 NULs, 101 bytes in all, which is the length passed to the
        // parser. At least one NUL is added whatever the size.
        buffer.append(QByteArray(101 - qMin(100, buffer.size()), '\0'));
        // Values that no good answer gives: left at -1, they would make an invalid QTime, whose
        // text is empty and matches no expected time.
        int h = -1, m = -1, s = -1;
        QByteArray text = "untouched";
        const bool found = parse_rtc_time_answer(buffer.constData(), 101, h, m, s, text);
        QCOMPARE(found, !time.isEmpty());
        // A refused answer must leave the caller's text as it was.
        QCOMPARE(text, found ? time : QByteArray("untouched"));
        if (found)
            QCOMPARE(QTime(h, m, s).toString(QStringLiteral("HH:mm:ss")).toLatin1(), time);
    }

    void readClockAfterStrayBytes_data()
    {
        QTest::addColumn<QByteArray>("noise");     // before every answer
        QTest::addColumn<QByteArray>("timeReply"); // empty: the device's own
        QTest::addColumn<bool>("ok");
        QTest::newRow("stray byte") << QByteArray("\x01") << QByteArray() << true;
        QTest::newRow("stray digit") << QByteArray("5") << QByteArray() << true;
        QTest::newRow("echo") << QByteArray() << QByteArray("at$rtc?\r\n07:05:09\r\nOK\r\n") << true;
        QTest::newRow("echo, garbled time") << QByteArray() << QByteArray("at$rtc?\r\n07:05:x9\r\nOK\r\n") << false;
    }

    void readClockAfterStrayBytes()
    {
        QFETCH(QByteArray, noise);
        QFETCH(QByteArray, timeReply);
        QFETCH(bool, ok);
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.set_answer_delay(2);
        install_clock_group(device);
        device.settings.insert("rtc", "07:05:09");
        device.settings.insert("rtc data", "2016/04/06");
        device.set_noise(noise);
        if (!timeReply.isEmpty()) {
            // Only the time query gets the row's reply; the empty array leaves the date and the
            // other commands to the device.
            device.handler = [timeReply](const QByteArray &command) {
                return command == "at$rtc?" ? timeReply : QByteArray();
            };
        }
        // Declared last, so it is destroyed before the device and the lister it was built with.
        std::unique_ptr<MainVEK> w = linked_window(lister, device);
        QVERIFY(w);

        QCOMPARE(w->read_device_clock(), ok);
        Ui_MainVEK *ui = w->form();
        if (ok) {
            QCOMPARE(ui->timeEdit_hh_current_main->time(), QTime(7, 5));
            QCOMPARE(ui->dateEdit_current_main->date(), QDate(2016, 4, 6));
            QCOMPARE(QTime(w->clock_hours, w->clock_minutes, w->clock_seconds), QTime(7, 5, 9));
            QVERIFY(w->clock_timer->isActive());
        } else {
            // No time: the clock stops and shows nothing.
            QVERIFY(!w->clock_timer->isActive());
            QVERIFY(ui->timeEdit_hh_current_main->text().trimmed().isEmpty());
            // The date goes back to this fixed day although the device holds 2016/04/06.
            QCOMPARE(ui->dateEdit_current_main->date(), QDate(2009, 1, 1));
        }
    }
};

VEK_TEST_MAIN(TestClockAnswer)
#include "tst_clock_answer.moc"
