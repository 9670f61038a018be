// Settings transfer: COM port and Modbus; GPIO and ADC.
//
// The device's data port (line settings, line signals or duplex, Modbus) and
// its three GPIO lines with the ADC input. The commands written here are the
// ones the command file repeats word for word, so their spelling (the blank in
// "at$com parity =", the "Boad rate" label) is the device's and stays as it is.
#include "app/mainvek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <climits>
#include <cstring>

#include "device/commandtext.h"
#include "device/deviceanswers.h"
#include "forms/ui_mainvek.h"

namespace {

const char *const Ok = "OK\r\n";

// Sends a setting and waits for its confirmation. A command the link refuses
// (a line break inside) or one that would be cut short by a NUL fails.
bool confirmed(MainVEK *w, const QByteArray &command, int msec)
{
    if (command.contains('\0'))
        return false;
    if (!w->send_command(command.constData()))
        return false;
    return w->expect(msec, Ok);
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
    bool ask(MainVEK *w, const char *command, int msec = 1000)
    {
        m_buffer.fill('\0');
        const int from = w->ring_write_index();
        if (!w->send_command(command))
            return false;
        return w->query(msec, m_buffer.data(), m_size, from, Ok) == 0;
    }

    // The first occurrence of `label` from the start of the answer; *end is
    // the index just past it.
    bool find(const char *label, int *end) const
    {
        return find_in_buffer(m_buffer.constData(), m_size, label, end, 0) != 1;
    }
    bool contains(const char *label) const
    {
        int end = 0;
        return find(label, &end);
    }

    char at(int pos) const { return pos >= 0 && pos < m_size ? m_buffer.at(pos) : '\0'; }

    // The text from `from` up to the first of `stops`, the end of the answer
    // or `max_chars` characters (when not negative); *stop gets the character
    // that ended it ('\0' at the end of the answer or at the limit).
    QByteArray value(int from, const char *stops, int max_chars = -1, char *stop = nullptr) const
    {
        QByteArray text;
        int p = from;
        char c = '\0';
        while (p < m_size && (c = m_buffer.at(p)) != '\0' && std::strchr(stops, c) == nullptr) {
            if (max_chars >= 0 && text.size() >= max_chars) {
                c = '\0';
                break;
            }
            text.append(c);
            ++p;
        }
        if (p >= m_size)
            c = '\0';
        if (stop)
            *stop = c;
        return text;
    }

private:
    int m_size;
    QByteArray m_buffer;
};

// A text of decimal digits as a number (saturating at the largest int); a
// text that is no number, an empty one included, counts as 0.
int decimal_number(const QByteArray &text)
{
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = qMin<qint64>(value * 10 + (c - '0'), INT_MAX);
    }
    return int(value);
}

// The decimal digits at the start of a text as a number (saturating); none
// give 0.
int leading_number(const QByteArray &text)
{
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = qMin<qint64>(value * 10 + (c - '0'), INT_MAX);
    }
    return int(value);
}

// The device speaks of a GPIO function by its number: the text of the chosen
// item up to its first colon, or the whole text when it has none.
QByteArray function_code(const QComboBox *box)
{
    const QString text = box->currentText();
    const int colon = text.indexOf(QLatin1Char(':'));
    return device_bytes(colon < 0 ? text : text.left(colon));
}

// Selects the first item whose text equals `value`; no match keeps the choice.
void select_item_text(QComboBox *box, const QByteArray &value)
{
    const int index = box->findText(device_text(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// A function box after a read holds the device's own wording of the function
// behind "0: ..."; the form rules later rebuild the full list and keep the
// function by its number.
void set_read_function(QComboBox *box, const char *none, const QByteArray &text)
{
    box->clear();
    box->addItem(tr_text(none));
    box->addItem(device_text(text));
    box->setCurrentIndex(1);
}

// The widgets of GPIO1 or GPIO2.
struct GpioWidgets
{
    QByteArray number; // "1" or "2"
    QComboBox *direction;
    QComboBox *pull_up;
    QComboBox *invert;
    QComboBox *save_state;
    QComboBox *trigger;
    QSpinBox *pulse;
    QComboBox *input_function;
    QComboBox *output_function;
    QComboBox *choice_server;
    QSpinBox *count;
    QSpinBox *active_channel;
    QLineEdit *sms_text;
    QComboBox *phone_group;
};

GpioWidgets gpio_widgets(Ui_MainVEK *ui, int line)
{
    if (line == 1)
        return {"1",
                ui->comboBox_directoin_gpio1,
                ui->comboBox_pull_up_gpio1,
                ui->comboBox_invert_gpio1,
                ui->comboBox_save_the_state_gpio1,
                ui->comboBox_trigg_imp_gpio1,
                ui->spinBox_pulse_sec_gpio1,
                ui->comboBox_setting_for_input_gpio1,
                ui->comboBox_setting_for_output_gpio1,
                ui->comboBox_choice_server_gpio1,
                ui->spinBox_count_gpio1,
                ui->spinBox_active_channel_gpio1,
                ui->lineEdit_text_sms_gpio1,
                ui->comboBox_phone_gpoup_gpio1};
    return {"2",
            ui->comboBox_directoin_gpio2,
            ui->comboBox_pull_up_gpio2,
            ui->comboBox_invert_gpio2,
            ui->comboBox_save_the_state_gpio2,
            ui->comboBox_trigg_imp_gpio2,
            ui->spinBox_pulse_sec_gpio2,
            ui->comboBox_setting_for_input_gpio2,
            ui->comboBox_setting_for_output_gpio2,
            ui->comboBox_choice_server_gpio2,
            ui->spinBox_count_gpio2,
            ui->spinBox_active_channel_gpio2,
            ui->lineEdit_text_sms_gpio2,
            ui->comboBox_phone_gpoup_gpio2};
}

// The output side shared by all three lines: inversion, remembered state,
// pulse length, trigger.
QByteArray output_options(const QComboBox *invert, const QComboBox *save_state, const QSpinBox *pulse,
                          const QComboBox *trigger)
{
    QByteArray text;
    text += invert->currentIndex() == 0 ? "inv," : "norm,";
    text += save_state->currentIndex() == 0 ? "mem on," : "mem off,";
    text += "pulse=" + int_text(pulse->value()).toLatin1() + ",";
    if (trigger->currentIndex() == 0)
        text += "trig,";
    return text;
}

QByteArray gpio_line_command(const GpioWidgets &g)
{
    QByteArray command = "at$gpio" + g.number + "=";
    command += g.direction->currentIndex() == 0 ? "input," : "output,";
    command += g.pull_up->currentIndex() == 0 ? "pull up," : "pull down,";
    command += output_options(g.invert, g.save_state, g.pulse, g.trigger);
    command += "setting in=" + function_code(g.input_function) + ",";
    command += "setting out=" + function_code(g.output_function);
    return command + "\r";
}

// Found gives index 0, missing index 1: the device names only the "on" state.
void set_by_label(QComboBox *box, const Answer &answer, const char *label)
{
    box->setCurrentIndex(answer.contains(label) ? 0 : 1);
}

// "impulse length = ": up to the first blank, at most three characters.
bool read_pulse_length(const Answer &answer, QSpinBox *pulse)
{
    int end = 0;
    if (!answer.find("impulse length = ", &end))
        return false;
    pulse->setValue(digits_to_int(answer.value(end, " ", 3).constData()));
    return true;
}

// A function text runs to a carriage return, a NUL or a double quote.
bool read_function_text(const Answer &answer, const char *label, QByteArray &text)
{
    int end = 0;
    if (!answer.find(label, &end))
        return false;
    text = answer.value(end, "\r\"");
    return true;
}

// "data absence time, ms = ": the device counts milliseconds, the form whole
// seconds, at least 1.
bool read_absence_time(MainVEK *w, const QByteArray &line, QSpinBox *box)
{
    Answer answer(500);
    if (!answer.ask(w, ("at$gpio" + line + " absence time?\r").constData()))
        return false;
    int end = 0;
    if (!answer.find("data absence time, ms = ", &end))
        return false;
    const int seconds = decimal_number(answer.value(end, "\r")) / 1000;
    box->setValue(seconds == 0 ? 1 : seconds);
    return true;
}

bool read_gpio_settings(MainVEK *w, int line)
{
    Ui_MainVEK *ui = w->form();
    const GpioWidgets g = gpio_widgets(ui, line);
    const QByteArray head = "GPIO" + g.number;

    Answer config(500);
    if (!config.ask(w, ("at$gpio" + g.number + " config?\r").constData()))
        return false;
    set_by_label(g.direction, config, (head + " = IN").constData());
    set_by_label(g.pull_up, config, ", pull up=ON");
    set_by_label(g.invert, config, ", inverting=ON");
    set_by_label(g.save_state, config, ", remembers the state=ON\r\n");
    set_by_label(g.trigger, config, "trigger = ON, impulse = OFF,");
    if (!read_pulse_length(config, g.pulse))
        return false;
    QByteArray input_text;
    QByteArray output_text;
    if (!read_function_text(config, "Set for input=", input_text)
        || !read_function_text(config, "Set for output=", output_text))
        return false;
    set_read_function(g.input_function, "0: not function for input", input_text);
    set_read_function(g.output_function, "0: not function for output", output_text);

    Answer choice(500);
    if (!choice.ask(w, ("at$gp" + g.number + " choice serv?\r").constData()))
        return false;
    if (!choice.contains((head + ": ").constData()))
        return false;
    g.choice_server->setCurrentIndex(0);
    int end = 0;
    if (choice.find("control server = ", &end)) {
        const char digit = choice.at(end);
        if (digit < '1' || digit > '4')
            return false;
        g.choice_server->setCurrentIndex(digit - '0');
    }

    Answer count(500);
    if (!count.ask(w, ("at$count" + g.number + " t?\r").constData()))
        return false;
    if (!count.find("min pulse width, ms = ", &end))
        return false;
    // Six characters at most, so that a sixth digit still reads as no number.
    const int width = digits_to_int(count.value(end, "\r", 6).constData());
    if (width < 10 || width > 1000)
        return false;
    g.count->setValue(width);

    if (!read_absence_time(w, g.number, g.active_channel))
        return false;

    Answer group(500);
    if (!group.ask(w, ("at$gpio" + g.number + " group?\r").constData()))
        return false;
    if (!group.contains((head + ": ").constData()) || !group.find("group number = ", &end))
        return false;
    const int number = leading_number(group.value(end, "\r"));
    if (number > 14)
        return false;
    g.phone_group->setCurrentIndex(number);
    return true;
}

// A value of an ADC answer up to the carriage return, as a number.
bool read_adc_value(const Answer &answer, const char *label, int *value)
{
    int end = 0;
    if (!answer.find(label, &end))
        return false;
    *value = decimal_number(answer.value(end, "\r"));
    return true;
}

} // namespace

// ---- COM port and Modbus ---------------------------------------------------

bool MainVEK::write_step_com()
{
    QByteArray commands[6];
    commands[0] = "at$com baud rate=" + device_bytes(ui->comboBox_baud_rate->currentText()) + "\r";
    commands[1] = "at$com data bits=" + device_bytes(ui->comboBox_data_bits->currentText()) + "\r";
    commands[2] = "at$com stop bits=" + device_bytes(ui->comboBox_stop_bits->currentText()) + "\r";

    static const char *const parity[] = {"none\r", "odd\r", "even\r"};
    int index = ui->comboBox_parity->currentIndex();
    if (index < 0 || index > 2) {
        ui->comboBox_parity->setCurrentIndex(0);
        index = 0;
    }
    commands[3] = QByteArray("at$com parity =") + parity[index];

    static const char *const flow[] = {"none\r", "rts/cts\r"};
    index = ui->comboBox_hfcontrol->currentIndex();
    if (index < 0 || index > 1) {
        ui->comboBox_hfcontrol->setCurrentIndex(0);
        index = 0;
    }
    commands[4] = QByteArray("at$com hard flow contr=") + flow[index];

    if (model_rs232) {
        // The levels of DCD, DSR, CTS and RI after power-up.
        QByteArray levels;
        for (const QCheckBox *box : {ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring})
            levels += box->isChecked() ? '1' : '0';
        commands[5] = "at$dcd dsr cts ri=" + levels + "\r";
    } else {
        index = ui->comboBox_duplex->currentIndex();
        if (index != 0 && index != 1) {
            ui->comboBox_duplex->setCurrentIndex(0);
            index = 0;
        }
        commands[5] = index == 0 ? "at$half duplex\r" : "at$full duplex\r";
    }

    for (const QByteArray &command : commands) {
        if (!confirmed(this, command, 1000))
            return false;
    }
    return true;
}

bool MainVEK::write_step_modbus()
{
    // A CSD-only device carries no Modbus traffic.
    if (ui->comboBox_work_mode->currentIndex() == 2)
        return true;
    // A device without Modbus does not confirm the mode; it is not an error.
    switch (ui->comboBox_modbus->currentIndex()) {
    case 0:
        confirmed(this, "at$modbus off\r", 1000);
        return true;
    case 2:
        confirmed(this, "at$modbus ascii\r", 1000);
        return true;
    case 1:
        if (!confirmed(this, "at$modbus rtu\r", 1000))
            return true;
        return confirmed(this, "at$modbus timeout=" + int_text(ui->spinBox_timeout_modbus->value()).toLatin1() + "\r",
                         1000);
    default:
        return true;
    }
}

bool MainVEK::read_com_settings()
{
    Answer answer(200);
    if (!answer.ask(this, "at$com?\r"))
        return false;

    static const char *const labels[] = {"Boad rate = ", "Data bits = ", "Stop bits = ", "Parity = ",
                                         "Hard flow control = "};
    QByteArray values[5];
    for (int i = 0; i < 5; ++i) {
        int end = 0;
        if (!answer.find(labels[i], &end))
            return false;
        values[i] = answer.value(end, "\r");
    }

    if (!model_rs232) {
        if (answer.contains("Half-duplex mode (485)\r\n"))
            ui->comboBox_duplex->setCurrentIndex(0);
        else if (answer.contains("Full-duplex mode (422)\r\n"))
            ui->comboBox_duplex->setCurrentIndex(1);
        else
            return false;
    }

    select_item_text(ui->comboBox_baud_rate, values[0]);
    select_item_text(ui->comboBox_data_bits, values[1]);
    select_item_text(ui->comboBox_stop_bits, values[2]);

    if (values[3] == "none")
        ui->comboBox_parity->setCurrentIndex(0);
    else if (values[3] == "odd")
        ui->comboBox_parity->setCurrentIndex(1);
    else if (values[3] == "even")
        ui->comboBox_parity->setCurrentIndex(2);

    if (values[4] == "none")
        ui->comboBox_hfcontrol->setCurrentIndex(0);
    else if (values[4] == "rts/cts")
        ui->comboBox_hfcontrol->setCurrentIndex(1);

    if (model_rs232) {
        Answer state(200);
        if (!state.ask(this, "at$com state?\r"))
            return false;
        if (!state.contains("Start state: "))
            return false;
        static const char *const signals_[] = {"DCD = ", "DSR = ", "CTS = ", "RI = "};
        QCheckBox *const boxes[] = {ui->checkBox_dcd, ui->checkBox_dsr, ui->checkBox_cts, ui->checkBox_ring};
        for (int i = 0; i < 4; ++i) {
            int end = 0;
            if (!state.find(signals_[i], &end))
                return false;
            boxes[i]->setChecked(state.at(end) == '1');
        }
    }
    return true;
}

bool MainVEK::read_modbus_settings()
{
    Answer answer(200);
    if (!answer.ask(this, "at$modbus?\r")) {
        // No Modbus on this device.
        ui->comboBox_modbus->setCurrentIndex(0);
        ui->label_timeout_modbus->setEnabled(false);
        ui->spinBox_timeout_modbus->setEnabled(false);
        return true;
    }

    ui->label_timeout_modbus->setEnabled(false);
    ui->spinBox_timeout_modbus->setEnabled(false);
    if (answer.contains("MODBUS: OFF\r\n")) {
        ui->comboBox_modbus->setCurrentIndex(0);
    } else if (answer.contains("MODBUS: RTU\r\n")) {
        ui->comboBox_modbus->setCurrentIndex(1);
        ui->label_timeout_modbus->setEnabled(true);
        ui->spinBox_timeout_modbus->setEnabled(true);
    } else if (answer.contains("MODBUS: ASCII\r\n")) {
        ui->comboBox_modbus->setCurrentIndex(2);
    } else {
        ui->comboBox_modbus->setCurrentIndex(0);
        return true;
    }

    int end = 0;
    if (!answer.find("MODBUS: timeout = ", &end))
        return false;
    // The value ends at its unit's blank; a line end ends it as well.
    ui->spinBox_timeout_modbus->setValue(decimal_number(answer.value(end, " \r\n")));
    return true;
}

// ---- GPIO and ADC -----------------------------------------------------------

bool MainVEK::write_step_gpio()
{
    const GpioWidgets g1 = gpio_widgets(ui, 1);
    const GpioWidgets g2 = gpio_widgets(ui, 2);
    const QByteArray line3 = "at$gpio3="
        + output_options(ui->comboBox_invert_gpio3, ui->comboBox_save_the_state_gpio3, ui->spinBox_pulse_sec_gpio3,
                         ui->comboBox_trigg_imp_gpio3)
        + "setting out=" + function_code(ui->comboBox_setting_for_output_gpio3) + "\r";

    for (const QByteArray &command : {gpio_line_command(g1), gpio_line_command(g2), line3}) {
        if (!confirmed(this, command, 3000))
            return false;
    }

    for (const GpioWidgets *g : {&g1, &g2}) {
        if (g->direction->currentIndex() != 0)
            continue;
        if (!confirmed(this, "at$gp" + g->number + " choice serv=" + int_text(g->choice_server->currentIndex()).toLatin1()
                           + "\r",
                       2000))
            return false;
    }

    if (!write_step_adc())
        return false;

    for (const GpioWidgets *g : {&g1, &g2}) {
        if (g->input_function->currentText().contains(QLatin1String("15:")) && g->direction->currentIndex() == 0
            && !confirmed(this, "at$count" + g->number + " t=" + device_bytes(g->count->text()) + "\r", 1000))
            return false;
    }

    // The form counts the data-absence time in seconds, the device in milliseconds.
    for (const GpioWidgets *g : {&g1, &g2}) {
        if (g->output_function->currentText().contains(QLatin1String("6:")) && g->direction->currentIndex() == 1
            && !confirmed(this, "at$gpio" + g->number + "=absence time=" + device_bytes(g->active_channel->text()) + "000\r",
                          1000))
            return false;
    }
    if (ui->comboBox_setting_for_output_gpio3->currentText().contains(QLatin1String("6:"))
        && !confirmed(this, "at$gpio3=absence time=" + device_bytes(ui->spinBox_active_channel_gpio3->text()) + "000\r",
                      1000))
        return false;

    // The SMS text may hold any letters: it travels as hex words.
    for (const GpioWidgets *g : {&g1, &g2}) {
        if (g->direction->currentIndex() != 0 || !g->input_function->currentText().startsWith(QLatin1String("10")))
            continue;
        QString hex;
        hex_words_text(g->sms_text->text(), hex);
        if (!confirmed(this, "at$sms=gpio" + g->number + "=" + hex.toLatin1() + "\r", 1000))
            return false;
        if (!confirmed(this, "at$gpio" + g->number + " group=" + int_text(g->phone_group->currentIndex()).toLatin1() + "\r",
                       1000))
            return false;
    }
    return true;
}

bool MainVEK::write_step_adc()
{
    // The ADC input is GPIO2 on the RS-232 models and GPIO1 on the RS-485 ones.
    const QComboBox *direction = model_rs232 ? ui->comboBox_directoin_gpio2 : ui->comboBox_directoin_gpio1;
    const QCheckBox *enable = model_rs232 ? ui->checkBox_ADC_enable_gpio2 : ui->checkBox_ADC_enable_gpio1;
    if (direction->currentIndex() != 0)
        return true;
    if (!enable->isChecked())
        return confirmed(this, "at$adc off\r", 2000);

    if (ui->radioButton_voltage->isChecked()) {
        if (!confirmed(this, "at$adc voltage\r", 2000)
            || !confirmed(this, "at$adc step mv=" + int_text(ui->spinBox_measurement_step_mv_adc->value()).toLatin1() + "\r",
                          2000))
            return false;
    }
    if (ui->radioButton_current->isChecked()) {
        if (!confirmed(this, "at$adc current\r", 2000)
            || !confirmed(this, "at$adc step ma=" + int_text(ui->spinBox_measurement_step_ma_adc->value()).toLatin1() + "\r",
                          2000))
            return false;
    }

    const QByteArray period = int_text(ui->spinBox_measurement_period_hh_adc->value()).toLatin1() + ":"
        + int_text(ui->spinBox_measurement_period_mm_adc->value()).toLatin1() + ":"
        + int_text(ui->spinBox_measurement_period_ss_adc->value()).toLatin1();
    if (!confirmed(this, "at$adc measur period=" + period + "\r", 2000))
        return false;

    // "Change state" sends on every change, not a number of measurements.
    const QByteArray number = ui->comboBox_send_to_server_adc->currentIndex() != 0
        ? int_text(ui->spinBox_send_period->value()).toLatin1()
        : QByteArray("0");
    return confirmed(this, "at$adc measur number=" + number + "\r", 2000);
}

bool MainVEK::read_gpio1_settings()
{
    return read_gpio_settings(this, 1);
}

bool MainVEK::read_gpio2_settings()
{
    return read_gpio_settings(this, 2);
}

bool MainVEK::read_gpio_sms_texts()
{
    ui->lineEdit_text_sms_gpio1->clear();
    ui->lineEdit_text_sms_gpio2->clear();

    Answer answer(300);
    if (!answer.ask(this, "at$sms gpio?\r"))
        return false;
    if (!answer.contains("SMS: "))
        return false;
    QLineEdit *const fields[] = {ui->lineEdit_text_sms_gpio1, ui->lineEdit_text_sms_gpio2};
    static const char *const labels[] = {"GPIO1=", "GPIO2="};
    for (int i = 0; i < 2; ++i) {
        int end = 0;
        if (!answer.find(labels[i], &end))
            return false;
        QString text;
        if (!decode_hex_text(answer.value(end, "\r").constData(), 0, text))
            return false;
        fields[i]->setText(text);
    }
    return true;
}

bool MainVEK::read_gpio3_settings()
{
    Answer config(500);
    if (!config.ask(this, "at$gpio3 config?\r"))
        return false;
    set_by_label(ui->comboBox_invert_gpio3, config, ", inverting=ON");
    set_by_label(ui->comboBox_save_the_state_gpio3, config, ", remembers the state=ON\r\n");
    set_by_label(ui->comboBox_trigg_imp_gpio3, config, "trigger = ON, impulse = OFF,");
    if (!read_pulse_length(config, ui->spinBox_pulse_sec_gpio3))
        return false;
    QByteArray output_text;
    if (!read_function_text(config, "Set for output=", output_text))
        return false;
    set_read_function(ui->comboBox_setting_for_output_gpio3, "0: not function for output", output_text);

    return read_absence_time(this, "3", ui->spinBox_active_channel_gpio3);
}

bool MainVEK::read_adc_settings()
{
    Answer set(500);
    if (!set.ask(this, "at$adc set?\r"))
        return false;
    if (!set.contains("ADC: "))
        return false;
    ui->checkBox_ADC_enable_gpio1->setChecked(false);
    ui->checkBox_ADC_enable_gpio2->setChecked(false);
    if (set.contains("current measurement\r\n")) {
        ui->checkBox_ADC_enable_gpio1->setChecked(true);
        ui->checkBox_ADC_enable_gpio2->setChecked(true);
        ui->radioButton_voltage->setChecked(false);
        ui->radioButton_current->setChecked(true);
    } else if (set.contains("voltage measurement\r\n")) {
        ui->checkBox_ADC_enable_gpio1->setChecked(true);
        ui->checkBox_ADC_enable_gpio2->setChecked(true);
        ui->radioButton_current->setChecked(false);
        ui->radioButton_voltage->setChecked(true);
    }

    Answer period(500);
    if (!period.ask(this, "at$adc measur period?\r"))
        return false;
    int end = 0;
    if (!period.find("measure period, hh:mm:ss = ", &end))
        return false;
    // hh:mm:ss; a missing colon leaves the rest of the period unknown.
    QSpinBox *const parts[] = {ui->spinBox_measurement_period_hh_adc, ui->spinBox_measurement_period_mm_adc,
                               ui->spinBox_measurement_period_ss_adc};
    const int limits[] = {99, 59, 59};
    int p = end;
    for (int i = 0; i < 3; ++i) {
        char stop = '\0';
        const QByteArray text = period.value(p, i < 2 ? ":\r" : "\r", -1, &stop);
        const int value = decimal_number(text);
        if (value > limits[i] || (i < 2 && stop != ':'))
            return false;
        parts[i]->setValue(value);
        p += text.size() + 1;
    }

    Answer step(500);
    if (!step.ask(this, "at$adc step?\r"))
        return false;
    int value = 0;
    if (!read_adc_value(step, "step, mV = ", &value))
        return false;
    ui->spinBox_measurement_step_mv_adc->setValue(value);
    if (!read_adc_value(step, "step, mA = ", &value))
        return false;
    ui->spinBox_measurement_step_ma_adc->setValue(value);

    Answer number(500);
    if (!number.ask(this, "at$adc measur number?\r"))
        return false;
    ui->comboBox_send_to_server_adc->setCurrentIndex(0);
    if (!read_adc_value(number, "send periodically, measurements number to send = ", &value))
        return true;
    ui->comboBox_send_to_server_adc->setCurrentIndex(1);
    if (value < 1 || value > 150)
        return false;
    ui->spinBox_send_period->setValue(value);
    return true;
}
