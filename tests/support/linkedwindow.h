#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

#include "app/mainvek.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/simulatedvek.h"

// A main window linked to `device` as the port scan links it: the device is
// listed as the USB port "COM7", and `port_name` names it, because the
// port-scan tick drops a link whose port is no longer listed. Its answer
// time-outs are stretched (answertimeouts.h). Null when the port could not be
// opened.
std::unique_ptr<MainVEK> linked_window(FakePortLister &lister, SimulatedVek &device);

// Runs a device step and returns the commands the device received meanwhile;
// a step whose result is not the expected one gives {"<wrong result>"}.
template <typename Step>
QList<QByteArray> commands_of_step(SimulatedVek &device, Step step, bool expected = true)
{
    device.clear_log();
    const bool result = step();
    if (result != expected)
        qWarning("step returned %d", int(result));
    return result == expected ? device.commands() : QList<QByteArray>{"<wrong result>"};
}

// Sets a device up as the link tests know it: it answers after 2 ms and keeps
// its clock at 2016/04/06 07:05:09 (its clock group installed).
void set_clocked_device(SimulatedVek &device);

// A main window beside a simulated device that `lister` shows as the USB port
// "COM7"; not linked yet: the port-scan tick or open_device_port() links it.
// Its answer time-outs are stretched (answertimeouts.h).
// A test class derives from it, calls set_up() in init() and tear_down() in
// cleanup(), and uses `lister`, `device` and `w`.
template <class Lister = FakePortLister>
struct WindowBesideDevice
{
    std::unique_ptr<Lister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;

    // `prepare` sets the device up before it is plugged in. False when the
    // device got no pseudo-terminal.
    template <typename Prepare>
    bool set_up(Prepare prepare)
    {
        tear_down();
        lister.reset(new Lister);
        device.reset(new SimulatedVek);
        if (!device->isValid())
            return false;
        prepare(*device);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        w.reset(new MainVEK(nullptr, lister.get()));
        stretch_answer_timeouts(*w);
        return true;
    }
    bool set_up()
    {
        return set_up([](SimulatedVek &) {});
    }

    // The window goes before the device whose port it may hold.
    void tear_down()
    {
        w.reset();
        device.reset();
        lister.reset();
    }
};
