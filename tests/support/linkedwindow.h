#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

#include "app/mainvek.h"
#include "support/simulatedvek.h"

class FakePortLister;

// A main window linked to `device` as the port scan links it: the device is
// listed as the USB port "COM7", and `port_name` names it, because the
// port-scan tick drops a link whose port is no longer listed. Null when the
// port could not be opened.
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
