#include "support/simulatedvek.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "support/fakeportlister.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");
// A loader page frame: "$start$" and four length bytes, the page, "$end$\r".
const int kFrameHeader = 11;
const int kFrameTrailer = 6;

} // namespace

SimulatedVek::SimulatedVek(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    open_terminal();
}

void SimulatedVek::open_terminal()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_slave_path = QString::fromLocal8Bit(name);
    termios tio;
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { on_readable(); });
}

SimulatedVek::~SimulatedVek()
{
    if (m_lister && m_plugged)
        m_lister->remove(m_port_name);
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void SimulatedVek::plug_into(FakePortLister *lister, const QString &port_name, const QString &enum_name)
{
    m_lister = lister;
    m_port_name = port_name;
    m_enum_name = enum_name;
    m_plugged = false;
    replug();
}

void SimulatedVek::unplug()
{
    if (m_lister)
        m_lister->remove(m_port_name);
    m_plugged = false;
}

void SimulatedVek::replug()
{
    if (m_lister)
        m_lister->add(m_port_name, m_enum_name, m_slave_path);
    m_plugged = true;
}

QList<QByteArray> SimulatedVek::commands() const
{
    QList<QByteArray> list;
    for (const LogEntry &entry : m_log)
        list.append(entry.command);
    return list;
}

void SimulatedVek::on_readable()
{
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            break; // EAGAIN, or EIO while nobody holds the terminal side
        if (m_echo && m_plugged && !m_silent)
            deliver(QByteArray(chunk, int(n))); // echoed as received, terminators included
        if (m_paced) {
            if (m_pace_in.isEmpty()) {
                m_pace_in_clock.start();
                m_pace_in_done = 0;
            }
            m_pace_in.append(chunk, int(n));
            if (!m_pace_timer->isActive())
                m_pace_timer->start(1);
            continue;
        }
        take_input(chunk, n);
    }
}

void SimulatedVek::take_input(const char *chunk, qint64 n)
{
    m_bytes_taken += n;
    for (qint64 i = 0; i < n; ++i) {
        const char c = chunk[i];
        if (m_frame_left > 0) {
            // Inside a loader page frame: its data may hold any byte.
            m_line.append(c);
            if (--m_frame_left == 0) {
                QByteArray frame = m_line;
                m_line.clear();
                if (frame.endsWith('\r'))
                    frame.chop(1);
                take_command(frame);
            }
            continue;
        }
        if (c == '\r') {
            const QByteArray command = framed_command(m_line);
            m_line.clear();
            take_command(command);
        } else {
            m_line.append(c);
            // "$start$" and four length digits (values 0 to 9) begin a
            // loader page frame: the page and "$end$\r" follow, taken whole.
            if (m_line.size() == kFrameHeader && m_line.startsWith("$start$")) {
                int length = 0;
                bool digits = true;
                for (int k = 7; k < kFrameHeader; ++k) {
                    const int digit = static_cast<unsigned char>(m_line.at(k));
                    digits = digits && digit <= 9;
                    length = length * 10 + digit;
                }
                if (digits)
                    m_frame_left = length + kFrameTrailer;
            }
        }
    }
}

void SimulatedVek::take_command(const QByteArray &command)
{
    m_log.append(LogEntry{m_clock.elapsed(), command});
    emit commandReceived(command);
    if (!m_plugged || m_silent)
        return;

    QByteArray bytes = m_noise;
    QByteArray answer = shape_answer(command, answer_for(command));
    if (m_nul_bytes) {
        QByteArray spiked;
        for (int i = 0; i < answer.size(); ++i) {
            spiked.append(answer.at(i));
            if (i % 3 == 2)
                spiked.append('\0');
        }
        answer = spiked;
    }
    bytes += answer;

    const int pieces = qMin(m_pieces, qMax(1, bytes.size()));
    const int size = bytes.size() / pieces;
    for (int i = 0; i < pieces; ++i) {
        const QByteArray piece = (i == pieces - 1) ? bytes.mid(i * size) : bytes.mid(i * size, size);
        QTimer::singleShot(m_delay + i * m_gap, Qt::PreciseTimer, this, [this, piece] { deliver(piece); });
    }
}

QByteArray SimulatedVek::answer_for(const QByteArray &command)
{
    if (m_refuse)
        return error;
    if (handler) {
        const QByteArray custom = handler(command);
        if (!custom.isNull())
            return custom;
    }
    for (const auto &group : groups) {
        const QByteArray answer = group(command);
        if (!answer.isNull())
            return answer;
    }
    if (answers.contains(command))
        return answers.value(command);

    if (command == "at$name device?")
        return "Vellantic Posarend-modem " + model.toLatin1() + "\r\n" + ok;
    if (command == "at$rev soft?")
        return "Software: " + software + "\r\n" + ok;
    if (command == "at$rev hard?")
        return "Hardware: " + hardware + "\r\n" + ok;
    if (command == "at$imei?")
        return imei + "\r\n" + ok;
    if (command == "at$gprs login?")
        return "GPRS login: " + gprs_login + "\r\n" + ok;
    if (command.startsWith("at$gprs login=")) {
        gprs_login = command.mid(int(qstrlen("at$gprs login=")));
        return ok;
    }
    if (command.startsWith("at$pas="))
        return command.mid(7) == password ? ok : error;
    // The radio module behind the device.
    if (command.compare("at", Qt::CaseInsensitive) == 0)
        return ok;
    if (command.compare("ati", Qt::CaseInsensitive) == 0)
        return "Cinterion\r\nEHS6\r\nREVISION 03.001\r\n\r\n" + ok;
    // Other settings are kept as written.
    if (command.startsWith("at$") && command.contains('=')) {
        const int eq = command.indexOf('=');
        settings.insert(command.mid(3, eq - 3), command.mid(eq + 1));
        return ok;
    }
    return error;
}

void SimulatedVek::send_raw(const QByteArray &bytes)
{
    deliver(bytes);
}

void SimulatedVek::send_banner(const QByteArray &text)
{
    deliver(text);
}

void SimulatedVek::deliver(const QByteArray &bytes)
{
    if (m_master < 0 || !m_plugged)
        return;
    if (m_paced) {
        if (m_pace_out.isEmpty()) {
            m_pace_out_clock.start();
            m_pace_out_done = 0;
        }
        m_pace_out.append(bytes);
        if (!m_pace_timer->isActive())
            m_pace_timer->start(1);
        return;
    }
    write_out(bytes);
}

// ---- 9600-baud pacing --------------------------------------------------------

void SimulatedVek::set_paced_9600(bool on)
{
    m_paced = on;
    if (!m_pace_timer) {
        // A line delivers in small bursts, as a USB serial adapter does.
        m_pace_timer = new QTimer(this);
        m_pace_timer->setInterval(1);
        m_pace_timer->setTimerType(Qt::PreciseTimer);
        connect(m_pace_timer, &QTimer::timeout, this, [this] { pace_tick(); });
    }
    if (!on)
        pace_tick();
}

void SimulatedVek::pace_tick()
{
    // Each direction moves what its line has carried since it became busy.
    const auto due = [this](QElapsedTimer &clock, qint64 &done, int queued) {
        if (!m_paced)
            return queued;
        const qint64 carried = clock.nsecsElapsed() * kPacedBytesPerSecond / 1000000000;
        const int now = int(qMin<qint64>(queued, carried - done));
        done += now;
        return qMax(0, now);
    };
    const int in = due(m_pace_in_clock, m_pace_in_done, m_pace_in.size());
    if (in > 0) {
        const QByteArray bytes = m_pace_in.left(in);
        m_pace_in.remove(0, in);
        take_input(bytes.constData(), bytes.size());
    }
    const int out = due(m_pace_out_clock, m_pace_out_done, m_pace_out.size());
    if (out > 0) {
        const QByteArray bytes = m_pace_out.left(out);
        m_pace_out.remove(0, out);
        if (m_plugged)
            write_out(bytes);
    }
    // The next burst comes at the latest in 10 ms, and when the rest of a
    // queue is due sooner, exactly then: an answer's last byte is not late.
    int next = -1;
    const auto plan = [&next](const QElapsedTimer &clock, qint64 done, int queued) {
        if (queued == 0)
            return;
        const qint64 due_ns = (done + queued) * 1000000000 / kPacedBytesPerSecond - clock.nsecsElapsed();
        const int msec = int(qBound<qint64>(1, (due_ns + 999999) / 1000000, 10));
        next = next < 0 ? msec : qMin(next, msec);
    };
    plan(m_pace_in_clock, m_pace_in_done, m_pace_in.size());
    plan(m_pace_out_clock, m_pace_out_done, m_pace_out.size());
    if (!m_pace_timer)
        return;
    if (next < 0)
        m_pace_timer->stop();
    else
        m_pace_timer->start(next);
}

// ---- end of 9600-baud pacing ---------------------------------------------------

void SimulatedVek::write_out(const QByteArray &bytes)
{
    m_bytes_sent += bytes.size();
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_master, data, size_t(left));
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break; // the terminal's input queue is full: the rest is lost, as on a line
        }
        data += n;
        left -= n;
    }
}

// ---- Further device behaviours ----------------------------------------------

QByteArray SimulatedVek::framed_command(const QByteArray &line)
{
    // The device takes a command at its CR; an LF is a byte like any other,
    // except in front of a command, where it is the rest of a "\r\n" that
    // ended the command before (the radio module's commands end so, and the
    // device's own commands follow them during the self-test).
    int lead = 0;
    while (lead < line.size() && line.at(lead) == '\n')
        ++lead;
    return line.mid(lead);
}

QByteArray SimulatedVek::shape_answer(const QByteArray &command, const QByteArray &answer)
{
    QByteArray shaped = answer;
    if (m_quotes != Quotes::closed) {
        // A value in double quotes right behind "= " at the end of its line.
        QList<QByteArray> lines = shaped.split('\n');
        for (QByteArray &line : lines) {
            const int open = line.indexOf("= \"");
            const bool cr = line.endsWith('\r');
            const int close = line.size() - (cr ? 2 : 1);
            if (open < 0 || close <= open + 2 || line.at(close) != '"')
                continue;
            line.remove(close, 1);
            if (m_quotes == Quotes::unquoted)
                line.remove(open + 2, 1);
        }
        shaped = lines.join('\n');
    }
    if (!m_upper_lines.isEmpty()) {
        QList<QByteArray> lines = shaped.split('\n');
        for (QByteArray &line : lines) {
            if (line.startsWith(m_upper_lines))
                line = line.toUpper();
        }
        shaped = lines.join('\n');
    }
    if (!m_login_first_line.isNull() && command.startsWith("at$pas=") && shaped == ok) {
        // The confirmation follows its own first line, later or at once.
        const int when = m_delay + qMax(0, m_login_ok_delay);
        if (m_login_ok_delay > 0) {
            QTimer::singleShot(when, Qt::PreciseTimer, this, [this] {
                if (m_plugged && !m_silent)
                    deliver(ok);
            });
            return m_login_first_line;
        }
        return m_login_first_line + ok;
    }
    return shaped;
}

void SimulatedVek::set_login_answer(const QByteArray &first_line, int ok_delay_msec)
{
    m_login_first_line = first_line;
    m_login_ok_delay = ok_delay_msec;
}

void SimulatedVek::hang_up(int replug_after_msec)
{
    unplug();
    delete m_notifier;
    m_notifier = nullptr;
    // Closing both sides of the terminal hangs up whoever still holds it.
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    m_line.clear();
    m_frame_left = 0;
    open_terminal();
    if (replug_after_msec >= 0)
        QTimer::singleShot(replug_after_msec, Qt::PreciseTimer, this, [this] { replug(); });
}
