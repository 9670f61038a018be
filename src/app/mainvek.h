#pragma once

#include <QMainWindow>
#include <QPoint>

class Ui_MainVEK;
class QGroupBox;
class QLabel;

// The main window: hosts the main form and, through member functions spread over
// the files of src/app, src/device, src/files and src/service, everything the
// program does with it.
class MainVEK : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainVEK(QWidget *parent = nullptr);
    ~MainVEK() override;

    Ui_MainVEK *form() const { return ui; }

    void init_ui();

    // Navigation, look, help pages, device models and form rules
public:
    // Looks of the page buttons and tabs.
    void menu_button_style(bool selected, QWidget *button);
    void wait_tab_style(bool selected, QWidget *tab, QWidget *frame);
    void gpio_tab_style(bool selected, QWidget *tab);
    void side_tab_style(bool selected, QWidget *tab);
    void server_tab_style(bool selected, QWidget *tab, QWidget *frame);

    // Page switching and the selection looks of the button rows.
    void highlight_main_buttons(int index);
    void show_other_buttons(bool visible);
    void settings_menu_page(int index);
    void highlight_menu(int index);
    void gpio_menu_page(int index);
    void wait_menu_page(int index);
    void schedule_server_page(int index);
    void wait_call_server_page(int index);
    void server_menu_page(int index);
    void highlight_help_tabs(int index);
    void init_help_page();

    // Construction-time look of the form and the look operations used later.
    void set_window_title();
    void init_device_page_look();
    void init_main_settings_look();
    void init_other_settings_look();
    void set_transfer_icons(bool on);
    void line_edit_style(QWidget *w);
    void time_edit_style(QWidget *w);
    void spin_box_style(QWidget *w);
    void small_spin_box_style(QWidget *w);
    void combo_box_style(QWidget *w);
    void language_box_style();
    void check_box_style(QWidget *w);
    void radio_button_style(QWidget *w);
    void section_header_style(QWidget *w);
    void info_banner_style(QWidget *w);
    void band_label_style(QWidget *w);
    void panel_style(QWidget *w);
    void settings_frame_style();
    void small_image_button_style(QWidget *b, const QString &image);
    void big_image_button_style(QWidget *b, const QString &image);
    void icon_button_style(QWidget *b, const QString &image);
    void small_action_button_style(QWidget *b);
    void link_button_style(QWidget *b, int align);
    void scroll_bar_style(QWidget *w);
    void creat_group_tel_nb();

    // Help and About pages, information banners.
    void init_help_texts();
    void user_guide_button_style();
    void fill_version_note();
    void fill_company_text();
    void fill_about_text();
    void fill_help_text();
    void set_banner_text(QLabel *label, const QString &title, const QString &text);
    void set_banner_text_italic(QLabel *label, const QString &text, const QString &title);

    // Device models and the general form rules.
    void fill_device_models();
    void select_device_model(const QString &name);
    void update_model_flags();
    bool model_dependent_rules();
    void work_mode_rules();
    void gprs_page_rules();
    void monitoring_rules();
    void com_page_rules();
    void csd_numbers_rules();
    void daily_timer_rules();
    void gprs_password_mode_rules();
    void random_gprs_password();

public slots:
    void ShowContextMenu(const QPoint &pos);
    void ID_panel_on_off();
    void paint_dark_line(QGroupBox *row, int row_number, int height);
    void paint_litgh_line(QGroupBox *row, int row_number, int height);

private slots:
    void on_pushButton_device_main_clicked();
    void on_pushButton_setting_main_clicked();
    void on_pushButton_test_main_clicked();
    void on_pushButton_help_main_clicked();
    void on_pushButton_main_setting_clicked();
    void on_pushButton_other_setting_clicked();
    void on_pushButton_GPRS_clicked();
    void on_pushButton_SIM_clicked();
    void on_pushButton_COM_port_clicked();
    void on_pushButton_GPIO_clicked();
    void on_pushButton_SMS_clicked();
    void on_pushButton_WDT_clicked();
    void on_pushButton_RTC_clicked();
    void on_pushButton_Wait_clicked();
    void on_pushButton_CSD_clicked();
    void on_pushButton_number_names_clicked();
    void on_pushButton_number_names_2_clicked();
    void on_pushButton_gpio1_clicked();
    void on_pushButton_gpio2_clicked();
    void on_pushButton_gpio3_clicked();
    void on_pushButton_ADC_gpio1_clicked();
    void on_pushButton_ADC_gpio2_clicked();
    void on_pushButton_wait_shedule_clicked();
    void on_pushButton_wait_call_clicked();
    void on_pushButton_wait_code_word_clicked();
    void on_pushButton_wait_pause_data_clicked();
    void on_pushButton_wait_GPIO_clicked();
    void on_pushButton_shedule_server1_clicked();
    void on_pushButton_shedule_server2_clicked();
    void on_pushButton_shedule_server3_clicked();
    void on_pushButton_shedule_server4_clicked();
    void on_pushButton_wait_call_server1_clicked();
    void on_pushButton_wait_call_server2_clicked();
    void on_pushButton_wait_call_server3_clicked();
    void on_pushButton_wait_call_server4_clicked();
    void on_pushButton_server1_clicked();
    void on_pushButton_server2_clicked();
    void on_pushButton_server3_clicked();
    void on_pushButton_server4_clicked();
    void on_pushButton_HELP_ABOUT_clicked();
    void on_pushButton_HELP_HELP_clicked();
    void on_pushButton_HELP_UFN_clicked();

    void on_pushButton_user_guide_clicked();
    void on_pushButton_ufn_www_clicked();
    void on_pushButton_www_tolvardi_clicked();
    void on_pushButton_contact_support_clicked();

    void on_checkBox_sim1_toggled(bool checked);
    void on_checkBox_sim2_toggled(bool checked);
    void on_checkBox_service_mode_password_toggled(bool checked);
    void on_checkBox_service_mode_password_clicked(bool checked);
    void on_checkBox_no_change_sms_password_toggled(bool checked);
    void on_checkBox_sim_shedule_clicked(bool checked);
    void on_checkBox_send_sms_gprs_toggled(bool checked);
    void on_checkBox_send_sms_on_ip_change_clicked();
    void on_comboBox_connect_mode_remote_client_currentIndexChanged(int index);
    void on_checkBox_GPRS_login_remote_client_clicked(bool checked);
    void on_checkBox_servers_message_clicked(bool checked);
    void on_checkBox_any_start_message_clicked(bool checked);
    void on_checkBox_server1_encups_clicked(bool checked);
    void on_checkBox_monitoring_encups_clicked(bool checked);
    void on_checkBox_server_ip_port_ping1_clicked(bool checked);
    void on_checkBox_server_ip_port_ping2_clicked(bool checked);
    void on_checkBox_monitoring_by_uFN_brindoval_clicked(bool checked);
    void on_comboBox_modbus_currentIndexChanged(int index);
    void on_checkBox_daily_timer_toggled(bool checked);
    void on_checkBox_interval_timer_toggled(bool checked);
    void on_spinBox_time_out_interval_timer_valueChanged(int value);
    void on_checkBox_csd_all_nb_clicked(bool checked);
    void on_radioButton_gprs_pas_fix_clicked(bool checked);
    void on_radioButton_gprs_pas_rendom_clicked(bool checked);
    void on_radioButton_gprs_pas_const_clicked(bool checked);
    void on_lineEdit_device_name_textChanged(const QString &text);

private:
    void style_page_fields(QWidget *page);
    void tab_look(QWidget *tab, QWidget *frame, bool selected, const QString &sheet);

    // State used by navigation and form rules
public:
    bool model_rs232 = true;
    bool settings_changed = false;

private:
    Ui_MainVEK *ui = nullptr;
};
