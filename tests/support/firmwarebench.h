#pragma once

#include <memory>

#include "app/mainvek.h"
#include "support/fakeportlister.h"
#include "support/simgroup_bootloader.h"
#include "support/simulatedvek.h"

// A main window linked to a simulated device with its clock and boot loader,
// for the firmware upgrade. A test class derives from it beside QObject and
// calls the steps from its init() and cleanup().
struct FirmwareBench
{
    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::shared_ptr<SimBootLoader> loader;
    std::unique_ptr<MainVEK> w;

    // No file.ini; the device listed as the USB port "COM7" and linked, the
    // window's file dialog replaced by `file_dialog`, its answer time-outs
    // stretched (answertimeouts.h).
    void set_up(QString (*file_dialog)(bool saving, const QString &start_path, const QString &filter));
    void tear_down();
};
