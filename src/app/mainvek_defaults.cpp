// Default settings of the form.
#include "app/mainvek.h"

void MainVEK::apply_default_settings()
{
}
