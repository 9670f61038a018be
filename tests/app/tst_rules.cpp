// Device models and the general form rules: model flags and band support, the
// model list, the GPRS password modes and the generated password, and the rules
// whose widgets feed each other.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/devicemodels.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// The tests pick a work mode by index, which has no effect as intended unless the entries exist. A
// list that already has three or more is left alone.
void use_work_modes(Ui_MainVEK *ui)
{
    if (ui->comboBox_work_mode->count() < 3) {
        ui->comboBox_work_mode->clear();
        ui->comboBox_work_mode->addItems({"Client", "Server  ", "CSD only"});
    }
}

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void models_data();
    void models();
    void reselectingTheModelIsSilent();
    void passwordModes();
    void modeRulesNeverGenerate();
    void randomPasswordAlphabetAndLength();
    void intervalTimerBoxAndValueFeedEachOther();
    void monitoringReplacesSecondPingServer();
    void idPanelIgnoresDisabledServers();
};

// `count` is the length of the model list after the selection: 4 for a known model, 5 when an
// unknown one had to be added to it.
void TestRules::models_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("rs232");
    QTest::addColumn<bool>("band");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("gpio1");
    QTest::addColumn<QString>("gpio2");
    QTest::newRow("VEK2-485") << "VEK2-485" << false << false << 4 << "GPIO1/ADC" << "GPIO2";
    QTest::newRow("VEK3-232") << "VEK3-232" << true << true << 4 << "GPIO1" << "GPIO2/ADC";
    // The two unknown models show that the flags do not depend on the list: "MX-7" counts as RS232
    // without band support, "VEK3-485E" as the 485 kind with it.
    QTest::newRow("unknown") << "MX-7" << true << false << 5 << "GPIO1" << "GPIO2/ADC";
    QTest::newRow("unknown VEK3-485 variant") << "VEK3-485E" << false << true << 5 << "GPIO1/ADC" << "GPIO2";
}

void TestRules::models()
{
    QFETCH(QString, model);
    QFETCH(bool, rs232);
    QFETCH(bool, band);
    QFETCH(int, count);
    QFETCH(QString, gpio1);
    QFETCH(QString, gpio2);

    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.fill_device_models();
    QCOMPARE(ui->comboBox_device_name->count(), 4);
    QCOMPARE(ui->comboBox_device_name->itemText(0), QString("VEK2-232"));

    // Created after the list is filled, so that the signals of the filling are not counted. No row
    // uses "VEK2-232", the first entry.
    QSignalSpy changes(ui->comboBox_device_name, SIGNAL(currentIndexChanged(int)));
    w.select_device_model(model);
    QCOMPARE(ui->comboBox_device_name->currentText(), model);
    QCOMPARE(ui->comboBox_device_name->count(), count);
    // Every change of model announces itself, so that the model-change rules run.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.model_rs232, rs232);
    // The call does two things: it returns whether the model has the band setting, and it enables
    // or disables the widgets checked next. It therefore has to come before them.
    QCOMPARE(w.model_dependent_rules(), band);
    QCOMPARE(ui->comboBox_net_band->isEnabled(), band);
    QCOMPARE(ui->label_net_band->isEnabled(), band);

    w.com_page_rules();
    // The window is never shown here, so isVisible() would be false for all of its widgets.
    // isHidden() tells what was hidden explicitly.
    QCOMPARE(!ui->groupBox_com_port->isHidden(), rs232);
    QCOMPARE(!ui->comboBox_hfcontrol->isHidden(), rs232);
    QCOMPARE(!ui->comboBox_duplex->isHidden(), !rs232);

    QCOMPARE(DeviceModels::gpioButtonCaption(1, w.model_rs232), gpio1);
    QCOMPARE(DeviceModels::gpioButtonCaption(2, w.model_rs232), gpio2);
}

void TestRules::reselectingTheModelIsSilent()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.fill_device_models();
    w.select_device_model("VEK3-485");
    QSignalSpy changes(ui->comboBox_device_name, SIGNAL(currentIndexChanged(int)));
    w.select_device_model("VEK3-485");
    // The model was already current, so the rules for a change of model must not be set off again.
    QCOMPARE(changes.count(), 0);
    w.select_device_model("VEK2-485");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(ui->comboBox_device_name->currentIndex(), 1);
    // An empty model text may have the band setting.
    ui->comboBox_device_name->clear();
    QVERIFY(w.model_dependent_rules());
}

void TestRules::passwordModes()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    QLineEdit *password = ui->lineEdit_gprs_password;

    // click() is used in this test because it emits clicked() as the user's action would;
    // setChecked() does not.
    ui->radioButton_gprs_pas_fix->click();
    password->setText("typed");
    QVERIFY(password->isEnabled());

    ui->radioButton_gprs_pas_rendom->click();
    const QString generated = password->text();
    // "typed" has five characters and would pass the length check below, so it must be ruled out
    // separately.
    QVERIFY(generated != "typed");
    QVERIFY(generated.size() >= 4 && generated.size() <= 15);
    QVERIFY(!password->isEnabled());
    QVERIFY(!ui->radioButton_gprs_pas_fix->isChecked());

    // The fixed mode keeps the generated text and makes it editable.
    ui->radioButton_gprs_pas_fix->click();
    QCOMPARE(password->text(), generated);
    QVERIFY(password->isEnabled());
    QVERIFY(!ui->radioButton_gprs_pas_rendom->isChecked());

    // No change: nothing to send, nothing to edit.
    ui->radioButton_gprs_pas_const->click();
    QVERIFY(password->text().isEmpty());
    QVERIFY(!password->isEnabled());

    // Without the random mode no password is generated.
    w.random_gprs_password();
    QVERIFY(password->text().isEmpty());
}

void TestRules::modeRulesNeverGenerate()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    // setChecked() selects the mode without emitting clicked(). The text and the enabled state are
    // then set by hand, the latter against the mode, so that the call below has something to
    // correct and something to leave alone.
    ui->radioButton_gprs_pas_rendom->setChecked(true);
    ui->lineEdit_gprs_password->setText("Kept12");
    ui->lineEdit_gprs_password->setEnabled(true);
    w.gprs_password_mode_rules();
    QCOMPARE(ui->lineEdit_gprs_password->text(), QString("Kept12"));
    QVERIFY(!ui->lineEdit_gprs_password->isEnabled());

    // The mode without a change must empty the field as well as disable it, so "Kept12" may not
    // survive this step.
    ui->radioButton_gprs_pas_const->setChecked(true);
    w.gprs_password_mode_rules();
    QVERIFY(ui->lineEdit_gprs_password->text().isEmpty());
    QVERIFY(!ui->lineEdit_gprs_password->isEnabled());

    ui->radioButton_gprs_pas_fix->setChecked(true);
    w.gprs_password_mode_rules();
    QVERIFY(ui->lineEdit_gprs_password->isEnabled());
}

void TestRules::randomPasswordAlphabetAndLength()
{
    const QString &alphabet = DeviceModels::gprsPasswordAlphabet();
    // 61 is what 26 small letters, 25 capitals without 'Z' and 10 digits add up to.
    QCOMPARE(alphabet.size(), 61);
    QVERIFY(!alphabet.contains('Z'));
    QVERIFY(alphabet.contains('Y') && alphabet.contains('z') && alphabet.contains('0'));

    QSet<int> lengths;
    QSet<QChar> seen;
    QSet<QString> distinct;
    // So many draws make it practically certain that every length and every character turns up,
    // which the exact counts after the loop depend on.
    for (int i = 0; i < 3000; ++i) {
        const QString p = DeviceModels::randomGprsPassword();
        QVERIFY2(p.size() >= 4 && p.size() <= 15, qPrintable(p));
        for (QChar c : p) {
            QVERIFY2(alphabet.contains(c), qPrintable(p));
            seen.insert(c);
        }
        lengths.insert(p.size());
        distinct.insert(p);
    }
    // Lengths 4 to 15 inclusive are 12 different values, so both ends of the range must have
    // occurred.
    QCOMPARE(lengths.size(), 12);
    QCOMPARE(seen.size(), 61);
    // Leaves room for chance repeats among the short passwords, while a generator that keeps
    // returning the same few would fail.
    QVERIFY(distinct.size() > 2900);

    // A generator handed in is the one used: the same seed, the same password.
    QRandomGenerator a(7), b(7);
    // Each draw advances its generator, so the comparison takes two with the same seed rather than
    // one used twice.
    QCOMPARE(DeviceModels::randomGprsPassword(&a), DeviceModels::randomGprsPassword(&b));
}

void TestRules::intervalTimerBoxAndValueFeedEachOther()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    QSpinBox *interval = ui->spinBox_time_out_interval_timer;
    ui->checkBox_interval_timer->setChecked(false);
    interval->setValue(0);
    // Cleared after the set-up, which may itself count as a change; from here on the flag reflects
    // the edit under test.
    w.settings_changed = false;

    interval->setValue(5);
    QVERIFY(ui->checkBox_interval_timer->isChecked());
    // Not 5: a value above zero ticks the box, and ticking the box puts in 24, which overwrites
    // what was entered.
    QCOMPARE(interval->value(), 24);
    QVERIFY(w.settings_changed);

    // The box is ticked by now, so nothing resets the value and 7 stays.
    interval->setValue(7);
    QCOMPARE(interval->value(), 7);

    // Zero means switched off, so it unticks the box. The tick that follows finds zero and brings
    // 24 back.
    interval->setValue(0);
    QVERIFY(!ui->checkBox_interval_timer->isChecked());

    ui->checkBox_interval_timer->setChecked(true);
    QCOMPARE(interval->value(), 24);
}

void TestRules::monitoringReplacesSecondPingServer()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    // Makes sure that index 1, the server mode, exists before it is selected.
    use_work_modes(ui);
    ui->comboBox_work_mode->setCurrentIndex(1);
    ui->checkBox_server_ip_port_ping2->setChecked(true);
    ui->checkBox_monitoring_encups->setChecked(true);

    ui->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
    // Reset once all boxes are set, so that the flag checked below can come from nothing but
    // monitoring_rules().
    w.settings_changed = false;
    w.monitoring_rules();
    QVERIFY(w.settings_changed);
    QVERIFY(!ui->checkBox_server_ip_port_ping2->isEnabled());
    QVERIFY(!ui->lineEdit_ip_server_ping_2->isEnabled());
    QVERIFY(!ui->spinBox_port_server_ping_2->isEnabled());
    QVERIFY(ui->groupBox_uFN_brindoval_monitoring->isEnabled());
    QVERIFY(ui->spinBox_read_timeout->isEnabled());

    // The way back: the second ping server becomes available again and the monitoring widgets go
    // off, so the rules have to set both states and not just disable.
    ui->checkBox_monitoring_by_uFN_brindoval->setChecked(false);
    w.monitoring_rules();
    QVERIFY(ui->checkBox_server_ip_port_ping2->isEnabled());
    QVERIFY(ui->lineEdit_ip_server_ping_2->isEnabled());
    QVERIFY(!ui->groupBox_uFN_brindoval_monitoring->isEnabled());
    QVERIFY(!ui->spinBox_read_timeout->isEnabled());
}

void TestRules::idPanelIgnoresDisabledServers()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    use_work_modes(ui);
    ui->comboBox_work_mode->setCurrentIndex(0);
    ui->checkBox_server2_enable->setChecked(false);
    // Server 2 asks for a start message but is itself disabled, so its request must not count.
    ui->checkBox_server2_add_start_message->setChecked(true);
    // Enabled by hand, so that finding it disabled afterwards proves that the rules acted.
    ui->stackedWidget_connect_for_server->setEnabled(true);
    w.ID_panel_on_off();
    QVERIFY(!ui->stackedWidget_connect_for_server->isEnabled());

    ui->checkBox_server2_enable->setChecked(true);
    w.ID_panel_on_off();
    QVERIFY(ui->stackedWidget_connect_for_server->isEnabled());
    // Enabling server 2 is the one thing that changed, and its request now brings up page 2.
    QCOMPARE(ui->stackedWidget_connect_for_server->currentIndex(), 2);

    // The server mode always shows its own panel.
    ui->comboBox_work_mode->setCurrentIndex(1);
    w.ID_panel_on_off();
    // Server 2 is still enabled with its start message, which gave page 2 in client mode; the work
    // mode takes precedence.
    QCOMPARE(ui->stackedWidget_connect_for_server->currentIndex(), 1);
}

VEK_TEST_MAIN(TestRules)
#include "tst_rules.moc"
