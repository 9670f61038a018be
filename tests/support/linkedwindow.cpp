#include "support/linkedwindow.h"

#include "support/fakeportlister.h"

std::unique_ptr<MainVEK> linked_window(FakePortLister &lister, SimulatedVek &device)
{
    device.plug_into(&lister, QStringLiteral("COM7"), QStringLiteral("USB"));
    std::unique_ptr<MainVEK> window(new MainVEK(nullptr, &lister));
    window->port_name = QStringLiteral("COM7");
    if (!window->open_device_port(window->port_name) || !window->connected())
        return nullptr;
    return window;
}
