// Settings transfer: device clock, RTC and counters.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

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
