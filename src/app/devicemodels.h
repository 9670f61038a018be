#pragma once

#include <QString>
#include <QStringList>

class QRandomGenerator;

// What the program knows about the VEK device models, apart from any widget.
namespace DeviceModels {

// The models offered in the device box, in their list order.
const QStringList &knownModels();

// The model's data port is RS-232 unless its name says "485".
bool isRs232(const QString &model);

// Only the VEK3 series has the access-technology (network band) setting; an
// empty model name is treated as one that may have it.
bool hasNetBand(const QString &model);

// The GPIO line that doubles as the ADC input: GPIO2 on RS-232 models,
// GPIO1 on RS-485 models.
int adcGpioLine(bool rs232);

// Caption of the GPIO tab of `line` (1 or 2): "GPIO1" or "GPIO2", with "/ADC"
// appended on the line that carries the ADC input. Translated in the main
// window's context; the "/" is not translated.
QString gpioButtonCaption(int line, bool rs232);

// The characters of a generated GPRS password: digits, capitals A to Y and
// small letters a to z (61 characters; the device firmware never sees a 'Z').
const QString &gprsPasswordAlphabet();

// A new random GPRS password of 4 to 15 characters from gprsPasswordAlphabet().
// Draws from the system's secure random source unless a generator is given.
QString randomGprsPassword(QRandomGenerator *generator = nullptr);

} // namespace DeviceModels
