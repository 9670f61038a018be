// Settings transfer: SIM cards and device password.
//
// Each SIM card has a PIN code, an operator profile (APN, user, password),
// a roaming permission and a switching time of the SIM schedule. The form does
// not hold the profile as text: it offers the operator list, so the write
// sends the chosen record's texts and the read looks the device's texts up in
// the list, offering to add a profile the list lacks. The device's own
// service-mode password is written here too; the next login must then use it.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTime>
#include <QTimeEdit>

#include <cstring>

#include "app/operatorlist.h"
#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "dialogs/add_operator_class.h"
#include "forms/ui_mainvek.h"

namespace {

const char kOk[] = "OK\r\n";
constexpr int kCommandMsec = 1000;
constexpr int kQueryMsec = 1000;
// The answers are copied into a buffer of this size (plus a closing NUL).
constexpr int kAnswerSize = 500;

// Sends one setting command and waits for its confirmation. A command that
// the link refuses (a line break or NUL in its body) counts as not confirmed.
bool send_confirmed(MainVEK &w, const QByteArray &command)
{
    if (command.contains('\0'))
        return false;
    if (!w.send_command(command.constData()))
        return false;
    return w.expect(kCommandMsec, kOk);
}

// Sends a query and copies its answer into `buffer` (kAnswerSize + 1 bytes,
// zeroed here). True when the answer ended with "OK\r\n" in time.
bool ask(MainVEK &w, const char *command, char *buffer)
{
    std::memset(buffer, 0, size_t(kAnswerSize) + 1);
    const int from = w.ring_write_index();
    if (!w.send_command(command))
        return false;
    return w.query(kQueryMsec, buffer, kAnswerSize, from, kOk) == 0;
}

// The position just after `label`, searched from `from`; -1 when missing.
int label_end(const char *buffer, const char *label, int from = 0)
{
    int end = 0;
    if (find_in_buffer(buffer, kAnswerSize, label, &end, from) == 1)
        return -1;
    return end;
}

// The value in double quotes that starts at `at`. The device quotes these
// values and they hold no line break, so a value that does not start with a
// quote or whose closing quote does not come before the end of its line is
// not the device's answer: false.
bool quoted_value(const char *buffer, int at, QByteArray *value)
{
    if (at >= kAnswerSize || buffer[at] != '"')
        return false;
    QByteArray text;
    for (int p = at + 1; p < kAnswerSize && buffer[p] != '\0'; ++p) {
        if (buffer[p] == '"') {
            *value = text;
            return true;
        }
        if (buffer[p] == '\r' || buffer[p] == '\n')
            return false;
        text.append(buffer[p]);
    }
    return false;
}

// The bytes from `at` up to, not including, the next `stop` byte or NUL,
// never at or past the end of the buffer. `*closed` tells whether `stop` ended them.
QByteArray text_up_to(const char *buffer, int at, char stop, bool *closed = nullptr)
{
    QByteArray text;
    bool found = false;
    for (int p = at; p < kAnswerSize && buffer[p] != '\0'; ++p) {
        if (buffer[p] == stop) {
            found = true;
            break;
        }
        text.append(buffer[p]);
    }
    if (closed)
        *closed = found;
    return text;
}

// A decimal number of one or two digits, as the device writes hours and minutes.
bool time_number(const QByteArray &text, int *value)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *value = digits_to_int(text.constData());
    return true;
}

// One "SIMn time = H:MM" field after `from`: hours up to ":", minutes up to
// CR. False when the label is missing, a number is not one, or the time is
// not a time of day. `*next` receives the position just after the label.
bool schedule_time(const char *buffer, const char *label, int from, QTime *time, int *next)
{
    const int at = label_end(buffer, label, from);
    if (at < 0)
        return false;
    *next = at;
    bool colon = false;
    const QByteArray hours_text = text_up_to(buffer, at, ':', &colon);
    if (!colon)
        return false;
    bool cr = false;
    const QByteArray minutes_text = text_up_to(buffer, at + hours_text.size() + 1, '\r', &cr);
    if (!cr)
        return false;
    int hours = 0;
    int minutes = 0;
    if (!time_number(hours_text, &hours) || !time_number(minutes_text, &minutes))
        return false;
    if (hours > 23 || minutes > 59)
        return false;
    *time = QTime(hours, minutes);
    return true;
}

// The texts of an operator profile go into device commands as they are. The
// device takes a command's value up to the carriage return and speaks plain
// ASCII; a control character (a line end, a backspace that edits the
// command line, an escape) or a byte outside ASCII in a profile could end the
// command early or make the device see another command, so such a profile is
// not sent. The new-operator dialog only lets printable ASCII in; this also
// holds for a hand-edited opr.ini.
bool profile_sendable(const operator_record &record)
{
    return operator_text_printable(record.apn) && operator_text_printable(record.user)
        && operator_text_printable(record.password);
}

// The three profile commands of the record chosen for one SIM card, or the
// reset of the profile for "Without operator" (or no choice at all). False
// when the choice names no record, or the record cannot be sent safely.
bool operator_commands(const add_operator_class *list, int index, const QByteArray &sim, QList<QByteArray> *out)
{
    out->clear();
    if (index < 1) {
        out->append("at$" + sim + " net reset\r");
        return true;
    }
    // The add entry, or an index past the table: there is no profile to send.
    if (index >= list->operator_count || index >= list->buf_operator.size())
        return false;
    const operator_record &record = list->buf_operator.at(index);
    if (!profile_sendable(record))
        return false;
    out->append("at$" + sim + " apn=" + device_bytes(record.apn) + "\r");
    out->append("at$" + sim + " user=" + device_bytes(record.user) + "\r");
    out->append("at$" + sim + " password=" + device_bytes(record.password) + "\r");
    return true;
}

} // namespace

// ---- writes -------------------------------------------------------------------

bool MainVEK::write_step_password()
{
    if (ui->checkBox_service_mode_password->isChecked())
        return true;
    // Validation has made the password four letters or digits beforehand.
    const QString password = ui->lineEdit_service_mode_password->text();
    if (!send_confirmed(*this, "at$new password=" + device_bytes(password) + "\r"))
        return false;
    // The device now wants the new password at the next login.
    login_command = QStringLiteral("at$pas=") + password + QStringLiteral("\r");
    return true;
}

bool MainVEK::write_step_sim()
{
    QList<QByteArray> sim1_profile;
    QList<QByteArray> sim2_profile;
    if (!operator_commands(add_operator, ui->comboBox_operator_sim1->currentIndex(), "sim1", &sim1_profile)
        || !operator_commands(add_operator, ui->comboBox_operator_sim2->currentIndex(), "sim2", &sim2_profile))
        return false;

    QList<QByteArray> commands;
    // Validation has made each PIN field "no pin" or a PIN of digits.
    const struct
    {
        const char *sim;
        QCheckBox *keep;
        QLineEdit *pin;
    } pins[] = {{"sim1", ui->checkBox_sim1, ui->lineEdit_pin_code_sim1},
                {"sim2", ui->checkBox_sim2, ui->lineEdit_pin_code_sim2}};
    for (const auto &pin : pins) {
        if (pin.keep->isChecked())
            continue;
        const QString text = pin.pin->text();
        if (text == QLatin1String("no pin"))
            commands.append(QByteArray("at$") + pin.sim + " pin reset\r");
        else
            commands.append(QByteArray("at$") + pin.sim + " pin=" + device_bytes(text) + "\r");
    }

    commands += sim1_profile;
    commands += sim2_profile;

    commands.append(ui->checkBox_roaming_sim1->isChecked() ? QByteArrayLiteral("at$sim1 roam on\r")
                                                           : QByteArrayLiteral("at$sim1 roam off\r"));
    commands.append(ui->checkBox_roaming_sim2->isChecked() ? QByteArrayLiteral("at$sim2 roam on\r")
                                                           : QByteArrayLiteral("at$sim2 roam off\r"));

    const bool schedule = ui->checkBox_sim_shedule->isChecked();
    commands.append(schedule ? QByteArrayLiteral("at$sim shedule on\r") : QByteArrayLiteral("at$sim shedule off\r"));
    if (schedule) {
        const struct
        {
            const char *sim;
            QTimeEdit *hours;
            QTimeEdit *minutes;
        } times[] = {{"sim1", ui->timeEdit_hh_sim1, ui->timeEdit_mm_sim1},
                     {"sim2", ui->timeEdit_hh_sim2, ui->timeEdit_mm_sim2}};
        for (const auto &t : times) {
            QString hours = t.hours->text();
            if (hours.size() == 1)
                hours.prepend(QLatin1Char('0'));
            commands.append(QByteArray("at$") + t.sim + " shedule=" + device_bytes(hours) + ":"
                            + device_bytes(t.minutes->text()) + "\r");
        }
    }

    for (const QByteArray &command : qAsConst(commands)) {
        if (!send_confirmed(*this, command))
            return false;
    }
    return true;
}

// ---- reads --------------------------------------------------------------------

namespace {

// Reads one SIM card's profile and PIN (sim is 1 or 2) into the window.
bool read_sim_settings(MainVEK &w, int sim)
{
    const QByteArray prefix = "SIM" + QByteArray::number(sim);
    char buffer[kAnswerSize + 1];
    if (!ask(w, sim == 1 ? "at$sim1?\r" : "at$sim2?\r", buffer))
        return false;

    // Every label is searched from the start: the lines may come in any order.
    QByteArray values[3];
    const QByteArray labels[3] = {prefix + " apn = ", prefix + " password = ", prefix + " login = "};
    for (int i = 0; i < 3; ++i) {
        const int at = label_end(buffer, labels[i].constData());
        if (at < 0 || !quoted_value(buffer, at, &values[i]))
            return false;
    }
    const int pin_at = label_end(buffer, (prefix + " PIN code = ").constData());
    if (pin_at < 0)
        return false;
    bool closed = false;
    const QByteArray pin = text_up_to(buffer, pin_at, '\r', &closed);
    if (!closed)
        return false;

    const QString apn = device_text(values[0]);
    const QString password = device_text(values[1]);
    const QString login = device_text(values[2]);
    Ui_MainVEK *ui = w.form();
    QComboBox *combo = sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2;
    (sim == 1 ? w.sim1_apn : w.sim2_apn) = apn;
    (sim == 1 ? w.sim1_password : w.sim2_password) = password;
    (sim == 1 ? w.sim1_login : w.sim2_login) = login;
    (sim == 1 ? ui->lineEdit_pin_code_sim1 : ui->lineEdit_pin_code_sim2)->setText(device_text(pin));

    add_operator_class *list = w.add_operator;
    const int count = qMin(list->operator_count, list->buf_operator.size());
    for (int i = 0; i < count; ++i) {
        const operator_record &record = list->buf_operator.at(i);
        if (record.apn == apn && record.password == password && record.user == login) {
            (sim == 1 ? w.sim1_operator : w.sim2_operator) = record.name;
            // The SIM2 box holds at most 50 items; a record beyond them
            // cannot be shown there, and the box keeps its choice.
            if (i < combo->count()) {
                combo->setCurrentIndex(i);
                w.show_operator_details(i, quint8(sim));
            }
            return true;
        }
    }

    // A profile the list lacks: offer to add it, for this card's box.
    list->pending_index = list->operator_count;
    if (sim == 1)
        list->asked_sim1 = true;
    else
        list->asked_sim2 = true;
    list->ask_add_operator(password, login, apn);
    // The refresh after an added profile does not set the tool tip.
    w.show_operator_details(combo->currentIndex(), quint8(sim));
    return true;
}

} // namespace

bool MainVEK::read_sim1_settings()
{
    return read_sim_settings(*this, 1);
}

bool MainVEK::read_sim2_settings()
{
    return read_sim_settings(*this, 2);
}

bool MainVEK::read_roaming_state()
{
    char buffer[kAnswerSize + 1];
    if (!ask(*this, "at$roaming?\r", buffer))
        return false;
    const struct
    {
        const char *label;
        QCheckBox *box;
    } cards[] = {{"SIM1 roaming = ", ui->checkBox_roaming_sim1}, {"SIM2 roaming = ", ui->checkBox_roaming_sim2}};
    for (const auto &card : cards) {
        const int at = label_end(buffer, card.label);
        if (at < 0)
            return false;
        // Only the exact word "OFF" forbids roaming; any other word allows it.
        card.box->setChecked(text_up_to(buffer, at, '\r') != "OFF");
    }
    return true;
}

bool MainVEK::read_sim_schedule()
{
    ui->timeEdit_hh_sim1->setTime(QTime(0, 0));
    ui->timeEdit_mm_sim1->setTime(QTime(0, 0));

    char buffer[kAnswerSize + 1];
    if (!ask(*this, "at$sim shedule?\r", buffer))
        return false;
    const int state_at = label_end(buffer, "SIM shedule = ");
    if (state_at < 0)
        return false;

    int next = label_end(buffer, "OFF\r\n", state_at);
    bool on = false;
    if (next < 0) {
        next = label_end(buffer, "ON\r\n", state_at);
        if (next < 0)
            return false;
        on = true;
    }
    ui->checkBox_sim_shedule->setChecked(on);

    QTime time;
    if (!schedule_time(buffer, "SIM1 time = ", next, &time, &next))
        return false;
    ui->timeEdit_hh_sim1->setTime(time);
    ui->timeEdit_mm_sim1->setTime(time);

    if (!schedule_time(buffer, "SIM2 time = ", next, &time, &next))
        return false;
    ui->timeEdit_hh_sim2->setTime(time);
    ui->timeEdit_mm_sim2->setTime(time);
    return true;
}
