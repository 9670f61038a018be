// Settings transfer: work mode, servers, connection checks, remote client and monitoring.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

bool MainVEK::write_step_servers()
{
    return false;
}

bool MainVEK::write_step_work_mode()
{
    return false;
}

bool MainVEK::read_work_mode()
{
    return false;
}

bool MainVEK::read_step_tcp_check()
{
    return false;
}

bool MainVEK::read_step_server_mode()
{
    return false;
}

bool MainVEK::read_server_settings()
{
    return false;
}
