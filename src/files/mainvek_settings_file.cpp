// The settings file: the save and open procedures with their buttons, the
// writer and the reader of the key tables, the model check and the autoload of
// the last file at start-up.
#include "app/mainvek.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>

#include "app/appinfo.h"
#include "dialogs/activationwait.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/file_dialog.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "files/commandfile.h"
#include "files/filenames.h"
#include "files/inifile.h"
#include "files/regularfile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"

using inifile::IniFile;
using settingsfile::After;
using settingsfile::Key;
using settingsfile::Kind;
using settingsfile::When;

namespace {

const char kDefaultModel[] = "VEK2-232";

bool is_checked(QWidget *widget)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    return button && button->isChecked();
}

void phone_placeholder(QWidget *widget, bool empty_too)
{
    auto *line = qobject_cast<QLineEdit *>(widget);
    if (!line)
        return;
    if (line->text() == QLatin1String("no nb") || (empty_too && line->text().isEmpty()))
        line->setText(QStringLiteral("+"));
}

void load_sim_profile(MainVEK &w, const IniFile &file, int sim);

// The values of a file that are not applied: the keys whose text would break
// a line, and the texts their fields had before the load.
struct KeptValues
{
    QSet<QString> keys;
    QHash<QString, QString> texts; // by widget name
};

// Finds the text keys of the file whose value holds CR, LF or NUL, and keeps
// the present text of their fields. The form does not change.
KeptValues values_to_keep(MainVEK &w, const IniFile &file)
{
    KeptValues kept;
    for (const Key &k : settingsfile::load_order()) {
        if (k.kind != Kind::ByClass && k.kind != Kind::GprsPassword)
            continue;
        auto *line = qobject_cast<QLineEdit *>(w.settings_widget(k.widget));
        if (!line || !settingsfile::breaks_lines(settingsfile::to_text(file.value(k.key))))
            continue;
        kept.keys << k.key;
        kept.texts.insert(k.widget, line->text());
        if (auto *first = qobject_cast<QLineEdit *>(w.settings_widget(k.load_first)))
            kept.texts.insert(k.load_first, first->text());
    }
    return kept;
}

void write_settings_key(MainVEK &w, QSettings &file, const Key &k)
{
    if (k.when == When::UnlessChecked && is_checked(w.settings_widget(k.condition)))
        return;
    if (k.when == When::Rs232Only && !w.model_rs232)
        return;

    switch (k.kind) {
    case Kind::SimProfile: {
        auto *combo = qobject_cast<QComboBox *>(w.settings_widget(k.widget));
        const int index = combo ? combo->currentIndex() : -1;
        QString apn, password, user;
        if (index >= 0 && index < w.add_operator->operator_count) {
            apn = w.add_operator->buf_operator[index].apn;
            password = w.add_operator->buf_operator[index].password;
            user = w.add_operator->buf_operator[index].user;
        }
        file.setValue(settingsfile::sim_apn_key(k.sim), apn);
        file.setValue(settingsfile::sim_password_key(k.sim), password);
        file.setValue(settingsfile::sim_user_key(k.sim), user);
        return;
    }
    case Kind::FunctionCombo: {
        auto *combo = qobject_cast<QComboBox *>(w.settings_widget(k.widget));
        QString prefix;
        int number = 0;
        w.parse_function_prefix(combo ? combo->currentText() : QString(), prefix, number);
        file.setValue(k.key, settingsfile::encode(combo));
        file.setValue(k.key + QStringLiteral("_text"), prefix);
        return;
    }
    case Kind::GroupRow: {
        QVector<bool> row(14, false);
        for (int j = 0; j < 14; ++j)
            row[j] = w.group_check[k.row][j] && w.group_check[k.row][j]->isChecked();
        file.setValue(k.key, settingsfile::group_mask(row));
        return;
    }
    case Kind::AdcEnable:
        file.setValue(k.key, settingsfile::encode(w.settings_widget(w.model_rs232 ? k.widget : k.load_first)));
        return;
    default:
        file.setValue(k.key, settingsfile::encode(w.settings_widget(k.widget)));
        return;
    }
}

void read_settings_key(MainVEK &w, const IniFile &file, const Key &k, const KeptValues &kept)
{
    QWidget *widget = w.settings_widget(k.widget);
    // A refused value gives way to the field's text from before the load.
    const bool keep = kept.keys.contains(k.key);
    const QVariant stored = keep ? QVariant(kept.texts.value(k.widget)) : file.value(k.key);
    switch (k.kind) {
    case Kind::NotRead:
        return;
    case Kind::CounterZero:
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(0);
        return;
    case Kind::SimProfile:
        load_sim_profile(w, file, k.sim);
        return;
    case Kind::GprsPassword:
        // A password saved in "Random" mode is not restored: a new one is made.
        w.random_gprs_password();
        if (!w.ui->radioButton_gprs_pas_rendom->isChecked())
            settingsfile::decode(widget, stored);
        w.gprs_password_mode_rules();
        return;
    case Kind::FunctionCombo: {
        auto *combo = qobject_cast<QComboBox *>(widget);
        if (!combo)
            return;
        // The stored index only tells whether a function is chosen; the
        // "_text" key carries the function's number.
        if (settingsfile::to_int(file.value(k.key)) == 0) {
            combo->setCurrentIndex(0);
            return;
        }
        combo->clear();
        combo->addItem(k.key.contains(QLatin1String("_input_")) ? MainVEK::tr("0: not function for input")
                                                                  : MainVEK::tr("0: not function for output"));
        combo->addItem(settingsfile::to_text(file.value(k.key + QStringLiteral("_text"))));
        combo->setCurrentIndex(1);
        return;
    }
    case Kind::GroupRow: {
        const QVector<bool> row = settingsfile::group_bits(settingsfile::to_int(file.value(k.key)));
        for (int j = 0; j < 14; ++j)
            if (w.group_check[k.row][j])
                w.group_check[k.row][j]->setChecked(row[j]);
        return;
    }
    default:
        break;
    }

    const QVariant value = file.contains(k.key) || k.missing_value == settingsfile::kNoMissingValue
                               ? stored
                               : QVariant(k.missing_value);
    if (!k.load_first.isEmpty())
        settingsfile::decode(w.settings_widget(k.load_first), keep ? QVariant(kept.texts.value(k.load_first)) : value);
    settingsfile::decode(widget, value);
    if (keep)
        return;

    switch (k.after) {
    case After::NoNbToPlus:
        phone_placeholder(widget, false);
        break;
    case After::NoNbOrEmptyToPlus:
        phone_placeholder(widget, true);
        break;
    case After::EnableMonitoringGroup:
        w.ui->groupBox_uFN_brindoval_monitoring->setEnabled(is_checked(widget));
        break;
    case After::EnableRemoteLogin:
        if (is_checked(widget))
            w.ui->lineEdit_remote_GPRS_login->setEnabled(true);
        break;
    case After::Nothing:
        break;
    }
}

void load_sim_profile(MainVEK &w, const IniFile &file, int sim)
{
    QString &apn = sim == 1 ? w.sim1_apn : w.sim2_apn;
    QString &password = sim == 1 ? w.sim1_password : w.sim2_password;
    QString &login = sim == 1 ? w.sim1_login : w.sim2_login;
    QString &operator_name = sim == 1 ? w.sim1_operator : w.sim2_operator;
    QComboBox *combo = sim == 1 ? w.ui->comboBox_operator_sim1 : w.ui->comboBox_operator_sim2;

    apn.clear();
    password.clear();
    login.clear();
    apn = settingsfile::to_text(file.value(settingsfile::sim_apn_key(sim)));
    password = settingsfile::to_text(file.value(settingsfile::sim_password_key(sim)));
    login = settingsfile::to_text(file.value(settingsfile::sim_user_key(sim)));

    for (int i = 0; i < w.add_operator->operator_count; ++i) {
        const auto &record = w.add_operator->buf_operator[i];
        if (record.apn == apn && record.password == password && record.user == login) {
            operator_name = record.name;
            combo->setCurrentIndex(i);
            w.show_operator_details(i, static_cast<char>(sim));
            return;
        }
    }

    // A profile that no record holds: offer to add it as a new operator.
    w.add_operator->pending_index = w.add_operator->operator_count;
    if (sim == 1)
        w.add_operator->asked_sim1 = true;
    else
        w.add_operator->asked_sim2 = true;
    w.add_operator->ask_add_operator(password, login, apn);
    w.show_operator_details(combo->currentIndex(), static_cast<char>(sim));
}

// Whether a file is loaded at all: one with a refused value is not loaded in
// part, and one too large to read holds nothing that could be.
bool may_load(const IniFile &file)
{
    return file.state() != IniFile::TooLarge && file.refused().isEmpty();
}

} // namespace

QWidget *MainVEK::settings_widget(const QString &name) const
{
    return name.isEmpty() ? nullptr : findChild<QWidget *>(name);
}

QString MainVEK::choose_file(bool saving, const QString &start_path, const QString &filter, const QString &suffix,
                             bool appending)
{
    const QString chosen = file_dialog
                               ? file_dialog(saving, start_path, filter)
                               : filedialog::choose(this, saving, tr("Open file"), start_path, filter, suffix, !appending);
    if (!saving || chosen.isEmpty())
        return chosen;
    // The dialog has asked about replacing the file it returned. A dialog
    // that did not know the suffix returned another name than the one
    // written: the question is asked here then.
    const QString name = filenames::with_suffix(chosen, suffix);
    if (!appending && name != chosen && QFileInfo::exists(name)) {
        QMessageBox question(QMessageBox::Warning, tr("Open file"),
                             tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(name).fileName()),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        if (run_modal(question) != QMessageBox::Yes)
            return QString();
    }
    return name;
}

QString MainVEK::settings_save_start_path() const
{
    QString proposed = ui->comboBox_device_name->currentText();
    if (!ui->lineEdit_software_name->text().isEmpty())
        proposed += QStringLiteral("-") + ui->lineEdit_software_name->text();
    if (file_name_setting.isEmpty())
        return proposed;
    return settingsfile::folder_part(file_name_setting) + proposed + QStringLiteral(".vek");
}

void MainVEK::save_to_file_menu()
{
    if (!validate_settings()) {
        set_link_buttons(true);
        return;
    }
    // Without its extension the file would not be listed by the next dialog.
    const QString name = choose_file(true, settings_save_start_path(), tr("vek_set") + QStringLiteral(" (*.vek);;"),
                                     QStringLiteral("vek"));
    if (name.isEmpty())
        return;
    save_settings_to(name);
}

void MainVEK::save_settings_to(const QString &path)
{
    // The command file lies beside the settings file. Both are replaced whole
    // or not at all: the command file is made ready first and takes its place
    // only after the settings file was written, so that a failed save leaves
    // the old pair as it was.
    const QString command_path = path + QStringLiteral("2");
    // A FIFO, a device or a folder is not replaced by a settings file (and a
    // FIFO would keep the reading of its keys waiting for good): refused
    // before anything is opened.
    for (const QString &target : {path, command_path}) {
        if (regularfile::is_special(target)) {
            warn_about(tr("Could not write the file:"), {target});
            return;
        }
    }
    QStringList sections;
    if (!build_command_file(sections)) {
        QStringList fields;
        for (const QString &name : command_file_refused)
            fields << settings_field_caption(name);
        warn_about(tr("Not saved. The device cannot take the value of:"), fields);
        return;
    }
    // The file to be replaced is read once, here: the save keeps the keys it
    // holds that the save does not write. A file that is there but cannot be
    // read would lose them unseen (a PIN kept under "Do not change" among
    // them), so the engineer decides first.
    const IniFile old(path);
    if (old.unreadable()) {
        warning->show_message(warning_class::page_question,
                              tr("This file cannot be read. Replace it and lose what it holds?"), {path});
        if (!warning->confirmed)
            return;
    }
    QSaveFile command_file(command_path);
    if (!settingsfile::write_whole(command_file, command_file_bytes(sections))) {
        warn_about(tr("Could not write the file:"), {command_path});
        return;
    }

    const QString previous = file_name_setting;
    file_name_setting = path;
    QString failed;
    if (!write_settings_file(old)) {
        failed = path;
        command_file.cancelWriting();
    } else if (!command_file.commit()) {
        failed = command_path;
    }
    progress_bar->stop();
    if (!failed.isEmpty()) {
        // The current file stays the one shown.
        file_name_setting = previous;
        warn_about(tr("Could not write the file:"), {failed});
        return;
    }
    show_settings_file_name();
    file_ini_paths(QStringLiteral("fileNameSetting"), path);
}

void MainVEK::read_from_file_menu()
{
    const QString name = choose_file(false, file_name_setting, tr("vek_set") + QStringLiteral(" (*.vek);;"));
    if (name.isEmpty())
        return;
    open_settings_from(name);
}

void MainVEK::open_settings_from(const QString &path)
{
    // One reading of the file decides whether it loads and gives its values.
    const IniFile file(path);
    if (!settings_file_loadable(file, false))
        return;
    file_name_setting = path;
    load_settings(file);
    show_settings_file_name();
    file_ini_paths(QStringLiteral("fileNameSetting"), path);
    progress_bar->stop();
}

void MainVEK::on_pushButton_save_to_file_clicked()
{
    save_to_file_menu();
}

void MainVEK::on_pushButton_save_1_clicked()
{
    save_to_file_menu();
}

void MainVEK::on_pushButton_save_other_clicked()
{
    save_to_file_menu();
    ID_panel_on_off();
}

void MainVEK::on_pushButton_open_file_clicked()
{
    read_from_file_menu();
}

void MainVEK::on_pushButton_open_1_clicked()
{
    read_from_file_menu();
}

void MainVEK::on_pushButton_open_other_clicked()
{
    read_from_file_menu();
    ID_panel_on_off();
}

bool MainVEK::write_settings_file()
{
    return write_settings_file(IniFile(file_name_setting));
}

bool MainVEK::write_settings_file(const IniFile &old)
{
    // The keys are composed in a draft beside the file, so that a save needs
    // nothing but the file's own folder, and only a draft that reads back
    // complete takes the file's place, whole: a failed save leaves the old file
    // as it was. The container is never opened for writing on the file's own
    // path: it keeps what it was given for a path in memory, after a failed
    // write too, and a later open of that path would show values that are not
    // on disk.
    progress_bar->start(8, tr("Saving the file"));
    const QString target = file_name_setting;
    // The keys of an existing settings file that this save does not write
    // keep their values (a credential under "Do not change" among them):
    // every key that the file gives, also when another of its values was
    // refused, which is not carried over. Any other old content plays no part
    // in the save.
    const bool keep_old = old.state() == IniFile::Read && settingsfile::holds_settings_keys(old.keys());
    QByteArray bytes;
    const bool composed = settingsfile::ini_bytes(
        QFileInfo(target).absolutePath(),
        [&](QSettings &file) {
            if (keep_old)
                for (const QString &key : old.keys())
                    file.setValue(key, old.value(key));
            write_settings_draft(file);
        },
        &bytes);
    return composed && settingsfile::replace_file(target, bytes);
}

void MainVEK::write_settings_draft(QSettings &file)
{
    // Information for the reader's eye; only the model is read again.
    file.setValue(QStringLiteral("control_version"), QString::fromLatin1(AppInfo::kVersion));
    file.setValue(QStringLiteral("comboBox_device_name"), ui->comboBox_device_name->currentText());
    file.setValue(QStringLiteral("Hardware_name"), ui->lineEdit_hardware_name->text());
    file.setValue(QStringLiteral("lineEdit_software_name"), ui->lineEdit_software_name->text());
    file.setValue(QStringLiteral("hh_current"), ui->timeEdit_hh_current_main->text());
    file.setValue(QStringLiteral("mm_current"), ui->timeEdit_mm_current_main->text());
    file.setValue(QStringLiteral("Date_current"), ui->dateEdit_current_main->text());
    file.setValue(QStringLiteral("IMEI"), ui->lineEdit_IMEI->text());
    file.setValue(QStringLiteral("GPRS_login"), ui->lineEdit_gprs_login->text());

    const QMap<QString, int> marks = settingsfile::progress_marks(true);
    for (const Key &k : settingsfile::save_order()) {
        write_settings_key(*this, file, k);
        const auto mark = marks.constFind(k.key);
        if (mark != marks.constEnd())
            progress_bar->set_value(mark.value());
    }
}

void MainVEK::read_settings_file()
{
    load_settings(IniFile(file_name_setting));
}

void MainVEK::load_settings(const IniFile &file)
{
    // The callers have refused such a file already: it is not loaded in part.
    if (!may_load(file))
        return;
    progress_bar->start(8, tr("Reading the file"));

    const KeptValues kept = values_to_keep(*this, file);
    check_settings_file_model(file);
    apply_default_settings();

    const QMap<QString, int> marks = settingsfile::progress_marks(false);
    QStringList kept_fields;
    for (const Key &k : settingsfile::load_order()) {
        read_settings_key(*this, file, k, kept);
        if (kept.keys.contains(k.key))
            kept_fields << settings_field_caption(k.widget);
        const auto mark = marks.constFind(k.key);
        if (mark != marks.constEnd())
            progress_bar->set_value(mark.value());
    }

    apply_form_rules();
    if (!kept_fields.isEmpty())
        warn_about(tr("Line breaks in the file. These fields kept their value:"), kept_fields);
}

void MainVEK::check_settings_file_model()
{
    check_settings_file_model(IniFile(file_name_setting));
}

void MainVEK::check_settings_file_model(const IniFile &file)
{
    // A file that is not loaded holds no model: the default is taken.
    QString model;
    if (may_load(file))
        model = settingsfile::to_text(file.value(QStringLiteral("comboBox_device_name")));
    if (model.isEmpty())
        model = QString::fromLatin1(kDefaultModel);

    if (!connected()) {
        // No device to respect: load the file for the model it was saved for.
        select_device_model(model);
    } else if (model != ui->comboBox_device_name->currentText()) {
        warning->show_message(0, tr("Loading file for<br>") + model.toHtmlEscaped() + tr("<br>Check the settings!"));
    }
}

void MainVEK::load_last_settings_file()
{
    const IniFile ini(QDir::current().absoluteFilePath(QStringLiteral("file.ini")));
    if (ini.state() != IniFile::Read)
        return;
    // A value of file.ini that is refused counts as missing: a damaged file
    // must not stop the program from starting.
    file_name_setting = settingsfile::to_text(ini.value(QStringLiteral("fileNameSetting")));
    if (file_name_setting.isEmpty())
        return;
    // A file that is gone loads nothing, and the dialogs still start from it;
    // nor does a file that holds no settings or a refused value (it is not
    // tried again and again at every start).
    const IniFile settings(file_name_setting);
    if (!settings_file_loadable(settings, true))
        return;
    show_settings_file_name();
    load_settings(settings);
    progress_bar->stop();
}

bool MainVEK::settings_file_loadable(const IniFile &file, bool quiet)
{
    auto refuse = [&](const QString &text) {
        if (!quiet)
            warn_about(text, {file.path()});
        return false;
    };
    switch (file.state()) {
    case IniFile::Missing:
    case IniFile::Unreadable:
        return refuse(tr("Could not read the file:"));
    case IniFile::TooLarge:
        return refuse(tr("This is not a settings file:"));
    case IniFile::Read:
        break;
    }
    // A value that Qt would make into an object through QDataStream, and that
    // is no time, is refused by the reader. Such a file counts as unreadable
    // rather than as "not a settings file": it may well be one of ours with a
    // damaged value.
    if (!file.refused().isEmpty())
        return refuse(tr("Could not read the file:"));
    // Engineers edit these files by hand, and lines that are no "key=value"
    // (a "#" comment, a note, a broken section header) play no part: a file
    // loads when it holds a key of the program; one that holds none is
    // refused.
    if (!settingsfile::holds_settings_keys(file.keys()))
        return refuse(tr("This is not a settings file:"));
    return true;
}

namespace {

// The visible caption of a label, check box, radio button or group box, as
// plain text on one line without its closing colon.
QString caption_of(const QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(widget))
        text = group->title();
    if (Qt::mightBeRichText(text))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

} // namespace

QString MainVEK::settings_field_caption(const QString &name) const
{
    QWidget *field = settings_widget(name);
    if (!field || !field->parentWidget())
        return name;
    // The form puts a field's caption on its left, on the same line; failing
    // that, the caption of the box around it.
    const QRect at = field->geometry();
    QString caption;
    int nearest = -1;
    for (QObject *child : field->parentWidget()->children()) {
        auto *other = qobject_cast<QWidget *>(child);
        if (!other || other == field || !(qobject_cast<QLabel *>(other) || qobject_cast<QAbstractButton *>(other)))
            continue;
        const QRect r = other->geometry();
        const QString text = caption_of(other);
        if (text.isEmpty() || r.right() > at.left() || r.bottom() < at.top() || r.top() > at.bottom())
            continue;
        if (r.right() > nearest) {
            nearest = r.right();
            caption = text;
        }
    }
    for (QWidget *up = field->parentWidget(); caption.isEmpty() && up; up = up->parentWidget())
        if (qobject_cast<QGroupBox *>(up))
            caption = caption_of(up);
    return caption.isEmpty() ? name : caption + QStringLiteral(" (") + name + QStringLiteral(")");
}

void MainVEK::warn_about(const QString &text, const QStringList &names)
{
    warning->show_message(warning_class::page_warning, text, names);
}

void MainVEK::parse_function_prefix(const QString &text, QString &prefix, int &number)
{
    settingsfile::parse_function_prefix(text, prefix, number);
}
