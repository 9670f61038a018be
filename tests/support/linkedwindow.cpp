/*
 * Opens a window's link to a simulated device and gives devices a fixed clock. The caller owns the
 * returned window; `lister` and `device` are only borrowed and must outlive it.
 */
#include "support/linkedwindow.h"

#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/simgroup_clock.h"

std::unique_ptr<MainVEK> linked_window(FakePortLister &lister, SimulatedVek &device)
{
    device.plug_into(&lister, QStringLiteral("COM7"), QStringLiteral("USB"));
    std::unique_ptr<MainVEK> window(new MainVEK(nullptr, &lister));
    stretch_answer_timeouts(*window);
    window->port_name = QStringLiteral("COM7");
    // On failure the window is destroyed on return, but nothing here undoes plug_into().
    if (!window->open_device_port(window->port_name) || !window->connected())
        return nullptr;
    return window;
}

void set_clocked_device(SimulatedVek &device)
{
    device.set_answer_delay(2);
    install_clock_group(device);
    device.settings.insert("rtc", "07:05:09");
    device.settings.insert("rtc data", "2016/04/06");
}
