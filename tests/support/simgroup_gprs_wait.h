#pragma once

#include <QByteArray>

class SimulatedVek;

// The GPRS settings, the network band, the start-ID texts, the SIM switching
// and the wait mode of the simulated device.
void install_gprs_wait_group(SimulatedVek &device);

// The state the group keeps, for tests that look at it or set it directly.
struct SimGprsWaitState
{
    // GPRS and network.
    int reconnect = 0;
    int connect_error = 0;
    bool sms_gprs = false;
    int sms_gprs_timeout = 0;
    int err_group = 0;
    int ip_group = 0;
    QByteArray gprs_password;
    int band = 0; // 0 3G preferred, 1 2G preferred, 2 3G only, 3 2G only
    // Start ID.
    QByteArray id_text;
    QByteArray server_text;
    bool wait_answer = false;
    int id_order = 1; // 1 after the server's message, 2 before it
    bool any_text = true;
    // SIM switching.
    int sim_switch_timeout = 0;
    int sim_return_timeout = 0;
    int main_sim = 1;

    // Wait mode.
    struct WakeUp
    {
        bool on = false;
        QByteArray entry = "0/00/00:00"; // W/DD/HH:MM, kept while the row is off
    };
    struct Server
    {
        WakeUp rows[5];
        bool start_on_call = false;
        bool stop_on_call = false;
        int on_group = 0;
        int off_group = 0;
    };
    Server servers[4];
    bool schedule = false;
    QByteArray stop = "0:00";
    int period_hours = 0;
    int period_minutes = 0;
    int connected_hours = 0;
    int connected_minutes = 0;
    bool word_on = false;
    QByteArray word;
    int after_data = 0;
    QByteArray gpio_control[2]; // the woken servers' digits of GPIO1 and GPIO2
    // Answer weekdays by their names ("Wed/00/12:00") instead of digits.
    bool day_names = false;
};

// The state of the group installed in `device` (installs it when missing).
SimGprsWaitState &gprs_wait_state(SimulatedVek &device);
