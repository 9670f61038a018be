// Work mode, server, connection-check, monitoring and remote-client settings
// between the form and the simulated device: the exact commands, round trips,
// the device's answer formats and what a silent, refusing or garbled device does.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/simgroup_servers.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Commands = QList<QByteArray>;

// Drives the main window's form against a simulated device and checks both directions: form values
// become an exact list of at$ commands, and the device's answers become form values. A typical
// test fills the form with client_form() or server_form(), runs a write or read step through run()
// to get the commands sent, and compares those or the fields afterwards. init() builds a new port
// lister, device and window for every test row and cleanup() destroys them, so changes made to the
// device do not carry over. Answers come from the installed servers group, which keeps what was
// written, unless a test puts a fixed answer, a handler, silence or refusal in its place.
class TestTransferServers : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    // The window is built on references to the lister and the device, so it must be destroyed
    // before both of them. The declaration order gives that too, since members are destroyed in
    // reverse.
    std::unique_ptr<MainVEK> w;
    // Not owned: it points at the form belonging to w and is only valid between init() and
    // cleanup().
    Ui_MainVEK *ui = nullptr;

    // Fetches the state anew on every call, because init() replaces the device for each test and a
    // kept reference would dangle.
    SimServersState &state() { return servers_state(*device); }

    // A client-mode form: every server enabled, no reserve addresses.
    void client_form()
    {
        ui->comboBox_work_mode->setCurrentIndex(0);
        ui->checkBox_server1_uFN->setChecked(false);
        ui->checkBox_server1_encups->setChecked(false);
        // The reserve address and port below are filled in although this box is off, so a test
        // only has to tick the box to bring them into play.
        ui->checkBox_server1_reserv->setChecked(false);
        ui->checkBox_server1_add_start_message->setChecked(true);
        ui->lineEdit_ip_server1->setText(QStringLiteral("10.0.0.1"));
        ui->spinBox_port_server1->setValue(5001);
        ui->lineEdit_ip_server1_reserv->setText(QStringLiteral("10.0.0.11"));
        ui->spinBox_port_server1_reserv->setValue(6001);
        ui->checkBox_server2_enable->setChecked(true);
        // Server 2 differs from the others with uFN and encryption on and a host name instead of a
        // numeric address.
        ui->checkBox_server2_uFN->setChecked(true);
        ui->checkBox_server2_encups->setChecked(true);
        ui->checkBox_server2_add_start_message->setChecked(false);
        ui->lineEdit_ip_server2->setText(QStringLiteral("host.two.example"));
        ui->spinBox_port_server2->setValue(5002);
        ui->checkBox_server3_enabled->setChecked(true);
        ui->checkBox_server3_uFN->setChecked(false);
        ui->checkBox_server3_encups->setChecked(false);
        ui->checkBox_server3_reserv->setChecked(false);
        ui->checkBox_server3_add_start_message->setChecked(false);
        ui->lineEdit_ip_server3->setText(QStringLiteral("10.0.0.3"));
        ui->spinBox_port_server3->setValue(5003);
        ui->lineEdit_ip_server3_reserv->setText(QStringLiteral("10.0.0.33"));
        ui->spinBox_port_server3_reserv->setValue(6003);
        ui->checkBox_server4_enabled->setChecked(true);
        ui->checkBox_server4_uFN->setChecked(false);
        ui->checkBox_server4_encups->setChecked(false);
        ui->checkBox_server4_add_start_message->setChecked(true);
        ui->lineEdit_ip_server4->setText(QStringLiteral("10.0.0.4"));
        ui->spinBox_port_server4->setValue(5004);
        ui->spinBox_read_timeout->setValue(250000);
        ui->spinBox_incoming_port->setValue(4444);
    }

    // A server-mode form.
    void server_form()
    {
        ui->comboBox_work_mode->setCurrentIndex(1);
        ui->spinBox_incoming_port->setValue(4000);
        ui->checkBox_server_ip_port_ping1->setChecked(true);
        ui->lineEdit_ip_server_ping_1->setText(QStringLiteral("check.example"));
        ui->spinBox_port_server_ping_1->setValue(8080);
        // Check 2 is off but keeps an address and port. Only its "off" command should go out,
        // which serverModeCommands relies on; serverModeRoundTrip ticks the box to get the values
        // written.
        ui->checkBox_server_ip_port_ping2->setChecked(false);
        ui->lineEdit_ip_server_ping_2->setText(QStringLiteral("9.9.9.9"));
        ui->spinBox_port_server_ping_2->setValue(53);
        ui->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
        ui->lineEdit_ip_server1->setText(QStringLiteral("10.9.9.9"));
        ui->spinBox_port_server1->setValue(7000);
        // The monitoring fields hold the same address and port as server 1, because monitoring is
        // written to the device through the server 1 commands.
        ui->lineEdit_ip_server1_monitoring->setText(QStringLiteral("10.9.9.9"));
        ui->spinBox_port_server1_monitoring->setValue(7000);
        ui->checkBox_server1_encups->setChecked(true);
        ui->checkBox_send_sms_on_ip_change->setChecked(true);
        // The index is what the command carries: 3 here is expected as "at$ip group=3".
        ui->comboBox_phone_gpoup_ip_ch->setCurrentIndex(3);
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(1);
        ui->lineEdit_remote_GPRS_password->setText(QStringLiteral("Pass1234"));
        ui->checkBox_GPRS_login_remote_client->setChecked(true);
        ui->lineEdit_remote_GPRS_login->setText(QStringLiteral("login77"));
    }

    // Runs one step and returns the commands the device received meanwhile, for comparison with an
    // exact list. Pass false for expected when the step is meant to fail, so that a failing step
    // still yields its commands.
    template <typename Step>
    Commands run(Step step, bool expected = true)
    {
        return commands_of_step(*device, step, expected);
    }

private slots:
    // Runs before every test function and every data row, which lets tests clear groups, set
    // handlers or silence the device without restoring anything. The group is installed before the
    // window is linked to the device, and ui is taken last because it comes from that window.
    void init()
    {
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        install_servers_group(*device);
        w = linked_window(*lister, *device);
        QVERIFY(w);
        ui = w->form();
    }

    // The window goes first, since it was given references to the other two.
    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
    }

    // Qt Test calls the function with the _data suffix to fill the table, then runs the test of
    // the same name once per row. The column names and types here must match the QFETCH lines in
    // that test.
    void workMode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("client") << 0 << QByteArray("at$client") << QByteArray("Client");
        QTest::newRow("server") << 1 << QByteArray("at$server") << QByteArray("Server");
        QTest::newRow("csd") << 2 << QByteArray("at$csd") << QByteArray("CSD");
    }

    // Writes one mode, checks both the command and the mode the device then holds, and reads it
    // back into the form.
    void workMode()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, shown);
        ui->comboBox_work_mode->setCurrentIndex(index);
        QCOMPARE(run([&] { return w->write_step_work_mode(); }), Commands{command});
        QCOMPARE(state().work_mode, shown);

        // Moves the box to a different mode first, so that only a working read can bring it back.
        // For index 2 this selects (2 + 1) % 3 = 0, and the read must return it to 2.
        ui->comboBox_work_mode->setCurrentIndex((index + 1) % 3);
        QCOMPARE(run([&] { return w->read_work_mode(); }), Commands{"at$work mode?"});
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), index);
    }

    // Each answer departs in one way from the accepted form, which has two blanks in "Work  mode",
    // a known name in double quotes and nothing after the closing quote.
    void workModeUnrecognised_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no quotes") << QByteArray("Work  mode = Client\r\nOK\r\n");
        QTest::newRow("one blank") << QByteArray("Work mode = \"Client\"\r\nOK\r\n");
        QTest::newRow("unknown") << QByteArray("Work  mode = \"Modem\"\r\nOK\r\n");
        QTest::newRow("trailing") << QByteArray("Work  mode = \"CSD\" \r\nOK\r\n");
    }

    void workModeUnrecognised()
    {
        QFETCH(QByteArray, answer);
        device->answers.insert("at$work mode?", answer);
        // Without the servers group, the fixed answer is the one the window gets.
        device->groups.clear();
        // Index 1 is server mode, which none of the answers names. A read that wrongly accepted
        // "Client" or "CSD" would move the box and be noticed.
        ui->comboBox_work_mode->setCurrentIndex(1);
        QVERIFY(!w->read_work_mode());
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), 1);
    }

    void clientModeCommands()
    {
        client_form();
        ui->checkBox_server1_reserv->setChecked(true);
        ui->checkBox_server1_uFN->setChecked(true);
        ui->checkBox_server1_encups->setChecked(false);
        // Server 3 off with its reserve box on: slot 4 keeps server 4, whose
        // flags and address go out, but not its start ID.
        ui->checkBox_server3_enabled->setChecked(false);
        ui->checkBox_server3_reserv->setChecked(true);

        // The order counts as well as the content. The encryption flag appears only together with
        // ufn=on, so server 4 has no enc part, and a disabled server gets the single "enabled=off"
        // command without an address.
        const Commands expected = {
            "at$serv1=ufn=on,enc=off,reserve=on,",
            "at$server1 ip:port=10.0.0.1:5001",
            "at$server2 ip:port=10.0.0.11:6001",
            "at$serv3=enabled=off,",
            "at$serv4=enabled=on,ufn=off,",
            "at$server4 ip:port=10.0.0.4:5004",
            "at$read timeout=250000",
        };
        QCOMPARE(run([&] { return w->write_step_servers(); }), expected);
        // The mode is a step of its own; writing the servers does not send it.
        QCOMPARE(run([&] { return w->write_step_work_mode(); }), Commands{"at$client"});
    }

    void clientModeStartIds()
    {
        client_form();
        ui->checkBox_server2_enable->setChecked(false);
        ui->checkBox_server3_reserv->setChecked(true);
        const Commands expected = {
            "at$serv1=ufn=off,reserve=off,",
            "at$server1 ip:port=10.0.0.1:5001",
            "at$serv2=enabled=off,",
            "at$serv3=enabled=on,ufn=off,reserve=on,",
            "at$server3 ip:port=10.0.0.3:5003",
            "at$server4 ip:port=10.0.0.33:6003",
            "at$read timeout=250000",
            "at$serv1=start id on",
            "at$serv3=start id off",
        };
        QCOMPARE(run([&] { return w->write_step_servers(); }), expected);
    }

    void clientModeRoundTrip_data()
    {
        QTest::addColumn<bool>("reserve1");
        QTest::addColumn<bool>("reserve3");
        QTest::addColumn<bool>("ufn1");
        QTest::newRow("four servers") << false << false << false;
        QTest::newRow("both reserves") << true << true << false;
        // ufn1 switches both uFN and encryption of server 1, so this row also covers the
        // encryption flag, which is not sent without uFN.
        QTest::newRow("uFN server 1 with reserve") << true << false << true;
    }

    // Writes a client form, spoils the fields, reads everything back and compares. Slots 2 and 4
    // have two possible sources, so the expected values depend on the reserve boxes.
    void clientModeRoundTrip()
    {
        QFETCH(bool, reserve1);
        QFETCH(bool, reserve3);
        QFETCH(bool, ufn1);
        client_form();
        ui->checkBox_server1_reserv->setChecked(reserve1);
        ui->checkBox_server3_reserv->setChecked(reserve3);
        ui->checkBox_server1_uFN->setChecked(ufn1);
        ui->checkBox_server1_encups->setChecked(ufn1);
        QVERIFY(w->write_step_servers());
        QVERIFY(w->write_step_work_mode());

        // What the form must show after reading back.
        const QString slot2 = reserve1 ? QStringLiteral("10.0.0.11") : QStringLiteral("host.two.example");
        const int port2 = reserve1 ? 6001 : 5002;
        const QString slot4 = reserve3 ? QStringLiteral("10.0.0.33") : QStringLiteral("10.0.0.4");
        const int port4 = reserve3 ? 6003 : 5004;

        // Values left over from the write would make the comparisons pass without any reading, so
        // the addresses are overwritten and the boxes below are flipped.
        for (QLineEdit *e : {ui->lineEdit_ip_server1, ui->lineEdit_ip_server2, ui->lineEdit_ip_server3,
                             ui->lineEdit_ip_server4, ui->lineEdit_ip_server1_reserv, ui->lineEdit_ip_server3_reserv})
            e->setText(QStringLiteral("stale"));
        for (QCheckBox *b : {ui->checkBox_server1_uFN, ui->checkBox_server1_encups, ui->checkBox_server1_reserv,
                             ui->checkBox_server3_reserv, ui->checkBox_server1_add_start_message,
                             ui->checkBox_monitoring_encups})
            b->setChecked(!b->isChecked());
        ui->spinBox_read_timeout->setValue(1);
        ui->comboBox_work_mode->setCurrentIndex(2);

        // The mode is read first because the later steps look at the work mode box: a refused port
        // query, for example, fails the next step only in server mode.
        QVERIFY(w->read_work_mode());
        QVERIFY(w->read_step_tcp_check());
        QVERIFY(w->read_server_settings());

        QCOMPARE(ui->comboBox_work_mode->currentIndex(), 0);
        QCOMPARE(ui->lineEdit_ip_server1->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(ui->spinBox_port_server1->value(), 5001);
        QCOMPARE(ui->lineEdit_ip_server2->text(), slot2);
        QCOMPARE(ui->lineEdit_ip_server1_reserv->text(), slot2);
        QCOMPARE(ui->spinBox_port_server2->value(), port2);
        QCOMPARE(ui->spinBox_port_server1_reserv->value(), port2);
        QCOMPARE(ui->lineEdit_ip_server3->text(), QStringLiteral("10.0.0.3"));
        QCOMPARE(ui->spinBox_port_server3->value(), 5003);
        QCOMPARE(ui->lineEdit_ip_server4->text(), slot4);
        QCOMPARE(ui->lineEdit_ip_server3_reserv->text(), slot4);
        QCOMPARE(ui->spinBox_port_server4->value(), port4);
        QCOMPARE(ui->spinBox_port_server3_reserv->value(), port4);

        QCOMPARE(ui->checkBox_server1_uFN->isChecked(), ufn1);
        QCOMPARE(ui->checkBox_server1_encups->isChecked(), ufn1);
        // This second encryption box, in the monitoring part of the form, shows the same device
        // flag as server 1's.
        QCOMPARE(ui->checkBox_monitoring_encups->isChecked(), ufn1);
        QCOMPARE(ui->checkBox_server1_reserv->isChecked(), reserve1);
        QCOMPARE(ui->checkBox_server3_reserv->isChecked(), reserve3);
        QVERIFY(ui->checkBox_server3_enabled->isChecked());
        // No start ID command is sent for server 1 when it uses uFN, nor for server 4 when server
        // 3's reserve box is on. The device then still has the ID off, and the box must read back
        // unticked although the form had it ticked.
        QCOMPARE(ui->checkBox_server1_add_start_message->isChecked(), !ufn1);
        QCOMPARE(ui->checkBox_server4_add_start_message->isChecked(), !reserve3);
        QCOMPARE(ui->spinBox_read_timeout->value(), 250000);
        // client_form() put 4444 in this field, so the 0 shows that the value came from the
        // device.
        QCOMPARE(ui->spinBox_incoming_port->value(), 0); // written in server mode only
    }

    // In this mode the server step succeeds without sending anything, even though the form is full
    // of server settings.
    void csdModeSendsOnlyTheMode()
    {
        client_form();
        ui->comboBox_work_mode->setCurrentIndex(2);
        QCOMPARE(run([&] { return w->write_step_servers() && w->write_step_work_mode(); }), Commands{"at$csd"});
    }

    // In server mode the address and port of server 1 go out as two commands, not as the joined
    // "ip:port" of client mode, and the flags command has no reserve part.
    void serverModeCommands()
    {
        server_form();
        const Commands expected = {
            "at$port=4000",
            "at$check connect1 on",
            "at$check connect1 ip=check.example",
            "at$check connect1 port=8080",
            "at$check connect2 off",
            "at$ufn monitoring on",
            "at$serv1=ufn=on,enc=on,",
            "at$server1 ip=10.9.9.9",
            "at$server1 port=7000",
            "at$sms new ip on",
            "at$ip group=3",
            "at$ufn protocol connect",
            "at$remote password=Pass1234",
            "at$login check on",
            "at$remote login=login77",
        };
        QCOMPARE(run([&] { return w->write_step_servers(); }), expected);
        QCOMPARE(run([&] { return w->write_step_work_mode(); }), Commands{"at$server"});
    }

    // One row per kind of remote client. The uFN row has the login switched off, so "login check
    // off" must be sent and the login text left out; the login-on case is covered by
    // serverModeCommands.
    void serverModeRemoteClients_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("login");
        QTest::addColumn<Commands>("commands");
        QTest::newRow("all") << 0 << false << Commands{"at$all client connect"};
        QTest::newRow("uFN without login")
            << 1 << false << Commands{"at$ufn protocol connect", "at$remote password=Pass1234", "at$login check off"};
        // Only this mode sends the address, and it sends neither password nor login commands.
        QTest::newRow("ip") << 2 << false << Commands{"at$ip connect", "at$remote ip=192.168.10.20"};
    }

    void serverModeRemoteClients()
    {
        QFETCH(int, mode);
        QFETCH(bool, login);
        QFETCH(Commands, commands);
        server_form();
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(mode);
        ui->checkBox_GPRS_login_remote_client->setChecked(login);
        ui->lineEdit_ip_remote_client->setText(QStringLiteral("192.168.10.20"));
        QCOMPARE(run([&] { return w->write_remote_client(); }), commands);
    }

    void remoteIpLosesItsBlanks()
    {
        server_form();
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(2);
        // With the input mask removed, the line edit keeps the text exactly as set, blanks
        // included, so it is the write that has to remove them: " 10. 1.2 .3 " must go out as
        // 10.1.2.3.
        ui->lineEdit_ip_remote_client->setInputMask(QString());
        ui->lineEdit_ip_remote_client->setText(QStringLiteral(" 10. 1.2 .3 "));
        QCOMPARE(run([&] { return w->write_remote_client(); }), (Commands{"at$ip connect", "at$remote ip=10.1.2.3"}));
    }

    // Goes through the form twice: first with everything on, then with the switches off and
    // another kind of remote client, to see that a read also unticks boxes and disables fields.
    void serverModeRoundTrip()
    {
        server_form();
        // The address and port of a check are only sent while it is on, so check 2 has to be
        // ticked before the write for its values to reach the device.
        ui->checkBox_server_ip_port_ping2->setChecked(true);
        QVERIFY(w->write_step_servers());
        QVERIFY(w->write_step_work_mode());

        // The form as the defaults leave it before a read.
        ui->comboBox_work_mode->setCurrentIndex(0);
        ui->spinBox_incoming_port->setValue(1);
        ui->checkBox_server_ip_port_ping1->setChecked(false);
        ui->lineEdit_ip_server_ping_1->clear();
        ui->spinBox_port_server_ping_2->setValue(0);
        ui->checkBox_monitoring_by_uFN_brindoval->setChecked(false);
        // The group box and, below, the login field are disabled by hand, because the read is
        // expected to enable them again along with their check boxes.
        ui->groupBox_uFN_brindoval_monitoring->setEnabled(false);
        ui->lineEdit_ip_server1_monitoring->clear();
        ui->spinBox_port_server1_monitoring->setValue(0);
        ui->checkBox_send_sms_on_ip_change->setChecked(false);
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(0);
        ui->checkBox_GPRS_login_remote_client->setChecked(false);
        ui->lineEdit_remote_GPRS_login->setEnabled(false);
        ui->lineEdit_remote_GPRS_login->clear();
        ui->lineEdit_remote_GPRS_password->clear();

        QVERIFY(w->read_work_mode());
        QVERIFY(w->read_step_tcp_check());
        QVERIFY(w->read_step_server_mode());

        QCOMPARE(ui->comboBox_work_mode->currentIndex(), 1);
        QCOMPARE(ui->spinBox_incoming_port->value(), 4000);
        QVERIFY(ui->checkBox_server_ip_port_ping1->isChecked());
        QVERIFY(ui->lineEdit_ip_server_ping_1->isEnabled());
        QVERIFY(ui->label_port_server_ping_1_to_point->isEnabled());
        QCOMPARE(ui->lineEdit_ip_server_ping_1->text(), QStringLiteral("check.example"));
        QCOMPARE(ui->spinBox_port_server_ping_1->value(), 8080);
        QVERIFY(ui->checkBox_server_ip_port_ping2->isChecked());
        QCOMPARE(ui->lineEdit_ip_server_ping_2->text(), QStringLiteral("9.9.9.9"));
        QCOMPARE(ui->spinBox_port_server_ping_2->value(), 53);
        QVERIFY(ui->checkBox_monitoring_by_uFN_brindoval->isChecked());
        QVERIFY(ui->groupBox_uFN_brindoval_monitoring->isEnabled());
        QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QStringLiteral("10.9.9.9"));
        QCOMPARE(ui->spinBox_port_server1_monitoring->value(), 7000);
        QVERIFY(ui->checkBox_send_sms_on_ip_change->isChecked());
        QCOMPARE(ui->comboBox_connect_mode_remote_client->currentIndex(), 1);
        QVERIFY(ui->checkBox_GPRS_login_remote_client->isChecked());
        QVERIFY(ui->lineEdit_remote_GPRS_login->isEnabled());
        QCOMPARE(ui->lineEdit_remote_GPRS_login->text(), QStringLiteral("login77"));
        QCOMPARE(ui->lineEdit_remote_GPRS_password->text(), QStringLiteral("Pass1234"));

        // Switched off again, the read shows everything off.
        ui->checkBox_server_ip_port_ping1->setChecked(false);
        ui->checkBox_monitoring_by_uFN_brindoval->setChecked(false);
        ui->checkBox_send_sms_on_ip_change->setChecked(false);
        // Changing the kind of remote client here also sends the IP variant through a full write
        // and read.
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(2);
        ui->lineEdit_ip_remote_client->setText(QStringLiteral("10.20.30.40"));
        // The form is still in server mode, because the read above restored index 1; otherwise
        // this write would send client or CSD settings.
        QVERIFY(w->write_step_servers());
        QVERIFY(w->read_step_tcp_check());
        QVERIFY(w->read_step_server_mode());
        QVERIFY(!ui->checkBox_server_ip_port_ping1->isChecked());
        QVERIFY(!ui->lineEdit_ip_server_ping_1->isEnabled());
        QVERIFY(!ui->spinBox_port_server_ping_1->isEnabled());
        QVERIFY(!ui->checkBox_monitoring_by_uFN_brindoval->isChecked());
        QVERIFY(!ui->groupBox_uFN_brindoval_monitoring->isEnabled());
        QVERIFY(!ui->checkBox_send_sms_on_ip_change->isChecked());
        QCOMPARE(ui->comboBox_connect_mode_remote_client->currentIndex(), 2);
        QCOMPARE(ui->lineEdit_ip_remote_client->text(), QStringLiteral("10.20.30.40"));
    }

    // An empty address, not an odd port, is what brings in the default. Check 1 has no address, so
    // its port 1234 is replaced by 80 as well. Check 2 has an address, so its port 0 is kept and
    // sent as it is.
    void emptyCheckAddressTakesTheDefault()
    {
        server_form();
        ui->lineEdit_ip_server_ping_1->clear();
        ui->spinBox_port_server_ping_1->setValue(1234);
        ui->checkBox_server_ip_port_ping2->setChecked(true);
        ui->lineEdit_ip_server_ping_2->setText(QStringLiteral("own.example"));
        ui->spinBox_port_server_ping_2->setValue(0);
        const Commands sent = run([&] { return w->write_connection_checks(); });
        // The default address is taken from the form after the write instead of being spelled out
        // here. This also proves that the write puts the default into the field and sends the same
        // text.
        const QString host = ui->lineEdit_ip_server_ping_1->text();
        QVERIFY(!host.isEmpty());
        QCOMPARE(ui->spinBox_port_server_ping_1->value(), 80);
        const Commands expected = {
            "at$check connect1 on",
            "at$check connect1 ip=" + host.toLatin1(),
            "at$check connect1 port=80",
            "at$check connect2 on",
            "at$check connect2 ip=own.example",
            "at$check connect2 port=0",
        };
        QCOMPARE(sent, expected);

        // An empty check-2 address takes the resolver and port 53.
        ui->lineEdit_ip_server_ping_2->clear();
        QVERIFY(w->write_connection_checks());
        QVERIFY(!ui->lineEdit_ip_server_ping_2->text().isEmpty());
        QCOMPARE(ui->spinBox_port_server_ping_2->value(), 53);
    }

    // Three cases of where the monitoring address comes from, run in sequence on one form, each
    // building on the state the previous one left.
    void monitoringFallbacks()
    {
        server_form();
        // Nothing to monitor from: monitoring goes off again.
        ui->lineEdit_ip_server1_monitoring->clear();
        ui->lineEdit_ip_server1->clear();
        ui->checkBox_server1_encups->setChecked(false);
        // The extra parentheses around Commands{...} are needed: QCOMPARE is a macro, and the
        // preprocessor would take the commas inside the braces as separators between its
        // arguments.
        QCOMPARE(run([&] { return w->write_monitoring(); }),
                 (Commands{"at$ufn monitoring on", "at$serv1=ufn=on,enc=off,", "at$ufn monitoring off"}));
        QVERIFY(!ui->checkBox_monitoring_by_uFN_brindoval->isChecked());
        QVERIFY(!state().monitoring);

        // "No address" and port 0 reset the device's server 1.
        ui->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
        ui->lineEdit_ip_server1_monitoring->setText(QStringLiteral("0.0.0.0"));
        ui->spinBox_port_server1->setValue(0);
        QCOMPARE(run([&] { return w->write_monitoring(); }),
                 (Commands{"at$ufn monitoring on", "at$serv1=ufn=on,enc=off,", "at$server1 ip reset",
                           "at$server1 port reset"}));

        // An empty monitoring field takes server 1's address and port.
        ui->lineEdit_ip_server1_monitoring->clear();
        ui->spinBox_port_server1_monitoring->setValue(0);
        ui->lineEdit_ip_server1->setText(QStringLiteral("10.5.5.5"));
        ui->spinBox_port_server1->setValue(9000);
        QCOMPARE(run([&] { return w->write_monitoring(); }),
                 (Commands{"at$ufn monitoring on", "at$serv1=ufn=on,enc=off,", "at$server1 ip=10.5.5.5",
                           "at$server1 port=9000"}));
        // The borrowed address and port must also appear in the monitoring fields, so the form
        // shows what was sent.
        QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QStringLiteral("10.5.5.5"));
        QCOMPARE(ui->spinBox_port_server1_monitoring->value(), 9000);
    }

    // Each of these writes must succeed without sending anything outside server mode. They are
    // chained with && so that one failure would stop the rest and fail the step.
    void serverModeWritesSkipOtherModes()
    {
        server_form();
        ui->comboBox_work_mode->setCurrentIndex(0);
        QCOMPARE(run([&] {
                     return w->write_incoming_port() && w->write_connection_checks() && w->write_monitoring()
                         && w->write_sms_on_ip_change() && w->write_remote_client();
                 }),
                 Commands{});
    }

    void controlCharactersAreNotSent()
    {
        client_form();
        // The text contains an escape character. The flags command goes out before the address is
        // looked at, so exactly one command is expected before the write fails.
        ui->lineEdit_ip_server1->setText(QStringLiteral("10.0.0.1\x1b[2J"));
        QCOMPARE(run([&] { return w->write_server(1); }, false), Commands{"at$serv1=ufn=off,reserve=off,"});

        server_form();
        ui->lineEdit_remote_GPRS_login->setText(QStringLiteral("log\tin"));
        // The commands ahead of the login are still sent, so the test only demands that some were
        // sent and that none of them carries the login with its tab.
        const Commands sent = run([&] { return w->write_remote_client(); }, false);
        QVERIFY(!sent.isEmpty());
        for (const QByteArray &c : sent)
            QVERIFY2(!c.startsWith("at$remote login="), c.constData());
    }

    // The value is split at its last colon, so "fe80::1:443" gives address fe80::1 and port 443,
    // and nothing after the colon gives port 0. A port of six digits or with a letter is refused,
    // and a refused value leaves an empty address and port 0.
    void serverAddressAnswers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        // Qt Test stores a plain string literal streamed into a row as a QString, which is why the
        // rows need no conversion for this column.
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::newRow("plain") << QByteArray("10.1.2.3:8080\r\n") << true << "10.1.2.3" << 8080;
        QTest::newRow("several colons") << QByteArray("fe80::1:443\r\n") << true << "fe80::1" << 443;
        QTest::newRow("ends with colon") << QByteArray("host.example:\r\n") << true << "host.example" << 0;
        QTest::newRow("no colon") << QByteArray("7123\r\n") << true << "" << 123;
        QTest::newRow("six digits") << QByteArray("10.1.2.3:123456\r\n") << false << "" << 0;
        QTest::newRow("letter in port") << QByteArray("10.1.2.3:80x\r\n") << false << "" << 0;
        QTest::newRow("empty value") << QByteArray("\r\n") << false << "" << 0;
        QTest::newRow("no carriage return") << QByteArray("10.1.2.3:80") << false << "" << 0;
    }

    void serverAddressAnswers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(QString, address);
        QFETCH(int, port);
        device->answers.insert("at$server2 ip:port?", "Server 2 IP/address:port = " + value + "OK\r\n");
        device->groups.clear(); // the fixed answer must win over the group
        // The address and port are set to values no row expects, so a failed read that left the
        // fields alone would be noticed. Both the server 2 and the server 1 reserve fields must
        // change, because they show the same slot.
        ui->lineEdit_ip_server2->setText(QStringLiteral("old"));
        ui->spinBox_port_server1_reserv->setValue(77);
        QCOMPARE(w->read_server_address(2), ok);
        QCOMPARE(ui->lineEdit_ip_server2->text(), address);
        QCOMPARE(ui->lineEdit_ip_server1_reserv->text(), address);
        QCOMPARE(ui->spinBox_port_server2->value(), port);
        QCOMPARE(ui->spinBox_port_server1_reserv->value(), port);
    }

    // Only a port text that is too long fails the read. A missing port line or a short text that
    // is not a number, such as "12a", passes and shows 0.
    void incomingPortAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("port");
        QTest::newRow("port") << QByteArray("\r\nPort = 4321\r\nOK\r\n") << true << 4321;
        QTest::newRow("no port line") << QByteArray("Incoming port off\r\nOK\r\n") << true << 0;
        QTest::newRow("six characters") << QByteArray("\r\nPort = 123456\r\nOK\r\n") << false << 0;
        QTest::newRow("not a number") << QByteArray("\r\nPort = 12a\r\nOK\r\n") << true << 0;
    }

    void incomingPortAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(int, port);
        device->answers.insert("at$port?", answer);
        device->groups.clear();
        // Starting from 999 proves that the 0 in three of the rows was written by the read.
        ui->spinBox_incoming_port->setValue(999);
        QCOMPARE(w->read_incoming_port(), ok);
        QCOMPARE(ui->spinBox_incoming_port->value(), port);
    }

    // A device without the port query passes read step 2 except in server mode.
    void refusedIncomingPortByWorkMode()
    {
        // Only the port query is refused. The null QByteArray for other commands leaves them to
        // the device's usual answers.
        device->handler = [](const QByteArray &c) { return c == "at$port?" ? QByteArray("ERROR\r\n") : QByteArray(); };
        ui->comboBox_work_mode->setCurrentIndex(0);
        Commands sent = run([&] { return w->read_step_tcp_check(); });
        QCOMPARE(sent.size(), 5);
        QVERIFY(!sent.contains("at$address1?")); // the connection-check read is skipped
        ui->comboBox_work_mode->setCurrentIndex(1);
        // The number of commands is the same as in client mode; only the verdict changes, since
        // the port matters to a device that waits for incoming connections.
        QCOMPARE(run([&] { return w->read_step_tcp_check(); }, false).size(), 5);
    }

    void connectionCheckAnswers()
    {
        // Check 1 off but with its address line: unchecked, fields off, values filled.
        device->answers.insert("at$address1?", "Checking the TCP/IP connect: \r\n   address 1 = OFF\r\n"
                                               "   IP:port 1 = ya.example:8443\r\nOK\r\n");
        device->answers.insert("at$address2?", "Checking the TCP/IP connect: \r\n   address 2 = ON\r\n"
                                               "   IP:port 2 = 1.1.1.1\r\nOK\r\n");
        device->groups.clear();
        // The box and field start out on, the opposite of the answer, so the read has to switch
        // them off.
        ui->checkBox_server_ip_port_ping1->setChecked(true);
        ui->lineEdit_ip_server_ping_1->setEnabled(true);
        QVERIFY(w->read_tcp_check_settings());
        QVERIFY(!ui->checkBox_server_ip_port_ping1->isChecked());
        QVERIFY(!ui->lineEdit_ip_server_ping_1->isEnabled());
        QVERIFY(!ui->label_port_server_ping_1_to_point->isEnabled());
        QCOMPARE(ui->lineEdit_ip_server_ping_1->text(), QStringLiteral("ya.example"));
        QCOMPARE(ui->spinBox_port_server_ping_1->value(), 8443);
        // A value without a colon is all address.
        QVERIFY(ui->checkBox_server_ip_port_ping2->isChecked());
        QVERIFY(ui->spinBox_port_server_ping_2->isEnabled());
        QCOMPARE(ui->lineEdit_ip_server_ping_2->text(), QStringLiteral("1.1.1.1"));
        QCOMPARE(ui->spinBox_port_server_ping_2->value(), 0);

        // No heading in the first answer: nothing is set, the read passes.
        device->answers.insert("at$address1?", "Unknown\r\nOK\r\n");
        // The entry for at$address1? is replaced while check 2 keeps its valid answer. The command
        // list below shows that the second query is not even sent once the first answer lacks the
        // heading.
        ui->lineEdit_ip_server_ping_1->setText(QStringLiteral("kept"));
        QCOMPARE(run([&] { return w->read_tcp_check_settings(); }), Commands{"at$address1?"});
        QCOMPARE(ui->lineEdit_ip_server_ping_1->text(), QStringLiteral("kept"));

        // A missing address line or second heading fails.
        device->answers.insert("at$address1?", "Checking the TCP/IP connect: \r\n   address 1 = ON\r\nOK\r\n");
        // Check 1 is on here but its "IP:port 1" line is absent, so there is no address to show.
        QVERIFY(!w->read_tcp_check_settings());
        device->answers.insert("at$address1?", "Checking the TCP/IP connect: \r\n   IP:port 1 = a:1\r\nOK\r\n");
        // Now the first answer has its heading and address line, and it is the second one that
        // starts without the heading.
        device->answers.insert("at$address2?", "   IP:port 2 = b:2\r\nOK\r\n");
        QVERIFY(!w->read_tcp_check_settings());
    }

    void monitoringAndSmsAnswers()
    {
        ui->lineEdit_ip_server1->setText(QStringLiteral("10.7.7.7"));
        ui->spinBox_port_server1->setValue(1700);
        // The monitoring fields follow server 1, not the address in the answer.
        device->answers.insert("at$ufn monitoring?", "Monitoring by uFN-Brindoval = ON\r\n"
                                                     "   IP:port uFN-Brindoval = 1.2.3.4:5\r\nOK\r\n");
        device->answers.insert("at$sms new ip?", "Unknown\r\nOK\r\n");
        device->groups.clear();
        ui->checkBox_send_sms_on_ip_change->setChecked(true);
        QVERIFY(w->read_monitoring());
        QVERIFY(ui->checkBox_monitoring_by_uFN_brindoval->isChecked());
        QVERIFY(ui->groupBox_uFN_brindoval_monitoring->isEnabled());
        QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QStringLiteral("10.7.7.7"));
        QCOMPARE(ui->spinBox_port_server1_monitoring->value(), 1700);
        QVERIFY(w->read_sms_on_ip_change());
        // An unrecognised SMS answer still counts as a successful read, but the box must end up
        // unticked, not keep its earlier state.
        QVERIFY(!ui->checkBox_send_sms_on_ip_change->isChecked());

        // Without the address line the fields are left alone.
        device->answers.insert("at$ufn monitoring?", "Monitoring by uFN-Brindoval = OFF\r\nOK\r\n");
        ui->lineEdit_ip_server1_monitoring->setText(QStringLiteral("kept"));
        QVERIFY(w->read_monitoring());
        QVERIFY(!ui->checkBox_monitoring_by_uFN_brindoval->isChecked());
        QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QStringLiteral("kept"));
    }

    // Silence on the monitoring query is tolerated in client mode and fails the step in server
    // mode. In both cases nothing further is sent after it.
    void silentMonitoringByWorkMode()
    {
        // Kept as a local for the whole test: the elapsed time checked below is only meaningful
        // with the real answer time-outs, and the object refers to the window, so it must be gone
        // before cleanup() destroys that.
        RealAnswerTimeouts real(*w);
        device->handler = [](const QByteArray &c) {
            return c == "at$ufn monitoring?" ? QByteArray("") : QByteArray(); // no answer at all
        };
        ui->comboBox_work_mode->setCurrentIndex(0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(run([&] { return w->read_step_server_mode(); }), Commands{"at$ufn monitoring?"});
        // A lower limit in milliseconds: the step has to wait for an answer before giving up, not
        // return at once.
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
        ui->comboBox_work_mode->setCurrentIndex(1);
        QCOMPARE(run([&] { return w->read_step_server_mode(); }, false), Commands{"at$ufn monitoring?"});
    }

    void remoteClientAnswers()
    {
        // Index 2 is neither the unknown mode nor the "All clients" of the second case, so it
        // shows both that the first read leaves the box alone and that the second one changes it.
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(2);
        // An unknown mode ends the read with success, reading nothing more.
        device->answers.insert("at$remote client connect?", "Connect mode: Nobody\r\nOK\r\n");
        device->groups.clear();
        QCOMPARE(run([&] { return w->read_remote_client(); }), Commands{"at$remote client connect?"});
        QCOMPARE(ui->comboBox_connect_mode_remote_client->currentIndex(), 2);

        // A missing login line fails after the mode is set.
        device->answers.insert("at$remote client connect?", "Connect mode: All clients\r\nOK\r\n");
        // The authentication line is there but not the login itself. The login is asked for even
        // though the mode is "All clients", and the mode already set is not taken back when this
        // fails.
        device->answers.insert("at$login remote client?", "   Authentication by GPRS login = ON\r\nOK\r\n");
        ui->lineEdit_remote_GPRS_login->setText(QStringLiteral("kept"));
        QVERIFY(!w->read_remote_client());
        QCOMPARE(ui->comboBox_connect_mode_remote_client->currentIndex(), 0);
        QCOMPARE(ui->lineEdit_remote_GPRS_login->text(), QStringLiteral("kept"));
    }

    void serverSettingsAnswers()
    {
        client_form();
        // Gives the device a complete set of client settings first, so that in each case below
        // only the answer replaced by the handler is unusual.
        QVERIFY(w->write_step_servers());
        // A start-ID answer that lacks server 3 fails the step.
        device->handler = [](const QByteArray &c) {
            return c == "at$id settings?"
                ? QByteArray("Server 1: ID = on\r\nServer 2: ID = off\r\nServer 4: ID = on\r\nOK\r\n")
                : QByteArray();
        };
        QVERIFY(!w->read_server_settings());

        // A read time-out too large for an int reads as 0.
        device->handler = [](const QByteArray &c) {
            // 99999999999 is beyond 2147483647, the largest 32-bit int. Assigning this handler
            // replaces the previous one, so the start-ID answer is complete again and the read is
            // expected to succeed.
            return c == "at$read timeout?" ? QByteArray("Read time out, mks = 99999999999\r\nOK\r\n") : QByteArray();
        };
        ui->spinBox_read_timeout->setValue(5);
        QVERIFY(w->read_server_settings());
        QCOMPARE(ui->spinBox_read_timeout->value(), 0);

        // An on/off line in neither form fails.
        device->handler = [](const QByteArray &c) {
            // Only server 3's settings line is replaced, with a state that is neither on nor off.
            return c == "at$set serv3?" ? QByteArray("Server 3: MAYBE\r\nOK\r\n") : QByteArray();
        };
        QVERIFY(!w->read_server_settings());
    }

    // A write step stops at the first command that gets no answer or an ERROR, so exactly one
    // command is expected each time: the server 1 flags in client mode and the incoming port in
    // server mode.
    void silentOrRefusingDevice()
    {
        // The elapsed time of at least 950 ms below depends on the real time-outs being in force.
        RealAnswerTimeouts real(*w);
        client_form();
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(run([&] { return w->write_step_servers(); }, false), Commands{"at$serv1=ufn=off,reserve=off,"});
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));

        // Silence must be lifted before refusal is tested, so that the device does answer again,
        // this time to turn commands down.
        device->set_silent(false);
        device->set_refuse(true);
        server_form();
        QCOMPARE(run([&] { return w->write_step_servers(); }, false), Commands{"at$port=4000"});
        // The two reads treat a failure differently: the work mode box keeps its earlier choice,
        // while the server address field is emptied so that it does not show an address the device
        // has not confirmed.
        ui->comboBox_work_mode->setCurrentIndex(2);
        ui->lineEdit_ip_server1->setText(QStringLiteral("kept"));
        QVERIFY(!w->read_work_mode());
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), 2);
        QVERIFY(!w->read_server_address(1));
        QVERIFY(ui->lineEdit_ip_server1->text().isEmpty());
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in a .cpp file: the code
// that moc generates has to be compiled where the full class definition is visible.
VEK_TEST_MAIN(TestTransferServers)
#include "tst_transfer_servers.moc"
