// Settings transfer: GPRS, network and SIM switching; wait mode.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

bool MainVEK::write_step_gprs()
{
    return false;
}

bool MainVEK::write_step_sim_switch()
{
    return false;
}

bool MainVEK::read_gprs_settings()
{
    return false;
}

bool MainVEK::write_step_wait_mode()
{
    return false;
}

bool MainVEK::read_wait_mode_settings()
{
    return false;
}
