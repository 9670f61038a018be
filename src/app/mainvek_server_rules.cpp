// Server, schedule and wait-mode form rules, and the apply-all operation that
// re-derives the whole form from the current widget values.
//
// Server 1's reserve address takes the place of server 2, and server 3's
// reserve address that of server 4: while a reserve is in use, the following
// server's pages and buttons are not available.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

namespace {

// Qt keeps a child disabled while its parent is, whatever is set on the child itself. Code here
// can therefore give a field its own state while a surrounding page is off. The pointers are used
// unchecked, so none may be null.
void set_enabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

void set_shown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}

// The values are compared with the current index of comboBox_work_mode, so the order of the items
// in that combo box must match them.
enum WorkMode { ClientMode = 0, ServerMode = 1, CsdOnlyMode = 2 };

// Row `row` (1 to 5) of server `server`'s connection times: its day box and
// time widgets follow the row's check box.
void schedule_row(Ui_MainVEK *ui, int server, int row, bool on)
{
    // Widgets are looked up by object name, so renaming one in the form breaks this without a
    // compile error. The assert names the missing widget, but it is compiled out when Qt asserts
    // are off, and a null pointer would then reach set_enabled.
    const auto find = [ui](const QString &name) {
        QWidget *w = ui->centralWidget->findChild<QWidget *>(name);
        Q_ASSERT_X(w, "schedule_row", qPrintable(name));
        return w;
    };
    // Row 3 of server 2 gives "3_server2", and so names such as comboBox_time3_server2 and
    // timeEdit_hh_wake_up3_server2.
    const QString suffix = QStringLiteral("%1_server%2").arg(row).arg(server);
    // The time widgets of this one row carry no row and server suffix in their names, so the
    // lookup below would not find them.
    if (server == 1 && row == 1) {
        set_enabled({ui->comboBox_time1_server1, ui->timeEdit_hh_wake_up, ui->label_device_to_point_wake_up,
                     ui->timeEdit_mm_wake_up},
                    on);
        return;
    }
    set_enabled({find(QStringLiteral("comboBox_time") + suffix), find(QStringLiteral("timeEdit_hh_wake_up") + suffix),
                 find(QStringLiteral("label_device_to_point_wake_up") + suffix),
                 find(QStringLiteral("timeEdit_mm_wake_up") + suffix)},
                on);
}

// A call box's phone group applies only while the box is checked; without it
// the group goes back to "0".
void call_box(QCheckBox *box, QComboBox *group, QLabel *label)
{
    // The state is read from the box rather than passed in, so the same call serves a user's click
    // and a re-run of the rules.
    const bool on = box->isChecked();
    set_enabled({group, label}, on);
    // The previous group is not kept: checking the box again starts from the first entry. Because
    // wait_call_rules runs this too, applying the rules also resets a group left selected beside
    // an unchecked box.
    if (!on)
        group->setCurrentIndex(0);
}

QCheckBox *schedule_row_box(Ui_MainVEK *ui, int server, int row)
{
    // For row 3 of server 2 the name is checkBox_time3_server2. The result is null when no such
    // box exists, and schedule_rules uses it without a test, so each pair it asks for needs a box
    // in the form.
    return ui->centralWidget->findChild<QCheckBox *>(QStringLiteral("checkBox_time%1_server%2").arg(row).arg(server));
}

} // namespace

// --- Apply-all ---------------------------------------------------------------

void MainVEK::apply_form_rules()
{
    // servers_rules, schedule_on_rules, wait_call_rules and server_page_rules decide from check
    // boxes and selected indexes, not from enabled states. A widget that an earlier step disabled
    // therefore does not change what these steps conclude.
    servers_rules();
    monitoring_rules();
    work_mode_rules();
    gprs_page_rules();
    model_dependent_rules();
    // Qt emits clicked for a user's click but not for setChecked, so the slot is called directly
    // with the box's present state. The other rule functions use their slots in the same way.
    on_checkBox_sim_shedule_clicked(ui->checkBox_sim_shedule->isChecked());
    com_page_rules();
    csd_numbers_rules();
    gpio_button_captions();
    gpio1_direction_rules();
    gpio2_direction_rules();
    adc_rules();
    refresh_gpio_functions();
    daily_timer_rules();
    schedule_on_rules();
    code_word_rules();
    wait_call_rules();
    // Follows the schedule and wait-call steps so that in server mode its choice of server 1's
    // page is the last one made.
    server_page_rules();
    // Re-applying the rules may change any setting, so the form no longer
    // matches the shown settings file (the steps above set it already; this
    // keeps the promise whatever they do).
    settings_changed = true;
}

// --- Rule operations ---------------------------------------------------------

void MainVEK::servers_rules()
{
    // The server and monitoring modes each have their own page. Outside client mode the function
    // returns early and the client fields keep their old enabled states; they are derived again
    // when a change of mode back to client applies the rules.
    const int mode = ui->comboBox_work_mode->currentIndex();
    if (mode == ServerMode) {
        ui->stackedWidget_server_setting->setCurrentIndex(2);
        return;
    }
    if (mode == CsdOnlyMode) {
        ui->stackedWidget_server_setting->setCurrentIndex(0);
        return;
    }
    ui->stackedWidget_server_setting->setCurrentIndex(1);

    const bool reserve1 = ui->checkBox_server1_reserv->isChecked();
    ui->pushButton_server2->setEnabled(!reserve1);
    // Page indexes start at 0, so 1 is server 2's page. Without this step the user would stay on a
    // page whose button has just been disabled.
    if (reserve1 && ui->stackedWidget_servers->currentIndex() == 1)
        server_menu_page(0);

    const bool s3 = ui->checkBox_server3_enabled->isChecked();
    // Server 3's reserve counts only while server 3 itself is on. With the reserve box checked but
    // server 3 off, r3 is false and server 4 stays available.
    const bool r3 = s3 && ui->checkBox_server3_reserv->isChecked();
    ui->pushButton_server4->setEnabled(true);
    if (r3) {
        ui->pushButton_server4->setEnabled(false);
        if (ui->stackedWidget_servers->currentIndex() == 3)
            server_menu_page(0);
    }

    // Server 1 has no enable box, so its stack is enabled unconditionally, unlike those of servers
    // 2 to 4. Only its reserve fields depend on a check box.
    ui->stackedWidget_incaps_server1->setEnabled(true);
    set_enabled({ui->lineEdit_ip_server1_reserv, ui->spinBox_port_server1_reserv}, reserve1);
    // Brings the stack to the page that matches the box. The slot also sets settings_changed, so
    // running the rules marks the form as changed even when nothing looks different.
    on_checkBox_server1_uFN_clicked(ui->checkBox_server1_uFN->isChecked());

    const bool s2 = ui->checkBox_server2_enable->isChecked();
    // While the reserve is in use, these fields keep their last state, since the button leading to
    // them is disabled. They follow server 2's enable box again once the reserve is switched off
    // and the rules are applied.
    if (!reserve1) {
        set_enabled({ui->checkBox_server2_uFN, ui->label_ip_server2, ui->lineEdit_ip_server2, ui->label_port_server2,
                     ui->spinBox_port_server2},
                    s2);
    }
    on_checkBox_server2_uFN_clicked(ui->checkBox_server2_uFN->isChecked());
    set_enabled({ui->stackedWidget_incaps_server2, ui->checkBox_server2_add_start_message, ui->checkBox_server2_encups},
                s2);

    set_enabled({ui->checkBox_server3_uFN, ui->label_ip_server3, ui->lineEdit_ip_server3, ui->label_port_server3,
                 ui->spinBox_port_server3, ui->checkBox_server3_reserv},
                s3);
    // Uses r3 rather than the reserve box alone, so the reserve fields go off together with server
    // 3 even if their box stays checked.
    set_enabled({ui->lineEdit_ip_server3_reserv, ui->spinBox_port_server3_reserv}, r3);
    on_checkBox_server3_uFN_clicked(ui->checkBox_server3_uFN->isChecked());
    set_enabled({ui->stackedWidget_incaps_server3, ui->checkBox_server3_add_start_message, ui->checkBox_server3_encups},
                s3);

    // Server 4 is replaced by the reserve and its button is already off, so its widgets are left
    // as they were. Any rule added below this point is skipped while r3 holds.
    if (r3)
        return;

    const bool s4 = ui->checkBox_server4_enabled->isChecked();
    set_enabled({ui->checkBox_server4_uFN, ui->label_ip_server4, ui->lineEdit_ip_server4, ui->label_port_server4,
                 ui->spinBox_port_server4},
                s4);
    on_checkBox_server4_uFN_clicked(ui->checkBox_server4_uFN->isChecked());
    set_enabled({ui->stackedWidget_incaps_server4, ui->checkBox_server4_add_start_message, ui->checkBox_server4_encups},
                s4);
}

// The per-server widgets of the wait-mode page by work mode. In server mode
// only server 1's schedule and call pages are used, and the GPIO events
// connect to the maker's server.
void MainVEK::server_page_rules()
{
    const int mode = ui->comboBox_work_mode->currentIndex();
    // Index 1 of a direction box means output, and an output line raises no events to connect on.
    const bool o1 = ui->comboBox_directoin_gpio1->currentIndex() == 1;
    const bool o2 = ui->comboBox_directoin_gpio2->currentIndex() == 1;
    ui->checkBox_server1_gpio1_up->setEnabled(!o1);
    ui->checkBox_server1_gpio2_up->setEnabled(!o2);

    // Index 0 stands for server 2, 1 for server 3 and 2 for server 4. The second array and
    // available[] below use the same order and must be kept in step with this one.
    QCheckBox *const others1[] = {ui->checkBox_server2_gpio1_up, ui->checkBox_server3_gpio1_up,
                                  ui->checkBox_server4_gpio1_up};
    QCheckBox *const others2[] = {ui->checkBox_server2_gpio2_up, ui->checkBox_server3_gpio2_up,
                                  ui->checkBox_server4_gpio2_up};
    const bool server_mode = mode == ServerMode;
    // In server mode the boxes of the other servers are hidden, so the one left acts as a plain
    // on/off switch and is captioned that way.
    const QString caption = server_mode ? tr("Enabled") : tr("Server 1");
    ui->checkBox_server1_gpio1_up->setText(caption);
    ui->checkBox_server1_gpio2_up->setText(caption);
    for (int i = 0; i < 3; ++i) {
        others1[i]->setVisible(!server_mode);
        others2[i]->setVisible(!server_mode);
    }

    // Server mode is left out because these boxes are hidden there and their enabled state does
    // not show.
    if (mode == ClientMode || mode == CsdOnlyMode) {
        // With servers 2, 3 and 4 enabled and server 3's reserve in use, but not server 1's, this
        // gives true, true, false. If GPIO 1 is an input and GPIO 2 an output, the GPIO 1 boxes of
        // servers 2 and 3 are enabled and none of the GPIO 2 boxes are.
        const bool available[] = {
            ui->checkBox_server2_enable->isChecked() && !ui->checkBox_server1_reserv->isChecked(),
            ui->checkBox_server3_enabled->isChecked(),
            ui->checkBox_server4_enabled->isChecked()
                && !(ui->checkBox_server3_enabled->isChecked() && ui->checkBox_server3_reserv->isChecked()),
        };
        for (int i = 0; i < 3; ++i) {
            others1[i]->setEnabled(available[i] && !o1);
            others2[i]->setEnabled(available[i] && !o2);
        }
    }

    // This changes visibility alone. Whether a button is enabled is decided by schedule_rules and
    // wait_call_rules, so that state is still right when the buttons are shown again.
    set_shown({ui->pushButton_shedule_server1, ui->pushButton_shedule_server2, ui->pushButton_shedule_server3,
               ui->pushButton_shedule_server4, ui->pushButton_wait_call_server1, ui->pushButton_wait_call_server2,
               ui->pushButton_wait_call_server3, ui->pushButton_wait_call_server4},
              !server_mode);

    ui->stackedWidget_auto_gpio1->setCurrentIndex(0);
    ui->stackedWidget_auto_gpio2->setCurrentIndex(0);
    // With the server buttons hidden the user could not leave another server's page, so both
    // stacks are put on index 0, server 1's page. The GPIO stacks were set to page 0 just above
    // and move to page 1 for this mode.
    if (server_mode) {
        ui->stackedWidget_shedule_servers->setCurrentIndex(0);
        ui->stackedWidget_wait_call->setCurrentIndex(0);
        ui->stackedWidget_auto_gpio1->setCurrentIndex(1);
        ui->stackedWidget_auto_gpio2->setCurrentIndex(1);
    }
}

void MainVEK::schedule_on_rules()
{
    QWidget *const period[] = {ui->spinBox_hh_wake_up_period, ui->label_device_to_point_wake_up_period,
                               ui->spinBox_mm_wake_up_period};
    // The schedule switch comes first, then the kind of schedule. A period uses the three period
    // widgets and switches the per-server times off; fixed times do the reverse. If neither radio
    // button is checked, neither block runs and those widgets keep their state.
    if (ui->checkBox_schedule_on->isChecked()) {
        set_enabled({ui->radioButton_wake_up_at_timer, ui->radioButton_wake_up_period}, true);
        if (ui->radioButton_wake_up_period->isChecked()) {
            schedule_rules(false);
            for (QWidget *w : period)
                w->setEnabled(true);
        }
        if (ui->radioButton_wake_up_at_timer->isChecked()) {
            for (QWidget *w : period)
                w->setEnabled(false);
            schedule_rules(true);
        }
        return;
    }
    // With the schedule off, both kinds are disabled, but the radio selection is kept and applies
    // again when the schedule is switched back on.
    set_enabled({ui->radioButton_wake_up_at_timer, ui->radioButton_wake_up_period}, false);
    schedule_rules(false);
    for (QWidget *w : period)
        w->setEnabled(false);
}

// The per-server connection times count only for connections at fixed times.
void MainVEK::schedule_rules(bool on)
{
    // Disabling the stack also disables the rows inside it, so they need no separate handling.
    // Their own states are derived again from the row boxes on the next call with true.
    if (!on) {
        schedule_server_page(0);
        set_enabled({ui->stackedWidget_shedule_servers, ui->pushButton_shedule_server1, ui->pushButton_shedule_server2,
                     ui->pushButton_shedule_server3, ui->pushButton_shedule_server4},
                    false);
        return;
    }
    // Row 1 of server 1 goes through its slot, which leaves settings_changed alone. The remaining
    // rows set the flag, so one pass over a server's rows marks the form as changed in any case.
    const auto rows = [this](int server) {
        for (int row = 1; row <= 5; ++row) {
            QCheckBox *box = schedule_row_box(ui, server, row);
            if (server == 1 && row == 1)
                on_checkBox_time1_server1_clicked(box->isChecked());
            else {
                settings_changed = true;
                schedule_row(ui, server, row, box->isChecked());
            }
        }
    };
    QStackedWidget *pages = ui->stackedWidget_shedule_servers;

    set_enabled({pages, ui->checkBox_time1_server1, ui->pushButton_shedule_server1}, true);
    rows(1);

    // The button is enabled first and disabled again below if the server is not available, so a
    // restriction that no longer applies does not linger. The rows are derived even for an
    // unavailable server, which keeps them in line with their boxes until it returns.
    ui->pushButton_shedule_server2->setEnabled(true);
    rows(2);
    if (ui->checkBox_server1_reserv->isChecked() || !ui->checkBox_server2_enable->isChecked()) {
        ui->pushButton_shedule_server2->setEnabled(false);
        if (pages->currentIndex() == 1)
            schedule_server_page(0);
    }

    ui->pushButton_shedule_server3->setEnabled(true);
    rows(3);
    // Server 3 depends on its own enable box alone, because server 2 has no reserve address that
    // could take its place.
    if (!ui->checkBox_server3_enabled->isChecked()) {
        ui->pushButton_shedule_server3->setEnabled(false);
        if (pages->currentIndex() == 2)
            schedule_server_page(0);
    }

    ui->pushButton_shedule_server4->setEnabled(true);
    rows(4);
    // Both boxes of server 3 must be checked for the reserve to displace server 4, the same
    // condition as r3 in servers_rules. The tests in wait_call_rules and server_page_rules must
    // agree with it, or server 4 would be available on one page and not on another.
    if ((ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked())
        || !ui->checkBox_server4_enabled->isChecked()) {
        ui->pushButton_shedule_server4->setEnabled(false);
        if (pages->currentIndex() == 3)
            schedule_server_page(0);
    }
}

void MainVEK::wait_call_rules()
{
    QStackedWidget *pages = ui->stackedWidget_wait_call;
    // Unlike the schedule pages, the wait-call pages have no master switch, so the stack and
    // server 1's button are enabled on each run.
    set_enabled({pages, ui->pushButton_wait_call_server1, ui->pushButton_wait_call_server2}, true);
    // Applies the same availability tests as schedule_rules, but to the wait-call buttons and
    // page. The two stacks keep separate current pages, so each needs its own return to server 1.
    if (ui->checkBox_server1_reserv->isChecked() || !ui->checkBox_server2_enable->isChecked()) {
        ui->pushButton_wait_call_server2->setEnabled(false);
        if (pages->currentIndex() == 1)
            wait_call_server_page(0);
    }

    ui->pushButton_wait_call_server3->setEnabled(true);
    if (!ui->checkBox_server3_enabled->isChecked()) {
        ui->pushButton_wait_call_server3->setEnabled(false);
        if (pages->currentIndex() == 2)
            wait_call_server_page(0);
    }

    ui->pushButton_wait_call_server4->setEnabled(true);
    if ((ui->checkBox_server3_reserv->isChecked() && ui->checkBox_server3_enabled->isChecked())
        || !ui->checkBox_server4_enabled->isChecked()) {
        ui->pushButton_wait_call_server4->setEnabled(false);
        if (pages->currentIndex() == 3)
            wait_call_server_page(0);
    }

    // These slots take no argument and read their boxes themselves. They run for unavailable
    // servers too, so a call group beside an unchecked box goes back to its first entry there as
    // well.
    on_checkBox_sleep_ring_clicked();
    on_checkBox_ring_wake_up_clicked();
    on_checkBox_sleep_ring_server2_clicked();
    on_checkBox_ring_wake_up_server2_clicked();
    on_checkBox_sleep_ring_server3_clicked();
    on_checkBox_ring_wake_up_server3_clicked();
    on_checkBox_sleep_ring_server4_clicked();
    on_checkBox_ring_wake_up_server4_clicked();
}

void MainVEK::code_word_rules()
{
    // The box itself stays available whatever its state; otherwise an unchecked one could not be
    // checked again.
    ui->checkBox_code_word->setEnabled(true);
    ui->lineEdit_code_word->setEnabled(ui->checkBox_code_word->isChecked());
}

// --- Rule slots --------------------------------------------------------------

// A uFN Brindoval server takes the encapsulation setting; other servers take
// the start ID ("Add ID") instead.
void MainVEK::on_checkBox_server1_uFN_clicked(bool checked)
{
    settings_changed = true;
    // Page 0 holds the encapsulation setting and page 1 the start ID. This picks the page and does
    // not enable it; for servers 2 to 4 servers_rules ties the stack to the server's enable box.
    ui->stackedWidget_incaps_server1->setCurrentIndex(checked ? 0 : 1);
}

void MainVEK::on_checkBox_server2_uFN_clicked(bool checked)
{
    settings_changed = true;
    ui->stackedWidget_incaps_server2->setCurrentIndex(checked ? 0 : 1);
}

void MainVEK::on_checkBox_server3_uFN_clicked(bool checked)
{
    settings_changed = true;
    ui->stackedWidget_incaps_server3->setCurrentIndex(checked ? 0 : 1);
}

void MainVEK::on_checkBox_server4_uFN_clicked(bool checked)
{
    settings_changed = true;
    ui->stackedWidget_incaps_server4->setCurrentIndex(checked ? 0 : 1);
}

// An output line raises no events: nothing can connect on its state change.
void MainVEK::on_comboBox_directoin_gpio1_activated(const QString &)
{
    // Qt emits activated when the user picks an entry, not when code sets the index. Changes made
    // by code take effect through server_page_rules, which reads the direction again.
    if (ui->comboBox_directoin_gpio1->currentIndex() == 1) {
        set_enabled({ui->checkBox_server1_gpio1_up, ui->checkBox_server2_gpio1_up, ui->checkBox_server3_gpio1_up,
                     ui->checkBox_server4_gpio1_up},
                    false);
        return;
    }
    ui->checkBox_server1_gpio1_up->setEnabled(true);
    // Boxes of servers that are switched off are not touched, so a return to input does not offer
    // an event for a server not in use.
    if (ui->checkBox_server2_enable->isChecked())
        ui->checkBox_server2_gpio1_up->setEnabled(true);
    if (ui->checkBox_server3_enabled->isChecked())
        ui->checkBox_server3_gpio1_up->setEnabled(true);
    if (ui->checkBox_server4_enabled->isChecked())
        ui->checkBox_server4_gpio1_up->setEnabled(true);
}

void MainVEK::on_comboBox_directoin_gpio2_activated(const QString &)
{
    if (ui->comboBox_directoin_gpio2->currentIndex() == 1) {
        set_enabled({ui->checkBox_server1_gpio2_up, ui->checkBox_server2_gpio2_up, ui->checkBox_server3_gpio2_up,
                     ui->checkBox_server4_gpio2_up},
                    false);
        return;
    }
    ui->checkBox_server1_gpio2_up->setEnabled(true);
    if (ui->checkBox_server2_enable->isChecked())
        ui->checkBox_server2_gpio2_up->setEnabled(true);
    if (ui->checkBox_server3_enabled->isChecked())
        ui->checkBox_server3_gpio2_up->setEnabled(true);
    if (ui->checkBox_server4_enabled->isChecked())
        ui->checkBox_server4_gpio2_up->setEnabled(true);
}

void MainVEK::on_checkBox_schedule_on_toggled(bool checked)
{
    // Toggled fires when code changes the box as well as on a click, and on a click it comes
    // before clicked. The row's final state is thus left to schedule_on_rules, which also looks at
    // the kind of schedule and the row's own box.
    set_enabled({ui->timeEdit_hh_wake_up, ui->timeEdit_mm_wake_up}, checked);
}

// The change-tracking slot on the same click sets the flag.
void MainVEK::on_checkBox_schedule_on_clicked(bool)
{
    schedule_on_rules();
}

void MainVEK::on_radioButton_wake_up_period_clicked(bool checked)
{
    set_enabled({ui->spinBox_hh_wake_up_period, ui->label_device_to_point_wake_up_period,
                 ui->spinBox_mm_wake_up_period},
                checked);
    // Period and fixed times exclude each other, so the per-server times get the opposite of the
    // period widgets. Choosing the period also returns the schedule to server 1's page.
    schedule_rules(!checked);
}

void MainVEK::on_radioButton_wake_up_at_timer_clicked(bool checked)
{
    set_enabled({ui->spinBox_hh_wake_up_period, ui->label_device_to_point_wake_up_period,
                 ui->spinBox_mm_wake_up_period},
                !checked);
    // Passing true derives the rows and the server buttons afresh, so servers switched on or off
    // while the period was in use are taken into account.
    schedule_rules(checked);
}

// The first row of server 1 is not tracked as a change; every other row is.
void MainVEK::on_checkBox_time1_server1_clicked(bool checked)
{
    // Also called from schedule_rules as a plain rule step, with the box's current state.
    schedule_row(ui, 1, 1, checked);
}

// The row comes first and the server second, both in the slot name and in the argument list.
// Arguments (2, 1) produce on_checkBox_time2_server1_clicked, which calls schedule_row with server
// 1 and row 2. Each generated name needs its declaration in the class.
#define VEK_SCHEDULE_ROW_SLOT(row, server)                                   \
    void MainVEK::on_checkBox_time##row##_server##server##_clicked(bool on) \
    {                                                                        \
        settings_changed = true;                                             \
        schedule_row(ui, server, row, on);                                   \
    }

// The list starts at row 2 because row 1 of server 1 has its own slot above; servers 2 to 4 use
// rows 1 to 5.
VEK_SCHEDULE_ROW_SLOT(2, 1)
VEK_SCHEDULE_ROW_SLOT(3, 1)
VEK_SCHEDULE_ROW_SLOT(4, 1)
VEK_SCHEDULE_ROW_SLOT(5, 1)
VEK_SCHEDULE_ROW_SLOT(1, 2)
VEK_SCHEDULE_ROW_SLOT(2, 2)
VEK_SCHEDULE_ROW_SLOT(3, 2)
VEK_SCHEDULE_ROW_SLOT(4, 2)
VEK_SCHEDULE_ROW_SLOT(5, 2)
VEK_SCHEDULE_ROW_SLOT(1, 3)
VEK_SCHEDULE_ROW_SLOT(2, 3)
VEK_SCHEDULE_ROW_SLOT(3, 3)
VEK_SCHEDULE_ROW_SLOT(4, 3)
VEK_SCHEDULE_ROW_SLOT(5, 3)
VEK_SCHEDULE_ROW_SLOT(1, 4)
VEK_SCHEDULE_ROW_SLOT(2, 4)
VEK_SCHEDULE_ROW_SLOT(3, 4)
VEK_SCHEDULE_ROW_SLOT(4, 4)
VEK_SCHEDULE_ROW_SLOT(5, 4)

#undef VEK_SCHEDULE_ROW_SLOT

void MainVEK::on_checkBox_sleep_ring_clicked()
{
    // Set before the box is handled, because unchecking it can also reset the phone group, which
    // is a change to the settings as well.
    settings_changed = true;
    call_box(ui->checkBox_sleep_ring, ui->comboBox_phone_gpoup_ring_server1, ui->label_phone_gpoup_ring_server1);
}

void MainVEK::on_checkBox_ring_wake_up_clicked()
{
    // Each server has a second box with its own phone group, the widgets ending in _wu. The two
    // groups are independent, so unchecking one box leaves the other's group as it is.
    settings_changed = true;
    call_box(ui->checkBox_ring_wake_up, ui->comboBox_phone_gpoup_ring_server1_wu,
             ui->label_phone_gpoup_ring_server1_wu);
}

void MainVEK::on_checkBox_sleep_ring_server2_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_sleep_ring_server2, ui->comboBox_phone_gpoup_ring_server2,
             ui->label_phone_gpoup_ring_server2);
}

void MainVEK::on_checkBox_ring_wake_up_server2_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_ring_wake_up_server2, ui->comboBox_phone_gpoup_ring_server2_wu,
             ui->label_phone_gpoup_ring_server2_wu);
}

void MainVEK::on_checkBox_sleep_ring_server3_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_sleep_ring_server3, ui->comboBox_phone_gpoup_ring_server3,
             ui->label_phone_gpoup_ring_server3);
}

void MainVEK::on_checkBox_ring_wake_up_server3_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_ring_wake_up_server3, ui->comboBox_phone_gpoup_ring_server3_wu,
             ui->label_phone_gpoup_ring_server3_wu);
}

void MainVEK::on_checkBox_sleep_ring_server4_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_sleep_ring_server4, ui->comboBox_phone_gpoup_ring_server4,
             ui->label_phone_gpoup_ring_server4);
}

void MainVEK::on_checkBox_ring_wake_up_server4_clicked()
{
    settings_changed = true;
    call_box(ui->checkBox_ring_wake_up_server4, ui->comboBox_phone_gpoup_ring_server4_wu,
             ui->label_phone_gpoup_ring_server4_wu);
}

// The change-tracking slot on the same click sets the flag.
void MainVEK::on_checkBox_code_word_clicked(bool checked)
{
    // Gives the field the same state as code_word_rules does. The text is kept when the box is
    // unchecked, so checking it again brings the old word back into use.
    ui->lineEdit_code_word->setEnabled(checked);
}

// Another model may have other lines, ports and settings.
void MainVEK::on_comboBox_device_name_currentIndexChanged(int)
{
    // The flags are updated first because apply_form_rules includes the model-dependent steps. The
    // signal also fires when code selects another model, so the rules follow that too.
    update_model_flags();
    apply_form_rules();
}

void MainVEK::on_comboBox_work_mode_currentIndexChanged(int)
{
    // This runs for a mode set by code as well as by the user. Code that fills the form and wants
    // it to count as unchanged has to clear the flag after setting the mode, not before.
    settings_changed = true;
    apply_form_rules();
}
