#include "support/startedwindow.h"

#include "app/mainvek.h"

void prepare_as_started(MainVEK &w)
{
    w.select_device_model(QStringLiteral("VEK2-232"));
    w.update_model_flags();
    w.reload_operator_list();
    w.apply_default_settings();
    w.apply_form_rules();
    w.settings_changed = false;
}
