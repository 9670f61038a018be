#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <limits>

#include "device/receivering.h"

class QSerialPort;
class PortLister;

// The serial link to the VEK device on the device port: the receive ring, the
// receiver with its banner watcher, sending, the waits for an answer, the
// pauses and the drain, opening and dropping the link, and the self-test
// progress model. The main window owns one and delegates to it; what belongs
// to the window (buttons, dialogs, fields, the port-scan timer) it asks for
// through its signals, which are meant for direct connections.
//
// Every wait, pause and drain runs a nested event loop with a deadline of its
// own. New bytes wake it to search again; a dropped link, a cleared self-test
// flag (where that matters) or the program's end (its window closed, or the
// application quitting) end it at once. So waits do not spin, and a wait
// nested in another (through a timer slot that runs inside it) neither steals
// nor stops the outer one's deadline.
class DeviceLink : public QObject
{
    Q_OBJECT

public:
    explicit DeviceLink(QObject *parent = nullptr);
    ~DeviceLink() override;

    // While a device operation runs, the port-scan step may only check that
    // the connected port is still present; it must not start a scan or a login.
    class Operation
    {
    public:
        explicit Operation(DeviceLink *link);
        ~Operation();
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;

    private:
        DeviceLink *m_link;
    };
    // True while an Operation is held or a wait, pause or drain runs.
    bool operation_running() const { return m_operations > 0 || !m_waits.isEmpty(); }

    // The lister that maps port names to what the port object opens.
    void set_port_lister(const PortLister *lister) { m_lister = lister; }
    QSerialPort *port() const { return m_port; }

    // Link state.
    bool connected() const { return m_connected; }
    void set_connected(bool on);
    int port_open() const { return m_port_open; }
    bool expect_service_mode() const { return m_expect_service_mode; }
    void set_expect_service_mode(bool on);
    // The program ends: its main window is closing. Every running wait,
    // pause and drain ends at once as "not found", every later one ends
    // before it starts, and nothing more is written to the device.
    void stop_for_close();
    // True once the program ends: stop_for_close() was called, or the
    // application was told to quit during a wait (which ends the same way).
    bool quitting() const { return m_quitting; }

    // The ring and its indexes.
    ReceiveRing &ring() { return m_ring; }
    const ReceiveRing &ring() const { return m_ring; }
    int ring_write_index() const { return m_ring.write_index(); }
    int answer_start() const { return m_ring.answer_start(); }
    int service_mode_match() const { return m_banner.match(); }

    // Sending. A command whose body (all before its final "\r" or "\r\n")
    // holds CR, LF or NUL is refused, and so is every command once the
    // program ends: nothing is written, the answer start stays and the result
    // is false. Otherwise the answer start moves to the write index, the
    // command is written and the result is true, also when nothing could be
    // written because the link is down.
    bool send_command(const char *command);
    bool send_command(const QByteArray &command);
    static bool command_is_safe(const QByteArray &command);
    bool port_write(const char *data, qint64 length);
    // How many writes have gone to the device port: an exchange followed
    // from the program's side, where the device may not have read them yet.
    int write_count() const { return m_write_count; }

    // Searching and waiting. 0 found, 1 not found.
    //
    // An answer counts only when all its bytes arrived after its command was
    // written: the waits and the copies below never take a byte that was in
    // the ring when the newest command before the wait went out, however
    // often the ring has wrapped since. A start index is taken as lying at or
    // before the write index; one that would reach further back starts at
    // that command. Each wake of a wait looks only at the bytes that are new.
    int find_in_ring(const char *pattern, int *end, int from, int to, bool fold) const;
    int wait_for(const char *pattern, int from, int msec);
    bool expect(int msec, const char *pattern);
    int query(int msec, char *dst, int size, int from, const char *pattern);
    qint64 read_new_bytes(char *dst, qint64 size, int from, bool use_from);
    int wait_either_answer(const char *first, const char *second, int from, int msec, int *which);
    bool wait_while_connected(int msec);
    void delay(int msec);
    void drain_and_reset();

    // The fixed pauses of the self-test and the firmware upgrade (not the
    // answer time-outs) last this percentage of their length: 100 in the
    // program; tests shorten them with it.
    void set_pause_percent(int percent) { m_pause_percent = qMax(0, percent); }
    int pause_percent() const { return m_pause_percent; }
    int scaled_pause(int msec) const { return qMax(0, int(qint64(msec) * m_pause_percent / 100)); }
    // delay() and wait_while_connected() for such a pause.
    void pause(int msec) { delay(scaled_pause(msec)); }
    bool pause_while_connected(int msec) { return wait_while_connected(scaled_pause(msec)); }

    // The answer time-outs (every wait of the engine for the device's answer,
    // and the self-test's readiness wait) last this percentage of their
    // length: 100 in the program. Tests that check what the device answers,
    // not how long the program waits for it, stretch them, so that a loaded
    // machine that delivers the answer late does not turn it into "no answer".
    void set_answer_percent(int percent) { m_answer_percent = qMax(0, percent); }
    int answer_percent() const { return m_answer_percent; }
    int scaled_answer(int msec) const
    {
        return int(qBound<qint64>(0, qint64(msec) * m_answer_percent / 100, std::numeric_limits<int>::max()));
    }

    bool send_expect_ok(const char *command, bool *failed, int msec, int tries);
    // An on/off line of a query answer (the caller has sent the query and
    // passes the write index taken before it).
    bool read_on_off(const char *label, const char *on_word, const char *off_word, bool *is_on, int from);

    // Port and link.
    void main_port_defaults();
    bool open_device_port(const QString &name);
    void disconnect_device();
    void disconnect_and_clear();
    // A port that fails (the device went away and came back, a hang-up, a
    // write that failed) is a port that is gone: the link is dropped as for
    // an unplugged device, and the port scan finds the device again. `link`
    // names the link that failed (link_serial()); a later link is left alone.
    void port_failed(int link);
    int link_serial() const { return m_link_serial; }
    void set_link_buttons(bool on);

    // The self-test progress model.
    void exchange_progress(bool jump, int block_type);
    void progress_start();
    int test_progress() const { return m_test_progress; }
    int test_progress_max() const { return m_test_progress_max; }
    void set_test_progress_max(int max) { m_test_progress_max = max; }
    int test_pass() const { return m_test_pass; }
    void set_test_pass(int pass) { m_test_pass = pass; }
    void set_test_step_count(int block, int count);
    int test_step_count(int block) const;

public slots:
    // The receiver: takes every byte waiting on the device port into the ring.
    void usb_port_data();

signals:
    // Bytes were stored in the ring (the window closes the insert-SIM prompt).
    void bytesReceived();
    // Show the device buttons linked or unlinked (icons, enabling, the model
    // shown as text or as the choice box).
    void linkButtonsChanged(bool on);
    // The link is being dropped: close the password prompt and the message dialog.
    void closePromptsRequested();
    // The link was dropped from an open port: clear the GPIO counters, IMEI
    // and GPRS login fields.
    void linkFieldsCleared();
    // disconnect_and_clear: clear both version fields and stop the device clock.
    void deviceFieldsCleared();
    // The port-scan timer is to run again with this period.
    void scanPeriodRequested(int msec);
    // The port was opened (the window makes a random GPRS password when that mode is chosen).
    void linkOpened();
    // A message for the message dialog's warning page.
    void warningRequested(const QString &text);
    // The self-test progress bar: reset with this maximum, and new value.
    void testProgressReset(int maximum);
    void testProgressChanged(int value);

private:
    class Wait;
    friend class Wait;

    void wake_waits();
    // The position from which a wait or copy that names ring index `from`
    // may take bytes.
    qint64 answer_floor(int from) const;
    // Waits for either pattern from position `start`; with an `echo` (the
    // body of the command written at `start`), from behind that echo when the
    // device echoes the command, else from `start` itself.
    int wait_either_from(const char *first, const char *second, qint64 start, int msec, int *which,
                         const QByteArray &echo = QByteArray(), int echo_length = 0);
    // Where the answer behind an echo starts: -1 while the bytes that came so
    // far may still be the echo.
    qint64 behind_echo(qint64 sent, const QByteArray &echo, int echo_length) const;

    QSerialPort *m_port = nullptr;
    const PortLister *m_lister = nullptr;
    ReceiveRing m_ring;
    BannerWatcher m_banner;
    bool m_connected = false;
    int m_port_open = 0;
    bool m_expect_service_mode = false;
    bool m_quitting = false;
    bool m_in_receiver = false;
    int m_operations = 0;
    int m_pause_percent = 100;
    int m_answer_percent = 100;
    QVector<Wait *> m_waits;
    // Ring position at the newest write to the device.
    qint64 m_sent_position = 0;
    int m_write_count = 0;
    // Counts the opens of the port, so that a failure reported late cannot
    // drop a newer link.
    int m_link_serial = 0;

    int m_test_progress = 0;
    int m_test_progress_max = 0;
    int m_test_step_counts[10] = {};
    int m_test_pass = 1;
};
