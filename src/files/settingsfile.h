#pragma once

#include <functional>

// The settings file (".vek"): the value encoding by widget class, the key
// tables in the order in which a load applies them, and the small text helpers
// of the save, the load and the phone book export. Everything here is data or a
// pure function of its arguments; MainVEK (mainvek_settings_file.cpp) runs the
// tables against its form.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

class QSaveFile;
class QSettings;
class QWidget;

namespace settingsfile {

// How a key is written and read beyond the encoding of its widget's class.
enum class Kind {
    ByClass,       // the widget, encoded by its class
    NotRead,       // written by class, never applied on loading
    CounterZero,   // written by class; loading sets the widget to 0 instead
    SimProfile,    // APN, password and user of a SIM's operator record, then the lookup
    GprsPassword,  // the GPRS password, read according to the password mode
    FunctionCombo, // index of a GPIO function combo, with the "<key>_text" prefix key
    GroupRow,      // one row of the phone-group matrix as a bit mask
    AdcEnable,     // written from the model's ADC box, read into both boxes
};

// When a save writes the key.
enum class When {
    Always,
    UnlessChecked, // only while the box named by `condition` is unchecked
    Rs232Only,     // only for an RS-232 model
};

// What loading does right after it has set the widget.
enum class After {
    Nothing,
    NoNbToPlus,            // exactly "no nb" becomes "+"
    NoNbOrEmptyToPlus,     // exactly "no nb", or an empty text, becomes "+"
    EnableMonitoringGroup, // the monitoring group box follows the check box
    EnableRemoteLogin,     // a checked box enables the remote client's login field
};

constexpr int kNoMissingValue = -2147483647 - 1;

struct Key
{
    QString key;              // the key's text in the file
    QString widget;           // object name of the widget; empty where none
    Kind kind = Kind::ByClass;
    When when = When::Always;
    QString condition;        // the "Do not change" control of When::UnlessChecked
    QString load_first;       // a widget set from the same key just before `widget`
    After after = After::Nothing;
    int missing_value = kNoMissingValue; // value of a missing key, where one is given
    int sim = 0;              // SIM number of a Kind::SimProfile row
    int row = -1;             // matrix row of a Kind::GroupRow row
};

// Key runs in the order in which a load applies them.
QVector<Key> identity_keys();   // device identity, SIM cards, servers, GPRS
QVector<Key> port_gpio_keys();  // serial port, GPIO, ADC, SMS, phone names, watchdog
QVector<Key> wait_csd_keys();   // wait mode, CSD, phone numbers 2 to 9

// The whole file in load order, and in the order a save writes it (after the
// information keys).
QVector<Key> load_order();
QVector<Key> save_order();

// The progress dialog's value after a key has been applied (load) or written
// (save); applied whether the key was written or skipped.
QMap<QString, int> progress_marks(bool saving);

// The keys of a SIM card's operator profile.
QString sim_apn_key(int sim);
QString sim_password_key(int sim);
QString sim_user_key(int sim);

// Whether a file's keys include one that this program writes. Every file the
// program saves holds several hundred; a file with none (an empty file, a
// phone book export, some other INI file) is no settings file.
bool holds_settings_keys(const QStringList &keys);

// A text that would cut a line or a command apart: it holds a carriage
// return, a line feed or a NUL. Such a value from a file is not applied.
bool breaks_lines(const QString &text);

// Conversions of a stored value (an invalid variant for a missing key).
QString to_text(const QVariant &value);
bool to_bool(const QVariant &value);
int to_int(const QVariant &value);
QTime to_time(const QVariant &value);

// The value of a widget by its class (check box, radio button, combo box, spin
// box, line edit, time edit); an invalid variant for any other widget.
QVariant encode(const QWidget *widget);
// Sets a widget from a stored value by its class. A missing or unreadable value
// unchecks a check box, leaves a radio button and a time edit as they are, puts
// a combo box on its first item, a spin box on 0 held to its range and empties a
// line edit. A combo index outside the list also gives the first item, so that
// no combo box is left without a current item.
void decode(QWidget *widget, const QVariant &value);

// One row of the phone-group matrix: bit j is set when column j is checked.
int group_mask(const QVector<bool> &row);
QVector<bool> group_bits(int mask); // 14 entries; bits 14 and above are ignored

// The leading function number of a GPIO function item ("10: input event ...").
void parse_function_prefix(const QString &text, QString &prefix, int &number);

// The folder part of a path: up to and including its last "/", or nothing.
QString folder_part(const QString &path);
// The name shown for a settings file: the part after the last "/" of its path.
QString shown_file_name(const QString &path);

// Opens `file` and writes `bytes` into it, every byte on the disk; false (and
// the writing cancelled) when one is not, and false at once when the name is
// taken by something that is no regular file (a folder, a FIFO, a device),
// which is never replaced. The caller commits the file. The new
// file is dated after the one it replaces, so that a reader that trusts a
// copy while size and time are unchanged (QSettings does) reads the new
// content.
bool write_whole(QSaveFile &file, const QByteArray &bytes);
// Replaces the file at `path` with `bytes` whole: they go to a temporary file
// that takes the file's place only when every byte was written (a write error
// that shows only when the last bytes are flushed counts too). False when the
// file could not be written; an existing file is then left as it was.
bool replace_file(const QString &path, const QByteArray &bytes);
// The bytes of an INI file as QSettings writes it, holding what `fill` sets.
// They are composed in a draft in `folder` (the target's own folder, so that a
// write needs nothing else) and read back from the disk in full by the reader
// of files from outside (inifile): QSettings reports success although a full
// disk cut its file short. Nothing is left in the folder. False when the bytes
// could not be made.
bool ini_bytes(const QString &folder, const std::function<void(QSettings &)> &fill, QByteArray *bytes);

// The phone book: the 14 number fields and name fields in slot order, and the
// export text built from their texts.
QStringList phone_number_fields();
QStringList phone_name_fields();
QString phone_book_text(const QStringList &numbers, const QStringList &names);

} // namespace settingsfile
