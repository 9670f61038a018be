// The COM port, Modbus, GPIO and ADC transfer steps against the simulated
// device: what the device receives for a form state, round trips form ->
// device -> form, and the failure paths (silence, ERROR, garbled answers).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/simgroup_com_gpio.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

namespace {

using Commands = QList<QByteArray>;

// Answers one command with `answer` (an empty answer is silence); others pass on.
std::function<QByteArray(const QByteArray &)> answer_with(const QByteArray &command, const QByteArray &answer)
{
    // Captures both arguments by value, so the handler stays valid after the caller's temporaries
    // are gone. A null QByteArray() hands the command on to the simulated device's own logic,
    // while an empty but non-null QByteArray("") means that no answer comes. Mixing up the two
    // turns silence into a normal answer.
    return [command, answer](const QByteArray &c) { return c == command ? answer : QByteArray(); };
}

// Chooses an item by the start of its text, because the function lists are rebuilt and an index
// need not keep its meaning. Give the prefix with its colon: "1:" finds "1: select the main SIM",
// while a bare "1" would also fit an item starting with "10:" or "15:".
void select_text(QComboBox *box, const QString &prefix)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(prefix)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // QFAIL marks the running test as failed but returns only from this helper, so the calling
    // test goes on with the box unchanged.
    QFAIL(qPrintable(box->objectName() + ": no item " + prefix));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like a test with _data added supplies
// its rows. Tests drive the real window through its form and look at the simulated device's
// command log, so a test can check both what was sent and what the widgets show afterwards.
class TestTransferComGpio : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    // The window is given the lister and talks to the device, so it has to go first. Members are
    // destroyed in reverse order of declaration, which gives window, device, lister; keep this
    // order when adding members.
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;
    // Borrowed from the window by init and not owned here. It is stale once w is reset, until the
    // next init sets it again.
    Ui_MainVEK *ui = nullptr;

    void set_model(const QString &name)
    {
        // Changes the model on both sides. The window selects the name, updates its model flags
        // and then applies the form rules, and the simulator gets the same name, so that its
        // answers fit the model that the form shows. Tests that need another model than the one
        // from init call this before they fill in the form.
        w->select_device_model(name);
        w->update_model_flags();
        w->apply_form_rules();
        device->model = name;
    }

    // A GPIO page in a known state; the function lists come from the form rules.
    void gpio_form(bool gpio1_in, bool gpio2_in)
    {
        // The ADC boxes and the directions are set before refresh_gpio_functions, and the function
        // boxes are set to index 0 only after it, since the refresh decides what these lists hold.
        // Direction index 0 is input and 1 is output.
        ui->checkBox_ADC_enable_gpio1->setChecked(false);
        ui->checkBox_ADC_enable_gpio2->setChecked(false);
        ui->comboBox_directoin_gpio1->setCurrentIndex(gpio1_in ? 0 : 1);
        ui->comboBox_directoin_gpio2->setCurrentIndex(gpio2_in ? 0 : 1);
        w->refresh_gpio_functions();
        // Index 0 gives "pull up", "inv" and "mem on" in the line command, and function number 0
        // for both directions.
        for (QComboBox *b : {ui->comboBox_pull_up_gpio1, ui->comboBox_pull_up_gpio2, ui->comboBox_invert_gpio1,
                             ui->comboBox_invert_gpio2, ui->comboBox_invert_gpio3, ui->comboBox_save_the_state_gpio1,
                             ui->comboBox_save_the_state_gpio2, ui->comboBox_save_the_state_gpio3,
                             ui->comboBox_choice_server_gpio1, ui->comboBox_choice_server_gpio2,
                             ui->comboBox_setting_for_input_gpio1, ui->comboBox_setting_for_input_gpio2,
                             ui->comboBox_setting_for_output_gpio1, ui->comboBox_setting_for_output_gpio2,
                             ui->comboBox_setting_for_output_gpio3})
            b->setCurrentIndex(0);
        // For the trigger boxes index 1 is the plain state: the line command then has no "trig"
        // word, while index 0 adds it.
        for (QComboBox *b : {ui->comboBox_trigg_imp_gpio1, ui->comboBox_trigg_imp_gpio2, ui->comboBox_trigg_imp_gpio3})
            b->setCurrentIndex(1);
        for (QSpinBox *s : {ui->spinBox_pulse_sec_gpio1, ui->spinBox_pulse_sec_gpio2, ui->spinBox_pulse_sec_gpio3})
            s->setValue(1);
    }

    // Runs one write step and returns the commands it sent. An unexpected result comes back as a
    // marker list that no device command equals, because a QCOMPARE in here would leave only this
    // helper and the test would carry on.
    Commands commands_after(const std::function<bool()> &step, bool expected)
    {
        // A test may run several steps in a row, as gpioWriteFailures does, so the commands of
        // earlier steps must not be counted with this one.
        device->clear_log();
        const bool result = step();
        if (result != expected)
            qWarning("step result %d, expected %d", result, expected);
        return result == expected ? device->commands() : Commands{"<wrong result>"};
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so a row never sees
    // form values, handlers or device settings left by another row.
    void init()
    {
        // The old window is destroyed before the device and the lister are replaced, as it would
        // otherwise hold a pointer to a deleted lister.
        w.reset();
        device.reset();
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        // The COM and GPIO command group is installed before the window opens the port, so the
        // device can answer these commands from the first one on.
        install_com_gpio_group(*device);
        device->set_answer_delay(1);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        w.reset(new MainVEK(nullptr, lister.get()));
        // Tests that measure how long a step waits put a RealAnswerTimeouts object on top of this;
        // the others do not depend on the waiting time.
        stretch_answer_timeouts(*w);
        // Has to come before set_model and all other form access, because ui still points into the
        // previous window or is null until here.
        ui = w->form();
        w->fill_device_models();
        // The model list must be filled first, as set_model selects the model by its name.
        set_model(QStringLiteral("VEK2-232"));
        // Linked as the scan links: the presence check looks for this name.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        QVERIFY(w->connected());
    }

    // Same order as in init: the window goes while the device and the lister it uses still exist.
    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
    }

    // ---- COM port ------------------------------------------------------------

    void comCommands_data()
    {
        // The five line commands are common to the models. The sixth depends on the model: RS-232
        // sends the start levels of the signals and RS-485 sends the duplex mode. The RS-232 row
        // has duplex index 1 as well and expects no duplex command, which shows that the box is
        // ignored there.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("duplex");
        QTest::addColumn<Commands>("expected");
        const Commands line = {"at$com baud rate=300", "at$com data bits=7", "at$com stop bits=1.5",
                               "at$com parity =even", "at$com hard flow contr=rts/cts"};
        // The digits follow the order of the names in the command. The test checks DCD and CTS and
        // clears DSR and RI, which gives 1, 0, 1, 0.
        QTest::newRow("RS-232: DCD and CTS high") << "VEK2-232" << 1 << (line + Commands{"at$dcd dsr cts ri=1010"});
        QTest::newRow("RS-485 half") << "VEK2-485" << 0 << (line + Commands{"at$half duplex"});
        QTest::newRow("RS-485 full") << "VEK3-485" << 1 << (line + Commands{"at$full duplex"});
    }

    void comCommands()
    {
        QFETCH(QString, model);
        QFETCH(int, duplex);
        QFETCH(Commands, expected);
        // The model comes first because set_model applies the form rules, and the values below
        // should be the last word on the form.
        set_model(model);
        ui->comboBox_baud_rate->setCurrentIndex(12); // "300", the last item
        // The indexes here stand for 7 data bits, 1.5 stop bits, even parity and RTS/CTS, in the
        // order of the expected commands.
        ui->comboBox_data_bits->setCurrentIndex(1);
        ui->comboBox_stop_bits->setCurrentIndex(1);
        ui->comboBox_parity->setCurrentIndex(2);
        ui->comboBox_hfcontrol->setCurrentIndex(1);
        ui->comboBox_duplex->setCurrentIndex(duplex);
        ui->checkBox_dcd->setChecked(true);
        ui->checkBox_dsr->setChecked(false);
        ui->checkBox_cts->setChecked(true);
        ui->checkBox_ring->setChecked(false);
        // The full list is compared, so a command that is added, dropped or sent in another order
        // fails the test.
        QCOMPARE(commands_after([this] { return w->write_step_com(); }, true), expected);
    }

    void comRoundTrip_data()
    {
        // The rows take different items of each list, so that a mapping which is wrong in one
        // direction shows up as another index after reading.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("indexes"); // baud, data, stop, parity, flow, duplex
        QTest::addColumn<QList<bool>>("levels");
        QTest::newRow("232 56600 odd") << "VEK2-232" << QList<int>{9, 0, 2, 1, 0, 0} << QList<bool>{false, true, false, true};
        QTest::newRow("232 115200 none rts") << "VEK3-232" << QList<int>{11, 1, 0, 0, 1, 0} << QList<bool>{true, true, true, true};
        QTest::newRow("485 full 600 even") << "VEK2-485" << QList<int>{0, 0, 1, 2, 0, 1} << QList<bool>{false, false, false, false};
    }

    void comRoundTrip()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<bool>, levels);
        set_model(model);
        // The order of the boxes must match the order of the values in the "indexes" column;
        // duplex stays last, because the comparison leaves it out by stopping one box earlier for
        // RS-232.
        QComboBox *const boxes[] = {ui->comboBox_baud_rate, ui->comboBox_data_bits, ui->comboBox_stop_bits,
                                    ui->comboBox_parity, ui->comboBox_hfcontrol, ui->comboBox_duplex};
        QCheckBox *const checks[] = {ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setCurrentIndex(indexes[i]);
        for (int i = 0; i < 4; ++i)
            checks[i]->setChecked(levels[i]);
        QVERIFY(w->write_step_com());

        // Moves the form away from what was written, so that the values compared later come from
        // the device. Baud goes to index 4, which no row uses, and stop bits go to 0. The other
        // boxes get 1 - min(1, index): index 0 becomes 1, and index 1 or 2 becomes 0.
        for (int i = 0; i < 6; ++i)
            boxes[i]->setCurrentIndex(i == 0 ? 4 : (i == 2 ? 0 : 1 - qMin(1, indexes[i])));
        // Inverted levels tell a read from no read: after reading, an RS-232 model has the written
        // levels back, while an RS-485 model still shows the inverted ones.
        for (int i = 0; i < 4; ++i)
            checks[i]->setChecked(!levels[i]);
        QVERIFY(w->read_com_settings());
        // The model name decides which parts of the form take part, and the same test on "485" is
        // used again in adcWrite.
        const bool rs232 = !model.contains(QLatin1String("485"));
        // The duplex setting belongs to the RS-485 models alone.
        for (int i = 0; i < (rs232 ? 5 : 6); ++i)
            QCOMPARE(boxes[i]->currentIndex(), indexes[i]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(checks[i]->isChecked(), rs232 ? levels[i] : !levels[i]);
        // The signal levels come from a question of their own, which an RS-485 model must not be
        // asked.
        QCOMPARE(device->commands().contains("at$com state?"), rs232);
    }

    void comWriteStopsAtFirstUnconfirmed()
    {
        // Index 0 of the stop bits is "1", so the third command of the step is the one refused.
        // Baud rate and data bits went out before it; parity, flow control and the signal levels
        // must not follow.
        device->handler = answer_with("at$com stop bits=1", "ERROR\r\n");
        ui->comboBox_stop_bits->setCurrentIndex(0);
        const Commands sent = commands_after([this] { return w->write_step_com(); }, false);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last(), QByteArray("at$com stop bits=1"));
    }

    void comWriteResetsMissingChoices()
    {
        // An RS-485 model is used so that the duplex box takes part as well.
        set_model(QStringLiteral("VEK2-485"));
        // Index -1 leaves a QComboBox without a choice. The step then sends the first item's value
        // and also moves the box to index 0, so that the form shows what the device was told.
        ui->comboBox_parity->setCurrentIndex(-1);
        ui->comboBox_hfcontrol->setCurrentIndex(-1);
        ui->comboBox_duplex->setCurrentIndex(-1);
        const Commands sent = commands_after([this] { return w->write_step_com(); }, true);
        // The first three commands are baud rate, data bits and stop bits, which this test does
        // not touch.
        QCOMPARE(sent.mid(3), (Commands{"at$com parity =none", "at$com hard flow contr=none", "at$half duplex"}));
        QCOMPARE(ui->comboBox_parity->currentIndex(), 0);
        QCOMPARE(ui->comboBox_hfcontrol->currentIndex(), 0);
        QCOMPARE(ui->comboBox_duplex->currentIndex(), 0);
    }

    void comReadAnswers_data()
    {
        // Two kinds of bad answer are told apart. A value that is not in the list leaves its own
        // box alone and the read still succeeds. A missing label fails the read, and then none of
        // the three compared boxes changes, even where the lines before it were good.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("baud"); // expected indexes afterwards (form starts at baud 4, parity 1, duplex 1)
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("duplex");
        // "Boad rate" is the wording that the read recognises, so it must not be corrected here.
        // 19200 is index 6 of the baud list, which is the value expected in the rows that succeed
        // with this head.
        const QByteArray head = "Boad rate = 19200\r\nData bits = 8\r\nStop bits = 2\r\n";
        // 4000 is in no item, so baud stays at 4, while the parity in the same answer is still
        // taken and goes from 1 to 2.
        QTest::newRow("unknown baud kept") << "VEK2-232"
                                           << QByteArray("Boad rate = 4000\r\nData bits = 8\r\nStop bits = 1\r\n"
                                                         "Parity = even\r\nHard flow control = none\r\n")
                                           << true << 4 << 2 << 1;
        QTest::newRow("parity mark kept") << "VEK2-232" << head + "Parity = mark\r\nHard flow control = none\r\n"
                                          << true << 6 << 1 << 1;
        QTest::newRow("parity empty kept") << "VEK2-232" << head + "Parity = \r\nHard flow control = none\r\n"
                                           << true << 6 << 1 << 1;
        // The head has a good baud rate, yet index 4 is expected: without the parity line nothing
        // is put into the form.
        QTest::newRow("label missing") << "VEK2-232" << head + "Hard flow control = none\r\n" << false << 4 << 1 << 1;
        // For an RS-485 model the duplex line is a required part of the answer, so the same text
        // that would do for RS-232 fails here.
        QTest::newRow("485 without duplex line") << "VEK2-485" << head + "Parity = none\r\nHard flow control = none\r\n"
                                                 << false << 4 << 1 << 1;
        QTest::newRow("485 half") << "VEK2-485"
                                  << head + "Parity = none\r\nHard flow control = none\r\nHalf-duplex mode (485)\r\n"
                                  << true << 6 << 0 << 0;
        QTest::newRow("cut after the label") << "VEK2-232" << QByteArray("Boad rate = ") << false << 4 << 1 << 1;
    }

    void comReadAnswers()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(int, baud);
        QFETCH(int, parity);
        QFETCH(int, duplex);
        set_model(model);
        // Only the settings question is replaced. An RS-232 model also asks for the signal levels,
        // and the simulator answers that in its normal way, so a failure in these rows comes from
        // the given answer.
        device->handler = answer_with("at$com?", answer + "OK\r\n");
        // These start values differ from what the good answers hold, so a box that was kept can be
        // told from one that was read.
        ui->comboBox_baud_rate->setCurrentIndex(4);
        ui->comboBox_parity->setCurrentIndex(1);
        ui->comboBox_duplex->setCurrentIndex(1);
        QCOMPARE(w->read_com_settings(), result);
        QCOMPARE(ui->comboBox_baud_rate->currentIndex(), baud);
        QCOMPARE(ui->comboBox_parity->currentIndex(), parity);
        QCOMPARE(ui->comboBox_duplex->currentIndex(), duplex);
    }

    void comStateMissingSignalKeepsTheOnesBefore()
    {
        // The levels are put into the form one after another, unlike the settings of "at$com?". RI
        // is missing at the end, so the read fails although DCD, DSR and CTS are already set.
        device->handler = answer_with("at$com state?", "Start state: DCD = 1, DSR = 1, CTS = 1\r\nOK\r\n");
        for (QCheckBox *c : {ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring})
            c->setChecked(false);
        QVERIFY(!w->read_com_settings());
        QVERIFY(ui->checkBox_dcd->isChecked() && ui->checkBox_dsr->isChecked() && ui->checkBox_cts->isChecked());
        QVERIFY(!ui->checkBox_ring->isChecked());

        // All four signals are present this time, but the "Start state:" label is not, and that
        // alone fails the read.
        device->handler = answer_with("at$com state?", "DCD = 1, DSR = 1, CTS = 1, RI = 1\r\nOK\r\n");
        QVERIFY(!w->read_com_settings());
    }

    void comReadSilenceFailsWithinItsTimeOut()
    {
        // A local object, so the real waiting times apply until this test ends.
        RealAnswerTimeouts real(*w);
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!w->read_com_settings());
        // The lower limit shows that the read did wait for an answer and did not give up at once.
        // There is no upper limit, so a slow machine cannot break the test.
        QVERIFY(clock.elapsed() >= 900);
        // The read ends at its first unanswered question.
        QCOMPARE(device->commands(), (Commands{"at$com?"}));
    }

    // ---- Modbus ------------------------------------------------------------

    void modbusWrite_data()
    {
        // The result is not simply "everything was confirmed". A refused mode command still counts
        // as success, because a device without Modbus has to get through the step, while a refused
        // time-out after an accepted RTU mode is a failure.
        QTest::addColumn<int>("workMode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("silentCommand");
        QTest::addColumn<bool>("result");
        QTest::addColumn<Commands>("expected");
        // Work mode index 2 skips the step with success, even though RTU is chosen in the mode
        // box.
        QTest::newRow("CSD only sends nothing") << 2 << 1 << QByteArray() << true << Commands{};
        QTest::newRow("off") << 0 << 0 << QByteArray() << true << Commands{"at$modbus off"};
        QTest::newRow("ascii") << 1 << 2 << QByteArray() << true << Commands{"at$modbus ascii"};
        QTest::newRow("rtu with time-out") << 0 << 1 << QByteArray() << true
                                           << Commands{"at$modbus rtu", "at$modbus timeout=250"};
        // The time-out has no use when the mode was refused, so it is not sent and the step still
        // returns true.
        QTest::newRow("rtu unconfirmed: no Modbus") << 0 << 1 << QByteArray("at$modbus rtu") << true
                                                    << Commands{"at$modbus rtu"};
        QTest::newRow("off unconfirmed passes") << 0 << 0 << QByteArray("at$modbus off") << true
                                                << Commands{"at$modbus off"};
        // By now the device has accepted RTU, so it does have Modbus and the missing confirmation
        // is a real failure.
        QTest::newRow("time-out unconfirmed fails") << 0 << 1 << QByteArray("at$modbus timeout=250") << false
                                                    << Commands{"at$modbus rtu", "at$modbus timeout=250"};
        // With index -1 there is nothing to send, and unlike the COM step this one does not fall
        // back to the first item.
        QTest::newRow("no mode chosen") << 0 << -1 << QByteArray() << true << Commands{};
    }

    void modbusWrite()
    {
        QFETCH(int, workMode);
        QFETCH(int, mode);
        QFETCH(QByteArray, silentCommand);
        QFETCH(bool, result);
        QFETCH(Commands, expected);
        ui->comboBox_work_mode->setCurrentIndex(workMode);
        ui->comboBox_modbus->setCurrentIndex(mode);
        ui->spinBox_timeout_modbus->setValue(250);
        // An empty name leaves the handler unset and the simulator confirms everything. Otherwise
        // the named command is answered with ERROR, which is a refusal rather than silence.
        if (!silentCommand.isEmpty())
            device->handler = answer_with(silentCommand, "ERROR\r\n");
        QCOMPARE(commands_after([this] { return w->write_step_modbus(); }, result), expected);
    }

    void modbusRead_data()
    {
        // The "enabled" column is about the time-out box, which ends up enabled for RTU alone. The
        // time-out value is still read in the other known modes, as the "off" row shows: the mode
        // is 0 and the value becomes 40.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("rtu 250 ms") << QByteArray("MODBUS: RTU\r\nMODBUS: timeout = 250 ms\r\nOK\r\n") << true << 1 << 250 << true;
        // A time-out that is not a number is read as 0 and does not fail the read.
        QTest::newRow("ascii, no number") << QByteArray("MODBUS: ASCII\r\nMODBUS: timeout = abc ms\r\nOK\r\n") << true << 2
                                          << 0 << false;
        QTest::newRow("off") << QByteArray("MODBUS: OFF\r\nMODBUS: timeout = 40 ms\r\nOK\r\n") << true << 0 << 40 << false;
        // 99999 is not refused but ends as 10000 in the box, and the read succeeds.
        QTest::newRow("above the range") << QByteArray("MODBUS: RTU\r\nMODBUS: timeout = 99999 ms\r\nOK\r\n") << true << 1
                                         << 10000 << true;
        // An unknown mode is taken as off, and the time-out line beside it is ignored: the box
        // keeps 777 and does not become 40.
        QTest::newRow("unknown mode") << QByteArray("MODBUS: SLAVE\r\nMODBUS: timeout = 40 ms\r\nOK\r\n") << true << 0
                                      << 777 << false;
        // The mode is set before the time-out line is looked for, so it has changed to 1 although
        // the read fails.
        QTest::newRow("time-out line missing") << QByteArray("MODBUS: RTU\r\nOK\r\n") << false << 1 << 777 << false;
        // As in the write step, ERROR means that the device has no Modbus: the read succeeds and
        // shows the mode as off.
        QTest::newRow("ERROR: no Modbus") << QByteArray("ERROR\r\n") << true << 0 << 777 << false;
    }

    void modbusRead()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(int, mode);
        QFETCH(int, timeout);
        QFETCH(bool, enabled);
        // The start values appear in no row's device answer, or appear with another outcome, so
        // 777 afterwards means that the time-out was left alone.
        ui->comboBox_modbus->setCurrentIndex(2);
        ui->spinBox_timeout_modbus->setValue(777);
        ui->spinBox_timeout_modbus->setEnabled(true);
        device->handler = answer_with("at$modbus?", answer);
        QCOMPARE(w->read_modbus_settings(), result);
        QCOMPARE(ui->comboBox_modbus->currentIndex(), mode);
        QCOMPARE(ui->spinBox_timeout_modbus->value(), timeout);
        // After a failed read the enabled state is not fixed by this test. The label still has to
        // match the box, which is why the next check has no condition.
        if (result)
            QCOMPARE(ui->spinBox_timeout_modbus->isEnabled(), enabled);
        QCOMPARE(ui->label_timeout_modbus->isEnabled(), ui->spinBox_timeout_modbus->isEnabled());
    }

    void modbusRoundTrip()
    {
        ui->comboBox_work_mode->setCurrentIndex(0);
        ui->comboBox_modbus->setCurrentIndex(1);
        ui->spinBox_timeout_modbus->setValue(1234);
        QVERIFY(w->write_step_modbus());
        // Both values are changed between writing and reading, so 1 and 1234 can only come back
        // from the simulator's stored settings.
        ui->comboBox_modbus->setCurrentIndex(0);
        ui->spinBox_timeout_modbus->setValue(0);
        QVERIFY(w->read_modbus_settings());
        QCOMPARE(ui->comboBox_modbus->currentIndex(), 1);
        QCOMPARE(ui->spinBox_timeout_modbus->value(), 1234);
    }

    // ---- GPIO ------------------------------------------------------------

    void gpioEventSmsCommands()
    {
        // GPIO1 is an input and GPIO2 an output, so of the two only GPIO1 may send a server
        // choice, an SMS text and a phone group.
        gpio_form(true, false);
        ui->comboBox_pull_up_gpio1->setCurrentIndex(1);
        ui->comboBox_invert_gpio1->setCurrentIndex(1);
        ui->comboBox_save_the_state_gpio1->setCurrentIndex(1);
        ui->spinBox_pulse_sec_gpio1->setValue(5);
        ui->comboBox_trigg_imp_gpio1->setCurrentIndex(1);
        // Function 10 is the event SMS. It is what makes the SMS text and the phone group part of
        // the step.
        select_text(ui->comboBox_setting_for_input_gpio1, QStringLiteral("10:"));
        ui->comboBox_choice_server_gpio1->setCurrentIndex(3);
        // The text is a Latin A followed by the Cyrillic letter that looks the same, given as
        // UTF-8. Each character goes out as four hex digits of UTF-16: 0041 and 0410 make
        // 00410410.
        ui->lineEdit_text_sms_gpio1->setText(QString::fromUtf8("A\xD0\x90"));
        ui->comboBox_phone_gpoup_gpio1->setCurrentIndex(7);
        ui->comboBox_trigg_imp_gpio2->setCurrentIndex(0);
        ui->comboBox_trigg_imp_gpio3->setCurrentIndex(0);

        // The three line commands come first, in the order GPIO1, GPIO2, GPIO3, and the extra
        // settings follow. GPIO3 has no direction, pull-up or input function. GPIO2 and GPIO3 show
        // "trig" because their trigger boxes were put to 0, while GPIO1 stayed at 1.
        const Commands expected = {
            "at$gpio1=input,pull down,norm,mem off,pulse=5,setting in=10,setting out=0",
            "at$gpio2=output,pull up,inv,mem on,pulse=1,trig,setting in=0,setting out=0",
            "at$gpio3=inv,mem on,pulse=1,trig,setting out=0",
            "at$gp1 choice serv=3",
            "at$sms=gpio1=00410410",
            "at$gpio1 group=7",
        };
        QCOMPARE(commands_after([this] { return w->write_step_gpio(); }, true), expected);
    }

    void gpioExtraSettingsFollowFunctionAndDirection()
    {
        // GPIO1 output with channel activity, GPIO2 an input counter, GPIO3
        // channel activity; the RS-485 ADC line (GPIO1) is an output, so no ADC.
        set_model(QStringLiteral("VEK2-485"));
        gpio_form(false, true);
        select_text(ui->comboBox_setting_for_output_gpio1, QStringLiteral("6:"));
        select_text(ui->comboBox_setting_for_input_gpio1, QStringLiteral("15:")); // not sent: GPIO1 is an output
        select_text(ui->comboBox_setting_for_input_gpio2, QStringLiteral("15:"));
        select_text(ui->comboBox_setting_for_output_gpio2, QStringLiteral("6:")); // not sent: GPIO2 is an input
        select_text(ui->comboBox_setting_for_output_gpio3, QStringLiteral("6:"));
        // The form holds seconds and the command milliseconds, so 45 is sent as 45000 and 600 as
        // 600000. The counter's pulse width is in milliseconds on both sides and goes out as it
        // is.
        ui->spinBox_active_channel_gpio1->setValue(45);
        ui->spinBox_active_channel_gpio3->setValue(600);
        ui->spinBox_count_gpio2->setValue(250);
        ui->comboBox_choice_server_gpio2->setCurrentIndex(0);

        const Commands sent = commands_after([this] { return w->write_step_gpio(); }, true);
        // After the three line commands come the server choice, the counter time and the absence
        // times. The exact list also shows that GPIO1 sends no counter time, GPIO2 no absence
        // time, and that there is no ADC command.
        QCOMPARE(sent.mid(3), (Commands{"at$gp2 choice serv=0", "at$count2 t=250", "at$gpio1=absence time=45000",
                                        "at$gpio3=absence time=600000"}));
        // The line command carries the numbers of both functions whatever the direction is. The
        // direction decides only which of the extra settings are sent.
        QVERIFY(sent.at(0).endsWith(",setting in=15,setting out=6"));
        QVERIFY(sent.at(1).startsWith("at$gpio2=input,"));
        QVERIFY(sent.at(1).endsWith(",setting in=15,setting out=6"));
    }

    void gpioFunctionWithoutColonIsSentWhole()
    {
        gpio_form(true, true);
        // The number sent is normally the text before the colon. This item has none, so its whole
        // text "12" must be used.
        ui->comboBox_setting_for_input_gpio1->clear();
        ui->comboBox_setting_for_input_gpio1->addItem(QStringLiteral("12"));
        const Commands sent = commands_after([this] { return w->write_step_gpio(); }, true);
        // value(0) gives an empty QByteArray if nothing was sent, so the check then fails with a
        // message where at(0) would stop the program.
        QVERIFY2(sent.value(0).endsWith(",setting in=12,setting out=0"), sent.value(0).constData());
    }

    void gpioRoundTrip_data()
    {
        QTest::addColumn<QString>("model");
        // Variant 0 has two inputs with function 10, variant 1 two outputs with functions 6 and 8,
        // and variant 2 two inputs with functions 10 and 15 and the ADC switched on by GPIO1.
        QTest::addColumn<int>("variant");
        QTest::newRow("232: event SMS, counter with ADC-free line, channel on GPIO3") << "VEK2-232" << 0;
        QTest::newRow("232: outputs, ADC line an output") << "VEK3-232" << 1;
        QTest::newRow("485: ADC current on GPIO1, counter on GPIO2") << "VEK2-485" << 2;
    }

    void gpioRoundTrip()
    {
        QFETCH(QString, model);
        QFETCH(int, variant);
        set_model(model);
        gpio_form(variant != 1, variant != 1);
        ui->comboBox_pull_up_gpio2->setCurrentIndex(1);
        ui->comboBox_invert_gpio1->setCurrentIndex(variant == 2 ? 1 : 0);
        ui->comboBox_save_the_state_gpio3->setCurrentIndex(1);
        ui->comboBox_trigg_imp_gpio3->setCurrentIndex(0);
        // The three lines get three different pulse lengths, so that values exchanged between the
        // lines would be noticed.
        ui->spinBox_pulse_sec_gpio1->setValue(255);
        ui->spinBox_pulse_sec_gpio2->setValue(17);
        ui->spinBox_pulse_sec_gpio3->setValue(9);
        if (variant == 2) {
            // The ADC box influences what the function lists offer, so the lists are rebuilt after
            // it is set and before the functions are chosen below.
            ui->checkBox_ADC_enable_gpio1->setChecked(true);
            ui->radioButton_current->setChecked(true);
            ui->spinBox_measurement_step_ma_adc->setValue(33);
            ui->comboBox_send_to_server_adc->setCurrentIndex(1);
            ui->spinBox_send_period->setValue(150);
            ui->spinBox_measurement_period_hh_adc->setValue(99);
            ui->spinBox_measurement_period_mm_adc->setValue(5);
            ui->spinBox_measurement_period_ss_adc->setValue(59);
            w->refresh_gpio_functions();
        }
        if (variant == 1) {
            select_text(ui->comboBox_setting_for_output_gpio1, QStringLiteral("6:"));
            select_text(ui->comboBox_setting_for_output_gpio2, QStringLiteral("8:"));
            ui->spinBox_active_channel_gpio1->setValue(45);
        } else {
            select_text(ui->comboBox_setting_for_input_gpio1, QStringLiteral("10:"));
            select_text(ui->comboBox_setting_for_input_gpio2, variant == 0 ? QStringLiteral("10:") : QStringLiteral("15:"));
            // A text with Cyrillic letters, given as UTF-8, together with Latin ones.
            ui->lineEdit_text_sms_gpio1->setText(QString::fromUtf8("\xD0\x94\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C open"));
            // Comma, blank and equals sign also occur in the command syntax. They must survive
            // because the text is sent as hex digits.
            ui->lineEdit_text_sms_gpio2->setText(QStringLiteral("Door, =2"));
            // 14 is the highest phone group that the read accepts and 0 the lowest, so both ends
            // are covered.
            ui->comboBox_phone_gpoup_gpio1->setCurrentIndex(14);
            ui->comboBox_phone_gpoup_gpio2->setCurrentIndex(0);
            ui->comboBox_choice_server_gpio1->setCurrentIndex(4);
            ui->comboBox_choice_server_gpio2->setCurrentIndex(1);
            // The highest pulse width that the read accepts. It is sent only in variant 2, where
            // GPIO2 is the counter.
            ui->spinBox_count_gpio2->setValue(1000);
        }
        select_text(ui->comboBox_setting_for_output_gpio3, QStringLiteral("6:"));
        ui->spinBox_active_channel_gpio3->setValue(1);

        // The widgets this form state transfers.
        QStringList names = {"comboBox_directoin_gpio1", "comboBox_directoin_gpio2", "comboBox_pull_up_gpio1",
                             "comboBox_pull_up_gpio2", "comboBox_invert_gpio1", "comboBox_invert_gpio2",
                             "comboBox_invert_gpio3", "comboBox_save_the_state_gpio1", "comboBox_save_the_state_gpio2",
                             "comboBox_save_the_state_gpio3", "comboBox_trigg_imp_gpio1", "comboBox_trigg_imp_gpio2",
                             "comboBox_trigg_imp_gpio3", "spinBox_pulse_sec_gpio1", "spinBox_pulse_sec_gpio2",
                             "spinBox_pulse_sec_gpio3", "comboBox_setting_for_input_gpio1",
                             "comboBox_setting_for_input_gpio2", "comboBox_setting_for_output_gpio1",
                             "comboBox_setting_for_output_gpio2", "comboBox_setting_for_output_gpio3",
                             "spinBox_active_channel_gpio3", "checkBox_ADC_enable_gpio1", "checkBox_ADC_enable_gpio2"};
        // The list is extended only by settings that this variant really sends. A widget whose
        // setting is not sent would keep its scrambled value after reading and fail the
        // comparison.
        if (variant == 1)
            names << "spinBox_active_channel_gpio1";
        else
            names << "comboBox_choice_server_gpio1" << "comboBox_choice_server_gpio2" << "lineEdit_text_sms_gpio1"
                  << "comboBox_phone_gpoup_gpio1";
        if (variant == 0)
            names << "lineEdit_text_sms_gpio2" << "comboBox_phone_gpoup_gpio2";
        // GPIO2 has function 15 here, so its counter time takes the place of its SMS text and
        // group, and the ADC widgets are added.
        if (variant == 2)
            names << "spinBox_count_gpio2" << "radioButton_current" << "spinBox_measurement_step_ma_adc"
                  << "comboBox_send_to_server_adc" << "spinBox_send_period" << "spinBox_measurement_period_hh_adc"
                  << "spinBox_measurement_period_mm_adc" << "spinBox_measurement_period_ss_adc";
        // Holds names by reference, so removing a name later also shortens the next snapshot.
        // Boxes are recorded by text and not by index, because their lists are rebuilt between the
        // two snapshots.
        auto snapshot = [this, &names] {
            QStringList s;
            for (const QString &name : qAsConst(names)) {
                QObject *o = w->findChild<QObject *>(name);
                if (auto *b = qobject_cast<QComboBox *>(o))
                    s << name + "=" + b->currentText();
                else if (auto *b = qobject_cast<QSpinBox *>(o))
                    s << name + "=" + QString::number(b->value());
                else if (auto *b = qobject_cast<QLineEdit *>(o))
                    s << name + "=" + b->text();
                else if (auto *b = qobject_cast<QAbstractButton *>(o))
                    s << name + "=" + QString::number(b->isChecked());
                else
                    s << name + " missing";
            }
            return s;
        };
        const QStringList before = snapshot();
        // The snapshot is taken before writing, so it would also show if the write step itself
        // changed one of these widgets.
        QVERIFY(w->write_step_gpio());

        // Scramble the form, then read everything back.
        for (QComboBox *b : ui->page_GPIO->findChildren<QComboBox *>())
            b->setCurrentIndex(b->count() - 1);
        // Small values near the minimum differ from those set above, so a field that is not read
        // back stands out.
        for (QSpinBox *b : ui->page_GPIO->findChildren<QSpinBox *>())
            b->setValue(b->minimum() + 2);
        ui->lineEdit_text_sms_gpio1->setText(QStringLiteral("junk"));
        ui->radioButton_voltage->setChecked(true);
        // The boxes get the opposite of what the device holds: cleared in variant 2, where the ADC
        // is on, and set in the other two.
        ui->checkBox_ADC_enable_gpio1->setChecked(variant != 2);
        ui->checkBox_ADC_enable_gpio2->setChecked(variant != 2);
        // The function texts read here are the device's wording, so no snapshot is taken until the
        // lists have been rebuilt below.
        QVERIFY(w->read_gpio1_settings());
        QVERIFY(w->read_gpio_sms_texts());
        QVERIFY(w->read_gpio2_settings());
        QVERIFY(w->read_gpio3_settings());
        QVERIFY(w->read_adc_settings());
        // The device's own wording stands in the function boxes until the form
        // rules rebuild the lists and pick each function by its number.
        QCOMPARE(ui->comboBox_setting_for_output_gpio3->count(), 2);
        // Reading leaves two items in the box: the "no function" entry and the one the device
        // reported.
        QCOMPARE(ui->comboBox_setting_for_output_gpio3->currentText(), QStringLiteral("6: channel activity"));
        w->refresh_gpio_functions();
        // GPIO2's box was clear before and is set after reading, so it is taken out of both lists.
        // Removing it from one list alone would make their lengths differ.
        if (variant == 2) // the ADC check box is set for both lines
            names.removeAll(QStringLiteral("checkBox_ADC_enable_gpio2"));
        QStringList expected = before;
        if (variant == 2)
            expected.removeAll(QStringLiteral("checkBox_ADC_enable_gpio2=0"));
        QCOMPARE(snapshot(), expected);
    }

    void gpioWriteFailures()
    {
        RealAnswerTimeouts real(*w);
        // A line command not confirmed in 3 s ends the step; the rest is not sent.
        gpio_form(true, true);
        // QByteArray("") is silence for the GPIO2 command, and the null QByteArray() lets the
        // simulator answer the rest. answer_with cannot be used, as it compares whole commands and
        // this one has a long tail.
        device->handler = [](const QByteArray &c) { return c.startsWith("at$gpio2=") ? QByteArray("") : QByteArray(); };
        QElapsedTimer clock;
        clock.start();
        Commands sent = commands_after([this] { return w->write_step_gpio(); }, false);
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        // GPIO1 was confirmed and GPIO2 was not, so the GPIO3 command and the extra settings are
        // never reached.
        QCOMPARE(sent.size(), 2);

        // The server choice has 2 s.
        device->handler = answer_with("at$gp1 choice serv=0", "");
        // A new handler replaces the former one completely, so the line commands are confirmed
        // again and the step gets as far as the server choice.
        clock.restart();
        sent = commands_after([this] { return w->write_step_gpio(); }, false);
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(sent.last(), QByteArray("at$gp1 choice serv=0"));

        // The ADC part fails the whole step.
        ui->checkBox_ADC_enable_gpio2->setChecked(true);
        device->handler = answer_with("at$adc off", "ERROR\r\n");
        // The box ends up clear while GPIO2 is an input, the ADC line of this RS-232 model. This
        // is the state in which the step sends "at$adc off".
        ui->checkBox_ADC_enable_gpio2->setChecked(false);
        sent = commands_after([this] { return w->write_step_gpio(); }, false);
        QCOMPARE(sent.last(), QByteArray("at$adc off"));

        // The SMS group has 1 s.
        select_text(ui->comboBox_setting_for_input_gpio1, QStringLiteral("10:"));
        // The group is sent only with function 10 chosen. The answer is ERROR and comes at once,
        // yet at least 900 ms must pass: a refusal does not cut the waiting short.
        device->handler = answer_with("at$gpio1 group=0", "ERROR\r\n");
        clock.restart();
        sent = commands_after([this] { return w->write_step_gpio(); }, false);
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(sent.last(), QByteArray("at$gpio1 group=0"));
    }

    void adcWrite_data()
    {
        // "lineIn" and "enabled" describe the line that the model uses for the ADC: GPIO2 on
        // RS-232 and GPIO1 on RS-485.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lineIn");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<int>("sendMode");
        QTest::addColumn<Commands>("expected");
        // As an output the line cannot measure, so nothing is sent, not even "at$adc off", and the
        // step still succeeds.
        QTest::newRow("232, GPIO2 output") << "VEK2-232" << false << true << true << 1 << Commands{};
        QTest::newRow("232, ADC off") << "VEK2-232" << true << false << true << 1 << Commands{"at$adc off"};
        QTest::newRow("232, voltage, period")
            << "VEK2-232" << true << true << true << 1
            << Commands{"at$adc voltage", "at$adc step mv=40000", "at$adc measur period=0:7:0", "at$adc measur number=12"};
        // Send mode 0 is sent as number 0, although the form holds 12. In the row above, mode 1
        // sends that 12.
        QTest::newRow("485, current, change state")
            << "VEK3-485" << true << true << false << 0
            << Commands{"at$adc current", "at$adc step ma=1000", "at$adc measur period=0:7:0", "at$adc measur number=0"};
    }

    void adcWrite()
    {
        QFETCH(QString, model);
        QFETCH(bool, lineIn);
        QFETCH(bool, enabled);
        QFETCH(bool, voltage);
        QFETCH(int, sendMode);
        QFETCH(Commands, expected);
        set_model(model);
        const bool rs232 = !model.contains(QLatin1String("485"));
        (rs232 ? ui->comboBox_directoin_gpio2 : ui->comboBox_directoin_gpio1)->setCurrentIndex(lineIn ? 0 : 1);
        // The other line's box does not count.
        (rs232 ? ui->checkBox_ADC_enable_gpio1 : ui->checkBox_ADC_enable_gpio2)->setChecked(!enabled);
        (rs232 ? ui->checkBox_ADC_enable_gpio2 : ui->checkBox_ADC_enable_gpio1)->setChecked(enabled);
        (voltage ? ui->radioButton_voltage : ui->radioButton_current)->setChecked(true);
        // Both steps are set in each row, so the expected list shows that only the one for the
        // chosen kind of measurement is sent.
        ui->spinBox_measurement_step_mv_adc->setValue(40000);
        ui->spinBox_measurement_step_ma_adc->setValue(1000);
        ui->spinBox_measurement_period_hh_adc->setValue(0);
        ui->spinBox_measurement_period_mm_adc->setValue(7);
        ui->spinBox_measurement_period_ss_adc->setValue(0);
        ui->comboBox_send_to_server_adc->setCurrentIndex(sendMode);
        ui->spinBox_send_period->setValue(12);
        // The expected result is true in all rows, including the one that sends nothing.
        QCOMPARE(commands_after([this] { return w->write_step_adc(); }, true), expected);
    }

    void gpioReadAnswers_data()
    {
        // Each row replaces the answer to one of the questions for GPIO1. "value" is what the
        // widget shows afterwards, and where it equals the start value set in gpioReadAnswers, the
        // answer was not taken over.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("value"); // the widget's value afterwards
        const QByteArray cfg_tail = "Set for input=15: count\r\nSet for output=1: net\r\nOK\r\n";
        // The pulse width must lie between 10 and 1000. Values outside fail the read and leave 500
        // in the box; the two limits themselves are accepted in the rows below.
        QTest::newRow("counter 5") << QByteArray("at$count1 t?") << QByteArray("min pulse width, ms = 5\r\nOK\r\n") << false
                                   << "spinBox_count_gpio1" << "500";
        QTest::newRow("counter 1500") << QByteArray("at$count1 t?") << QByteArray("min pulse width, ms = 1500\r\nOK\r\n")
                                      << false << "spinBox_count_gpio1" << "500";
        QTest::newRow("counter 10") << QByteArray("at$count1 t?") << QByteArray("min pulse width, ms = 10\r\nOK\r\n") << true
                                    << "spinBox_count_gpio1" << "10";
        QTest::newRow("counter 1000") << QByteArray("at$count1 t?") << QByteArray("min pulse width, ms = 1000\r\nOK\r\n")
                                      << true << "spinBox_count_gpio1" << "1000";
        QTest::newRow("counter label missing") << QByteArray("at$count1 t?") << QByteArray("min width = 100\r\nOK\r\n")
                                               << false << "spinBox_count_gpio1" << "500";
        // A number outside 1 to 4 fails the read and also sets the box to OFF. When the label is
        // missing or the answer is cut, the box keeps "Server 2" instead.
        QTest::newRow("server 0") << QByteArray("at$gp1 choice serv?") << QByteArray("GPIO1: control server = 0\r\nOK\r\n")
                                  << false << "comboBox_choice_server_gpio1" << "OFF";
        QTest::newRow("server 5") << QByteArray("at$gp1 choice serv?") << QByteArray("GPIO1: control server = 5\r\nOK\r\n")
                                  << false << "comboBox_choice_server_gpio1" << "OFF";
        QTest::newRow("server cut") << QByteArray("at$gp1 choice serv?") << QByteArray("GPIO1: control server = ")
                                    << false << "comboBox_choice_server_gpio1" << "Server 2";
        // "none" is a regular answer for a line without a control server, so OFF comes with
        // success here.
        QTest::newRow("no control server") << QByteArray("at$gp1 choice serv?") << QByteArray("GPIO1: none\r\nOK\r\n") << true
                                           << "comboBox_choice_server_gpio1" << "OFF";
        QTest::newRow("server label missing") << QByteArray("at$gp1 choice serv?") << QByteArray("control server = 3\r\nOK\r\n")
                                              << false << "comboBox_choice_server_gpio1" << "Server 2";
        QTest::newRow("absence 45000") << QByteArray("at$gpio1 absence time?")
                                       << QByteArray("data absence time, ms = 45000\r\nOK\r\n") << true
                                       << "spinBox_active_channel_gpio1" << "45";
        // 999 ms holds no whole second, and the box shows 1 and not 0. An answer without a number
        // ends the same way, and both count as success.
        QTest::newRow("absence below a second") << QByteArray("at$gpio1 absence time?")
                                                << QByteArray("data absence time, ms = 999\r\nOK\r\n") << true
                                                << "spinBox_active_channel_gpio1" << "1";
        QTest::newRow("absence no number") << QByteArray("at$gpio1 absence time?")
                                           << QByteArray("data absence time, ms = x\r\nOK\r\n") << true
                                           << "spinBox_active_channel_gpio1" << "1";
        QTest::newRow("group 15") << QByteArray("at$gpio1 group?") << QByteArray("GPIO1: group number = 15\r\nOK\r\n") << false
                                  << "comboBox_phone_gpoup_gpio1" << "5";
        // 4294967310 is 2^32 + 14. Cut down to 32 bits it would be 14, a valid group, so this row
        // fails if the number is not checked at its full size.
        QTest::newRow("group huge") << QByteArray("at$gpio1 group?")
                                    << QByteArray("GPIO1: group number = 4294967310\r\nOK\r\n") << false
                                    << "comboBox_phone_gpoup_gpio1" << "5";
        QTest::newRow("group 14") << QByteArray("at$gpio1 group?") << QByteArray("GPIO1: group number = 14\r\nOK\r\n") << true
                                  << "comboBox_phone_gpoup_gpio1" << "14";
        // An empty number is read as group 0 with success, unlike a number that is out of range.
        QTest::newRow("group no digits") << QByteArray("at$gpio1 group?") << QByteArray("GPIO1: group number = \r\nOK\r\n")
                                         << true << "comboBox_phone_gpoup_gpio1" << "0";
        QTest::newRow("config without impulse length")
            << QByteArray("at$gpio1 config?") << "GPIO1 = IN, pull up=ON\r\n" + cfg_tail << false
            << "comboBox_setting_for_input_gpio1" << "1: select the main SIM";
        // The input function is present and good here, but it is not shown, because the line for
        // the output function is missing.
        QTest::newRow("config without output function")
            << QByteArray("at$gpio1 config?")
            << QByteArray("GPIO1 = OUT\r\nimpulse length = 7 s\r\nSet for input=15: count\r\nOK\r\n") << false
            << "comboBox_setting_for_input_gpio1" << "1: select the main SIM";
        // The box shows the device's own wording "15: count", as the form's lists are not rebuilt
        // in this test.
        QTest::newRow("config read")
            << QByteArray("at$gpio1 config?") << "GPIO1 = IN\r\nimpulse length = 7 s\r\n" + cfg_tail << true
            << "comboBox_setting_for_input_gpio1" << "15: count";
        // The quote and what follows it are cut off. The answer also has no "GPIO1 =" line, which
        // does not fail the read.
        QTest::newRow("function text ends at a quote")
            << QByteArray("at$gpio1 config?")
            << QByteArray("impulse length = 7 s\r\nSet for input=10: sms\"x\r\nSet for output=1: net\r\nOK\r\n") << true
            << "comboBox_setting_for_input_gpio1" << "10: sms";
    }

    void gpioReadAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(QString, widget);
        QFETCH(QString, value);
        gpio_form(true, true);
        // The start values are chosen so that the rows can tell a kept value from a read one. They
        // come after gpio_form, which resets the function and server boxes.
        select_text(ui->comboBox_setting_for_input_gpio1, QStringLiteral("1:"));
        ui->spinBox_count_gpio1->setValue(500);
        ui->spinBox_active_channel_gpio1->setValue(300);
        ui->comboBox_phone_gpoup_gpio1->setCurrentIndex(5);
        // The simulator reports server 2 as well, so rows about other settings see the same server
        // before and after their reads.
        device->settings.insert("gp1 choice serv", "2");
        ui->comboBox_choice_server_gpio1->setCurrentIndex(2);
        // The other questions get the simulator's normal answers, so a false result comes from the
        // answer given in this row.
        device->handler = answer_with(command, answer);
        QCOMPARE(w->read_gpio1_settings(), result);
        QObject *o = ui->page_GPIO->findChild<QObject *>(widget);
        // Stops at a wrong widget name, since the spin box branch below uses its cast without a
        // check.
        QVERIFY(o);
        if (auto *box = qobject_cast<QComboBox *>(o))
            QCOMPARE(box->currentText(), value);
        else
            QCOMPARE(QString::number(qobject_cast<QSpinBox *>(o)->value()), value);
    }

    void gpio3AndAdcReadAnswers_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("state"); // hh:mm:ss send-mode period step-mv
        // The start state is "3:3:3 1 40 7". Questions go in the order set, period, step, number,
        // and the read ends at the first failure, so the parts still at their start values show
        // how far it got. 0:10:0 and 100 are the simulator's own period and step.
        QTest::newRow("period read") << QByteArray("at$adc measur period?")
                                     << QByteArray("measure period, hh:mm:ss = 99:59:59\r\nOK\r\n") << true << "99:59:59 0 40 100";
        QTest::newRow("hours 100") << QByteArray("at$adc measur period?")
                                   << QByteArray("measure period, hh:mm:ss = 100:00:00\r\nOK\r\n") << false << "3:3:3 1 40 7";
        // Hours are put into the form before the minutes are checked, so 1 stays there although
        // the read fails. With 100 hours the first part already fails and nothing changes.
        QTest::newRow("minutes 60") << QByteArray("at$adc measur period?")
                                    << QByteArray("measure period, hh:mm:ss = 1:60:00\r\nOK\r\n") << false << "1:3:3 1 40 7";
        QTest::newRow("no colon") << QByteArray("at$adc measur period?")
                                  << QByteArray("measure period, hh:mm:ss = 12\r\nOK\r\n") << false << "3:3:3 1 40 7";
        QTest::newRow("period cut") << QByteArray("at$adc measur period?")
                                    << QByteArray("measure period, hh:mm:ss = 1:") << false << "3:3:3 1 40 7";
        // Without the periodic line the send mode becomes 0. The period box keeps 40, as the
        // answer has no number for it.
        QTest::newRow("no periodic line") << QByteArray("at$adc measur number?") << QByteArray("ADC: on change\r\nOK\r\n")
                                          << true << "0:10:0 0 40 100";
        // The number must be from 1 to 150. Here the period and the step have been read already,
        // and only the number is refused.
        QTest::newRow("number 0") << QByteArray("at$adc measur number?")
                                  << QByteArray("send periodically, measurements number to send = 0\r\nOK\r\n") << false
                                  << "0:10:0 1 40 100";
        QTest::newRow("number 151") << QByteArray("at$adc measur number?")
                                    << QByteArray("send periodically, measurements number to send = 151\r\nOK\r\n") << false
                                    << "0:10:0 1 40 100";
        QTest::newRow("number 150") << QByteArray("at$adc measur number?")
                                    << QByteArray("send periodically, measurements number to send = 150\r\nOK\r\n") << true
                                    << "0:10:0 1 150 100";
        // The mV step is taken over as 250 before the missing mA step fails the read. The number
        // is not asked for any more, so the mode stays 1.
        QTest::newRow("mA step missing") << QByteArray("at$adc step?") << QByteArray("step, mV = 250\r\nOK\r\n") << false
                                         << "0:10:0 1 40 250";
        // The first question already fails, so the whole start state is left.
        QTest::newRow("set without ADC label") << QByteArray("at$adc set?") << QByteArray("voltage measurement\r\nOK\r\n")
                                               << false << "3:3:3 1 40 7";
    }

    void gpio3AndAdcReadAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(QString, state);
        // Values that no answer contains, so a 3 in the result means that this part of the period
        // was not read.
        for (QSpinBox *s : {ui->spinBox_measurement_period_hh_adc, ui->spinBox_measurement_period_mm_adc,
                            ui->spinBox_measurement_period_ss_adc})
            s->setValue(3);
        ui->comboBox_send_to_server_adc->setCurrentIndex(1);
        ui->spinBox_send_period->setValue(40);
        ui->spinBox_measurement_step_mv_adc->setValue(7);
        device->handler = answer_with(command, answer);
        QCOMPARE(w->read_adc_settings(), result);
        const QString shown = QStringLiteral("%1:%2:%3 %4 %5 %6")
                                  .arg(ui->spinBox_measurement_period_hh_adc->value())
                                  .arg(ui->spinBox_measurement_period_mm_adc->value())
                                  .arg(ui->spinBox_measurement_period_ss_adc->value())
                                  .arg(ui->comboBox_send_to_server_adc->currentIndex())
                                  .arg(ui->spinBox_send_period->value())
                                  .arg(ui->spinBox_measurement_step_mv_adc->value());
        QCOMPARE(shown, state);
    }

    void adcOffLeavesTheKindOfMeasurement()
    {
        // Both boxes are set first so that the read has something to clear. It clears both, even
        // though this model measures on GPIO2.
        ui->checkBox_ADC_enable_gpio1->setChecked(true);
        ui->checkBox_ADC_enable_gpio2->setChecked(true);
        ui->radioButton_current->setChecked(true);
        QVERIFY(w->read_adc_settings()); // the device's ADC is off
        QVERIFY(!ui->checkBox_ADC_enable_gpio1->isChecked());
        QVERIFY(!ui->checkBox_ADC_enable_gpio2->isChecked());
        QVERIFY(ui->radioButton_current->isChecked());
    }

    void gpio3Read()
    {
        // Stored in the form in which the write step sends it; the simulator turns it into its
        // answer to the config question. "trig" is absent, so the trigger box has to go from 0 to
        // 1.
        device->settings.insert("gpio3", "inv,mem off,pulse=12,setting out=7");
        device->settings.insert("gpio3 absence time", "0");
        ui->comboBox_trigg_imp_gpio3->setCurrentIndex(0);
        QVERIFY(w->read_gpio3_settings());
        QCOMPARE(ui->comboBox_invert_gpio3->currentIndex(), 0);
        QCOMPARE(ui->comboBox_save_the_state_gpio3->currentIndex(), 1);
        QCOMPARE(ui->comboBox_trigg_imp_gpio3->currentIndex(), 1);
        QCOMPARE(ui->spinBox_pulse_sec_gpio3->value(), 12);
        // A stored time of 0 is shown as 1, as with the absence times below a second for GPIO1.
        QCOMPARE(ui->spinBox_active_channel_gpio3->value(), 1);
        QCOMPARE(ui->comboBox_setting_for_output_gpio3->itemText(0), QStringLiteral("0: not function for output"));
        QCOMPARE(ui->comboBox_setting_for_output_gpio3->currentText(), QStringLiteral("7: module error"));
        // The log is not cleared here, so this also depends on init leaving no commands in it.
        QCOMPARE(device->commands(), (Commands{"at$gpio3 config?", "at$gpio3 absence time?"}));

        // The number is fine, but the label differs from "data absence time, ms", so the read
        // fails.
        device->handler = answer_with("at$gpio3 absence time?", "absence time = 5000\r\nOK\r\n");
        QVERIFY(!w->read_gpio3_settings());
    }

    void smsTextsRead_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        // Four hex digits make one character: 004F 004B is "OK", and 0410 0041 is a Cyrillic and a
        // Latin A. The literal is split in two because the A would otherwise be taken as a further
        // digit of the \x90 escape.
        QTest::newRow("both") << QByteArray("SMS: GPIO1=004F004B\r\nGPIO2=04100041\r\nOK\r\n") << true << "OK"
                              << QString::fromUtf8("\xD0\x90" "A");
        QTest::newRow("empty texts") << QByteArray("SMS: GPIO1=\r\nGPIO2=\r\nOK\r\n") << true << "" << "";
        // Five digits cannot be divided into characters of four, so the read fails. GPIO2's text
        // is good but is not taken over, and both fields end up empty.
        QTest::newRow("GPIO1 length not a multiple of four")
            << QByteArray("SMS: GPIO1=004F0\r\nGPIO2=0041\r\nOK\r\n") << false << "" << "";
        // GPIO1 is read first and keeps its new text, while GPIO2's field is emptied.
        QTest::newRow("GPIO2 missing") << QByteArray("SMS: GPIO1=0041\r\nOK\r\n") << false << "A" << "";
        QTest::newRow("SMS label missing") << QByteArray("GPIO1=0041\r\nGPIO2=0041\r\nOK\r\n") << false << "" << "";
    }

    void smsTextsRead()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        // The fields start with text so that an empty result means they were cleared: after a
        // failed read no old text may look like the device's.
        ui->lineEdit_text_sms_gpio1->setText(QStringLiteral("old1"));
        ui->lineEdit_text_sms_gpio2->setText(QStringLiteral("old2"));
        device->handler = answer_with("at$sms gpio?", answer);
        QCOMPARE(w->read_gpio_sms_texts(), result);
        QCOMPARE(ui->lineEdit_text_sms_gpio1->text(), text1);
        QCOMPARE(ui->lineEdit_text_sms_gpio2->text(), text2);
    }

    void gpioReadsAskInOrder()
    {
        QVERIFY(w->read_gpio2_settings());
        QVERIFY(w->read_adc_settings());
        // The order matters to the other tests, because a read stops at its first failure and the
        // state they expect depends on what was asked before. The config question comes first for
        // a line, and all of its extra settings are asked here, whatever function is chosen.
        QCOMPARE(device->commands(),
                 (Commands{"at$gpio2 config?", "at$gp2 choice serv?", "at$count2 t?", "at$gpio2 absence time?",
                           "at$gpio2 group?", "at$adc set?", "at$adc measur period?", "at$adc step?",
                           "at$adc measur number?"}));
    }

    void readSilenceFailsWithinOneSecond()
    {
        RealAnswerTimeouts real(*w);
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        // One unanswered question is enough to end the read, so a silent device costs one waiting
        // time and not one for each setting.
        QVERIFY(!w->read_gpio1_settings());
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(device->commands(), (Commands{"at$gpio1 config?"}));
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so its generated meta-object code is included
// at the end, where the full class is known.
VEK_TEST_MAIN(TestTransferComGpio)
#include "tst_transfer_com_gpio.moc"
