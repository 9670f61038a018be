// Server, schedule and wait-mode form rules and the apply-all: work modes,
// reserve addresses that take the next server's place, enable boxes, schedule
// and call choices, GPIO wake-up boxes, and an apply-all that is repeatable and
// always marks the settings as changed.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Looks up a child by object name and class together, so a wrong name and a wrong class both end
// here. qFatal stops the whole test program instead of returning null, which is why callers use
// the result without a check.
template <class T> T *widget(MainVEK &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// Setting a combo box to the index it already has emits no signal, so the rules are run
// explicitly. The form is then up to date even when the mode was selected before.
void set_work_mode(MainVEK &w, int mode)
{
    w.form()->comboBox_work_mode->setCurrentIndex(mode);
    w.apply_form_rules();
}

// All servers in use and connections at fixed times: every per-server widget
// is available unless a rule takes it away.
void all_servers(MainVEK &w)
{
    Ui_MainVEK *ui = w.form();
    ui->checkBox_server2_enable->setChecked(true);
    ui->checkBox_server3_enabled->setChecked(true);
    ui->checkBox_server4_enabled->setChecked(true);
    ui->checkBox_schedule_on->setChecked(true);
    ui->radioButton_wake_up_at_timer->setChecked(true);
    // Must come last: the rules then run once over the boxes ticked above, in their final state.
    // Tests that need another starting state change it after this helper and run the rules again.
    set_work_mode(w, 0);
}

// What a rule can change on a widget.
QStringList snapshot(MainVEK &w)
{
    // The lines follow the order of findChildren, which walks the object tree. Two snapshots of
    // the same window can therefore be compared index by index, as long as no widget is created,
    // deleted or moved to another parent in between.
    QStringList lines;
    for (QWidget *x : w.findChildren<QWidget *>()) {
        // The object name is what identifies a line in a failed comparison, so a widget without
        // one is left out.
        if (x->objectName().isEmpty())
            continue;
        // isHidden tells whether the widget itself is hidden. The tests never show the window, so
        // isVisible would say nothing about the rules.
        QString line = x->objectName() + (x->isEnabled() ? " on" : " off") + (x->isHidden() ? " hidden" : "");
        // At most one branch applies, because these classes do not derive from one another. A
        // five-entry combo box at its third entry adds "2/5" and the entry's text; check boxes,
        // radio buttons and push buttons share the QAbstractButton branch. Other classes, such as
        // QLabel and QTimeEdit, contribute only their name, enabled state and hidden state.
        if (auto *c = qobject_cast<QComboBox *>(x))
            line += QString(" %1/%2 %3").arg(c->currentIndex()).arg(c->count()).arg(c->currentText());
        else if (auto *s = qobject_cast<QStackedWidget *>(x))
            line += QString(" page %1").arg(s->currentIndex());
        else if (auto *b = qobject_cast<QAbstractButton *>(x))
            line += " " + b->text() + (b->isChecked() ? " [x]" : " [ ]");
        else if (auto *e = qobject_cast<QLineEdit *>(x))
            line += " " + e->text();
        else if (auto *n = qobject_cast<QSpinBox *>(x))
            line += " " + QString::number(n->value());
        lines << line;
    }
    return lines;
}

} // namespace

// Each test function builds its own MainVEK, and Qt Test calls it once per row of the matching
// _data function, so no form state passes from one row to the next. Most checks come in two kinds:
// what a signal handler does alone after a click or selection, and what apply_form_rules makes of
// the same state.
class TestServerRules : public QObject
{
    Q_OBJECT

private slots:
    void workModes_data();
    void workModes();
    void reserveTakesNextServersPlace_data();
    void reserveTakesNextServersPlace();
    void enableBoxes_data();
    void enableBoxes();
    void uFnChoosesEncapsulationOrId();
    void scheduleModes();
    void scheduleRows_data();
    void scheduleRows();
    void callBoxes_data();
    void callBoxes();
    void gpioWakeUpFollowsDirection();
    void codeWord();
    void applyAllRepeatsAndMarksChange_data();
    void applyAllRepeatsAndMarksChange();
};

void TestServerRules::workModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("serversPage");
    // The page number is not the mode number: mode 0 expects page 1, mode 1 expects page 2 and
    // mode 2 expects page 0.
    QTest::newRow("client") << 0 << 1;
    QTest::newRow("server") << 1 << 2;
    QTest::newRow("CSD only") << 2 << 0;
}

void TestServerRules::workModes()
{
    QFETCH(int, mode);
    QFETCH(int, serversPage);
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    all_servers(w);
    // Start in a different mode so that the later selection is a real change and emits its signal.
    // Modes 0 and 2 start from 1, and mode 1 starts from 0.
    ui->comboBox_work_mode->setCurrentIndex(mode == 1 ? 0 : 1);
    // Pages other than 0 make the return to server 1 visible. They also differ from each other, so
    // a mix-up of the two stacks would fail. They are set after the starting mode, because
    // entering server mode moves both stacks to page 0.
    w.schedule_server_page(2);
    w.wait_call_server_page(3);
    w.settings_changed = false;
    // From here the test relies on the selection signal alone; apply_form_rules is not called
    // again.
    ui->comboBox_work_mode->setCurrentIndex(mode);
    QVERIFY(w.settings_changed);

    // Only mode 1 changes the per-server widgets. Mode 2 has its own settings page but is expected
    // to keep the same buttons and GPIO boxes as mode 0.
    const bool server = mode == 1;
    QCOMPARE(ui->stackedWidget_server_setting->currentIndex(), serversPage);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(widget<QPushButton>(w, QString("pushButton_shedule_server%1").arg(n))->isHidden(), server);
        QCOMPARE(widget<QPushButton>(w, QString("pushButton_wait_call_server%1").arg(n))->isHidden(), server);
    }
    for (int line = 1; line <= 2; ++line) {
        QCOMPARE(widget<QCheckBox>(w, QString("checkBox_server1_gpio%1_up").arg(line))->text(),
                 QString(server ? "Enabled" : "Server 1"));
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(widget<QCheckBox>(w, QString("checkBox_server%1_gpio%2_up").arg(n).arg(line))->isHidden(), server);
        QCOMPARE(widget<QStackedWidget>(w, QString("stackedWidget_auto_gpio%1").arg(line))->currentIndex(),
                 server ? 1 : 0);
    }
    // Server mode uses server 1's schedule and call pages only.
    QCOMPARE(ui->stackedWidget_shedule_servers->currentIndex(), server ? 0 : 2);
    // Modes 0 and 2 must leave the pages chosen above alone, so 2 and 3 are still expected there.
    QCOMPARE(ui->stackedWidget_wait_call->currentIndex(), server ? 0 : 3);
}

void TestServerRules::reserveTakesNextServersPlace_data()
{
    QTest::addColumn<QString>("reserve");
    QTest::addColumn<int>("replaced");
    // The server that owns the reserve address is always the one before the replaced server, which
    // the test uses to build the reserve widgets' names.
    QTest::newRow("server 1 reserve") << "checkBox_server1_reserv" << 2;
    QTest::newRow("server 3 reserve") << "checkBox_server3_reserv" << 4;
}

void TestServerRules::reserveTakesNextServersPlace()
{
    QFETCH(QString, reserve);
    QFETCH(int, replaced);
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    all_servers(w);
    // Stack pages count from 0 and servers from 1, so server 2 is on page 1 and server 4 on page
    // 3.
    const int page = replaced - 1;
    const QString n = QString::number(replaced);
    auto *server_button = widget<QPushButton>(w, "pushButton_server" + n);
    auto *schedule_button = widget<QPushButton>(w, "pushButton_shedule_server" + n);
    auto *call_button = widget<QPushButton>(w, "pushButton_wait_call_server" + n);
    auto *address = widget<QLineEdit>(w, "lineEdit_ip_server" + n);
    // These must be on beforehand, or the checks for disabled widgets below would pass without any
    // rule at work.
    QVERIFY(server_button->isEnabled() && schedule_button->isEnabled() && call_button->isEnabled());
    QVERIFY(address->isEnabled());
    // Put the three stacks on the page of the server about to be replaced, so that the expected
    // return to page 0 is a real move.
    w.server_menu_page(page);
    w.schedule_server_page(page);
    w.wait_call_server_page(page);
    // The replaced server's address widgets keep whatever state they had.
    address->setEnabled(false);

    // setChecked emits toggled but not clicked, so this is not a full user click; the test runs
    // the rules itself to bring the form up to date.
    widget<QCheckBox>(w, reserve)->setChecked(true);
    w.apply_form_rules();
    QVERIFY(!server_button->isEnabled());
    QVERIFY(!schedule_button->isEnabled());
    QVERIFY(!call_button->isEnabled());
    QCOMPARE(ui->stackedWidget_servers->currentIndex(), 0);
    QCOMPARE(ui->stackedWidget_shedule_servers->currentIndex(), 0);
    QCOMPARE(ui->stackedWidget_wait_call->currentIndex(), 0);
    QVERIFY(!widget<QCheckBox>(w, "checkBox_server" + n + "_gpio1_up")->isEnabled());
    QVERIFY(!widget<QCheckBox>(w, "checkBox_server" + n + "_gpio2_up")->isEnabled());
    // The address is off because the test switched it off above. The check shows that the rules do
    // not switch it back on while the reserve is in use.
    QVERIFY(!address->isEnabled());
    // With replaced = 4 this gives "3", so the widgets checked are lineEdit_ip_server3_reserv and
    // spinBox_port_server3_reserv.
    const QString reserve_of = QString::number(replaced - 1);
    QVERIFY(widget<QLineEdit>(w, "lineEdit_ip_server" + reserve_of + "_reserv")->isEnabled());
    QVERIFY(widget<QSpinBox>(w, "spinBox_port_server" + reserve_of + "_reserv")->isEnabled());
    // The other servers stay available.
    for (int other = 1; other <= 4; ++other) {
        if (other != replaced)
            QVERIFY(widget<QPushButton>(w, QString("pushButton_shedule_server%1").arg(other))->isEnabled());
    }

    widget<QCheckBox>(w, reserve)->setChecked(false);
    w.apply_form_rules();
    QVERIFY(server_button->isEnabled() && schedule_button->isEnabled() && call_button->isEnabled());
    // Releasing the reserve does set the address state again: the field that the test had disabled
    // by hand must come back on.
    QVERIFY(address->isEnabled());
    QVERIFY(widget<QCheckBox>(w, "checkBox_server" + n + "_gpio1_up")->isEnabled());
    QVERIFY(!widget<QLineEdit>(w, "lineEdit_ip_server" + reserve_of + "_reserv")->isEnabled());
}

void TestServerRules::enableBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("dependents");
    // These are name patterns, not names: arg() puts the server number in place of %1, so for
    // server 2 the first becomes checkBox_server2_uFN.
    const QStringList common = {"checkBox_server%1_uFN", "lineEdit_ip_server%1", "spinBox_port_server%1",
                                "label_ip_server%1", "stackedWidget_incaps_server%1",
                                "checkBox_server%1_add_start_message", "pushButton_shedule_server%1",
                                "pushButton_wait_call_server%1", "checkBox_server%1_gpio1_up",
                                "checkBox_server%1_gpio2_up"};
    QStringList s2, s3, s4;
    for (const QString &name : common) {
        s2 << name.arg(2);
        s3 << name.arg(3);
        s4 << name.arg(4);
    }
    // The reserve box of server 3 can only be used while server 3 is in use, so it joins that row
    // alone.
    s3 << "checkBox_server3_reserv";
    // The box names do not follow one pattern: server 2 ends in "enable", servers 3 and 4 in
    // "enabled". The rows therefore carry the full name instead of a number.
    QTest::newRow("server 2") << "checkBox_server2_enable" << s2;
    QTest::newRow("server 3") << "checkBox_server3_enabled" << s3;
    QTest::newRow("server 4") << "checkBox_server4_enabled" << s4;
}

void TestServerRules::enableBoxes()
{
    QFETCH(QString, box);
    QFETCH(QStringList, dependents);
    MainVEK w;
    all_servers(w);
    // all_servers leaves the box ticked, so starting with false makes both passes real changes and
    // the second one proves that the widgets come back.
    for (bool on : {false, true}) {
        widget<QCheckBox>(w, box)->setChecked(on);
        w.apply_form_rules();
        for (const QString &name : dependents)
            QVERIFY2(widget<QWidget>(w, name)->isEnabled() == on, qPrintable(name));
    }
}

void TestServerRules::uFnChoosesEncapsulationOrId()
{
    MainVEK w;
    all_servers(w);
    for (int n = 1; n <= 4; ++n) {
        auto *uFN = widget<QCheckBox>(w, QString("checkBox_server%1_uFN").arg(n));
        auto *stack = widget<QStackedWidget>(w, QString("stackedWidget_incaps_server%1").arg(n));
        // Two clicks cover both states of the box, whichever one it starts in.
        for (int round = 0; round < 2; ++round) {
            w.settings_changed = false;
            // click() acts as a user would, so the handler alone must set the page: 0 when ticked,
            // 1 when not. The rules run afterwards must reach the same page, or an apply-all would
            // undo the user's choice.
            uFN->click();
            QVERIFY(w.settings_changed);
            QCOMPARE(stack->currentIndex(), uFN->isChecked() ? 0 : 1);
            w.apply_form_rules();
            QCOMPARE(stack->currentIndex(), uFN->isChecked() ? 0 : 1);
        }
    }
}

void TestServerRules::scheduleModes()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    all_servers(w);
    ui->checkBox_schedule_on->setChecked(false);
    w.apply_form_rules();
    QWidget *const period[] = {ui->spinBox_hh_wake_up_period, ui->label_device_to_point_wake_up_period,
                               ui->spinBox_mm_wake_up_period};
    // Gives 1 when the three widgets are on, 0 when they are off and -1 for a mix. With two on and
    // one off, both flags end up false, so the result matches neither expected value and the
    // comparison fails.
    const auto period_on = [&] {
        bool all = true, none = true;
        for (QWidget *x : period) {
            all = all && x->isEnabled();
            none = none && !x->isEnabled();
        }
        return all ? 1 : none ? 0 : -1;
    };
    QPushButton *const buttons[] = {ui->pushButton_shedule_server1, ui->pushButton_shedule_server2,
                                    ui->pushButton_shedule_server3, ui->pushButton_shedule_server4};
    // Same three results for the times, counting the page stack together with the four server
    // buttons. An enabled stack with one disabled button gives -1.
    const auto times_on = [&] {
        bool all = ui->stackedWidget_shedule_servers->isEnabled(), none = !all;
        for (QPushButton *b : buttons) {
            all = all && b->isEnabled();
            none = none && !b->isEnabled();
        }
        return all ? 1 : none ? 0 : -1;
    };

    QVERIFY(!ui->radioButton_wake_up_period->isEnabled());
    QVERIFY(!ui->radioButton_wake_up_at_timer->isEnabled());
    QCOMPARE(period_on(), 0);
    QCOMPARE(times_on(), 0);

    // On, at fixed times.
    ui->checkBox_schedule_on->click();
    // The fixed-times radio button kept its check mark while it was disabled, so switching the
    // schedule on brings back the times and not the period.
    QVERIFY(ui->radioButton_wake_up_period->isEnabled());
    QCOMPARE(period_on(), 0);
    QCOMPARE(times_on(), 1);
    // Leave page 0 so that the reset expected after the next click can be seen. The same is done
    // with page 2 before the schedule is switched off.
    w.schedule_server_page(3);

    // Periodic connection: the times go back to server 1 and are off.
    w.settings_changed = false;
    // Only clicks drive the form in the rest of this test. The handlers must do the enabling and
    // the page reset themselves, without apply_form_rules.
    ui->radioButton_wake_up_period->click();
    QVERIFY(w.settings_changed);
    QCOMPARE(period_on(), 1);
    QCOMPARE(times_on(), 0);
    QCOMPARE(ui->stackedWidget_shedule_servers->currentIndex(), 0);

    ui->radioButton_wake_up_at_timer->click();
    QCOMPARE(period_on(), 0);
    QCOMPARE(times_on(), 1);
    w.schedule_server_page(2);

    // Off.
    w.settings_changed = false;
    ui->checkBox_schedule_on->click();
    QVERIFY(w.settings_changed);
    QVERIFY(!ui->radioButton_wake_up_period->isEnabled());
    QCOMPARE(period_on(), 0);
    QCOMPARE(times_on(), 0);
    QCOMPARE(ui->stackedWidget_shedule_servers->currentIndex(), 0);
    QVERIFY(!ui->timeEdit_hh_wake_up->isEnabled());
}

void TestServerRules::scheduleRows_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("row");
    for (int server = 1; server <= 4; ++server) {
        for (int row = 1; row <= 5; ++row)
            QTest::newRow(qPrintable(QString("server %1 row %2").arg(server).arg(row))) << server << row;
    }
}

void TestServerRules::scheduleRows()
{
    QFETCH(int, server);
    QFETCH(int, row);
    MainVEK w;
    all_servers(w);
    // Row first, then server: row 3 of server 2 gives "3_server2", and with the prefix
    // checkBox_time3_server2.
    const QString suffix = QString("%1_server%2").arg(row).arg(server);
    // In the first row of server 1 the two time fields and the label between them carry no suffix,
    // while the check box and the combo box do.
    const bool first = server == 1 && row == 1;
    auto *box = widget<QCheckBox>(w, "checkBox_time" + suffix);
    QWidget *const row_widgets[] = {
        widget<QComboBox>(w, "comboBox_time" + suffix),
        widget<QTimeEdit>(w, first ? QString("timeEdit_hh_wake_up") : "timeEdit_hh_wake_up" + suffix),
        widget<QLabel>(w, first ? QString("label_device_to_point_wake_up") : "label_device_to_point_wake_up" + suffix),
        widget<QTimeEdit>(w, first ? QString("timeEdit_mm_wake_up") : "timeEdit_mm_wake_up" + suffix),
    };
    // click() does nothing on a disabled button, so the box has to be available before the rounds
    // start.
    QVERIFY(box->isEnabled());
    for (int round = 0; round < 2; ++round) {
        w.settings_changed = false;
        box->click();
        // The first row of server 1 is not tracked as a change.
        QCOMPARE(w.settings_changed, !first);
        for (QWidget *x : row_widgets)
            QVERIFY2(x->isEnabled() == box->isChecked(), qPrintable(x->objectName()));
        // The handler has already set the row. Running the rules must agree with it in both
        // states, so the widgets are compared a second time.
        w.apply_form_rules();
        for (QWidget *x : row_widgets)
            QVERIFY2(x->isEnabled() == box->isChecked(), qPrintable(x->objectName()));
    }
}

void TestServerRules::callBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("group");
    // The boxes of server 1 have no server suffix, but their group widgets do, so these two rows
    // are written out. For the others the loop builds both names: server 3 connect gives
    // checkBox_ring_wake_up_server3 and ring_server3_wu.
    QTest::newRow("server 1 disconnect") << "checkBox_sleep_ring" << "ring_server1";
    QTest::newRow("server 1 connect") << "checkBox_ring_wake_up" << "ring_server1_wu";
    for (int n = 2; n <= 4; ++n) {
        QTest::newRow(qPrintable(QString("server %1 disconnect").arg(n)))
            << QString("checkBox_sleep_ring_server%1").arg(n) << QString("ring_server%1").arg(n);
        QTest::newRow(qPrintable(QString("server %1 connect").arg(n)))
            << QString("checkBox_ring_wake_up_server%1").arg(n) << QString("ring_server%1_wu").arg(n);
    }
}

void TestServerRules::callBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, group);
    MainVEK w;
    all_servers(w);
    auto *check = widget<QCheckBox>(w, box);
    auto *combo = widget<QComboBox>(w, "comboBox_phone_gpoup_" + group);
    auto *label = widget<QLabel>(w, "label_phone_gpoup_" + group);
    QVERIFY(!check->isChecked());
    QVERIFY(!combo->isEnabled());

    check->click();
    QVERIFY(combo->isEnabled() && label->isEnabled());
    // Pick an entry other than 0 while the box is ticked, so that the reset to 0 on unticking is a
    // visible change.
    combo->setCurrentIndex(5);
    w.settings_changed = false;
    check->click();
    QVERIFY(w.settings_changed);
    QVERIFY(!combo->isEnabled() && !label->isEnabled());
    QCOMPARE(combo->currentIndex(), 0);

    // The apply-all resets a group that an unchecked box left behind.
    combo->setCurrentIndex(4);
    w.apply_form_rules();
    QCOMPARE(combo->currentIndex(), 0);
    // The counterpart: with the box ticked, the chosen group is in use and the rules must keep
    // entry 4 instead of resetting it.
    check->setChecked(true);
    combo->setCurrentIndex(4);
    w.apply_form_rules();
    QCOMPARE(combo->currentIndex(), 4);
    QVERIFY(combo->isEnabled());
}

void TestServerRules::gpioWakeUpFollowsDirection()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    all_servers(w);
    // One server is out of use so that the way back from "Out" can be checked properly. A rule
    // that simply enabled the four boxes would fail on server 3.
    ui->checkBox_server3_enabled->setChecked(false);
    w.apply_form_rules();
    for (int line = 1; line <= 2; ++line) {
        auto *direction = widget<QComboBox>(w, QString("comboBox_directoin_gpio%1").arg(line));
        // Five places so that the index is the server number; place 0 stays null and is not used.
        QCheckBox *boxes[5] = {};
        for (int n = 1; n <= 4; ++n)
            boxes[n] = widget<QCheckBox>(w, QString("checkBox_server%1_gpio%2_up").arg(n).arg(line));
        QVERIFY(boxes[1]->isEnabled() && boxes[2]->isEnabled() && !boxes[3]->isEnabled() && boxes[4]->isEnabled());

        // The user picks "Out": an output raises no events.
        w.settings_changed = false;
        // A key press changes the entry as a user does and also emits activated, which
        // setCurrentIndex does not.
        QTest::keyClick(direction, Qt::Key_Down);
        QCOMPARE(direction->currentIndex(), 1);
        QVERIFY(w.settings_changed);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!boxes[n]->isEnabled());
        w.apply_form_rules();
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!boxes[n]->isEnabled());

        // Going back to entry 0 must restore the boxes according to the servers in use, with
        // server 3 still off. This is the handler's work alone, as the rules are not run again
        // here.
        QTest::keyClick(direction, Qt::Key_Up);
        QCOMPARE(direction->currentIndex(), 0);
        QVERIFY(boxes[1]->isEnabled() && boxes[2]->isEnabled() && !boxes[3]->isEnabled() && boxes[4]->isEnabled());
    }
}

void TestServerRules::codeWord()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    // Disabled by hand to show that the rules enable the box again. The click further down depends
    // on it, since a disabled button ignores click().
    ui->checkBox_code_word->setEnabled(false);
    ui->checkBox_code_word->setChecked(false);
    w.apply_form_rules();
    QVERIFY(ui->checkBox_code_word->isEnabled());
    QVERIFY(!ui->lineEdit_code_word->isEnabled());
    w.settings_changed = false;
    ui->checkBox_code_word->click();
    QVERIFY(w.settings_changed);
    QVERIFY(ui->lineEdit_code_word->isEnabled());
    w.apply_form_rules();
    QVERIFY(ui->lineEdit_code_word->isEnabled());
}

void TestServerRules::applyAllRepeatsAndMarksChange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("busy");
    // Two models, three modes and two kinds of form give 12 rows.
    for (const char *model : {"VEK2-232", "VEK3-485"}) {
        for (int mode = 0; mode <= 2; ++mode) {
            QTest::newRow(qPrintable(QString("%1 mode %2 plain").arg(model).arg(mode))) << model << mode << false;
            QTest::newRow(qPrintable(QString("%1 mode %2 busy").arg(model).arg(mode))) << model << mode << true;
        }
    }
}

void TestServerRules::applyAllRepeatsAndMarksChange()
{
    QFETCH(QString, model);
    QFETCH(int, mode);
    QFETCH(bool, busy);
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.fill_device_models();
    // The list has to be filled first, because findText searches its entries. For a model that is
    // not listed it returns -1, which would leave the combo box with no selection.
    ui->comboBox_device_name->setCurrentIndex(ui->comboBox_device_name->findText(model));
    if (busy) {
        // Many rules at once: reserves, outputs, ADC, schedule, calls, monitoring.
        all_servers(w);
        // The two reserves meet servers 2 and 4, which all_servers has just enabled, so rules that
        // want opposite states for the same widgets are active together.
        for (QCheckBox *b : {ui->checkBox_server1_reserv, ui->checkBox_server3_reserv, ui->checkBox_ADC_enable_gpio1,
                             ui->checkBox_ADC_enable_gpio2, ui->checkBox_sleep_ring_server3,
                             ui->checkBox_monitoring_by_uFN_brindoval, ui->checkBox_time3_server2,
                             ui->checkBox_server2_uFN, ui->checkBox_code_word, ui->checkBox_csd_all_nb})
            b->setChecked(true);
        // Entry 1 is "Out", so the second GPIO line is an output while its wake-up boxes, output
        // setting and ADC box are also in play.
        ui->comboBox_directoin_gpio2->setCurrentIndex(1);
        ui->comboBox_setting_for_output_gpio2->setCurrentIndex(5);
        ui->comboBox_setting_for_input_gpio1->setCurrentIndex(2);
        ui->comboBox_choice_server_gpio1->setCurrentIndex(3);
        ui->comboBox_trigg_imp_gpio3->setCurrentIndex(1);
        ui->radioButton_current->setChecked(true);
        // Pages 1 and 3 belong to servers 2 and 4, whose places the reserves take, so the rules
        // have pages to move as well as widgets to disable.
        w.server_menu_page(1);
        w.wait_call_server_page(3);
    }
    ui->comboBox_work_mode->setCurrentIndex(mode);

    w.settings_changed = false;
    // The first run may change the form and brings it to a settled state. The second run starts
    // from that state, so a difference between the snapshots means that one rule depends on the
    // result of another that runs after it, or that a rule adds to its own earlier result.
    w.apply_form_rules();
    QVERIFY(w.settings_changed);
    const QStringList first = snapshot(w);
    // Cleared again because the flag must be set even by a run that finds nothing to change.
    w.settings_changed = false;
    w.apply_form_rules();
    QVERIFY(w.settings_changed);
    const QStringList second = snapshot(w);
    // Compare the sizes first: a failed QCOMPARE leaves the function, so the loop below cannot
    // read past the end of the shorter list. Comparing line by line then makes a failure show the
    // one widget that differs.
    QCOMPARE(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(second.at(i), first.at(i));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VEK_TEST_MAIN(TestServerRules)
#include "tst_serverrules.moc"
