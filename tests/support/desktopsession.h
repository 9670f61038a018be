#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <memory>

class QProcess;
struct xcb_connection_t;

// An X server of the test's own (Xvfb, on a display number that the server
// picks free) with a window manager, for tests that run the program in a real
// window system and type into it with real X events (xdotool). It ends
// everything it started when it is destroyed; should the test process die
// first, its children get SIGTERM from the kernel.
//
// Start it before the QApplication (and before any other thread) and destroy
// it after: Qt ends the process when its X server goes away under it.
class DesktopSession
{
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // Starts Xvfb and then `window_manager` (a program on the PATH, such as
    // "openbox") on it and waits until the window manager has taken the
    // screen. False, with why_not(), when something is missing, fails or
    // does not come up within its deadline.
    bool start(const QByteArray &window_manager);
    void stop();

    bool running() const { return m_xcb != nullptr; }
    QString why_not() const { return m_why_not; }
    QByteArray display() const { return m_display; }

    // The window that has X's input focus (0 when none or on error).
    quint32 input_focus() const;

    // Runs xdotool on the display with `arguments` and waits for it, with the
    // calling thread's event loop running meanwhile (the program under test
    // keeps taking its X events). False when it could not run, failed or
    // outlived `msec`; its output then tells why.
    bool xdotool(const QStringList &arguments, QString *output = nullptr, int msec = 30000) const;
    // Starts xdotool on the display and returns at once, for keys that must
    // reach the program while it is busy in a call of its own.
    std::unique_ptr<QProcess> start_xdotool(const QStringList &arguments) const;

    // Asks the window manager to close `window` as its close button would.
    // False when the request could not be sent.
    bool ask_to_close(quint32 window) const;

private:
    bool fail(const QString &why);
    quint32 root_window_property(const char *name) const;

    QByteArray m_display;
    QString m_why_not;
    QString m_log_dir;
    pid_t m_server = -1;
    pid_t m_wm = -1;
    xcb_connection_t *m_xcb = nullptr;
};
