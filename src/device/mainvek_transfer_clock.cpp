// Settings transfer: device clock, RTC and counters.
// The device page shows the device's clock. It is read from the device when
// a device is connected and after every device read; in between a software
// clock keeps it running, so the device is not asked again. The page also
// writes the shown time to the device, and the write chain sets the device
// clock from the PC. The GPIO pulse counters and the SMS counter are read and
// reset here too.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "device/deviceclock.h"
#include "device/devicelink.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// Runs a software clock on the clock_ fields, which are loaded from the device's answers or the PC
// time, advanced by Real_time_out() and drawn by show_device_clock(). Reads from the device note
// the ring position, send a command, wait for "OK" and then parse the copied answer; writes need
// only the "OK". The button handlers check the link first and hold a DeviceLink::Operation while
// their steps run. When a clock read or PC synchronisation fails, the time half stops the clock,
// while the date half only puts a fixed date on display.
QByteArray two_digits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

} // namespace

// Minutes come before hours here, while QTime takes hours first; a call with the two swapped still
// compiles and shows 12:07 as 07:12.
void MainVEK::show_device_clock(int minutes, int hours, int day, int month, int year)
{
    const QTime time(hours, minutes, 0);
    // Both editors get the whole time, but write_rtc_time() takes the hour from the first and the
    // minute from the second.
    ui->timeEdit_hh_current_main->setTime(time);
    ui->timeEdit_mm_current_main->setTime(time);
    ui->dateEdit_current_main->setDate(QDate(year, month, day));
    clock_timer->stop();
    clock_timer->start(1000);
    clock_valid = true;
}

void MainVEK::Real_time_out()
{
    // Kept from before the tick to detect a new minute; testing for a difference also catches 59
    // going to 0.
    clock_prev_minute = clock_minutes;
    ClockFields clock;
    clock.hours = clock_hours;
    clock.minutes = clock_minutes;
    clock.seconds = clock_seconds;
    clock.day = clock_day;
    clock.month = clock_month;
    clock.year = clock_year;
    clock_tick(clock);
    clock_hours = clock.hours;
    clock_minutes = clock.minutes;
    clock_seconds = clock.seconds;
    clock_day = clock.day;
    clock_month = clock.month;
    clock_year = clock.year;
    // The seconds are counted but not shown: the display changes once a minute.
    if (clock_minutes != clock_prev_minute && clock_valid) {
        show_device_clock(clock_minutes, clock_hours, clock_day, clock_month, clock_year);
        // Pending events run inside this slot, and their handlers may change the clock fields, so
        // code added after this call must not rely on values read before it.
        QCoreApplication::processEvents();
    }
}

// Changes the editor only. The clock_ date fields keep their values, and the next
// show_device_clock() brings them back.
void MainVEK::set_device_date()
{
    ui->dateEdit_current_main->setDate(QDate(2009, 1, 1));
}

void MainVEK::stop_device_clock()
{
    clock_timer->stop();
    ui->timeEdit_hh_current_main->clear();
    ui->timeEdit_mm_current_main->clear();
    // The clock_ fields still hold the last time; this flag keeps a further tick from drawing it
    // again.
    clock_valid = false;
    set_device_date();
}

// A false result does not mean that nothing changed: when only the date request fails, the new
// time is already shown and running.
bool MainVEK::read_device_clock()
{
    clock_timer->stop();

    // One byte longer than the size given to query() and zeroed, so the text stays terminated even
    // when 100 bytes arrive.
    char answer[101] = {};
    int from = ring_write_index();
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    QByteArray time_text;
    if (!send_command("at$rtc?\r") || query(1000, answer, 100, from, "OK\r\n") != 0
        || !parse_rtc_time_answer(answer, int(sizeof answer), hours, minutes, seconds, time_text)) {
        stop_device_clock();
        return false;
    }
    clock_hours = hours;
    clock_minutes = minutes;
    clock_seconds = seconds;
    show_device_clock(clock_minutes, clock_hours, clock_day, clock_month, clock_year);

    // The parser gets the whole buffer, so without this wipe the tail of the time answer could
    // follow a shorter date answer.
    std::fill(answer, answer + sizeof answer, '\0');
    // Taken again, because a search from the old position would stop at the "OK" of the time
    // answer.
    from = ring_write_index();
    int year = 0;
    int month = 0;
    int day = 0;
    if (!send_command("at$rtc data?\r") || query(1000, answer, 100, from, "OK\r\n") != 0
        || !parse_rtc_date_answer(answer, int(sizeof answer), year, month, day)) {
        // The time keeps running with the old date fields.
        set_device_date();
        return false;
    }
    clock_year = year;
    clock_month = month;
    clock_day = day;
    show_device_clock(clock_minutes, clock_hours, clock_day, clock_month, clock_year);

    if (expect_service_mode()) {
        test_report->device_time += QString::fromLatin1(time_text);
        int end = 0;
        // A result of 1 means not found. The buffer holds the date answer by now, so the error
        // mark is looked for there and not in the time answer.
        if (find_in_buffer(answer, int(sizeof answer), "WRONG RTC!", &end, 0) != 1)
            test_report->device_time += QStringLiteral(", ") + tr("RTC ERROR!");
    }
    return true;
}

bool MainVEK::write_step_rtc()
{
    // An unticked box counts as success, so a caller does not take the skipped step for an error.
    if (!ui->checkBox_rtc_synchr->isChecked())
        return true;

    // One snapshot serves all six fields; separate calls for time and date could straddle midnight
    // and pair 23:59 with the following day.
    const QDateTime now = QDateTime::currentDateTime();
    clock_hours = now.time().hour();
    clock_minutes = now.time().minute();
    clock_seconds = now.time().second();
    clock_day = now.date().day();
    clock_month = now.date().month();
    clock_year = now.date().year();

    const QByteArray time_command = "at$rtc=" + two_digits(clock_hours) + ':' + two_digits(clock_minutes) + ':'
        + two_digits(clock_seconds) + '\r';
    if (!send_command(time_command.constData()) || !expect(1000, "OK\r\n")) {
        stop_device_clock();
        return false;
    }
    // For 7 March 2031 this gives "at$rtc data=2031/03/07": 2031 % 100 is 31, put behind the fixed
    // "20", which suits the years 2000 to 2099.
    const QByteArray date_command = "at$rtc data=20" + two_digits(clock_year % 100) + '/' + two_digits(clock_month)
        + '/' + two_digits(clock_day) + '\r';
    if (!send_command(date_command.constData()) || !expect(1000, "OK\r\n")) {
        // The device has already confirmed the time, so only the date display falls back.
        set_device_date();
        return false;
    }
    show_device_clock(clock_minutes, clock_hours, clock_day, clock_month, clock_year);
    return true;
}

bool MainVEK::write_rtc_time()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return false;
    }
    progress_bar->start(1, tr("Record time"));
    // The editor texts go out as displayed and the seconds are sent as 00, so 08 and 30 give
    // "at$rtc=08:30:00".
    const QByteArray command = "at$rtc=" + ui->timeEdit_hh_current_main->text().toLatin1() + ':'
        + ui->timeEdit_mm_current_main->text().toLatin1() + ":00\r";
    if (send_command(command.constData()) && expect(1000, "OK\r\n")) {
        progress_bar->set_value(1);
        progress_bar->stop();
        return true;
    }
    warning->show_message(warning_class::page_warning, tr("RTC error write"));
    progress_bar->reset_and_close();
    return false;
}

bool MainVEK::write_rtc_date()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return false;
    }
    progress_bar->start(1, tr("Record time"));
    const QDate date = ui->dateEdit_current_main->date();
    const QByteArray command = "at$rtc data=" + QByteArray::number(date.year()) + '/' + two_digits(date.month())
        + '/' + two_digits(date.day()) + '\r';
    if (send_command(command.constData()) && expect(1000, "OK\r\n")) {
        progress_bar->set_value(1);
        progress_bar->stop();
        return true;
    }
    warning->show_message(warning_class::page_warning, tr("RTC error write"));
    progress_bar->reset_and_close();
    return false;
}

void MainVEK::on_pushButton_write_sistem_rtc_clicked()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return;
    }
    DeviceLink::Operation operation(link);
    // Neither result stops the sequence: the date is sent even if the time failed, and the closing
    // read shows what the device really holds.
    write_rtc_time();
    write_rtc_date();
    read_device_clock();
}

bool MainVEK::read_counts_state()
{
    // Cleared first, so a failed read leaves blanks, not old counts. If only the second label is
    // missing, the first count stays shown although the result is false.
    ui->lineEdit_count_gpio1->clear();
    ui->lineEdit_count_gpio2->clear();
    char answer[101] = {};
    const int from = ring_write_index();
    if (!send_command("at$counts state?\r") || query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QByteArray count;
    if (!text_after_label(answer, int(sizeof answer), "Count 1: ", count))
        return false;
    ui->lineEdit_count_gpio1->setText(device_text(count));
    if (!text_after_label(answer, int(sizeof answer), "Count 2: ", count))
        return false;
    ui->lineEdit_count_gpio2->setText(device_text(count));
    return true;
}

void MainVEK::on_pushButton_reset_count_gpio1_clicked()
{
    // Returns without a warning, unlike the clock and SMS handlers; the linkButtonsChanged handler
    // disables this button when the link goes down.
    if (!connected())
        return;
    DeviceLink::Operation operation(link);
    // The counters are read back only after the confirmation, so the field shows the device's own
    // figure, not an assumed zero.
    if (send_command("at$count1 res\r") && expect(1000, "OK\r\n"))
        read_counts_state();
}

void MainVEK::on_pushButton_reset_count_gpio2_clicked()
{
    if (!connected())
        return;
    DeviceLink::Operation operation(link);
    if (send_command("at$count2 res\r") && expect(1000, "OK\r\n"))
        read_counts_state();
}

// Any failure leaves the spin box on its previous value, and QSpinBox limits a number outside its
// range to the nearest bound.
bool MainVEK::read_sms_counter_value()
{
    char answer[501] = {};
    const int from = ring_write_index();
    if (!send_command("at$sms counter value?\r") || query(1000, answer, 500, from, "OK\r\n") != 0)
        return false;
    int value = 0;
    if (!parse_sms_counter_answer(answer, int(sizeof answer), value))
        return false;
    ui->spinBox_counter_value->setValue(value);
    return true;
}

void MainVEK::on_pushButton_counter_reset_clicked()
{
    if (!connected()) {
        warning->show_message(warning_class::page_warning, tr("Device is not connected"));
        return;
    }
    DeviceLink::Operation operation(link);
    if (send_command("at$sms counter reset\r") && expect(1000, "OK\r\n")) {
        // A confirmed reset whose value cannot be read back gives the same message as a refused
        // one, so the message does not prove that the counter kept its value.
        if (!read_sms_counter_value())
            warning->show_message(warning_class::page_warning, tr("Error reset"));
        return;
    }
    warning->show_message(warning_class::page_warning, tr("Error reset"));
}
