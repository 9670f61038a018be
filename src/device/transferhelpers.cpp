/*
 * Sends setting commands and reports whether the device confirmed them, screening user text first.
 */
#include "device/transferhelpers.h"

#include "app/mainvek.h"
#include "device/deviceanswers.h"

bool send_confirmed(MainVEK &w, const QByteArray &command, int msec)
{
    // constData() passes no length, so a NUL would silently cut the command short.
    if (command.contains('\0'))
        return false;
    if (!w.send_command(command.constData()))
        return false;
    return w.expect(msec, "OK\r\n");
}

bool send_with_text(MainVEK &w, const QByteArray &head, const QByteArray &text, const QByteArray &tail)
{
    // Only the text is checked; head and tail may hold control characters.
    if (has_control_characters(text))
        return false;
    return send_confirmed(w, head + text + tail);
}
