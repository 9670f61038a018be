#pragma once

#include <QByteArray>

class SimulatedVek;

// The work mode, the four server slots, the incoming port, the read time-out,
// the connection checks, the monitoring, the SMS on an IP change and the
// remote-client rules of the simulated device.
void install_servers_group(SimulatedVek &device);

// The state the group keeps, for tests that look at it or set it directly.
struct SimServersState
{
    struct Slot
    {
        bool enabled = true;
        bool ufn = false;
        bool enc = false;
        bool reserve = false;
        bool start_id = false;
        QByteArray address = "0.0.0.0";
        int port = 0;
    };
    struct Check
    {
        bool on = false;
        QByteArray address;
        int port = 0;
    };

    QByteArray work_mode = "Client"; // Client, Server or CSD
    Slot servers[4];
    int incoming_port = 0;
    int read_timeout = 0;
    Check checks[2];
    bool monitoring = false;
    bool sms_new_ip = false;
    int connect_mode = 0; // 0 all clients, 1 uFN protocol, 2 one IP address
    bool login_check = false;
    QByteArray login;
    QByteArray password;
    QByteArray remote_ip = "0.0.0.0";
};

// The state of the group installed in `device` (installs it when missing).
SimServersState &servers_state(SimulatedVek &device);
