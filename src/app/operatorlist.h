#pragma once

#include <QString>

class QTextCodec;

// One GPRS access profile of the operator list: the display name and the APN
// credentials, in the order of an opr.ini line.
struct operator_record
{
    QString name;
    QString user;
    QString password;
    QString apn;
};

// The file that holds the user's profiles, one line each, in the working directory.
inline constexpr char kOperatorFileName[] = "opr.ini";

// The labels of an opr.ini line, in the order of its four values.
inline constexpr const char *kOperatorLabels[] = {"operator:", "user:", "password:", "apn:"};

// Texts that stand in for a missing part of a profile.
inline constexpr char kNoLogin[] = "no login";
inline constexpr char kNoPassword[] = "no password";
inline constexpr char kNoApn[] = "no apn";

// The record that heads every list: the "no operator" choice, under the
// (translated) name the caller gives.
operator_record builtin_operator_record(const QString &name);

// Where a label was found in a line.
enum class label_search
{
    not_found,       // absent, or the line is empty, or start lies beyond its end
    found,           // found, and characters follow it
    found_at_end,    // found at the very end of the line
};

// Looks for the first occurrence of `label` at or after `start`, case-sensitively.
// `after` receives the position just past the occurrence (unchanged when not found).
label_search find_chars_from(const QString &line, const QString &label, int start, int *after);

// Reads one opr.ini line. Each label is looked for from the start of the line,
// so the four parts may stand in any order amid other text; a value runs from
// its label to the next ";", untrimmed. A line lacking a label, or whose value
// is not closed by ";", is no profile: false, and `out` is left alone.
bool parse_operator_line(const QString &line, operator_record *out);

// A value that can be stored in an opr.ini line and read back unchanged: it
// holds no ";" (which ends a value), no control character (a line break would
// split the line) and none of the four labels (which the reader would take for
// the label of its field).
bool operator_value_storable(const QString &value);

// The opr.ini line of a profile, without its line end; empty when any of the
// four values is not storable.
QString format_operator_line(const operator_record &record);

// The APN credentials travel to the device as 8-bit text in the Windows-1251
// code page: true when every character becomes a printable ASCII byte (blank to
// "~"). A character the code page lacks would reach the device as "?", which is
// not what was typed: it fails too.
bool operator_text_printable(const QString &text);

// opr.ini is written and read in the system's 8-bit code page: the codec of
// the locale.
QTextCodec *operator_file_codec();

// True when `text`, written to opr.ini through `codec` and read back, comes
// back exactly as it is: no character that the code page lacks (turned into
// "?") and no lone half of a surrogate pair.
bool operator_text_round_trips(const QString &text, QTextCodec *codec);

// Appends the opr.ini line of a profile (without its line end) to the file at
// `path`, which is created when missing. All or nothing: a write that cannot
// complete leaves the file's old lines as they were and adds no part of the
// new one. Where a new file can be made beside it, the whole file is written
// anew and takes the old one's place; where none can (a read-only folder that
// holds a writable file), the line is appended to the file itself, opened for
// appending. Adds of several program instances at once each keep their line.
// A path that is no regular file (a FIFO, a folder) is not written. False
// when the line was not stored.
bool append_operator_line(const QString &path, const QString &line);
