// Settings transfer: SMS and watchdog; CSD and phone book.
//
// SMS control (password, command mode, the device's own SMS), the watchdog
// restarts of the radio module, the CSD data calls and the phone book of 14
// numbers with their 14 groups. The commands written here are the ones the
// command file repeats word for word.
//
// Several of these commands carry a text the user typed (the SMS password,
// the phone numbers). The device splits "at$sms=" and "at$servN=" commands
// into "key=value" fields separated by commas, so such a text must hold
// neither "=" nor "," nor a control character, or it could set something else
// than the field it is meant for; a text that does is not sent and the step
// fails. The SMS device name travels hex-coded and needs no such care.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>

#include <climits>
#include <cstring>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "forms/ui_mainvek.h"

namespace {

const char *const Ok = "OK\r\n";
constexpr int kCommandMsec = 1000;
constexpr int kQueryMsec = 1000;
constexpr int kPhoneBookMsec = 2000;
constexpr int kSlots = 14;

// "No number" as the device and the files write it, and as the form shows it.
const char kNoNumberDevice[] = "no nb";
const char kNoNumberShort[] = "no";
const char kNoNumberForm[] = "+";

// Bearer speed items of the CSD page and the +CBST speed code of each.
struct Bearer
{
    const char *text;
    int code;
};
const Bearer kBearers[] = {
    {"Automatic Speed Selection", 0}, {"2400 bps (V.22bis)", 4}, {"4800 bps (V.32)", 6},
    {"9600 bps (V.32)", 7},           {"14400 bps (V.34)", 14},  {"2400 bps (V.110)", 68},
    {"4800 bps (V.110)", 70},         {"9600 bps (V.110)", 71},  {"14400 bps (V.110)", 75},
};
constexpr int kBearerCount = int(sizeof kBearers / sizeof kBearers[0]);
// What an unknown speed text in the device's answer shows: "9600 bps (V.32)".
constexpr int kBearerFallback = 3;

QByteArray number(int value)
{
    return int_text(value).toLatin1();
}

// Sends a setting and waits for its confirmation. A command the link refuses
// (a line break inside) or one that a NUL would cut short counts as not
// confirmed.
bool confirmed(MainVEK *w, const QByteArray &command)
{
    if (command.contains('\0'))
        return false;
    if (!w->send_command(command.constData()))
        return false;
    return w->expect(kCommandMsec, Ok);
}

// A text typed by the user that may go into a command as a field value.
bool is_safe_value(const QString &text)
{
    if (has_control_characters(text))
        return false;
    return !text.contains(QLatin1Char('=')) && !text.contains(QLatin1Char(','));
}

// A query's answer, copied out of the ring into a buffer of fixed size that
// keeps the newest bytes. Every read of a field stays inside the copied text.
class Answer
{
public:
    explicit Answer(int size)
        : m_size(size)
        , m_buffer(size + 1, '\0')
    {
    }

    // Sends `command` and waits up to `msec` for "OK\r\n"; true when it came.
    bool ask(MainVEK *w, const char *command, int msec = kQueryMsec)
    {
        m_buffer.fill('\0');
        const int from = w->ring_write_index();
        if (!w->send_command(command))
            return false;
        return w->query(msec, m_buffer.data(), m_size, from, Ok) == 0;
    }

    // The first occurrence of `label` from `from` on; *end is the index just
    // past it.
    bool find(const char *label, int *end, int from = 0) const
    {
        return find_in_buffer(m_buffer.constData(), m_size, label, end, from) != 1;
    }
    bool contains(const char *label) const
    {
        int end = 0;
        return find(label, &end);
    }

    char at(int pos) const { return pos >= 0 && pos < m_size ? m_buffer.at(pos) : '\0'; }

    // The text from `from` up to the first of `stops`, a NUL, the end of the
    // answer or `max_chars` characters (when not negative). *stop gets the
    // character that ended it ('\0' at the end of the answer), *next the
    // index of that character.
    QByteArray value(int from, const char *stops, int max_chars = -1, char *stop = nullptr,
                     int *next = nullptr) const
    {
        QByteArray text;
        int p = from;
        char c = '\0';
        while (p < m_size && (c = m_buffer.at(p)) != '\0' && std::strchr(stops, c) == nullptr) {
            if (max_chars >= 0 && text.size() >= max_chars)
                break;
            text.append(c);
            ++p;
        }
        if (p >= m_size)
            c = '\0';
        if (stop)
            *stop = c;
        if (next)
            *next = p;
        return text;
    }

private:
    int m_size;
    QByteArray m_buffer;
};

// The decimal digits at the start of a text, after any blanks and, where
// `signed_value` allows it, a sign, as a number (saturating); no digits give 0.
int leading_number(const QByteArray &text, bool signed_value = false)
{
    int p = 0;
    while (p < text.size() && text.at(p) == ' ')
        ++p;
    bool negative = false;
    if (signed_value && p < text.size() && (text.at(p) == '-' || text.at(p) == '+')) {
        negative = text.at(p) == '-';
        ++p;
    }
    qint64 value = 0;
    for (; p < text.size(); ++p) {
        const char c = text.at(p);
        if (c < '0' || c > '9')
            break;
        value = qMin<qint64>(value * 10 + (c - '0'), INT_MAX);
    }
    return int(negative ? -value : value);
}

void select_index(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The phone-book slots: the number field of slot N is entry N - 1.
QList<QLineEdit *> number_fields(Ui_MainVEK *ui)
{
    return {ui->lineEdit_phone_nb,          ui->lineEdit_phone_nb_ring,       ui->lineEdit_phone_nb_ring_server2,
            ui->lineEdit_phone_nb_ring_server3, ui->lineEdit_phone_nb_ring_server4, ui->lineEdit_phone_nb_csd1,
            ui->lineEdit_phone_nb_csd2,     ui->lineEdit_phone_nb_csd3,       ui->lineEdit_phone_nb_csd4,
            ui->lineEdit_phone_nb_2,        ui->lineEdit_phone_nb_3,          ui->lineEdit_phone_nb_4,
            ui->lineEdit_phone_nb_5,        ui->lineEdit_phone_nb_6};
}

// What a slot's command carries for the texts "", "+" and "no nb"; any other
// text goes as it is.
enum class Placeholder
{
    Zero,    // "0"
    Nothing, // the command ends with "="
    Text,    // the text itself
};
struct NumberRule
{
    Placeholder empty;
    Placeholder plus;
    Placeholder no_nb;
};

QByteArray number_value(const QString &text, const NumberRule &rule)
{
    Placeholder how = Placeholder::Text;
    if (text.isEmpty())
        how = rule.empty;
    else if (text == QLatin1String(kNoNumberForm))
        how = rule.plus;
    else if (text == QLatin1String(kNoNumberDevice))
        how = rule.no_nb;
    switch (how) {
    case Placeholder::Zero:
        return QByteArrayLiteral("0");
    case Placeholder::Nothing:
        return QByteArray();
    case Placeholder::Text:
        break;
    }
    return device_bytes(text);
}

} // namespace

// ---- SMS ------------------------------------------------------------------------

bool MainVEK::write_step_sms()
{
    if (!write_step_sms_password())
        return false;
    if (!confirmed(this, ui->checkBox_sms_setting_enabled->isChecked() ? QByteArrayLiteral("at$sms command on\r")
                                                                        : QByteArrayLiteral("at$sms command off\r")))
        return false;
    if (!confirmed(this, "at$sms interval=" + number(ui->spinBox_time_out_sms_again->value()) + "\r"))
        return false;
    QString hex;
    hex_words_text(ui->lineEdit_name_device_out_sms_2->text(), hex);
    if (!confirmed(this, QByteArrayLiteral("at$sms=") + "device name=" + hex.toLatin1() + "\r"))
        return false;
    if (!confirmed(this, ui->checkBox_add_time_to_SMS->isChecked() ? QByteArrayLiteral("at$sms time on\r")
                                                                   : QByteArrayLiteral("at$sms time off\r")))
        return false;
    return confirmed(this, ui->checkBox_add_couner_to_SMS->isChecked() ? QByteArrayLiteral("at$sms counter on\r")
                                                                       : QByteArrayLiteral("at$sms counter off\r"));
}

bool MainVEK::write_step_sms_password()
{
    if (ui->checkBox_no_change_sms_password->isChecked())
        return true;
    const QString password = ui->lineEdit_sms_password->text();
    if (!is_safe_value(password))
        return false;
    return confirmed(this, "at$sms password=" + device_bytes(password) + "\r");
}

bool MainVEK::read_sms_command_settings()
{
    Answer command(500);
    if (!command.ask(this, "at$sms command?\r"))
        return false;
    if (command.contains("SMS COMMAND - DISABLED\r\n"))
        ui->checkBox_sms_setting_enabled->setChecked(false);
    else if (command.contains("SMS COMMAND - ENABLED\r\n"))
        ui->checkBox_sms_setting_enabled->setChecked(true);
    else
        return false;

    // The name is read in full by read_sms_device_name; here the device only
    // has to know the query.
    Answer name(500);
    if (!name.ask(this, "at$sms name device?\r") || !name.contains("Name device: "))
        return false;

    int interval = 0;
    if (!query_number("at$sms interval?\r", "Interval for repeat the unsent SMS = ", &interval))
        return false;
    ui->spinBox_time_out_sms_again->setValue(interval);

    Answer time(500);
    if (!time.ask(this, "at$sms time?\r") || !time.contains("timer = "))
        return false;
    ui->checkBox_add_time_to_SMS->setChecked(time.contains("ON\r\n"));

    Answer counter(500);
    if (!counter.ask(this, "at$sms counter?\r") || !counter.contains("counter = "))
        return false;
    ui->checkBox_add_couner_to_SMS->setChecked(counter.contains("ON\r\n"));

    return read_sms_counter_value();
}

bool MainVEK::read_sms_device_name()
{
    ui->lineEdit_name_device_out_sms_2->clear();
    Answer answer(300);
    if (!answer.ask(this, "at$device name2?\r"))
        return false;
    int end = 0;
    if (!answer.contains("SMS: ") || !answer.find("Device name=", &end))
        return false;
    QString name;
    if (!decode_hex_text(answer.value(end, "\r").constData(), 0, name))
        return false;
    ui->lineEdit_name_device_out_sms_2->setText(name);
    return true;
}

// ---- Watchdog -------------------------------------------------------------------

bool MainVEK::write_step_watchdog()
{
    if (!confirmed(this, ui->checkBox_daily_timer->isChecked() ? QByteArrayLiteral("at$wd daily on\r")
                                                               : QByteArrayLiteral("at$wd daily off\r")))
        return false;
    if (!confirmed(this, "at$wd interval=" + number(ui->spinBox_time_out_interval_timer->value()) + "\r"))
        return false;
    // The edits show the hour without and the minutes with a leading zero;
    // the device takes the time as shown.
    const QByteArray daily = "at$wd daily=" + ui->timeEdit_hh_daily_timer->text().toLatin1() + ":"
        + ui->timeEdit_mm_daily_timer->text().toLatin1() + "\r";
    if (!confirmed(this, daily))
        return false;
    return confirmed(this, "at$wd group=" + number(ui->comboBox_phone_gpoup_reboot_module->currentIndex()) + "\r");
}

bool MainVEK::read_watchdog_settings()
{
    Answer wd(300);
    if (!wd.ask(this, "at$wd?\r"))
        return false;
    int end = 0;
    if (!wd.find("WD-timer interval = ", &end))
        return false;
    // The interval is a field of at most four characters up to a blank; a
    // longer one is no number.
    char stop = '\0';
    const QByteArray interval = wd.value(end, " ", 4, &stop);
    const bool too_long = interval.size() == 4 && stop != ' ' && stop != '\0';
    const int interval_hours = too_long ? 0 : digits_to_int(interval.constData());
    // The interval box follows the value, and checking it proposes 24 hours:
    // check it first, so that the value read is the one that stays.
    if (interval_hours != 0)
        ui->checkBox_interval_timer->setChecked(true);
    ui->spinBox_time_out_interval_timer->setValue(interval_hours);

    ui->checkBox_daily_timer->setChecked(wd.contains("WD-daily timer = ON\r\n"));

    if (!wd.find("WD-daily time, has:min = ", &end))
        return false;
    int next = end;
    const QByteArray hours = wd.value(end, ":\r", -1, &stop, &next);
    const QByteArray minutes = stop == ':' ? wd.value(next + 1, "\r") : QByteArray();
    const QTime daily(leading_number(hours, true), leading_number(minutes, true), 0);
    if (daily.isValid()) {
        ui->timeEdit_hh_daily_timer->setTime(daily);
        ui->timeEdit_mm_daily_timer->setTime(daily);
    }

    Answer group(300);
    if (!group.ask(this, "at$wd group?\r") || !group.find("group number = ", &end))
        return false;
    select_index(ui->comboBox_phone_gpoup_reboot_module, leading_number(group.value(end, "\r")));
    return true;
}

// ---- CSD ------------------------------------------------------------------------

bool MainVEK::write_step_csd()
{
    // A device without CSD does not confirm the number mode; that is no error.
    if (ui->checkBox_csd_all_nb->isChecked()) {
        if (!confirmed(this, "at$csd any numbers\r"))
            return true;
    } else {
        if (!confirmed(this, "at$csd specific numbers\r"))
            return true;
        if (!confirmed(this, "at$csd group=" + number(ui->comboBox_phone_gpoup_csd->currentIndex()) + "\r"))
            return false;
    }

    const int index = ui->comboBox_select_bearer_service_type->currentIndex();
    const QByteArray code = index >= 0 && index < kBearerCount ? number(kBearers[index].code) : QByteArray();
    const bool taken = confirmed(this, "at$csd speed=" + code + "\r");
    ui->label_select_bearer_service_type->setEnabled(taken);
    ui->comboBox_select_bearer_service_type->setEnabled(taken);
    return true;
}

bool MainVEK::read_csd_settings()
{
    Answer csd(400);
    if (!csd.ask(this, "at$csd?\r") || !csd.contains("CSD:"))
        return true; // a device without CSD

    ui->checkBox_csd_all_nb->setChecked(csd.contains("CSD: Allowed any phone numbers\r\n"));

    int end = 0;
    const bool has_speed = csd.find("Select bearer service type: speed = ", &end);
    ui->label_select_bearer_service_type->setEnabled(has_speed);
    ui->comboBox_select_bearer_service_type->setEnabled(has_speed);
    if (!has_speed)
        return true;
    const QByteArray speed = csd.value(end, "\r");
    int index = kBearerFallback;
    for (int i = 0; i < kBearerCount; ++i) {
        if (speed == kBearers[i].text) {
            index = i;
            break;
        }
    }
    ui->comboBox_select_bearer_service_type->setCurrentIndex(index);

    Answer group(400);
    if (!group.ask(this, "at$csd group?\r") || !group.contains("CSD: ") || !group.find("group number = ", &end))
        return false;
    const int value = leading_number(group.value(end, "\r"));
    if (value > 14)
        return false;
    ui->comboBox_phone_gpoup_csd->setCurrentIndex(value);
    return true;
}

// ---- Phone book -----------------------------------------------------------------

bool MainVEK::write_step_phone_book()
{
    const QList<QLineEdit *> fields = number_fields(ui);

    struct Entry
    {
        QByteArray head;
        int slot; // 1 to 14
        NumberRule rule;
    };
    const NumberRule main_rule{Placeholder::Zero, Placeholder::Zero, Placeholder::Text};
    const NumberRule call_rule{Placeholder::Nothing, Placeholder::Nothing, Placeholder::Text};
    const NumberRule sms_rule{Placeholder::Nothing, Placeholder::Zero, Placeholder::Zero};

    QList<Entry> entries;
    entries.append({"at$tel phone 1=", 1, main_rule});
    for (int i = 1; i <= 4; ++i)
        entries.append({"at$csd number " + number(i) + "=", 5 + i, call_rule});
    for (int i = 1; i <= 5; ++i)
        entries.append({QByteArrayLiteral("at$sms=") + "tel nb" + number(i) + "=", 9 + i, sms_rule});
    for (int i = 1; i <= 4; ++i)
        entries.append({"at$serv" + number(i) + "=" + "tel=", 1 + i, call_rule});

    for (const Entry &entry : entries) {
        const QString text = fields.at(entry.slot - 1)->text();
        if (!is_safe_value(text))
            return false;
        if (!confirmed(this, entry.head + number_value(text, entry.rule) + "\r"))
            return false;
    }
    for (int n = 1; n <= kSlots; ++n) {
        if (!confirmed(this, "at$groups for phone " + number(n) + "=" + number(group_row_mask(n - 1)) + "\r"))
            return false;
    }
    return true;
}

bool MainVEK::read_phone_book()
{
    Answer book(1000);
    if (!book.ask(this, "at$tel phones?\r", kPhoneBookMsec))
        return false;

    const QList<QLineEdit *> fields = number_fields(ui);
    int from = 0;
    for (int n = 1; n <= kSlots; ++n) {
        const QByteArray label = number(n) + ": ";
        int p = 0;
        if (!book.find(label.constData(), &p, from))
            return false;
        // The next slot's label is looked for from here on.
        from = p;

        char stop = '\0';
        const QByteArray value = book.value(p, " \r", -1, &stop, &p);
        const bool none = value == kNoNumberDevice || value == kNoNumberShort;
        fields.at(n - 1)->setText(none ? QString::fromLatin1(kNoNumberForm) : device_text(value));
        if (stop != ' ')
            return false;

        book.value(p + 1, "(\r", -1, &stop, &p);
        if (stop != '(')
            return false;

        // The row is cleared first; its groups are set once the list is
        // complete, so a list cut short leaves the row empty.
        set_group_row(n - 1, 0);
        int mask = 0;
        QByteArray item;
        for (++p;; ++p) {
            const char c = book.at(p);
            if (c == '\0' || c == '\r')
                return false;
            if (c == ',' || c == ')') {
                const int group = leading_number(item);
                if (group >= 1 && group <= kSlots)
                    mask |= 1 << (group - 1);
                item.clear();
                if (c == ')')
                    break;
                continue;
            }
            item.append(c);
        }
        set_group_row(n - 1, mask);
    }
    return true;
}
