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
};

// Installs the module on the device; the state is shared with the caller.
std::shared_ptr<SimModule> install_module_group(SimulatedVek &device);

// The start-up texts of the restarted device with the given working SIM.
QByteArray module_startup_text(int sim);
