#include "device/writechoices.h"

namespace {

QString gpio_box(const char *name, int line)
{
    return QStringLiteral("comboBox_%1_gpio%2").arg(QLatin1String(name)).arg(line);
}

} // namespace

QStringList sent_choice_boxes(const WriteChoiceFacts &f)
{
    QStringList boxes;

    // Not the SIM operator boxes: without an operator list (no opr.ini) they
    // hold no items at all, and a box without a choice sends the reset of the
    // profile, as "Without operator" does.

    // Work mode, and what only the server mode sends.
    boxes << QStringLiteral("comboBox_work_mode");
    if (f.work_mode == 1) {
        if (f.sms_on_ip_change)
            boxes << QStringLiteral("comboBox_phone_gpoup_ip_ch");
        boxes << QStringLiteral("comboBox_connect_mode_remote_client");
    }

    // GPRS: nothing of it in CSD-only mode.
    if (f.work_mode != 2) {
        if (f.sms_on_gprs_error)
            boxes << QStringLiteral("comboBox_phone_gpoup_gprs_error");
        if (f.net_band)
            boxes << QStringLiteral("comboBox_net_band");
    }

    // COM port: the texts of these three go out as they stand. Parity, flow
    // control and duplex fall back to their first item by themselves.
    boxes << QStringLiteral("comboBox_baud_rate") << QStringLiteral("comboBox_data_bits")
          << QStringLiteral("comboBox_stop_bits");

    // GPIO: each line's command carries all of its options.
    for (int line = 1; line <= 2; ++line) {
        for (const char *name : {"directoin", "pull_up", "invert", "save_the_state", "trigg_imp",
                                 "setting_for_input", "setting_for_output"})
            boxes << gpio_box(name, line);
    }
    for (const char *name : {"invert", "save_the_state", "trigg_imp", "setting_for_output"})
        boxes << gpio_box(name, 3);
    for (int line = 1; line <= 2; ++line) {
        if (f.gpio_input[line - 1])
            boxes << gpio_box("choice_server", line);
    }
    if (f.adc_on)
        boxes << QStringLiteral("comboBox_send_to_server_adc");
    for (int line = 1; line <= 2; ++line) {
        if (f.gpio_input[line - 1] && f.gpio_input_sms[line - 1])
            boxes << gpio_box("phone_gpoup", line);
    }

    // Watchdog.
    boxes << QStringLiteral("comboBox_phone_gpoup_reboot_module");

    // Wait mode: the day of every wake-up time that is on, then the phone
    // groups of the calls, for every server that takes part.
    if (f.wake_up_at_times) {
        for (int n = 1; n <= 4; ++n) {
            if (!f.server_waits[n - 1])
                continue;
            for (int row = 1; row <= 5; ++row) {
                if (f.wake_up_row_on[n - 1][row - 1])
                    boxes << QStringLiteral("comboBox_time%1_server%2").arg(row).arg(n);
            }
        }
    }
    for (int n = 1; n <= 4; ++n) {
        if (f.server_waits[n - 1])
            boxes << QStringLiteral("comboBox_phone_gpoup_ring_server%1_wu").arg(n)
                  << QStringLiteral("comboBox_phone_gpoup_ring_server%1").arg(n);
    }

    // CSD.
    if (f.csd_specific_numbers)
        boxes << QStringLiteral("comboBox_phone_gpoup_csd");
    boxes << QStringLiteral("comboBox_select_bearer_service_type");
    return boxes;
}

bool choice_missing(int index, const QString &text)
{
    return index < 0 || text.isEmpty();
}
