// Settings transfer: SIM cards and device password.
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
