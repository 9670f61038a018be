// GPIO and ADC form rules: the tab captions by model, the rules that follow a
// line's direction, the ADC line, the trigger and pulse widgets, the function
// lists of the function boxes with their sub-pages, and the coupling of the two
// boxes that choose the server for a GPIO event.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/devicemodels.h"
#include "app/gpiofunctions.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

namespace {

// Takes labels, boxes and buttons in one list, so that a field and its caption change state
// together. The pointers are used unchecked and must not be null.
void set_enabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

// Index of comboBox_work_mode that means server mode; the server choice rules compare against it.
constexpr int ServerMode = 1;

// The widgets of GPIO1 and GPIO2 that the rules treat alike.
struct GpioLine
{
    // Compared with model_rs232. GPIO1 holds false and GPIO2 true, so for either model exactly one
    // of the two lines is the ADC line.
    bool adc_on_rs232;   // the line carries the ADC input on the RS-232 models
    QComboBox *direction;
    // Page 0 is shown for an input, page 1 for an output.
    QStackedWidget *in_out;
    QCheckBox *adc_enable;
    QPushButton *adc_button;
    QComboBox *pull_up;
    QLabel *pull_up_label;
    QComboBox *invert;
    QLabel *invert_label;
    QComboBox *trigger;
    QSpinBox *pulse;
    QLabel *pulse_label;
    QComboBox *input_function;
    QStackedWidget *input_page;
};

// Collects pointers to widgets that stay owned by the form. Any number other than 1 yields GPIO2,
// so a caller with an unchecked number has to test it first. The values must stay in the order of
// the GpioLine fields, since they are assigned by position.
GpioLine gpio_line(Ui_MainVEK *ui, int line)
{
    if (line == 1)
        return {false,
                ui->comboBox_directoin_gpio1,
                ui->stackedWidget_gpio1,
                ui->checkBox_ADC_enable_gpio1,
                ui->pushButton_ADC_gpio1,
                ui->comboBox_pull_up_gpio1,
                ui->label_device_pull_up_gpio1,
                ui->comboBox_invert_gpio1,
                ui->label_device_invert_gpio1,
                ui->comboBox_trigg_imp_gpio1,
                ui->spinBox_pulse_sec_gpio1,
                ui->label_device_pulse_sec_gpio1,
                ui->comboBox_setting_for_input_gpio1,
                ui->stackedWidget_gpio1_setting_in};
    return {true,
            ui->comboBox_directoin_gpio2,
            ui->stackedWidget_gpio2,
            ui->checkBox_ADC_enable_gpio2,
            ui->pushButton_ADC_gpio2,
            ui->comboBox_pull_up_gpio2,
            ui->label_device_pull_up_gpio2,
            ui->comboBox_invert_gpio2,
            ui->label_device_invert_gpio2,
            ui->comboBox_trigg_imp_gpio2,
            ui->spinBox_pulse_sec_gpio2,
            ui->label_device_pulse_sec_gpio2,
            ui->comboBox_setting_for_input_gpio2,
            ui->stackedWidget_gpio2_setting_in};
}

// A line's direction: its in/out page, and on the ADC line the ADC box and
// button. An ADC input has no pull-up and no inversion.
void direction_rules(const GpioLine &g, bool rs232)
{
    // On an RS-232 model GPIO2 compares true with true and is the ADC line, while GPIO1 compares
    // false with true and is not. On the other models the results swap.
    const bool adc_line = g.adc_on_rs232 == rs232;
    const bool adc = g.adc_enable->isChecked();
    const bool out = g.direction->currentIndex() == 1;

    // The ADC tick matters only for an input on the ADC line. There a ticked box gives false and
    // disables pull-up and inversion; for an output, or on the other line, the result is true even
    // if the box is still ticked.
    const bool e = !out && adc_line ? !adc : true;
    set_enabled({g.pull_up, g.pull_up_label, g.invert, g.invert_label}, e);

    if (out) {
        g.in_out->setCurrentIndex(1);
        // This only ever enables the pulse widgets. With trigger index 0 they keep their state,
        // and disabling them is left to the trigger slot and the channel activity rule.
        if (g.trigger->currentIndex() != 0)
            set_enabled({g.pulse, g.pulse_label}, true);
    } else {
        g.in_out->setCurrentIndex(0);
        g.adc_button->setVisible(adc_line);
        g.adc_enable->setVisible(adc_line);
        // The ADC button can be pressed only while the box is ticked. On the other line both are
        // hidden, so the button's state is not touched.
        if (adc_line)
            g.adc_button->setEnabled(adc);
    }
}

// The output side of a line: function sub-page and the trigger/pulse widgets.
// Returns false for an empty function box.
bool output_function_rules(QComboBox *function, QStackedWidget *page, QComboBox *trigger, QLabel *trigger_label,
                           QSpinBox *pulse, QLabel *pulse_label)
{
    // Enabled first because an earlier channel activity function may have left these two disabled.
    // The pulse widgets are not re-enabled here; they wait for a trigger index other than 0.
    set_enabled({trigger, trigger_label}, true);
    page->setCurrentIndex(1);
    // The text is empty for a moment whenever the list is cleared for a rebuild. The rules then
    // stop with page 1 shown, and the caller leaves the server choice alone.
    const QString text = function->currentText();
    if (text.isEmpty())
        return false;
    if (GpioFunctions::isChannelActivity(text)) {
        // Activity in the channel is a trigger with a channel field.
        page->setCurrentIndex(0);
        // If the index really changes, the trigger box's own slot runs before the next line; with
        // index 0 it disables the pulse widgets as well, so both agree.
        trigger->setCurrentIndex(0);
        set_enabled({trigger, trigger_label, pulse, pulse_label}, false);
    }
    return true;
}

// Replaces the items of a box and selects the entry that corresponds to the earlier one. Signals
// are not blocked, so the box's slot can run several times on the way: on the cleared box, on the
// first item that filling selects, and on the restored index.
void refill(QComboBox *box, const QStringList &items)
{
    // Has to be read before clear(), which empties the current text.
    const QString previous = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(GpioFunctions::matchingIndex(items, previous));
}

} // namespace

// --- Rule operations ---------------------------------------------------------

void MainVEK::gpio_button_captions()
{
    // The captions depend on model_rs232, so this has to run again whenever that flag changes.
    ui->pushButton_gpio1->setText(DeviceModels::gpioButtonCaption(1, model_rs232));
    ui->pushButton_gpio2->setText(DeviceModels::gpioButtonCaption(2, model_rs232));
}

void MainVEK::gpio1_direction_rules()
{
    direction_rules(gpio_line(ui, 1), model_rs232);
}

void MainVEK::gpio2_direction_rules()
{
    direction_rules(gpio_line(ui, 2), model_rs232);
}

// Enables the ADC measurement fields from the current widget states, without changing any value.
// It serves whichever line carries the ADC on this model, as both share one set of fields.
void MainVEK::adc_rules()
{
    const QCheckBox *adc = model_rs232 ? ui->checkBox_ADC_enable_gpio2 : ui->checkBox_ADC_enable_gpio1;
    // With the ADC box unticked the fields simply keep the state they had.
    if (!adc->isChecked())
        return;
    // The mA step follows the current button and the mV step the voltage button, so where only one
    // button is checked, one step field is open at a time.
    set_enabled({ui->label_measurement_step_ma_adc, ui->spinBox_measurement_step_ma_adc},
                ui->radioButton_current->isChecked());
    set_enabled({ui->label_measurement_step_mv_adc, ui->spinBox_measurement_step_mv_adc},
                ui->radioButton_voltage->isChecked());
    // The measurement and send periods are open only for index 1 of the send box; any other index
    // disables the whole group.
    set_enabled({ui->label_measurement_period_adc, ui->spinBox_measurement_period_hh_adc,
                 ui->spinBox_measurement_period_mm_adc, ui->spinBox_measurement_period_ss_adc,
                 ui->label_to_point_meas_period_hh, ui->label_to_point_meas_period_mm, ui->label_send_period_adc,
                 ui->spinBox_send_period},
                ui->comboBox_send_to_server_adc->currentIndex() == 1);
}

// Rebuilds all function lists and re-runs the rules that depend on them. The input lists also
// depend on the model and on the ADC boxes, so those must be up to date before the call.
void MainVEK::refresh_gpio_functions()
{
    fill_output_functions();
    fill_input_functions(1);
    fill_input_functions(2);
}

// Rebuilds the output lists (after a language switch they come back in the new
// language) and keeps each line's function, matched by its number.
void MainVEK::fill_output_functions()
{
    const QStringList items = GpioFunctions::outputFunctions();
    QComboBox *const boxes[] = {ui->comboBox_setting_for_output_gpio1, ui->comboBox_setting_for_output_gpio2,
                                ui->comboBox_setting_for_output_gpio3};
    int index[3];
    // All three choices are looked up before any box is cleared, since clearing loses the text
    // they are matched by.
    for (int i = 0; i < 3; ++i)
        index[i] = GpioFunctions::matchingIndex(items, boxes[i]->currentText());
    for (QComboBox *box : boxes) {
        box->clear();
        box->addItems(items);
    }
    // Filling normally leaves item 0 selected. A line whose function is item 0 therefore gets no
    // change of index and no signal here.
    for (int i = 0; i < 3; ++i)
        boxes[i]->setCurrentIndex(index[i]);
    // Called directly, so that pages, trigger widgets and server choice are settled even for a
    // line whose restored index emitted nothing.
    output_function_rules_gpio1();
    output_function_rules_gpio2();
    output_function_rules_gpio3();
}

void MainVEK::fill_input_functions(int line)
{
    // Needed because gpio_line would treat any other number as GPIO2 and refill the wrong box.
    if (line != 1 && line != 2)
        return;
    const GpioLine g = gpio_line(ui, line);
    // A tick counts only on the line that carries the ADC for this model. On an RS-485 model GPIO1
    // compares false with false, so its tick selects the ADC list, while a tick on GPIO2 is
    // ignored.
    const bool adc_active = g.adc_on_rs232 == model_rs232 && g.adc_enable->isChecked();
    refill(g.input_function, GpioFunctions::inputFunctions(adc_active));
    // The page is set here as well as from the box's slot, so it fits the final text even if the
    // last step of the refill changed no index.
    if (line == 1)
        input_function_page_gpio1();
    else
        input_function_page_gpio2();
}

// Chooses the page by the function's text and not by its index, because the list is built
// according to the ADC state and the same index need not mean the same function. During a refill
// the text can be empty.
void MainVEK::input_function_page_gpio1()
{
    ui->stackedWidget_gpio1_setting_in->setCurrentIndex(
        GpioFunctions::inputFunctionPage(ui->comboBox_setting_for_input_gpio1->currentText()));
}

void MainVEK::input_function_page_gpio2()
{
    ui->stackedWidget_gpio2_setting_in->setCurrentIndex(
        GpioFunctions::inputFunctionPage(ui->comboBox_setting_for_input_gpio2->currentText()));
}

// After the line's own widgets, brings the server-mode box in line with the client-mode box. In
// server mode that change may call back into sync_gpio1_client_choice, which then finds both boxes
// agreeing and changes nothing.
void MainVEK::output_function_rules_gpio1()
{
    if (output_function_rules(ui->comboBox_setting_for_output_gpio1, ui->stackedWidget_gpio1_setting_out,
                              ui->comboBox_trigg_imp_gpio1, ui->label_device_trig_pulse_gpio1,
                              ui->spinBox_pulse_sec_gpio1, ui->label_device_pulse_sec_gpio1))
        sync_gpio1_server_choice(ui->comboBox_choice_server_gpio1->currentIndex());
}

void MainVEK::output_function_rules_gpio2()
{
    if (output_function_rules(ui->comboBox_setting_for_output_gpio2, ui->stackedWidget_gpio2_setting_out,
                              ui->comboBox_trigg_imp_gpio2, ui->label_device_trig_pulse_gpio2,
                              ui->spinBox_pulse_sec_gpio2, ui->label_device_pulse_sec_gpio2))
        sync_gpio2_server_choice(ui->comboBox_choice_server_gpio2->currentIndex());
}

// The result is ignored, as there is no server choice to bring in line for GPIO3.
void MainVEK::output_function_rules_gpio3()
{
    output_function_rules(ui->comboBox_setting_for_output_gpio3, ui->stackedWidget_gpio3_setting_out,
                          ui->comboBox_trigg_imp_gpio3, ui->label_device_trig_pulse_gpio3,
                          ui->spinBox_pulse_sec_gpio3, ui->label_device_pulse_sec_gpio3);
}

// The client-mode box names one of four servers; in server mode the only
// choice is the maker's uFN Brindoval server. The two boxes follow each other.
void MainVEK::sync_gpio1_server_choice(int index)
{
    // Only zero or non-zero survives: client index 0 gives 0, while 1, 2 and 3 all give 1.
    ui->comboBox_choice_server_gpio1_for_server->setCurrentIndex(index != 0 ? 1 : 0);
}

void MainVEK::sync_gpio2_server_choice(int index)
{
    ui->comboBox_choice_server_gpio2_for_server->setCurrentIndex(index != 0 ? 1 : 0);
}

// The reverse direction cannot tell which non-zero client entry is meant, so it keeps one that is
// already chosen. With the client box at 3, index 1 leaves it at 3 and index 0 sets it to 0; from
// 0, index 1 moves it to 1.
void MainVEK::sync_gpio1_client_choice(int index)
{
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        return;
    QComboBox *client = ui->comboBox_choice_server_gpio1;
    if (index == 0)
        client->setCurrentIndex(0);
    else if (client->currentIndex() == 0)
        client->setCurrentIndex(1);
}

void MainVEK::sync_gpio2_client_choice(int index)
{
    // The mode is tested here as well as in the slot, so a direct call in client mode cannot
    // overwrite the client choice.
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        return;
    QComboBox *client = ui->comboBox_choice_server_gpio2;
    if (index == 0)
        client->setCurrentIndex(0);
    else if (client->currentIndex() == 0)
        client->setCurrentIndex(1);
}

// --- Rule slots --------------------------------------------------------------

void MainVEK::on_comboBox_directoin_gpio1_currentIndexChanged(int)
{
    // This signal also comes when code changes the index, for example while defaults are loaded,
    // so the flag does not prove an edit by the user.
    settings_changed = true;
    gpio1_direction_rules();
    adc_rules();
    // Goes beyond this line: the output rules of all three lines run again, and both input lists
    // are rebuilt.
    refresh_gpio_functions();
}

void MainVEK::on_comboBox_directoin_gpio2_currentIndexChanged(int)
{
    settings_changed = true;
    gpio2_direction_rules();
    adc_rules();
    refresh_gpio_functions();
}

// GPIO1's ADC box counts only on the RS-485 models, GPIO2's only on the RS-232 ones.
void MainVEK::on_checkBox_ADC_enable_gpio1_clicked(bool checked)
{
    // The clicked signal comes from the user's click and not from setChecked(). A tick set by code
    // does not pass through here; direction_rules applies it to the widgets instead.
    settings_changed = true;
    if (model_rs232)
        return;
    ui->pushButton_ADC_gpio1->setEnabled(checked);
    // Same effect as direction_rules has on an input of the ADC line, but applied at once from the
    // new tick.
    set_enabled({ui->comboBox_pull_up_gpio1, ui->label_device_pull_up_gpio1, ui->comboBox_invert_gpio1,
                 ui->label_device_invert_gpio1},
                !checked);
    // The available input functions differ with the ADC on or off, so the list has to follow the
    // tick.
    fill_input_functions(1);
}

void MainVEK::on_checkBox_ADC_enable_gpio2_clicked(bool checked)
{
    settings_changed = true;
    // The mirror of the GPIO1 test: on the other models the tick is recorded as a change but moves
    // no other widget.
    if (!model_rs232)
        return;
    ui->pushButton_ADC_gpio2->setEnabled(checked);
    set_enabled({ui->comboBox_pull_up_gpio2, ui->label_device_pull_up_gpio2, ui->comboBox_invert_gpio2,
                 ui->label_device_invert_gpio2},
                !checked);
    fill_input_functions(2);
}

void MainVEK::on_radioButton_current_clicked()
{
    settings_changed = true;
    // Both step fields are worked out again, so the one belonging to the button just released is
    // closed too.
    adc_rules();
}

void MainVEK::on_radioButton_voltage_clicked()
{
    settings_changed = true;
    adc_rules();
}

void MainVEK::on_comboBox_send_to_server_adc_currentIndexChanged(int)
{
    settings_changed = true;
    adc_rules();
}

// Also runs while fill_input_functions rebuilds the list, not only when the user picks an entry.
void MainVEK::on_comboBox_setting_for_input_gpio1_currentIndexChanged(int)
{
    settings_changed = true;
    input_function_page_gpio1();
}

void MainVEK::on_comboBox_setting_for_input_gpio2_currentIndexChanged(int)
{
    settings_changed = true;
    input_function_page_gpio2();
}

void MainVEK::on_comboBox_setting_for_output_gpio1_currentIndexChanged(int)
{
    settings_changed = true;
    // During a rebuild this can run on an empty box; the shared rules then return early and the
    // server choice stays as it is.
    output_function_rules_gpio1();
}

void MainVEK::on_comboBox_setting_for_output_gpio2_currentIndexChanged(int)
{
    settings_changed = true;
    output_function_rules_gpio2();
}

void MainVEK::on_comboBox_setting_for_output_gpio3_currentIndexChanged(int)
{
    settings_changed = true;
    output_function_rules_gpio3();
}

// A pulse length exists only for an output in pulse mode.
void MainVEK::on_comboBox_trigg_imp_gpio1_currentIndexChanged(int index)
{
    settings_changed = true;
    // Both conditions are needed: direction 1 with trigger 1 opens the pulse length, while
    // direction 0 or trigger 0 closes it.
    set_enabled({ui->spinBox_pulse_sec_gpio1, ui->label_device_pulse_sec_gpio1},
                ui->comboBox_directoin_gpio1->currentIndex() != 0 && index != 0);
}

void MainVEK::on_comboBox_trigg_imp_gpio2_currentIndexChanged(int index)
{
    settings_changed = true;
    set_enabled({ui->spinBox_pulse_sec_gpio2, ui->label_device_pulse_sec_gpio2},
                ui->comboBox_directoin_gpio2->currentIndex() != 0 && index != 0);
}

// GPIO3 is always an output.
void MainVEK::on_comboBox_trigg_imp_gpio3_currentIndexChanged(int index)
{
    settings_changed = true;
    set_enabled({ui->spinBox_pulse_sec_gpio3, ui->label_device_pulse_sec_gpio3}, index != 0);
}

void MainVEK::on_comboBox_choice_server_gpio1_currentIndexChanged(int index)
{
    settings_changed = true;
    // The work mode decides which box leads. In client mode, picking entry 3 here sets the other
    // box to 1; that box's slot then sees client mode and stops, so the change does not come back.
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        sync_gpio1_server_choice(index);
}

void MainVEK::on_comboBox_choice_server_gpio2_currentIndexChanged(int index)
{
    settings_changed = true;
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        sync_gpio2_server_choice(index);
}

void MainVEK::on_comboBox_choice_server_gpio1_for_server_currentIndexChanged(int index)
{
    settings_changed = true;
    // In server mode this box leads. The client box it changes runs its own slot, which sees
    // server mode and sends nothing back.
    if (ui->comboBox_work_mode->currentIndex() == ServerMode)
        sync_gpio1_client_choice(index);
}

void MainVEK::on_comboBox_choice_server_gpio2_for_server_currentIndexChanged(int index)
{
    settings_changed = true;
    // In client mode a change here only marks the settings as changed, as the value merely follows
    // the client box.
    if (ui->comboBox_work_mode->currentIndex() == ServerMode)
        sync_gpio2_client_choice(index);
}
