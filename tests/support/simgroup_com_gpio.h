#pragma once

#include "support/simgroups.h"

// The data port (line settings, line signals, duplex, Modbus), the three GPIO
// lines and the ADC of the simulated device. The state lives in
// SimulatedVek::settings under the command word of each setting, holding the
// value as written (for example "com baud rate" -> "9600", "gpio1" -> the line
// command's fields, "gpio1 absence time" -> milliseconds, "sms gpio1" -> hex
// text, "duplex" -> "half" or "full", "modbus" -> "off", "rtu" or "ascii",
// "adc" -> "off", "voltage" or "current"), so a test can also set it before a
// read. A malformed setting is answered with "ERROR".
void install_com_gpio_group(SimulatedVek &device);
