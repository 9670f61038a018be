// The settings-changed flag: which edits set it and which must leave it alone.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>

#include "app/mainvek.h"
#include "support/testsupport.h"

namespace {

enum Change {
    UserEdit,      // what the user does: a click, a new index, text, value or time
    ProgramCheck,  // the program checks or unchecks a button
    SameIndex,     // the program sets a combo box to the index it already has
};

// A click reaches a button only while it and its parents are enabled; the
// form's rules may have disabled them, which does not concern the flag.
void enableWithParents(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->isEnabled())
            w->setEnabled(true);
    }
}

// Applies the change to the widget; false when the widget's state did not
// change (a click that never arrived, a value the widget refused), so that a
// flag left alone is never mistaken for an edit that was ignored.
bool apply(QWidget *widget, Change change)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const bool before = button->isChecked();
        if (change == ProgramCheck) {
            button->setChecked(!before);
            return button->isChecked() != before;
        }
        enableWithParents(button);
        // A checked radio button ignores a click: its neighbour takes the
        // check first, without a click.
        if (before && button->autoExclusive()) {
            const auto neighbours = button->parentWidget()->findChildren<QAbstractButton *>(
                QString(), Qt::FindDirectChildrenOnly);
            for (QAbstractButton *other : neighbours) {
                if (other != button && other->autoExclusive()) {
                    other->setChecked(true);
                    break;
                }
            }
            if (button->isChecked())
                return false;
        }
        const bool unclicked = button->isChecked();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        button->click();
        return clicked.count() == 1 && button->isChecked() != unclicked;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (change == SameIndex) {
            combo->setCurrentIndex(combo->currentIndex());
            return true;
        }
        const int before = combo->currentIndex();
        combo->setCurrentIndex(before + 1 < combo->count() ? before + 1 : 0);
        return combo->currentIndex() != before;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString before = edit->text();
        for (const char *candidate : {"1", "2", "12", "+7"}) {
            edit->setText(candidate);
            if (edit->text() != before)
                return true;
        }
        return false;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        const int before = spin->value();
        spin->setValue(before == spin->minimum() ? spin->minimum() + 1 : spin->minimum());
        return spin->value() != before;
    }
    if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        const QTime before = time->time();
        for (int secs : {3600, -3600, 60, -60}) {
            time->setTime(before.addSecs(secs));
            if (time->time() != before)
                return true;
        }
        return false;
    }
    return false;
}

} // namespace

class TestChangeTracking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editSetsFlagWhereTracked_data();
    void editSetsFlagWhereTracked();
    void matrixLeavesFlagAlone();
    void everyByNameSlotFindsItsWidget();

private:
    MainVEK *window = nullptr;
};

void TestChangeTracking::initTestCase()
{
    window = new MainVEK;
    // Lists that the form pages may not hold yet: two entries are enough to
    // change an index.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        while (combo->count() < 2)
            combo->addItem(QString::number(combo->count()));
    }
}

void TestChangeTracking::cleanupTestCase()
{
    delete window;
}

void TestChangeTracking::editSetsFlagWhereTracked_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("sets");

    // Tracked, one or two of each kind and signal.
    QTest::newRow("check box") << "checkBox_sim1" << int(UserEdit) << true;
    QTest::newRow("check box, clicked(bool)") << "checkBox_server2_encups" << int(UserEdit) << true;
    QTest::newRow("check box, start message") << "checkBox_server4_add_start_message" << int(UserEdit) << true;
    QTest::newRow("radio button") << "radioButton_gprs_pas_rendom" << int(UserEdit) << true;
    QTest::newRow("radio button, wake-up") << "radioButton_wake_up_period" << int(UserEdit) << true;
    QTest::newRow("combo box") << "comboBox_baud_rate" << int(UserEdit) << true;
    QTest::newRow("combo box, day") << "comboBox_time5_server4" << int(UserEdit) << true;
    QTest::newRow("combo box, phone group") << "comboBox_phone_gpoup_ring_server3_wu" << int(UserEdit) << true;
    QTest::newRow("line edit") << "lineEdit_ip_server1" << int(UserEdit) << true;
    QTest::newRow("line edit, SMS name") << "lineEdit_name_device_out_sms_2" << int(UserEdit) << true;
    QTest::newRow("spin box") << "spinBox_reconnect" << int(UserEdit) << true;
    QTest::newRow("spin box, port") << "spinBox_port_server4" << int(UserEdit) << true;
    QTest::newRow("time edit") << "timeEdit_hh_sim1" << int(UserEdit) << true;
    QTest::newRow("time edit, wake-up") << "timeEdit_mm_wake_up5_server4" << int(UserEdit) << true;
    QTest::newRow("time edit, first wake-up") << "timeEdit_hh_wake_up" << int(UserEdit) << true;

    // Left alone.
    QTest::newRow("check box set by program") << "checkBox_sim1" << int(ProgramCheck) << false;
    QTest::newRow("radio button set by program") << "radioButton_sim2_main" << int(ProgramCheck) << false;
    QTest::newRow("combo box to its own index") << "comboBox_baud_rate" << int(SameIndex) << false;
    QTest::newRow("phone name") << "lineEdit_phone_name_1" << int(UserEdit) << false;
    QTest::newRow("phone name 14") << "lineEdit_phone_name_14" << int(UserEdit) << false;
    QTest::newRow("phone slot 14") << "lineEdit_phone_nb_6" << int(UserEdit) << false;
    QTest::newRow("remote client address") << "lineEdit_ip_remote_client" << int(UserEdit) << false;
    QTest::newRow("network band") << "comboBox_net_band" << int(UserEdit) << false;
    QTest::newRow("terminal port") << "comboBox_com_port" << int(UserEdit) << false;
    QTest::newRow("DCD line") << "checkBox_dcd" << int(UserEdit) << false;
    QTest::newRow("first day box") << "checkBox_time1_server1" << int(UserEdit) << false;
    QTest::newRow("RTC sync") << "checkBox_rtc_synchr" << int(UserEdit) << false;
    QTest::newRow("read timeout") << "spinBox_read_timeout" << int(UserEdit) << false;
    QTest::newRow("ADC step") << "spinBox_measurement_step_mv_adc" << int(UserEdit) << false;
}

void TestChangeTracking::editSetsFlagWhereTracked()
{
    QFETCH(QString, widget);
    QFETCH(int, change);
    QFETCH(bool, sets);

    auto *target = window->findChild<QWidget *>(widget);
    QVERIFY2(target, qPrintable(widget + QStringLiteral(" is not on the form")));
    window->settings_changed = false;
    QVERIFY2(apply(target, Change(change)), qPrintable(widget));
    QCOMPARE(window->settings_changed, sets);

    // A set flag stays set through any further edit.
    if (sets) {
        QVERIFY2(apply(target, Change(change)), qPrintable(widget));
        QVERIFY(window->settings_changed);
    }
}

void TestChangeTracking::matrixLeavesFlagAlone()
{
    int clicked = 0;
    for (auto &row : window->group_check) {
        for (QCheckBox *box : row) {
            if (!box)
                continue;
            window->settings_changed = false;
            QVERIFY2(apply(box, UserEdit), qPrintable(box->objectName()));
            QVERIFY2(!window->settings_changed, qPrintable(box->objectName()));
            ++clicked;
        }
    }
    QVERIFY(clicked > 0);
}

// A slot named after a widget and signal that do not exist is never wired, and
// its edits would go unnoticed.
void TestChangeTracking::everyByNameSlotFindsItsWidget()
{
    const QMetaObject *meta = &MainVEK::staticMetaObject;
    QStringList unwired;
    int checked = 0;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        const QByteArray signature = slot.methodSignature();
        if (slot.methodType() != QMetaMethod::Slot || !signature.startsWith("on_"))
            continue;
        ++checked;
        bool found = false;
        // Object names hold underscores: try every split into name and signal.
        for (int cut = signature.indexOf('_', 3); cut > 0 && !found; cut = signature.indexOf('_', cut + 1)) {
            QObject *widget = window->findChild<QObject *>(QString::fromLatin1(signature.mid(3, cut - 3)));
            if (widget && widget->metaObject()->indexOfSignal(signature.mid(cut + 1)) >= 0)
                found = true;
        }
        if (!found)
            unwired << QString::fromLatin1(signature);
    }
    QVERIFY(checked >= 186);
    QCOMPARE(unwired, QStringList());
}

VEK_TEST_MAIN(TestChangeTracking)
#include "tst_changetracking.moc"
