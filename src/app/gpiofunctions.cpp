/*
 * Builds the translated item lists for the GPIO function boxes and reads a chosen item back by its
 * leading number. Because only the number is compared, a selection survives a rebuilt list or a
 * change of language.
 */
#include "app/gpiofunctions.h"

#include <QCoreApplication>

namespace GpioFunctions {

namespace {

// The macro only marks the texts for translation; tr() looks them up on each call, so a list built
// after a language change is in the new language.
const char *const kOutput[] = {
    QT_TRANSLATE_NOOP("MainVEK", "0: not function for output"),
    QT_TRANSLATE_NOOP("MainVEK", "1: net state"),
    QT_TRANSLATE_NOOP("MainVEK", "2: active SIM"),
    QT_TRANSLATE_NOOP("MainVEK", "3: present SIM"),
    QT_TRANSLATE_NOOP("MainVEK", "4: CSD"),
    QT_TRANSLATE_NOOP("MainVEK", "6: activity in the channel"),
    QT_TRANSLATE_NOOP("MainVEK", "7: module error signal"),
    QT_TRANSLATE_NOOP("MainVEK", "8: commands mode (by SMS)"),
};

const char *const kInputNone = QT_TRANSLATE_NOOP("MainVEK", "0: not function for input");
const char *const kInputMainSim = QT_TRANSLATE_NOOP("MainVEK", "1: select the main SIM");
const char *const kInputEventSms = QT_TRANSLATE_NOOP("MainVEK", "10: input event and send SMS");
const char *const kInputCount = QT_TRANSLATE_NOOP("MainVEK", "15: count");

QString tr(const char *text)
{
    return QCoreApplication::translate("MainVEK", text);
}

} // namespace

QStringList outputFunctions()
{
    QStringList list;
    for (const char *text : kOutput)
        list << tr(text);
    return list;
}

QStringList inputFunctions(bool adcActive)
{
    // An analogue input can still report an event, but it cannot count pulses
    // or pick the SIM card.
    if (adcActive)
        return {tr(kInputNone), tr(kInputEventSms)};
    return {tr(kInputNone), tr(kInputMainSim), tr(kInputEventSms), tr(kInputCount)};
}

int matchingIndex(const QStringList &items, const QString &previous)
{
    if (previous.isEmpty())
        return 0;
    // Two characters tell "1:" from "10" and "15". When the ADC list replaces the full one, "10"
    // moves from index 2 to 1, while "15" finds no match and falls back to 0.
    const QString head = previous.left(2);
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).left(2) == head)
            return i;
    }
    return 0;
}

int inputFunctionPage(const QString &text)
{
    if (text.startsWith(QLatin1String("15")))
        return 1;
    if (text.startsWith(QLatin1String("10")))
        return 2;
    return 0;
}

bool isChannelActivity(const QString &text)
{
    // One digit is enough, as no other item in these lists begins with 6.
    return text.startsWith(QLatin1Char('6'));
}

} // namespace GpioFunctions
