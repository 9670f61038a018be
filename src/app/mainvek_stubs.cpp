// Port scan, settings-file and log-file steps of the start-up and the
// teardown. They hold their place in the sequences now; the connection, the
// settings files and the log file fill them in.
#include "app/mainvek.h"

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
