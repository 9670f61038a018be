#pragma once

#include <QString>
#include <QStringList>

// The GPIO function vocabulary of the device. Every item of a GPIO function box
// begins with the function's number on the device and a colon; the transfer
// and the settings files work with these texts, so their wording and order are
// fixed. Translations keep the number, the colon and the space in front.
namespace GpioFunctions {

// The output functions (same list for GPIO1 to GPIO3), translated in the main
// window's context. There is no function 5: from index 5 on, index and
// function number differ.
QStringList outputFunctions();

// The input functions of GPIO1 or GPIO2, translated in the main window's
// context. A line that works as the ADC input offers only "0" and "10".
QStringList inputFunctions(bool adcActive);

// The item to select after a list was rebuilt: the first whose first two
// characters equal those of the previously shown text; 0 when that text is
// empty or no item matches.
int matchingIndex(const QStringList &items, const QString &previous);

// Sub-page of an input line's function stack for the chosen function text:
// 1 for the counter ("15"), 2 for the event SMS ("10"), otherwise 0.
int inputFunctionPage(const QString &text);

// True for the output function "6: activity in the channel", which has a
// channel field and works only as a trigger.
bool isChannelActivity(const QString &text);

} // namespace GpioFunctions
