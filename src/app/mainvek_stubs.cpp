// Port scan, settings-file and log-file steps of the start-up and the
// teardown. They hold their place in the sequences now; the connection, the
// settings files and the log file fill them in.
#include "app/mainvek.h"

bool MainVEK::scan_ports()
{
    return connected();
}

bool MainVEK::read_software_version()
{
    return false;
}

void MainVEK::TestComScan()
{
    if (connected()) {
        // The presence check (it may drop the link) comes with the connection.
        return;
    }
    // A tick that comes while a device operation waits must not start a scan
    // or a login in the middle of that operation's exchange.
    if (!scan_may_start())
        return;
    // The unlinked step (the shown port, then a full scan) comes with the connection.
}

void MainVEK::Real_time_out()
{
}

void MainVEK::load_last_settings_file()
{
}

void MainVEK::load_log_file_name()
{
}

void MainVEK::reset_log_file()
{
    log_on = false;
}
