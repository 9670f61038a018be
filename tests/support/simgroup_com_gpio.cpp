/*
 * Answers the data port, Modbus, GPIO and ADC commands of a simulated device. A single handler
 * compares each command with the known forms in turn: a write is checked and its text stored in
 * the device's settings, and a query builds its answer from that text or from a default. GPIO line
 * commands are kept as raw text and taken apart again by parse_line() when the configuration is
 * queried, so writing and reading follow the same grammar. The order of the tests matters where
 * one command's beginning is also the beginning of another.
 */
#include "support/simgroup_com_gpio.h"

#include <QList>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");

// Accepts plain decimal digits only: an empty text, a sign, a space or a decimal point makes it
// false. The size of the number is left to the caller.
bool is_number(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The device's own wording of its GPIO functions; the program only relies on
// the number in front.
QByteArray input_wording(const QByteArray &code)
{
    if (code == "0")
        return "0: none";
    if (code == "1")
        return "1: main SIM select";
    if (code == "10")
        return "10: event SMS";
    if (code == "15")
        return "15: pulse counter";
    // Any other code still gets its number in front, so "7" reads "7: function".
    return code + ": function";
}

QByteArray output_wording(const QByteArray &code)
{
    // The position in the table is the function code, so the empty entry for 5 must stay to keep 6
    // to 8 in place. Code "4" gives "4: CSD call", while "5" gives "5: function".
    static const char *const words[] = {"none", "network", "SIM active", "SIM present", "CSD call",
                                        "",     "channel activity", "module error", "SMS command mode"};
    // toInt() returns 0 for text that is no number, which would read as "none" without this flag.
    bool numeric = false;
    const int n = code.toInt(&numeric);
    if (numeric && n >= 0 && n <= 8 && n != 5)
        return code + ": " + words[n];
    return code + ": function";
}

// One GPIO line as the device keeps it.
struct Line
{
    // These defaults are what a configuration query reports for a line that has no stored setting.
    bool input = true;
    bool pull_up = true;
    bool invert = false;
    bool memory = true;
    QByteArray pulse = "1";
    bool trigger = true;
    QByteArray in_code = "0";
    QByteArray out_code = "0";
};

// Parses the fields of "at$gpioN=" (after the "="): for GPIO1 and GPIO2
// direction, pull resistor, inversion, memory, pulse, optional trig, input
// and output function; GPIO3 has no direction, pull resistor or input.
bool parse_line(const QByteArray &value, bool full, Line *line)
{
    // A full line looks like "input,pull up,norm,mem on,pulse=1,trig,setting in=0,setting out=0",
    // and GPIO3 like "norm,mem on,pulse=1,setting out=1". Fields are taken strictly in order, and
    // a failure can leave `line` partly filled, so callers use it only when the result is true.
    const QList<QByteArray> f = value.split(',');
    int i = 0;
    // Takes the next field and moves on; at the end of the list it returns false, so a command
    // that is cut short is refused rather than read past its last field.
    auto next = [&](QByteArray *out) {
        if (i >= f.size())
            return false;
        *out = f.at(i++);
        return true;
    };
    QByteArray part;
    if (full) {
        if (!next(&part) || (part != "input" && part != "output"))
            return false;
        line->input = part == "input";
        if (!next(&part) || (part != "pull up" && part != "pull down"))
            return false;
        line->pull_up = part == "pull up";
    } else {
        line->input = false;
    }
    if (!next(&part) || (part != "inv" && part != "norm"))
        return false;
    line->invert = part == "inv";
    if (!next(&part) || (part != "mem on" && part != "mem off"))
        return false;
    line->memory = part == "mem on";
    if (!next(&part) || !part.startsWith("pulse=") || !is_number(part.mid(6)))
        return false;
    line->pulse = part.mid(6);
    // The optional field is looked at without being taken. If it is not "trig", `i` stays put and
    // the same field is then read as the function setting.
    line->trigger = i < f.size() && f.at(i) == "trig";
    if (line->trigger)
        ++i;
    if (full) {
        if (!next(&part) || !part.startsWith("setting in="))
            return false;
        line->in_code = part.mid(11);
    }
    if (!next(&part) || !part.startsWith("setting out="))
        return false;
    line->out_code = part.mid(12);
    // Fields left over after the output function make the whole command malformed.
    return i == f.size();
}

QByteArray config_answer(const QByteArray &n, const Line &line)
{
    const bool full = n != "3";
    // GPIO3 must be tested by its number here, since a Line with nothing stored has `input` true
    // and would otherwise be reported as an input.
    QByteArray a = "GPIO" + n + (full && line.input ? " = IN" : " = OUT");
    if (full)
        a += QByteArray(", pull up=") + (line.pull_up ? "ON" : "OFF");
    a += QByteArray(", inverting=") + (line.invert ? "ON" : "OFF");
    a += QByteArray(", remembers the state=") + (line.memory ? "ON" : "OFF") + "\r\n";
    a += line.trigger ? "trigger = ON, impulse = OFF," : "trigger = OFF, impulse = ON,";
    a += " impulse length = " + line.pulse + " s\r\n";
    if (full)
        a += "Set for input=" + input_wording(line.in_code) + "\r\n";
    a += "Set for output=" + output_wording(line.out_code) + "\r\n";
    return a;
}

} // namespace

void install_com_gpio_group(SimulatedVek &device)
{
    SimulatedVek *dev = &device;
    device.groups.append([dev](const QByteArray &command) -> QByteArray {
        // The map is looked up afresh for each command, so a setting that a test changes between
        // two commands shows in the next answer.
        QMap<QByteArray, QByteArray> &s = dev->settings;
        auto get = [&s](const char *key, const char *fallback) {
            return s.contains(key) ? s.value(key) : QByteArray(fallback);
        };
        // Returns the answer along with storing, so the checks below can choose between store()
        // and `error` in one expression. A refused value leaves the earlier setting in place.
        auto store = [&s](const QByteArray &key, const QByteArray &value) {
            s.insert(key, value);
            return ok;
        };

        // ---- data port
        static const char *const plain[] = {"com baud rate", "com data bits", "com stop bits"};
        // For these three the text between "at$" and "=" is also the settings key.
        for (const char *key : plain) {
            const QByteArray head = "at$" + QByteArray(key) + "=";
            if (command.startsWith(head)) {
                const QByteArray value = command.mid(head.size());
                // Only the part before the first point has to be a number, which lets "1.5" stop
                // bits through. The value is stored whole.
                return is_number(value.split('.').first()) ? store(key, value) : error;
            }
        }
        if (command.startsWith("at$com parity =")) {
            const QByteArray value = command.mid(15);
            // The space at the end of the key comes from the command word "com parity =" and must
            // match the key that the "at$com?" answer reads.
            return value == "none" || value == "odd" || value == "even" ? store("com parity ", value) : error;
        }
        if (command.startsWith("at$com hard flow contr=")) {
            const QByteArray value = command.mid(23);
            return value == "none" || value == "rts/cts" ? store("com hard flow contr", value) : error;
        }
        if (command.startsWith("at$dcd dsr cts ri=")) {
            const QByteArray value = command.mid(18);
            if (value.size() != 4)
                return error;
            for (const char c : value) {
                if (c != '0' && c != '1')
                    return error;
            }
            return store("dcd dsr cts ri", value);
        }
        if (command == "at$half duplex")
            return store("duplex", "half");
        if (command == "at$full duplex")
            return store("duplex", "full");
        if (command == "at$com?") {
            QByteArray a = "Boad rate = " + get("com baud rate", "9600") + "\r\n";
            a += "Data bits = " + get("com data bits", "8") + "\r\n";
            a += "Stop bits = " + get("com stop bits", "1") + "\r\n";
            a += "Parity = " + get("com parity ", "none") + "\r\n";
            a += "Hard flow control = " + get("com hard flow contr", "none") + "\r\n";
            // The duplex setting is stored for every model, but only a model with "485" in its
            // name reports it.
            if (dev->model.contains(QLatin1String("485")))
                a += get("duplex", "half") == "full" ? "Full-duplex mode (422)\r\n" : "Half-duplex mode (485)\r\n";
            return a + ok;
        }
        if (command == "at$com state?") {
            // One character for each signal, in the order of the command word: "1010" reads as DCD
            // = 1, DSR = 0, CTS = 1, RI = 0.
            const QByteArray v = get("dcd dsr cts ri", "0000");
            return "Start state: DCD = " + v.mid(0, 1) + ", DSR = " + v.mid(1, 1) + ", CTS = " + v.mid(2, 1)
                + ", RI = " + v.mid(3, 1) + "\r\n" + ok;
        }

        // ---- Modbus
        if (command == "at$modbus off" || command == "at$modbus rtu" || command == "at$modbus ascii")
            return store("modbus", command.mid(10));
        if (command.startsWith("at$modbus timeout=")) {
            const QByteArray value = command.mid(18);
            // The limit itself is allowed: 10000 is stored and 10001 is answered with ERROR.
            return is_number(value) && value.toInt() <= 10000 ? store("modbus timeout", value) : error;
        }
        if (command == "at$modbus?") {
            // The mode is stored in lower case as in the command and raised only for the answer,
            // so "rtu" reads "MODBUS: RTU".
            const QByteArray mode = get("modbus", "off").toUpper();
            return "MODBUS: " + mode + "\r\nMODBUS: timeout = " + get("modbus timeout", "100") + " ms\r\n" + ok;
        }

        // ---- GPIO lines
        for (const QByteArray n : {QByteArray("1"), QByteArray("2"), QByteArray("3")}) {
            const QByteArray gpio = "gpio" + n;
            // This must come before the plain "gpioN=" test, which also matches this command;
            // there "absence time=500" would be parsed as line fields and refused.
            if (command.startsWith("at$" + gpio + "=absence time=")) {
                const QByteArray value = command.mid(gpio.size() + 17);
                return is_number(value) ? store(gpio + " absence time", value) : error;
            }
            if (command.startsWith("at$" + gpio + "=")) {
                const QByteArray value = command.mid(gpio.size() + 4);
                // This Line serves only to check the fields. The text is what gets stored, and the
                // configuration query parses it again.
                Line line;
                return parse_line(value, n != "3", &line) ? store(gpio, value) : error;
            }
            if (command == "at$" + gpio + " config?") {
                Line line;
                // Stored text can also come straight from a test, so it may still fail to parse
                // here. Without stored text the Line keeps its defaults.
                if (s.contains(gpio) && !parse_line(s.value(gpio), n != "3", &line))
                    return error;
                return config_answer(n, line) + ok;
            }
            if (command == "at$" + gpio + " absence time?")
                return "GPIO" + n + ": data absence time, ms = " + get(gpio + " absence time", "1000") + "\r\n" + ok;
            // The commands below exist for GPIO1 and GPIO2 only.
            if (n == "3")
                continue;
            if (command.startsWith("at$gp" + n + " choice serv=")) {
                const QByteArray value = command.mid(19);
                // The size test comes first, so at(0) is not reached on an empty value. One digit
                // from 0 to 4 is accepted, and 0 is reported as no control server.
                return value.size() == 1 && value.at(0) >= '0' && value.at(0) <= '4' ? store("gp" + n + " choice serv", value)
                                                                                     : error;
            }
            if (command == "at$gp" + n + " choice serv?") {
                const QByteArray v = get(("gp" + n + " choice serv").constData(), "0");
                return "GPIO" + n + (v == "0" ? QByteArray(": no control server") : ": control server = " + v) + "\r\n"
                    + ok;
            }
            if (command.startsWith("at$count" + n + " t=")) {
                const QByteArray value = command.mid(12);
                return is_number(value) ? store("count" + n + " t", value) : error;
            }
            if (command == "at$count" + n + " t?")
                return "GPIO" + n + ": min pulse width, ms = " + get(("count" + n + " t").constData(), "100") + "\r\n"
                    + ok;
            if (command.startsWith("at$sms=gpio" + n + "=")) {
                const QByteArray value = command.mid(13);
                // The text must come in groups of four upper-case hex digits: "0041" is stored,
                // while "41" and "004a" are refused. An empty value passes and clears the text.
                if (value.size() % 4 != 0)
                    return error;
                for (const char c : value) {
                    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                        return error;
                }
                return store("sms gpio" + n, value);
            }
            if (command.startsWith("at$" + gpio + " group=")) {
                const QByteArray value = command.mid(gpio.size() + 10);
                // Groups run from 0 to 14, so 14 is stored and 15 is refused.
                return is_number(value) && value.toInt() <= 14 ? store(gpio + " group", value) : error;
            }
            if (command == "at$" + gpio + " group?")
                return "GPIO" + n + ": group number = " + get((gpio + " group").constData(), "0") + "\r\n" + ok;
        }
        if (command == "at$sms gpio?")
            return "SMS: GPIO1=" + get("sms gpio1", "") + "\r\nGPIO2=" + get("sms gpio2", "") + "\r\n" + ok;

        // ---- ADC
        if (command == "at$adc off" || command == "at$adc voltage" || command == "at$adc current")
            return store("adc", command.mid(7));
        if (command.startsWith("at$adc step mv=") || command.startsWith("at$adc step ma=")) {
            const QByteArray value = command.mid(15);
            // The eleven characters after "at$" are the key, "adc step mv" or "adc step ma", so
            // the two steps are kept apart and "at$adc step?" reports both.
            return is_number(value) ? store(command.mid(3, 11), value) : error;
        }
        if (command.startsWith("at$adc measur period=")) {
            const QByteArray value = command.mid(21);
            // Three numbers are required, but neither their range nor their width is checked, and
            // the text is kept unpadded: "0:10:0" reads back as "0:10:0".
            const QList<QByteArray> parts = value.split(':');
            if (parts.size() != 3)
                return error;
            for (const QByteArray &part : parts) {
                if (!is_number(part))
                    return error;
            }
            return store("adc measur period", value);
        }
        if (command.startsWith("at$adc measur number=")) {
            const QByteArray value = command.mid(21);
            return is_number(value) ? store("adc measur number", value) : error;
        }
        if (command == "at$adc set?") {
            const QByteArray mode = get("adc", "off");
            return "ADC: " + (mode == "off" ? QByteArray("off") : mode + " measurement") + "\r\n" + ok;
        }
        if (command == "at$adc measur period?")
            return "ADC: measure period, hh:mm:ss = " + get("adc measur period", "0:10:0") + "\r\n" + ok;
        if (command == "at$adc step?")
            return "ADC: step, mV = " + get("adc step mv", "100") + "\r\nADC: step, mA = " + get("adc step ma", "10")
                + "\r\n" + ok;
        if (command == "at$adc measur number?") {
            const QByteArray n = get("adc measur number", "0");
            // Zero selects sending on a change of state; another value, such as 5, is reported as
            // the number of measurements to send.
            if (n == "0")
                return "ADC: send on change of state\r\n" + ok;
            return "ADC: send periodically, measurements number to send = " + n + "\r\n" + ok;
        }
        return QByteArray();
    });
}
