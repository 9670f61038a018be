// Page navigation: the button rows that switch the stacked pages, the looks
// that mark the selected button of each row, the floating file and device
// buttons, and the context menu of the device panel.
#include <QMenu>
#include <QStackedWidget>

#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

namespace {


// Switches a stack to `index`; an index without a page leaves the page shown.
void show_page(QStackedWidget *stack, int index)
{
    if (index >= 0 && index < stack->count())
        stack->setCurrentIndex(index);
}

} // namespace

// --- Looks -------------------------------------------------------------------

void MainVEK::menu_button_style(bool selected, QWidget *button)
{
    using namespace LookStyles;
    set_look(button, selected ? LookStyles::joined({kMenuSelected}) : LookStyles::joined({kMenuPlain, kHover, kDisabled}));
}

// A selected tab sits in front of its frame, so that its open lower edge joins
// the page below; a plain tab goes behind the frame, which hides its lower edge.
// The selected tab takes the frame's place and the frame goes directly below it:
// moving the frame down instead would carry it below plain tabs of the same row
// that were already put behind it.
void MainVEK::tab_look(QWidget *tab, QWidget *frame, bool selected, const QString &sheet)
{
    set_look(tab, sheet);
    tab->stackUnder(frame);
    if (selected)
        frame->stackUnder(tab);
}

void MainVEK::wait_tab_style(bool selected, QWidget *tab, QWidget *frame)
{
    using namespace LookStyles;
    tab_look(tab, frame, selected, selected ? LookStyles::joined({kTabA}) : LookStyles::joined({kTabPlain, kHover, kDisabled}));
}

void MainVEK::gpio_tab_style(bool selected, QWidget *tab)
{
    using namespace LookStyles;
    tab_look(tab, ui->stackedWidget_gpio, selected,
             selected ? LookStyles::joined({kTabA}) : LookStyles::joined({kTabPlain, kHover, kDisabled}));
}

void MainVEK::side_tab_style(bool selected, QWidget *tab)
{
    using namespace LookStyles;
    tab_look(tab, ui->stackedWidget_setting_fon, selected,
             selected ? LookStyles::joined({kTabB}) : LookStyles::joined({kTabPlainSide, kHover, kDisabled}));
}

void MainVEK::server_tab_style(bool selected, QWidget *tab, QWidget *frame)
{
    using namespace LookStyles;
    tab_look(tab, frame, selected, selected ? LookStyles::joined({kTabC}) : LookStyles::joined({kTabPlain, kHoverServer, kDisabled}));
}

// --- Row operations ----------------------------------------------------------

void MainVEK::highlight_main_buttons(int index)
{
    QWidget *const buttons[] = {ui->pushButton_device_main, ui->pushButton_setting_main,
                                ui->pushButton_test_main, ui->pushButton_help_main};
    for (int i = 0; i < 4; ++i)
        menu_button_style(i == index, buttons[i]);
}

void MainVEK::show_other_buttons(bool visible)
{
    ui->pushButton_save_other->setVisible(visible);
    ui->pushButton_open_other->setVisible(visible);
    ui->pushButton_read_other->setVisible(visible);
    ui->pushButton_write_other->setVisible(visible);
}

void MainVEK::settings_menu_page(int index)
{
    show_page(ui->stackedWidget_setting_fon, index);
    side_tab_style(index == 0, ui->pushButton_main_setting);
    side_tab_style(index == 1, ui->pushButton_other_setting);
}

void MainVEK::highlight_menu(int index)
{
    // Pages 6 (phone groups) and 9 (number names) form one menu entry with two
    // sub-tabs: both keep " Phone No. " selected, each selects its own pair of
    // sub-tabs.
    struct Entry {
        QWidget *button;
        int page;
        int second_page;
    };
    const Entry entries[] = {
        {ui->pushButton_GPRS, 0, -1},
        {ui->pushButton_SIM, 1, -1},
        {ui->pushButton_COM_port, 2, -1},
        {ui->pushButton_GPIO, 3, -1},
        {ui->pushButton_SMS, 4, -1},
        {ui->pushButton_WDT, 5, -1},
        {ui->pushButton_RTC, 6, 9},
        {ui->pushButton_Wait, 7, -1},
        {ui->pushButton_CSD, 8, -1},
        {ui->pushButton_number_names, 9, -1},
        {ui->pushButton_number_names_2, 6, -1},
        {ui->pushButton_number_names_3, 6, -1},
        {ui->pushButton_number_names_4, 9, -1},
    };
    for (const Entry &e : entries)
        menu_button_style(index == e.page || (e.second_page >= 0 && index == e.second_page), e.button);
}

void MainVEK::gpio_menu_page(int index)
{
    show_page(ui->stackedWidget_gpio, index);
    gpio_tab_style(index == 0, ui->pushButton_gpio1);
    gpio_tab_style(index == 1, ui->pushButton_gpio2);
    gpio_tab_style(index == 2, ui->pushButton_gpio3);
}

void MainVEK::wait_menu_page(int index)
{
    show_page(ui->stackedWidget_wait, index);
    QWidget *const tabs[] = {ui->pushButton_wait_shedule, ui->pushButton_wait_call,
                             ui->pushButton_wait_code_word, ui->pushButton_wait_pause_data,
                             ui->pushButton_wait_GPIO};
    for (int i = 0; i < 5; ++i)
        wait_tab_style(i == index, tabs[i], ui->stackedWidget_wait);
}

void MainVEK::schedule_server_page(int index)
{
    show_page(ui->stackedWidget_shedule_servers, index);
    QWidget *const tabs[] = {ui->pushButton_shedule_server1, ui->pushButton_shedule_server2,
                             ui->pushButton_shedule_server3, ui->pushButton_shedule_server4};
    for (int i = 0; i < 4; ++i)
        server_tab_style(i == index, tabs[i], ui->stackedWidget_shedule_servers);
}

void MainVEK::wait_call_server_page(int index)
{
    show_page(ui->stackedWidget_wait_call, index);
    QWidget *const tabs[] = {ui->pushButton_wait_call_server1, ui->pushButton_wait_call_server2,
                             ui->pushButton_wait_call_server3, ui->pushButton_wait_call_server4};
    for (int i = 0; i < 4; ++i)
        server_tab_style(i == index, tabs[i], ui->stackedWidget_wait_call);
}

void MainVEK::server_menu_page(int index)
{
    show_page(ui->stackedWidget_servers, index);
    QWidget *const tabs[] = {ui->pushButton_server1, ui->pushButton_server2, ui->pushButton_server3,
                             ui->pushButton_server4};
    for (int i = 0; i < 4; ++i)
        server_tab_style(i == index, tabs[i], ui->stackedWidget_servers);
}

void MainVEK::highlight_help_tabs(int index)
{
    menu_button_style(index == 0, ui->pushButton_HELP_ABOUT);
    menu_button_style(index == 1, ui->pushButton_HELP_HELP);
    menu_button_style(index == 2, ui->pushButton_HELP_UFN);
}

void MainVEK::init_help_page()
{
    ui->stackedWidget_help->setCurrentIndex(0);
    highlight_help_tabs(0);
    set_look(ui->stackedWidget_help, QLatin1String(LookStyles::kLightFrame));
    set_look(ui->groupBox_help_panel, QLatin1String(LookStyles::kTopBar));
}

// --- Top-level page buttons --------------------------------------------------

void MainVEK::on_pushButton_device_main_clicked()
{
    highlight_main_buttons(0);
    ui->stackedWidget_general_button_panel->setCurrentIndex(0);
    show_other_buttons(false);
    // Edited settings no longer match the file whose name the device page shows.
    if (settings_changed)
        ui->lineEdit_name_set_file->clear();
}

void MainVEK::on_pushButton_setting_main_clicked()
{
    highlight_main_buttons(1);
    ui->stackedWidget_general_button_panel->setCurrentIndex(1);
    show_other_buttons(true);
    if (!ui->lineEdit_name_set_file->text().isEmpty())
        settings_changed = false;
}

void MainVEK::on_pushButton_test_main_clicked()
{
    highlight_main_buttons(2);
    ui->stackedWidget_general_button_panel->setCurrentIndex(2);
    show_other_buttons(false);
}

void MainVEK::on_pushButton_help_main_clicked()
{
    highlight_main_buttons(3);
    ui->stackedWidget_general_button_panel->setCurrentIndex(3);
    show_other_buttons(true);
}

// --- Side tabs of the settings page ------------------------------------------

void MainVEK::on_pushButton_main_setting_clicked()
{
    settings_menu_page(0);
}

void MainVEK::on_pushButton_other_setting_clicked()
{
    // In CSD mode the GPRS and wait-mode pages are unusable: the work-mode rule
    // moves away from them before the page is shown.
    work_mode_rules();
    settings_menu_page(1);
    ID_panel_on_off();
}

// --- Menu row of the Other settings page -------------------------------------

void MainVEK::on_pushButton_GPRS_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(0);
    highlight_menu(0);
}

void MainVEK::on_pushButton_SIM_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(1);
    highlight_menu(1);
}

void MainVEK::on_pushButton_COM_port_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(2);
    highlight_menu(2);
}

void MainVEK::on_pushButton_GPIO_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(3);
    highlight_menu(3);
}

void MainVEK::on_pushButton_SMS_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(4);
    highlight_menu(4);
}

void MainVEK::on_pushButton_WDT_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(5);
    highlight_menu(5);
}

void MainVEK::on_pushButton_RTC_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(6);
    highlight_menu(6);
}

void MainVEK::on_pushButton_Wait_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(7);
    highlight_menu(7);
}

void MainVEK::on_pushButton_CSD_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(8);
    highlight_menu(8);
}

void MainVEK::on_pushButton_number_names_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(9);
    highlight_menu(9);
}

void MainVEK::on_pushButton_number_names_2_clicked()
{
    ui->stackedWidget_general->setCurrentIndex(6);
    highlight_menu(6);
}

// --- Sub-menu rows -----------------------------------------------------------

void MainVEK::on_pushButton_gpio1_clicked() { gpio_menu_page(0); }
void MainVEK::on_pushButton_gpio2_clicked() { gpio_menu_page(1); }
void MainVEK::on_pushButton_gpio3_clicked() { gpio_menu_page(2); }
// The ADC page has no tab of its own; it opens from the GPIO1 and GPIO2 inputs.
void MainVEK::on_pushButton_ADC_gpio1_clicked() { gpio_menu_page(3); }
void MainVEK::on_pushButton_ADC_gpio2_clicked() { gpio_menu_page(3); }

void MainVEK::on_pushButton_wait_shedule_clicked() { wait_menu_page(0); }
void MainVEK::on_pushButton_wait_call_clicked() { wait_menu_page(1); }
void MainVEK::on_pushButton_wait_code_word_clicked() { wait_menu_page(2); }
void MainVEK::on_pushButton_wait_pause_data_clicked() { wait_menu_page(3); }
void MainVEK::on_pushButton_wait_GPIO_clicked() { wait_menu_page(4); }

void MainVEK::on_pushButton_shedule_server1_clicked() { schedule_server_page(0); }
void MainVEK::on_pushButton_shedule_server2_clicked() { schedule_server_page(1); }
void MainVEK::on_pushButton_shedule_server3_clicked() { schedule_server_page(2); }
void MainVEK::on_pushButton_shedule_server4_clicked() { schedule_server_page(3); }

void MainVEK::on_pushButton_wait_call_server1_clicked() { wait_call_server_page(0); }
void MainVEK::on_pushButton_wait_call_server2_clicked() { wait_call_server_page(1); }
void MainVEK::on_pushButton_wait_call_server3_clicked() { wait_call_server_page(2); }
void MainVEK::on_pushButton_wait_call_server4_clicked() { wait_call_server_page(3); }

void MainVEK::on_pushButton_server1_clicked() { server_menu_page(0); }
void MainVEK::on_pushButton_server2_clicked() { server_menu_page(1); }
void MainVEK::on_pushButton_server3_clicked() { server_menu_page(2); }
void MainVEK::on_pushButton_server4_clicked() { server_menu_page(3); }

// --- Help tabs ---------------------------------------------------------------

void MainVEK::on_pushButton_HELP_ABOUT_clicked()
{
    highlight_help_tabs(0);
    ui->stackedWidget_help->setCurrentIndex(0);
}

void MainVEK::on_pushButton_HELP_HELP_clicked()
{
    highlight_help_tabs(1);
    ui->stackedWidget_help->setCurrentIndex(1);
}

void MainVEK::on_pushButton_HELP_UFN_clicked()
{
    highlight_help_tabs(2);
    ui->stackedWidget_help->setCurrentIndex(2);
}

// --- Context menu of the device panel ----------------------------------------

// The GPRS-login panel is a service feature: it stays hidden until the user asks
// for it here, and then stays visible for the rest of the run.
void MainVEK::ShowContextMenu(const QPoint &pos)
{
    const QPoint global = ui->groupBox_device_atribut->mapToGlobal(pos);
    QMenu menu;
    menu.addAction(tr("Show GPRS login"));
    if (menu.exec(global))
        ui->groupBox_login_gprs->show();
}
