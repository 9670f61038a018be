/*
 * Turns a failed start of the Qt platform into a readable explanation on stderr. The guard's
 * constructor works out platform and display from the arguments and environment, prepares the
 * failure text and then installs a message handler. While the guard lives, a fatal Qt message
 * prints that text and ends the process with status 1; other messages are held back. The
 * destructor restores the former handler and passes it the held messages in their order.
 */
#include "app/platformstart.h"

#include <QByteArray>
#include <QVector>

#include <cstdio>
#include <cstdlib>

namespace {

// The category is copied, because the context's pointer need not outlive the handler call. File,
// line and function are not kept.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A Qt message handler is a plain function without a user pointer, so its state lives here. A
// second guard at the same time would overwrite it.
QtMessageHandler previous_handler = nullptr;
QVector<HeldMessage> *held = nullptr;
QString *failure_text = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on its platform; what it would print next (and the
        // abort) tells the engineer nothing about the display.
        std::fprintf(stderr, "%s\n", failure_text->toLocal8Bit().constData());
        std::fflush(stderr);
        // Skips destructors and exit handlers, so the held messages are never printed.
        std::_Exit(1);
    }
    held->append({type, QByteArray(context.category), text});
}

bool is_option(const char *arg, const char *name)
{
    // Qt takes both "-platform" and "--platform".
    if (arg[0] == '-' && arg[1] == '-')
        ++arg;
    return qstrcmp(arg, name) == 0;
}

QString argument_value(int argc, char **argv, const char *name)
{
    // Stops one short of the end: an option in last place has no value to read.
    for (int i = 1; i + 1 < argc; ++i) {
        if (is_option(argv[i], name))
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

} // namespace

QString requested_platform(int argc, char **argv, const QString &environment)
{
    QString platform = argument_value(argc, argv, "-platform");
    if (platform.isEmpty())
        platform = environment;
    // Keeps the first platform of a list, without its parameters: "wayland;xcb" gives "wayland",
    // "xcb:a=b" gives "xcb".
    return platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

QString platform_failure_text(const QString &platform, const QString &display)
{
    // The engineer needs a window to work in, so the advice points at a
    // display; a platform without one would give a program that nobody sees.
    const QString shown = platform.isEmpty() ? QStringLiteral("xcb") : platform;
    if (shown == QLatin1String("xcb") || shown.startsWith(QLatin1String("wayland"))) {
        const QString advice = QStringLiteral("\nStart it in a graphical session, or set %1 to a display that is open.")
                                   .arg(shown == QLatin1String("xcb") ? QStringLiteral("DISPLAY")
                                                                      : QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty())
            return QStringLiteral("VEK Control cannot start: no display is set for the Qt platform \"%1\".")
                       .arg(shown)
                   + advice;
        // Both texts go in with one call, so a "%2" inside the display name is not replaced.
        return QStringLiteral("VEK Control cannot start: the display \"%1\" could not be opened (Qt platform \"%2\").")
                   .arg(display, shown)
               + advice;
    }
    return QStringLiteral("VEK Control cannot start: the Qt platform \"%1\" could not be started.").arg(shown)
           + QStringLiteral("\nStart it in a graphical session without naming a Qt platform (QT_QPA_PLATFORM or "
                            "-platform), so that it opens the session's display.");
}

PlatformStartGuard::PlatformStartGuard(int argc, char **argv)
{
    const QString platform = requested_platform(argc, argv, qEnvironmentVariable("QT_QPA_PLATFORM"));
    QString display;
    if (platform.startsWith(QLatin1String("wayland"))) {
        // The default applies only when the variable is unset; one set to empty counts as no
        // display.
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    } else if (platform.isEmpty() || platform == QLatin1String("xcb")) {
        display = argument_value(argc, argv, "-display");
        if (display.isEmpty())
            display = qEnvironmentVariable("DISPLAY");
    }
    // Text and list must exist before the handler is installed, since it uses both unchecked.
    failure_text = new QString(platform_failure_text(platform, display));
    held = new QVector<HeldMessage>;
    previous_handler = qInstallMessageHandler(hold_message);
}

PlatformStartGuard::~PlatformStartGuard()
{
    // Restored first, so that nothing is appended to the list while it is replayed.
    qInstallMessageHandler(previous_handler);
    for (const HeldMessage &message : qAsConst(*held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? "default" : message.category.constData());
        previous_handler(message.type, context, message.text);
    }
    delete held;
    held = nullptr;
    delete failure_text;
    failure_text = nullptr;
}
