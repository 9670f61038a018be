#pragma once

#include <QtTest>

#include <memory>

#include "device/devicelink.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/simulatedvek.h"

// The link engine linked to a simulated device that `lister` shows as the USB
// port "COM7", its answer time-outs stretched (answertimeouts.h). A test class derives from it, calls set_up() in init() and
// tear_down() in cleanup(), and uses `lister`, `device` and `link`.
struct LinkToDevice
{
    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<DeviceLink> link;

    // Fails the test when the device got no pseudo-terminal or its port did
    // not open; a caller with more to check looks at QTest::currentTestFailed().
    void set_up()
    {
        tear_down(); // a failed init leaves the previous fixture behind
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        link.reset(new DeviceLink);
        link->set_port_lister(lister.get());
        stretch_answer_timeouts(*link);
        QVERIFY(link->open_device_port(QStringLiteral("COM7")));
    }

    // The link goes before the device whose port it holds.
    void tear_down()
    {
        link.reset();
        device.reset();
        lister.reset();
    }
};
