// Measures what the program costs while it waits, and what a full settings
// read costs on a slow line:
//   1. idle with no device: the window's port-scan tick over the machine's
//      real serial ports;
//   2. linked and idle: the simulated device linked, the presence check
//      ticking over the real ports plus the device;
//   3. a full read chain against the simulated device paced at 9600 baud
//      (960 bytes a second both ways), with the ratio of its wall time to the
//      time the bytes need on the line.
// CPU figures are the program's (main) thread; the simulated device runs in
// a thread of its own and is left out.
//
//   idlebench [idle seconds] [linked idle seconds]      (defaults: 20 and 20)
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include "app/mainvek.h"
#include "cputime.h"
#include "device/devicelink.h"
#include "device/portlister.h"
#include "support/fakeportlister.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_com_gpio.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simgroup_servers.h"
#include "support/simgroup_sim.h"
#include "support/simgroup_sms_csd.h"
#include "support/simulatedvek.h"

namespace {

double thread_cpu_seconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Measure
{
    QElapsedTimer wall;
    double cpu0 = thread_cpu_seconds();
    double process0 = process_cpu_seconds();
    Measure() { wall.start(); }
    double wall_s() const { return double(wall.nsecsElapsed()) / 1e9; }
    double percent() const { return 100.0 * (thread_cpu_seconds() - cpu0) / wall_s(); }
    void report(const char *what) const
    {
        std::printf("%-34s wall %7.2f s  program cpu %7.3f s = %6.2f %% of a core  (whole process %6.2f %%)\n",
                    what, wall_s(), thread_cpu_seconds() - cpu0, percent(),
                    100.0 * (process_cpu_seconds() - process0) / wall_s());
        std::fflush(stdout);
    }
};

void run_loop_for(int msec)
{
    QEventLoop loop;
    QTimer::singleShot(msec, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The machine's ports and the simulated device's.
class SystemAndFakeLister : public PortLister
{
public:
    QList<PortRecord> ports() const override { return system.ports() + fake.ports(); }
    SystemPortLister system;
    FakePortLister fake;
};

using Installer = void (*)(SimulatedVek &);
const Installer kGroups[] = {install_sim_group,      install_servers_group, install_gprs_wait_group,
                             install_com_gpio_group, install_sms_csd_group, install_clock_group};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int idle_s = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int linked_s = argc > 2 ? qMax(1, atoi(argv[2])) : 20;

    // The program writes its INI files into the working directory.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    {
        QFile operators(QStringLiteral("opr.ini"));
        if (operators.open(QIODevice::WriteOnly))
            operators.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n");
    }

    // A message box would stop the measurement: close any that shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && !modal->inherits("progress_bar_class")) {
            std::fprintf(stderr, "closed a message: %s\n", qPrintable(modal->objectName()));
            modal->close();
        }
    });
    closer.start(1000);

    // 1. Idle, no device: the port-scan tick at 1 s over the real ports.
    {
        MainVEK window;
        window.start_up();
        if (window.connected()) {
            std::fprintf(stderr, "a device is linked: the idle figure is not one without a device\n");
        }
        run_loop_for(2000); // settle
        Measure m;
        run_loop_for(idle_s * 1000);
        m.report("idle, no device");
    }

    // The simulated device in its own thread.
    SystemAndFakeLister lister;
    SimulatedVek *device = new SimulatedVek;
    if (!device->isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    device->set_answer_delay(0);
    for (Installer install : kGroups)
        install(*device);
    device->plug_into(&lister.fake, QStringLiteral("COM7"), QStringLiteral("USB"));
    device->set_paced_9600(true);
    QThread device_thread;
    device->moveToThread(&device_thread);
    QObject::connect(&device_thread, &QThread::finished, device, &QObject::deleteLater);
    device_thread.start();

    int result = 0;
    {
        MainVEK window(nullptr, &lister);
        window.reload_operator_list();
        window.port_name = QStringLiteral("COM7");
        if (!window.open_device_port(window.port_name)) {
            std::fprintf(stderr, "cannot open the simulated device\n");
            return 1;
        }
        window.set_link_buttons(true);

        // 2. Linked and idle: the presence check ticks at 500 ms.
        run_loop_for(2000);
        {
            Measure m;
            run_loop_for(linked_s * 1000);
            m.report("linked, idle");
        }

        // 3. A full read at 9600 baud.
        const qint64 taken0 = device->bytes_taken();
        const qint64 sent0 = device->bytes_sent();
        Measure m;
        const bool read = window.read_devce_menu();
        m.report("read chain at 9600 baud");
        const qint64 taken = device->bytes_taken() - taken0;
        const qint64 sent = device->bytes_sent() - sent0;
        const double wire_s = double(taken + sent) / 960.0;
        std::printf("%-34s %s; %lld bytes to the device, %lld from it: wire time %.2f s, wall/wire %.3f\n",
                    "", read ? "read complete" : "READ FAILED", static_cast<long long>(taken),
                    static_cast<long long>(sent), wire_s, m.wall_s() / wire_s);
        result = read ? 0 : 1;
        window.disconnect_device();
    }
    device_thread.quit();
    device_thread.wait();
    return result;
}
