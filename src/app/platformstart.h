#pragma once

#include <QString>

// The start of the window system. When Qt cannot start its platform (most
// often: the display cannot be opened) it ends the process with a fatal
// message that suggests reinstalling the application. While a guard lives,
// Qt's messages are held back; a fatal one is replaced by a plain sentence
// that names the display, and the process ends with status 1. When the guard
// ends (the application object stands), the held messages are passed on.
class PlatformStartGuard
{
public:
    PlatformStartGuard(int argc, char **argv);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
};

// The Qt platform the program will ask for: the "-platform" argument, else
// QT_QPA_PLATFORM, else empty (Qt's default, the X11 display on Linux). Only
// the name: options after ':' and fallbacks after ';' are cut off.
QString requested_platform(int argc, char **argv, const QString &environment);

// What the engineer reads when the platform did not start. `display` is the
// display that platform opens (empty when none is set).
QString platform_failure_text(const QString &platform, const QString &display);
