// The device self-test against a simulated device with its radio module:
// a whole run in client mode, the identification message to a uFN server,
// and the ways a test ends early (no device, CSD mode, unsafe password,
// registration state unknown, Stop).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simgroup_module.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestSelfTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::shared_ptr<SimModule> module;
    std::unique_ptr<MainVEK> w;

    Ui_MainVEK *ui() const { return w->form(); }

    void start()
    {
        ui()->pushButton_start_test->click();
    }

    // The SIM prompt is answered by the device restarting with `sim`.
    ModalDriver::Action restart_with(int sim)
    {
        return [this, sim](QWidget *) { device->send_raw(module_startup_text(sim)); };
    }

private slots:
    void init()
    {
        QFile file(QStringLiteral("opr.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("operator:MTS;user:mts;password:mts;apn:internet.mts.ru;\n");
        file.close();

        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        module = install_module_group(*device);
        w.reset(new MainVEK(nullptr, lister.get()));
        w->test_pause_percent = 1;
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

        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        QVERIFY(w->connected());
    }

    void cleanup()
    {
        w.reset();
        module.reset();
        device.reset();
        lister.reset();
    }

    void clientModeRunsBothSims()
    {
        ModalDriver driver;
        driver.then(restart_with(1)).then(restart_with(2));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(driver.pending(), 0);

        // radioButton_sim1_main checked: the first prompt asks for tray 2.
        QVERIFY(driver.seen().at(0).texts.values().join(' ').contains("tray 2"));

        test_class *r = w->test_report;
        QCOMPARE(r->work_sim, 1);
        QCOMPARE(r->imei, QStringLiteral("351234567890123"));
        QCOMPARE(r->software, QStringLiteral("-0102.05"));
        for (int sim = 1; sim <= 2; ++sim) {
            const sim_state_record &s = *r->sim_record(sim);
            QCOMPARE(s.registration, QStringLiteral("Home"));
            QCOMPARE(s.csq, QStringLiteral("17"));
            QCOMPARE(s.operator_name, QStringLiteral("0,0,\"MTS RUS\""));
            QCOMPARE(s.work_mode, QStringLiteral("CLIENT"));
            QCOMPARE(s.gprs, QStringLiteral("OK"));
            QCOMPARE(s.server1_address, QStringLiteral("1.2.3.4:5000"));
            QCOMPARE(s.server1_connected, QStringLiteral("OK"));
            QVERIFY(s.server1_send_time.isEmpty());
            QCOMPARE(r->cell_record(sim)->serving.mcc, QStringLiteral("250"));
            QCOMPARE(r->cell_record(sim)->other.ber, QStringLiteral("99"));
        }
        // No uFN server: no message went out.
        QVERIFY(module->messages.isEmpty());
        QCOMPARE(module->addresses.value(0), QByteArray("socktcp://1.2.3.4:5000"));
        const QList<QByteArray> commands = device->commands();
        QVERIFY(commands.contains("at^sics=0,user,mts"));
        QVERIFY(commands.contains("at^sics=0,apn,internet.mts.ru"));

        // The end: work mode written back, report shown, bar reset, link dropped.
        QCOMPARE(module->work_mode, QByteArray("at$client"));
        QVERIFY(r->isVisible());
        QVERIFY(r->report_text().contains("Server 1: 1.2.3.4:5000. Connected= OK"));
        QVERIFY(!ui()->pushButton_start_test->isChecked());
        QCOMPARE(ui()->pushButton_start_test->text(), QStringLiteral("Start"));
        QCOMPARE(ui()->progressBar_test->value(), -1);
        QVERIFY(!w->expect_service_mode());
        QVERIFY(!w->connected());
    }

    void ufnServerGetsTheIdentificationMessage()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        ui()->lineEdit_gprs_login->setText(QStringLiteral("vek12345"));
        ModalDriver driver;
        driver.click(QStringLiteral("pushButton_OK_enter_gprs_pass")).then(restart_with(2)).then(restart_with(1));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QCOMPARE(w->gprs_pwd->password, QStringLiteral("0839"));

        test_class *r = w->test_report;
        QCOMPARE(r->work_sim, 2);
        QCOMPARE(module->messages.size(), 2);
        // The first pass ran on SIM 2.
        QCOMPARE(module->messages.at(0),
                 QByteArray("AT$IMEI=351234567890123,TYP=VEK,PSW=0839,VER=0102,SIM=1,CSQ=17,LOG=vek12345,"
                            "INT=232,REV=05,HDW=2.1,TEST,"));
        for (int sim = 1; sim <= 2; ++sim) {
            QCOMPARE(r->sim_record(sim)->server1_connected, QStringLiteral("OK"));
            QCOMPARE(r->sim_record(sim)->server1_send_time, QStringLiteral("14.05.59"));
        }
        QVERIFY(r->report_text().contains("uFN-Brindoval send time: 14.05.59"));
    }

    void unsafePasswordEndsThePreparation()
    {
        ui()->checkBox_server1_uFN->setChecked(true);
        w->gprs_pwd->password = QStringLiteral("08,39");
        ModalDriver driver;
        driver.click(QStringLiteral("pushButton_OK_enter_gprs_pass"))
            .click(QStringLiteral("pushButton_warning_close"));
        start();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.seen().at(1).texts.values().contains("Error enter data!"));
        QVERIFY(!w->test_report->isVisible());
        QVERIFY(!device->commands().contains("at$modem"));
        QVERIFY(w->connected());
    }

    void noDeviceAndCsdMode()
    {
        ui()->comboBox_work_mode->setCurrentIndex(2);
        ModalDriver driver;
        driver.click(QStringLiteral("pushButton_warning_close"));
        start();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.seen().at(0).texts.values().contains("CSD-mode is not testable"));
        QCOMPARE(module->work_mode, QByteArray("at$csd"));
        QVERIFY(w->connected());
        QVERIFY(!w->test_report->isVisible());
        QVERIFY(!ui()->pushButton_start_test->isChecked());

        w->disconnect_device();
        driver.click(QStringLiteral("pushButton_warning_close"));
        start();
        QVERIFY(driver.seen().at(1).texts.values().contains("Device is not connected"));
        QVERIFY(!ui()->pushButton_start_test->isChecked());
        QCOMPARE(ui()->pushButton_start_test->text(), QStringLiteral("Start"));
    }

    void unknownRegistrationEndsTheTest()
    {
        module->creg = {2, 4};
        ModalDriver driver;
        driver.then(restart_with(1));
        start();
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        // No message; the failed state shows in the report as a failure.
        QCOMPARE(driver.seen().size(), 1);
        test_class *r = w->test_report;
        QCOMPARE(r->sim_record(1)->registration, QStringLiteral("ERROR"));
        QVERIFY(r->sim_record(1)->server1_connected.isEmpty());
        QVERIFY(r->isVisible());
        QVERIFY(!w->connected());
        QCOMPARE(device->commands().count("at+creg?"), 2);
    }

    void stopEndsTheTestAtItsNextWait()
    {
        ModalDriver driver;
        // The device restarts but never names its SIM card.
        driver.then([this](QWidget *) {
            device->send_raw("\r\nVellantic Posarend-modem VEK2-232\r\n");
            QTimer::singleShot(300, this, [this] { ui()->pushButton_start_test->click(); });
        });
        QElapsedTimer clock;
        clock.start();
        start();
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!w->expect_service_mode());
        QVERIFY(w->test_report->isVisible());
        QCOMPARE(w->test_report->work_sim, 0);
        QVERIFY(!w->connected());
        QVERIFY(!ui()->pushButton_start_test->isChecked());
    }
};

VEK_TEST_MAIN(TestSelfTest)
#include "tst_selftest.moc"
