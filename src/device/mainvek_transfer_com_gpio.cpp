// Settings transfer: COM port and Modbus; GPIO and ADC.
// Each step fails until its exchange with the device is built, so that no
// read or write can report success for settings it did not move.
#include "app/mainvek.h"

bool MainVEK::write_step_com()
{
    return false;
}

bool MainVEK::write_step_modbus()
{
    return false;
}

bool MainVEK::read_com_settings()
{
    return false;
}

bool MainVEK::read_modbus_settings()
{
    return false;
}

bool MainVEK::write_step_gpio()
{
    return false;
}

bool MainVEK::read_gpio1_settings()
{
    return false;
}

bool MainVEK::read_gpio_sms_texts()
{
    return false;
}

bool MainVEK::read_gpio2_settings()
{
    return false;
}

bool MainVEK::read_gpio3_settings()
{
    return false;
}

bool MainVEK::read_adc_settings()
{
    return false;
}
