/*
 * Describes the settings file as tables of keys tied to widgets, converts values between widgets
 * and text, and puts finished bytes on disk. The three key runs joined give the load order, and
 * save_order() rearranges the same rows; the code that walks a table looks up each widget and
 * passes it to encode() or decode(). Rows only record conditions and follow-up actions, so the
 * walker has to carry them out. For storing, ini_bytes() composes and checks the content, and
 * replace_file() swaps it in through write_whole(). No state is kept between calls, and every
 * table is built anew.
 */
#include "files/settingsfile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QSet>
#include <QSpinBox>
#include <QTextCodec>
#include <QTimeEdit>

#include "files/inifile.h"
#include "files/regularfile.h"

namespace settingsfile {

namespace {

// The usual row: key and widget share one name, and the other fields keep the defaults of Key. The
// helpers below start from such a row and change single fields.
Key by_class(const QString &name)
{
    Key k;
    k.key = name;
    k.widget = name;
    return k;
}

// A key that keeps an older name for a widget of another name.
Key renamed(const QString &key, const QString &widget)
{
    Key k;
    k.key = key;
    k.widget = widget;
    return k;
}

// Records the name of the controlling box but does not look at it. The test belongs to the save,
// when the box's state is known.
Key unless_checked(const QString &name, const QString &box)
{
    Key k = by_class(name);
    k.when = When::UnlessChecked;
    k.condition = box;
    return k;
}

// Takes the row by value and returns the changed copy, so it can wrap another helper inside a long
// << chain.
Key then(Key k, After after)
{
    k.after = after;
    return k;
}

Key of_kind(Key k, Kind kind)
{
    k.kind = kind;
    return k;
}

// The row names the user key alone. The APN and password keys follow from `sim` through
// sim_apn_key() and sim_password_key(), so code that needs all the keys of the file has to add
// those two itself, as holds_settings_keys() does.
Key sim_profile(int sim)
{
    Key k;
    k.key = sim_user_key(sim);
    k.widget = QStringLiteral("comboBox_operator_sim%1").arg(sim);
    k.kind = Kind::SimProfile;
    k.sim = sim;
    return k;
}

// The companion "<key>_text" has no row of its own; the kind tells the walker that it belongs to
// this key.
Key function_combo(const QString &name)
{
    return of_kind(by_class(name), Kind::FunctionCombo);
}

// A digit placed right after %1 in a pattern would be read as part of the marker's number, so
// "%10" means marker 10.
QString n(const char *pattern, int a)
{
    return QString::fromLatin1(pattern).arg(a);
}

// Each arg() call fills the lowest marker left, so `a` goes to %1 and `b` to %2:
// "checkBox_time%1_server%2" with 5 and 2 gives "checkBox_time5_server2".
QString n2(const char *pattern, int a, int b)
{
    return QString::fromLatin1(pattern).arg(a).arg(b);
}

bool is_phone_name(const Key &k)
{
    return k.key.startsWith(QLatin1String("lineEdit_phone_name_"));
}

// Compares the key in the file, not the widget, which is called checkBox_rtc_synchr. If the key
// text changes in port_gpio_keys() it must change here too, or save_order() no longer moves it to
// the end.
bool is_clock_choice(const Key &k)
{
    return k.key == QLatin1String("radioButton_sync_to_sistem_clock");
}

} // namespace

QString sim_apn_key(int sim) { return n("apn_sim%1", sim); }
QString sim_password_key(int sim) { return n("password_sim%1", sim); }
QString sim_user_key(int sim) { return n("user_sim%1", sim); }

// The order of rows is behaviour, not style: loading sets the widgets one after another. A box or
// button that holds back a field stands before that field, so it already shows the file's state
// when the field's turn comes.
QVector<Key> identity_keys()
{
    QVector<Key> t;
    t << by_class("checkBox_service_mode_password")
      << unless_checked("lineEdit_service_mode_password", "checkBox_service_mode_password")
      << by_class("comboBox_work_mode")
      << sim_profile(1)
      << by_class("checkBox_sim1")
      << unless_checked("lineEdit_pin_code_sim1", "checkBox_sim1")
      << sim_profile(2)
      << by_class("checkBox_roaming_sim1")
      << by_class("checkBox_roaming_sim2")
      << by_class("checkBox_sim2")
      << unless_checked("lineEdit_pin_code_sim2", "checkBox_sim2")
      << by_class("spinBox_incoming_port");
    // The number is attached differently in the two patterns: the box ends in "ping1", the address
    // and port fields in "ping_1".
    for (int i = 1; i <= 2; ++i)
        t << by_class(n("checkBox_server_ip_port_ping%1", i)) << by_class(n("lineEdit_ip_server_ping_%1", i))
          << by_class(n("spinBox_port_server_ping_%1", i));
    t << then(by_class("checkBox_monitoring_by_uFN_brindoval"), After::EnableMonitoringGroup)
      // The monitoring server takes server 1's address and port on loading.
      << of_kind(by_class("lineEdit_ip_server1_monitoring"), Kind::NotRead)
      << of_kind(by_class("spinBox_port_server1_monitoring"), Kind::NotRead)
      << by_class("checkBox_monitoring_encups");

    // One key fills two widgets here: the monitoring field first, then server 1's own. This is how
    // the monitoring fields get a value although their own keys are not read.
    Key ip1 = by_class("lineEdit_ip_server1");
    ip1.load_first = QStringLiteral("lineEdit_ip_server1_monitoring");
    Key port1 = by_class("spinBox_port_server1");
    port1.load_first = QStringLiteral("spinBox_port_server1_monitoring");
    // Keys and widgets cross over here. The key lineEdit_ip_server2 belongs to server 1's reserve
    // field, while the widget lineEdit_ip_server2 is stored as lineEdit_ip_server2_2; the ports do
    // the same. Making the names match would put addresses from existing files into the wrong
    // fields.
    t << ip1 << port1 << by_class("checkBox_server1_encups")
      << renamed("checkBox_server_channel", "checkBox_server1_uFN")
      << renamed("checkBox_swithed_servers", "checkBox_server1_reserv")
      << renamed("lineEdit_ip_server2", "lineEdit_ip_server1_reserv")
      << renamed("spinBox_port_server2", "spinBox_port_server1_reserv")
      << by_class("checkBox_server2_enable")
      << renamed("lineEdit_ip_server2_2", "lineEdit_ip_server2")
      << renamed("spinBox_port_server2_2", "spinBox_port_server2")
      << by_class("checkBox_server2_uFN") << by_class("checkBox_server2_encups")
      << by_class("checkBox_server3_enabled") << by_class("lineEdit_ip_server3")
      << by_class("spinBox_port_server3") << by_class("checkBox_server3_uFN")
      << by_class("checkBox_server3_encups") << by_class("checkBox_server3_reserv")
      << by_class("lineEdit_ip_server3_reserv") << by_class("spinBox_port_server3_reserv")
      << by_class("checkBox_server4_enabled") << by_class("lineEdit_ip_server4")
      << by_class("spinBox_port_server4") << by_class("checkBox_server4_uFN")
      << by_class("checkBox_server4_encups") << by_class("spinBox_read_timeout");
    for (int s = 1; s <= 4; ++s)
        t << by_class(n("checkBox_server%1_add_start_message", s));

    // Without a missing value, an absent key would reach decode() as an invalid variant and put
    // the spin box on 0 held to its range. With it, an absent key gives 10 here and 30 below.
    Key reconnect = by_class("spinBox_reconnect");
    reconnect.missing_value = 10;
    Key error_connect = by_class("spinBox_error_connect");
    error_connect.missing_value = 30;
    // Two rules on one row: `when` governs the save, `kind` the load. The condition names a radio
    // button, so the code that tests it must accept more than check boxes.
    Key gprs_password = unless_checked("lineEdit_gprs_password", "radioButton_gprs_pas_const");
    gprs_password.kind = Kind::GprsPassword;
    // The three password mode buttons precede the GPRS password row because that row is read
    // according to the mode they show.
    t << reconnect << error_connect << by_class("comboBox_phone_gpoup_reboot_module")
      << by_class("spinBox_timeout_change_sim") << by_class("checkBox_send_sms_gprs")
      << by_class("spinBox_time_out_sms_gprs") << by_class("radioButton_gprs_pas_const")
      << by_class("radioButton_gprs_pas_fix") << by_class("radioButton_gprs_pas_rendom") << gprs_password
      << by_class("checkBox_send_sms_on_ip_change") << by_class("comboBox_connect_mode_remote_client")
      << by_class("lineEdit_remote_GPRS_password")
      << then(by_class("checkBox_GPRS_login_remote_client"), After::EnableRemoteLogin)
      << by_class("lineEdit_remote_GPRS_login") << by_class("lineEdit_ip_remote_client")
      << by_class("comboBox_net_band") << by_class("comboBox_phone_gpoup_gprs_error")
      << by_class("comboBox_phone_gpoup_ip_ch") << by_class("lineEdit_correct_start_log")
      << by_class("checkBox_servers_message") << by_class("radioButton_before_start_message")
      << by_class("radioButton_after_start_message") << by_class("checkBox_any_start_message")
      << by_class("lineEdit_servers_message");

    t << by_class("radioButton_sim1_main") << by_class("radioButton_sim2_main")
      << by_class("spinBox_return_to_main_sim") << by_class("checkBox_sim_shedule")
      << by_class("timeEdit_hh_sim1") << by_class("timeEdit_mm_sim1") << by_class("timeEdit_hh_sim2")
      << by_class("timeEdit_mm_sim2");
    return t;
}

QVector<Key> port_gpio_keys()
{
    QVector<Key> t;
    t << by_class("comboBox_baud_rate") << by_class("comboBox_data_bits") << by_class("comboBox_stop_bits")
      << by_class("comboBox_parity") << by_class("comboBox_hfcontrol") << by_class("comboBox_duplex")
      << by_class("comboBox_modbus") << by_class("spinBox_timeout_modbus");
    // The condition concerns saving. A skipped checkBox_ring still moves the progress dialog,
    // since progress_marks() counts it whether written or not.
    for (const char *signal : {"checkBox_dcd", "checkBox_dsr", "checkBox_cts", "checkBox_ring"}) {
        Key k = by_class(signal);
        k.when = When::Rs232Only;
        t << k;
    }
    for (int g = 1; g <= 2; ++g)
        t << by_class(n("comboBox_directoin_gpio%1", g)) << by_class(n("comboBox_pull_up_gpio%1", g))
          << by_class(n("comboBox_invert_gpio%1", g)) << by_class(n("comboBox_save_the_state_gpio%1", g))
          << by_class(n("comboBox_trigg_imp_gpio%1", g)) << by_class(n("spinBox_pulse_sec_gpio%1", g))
          << by_class(n("comboBox_phone_gpoup_gpio%1", g))
          << function_combo(n("comboBox_setting_for_input_gpio%1", g))
          << function_combo(n("comboBox_setting_for_output_gpio%1", g))
          << by_class(n("spinBox_count_gpio%1", g)) << by_class(n("comboBox_choice_server_gpio%1", g))
          << by_class(n("spinBox_active_channel_gpio%1", g));
    // GPIO 3 has six of the twelve settings of the other two; there is no direction, pull-up or
    // input function among them, so it stays out of the loop.
    t << by_class("comboBox_invert_gpio3") << by_class("comboBox_save_the_state_gpio3")
      << by_class("comboBox_trigg_imp_gpio3") << by_class("spinBox_pulse_sec_gpio3")
      << function_combo("comboBox_setting_for_output_gpio3") << by_class("spinBox_active_channel_gpio3")
      << by_class("lineEdit_text_sms_gpio1") << by_class("lineEdit_text_sms_gpio2");

    // The key matches neither box exactly. Loading sets the box of GPIO 1 and then that of GPIO 2
    // from the same value, so both agree afterwards.
    Key adc;
    adc.key = QStringLiteral("checkBox_ADC_enable");
    adc.widget = QStringLiteral("checkBox_ADC_enable_gpio2");
    adc.load_first = QStringLiteral("checkBox_ADC_enable_gpio1");
    adc.kind = Kind::AdcEnable;
    t << adc << by_class("radioButton_voltage") << by_class("radioButton_current")
      << by_class("spinBox_measurement_period_hh_adc") << by_class("spinBox_measurement_period_mm_adc")
      << by_class("spinBox_measurement_period_ss_adc") << by_class("spinBox_measurement_step_mv_adc")
      << by_class("spinBox_measurement_step_ma_adc") << by_class("comboBox_send_to_server_adc")
      << by_class("spinBox_send_period");

    t << by_class("checkBox_no_change_sms_password")
      << unless_checked("lineEdit_sms_password", "checkBox_no_change_sms_password")
      << by_class("checkBox_sms_setting_enabled");
    // These names are loaded at this point but saved at the very end; save_order() picks them out
    // by their prefix.
    for (int i = 1; i <= 14; ++i)
        t << by_class(n("lineEdit_phone_name_%1", i));
    t << then(by_class("lineEdit_phone_nb"), After::NoNbToPlus) << by_class("spinBox_time_out_sms_again")
      << by_class("lineEdit_name_device_out_sms_2");
    // Unlike the first number, these also turn an empty text into "+". An empty lineEdit_phone_nb
    // stays empty, an empty lineEdit_phone_nb_2 becomes "+".
    for (int i = 2; i <= 6; ++i)
        t << then(by_class(n("lineEdit_phone_nb_%1", i)), After::NoNbOrEmptyToPlus);
    t << by_class("checkBox_add_time_to_SMS") << by_class("checkBox_add_couner_to_SMS")
      // The key ends in a blank; the counter is the device's and is never loaded.
      << of_kind(renamed("spinBox_counter_value ", "spinBox_counter_value"), Kind::CounterZero);
    // Rows count from 0, so the last key is buf_check_group13, whereas the phone names count from
    // 1 to 14. `widget` stays empty because a row covers several boxes of the matrix.
    for (int r = 0; r < 14; ++r) {
        Key k;
        k.key = n("buf_check_group%1", r);
        k.kind = Kind::GroupRow;
        k.row = r;
        t << k;
    }
    t << by_class("spinBox_time_out_interval_timer") << by_class("checkBox_daily_timer")
      << by_class("timeEdit_hh_daily_timer") << by_class("timeEdit_mm_daily_timer")
      << renamed("radioButton_sync_to_sistem_clock", "checkBox_rtc_synchr");
    return t;
}

QVector<Key> wait_csd_keys()
{
    QVector<Key> t;
    t << by_class("checkBox_schedule_on") << by_class("checkBox_ring_wake_up") << by_class("checkBox_sleep_ring")
      << then(by_class("lineEdit_phone_nb_ring"), After::NoNbToPlus);
    // The sleep box must directly follow the wake-up box of its server: save_order() swaps such a
    // pair by position, without looking at the second key's name.
    for (int s = 2; s <= 4; ++s)
        t << by_class(n("checkBox_ring_wake_up_server%1", s)) << by_class(n("checkBox_sleep_ring_server%1", s))
          << then(by_class(n("lineEdit_phone_nb_ring_server%1", s)), After::NoNbToPlus);
    t << by_class("spinBox_interval_sleep_data") << by_class("radioButton_wake_up_at_timer")
      << by_class("radioButton_wake_up_period") << by_class("spinBox_hh_wake_up_period")
      << by_class("spinBox_mm_wake_up_period") << by_class("spinBox_hh_max_time_work")
      << by_class("spinBox_mm_max_time_work") << by_class("lineEdit_code_word") << by_class("checkBox_code_word");
    // The inner loop runs over the five times of one server, so all of server 1 comes before
    // server 2. The first number in the name is the time, the second the server.
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 5; ++k)
            t << by_class(n2("checkBox_time%1_server%2", k, s));
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 5; ++k)
            t << by_class(n2("comboBox_time%1_server%2", k, s));
    // The first time of server 1 has names without any number. That is why its loop starts at 2,
    // while servers 2 to 4 start at 1.
    t << by_class("timeEdit_hh_wake_up") << by_class("timeEdit_mm_wake_up");
    for (int k = 2; k <= 5; ++k)
        t << by_class(n("timeEdit_hh_wake_up%1_server1", k)) << by_class(n("timeEdit_mm_wake_up%1_server1", k));
    for (int s = 2; s <= 4; ++s)
        for (int k = 1; k <= 5; ++k)
            t << by_class(n2("timeEdit_hh_wake_up%1_server%2", k, s))
              << by_class(n2("timeEdit_mm_wake_up%1_server%2", k, s));
    for (int s = 1; s <= 4; ++s)
        t << by_class(n("checkBox_server%1_gpio1_up", s));
    for (int s = 1; s <= 4; ++s)
        t << by_class(n("checkBox_server%1_gpio2_up", s));
    for (int s = 1; s <= 4; ++s)
        t << by_class(n("comboBox_phone_gpoup_ring_server%1", s));
    for (int s = 1; s <= 4; ++s)
        t << by_class(n("comboBox_phone_gpoup_ring_server%1_wu", s));
    t << by_class("checkBox_csd_all_nb");
    for (int k = 1; k <= 4; ++k)
        t << then(by_class(n("lineEdit_phone_nb_csd%1", k)), After::NoNbToPlus);
    t << by_class("comboBox_select_bearer_service_type") << by_class("comboBox_phone_gpoup_csd");
    return t;
}

QVector<Key> load_order()
{
    return identity_keys() + port_gpio_keys() + wait_csd_keys();
}

// Holds the same rows as load_order() in another sequence. A key added to one of the three runs
// therefore appears in both without a change here.
QVector<Key> save_order()
{
    QVector<Key> t = identity_keys();
    QVector<Key> last;
    // The table meets the fourteen names before the clock choice. Prepending puts the clock in
    // front of them, and appending keeps the names in order, so lineEdit_phone_name_14 ends the
    // list.
    for (const Key &k : port_gpio_keys()) {
        // The clock choice and the fourteen names close the file.
        if (is_clock_choice(k))
            last.prepend(k);
        else if (is_phone_name(k))
            last << k;
        else
            t << k;
    }
    const QVector<Key> wait = wait_csd_keys();
    for (int i = 0; i < wait.size(); ++i) {
        // Servers 2 to 4 write the disconnect box before the connect box.
        if (wait[i].key.startsWith(QLatin1String("checkBox_ring_wake_up_server")) && i + 1 < wait.size()) {
            // For server 2, the run wake-up, sleep, number becomes sleep, wake-up, number. The
            // extra step of `i` passes over the sleep row, which would otherwise be written twice.
            // Server 1's wake-up key lacks the "_server" ending and keeps its place.
            t << wait[i + 1] << wait[i];
            ++i;
        } else {
            t << wait[i];
        }
    }
    return t + last;
}

// Each mark hangs on the key that ends a stretch of the table. If that key is renamed, its step
// silently stays away; if it is moved, the step comes at another time.
QMap<QString, int> progress_marks(bool saving)
{
    QMap<QString, int> m;
    m.insert(QStringLiteral("checkBox_server4_add_start_message"), 1);
    m.insert(QStringLiteral("timeEdit_mm_sim2"), 2);
    m.insert(QStringLiteral("checkBox_ring"), 3);
    m.insert(QStringLiteral("lineEdit_text_sms_gpio2"), 4);
    m.insert(QStringLiteral("buf_check_group13"), 5);
    m.insert(QStringLiteral("timeEdit_mm_daily_timer"), 6);
    m.insert(QStringLiteral("comboBox_phone_gpoup_ring_server4_wu"), 7);
    // The last key differs by direction. While loading, lineEdit_phone_name_14 comes between marks
    // 4 and 5, so using it there would show 8 far too early.
    m.insert(saving ? QStringLiteral("lineEdit_phone_name_14") : QStringLiteral("comboBox_phone_gpoup_csd"), 8);
    return m;
}

bool holds_settings_keys(const QStringList &keys)
{
    // These two names stand in no table row, so they are added by hand.
    QSet<QString> known{QStringLiteral("control_version"), QStringLiteral("comboBox_device_name")};
    for (const Key &k : load_order()) {
        // The "_text" name is added for every key, although function combos are the kind that has
        // one; the surplus names merely widen the set.
        known << k.key << k.key + QStringLiteral("_text");
        if (k.kind == Kind::SimProfile)
            known << sim_apn_key(k.sim) << sim_password_key(k.sim);
    }
    // One exact match is enough, and an empty list gives false. Blanks count:
    // spinBox_counter_value is known only with its trailing blank.
    for (const QString &key : keys)
        if (known.contains(key))
            return true;
    return false;
}

bool breaks_lines(const QString &text)
{
    return text.contains(QChar('\r')) || text.contains(QChar('\n')) || text.contains(QChar(0));
}

// A missing key and an empty value both give an empty text. Code that must tell them apart has to
// test isValid() first.
QString to_text(const QVariant &value)
{
    if (!value.isValid())
        return QString();
    // A hand-written value with unquoted commas comes back as a list.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Anything but an empty text, "0" or "false" in any case counts as true, so "2" and even "no"
// check a box.
bool to_bool(const QVariant &value)
{
    const QString text = to_text(value);
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// The whole text must be a decimal number that fits an int: "12" gives 12, while "12x", "3.5" and
// "99999999999" give 0. A caller cannot tell such a failure from a stored 0.
int to_int(const QVariant &value)
{
    bool ok = false;
    const int number = to_text(value).toInt(&ok, 10);
    return ok ? number : 0;
}

// An invalid time is the signal for "nothing usable"; decode() then leaves the time edit alone.
QTime to_time(const QVariant &value)
{
    if (!value.isValid() || value.type() == QVariant::StringList)
        return QTime();
    return value.toTime();
}

// A combo box is stored by position, not by its text, so inserting or reordering items changes
// what existing files mean. A null widget fails every cast and gives an invalid variant.
QVariant encode(const QWidget *widget)
{
    if (auto *time = qobject_cast<const QTimeEdit *>(widget))
        return time->time();
    if (auto *box = qobject_cast<const QCheckBox *>(widget))
        return box->isChecked();
    if (auto *radio = qobject_cast<const QRadioButton *>(widget))
        return radio->isChecked();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentIndex();
    if (auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    return QVariant();
}

// The setters send the widgets' usual change signals, and nothing here blocks them. Connected code
// therefore runs during a load, in table order. A null or unsupported widget is passed over.
void decode(QWidget *widget, const QVariant &value)
{
    if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        const QTime t = to_time(value);
        if (t.isValid())
            time->setTime(t);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        box->setChecked(to_bool(value));
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        // Setting false never unchecks the chosen button of an exclusive
        // group, so only a true value moves the choice.
        radio->setChecked(to_bool(value));
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // With five items, a stored 7 or -1 selects item 0. An empty combo box still has no
        // current item afterwards.
        int index = to_int(value);
        if (index < 0 || index >= combo->count())
            index = 0;
        combo->setCurrentIndex(index);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // setValue() holds the number to the box's range: with 1 to 60, an unreadable text gives 1
        // and "100" gives 60.
        spin->setValue(to_int(value));
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(to_text(value));
    }
}

// Columns 0 and 2 checked give 1 + 4 = 5; all fourteen give 16383. A shorter row leaves the upper
// bits 0, and entries past the fourteenth are ignored.
int group_mask(const QVector<bool> &row)
{
    int mask = 0;
    for (int j = 0; j < row.size() && j < 14; ++j)
        if (row[j])
            mask |= 1 << j;
    return mask;
}

// The inverse of group_mask(): 5 checks columns 0 and 2. An unreadable value arrives from to_int()
// as 0 and so clears the row.
QVector<bool> group_bits(int mask)
{
    QVector<bool> row(14, false);
    for (int j = 0; j < 14; ++j)
        row[j] = (mask >> j) & 1;
    return row;
}

// "10: input event" gives the prefix "10: " and the number 10. The prefix keeps the digits as
// written, so "007" gives "007: " and 7. A text with no leading digit gives ": " and 0, unlike an
// empty text, which gives "0: ".
void parse_function_prefix(const QString &text, QString &prefix, int &number)
{
    if (text.isEmpty()) {
        prefix = QStringLiteral("0: ");
        number = 0;
        return;
    }
    QString digits;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        digits += c;
    }
    // Five digits reach at most 99999, which fits an int. A longer run is treated like an empty
    // text instead of being converted.
    if (digits.size() > 5) {
        prefix = QStringLiteral("0: ");
        number = 0;
        return;
    }
    number = digits.isEmpty() ? 0 : digits.toInt();
    prefix = digits + QStringLiteral(": ");
}

// Without a "/" the search gives -1, and the added 1 makes the length 0, so the result is empty.
// For "/a/b.vek" it is "/a/", and shown_file_name() returns the rest, "b.vek".
QString folder_part(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString shown_file_name(const QString &path)
{
    // Shown as chosen: no 8-bit code page holds every script of a file name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool write_whole(QSaveFile &file, const QByteArray &bytes)
{
    // A FIFO, a device or a socket of that name is not replaced by a file
    // (nor is a folder).
    if (regularfile::is_special(file.fileName()))
        return false;
    // The save file's commit does not see a failure of its last flush (a
    // file cut short would take the old file's place), so the bytes are
    // flushed and checked here.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        // After this a commit() by the caller fails as well, so the old file stays even if the
        // return value is overlooked.
        file.cancelWriting();
        return false;
    }
    // Two writes within one tick of the file system's clock get the same
    // time; with the same size QSettings would keep serving the old content.
    const QFileInfo old(file.fileName());
    // This has to come after the flush, since bytes written later would date the file anew. If
    // both times read 12:00:00.500, the new one becomes .501; an old file dated in the future is
    // also outdone by one millisecond. The result of setting the time does not affect the return
    // value.
    if (old.exists() && file.fileTime(QFileDevice::FileModificationTime) <= old.lastModified())
        file.setFileTime(old.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
    return true;
}

bool replace_file(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // commit() is reached only after a complete write. Otherwise the save file is destroyed
    // uncommitted and drops its temporary file.
    return write_whole(file, bytes) && file.commit();
}

// Composes, reads back and compares before handing anything over: `bytes` is assigned just before
// the successful return and keeps its old content on any failure. The draft is removed when
// `draft` goes out of scope, whichever return is taken.
bool ini_bytes(const QString &folder, const std::function<void(QSettings &)> &fill, QByteArray *bytes)
{
    // A short name of its own, used once: QSettings keeps what it was given
    // for a path in memory, after a failed write too.
    QTemporaryFile draft(folder + QStringLiteral("/vek-draft-XXXXXX"));
    if (!draft.open())
        return false;
    // Opening was needed to create the file and fix its name; from here QSettings works on it by
    // that name.
    draft.close();

    QMap<QString, QString> written;
    {
        // The block ends the life of the QSettings object before the file is read back.
        QSettings ini(draft.fileName(), QSettings::IniFormat);
        fill(ini);
        // sync() must come before status(), because write errors are noted while syncing.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
        // Values are kept as text, since a bool or a time comes back from a file as text and could
        // not be compared otherwise.
        for (const QString &key : ini.allKeys())
            written.insert(key, ini.value(key).toString());
    }

    // What reached the disk, which QSettings does not check: it reports
    // success although a full disk cut its file short.
    QFile check(draft.fileName());
    if (!check.open(QIODevice::ReadOnly))
        return false;
    const QByteArray composed = check.readAll();
    check.close();
    // Read back by the reader of every file from outside: the bytes are stored
    // only when it gives back every value as written.
    const inifile::IniFile copy = inifile::IniFile::from_text(composed);
    // The count catches a key that was lost or added; the loop below then compares the value of
    // every key.
    if (!copy.refused().isEmpty() || copy.keys().size() != written.size())
        return false;
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        if (copy.value(it.key()).toString() != it.value())
            return false;
    *bytes = composed;
    return true;
}

// The position decides which name a number is paired with, and it does not follow the field names:
// slots 2 to 5 are the ring numbers, 6 to 9 the CSD numbers, and lineEdit_phone_nb_2 is slot 10.
QStringList phone_number_fields()
{
    return {QStringLiteral("lineEdit_phone_nb"),
            QStringLiteral("lineEdit_phone_nb_ring"),
            QStringLiteral("lineEdit_phone_nb_ring_server2"),
            QStringLiteral("lineEdit_phone_nb_ring_server3"),
            QStringLiteral("lineEdit_phone_nb_ring_server4"),
            QStringLiteral("lineEdit_phone_nb_csd1"),
            QStringLiteral("lineEdit_phone_nb_csd2"),
            QStringLiteral("lineEdit_phone_nb_csd3"),
            QStringLiteral("lineEdit_phone_nb_csd4"),
            QStringLiteral("lineEdit_phone_nb_2"),
            QStringLiteral("lineEdit_phone_nb_3"),
            QStringLiteral("lineEdit_phone_nb_4"),
            QStringLiteral("lineEdit_phone_nb_5"),
            QStringLiteral("lineEdit_phone_nb_6")};
}

QStringList phone_name_fields()
{
    QStringList names;
    for (int i = 1; i <= 14; ++i)
        names << n("lineEdit_phone_name_%1", i);
    return names;
}

QString phone_book_text(const QStringList &numbers, const QStringList &names)
{
    // The label is a fixed text of the program, the same in every language.
    const QString label = QString::fromUtf8("\xD0\x9D\xD0\xBE\xD0\xBC\xD0\xB5\xD1\x80 "); // "Номер "
    QString text;
    // Always yields fourteen lines. value() gives an empty text past the end of a list, so short
    // lists leave blanks and longer ones are cut. "+123" and "Pump" in the first slot give "Номер
    // 1: +123 - Pump".
    for (int i = 0; i < 14; ++i)
        text += label + QString::number(i + 1) + QStringLiteral(": ") + numbers.value(i) + QStringLiteral(" - ")
                + names.value(i) + QStringLiteral("\r\n");
    return text;
}

} // namespace settingsfile
