// Settings transfer: SIM cards, device password, device clock, RTC and counters.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

bool MainVEK::write_step_password()
{
    return false;
}

bool MainVEK::write_step_sim()
{
    return false;
}

bool MainVEK::read_sim1_settings()
{
    return false;
}

bool MainVEK::read_sim2_settings()
{
    return false;
}

bool MainVEK::read_roaming_state()
{
    return false;
}

bool MainVEK::read_sim_schedule()
{
    return false;
}

bool MainVEK::read_counts_state()
{
    return false;
}

bool MainVEK::read_device_clock()
{
    return false;
}

bool MainVEK::write_step_rtc()
{
    return false;
}
