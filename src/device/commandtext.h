#pragma once

#include <QByteArray>
#include <QString>

// Small text operations shared by the device steps and the command file.
// None of them keeps state.

// Searches `pattern` in `buffer` from index `from`, never reading at or past
// `length` nor past the first NUL. Returns 1 when not found, 0 when found and
// the match ends the text (a NUL follows), 2 when found and more text
// follows; `*end` receives the index just past the match (0 when not found).
// A failed partial match restarts with the same byte.
int find_in_buffer(const char *buffer, int length, const char *pattern, int *end, int from);
// The same with a pattern whose size is given by the array.
int find_bytes_in_buffer(const char *buffer, int length, const QByteArray &pattern, int *end, int from);
// The same as find_in_buffer, with a buffer letter A-Z also matching the same
// letter in lower case in the pattern.
int find_in_buffer_nocase(const char *buffer, int length, const char *pattern, int *end, int from);

// The value of a text of one to five decimal digits; 0 for anything else.
int digits_to_int(const char *text);

// Decodes the text from `from` to the next NUL, four hexadecimal digits per
// UTF-16 unit. False (and `out` empty) when its length is not a multiple of
// four; an empty text gives an empty `out`.
bool decode_hex_text(const char *buffer, int from, QString &out);
// Each UTF-16 unit of `text` as four upper-case hexadecimal digits.
void hex_words_text(const QString &text, QString &out);

// The four decimal digits of 0 to 9999, leading zeros included.
bool four_digit_text(int value, QString &out);
// The day field of a wake-up schedule entry for a day box index 0 to 38.
QString schedule_day_text(int day);
// One command-file record: length, command without carriage returns,
// "%%%OK" and "^^^".
bool frame_command_record(const QString &command, QString &out);
bool text_contains(const QString &text, const QString &part);
// The decimal text of a number as "%d" writes it.
QString int_text(int value);
// The translation of `source` in the main window's context.
QString tr_text(const char *source);
// The code word is edited escaped: "$$" for a dollar sign, "$" and two
// hexadecimal digits for any byte (two characters that are no hexadecimal
// number read as 0), every other byte for itself. Gives the plain bytes that
// the device takes; the device write and the command file read the word the
// same way. Every byte is kept, a byte of value 0 too: the device keeps the
// word as a C string and would take only the part before it, so a word that
// holds one is refused by its callers, never cut short.
QByteArray unescape_code_word(const QByteArray &text);
// True when the typed code word cannot be given to the device as typed: it is
// empty, or its escapes (or the text itself) yield a byte of value 0, or a
// carriage return or line feed, which would end the command early.
bool code_word_unusable(const QString &typed);
