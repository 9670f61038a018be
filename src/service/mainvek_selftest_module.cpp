// The radio-module steps of the self-test: while the device passes the module
// through, the standard "at" commands reach the Cinterion module. Status queries
// (IMEI, PIN, operator, signal, cell data, service state, own address) and the
// internet service (profiles, open, readiness, write, read, close).
#include "app/mainvek.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>

#include "device/commandtext.h"
#include "device/devicelink.h"
#include "device/deviceanswers.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "service/selftestlink.h"
#include "service/testrecords.h"

// Carries out the self-test's dialogue with the radio module. A query notes the ring's write
// index, sends its command, collects the answer from that index on and hands it to a parser, so
// that older text cannot pass for the new answer. Set-up commands go through confirmed_command(),
// which tells silence from refusal, and with_profile() puts in the profile digit. An internet
// service is set up by module_internet_profile(), then opened, awaited, checked by its state and
// closed. Results go into the SIM record of test_report, while false from a step generally tells
// the caller to stop.
confirm_result confirmed_command(MainVEK &w, const QByteArray &command, int msec, int sends)
{
    // Starts as failed, so a call that does not touch the flag cannot be taken for a confirmation.
    bool failed = true;
    if (!w.send_expect_ok(command.constData(), &failed, msec, sends))
        return confirm_result::no_answer;
    return failed ? confirm_result::refused : confirm_result::confirmed;
}

// Overwrites one character of a command template with the profile digit: index 8 in at^sisc=5 is
// the 5, so profile 0 gives at^sisc=0. The index counts from zero and has to match the template.
// An index outside the text or a profile outside 0 to 9 leaves the template as it is.
QByteArray with_profile(const char *command, int index, int p)
{
    QByteArray text(command);
    if (index >= 0 && index < text.size() && p >= 0 && p <= 9)
        text[index] = char('0' + p);
    return text;
}

namespace {

// For callers that treat silence and refusal alike. module_close_profile() and open_service() need
// the difference and call confirmed_command() themselves.
bool is_confirmed(MainVEK &w, const QByteArray &command, int msec, int sends)
{
    return confirmed_command(w, command, msec, sends) == confirm_result::confirmed;
}

QString port_text(const QSpinBox *box)
{
    return QString::number(box->value());
}

} // namespace

// The result has to be checked: false means that the wait was cut short, and the steps pass it up
// to end the test.
bool MainVEK::test_pause(int msec)
{
    return link->pause_while_connected(msec);
}

// Gives no result, so a caller cannot learn from it whether the link survived the wait; steps that
// must stop then use test_pause().
void MainVEK::test_delay(int msec)
{
    link->pause(msec);
}

// With +CMEE=2 the module reports its errors as words instead of bare codes. wait_service_ready()
// searches for such words, and run_test() calls this before the first service is opened.
bool MainVEK::module_verbose_errors()
{
    if (!is_confirmed(*this, "at+cmee=2\r\n", 1000, 3))
        return false;
    return test_pause(100);
}

// A refusal is given one more round after 2 seconds, silence is not. True also means that the
// pause after closing ran to its end, so callers use the result to decide whether the test can go
// on.
bool MainVEK::module_close_profile(int p)
{
    const QByteArray command = with_profile("at^sisc=5\r\n", 8, p);
    switch (confirmed_command(*this, command, 1000, 2)) {
    case confirm_result::no_answer:
        return false;
    case confirm_result::confirmed:
        return test_pause(1000);
    case confirm_result::refused:
        break;
    }
    if (!test_pause(2000))
        return false;
    if (!is_confirmed(*this, command, 1000, 2))
        return false;
    return test_pause(1000);
}

// Sets up connection profile p for the operator of the SIM card, then service profile p for the
// target: 0 and 1 are the servers, 2 the monitoring server, 3 and 4 the ping servers, 5 the
// listener. The first command that is not confirmed ends the work with false, and the settings
// already made stay in the module.
bool MainVEK::module_internet_profile(int sim, int p, int target)
{
    const auto step = [this](const QByteArray &command) {
        if (!is_confirmed(*this, command, 1000, 2))
            return false;
        exchange_progress(false, 0);
        return test_pause(500);
    };

    exchange_progress(false, 0);
    if (!test_pause(1000))
        return false;
    if (!step(with_profile("at^sics=0,contype,gprs0\r\n", 8, p)))
        return false;
    if (!step(with_profile("at^sics=0,alphabet,1\r\n", 8, p)))
        return false;

    const QComboBox *box = sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2;
    const int index = box->currentIndex();
    // Entry 0 is "Without operator"; the entry behind the records adds one.
    if (index <= 0 || index >= add_operator->operator_count || index >= add_operator->buf_operator.size())
        return false;
    // A copy, so the values stay the same through the pauses below even if the operator list
    // changes meanwhile.
    const operator_record record = add_operator->buf_operator.at(index);
    const QByteArray head = with_profile("at^sics=0,", 8, p);

    // A placeholder in the operator record means that there is no login, and the command is left
    // out instead of sending the placeholder. The password and the access point below follow the
    // same rule.
    if (record.user != QLatin1String(kNoLogin)) {
        const QByteArray command = head + "user," + device_bytes(record.user) + "\r\n";
        // The limit covers the whole command. The head takes 10 bytes, the field name with its
        // comma 5 and the line end 2, which leaves 82 bytes for the login. A longer one fails the
        // step and is not cut.
        if (command.size() > 99 || !is_confirmed(*this, command, 1000, 2))
            return false;
    }
    exchange_progress(false, 0);
    if (!test_pause(500))
        return false;
    if (record.password != QLatin1String(kNoPassword)) {
        const QByteArray command = head + "passwd," + device_bytes(record.password) + "\r\n";
        if (command.size() > 99 || !is_confirmed(*this, command, 1000, 2))
            return false;
    }
    exchange_progress(false, 0);
    if (!test_pause(500))
        return false;
    if (record.apn != QLatin1String(kNoApn)) {
        const QByteArray command = head + "apn," + device_bytes(record.apn) + "\r\n";
        if (command.size() > 199 || !is_confirmed(*this, command, 1000, 2))
            return false;
    }

    if (!step(with_profile("at^siss=0,alphabet,1\r\n", 8, p)))
        return false;
    if (!step(with_profile("at^siss=0,srvType,socket\r\n", 8, p)))
        return false;
    if (!step(with_profile("at^siss=0,conId,0\r\n", 8, p)))
        return false;

    QString address;
    switch (target) {
    case 0:
        address = ui->lineEdit_ip_server1->text() + QLatin1Char(':') + port_text(ui->spinBox_port_server1);
        break;
    case 1:
        address = ui->lineEdit_ip_server2->text() + QLatin1Char(':') + port_text(ui->spinBox_port_server2);
        break;
    case 2:
        address = ui->lineEdit_ip_server1_monitoring->text() + QLatin1Char(':')
                  + port_text(ui->spinBox_port_server1_monitoring);
        break;
    case 3:
        address = ui->lineEdit_ip_server_ping_1->text() + QLatin1Char(':')
                  + port_text(ui->spinBox_port_server_ping_1);
        break;
    case 4:
        address = ui->lineEdit_ip_server_ping_2->text() + QLatin1Char(':')
                  + port_text(ui->spinBox_port_server_ping_2);
        break;
    case 5:
        break;
    default:
        return false;
    }
    QByteArray command = with_profile("at^siss=0,address,", 8, p);
    // The listener has no remote host, so its address is made of the fixed word and the incoming
    // port. This is the one form that is sent in quotes.
    if (target == 5)
        command += "\"socktcp://listener:" + port_text(ui->spinBox_incoming_port).toLatin1() + "\"\r\n";
    else
        command += "socktcp://" + device_bytes(address) + "\r\n";
    if (command.size() > 299 || !is_confirmed(*this, command, 1000, 2))
        return false;
    exchange_progress(false, 0);
    return test_pause(500);
}

// The start index has to be taken before open_service(), because the report may already be in the
// ring when this wait begins. For profile 5 the text looked for is ^SISW: 5, 1.
bool MainVEK::wait_service_ready(int p, int start)
{
    const QByteArray ready = with_profile("^SISW: 0, 1\r", 7, p);
    int end = 0;
    // The readiness wait ends on the report, on an error text, on its
    // deadline, on a dropped link or on "Stop".
    const qint64 deadline = link->scaled_answer(20000);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Readiness is looked for before the error words, so a ring that holds both counts as
        // ready.
        if (find_in_ring(ready.constData(), &end, start, ring_write_index(), false) == 0)
            return true;
        for (const char *bad : {"error", "unknown", "timeout"})
            if (find_in_ring(bad, &end, start, ring_write_index(), false) == 0)
                return false;
        const qint64 left = deadline - clock.elapsed();
        // The ring is looked at again every 20 ms at most; with 7 ms left before the deadline the
        // wait is 7 ms.
        if (left <= 0 || !wait_while_connected(int(qMin<qint64>(20, left))))
            return false;
    }
}

// After a refusal the profile is closed, 20 seconds pass and the open is tried again. Silence gets
// no such second round. True means that the command was accepted; whether the service is usable is
// for wait_service_ready() and service_state() to find out.
bool MainVEK::open_service(int p, int sim)
{
    QString result = QStringLiteral("ERROR");
    QCoreApplication::processEvents();
    const QByteArray command = with_profile("at^siso=0\r\n", 8, p);
    bool open = false;
    switch (confirmed_command(*this, command, 30000, 3)) {
    case confirm_result::confirmed:
        open = true;
        break;
    case confirm_result::no_answer:
        break;
    case confirm_result::refused:
        if (module_close_profile(p) && test_pause(20000))
            open = is_confirmed(*this, command, 30000, 3);
        break;
    }
    if (open)
        result = QStringLiteral("OK");
    if (sim_state_record *record = test_report->sim_record(sim)) {
        // One success is enough for the record: a later failure does not overwrite OK, while an
        // earlier ERROR can still turn into OK.
        if (record->gprs != QLatin1String("OK"))
            record->gprs = result;
    }
    return open;
}

// The return value and the result answer different questions: true says that the test can go on,
// OK says that the target was reached. An unreachable server whose profile closes properly gives
// true with ERROR.
bool MainVEK::check_connection(int p, int sim, int target, QString &result)
{
    result = QStringLiteral("ERROR");
    int state = 0;
    bool up = false;
    for (int attempt = 0; attempt < 3 && !up; ++attempt) {
        if (!test_pause(5000))
            return false;
        exchange_progress(false, 0);
        // Each attempt looks only at what the module reports after its own
        // open: an earlier attempt's readiness or error text must not decide it.
        const int start = ring_write_index();
        // No further attempt follows here, since open_service() has already done its own repeats.
        // The result stays ERROR, and closing decides whether the test goes on.
        if (!open_service(p, sim))
            return module_close_profile(p);
        exchange_progress(false, 0);
        if (!wait_service_ready(p, start)) {
            if (!module_close_profile(p) || !test_pause(5000))
                return false;
            continue;
        }
        exchange_progress(false, 0);
        if (!test_pause(1000)) {
            module_close_profile(p);
            return false;
        }
        exchange_progress(false, 0);
        if (!service_state(p, state))
            return module_close_profile(p);
        // State 4 is an open connection, state 6 one that is down again. Both end the attempts;
        // which of them counts as success is decided below by the target.
        if (state == 4 || state == 6) {
            up = true;
            break;
        }
        if (!module_close_profile(p))
            return false;
        exchange_progress(false, 0);
        if (!test_pause(5000))
            return false;
        exchange_progress(false, 0);
    }
    exchange_progress(false, 0);
    if (!module_close_profile(p))
        return false;
    exchange_progress(false, 0);
    // For the ping targets 3 and 4 state 6 is enough, but for servers 0 and 1 it is not: state 6
    // gives OK with target 3 and ERROR with target 0.
    if (state == 4 || (state == 6 && target > 1)) {
        exchange_progress(false, 0);
        result = QStringLiteral("OK");
    }
    return true;
}

// True does not promise a listener: it also comes back when the open or the state query failed,
// and the success is told by server_started alone. A started listener is left open on profile 0,
// and test_server_mode() closes it at its end.
bool MainVEK::start_listener(int sim)
{
    if (!module_internet_profile(sim, 0, 5))
        return false;
    exchange_progress(true, 3);
    int state = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!test_pause(5000))
            return false;
        exchange_progress(false, 0);
        if (!open_service(0, sim))
            return true;
        exchange_progress(false, 0);
        if (!test_pause(2000))
            return false;
        exchange_progress(false, 0);
        if (!service_state(0, state))
            return true;
        if (state == 3) {
            if (sim_state_record *record = test_report->sim_record(sim))
                record->server_started = QStringLiteral("OK");
            // The result is not used: a missing address does not undo the start. The address is
            // read here because build_test_message() puts it into the message for the monitoring
            // server.
            read_local_address(sim);
            exchange_progress(false, 0);
            return true;
        }
        if (!module_close_profile(0))
            return false;
        exchange_progress(false, 0);
        if (!test_pause(5000))
            return false;
        exchange_progress(false, 0);
    }
    if (sim_state_record *record = test_report->sim_record(sim))
        record->server_started = QStringLiteral("ERROR");
    return true;
}

// The module lists its services in one answer and the parser picks the line of profile p. The
// state is zeroed first, so after a failed query the caller does not see the value of an earlier
// one.
bool MainVEK::service_state(int p, int &state)
{
    state = 0;
    const int from = ring_write_index();
    if (!send_command("at^sisi?\r\n"))
        return false;
    // The buffer has one byte more than query() is told, and it is zeroed, which keeps room for a
    // final NUL. The other queries size their buffers in the same way.
    char answer[601] = {};
    if (query(1000, answer, 600, from, "OK\r\n") != 0)
        return false;
    return parse_service_state(answer, int(sizeof answer), p, &state);
}

// The write has two stages: the module first confirms the announced length, then the text follows
// and is acknowledged. The start index is set on success only and marks a place before the text,
// so that receive_server_answer() also finds a report that came in during the acknowledgement.
bool MainVEK::send_service_data(int p, const QByteArray &data, int &start)
{
    if (data.isEmpty() || data.size() > 499 || p < 0 || p > 9)
        return false;
    const int n = data.size(); // the final NUL counts
    int from = ring_write_index();
    const QByteArray count = QByteArray::number(n);
    const QByteArray command = "at^sisw=" + QByteArray::number(p) + ',' + count + '\r';
    if (!send_command(command))
        return false;
    char answer[501] = {};
    // The module has to accept the full length: for 201 bytes on profile 1 the answer must read
    // ^SISW: 1, 201, 201. A smaller accepted length does not match and the write fails.
    const QByteArray confirmation = "^SISW: " + QByteArray::number(p) + ", " + count + ", " + count + '\r';
    if (query(3000, answer, 500, from, confirmation.constData()) != 0)
        return false;

    const int send_position = ring_write_index();
    // The NUL is counted but not written. A text of 200 characters announces 201 bytes, and the
    // carriage return sent behind the text fills the last place.
    const QByteArray text(data.constData()); // up to the first NUL
    if (!port_write(text.constData(), text.size()) || !port_write("\r\n", 2))
        return false;
    if (!test_pause(300))
        return false;
    int end = 0;
    if (query(3000, answer, 500, send_position, "OK\r\n") != 0
        || find_in_buffer_nocase(answer, int(sizeof answer), "OK\r\n", &end, 0) == 1)
        return false;
    const QByteArray written = with_profile("^SISW: 1, 1", 7, p);
    if (query(3000, answer, 500, send_position, written.constData()) != 0)
        return false;
    if (find_in_buffer_nocase(answer, int(sizeof answer), written.constData(), &end, 0) == 1) {
        warning->show_message(warning_class::page_warning, tr("Error answer"));
        return false;
    }
    start = send_position;
    return true;
}

// An empty time means that no send time was read, even if the result is true. The wait needs the
// index from send_service_data(), since the report may have come before this call.
bool MainVEK::receive_server_answer(int p, int start, QString &time)
{
    time.clear();
    const QByteArray report = with_profile("^SISR: 1, 1\r", 7, p);
    char answer[301] = {};
    int end = 0;
    if (query(20000, answer, 300, start, report.constData()) != 0) {
        // A timeout text in the collected answer earns one more wait of 20000 ms from the same
        // index; a failure without that text ends the step.
        if (find_in_buffer_nocase(answer, int(sizeof answer), "timeout", &end, 0) != 1)
            return false;
        if (query(20000, answer, 300, start, report.constData()) != 0)
            return true;
    }
    if (!test_pause(300))
        return false;
    const int from = ring_write_index();
    if (!send_command(with_profile("at^sisr=1,1500\r\n", 8, p)))
        return true;
    if (query(3000, answer, 300, from, ",mod=") != 0)
        return true;
    parse_send_time(answer, int(sizeof answer), &time);
    return true;
}

bool MainVEK::read_local_address(int sim)
{
    const int from = ring_write_index();
    char answer[501] = {};
    QString address;
    if (!send_command("at^sici?\r\n") || query(1000, answer, 500, from, "OK\r\n") != 0
        || !parse_local_address(answer, int(sizeof answer), &address)) {
        // A dropped link ended the wait: no answer was missed.
        if (connected())
            warning->show_message(warning_class::page_warning, tr("Error answer"));
        return false;
    }
    // Appended to what the record holds, so the field has to be cleared before each run.
    if (sim_state_record *record = test_report->sim_record(sim))
        record->local_ip += address;
    return true;
}

bool MainVEK::read_module_imei()
{
    if (!test_pause(2000))
        return false;
    const int from = ring_write_index();
    if (!send_command("at+cgsn\r\n"))
        return false;
    char answer[101] = {};
    // The echo of the command is awaited first, then the OK, both from the same index. A module
    // that does not echo its commands therefore fails this step.
    if (query(3000, answer, 100, from, "at+cgsn\r") != 0)
        return false;
    if (query(3000, answer, 100, from, "OK\r\n") != 0)
        return false;
    QString imei;
    if (!parse_imei(answer, int(sizeof answer), &imei))
        return false;
    test_report->imei = imei;
    return true;
}

bool MainVEK::read_cell_monitoring(int sim)
{
    const int from = ring_write_index();
    if (!send_command("at^smond\r\n"))
        return false;
    char answer[1001] = {};
    if (query(1000, answer, 1000, from, "OK\r\n") != 0)
        return false;
    QByteArray text;
    // A reply without the label fails the step and with it the test of this SIM card; the text
    // behind it is taken apart by test_report.
    if (!text_behind_label(answer, int(sizeof answer), "^SMOND:", &text))
        return false;
    test_report->parse_cell_reply(QString::fromLatin1(text), sim);
    return true;
}

bool MainVEK::read_operator(int sim)
{
    const int from = ring_write_index();
    if (!send_command("at+cops?\r\n"))
        return false;
    char answer[201] = {};
    if (query(1000, answer, 200, from, "OK\r\n") != 0)
        return false;
    QByteArray text;
    if (!text_behind_label(answer, int(sizeof answer), "+cops: ", &text))
        return false;
    if (sim_state_record *record = test_report->sim_record(sim))
        record->operator_name = device_text(text);
    return true;
}

// The digits go into the record as text for the CSQ field of the identification message, the
// number goes to the caller, who compares it with 99. Empty digits count as 0.
bool MainVEK::read_signal_quality(int &value, int sim)
{
    value = 0;
    const int from = ring_write_index();
    if (!send_command("at+csq\r\n"))
        return false;
    char answer[501] = {};
    if (query(1000, answer, 500, from, "OK\r\n") != 0)
        return false;
    QString digits;
    if (!parse_signal_quality(answer, int(sizeof answer), &digits))
        return false;
    if (sim_state_record *record = test_report->sim_record(sim))
        record->csq = digits;
    value = digits.isEmpty() ? 0 : digits.toInt();
    return true;
}

// True means that the card is ready for the registration check, either because it asks for no PIN
// or because the PIN was accepted. A settings field that still reads "no pin" cannot unlock a
// card, so the engineer is sent to the settings.
bool MainVEK::check_pin(int sim)
{
    const QLineEdit *field = sim == 2 ? ui->lineEdit_pin_code_sim2 : ui->lineEdit_pin_code_sim1;
    int from = ring_write_index();
    if (!send_command("at+cpin?\r\n"))
        return false;
    char answer[101] = {};
    if (query(1000, answer, 100, from, "OK\r\n") != 0)
        return false;
    bool ready = false;
    if (!parse_pin_state(answer, int(sizeof answer), &ready))
        return false;
    if (ready)
        return true;
    const QString pin = field->text();
    if (pin == QLatin1String("no pin")) {
        warning->show_message(warning_class::page_warning, tr("Specify PIN in settings"));
        return false;
    }
    pin_enter->ask_pin(pin);
    if (!pin_enter->ok) {
        warning->show_message(warning_class::page_warning, tr("Specify PIN in settings"));
        return false;
    }
    // A fresh index, or the OK of the first query would be taken for the answer to the PIN. The
    // PIN goes out once and is not repeated, since a SIM card blocks itself after three wrong
    // entries.
    from = ring_write_index();
    // The PIN field takes digits only; a text that would make another command
    // is refused by the link and counts as a wrong PIN.
    if (!send_command("at+cpin=" + pin.toLatin1() + "\r\n") || query(1000, answer, 100, from, "OK\r\n") != 0) {
        warning->show_message(warning_class::page_warning, tr("PIN error"));
        return false;
    }
    return true;
}
