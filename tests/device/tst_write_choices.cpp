// No setting leaves for the device without a choice: a choice box that the
// write would send while it holds none stops the write before anything is
// sent, and the engineer is shown that box.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "app/mainvek.h"
#include "device/writechoices.h"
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

namespace {

// Checks the choice rule at three levels: plain facts given to sent_choice_boxes and
// choice_missing, a window whose write is stopped by one empty box, and full writes whose commands
// a simulated device records. Each window test builds its window through prepared_window, empties
// a box by setting index -1, and then calls write_device_menu with a ModalDriver already in place,
// since a message box would block inside that call. The results are read from three places: the
// dialogs the driver saw, the commands the device logged and the state of the form. The tests
// share one thing on disk, opr.ini in the current directory, which is written for each window and
// removed after each test.
const char kOperators[] = "operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n";

// A window linked to `device`, its form at the defaults of `model`.
std::unique_ptr<MainVEK> prepared_window(FakePortLister &lister, SimulatedVek &device, const QString &model)
{
    {
        // The inner braces end the life of the QFile before the window reads the list, so the
        // buffered text is on disk by then.
        QFile file(QStringLiteral("opr.ini"));
        // A null result stands for any failed step here: QVERIFY returns without a value, so it
        // cannot be used in a function that returns a pointer. The callers check the result
        // instead.
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        // One operator is enough for a list that loads; reload_operator_list below has to accept
        // it or no window is returned.
        file.write(kOperators);
    }
    // The window keeps working with `lister` and `device` after this returns, so the callers
    // declare both before the window and they are destroyed after it.
    std::unique_ptr<MainVEK> w = linked_window(lister, device);
    if (!w || !w->reload_operator_list())
        return nullptr;
    w->set_link_buttons(true);
    w->fill_device_models();
    w->select_device_model(model);
    w->update_model_flags();
    // The simulated device takes the same model name as the form, so the two agree when the write
    // runs.
    device.model = model;
    if (!w->apply_default_settings())
        return nullptr;
    return w;
}

// A VEK2-232 window linked to a device that answers every group, so that a
// write with all its choices made goes through.
std::unique_ptr<MainVEK> window_for_a_full_write(FakePortLister &lister, SimulatedVek &device)
{
    device.set_answer_delay(1);
    // The braced list deduces one element type, so each installer must have the same signature;
    // one with another parameter list would not compile here.
    for (auto install : {install_sim_group, install_servers_group, install_gprs_wait_group, install_com_gpio_group,
                         install_sms_csd_group, install_clock_group})
        install(device);
    return prepared_window(lister, device, QStringLiteral("VEK2-232"));
}

// "name=value": a check box or radio button checked (1) or not (0), a choice
// box set to an index, or to the first item whose text starts with a
// non-numeric value.
void apply_setup(MainVEK &w, const QStringList &setup)
{
    // Entries are applied in the order given, and each change emits its signals at once, so a
    // later entry meets a form that has already reacted to the earlier ones.
    for (const QString &entry : setup) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first "=", so a value may itself contain that sign.
        const QString value = entry.section(QLatin1Char('='), 1);
        QWidget *widget = w.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // toInt accepts only a whole number. "comboBox_directoin_gpio2=0" gives index 0, while the
        // "10:" of "comboBox_setting_for_input_gpio1=10:" does not convert and is looked up as the
        // start of an item's text.
        bool numeric = false;
        const int number = value.toInt(&numeric);
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setChecked(number != 0);
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            const int index = numeric ? number : box->findText(value, Qt::MatchStartsWith);
            // findText gives -1 when nothing matches, and an index past the end would leave the
            // box without a choice. Either would quietly turn the setup into the very state under
            // test, so both fail here.
            QVERIFY2(index >= 0 && index < box->count(), qPrintable(entry));
            box->setCurrentIndex(index);
        } else {
            // A name that finds another kind of widget fails the test instead of being skipped, as
            // a row with half its setup would test something else.
            QFAIL(qPrintable(QStringLiteral("no way to set ") + name));
        }
    }
}

// True for an empty `names`; the order and any further entries of `list` do not matter.
bool contains_all(const QStringList &list, const QStringList &names)
{
    for (const QString &name : names) {
        if (!list.contains(name))
            return false;
    }
    return true;
}

// Not the opposite of contains_all: when one of two names is in the list, both functions return
// false.
bool contains_none(const QStringList &list, const QStringList &names)
{
    for (const QString &name : names) {
        if (list.contains(name))
            return false;
    }
    return true;
}

} // namespace

class TestWriteChoices : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, failed ones too, so no window starts from
    // an earlier list. Where no window was made there is nothing to remove and the result is
    // ignored.
    void cleanup() { QFile::remove(QStringLiteral("opr.ini")); }

    // ---- which boxes a write sends --------------------------------------

    void sentBoxes()
    {
        // Facts left at their defaults are the baseline: the boxes found here need no option, and
        // those found missing must each be brought in by a fact set further down.
        WriteChoiceFacts client;
        const QStringList plain = sent_choice_boxes(client);
        QVERIFY(contains_all(plain, {"comboBox_work_mode", "comboBox_baud_rate",
                                     "comboBox_directoin_gpio1", "comboBox_setting_for_output_gpio3",
                                     "comboBox_phone_gpoup_reboot_module", "comboBox_select_bearer_service_type"}));
        QVERIFY(contains_none(plain, {"comboBox_phone_gpoup_ip_ch", "comboBox_connect_mode_remote_client",
                                      "comboBox_phone_gpoup_gprs_error", "comboBox_net_band",
                                      "comboBox_choice_server_gpio1", "comboBox_phone_gpoup_gpio1",
                                      "comboBox_send_to_server_adc", "comboBox_phone_gpoup_csd",
                                      "comboBox_phone_gpoup_ring_server1", "comboBox_time1_server1"}));
        // Boxes that the write repairs by itself, leaves unsent without a
        // choice, or reads as "no operator" (there may be no operator list).
        QVERIFY(contains_none(plain, {"comboBox_parity", "comboBox_hfcontrol", "comboBox_duplex", "comboBox_modbus",
                                      "comboBox_operator_sim1", "comboBox_operator_sim2"}));
        // The list has an order, not just members: the work mode leads and the CSD speed closes
        // it.
        QCOMPARE(plain.first(), QStringLiteral("comboBox_work_mode"));
        QCOMPARE(plain.last(), QStringLiteral("comboBox_select_bearer_service_type"));

        WriteChoiceFacts server;
        // Work mode 1 together with the options below brings in the GPRS boxes that the default
        // facts leave out.
        server.work_mode = 1;
        server.sms_on_ip_change = true;
        server.sms_on_gprs_error = true;
        server.net_band = true;
        for (bool &waits : server.server_waits)
            waits = true;
        const QStringList server_boxes = sent_choice_boxes(server);
        QVERIFY(contains_all(server_boxes, {"comboBox_phone_gpoup_ip_ch", "comboBox_connect_mode_remote_client",
                                            "comboBox_phone_gpoup_gprs_error", "comboBox_net_band",
                                            "comboBox_phone_gpoup_ring_server4_wu"}));

        // CSD only: nothing of GPRS, whatever the GPRS page says.
        WriteChoiceFacts csd = server;
        // Only the work mode differs from `server`; the SMS and band options stay on, so their
        // boxes can only have gone because of the mode.
        csd.work_mode = 2;
        QVERIFY(contains_none(sent_choice_boxes(csd), {"comboBox_phone_gpoup_ip_ch", "comboBox_phone_gpoup_gprs_error",
                                                       "comboBox_net_band", "comboBox_connect_mode_remote_client"}));

        // GPIO extras follow the direction; wake-up days need the schedule,
        // the server and the row.
        WriteChoiceFacts gpio;
        // Index 0 stands for GPIO1. The SMS option alone must not add the group box while the line
        // is not an input; the next step sets the direction and both input boxes appear.
        gpio.gpio_input_sms[0] = true;
        QVERIFY(!sent_choice_boxes(gpio).contains("comboBox_phone_gpoup_gpio1"));
        gpio.gpio_input[0] = true;
        QVERIFY(contains_all(sent_choice_boxes(gpio), {"comboBox_choice_server_gpio1", "comboBox_phone_gpoup_gpio1"}));
        WriteChoiceFacts wake;
        // Both indexes count from zero, server first and then row, so [2][3] is the box
        // comboBox_time4_server3.
        wake.wake_up_row_on[2][3] = true;
        wake.wake_up_at_times = true;
        QVERIFY(!sent_choice_boxes(wake).contains("comboBox_time4_server3"));
        wake.server_waits[2] = true;
        QVERIFY(sent_choice_boxes(wake).contains("comboBox_time4_server3"));
        // The server and the row stay on, so this shows that the schedule is needed by itself and
        // not only together with a change of the others.
        wake.wake_up_at_times = false;
        QVERIFY(!sent_choice_boxes(wake).contains("comboBox_time4_server3"));
    }

    void missingChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing chosen") << -1 << QString() << true;
        // An index alone is not a choice: item 2 is selected here, but its text is empty, so it
        // counts as missing.
        QTest::newRow("empty item") << 2 << QString() << true;
        // Guards against reading zero as nothing: index 0 with the text "0" is a proper choice.
        QTest::newRow("first item") << 0 << QStringLiteral("0") << false;
        QTest::newRow("text item") << 3 << QStringLiteral("19200") << false;
    }

    void missingChoice()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, missing);
        QCOMPARE(choice_missing(index, text), missing);
    }

    // ---- the write driver --------------------------------------------------

    void boxWithoutChoiceStopsTheWrite_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("setup"); // what makes the write send the box

        const QString plain = QStringLiteral("VEK2-232");
        auto row = [](const char *tag, const QString &box, const QString &model, const QStringList &setup) {
            QTest::newRow(tag) << box << model << setup;
        };
        // An empty setup means that the write sends this box with the form at the defaults of the
        // model.
        row("work mode", "comboBox_work_mode", plain, {});
        row("group on IP change", "comboBox_phone_gpoup_ip_ch", plain,
            {"comboBox_work_mode=1", "checkBox_send_sms_on_ip_change=1"});
        row("remote client mode", "comboBox_connect_mode_remote_client", plain, {"comboBox_work_mode=1"});
        row("group on GPRS error", "comboBox_phone_gpoup_gprs_error", plain, {"checkBox_send_sms_gprs=1"});
        // The model brings this box into the write, not a setting, so the row changes the model
        // and has no setup.
        row("network band", "comboBox_net_band", "VEK3-232", {});
        row("baud rate", "comboBox_baud_rate", plain, {});
        row("data bits", "comboBox_data_bits", plain, {});
        row("stop bits", "comboBox_stop_bits", plain, {});
        for (int line = 1; line <= 2; ++line) {
            for (const char *name : {"directoin", "pull_up", "invert", "save_the_state", "trigg_imp",
                                     "setting_for_input", "setting_for_output"}) {
                const QString box = QStringLiteral("comboBox_%1_gpio%2").arg(QLatin1String(name)).arg(line);
                // The buffer behind qPrintable lives until this call ends, which is enough because
                // newRow copies the tag.
                row(qPrintable(box), box, plain, {});
            }
            // Item 0 of the direction box is input; the server and SMS group boxes are sent only
            // for an input.
            const QString input = QStringLiteral("comboBox_directoin_gpio%1=0").arg(line);
            row(qPrintable(QStringLiteral("GPIO%1 server").arg(line)),
                QStringLiteral("comboBox_choice_server_gpio%1").arg(line), plain, {input});
            // The SMS group also needs the input setting whose text starts with "10:". It is
            // chosen by text, so the row does not depend on its place in the list.
            row(qPrintable(QStringLiteral("GPIO%1 SMS group").arg(line)),
                QStringLiteral("comboBox_phone_gpoup_gpio%1").arg(line), plain,
                {input, QStringLiteral("comboBox_setting_for_input_gpio%1=10:").arg(line)});
        }
        for (const char *name : {"invert", "save_the_state", "trigg_imp", "setting_for_output"}) {
            const QString box = QStringLiteral("comboBox_%1_gpio3").arg(QLatin1String(name));
            row(qPrintable(box), box, plain, {});
        }
        // The same box is reached from two lines: through GPIO2 on this model and through GPIO1 on
        // the RS-485 model in the next row.
        row("ADC sending", "comboBox_send_to_server_adc", plain,
            {"comboBox_directoin_gpio2=0", "checkBox_ADC_enable_gpio2=1"});
        row("ADC sending, RS-485", "comboBox_send_to_server_adc", "VEK2-485",
            {"comboBox_directoin_gpio1=0", "checkBox_ADC_enable_gpio1=1"});
        row("watchdog group", "comboBox_phone_gpoup_reboot_module", plain, {});
        row("wake-up day, server 1", "comboBox_time1_server1", plain,
            {"checkBox_schedule_on=1", "radioButton_wake_up_at_timer=1", "checkBox_time1_server1=1"});
        // Server 3 has to be enabled as well, which the row for server 1 does not need to do.
        row("wake-up day, server 3", "comboBox_time5_server3", plain,
            {"checkBox_server3_enabled=1", "checkBox_schedule_on=1", "radioButton_wake_up_at_timer=1",
             "checkBox_time5_server3=1"});
        row("call group, server 1", "comboBox_phone_gpoup_ring_server1", plain, {"checkBox_sleep_ring=1"});
        row("call end group, server 1", "comboBox_phone_gpoup_ring_server1_wu", plain, {"checkBox_ring_wake_up=1"});
        row("call group, server 4", "comboBox_phone_gpoup_ring_server4", plain,
            {"checkBox_server3_reserv=0", "checkBox_server4_enabled=1", "checkBox_sleep_ring_server4=1"});
        row("CSD group", "comboBox_phone_gpoup_csd", plain, {"checkBox_csd_all_nb=0"});
        row("CSD speed", "comboBox_select_bearer_service_type", plain, {});
    }

    void boxWithoutChoiceStopsTheWrite()
    {
        QFETCH(QString, box);
        QFETCH(QString, model);
        QFETCH(QStringList, setup);

        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.set_answer_delay(1);
        std::unique_ptr<MainVEK> w = prepared_window(lister, device, model);
        QVERIFY(w);
        // A child of a window that is not shown is never visible, so without this the check that
        // the box is brought forward could not pass.
        w->show();
        apply_setup(*w, setup);
        // A failed QVERIFY2 in apply_setup leaves only that function, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        w->apply_form_rules();
        QComboBox *target = w->findChild<QComboBox *>(box);
        QVERIFY(target);
        // Emptied after the form rules have run, so that they cannot fill the box again before the
        // write. The comparison below confirms that no slot reacting to the change did so either.
        target->setCurrentIndex(-1);
        QCOMPARE(target->currentIndex(), -1);
        // The write would send it.
        QVERIFY(sent_choice_boxes(w->write_choice_facts()).contains(box));

        // Elsewhere in the window, so that the write has to bring the box forward.
        w->form()->pushButton_device_main->click();
        // The box must start out of sight; otherwise its being visible after the write would prove
        // nothing.
        QVERIFY(!target->isVisible());
        // Drops whatever was logged so far, so that the empty command list below speaks for the
        // write alone.
        device.clear_log();
        ModalDriver modals;
        modals.setUnexpectedGraceMs(300);
        // Queued before the write, because the warning holds write_device_menu until it is closed.
        // With no answer queued, the driver would report the dialog as unexpected after the grace
        // time.
        modals.click(QStringLiteral("pushButton_warning_close"));
        w->write_device_menu();

        QVERIFY2(modals.errors().isEmpty(), qPrintable(modals.errors().join(", ")));
        QCOMPARE(modals.seen().size(), 1);
        QCOMPARE(modals.seen().first().text(QStringLiteral("label_warning")), QStringLiteral("Error enter data!"));
        QCOMPARE(device.commands(), QList<QByteArray>());
        QVERIFY2(target->isVisible(), "the box is not shown");
        // Asks the window and not the application, so the result does not depend on the window
        // being the active one. The cast gives both sides the one type that QCOMPARE needs.
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(target));
        // A stopped write must leave the button usable, or the engineer could not write again
        // after making the choice.
        QVERIFY(w->form()->pushButton_write_device->isEnabled());
    }

    // The case that was seen: a device group out of the list leaves the
    // watchdog box empty, and the write must not send "at$wd group=-1".
    void chosenAgainTheWriteGoesThrough()
    {
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        std::unique_ptr<MainVEK> w = window_for_a_full_write(lister, device);
        QVERIFY(w);
        QComboBox *group = w->form()->comboBox_phone_gpoup_reboot_module;
        group->setCurrentIndex(-1);

        ModalDriver modals;
        modals.setUnexpectedGraceMs(300);
        modals.click(QStringLiteral("pushButton_warning_close"));
        w->write_device_menu();
        QCOMPARE(modals.seen().size(), 1);
        QCOMPARE(device.commands(), QList<QByteArray>());

        // The index itself goes out as the group number, so item 3 must appear below as "at$wd
        // group=3". The second write uses the same window, which shows that the stopped one leaves
        // nothing in its way.
        group->setCurrentIndex(3);
        w->write_device_menu();
        // The count covers both writes, so it stays at 1. No second click is queued, and a new
        // warning would be reported by the driver as unexpected.
        QCOMPARE(modals.seen().size(), 1); // no message: the write went through
        const QList<QByteArray> sent = device.commands();
        QVERIFY(sent.contains("at$wd group=3"));
        QVERIFY(sent.contains("at$serv1=wait on group=0"));
        // Looks through all commands, not just the watchdog one, for an index of -1 sent as a
        // value.
        for (const QByteArray &command : sent)
            QVERIFY2(!command.contains("=-1"), command.constData());
    }

    // A box that the form has taken out of play cannot be chosen: one without
    // a choice takes its first item and does not stop the write. A call
    // option that is off leaves its group out of play.
    void boxOutOfPlayTakesItsFirstItem()
    {
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        std::unique_ptr<MainVEK> w = window_for_a_full_write(lister, device);
        QVERIFY(w);
        Ui_MainVEK *ui = w->form();
        // The call option goes off and the call end option on, so that one group box is out of
        // play while its neighbour stays in use.
        ui->checkBox_sleep_ring->setChecked(false);
        ui->checkBox_ring_wake_up->setChecked(true);
        // GPIO2 measures: its pull-up plays no part.
        ui->comboBox_directoin_gpio2->setCurrentIndex(0);
        ui->checkBox_ADC_enable_gpio2->setChecked(true);
        w->apply_form_rules();
        // A group other than the first shows that the box in play keeps its choice: 4 must come
        // out as "wait off group=4", while the emptied box comes out as "group=0".
        ui->comboBox_phone_gpoup_ring_server1_wu->setCurrentIndex(4);
        ui->comboBox_phone_gpoup_ring_server1->setCurrentIndex(-1);
        ui->comboBox_pull_up_gpio2->setCurrentIndex(-1);
        // The case holds only if the form rules really disabled both boxes; an enabled box without
        // a choice would stop the write.
        QVERIFY(!ui->comboBox_phone_gpoup_ring_server1->isEnabled());
        QVERIFY(!ui->comboBox_pull_up_gpio2->isEnabled());

        ModalDriver modals;
        modals.setUnexpectedGraceMs(300);
        // No answer is queued, so any dialog during this write counts as an error.
        w->write_device_menu();
        QVERIFY(modals.seen().isEmpty());
        const QList<QByteArray> sent = device.commands();
        QVERIFY(sent.contains("at$serv1=wait call stop"));
        QVERIFY(sent.contains("at$serv1=wait off group=4"));
        QVERIFY(sent.contains("at$serv1=wait on group=0"));
        // The first item is set in the form as well as in the command, so the window shows what
        // was sent.
        QCOMPARE(ui->comboBox_phone_gpoup_ring_server1->currentIndex(), 0);
        QCOMPARE(ui->comboBox_pull_up_gpio2->currentIndex(), 0);
        bool gpio2_sent = false;
        // Only the start of the command is compared, up to the pull-up value that comes from the
        // first item; the fields after it are left open.
        for (const QByteArray &command : sent)
            gpio2_sent = gpio2_sent || command.startsWith("at$gpio2=input,pull up,");
        QVERIFY(gpio2_sent);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it,
// at the end.
VEK_TEST_MAIN(TestWriteChoices)
#include "tst_write_choices.moc"
