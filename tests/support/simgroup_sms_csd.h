#pragma once

#include <QByteArray>

class SimulatedVek;

// SMS control, the watchdog, CSD and the phone book of the simulated device.
// The SMS counter value itself belongs to the clock group (simgroup_clock.h).
void install_sms_csd_group(SimulatedVek &device);

// The state the group keeps, for tests that look at it or set it directly.
struct SimSmsCsdState
{
    // SMS control.
    QByteArray sms_password = "0000";
    bool sms_command = false;
    int sms_interval = 0;
    QByteArray device_name_hex; // as sent: four hex digits per UTF-16 unit
    bool sms_time = false;
    bool sms_counter = false;

    // Watchdog.
    bool wd_daily = false;
    int wd_interval = 24;
    int wd_hours = 0;
    int wd_minutes = 0;
    int wd_group = 0;

    // CSD. A device without CSD answers "ERROR" to every CSD command and query.
    bool csd_present = true;
    bool speed_supported = true;
    bool csd_any = true;
    int csd_group = 0;
    int csd_speed = 7; // +CBST speed code

    // Phone book: slot N is entry N - 1; an empty number is no number.
    QByteArray phones[14];
    int groups[14] = {};
};

// The state of the group installed in `device` (installs it when missing).
SimSmsCsdState &sms_csd_state(SimulatedVek &device);
