// Default settings of the form: the device's factory values, put into the
// widgets, which are the only store of the settings.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "app/defaultsettings.h"
#include "app/mainvek.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// Puts one value into its widget. Each change emits the widget's own signals,
// so the change tracking and the rules that listen to the widget run as the
// values arrive; a value equal to the current one emits nothing.
void apply_entry(QWidget *widget, const DefaultSettings::Entry &entry)
{
    using DefaultSettings::Entry;
    // The kind decides which field of the entry is read: number, text or time. Where a cast is
    // made and the widget is of another class, it gives null and the entry is passed over without
    // a message.
    switch (entry.kind) {
    case Entry::Checked:
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(entry.number != 0);
        break;
    case Entry::Index:
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(entry.number);
        break;
    case Entry::Text:
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(entry.text);
        break;
    case Entry::Value:
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(entry.number);
        break;
    case Entry::Time:
        if (auto *time = qobject_cast<QTimeEdit *>(widget))
            time->setTime(entry.time);
        break;
    case Entry::Page:
        if (auto *stack = qobject_cast<QStackedWidget *>(widget))
            stack->setCurrentIndex(entry.number);
        break;
    case Entry::Enabled:
        // Enabling belongs to QWidget itself, so this kind needs no cast and suits any widget.
        widget->setEnabled(entry.number != 0);
        break;
    // Call entries name a step instead of a widget value; apply_default_settings runs them itself
    // and doesn't pass them on.
    case Entry::Call:
        break;
    }
}

} // namespace

// Works through the table from first to last, with widget values and Call steps in one sequence,
// so a step finds the form as the entries before it left it. An entry whose widget name isn't
// found is skipped, and the result is true in every case.
bool MainVEK::apply_default_settings()
{
    QHash<QString, QWidget *> widgets;
    // The search covers all levels below the central widget. Unnamed widgets are left out, and of
    // two with the same name the first one found is used.
    for (QWidget *w : ui->centralWidget->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !widgets.contains(w->objectName()))
            widgets.insert(w->objectName(), w);
    }

    for (const DefaultSettings::Entry &entry : DefaultSettings::table()) {
        if (entry.kind != DefaultSettings::Entry::Call) {
            if (QWidget *w = widgets.value(entry.widget))
                apply_entry(w, entry);
            continue;
        }
        switch (DefaultSettings::Step(entry.number)) {
        case DefaultSettings::Step::OperatorDetailsSim1:
            show_operator_details(0, 1);
            break;
        case DefaultSettings::Step::OperatorDetailsSim2:
            show_operator_details(0, 2);
            break;
        case DefaultSettings::Step::GpioNames:
            default_gpio_names();
            break;
        case DefaultSettings::Step::GroupRows:
            set_default_group_rows();
            break;
        }
    }

    // Entries equal to the current value emitted no signal, so the slots that listen to those
    // widgets did not run. This call comes last, when the whole table is in place.
    apply_form_rules();
    return true;
}

// Bit c of a row's mask puts the row's number into group c + 1.
void MainVEK::set_default_group_rows()
{
    const QVector<int> &masks = DefaultSettings::groupRowMasks();
    // Stops at 14 rows or at the end of the list, whichever comes first; rows without a mask are
    // left untouched. A mask of 5 has bits 0 and 2 set, so its row goes into groups 1 and 3.
    for (int row = 0; row < 14 && row < masks.size(); ++row)
        set_group_row(row, masks.at(row));
}

void MainVEK::reset_credentials()
{
    ui->checkBox_service_mode_password->setChecked(true);
    ui->lineEdit_service_mode_password->clear();
    ui->checkBox_sim1->setChecked(true);
    ui->lineEdit_pin_code_sim1->clear();
    ui->checkBox_sim2->setChecked(true);
    ui->lineEdit_pin_code_sim2->clear();
    ui->radioButton_gprs_pas_const->setChecked(true);
    ui->lineEdit_gprs_password->clear();
    ui->radioButton_gprs_pas_fix->setChecked(false);
    ui->radioButton_gprs_pas_rendom->setChecked(false);
    ui->checkBox_no_change_sms_password->setChecked(true);
    ui->lineEdit_sms_password->clear();
}

void MainVEK::default_gpio_names()
{
    ui->lineEdit_text_sms_gpio1->setText(QStringLiteral("GPIO1"));
    ui->lineEdit_text_sms_gpio2->setText(QStringLiteral("GPIO2"));
}

void MainVEK::on_pushButton_default_1_clicked()
{
    apply_default_settings();
    warning->show_message(warning_class::page_status, tr("Set the default settings"));
    // Read only after the defaults are in, because slots that run on a changed value set this
    // flag. It is also true if the user had edited something before.
    if (settings_changed)
        ui->lineEdit_name_set_file->clear();
}
