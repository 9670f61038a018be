// The wait-mode pages: the value lists, display formats, ranges and stacking
// that the device transfer and the settings file rely on without noticing when
// they drift.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTranslator>

#include "forms/ui_mainvek.h"
#include "support/markingtranslator.h"
#include "support/testsupport.h"

namespace {

// The values carry no order. rowWidget handles each of them in two switches without a default, so
// a new kind needs a case in both.
enum class Kind { Check, Day, Hour, Colon, Minute };

// Object name of one widget of a wake-up row; only row 1 of server 1 carries
// the short names.
QString rowWidget(Kind kind, int server, int row)
{
    // This case comes before the general pattern because the pattern would give
    // timeEdit_hh_wake_up1_server1, a name the form does not have. The check box and day names
    // equal what the pattern yields; the hour, colon and minute names differ from it.
    if (server == 1 && row == 1) {
        switch (kind) {
        case Kind::Check: return "checkBox_time1_server1";
        case Kind::Day: return "comboBox_time1_server1";
        case Kind::Hour: return "timeEdit_hh_wake_up";
        case Kind::Colon: return "label_device_to_point_wake_up";
        case Kind::Minute: return "timeEdit_mm_wake_up";
        }
    }
    // The row number comes first, then the server: row 3 of server 2 gives "3_server2", so its
    // hour edit is timeEdit_hh_wake_up3_server2.
    const QString suffix = QString("%1_server%2").arg(row).arg(server);
    switch (kind) {
    case Kind::Check: return "checkBox_time" + suffix;
    case Kind::Day: return "comboBox_time" + suffix;
    case Kind::Hour: return "timeEdit_hh_wake_up" + suffix;
    case Kind::Colon: return "label_device_to_point_wake_up" + suffix;
    case Kind::Minute: return "timeEdit_mm_wake_up" + suffix;
    }
    // Reached only with a value outside the enum. A null name makes findChild match by type alone,
    // so a caller would get an arbitrary widget instead of null.
    return QString();
}

// The expected day list in index order: "Every day" at 0, the weekdays at 1 to 7, then the days of
// the month from 8 on, 1 + 7 + 31 = 39 items. The texts are compared exactly with those of the
// form, so both must change together.
QStringList dayList()
{
    QStringList days = {"Every day", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sanday"};
    for (int d = 1; d <= 31; ++d)
        days << QString::number(d);
    return days;
}

// Fifteen items, 0 to 14, whose text equals their index; code can therefore use either one as the
// group number.
QStringList groupList()
{
    QStringList groups;
    for (int g = 0; g <= 14; ++g)
        groups << QString::number(g);
    return groups;
}

// Reads the items by index and leaves the current selection alone, so a test can still check
// currentIndex afterwards.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Lists the boxes server by server with five rows each, so entry i belongs to server i / 5 + 1 and
// row i % 5 + 1. A name that is not found adds a null entry and the size stays 20, which is why
// checking the size alone proves nothing.
QList<QComboBox *> dayBoxes(const QMainWindow &host)
{
    QList<QComboBox *> boxes;
    for (int server = 1; server <= 4; ++server)
        for (int row = 1; row <= 5; ++row)
            boxes << host.findChild<QComboBox *>(rowWidget(Kind::Day, server, row));
    return boxes;
}

// Two boxes per server, the plain name followed by the one ending in _wu. A missing box becomes a
// null entry here too, so callers test each pointer.
QList<QComboBox *> groupBoxes(const QMainWindow &host)
{
    QList<QComboBox *> boxes;
    for (int server = 1; server <= 4; ++server) {
        boxes << host.findChild<QComboBox *>(QString("comboBox_phone_gpoup_ring_server%1").arg(server));
        boxes << host.findChild<QComboBox *>(QString("comboBox_phone_gpoup_ring_server%1_wu").arg(server));
    }
    return boxes;
}

// Position of a widget among its siblings, bottom (0) to top.
int stackPosition(const QWidget *w)
{
    // Qt paints siblings in the order of the parent's child list, and raise() and lower() move a
    // widget within it. The list can also hold objects that are not widgets, so the number means
    // something only when compared with that of a sibling. The widget must have a parent.
    return w->parentWidget()->children().indexOf(const_cast<QWidget *>(w));
}

} // namespace

// Each slot builds its own host and form, so no widget state passes from one test to the next and
// their order does not matter. The host owns the widgets; the ui object only points to them.
class TestWaitPages : public QObject
{
    Q_OBJECT

private slots:
    void scheduleRowsAreFoundByTheirNames();
    void dayListsHoldEveryDayOfWeekAndMonth();
    void phoneGroupListsIndexIsTheGroup();
    void retranslationRefillsTheListsAndResetsThem();
    void timeEditsShowHourAndTwoDigitMinutes();
    void valueRangesAndLengths();
    void radioButtonsFormOneExclusivePair();
    void initialPagesAndStates();
    void retranslationEmptiesInfoLabelsButKeepsTheCodeWord();
    void stackingOfThePage();
};

// Searches the whole host by name and then checks the parent, so a row placed on another server's
// page fails even though its name is right.
void TestWaitPages::scheduleRowsAreFoundByTheirNames()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QStackedWidget *servers = ui.stackedWidget_shedule_servers;
    QCOMPARE(servers->count(), 4);
    QCOMPARE(servers->widget(0)->objectName(), QString("stackedWidget_shedulet_server1"));
    for (int server = 1; server <= 4; ++server) {
        QWidget *page = servers->widget(server - 1);
        for (int row = 1; row <= 5; ++row) {
            // findChild asks for the exact kind of widget, so a right name on a wrong type gives
            // null. The results are kept as QWidget pointers so that one loop can check all five.
            QWidget *check = host.findChild<QCheckBox *>(rowWidget(Kind::Check, server, row));
            QWidget *day = host.findChild<QComboBox *>(rowWidget(Kind::Day, server, row));
            QWidget *hour = host.findChild<QTimeEdit *>(rowWidget(Kind::Hour, server, row));
            QWidget *colon = host.findChild<QLabel *>(rowWidget(Kind::Colon, server, row));
            QWidget *minute = host.findChild<QTimeEdit *>(rowWidget(Kind::Minute, server, row));
            // The check box must stay first: its null test then runs before check->y() is read for
            // the alignment below.
            for (QWidget *w : {check, day, hour, colon, minute}) {
                QVERIFY2(w, qPrintable(QString("server %1 row %2").arg(server).arg(row)));
                // The shared parent also makes the y() values below comparable, since they are
                // relative to the parent.
                QCOMPARE(w->parentWidget(), page);
                // One row lies on one line, so the transfer and the user agree on
                // which time a row is.
                QVERIFY(qAbs(w->y() - check->y()) <= 1);
            }
            QCOMPARE(qobject_cast<QCheckBox *>(check)->text(), QString("Time %1:").arg(row));
        }
        // Five rows of five widgets make 25, so the page holds nothing else. The null name matches
        // every widget, and the direct-children option leaves out inner parts such as the line
        // edit inside a time edit.
        QCOMPARE(page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 25);
    }
    // No long name exists for server 1's first row.
    QVERIFY(!host.findChild<QObject *>("timeEdit_hh_wake_up1_server1"));
    // Searched as QObject, so the name would be noticed on an object of whatever type.
    QVERIFY(!host.findChild<QObject *>("timeEdit_mm_wake_up1_server1"));
    QVERIFY(!host.findChild<QObject *>("label_device_to_point_wake_up1_server1"));
}

void TestWaitPages::dayListsHoldEveryDayOfWeekAndMonth()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    const QStringList days = dayList();
    // Guards the expected list itself before the form is measured against it.
    QCOMPARE(days.size(), 39);
    const auto boxes = dayBoxes(host);
    QCOMPARE(boxes.size(), 20);
    for (int i = 0; i < boxes.size(); ++i) {
        QComboBox *box = boxes.at(i);
        QVERIFY(box);
        QCOMPARE(itemsOf(box), days);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(7), QString("Sanday"));
        // Day of the month n sits at index n + 7.
        QCOMPARE(box->findText("31"), 38);
        QVERIFY(ui.refilledComboBoxes().contains(box));
        // Servers 3 and 4 show their days in normal weight, 1 and 2 in bold.
        const int server = i / 5 + 1;
        // Relies on the order dayBoxes gives: i = 9 is server 2 and must be bold, i = 10 is server
        // 3 and must not be.
        QCOMPARE(box->font().bold(), server <= 2);
    }
}

void TestWaitPages::phoneGroupListsIndexIsTheGroup()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    const auto boxes = groupBoxes(host);
    QCOMPARE(boxes.size(), 8);
    for (QComboBox *box : boxes) {
        QVERIFY(box);
        QCOMPARE(itemsOf(box), groupList());
        QCOMPARE(box->currentIndex(), 0);
        // A disabled box still accepts setCurrentIndex from code, so the next lines work without
        // enabling it.
        QVERIFY(!box->isEnabled());
        box->setCurrentIndex(11);
        QCOMPARE(box->currentText(), QString("11"));
    }
}

// Moves every list off its first item, retranslates once with marked texts and then twice in the
// source language, checking content and selection. Callers that retranslate must therefore save
// and restore the chosen items themselves.
void TestWaitPages::retranslationRefillsTheListsAndResetsThem()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    const auto days = dayBoxes(host);
    const auto groups = groupBoxes(host);
    // Both kinds of list go to their last item, 38 and 14. Left at 0, they would pass the reset
    // check even if nothing had been reset.
    for (QComboBox *box : days)
        box->setCurrentIndex(38);
    for (QComboBox *box : groups)
        box->setCurrentIndex(14);

    // Every item passes through the translation.
    MarkingTranslator marker;
    // A translator applies to the whole application, so it is taken out right after retranslateUi;
    // otherwise later texts, and later tests, would be marked as well.
    QCoreApplication::installTranslator(&marker);
    ui.retranslateUi(&host);
    QCoreApplication::removeTranslator(&marker);
    for (QComboBox *box : days) {
        // The exact count shows that the refill replaces the old items; appending would give 78.
        QCOMPARE(box->count(), 39);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(0), QString("<Every day>"));
        QCOMPARE(box->itemText(7), QString("<Sanday>"));
        QCOMPARE(box->itemText(38), QString("<31>"));
    }
    for (QComboBox *box : groups) {
        QCOMPARE(box->count(), 15);
        QCOMPARE(box->itemText(14), QString("<14>"));
    }
    QCOMPARE(ui.pushButton_wait_shedule->text(), QString("<Shedule>"));
    // The display format is a translated string too, so a translation that alters it changes how
    // the hour is shown.
    QCOMPARE(ui.timeEdit_hh_wake_up->displayFormat(), QString("<H>"));

    // Twice in a row, back in the source language: full lists, item 0.
    for (int pass = 0; pass < 2; ++pass) {
        // Index 8 is day 1 of the month. The selection is moved again in each pass so that every
        // retranslation has something to reset.
        for (QComboBox *box : days)
            box->setCurrentIndex(8);
        for (QComboBox *box : groups)
            box->setCurrentIndex(3);
        ui.retranslateUi(&host);
        for (QComboBox *box : days) {
            QCOMPARE(itemsOf(box), dayList());
            QCOMPARE(box->currentIndex(), 0);
        }
        for (QComboBox *box : groups) {
            QCOMPARE(itemsOf(box), groupList());
            QCOMPARE(box->currentIndex(), 0);
        }
    }
}

// Each edit holds a full time but displays one part of it, so both edits of a row can be given the
// same value and show different text.
void TestWaitPages::timeEditsShowHourAndTwoDigitMinutes()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    int edits = 0;
    for (int server = 1; server <= 4; ++server) {
        for (int row = 1; row <= 5; ++row) {
            auto *hour = host.findChild<QTimeEdit *>(rowWidget(Kind::Hour, server, row));
            auto *minute = host.findChild<QTimeEdit *>(rowWidget(Kind::Minute, server, row));
            QVERIFY(hour && minute);
            edits += 2;
            QCOMPARE(hour->displayFormat(), QString("H"));
            QCOMPARE(minute->displayFormat(), QString("mm"));
            QCOMPARE(hour->text(), QString("0"));
            QCOMPARE(minute->text(), QString("00"));
            QCOMPARE(hour->minimumTime(), QTime(0, 0));
            QCOMPARE(hour->maximumTime(), QTime(23, 59, 59, 999));
            // Without wrapping, stepping up from 23 stops there instead of going round to 0.
            QVERIFY(!hour->wrapping());
            // With 7:05 the hour edit shows "7" without a leading zero and the minute edit shows
            // "05" with one.
            hour->setTime(QTime(7, 5));
            minute->setTime(QTime(7, 5));
            QCOMPARE(hour->text(), QString("7"));
            QCOMPARE(minute->text(), QString("05"));
        }
    }
    // Four servers, five rows, two edits each.
    QCOMPARE(edits, 40);

    // The formats survive a retranslation and the times are kept.
    ui.retranslateUi(&host);
    // The last row still holds the 7:05 set in the loop, so "05" shows that its time outlived the
    // retranslation.
    QCOMPARE(ui.timeEdit_hh_wake_up5_server4->displayFormat(), QString("H"));
    QCOMPARE(ui.timeEdit_mm_wake_up5_server4->text(), QString("05"));

    // Out-of-range values typed by the user are refused.
    ui.timeEdit_hh_wake_up->setEnabled(true);
    // The edits must be enabled and their page visible before they can take focus and keys; the
    // form starts with another page in front.
    ui.timeEdit_mm_wake_up->setEnabled(true);
    ui.timeEdit_hh_wake_up->setTime(QTime(0, 0));
    ui.timeEdit_mm_wake_up->setTime(QTime(0, 0));
    host.show();
    ui.stackedWidget_wait->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (QTimeEdit *edit : {ui.timeEdit_hh_wake_up, ui.timeEdit_mm_wake_up}) {
        edit->setFocus();
        // With everything selected, the typed digits replace the old text instead of being
        // inserted next to it.
        edit->selectAll();
        QTest::keyClicks(edit, edit == ui.timeEdit_hh_wake_up ? "24" : "60");
        // Makes the edit parse what was typed at once, as it otherwise would on losing focus. The
        // checks leave open which value results, as long as it is in range and not the typed text.
        edit->interpretText();
        QVERIFY2(edit->time().hour() <= 23 && edit->time().minute() <= 59, qPrintable(edit->text()));
        QVERIFY(edit->text() != "24" && edit->text() != "60");
    }
}

// Steps one past each end of every spin box and expects the nearest limit back, for instance 256
// becomes 255 and -1 becomes 0.
void TestWaitPages::valueRangesAndLengths()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    struct Range { QSpinBox *box; int max; };
    const Range ranges[] = {
        {ui.spinBox_hh_wake_up_period, 1000},
        {ui.spinBox_hh_max_time_work, 1000},
        {ui.spinBox_mm_wake_up_period, 59},
        {ui.spinBox_mm_max_time_work, 59},
        {ui.spinBox_interval_sleep_data, 255},
    };
    for (const Range &r : ranges) {
        QCOMPARE(r.box->minimum(), 0);
        QCOMPARE(r.box->maximum(), r.max);
        QCOMPARE(r.box->value(), 0);
        // The transfer writes the text: plain decimal digits, nothing more.
        r.box->setValue(r.max + 1);
        QCOMPARE(r.box->value(), r.max);
        // The text must equal the bare number, so a prefix, a suffix or a thousands separator in
        // 1000 would fail here.
        QCOMPARE(r.box->text(), QString::number(r.max));
        r.box->setValue(-1);
        QCOMPARE(r.box->value(), 0);
    }

    QCOMPARE(ui.lineEdit_code_word->maxLength(), 128);
    QCOMPARE(ui.lineEdit_code_word->echoMode(), QLineEdit::Normal);
    // setText cuts at maxLength, so 200 characters leave 128.
    ui.lineEdit_code_word->setText(QString(200, QChar('w')));
    QCOMPARE(ui.lineEdit_code_word->text().size(), 128);
}

void TestWaitPages::radioButtonsFormOneExclusivePair()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QRadioButton *period = ui.radioButton_wake_up_period;
    QRadioButton *timer = ui.radioButton_wake_up_at_timer;
    QVERIFY(timer->isChecked());
    QVERIFY(!period->isChecked());
    // click() does nothing on a disabled button, so both are enabled first. It is used instead of
    // setChecked because it follows the path of a real user click.
    period->setEnabled(true);
    timer->setEnabled(true);
    period->click();
    QVERIFY(period->isChecked());
    QVERIFY(!timer->isChecked());
    timer->click();
    QVERIFY(timer->isChecked());
    QVERIFY(!period->isChecked());
    // Clicking the checked one leaves one checked.
    timer->click();
    QVERIFY(timer->isChecked());
}

void TestWaitPages::initialPagesAndStates()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QCOMPARE(ui.stackedWidget_wait->count(), 5);
    QCOMPARE(ui.stackedWidget_wait->currentIndex(), 4);
    // Ties index 4 to the GPIO page by pointer, so a reordering of the pages is noticed even if
    // their number stays the same.
    QCOMPARE(ui.stackedWidget_wait->currentWidget(), ui.stackedWidget_GPIO_page);
    QCOMPARE(ui.stackedWidget_shedule_servers->currentIndex(), 0);
    QCOMPARE(ui.stackedWidget_wait_call->currentIndex(), 0);
    QCOMPARE(ui.stackedWidget_wait_call->count(), 4);

    QCOMPARE(ui.lineEdit_code_word->text(), QString());
    QVERIFY(!ui.lineEdit_code_word->isEnabled());
    // isEnabled() also takes the ancestors into account, so a true result means that the pages
    // around the widget are enabled as well.
    QVERIFY(ui.checkBox_schedule_on->isEnabled() && !ui.checkBox_schedule_on->isChecked());
    QVERIFY(ui.spinBox_hh_max_time_work->isEnabled());
    QVERIFY(!ui.spinBox_hh_wake_up_period->isEnabled());
    QVERIFY(!ui.pushButton_shedule_server1->isEnabled());
    for (int server = 1; server <= 4; ++server) {
        for (int row = 1; row <= 5; ++row) {
            auto *check = host.findChild<QCheckBox *>(rowWidget(Kind::Check, server, row));
            // In each row only the check box starts usable; its day and hour stay disabled until
            // something enables them.
            QVERIFY(check->isEnabled() && !check->isChecked());
            QVERIFY(!host.findChild<QWidget *>(rowWidget(Kind::Day, server, row))->isEnabled());
            QVERIFY(!host.findChild<QWidget *>(rowWidget(Kind::Hour, server, row))->isEnabled());
        }
    }
    // Only the server-1 boxes of the GPIO page can be used at first.
    for (int line = 1; line <= 2; ++line) {
        for (int server = 1; server <= 4; ++server) {
            auto *box = host.findChild<QCheckBox *>(QString("checkBox_server%1_gpio%2_up").arg(server).arg(line));
            QVERIFY(box);
            QCOMPARE(box->isEnabled(), server == 1);
            QVERIFY(!box->isChecked());
        }
    }
    const QStringList callButtons = {"Server1", "Server2", "Server3", "Server4"};
    QCOMPARE(ui.pushButton_wait_call_server1->text(), callButtons.at(0));
    QCOMPARE(ui.pushButton_wait_call_server4->text(), callButtons.at(3));
    QVERIFY(ui.groupBox_wait_mode_gpio1->title().isEmpty());
    // The line break and the space before it belong to the source text, which is also the key for
    // its translation.
    QCOMPARE(ui.label_sleep_interval_data->text(), QString("Disconnect from GPRS \nafter data ended, min"));
}

// Texts set at run time on the info labels are lost on retranslation and have to be written again
// afterwards, while entered values stay.
void TestWaitPages::retranslationEmptiesInfoLabelsButKeepsTheCodeWord()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    // The labels get text first, since an empty label would pass the check without having been
    // cleared.
    ui.label_wait_info->setText("Wait mode");
    ui.label_wait_info_GPIO->setText("Attention!");
    ui.lineEdit_code_word->setText("sleep now");
    ui.spinBox_interval_sleep_data->setValue(17);
    ui.checkBox_code_word->setChecked(true);
    ui.timeEdit_hh_wake_up3_server2->setTime(QTime(13, 0));
    ui.retranslateUi(&host);
    QCOMPARE(ui.label_wait_info->text(), QString());
    QCOMPARE(ui.label_wait_info_GPIO->text(), QString());
    QCOMPARE(ui.lineEdit_code_word->text(), QString("sleep now"));
    QCOMPARE(ui.spinBox_interval_sleep_data->value(), 17);
    QVERIFY(ui.checkBox_code_word->isChecked());
    QCOMPARE(ui.timeEdit_hh_wake_up3_server2->text(), QString("13"));
}

void TestWaitPages::stackingOfThePage()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    // The wait stack lies over the bottom rows of the five menu buttons, so
    // the main window can lift the selected one above its frame like a tab.
    for (QPushButton *button : {ui.pushButton_wait_shedule, ui.pushButton_wait_call, ui.pushButton_wait_code_word,
                                ui.pushButton_wait_pause_data, ui.pushButton_wait_GPIO}) {
        // A lower position is painted first, so the stack covers the button wherever the two
        // overlap; the next check makes sure that they do.
        QVERIFY(stackPosition(button) < stackPosition(ui.stackedWidget_wait));
        QVERIFY(button->geometry().intersects(ui.stackedWidget_wait->geometry()));
    }
    // Likewise the server stack over the schedule server buttons.
    QVERIFY(stackPosition(ui.pushButton_shedule_server4) < stackPosition(ui.stackedWidget_shedule_servers));
    // Every colon label lies beneath the two time edits of its row.
    for (int server = 1; server <= 4; ++server) {
        for (int row = 1; row <= 5; ++row) {
            // If the label were above, its rectangle could cover the edge of a time edit and take
            // mouse clicks meant for it.
            const int colon = stackPosition(host.findChild<QWidget *>(rowWidget(Kind::Colon, server, row)));
            QVERIFY(colon < stackPosition(host.findChild<QWidget *>(rowWidget(Kind::Hour, server, row))));
            QVERIFY(colon < stackPosition(host.findChild<QWidget *>(rowWidget(Kind::Minute, server, row))));
        }
    }
    // The period's colon lies beneath both of its spin boxes.
    const int periodColon = stackPosition(ui.label_device_to_point_wake_up_period);
    QVERIFY(periodColon < stackPosition(ui.spinBox_hh_wake_up_period));
    QVERIFY(periodColon < stackPosition(ui.spinBox_mm_wake_up_period));
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
VEK_TEST_MAIN(TestWaitPages)
#include "tst_waitpages.moc"
