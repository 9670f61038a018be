#pragma once

#include <QString>
#include <QTime>
#include <QVector>

// The default value of every settings widget of the main form, in the order in
// which they are put. The order matters: each change runs the rules that
// listen to the widget, and later entries rely on what earlier ones did.
namespace DefaultSettings {

// The code that stands in for the remote-client GPRS password and the server's
// start message until the user sets one: exactly four decimal digits.
constexpr char kDefaultCode[] = "0839";

// The two connection checks of the server mode: a public web server (HTTP)
// and a public DNS resolver.
constexpr char kPingTarget1[] = "www.google.com";
constexpr int kPingPort1 = 80;
constexpr char kPingTarget2[] = "8.8.8.8";
constexpr int kPingPort2 = 53;

// Steps that are more than one widget value.
enum class Step {
    OperatorDetailsSim1, // describe operator entry 0 of SIM 1 in its combo's tool tip
    OperatorDetailsSim2,
    GpioNames,           // the default SMS texts of the GPIO lines
    GroupRows,           // the phone-number/group matrix rows
};

struct Entry
{
    enum Kind {
        Checked,   // check box or radio button: on/off in `number`
        Index,     // combo box current index
        Text,      // line edit text
        Value,     // spin box value
        Time,      // time edit (hours or minutes edit of a pair)
        Page,      // stacked widget page
        Enabled,   // enabled state in `number`
        Call,      // a Step in `number`
    };
    Kind kind;
    QString widget; // object name; empty for Call
    int number = 0;
    QString text;
    QTime time;
};

// The entries in the order of application.
const QVector<Entry> &table();

// The group masks of the 14 matrix rows, row 0 first: bit c is group c + 1.
const QVector<int> &groupRowMasks();

} // namespace DefaultSettings
