#include "support/selftestbench.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "support/answertimeouts.h"

namespace {

// The settings that the simulated device holds, as the widgets that its read
// fills. The read first resets the form to its defaults, so whatever a test
// sets in these widgets before the start is what the device "holds" and what
// the read brings back. The work mode comes first, as its rules touch others.
const char *const device_widgets[] = {
    "comboBox_work_mode", "comboBox_operator_sim1", "comboBox_operator_sim2", "lineEdit_ip_server1",
    "spinBox_port_server1", "checkBox_server1_uFN", "checkBox_server2_enable", "lineEdit_ip_server2",
    "spinBox_port_server2", "checkBox_monitoring_by_uFN_brindoval", "lineEdit_ip_server1_monitoring",
    "spinBox_port_server1_monitoring", "checkBox_server_ip_port_ping1", "lineEdit_ip_server_ping_1",
    "spinBox_port_server_ping_1", "checkBox_server_ip_port_ping2", "lineEdit_ip_server_ping_2",
    "spinBox_port_server_ping_2", "spinBox_incoming_port", "radioButton_sim1_main", "radioButton_sim2_main",
    "lineEdit_pin_code_sim1", "lineEdit_pin_code_sim2",
};

QVariant widget_value(QWidget *widget)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentIndex();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return QVariant();
}

void set_widget_value(QWidget *widget, const QVariant &value)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(value.toInt());
    else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        if (value.toBool()) // its partner unchecks itself
            radio->setChecked(true);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setChecked(value.toBool());
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(value.toString());
}

// The window's transfer hook is a plain function, so the running test's
// settings are reached through this pointer.
DeviceSettings *device_settings = nullptr;

// The device read as the test runs it: every transfer step succeeds, and the
// first one puts the device's settings into the form.
bool read_step(MainVEK &, MainVEK::TransferStep)
{
    if (device_settings->steps++ == 0) {
        for (const auto &value : device_settings->values)
            set_widget_value(value.first, value.second);
        // Long enough for a ModalDriver to meet the read's progress display,
        // so that every test sees it at the same place in its dialog chain.
        QTest::qWait(40);
    }
    return !device_settings->read_fails;
}

} // namespace

void SelfTestBench::plug_in()
{
    lister.reset(new FakePortLister);
    device.reset(new SimulatedVek);
    QVERIFY(device->isValid());
    device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
}

void SelfTestBench::open_window()
{
    module = install_module_group(*device);
    w.reset(new MainVEK(nullptr, lister.get()));
    w->test_pause_percent = 1;
    stretch_answer_timeouts(*w);
}

void SelfTestBench::link()
{
    w->port_name = QStringLiteral("COM7");
    QVERIFY(w->open_device_port(w->port_name));
    QVERIFY(w->connected());
}

void SelfTestBench::set_up()
{
    QFile file(QStringLiteral("opr.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("operator:MTS;user:mts;password:mts;apn:internet.mts.ru;\n");
    file.close();

    plug_in();
    if (QTest::currentTestFailed())
        return;
    open_window();
    QVERIFY(w->reload_operator_list());
    w->fill_device_models();
    w->select_device_model(QStringLiteral("VEK2-232"));
    ui()->comboBox_operator_sim1->setCurrentIndex(1);
    ui()->comboBox_operator_sim2->setCurrentIndex(1);
    ui()->comboBox_work_mode->setCurrentIndex(0);
    ui()->lineEdit_ip_server1->setText(QStringLiteral("1.2.3.4"));
    ui()->spinBox_port_server1->setValue(5000);
    ui()->checkBox_server1_uFN->setChecked(false);
    ui()->checkBox_server2_enable->setChecked(false);
    ui()->checkBox_monitoring_by_uFN_brindoval->setChecked(false);
    ui()->radioButton_sim1_main->setChecked(true);
    ui()->lineEdit_software_name->setText(QStringLiteral("-0102.05"));
    ui()->lineEdit_hardware_name->setText(QStringLiteral("2.01"));
    link();
}

void SelfTestBench::set_server_mode()
{
    ui()->comboBox_work_mode->setCurrentIndex(1);
    ui()->spinBox_incoming_port->setValue(7000);
    ui()->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
    ui()->lineEdit_ip_server1_monitoring->setText(QStringLiteral("5.6.7.8"));
    ui()->spinBox_port_server1_monitoring->setValue(6000);
    ui()->checkBox_server_ip_port_ping1->setChecked(true);
    ui()->lineEdit_ip_server_ping_1->setText(QStringLiteral("9.9.9.9"));
    ui()->spinBox_port_server_ping_1->setValue(80);
}

void SelfTestBench::tear_down()
{
    device_settings = nullptr;
    read_fails = false;
    w.reset();
    settings.reset();
    module.reset();
    device.reset();
    lister.reset();
}

void SelfTestBench::start()
{
    settings.reset(new DeviceSettings);
    settings->read_fails = read_fails;
    for (const char *name : device_widgets) {
        QWidget *widget = w->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget, name);
        settings->values.append({widget, widget_value(widget)});
    }
    device_settings = settings.get();
    w->transfer_step_hook = &read_step;
    ui()->pushButton_start_test->click();
}
