// The main window's side of the device link: it creates the link engine,
// answers what the engine asks of the window, and hands every link step of a
// device operation to the engine.
#include "app/mainvek.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include "device/devicelink.h"
#include "device/portlister.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

// Creates the link engine as a child of the window, lets it drive the widgets through signals, and
// forwards the window's link calls to it. Link state, the receive ring and test progress live in
// the engine; the forwarders keep no copy. Wiring has to come first, because the other methods
// here use link without checking it. It needs the port lister and the built form at once, while
// the dialogs and timers must exist by the time their signals arrive.
void MainVEK::wire_device_link()
{
    link = new DeviceLink(this);
    link->set_port_lister(lister);
    link->port()->setPortName(QStringLiteral("COM1"));

    // Direct connections: the engine relies on the window's part being done
    // when the signal returns (a dropped link has its buttons gray at once).
    connect(link, &DeviceLink::linkButtonsChanged, this, [this](bool on) {
        set_transfer_icons(on);
        ui->pushButton_write_gprs_login->setEnabled(on);
        ui->pushButton_reset_count_gpio1->setEnabled(on);
        ui->pushButton_reset_count_gpio2->setEnabled(on);
        // While linked the model is the device's, shown as text in the place
        // of the choice box.
        ui->comboBox_device_name->setVisible(!on);
        // Shown in both states, unlike its neighbours, so a dropped link can empty this field but
        // does not hide it.
        ui->lineEdit_software_name->show();
        ui->lineEdit_device_name->setVisible(on);
        // Copied at the moment of the signal: a later change in the choice box does not reach this
        // text until the handler runs again.
        ui->lineEdit_device_name->setText(ui->comboBox_device_name->currentText());
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::closePromptsRequested, this, [this] {
        password_enter->close();
        warning->close();
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::linkFieldsCleared, this, [this] {
        // These fields have a signal of their own, apart from deviceFieldsCleared, so the engine
        // can empty them while the hardware name, software name and clock stay.
        ui->lineEdit_count_gpio1->clear();
        ui->lineEdit_count_gpio2->clear();
        ui->lineEdit_IMEI->clear();
        ui->lineEdit_gprs_login->clear();
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::deviceFieldsCleared, this, [this] {
        ui->lineEdit_hardware_name->clear();
        ui->lineEdit_software_name->clear();
        // Emptying the time fields alone would not last: a clock still running would write the
        // time back at the next minute change.
        stop_device_clock();
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::scanPeriodRequested, this, [this](int msec) {
        // The count starts afresh, so the next timeout comes a full msec after this signal,
        // however much of the old period had passed.
        com_scan_timer->stop();
        com_scan_timer->start(msec);
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::linkOpened, this, [this] { random_gprs_password(); }, Qt::DirectConnection);
    connect(link, &DeviceLink::bytesReceived, this, [this] {
        // Any received bytes close this dialog, whatever they say: the handler does not look into
        // the ring.
        if (sim_in->isVisible())
            sim_in->close();
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::warningRequested, this, [this](const QString &text) {
        warning->show_message(warning_class::page_warning, text);
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::testProgressReset, this, [this](int maximum) {
        // Rewound before the new maximum applies, so a run that ended at 40 of 40 is not shown as
        // 40 of 80 when the next one starts.
        ui->progressBar_test->reset();
        ui->progressBar_test->setMaximum(maximum);
    }, Qt::DirectConnection);
    connect(link, &DeviceLink::testProgressChanged, ui->progressBar_test, &QProgressBar::setValue,
            Qt::DirectConnection);
}

bool MainVEK::scan_may_start() const
{
    // Being unlinked is not enough: an operation can be running with the link down, and a port
    // scan must not start in the middle of it.
    return !link->connected() && !link->operation_running();
}

// ---- link state ------------------------------------------------------------

QSerialPort *MainVEK::port() const { return link->port(); }
bool MainVEK::connected() const { return link->connected(); }
void MainVEK::set_connected(bool on) { link->set_connected(on); }
int MainVEK::port_open() const { return link->port_open(); }
bool MainVEK::expect_service_mode() const { return link->expect_service_mode(); }
void MainVEK::set_expect_service_mode(bool on) { link->set_expect_service_mode(on); }
// Hands out the engine's own ring by reference, so a change made by a caller is a change for the
// engine too.
ReceiveRing &MainVEK::ring() { return link->ring(); }
// Taken before a command is sent and passed on as the start of the search, so that an older "OK"
// in the ring is not mistaken for the new answer.
int MainVEK::ring_write_index() const { return link->ring_write_index(); }
int MainVEK::answer_start() const { return link->answer_start(); }
int MainVEK::service_mode_match() const { return link->service_mode_match(); }

// ---- link steps ------------------------------------------------------------

bool MainVEK::send_command(const char *command) { return link->send_command(command); }
// Takes an explicit length, so the data may contain zero bytes, which would end the text given to
// send_command().
bool MainVEK::port_write(const char *data, qint64 length) { return link->port_write(data, length); }

int MainVEK::find_in_ring(const char *pattern, int *end, int from, int to, bool fold) const
{
    return link->find_in_ring(pattern, end, from, to, fold);
}

int MainVEK::wait_for(const char *pattern, int from, int msec) { return link->wait_for(pattern, from, msec); }
bool MainVEK::expect(int msec, const char *pattern) { return link->expect(msec, pattern); }

// Success is 0, the opposite sense of the bool steps such as expect(), so callers treat any other
// result as failure.
int MainVEK::query(int msec, char *dst, int size, int from, const char *pattern)
{
    return link->query(msec, dst, size, from, pattern);
}

qint64 MainVEK::read_new_bytes(char *dst, qint64 size, int from, bool use_from)
{
    return link->read_new_bytes(dst, size, from, use_from);
}

int MainVEK::wait_either_answer(const char *first, const char *second, int from, int msec, int *which)
{
    return link->wait_either_answer(first, second, from, msec, which);
}

bool MainVEK::wait_while_connected(int msec) { return link->wait_while_connected(msec); }
void MainVEK::delay(int msec) { link->delay(msec); }
void MainVEK::drain_and_reset() { link->drain_and_reset(); }

// Lets the pause be used like a plain int: assigning 30 calls set_pause_percent(30) on the engine.
// It returns the proxy itself and stores no number, so window and its link must exist before the
// first use.
MainVEK::PausePercent &MainVEK::PausePercent::operator=(int percent)
{
    window->link->set_pause_percent(percent);
    return *this;
}

// Asks the engine on each read, so a percentage changed there is seen without any copy to refresh.
MainVEK::PausePercent::operator int() const { return window->link->pause_percent(); }

bool MainVEK::send_expect_ok(const char *command, bool *failed, int msec, int tries)
{
    return link->send_expect_ok(command, failed, msec, tries);
}

bool MainVEK::read_on_off(const char *label, const char *on_word, const char *off_word, bool *is_on, int from)
{
    return link->read_on_off(label, on_word, off_word, is_on, from);
}

void MainVEK::main_port_defaults() { link->main_port_defaults(); }
bool MainVEK::open_device_port(const QString &name) { return link->open_device_port(name); }
void MainVEK::disconnect_device() { link->disconnect_device(); }
void MainVEK::disconnect_and_clear() { link->disconnect_and_clear(); }
void MainVEK::set_link_buttons(bool on) { link->set_link_buttons(on); }

// ---- self-test progress -----------------------------------------------------

void MainVEK::exchange_progress(bool jump, int block_type) { link->exchange_progress(jump, block_type); }
void MainVEK::progress_start() { link->progress_start(); }
int MainVEK::test_progress() const { return link->test_progress(); }
int MainVEK::test_progress_max() const { return link->test_progress_max(); }
void MainVEK::set_test_progress_max(int max) { link->set_test_progress_max(max); }
int MainVEK::test_pass() const { return link->test_pass(); }
void MainVEK::set_test_pass(int pass) { link->set_test_pass(pass); }
int MainVEK::test_step_count(int block) const { return link->test_step_count(block); }
void MainVEK::set_test_step_count(int block, int count) { link->set_test_step_count(block, count); }
