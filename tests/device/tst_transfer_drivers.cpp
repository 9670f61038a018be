// The read and write drivers: the link check, validation before a write, the
// progress display, the order of the transfer steps and the stop at the first
// failing one, its messages, the locked device buttons, and what a read leaves
// in the form. The order and the chain stops are checked through the step hook,
// so they do not depend on which settings groups are built; the simulated
// device checks what really goes out.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_com_gpio.h"
#include "support/simgroup_servers.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Step = MainVEK::TransferStep;

namespace {

// Pairs a step's member pointer with readable text. A member pointer can be compared for equality
// but not printed, so the order checks work on names instead.
struct NamedStep
{
    // The key of the lookup in step_name, compared by equality.
    Step step;
    const char *name;
};

// Pointer and text come from the same token, so an entry cannot carry the name of a different
// step. The macro is undefined again right after the table.
#define STEP(name) {&MainVEK::name, #name}
// A step the driver calls has to be listed here to be recognised. One that is left out is recorded
// as "<unknown step>", so the comparison with write_order or read_order fails at that position.
// read_counts_state appears once although both chains use it.
const NamedStep all_steps[] = {
    STEP(write_step_password), STEP(write_step_sim), STEP(write_step_servers), STEP(write_step_work_mode),
    STEP(write_step_gprs), STEP(write_step_sim_switch), STEP(write_step_com), STEP(write_step_modbus),
    STEP(write_step_gpio), STEP(write_step_sms), STEP(write_step_watchdog), STEP(write_step_wait_mode),
    STEP(write_step_csd), STEP(write_step_phone_book), STEP(read_counts_state), STEP(write_step_rtc),
    STEP(read_step_work_mode_sims), STEP(read_work_mode), STEP(read_sim1_settings), STEP(read_sim2_settings),
    STEP(read_roaming_state), STEP(read_sim_schedule), STEP(read_step_tcp_check), STEP(read_step_server_mode),
    STEP(read_server_settings), STEP(read_gprs_settings), STEP(read_com_settings), STEP(read_modbus_settings),
    STEP(read_gpio1_settings), STEP(read_gpio_sms_texts), STEP(read_gpio2_settings), STEP(read_gpio3_settings),
    STEP(read_adc_settings), STEP(read_sms_command_settings), STEP(read_phone_book), STEP(read_sms_device_name),
    STEP(read_watchdog_settings), STEP(read_wait_mode_settings), STEP(read_csd_settings), STEP(read_device_clock),
};
#undef STEP

// Linear search by pointer equality. The fallback text equals no entry of the order lists, so an
// unlisted step shows up in the failure output instead of being passed over.
QByteArray step_name(Step step)
{
    for (const NamedStep &s : all_steps) {
        if (s.step == step)
            return s.name;
    }
    return "<unknown step>";
}

// The steps of the settings groups that the simulated device keeps.
const QList<QByteArray> simulated_groups = {
    "write_step_servers", "write_step_work_mode", "write_step_com", "write_step_modbus", "write_step_gpio",
    "read_counts_state", "write_step_rtc", "read_work_mode", "read_step_tcp_check", "read_step_server_mode",
    "read_server_settings", "read_com_settings", "read_modbus_settings", "read_gpio1_settings",
    "read_gpio_sms_texts", "read_gpio2_settings", "read_gpio3_settings", "read_adc_settings", "read_device_clock",
};

// What the window looked like when a step began.
struct StepCall
{
    QByteArray name;
    // This and the fields below are sampled by scripted_step before the step runs, so they show
    // what the driver had set up by then, not what the step changed.
    bool progress_shown = false;
    int progress_value = 0;
    int progress_maximum = 0;
    QString caption;
    bool buttons_enabled = true;
    // Copied from link->operation_running(). The chain tests expect it to be true during each step
    // and false once the transfer is over.
    bool operation_held = false;
    // Stays empty for a step that was only scripted, and for read_step_work_mode_sims, whose
    // sub-steps record their own commands.
    QList<QByteArray> commands; // what the step sent (real steps only)
};

// The hook's script: which step fails, and whether the steps of the groups
// that the simulated device keeps run for real.
struct Script
{
    MainVEK *w = nullptr;
    SimulatedVek *device = nullptr;
    // Compared with the step's name. Empty means that no step fails, since no recorded name is
    // empty.
    QByteArray failing;
    // When false, no settings step talks to the device: scripted_step answers true or false on its
    // behalf.
    bool run_simulated = false;
    // In order of starting. A step that calls other steps through the hook stands before them,
    // which is why read_step_work_mode_sims opens read_order.
    QList<StepCall> calls;
};
// The hook receives just the window and the step, so it reaches the current test's script through
// this pointer. script_steps sets it before installing the hook, and cleanup sets it back to null.
Script *script = nullptr;

// The bar is looked up by object name inside the progress dialog. The result is used without a
// null check, so renaming the widget means changing this string too.
QProgressBar *progress_of(MainVEK &w)
{
    return w.progress_bar->findChild<QProgressBar *>(QStringLiteral("progressBar_general"));
}

// The tests also use this text to tell whether the display was opened at all: it is empty in a
// fresh window and gets a caption when a transfer starts.
QString caption_of(MainVEK &w)
{
    return w.progress_bar->findChild<QLabel *>(QStringLiteral("label_progress_bar"))->text();
}

// Stands in for the driver's direct call of a step. It first records the state of the window, then
// decides in a fixed order: the grouping step runs for real, the chosen step fails, unsimulated
// steps succeed without being run, and the rest run against the device.
bool scripted_step(MainVEK &w, Step step)
{
    StepCall call;
    call.name = step_name(step);
    call.progress_shown = w.progress_bar->isVisible();
    call.progress_value = progress_of(w)->value();
    call.progress_maximum = progress_of(w)->maximum();
    call.caption = caption_of(w);
    // Joined with "or", so false proves that both the read and the write button are locked, while
    // one enabled button is enough to make it true.
    call.buttons_enabled = w.form()->pushButton_read_device->isEnabled() || w.form()->pushButton_write_1->isEnabled();
    call.operation_held = w.link->operation_running();
    // The position is kept rather than a reference, because a later append to the list may move
    // its elements. The commands are filled in through this index after the step has returned.
    const int index = script->calls.size();
    script->calls.append(call);

    // The work-mode and SIM step's own sub-steps come through the hook too.
    if (step == &MainVEK::read_step_work_mode_sims)
        return (w.*step)();
    // Checked after the grouping step has been handled, so naming read_step_work_mode_sims as the
    // failing step has no effect. It fails only through one of its sub-steps.
    if (call.name == script->failing)
        return false;
    // Steps of groups the simulated device does not keep are reported as done without sending
    // anything, so the chain goes on past them.
    if (!script->run_simulated || !simulated_groups.contains(call.name))
        return true;
    // The device log keeps growing through the whole transfer. With 5 commands logged before the
    // step and 8 after it, mid(5) gives the 3 that this step sent.
    const int before = script->device->commands().size();
    const bool ok = (w.*step)();
    script->calls[index].commands = script->device->commands().mid(before);
    return ok;
}

// One message shown, with the progress display as it was at that moment.
struct Message
{
    QString text;
    QString page;
    // Tells whether the message came up over the open progress display or after it had closed.
    bool progress_shown = false;
    int progress_value = 0;
};

// Closes every message that comes up and keeps what it saw.
class MessageRecorder : public QObject
{
public:
    // The tests start a transfer with a plain call and look at the messages once it returns, so
    // polling works through the event loop that runs while a message is up. The lambda keeps a
    // reference to the window, so the recorder must not outlive it; as a local of the test it is
    // gone before cleanup.
    explicit MessageRecorder(MainVEK &w)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, &w] {
            if (!w.warning->isVisible())
                return;
            // Everything is copied before the close button is clicked, because closing lets the
            // driver go on and change the page and the progress display.
            const ModalSnapshot shot = ModalDriver::snapshot(w.warning);
            messages.append({shot.text(QStringLiteral("label_warning")), shot.page, w.progress_bar->isVisible(),
                             progress_of(w)->value()});
            ModalDriver::clickButton(w.warning, QStringLiteral("pushButton_warning_close"));
        });
        m_timer.start(5);
    }

    // Just the texts, in order of appearance, so that a test can compare the number, wording and
    // order of messages in one step.
    QStringList texts() const
    {
        QStringList out;
        for (const Message &m : messages)
            out << m.text;
        return out;
    }

    QList<Message> messages;

private:
    // A member, so polling ends together with the recorder.
    QTimer m_timer;
};

// Reduces the recorded calls to names for comparison with a whole order list, which catches
// missing, extra and swapped steps alike.
QList<QByteArray> names_of(const QList<StepCall> &calls)
{
    QList<QByteArray> out;
    for (const StepCall &c : calls)
        out << c.name;
    return out;
}

// Shares its indexes with write_progress, so a step added, removed or moved here needs the same
// change there. For example, write_step_gpio at index 8 runs while the bar shows 4.
const QList<QByteArray> write_order = {
    "write_step_password", "write_step_sim", "write_step_servers", "write_step_work_mode", "write_step_gprs",
    "write_step_sim_switch", "write_step_com", "write_step_modbus", "write_step_gpio", "write_step_sms",
    "write_step_watchdog", "write_step_wait_mode", "write_step_csd", "write_step_phone_book", "read_counts_state",
    "write_step_rtc",
};
// The progress value shown while each step of write_order runs.
const QList<int> write_progress = {0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 8, 8, 9};

// The first entry is the grouping step, recorded before the sub-steps it calls. The indexes are
// shared with read_progress and also used by readStopsAtFirstFailure_data, so inserting a step
// shifts the rows chosen there.
const QList<QByteArray> read_order = {
    "read_step_work_mode_sims", "read_work_mode", "read_sim1_settings", "read_sim2_settings", "read_roaming_state",
    "read_sim_schedule", "read_step_tcp_check", "read_step_server_mode", "read_server_settings",
    "read_gprs_settings", "read_com_settings", "read_modbus_settings", "read_gpio1_settings",
    "read_gpio_sms_texts", "read_gpio2_settings", "read_counts_state", "read_gpio3_settings", "read_adc_settings",
    "read_sms_command_settings", "read_phone_book", "read_sms_device_name", "read_watchdog_settings",
    "read_wait_mode_settings", "read_csd_settings", "read_device_clock",
};
// Values repeat where the bar does not move between two steps. The first six steps all show 0,
// read_step_tcp_check at index 6 shows 1, and read_device_clock at index 24 shows 14 of 15.
const QList<int> read_progress = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 11, 12, 13, 14};

} // namespace

class TestTransferDrivers : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    // Holds a plain pointer to the lister, so it is created after the lister and destroyed before
    // it.
    std::unique_ptr<MainVEK> w;
    std::unique_ptr<Script> steps;
    // Borrowed from the window and set anew by init for each test.
    Ui_MainVEK *ui = nullptr;

    // Scripts the steps: `failing` fails, every other one succeeds.
    void script_steps(const QByteArray &failing = QByteArray(), bool run_simulated = false)
    {
        // A fresh Script also drops the calls recorded so far, which lets one test run two
        // transfers and look at each separately.
        steps.reset(new Script);
        steps->w = w.get();
        steps->device = device.get();
        steps->failing = failing;
        steps->run_simulated = run_simulated;
        script = steps.get();
        w->transfer_step_hook = &scripted_step;
    }

    // Puts the form into a state that the write refuses: index 1 in both mode boxes together with
    // the password "abc". It relies on the defaults that init applied to the other fields.
    void make_invalid()
    {
        ui->comboBox_work_mode->setCurrentIndex(1);
        ui->comboBox_connect_mode_remote_client->setCurrentIndex(1);
        ui->lineEdit_remote_GPRS_password->setText(QStringLiteral("abc"));
    }

    // What must hold after any transfer, whether finished, failed or refused: display closed,
    // buttons usable, link released. A failing QVERIFY marks the test as failed but returns only
    // from this helper, not from its caller.
    void verify_idle_after()
    {
        QVERIFY(!w->progress_bar->isVisible());
        QVERIFY(ui->pushButton_read_device->isEnabled());
        QVERIFY(ui->pushButton_write_device->isEnabled());
        QVERIFY(!w->link->operation_running());
    }

private slots:
    // Gives each test a connected window with default settings. The settings groups are installed
    // and the device plugged in before the window is built and the port opened, so the device is
    // complete at first contact.
    void init()
    {
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        install_servers_group(*device);
        install_com_gpio_group(*device);
        install_clock_group(*device);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        w.reset(new MainVEK(nullptr, lister.get()));
        stretch_answer_timeouts(*w);
        ui = w->form();
        // Must be the name the device was plugged in under, since the port is opened by it.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        QVERIFY(w->connected());
        // The tests press buttons with click(), which does nothing on a disabled button.
        w->set_link_buttons(true);
        w->apply_default_settings();
        // Drops whatever opening the port sent, so that the tests can compare the log exactly.
        device->clear_log();
    }

    // The window goes first because it still holds the lister and the open port. The script is
    // released last, when no window is left that could call the hook.
    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
        script = nullptr;
        steps.reset();
    }

    // Three write and three read slots, each expected to refuse in the same way.
    void notConnected_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("write device") << QByteArray("on_pushButton_write_device_clicked");
        QTest::newRow("write 1") << QByteArray("on_pushButton_write_1_clicked");
        QTest::newRow("write other") << QByteArray("on_pushButton_write_other_clicked");
        QTest::newRow("read device") << QByteArray("on_pushButton_read_device_clicked");
        QTest::newRow("read 1") << QByteArray("on_pushButton_read_1_clicked");
        QTest::newRow("read other") << QByteArray("on_pushButton_read_other_clicked");
    }

    // A refused transfer must have no side effects: one message, no step, no command, and the
    // form, file name and changed flag as they were.
    void notConnected()
    {
        QFETCH(QByteArray, slot);
        w->disconnect_device();
        script_steps();
        ui->lineEdit_name_set_file->setText(QStringLiteral("mine.set"));
        ui->spinBox_incoming_port->setValue(4321);
        w->settings_changed = false;

        ModalDriver driver;
        driver.setUnexpectedGraceMs(300);
        driver.click(QStringLiteral("pushButton_warning_close"));
        // The slot is called by name rather than through its button, so the check does not depend
        // on the button being enabled. The direct connection finishes the slot before the call
        // returns, and a misspelt slot name makes it return false.
        QVERIFY(QMetaObject::invokeMethod(w.get(), slot.constData(), Qt::DirectConnection));

        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().page, QString("page_warning"));
        QCOMPARE(driver.seen().first().text("label_warning"), QString("Device is not connected"));
        QVERIFY(script->calls.isEmpty());
        QVERIFY(!w->progress_bar->isVisible());
        QCOMPARE(caption_of(*w), QString());
        QVERIFY(device->commands().isEmpty());
        QCOMPARE(ui->lineEdit_name_set_file->text(), QString("mine.set"));
        QCOMPARE(ui->spinBox_incoming_port->value(), 4321);
        QVERIFY(!w->settings_changed);
    }

    // Checks the return value, which the slots in notConnected do not pass on. No hook is
    // installed here.
    void readWithoutLinkFails()
    {
        w->disconnect_device();
        ModalDriver driver;
        driver.click(QStringLiteral("pushButton_warning_close"));
        QVERIFY(!w->read_devce_menu());
        QCOMPARE(driver.seen().size(), 1);
    }

    // The link is up, so the refusal comes from the form's contents alone. It must happen before
    // the first step, otherwise the device could be left partly written.
    void writeValidationFailure()
    {
        script_steps();
        make_invalid();
        ModalDriver driver;
        driver.setUnexpectedGraceMs(300);
        driver.click(QStringLiteral("pushButton_warning_close"));
        ui->pushButton_write_device->click();

        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text("label_warning"), QString("Error enter data!"));
        QVERIFY(driver.errors().isEmpty());
        QVERIFY(script->calls.isEmpty());
        QVERIFY(device->commands().isEmpty());
        QCOMPARE(caption_of(*w), QString()); // the progress display never opened
        verify_idle_after();
    }

    // Each step is scripted to succeed, so the test sees the driver alone: order, bar, caption,
    // locked buttons and held link. Success brings up no message.
    void writeChain()
    {
        script_steps();
        ui->lineEdit_name_set_file->setText(QStringLiteral("mine.set"));
        w->settings_changed = false;
        MessageRecorder messages(*w);
        ui->pushButton_write_1->click();

        // Compared before the loop because a mismatch ends the test here, which keeps the index
        // into write_progress within range.
        QCOMPARE(names_of(script->calls), write_order);
        for (int i = 0; i < script->calls.size(); ++i) {
            const StepCall &c = script->calls.at(i);
            QVERIFY2(c.progress_shown, c.name.constData());
            QCOMPARE(c.caption, QString("Download VEK-settings"));
            QCOMPARE(c.progress_maximum, 10);
            QCOMPARE(c.progress_value, write_progress.at(i));
            QVERIFY2(!c.buttons_enabled, c.name.constData());
            QVERIFY2(c.operation_held, c.name.constData());
        }
        QVERIFY(messages.messages.isEmpty());
        verify_idle_after();
        // A write leaves the flag and the shown file name alone.
        QVERIFY(!w->settings_changed);
        QCOMPARE(ui->lineEdit_name_set_file->text(), QString("mine.set"));
        // The next run starts from an empty bar.
        QVERIFY(progress_of(*w)->value() < 0);
    }

    void writeStopsAtFirstFailure_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<int>("shown");
        // Covers both ends of the chain and neighbours that share a bar value: indexes 4 and 5
        // both show 2, 13 and 14 both show 8, and 15 shows 9.
        for (int i : {0, 4, 5, 13, 14, 15})
            QTest::newRow(write_order.at(i).constData()) << write_order.at(i) << write_progress.at(i);
    }

    void writeStopsAtFirstFailure()
    {
        QFETCH(QByteArray, failing);
        QFETCH(int, shown);
        script_steps(failing);
        MessageRecorder messages(*w);
        ui->pushButton_write_other->click();

        // The failing step itself is still called, hence at + 1. For write_step_gprs the index is
        // 4, so five names are expected and the bar stands at 2.
        const int at = write_order.indexOf(failing);
        QCOMPARE(names_of(script->calls), write_order.mid(0, at + 1));
        QCOMPARE(messages.texts(), QStringList{"Write VEK - error!"});
        QCOMPARE(messages.messages.first().page, QString("page_warning"));
        // The message appears while the display is still open with the bar at the failed step; the
        // display closes only afterwards.
        QVERIFY(messages.messages.first().progress_shown);
        QCOMPARE(messages.messages.first().progress_value, shown);
        verify_idle_after();
    }

    void readChain()
    {
        script_steps();
        ui->lineEdit_name_set_file->setText(QStringLiteral("mine.set"));
        // The boxes are cleared and credentials typed in so that the later checks can show that
        // the read replaced both.
        ui->checkBox_sim1->setChecked(false);
        ui->lineEdit_pin_code_sim1->setText(QStringLiteral("1234"));
        ui->checkBox_service_mode_password->setChecked(false);
        ui->lineEdit_service_mode_password->setText(QStringLiteral("4321"));
        w->settings_changed = false;
        MessageRecorder messages(*w);
        QVERIFY(w->read_devce_menu());

        // As in writeChain, equal lists are what makes indexing read_progress in the loop valid.
        QCOMPARE(names_of(script->calls), read_order);
        for (int i = 0; i < script->calls.size(); ++i) {
            const StepCall &c = script->calls.at(i);
            QVERIFY2(c.progress_shown, c.name.constData());
            QCOMPARE(c.caption, QString("Read VEK-settings"));
            QCOMPARE(c.progress_maximum, 15);
            QCOMPARE(c.progress_value, read_progress.at(i));
            QVERIFY2(!c.buttons_enabled, c.name.constData());
            QVERIFY2(c.operation_held, c.name.constData());
        }
        QVERIFY(messages.messages.isEmpty());
        verify_idle_after();
        // The GPRS login is read before the chain.
        QCOMPARE(device->commands(), QList<QByteArray>{"at$gprs login?"});
        // Unlike a write, a read replaces the form's contents, so it raises the changed flag and
        // clears the shown file name.
        QVERIFY(w->settings_changed);
        QCOMPARE(ui->lineEdit_name_set_file->text(), QString());
        // The credentials go to "Do not change"; the defaults then give the PIN its placeholder.
        QVERIFY(ui->checkBox_sim1->isChecked());
        QCOMPARE(ui->lineEdit_pin_code_sim1->text(), QString("no pin"));
        QVERIFY(ui->checkBox_service_mode_password->isChecked());
        QCOMPARE(ui->lineEdit_service_mode_password->text(), QString());
    }

    void readStopsAtFirstFailure_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QStringList>("texts");
        const QStringList error{"Read VEK - error"};
        // The one step with a message of its own: the advice comes first, then the general error
        // that ends each failed read.
        QTest::newRow("work mode") << QByteArray("read_work_mode") << QStringList{"Reset power and try again", "Read VEK - error"};
        // Takes in steps from the start, middle and end of the chain. Indexes 2 and 5 fail while
        // the bar still shows 0, and index 24 is the last step, where all the others have already
        // succeeded.
        for (int i : {2, 5, 6, 15, 20, 24})
            QTest::newRow(read_order.at(i).constData()) << read_order.at(i) << error;
    }

    void readStopsAtFirstFailure()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QStringList, texts);
        script_steps(failing);
        ui->lineEdit_name_set_file->setText(QStringLiteral("mine.set"));
        w->settings_changed = false;
        MessageRecorder messages(*w);
        QVERIFY(!w->read_devce_menu());

        // For read_counts_state the index is 15, so sixteen names are expected and each message
        // must show the bar at 8.
        const int at = read_order.indexOf(failing);
        QCOMPARE(names_of(script->calls), read_order.mid(0, at + 1));
        QCOMPARE(messages.texts(), texts);
        for (const Message &m : messages.messages) {
            QCOMPARE(m.page, QString("page_warning"));
            QVERIFY(m.progress_shown);
            QCOMPARE(m.progress_value, read_progress.at(at));
        }
        verify_idle_after();
        // The flag is raised and the file name cleared even though the read failed, because the
        // form has been reset by then.
        QVERIFY(w->settings_changed);
        QCOMPARE(ui->lineEdit_name_set_file->text(), QString());
    }

    // Only the button above the settings empties the phone names before reading; the two on the
    // device page leave them.
    void readButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("clears_names");
        QTest::newRow("device page") << "pushButton_read_device" << false;
        QTest::newRow("device page, small") << "pushButton_read_1" << false;
        QTest::newRow("above the settings") << "pushButton_read_other" << true;
    }

    void readButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, clears_names);
        // The chain ends at its third step, well before read_phone_book, so the names can change
        // only through what the button does around the chain.
        script_steps("read_sim1_settings");
        QList<QLineEdit *> names;
        for (int i = 1; i <= 14; ++i) {
            auto *name = w->findChild<QLineEdit *>(QStringLiteral("lineEdit_phone_name_%1").arg(i));
            QVERIFY(name);
            name->setText(QStringLiteral("name %1").arg(i));
            names << name;
        }
        MessageRecorder messages(*w);
        // The row's text has to be the button's exact object name, because the result of the
        // lookup is used directly.
        w->findChild<QPushButton *>(button)->click();

        QCOMPARE(messages.texts(), QStringList{"Read VEK - error"});
        QCOMPARE(script->calls.first().caption, QString("Read VEK-settings"));
        for (int i = 0; i < 14; ++i)
            QCOMPARE(names.at(i)->text().isEmpty(), clears_names);
        verify_idle_after();
    }

    // The device does not answer the work-mode query: nothing after it is
    // asked, and the form holds the defaults with the credentials reset.
    void readWorkModeUnanswered()
    {
        // Just the work-mode query is answered with ERROR; for other commands the handler returns
        // an empty array. No script is installed in this test, so the real steps run.
        device->handler = [](const QByteArray &command) {
            return command == "at$work mode?" ? QByteArray("ERROR\r\n") : QByteArray();
        };
        // A second, unconnected window supplies the default values, so the test does not have to
        // repeat them as constants.
        MainVEK defaults(nullptr, lister.get());
        defaults.apply_default_settings();
        ui->comboBox_work_mode->setCurrentIndex(2);
        // Each field is moved away from its default first, since otherwise the comparisons below
        // would hold even if the read had reset nothing.
        ui->spinBox_incoming_port->setValue(ui->spinBox_incoming_port->value() + 7);
        ui->checkBox_sim2->setChecked(false);
        ui->lineEdit_pin_code_sim2->setText(QStringLiteral("5678"));
        ui->lineEdit_name_set_file->setText(QStringLiteral("mine.set"));

        MessageRecorder messages(*w);
        QVERIFY(!w->read_devce_menu());

        QCOMPARE(messages.texts(), (QStringList{"Reset power and try again", "Read VEK - error"}));
        // The exact list shows the stop: the login query goes out before the chain, the work-mode
        // query fails, and no further command follows.
        QCOMPARE(device->commands(), (QList<QByteArray>{"at$gprs login?", "at$work mode?"}));
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), defaults.form()->comboBox_work_mode->currentIndex());
        QCOMPARE(ui->spinBox_incoming_port->value(), defaults.form()->spinBox_incoming_port->value());
        QVERIFY(ui->checkBox_sim2->isChecked());
        QCOMPARE(ui->lineEdit_pin_code_sim2->text(), defaults.form()->lineEdit_pin_code_sim2->text());
        QCOMPARE(ui->lineEdit_name_set_file->text(), QString());
        verify_idle_after();
    }

    // The steps of the groups the simulated device keeps run for real (the
    // others are scripted to succeed): each talks to the device in the
    // driver's order, and nothing else goes out between them.
    void simulatedDeviceOrder()
    {
        // With the second argument true, steps listed in simulated_groups run for real and add
        // their commands to their own StepCall.
        script_steps(QByteArray(), true);
        MessageRecorder messages(*w);
        ui->pushButton_write_device->click();
        QCOMPARE(messages.texts(), QStringList());
        QList<QByteArray> sent;
        QList<QByteArray> talking;
        for (const StepCall &c : script->calls) {
            sent += c.commands;
            if (!c.commands.isEmpty())
                talking << c.name;
        }
        // Joining the commands of all steps must give the device's whole log. A command sent
        // between steps would be in the log but in no step, and the lists would differ.
        QCOMPARE(device->commands(), sent);
        // Guards against an empty success: if no step had sent anything, the comparison above
        // would still hold with two empty lists.
        for (const char *name : {"write_step_servers", "write_step_work_mode", "write_step_com", "write_step_gpio",
                                 "read_counts_state"})
            QVERIFY2(talking.contains(name), name);

        // What was written comes back.
        servers_state(*device).work_mode = "Server";
        device->clear_log();
        // Starts a new call list for the read. The message recorder stays the same, so its list
        // has to be empty over both transfers.
        script_steps(QByteArray(), true);
        QVERIFY(w->read_devce_menu());
        QCOMPARE(messages.texts(), QStringList());
        // The device was switched to "Server" after the write, so index 1 must come from the read.
        QCOMPARE(ui->comboBox_work_mode->currentIndex(), 1);
        // The login query belongs to no step, so it is put in by hand ahead of the steps'
        // commands.
        sent = {"at$gprs login?"};
        talking.clear();
        for (const StepCall &c : script->calls) {
            sent += c.commands;
            if (!c.commands.isEmpty())
                talking << c.name;
        }
        QCOMPARE(device->commands(), sent);
        // The grouping step runs earlier but records no commands of its own, so its first sub-step
        // is the first one seen talking and nothing is counted twice.
        QCOMPARE(talking.first(), QByteArray("read_work_mode"));
        QCOMPARE(talking.last(), QByteArray("read_device_clock"));
        verify_idle_after();
    }
};

// The test class is declared in a .cpp file and uses Q_OBJECT, so its generated moc code has to be
// included below it.
VEK_TEST_MAIN(TestTransferDrivers)
#include "tst_transfer_drivers.moc"
