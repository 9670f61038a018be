#pragma once

#include <QByteArray>

class MainVEK;

// How a command sent with MainVEK::send_expect_ok ended.
enum class confirm_result
{
    confirmed, // "OK"
    refused,   // "ERROR" on every send
    no_answer, // neither within the time-out ("Error answer" shown), or refused by the link
};

// Sends `command` up to `sends` times and waits `msec` for its confirmation.
confirm_result confirmed_command(MainVEK &w, const QByteArray &command, int msec, int sends);

// A command text with the digit of profile `p` at `index`.
QByteArray with_profile(const char *command, int index, int p);
