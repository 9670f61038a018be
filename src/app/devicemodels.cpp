/*
 * Answers questions about a device by searching its model name and generates random passwords. The
 * RS-232 answer selects the ADC line, and that line decides which tab caption gets the suffix.
 */
#include "app/devicemodels.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace DeviceModels {

const QStringList &knownModels()
{
    static const QStringList models = {QStringLiteral("VEK2-232"), QStringLiteral("VEK2-485"),
                                       QStringLiteral("VEK3-232"), QStringLiteral("VEK3-485")};
    return models;
}

bool isRs232(const QString &model)
{
    return !model.contains(QLatin1String("485"));
}

bool hasNetBand(const QString &model)
{
    // With "VEK2-485" this is false; an empty name passes, so an unknown model keeps the setting.
    return model.isEmpty() || model.contains(QLatin1String("VEK3"));
}

int adcGpioLine(bool rs232)
{
    return rs232 ? 2 : 1;
}

QString gpioButtonCaption(int line, bool rs232)
{
    QString caption = line == 1 ? QCoreApplication::translate("MainVEK", "GPIO1")
                                : QCoreApplication::translate("MainVEK", "GPIO2");
    if (line == adcGpioLine(rs232))
        caption += QLatin1Char('/') + QCoreApplication::translate("MainVEK", "ADC");
    return caption;
}

const QString &gprsPasswordAlphabet()
{
    // Built once, on the first call; callers share the reference.
    static const QString alphabet = [] {
        QString s;
        for (char c = '0'; c <= '9'; ++c)
            s += QLatin1Char(c);
        for (char c = 'A'; c <= 'Y'; ++c)
            s += QLatin1Char(c);
        for (char c = 'a'; c <= 'z'; ++c)
            s += QLatin1Char(c);
        return s;
    }();
    return alphabet;
}

QString randomGprsPassword(QRandomGenerator *generator)
{
    QRandomGenerator *gen = generator ? generator : QRandomGenerator::system();
    const QString &alphabet = gprsPasswordAlphabet();
    // bounded(12u) yields 0 to 11, hence lengths 4 to 15.
    const int length = 4 + int(gen->bounded(12u));
    QString password;
    password.reserve(length);
    // Characters are drawn independently, so repeats can occur.
    for (int i = 0; i < length; ++i)
        password += alphabet.at(int(gen->bounded(quint32(alphabet.size()))));
    return password;
}

} // namespace DeviceModels
