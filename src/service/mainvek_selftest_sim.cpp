// The SIM change of the self-test: the device is switched into module
// pass-through, the user puts a SIM card into a tray, the device restarts and
// its start-up texts are followed until it has named its working SIM card and
// its radio module answers.
#include "app/mainvek.h"

#include <QComboBox>

#include "device/devicelink.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

const char kBanner[] = "Vellantic Posarend-modem VEK";
const char kServiceMode[] = "SERVICE MODE:";

} // namespace

bool MainVEK::enter_modem_mode()
{
    if (!send_command("at$modem\r"))
        return false;
    return expect(1000, "OK\r\n");
}

bool MainVEK::watch_work_sim(char tray, char *work_sim)
{
    char dummy = 0;
    if (!work_sim)
        work_sim = &dummy;
    *work_sim = 0;

    const QComboBox *box = tray == 2 ? ui->comboBox_operator_sim2 : ui->comboBox_operator_sim1;
    const QString operator_name = box->currentText();
    operator_record record;
    const int index = box->currentIndex();
    if (index >= 0 && index < add_operator->operator_count && index < add_operator->buf_operator.size())
        record = add_operator->buf_operator.at(index);

    int start = ring_write_index();
    const auto show_prompt = [&] { sim_in->show_sim(tray, operator_name, record.apn, record.password, record.user); };
    const auto found = [this, &start](const char *text, int *end) {
        return find_in_ring(text, end, start, ring_write_index(), true) == 0;
    };
    // Each pass waits briefly for new bytes; a dropped link or "Stop" is
    // looked at by the caller's checks.
    const auto idle = [this] { wait_while_connected(20); };

    show_prompt();
    if (sim_in->cancelled)
        return false;

    int end = 0;
    for (;;) {
        if (found(kBanner, &end)) {
            start = end;
            break;
        }
        if (found(kServiceMode, &end)) {
            // The device restarted into its service mode: ask again. A cancel
            // ends the watch on this prompt as on the first one.
            start = end;
            show_prompt();
            if (sim_in->cancelled)
                return false;
            continue;
        }
        if (!connected() || !expect_service_mode() || link->quitting()) {
            sim_in->close_dialog();
            return false;
        }
        idle();
    }

    char reported = 0;
    for (;;) {
        if (found("Work SIM = SIM1", &end))
            reported = 1;
        else if (found("Work SIM = SIM2", &end))
            reported = 2;
        if (reported) {
            start = end;
            break;
        }
        if (found(kServiceMode, &end) || found(kBanner, &end) || !connected() || !expect_service_mode()
            || link->quitting())
            return false;
        idle();
    }

    int power_end = 0;
    if (!wait_power_banner(start, &power_end))
        return false;
    if (!watch_module_state(start))
        return false;
    *work_sim = reported;
    return true;
}

bool MainVEK::watch_module_state(int start)
{
    int end = 0;
    int module_end = 0;
    for (;;) {
        if (find_in_ring("Module ok", &end, start, ring_write_index(), true) == 0) {
            module_end = end;
            break;
        }
        if (find_in_ring("Module error", &end, start, ring_write_index(), true) == 0) {
            warning->show_message(warning_class::page_warning, tr("Module error"));
            return false;
        }
        if (find_in_ring(kServiceMode, &end, start, ring_write_index(), true) == 0
            || find_in_ring(kBanner, &end, start, ring_write_index(), true) == 0 || !connected()
            || !expect_service_mode() || link->quitting())
            return false;
        wait_while_connected(20);
    }

    for (int round = 1; round <= 11; ++round) {
        test_delay(1000);
        if (send_command("at\r\n") && expect(1000, "OK\r\n"))
            return true;
        if (round < 11 && find_in_ring("SIM-tray ", &end, module_end, ring_write_index(), true) == 0) {
            warning->show_message(warning_class::page_warning, tr("SIM-tray is empty"));
            return false;
        }
    }
    warning->show_message(warning_class::page_warning, tr("Module error: COM-port1 no answer"));
    return false;
}
