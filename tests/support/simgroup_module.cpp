/*
 * Plays a radio module behind the simulated device: it prints start-up texts and answers module
 * commands from a SimModule that the test shares. The handler keeps its own record of open
 * services and of a profile that awaits data. A conversation sets a profile's address, opens the
 * profile, announces a message and then sends it, and that next line is stored as data instead of
 * being read as a command. Start-up texts after the first lines and delayed readiness reports are
 * sent by timers, so they need a running event loop.
 */
#include "support/simgroup_module.h"

#include <QTimer>

#include "support/simulatedvek.h"

namespace {

// Uses up the queue but keeps its last value: {0, 2, 1} gives 0, 2, 1, 1 and so on. An empty queue
// gives 0.
int take(QList<int> &queue)
{
    if (queue.isEmpty())
        return 0;
    return queue.size() > 1 ? queue.takeFirst() : queue.first();
}

} // namespace

// The same text that send_module_startup() sends in pieces when no fault is set.
QByteArray module_startup_text(int sim)
{
    return "\r\nVellantic Posarend-modem VEK2-232\r\nWork SIM = SIM" + QByteArray::number(sim)
           + "\r\nPOWER OK\r\nModule ok\r\n";
}

void send_module_startup(SimulatedVek &device, const std::shared_ptr<SimModule> &module, int sim)
{
    device.send_raw("\r\nVellantic Posarend-modem VEK2-232\r\nWork SIM = SIM" + QByteArray::number(sim) + "\r\n");
    int at = 0;
    // Three errors go out at 0, 100 and 200 ms and leave `at` at 300.
    for (int k = 0; k < module->power_errors; ++k, at += 100)
        QTimer::singleShot(at, &device, [&device] { device.send_raw("POWER ERR\r\n"); });
    // A negative delay matters only together with power errors; without them the rest is sent at
    // once.
    if (module->power_errors > 0 && module->power_ok_after_msec < 0)
        return;
    if (module->power_errors > 0)
        at += module->power_ok_after_msec;
    QByteArray rest = "POWER OK\r\n";
    rest += module->module_error ? "Module error\r\n" : "Module ok\r\n";
    if (module->sim_tray_empty && !module->module_error)
        rest += "SIM-tray empty\r\n";
    // The device is the timer's context, so nothing fires after it is destroyed. `rest` is
    // captured by value because the local is gone by then, and later changes to `module` do not
    // affect it.
    QTimer::singleShot(at, &device, [&device, rest] { device.send_raw(rest); });
}

std::shared_ptr<SimModule> install_module_group(SimulatedVek &device)
{
    // Shared between the caller and the handler, so a test can change answers while the device
    // runs.
    auto module = std::make_shared<SimModule>();
    // Open services by profile digit, with their state; the profile whose
    // message length was announced by "at^sisw=" takes the next line as data.
    auto open = std::make_shared<QMap<int, int>>();
    // -1 means that no data line is awaited.
    auto data_profile = std::make_shared<int>(-1);

    // Counts the opens reported by timer, to pick the next entry of open_reports.
    auto opens = std::make_shared<int>(0);

    device.groups.append([&device, module, open, data_profile, opens](const QByteArray &command) -> QByteArray {
        const QByteArray ok = "\r\nOK\r\n";
        const QByteArray echo = command + "\r";
        // Commands are matched in lower case, while values are cut from `command` to keep their
        // case.
        const QByteArray lower = command.toLower();

        // Must come before all command matching, since a message may look like a command. The mark
        // is cleared with the first non-empty line, so just one line is taken.
        if (*data_profile >= 0) {
            if (command.isEmpty())
                return QByteArray(""); // the line end behind the data
            const int p = *data_profile;
            *data_profile = -1;
            // The message ends with a line feed of its own, before the CR.
            module->messages.append(command.endsWith('\n') ? command.left(command.size() - 1) : command);
            QByteArray answer = "\r\nOK\r\n\r\n^SISW: " + QByteArray::number(p) + ", 1\r\n";
            if (module->server_answers)
                answer += "\r\n^SISR: " + QByteArray::number(p) + ", 1\r\n";
            return answer;
        }
        // Empty but not null: the line counts as handled and has no answer, unlike the null result
        // at the end.
        if (command.isEmpty())
            return QByteArray("");

        if (lower == "at$modem")
            return "OK\r\n";
        if (lower == "at$client" || lower == "at$server" || lower == "at$csd") {
            module->work_mode = lower;
            return "OK\r\n";
        }
        if (lower == "at+cmee=2")
            return echo + ok;
        if (lower == "at+cgsn")
            return echo + "\r\n" + module->imei + "\r\n" + ok;
        if (lower == "at+cpin?")
            return echo + (module->pin_needed ? "\r\n+CPIN: SIM PIN\r\n" : "\r\n+CPIN: READY\r\n") + ok;
        if (lower.startsWith("at+cpin=")) {
            if (command.mid(8) != module->pin)
                return echo + "\r\nERROR\r\n";
            module->pin_needed = false;
            return echo + ok;
        }
        if (lower == "at+creg?")
            return echo + "\r\n+CREG: 0," + QByteArray::number(take(module->creg)) + "\r\n" + ok;
        if (lower == "at+csq")
            return echo + "\r\n+CSQ: " + QByteArray::number(take(module->csq)) + ",99\r\n" + ok;
        if (lower == "at+cops?")
            return echo + "\r\n+COPS: " + module->cops + "\r\n" + ok;
        if (lower == "at^smond")
            return echo + "\r\n^SMOND:" + module->smond + "\r\n" + ok;
        if (lower.startsWith("at^sics=") || lower.startsWith("at^siss=")) {
            // In "at^siss=1,address,X" the profile digit is at index 8, ",address," covers 9 to 17
            // and the value starts at 18. This works for one-digit profiles only.
            if (lower.startsWith("at^siss=") && lower.mid(9).startsWith(",address,"))
                module->addresses.insert(command.at(8) - '0', command.mid(18));
            return echo + ok;
        }
        if (lower.startsWith("at^siso=")) {
            const int p = command.at(8) - '0';
            // A service profile without an address cannot be opened.
            if (!module->addresses.contains(p))
                return echo + "\r\nERROR\r\n";
            const bool listener = module->addresses.value(p).contains("listener");
            open->insert(p, listener ? 3 : module->connect_state);
            const QByteArray digit = QByteArray::number(p);
            // With no scripted report and no delay, the readiness report travels in the same
            // answer as the OK.
            if (module->open_reports.isEmpty() && module->open_report_delay_msec <= 0)
                return echo + ok + "\r\n^SISW: " + digit + ", 1\r\n";
            QByteArray report = "\r\n^SISW: %p, 1\r\n";
            if (!module->open_reports.isEmpty()) {
                // Sticks to the last report: with two entries, successive opens use 0, 1, 1.
                const int k = qMin(*opens, module->open_reports.size() - 1);
                report = module->open_reports.at(k);
            }
            ++*opens;
            report.replace("%p", digit);
            // The answer delay is added so that the set delay counts from the OK and not from the
            // command.
            QTimer::singleShot(device.answer_delay() + module->open_report_delay_msec, &device,
                               [&device, report] { device.send_raw(report); });
            return echo + ok;
        }
        if (lower == "at" && module->sim_tray_empty)
            return QByteArray(""); // the module stays silent
        if (lower.startsWith("at^sisc=")) {
            open->remove(command.at(8) - '0');
            return echo + ok;
        }
        if (lower == "at^sisi?") {
            QByteArray lines = echo + "\r\n";
            for (auto it = open->cbegin(); it != open->cend(); ++it)
                lines += "^SISI: " + QByteArray::number(it.key()) + "," + QByteArray::number(it.value())
                         + ",0,0,0,0\r\n";
            return lines + ok;
        }
        if (lower == "at^sici?")
            return echo + "\r\n^SICI: 0,2,1,\"" + module->local_ip + "\"\r\n" + ok;
        if (lower.startsWith("at^sisw=")) {
            // "at^sisw=1,25" makes profile 1 wait for data and answers "1, 25, 25". The length is
            // only echoed, not compared with the line that follows.
            const QList<QByteArray> parts = command.mid(8).split(',');
            if (parts.size() != 2)
                return echo + "\r\nERROR\r\n";
            *data_profile = parts.at(0).toInt();
            return echo + "\r\n^SISW: " + parts.at(0) + ", " + parts.at(1) + ", " + parts.at(1) + "\r\n";
        }
        if (lower.startsWith("at^sisr=")) {
            // Returns the whole canned answer whatever length was asked for, and does not use it
            // up, so a second read gives the same.
            const QByteArray p = command.mid(8, 1);
            return echo + "\r\n^SISR: " + p + "," + QByteArray::number(module->server_answer.size()) + "\r\n"
                   + module->server_answer + "\r\n" + ok;
        }
        return QByteArray();
    });
    return module;
}
