#include "device/devicelink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include "device/commandtext.h"
#include "device/portlister.h"

// One running wait, pause or drain: a nested event loop and a deadline of its
// own. Anything that may change the outcome (new bytes, the deadline, a dropped
// link, a changed flag) wakes it; between wakes the thread sleeps in the loop.
class DeviceLink::Wait
{
public:
    Wait(DeviceLink *link, int msec)
        : m_link(link)
    {
        m_deadline.setSingleShot(true);
        m_deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            expired = true;
            wake();
        });
        m_deadline.start(qMax(0, msec));
        m_link->m_waits.append(this);
    }

    ~Wait()
    {
        m_link->m_waits.removeOne(this);
    }

    void wake()
    {
        m_woken = true;
        m_loop.quit();
    }

    // Runs the event loop until something wakes this wait.
    void sleep()
    {
        if (m_link->m_quitting)
            return;
        if (!m_woken) {
            m_loop.exec();
            // Only the application's exit ends this loop without a wake.
            if (!m_woken)
                m_link->m_quitting = true;
        }
        m_woken = false;
    }

    bool expired = false;
    bool dropped = false;

private:
    DeviceLink *m_link;
    QEventLoop m_loop;
    QTimer m_deadline;
    bool m_woken = false;
};

DeviceLink::Operation::Operation(DeviceLink *link)
    : m_link(link)
{
    ++m_link->m_operations;
}

DeviceLink::Operation::~Operation()
{
    --m_link->m_operations;
}

DeviceLink::DeviceLink(QObject *parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    // The port reports the failure from inside its own reading or writing;
    // the link is dropped once that has returned.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError
            || error == QSerialPort::WriteError) {
            const int link = m_link_serial;
            QMetaObject::invokeMethod(this, [this, link] { port_failed(link); }, Qt::QueuedConnection);
        }
    });
}

DeviceLink::~DeviceLink()
{
    // The owner drops the link itself while its widgets still exist; here the
    // port is only closed.
    if (m_port->isOpen())
        m_port->close();
}

void DeviceLink::set_connected(bool on)
{
    m_connected = on;
    wake_waits();
}

void DeviceLink::set_expect_service_mode(bool on)
{
    m_expect_service_mode = on;
    wake_waits();
}

void DeviceLink::stop_for_close()
{
    // The quit that the application posts for the closed window reaches a
    // wait only when it is delivered before the next wait starts a loop of
    // its own, which discards it; so the operation learns of the end here,
    // from the close itself.
    m_quitting = true;
    wake_waits();
}

void DeviceLink::wake_waits()
{
    for (Wait *wait : qAsConst(m_waits))
        wait->wake();
}

// ---- receiver ------------------------------------------------------------

void DeviceLink::usb_port_data()
{
    if (m_in_receiver)
        return;
    if (!m_connected || !m_port_open || !m_port->isOpen())
        return;
    m_in_receiver = true;
    const QByteArray chunk = m_port->readAll();
    bool stored = false;
    for (const char byte : chunk) {
        if (!m_ring.store(byte))
            continue; // NUL bytes are not stored
        stored = true;
        if (m_connected && !m_expect_service_mode && m_banner.feed(byte)) {
            // The device restarted: its service mode has to be entered anew.
            disconnect_device();
        }
        if (!m_port->isOpen())
            break;
    }
    m_in_receiver = false;
    if (stored) {
        wake_waits();
        emit bytesReceived();
    }
}

// ---- sending -------------------------------------------------------------

bool DeviceLink::command_is_safe(const QByteArray &command)
{
    int body = command.size();
    if (command.endsWith("\r\n"))
        body -= 2;
    else if (command.endsWith('\r'))
        body -= 1;
    for (int i = 0; i < body; ++i) {
        const char c = command.at(i);
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

bool DeviceLink::send_command(const char *command)
{
    return send_command(QByteArray(command ? command : ""));
}

bool DeviceLink::send_command(const QByteArray &command)
{
    // A line break or NUL inside a command (from a settings file or opr.ini)
    // would make the device see several commands.
    if (m_quitting || !command_is_safe(command))
        return false;
    m_ring.set_answer_start(m_ring.write_index());
    m_sent_position = m_ring.position();
    if (!command.isEmpty())
        port_write(command.constData(), command.size());
    return true;
}

bool DeviceLink::port_write(const char *data, qint64 length)
{
    if (m_quitting || !m_connected || !m_port_open || !m_port->isOpen() || !data || length <= 0)
        return false;
    m_sent_position = m_ring.position();
    ++m_write_count;
    const qint64 written = m_port->write(data, length);
    m_port->flush();
    if (written < 0) {
        const int link = m_link_serial;
        QMetaObject::invokeMethod(this, [this, link] { port_failed(link); }, Qt::QueuedConnection);
    }
    return written == length;
}

// ---- searching and waiting ----------------------------------------------

int DeviceLink::find_in_ring(const char *pattern, int *end, int from, int to, bool fold) const
{
    return m_ring.find(pattern, end, from, to, fold);
}

qint64 DeviceLink::answer_floor(int from) const
{
    return qMax(m_ring.position_of(from), m_sent_position);
}

int DeviceLink::wait_for(const char *pattern, int from, int msec)
{
    Wait wait(this, scaled_answer(msec));
    ReceiveRing::Search search = ReceiveRing::start_search(pattern, answer_floor(from), true);
    int result = 1;
    for (;;) {
        usb_port_data();
        // Once the program ends, an answer that came with the close counts
        // for nothing: the operation stops here.
        if (m_quitting) {
            result = 1;
            break;
        }
        result = m_ring.resume(search);
        if (result == 0 || wait.expired || wait.dropped)
            break;
        wait.sleep();
    }
    return result;
}

bool DeviceLink::expect(int msec, const char *pattern)
{
    return wait_for(pattern, m_ring.answer_start(), msec) == 0;
}

int DeviceLink::query(int msec, char *dst, int size, int from, const char *pattern)
{
    const int result = wait_for(pattern, from, msec);
    read_new_bytes(dst, size, from, true);
    return result;
}

qint64 DeviceLink::read_new_bytes(char *dst, qint64 size, int from, bool use_from)
{
    return m_ring.copy_from_position(dst, size, answer_floor(use_from ? from : m_ring.answer_start()));
}

int DeviceLink::wait_either_answer(const char *first, const char *second, int from, int msec, int *which)
{
    return wait_either_from(first, second, answer_floor(from), msec, which);
}

qint64 DeviceLink::behind_echo(qint64 sent, const QByteArray &echo, int echo_length) const
{
    const qint64 arrived = m_ring.position() - sent;
    if (sent < m_ring.oldest_position())
        return sent + echo_length; // long gone: whatever it was, it is behind us
    for (qint64 i = 0; i < arrived && i < echo.size(); ++i) {
        if (m_ring.at(int((sent + i) % ReceiveRing::Size)) != echo.at(int(i)))
            return sent; // no echo: the answer starts right away
    }
    return arrived >= echo.size() ? sent + echo_length : -1;
}

int DeviceLink::wait_either_from(const char *first, const char *second, qint64 start, int msec, int *which,
                                 const QByteArray &echo, int echo_length)
{
    int dummy = 0;
    if (!which)
        which = &dummy;
    *which = 0;
    Wait wait(this, scaled_answer(msec));
    ReceiveRing::Search first_search;
    ReceiveRing::Search second_search;
    bool started = false;
    // This wait does not run the receiver itself: one pass of the event loop
    // lets bytes that are waiting come in through the port's signal.
    if (!m_quitting)
        QCoreApplication::processEvents();
    int result = 1;
    for (;;) {
        if (m_quitting)
            break;
        if (!started) {
            const qint64 from = echo.isEmpty() ? start : behind_echo(start, echo, echo_length);
            if (from >= 0) {
                first_search = ReceiveRing::start_search(first, from, false);
                second_search = ReceiveRing::start_search(second, from, false);
                started = true;
            }
        }
        // Both patterns are looked for in the same bytes, the first one first.
        if (started && m_ring.resume(first_search) == 0) {
            *which = 1;
            result = 0;
            break;
        }
        if (started && m_ring.resume(second_search) == 0) {
            *which = 2;
            result = 0;
            break;
        }
        // Outside the self-test it searches once.
        if (!m_connected || !m_expect_service_mode || wait.expired || wait.dropped)
            break;
        wait.sleep();
    }
    return result;
}

bool DeviceLink::wait_while_connected(int msec)
{
    Wait wait(this, msec);
    for (;;) {
        if (m_quitting)
            return false;
        if (wait.expired)
            return true;
        if (!m_connected || !m_expect_service_mode)
            return false;
        wait.sleep();
    }
}

void DeviceLink::delay(int msec)
{
    Wait wait(this, msec);
    while (!wait.expired && !m_quitting)
        wait.sleep();
}

void DeviceLink::drain_and_reset()
{
    // Each drain has its own one-second deadline, so an earlier drain cannot
    // cut this one short.
    Wait wait(this, 1000);
    char scratch[2];
    for (;;) {
        if (m_quitting || m_ring.read_new_bytes(scratch, 1, 0, false) == 0)
            break;
        // One pass of the event loop; what arrives now the next pass discards.
        QCoreApplication::processEvents();
        if (wait.expired || m_quitting)
            break;
    }
    if (m_port->isOpen())
        m_port->flush();
    m_ring.reset();
}

bool DeviceLink::send_expect_ok(const char *command, bool *failed, int msec, int tries)
{
    bool dummy = true;
    if (!failed)
        failed = &dummy;
    *failed = true;
    if (tries == 0)
        tries = 1;
    const int length = command ? int(qstrlen(command)) : 0;
    // The module echoes what it receives: the echo of the command's text (all
    // before its "\r") is skipped with the whole command, so a command whose
    // text holds "OK" confirms nothing by itself.
    QByteArray echo(command ? command : "");
    if (echo.indexOf('\r') >= 0)
        echo.truncate(echo.indexOf('\r'));
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (!send_command(command))
            return false;
        // The answer is looked for behind the echo of this send, never in
        // what came before it.
        int which = 0;
        wait_either_from("OK\r", "ERROR\r", m_sent_position, msec, &which, echo, length);
        if (which == 0) {
            // Only a wait that ran to its time-out is a missing answer; one
            // that "Stop" or a dropped link ended (or kept from starting) is not.
            if (!m_connected || !m_expect_service_mode || m_quitting) {
                *failed = true;
                return false;
            }
            emit warningRequested(tr_text("Error answer"));
            *failed = true;
            return false;
        }
        if (which == 1) {
            *failed = false;
            return true;
        }
    }
    *failed = true;
    return true;
}

bool DeviceLink::read_on_off(const char *label, const char *on_word, const char *off_word, bool *is_on,
                             int from)
{
    bool dummy = false;
    if (!is_on)
        is_on = &dummy;
    *is_on = false;
    char answer[101];
    answer[0] = '\0';
    if (query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    int end = 0;
    const QByteArray on = QByteArray(label) + on_word;
    if (find_in_buffer(answer, int(sizeof answer), on.constData(), &end, 0) != 1) {
        *is_on = true;
        return true;
    }
    const QByteArray off = QByteArray(label) + off_word;
    return find_in_buffer(answer, int(sizeof answer), off.constData(), &end, 0) != 1;
}

// ---- port and link -------------------------------------------------------

void DeviceLink::main_port_defaults()
{
    // The read time-out of the device port has no counterpart here: reads
    // return at once with what has arrived.
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
}

bool DeviceLink::open_device_port(const QString &name)
{
    if (m_connected)
        return true;
    if (name.isEmpty())
        return false;
    if (m_port->isOpen())
        m_port->close(); // opened earlier but no longer counted as linked
    main_port_defaults();
    m_port->setPortName(m_lister ? m_lister->location_of(name) : name);
    // QSerialPort has no unbuffered mode; its own buffer is emptied by the
    // receiver on every readyRead(), so nothing waits in it.
    m_port->clearError();
    ++m_link_serial;
    m_port_open = m_port->open(QIODevice::ReadWrite) ? 1 : 0;
    if (!m_port_open)
        return false;
    m_connected = true;
    connect(m_port, &QSerialPort::readyRead, this, &DeviceLink::usb_port_data, Qt::UniqueConnection);
    emit linkOpened();
    emit scanPeriodRequested(500);
    return true;
}

void DeviceLink::disconnect_device()
{
    set_link_buttons(false);
    emit closePromptsRequested();
    m_connected = false;
    // A wait that runs now ends as "not found"; its deadline stays its own.
    for (Wait *wait : qAsConst(m_waits)) {
        wait->dropped = true;
        wait->wake();
    }
    if (!m_port_open || !m_port->isOpen())
        return;
    emit linkFieldsCleared();
    m_port->close();
    emit scanPeriodRequested(1000);
    m_port_open = 0;
}

void DeviceLink::disconnect_and_clear()
{
    disconnect_device();
    emit deviceFieldsCleared();
}

void DeviceLink::port_failed(int link)
{
    // Only the linked port counts; a failure reported after the link was
    // dropped (or by a port that is not open) changes nothing.
    if (link != m_link_serial || !m_connected || !m_port_open || !m_port->isOpen())
        return;
    disconnect_and_clear();
}

void DeviceLink::set_link_buttons(bool on)
{
    if (on && !m_connected)
        return;
    emit linkButtonsChanged(on);
}

// ---- self-test progress --------------------------------------------------

void DeviceLink::set_test_step_count(int block, int count)
{
    if (block >= 0 && block < 10)
        m_test_step_counts[block] = count;
}

int DeviceLink::test_step_count(int block) const
{
    return (block >= 0 && block < 10) ? m_test_step_counts[block] : 0;
}

void DeviceLink::exchange_progress(bool jump, int block_type)
{
    if (m_test_progress + 1 < m_test_progress_max)
        ++m_test_progress;
    if (jump && block_type >= 1 && block_type <= 10) {
        const int s0 = m_test_step_counts[0];
        if (block_type == 1) {
            m_test_progress = s0;
        } else {
            int pass_length = 0;
            for (int k = 1; k <= 9; ++k)
                pass_length += m_test_step_counts[k];
            int start = s0 + (m_test_pass - 1) * (pass_length + 1);
            for (int k = 1; k < block_type; ++k)
                start += m_test_step_counts[k];
            m_test_progress = start;
        }
    }
    emit testProgressChanged(m_test_progress);
}

void DeviceLink::progress_start()
{
    m_test_progress = 0;
    emit testProgressReset(m_test_progress_max);
}
