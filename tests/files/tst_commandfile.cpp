// The command file: record framing, the section builders over representative
// form states, and the written file.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimeEdit>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "files/commandfile.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Splits a section into its commands by the length fields, so a wrong length
// or a missing marker fails the comparison.
QStringList commands_of(const QString &text, bool *ok = nullptr)
{
    // Each record is a four-digit length, the command and an eight-character end marker. For
    // "0006at$a=1%%%OK^^^" the length is 6, the marker is looked for at 10 and the next record
    // starts at 18.
    QStringList out;
    int i = 0;
    bool good = true;
    while (i < text.size()) {
        bool digits = false;
        const int length = text.mid(i, 4).toInt(&digits);
        // A length that is not a number or does not lead exactly to the marker stops the walk. The
        // commands read so far are still returned, so a comparison with a full list fails even
        // when the caller passes no `ok`.
        if (!digits || text.mid(i + 4 + length, 8) != QLatin1String("%%%OK^^^")) {
            good = false;
            break;
        }
        out << text.mid(i + 4, length);
        i += 4 + length + 8;
    }
    if (ok)
        *ok = good;
    return out;
}

QString record(const QString &command)
{
    QString r;
    command_file_record(command, r);
    return r;
}

// Loads the operator list from an opr.ini of these lines: "Without operator",
// the profiles, then the add entry.
void load_operator_list(MainVEK &w, const QByteArray &lines)
{
    {
        // The inner scope closes the file, and so writes it out, before the list is loaded from
        // it. The name is relative to the current directory.
        QFile file("opr.ini");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines);
    }
    QVERIFY(w.reload_operator_list());
    // Removed so that a main window created later in the same directory does not pick up these
    // profiles.
    QFile::remove("opr.ini");
}

// The form keeps hours and minutes in two separate editors. Each gets a full QTime with its other
// part at zero.
void set_time(QTimeEdit *hh, QTimeEdit *mm, int hour, int minute)
{
    hh->setTime(QTime(hour, 0));
    mm->setTime(QTime(0, minute));
}

} // namespace

class TestCommandFile : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void refusedCommandsLeaveNothingBehind();
    void serversClient();
    void serversServerModeAndProfiles();
    void csdOnlySections();
    void connection();
    void simSwitchAndWatchdog();
    void comPortByModel();
    void gpioLines();
    void adcByModel();
    void smsAndCsd();
    void waitSection();
    void wakeUpSection();
    void phones();
    void wholeFile();
    void lengthsCountTheBytesOfTheFile();
    void unopenableFileReturnsFalse();

private:
    // Common starting state for several tests: client mode, servers 1 and 3 with a reserve,
    // servers 2 and 4 enabled. Tests change single fields afterwards, so an edit here shifts their
    // expected lists.
    void client_servers(Ui_MainVEK *ui);
};

void TestCommandFile::framing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected"); // empty: refused

    // The prefix "at$x" takes four characters, so the whole command comes to exactly 1000.
    const QString long1000 = QString(1000 - 4, QChar('x'));
    // With its prefix this makes 9999, the largest length that the four-digit field can hold.
    const QString long9999 = QString(9999 - 4, QChar('y'));
    QTest::newRow("terminated") << "at$modbus rtu\r" << "0013at$modbus rtu%%%OK^^^";
    QTest::newRow("assembled") << "at$modbus timeout=10" << "0020at$modbus timeout=10%%%OK^^^";
    // The length is taken after the carriage returns are gone: five characters come in, two are
    // counted.
    QTest::newRow("every CR removed") << "a\rb\r\r" << "0002ab%%%OK^^^";
    // An empty command is accepted and framed with length 0. The refused rows differ from it by an
    // empty expected text.
    QTest::newRow("empty") << "" << "0000%%%OK^^^";
    // Twelve Latin characters and eight Cyrillic ones make 20. Counting UTF-8 bytes would give 28.
    QTest::newRow("cyrillic counts characters")
        << QString::fromUtf8("at$sim1 apn=Интернет") << QString::fromUtf8("0020at$sim1 apn=Интернет%%%OK^^^");
    // A marker inside a value needs no escaping, because a reader goes by the length: 21 covers
    // the inner marker and the "b" after it.
    QTest::newRow("markers stay unchanged") << "at$id text=a%%%OK^^^b" << "0021at$id text=a%%%OK^^^b%%%OK^^^";
    QTest::newRow("1000") << "at$x" + long1000 << "1000at$x" + long1000 + "%%%OK^^^";
    QTest::newRow("9999") << "at$y" + long9999 << "9999at$y" + long9999 + "%%%OK^^^";
    // 10000 would need a fifth digit and shift everything after it, so the command is refused
    // rather than cut.
    QTest::newRow("10000 refused") << "at$y" + long9999 + "z" << "";
    // The limit applies to what remains after the removal, so 10000 characters with one carriage
    // return still fit.
    QTest::newRow("10000 before CR removal") << "at$y" + long9999 + "\r" << "9999at$y" + long9999 + "%%%OK^^^";
    QTest::newRow("LF refused") << "at$sim1 apn=a\nat$boot" << "";
    QTest::newRow("CR LF refused") << "at$sim1 apn=a\r\nat$boot" << "";
    // The zero character is added as a QChar, since a plain string literal would end at it.
    QTest::newRow("NUL refused") << QString("at$sim1 apn=a") + QChar(0) + "b" << "";
}

void TestCommandFile::framing()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    // Filled beforehand to show that a refused command clears the output and an accepted one
    // replaces it.
    QString out = "stale";
    QCOMPARE(command_file_record(command, out), !expected.isEmpty());
    QCOMPARE(out, expected);
}

void TestCommandFile::refusedCommandsLeaveNothingBehind()
{
    CommandSection s;
    s.add("at$a=1");
    // The line feed would put "at$boot end" on a line of its own. The whole command is left out,
    // not just the part after the break.
    s.add("at$server text=secret\nat$boot end");
    s.add_on_off("at$b", false);
    QCOMPARE(s.text(), QString("0006at$a=1%%%OK^^^0008at$b off%%%OK^^^"));
    // With no field name given, the refusal is listed by the command up to and including "=". The
    // value, which may be a password, is not repeated.
    QCOMPARE(s.refused(), QStringList{"at$server text="});

    // A carriage return in a typed value is not dropped silently: the value is
    // refused, by its field.
    CommandSection typed;
    // The second argument names the form field, and that name is what the list of refusals shows.
    typed.add("at$server1 ip:port=1.2.3.4\r:80", "lineEdit_ip_server1");
    QCOMPARE(typed.text(), QString());
    QCOMPARE(typed.refused(), QStringList{"lineEdit_ip_server1"});

    // The form's fields hold no carriage return to begin with.
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    ui->comboBox_work_mode->setCurrentIndex(0);
    ui->lineEdit_ip_server1->setText("1.2.3.4\r");
    ui->spinBox_port_server1->setValue(80);
    QString out;
    w.gprs_file_section_servers(out);
    QVERIFY(out.contains("0029at$server1 ip:port=1.2.3.4:80%%%OK^^^"));
    QCOMPARE(w.command_file_refused, QStringList());
    // A value with a line feed must not reach the file as a split command.
    load_operator_list(w, "operator:Op;user:no login;password:no password;apn:internet;\r\n");
    // Written straight into the record, past the loading of the list, to get a line feed as far as
    // the section builder.
    w.add_operator->buf_operator[1].apn = "internet\nat$boot end";
    ui->comboBox_operator_sim1->setCurrentIndex(1);
    // Emptied by the test before the call, so that the comparison below sees the refusals of this
    // one section.
    w.command_file_refused.clear();
    w.gprs_file_section_servers(out);
    bool ok = false;
    const QStringList cmds = commands_of(out, &ok);
    QVERIFY(ok);
    QVERIFY(!out.contains('\n'));
    QVERIFY(!cmds.contains("at$boot end"));
    // Refusing one value does not stop the section: the other records of the same profile are
    // still written.
    QVERIFY(cmds.contains("at$sim1 password=no password"));
    // The value was not typed into a field, so it is reported under the box that selected the
    // profile.
    QCOMPARE(w.command_file_refused, QStringList{"comboBox_operator_sim1"});
}

void TestCommandFile::client_servers(Ui_MainVEK *ui)
{
    // Mode 0 is client, 1 is server and 2 is "CSD only"; the tests below go by these indexes.
    ui->comboBox_work_mode->setCurrentIndex(0);
    // With no operators in the boxes, the profile records are left out and the section starts with
    // the roaming records.
    ui->comboBox_operator_sim1->clear();
    ui->comboBox_operator_sim2->clear();
    ui->checkBox_roaming_sim1->setChecked(true);
    ui->checkBox_roaming_sim2->setChecked(false);
    ui->checkBox_server1_uFN->setChecked(true);
    ui->checkBox_server1_encups->setChecked(false);
    ui->checkBox_server1_reserv->setChecked(true);
    ui->lineEdit_ip_server1->setText("10.0.0.1");
    ui->spinBox_port_server1->setValue(5000);
    ui->lineEdit_ip_server1_reserv->setText("10.0.0.9");
    ui->spinBox_port_server1_reserv->setValue(5009);
    ui->checkBox_server2_enable->setChecked(true);
    ui->checkBox_server2_uFN->setChecked(false);
    ui->checkBox_server2_add_start_message->setChecked(true);
    ui->checkBox_server3_enabled->setChecked(true);
    ui->checkBox_server3_reserv->setChecked(true);
    ui->checkBox_server3_uFN->setChecked(false);
    ui->checkBox_server3_add_start_message->setChecked(false);
    ui->lineEdit_ip_server3->setText("host3");
    ui->spinBox_port_server3->setValue(33);
    ui->lineEdit_ip_server3_reserv->setText("host3r");
    ui->spinBox_port_server3_reserv->setValue(34);
    ui->checkBox_server4_enabled->setChecked(true);
    ui->checkBox_server4_uFN->setChecked(false);
    ui->checkBox_server4_add_start_message->setChecked(true);
    ui->spinBox_read_timeout->setValue(7);
}

// Checks how the form's servers are spread over four slots. The reserves occupy slots 2 and 4, so
// servers 2 and 4 get no records of their own although the form has them enabled.
void TestCommandFile::serversClient()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    QString out;
    // `enc` is written just for a server with ufn on, and "start id" just for one with it off.
    // Here server 1 has ufn on, so the single start record belongs to server 3.
    QVERIFY(w.gprs_file_section_servers(out));
    QVERIFY(out.startsWith("0015at$sim1 roam on%%%OK^^^0016at$sim2 roam off%%%OK^^^"));
    // Server 1's reserve takes slot 2 and server 3's reserve slot 4.
    QCOMPARE(commands_of(out), QStringList({"at$sim1 roam on", "at$sim2 roam off",
                                            "at$serv1=ufn=on,enc=off,reserve=on,",
                                            "at$serv3=enabled=on,ufn=off,reserve=on,",
                                            "at$server1 ip:port=10.0.0.1:5000", "at$server2 ip:port=10.0.0.9:5009",
                                            "at$server3 ip:port=host3:33", "at$server4 ip:port=host3r:34",
                                            "at$read timeout=7", "at$client", "at$serv3=start id off"}));

    // Without reserves all four slots are used; server 3 disabled gives the bare flag.
    ui->checkBox_server1_reserv->setChecked(false);
    // Turns the roles round: servers 1 and 2 now have ufn off and get a start record, while server
    // 4 has it on and gets `enc` instead.
    ui->checkBox_server1_uFN->setChecked(false);
    ui->checkBox_server1_add_start_message->setChecked(true);
    ui->checkBox_server3_enabled->setChecked(false);
    ui->checkBox_server4_uFN->setChecked(true);
    ui->checkBox_server4_encups->setChecked(true);
    ui->lineEdit_ip_server2->setText("h2");
    ui->spinBox_port_server2->setValue(2);
    ui->lineEdit_ip_server4->setText("h4");
    ui->spinBox_port_server4->setValue(4);
    w.gprs_file_section_servers(out);
    // The first two commands are the roaming records already checked above, so the comparison
    // starts at index 2.
    QCOMPARE(commands_of(out).mid(2), QStringList({"at$serv1=ufn=off,reserve=off,", "at$serv2=enabled=on,ufn=off,",
                                                   "at$serv3=enabled=off,", "at$serv4=enabled=on,ufn=on,enc=on,",
                                                   "at$server1 ip:port=10.0.0.1:5000", "at$server2 ip:port=h2:2",
                                                   "at$server4 ip:port=h4:4", "at$read timeout=7", "at$client",
                                                   "at$serv1=start id on", "at$serv2=start id on"}));
}

// In server mode the address of slot 1 comes from the monitoring fields, not from the client's
// server 1 fields that client_servers() also filled.
void TestCommandFile::serversServerModeAndProfiles()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    load_operator_list(w, "operator:Op A;user:no login;password:no password;apn:apn.a;\r\n"
                          "operator:Op B;user:ub;password:pb;apn:apn.b;\r\n");
    // Each box sends the record it names, whatever a SIM read left in the
    // SIM's own profile fields.
    ui->comboBox_operator_sim1->setCurrentIndex(1);
    ui->comboBox_operator_sim2->setCurrentIndex(2);
    // If the section read these fields instead of the records chosen in the boxes, "stale" would
    // turn up as the access point in the list below.
    w.sim1_apn = w.sim2_apn = "stale";
    ui->comboBox_work_mode->setCurrentIndex(1);
    ui->spinBox_incoming_port->setValue(9000);
    ui->checkBox_server_ip_port_ping1->setChecked(true);
    ui->lineEdit_ip_server_ping_1->setText("8.8.8.8");
    ui->spinBox_port_server_ping_1->setValue(53);
    // A check that is off gives one "off" record and no address.
    ui->checkBox_server_ip_port_ping2->setChecked(false);
    ui->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
    ui->checkBox_server1_encups->setChecked(true);
    ui->lineEdit_ip_server1_monitoring->setText("m.host");
    ui->spinBox_port_server1_monitoring->setValue(700);
    QString out;
    w.gprs_file_section_servers(out);
    QCOMPARE(commands_of(out), QStringList({"at$sim1 apn=apn.a", "at$sim1 password=no password",
                                            "at$sim1 user=no login", "at$sim2 apn=apn.b", "at$sim2 password=pb",
                                            "at$sim2 user=ub", "at$sim1 roam on", "at$sim2 roam off",
                                            "at$port=9000", "at$check connect1 on",
                                            "at$check connect1 ip:port=8.8.8.8:53", "at$check connect2 off",
                                            "at$ufn monitoring on", "at$serv1=ufn=on,enc=on,",
                                            "at$server1 ip:port=m.host:700", "at$read timeout=7", "at$server"}));

    // "Without operator" and the add entry name no record: no profile records.
    ui->comboBox_operator_sim1->setCurrentIndex(0);
    {
        // The blocker lasts to the end of this scope, so the box sends its signals again for the
        // rest of the test.
        const QSignalBlocker quiet(ui->comboBox_operator_sim2); // choosing the add entry opens its dialog
        ui->comboBox_operator_sim2->setCurrentIndex(3);
    }
    // Confirms that index 3 is the add entry: it comes after "Without operator" and the two
    // profiles.
    QCOMPARE(ui->comboBox_operator_sim2->currentText(), QString("Add new operator"));
    w.gprs_file_section_servers(out);
    // The roaming records now come first, which shows that no profile record was written before
    // them for either SIM.
    QCOMPARE(commands_of(out).mid(0, 2), QStringList({"at$sim1 roam on", "at$sim2 roam off"}));
}

void TestCommandFile::csdOnlySections()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    ui->comboBox_work_mode->setCurrentIndex(2);
    // Chosen so that the Modbus section would have something to write. Its empty result then comes
    // from the work mode and not from an unused setting.
    ui->comboBox_modbus->setCurrentIndex(1);
    ui->checkBox_schedule_on->setChecked(false);
    QString out;
    w.gprs_file_section_servers(out);
    QCOMPARE(out, QString("0015at$sim1 roam on%%%OK^^^0016at$sim2 roam off%%%OK^^^0006at$csd%%%OK^^^"));
    // A section that does not apply has to empty the string and not merely return, or the text of
    // the previous section would be written twice.
    out = "stale";
    w.gprs_file_section_connection(out);
    QCOMPARE(out, QString());
    out = "stale";
    w.gprs_file_section_modbus(out);
    QCOMPARE(out, QString());
    out = "stale";
    w.gprs_file_section_wait(out);
    QCOMPARE(out, QString());
    // The wake-up section is written in every mode.
    w.gprs_file_section_wake_up(out);
    QVERIFY(out.endsWith("0020at$wait schedule off%%%OK^^^0020at$wait period=00:00%%%OK^^^"));
}

// Goes through one section three ways: a plain client, a client on the other model with each
// option on, and server mode. Values set for one stage stay in the form for the next.
void TestCommandFile::connection()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    ui->spinBox_reconnect->setValue(10);
    ui->spinBox_error_connect->setValue(30);
    ui->checkBox_send_sms_gprs->setChecked(false);
    w.select_device_model("VEK2-232");
    // With server 2 and server 4 cleared here and server 3 already cleared by client_servers(), no
    // slot asks for a start message. Server 1 has ufn on and does not count.
    ui->checkBox_server2_add_start_message->setChecked(false);
    ui->checkBox_server4_add_start_message->setChecked(false);
    QString out;
    w.gprs_file_section_connection(out);
    // No band on VEK2, and no identification while no slot sends a start message.
    QCOMPARE(commands_of(out), QStringList({"at$reconnect=10", "at$connect error=30", "at$sms gprs state off"}));

    // This model has a band setting: index 2 of the box gives "at$3g only", which is absent from
    // the list for the first model.
    w.select_device_model("VEK3-485");
    ui->comboBox_net_band->setCurrentIndex(2);
    ui->checkBox_send_sms_gprs->setChecked(true);
    // The timeout and the phone group are written just while the SMS report is on. With it off,
    // the section holds the bare "state off" record.
    ui->spinBox_time_out_sms_gprs->setValue(15);
    ui->comboBox_phone_gpoup_gprs_error->setCurrentIndex(4);
    ui->checkBox_server3_add_start_message->setChecked(true);
    ui->lineEdit_correct_start_log->setText("0839");
    ui->checkBox_servers_message->setChecked(true);
    ui->radioButton_before_start_message->setChecked(true);
    ui->checkBox_any_start_message->setChecked(false);
    ui->lineEdit_servers_message->setText("hello");
    w.gprs_file_section_connection(out);
    QCOMPARE(commands_of(out), QStringList({"at$reconnect=10", "at$connect error=30", "at$sms gprs timeout=15",
                                            "at$sms gprs state on", "at$err group=4", "at$3g only",
                                            "at$id text=0839", "at$id order=2", "at$server text=hello",
                                            "at$custom text", "at$wait answer on"}));

    ui->comboBox_work_mode->setCurrentIndex(1);
    ui->checkBox_send_sms_gprs->setChecked(false);
    ui->checkBox_send_sms_on_ip_change->setChecked(true);
    ui->comboBox_phone_gpoup_ip_ch->setCurrentIndex(14);
    ui->comboBox_connect_mode_remote_client->setCurrentIndex(2);
    // The input mask is removed so that the field takes the padded text exactly as given on the
    // next line.
    ui->lineEdit_ip_remote_client->setInputMask(QString());
    ui->lineEdit_ip_remote_client->setText("192.168. 1 .  7");
    w.gprs_file_section_connection(out);
    // Skips the three records shared with client mode. The spaces typed inside the address are
    // taken out, giving 192.168.1.7.
    QCOMPARE(commands_of(out).mid(3), QStringList({"at$sms new ip on", "at$ip group=14", "at$ip connect",
                                                   "at$remote ip=192.168.1.7", "at$3g only"}));
    // Mode 1 asks for a login and password where mode 2 asks for an address.
    ui->comboBox_connect_mode_remote_client->setCurrentIndex(1);
    // An empty password is still sent, as a record that ends in "=".
    ui->lineEdit_remote_GPRS_password->clear();
    ui->checkBox_GPRS_login_remote_client->setChecked(true);
    ui->lineEdit_remote_GPRS_login->setText("me");
    w.gprs_file_section_connection(out);
    QCOMPARE(commands_of(out).mid(5, 4), QStringList({"at$ufn protocol connect", "at$remote password=",
                                                      "at$login check on", "at$remote login=me"}));
}

void TestCommandFile::simSwitchAndWatchdog()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    ui->radioButton_sim2_main->setChecked(true);
    ui->spinBox_return_to_main_sim->setValue(30);
    ui->spinBox_timeout_change_sim->setValue(10);
    ui->checkBox_sim_shedule->setChecked(true);
    // Both parts are padded in the SIM schedule, so 7 and 5 give "07:05". The daily timer below
    // pads the minutes alone and gives "7:05" for the same time.
    set_time(ui->timeEdit_hh_sim1, ui->timeEdit_mm_sim1, 7, 5);
    set_time(ui->timeEdit_hh_sim2, ui->timeEdit_mm_sim2, 19, 30);
    QString out;
    w.gprs_file_section_sim_switch(out);
    QCOMPARE(out, QString("0012at$sim2 main%%%OK^^^0029at$sim main return timeout=30%%%OK^^^"
                          "0024at$sim switch timeout=10%%%OK^^^0017at$sim shedule on%%%OK^^^"
                          "0021at$sim1 shedule=07:05%%%OK^^^0021at$sim2 shedule=19:30%%%OK^^^"));
    // Without a schedule the two time records disappear and the "off" record ends the section.
    ui->checkBox_sim_shedule->setChecked(false);
    w.gprs_file_section_sim_switch(out);
    QVERIFY(out.endsWith("0018at$sim shedule off%%%OK^^^"));

    ui->spinBox_time_out_interval_timer->setValue(24);
    ui->checkBox_daily_timer->setChecked(true);
    set_time(ui->timeEdit_hh_daily_timer, ui->timeEdit_mm_daily_timer, 7, 5);
    ui->comboBox_phone_gpoup_reboot_module->setCurrentIndex(0);
    w.gprs_file_section_watchdog(out);
    QCOMPARE(commands_of(out),
             QStringList({"at$wd interval=24", "at$wd daily on", "at$wd daily=7:05", "at$wd group=0"}));
    // With the daily restart off its time is left out as well, though the editors still hold 7:05.
    ui->checkBox_daily_timer->setChecked(false);
    w.gprs_file_section_watchdog(out);
    QCOMPARE(commands_of(out), QStringList({"at$wd interval=24", "at$wd daily off", "at$wd group=0"}));
}

void TestCommandFile::comPortByModel()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    // The indexes stand for the values in the expected text: 11 is 115200 baud, 1 is 7 data bits,
    // 1 is 1.5 stop bits, 2 is even parity and 1 is rts/cts.
    ui->comboBox_baud_rate->setCurrentIndex(11);
    ui->comboBox_data_bits->setCurrentIndex(1);
    ui->comboBox_stop_bits->setCurrentIndex(1);
    ui->comboBox_parity->setCurrentIndex(2);
    ui->comboBox_hfcontrol->setCurrentIndex(1);
    // The four boxes become the digits of one record in the order dcd, dsr, cts, ri: on, off, on,
    // off gives 1010.
    ui->checkBox_dcd->setChecked(true);
    ui->checkBox_dsr->setChecked(false);
    ui->checkBox_cts->setChecked(true);
    ui->checkBox_ring->setChecked(false);
    w.model_rs232 = true;
    QString out;
    w.gprs_file_section_com_port(out);
    QCOMPARE(out, QString("0023at$com baud rate=115200%%%OK^^^0018at$com data bits=7%%%OK^^^"
                          "0020at$com stop bits=1.5%%%OK^^^0019at$com parity =even%%%OK^^^"
                          "0030at$com hard flow contr=rts/cts%%%OK^^^0022at$dcd dsr cts ri=1010%%%OK^^^"));
    // A model without RS-232 ends the section with the duplex record in place of the signal line.
    w.model_rs232 = false;
    ui->comboBox_duplex->setCurrentIndex(0);
    w.gprs_file_section_com_port(out);
    QVERIFY(out.endsWith("rts/cts%%%OK^^^0014at$half duplex%%%OK^^^"));
    ui->comboBox_duplex->setCurrentIndex(1);
    w.gprs_file_section_com_port(out);
    QVERIFY(out.endsWith("0014at$full duplex%%%OK^^^"));
    QVERIFY(!out.contains("dcd"));
}

// The number in front of the colon in a function's text is what is sent, not its position in the
// box: "15: count" at index 3 gives "setting in=15".
void TestCommandFile::gpioLines()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    const QStringList inputs{"0: not function for input", "1: select the main SIM", "10: input event and send SMS",
                             "15: count"};
    const QStringList outputs{"0: not function for output", "1: net state", "6: activity in the channel"};
    // The boxes are refilled with short lists, so the indexes used below do not depend on the
    // program's own lists.
    for (QComboBox *box : {ui->comboBox_setting_for_input_gpio1, ui->comboBox_setting_for_input_gpio2}) {
        box->clear();
        box->addItems(inputs);
    }
    for (QComboBox *box : {ui->comboBox_setting_for_output_gpio1, ui->comboBox_setting_for_output_gpio2,
                           ui->comboBox_setting_for_output_gpio3}) {
        box->clear();
        box->addItems(outputs);
    }
    QString out;

    // Input, Normal, memory Enabled, Trigger, count.
    ui->comboBox_directoin_gpio1->setCurrentIndex(0);
    // Index 1 is Normal and 0 is Invert. A normal line carries its memory and trigger settings; an
    // inverted one on GPIO1 carries the pull setting and an empty field instead.
    ui->comboBox_invert_gpio1->setCurrentIndex(1);
    ui->comboBox_save_the_state_gpio1->setCurrentIndex(0);
    ui->comboBox_trigg_imp_gpio1->setCurrentIndex(0);
    ui->comboBox_setting_for_input_gpio1->setCurrentIndex(3);
    ui->comboBox_choice_server_gpio1->setCurrentIndex(4);
    // The count threshold is written for function 15, and the message text and phone group for
    // function 10. Other input functions get neither.
    ui->spinBox_count_gpio1->setValue(100);
    w.gprs_file_section_gpio1(out);
    QCOMPARE(commands_of(out), QStringList({"at$gpio1=input,norm,mem on,trig,setting in=15",
                                            "at$gp1 choice serv=4", "at$count1 t=100"}));

    // Input with the SMS function on GPIO2: hex text and phone group.
    ui->comboBox_directoin_gpio2->setCurrentIndex(0);
    ui->comboBox_invert_gpio2->setCurrentIndex(1);
    ui->comboBox_save_the_state_gpio2->setCurrentIndex(1);
    ui->comboBox_trigg_imp_gpio2->setCurrentIndex(1);
    // With Trigger the field is just "trig". With Impulse it carries the duration, here "pulse=5".
    ui->spinBox_pulse_sec_gpio2->setValue(5);
    ui->comboBox_setting_for_input_gpio2->setCurrentIndex(2);
    ui->comboBox_choice_server_gpio2->setCurrentIndex(0);
    // The message is sent as four hex digits per UTF-16 unit: H is 0048, i is 0069 and the
    // Cyrillic letter is 0414, giving 004800690414.
    ui->lineEdit_text_sms_gpio2->setText(QString::fromUtf8("HiД"));
    ui->comboBox_phone_gpoup_gpio2->setCurrentIndex(3);
    w.gprs_file_section_gpio2(out);
    QCOMPARE(commands_of(out), QStringList({"at$gpio2=input,norm,mem off,pulse=5,setting in=10",
                                            "at$gp2 choice serv=0", "at$sms=gpio2=004800690414",
                                            "at$gpio2 group=3"}));

    // Output, Invert, Down, activity in the channel: no server choice.
    ui->comboBox_directoin_gpio1->setCurrentIndex(1);
    ui->comboBox_invert_gpio1->setCurrentIndex(0);
    ui->comboBox_pull_up_gpio1->setCurrentIndex(1);
    // The direction rule refills the function box with the device's own list.
    const int activity = ui->comboBox_setting_for_output_gpio1->findText("6:", Qt::MatchStartsWith);
    // findText() gives -1 when nothing matches, and setting that index would clear the box. The
    // check stops the test there.
    QVERIFY(activity >= 0);
    ui->comboBox_setting_for_output_gpio1->setCurrentIndex(activity);
    // The absence time belongs to function 6, activity in the channel. It is set in the form, but
    // other functions leave it out.
    ui->spinBox_active_channel_gpio1->setValue(60);
    w.gprs_file_section_gpio1(out);
    QCOMPARE(commands_of(out),
             QStringList({"at$gpio1=output,pull down,inv,,setting out=6", "at$gpio1=absence time=60"}));

    // An input whose function is neither 10 nor 15.
    ui->comboBox_directoin_gpio1->setCurrentIndex(0);
    ui->comboBox_pull_up_gpio1->setCurrentIndex(0);
    ui->comboBox_setting_for_input_gpio1->setCurrentIndex(1);
    w.gprs_file_section_gpio1(out);
    QCOMPARE(commands_of(out), QStringList({"at$gpio1=input,pull up,inv,,setting in=1", "at$gp1 choice serv=4"}));

    ui->comboBox_invert_gpio3->setCurrentIndex(0);
    ui->comboBox_save_the_state_gpio3->setCurrentIndex(1);
    ui->comboBox_setting_for_output_gpio3->setCurrentIndex(
        ui->comboBox_setting_for_output_gpio3->findText("6:", Qt::MatchStartsWith));
    // Set after the function: its rule puts the line on "Trigger".
    ui->comboBox_trigg_imp_gpio3->setCurrentIndex(1);
    // The minimum is lowered so that zero can be entered. A zero duration gives the bare word
    // "pulse" with no number.
    ui->spinBox_pulse_sec_gpio3->setMinimum(0);
    ui->spinBox_pulse_sec_gpio3->setValue(0);
    ui->spinBox_active_channel_gpio3->setValue(600);
    w.gprs_file_section_gpio3(out);
    QCOMPARE(commands_of(out),
             QStringList({"at$gpio3=inv,mem off,pulse,setting out=6", "at$gpio3=absence time=600"}));
    // With function 1 the absence record goes away, although its spin box still holds 600.
    ui->comboBox_setting_for_output_gpio3->setCurrentIndex(
        ui->comboBox_setting_for_output_gpio3->findText("1:", Qt::MatchStartsWith));
    w.gprs_file_section_gpio3(out);
    QCOMPARE(commands_of(out), QStringList({"at$gpio3=inv,mem off,pulse,setting out=1"}));
}

// The line that measures depends on the model: GPIO2 on RS-232 models and GPIO1 on the others. It
// also has to be an input with its ADC box ticked, or the section is a single "off" record.
void TestCommandFile::adcByModel()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    ui->comboBox_directoin_gpio1->setCurrentIndex(0);
    ui->comboBox_directoin_gpio2->setCurrentIndex(0);
    ui->checkBox_ADC_enable_gpio1->setChecked(true);
    ui->checkBox_ADC_enable_gpio2->setChecked(false);
    ui->radioButton_voltage->setChecked(true);
    ui->spinBox_measurement_step_mv_adc->setValue(250);
    ui->spinBox_measurement_period_hh_adc->setValue(0);
    ui->spinBox_measurement_period_mm_adc->setValue(5);
    ui->spinBox_measurement_period_ss_adc->setValue(0);
    ui->comboBox_send_to_server_adc->setCurrentIndex(0);
    QString out;
    // GPIO1 is the ticked one, but an RS-232 model looks at GPIO2, so the measurement counts as
    // off.
    w.model_rs232 = true;
    w.gprs_file_section_adc(out);
    QCOMPARE(out, QString("0010at$adc off%%%OK^^^"));
    w.model_rs232 = false;
    w.gprs_file_section_adc(out);
    // The period is written as hours, minutes and seconds without padding. Index 0 of the send box
    // gives a measurement number of 0, whatever the send period holds.
    QCOMPARE(commands_of(out), QStringList({"at$adc voltage", "at$adc step mv=250", "at$adc measur period=0:5:0",
                                            "at$adc measur number=0"}));
    w.model_rs232 = true;
    ui->checkBox_ADC_enable_gpio2->setChecked(true);
    ui->radioButton_current->setChecked(true);
    ui->spinBox_measurement_step_ma_adc->setValue(20);
    ui->comboBox_send_to_server_adc->setCurrentIndex(1);
    // Taken into account now that the send box is on index 1: the 12 becomes the measurement
    // number.
    ui->spinBox_send_period->setValue(12);
    w.gprs_file_section_adc(out);
    QCOMPARE(commands_of(out), QStringList({"at$adc current", "at$adc step ma=20", "at$adc measur period=0:5:0",
                                            "at$adc measur number=12"}));
    // An output cannot measure, so the section falls back to the single "off" record.
    ui->comboBox_directoin_gpio2->setCurrentIndex(1);
    w.gprs_file_section_adc(out);
    QCOMPARE(out, QString("0010at$adc off%%%OK^^^"));
}

void TestCommandFile::smsAndCsd()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    ui->checkBox_sms_setting_enabled->setChecked(true);
    // Zero is a value like any other here: the interval record is written, not skipped.
    ui->spinBox_time_out_sms_again->setValue(0);
    // The device name uses the same hex form as the message texts: A is 0041 and the Cyrillic
    // letter is 0414.
    ui->lineEdit_name_device_out_sms_2->setText(QString::fromUtf8("AД"));
    ui->checkBox_add_time_to_SMS->setChecked(false);
    ui->checkBox_add_couner_to_SMS->setChecked(true);
    QString out;
    w.gprs_file_section_sms(out);
    QCOMPARE(commands_of(out), QStringList({"at$sms command on", "at$sms interval=0",
                                            "at$sms=device name=00410414", "at$sms time off",
                                            "at$sms counter on"}));
    // An empty name still gives its record, with nothing after "=". Its length is 19.
    ui->lineEdit_name_device_out_sms_2->clear();
    w.gprs_file_section_sms(out);
    QVERIFY(out.contains("0019at$sms=device name=%%%OK^^^"));

    // When any number may call, the section is one record; the phone group and the speed are left
    // out.
    ui->checkBox_csd_all_nb->setChecked(true);
    w.gprs_file_section_csd(out);
    QCOMPARE(out, QString("0018at$csd any numbers%%%OK^^^"));
    ui->checkBox_csd_all_nb->setChecked(false);
    ui->comboBox_phone_gpoup_csd->setCurrentIndex(3);
    // The speed code comes from the chosen entry and not from its index: entry 7 gives 71 and
    // entry 4 gives 14.
    ui->comboBox_select_bearer_service_type->setCurrentIndex(7);
    w.gprs_file_section_csd(out);
    QCOMPARE(out, QString("0023at$csd specific numbers%%%OK^^^0014at$csd group=3%%%OK^^^"
                          "0015at$csd speed=71%%%OK^^^"));
    ui->comboBox_select_bearer_service_type->setCurrentIndex(4);
    w.gprs_file_section_csd(out);
    QVERIFY(out.endsWith("0015at$csd speed=14%%%OK^^^"));
}

void TestCommandFile::waitSection()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui); // reserves of servers 1 and 3: only servers 1 and 3 take part
    ui->checkBox_schedule_on->setChecked(false);
    ui->spinBox_hh_max_time_work->setValue(1);
    // Hours and minutes are written without padding, so one hour and five minutes are sent as
    // "1:5".
    ui->spinBox_mm_max_time_work->setValue(5);
    ui->checkBox_code_word->setChecked(true);
    // "$41" is the hex code of "A" and "$$" stands for one dollar sign, so the word becomes
    // "abA$c" and the record is 18 long.
    ui->lineEdit_code_word->setText("ab$41$$c");
    ui->checkBox_ring_wake_up->setChecked(true);
    ui->checkBox_sleep_ring->setChecked(false);
    // Groups are written for servers 1 and 3 alone, as the reserves hold the other two slots. The
    // first box gives "wait on" and the one with the wu suffix gives "wait off".
    ui->comboBox_phone_gpoup_ring_server1->setCurrentIndex(5);
    ui->comboBox_phone_gpoup_ring_server1_wu->setCurrentIndex(6);
    ui->comboBox_phone_gpoup_ring_server3->setCurrentIndex(9);
    ui->comboBox_phone_gpoup_ring_server3_wu->setCurrentIndex(10);
    ui->spinBox_interval_sleep_data->setValue(30);
    for (QCheckBox *box : {ui->checkBox_server1_gpio1_up, ui->checkBox_server3_gpio1_up,
                           ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up,
                           ui->checkBox_server3_gpio2_up, ui->checkBox_server4_gpio2_up})
        box->setChecked(false);
    // The ticked servers are listed as digits one after another, so 2 and 4 give "24". For GPIO2
    // none is ticked and the record ends in "=".
    ui->checkBox_server2_gpio1_up->setChecked(true);
    ui->checkBox_server4_gpio1_up->setChecked(true);
    QString out;
    w.gprs_file_section_wait(out);
    QVERIFY(out.startsWith("0020at$wait schedule off%%%OK^^^0020at$wait period=00:00%%%OK^^^"));
    QVERIFY(out.contains("0018at$wait word=abA$c%%%OK^^^"));
    QCOMPARE(commands_of(out), QStringList({"at$wait schedule off", "at$wait period=00:00",
                                            "at$wait time connected=1:5", "at$wait word on", "at$wait word=abA$c",
                                            "at$wait stop ring on", "at$wait start ring off",
                                            "at$serv1=wait on group=5", "at$serv1=wait off group=6",
                                            "at$serv3=wait on group=9", "at$serv3=wait off group=10",
                                            "at$wait after end data=30", "at$gp1 wait control=24",
                                            "at$gp2 wait control="}));

    ui->checkBox_schedule_on->setChecked(true);
    // Waking at a set time replaces the period record with "at$wait stop" and the time.
    ui->radioButton_wake_up_at_timer->setChecked(true);
    set_time(ui->timeEdit_hh_wake_up, ui->timeEdit_mm_wake_up, 7, 30);
    // With the code word off, the record with the word is dropped and the next one follows "word
    // off" directly, though the field still holds text.
    ui->checkBox_code_word->setChecked(false);
    w.gprs_file_section_wait(out);
    QCOMPARE(commands_of(out).mid(0, 5), QStringList({"at$wait schedule on", "at$wait stop=7:30",
                                                      "at$wait time connected=1:5", "at$wait word off",
                                                      "at$wait stop ring on"}));
    // Waking by period turns the schedule record to "off" although the schedule box stays ticked,
    // and the period is now the one from the form.
    ui->radioButton_wake_up_period->setChecked(true);
    ui->spinBox_hh_wake_up_period->setValue(1);
    ui->spinBox_mm_wake_up_period->setValue(5);
    w.gprs_file_section_wait(out);
    QCOMPARE(commands_of(out).mid(0, 2), QStringList({"at$wait schedule off", "at$wait period=1:5"}));

    // Code word decoding: short escapes stay (a word whose escapes give CR
    // or LF is refused, see tst_file_safety).
    ui->checkBox_code_word->setChecked(true);
    // A "$" with fewer than two characters after it stays as typed. In "$ 7z" the space and the 7
    // are read as the value 7. In "$$00" the doubled sign is taken first, so the zeros after it
    // are plain text.
    const QList<QPair<QString, QString>> words{{"x$4", "x$4"}, {"", ""}, {"a$41b", "aAb"},
                                               {"$ 7z", "\az"}, {QString::fromUtf8("Я$$"), QString::fromUtf8("Я$")},
                                               {"$$00", "$00"}, {"ab$", "ab$"}};
    for (const auto &word : words) {
        ui->lineEdit_code_word->setText(word.first);
        // Cleared for each word, so a refusal of one word cannot count against the next.
        w.command_file_refused.clear();
        w.gprs_file_section_wait(out);
        QVERIFY2(commands_of(out).contains("at$wait word=" + word.second), qPrintable(word.first));
        QVERIFY2(w.command_file_refused.isEmpty(), qPrintable(word.first));
    }
    // A byte 0 would leave the device only the part before it: the word is
    // refused, never cut short.
    for (const QString word : {"ab$00cd", "pa$word", "ab$zzcd", "$00", "$zz", "$00$0D"}) {
        // A pair that is not hex, such as "$wo" or "$zz", is refused just like "$00". The section
        // drops the word record and reports the field by name.
        ui->lineEdit_code_word->setText(word);
        w.command_file_refused.clear();
        w.gprs_file_section_wait(out);
        QVERIFY2(!out.contains("at$wait word="), qPrintable(word));
        QCOMPARE(w.command_file_refused, QStringList{"lineEdit_code_word"});
    }
}

void TestCommandFile::wakeUpSection()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    // Without reserves the four servers each have a slot, so each gets its own call and wake-up
    // records.
    ui->checkBox_server1_reserv->setChecked(false);
    ui->checkBox_server3_reserv->setChecked(false);
    // The four servers cover the four combinations of sleep and wake by call: neither gives "dis",
    // both give "en", sleep alone gives "start" and wake alone gives "stop".
    ui->checkBox_sleep_ring->setChecked(false);
    ui->checkBox_ring_wake_up->setChecked(false);
    ui->checkBox_sleep_ring_server2->setChecked(true);
    ui->checkBox_ring_wake_up_server2->setChecked(true);
    ui->checkBox_sleep_ring_server3->setChecked(true);
    ui->checkBox_ring_wake_up_server3->setChecked(false);
    ui->checkBox_sleep_ring_server4->setChecked(false);
    ui->checkBox_ring_wake_up_server4->setChecked(true);
    ui->checkBox_schedule_on->setChecked(true);
    ui->radioButton_wake_up_at_timer->setChecked(true);
    // Unticks the twenty time boxes, found by name, so that just the four set below appear and the
    // rest read "off".
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 5; ++k)
            ui->centralWidget->findChild<QCheckBox *>(QString("checkBox_time%1_server%2").arg(k).arg(n))
                ->setChecked(false);
    ui->checkBox_time1_server1->setChecked(true);
    // Index 0 names no day and gives "0/00". Index 1 is Monday and 7 is Sunday; beyond them come
    // days of the month, so 22 gives 22 - 7 = 15, written "0/15".
    ui->comboBox_time1_server1->setCurrentIndex(0);
    // The first time of server 1 is taken from the general wake-up editors, the ones the wait
    // section uses; its later times have numbered editors. Here the hour is padded to "07:30",
    // while the wait section writes "7:30".
    set_time(ui->timeEdit_hh_wake_up, ui->timeEdit_mm_wake_up, 7, 30);
    ui->checkBox_time3_server1->setChecked(true);
    ui->comboBox_time3_server1->setCurrentIndex(1);
    set_time(ui->timeEdit_hh_wake_up3_server1, ui->timeEdit_mm_wake_up3_server1, 12, 0);
    ui->checkBox_time5_server1->setChecked(true);
    ui->comboBox_time5_server1->setCurrentIndex(22);
    set_time(ui->timeEdit_hh_wake_up5_server1, ui->timeEdit_mm_wake_up5_server1, 23, 5);
    ui->checkBox_time1_server4->setChecked(true);
    ui->comboBox_time1_server4->setCurrentIndex(7);
    set_time(ui->timeEdit_hh_wake_up1_server4, ui->timeEdit_mm_wake_up1_server4, 0, 0);
    QString out;
    w.gprs_file_section_wake_up(out);
    QVERIFY(out.startsWith("0022at$serv1=wait call dis%%%OK^^^0021at$serv2=wait call en%%%OK^^^"));
    QVERIFY(out.contains("0074at$serv2=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=off,%%%OK^^^"));
    QCOMPARE(commands_of(out),
             QStringList({"at$serv1=wait call dis", "at$serv2=wait call en", "at$serv3=wait call start",
                          "at$serv4=wait call stop", "at$wait schedule on",
                          "at$serv1=wake up1=0/00/07:30,wake up2=off,wake up3=Mon/00/12:00,wake up4=off,"
                          "wake up5=0/15/23:05,",
                          "at$serv2=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=off,",
                          "at$serv3=wake up1=off,wake up2=off,wake up3=off,wake up4=off,wake up5=off,",
                          "at$serv4=wake up1=Sun/00/00:00,wake up2=off,wake up3=off,wake up4=off,wake up5=off,"}));

    // Switching to a period turns the schedule off at the end of this section too. Nothing is
    // padded or limited to two digits: 100 hours and 0 minutes give "100:0".
    ui->radioButton_wake_up_period->setChecked(true);
    ui->spinBox_hh_wake_up_period->setValue(100);
    ui->spinBox_mm_wake_up_period->setValue(0);
    w.gprs_file_section_wake_up(out);
    QVERIFY(out.endsWith("0020at$wait schedule off%%%OK^^^0020at$wait period=100:0%%%OK^^^"));
}

// The section holds fourteen phone numbers followed by fourteen group masks. The fields below are
// listed in the order of their records, so `texts` and the expected list can be read side by side.
void TestCommandFile::phones()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    const QList<QLineEdit *> numbers{
        ui->lineEdit_phone_nb,      ui->lineEdit_phone_nb_ring, ui->lineEdit_phone_nb_ring_server2,
        ui->lineEdit_phone_nb_ring_server3, ui->lineEdit_phone_nb_ring_server4, ui->lineEdit_phone_nb_csd1,
        ui->lineEdit_phone_nb_csd2, ui->lineEdit_phone_nb_csd3, ui->lineEdit_phone_nb_csd4,
        ui->lineEdit_phone_nb_2,    ui->lineEdit_phone_nb_3,    ui->lineEdit_phone_nb_4,
        ui->lineEdit_phone_nb_5,    ui->lineEdit_phone_nb_6};
    // The placeholders "+" and "no nb" are treated by kind of number. A server number keeps both,
    // a CSD number drops "+" but keeps "no nb", and an SMS number turns either into "0". An empty
    // field stays empty in each case.
    const QStringList texts{"",  "+79001", "+", "+7", "no nb", "+", "", "555", "no nb",
                            "+", "no nb", "", "+7911", "x"};
    for (int i = 0; i < 14; ++i)
        numbers[i]->setText(texts[i]);
    QString out;
    // The group matrix may not be built yet: no box counts as no group.
    QVERIFY(w.gprs_file_section_phones(out));
    bool ok = false;
    QStringList cmds = commands_of(out, &ok);
    QVERIFY(ok);
    QCOMPARE(cmds.mid(0, 14), QStringList({"at$sms tel nb control=", "at$wait ring tel nb=+79001",
                                           "at$serv2=tel=+", "at$serv3=tel=+7", "at$serv4=tel=no nb",
                                           "at$csd number 1=", "at$csd number 2=", "at$csd number 3=555",
                                           "at$csd number 4=no nb", "at$sms=tel nb1=0", "at$sms=tel nb2=0",
                                           "at$sms=tel nb3=", "at$sms=tel nb4=+7911", "at$sms=tel nb5=x"}));
    QVERIFY(out.startsWith("0022at$sms tel nb control=%%%OK^^^"));
    QVERIFY(out.endsWith("0024at$groups for phone 14=0%%%OK^^^"));
    // Fourteen numbers and fourteen groups: a mask is written for each phone even when none of its
    // boxes exist.
    QCOMPARE(cmds.size(), 28);

    // Rows are phones and columns are groups. The boxes get the window as parent, so they are
    // deleted together with it.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 14; ++c)
            w.group_check[r][c] = new QCheckBox(&w);
    // Column c adds 2 to the power c. Columns 0 and 2 of the first row give 1 + 4 = 5, the full
    // row below gives 16383, and column 13 alone gives 8192.
    w.group_check[0][0]->setChecked(true);
    w.group_check[0][2]->setChecked(true);
    for (int c = 0; c < 14; ++c)
        w.group_check[6][c]->setChecked(true);
    w.group_check[13][13]->setChecked(true);
    // One missing box in an otherwise built matrix has to count as not ticked. The box itself
    // still belongs to the window.
    w.group_check[5][13] = nullptr;
    w.gprs_file_section_phones(out);
    cmds = commands_of(out);
    QCOMPARE(cmds.size(), 28);
    QVERIFY(out.contains("0023at$groups for phone 1=5%%%OK^^^"));
    // The masks start at index 14, after the numbers, so 14 + 6 is the mask of phone 7.
    QCOMPARE(cmds.at(14 + 6), QString("at$groups for phone 7=16383"));
    QCOMPARE(cmds.at(27), QString("at$groups for phone 14=8192"));
    QCOMPARE(cmds.at(14 + 1), QString("at$groups for phone 2=0"));
}

void TestCommandFile::wholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("device.vek2");
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    client_servers(ui);
    ui->comboBox_modbus->setCurrentIndex(1);
    ui->spinBox_timeout_modbus->setValue(10);
    // "$62" is the hex code of "b", so the file must hold the word "ab" and not the text as typed.
    ui->lineEdit_code_word->setText("a$62");
    ui->checkBox_code_word->setChecked(true);

    QVERIFY(w.save_to_gprs_file_all_setting(path));
    QVERIFY(w.save_to_gprs_file_all_setting(path)); // replaced, not appended
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is written in Windows-1251. It is decoded the same way, so that Cyrillic values
    // compare equal to the section texts.
    const QString text = QTextCodec::codecForName("Windows-1251")->toUnicode(file.readAll());
    file.close();

    // The sections are built again from the same unchanged form and compared with the file, which
    // checks their order as well as their content.
    QString servers, connection, sim_switch, modbus, phones;
    w.gprs_file_section_servers(servers);
    w.gprs_file_section_connection(connection);
    w.gprs_file_section_sim_switch(sim_switch);
    w.gprs_file_section_modbus(modbus);
    w.gprs_file_section_phones(phones);
    QVERIFY(text.startsWith(servers + connection + sim_switch));
    // The closing record ends in "%%%OK" without the "^^^" that separates records, since nothing
    // follows it.
    QVERIFY(text.endsWith(phones + "0011at$boot end%%%OK"));
    QVERIFY(text.endsWith("0011at$boot end%%%OK"));
    QCOMPARE(text.count("at$boot end"), 1);
    QCOMPARE(text.count("at$client%%%OK"), 1);
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains('\r'));
    QCOMPARE(modbus, QString("0013at$modbus rtu%%%OK^^^0020at$modbus timeout=10%%%OK^^^"));
    QVERIFY(text.contains(modbus));
    bool ok = false;
    // Cuts off that closing record, 4 digits + 11 characters + 5 of marker = 20, because
    // commands_of() insists on the full eight-character marker.
    const QStringList cmds = commands_of(text.left(text.size() - 20), &ok);
    QVERIFY(ok);
    QVERIFY(cmds.contains("at$wait word=ab"));

    // "CSD only": section 3 follows section 1 directly.
    ui->comboBox_work_mode->setCurrentIndex(2);
    QVERIFY(w.save_to_gprs_file_all_setting(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csd = QTextCodec::codecForName("Windows-1251")->toUnicode(file.readAll());
    w.gprs_file_section_servers(servers);
    w.gprs_file_section_sim_switch(sim_switch);
    QVERIFY(csd.startsWith(servers + sim_switch));
    QVERIFY(!csd.contains("at$modbus"));
    QVERIFY(!csd.contains("at$wait stop ring"));
    QVERIFY(csd.endsWith("0011at$boot end%%%OK"));
}

void TestCommandFile::lengthsCountTheBytesOfTheFile()
{
    // The device counts bytes; a Cyrillic value must take one byte a character.
    QTemporaryDir dir;
    const QString path = dir.filePath("device.vek2");
    MainVEK w;
    // This text is sent as hex digits and so stays Latin in the file. The start message below is
    // the one that puts raw Cyrillic bytes into it.
    w.form()->lineEdit_text_sms_gpio1->setText(QString::fromUtf8("\u0422\u0435\u0441\u0442"));
    w.form()->lineEdit_correct_start_log->setText(QString::fromUtf8("\u0422\u0435\u0441\u0442"));
    // The identification text is written just when some slot sends a start message, and server 1
    // counts for that only with ufn off. Without these two lines the Cyrillic value might not
    // reach the file.
    w.form()->checkBox_server1_uFN->setChecked(false);
    w.form()->checkBox_server1_add_start_message->setChecked(true);
    QVERIFY(w.save_to_gprs_file_all_setting(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    int pos = 0;
    int records = 0;
    while (pos < bytes.size()) {
        // Walks over the raw bytes, not over decoded text. Four Cyrillic letters take 4 bytes in
        // Windows-1251 but 8 in UTF-8, so a file in the wrong encoding would miss the marker at
        // the first such value.
        const int length = bytes.mid(pos, 4).toInt();
        pos += 4 + length;
        QVERIFY2(bytes.mid(pos, 5) == "%%%OK", qPrintable(QString::number(pos)));
        pos += 5;
        // The separator is optional here because the last record has none.
        if (bytes.mid(pos, 3) == "^^^")
            pos += 3;
        ++records;
    }
    // The walk has to end exactly at the end of the file, with no bytes left over and no length
    // reaching past it.
    QCOMPARE(pos, bytes.size());
    // An empty file would pass the loop without a single check, so a minimum number of records is
    // required.
    QVERIFY(records > 10);
    QVERIFY(bytes.contains(QTextCodec::codecForName("Windows-1251")->fromUnicode(QString::fromUtf8("\u0422\u0435\u0441\u0442"))));
}

void TestCommandFile::unopenableFileReturnsFalse()
{
    QTemporaryDir dir;
    MainVEK w;
    // The folder does not exist, and saving must not create it: the call returns false and leaves
    // no file behind.
    QVERIFY(!w.save_to_gprs_file_all_setting(dir.filePath("missing/device.vek2")));
    QVERIFY(!QFile::exists(dir.filePath("missing/device.vek2")));
    // A directory of that name cannot be opened as a file either.
    QVERIFY(!w.save_to_gprs_file_all_setting(dir.path()));
}

VEK_TEST_MAIN(TestCommandFile)
#include "tst_commandfile.moc"
