// Measures the start of the program: how long the main window takes to build
// (the form alone, the dialogs alone, the whole window and what its own set-up
// adds), how long until the window has painted for the first time, and the
// resident memory. Runs on whatever platform Qt picks: offscreen by default
// here, or under a display (xvfb-run startbench) to see the window on screen.
//
//   startbench [repeats]      (default 1: one cold build, then the parts warm)
//   startbench program        the window as the program starts it: built,
//                             shown and started up (no serial ports, settings
//                             in a test location), until it has painted
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/com_port_connect_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"

namespace {

double cpu_ms()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return 1000.0 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Milliseconds since the process was started, from the kernel's record (its
// clock ticks, usually 10 ms).
double ms_since_process_start()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double start_s = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double now_s = uptime.readAll().split(' ').value(0).toDouble();
    return 1000.0 * (now_s - start_s);
}

long status_kb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Step
{
    QElapsedTimer wall;
    double cpu0 = cpu_ms();
    Step() { wall.start(); }
    void report(const char *what)
    {
        std::printf("  %-44s wall %8.1f ms   cpu %8.1f ms\n", what, double(wall.nsecsElapsed()) / 1e6,
                    cpu_ms() - cpu0);
    }
    double ms() const { return double(wall.nsecsElapsed()) / 1e6; }
};

// Notes when a widget has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void build_dialogs()
{
    // Each dialog on its own, as the window makes them.
    warning_class warning;
    add_operator_class add_operator;
    password_enter_class password_enter;
    test_class test_report;
    com_port_connect_class com_port_connect;
    sim_in_class sim_in;
    pin_enter_class pin_enter;
    gprs_pwd_class gprs_pwd;
    progress_bar_class progress_bar;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer since_main;
    since_main.start();
    const double start_offset = ms_since_process_start();

    QApplication app(argc, argv);
    const bool program = argc > 1 && qstrcmp(argv[1], "program") == 0;
    const int repeats = argc > 1 && !program ? qMax(1, atoi(argv[1])) : 1;
    std::printf("platform %s; main() began %.0f ms after the process started\n",
                qPrintable(QGuiApplication::platformName()), start_offset);

    if (program) {
        // As the program entry does: show, then start up; the start-up lets
        // the window paint while it pauses before probing the ports.
        QStandardPaths::setTestModeEnabled(true);
        FakePortLister no_ports;
        MainVEK window(nullptr, &no_ports);
        const double constructed_at = since_main.nsecsElapsed() / 1e6;
        double painted_at = -1;
        double painted_since_start = -1;
        PaintWatch watch;
        window.installEventFilter(&watch);
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (watch.painted && painted_at < 0) {
                painted_at = since_main.nsecsElapsed() / 1e6;
                painted_since_start = ms_since_process_start();
            }
        });
        probe.start(0);
        window.show();
        window.start_up();
        std::printf("  constructed %.0f ms after main() began\n", constructed_at);
        std::printf("  painted %.0f ms after main() began, %.0f ms after the process started (to 10 ms)\n",
                    painted_at, painted_since_start);
        std::printf("  resident memory %ld kB (peak %ld kB)\n", status_kb("VmRSS:"), status_kb("VmHWM:"));
        return 0;
    }

    // The first build is the one that counts: the program builds one window.
    {
        std::printf("first window, as the program starts:\n");
        Step total;
        Step construction;
        auto *window = new MainVEK;
        construction.report("MainVEK constructed");
        const double constructed_at = since_main.nsecsElapsed() / 1e6;

        PaintWatch watch;
        window->installEventFilter(&watch);
        Step paint;
        window->show();
        QElapsedTimer limit;
        limit.start();
        while (!watch.painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(); // let the painted frame go out
        paint.report("shown until first paint");
        total.report("constructed and painted");
        const double painted_at = since_main.nsecsElapsed() / 1e6;
        std::printf("  constructed %.0f ms and painted %.0f ms after main() began\n", constructed_at, painted_at);
        if (start_offset >= 0)
            std::printf("  window painted %.0f ms after the process started (to 10 ms)\n", ms_since_process_start());
        std::printf("  resident memory %ld kB (peak %ld kB)\n", status_kb("VmRSS:"), status_kb("VmHWM:"));
        delete window;
    }

    // The parts on their own, after the first build (warm caches).
    for (int r = 0; r < repeats; ++r) {
        std::printf("repeat %d:\n", r + 1);
        double form_ms = 0;
        double dialogs_ms = 0;
        double window_ms = 0;
        {
            QMainWindow host;
            Ui_MainVEK form;
            Step s;
            form.setupUi(&host);
            s.report("form alone (uic build, pages shown)");
        }
        {
            // As the window builds it: the stacks hold their pages back until
            // the window's set-up has given its looks.
            QMainWindow host;
            Ui_MainVEK form;
            Step s;
            form.setupUi(&host, true);
            s.report("form alone (uic build, pages held)");
            form_ms = s.ms();
        }
        {
            Step s;
            build_dialogs();
            s.report("nine dialogs alone (built and destroyed)");
            dialogs_ms = s.ms();
        }
        {
            Step s;
            MainVEK window;
            s.report("MainVEK constructed");
            window_ms = s.ms();
        }
        std::printf("  %-44s      %8.1f ms\n", "its own set-up (init_ui and the rest)",
                    window_ms - form_ms - dialogs_ms);
    }
    return 0;
}
