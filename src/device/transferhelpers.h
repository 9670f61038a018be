#pragma once

#include <QByteArray>

class MainVEK;

// Sends one setting command and waits up to `msec` for its "OK". A command
// holding a NUL, or one the link refuses (a line break in its body), counts
// as not confirmed and nothing of it is sent.
bool send_confirmed(MainVEK &w, const QByteArray &command, int msec = 1000);

// A setting command with a user's text in it. A control character in the
// text (a line end, a NUL, an escape) could end the command early or be taken
// by the device as something else, so such a text is not sent.
bool send_with_text(MainVEK &w, const QByteArray &head, const QByteArray &text, const QByteArray &tail);
