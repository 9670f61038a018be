#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <memory>

class SimulatedVek;

// The Cinterion radio module behind a simulated VEK device in its module
// pass-through work mode. It echoes every module command as the module does,
// answers the status queries from the state below, and runs the internet
// service: opening a profile reports it ready, a written message is
// acknowledged and answered with the canned server answer.
struct SimModule
{
    QByteArray imei = "351234567890123";
    bool pin_needed = false;
    QByteArray pin = "1234";
    QList<int> creg = {1};       // answers in turn; the last one repeats
    QList<int> csq = {17};       // likewise
    QByteArray cops = "0,0,\"MTS RUS\"";
    QByteArray smond = QByteArray("250,01,1A2B,3C4D,32,62,-70,-71,-72,0,1,2,3") + QByteArray(42, ',') + ",5,-68,99";
    QByteArray local_ip = "10.20.30.40";
    // The service state that a connection to a server reaches (4: up).
    int connect_state = 4;
    // The server's answer to the identification message.
    QByteArray server_answer = "20160406140559,mod=1";
    bool server_answers = true;

    // What happened.
    QList<QByteArray> messages; // identification messages received, without their line end
    QMap<int, QByteArray> addresses; // service profile -> address set
    QByteArray work_mode;            // last "at$client", "at$server" or "at$csd"

    // ---- Start-up faults of the restarted device (send_module_startup) ----
    // "POWER ERR" lines after "Work SIM = ...", 100 ms apart.
    int power_errors = 0;
    // "POWER OK" and the module's state follow this long after the last
    // "POWER ERR"; -1: power never comes good (nothing more is sent).
    int power_ok_after_msec = 300;
    // "Module error" in place of "Module ok".
    bool module_error = false;
    // "SIM-tray empty" behind "Module ok"; the module then answers no "at".
    bool sim_tray_empty = false;

    // ---- Readiness reports of the internet service ----
    // The unsolicited report after each "at^siso=" in turn (the last one
    // repeats); empty: "^SISW: p, 1" at once. A report holding "%p" gets the
    // profile digit there.
    QList<QByteArray> open_reports;
    // How long after the open's "OK" the report comes.
    int open_report_delay_msec = 0;
};

// Installs the module on the device; the state is shared with the caller.
std::shared_ptr<SimModule> install_module_group(SimulatedVek &device);

// The start-up texts of the restarted device with the given working SIM.
QByteArray module_startup_text(int sim);

// The restarted device prints its start-up texts with the given working SIM,
// with the start-up faults that `module` is set to report.
void send_module_startup(SimulatedVek &device, const std::shared_ptr<SimModule> &module, int sim);
