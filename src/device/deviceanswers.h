#pragma once

#include <QByteArray>
#include <QString>

// Reading the answers of the identification, login, clock and counter
// queries. Every function looks only at the first `length` bytes of the
// answer and stops at the first NUL; a missing label or a field that is not
// in the device's format gives false and leaves the outputs untouched.

// The text after `label` up to CR or NUL (or the end of the answer).
bool text_after_label(const char *answer, int length, const char *label, QByteArray &text);

// The model name after the banner phrase "Vellantic Posarend-modem ". An
// empty name counts as no answer.
bool parse_model_answer(const char *answer, int length, QByteArray &model);

// The IMEI: the decimal digits up to the first CR or NUL, other bytes
// skipped; exactly 15 of them, and not fifteen zeros (no IMEI).
bool parse_imei_answer(const char *answer, int length, QByteArray &imei);

// The GPRS login after "GPRS login: ": 4 to 16 characters ended by CR or NUL.
bool parse_gprs_login_answer(const char *answer, int length, QByteArray &login);

// The time "hh:mm:ss" in the RTC's answer, wherever it starts (bytes such as
// an echo may come before it); `text` gets its eight characters. False when
// the answer holds no valid time.
bool parse_rtc_time_answer(const char *answer, int length, int &hours, int &minutes, int &seconds,
                           QByteArray &text);

// The date after "Data = " (any letter case): four digits of the year, a
// separator, two of the month, a separator, two of the day.
bool parse_rtc_date_answer(const char *answer, int length, int &year, int &month, int &day);

// The SMS counter after "counter value = ": its decimal digits (none give 0);
// false above 9999.
bool parse_sms_counter_answer(const char *answer, int length, int &value);

// Device texts are 8-bit text in the Windows Cyrillic code page.
QString device_text(const QByteArray &bytes);
QByteArray device_bytes(const QString &text);
// True when the text holds a control character, which would change the
// framing of a command that carries it.
bool has_control_characters(const QString &text);
bool has_control_characters(const QByteArray &bytes);
