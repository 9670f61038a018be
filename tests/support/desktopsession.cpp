#include "support/desktopsession.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace {

// Deadlines of the start: a loaded machine may take long to bring an X server
// or a window manager up, so they are generous; they bound only a failure.
const int kServerStartMs = 30000;
const int kWmStartMs = 30000;
const int kStopMs = 10000;

void sleep_ms(int msec)
{
    timespec t = {msec / 1000, long(msec % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

qint64 now_ms()
{
    timespec t = {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Starts `argv` with its output going to `log_path` and DISPLAY set to
// `display` (when not empty); with a `home`, HOME is that folder and the XDG
// folders of the user are not named, so that the program finds none of the
// user's settings and keeps its own there. `keep_fd` stays open in the child.
// The child is sent SIGTERM when the test process dies. -1 when fork failed;
// a program that cannot be run exits at once with status 127. Everything the
// child needs is made before the fork, so that the child calls nothing but
// the system.
pid_t spawn(const QList<QByteArray> &argv, const QByteArray &display, const QString &log_path, int keep_fd = -1,
            const QString &home = QString())
{
    const QByteArray log = QFile::encodeName(log_path);
    QList<QByteArray> env_texts;
    for (char **e = environ; *e; ++e) {
        if (!display.isEmpty() && qstrncmp(*e, "DISPLAY=", 8) == 0)
            continue;
        if (!home.isEmpty()
            && (qstrncmp(*e, "HOME=", 5) == 0 || qstrncmp(*e, "XDG_CONFIG_HOME=", 16) == 0
                || qstrncmp(*e, "XDG_DATA_HOME=", 14) == 0 || qstrncmp(*e, "XDG_CACHE_HOME=", 15) == 0))
            continue;
        env_texts.append(QByteArray(*e));
    }
    if (!display.isEmpty())
        env_texts.append("DISPLAY=" + display);
    if (!home.isEmpty())
        env_texts.append("HOME=" + QFile::encodeName(home));
    std::vector<char *> args;
    for (const QByteArray &a : argv)
        args.push_back(const_cast<char *>(a.constData()));
    args.push_back(nullptr);
    std::vector<char *> env;
    for (const QByteArray &e : env_texts)
        env.push_back(const_cast<char *>(e.constData()));
    env.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(126);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0)
        dup2(null_in, STDIN_FILENO);
    if (keep_fd >= 0)
        fcntl(keep_fd, F_SETFD, 0);
    execvpe(args[0], args.data(), env.data());
    _exit(127);
}

// Ends `pid`: SIGTERM, and SIGKILL when it has not gone within the deadline.
void end_child(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const qint64 until = now_ms() + kStopMs;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (now_ms() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        sleep_ms(10);
    }
    pid = -1;
}

// True once `pid` has ended (it is then reaped).
bool ended(pid_t pid, int *status)
{
    return waitpid(pid, status, WNOHANG) == pid;
}

QString tail_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (lines.size() > 3)
        lines.removeFirst();
    return lines.join(QStringLiteral(" / "));
}

} // namespace

DesktopSession::~DesktopSession()
{
    stop();
}

bool DesktopSession::fail(const QString &why)
{
    m_why_not = why;
    stop();
    return false;
}

bool DesktopSession::start(const QByteArray &window_manager)
{
    stop();
    for (const char *tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return fail(QStringLiteral("%1 is not installed").arg(QLatin1String(tool)));
    }
    if (QStandardPaths::findExecutable(QString::fromLatin1(window_manager)).isEmpty())
        return fail(QStringLiteral("the window manager %1 is not installed").arg(QString::fromLatin1(window_manager)));

    QByteArray dir_template = QDir::tempPath().toLocal8Bit() + "/vek-desktop-XXXXXX";
    if (!mkdtemp(dir_template.data()))
        return fail(QStringLiteral("no folder for the X server's log"));
    m_log_dir = QString::fromLocal8Bit(dir_template);
    const QString server_log = m_log_dir + QStringLiteral("/xvfb.log");
    const QString wm_log = m_log_dir + QStringLiteral("/wm.log");
    // The window manager's home: it starts from its own defaults, whatever
    // the user running the tests has set up, and what it writes stays here.
    const QString wm_home = m_log_dir + QStringLiteral("/home");
    if (!QDir().mkpath(wm_home))
        return fail(QStringLiteral("no home folder for the window manager"));

    // The server writes its display number to the pipe once it takes
    // connections; it picks a number that no other server uses.
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return fail(QStringLiteral("no pipe for the X server"));
    m_server = spawn({"Xvfb", "-displayfd", QByteArray::number(pipe_fds[1]), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp", "-noreset"},
                     QByteArray(), server_log, pipe_fds[1]);
    close(pipe_fds[1]);
    if (m_server < 0) {
        close(pipe_fds[0]);
        return fail(QStringLiteral("could not start Xvfb"));
    }
    QByteArray number;
    const qint64 server_until = now_ms() + kServerStartMs;
    for (;;) {
        const qint64 left = server_until - now_ms();
        if (left <= 0)
            break;
        pollfd p = {pipe_fds[0], POLLIN, 0};
        const int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        char buffer[32];
        const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, int(n));
        if (number.contains('\n'))
            break;
    }
    close(pipe_fds[0]);
    bool is_number = false;
    const int display_number = number.trimmed().toInt(&is_number);
    if (!is_number || display_number < 0) {
        const QString tail = tail_of(server_log);
        return fail(QStringLiteral("Xvfb could not start an X server%1")
                        .arg(tail.isEmpty() ? QString() : QStringLiteral(": ") + tail));
    }
    m_display = ":" + QByteArray::number(display_number);

    m_xcb = xcb_connect(m_display.constData(), nullptr);
    if (!m_xcb || xcb_connection_has_error(m_xcb)) {
        if (m_xcb)
            xcb_disconnect(m_xcb);
        m_xcb = nullptr;
        return fail(QStringLiteral("the X server on %1 takes no connection").arg(QString::fromLatin1(m_display)));
    }

    m_wm = spawn({window_manager}, m_display, wm_log, -1, wm_home);
    if (m_wm < 0)
        return fail(QStringLiteral("could not start %1").arg(QString::fromLatin1(window_manager)));
    // The window manager has taken the screen once the root window names its
    // check window, and that window names itself.
    const qint64 wm_until = now_ms() + kWmStartMs;
    for (;;) {
        int status = 0;
        if (ended(m_wm, &status)) {
            m_wm = -1;
            const QString tail = tail_of(wm_log);
            return fail(QStringLiteral("%1 ended at its start%2")
                            .arg(QString::fromLatin1(window_manager),
                                 tail.isEmpty() ? QString() : QStringLiteral(": ") + tail));
        }
        if (root_window_property("_NET_SUPPORTING_WM_CHECK") != 0)
            break;
        if (now_ms() > wm_until)
            return fail(QStringLiteral("%1 did not take the screen").arg(QString::fromLatin1(window_manager)));
        sleep_ms(20);
    }
    // The folder (the logs, the window manager's home) goes when the session
    // stops.
    m_why_not.clear();
    return true;
}

void DesktopSession::stop()
{
    if (m_xcb) {
        xcb_disconnect(m_xcb);
        m_xcb = nullptr;
    }
    end_child(m_wm);
    end_child(m_server);
    if (!m_log_dir.isEmpty()) {
        QDir(m_log_dir).removeRecursively();
        m_log_dir.clear();
    }
}

quint32 DesktopSession::root_window_property(const char *name) const
{
    if (!m_xcb)
        return 0;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(m_xcb, xcb_intern_atom(m_xcb, 0, uint16_t(qstrlen(name)), name), nullptr);
    if (!atom)
        return 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_xcb, xcb_get_property(m_xcb, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    quint32 window = 0;
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
        window = *static_cast<quint32 *>(xcb_get_property_value(reply));
    free(reply);
    free(atom);
    return window;
}

quint32 DesktopSession::input_focus() const
{
    if (!m_xcb)
        return 0;
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_xcb, xcb_get_input_focus(m_xcb), nullptr);
    const quint32 window = reply ? reply->focus : 0;
    free(reply);
    return window;
}

bool DesktopSession::ask_to_close(quint32 window) const
{
    if (!m_xcb || window == 0)
        return false;
    static const char name[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(m_xcb, xcb_intern_atom(m_xcb, 0, uint16_t(qstrlen(name)), name), nullptr);
    if (!atom)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
    // As a pager or a task bar asks it: the window manager closes the window
    // the way its own close button does (it asks the program through
    // WM_DELETE_WINDOW).
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // source: a pager, which a window manager does not second-guess
    free(atom);
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        m_xcb, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_generic_error_t *error = xcb_request_check(m_xcb, sent);
    free(error);
    return error == nullptr;
}

std::unique_ptr<QProcess> DesktopSession::start_xdotool(const QStringList &arguments) const
{
    std::unique_ptr<QProcess> process(new QProcess);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral("xdotool"), arguments);
    return process;
}

bool DesktopSession::xdotool(const QStringList &arguments, QString *output, int msec) const
{
    const std::unique_ptr<QProcess> started = start_xdotool(arguments);
    QProcess &process = *started;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    deadline.start(msec);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    bool ok = process.state() == QProcess::NotRunning && process.error() == QProcess::UnknownError
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kStopMs);
        ok = false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return ok;
}
