// Closing the main window stops the search for a device at once, as it stops
// a read or a write (closesweep.h): the search (the probe of the port, the
// versions, the login, the clock, the IMEI and the GPRS login) runs against
// the simulated device in the program's event loop, and the window is closed
// at each command of it. After the close the program writes nothing more to
// the device, shows no dialog, and the event loop ends.
#include <memory>

#include "app/mainvek.h"
#include "support/answertimeouts.h"
#include "support/closesweep.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

namespace {

CloseRun search_run(const ClosePoint &point)
{
    FakePortLister lister;
    SimulatedVek device;
    if (!device.isValid())
        return CloseRun();
    set_clocked_device(device);
    device.plug_into(&lister, QStringLiteral("COM7"), QStringLiteral("USB"));
    std::unique_ptr<MainVEK> w(new MainVEK(nullptr, &lister));
    stretch_answer_timeouts(*w);
    const CloseRun run = run_and_close(*w, device, [&] { return w->scan_ports(); }, point);
    w.reset();
    return run;
}

} // namespace

class TestCloseDuringConnect : public QObject
{
    Q_OBJECT

private slots:
    void closeStopsTheSearch()
    {
        const CloseRun full = search_run(ClosePoint());
        QVERIFY(full.finished && full.result && full.loop_ended);
        QVERIFY(full.commands.contains("at$imei?"));
        const int length = full.taken;

        const QStringList faults = sweep_faults(sweep_points(length, 1, 1, 8, 0xc0ec), false, &search_run);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 closes missed, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }
};

VEK_TEST_MAIN(TestCloseDuringConnect)
#include "tst_close_during_connect.moc"
