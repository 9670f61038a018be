// Input validation: the chain that examines the form before settings leave it
// (device write, settings-file save, phone-book export), the checks run when
// the user leaves a field, and the enable switches of the server pages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/mainvek.h"
#include "app/validation.h"
#include "device/commandtext.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

enum Side { MainSide = 0, OtherSide = 1 };
enum WorkMode { ClientMode = 0, ServerMode = 1 };
enum RemoteMode { AllClients = 0, UfnProtocol = 1, OnIpAddress = 2 };

// Pages of the Other side that hold fields the chain examines.
enum OtherPage { GprsPage = 0, SmsPage = 4, PhonePage = 6, WaitPage = 7 };
// The tab of the wait page that holds the code word.
const int CodeWordTab = 2;

struct Place
{
    int side = MainSide;
    int otherPage = -1;       // page of stackedWidget_general on the Other side
    bool remoteClient = false; // a field of the remote-client panel
    int waitTab = -1;          // tab of the wait page that holds the field
    bool sideShown = false;    // the side was switched before the message
};

// Reports a bad field: the message first, then the field's page, then the
// field focused with all of its text selected, ready to be typed over. A
// field that takes a placeholder for what it refused (`replacement`) still
// shows the refused text while the message is up, so that the message and
// the field agree; the placeholder goes in before the field is selected.
void show_bad_field(MainVEK *w, QLineEdit *field, const Place &place, const QString &replacement = QString())
{
    Ui_MainVEK *ui = w->ui;
    w->warning->show_message(warning_class::page_warning, MainVEK::tr("Error enter data!"));
    if (!replacement.isNull())
        field->setText(replacement);
    if (!place.sideShown)
        w->settings_menu_page(place.side);
    ui->stackedWidget_general_button_panel->setCurrentIndex(1);
    w->highlight_main_buttons(1);
    // The settings page always carries its file and device buttons.
    w->show_other_buttons(true);
    ui->stackedWidget_setting_fon->setCurrentIndex(place.side);
    if (place.side == OtherSide) {
        ui->stackedWidget_general->setCurrentIndex(place.otherPage);
        w->highlight_menu(place.otherPage);
        if (place.remoteClient)
            ui->stackedWidget_remote_connect->setCurrentIndex(ui->comboBox_connect_mode_remote_client->currentIndex());
        // A field on a tab that is not shown could take neither the focus
        // nor the engineer's eye.
        if (place.waitTab >= 0)
            w->wait_menu_page(place.waitTab);
    }
    field->setFocus();
    field->selectAll();
}

// A bad field of the server check: its server page (when it has one) and the
// Main side are shown before the message.
bool server_field_bad(MainVEK *w, QLineEdit *field, int serverPage)
{
    if (serverPage >= 0) {
        w->ui->stackedWidget_servers->setCurrentIndex(serverPage);
        w->server_menu_page(serverPage);
    }
    w->settings_menu_page(MainSide);
    Place place;
    place.sideShown = true;
    show_bad_field(w, field, place);
    return false;
}

bool main_field_bad(MainVEK *w, QLineEdit *field, const QString &replacement = QString())
{
    show_bad_field(w, field, Place(), replacement);
    return false;
}

bool other_field_bad(MainVEK *w, QLineEdit *field, int page, bool remoteClient = false, int waitTab = -1)
{
    Place place;
    place.side = OtherSide;
    place.otherPage = page;
    place.remoteClient = remoteClient;
    place.waitTab = waitTab;
    show_bad_field(w, field, place);
    return false;
}

void set_enabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace

// --- Field checks ------------------------------------------------------------

bool MainVEK::check_alnum_length(int minimum, int maximum, int length, const QString &text)
{
    return Validation::checkAlnumLength(minimum, maximum, length, text);
}

bool MainVEK::check_pin_code(QLineEdit *field)
{
    const QString text = field->text();
    if (text == QLatin1String(Validation::kNoPin))
        return true;
    if (text.isEmpty()) {
        field->setText(QLatin1String(Validation::kNoPin));
        return true;
    }
    return Validation::isPinCode(text);
}

bool MainVEK::normalize_address(QLineEdit *field)
{
    const Validation::AddressCheck check =
        Validation::normalizeAddress(field->text(), field == ui->lineEdit_ip_remote_client);
    if (check.rewrite && field->text() != check.text)
        field->setText(check.text);
    return check.ok;
}

// --- The chain ---------------------------------------------------------------

bool MainVEK::validate_settings()
{
    return validate_server_settings() && validate_remote_client() && validate_sms_password()
        && validate_wait_mode() && validate_phone_numbers();
}

bool MainVEK::validate_server_settings()
{
    QLineEdit *password = ui->lineEdit_service_mode_password;
    if (!check_alnum_length(4, 4, password->text().size(), password->text())) {
        if (!ui->checkBox_service_mode_password->isChecked())
            return server_field_bad(this, password, -1);
        password->clear();
    }

    const struct {
        QLineEdit *pin;
        QCheckBox *keep;
    } pins[] = {{ui->lineEdit_pin_code_sim1, ui->checkBox_sim1}, {ui->lineEdit_pin_code_sim2, ui->checkBox_sim2}};
    for (const auto &sim : pins) {
        if (!check_pin_code(sim.pin)) {
            if (!sim.keep->isChecked())
                return server_field_bad(this, sim.pin, -1);
            sim.pin->clear();
        }
    }

    const int mode = ui->comboBox_work_mode->currentIndex();
    if (mode == ClientMode) {
        if (!normalize_address(ui->lineEdit_ip_server1))
            return server_field_bad(this, ui->lineEdit_ip_server1, 0);
        // A reserve address takes the place of the next server.
        const bool reserve1 = ui->checkBox_server1_reserv->isChecked();
        if (reserve1 && !normalize_address(ui->lineEdit_ip_server1_reserv))
            return server_field_bad(this, ui->lineEdit_ip_server1_reserv, 0);
        if (!reserve1 && ui->checkBox_server2_enable->isChecked() && !normalize_address(ui->lineEdit_ip_server2))
            return server_field_bad(this, ui->lineEdit_ip_server2, 1);
        const bool enabled3 = ui->checkBox_server3_enabled->isChecked();
        const bool reserve3 = ui->checkBox_server3_reserv->isChecked();
        if (enabled3) {
            if (!normalize_address(ui->lineEdit_ip_server3))
                return server_field_bad(this, ui->lineEdit_ip_server3, 2);
            if (reserve3 && !normalize_address(ui->lineEdit_ip_server3_reserv))
                return server_field_bad(this, ui->lineEdit_ip_server3_reserv, 2);
        }
        if (!(reserve3 && enabled3) && ui->checkBox_server4_enabled->isChecked()
            && !normalize_address(ui->lineEdit_ip_server4))
            return server_field_bad(this, ui->lineEdit_ip_server4, 3);
    } else if (mode == ServerMode) {
        const struct {
            QCheckBox *on;
            QLineEdit *address;
        } checks[] = {{ui->checkBox_monitoring_by_uFN_brindoval, ui->lineEdit_ip_server1_monitoring},
                      {ui->checkBox_server_ip_port_ping1, ui->lineEdit_ip_server_ping_1},
                      {ui->checkBox_server_ip_port_ping2, ui->lineEdit_ip_server_ping_2}};
        for (const auto &check : checks) {
            if (check.on->isChecked() && !normalize_address(check.address))
                return server_field_bad(this, check.address, -1);
        }
    }
    // CSD only: no server address is used.
    return true;
}

bool MainVEK::check_password_field()
{
    if (ui->radioButton_gprs_pas_const->isChecked())
        return true;
    QLineEdit *field = ui->lineEdit_gprs_password;
    if (check_alnum_length(4, 16, field->text().size(), field->text()))
        return true;
    return other_field_bad(this, field, GprsPage);
}

bool MainVEK::validate_remote_client()
{
    if (!check_password_field())
        return false;
    if (ui->comboBox_work_mode->currentIndex() != ServerMode)
        return true;

    switch (ui->comboBox_connect_mode_remote_client->currentIndex()) {
    case UfnProtocol: {
        QLineEdit *password = ui->lineEdit_remote_GPRS_password;
        QLineEdit *login = ui->lineEdit_remote_GPRS_login;
        const bool password_ok = check_alnum_length(4, 16, password->text().size(), password->text());
        const bool login_ok = !ui->checkBox_GPRS_login_remote_client->isChecked()
            || check_alnum_length(4, 16, login->text().size(), login->text());
        if (!login_ok)
            return other_field_bad(this, login, GprsPage, true);
        if (!password_ok)
            return other_field_bad(this, password, GprsPage, true);
        return true;
    }
    case OnIpAddress:
        if (!normalize_address(ui->lineEdit_ip_remote_client))
            return other_field_bad(this, ui->lineEdit_ip_remote_client, GprsPage, true);
        return true;
    default:
        return true;
    }
}

bool MainVEK::validate_sms_password()
{
    QLineEdit *field = ui->lineEdit_sms_password;
    if (check_alnum_length(4, 4, field->text().size(), field->text()))
        return true;
    if (!ui->checkBox_no_change_sms_password->isChecked())
        return other_field_bad(this, field, SmsPage);
    field->clear();
    return true;
}

bool MainVEK::validate_wait_mode()
{
    // A word whose escapes give a byte 0 would reach the device cut at that
    // byte, or empty, and one that gives a line break would end its command
    // early: it is as bad as no word at all, and named before the write sends
    // its first command.
    if (ui->checkBox_code_word->isChecked() && code_word_unusable(ui->lineEdit_code_word->text()))
        return other_field_bad(this, ui->lineEdit_code_word, WaitPage, false, CodeWordTab);
    for (QLineEdit *ring : {ui->lineEdit_phone_nb_ring, ui->lineEdit_phone_nb_ring_2}) {
        if (ring->text().isEmpty())
            ring->setText(QLatin1String(Validation::kNoPhone));
    }
    return true;
}

bool MainVEK::validate_phone_numbers()
{
    for (QLineEdit *number : {ui->lineEdit_phone_nb, ui->lineEdit_phone_nb_2, ui->lineEdit_phone_nb_3,
                              ui->lineEdit_phone_nb_4, ui->lineEdit_phone_nb_5, ui->lineEdit_phone_nb_6}) {
        if (!check_phone_number(number))
            return other_field_bad(this, number, PhonePage);
    }
    return true;
}

// --- Checks on leaving a field -----------------------------------------------

void MainVEK::on_lineEdit_service_mode_password_editingFinished()
{
    QLineEdit *field = ui->lineEdit_service_mode_password;
    if (ui->checkBox_service_mode_password->isChecked() || field->text().isEmpty())
        return;
    if (!check_alnum_length(4, 4, field->text().size(), field->text()))
        main_field_bad(this, field);
}

namespace {

// The "Do not change" box plays no part here: the chain decides about it.
void check_pin_on_leave(MainVEK *w, QLineEdit *field)
{
    const QString text = field->text();
    if (text.isEmpty()) {
        field->setText(QLatin1String(Validation::kNoPin));
        return;
    }
    if (text == QLatin1String(Validation::kNoPin) || Validation::isPinCode(text))
        return;
    main_field_bad(w, field);
}

} // namespace

void MainVEK::on_lineEdit_pin_code_sim1_editingFinished()
{
    check_pin_on_leave(this, ui->lineEdit_pin_code_sim1);
}

void MainVEK::on_lineEdit_pin_code_sim2_editingFinished()
{
    check_pin_on_leave(this, ui->lineEdit_pin_code_sim2);
}

void MainVEK::on_checkBox_sim1_clicked(bool on)
{
    set_enabled({ui->lineEdit_pin_code_sim1, ui->label_pin_code_sim1}, !on);
    check_pin_on_leave(this, ui->lineEdit_pin_code_sim1);
}

void MainVEK::on_checkBox_sim2_clicked(bool on)
{
    set_enabled({ui->lineEdit_pin_code_sim2, ui->label_pin_code_sim2}, !on);
    check_pin_on_leave(this, ui->lineEdit_pin_code_sim2);
}

// Server 1 is also the monitoring server of the server mode: the two
// addresses and ports follow each other.
void MainVEK::on_lineEdit_ip_server1_editingFinished()
{
    if (normalize_address(ui->lineEdit_ip_server1)) {
        ui->lineEdit_ip_server1_monitoring->setText(ui->lineEdit_ip_server1->text());
        return;
    }
    main_field_bad(this, ui->lineEdit_ip_server1, QLatin1String(Validation::kNoAddress));
}

void MainVEK::on_lineEdit_ip_server2_editingFinished()
{
    if (normalize_address(ui->lineEdit_ip_server2))
        return;
    main_field_bad(this, ui->lineEdit_ip_server2, QLatin1String(Validation::kNoAddress));
}

void MainVEK::on_lineEdit_ip_server1_monitoring_editingFinished()
{
    QLineEdit *monitoring = ui->lineEdit_ip_server1_monitoring;
    QLineEdit *server1 = ui->lineEdit_ip_server1;
    if (!monitoring->text().isEmpty()) {
        server1->setText(monitoring->text());
    } else if (!server1->text().isEmpty()) {
        monitoring->setText(server1->text());
    } else {
        server1->setText(QLatin1String(Validation::kNoAddress));
        monitoring->setText(QLatin1String(Validation::kNoAddress));
    }
}

void MainVEK::on_spinBox_port_server1_editingFinished()
{
    ui->spinBox_port_server1_monitoring->setValue(ui->spinBox_port_server1->value());
}

void MainVEK::on_spinBox_port_server1_monitoring_editingFinished()
{
    ui->spinBox_port_server1->setValue(ui->spinBox_port_server1_monitoring->value());
}

// An empty password field keeps its cursor at the start.
namespace {

void cursor_to_start_when_empty(QLineEdit *field)
{
    if (field->text().isEmpty() && field->cursorPosition() != 0)
        field->setCursorPosition(0);
}

} // namespace

void MainVEK::on_lineEdit_service_mode_password_cursorPositionChanged(int, int)
{
    cursor_to_start_when_empty(ui->lineEdit_service_mode_password);
}

void MainVEK::on_lineEdit_service_mode_password_selectionChanged()
{
    cursor_to_start_when_empty(ui->lineEdit_service_mode_password);
}

void MainVEK::on_lineEdit_gprs_password_cursorPositionChanged(int, int)
{
    cursor_to_start_when_empty(ui->lineEdit_gprs_password);
}

void MainVEK::on_lineEdit_gprs_password_selectionChanged()
{
    cursor_to_start_when_empty(ui->lineEdit_gprs_password);
}

void MainVEK::on_lineEdit_sms_password_cursorPositionChanged(int, int)
{
    cursor_to_start_when_empty(ui->lineEdit_sms_password);
}

void MainVEK::on_lineEdit_sms_password_selectionChanged()
{
    cursor_to_start_when_empty(ui->lineEdit_sms_password);
}

// --- Enable switches of the server pages -------------------------------------

void MainVEK::on_checkBox_server2_enable_clicked(bool on)
{
    settings_changed = true;
    set_enabled({ui->spinBox_port_server2, ui->checkBox_server2_uFN, ui->checkBox_server2_add_start_message}, on);
    // The encapsulation page follows the uFN box.
    on_checkBox_server2_uFN_clicked(ui->checkBox_server2_uFN->isChecked());
    set_enabled({ui->label_ip_server2, ui->lineEdit_ip_server2, ui->label_port_server2}, on);
    apply_form_rules();
}

void MainVEK::on_checkBox_server3_enabled_clicked(bool on)
{
    settings_changed = true;
    set_enabled({ui->lineEdit_ip_server3, ui->spinBox_port_server3, ui->checkBox_server3_uFN,
                 ui->checkBox_server3_add_start_message},
                on);
    // The encapsulation page follows the uFN box.
    on_checkBox_server3_uFN_clicked(ui->checkBox_server3_uFN->isChecked());
    set_enabled({ui->checkBox_server3_reserv, ui->label_ip_server3, ui->label_port_server3}, on);
    set_enabled({ui->lineEdit_ip_server3_reserv, ui->spinBox_port_server3_reserv},
                on && ui->checkBox_server3_reserv->isChecked());
    apply_form_rules();
}

void MainVEK::on_checkBox_server4_enabled_clicked(bool on)
{
    settings_changed = true;
    set_enabled({ui->lineEdit_ip_server4, ui->spinBox_port_server4, ui->checkBox_server4_uFN,
                 ui->checkBox_server4_add_start_message},
                on);
    // The encapsulation page follows the uFN box.
    on_checkBox_server4_uFN_clicked(ui->checkBox_server4_uFN->isChecked());
    set_enabled({ui->label_ip_server4, ui->label_port_server4}, on);
    apply_form_rules();
}

void MainVEK::on_checkBox_server3_reserv_clicked(bool on)
{
    settings_changed = true;
    set_enabled({ui->lineEdit_ip_server3_reserv, ui->spinBox_port_server3_reserv},
                on && ui->checkBox_server3_enabled->isEnabled());
    apply_form_rules();
}

// The changed flag comes from the form rules applied here.
void MainVEK::on_checkBox_server1_reserv_clicked(bool on)
{
    set_enabled({ui->lineEdit_ip_server1_reserv, ui->spinBox_port_server1_reserv}, on);
    apply_form_rules();
}
