// Answers that a device may give beside the usual ones, from the simulated
// device's knobs: its command framing on CR alone, an echo of each command,
// values without their double quotes or without the closing one, wake-up rows
// in upper case, and a login "OK" on a line of its own or late.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimeEdit>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/modaldriver.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simgroup_servers.h"
#include "support/simgroup_sim.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Commands = QList<QByteArray>;
Q_DECLARE_METATYPE(SimulatedVek::Quotes)

class TestAnswerVariants : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;

    // The device's answer to `command`.
    QByteArray answer_to(const char *command)
    {
        char answer[501] = {};
        const int from = w->ring_write_index();
        w->send_command(command);
        w->query(1000, answer, 500, from, "OK\r\n");
        return QByteArray(answer);
    }

    // Writes `bytes` as they stand and returns the commands the device took.
    Commands commands_for(const QByteArray &bytes, int expected)
    {
        device->clear_log();
        w->link->port_write(bytes.constData(), bytes.size());
        QElapsedTimer clock;
        clock.start();
        // Only a safety cap, so that a missing command fails instead of hanging.
        while (device->commands().size() < expected && clock.elapsed() < 60000)
            w->delay(10);
        w->delay(50); // a command too many would come now
        return device->commands();
    }

private slots:
    void init()
    {
        QFile file(QStringLiteral("opr.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n");
        file.close();
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        install_sim_group(*device);
        install_gprs_wait_group(*device);
        install_servers_group(*device);
        w = linked_window(*lister, *device);
        QVERIFY(w);
        QVERIFY(w->reload_operator_list());
    }

    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
    }

    // The device takes a command at its CR. An LF inside a line is part of
    // the command; LF bytes in front of a command are the rest of the line
    // end before it.
    void framingOnCarriageReturn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Commands>("commands");
        QTest::newRow("one") << QByteArray("at$imei?\r") << Commands{"at$imei?"};
        QTest::newRow("CR LF then another") << QByteArray("at+csq\r\nat$imei?\r") << Commands{"at+csq", "at$imei?"};
        QTest::newRow("LF inside") << QByteArray("at$apn=a\nb\r") << Commands{"at$apn=a\nb"};
        QTest::newRow("LF at the end") << QByteArray("at$imei?\n") << Commands{};
        QTest::newRow("LF before and after") << QByteArray("\n\nat\n\r") << Commands{"at\n"};
        QTest::newRow("empty lines") << QByteArray("\r\r\n") << Commands{"", ""};
    }

    void framingOnCarriageReturn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Commands, commands);
        QCOMPARE(commands_for(bytes, commands.size()), commands);
    }

    // With its echo on, the device sends each command back before its answer,
    // and the reads still find their values behind it.
    void echoPrecedesEachAnswer()
    {
        device->set_echo(true);
        char answer[101] = {};
        for (const char *command : {"at$imei?\r", "at$gprs login?\r"}) {
            const int from = w->ring_write_index();
            QVERIFY(w->send_command(command));
            QCOMPARE(w->query(1000, answer, 100, from, "OK\r\n"), 0);
            QVERIFY2(QByteArray(answer).startsWith(command), answer);
            QVERIFY(QByteArray(answer).endsWith("OK\r\n"));
        }
        QVERIFY(w->read_gprs_login());
        QCOMPARE(w->form()->lineEdit_gprs_login->text(), QStringLiteral("vek12345"));
        QVERIFY(w->read_imei());
        QCOMPARE(w->form()->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
    }

    // A quoted value sent without its quotes or without the closing one is
    // refused: nothing of the answer's other lines lands in the form.
    void valuesWithoutTheirQuotes_data()
    {
        QTest::addColumn<SimulatedVek::Quotes>("quotes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("quoted") << SimulatedVek::Quotes::closed << true;
        QTest::newRow("unquoted") << SimulatedVek::Quotes::unquoted << false;
        QTest::newRow("unterminated") << SimulatedVek::Quotes::unterminated << false;
    }

    void valuesWithoutTheirQuotes()
    {
        QFETCH(SimulatedVek::Quotes, quotes);
        QFETCH(bool, ok);
        SimSimState::Card &card = sim_state(*device).cards[0];
        card.apn = "internet.a";
        card.user = "ua";
        card.password = "pa";
        card.pin = "4444";
        device->set_value_quotes(quotes);
        Ui_MainVEK *ui = w->form();
        ui->comboBox_operator_sim1->setCurrentIndex(0);
        w->sim1_apn = QStringLiteral("kept");
        ui->comboBox_work_mode->setCurrentIndex(2);
        const QByteArray shown[] = {"SIM1 apn = \"internet.a\"\r\n", "SIM1 apn = internet.a\r\n",
                                    "SIM1 apn = \"internet.a\r\n"};
        QVERIFY2(answer_to("at$sim1?\r").startsWith(shown[int(quotes)]), "the device's answer");

        QCOMPARE(w->read_sim1_settings(), ok);
        QCOMPARE(w->sim1_apn, ok ? QStringLiteral("internet.a") : QStringLiteral("kept"));
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), ok ? 1 : 0);
        QVERIFY(!w->sim1_login.contains(QLatin1String("SIM1")));
        QVERIFY(!w->sim1_password.contains(QLatin1String("SIM1")));

        QCOMPARE(w->read_work_mode(), ok);
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), ok ? 0 : 2);
    }

    // The wake-up rows read the same whether the device writes their labels
    // and day names in lower or in upper case.
    void wakeUpRowsInUpperCase_data()
    {
        QTest::addColumn<bool>("dayNames");
        QTest::newRow("digits") << false;
        QTest::newRow("day names") << true;
    }

    void wakeUpRowsInUpperCase()
    {
        QFETCH(bool, dayNames);
        SimGprsWaitState &state = gprs_wait_state(*device);
        state.day_names = dayNames;
        SimGprsWaitState::Server &server = state.servers[1];
        server.rows[0] = {true, "0/00/07:30"};
        server.rows[2] = {true, "3/00/12:05"};
        server.rows[3] = {true, "0/15/23:59"};

        // What the five rows of server 2 show, one text per row.
        const auto shown = [this] {
            QStringList rows;
            for (int k = 1; k <= 5; ++k) {
                const QString s = QStringLiteral("%1_server2").arg(k);
                auto *on = w->findChild<QCheckBox *>("checkBox_time" + s);
                auto *day = w->findChild<QComboBox *>("comboBox_time" + s);
                auto *hour = w->findChild<QTimeEdit *>("timeEdit_hh_wake_up" + s);
                auto *minute = w->findChild<QTimeEdit *>("timeEdit_mm_wake_up" + s);
                if (!on || !day || !hour || !minute)
                    return QStringList{QStringLiteral("missing widget")};
                rows << QStringLiteral("%1 %2 %3:%4")
                            .arg(on->isChecked())
                            .arg(day->currentIndex())
                            .arg(hour->time().hour())
                            .arg(minute->time().minute());
            }
            return rows;
        };

        QVERIFY(w->read_wake_up_times(2));
        const QStringList lower = shown();
        QCOMPARE(lower.at(0), QStringLiteral("1 0 7:30"));
        QCOMPARE(lower.at(2), QStringLiteral("1 3 12:5"));
        QVERIFY(lower.at(3).startsWith(QLatin1String("1 ")) && lower.at(3).endsWith(QLatin1String(" 23:59")));
        QVERIFY(lower.at(1).startsWith(QLatin1String("0 ")));

        w->apply_default_settings();
        QVERIFY(shown() != lower);
        device->set_upper_case_lines("access time");
        const QByteArray upper = answer_to("at$serv2 time?\r");
        QVERIFY(upper.startsWith("ACCESS TIME 1 FROM: ON, 0/00/07:30\r\n"));
        QVERIFY(upper.contains(dayNames ? "ACCESS TIME 3 FROM: ON, WED/00/12:05" : "ACCESS TIME 3 FROM: ON, 3/00/12:05"));
        device->clear_log();
        QVERIFY(w->read_wake_up_times(2));
        QCOMPARE(device->commands(), Commands{"at$serv2 time?"});
        QCOMPARE(shown(), lower);
    }

    // A login "OK" that follows a line of its own in the same answer, or comes
    // late but within the answer time, logs in without the password prompt.
    void loginOkOnItsOwnLineOrLate_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<int>("okDelay");
        QTest::newRow("second line") << QByteArray("\r\n") << 0;
        QTest::newRow("late") << QByteArray("") << 300;
    }

    void loginOkOnItsOwnLineOrLate()
    {
        QFETCH(QByteArray, firstLine);
        QFETCH(int, okDelay);
        w.reset();
        install_clock_group(*device);
        device->set_login_answer(firstLine, okDelay);
        w.reset(new MainVEK(nullptr, lister.get()));
        stretch_answer_timeouts(*w);
        ModalDriver driver;
        driver.setUnexpectedGraceMs(200);
        device->clear_log();
        QVERIFY(QMetaObject::invokeMethod(w.get(), "TestComScan", Qt::DirectConnection));
        QVERIFY2(driver.seen().isEmpty(), "no password prompt");
        QVERIFY(w->connected());
        QVERIFY(w->login_command.isEmpty());
        QCOMPARE(device->commands().count("at$pas=0839"), 1);
        QCOMPARE(w->form()->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
    }
};

VEK_TEST_MAIN(TestAnswerVariants)
#include "tst_answer_variants.moc"
