#pragma once

#include <QList>
#include <QPair>
#include <QVariant>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simgroup_module.h"
#include "support/simulatedvek.h"

// The device's settings as the self-test's device read brings them back: the
// widgets the read fills and their values, taken when the test starts.
struct DeviceSettings
{
    QList<QPair<QWidget *, QVariant>> values;
    bool read_fails = false;
    int steps = 0;
};

// A main window linked to a simulated device with its radio module, for the
// self-test. A test class derives from it beside QObject and calls the steps
// from its init() and cleanup().
struct SelfTestBench
{
    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::shared_ptr<SimModule> module;
    std::unique_ptr<MainVEK> w;
    std::unique_ptr<DeviceSettings> settings;
    bool read_fails = false; // the next start()'s device read fails

    Ui_MainVEK *ui() const { return w->form(); }

    // The device listed as the USB port "COM7".
    void plug_in();
    // The module group on the device, and the window with the self-test's
    // pauses scaled down to 1 % and its answer time-outs stretched
    // (answertimeouts.h).
    void open_window();
    // The window linked to the device on "COM7".
    void link();
    // The whole set-up of a self-test run: one operator in opr.ini, a
    // VEK2-232 in client mode with server 1 at 1.2.3.4:5000, linked.
    void set_up();
    // The form in server mode on incoming port 7000, with the monitoring
    // server 5.6.7.8:6000 and connection check 1 to 9.9.9.9:80.
    void set_server_mode();
    void tear_down();

    // What the form shows now is what the device holds; then the test starts.
    void start();

    // The read's progress display comes first in every test that passes the
    // link check: it is left to the read, which closes it itself.
    static ModalDriver &after_read(ModalDriver &driver) { return driver.leaveOpen(); }
};
