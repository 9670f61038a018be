/*
 * Builds the table of default values for the settings form as plain data: each entry names a
 * widget, or a step to run, together with the value it gets. build() fills a Builder in page
 * order, and table() keeps the result for the life of the program. The order carries meaning,
 * because steps stand after the entries they belong to and a few widgets are listed twice.
 * groupRowMasks() holds the matching defaults of the phone-number/group matrix and has to agree
 * with the group boxes set in build(). The last lines check the form of the default code at
 * compile time.
 */
#include "app/defaultsettings.h"

namespace DefaultSettings {

namespace {

// Collects entries in the order of the calls. The list overloads forward to the single-name ones
// or append directly, so one call with three names gives three entries in the order written.
// Nothing here touches a widget or checks that a name exists, so a misspelt name still compiles.
class Builder
{
public:
    QVector<Entry> entries;

    // The state is stored as 1 or 0 in the integer field that the other kinds use for an index,
    // value, page or step number. The kind tells a reader which field of the entry counts.
    void check(const QString &name, bool on) { entries.append({Entry::Checked, name, on ? 1 : 0, {}, {}}); }
    void on(std::initializer_list<const char *> names) { for (auto n : names) check(QLatin1String(n), true); }
    void off(std::initializer_list<const char *> names) { for (auto n : names) check(QLatin1String(n), false); }
    void index(const QString &name, int i) { entries.append({Entry::Index, name, i, {}, {}}); }
    void index(std::initializer_list<const char *> names, int i) { for (auto n : names) index(QLatin1String(n), i); }
    void text(const QString &name, const QString &t) { entries.append({Entry::Text, name, 0, t, {}}); }
    void text(std::initializer_list<const char *> names, const QString &t) { for (auto n : names) text(QLatin1String(n), t); }
    void value(const QString &name, int v) { entries.append({Entry::Value, name, v, {}, {}}); }
    void value(std::initializer_list<const char *> names, int v) { for (auto n : names) value(QLatin1String(n), v); }
    // Both edits of a time pair show parts of the same time value.
    void timePair(const QString &hours, const QString &minutes, int h, int m)
    {
        // Both entries carry the full time, not just their own part: 7, 0 stores 07:00 under the
        // hours name and again under the minutes name. An edit given its part alone would hold a
        // different time from its partner.
        entries.append({Entry::Time, hours, 0, {}, QTime(h, m)});
        entries.append({Entry::Time, minutes, 0, {}, QTime(h, m)});
    }
    void page(std::initializer_list<const char *> names, int p) { for (auto n : names) entries.append({Entry::Page, QLatin1String(n), p, {}, {}}); }
    void enabled(std::initializer_list<const char *> names, bool e) { for (auto n : names) entries.append({Entry::Enabled, QLatin1String(n), e ? 1 : 0, {}, {}}); }
    // A step has no widget, so its name stays empty and its number goes in the integer field. Code
    // that looks widgets up by name must test the kind first.
    void call(Step step) { entries.append({Entry::Call, QString(), int(step), {}, {}}); }
};

// The pattern needs a %1 mark. With 3, "lineEdit_phone_nb_%1_2" gives "lineEdit_phone_nb_3_2"; the
// trailing _2 is plain text and stays as it is.
QString numbered(const char *pattern, int a)
{
    return QString::fromLatin1(pattern).arg(a);
}

// The numbers follow the marks, not their place in the text: a fills %1 and b fills %2, even where
// %2 comes first in the pattern. Chaining arg() works here because an inserted number can't bring
// in a new mark.
QString numbered(const char *pattern, int a, int b)
{
    return QString::fromLatin1(pattern).arg(a).arg(b);
}

// Writes the defaults down page by page. To add a setting, put its entry before any step that
// depends on it, and look for a second entry of the same name before changing a value.
QVector<Entry> build()
{
    const QString none = QStringLiteral("0.0.0.0");
    const QString noPhone = QStringLiteral("+");
    const QString code = QLatin1String(kDefaultCode);
    Builder b;

    // Main settings page: service password, SIM operators and PIN codes.
    b.on({"checkBox_service_mode_password"});
    b.index(QStringLiteral("comboBox_operator_sim1"), 0);
    // Placed right after the operator index of SIM 1, so that going through the table in order
    // selects the operator before its details are handled. The pair for SIM 2 follows the same
    // pattern.
    b.call(Step::OperatorDetailsSim1);
    b.index(QStringLiteral("comboBox_operator_sim2"), 0);
    b.call(Step::OperatorDetailsSim2);
    b.text({"lineEdit_pin_code_sim1", "lineEdit_pin_code_sim2"}, QStringLiteral("no pin"));
    b.on({"checkBox_sim1", "checkBox_sim2"});
    b.off({"checkBox_roaming_sim1", "checkBox_roaming_sim2"});

    // Servers 1 to 4.
    b.text(QStringLiteral("lineEdit_ip_server1"), none);
    b.value(QStringLiteral("spinBox_port_server1"), 0);
    b.on({"checkBox_server1_uFN"});
    b.off({"checkBox_server1_encups", "checkBox_server1_reserv"});
    b.text(QStringLiteral("lineEdit_ip_server1_reserv"), none);
    b.value(QStringLiteral("spinBox_port_server1_reserv"), 0);
    // The enable box of server 2 ends in "enable", those of servers 3 and 4 in "enabled". The
    // names differ in the form of the word, so a numbered pattern can't cover all three. Server 1
    // has no such entry.
    b.off({"checkBox_server1_add_start_message", "checkBox_server2_enable"});
    b.text(QStringLiteral("lineEdit_ip_server2"), none);
    b.value(QStringLiteral("spinBox_port_server2"), 0);
    b.on({"checkBox_server2_uFN"});
    b.off({"checkBox_server2_encups", "checkBox_server2_add_start_message", "checkBox_server3_enabled"});
    b.text(QStringLiteral("lineEdit_ip_server3"), none);
    b.value(QStringLiteral("spinBox_port_server3"), 0);
    b.on({"checkBox_server3_uFN"});
    b.off({"checkBox_server3_encups", "checkBox_server3_reserv"});
    b.text(QStringLiteral("lineEdit_ip_server3_reserv"), none);
    b.value(QStringLiteral("spinBox_port_server3_reserv"), 0);
    b.off({"checkBox_server3_add_start_message", "checkBox_server4_enabled"});
    b.text(QStringLiteral("lineEdit_ip_server4"), none);
    b.value(QStringLiteral("spinBox_port_server4"), 0);
    b.on({"checkBox_server4_uFN"});
    b.off({"checkBox_server4_encups", "checkBox_server4_add_start_message"});

    // GPRS page, work mode, server mode with its connection checks and monitoring.
    b.value(QStringLiteral("spinBox_read_timeout"), 20000);
    b.index(QStringLiteral("comboBox_work_mode"), 0);
    b.value(QStringLiteral("spinBox_incoming_port"), 5009);
    b.off({"checkBox_server_ip_port_ping1"});
    b.text(QStringLiteral("lineEdit_ip_server_ping_1"), QLatin1String(kPingTarget1));
    b.value(QStringLiteral("spinBox_port_server_ping_1"), kPingPort1);
    b.off({"checkBox_server_ip_port_ping2"});
    b.text(QStringLiteral("lineEdit_ip_server_ping_2"), QLatin1String(kPingTarget2));
    b.value(QStringLiteral("spinBox_port_server_ping_2"), kPingPort2);
    b.off({"checkBox_monitoring_by_uFN_brindoval"});
    b.text(QStringLiteral("lineEdit_ip_server1_monitoring"), none);
    b.value(QStringLiteral("spinBox_port_server1_monitoring"), 0);
    b.off({"checkBox_monitoring_encups"});

    // Remote client, reconnection, SIM switching and GPRS password.
    b.off({"checkBox_send_sms_on_ip_change"});
    b.index(QStringLiteral("comboBox_connect_mode_remote_client"), 0);
    b.text(QStringLiteral("lineEdit_remote_GPRS_password"), code);
    b.text(QStringLiteral("lineEdit_remote_GPRS_login"), QString(15, QLatin1Char('0')));
    b.off({"checkBox_GPRS_login_remote_client"});
    b.text(QStringLiteral("lineEdit_ip_remote_client"), none);
    b.value(QStringLiteral("spinBox_timeout_reconnect"), 5);
    b.value(QStringLiteral("spinBox_reconnect"), 10);
    b.value(QStringLiteral("spinBox_error_connect"), 30);
    b.index(QStringLiteral("comboBox_phone_gpoup_reboot_module"), 0);
    b.value(QStringLiteral("spinBox_timeout_change_sim"), 10);
    b.off({"checkBox_send_sms_gprs"});
    b.value(QStringLiteral("spinBox_time_out_sms_gprs"), 30);
    b.on({"radioButton_sim1_main"});
    b.off({"radioButton_sim2_main"});
    b.value(QStringLiteral("spinBox_return_to_main_sim"), 0);
    b.off({"radioButton_gprs_pas_rendom", "radioButton_gprs_pas_fix"});
    b.on({"radioButton_gprs_pas_const"});
    b.text(QStringLiteral("lineEdit_gprs_password"), QString());
    // Goes with the radio button choice above: with the const button on, the password edit is
    // emptied and disabled. A different default button would need this state looked at too.
    b.enabled({"lineEdit_gprs_password"}, false);
    b.index(QStringLiteral("comboBox_net_band"), 0);
    // The indexes 1 and 2 here and 3 and 4 of the two GPIO group boxes are the groups 1 to 4 that
    // the mask 15 in groupRowMasks() covers. Change them together.
    b.index(QStringLiteral("comboBox_phone_gpoup_gprs_error"), 1);
    b.index(QStringLiteral("comboBox_phone_gpoup_ip_ch"), 2);

    // Start ID and start message.
    b.text(QStringLiteral("lineEdit_correct_start_log"), QStringLiteral("@1,@2,@4$0A"));
    b.off({"checkBox_servers_message", "radioButton_before_start_message"});
    b.on({"radioButton_after_start_message"});
    b.off({"checkBox_any_start_message"});
    b.text(QStringLiteral("lineEdit_servers_message"), code);

    // SIM schedule.
    b.off({"checkBox_sim_shedule"});
    b.timePair(QStringLiteral("timeEdit_hh_sim1"), QStringLiteral("timeEdit_mm_sim1"), 0, 0);
    b.timePair(QStringLiteral("timeEdit_hh_sim2"), QStringLiteral("timeEdit_mm_sim2"), 12, 0);

    // COM port.
    b.index(QStringLiteral("comboBox_baud_rate"), 4);
    b.index({"comboBox_data_bits", "comboBox_stop_bits", "comboBox_parity", "comboBox_hfcontrol"}, 0);
    b.index(QStringLiteral("comboBox_modbus"), 1);
    b.value(QStringLiteral("spinBox_timeout_modbus"), 20);
    // The timeout keeps its value of 20 although the edit and its label start disabled; value and
    // enabled state are separate entries for the same widget.
    b.enabled({"label_timeout_modbus", "spinBox_timeout_modbus"}, false);
    b.on({"checkBox_dcd", "checkBox_dsr", "checkBox_cts"});
    b.off({"checkBox_ring"});

    // GPIO lines.
    b.index({"comboBox_directoin_gpio1", "comboBox_directoin_gpio2"}, 0);
    b.index({"comboBox_pull_up_gpio1", "comboBox_pull_up_gpio2"}, 1);
    b.index({"comboBox_invert_gpio1", "comboBox_invert_gpio2", "comboBox_invert_gpio3"}, 1);
    b.index({"comboBox_save_the_state_gpio1", "comboBox_save_the_state_gpio2"}, 1);
    b.index({"comboBox_save_the_state_gpio3"}, 0);
    b.index({"comboBox_trigg_imp_gpio1", "comboBox_trigg_imp_gpio2", "comboBox_trigg_imp_gpio3"}, 0);
    b.value({"spinBox_pulse_sec_gpio1", "spinBox_pulse_sec_gpio2", "spinBox_pulse_sec_gpio3"}, 1);
    b.index({"comboBox_setting_for_input_gpio1", "comboBox_setting_for_input_gpio2"}, 0);
    b.index({"comboBox_setting_for_output_gpio1", "comboBox_setting_for_output_gpio2",
             "comboBox_setting_for_output_gpio3"},
            0);
    b.off({"checkBox_ADC_enable_gpio1"});
    b.value(QStringLiteral("spinBox_count_gpio1"), 100);
    b.off({"checkBox_ADC_enable_gpio2"});
    b.value(QStringLiteral("spinBox_count_gpio2"), 100);
    b.page({"stackedWidget_gpio1_setting_out", "stackedWidget_gpio2_setting_out",
            "stackedWidget_gpio3_setting_out"},
           1);
    b.value({"spinBox_active_channel_gpio1", "spinBox_active_channel_gpio2", "spinBox_active_channel_gpio3"}, 10);
    b.index(QStringLiteral("comboBox_phone_gpoup_gpio1"), 3);
    b.index(QStringLiteral("comboBox_phone_gpoup_gpio2"), 4);
    // Stands after the GPIO line settings and their group boxes, so these entries come first when
    // the table is followed in order.
    b.call(Step::GpioNames);
    b.index({"comboBox_choice_server_gpio1", "comboBox_choice_server_gpio2"}, 0);

    // ADC input.
    b.on({"radioButton_voltage"});
    b.off({"radioButton_current"});
    b.value(QStringLiteral("spinBox_measurement_step_mv_adc"), 1000);
    b.value(QStringLiteral("spinBox_measurement_step_ma_adc"), 1);
    b.value(QStringLiteral("spinBox_measurement_period_hh_adc"), 0);
    b.value(QStringLiteral("spinBox_measurement_period_mm_adc"), 1);
    b.value(QStringLiteral("spinBox_measurement_period_ss_adc"), 0);
    b.index(QStringLiteral("comboBox_send_to_server_adc"), 0);
    b.value(QStringLiteral("spinBox_send_period"), 10);

    // SMS control.
    b.on({"checkBox_no_change_sms_password"});
    b.off({"checkBox_sms_setting_enabled"});
    b.value(QStringLiteral("spinBox_time_out_sms_again"), 30);
    b.text(QStringLiteral("lineEdit_name_device_out_sms_2"), QStringLiteral("VEK"));

    // Phone numbers, first part, then their copies on the names page.
    b.text(QStringLiteral("lineEdit_phone_nb"), noPhone);
    // The first number has no suffix, so the loop starts at 2. The copies below are numbered from
    // 1 and end in _2: "lineEdit_phone_nb_2" is the second number, while "lineEdit_phone_nb_1_2"
    // is the copy of the first.
    for (int n = 2; n <= 6; ++n)
        b.text(numbered("lineEdit_phone_nb_%1", n), noPhone);
    for (int n = 1; n <= 6; ++n)
        b.text(numbered("lineEdit_phone_nb_%1_2", n), noPhone);

    // Watchdog and device page.
    b.value(QStringLiteral("spinBox_time_out_interval_timer"), 24);
    b.timePair(QStringLiteral("timeEdit_hh_daily_timer"), QStringLiteral("timeEdit_mm_daily_timer"), 0, 0);
    b.off({"checkBox_daily_timer"});
    b.on({"checkBox_rtc_synchr"});

    // Wait mode: schedule, wake-up times, code word, calls and data pause.
    b.off({"checkBox_schedule_on"});
    b.timePair(QStringLiteral("timeEdit_hh_wake_up"), QStringLiteral("timeEdit_mm_wake_up"), 7, 0);
    // Server 1 is named irregularly: its first wake-up time has neither a time nor a server
    // number, and times 2 to 5 do. Together with the loop for servers 2 to 4 this makes 20 pairs,
    // or 40 entries, all at 07:00.
    for (int t = 2; t <= 5; ++t)
        b.timePair(numbered("timeEdit_hh_wake_up%1_server1", t), numbered("timeEdit_mm_wake_up%1_server1", t), 7, 0);
    for (int s = 2; s <= 4; ++s) {
        for (int t = 1; t <= 5; ++t)
            b.timePair(numbered("timeEdit_hh_wake_up%1_server%2", t, s),
                       numbered("timeEdit_mm_wake_up%1_server%2", t, s), 7, 0);
    }
    b.on({"radioButton_wake_up_at_timer"});
    b.off({"radioButton_wake_up_period"});
    b.value({"spinBox_hh_wake_up_period", "spinBox_mm_wake_up_period"}, 0);
    b.value({"spinBox_hh_max_time_work", "spinBox_mm_max_time_work"}, 0);
    b.text(QStringLiteral("lineEdit_code_word"), QStringLiteral("Rgme pe Fixi Zqpskwb"));
    b.off({"checkBox_code_word", "checkBox_ring_wake_up", "checkBox_sleep_ring"});
    b.text({"lineEdit_phone_nb_ring", "lineEdit_phone_nb_ring_2"}, noPhone);
    b.off({"checkBox_ring_wake_up_server2", "checkBox_ring_wake_up_server3", "checkBox_ring_wake_up_server4"});
    b.off({"checkBox_sleep_ring_server2", "checkBox_sleep_ring_server3", "checkBox_sleep_ring_server4"});
    // Starts at 2 because the two ring numbers of server 1 carry no server number and are set
    // above. In the next loop the final _2 marks the second number of a server, not server 2.
    for (int s = 2; s <= 4; ++s)
        b.text(numbered("lineEdit_phone_nb_ring_server%1", s), noPhone);
    for (int s = 2; s <= 4; ++s)
        b.text(numbered("lineEdit_phone_nb_ring_server%1_2", s), noPhone);
    b.value(QStringLiteral("spinBox_interval_sleep_data"), 0);

    // CSD page and the call groups.
    b.off({"checkBox_csd_all_nb"});
    for (int n = 1; n <= 4; ++n)
        b.text(numbered("lineEdit_phone_nb_csd%1", n), noPhone);
    b.index(QStringLiteral("comboBox_phone_gpoup_csd"), 13);
    b.index(QStringLiteral("comboBox_select_bearer_service_type"), 3);
    // Gives each server two neighbouring groups: server 1 gets 5 and 6, server 2 gets 7 and 8, up
    // to 11 and 12 for server 4. The masks in groupRowMasks() repeat this layout, so a change to
    // the formula needs new masks as well.
    for (int s = 1; s <= 4; ++s) {
        b.index(numbered("comboBox_phone_gpoup_ring_server%1", s), 3 + 2 * s);
        b.index(numbered("comboBox_phone_gpoup_ring_server%1_wu", s), 4 + 2 * s);
    }

    // The wait-mode schedule once more, after the pages above have settled.
    b.off({"checkBox_schedule_on", "radioButton_wake_up_period"});
    // These five widgets already have entries with the same values further up. Names in the table
    // are therefore not unique, and a new default for one of them must go in both places, or the
    // later entry overrides the earlier one when they are applied in order.
    b.value({"spinBox_hh_wake_up_period", "spinBox_mm_wake_up_period"}, 0);
    b.on({"radioButton_wake_up_at_timer"});

    // Wake-up days and wake-up by GPIO.
    for (int s = 1; s <= 4; ++s) {
        // Unlike the time edits, these names are regular for server 1 as well, so one pair of
        // loops covers all 20 boxes.
        for (int t = 1; t <= 5; ++t)
            b.check(numbered("checkBox_time%1_server%2", t, s), false);
    }
    for (int s = 1; s <= 4; ++s) {
        for (int t = 1; t <= 5; ++t)
            b.index(numbered("comboBox_time%1_server%2", t, s), 0);
    }
    for (int line = 1; line <= 2; ++line) {
        for (int s = 1; s <= 4; ++s)
            b.check(numbered("checkBox_server%2_gpio%1_up", line, s), false);
    }

    // The phone-number/group matrix.
    b.call(Step::GroupRows);
    // The copy is cheap, since a QVector shares its data until one side is changed.
    return b.entries;
}

} // namespace

// The entries come in the order build() added them, and callers should keep to it. The reference
// stays valid until the program ends.
const QVector<Entry> &table()
{
    // Built on the first call and reused afterwards; the language makes this first build happen
    // once even if several threads arrive together.
    static const QVector<Entry> entries = build();
    return entries;
}

// One mask per phone slot, with slot n at index n - 1 and group g in bit g - 1. Slot 2 has 48 = 16
// + 32, bits 4 and 5, so groups 5 and 6, which are the two group boxes of server 1. Slot 5 has
// 3072 = 1024 + 2048, groups 11 and 12. Slots 6 to 9 have 4096, bit 12, for group 13.
const QVector<int> &groupRowMasks()
{
    // Slot 1 and slots 10 to 14 in groups 1 to 4, the four ring numbers of
    // servers 1 to 4 in the call groups 5 to 12, the CSD numbers in group 13:
    // the groups that the group boxes of the form default to.
    static const QVector<int> masks = {15, 48, 192, 768, 3072, 4096, 4096, 4096, 4096, 15, 15, 15, 15, 15};
    return masks;
}

} // namespace DefaultSettings

namespace {

// Being constexpr, it can run inside the static_assert below. The text must end in a zero
// character, as the loop has no other bound.
constexpr bool is_four_digit_code(const char *code)
{
    int n = 0;
    for (; code[n] != '\0'; ++n) {
        if (code[n] < '0' || code[n] > '9')
            return false;
    }
    // Tests the length after the digits: "123" ends with n at 3 and "12345" with 5, and both fail,
    // as does an empty text with n at 0. "12a4" has already returned false at the letter.
    return n == 4;
}

// build() puts this code into the remote GPRS password and the servers message. A default of
// another length or with a non-digit stops the build here instead of reaching the form.
static_assert(is_four_digit_code(DefaultSettings::kDefaultCode), "the default code is exactly four decimal digits");

} // namespace
