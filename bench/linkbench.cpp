// Measures what the device link's waits cost: many silent one-second waits
// (the device does not answer) and many query round trips, each with the
// process CPU time, the wall time and their ratio.
//
//   linkbench [silent-waits] [queries]      (defaults: 5 and 300)
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "cputime.h"
#include "device/devicelink.h"
#include "support/fakeportlister.h"
#include "support/simulatedvek.h"

namespace {

struct Measure
{
    QElapsedTimer wall;
    double cpu0 = 0;
    Measure()
    {
        cpu0 = process_cpu_seconds();
        wall.start();
    }
    void report(const char *what, int count)
    {
        const double wall_s = double(wall.nsecsElapsed()) / 1e9;
        const double cpu_s = process_cpu_seconds() - cpu0;
        std::printf("%-28s n=%-5d wall %8.3f s  cpu %8.4f s  cpu/wall %6.2f %%  per item: wall %8.3f ms, cpu %8.4f ms\n",
                    what, count, wall_s, cpu_s, wall_s > 0 ? 100.0 * cpu_s / wall_s : 0.0,
                    1000.0 * wall_s / count, 1000.0 * cpu_s / count);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int waits = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const int queries = argc > 2 ? qMax(1, atoi(argv[2])) : 300;

    FakePortLister lister;
    SimulatedVek device;
    if (!device.isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    device.plug_into(&lister);
    device.set_answer_delay(0);

    DeviceLink link;
    link.set_port_lister(&lister);
    if (!link.open_device_port(QStringLiteral("COM7"))) {
        std::fprintf(stderr, "cannot open the simulated device\n");
        return 1;
    }

    // Silent waits: the device hears the command but says nothing.
    device.set_silent(true);
    {
        Measure m;
        for (int i = 0; i < waits; ++i) {
            link.send_command("at$rev soft?\r");
            link.expect(1000, "OK\r\n");
        }
        m.report("silent 1-second waits", waits);
    }

    // Query round trips.
    device.set_silent(false);
    int answered = 0;
    {
        Measure m;
        char buffer[101];
        for (int i = 0; i < queries; ++i) {
            const int w = link.ring_write_index();
            link.send_command("at$rev soft?\r");
            if (link.query(1000, buffer, 100, w, "OK\r\n") == 0)
                ++answered;
        }
        m.report("query round trips", queries);
    }
    std::printf("answered %d of %d queries\n", answered, queries);
    link.disconnect_device();
    return answered == queries ? 0 : 1;
}
