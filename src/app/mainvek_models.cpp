// Device models: the model list and the flags that follow from the model.
#include "app/mainvek.h"

void MainVEK::fill_device_models()
{
}

void MainVEK::select_device_model(const QString &)
{
}

void MainVEK::update_model_flags()
{
}
