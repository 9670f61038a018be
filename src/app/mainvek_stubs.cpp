// Start-up steps whose features are still to come: the log file.
#include "app/mainvek.h"

void MainVEK::load_log_file_name()
{
}

void MainVEK::reset_log_file()
{
    log_on = false;
}
