#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTime>

class DeviceLink;
class PortLister;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSerialPort;
class QSettings;
class QTimer;
class QTranslator;
class ReceiveRing;
class Ui_MainVEK;
struct WriteChoiceFacts;
class add_operator_class;
class com_port_connect_class;
class gprs_pwd_class;
class password_enter_class;
class pin_enter_class;
class progress_bar_class;
class sim_in_class;
class test_class;
class warning_class;
namespace inifile {
class IniFile;
}

// The main window: hosts the main form and, through member functions spread over
// the files of src/app, src/device, src/files and src/service, everything the
// program does with it. It owns the form, the dialogs, the timers, the serial
// ports and the translator, and holds the state that the link, the transfer
// sequences, the form rules and the settings files share. The state is public
// so that every subsystem and the tests reach it by its name.
class MainVEK : public QMainWindow
{
    Q_OBJECT

public:
    // The window lists serial ports through `port_lister`; without one it
    // uses the system's own ports.
    explicit MainVEK(QWidget *parent = nullptr, const PortLister *port_lister = nullptr);
    ~MainVEK() override;

    Ui_MainVEK *form() const { return ui; }

    // Run once by the program entry after the window is shown.
    void start_up();

protected:
    // Closing the window ends the program: a device operation that runs
    // inside the close stops at once, and no message is shown any more.
    void closeEvent(QCloseEvent *event) override;

public:
    // ---- Construction-time set-up of the form
    void init_ui();

    // ---- Form rules applied as a whole
    void apply_form_rules();
    void gpio_button_captions();

    // GPIO and ADC form rules; server, schedule and wait-mode form rules
public:
    void gpio1_direction_rules();
    void gpio2_direction_rules();
    void adc_rules();
    void refresh_gpio_functions();
    void fill_output_functions();
    void fill_input_functions(int line);
    void input_function_page_gpio1();
    void input_function_page_gpio2();
    void output_function_rules_gpio1();
    void output_function_rules_gpio2();
    void output_function_rules_gpio3();
    void sync_gpio1_server_choice(int index);
    void sync_gpio2_server_choice(int index);
    void sync_gpio1_client_choice(int index);
    void sync_gpio2_client_choice(int index);
    void servers_rules();
    void server_page_rules();
    void schedule_on_rules();
    void schedule_rules(bool on);
    void wait_call_rules();
    void code_word_rules();

private slots:
    void on_comboBox_directoin_gpio1_currentIndexChanged(int index);
    void on_comboBox_directoin_gpio2_currentIndexChanged(int index);
    void on_checkBox_ADC_enable_gpio1_clicked(bool checked);
    void on_checkBox_ADC_enable_gpio2_clicked(bool checked);
    void on_radioButton_current_clicked();
    void on_radioButton_voltage_clicked();
    void on_comboBox_send_to_server_adc_currentIndexChanged(int index);
    void on_comboBox_setting_for_input_gpio1_currentIndexChanged(int index);
    void on_comboBox_setting_for_input_gpio2_currentIndexChanged(int index);
    void on_comboBox_setting_for_output_gpio1_currentIndexChanged(int index);
    void on_comboBox_setting_for_output_gpio2_currentIndexChanged(int index);
    void on_comboBox_setting_for_output_gpio3_currentIndexChanged(int index);
    void on_comboBox_trigg_imp_gpio1_currentIndexChanged(int index);
    void on_comboBox_trigg_imp_gpio2_currentIndexChanged(int index);
    void on_comboBox_trigg_imp_gpio3_currentIndexChanged(int index);
    void on_comboBox_choice_server_gpio1_currentIndexChanged(int index);
    void on_comboBox_choice_server_gpio2_currentIndexChanged(int index);
    void on_comboBox_choice_server_gpio1_for_server_currentIndexChanged(int index);
    void on_comboBox_choice_server_gpio2_for_server_currentIndexChanged(int index);

    void on_checkBox_server1_uFN_clicked(bool checked);
    void on_checkBox_server2_uFN_clicked(bool checked);
    void on_checkBox_server3_uFN_clicked(bool checked);
    void on_checkBox_server4_uFN_clicked(bool checked);
    void on_comboBox_directoin_gpio1_activated(const QString &text);
    void on_comboBox_directoin_gpio2_activated(const QString &text);
    void on_checkBox_schedule_on_toggled(bool checked);
    void on_checkBox_schedule_on_clicked(bool checked);
    void on_radioButton_wake_up_period_clicked(bool checked);
    void on_radioButton_wake_up_at_timer_clicked(bool checked);
    void on_checkBox_time1_server1_clicked(bool checked);
    void on_checkBox_time2_server1_clicked(bool checked);
    void on_checkBox_time3_server1_clicked(bool checked);
    void on_checkBox_time4_server1_clicked(bool checked);
    void on_checkBox_time5_server1_clicked(bool checked);
    void on_checkBox_time1_server2_clicked(bool checked);
    void on_checkBox_time2_server2_clicked(bool checked);
    void on_checkBox_time3_server2_clicked(bool checked);
    void on_checkBox_time4_server2_clicked(bool checked);
    void on_checkBox_time5_server2_clicked(bool checked);
    void on_checkBox_time1_server3_clicked(bool checked);
    void on_checkBox_time2_server3_clicked(bool checked);
    void on_checkBox_time3_server3_clicked(bool checked);
    void on_checkBox_time4_server3_clicked(bool checked);
    void on_checkBox_time5_server3_clicked(bool checked);
    void on_checkBox_time1_server4_clicked(bool checked);
    void on_checkBox_time2_server4_clicked(bool checked);
    void on_checkBox_time3_server4_clicked(bool checked);
    void on_checkBox_time4_server4_clicked(bool checked);
    void on_checkBox_time5_server4_clicked(bool checked);
    void on_checkBox_sleep_ring_clicked();
    void on_checkBox_ring_wake_up_clicked();
    void on_checkBox_sleep_ring_server2_clicked();
    void on_checkBox_ring_wake_up_server2_clicked();
    void on_checkBox_sleep_ring_server3_clicked();
    void on_checkBox_ring_wake_up_server3_clicked();
    void on_checkBox_sleep_ring_server4_clicked();
    void on_checkBox_ring_wake_up_server4_clicked();
    void on_checkBox_code_word_clicked(bool checked);
    void on_comboBox_device_name_currentIndexChanged(int index);
    void on_comboBox_work_mode_currentIndexChanged(int index);

public:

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
    void show_start_pages();

    // Construction-time look of the form and the look operations used later.
    void set_window_title();
    void init_device_page_look();
    void init_main_settings_look();
    void init_other_settings_look();
    void set_transfer_icons(bool on);
    // What set_transfer_icons last gave the buttons: -1 before the first
    // call, else 0 or 1.
    int transfer_icons_state = -1;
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

public:

    // ---- Default settings
    bool apply_default_settings();
    // ---- Default settings and input validation
    void reset_credentials();
    void default_gpio_names();
    void set_default_group_rows();
    bool validate_settings();
    bool validate_server_settings();
    bool validate_remote_client();
    bool check_password_field();
    bool validate_sms_password();
    bool validate_wait_mode();
    bool validate_phone_numbers();
    bool check_alnum_length(int minimum, int maximum, int length, const QString &text);
    bool check_pin_code(class QLineEdit *field);
    bool normalize_address(class QLineEdit *field);
private slots:
    void on_pushButton_default_1_clicked();
    void on_lineEdit_service_mode_password_editingFinished();
    void on_lineEdit_pin_code_sim1_editingFinished();
    void on_lineEdit_pin_code_sim2_editingFinished();
    void on_lineEdit_ip_server1_editingFinished();
    void on_lineEdit_ip_server2_editingFinished();
    void on_lineEdit_ip_server1_monitoring_editingFinished();
    void on_spinBox_port_server1_editingFinished();
    void on_spinBox_port_server1_monitoring_editingFinished();
    void on_checkBox_sim1_clicked(bool on);
    void on_checkBox_sim2_clicked(bool on);
    void on_lineEdit_service_mode_password_cursorPositionChanged(int, int);
    void on_lineEdit_service_mode_password_selectionChanged();
    void on_lineEdit_gprs_password_cursorPositionChanged(int, int);
    void on_lineEdit_gprs_password_selectionChanged();
    void on_lineEdit_sms_password_cursorPositionChanged(int, int);
    void on_lineEdit_sms_password_selectionChanged();
    void on_checkBox_server2_enable_clicked(bool on);
    void on_checkBox_server3_enabled_clicked(bool on);
    void on_checkBox_server4_enabled_clicked(bool on);
    void on_checkBox_server1_reserv_clicked(bool on);
    void on_checkBox_server3_reserv_clicked(bool on);
public:

    // ---- Language and preferences
    void retranslate_texts(bool reload_operators);
    // Loads the translations of the language box's entry `index` and
    // installs them; false for an index the box does not offer.
    bool load_translations(int index);
    // Language switching
private slots:
    void on_comboBox_language_activated(int index);
public:
    void load_language();
    void show_settings_file_name();

    // ---- Operator list
    bool reload_operator_list();
    // Without a readable opr.ini: the boxes keep the profiles read before, or
    // get the two fixed entries alone when there were none.
    void keep_fixed_operator_entries();
    // ---- Phone-number/group matrix and operator list
    bool load_operators();
    void show_operator_details(int index, quint8 sim);
    // Row masks: bit c stands for group c + 1 of matrix row `row` (0 to 13).
    void set_group_row(int row, int mask);
    int group_row_mask(int row) const;
    void normalize_phone_number(class QLineEdit *field);
    bool check_phone_number(class QLineEdit *field);
public slots:
    void set_geometr_tel_nb(int h);
    void control_checked_all_column(int group);
    void control_checked_all_rows(int slot);
private:
    // The column buttons are made after the form has wired slots by name, so
    // their handlers are plain member functions, connected when the buttons
    // are made; as slots the wiring by name would look for them in vain.
    void on_pushButton_count_column_group_1_clicked();
    void on_pushButton_count_column_group_2_clicked();
    void on_pushButton_count_column_group_3_clicked();
    void on_pushButton_count_column_group_4_clicked();
    void on_pushButton_count_column_group_5_clicked();
    void on_pushButton_count_column_group_6_clicked();
    void on_pushButton_count_column_group_7_clicked();
    void on_pushButton_count_column_group_8_clicked();
    void on_pushButton_count_column_group_9_clicked();
    void on_pushButton_count_column_group_10_clicked();
    void on_pushButton_count_column_group_11_clicked();
    void on_pushButton_count_column_group_12_clicked();
    void on_pushButton_count_column_group_13_clicked();
    void on_pushButton_count_column_group_14_clicked();
private slots:
    void on_pushButton_count_str_phone_nb_1_clicked();
    void on_pushButton_count_str_phone_nb_2_clicked();
    void on_pushButton_count_str_phone_nb_3_clicked();
    void on_pushButton_count_str_phone_nb_4_clicked();
    void on_pushButton_count_str_phone_nb_5_clicked();
    void on_pushButton_count_str_phone_nb_6_clicked();
    void on_pushButton_count_str_phone_nb_7_clicked();
    void on_pushButton_count_str_phone_nb_8_clicked();
    void on_pushButton_count_str_phone_nb_9_clicked();
    void on_pushButton_count_str_phone_nb_10_clicked();
    void on_pushButton_count_str_phone_nb_11_clicked();
    void on_pushButton_count_str_phone_nb_12_clicked();
    void on_pushButton_count_str_phone_nb_13_clicked();
    void on_pushButton_count_str_phone_nb_14_clicked();
    void on_lineEdit_phone_nb_textChanged(const QString &);
    void on_lineEdit_phone_nb_1_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server2_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server2_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server3_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server3_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server4_textChanged(const QString &);
    void on_lineEdit_phone_nb_ring_server4_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd1_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd1_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd2_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd2_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd3_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd3_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd4_textChanged(const QString &);
    void on_lineEdit_phone_nb_csd4_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_2_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_3_textChanged(const QString &);
    void on_lineEdit_phone_nb_3_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_4_textChanged(const QString &);
    void on_lineEdit_phone_nb_4_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_5_textChanged(const QString &);
    void on_lineEdit_phone_nb_5_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_6_textChanged(const QString &);
    void on_lineEdit_phone_nb_6_2_textChanged(const QString &);
    void on_lineEdit_phone_nb_editingFinished();
    void on_lineEdit_phone_nb_ring_editingFinished();
    void on_lineEdit_phone_nb_ring_server2_editingFinished();
    void on_lineEdit_phone_nb_ring_server3_editingFinished();
    void on_lineEdit_phone_nb_ring_server4_editingFinished();
    void on_lineEdit_phone_nb_csd1_editingFinished();
    void on_lineEdit_phone_nb_csd2_editingFinished();
    void on_lineEdit_phone_nb_csd3_editingFinished();
    void on_lineEdit_phone_nb_csd4_editingFinished();
    void on_lineEdit_phone_nb_2_editingFinished();
    void on_lineEdit_phone_nb_3_editingFinished();
    void on_lineEdit_phone_nb_4_editingFinished();
    void on_lineEdit_phone_nb_5_editingFinished();
    void on_lineEdit_phone_nb_6_editingFinished();
    void on_comboBox_operator_sim1_currentIndexChanged(int index);
    void on_comboBox_operator_sim2_currentIndexChanged(int index);
    void on_comboBox_operator_sim1_activated(int index);
    void on_comboBox_operator_sim2_activated(int index);
public:

    // ---- Settings transfer steps: each talks to the device through the link,
    // returns true on success and shows no message of its own unless its
    // feature says so. One sub-block per settings group.
    // Transfer: SIM cards and device password
    bool write_step_password();
    bool write_step_sim();
    bool read_sim1_settings();
    bool read_sim2_settings();
    bool read_roaming_state();
    bool read_sim_schedule();
    // End of transfer: SIM cards and device password
    // Transfer: device clock, RTC and counters
    bool read_counts_state();
    bool read_device_clock();
    bool write_step_rtc();
    void show_device_clock(int minutes, int hours, int day, int month, int year);
    void set_device_date();
    void stop_device_clock();
    bool write_rtc_time();
    bool write_rtc_date();
    bool read_sms_counter_value();
private slots:
    void on_pushButton_write_sistem_rtc_clicked();
    void on_pushButton_reset_count_gpio1_clicked();
    void on_pushButton_reset_count_gpio2_clicked();
    void on_pushButton_counter_reset_clicked();
public:
    // End of transfer: device clock, RTC and counters
    // Transfer: work mode, servers, connection checks, remote client and monitoring
    bool write_step_servers();
    bool write_step_work_mode();
    bool read_work_mode();
    bool read_step_tcp_check();
    bool read_step_server_mode();
    bool read_server_settings();
    bool write_incoming_port();
    bool write_client_servers();
    bool write_server(int n);
    bool write_read_timeout();
    bool write_connection_checks();
    bool write_monitoring();
    bool write_sms_on_ip_change();
    bool write_remote_client();
    bool read_server_address(int n);
    bool read_incoming_port();
    bool read_tcp_check_settings();
    bool read_monitoring();
    bool read_sms_on_ip_change();
    bool read_remote_client();
    // End of transfer: work mode, servers, connection checks, remote client and monitoring
    // Transfer: GPRS, network and SIM switching; wait mode
    bool write_step_gprs();
    bool write_step_sim_switch();
    bool read_gprs_settings();
    bool write_step_wait_mode();
    bool read_wait_mode_settings();
    bool write_gprs_password();
    bool query_number(const char *command, const char *label, int *value);
    bool query_on_off(const char *command, const char *on_text, const char *off_text, bool *on);
    bool write_wait_schedule();
    bool write_wake_up_times(int n);
    bool write_wait_call(int n);
    bool read_wait_call(int n);
    bool read_code_word();
    bool read_connection_duration();
    bool read_pause_after_data();
    bool read_wait_schedule();
    bool read_wait_period(int *hours, int *minutes);
    bool read_wake_up_times(int n);
    bool read_gpio_wait_control();
    // End of transfer: GPRS, network and SIM switching; wait mode
    // Transfer: COM port and Modbus; GPIO and ADC
    bool write_step_com();
    bool write_step_modbus();
    bool read_com_settings();
    bool read_modbus_settings();
    bool write_step_gpio();
    bool write_step_adc();
    bool read_gpio1_settings();
    bool read_gpio_sms_texts();
    bool read_gpio2_settings();
    bool read_gpio3_settings();
    bool read_adc_settings();
    // End of transfer: COM port and Modbus; GPIO and ADC
    // Transfer: SMS and watchdog; CSD and phone book
    bool write_step_sms();
    bool write_step_sms_password();
    bool write_step_watchdog();
    bool read_sms_command_settings();
    bool read_sms_device_name();
    bool read_watchdog_settings();
    bool write_step_csd();
    bool write_step_phone_book();
    bool read_phone_book();
    bool read_csd_settings();
    // End of transfer: SMS and watchdog; CSD and phone book

    // ---- Settings transfer drivers: read all settings from the device, write all to it
    using TransferStep = bool (MainVEK::*)();
    // Every transfer step of the drivers runs through here; when the hook is
    // set, it runs the step in the step's place (and may call it itself).
    bool run_transfer_step(TransferStep step);
    bool (*transfer_step_hook)(MainVEK &window, TransferStep step) = nullptr;
    bool read_step_work_mode_sims();
    // Before a write: every choice box the write sends holds a choice;
    // otherwise the engineer is shown the first one without and nothing is sent.
    WriteChoiceFacts write_choice_facts() const;
    bool check_write_choices();
    void show_missing_choice(QComboBox *box);
public slots:
    void write_device_menu();
    bool read_devce_menu();
private slots:
    void on_pushButton_write_device_clicked();
    void on_pushButton_write_1_clicked();
    void on_pushButton_write_other_clicked();
    void on_pushButton_read_device_clicked();
    void on_pushButton_read_1_clicked();
    void on_pushButton_read_other_clicked();
public:

    // ---- Device link and connection
    // Connection: port scan, identification and login
    void check_port_present();
    void try_connect();
    bool connect_selected_port();
    bool probe_port(const QString &name);
    bool read_hardware_version();
    bool service_login();
    void forget_declined_login();
    bool login_declined_on(const QString &name) const;
    bool read_imei();
    bool read_gprs_login();
    bool write_gprs_login();
    bool wait_power_banner(int from, int *end);
private slots:
    void on_pushButton_write_gprs_login_clicked();
public:
    // Construction: creates the link engine and connects what it asks of the
    // window (buttons, prompts, fields, the port-scan timer, the test bar).
    void wire_device_link();
    // The link engine holds the port, the receive ring and the waits; these
    // hand each step of a device operation to it.
    QSerialPort *port() const;
    bool connected() const;
    void set_connected(bool on);
    int port_open() const;
    bool expect_service_mode() const;
    void set_expect_service_mode(bool on);
    ReceiveRing &ring();
    int ring_write_index() const;
    int answer_start() const;
    int service_mode_match() const;
    bool send_command(const char *command);
    bool port_write(const char *data, qint64 length);
    int find_in_ring(const char *pattern, int *end, int from, int to, bool fold) const;
    int wait_for(const char *pattern, int from, int msec);
    bool expect(int msec, const char *pattern);
    int query(int msec, char *dst, int size, int from, const char *pattern);
    qint64 read_new_bytes(char *dst, qint64 size, int from, bool use_from);
    int wait_either_answer(const char *first, const char *second, int from, int msec, int *which);
    bool wait_while_connected(int msec);
    void delay(int msec);
    void drain_and_reset();
    bool send_expect_ok(const char *command, bool *failed, int msec, int tries);
    bool read_on_off(const char *label, const char *on_word, const char *off_word, bool *is_on, int from);
    void main_port_defaults();
    bool open_device_port(const QString &name);
    void disconnect_device();
    void disconnect_and_clear();
    void set_link_buttons(bool on);
    // The self-test's progress model.
    void exchange_progress(bool jump, int block_type);
    void progress_start();
    int test_progress() const;
    int test_progress_max() const;
    void set_test_progress_max(int max);
    int test_pass() const;
    void set_test_pass(int pass);
    int test_step_count(int block) const;
    void set_test_step_count(int block, int count);
    // False while linked or while a device operation runs: a port-scan tick
    // then never starts a scan or a login.
    bool scan_may_start() const;
    bool scan_ports();
    bool read_software_version();

    // Command file written beside every saved settings file
public slots:
    // Writes the command file whole; false, with nothing written, when it
    // cannot be written or a command had to be left out.
    bool save_to_gprs_file_all_setting(QString file_set_name);

public:
    // Section builders, in the order of the file; each replaces `out` with its
    // section's records and reads the form only.
    bool gprs_file_section_servers(QString &out);
    bool gprs_file_section_connection(QString &out);
    bool gprs_file_section_sim_switch(QString &out);
    bool gprs_file_section_com_port(QString &out);
    bool gprs_file_section_modbus(QString &out);
    bool gprs_file_section_gpio1(QString &out);
    bool gprs_file_section_gpio2(QString &out);
    bool gprs_file_section_gpio3(QString &out);
    bool gprs_file_section_adc(QString &out);
    bool gprs_file_section_sms(QString &out);
    bool gprs_file_section_watchdog(QString &out);
    bool gprs_file_section_wait(QString &out);
    bool gprs_file_section_wake_up(QString &out);
    bool gprs_file_section_csd(QString &out);
    bool gprs_file_section_phones(QString &out);
    // APN, password and user of the operator profile chosen for SIM 1 or 2;
    // false when the SIM's operator box names no profile.
    bool command_file_sim_profile(int sim, QString &apn, QString &password, QString &user) const;
    // Commands that the last command file had to leave out (see CommandSection).
    QStringList command_file_refused;
    // Runs the fifteen section builders; false when a command had to be left
    // out (named in command_file_refused), so that no file is written.
    bool build_command_file(QStringList &sections);
public:
    // ---- Settings files, terminal ports and log file
    // Settings file, remembered preferences and phone book export
    void save_language();
    void load_firmware_path();
    void file_ini_paths(const QString &key, const QString &value);
    void save_to_file_menu();
    void read_from_file_menu();
    // False when the file could not be written whole; it is then left as it was.
    bool write_settings_file();
    // The same, over the file as `old` read it: the keys it gave that the
    // save does not write are kept.
    bool write_settings_file(const inifile::IniFile &old);
    // Sets every key that a save writes, in the order of the save.
    void write_settings_draft(QSettings &file);
    void read_settings_file();
    // Loads the file as `file` read it (read_settings_file reads it first).
    void load_settings(const inifile::IniFile &file);
    // Whether the file as `file` read it can be loaded: it was read, holds a key
    // of this program and no value that the reader refused; when not, the
    // engineer is told (unless `quiet`) and nothing changes.
    bool settings_file_loadable(const inifile::IniFile &file, bool quiet);
    // The name under which a settings field is shown to the engineer: the
    // caption the form puts beside it, with its settings key.
    QString settings_field_caption(const QString &name) const;
    // A warning that names the files or fields concerned.
    void warn_about(const QString &text, const QStringList &names);
    void check_settings_file_model();
    void check_settings_file_model(const inifile::IniFile &file);
    void parse_function_prefix(const QString &text, QString &prefix, int &number);
    // The steps after the file dialogs, which take the chosen path.
    void save_settings_to(const QString &path);
    void open_settings_from(const QString &path);
    void export_phone_book_to(const QString &path);
    QString settings_save_start_path() const;
    QString phone_book_start_path() const;
    QWidget *settings_widget(const QString &name) const;
    // The file dialogs; when set, this function answers in their place. A name
    // chosen for saving without an extension of its own takes the file type
    // `suffix` ("vek", without the dot). A file chosen for `appending` is
    // added to, never replaced, so choosing an existing one asks nothing.
    QString choose_file(bool saving, const QString &start_path, const QString &filter,
                        const QString &suffix = QString(), bool appending = false);
    QString (*file_dialog)(bool saving, const QString &start_path, const QString &filter) = nullptr;
public slots:
    void save_set_number_names();
private slots:
    void on_pushButton_save_to_file_clicked();
    void on_pushButton_save_1_clicked();
    void on_pushButton_save_other_clicked();
    void on_pushButton_open_file_clicked();
    void on_pushButton_open_1_clicked();
    void on_pushButton_open_other_clicked();
    void on_pushButton_save_nimber_names_clicked();
public:
    void load_last_settings_file();
    bool enumerate_ports();
    void load_log_file_name();
    void reset_log_file();

    // Device self-test: control and sequence, radio-module steps, connection
    // test, SIM change and start-up watch, report data
    bool run_test();
    bool prepare_test();
    bool test_sim(char sim);
    bool check_registration_and_signal(char sim);
    bool check_registration(int *registration, int sim);
    bool restore_work_mode(int index);
    void report_date_time();
    void copy_names_to_report();
    bool module_verbose_errors();
    bool module_close_profile(int p);
    bool module_internet_profile(int sim, int p, int target);
    bool wait_service_ready(int p, int start);
    bool open_service(int p, int sim);
    bool check_connection(int p, int sim, int target, QString &result);
    bool start_listener(int sim);
    bool service_state(int p, int &state);
    bool send_service_data(int p, const QByteArray &data, int &start);
    bool receive_server_answer(int p, int start, QString &time);
    bool read_local_address(int sim);
    bool read_module_imei();
    bool read_cell_monitoring(int sim);
    bool read_operator(int sim);
    bool read_signal_quality(int &value, int sim);
    bool check_pin(int sim);
    // `refused`, when given, receives the field and value that the message
    // cannot carry (empty when none was refused).
    bool build_test_message(int sim, QByteArray &message, QString *refused = nullptr);
    bool test_connection_attempts(int p, int sim, QString &result, QString &send_time);
    bool test_client_mode(int sim);
    bool test_server_mode(int sim);
    bool enter_modem_mode();
    bool watch_work_sim(char tray, char *work_sim);
    bool watch_module_state(int start);
    // A pause of the test (fails when the link drops or the test is stopped),
    // and a plain pause; both scaled by test_pause_percent.
    bool test_pause(int msec);
    void test_delay(int msec);
    // The link check after a failed server-mode step: false (after closing
    // service 0) when the link is down or the test was stopped.
    bool test_link_check();
    // Tests shorten the self-test's fixed pauses with this; answer time-outs
    // keep their length. It reads and sets the link engine's pause scale
    // (DeviceLink::set_pause_percent), which the firmware upgrade follows too.
    struct PausePercent
    {
        MainVEK *window;
        PausePercent &operator=(int percent);
        operator int() const;
    } test_pause_percent{this};
    // Set once the preparation has read the device's settings: only then is
    // the device's own work mode known, and written back when the test ends.
    bool test_settings_read = false;
private slots:
    void on_pushButton_start_test_clicked(bool checked);
public:

    // Firmware upgrade through the boot loader
    bool download_firmware();
    // Chooses an image file without starting an upgrade (no button calls it).
    void on_pushButton_show_bootfile_clicked();
private slots:
    void on_pushButton_upgrade_the_software_clicked();
public:

    // Terminal on the second serial port and log file
    bool open_test_port();
    void close_test_port();
    bool choose_test_port();
    void test_port_settings();
    int test_port_read(char *buffer, int capacity, bool echo);
    void test_port_drain();
    bool test_port_write(const char *bytes, qint64 length);
    bool test_port_send(const char *text);
    bool probe_module();
    // Appends text to the terminal view and scrolls to the newest line.
    void echo_terminal_text(const QString &text);
    bool start_log_file();
    void base_file_name(const QString &path, QString &name) const;
private slots:
    void on_pushButton_com_connect_clicked(bool checked);
    void on_pushButton_clear_COMport_clicked();
    void on_pushButton_start_log_clicked(bool checked);
    void on_pushButton_clear_clicked();
public:

    // ---- Dialogs
    add_operator_class *add_operator = nullptr;
    password_enter_class *password_enter = nullptr;
    test_class *test_report = nullptr;
    com_port_connect_class *com_port_connect = nullptr;
    sim_in_class *sim_in = nullptr;
    pin_enter_class *pin_enter = nullptr;
    gprs_pwd_class *gprs_pwd = nullptr;
    warning_class *warning = nullptr;
    progress_bar_class *progress_bar = nullptr;

    // ---- Connection and form state
    bool model_rs232 = true;
    bool com_connected = false;
    bool modem_mode = false;
    QString sim1_operator;
    QString sim1_login;
    QString sim1_password;
    QString sim1_apn;
    QString sim2_operator;
    QString sim2_login;
    QString sim2_password;
    QString sim2_apn;
    bool settings_changed = false;

    // ---- Phone-number/group table
    QPushButton *count_column_buttons[14] = {};
    QCheckBox *group_check[14][14] = {};
    QGroupBox *group_boxes[14] = {};
    QGridLayout *grid_layout_1 = nullptr;
    QGridLayout *grid_layout_2 = nullptr;
    QGridLayout *grid_layout_3 = nullptr;
    QGridLayout *group_layouts[14] = {};

    Ui_MainVEK *ui = nullptr;

    // ---- Timers, settings object, translator
    QTimer *com_scan_timer = nullptr;
    QTimer *clock_timer = nullptr;
    QSettings *reg_settings = nullptr;
    QTranslator *translator = nullptr;
    // Qt's own texts in the chosen language (its file dialogs, their
    // questions, the standard buttons of message boxes); installed only
    // while it holds a translation.
    QTranslator *qt_translator = nullptr;

    // ---- Files and ports
    QString file_name_prog;
    QString login_command;
    QString file_name_setting;
    QString file_name_log;
    bool log_on = false;
    QString port_name;
    QStringList port_list;
    QStringList com_port_list;
    QSerialPort *com_port = nullptr;
    int com_port_open = 0;

    // ---- Device link: the engine (a child of the window) and the lister of
    // the present serial ports; owned_lister is set when the window made it.
    DeviceLink *link = nullptr;
    const PortLister *lister = nullptr;
    PortLister *owned_lister = nullptr;
    bool full_scan_pending = true;
    // The port whose login the engineer cancelled: the port scan leaves it
    // alone until it leaves the port list (the device was unplugged).
    QString login_declined_port;

    // ---- Displayed device clock
    bool clock_valid = true;
    int clock_hours = 0;
    int clock_minutes = 0;
    int clock_prev_minute = 0;
    int clock_seconds = 0;
    int clock_day = 0;
    int clock_month = 0;
    int clock_year = 0;

    QString translations_dir;
    // The folder of Qt's own translation files.
    QString qt_translations_dir;

private slots:
    // ---- Timer slots, connected by signature
    void TestComScan();
    void Real_time_out();

    // ---- Start-up and wiring made in code
    void start_version_set();
    void retranslateStrings();
    void new_buf_operator_to_filds();

    // ---- Change tracking: each of these only marks the settings as changed
    // clicked()
    void on_checkBox_service_mode_password_clicked();
    void on_checkBox_sim1_clicked();
    void on_checkBox_sim2_clicked();
    void on_checkBox_send_sms_gprs_clicked();
    void on_checkBox_no_change_sms_password_clicked();
    void on_checkBox_sms_setting_enabled_clicked();
    void on_checkBox_interval_timer_clicked();
    void on_checkBox_daily_timer_clicked();
    void on_checkBox_schedule_on_clicked();
    void on_checkBox_code_word_clicked();
    void on_checkBox_server1_add_start_message_clicked();
    void on_checkBox_server2_add_start_message_clicked();
    void on_checkBox_server3_add_start_message_clicked();
    void on_checkBox_server4_add_start_message_clicked();
    void on_checkBox_server1_gpio1_up_clicked();
    void on_checkBox_server2_gpio1_up_clicked();
    void on_checkBox_server3_gpio1_up_clicked();
    void on_checkBox_server4_gpio1_up_clicked();
    void on_checkBox_server1_gpio2_up_clicked();
    void on_checkBox_server2_gpio2_up_clicked();
    void on_checkBox_server3_gpio2_up_clicked();
    void on_checkBox_server4_gpio2_up_clicked();
    void on_checkBox_roaming_sim1_clicked();
    void on_checkBox_roaming_sim2_clicked();
    void on_checkBox_server3_encups_clicked();
    void on_checkBox_server4_encups_clicked();
    // clicked(bool)
    void on_checkBox_server2_encups_clicked(bool);
    // clicked()
    void on_radioButton_gprs_pas_fix_clicked();
    void on_radioButton_gprs_pas_rendom_clicked();
    void on_radioButton_gprs_pas_const_clicked();
    void on_radioButton_sim1_main_clicked();
    void on_radioButton_sim2_main_clicked();
    void on_radioButton_wake_up_at_timer_clicked();
    void on_radioButton_wake_up_period_clicked();
    void on_radioButton_before_start_message_clicked();
    void on_radioButton_after_start_message_clicked();
    // currentIndexChanged(int)
    void on_comboBox_phone_gpoup_reboot_module_currentIndexChanged(int);
    void on_comboBox_baud_rate_currentIndexChanged(int);
    void on_comboBox_data_bits_currentIndexChanged(int);
    void on_comboBox_stop_bits_currentIndexChanged(int);
    void on_comboBox_parity_currentIndexChanged(int);
    void on_comboBox_hfcontrol_currentIndexChanged(int);
    void on_comboBox_duplex_currentIndexChanged(int);
    void on_comboBox_pull_up_gpio1_currentIndexChanged(int);
    void on_comboBox_invert_gpio1_currentIndexChanged(int);
    void on_comboBox_save_the_state_gpio1_currentIndexChanged(int);
    void on_comboBox_pull_up_gpio2_currentIndexChanged(int);
    void on_comboBox_invert_gpio2_currentIndexChanged(int);
    void on_comboBox_save_the_state_gpio2_currentIndexChanged(int);
    void on_comboBox_invert_gpio3_currentIndexChanged(int);
    void on_comboBox_save_the_state_gpio3_currentIndexChanged(int);
    void on_comboBox_select_bearer_service_type_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_csd_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_gprs_error_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ip_ch_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_gpio1_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_gpio2_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server1_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server1_wu_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server2_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server2_wu_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server3_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server3_wu_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server4_currentIndexChanged(int);
    void on_comboBox_phone_gpoup_ring_server4_wu_currentIndexChanged(int);
    void on_comboBox_time1_server1_currentIndexChanged(int);
    void on_comboBox_time2_server1_currentIndexChanged(int);
    void on_comboBox_time3_server1_currentIndexChanged(int);
    void on_comboBox_time4_server1_currentIndexChanged(int);
    void on_comboBox_time5_server1_currentIndexChanged(int);
    void on_comboBox_time1_server2_currentIndexChanged(int);
    void on_comboBox_time2_server2_currentIndexChanged(int);
    void on_comboBox_time3_server2_currentIndexChanged(int);
    void on_comboBox_time4_server2_currentIndexChanged(int);
    void on_comboBox_time5_server2_currentIndexChanged(int);
    void on_comboBox_time1_server3_currentIndexChanged(int);
    void on_comboBox_time2_server3_currentIndexChanged(int);
    void on_comboBox_time3_server3_currentIndexChanged(int);
    void on_comboBox_time4_server3_currentIndexChanged(int);
    void on_comboBox_time5_server3_currentIndexChanged(int);
    void on_comboBox_time1_server4_currentIndexChanged(int);
    void on_comboBox_time2_server4_currentIndexChanged(int);
    void on_comboBox_time3_server4_currentIndexChanged(int);
    void on_comboBox_time4_server4_currentIndexChanged(int);
    void on_comboBox_time5_server4_currentIndexChanged(int);
    // textChanged(QString)
    void on_lineEdit_service_mode_password_textChanged(const QString &);
    void on_lineEdit_pin_code_sim1_textChanged(const QString &);
    void on_lineEdit_pin_code_sim2_textChanged(const QString &);
    void on_lineEdit_ip_server1_textChanged(const QString &);
    void on_lineEdit_ip_server2_textChanged(const QString &);
    void on_lineEdit_ip_server_ping_1_textChanged(const QString &);
    void on_lineEdit_ip_server_ping_2_textChanged(const QString &);
    void on_lineEdit_ip_server1_monitoring_textChanged(const QString &);
    void on_lineEdit_gprs_password_textChanged(const QString &);
    void on_lineEdit_remote_GPRS_password_textChanged(const QString &);
    void on_lineEdit_remote_GPRS_login_textChanged(const QString &);
    void on_lineEdit_sms_password_textChanged(const QString &);
    void on_lineEdit_code_word_textChanged(const QString &);
    void on_lineEdit_text_sms_gpio1_textChanged(const QString &);
    void on_lineEdit_text_sms_gpio2_textChanged(const QString &);
    void on_lineEdit_name_device_out_sms_2_textChanged(const QString &);
    void on_lineEdit_correct_start_log_textChanged(const QString &);
    void on_lineEdit_servers_message_textChanged(const QString &);
    void on_lineEdit_ip_server1_reserv_textChanged(const QString &);
    void on_lineEdit_ip_server3_textChanged(const QString &);
    void on_lineEdit_ip_server3_reserv_textChanged(const QString &);
    void on_lineEdit_ip_server4_textChanged(const QString &);
    // valueChanged(int)
    void on_spinBox_port_server1_valueChanged(int);
    void on_spinBox_port_server2_valueChanged(int);
    void on_spinBox_incoming_port_valueChanged(int);
    void on_spinBox_port_server_ping_1_valueChanged(int);
    void on_spinBox_port_server_ping_2_valueChanged(int);
    void on_spinBox_port_server1_monitoring_valueChanged(int);
    void on_spinBox_timeout_reconnect_valueChanged(int);
    void on_spinBox_reconnect_valueChanged(int);
    void on_spinBox_error_connect_valueChanged(int);
    void on_spinBox_time_out_sms_gprs_valueChanged(int);
    void on_spinBox_return_to_main_sim_valueChanged(int);
    void on_spinBox_timeout_change_sim_valueChanged(int);
    void on_spinBox_timeout_modbus_valueChanged(int);
    void on_spinBox_pulse_sec_gpio1_valueChanged(int);
    void on_spinBox_pulse_sec_gpio2_valueChanged(int);
    void on_spinBox_pulse_sec_gpio3_valueChanged(int);
    void on_spinBox_time_out_sms_again_valueChanged(int);
    void on_spinBox_hh_wake_up_period_valueChanged(int);
    void on_spinBox_mm_wake_up_period_valueChanged(int);
    void on_spinBox_hh_max_time_work_valueChanged(int);
    void on_spinBox_mm_max_time_work_valueChanged(int);
    void on_spinBox_interval_sleep_data_valueChanged(int);
    void on_spinBox_active_channel_gpio1_valueChanged(int);
    void on_spinBox_active_channel_gpio2_valueChanged(int);
    void on_spinBox_active_channel_gpio3_valueChanged(int);
    void on_spinBox_count_gpio1_valueChanged(int);
    void on_spinBox_count_gpio2_valueChanged(int);
    void on_spinBox_send_period_valueChanged(int);
    void on_spinBox_port_server1_reserv_valueChanged(int);
    void on_spinBox_port_server3_valueChanged(int);
    void on_spinBox_port_server3_reserv_valueChanged(int);
    void on_spinBox_port_server4_valueChanged(int);
    // timeChanged(QTime)
    void on_timeEdit_hh_sim1_timeChanged(const QTime &);
    void on_timeEdit_mm_sim1_timeChanged(const QTime &);
    void on_timeEdit_hh_sim2_timeChanged(const QTime &);
    void on_timeEdit_mm_sim2_timeChanged(const QTime &);
    void on_timeEdit_hh_daily_timer_timeChanged(const QTime &);
    void on_timeEdit_mm_daily_timer_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up2_server1_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up2_server1_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up3_server1_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up3_server1_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up4_server1_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up4_server1_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up5_server1_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up5_server1_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up1_server2_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up1_server2_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up2_server2_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up2_server2_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up3_server2_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up3_server2_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up4_server2_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up4_server2_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up5_server2_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up5_server2_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up1_server3_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up1_server3_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up2_server3_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up2_server3_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up3_server3_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up3_server3_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up4_server3_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up4_server3_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up5_server3_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up5_server3_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up1_server4_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up1_server4_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up2_server4_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up2_server4_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up3_server4_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up3_server4_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up4_server4_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up4_server4_timeChanged(const QTime &);
    void on_timeEdit_hh_wake_up5_server4_timeChanged(const QTime &);
    void on_timeEdit_mm_wake_up5_server4_timeChanged(const QTime &);
    // No device setting: the terminal's port choice leaves the flag alone.
    void on_comboBox_com_port_currentIndexChanged(int);
};
