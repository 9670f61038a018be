// Every setting survives a write of the whole form to the device and a read of
// the whole device back into the form: the real read and write drivers run
// against the simulated device with every settings group installed, and each
// settings widget of the read-back form is compared with the written one.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/modaldriver.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_com_gpio.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simgroup_servers.h"
#include "support/simgroup_sim.h"
#include "support/simgroup_sms_csd.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Snapshot = QMap<QString, QString>;
using FormState = std::function<void(Ui_MainVEK *, MainVEK *)>;
Q_DECLARE_METATYPE(FormState)

namespace {

const char kOperators[] = "operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
                          "operator:Beta;user:no login;password:no password;apn:beta.apn;\r\n";

using Installer = void (*)(SimulatedVek &);
const Installer kGroups[] = {install_sim_group,      install_servers_group,   install_gprs_wait_group,
                             install_com_gpio_group, install_sms_csd_group,   install_clock_group};

QString value_text(const QWidget *widget)
{
    const QVariant value = settingsfile::encode(widget);
    if (!value.isValid())
        return QStringLiteral("<no value>");
    if (value.type() == QVariant::Time)
        return value.toTime().toString(QStringLiteral("hh:mm"));
    return value.toString();
}

// Every setting widget of the form by object name, with its value.
Snapshot snapshot(MainVEK &w)
{
    Snapshot out;
    auto add = [&](const QString &name) {
        if (name.isEmpty() || out.contains(name))
            return;
        QWidget *widget = w.settings_widget(name);
        out.insert(name, widget ? value_text(widget) : QStringLiteral("<missing widget>"));
    };
    for (const settingsfile::Key &k : settingsfile::load_order()) {
        if (k.kind == settingsfile::Kind::GroupRow) {
            for (int j = 0; j < 14; ++j) {
                if (QCheckBox *box = w.group_check[k.row][j])
                    out.insert(QStringLiteral("group_check[%1][%2]").arg(k.row).arg(j),
                               box->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
            }
            continue;
        }
        add(k.load_first);
        add(k.widget);
    }
    for (const QString &name : settingsfile::phone_number_fields())
        add(name);
    return out;
}

// The widgets whose difference is explained by what the device keeps.
bool excluded(const QString &name, const Snapshot &written)
{
    const auto checked = [&](const char *box) { return written.value(QLatin1String(box)) == QLatin1String("true"); };
    // The phone names live in the form and the settings file only; the device
    // stores numbers alone.
    if (name.startsWith(QLatin1String("lineEdit_phone_name_")))
        return true;
    // The counter is the device's own value, not a setting.
    if (name == QLatin1String("spinBox_counter_value"))
        return true;
    // Passwords and PINs under "Do not change" are not sent, and the device
    // never tells them back.
    if (name == QLatin1String("lineEdit_service_mode_password"))
        return true;
    if (name == QLatin1String("lineEdit_pin_code_sim1") && checked("checkBox_sim1"))
        return true;
    if (name == QLatin1String("lineEdit_pin_code_sim2") && checked("checkBox_sim2"))
        return true;
    if (name == QLatin1String("lineEdit_sms_password") && checked("checkBox_no_change_sms_password"))
        return true;
    // The GPRS password is write-only unless it is a fixed one.
    if (name == QLatin1String("lineEdit_gprs_password") && !checked("radioButton_gprs_pas_fix"))
        return true;
    // The device has four server slots. A reserve address takes the next
    // server's slot, and the read shows that slot in both widgets.
    if ((name == QLatin1String("lineEdit_ip_server2") || name == QLatin1String("spinBox_port_server2"))
        && checked("checkBox_server1_reserv"))
        return true;
    if ((name == QLatin1String("lineEdit_ip_server4") || name == QLatin1String("spinBox_port_server4"))
        && checked("checkBox_server3_reserv") && checked("checkBox_server3_enabled"))
        return true;
    // Outside server mode the monitoring fields show server 1's slot.
    if (written.value(QStringLiteral("comboBox_work_mode")) != QLatin1String("1")
        && (name == QLatin1String("lineEdit_ip_server1_monitoring")
            || name == QLatin1String("spinBox_port_server1_monitoring")
            || name == QLatin1String("checkBox_monitoring_encups")))
        return true;
    // The remote client's password is write-only.
    if (name == QLatin1String("lineEdit_remote_GPRS_password"))
        return true;
    return false;
}

// Settings that the write leaves out in the default form state, because the
// feature they belong to is off there: the device keeps what it had, and the
// read brings that back. Each line names the switch that leaves them out.
const QStringList kNotSentWithDefaults = {
    // Server mode only: the form is in client mode.
    "spinBox_incoming_port", "lineEdit_ip_server_ping_1", "lineEdit_ip_server_ping_2",
    "spinBox_port_server_ping_1", "spinBox_port_server_ping_2", "lineEdit_remote_GPRS_login",
    // Servers 2 to 4 are disabled: only "enabled=off" goes out.
    "checkBox_server2_uFN", "checkBox_server3_uFN", "checkBox_server4_uFN",
    // SMS on GPRS errors and IP changes are off: no group, no time-out.
    "comboBox_phone_gpoup_gprs_error", "comboBox_phone_gpoup_ip_ch", "spinBox_time_out_sms_gprs",
    // No server sends a start ID: its texts and choices are not sent.
    "lineEdit_correct_start_log", "lineEdit_servers_message", "checkBox_any_start_message",
    // The GPIO lines run function 0: no SMS text, group or data-absence time.
    "lineEdit_text_sms_gpio1", "lineEdit_text_sms_gpio2", "comboBox_phone_gpoup_gpio1",
    "comboBox_phone_gpoup_gpio2", "spinBox_active_channel_gpio1", "spinBox_active_channel_gpio2",
    "spinBox_active_channel_gpio3",
    // The ADC is off: its period and steps are not sent.
    "spinBox_measurement_period_mm_adc", "spinBox_measurement_step_ma_adc", "spinBox_measurement_step_mv_adc",
    // The SIM schedule is off: no switch times.
    "timeEdit_hh_sim2", "timeEdit_mm_sim2",
    // The wait-mode schedule and every wake-up row are off.
    "radioButton_wake_up_at_timer", "radioButton_wake_up_period",
};

bool not_sent_with_defaults(const QString &name)
{
    // Wake-up times of rows that are off.
    if (name.startsWith(QLatin1String("timeEdit_hh_wake_up")) || name.startsWith(QLatin1String("timeEdit_mm_wake_up")))
        return true;
    return kNotSentWithDefaults.contains(name);
}

QStringList differences(const Snapshot &written, const Snapshot &read, bool defaults_only)
{
    QStringList out;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (excluded(it.key(), written) || (defaults_only && not_sent_with_defaults(it.key())))
            continue;
        const QString back = read.value(it.key(), QStringLiteral("<absent>"));
        if (back != it.value())
            out << QStringLiteral("%1: written \"%2\", read \"%3\"").arg(it.key(), it.value(), back);
    }
    return out;
}

void set_model(MainVEK &w, SimulatedVek &device, const QString &model)
{
    w.select_device_model(model);
    w.update_model_flags();
    device.model = model;
}

} // namespace

class TestTransferRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(QStringLiteral("opr.ini")); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("reversedGroups");
        QTest::addColumn<FormState>("state");

        QTest::newRow("defaults") << QStringLiteral("VEK2-232") << false
                                  << FormState([](Ui_MainVEK *, MainVEK *) {});
        QTest::newRow("defaults, groups reversed") << QStringLiteral("VEK2-485") << true
                                                   << FormState([](Ui_MainVEK *, MainVEK *) {});
        QTest::newRow("client: servers 1-3, reserves, phone book with groups, SIM schedule")
            << QStringLiteral("VEK2-232") << false << FormState([](Ui_MainVEK *ui, MainVEK *w) {
                   ui->comboBox_work_mode->setCurrentIndex(0);
                   ui->lineEdit_ip_server1->setText(QStringLiteral("10.1.2.3"));
                   ui->spinBox_port_server1->setValue(5001);
                   ui->checkBox_server1_reserv->setChecked(true);
                   ui->lineEdit_ip_server1_reserv->setText(QStringLiteral("10.1.2.4"));
                   ui->spinBox_port_server1_reserv->setValue(5002);
                   ui->checkBox_server1_encups->setChecked(true);
                   ui->checkBox_server3_enabled->setChecked(true);
                   ui->lineEdit_ip_server3->setText(QStringLiteral("vek.example.org"));
                   ui->spinBox_port_server3->setValue(6003);
                   ui->checkBox_server3_reserv->setChecked(true);
                   ui->lineEdit_ip_server3_reserv->setText(QStringLiteral("192.168.0.9"));
                   ui->spinBox_port_server3_reserv->setValue(6004);
                   ui->checkBox_server3_uFN->setChecked(false);
                   ui->spinBox_read_timeout->setValue(45);
                   ui->lineEdit_phone_nb->setText(QStringLiteral("+79001112233"));
                   ui->lineEdit_phone_nb_2->setText(QStringLiteral("+79004445566"));
                   for (int j = 0; j < 14; ++j) {
                       w->group_check[0][j]->setChecked(j == 0 || j == 5);
                       w->group_check[1][j]->setChecked(j == 1);
                   }
                   ui->checkBox_sim_shedule->setChecked(true);
                   ui->timeEdit_hh_sim1->setTime(QTime(7, 5));
                   ui->timeEdit_mm_sim1->setTime(QTime(7, 5));
                   ui->timeEdit_hh_sim2->setTime(QTime(19, 30));
                   ui->timeEdit_mm_sim2->setTime(QTime(19, 30));
               });
        QTest::newRow("server mode, RS-485, GPIO1 output, GPIO2 input")
            << QStringLiteral("VEK2-485") << true << FormState([](Ui_MainVEK *ui, MainVEK *) {
                   ui->comboBox_work_mode->setCurrentIndex(1);
                   ui->spinBox_incoming_port->setValue(7001);
                   ui->checkBox_server_ip_port_ping1->setChecked(true);
                   ui->lineEdit_ip_server_ping_1->setText(QStringLiteral("8.8.4.4"));
                   ui->spinBox_port_server_ping_1->setValue(53);
                   ui->comboBox_directoin_gpio1->setCurrentIndex(1);
                   ui->comboBox_directoin_gpio2->setCurrentIndex(0);
                   ui->comboBox_baud_rate->setCurrentIndex(2);
                   ui->comboBox_duplex->setCurrentIndex(1);
               });
        QTest::newRow("CSD only, wait schedule")
            << QStringLiteral("VEK2-232") << false << FormState([](Ui_MainVEK *ui, MainVEK *) {
                   ui->comboBox_work_mode->setCurrentIndex(2);
                   ui->checkBox_csd_all_nb->setChecked(false);
                   ui->lineEdit_phone_nb_csd1->setText(QStringLiteral("+79007778899"));
                   ui->comboBox_phone_gpoup_csd->setCurrentIndex(3);
                   ui->checkBox_schedule_on->setChecked(true);
                   ui->radioButton_wake_up_at_timer->setChecked(true);
                   ui->checkBox_time1_server1->setChecked(true);
                   ui->comboBox_time1_server1->setCurrentIndex(2);
                   ui->timeEdit_hh_wake_up->setTime(QTime(6, 45));
                   ui->timeEdit_mm_wake_up->setTime(QTime(6, 45));
               });
    }

    void roundTrip()
    {
        QFETCH(QString, model);
        QFETCH(bool, reversedGroups);
        QFETCH(FormState, state);

        {
            QFile file(QStringLiteral("opr.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kOperators);
        }
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.set_answer_delay(1);
        const int count = int(sizeof kGroups / sizeof kGroups[0]);
        for (int i = 0; i < count; ++i)
            kGroups[reversedGroups ? count - 1 - i : i](device);
        std::unique_ptr<MainVEK> w = linked_window(lister, device);
        QVERIFY(w);
        Ui_MainVEK *ui = w->form();
        QVERIFY(w->reload_operator_list());
        w->set_link_buttons(true);
        w->fill_device_models();
        set_model(*w, device, model);

        ModalDriver modals;
        modals.setUnexpectedGraceMs(200);
        // Each read and write shows its progress display and closes it; any
        // other dialog is a message that fails the round trip.
        modals.ignore(QStringLiteral("progress_bar_class"));
        QVERIFY(w->apply_default_settings());
        const bool defaults_only = QByteArray(QTest::currentDataTag()).startsWith("defaults");
        if (!defaults_only) {
            // A first round trip of the defaults puts the device's own values
            // into every setting that the state below leaves out of the write,
            // so that only what the state sends is compared.
            w->write_device_menu();
            QVERIFY(w->read_devce_menu());
            QVERIFY2(modals.seen().isEmpty(), "the baseline round trip showed a message");
        }
        state(ui, w.get());
        w->apply_form_rules();

        w->write_device_menu();
        QStringList shown;
        for (const ModalSnapshot &m : modals.seen())
            shown << m.text(QStringLiteral("label_warning"));
        QVERIFY2(modals.seen().isEmpty(), qPrintable(QStringLiteral("write showed: ") + shown.join(" | ")));
        const Snapshot written = snapshot(*w);

        device.clear_log();
        QVERIFY(w->apply_default_settings());
        QVERIFY(w->read_devce_menu());
        for (const ModalSnapshot &m : modals.seen())
            shown << m.text(QStringLiteral("label_warning"));
        QVERIFY2(modals.seen().isEmpty(), qPrintable(QStringLiteral("read showed: ") + shown.join(" | ")));
        const Snapshot read = snapshot(*w);

        const QStringList diff = differences(written, read, defaults_only);
        // Listed one per line as well: a failure message is cut short.
        for (const QString &line : diff)
            qWarning("difference: %s", qPrintable(line));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 settings differ:\n").arg(diff.size())
                                            + diff.join(QLatin1Char('\n'))));
    }
};

VEK_TEST_MAIN(TestTransferRoundTrip)
#include "tst_transfer_roundtrip.moc"
