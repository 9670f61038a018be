// Device link, port scan, settings-file and log-file steps of the start-up and
// the teardown. They hold their place in the sequences now; the link engine,
// the connection, the settings files and the log file fill them in.
#include "app/eventwait.h"
#include "app/mainvek.h"

void MainVEK::delay(int msec)
{
    wait_in_event_loop(msec);
}

void MainVEK::set_link_buttons(bool)
{
}

void MainVEK::disconnect_device()
{
}

bool MainVEK::scan_ports()
{
    return connected;
}

bool MainVEK::read_software_version()
{
    return false;
}

void MainVEK::timeout()
{
    answer_timeout = true;
}

void MainVEK::teh_timeout()
{
    teh_expired = true;
}

void MainVEK::TestComScan()
{
}

void MainVEK::Real_time_out()
{
}

bool MainVEK::enumerate_ports()
{
    return false;
}

void MainVEK::load_log_file_name()
{
}

void MainVEK::reset_log_file()
{
    log_on = false;
}
