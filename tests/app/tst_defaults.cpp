// Default settings: the table names real widgets with values they can hold,
// applying it puts each kind of widget to its default on every page, and it
// leaves alone what is no setting.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "app/defaultsettings.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

using DefaultSettings::Entry;

namespace {

// The widget's value as the defaults set it.
QVariant valueOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentIndex();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value();
    if (auto *time = qobject_cast<QTimeEdit *>(widget))
        return time->text();
    if (auto *stack = qobject_cast<QStackedWidget *>(widget))
        return stack->currentIndex();
    return QVariant();
}

// Moves the widget away from its default.
void scramble(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // An exclusive radio button only leaves its state through a sibling.
        button->setAutoExclusive(false);
        button->setChecked(!button->isChecked());
        if (qobject_cast<QRadioButton *>(widget))
            button->setAutoExclusive(true);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(combo->currentIndex() + 1 < combo->count() ? combo->currentIndex() + 1 : 0);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(QStringLiteral("7"));
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(spin->value() == spin->minimum() + 2 ? spin->minimum() + 3 : spin->minimum() + 2);
    } else if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        time->setTime(QTime(3, 7));
    } else if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        stack->setCurrentIndex(stack->currentIndex() == 0 ? 1 : 0);
    }
}

} // namespace

class TestDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tableFitsTheForm();
    void appliesDefaults_data();
    void appliesDefaults();
    void leavesOtherFieldsAlone();
    void gprsPasswordEmptiedAndDisabled();
    void matrixRows();
    void resetCredentials();
    void defaultButton();

private:
    QWidget *widget(const QString &name) const { return w->form()->centralWidget->findChild<QWidget *>(name); }

    MainVEK *w = nullptr;
    Ui_MainVEK *ui = nullptr;
};

void TestDefaults::initTestCase()
{
    w = new MainVEK;
    ui = w->form();
    // Lists that the main window fills (operators, GPIO functions) may not be
    // filled here: give them entries so that their index can be set.
    for (QComboBox *combo : w->findChildren<QComboBox *>()) {
        while (combo->count() < 2)
            combo->addItem(QString::number(combo->count()));
    }
}

void TestDefaults::cleanupTestCase()
{
    delete w;
}

// Every entry names a widget of the form of the right kind, and every value
// lies within what that widget can hold: a value it cannot hold would be
// silently clamped or dropped.
void TestDefaults::tableFitsTheForm()
{
    QMap<int, int> calls;
    for (const Entry &e : DefaultSettings::table()) {
        if (e.kind == Entry::Call) {
            ++calls[e.number];
            continue;
        }
        QWidget *target = widget(e.widget);
        QVERIFY2(target, qPrintable(e.widget));
        const char *name = qPrintable(e.widget);
        switch (e.kind) {
        case Entry::Checked:
            QVERIFY2(qobject_cast<QAbstractButton *>(target) && static_cast<QAbstractButton *>(target)->isCheckable(),
                     name);
            break;
        case Entry::Index: {
            auto *combo = qobject_cast<QComboBox *>(target);
            QVERIFY2(combo, name);
            QVERIFY2(e.number >= 0 && e.number < combo->count(), name);
            break;
        }
        case Entry::Text: {
            auto *edit = qobject_cast<QLineEdit *>(target);
            QVERIFY2(edit, name);
            QVERIFY2(e.text.size() <= edit->maxLength(), name);
            break;
        }
        case Entry::Value: {
            auto *spin = qobject_cast<QSpinBox *>(target);
            QVERIFY2(spin, name);
            QVERIFY2(e.number >= spin->minimum() && e.number <= spin->maximum(), name);
            break;
        }
        case Entry::Time:
            QVERIFY2(qobject_cast<QTimeEdit *>(target) && e.time.isValid(), name);
            break;
        case Entry::Page: {
            auto *stack = qobject_cast<QStackedWidget *>(target);
            QVERIFY2(stack && e.number < stack->count(), name);
            break;
        }
        case Entry::Enabled:
        case Entry::Call:
            break;
        }
    }
    QCOMPARE(calls.size(), 4);
    for (int count : calls)
        QCOMPARE(count, 1);
}

void TestDefaults::appliesDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    auto row = [](const char *name, const QVariant &v) { QTest::newRow(name) << QString::fromLatin1(name) << v; };
    // Main settings and servers.
    row("checkBox_service_mode_password", true);
    row("lineEdit_pin_code_sim2", "no pin");
    row("checkBox_roaming_sim1", false);
    row("lineEdit_ip_server1", "0.0.0.0");
    row("checkBox_server1_uFN", true);
    row("checkBox_server3_enabled", false);
    row("spinBox_port_server4", 0);
    // GPRS page, server mode, remote client and SIM switching.
    row("spinBox_read_timeout", 20000);
    row("comboBox_work_mode", 0);
    row("spinBox_incoming_port", 5009);
    row("lineEdit_ip_server_ping_2", "8.8.8.8");
    row("spinBox_port_server_ping_1", 80);
    row("lineEdit_remote_GPRS_password", "0839");
    row("lineEdit_remote_GPRS_login", "000000000000000");
    row("spinBox_error_connect", 30);
    row("radioButton_sim1_main", true);
    row("radioButton_sim2_main", false);
    row("comboBox_phone_gpoup_gprs_error", 1);
    row("lineEdit_correct_start_log", "@1,@2,@4$0A");
    row("radioButton_after_start_message", true);
    row("lineEdit_servers_message", "0839");
    // SIM schedule: both edits of a pair show parts of one time.
    row("timeEdit_hh_sim2", "12");
    row("timeEdit_mm_sim2", "00");
    // COM port.
    row("comboBox_baud_rate", 4);
    row("comboBox_modbus", 1);
    row("spinBox_timeout_modbus", 20);
    row("checkBox_cts", true);
    row("checkBox_ring", false);
    // GPIO and ADC.
    row("comboBox_pull_up_gpio2", 1);
    row("comboBox_save_the_state_gpio3", 0);
    row("comboBox_setting_for_output_gpio3", 0);
    row("spinBox_count_gpio1", 100);
    row("stackedWidget_gpio2_setting_out", 1);
    row("comboBox_phone_gpoup_gpio2", 4);
    row("lineEdit_text_sms_gpio1", "GPIO1");
    row("radioButton_voltage", true);
    row("spinBox_measurement_period_mm_adc", 1);
    // SMS, watchdog, device page.
    row("lineEdit_name_device_out_sms_2", "VEK");
    row("spinBox_time_out_interval_timer", 24);
    row("timeEdit_hh_daily_timer", "0");
    row("checkBox_rtc_synchr", true);
    // Phone numbers and their copies.
    row("lineEdit_phone_nb_4", "+");
    row("lineEdit_phone_nb_6", "+");
    // Wait mode.
    row("timeEdit_hh_wake_up3_server4", "7");
    row("timeEdit_mm_wake_up", "00");
    row("radioButton_wake_up_at_timer", true);
    row("radioButton_wake_up_period", false);
    row("lineEdit_code_word", "Rgme pe Fixi Zqpskwb");
    row("lineEdit_phone_nb_ring_server3", "+");
    row("spinBox_interval_sleep_data", 0);
    // CSD and call groups, wake-up days and GPIO wake-up.
    row("lineEdit_phone_nb_csd2", "+");
    row("comboBox_phone_gpoup_csd", 13);
    row("comboBox_select_bearer_service_type", 3);
    // The call rule puts the group of an unchecked call box back to 0.
    row("comboBox_phone_gpoup_ring_server4_wu", 0);
    row("checkBox_time5_server4", false);
    row("comboBox_time3_server2", 0);
    row("checkBox_server4_gpio2_up", false);
}

void TestDefaults::appliesDefaults()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QWidget *target = widget(name);
    QVERIFY(target);
    w->apply_default_settings();
    scramble(target);
    QVERIFY(valueOf(target) != expected);
    QVERIFY(w->apply_default_settings());
    QCOMPARE(valueOf(target).toString(), expected.toString());
}

// The model, the language, the number names and the device identity are no
// settings; the passwords' texts go only with reset_credentials().
void TestDefaults::leavesOtherFieldsAlone()
{
    ui->comboBox_device_name->setCurrentIndex(2);
    const QString model = ui->comboBox_device_name->currentText();
    ui->comboBox_language->setCurrentIndex(1);
    ui->lineEdit_phone_name_1->setText("Office");
    ui->lineEdit_service_mode_password->setText("1234");
    ui->lineEdit_sms_password->setText("ab12");
    ui->checkBox_service_mode_password->setChecked(false);
    ui->checkBox_no_change_sms_password->setChecked(false);
    w->settings_changed = false;

    w->apply_default_settings();

    QCOMPARE(ui->comboBox_device_name->currentText(), model);
    QCOMPARE(ui->comboBox_language->currentIndex(), 1);
    QCOMPARE(ui->lineEdit_phone_name_1->text(), QString("Office"));
    QCOMPARE(ui->lineEdit_service_mode_password->text(), QString("1234"));
    QCOMPARE(ui->lineEdit_sms_password->text(), QString("ab12"));
    QVERIFY(ui->checkBox_service_mode_password->isChecked());
    QVERIFY(ui->checkBox_no_change_sms_password->isChecked());
    QVERIFY(w->settings_changed);
}

void TestDefaults::gprsPasswordEmptiedAndDisabled()
{
    ui->radioButton_gprs_pas_fix->setChecked(true);
    ui->lineEdit_gprs_password->setEnabled(true);
    ui->lineEdit_gprs_password->setText("secret12");
    w->apply_default_settings();
    QVERIFY(ui->radioButton_gprs_pas_const->isChecked());
    QVERIFY(!ui->radioButton_gprs_pas_fix->isChecked());
    QVERIFY(!ui->radioButton_gprs_pas_rendom->isChecked());
    QCOMPARE(ui->lineEdit_gprs_password->text(), QString());
    QVERIFY(!ui->lineEdit_gprs_password->isEnabled());
}

// Each number starts in the groups that the group boxes of the form default to.
void TestDefaults::matrixRows()
{
    for (int r = 0; r < 14; ++r) {
        for (int c = 0; c < 14; ++c) {
            if (!w->group_check[r][c])
                w->group_check[r][c] = new QCheckBox(w);
            w->group_check[r][c]->setChecked(true);
        }
    }
    w->apply_default_settings();
    QList<int> masks;
    for (int r = 0; r < 14; ++r) {
        int mask = 0;
        for (int c = 0; c < 14; ++c)
            mask |= w->group_check[r][c]->isChecked() ? 1 << c : 0;
        masks << mask;
    }
    QCOMPARE(masks, (QList<int>{15, 48, 192, 768, 3072, 4096, 4096, 4096, 4096, 15, 15, 15, 15, 15}));
    // The call boxes are off by default, so the call rule resets their groups.
    QCOMPARE(ui->comboBox_phone_gpoup_ring_server3->currentIndex(), 0);
    QCOMPARE(ui->comboBox_phone_gpoup_ring_server3_wu->currentIndex(), 0);
}

void TestDefaults::resetCredentials()
{
    const QList<QPair<QCheckBox *, QLineEdit *>> kept = {
        {ui->checkBox_service_mode_password, ui->lineEdit_service_mode_password},
        {ui->checkBox_sim1, ui->lineEdit_pin_code_sim1},
        {ui->checkBox_sim2, ui->lineEdit_pin_code_sim2},
        {ui->checkBox_no_change_sms_password, ui->lineEdit_sms_password},
    };
    for (const auto &pair : kept) {
        pair.first->setChecked(false);
        pair.second->setText("1234");
    }
    ui->radioButton_gprs_pas_fix->setChecked(true);
    ui->lineEdit_gprs_password->setText("secret12");

    w->reset_credentials();

    for (const auto &pair : kept) {
        QVERIFY2(pair.first->isChecked(), qPrintable(pair.first->objectName()));
        QVERIFY2(pair.second->text().isEmpty(), qPrintable(pair.second->objectName()));
    }
    QVERIFY(ui->radioButton_gprs_pas_const->isChecked());
    QVERIFY(!ui->radioButton_gprs_pas_fix->isChecked());
    QCOMPARE(ui->lineEdit_gprs_password->text(), QString());
}

// The status message comes first; the shown file name goes after it, also
// when every value already had its default.
void TestDefaults::defaultButton()
{
    w->apply_default_settings();
    ui->lineEdit_name_set_file->setText("site.ini");
    w->settings_changed = false;
    ui->pushButton_default_1->setEnabled(true);
    ui->page_general->setEnabled(true);

    QString nameAtMessage;
    ModalDriver driver;
    driver.then([&](QWidget *dialog) {
        nameAtMessage = ui->lineEdit_name_set_file->text();
        ModalDriver::clickButton(dialog, QStringLiteral("pushButton_ok_OK"));
    });
    ui->pushButton_default_1->click();

    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().text("label_ok"), QString("Set the default settings"));
    QCOMPARE(nameAtMessage, QString("site.ini"));
    QCOMPARE(ui->lineEdit_name_set_file->text(), QString());
}

VEK_TEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
