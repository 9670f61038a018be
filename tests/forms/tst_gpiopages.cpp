// GPIO, ADC, SMS, watchdog and CSD pages of the main form: the value lists and
// ranges that the device transfer relies on, the GPIO function boxes that the
// main window fills, and the stacking of the GPIO line pages.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Reads the item texts in index order, so comparing the result with an expected list checks the
// order and the count as well as the words. An empty box gives an empty list.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Both ends of the loop are included: the texts "0" to "14", fifteen of them, each equal to its
// own index in the box.
QStringList phoneGroups()
{
    QStringList groups;
    for (int i = 0; i <= 14; ++i)
        groups << QString::number(i);
    return groups;
}

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject
{
public:
    int presses = 0;
    // Installed as an event filter, this sees an event before the watched widget does. Returning
    // false passes it on, so the widget still reacts to the click as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// Object names looked up with findChild(), so a renamed widget in the form fails the test at run
// time, not at compile time.
const char *const functionBoxes[] = {
    "comboBox_setting_for_input_gpio1",  "comboBox_setting_for_input_gpio2",  "comboBox_setting_for_output_gpio1",
    "comboBox_setting_for_output_gpio2", "comboBox_setting_for_output_gpio3",
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// its namesake. Every test sets up its own form on a fresh QMainWindow, so no state passes from
// one to another and their order does not matter.
class TestGpioPages : public QObject
{
    Q_OBJECT

private slots:
    void valueLists_data();
    void valueLists();
    void ranges_data();
    void ranges();
    void textLengths();
    void functionBoxesAreLeftToTheMainWindow();
    void directionRowsTakeClicksOverTheInOutStack_data();
    void directionRowsTakeClicksOverTheInOutStack();
    void dailyTimerTextsShapeTheDeviceTime();
};

// Each row pairs a combo box's object name with its full item list in index order. Swapping two
// entries here is a different expectation, not a cosmetic change.
void TestGpioPages::valueLists_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");

    const QStringList direction = {"In", "Out"};
    const QStringList invert = {"Invert", "Normal"};
    const QStringList saveState = {"Enabled", "Disabled"};
    const QStringList trigger = {"Trigger", "Puls"};
    for (int n = 1; n <= 2; ++n) {
        const QString g = QString::number(n);
        QTest::newRow(qPrintable("direction " + g)) << "comboBox_directoin_gpio" + g << direction;
        QTest::newRow(qPrintable("pull " + g)) << "comboBox_pull_up_gpio" + g << QStringList{"Up", "Down"};
        QTest::newRow(qPrintable("server " + g)) << "comboBox_choice_server_gpio" + g
                                                 << QStringList{"OFF", "Server 1", "Server 2", "Server 3", "Server 4"};
        QTest::newRow(qPrintable("server mode " + g)) << "comboBox_choice_server_gpio" + g + "_for_server"
                                                      << QStringList{"OFF", "uFN brindoval"};
        QTest::newRow(qPrintable("sms group " + g)) << "comboBox_phone_gpoup_gpio" + g << phoneGroups();
    }
    QTest::newRow("direction 3") << "comboBox_directoin_gpio3" << QStringList{"Out"};
    for (int n = 1; n <= 3; ++n) {
        const QString g = QString::number(n);
        QTest::newRow(qPrintable("invert " + g)) << "comboBox_invert_gpio" + g << invert;
        QTest::newRow(qPrintable("save state " + g)) << "comboBox_save_the_state_gpio" + g << saveState;
        QTest::newRow(qPrintable("trigger " + g)) << "comboBox_trigg_imp_gpio" + g << trigger;
    }
    QTest::newRow("adc send mode") << "comboBox_send_to_server_adc" << QStringList{"Change state", "Period"};
    QTest::newRow("reboot group") << "comboBox_phone_gpoup_reboot_module" << phoneGroups();
    QTest::newRow("csd group") << "comboBox_phone_gpoup_csd" << phoneGroups();
    // The index is the position in the +CBST speed table that the transfer maps.
    QTest::newRow("bearer service") << "comboBox_select_bearer_service_type"
                                    << QStringList{"Automatic Speed Selection", "2400 bps (V.22bis)",
                                                   "4800 bps (V.32)",           "9600 bps (V.32)",
                                                   "14400 bps (V.34)",          "2400 bps (V.110)",
                                                   "4800 bps (V.110)",          "9600 bps (V.110)",
                                                   "14400 bps (V.110)"};
}

// Checks a list twice: as setupUi() leaves it and after retranslateUi() has run over a box whose
// last item was selected.
void TestGpioPages::valueLists()
{
    QFETCH(QString, box);
    QFETCH(QStringList, items);

    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    auto *combo = host.findChild<QComboBox *>(box);
    QVERIFY(combo);
    QCOMPARE(itemsOf(combo), items);
    QCOMPARE(combo->currentIndex(), 0);

    // A language switch rebuilds the list and falls back to the first item.
    combo->setCurrentIndex(combo->count() - 1);
    // The slot is connected after the last item has been selected, so only changes made by
    // retranslateUi() are counted. With a single item, as for direction 3, the index is 0 before
    // and after; a count above zero then shows that it left 0 in between.
    int changes = 0;
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), [&changes](int) { ++changes; });
    ui.retranslateUi(&host);
    QCOMPARE(itemsOf(combo), items);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(changes > 0);
}

// Each row gives a spin box's object name with its inclusive limits; the minimum is also the value
// expected on a fresh form.
void TestGpioPages::ranges_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    for (int n = 1; n <= 2; ++n)
        QTest::newRow(qPrintable(QString("pulse counter %1").arg(n))) << QString("spinBox_count_gpio%1").arg(n) << 10 << 1000;
    for (int n = 1; n <= 3; ++n) {
        QTest::newRow(qPrintable(QString("pulse length %1").arg(n))) << QString("spinBox_pulse_sec_gpio%1").arg(n) << 1 << 255;
        QTest::newRow(qPrintable(QString("data absence %1").arg(n)))
            << QString("spinBox_active_channel_gpio%1").arg(n) << 1 << 600;
    }
    QTest::newRow("adc step mV") << "spinBox_measurement_step_mv_adc" << 1 << 40000;
    QTest::newRow("adc step mA") << "spinBox_measurement_step_ma_adc" << 1 << 1000;
    // Hours, minutes and seconds are separate boxes, so together they reach at most 99 h 59 min 59
    // s.
    QTest::newRow("adc period hours") << "spinBox_measurement_period_hh_adc" << 0 << 99;
    QTest::newRow("adc period minutes") << "spinBox_measurement_period_mm_adc" << 0 << 59;
    QTest::newRow("adc period seconds") << "spinBox_measurement_period_ss_adc" << 0 << 59;
    QTest::newRow("adc send period") << "spinBox_send_period" << 1 << 150;
    QTest::newRow("sms retry") << "spinBox_time_out_sms_again" << 0 << 255;
    QTest::newRow("sms counter") << "spinBox_counter_value" << 0 << 10000;
    QTest::newRow("interval timer") << "spinBox_time_out_interval_timer" << 0 << 255;
}

void TestGpioPages::ranges()
{
    QFETCH(QString, spin);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    auto *box = host.findChild<QSpinBox *>(spin);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), minimum);
    // The transfer writes the shown text as the value: plain decimal digits.
    box->setValue(maximum);
    // The comparison rules out a prefix, a suffix or a group separator: 40000 has to show as
    // "40000", not "40,000".
    QCOMPARE(box->text(), QString::number(maximum));
    // QSpinBox pulls a value outside its range back to the nearest limit. For the range 10 to
    // 1000, setting 1001 leaves 1000 and setting 9 leaves 10.
    box->setValue(maximum + 1);
    QCOMPARE(box->value(), maximum);
    box->setValue(minimum - 1);
    QCOMPARE(box->value(), minimum);
}

void TestGpioPages::textLengths()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    const QList<QPair<QLineEdit *, int>> edits = {
        {ui.lineEdit_text_sms_gpio1, 20},     {ui.lineEdit_text_sms_gpio2, 20}, {ui.lineEdit_count_gpio1, 40},
        {ui.lineEdit_count_gpio2, 40},        {ui.lineEdit_sms_password, 4},
        {ui.lineEdit_name_device_out_sms_2, 30},
    };
    for (const auto &edit : edits) {
        // setText() cuts the text to the edit's maximum length: 25 sevens put into an edit limited
        // to 20 leave 20. It also works on read-only edits, which refuse only the user's typing.
        edit.first->setText(QString(edit.second + 5, QLatin1Char('7')));
        QCOMPARE(edit.first->text().size(), edit.second);
    }
    // The password mode changes only what is displayed; text() still returns the real characters,
    // so the length check above holds for this edit too.
    QCOMPARE(ui.lineEdit_sms_password->echoMode(), QLineEdit::Password);
    QVERIFY(ui.lineEdit_count_gpio1->isReadOnly());
    QVERIFY(ui.lineEdit_count_gpio2->isReadOnly());
}

// These boxes must come out of setupUi() empty and keep whatever is put into them later, because a
// retranslation that touched them would lose the main window's items and the selection.
void TestGpioPages::functionBoxesAreLeftToTheMainWindow()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QList<QComboBox *> boxes;
    for (const char *name : functionBoxes) {
        auto *box = host.findChild<QComboBox *>(name);
        QVERIFY2(box, name);
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!ui.refilledComboBoxes().contains(box));
        box->addItems({"first", "second", "third"});
        // The last item is selected, not the first, so that a fall back to index 0 would show up
        // in the checks below.
        box->setCurrentIndex(2);
        boxes << box;
    }
    // The second round catches a retranslation that leaves the boxes alone once but not when it is
    // repeated.
    for (int round = 0; round < 2; ++round) {
        ui.retranslateUi(&host);
        for (QComboBox *box : boxes) {
            QCOMPARE(itemsOf(box), QStringList({"first", "second", "third"}));
            QCOMPARE(box->currentIndex(), 2);
        }
    }
}

// Covers both lines with both pages of the in/out stack, four rows in all. The page values are
// used directly as stack indexes.
void TestGpioPages::directionRowsTakeClicksOverTheInOutStack_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("inOutPage");
    for (int line = 1; line <= 2; ++line) {
        QTest::newRow(qPrintable(QString("gpio%1 input").arg(line))) << line << 0;
        QTest::newRow(qPrintable(QString("gpio%1 output").arg(line))) << line << 1;
    }
}

void TestGpioPages::directionRowsTakeClicksOverTheInOutStack()
{
    QFETCH(int, line);
    QFETCH(int, inOutPage);

    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    ui.stackedWidget_general_button_panel->setCurrentIndex(1);
    ui.stackedWidget_setting_fon->setCurrentIndex(1);
    ui.stackedWidget_general->setCurrentIndex(3);
    ui.stackedWidget_gpio->setCurrentIndex(line - 1);
    (line == 1 ? ui.stackedWidget_gpio1 : ui.stackedWidget_gpio2)->setCurrentIndex(inOutPage);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QString g = QString::number(line);
    const QStringList rows = {"comboBox_directoin_gpio" + g, "comboBox_invert_gpio" + g};
    for (const QString &name : rows) {
        auto *box = host.findChild<QComboBox *>(name);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // childAt() and the click on the window both take positions relative to the host, so the
        // centre is converted from the box's own coordinates.
        const QPoint centre = box->mapTo(&host, box->rect().center());
        // childAt() returns the innermost visible widget at the point, or null if there is none. A
        // child of the box therefore counts as a hit too, while null fails the check and is
        // reported as "nothing".
        QWidget *hit = host.childAt(centre);
        QVERIFY2(hit == box || box->isAncestorOf(hit),
                 qPrintable(name + " is covered by " + (hit ? hit->objectName() : QString("nothing"))));

        // A real click, routed by position through the window, reaches the box.
        PressCounter counter;
        box->installEventFilter(&counter);
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // A press can open the box's list, and an open popup would take the next click, so it is
        // closed before the next row is tried.
        box->hidePopup();
        box->removeEventFilter(&counter);
        QVERIFY2(counter.presses > 0, qPrintable(name));
    }
}

void TestGpioPages::dailyTimerTextsShapeTheDeviceTime()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    ui.retranslateUi(&host);
    // The watchdog write sends hour text ":" minute text: "7:05", not "07:5".
    ui.timeEdit_hh_daily_timer->setTime(QTime(7, 5));
    // Both edits receive the same full time and each shows only its own part: for 7:05 the hour
    // has no leading zero and the minute keeps its one.
    ui.timeEdit_mm_daily_timer->setTime(QTime(7, 5));
    QCOMPARE(ui.timeEdit_hh_daily_timer->text(), QString("7"));
    QCOMPARE(ui.timeEdit_mm_daily_timer->text(), QString("05"));
    ui.timeEdit_hh_daily_timer->setTime(QTime(23, 59));
    QCOMPARE(ui.timeEdit_hh_daily_timer->text(), QString("23"));
}

// The test class is declared in a .cpp file, so the moc output included below has to follow it to
// supply the code behind Q_OBJECT.
VEK_TEST_MAIN(TestGpioPages)
#include "tst_gpiopages.moc"
