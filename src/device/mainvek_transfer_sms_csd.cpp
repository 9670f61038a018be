// Settings transfer: SMS and watchdog; CSD and phone book.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

bool MainVEK::write_step_sms()
{
    return false;
}

bool MainVEK::write_step_watchdog()
{
    return false;
}

bool MainVEK::read_sms_command_settings()
{
    return false;
}

bool MainVEK::read_sms_device_name()
{
    return false;
}

bool MainVEK::read_watchdog_settings()
{
    return false;
}

bool MainVEK::write_step_csd()
{
    return false;
}

bool MainVEK::write_step_phone_book()
{
    return false;
}

bool MainVEK::read_phone_book()
{
    return false;
}

bool MainVEK::read_csd_settings()
{
    return false;
}
