// Form rules: the slots and operations that keep dependent widgets consistent.
#include "app/mainvek.h"

void MainVEK::apply_form_rules()
{
    // Re-applying the rules may change any setting, so the form no longer
    // matches the shown settings file.
    settings_changed = true;
}

void MainVEK::gpio_button_captions()
{
}
