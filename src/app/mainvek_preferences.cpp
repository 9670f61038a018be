// Remembered preferences: lang.ini and the shown settings-file name.
#include "app/mainvek.h"

void MainVEK::load_language()
{
}

void MainVEK::show_settings_file_name()
{
}
