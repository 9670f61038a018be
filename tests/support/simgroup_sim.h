#pragma once

#include <QByteArray>

class SimulatedVek;

// The two SIM cards (PIN, operator profile, roaming, schedule time), the SIM
// schedule switch and the service-mode password of the simulated device.
void install_sim_group(SimulatedVek &device);

// The state the group keeps, for tests that look at it or set it directly.
struct SimSimState
{
    struct Card
    {
        QByteArray pin = "no pin";
        QByteArray apn = "no apn";
        QByteArray user = "no login";
        QByteArray password = "no password";
        bool roaming = false;
        int hours = 0;
        int minutes = 0;
    };

    Card cards[2];
    bool schedule = false;
};

// The state of the group installed in `device` (installs it when missing).
SimSimState &sim_state(SimulatedVek &device);
