#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QSocketNotifier;
class QTimer;
class FakePortLister;

// A VEK device simulated in-process on a pseudo-terminal. The program opens
// the terminal side (slave_path()); the device reads and answers on the other
// side whenever the event loop runs, which is exactly while the program
// waits. It keeps a raw descriptor of the terminal side open itself, so that
// nothing echoes and closing the program's port does not hang it up.
//
// Commands are taken line by line, each ended by a CR as the device frames
// them (an LF is part of the line; see framed_command()), and answered after
// a configurable delay. A boot-loader page frame
// ("$start$", four length digits, the page, "$end$\r") is taken whole as one
// command, whatever bytes its page holds. Every command is logged with the
// time since the device was created.
class SimulatedVek : public QObject
{
    Q_OBJECT

public:
    struct LogEntry
    {
        qint64 msec;        // since construction
        QByteArray command; // without its terminator
    };

    explicit SimulatedVek(QObject *parent = nullptr);
    ~SimulatedVek() override;

    bool isValid() const { return m_master >= 0; }
    // What the program opens.
    QString slave_path() const { return m_slave_path; }

    // Lists the device in `lister` as `port_name` on the bus `enum_name`.
    void plug_into(FakePortLister *lister, const QString &port_name = QStringLiteral("COM7"),
                   const QString &enum_name = QStringLiteral("USB"));
    // The port vanishes from the lister and the device falls silent.
    void unplug();
    void replug();
    bool plugged() const { return m_plugged; }

    // Answer timing and faults.
    void set_answer_delay(int msec) { m_delay = msec; }
    void set_silent(bool on) { m_silent = on; }     // answers nothing
    void set_refuse(bool on) { m_refuse = on; }     // answers "ERROR\r\n" to everything
    void set_split(int pieces, int gap_msec)        // answers in pieces with gaps
    {
        m_pieces = qMax(1, pieces);
        m_gap = gap_msec;
    }
    void set_noise(const QByteArray &noise) { m_noise = noise; } // sent before each answer
    void set_nul_bytes(bool on) { m_nul_bytes = on; }            // NUL after every third byte
    void set_echo(bool on) { m_echo = on; }                      // echoes what it receives at once
    int answer_delay() const { return m_delay; }

    // Sends bytes unasked (the restart banner, noise).
    void send_raw(const QByteArray &bytes);
    void send_banner(const QByteArray &text = QByteArrayLiteral("\r\nSERVICE MODE:\r\n"));

    // The device's state.
    QString model = QStringLiteral("VEK2-232");
    QByteArray software = "VEK2 v2.07";
    QByteArray hardware = "VEK2 rev.3";
    QByteArray imei = "351234567890123";
    QByteArray gprs_login = "vek12345";
    QByteArray password = "0839";
    // Settings written with "at$name=value".
    QMap<QByteArray, QByteArray> settings;
    // Fixed answers by command (without terminator); they win over the built-in ones.
    QMap<QByteArray, QByteArray> answers;
    // Asked before the built-in answers; a null result passes on.
    std::function<QByteArray(const QByteArray &command)> handler;
    // The settings groups of the device, one per feature (see simgroups.h),
    // asked in order after `handler`; a null result passes on.
    QList<std::function<QByteArray(const QByteArray &command)>> groups;

    // The built-in answer to a command (without its terminator).
    QByteArray answer_for(const QByteArray &command);

    QList<LogEntry> log() const { return m_log; }
    // Now, on the clock of the log.
    qint64 log_clock() const { return m_clock.elapsed(); }
    QList<QByteArray> commands() const;
    void clear_log() { m_log.clear(); }

    // ---- 9600-baud pacing -------------------------------------------------
    // Both directions at 960 bytes a second, as on a 9600-baud line (8N1):
    // what the program writes is taken in no faster, and what the device
    // sends goes out no faster. Off by default.
    void set_paced_9600(bool on);
    bool paced_9600() const { return m_paced; }
    // Bytes taken in from the program and sent to it so far (any thread may read).
    qint64 bytes_taken() const { return m_bytes_taken.load(); }
    qint64 bytes_sent() const { return m_bytes_sent.load(); }

    // ---- Further device behaviours ----------------------------------------
    // Answers that the device may give beside the usual ones.
    enum class Quotes
    {
        closed,       // SIM1 apn = "internet"
        unquoted,     // SIM1 apn = internet
        unterminated, // SIM1 apn = "internet
    };
    // How a value in double quotes behind "= " at the end of a line is sent.
    void set_value_quotes(Quotes quotes) { m_quotes = quotes; }
    // Answer lines that begin with `start` are sent in upper case (the
    // wake-up rows: "access time"); an empty `start` leaves every line.
    void set_upper_case_lines(const QByteArray &start) { m_upper_lines = start; }
    // An accepted login is answered with `first_line`, then "OK\r\n": at once
    // (on the second line) when `ok_delay_msec` is 0, else that much later. A
    // null `first_line` gives the plain "OK\r\n".
    void set_login_answer(const QByteArray &first_line, int ok_delay_msec);
    // The device drops off the bus and its terminal hangs up, as in a USB
    // glitch: the program's open port fails, and a new terminal stands for the
    // device from now on. With `replug_after_msec` >= 0 the device is listed
    // again after that time, under the same port name.
    void hang_up(int replug_after_msec = -1);
    // The command that a line ended by CR makes: without the LF bytes in
    // front of it; an LF inside or at the end stays part of the command.
    static QByteArray framed_command(const QByteArray &line);

signals:
    void commandReceived(const QByteArray &command);

private:
    void pace_tick();
    void write_out(const QByteArray &bytes);
    static constexpr int kPacedBytesPerSecond = 960;
    bool m_paced = false;
    QTimer *m_pace_timer = nullptr;
    QByteArray m_pace_in;
    QByteArray m_pace_out;
    QElapsedTimer m_pace_in_clock;  // since the inbound line last became busy
    QElapsedTimer m_pace_out_clock; // since the outbound line last became busy
    qint64 m_pace_in_done = 0;
    qint64 m_pace_out_done = 0;
    std::atomic<qint64> m_bytes_taken{0};
    std::atomic<qint64> m_bytes_sent{0};
    // ---- end of 9600-baud pacing ---------------------------------------------

private:
    void take_input(const char *chunk, qint64 n);
    void on_readable();
    void take_command(const QByteArray &command);
    void deliver(const QByteArray &bytes);
    void open_terminal();
    QByteArray shape_answer(const QByteArray &command, const QByteArray &answer);

    int m_master = -1;
    int m_slave = -1;
    QString m_slave_path;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_line;
    int m_frame_left = 0; // bytes still to come of a page frame
    QElapsedTimer m_clock;
    QList<LogEntry> m_log;

    FakePortLister *m_lister = nullptr;
    QString m_port_name;
    QString m_enum_name;
    bool m_plugged = true;

    int m_delay = 5;
    bool m_silent = false;
    bool m_refuse = false;
    int m_pieces = 1;
    int m_gap = 0;
    QByteArray m_noise;
    bool m_nul_bytes = false;
    bool m_echo = false;

    Quotes m_quotes = Quotes::closed;
    QByteArray m_upper_lines;
    QByteArray m_login_first_line;
    int m_login_ok_delay = 0;
};
