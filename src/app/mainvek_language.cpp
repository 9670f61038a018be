// Language switching: loading the program's translation and Qt's own for the
// chosen language, and re-creating every translated text while keeping what
// the user entered.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTranslator>
#include <QVariant>
#include <QVector>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/warning_class.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"

namespace {

// Translation file of each entry of the language box, by index.
const char *translation_file(int index)
{
    switch (index) {
    case 0:
        return "VEK2_control_en";
    case 1:
        return "VEK2_control_ru";
    default:
        return nullptr;
    }
}

// Qt's own translation file of each entry: Qt's dialogs, their questions and
// standard buttons are in Qt's contexts, not in the program's. English is
// Qt's built-in language, so it has none.
const char *qt_translation_file(int index)
{
    return index == 1 ? "qtbase_ru" : nullptr;
}

// Makes the translator the one the application consults first. Taking it out
// before putting it back keeps it in the application's list only once, however
// often the language is switched.
void activate_translator(QTranslator *translator)
{
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
}

// The value a retranslation keeps, by the widget's class.
QVariant kept_value(const QWidget *widget)
{
    if (auto *box = qobject_cast<const QComboBox *>(widget))
        return box->currentIndex();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *time = qobject_cast<const QTimeEdit *>(widget))
        return time->time();
    if (auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked();
    return QVariant();
}

void restore_kept_value(QWidget *widget, const QVariant &value)
{
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        box->setCurrentIndex(value.toInt());
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(value.toString());
    } else if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        time->setTime(value.toTime());
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(value.toInt());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Unchecking the chosen button of an exclusive group does nothing; the
        // group follows the button that was checked.
        if (value.toBool() || !button->autoExclusive())
            button->setChecked(value.toBool());
    }
}

} // namespace

bool MainVEK::load_translations(int index)
{
    const char *file = translation_file(index);
    if (!file)
        return false;
    // Qt's translation of the language before is taken out, so that going
    // back to English, or to a language whose Qt file is missing, leaves
    // Qt's English texts rather than the last language's. A missing Qt file
    // is no error: the program's own texts switch all the same.
    QCoreApplication::removeTranslator(qt_translator);
    const char *qt_file = qt_translation_file(index);
    if (qt_file && qt_translator->load(QLatin1String(qt_file), qt_translations_dir))
        QCoreApplication::installTranslator(qt_translator);
    // A missing or unreadable file leaves the translator empty: English.
    // Installed after Qt's, the program's translation is consulted first.
    translator->load(QLatin1String(file), translations_dir);
    activate_translator(translator);
    return true;
}

void MainVEK::retranslateStrings()
{
    if (load_translations(ui->comboBox_language->currentIndex()))
        retranslate_texts(false);
}

void MainVEK::on_comboBox_language_activated(int index)
{
    if (translation_file(index)) {
        ui->comboBox_language->setCurrentIndex(index);
        language_box_style();
        load_translations(index);
        save_language();
        retranslate_texts(true);
    }
    ID_panel_on_off();
}

void MainVEK::retranslate_texts(bool reload_operators)
{
    // The values that the form's retranslation would lose: combo boxes whose
    // lists are refilled, line edits that are emptied or rewritten. The order
    // is the order of restoring, so that dependent rules see their inputs set.
    QWidget *const first[] = {
        ui->comboBox_operator_sim1, ui->comboBox_operator_sim2, ui->lineEdit_ip_server1, ui->lineEdit_ip_server2,
        ui->comboBox_baud_rate, ui->comboBox_data_bits, ui->comboBox_stop_bits, ui->comboBox_parity,
        ui->comboBox_hfcontrol, ui->lineEdit_phone_nb,
        ui->comboBox_directoin_gpio1, ui->comboBox_pull_up_gpio1, ui->comboBox_invert_gpio1,
        ui->comboBox_save_the_state_gpio1, ui->comboBox_trigg_imp_gpio1, ui->comboBox_setting_for_input_gpio1,
        ui->comboBox_setting_for_output_gpio1,
        ui->comboBox_directoin_gpio2, ui->comboBox_pull_up_gpio2, ui->comboBox_invert_gpio2,
        ui->comboBox_save_the_state_gpio2, ui->comboBox_trigg_imp_gpio2, ui->comboBox_setting_for_input_gpio2,
        ui->comboBox_setting_for_output_gpio2,
        ui->comboBox_invert_gpio3, ui->comboBox_save_the_state_gpio3, ui->comboBox_trigg_imp_gpio3,
        ui->comboBox_setting_for_output_gpio3,
        ui->comboBox_language, ui->lineEdit_software_name, ui->lineEdit_ip_server1_reserv, ui->lineEdit_ip_server3,
        ui->lineEdit_ip_server3_reserv, ui->lineEdit_ip_server4, ui->lineEdit_ip_server_ping_1,
        ui->lineEdit_ip_server_ping_2, ui->lineEdit_ip_server1_monitoring, ui->comboBox_work_mode,
        ui->lineEdit_correct_start_log, ui->lineEdit_servers_message, ui->lineEdit_gprs_password,
        ui->comboBox_net_band, ui->comboBox_phone_gpoup_reboot_module, ui->comboBox_phone_gpoup_gprs_error,
        ui->comboBox_connect_mode_remote_client, ui->lineEdit_remote_GPRS_password, ui->lineEdit_remote_GPRS_login,
        ui->lineEdit_ip_remote_client, ui->comboBox_modbus,
        ui->lineEdit_phone_nb_ring, ui->lineEdit_phone_nb_ring_server2, ui->lineEdit_phone_nb_ring_server3,
        ui->lineEdit_phone_nb_ring_server4,
        ui->lineEdit_phone_nb_csd1, ui->lineEdit_phone_nb_csd2, ui->lineEdit_phone_nb_csd3, ui->lineEdit_phone_nb_csd4,
        ui->lineEdit_phone_nb_2, ui->lineEdit_phone_nb_3, ui->lineEdit_phone_nb_4, ui->lineEdit_phone_nb_5,
        ui->lineEdit_phone_nb_6,
        ui->comboBox_phone_gpoup_csd, ui->comboBox_select_bearer_service_type, ui->lineEdit_sms_password,
        ui->lineEdit_name_device_out_sms_2,
        ui->comboBox_choice_server_gpio1, ui->comboBox_phone_gpoup_gpio1, ui->lineEdit_text_sms_gpio1,
        ui->lineEdit_count_gpio1, ui->comboBox_send_to_server_adc,
        ui->comboBox_choice_server_gpio2, ui->comboBox_phone_gpoup_gpio2, ui->lineEdit_text_sms_gpio2,
        ui->lineEdit_count_gpio2,
        ui->comboBox_time1_server1, ui->comboBox_time2_server1, ui->comboBox_time3_server1, ui->comboBox_time4_server1,
        ui->comboBox_time5_server1,
        ui->comboBox_time1_server2, ui->comboBox_time2_server2, ui->comboBox_time3_server2, ui->comboBox_time4_server2,
        ui->comboBox_time5_server2,
        ui->comboBox_time1_server3, ui->comboBox_time2_server3, ui->comboBox_time3_server3, ui->comboBox_time4_server3,
        ui->comboBox_time5_server3,
        ui->comboBox_time1_server4, ui->comboBox_time2_server4, ui->comboBox_time3_server4, ui->comboBox_time4_server4,
        ui->comboBox_time5_server4,
        ui->comboBox_phone_gpoup_ring_server1, ui->comboBox_phone_gpoup_ring_server1_wu,
        ui->comboBox_phone_gpoup_ring_server2, ui->comboBox_phone_gpoup_ring_server2_wu,
        ui->comboBox_phone_gpoup_ring_server3, ui->comboBox_phone_gpoup_ring_server3_wu,
        ui->comboBox_phone_gpoup_ring_server4, ui->comboBox_phone_gpoup_ring_server4_wu,
        ui->comboBox_choice_server_gpio1_for_server, ui->comboBox_choice_server_gpio2_for_server,
    };

    // Then every other widget whose value the settings file keeps, in the
    // order a load sets them (the names, the duplex and the IP-change group
    // among them), and the remaining lists and fields the form resets.
    QVector<QWidget *> kept(std::begin(first), std::end(first));
    auto keep = [&kept](QWidget *widget) {
        if (widget && !kept.contains(widget))
            kept.append(widget);
    };
    for (const settingsfile::Key &k : settingsfile::load_order()) {
        keep(settings_widget(k.load_first));
        keep(settings_widget(k.widget));
    }
    for (QComboBox *box : ui->refilledComboBoxes())
        keep(box);
    for (const QString &name : Ui_MainVEK::clearedLineEditNames())
        keep(findChild<QLineEdit *>(name));

    QVector<QVariant> values;
    values.reserve(kept.size());
    for (QWidget *widget : kept)
        values.append(kept_value(widget));
    const QVector<int> group_rows = [this] {
        QVector<int> rows;
        for (int row = 0; row < 14; ++row)
            rows.append(group_row_mask(row));
        return rows;
    }();

    ui->retranslateUi(this);
    // The form puts back the idle captions; a running terminal port, log or
    // self-test keeps the caption that stops it.
    if (ui->pushButton_com_connect->isChecked())
        ui->pushButton_com_connect->setText(tr("Disconnect"));
    if (ui->pushButton_start_log->isChecked())
        ui->pushButton_start_log->setText(tr("Stop log"));
    if (ui->pushButton_start_test->isChecked())
        ui->pushButton_start_test->setText(tr("Stop"));

    add_operator->retranslate_texts();
    password_enter->retranslate_texts();
    warning->retranslate_texts();

    fill_help_text();
    refresh_gpio_functions();
    fill_version_note();
    fill_company_text();
    fill_about_text();

    if (reload_operators)
        reload_operator_list();
    // A list read again may have fewer records: a choice that now names the
    // "add" entry or nothing falls back to "Without operator", so that the
    // switch never opens the new-operator dialog.
    for (QComboBox *box : {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2}) {
        const int at = kept.indexOf(box);
        const int index = values.at(at).toInt();
        if (index >= add_operator->operator_count || index >= box->count())
            values[at] = box->count() > 0 ? 0 : -1;
    }

    // Each value goes back through the widget's own setter, so a value that
    // differs from the one just left behind runs its change slots and rules.
    for (int i = 0; i < kept.size(); ++i) {
        if (kept_value(kept.at(i)) != values.at(i))
            restore_kept_value(kept.at(i), values.at(i));
    }
    for (int row = 0; row < group_rows.size(); ++row) {
        if (group_row_mask(row) != group_rows.at(row))
            set_group_row(row, group_rows.at(row));
    }
}
