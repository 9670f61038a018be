// Look of the main window: the colours, borders and images that the form does
// not carry, set once while the window is built, and the few look operations
// that other parts of the program call later.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStatusBar>

#include "app/appinfo.h"
#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

namespace {

// Polishes a widget again with the sheets it is under now, as Qt does for the
// widgets below a polished widget whose sheet changes.
void polish_again(QWidget *w)
{
    w->style()->polish(w);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(w, &change);
}

// While the window is built, the widgets below sheets given to unpolished
// widgets are polished again once, at the end of the build, and only those
// that Qt has not polished since; one pass instead of one per sheet.
class LookBatch : public QObject
{
public:
    LookBatch()
    {
        current = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LookBatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        current = nullptr;
    }

    static LookBatch *current;

    void styled_unpolished(QWidget *w) { m_sheet_set.insert(w, ++m_clock); }

    void finish(QWidget *window)
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_sheet_set.isEmpty())
            return;
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *x : widgets) {
            if (!x->testAttribute(Qt::WA_WState_Polished))
                continue;
            quint64 latest = 0;
            for (QObject *up = x->parent(); up && up != window; up = up->parent())
                latest = qMax(latest, m_sheet_set.value(up));
            if (latest != 0 && m_polished.value(x) < latest)
                polish_again(x);
        }
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange || e->type() == QEvent::Polish)
            m_polished.insert(o, ++m_clock);
        return false;
    }

private:
    quint64 m_clock = 0;
    QHash<QObject *, quint64> m_sheet_set; // unpolished widgets given a sheet, and when
    QHash<QObject *, quint64> m_polished;  // widgets Qt (re)polished, and when
};

LookBatch *LookBatch::current = nullptr;

// A group box lays its contents out inside margins that it takes from the
// style each time its style changes. A widget that Qt has not polished yet and
// that already runs under the sheet of a widget above it is not told when it
// gets a sheet of its own, nor when its first polish brings that sheet in: it
// would keep the margins of the look it inherited (3, 6, 3, 3 where its own
// look has none), and the phone matrix's rows would be laid out too short.
// Such a group box is told of its style once it has been polished.
class FrameMarginsAfterPolish : public QObject
{
public:
    static void watch(QGroupBox *box)
    {
        static QPointer<FrameMarginsAfterPolish> instance;
        if (!instance)
            instance = new FrameMarginsAfterPolish(QCoreApplication::instance());
        box->installEventFilter(instance);
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Polish)
            return false;
        o->removeEventFilter(this);
        QCoreApplication::sendEvent(o, e); // the polish itself, which brings the sheet in
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(o, &change);
        return true;
    }
};

} // namespace

void set_look(QWidget *w, const QString &sheet)
{
    const bool polished = w->testAttribute(Qt::WA_WState_Polished);
    w->setStyleSheet(sheet);
    if (polished)
        return; // Qt polishes the widget and everything below it again
    if (auto *box = qobject_cast<QGroupBox *>(w))
        FrameMarginsAfterPolish::watch(box);
    if (LookBatch::current) {
        LookBatch::current->styled_unpolished(w);
        return;
    }
    const QList<QWidget *> below = w->findChildren<QWidget *>();
    for (QWidget *x : below) {
        if (x->testAttribute(Qt::WA_WState_Polished))
            polish_again(x);
    }
}

namespace {

void set_sheet(QWidget *w, const char *sheet)
{
    set_look(w, QLatin1String(sheet));
}

void set_sheet(std::initializer_list<QWidget *> widgets, const char *sheet)
{
    for (QWidget *w : widgets)
        set_look(w, QLatin1String(sheet));
}

bool has_prefix(const QObject *o, const char *prefix)
{
    return o->objectName().startsWith(QLatin1String(prefix));
}

// Fields and labels that do not wear the look of their class.
const QSet<QString> &white_fields()
{
    static const QSet<QString> names = {
        "lineEdit_name_set_file", "lineEdit_hardware_name", "lineEdit_software_name",
        "lineEdit_gprs_login", "lineEdit_device_name", "lineEdit_IMEI", "lineEdit_count_gpio1",
        "lineEdit_count_gpio2", "timeEdit_hh_current_main", "timeEdit_mm_current_main",
        "dateEdit_current_main"};
    return names;
}

const QSet<QString> &small_spin_boxes()
{
    static const QSet<QString> names = {
        "spinBox_measurement_period_hh_adc", "spinBox_measurement_period_mm_adc",
        "spinBox_measurement_period_ss_adc", "spinBox_hh_wake_up_period", "spinBox_mm_wake_up_period",
        "spinBox_hh_max_time_work", "spinBox_mm_max_time_work"};
    return names;
}

const QSet<QString> &grey_labels()
{
    static const QSet<QString> names = {"label_rev_hard", "label_rev_soft", "label_IMEI"};
    return names;
}

const QSet<QString> &section_headers()
{
    static const QSet<QString> names = {
        "label_current_setting_file", "label_work_with_the_device", "label_operator", "label_server",
        "label_network_setting", "label_monitoring_tcp_ip_connection", "label_uFN_brindoval_monitoring",
        "label_GPRS_password", "label_connect_remote_client", "label_correct_start_log",
        "label_wait_mode_gpio1", "label_wait_mode_gpio2"};
    return names;
}

const QSet<QString> &info_banners()
{
    static const QSet<QString> names = {
        "label_sim_info", "label_com_port_info", "label_gpio_info", "label_gpio_info_ADC",
        "label_sms_info", "label_wdt_info", "label_wait_info", "label_wait_info_GPIO", "label_csd_info"};
    return names;
}

const QSet<QString> &band_labels()
{
    static const QSet<QString> names = {
        "label_main_sim", "label_polosa_com_port", "label_polosa_gpio1", "label_polosa_gpio1_out",
        "label_polosa_gpio2", "label_polosa_gpio2_out", "label_polosa_gpio3_out", "label_polosa_gpio_ADC",
        "label_input_sms_polosa", "label_output_sms_polosa", "label_dayli_timer_polosa",
        "label_polosa_interval_timer", "label_polosa_daily_timer"};
    return names;
}

// Labels whose letters need more height than the room inside the border of
// their look. The border shows no colour but takes a pixel at each edge, and
// a label clips its text to the room inside it, so the lowest row of a
// descender is lost first. Negative padding above and below gives the label's
// full height back to its text; the label's widget does not move, and centred
// lines stay where they are.
const QSet<QString> &full_height_labels()
{
    // One line in 16 pixels; the Russian texts have descenders.
    static const QSet<QString> names = {"label_pin_code_sim1", "label_pin_code_sim2", "label_rev_hard",
                                        "label_rev_soft"};
    return names;
}

// What a label's sheet adds to its look to show its letters whole.
QString letter_room(const QWidget *w)
{
    const QString full_height = QStringLiteral("padding-top: -1px; padding-bottom: -1px;");
    if (full_height_labels().contains(w->objectName()))
        return QStringLiteral(" QLabel { %1 }").arg(full_height);
    if (w->objectName() == QLatin1String("label_device_pulse_sec_gpio3")) {
        // "Pulse\nlength, sec" beside its spin box: two lines in 31 pixels.
        // Even the full height does not hold two centred lines, whose font
        // boxes leave empty rows above the letters and none below the
        // descenders; standing on the label's bottom edge (alignment in the
        // form, without the indent that would lift them off it) they fill the
        // label from its first row to its last. Padding on the left as wide
        // as the indent a label takes by itself keeps them in line with the
        // labels above and below.
        const int indent = w->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        return QStringLiteral(" QLabel { %1 padding-left: %2px; }").arg(full_height).arg(indent);
    }
    return QString();
}

// Fields that keep the default look: the terminal's port choice, the language
// box (it has a look of its own) and the log file name of the test page.
const QSet<QString> &unstyled_fields()
{
    static const QSet<QString> names = {"comboBox_language", "comboBox_com_port", "lineEdit_log_file"};
    return names;
}

} // namespace

// --- Looks that other parts of the program use -------------------------------

void MainVEK::line_edit_style(QWidget *w) { set_sheet(w, LookStyles::kLineEdit); }

void MainVEK::time_edit_style(QWidget *w) { set_sheet(w, LookStyles::kTimeEdit); }
void MainVEK::spin_box_style(QWidget *w) { set_sheet(w, LookStyles::kSpinBox); }
void MainVEK::small_spin_box_style(QWidget *w) { set_sheet(w, LookStyles::kSmallSpinBox); }
void MainVEK::combo_box_style(QWidget *w) { set_sheet(w, LookStyles::kComboBox); }
void MainVEK::language_box_style() { set_sheet(ui->comboBox_language, LookStyles::kLanguageBox); }
void MainVEK::check_box_style(QWidget *w) { set_sheet(w, LookStyles::kCheckBox); }
void MainVEK::radio_button_style(QWidget *w) { set_sheet(w, LookStyles::kRadioButton); }
void MainVEK::section_header_style(QWidget *w) { set_sheet(w, LookStyles::kSectionHeader); }
void MainVEK::info_banner_style(QWidget *w) { set_sheet(w, LookStyles::kInfoBanner); }
void MainVEK::band_label_style(QWidget *w) { set_sheet(w, LookStyles::kBandLabel); }
void MainVEK::panel_style(QWidget *w) { set_sheet(w, LookStyles::kPanel); }
void MainVEK::settings_frame_style() { set_sheet(ui->stackedWidget_setting_fon, LookStyles::kSettingsFrame); }
void MainVEK::small_action_button_style(QWidget *b) { set_sheet(b, LookStyles::kSmallActionButton); }
void MainVEK::scroll_bar_style(QWidget *w) { set_sheet(w, LookStyles::kScrollBar); }

void MainVEK::small_image_button_style(QWidget *b, const QString &image)
{
    using namespace LookStyles;
    set_look(b, QLatin1String(kSmallImageHead) + QLatin1String(kImageUrl) + image
             + QLatin1String(kSmallImageTail) + QLatin1String(kSmallImageHover));
}

void MainVEK::big_image_button_style(QWidget *b, const QString &image)
{
    using namespace LookStyles;
    set_look(b, QLatin1String(kBigImageHead) + QLatin1String(kImageUrl) + image
             + QLatin1String(kBigImageTail) + QLatin1String(kHover));
}

void MainVEK::icon_button_style(QWidget *b, const QString &image)
{
    using namespace LookStyles;
    set_look(b, QLatin1String(kIconHead) + QLatin1String(kImageUrl) + image
             + QLatin1String(kIconTail));
}

void MainVEK::link_button_style(QWidget *b, int align)
{
    using namespace LookStyles;
    QString sheet = QLatin1String(kLinkHead);
    if (align == 1)
        sheet += QLatin1String(kLinkAlignLeft);
    else if (align == 0)
        sheet += QLatin1String(kLinkAlignCenter);
    sheet += QLatin1String(kLinkTail);
    set_look(b, sheet);
}

void MainVEK::paint_dark_line(QGroupBox *row, int row_number, int height)
{
    set_look(row, QLatin1String(LookStyles::kRowDark));
    row->setGeometry(0, row_number * (height + 1), 741, height);
}

void MainVEK::paint_litgh_line(QGroupBox *row, int row_number, int height)
{
    set_look(row, QLatin1String(LookStyles::kRowLight));
    row->setGeometry(0, row_number * (height + 1), 741, height);
}

// The device action buttons work only while a device is linked; their small
// write and read images turn grey while they are disabled.
//
// The link asks for the state again and again (every port-scan tick without a
// device asks for "off"); a new style sheet makes Qt polish the button again
// and decode its image anew, so the buttons are touched only when the state
// changes.
void MainVEK::set_transfer_icons(bool on)
{
    if (transfer_icons_state == int(on))
        return;
    transfer_icons_state = int(on);
    QWidget *const buttons[] = {ui->pushButton_write_1,         ui->pushButton_read_1,
                                ui->pushButton_upgrade_the_software, ui->pushButton_write_device,
                                ui->pushButton_read_device,     ui->pushButton_write_sistem_rtc,
                                ui->pushButton_write_other,     ui->pushButton_read_other};
    for (QWidget *b : buttons)
        b->setEnabled(on);
    const QString write = on ? QStringLiteral("write.png") : QStringLiteral("write_gray.png");
    const QString read = on ? QStringLiteral("read.png") : QStringLiteral("read_gray.png");
    small_image_button_style(ui->pushButton_write_1, write);
    small_image_button_style(ui->pushButton_read_1, read);
    small_image_button_style(ui->pushButton_write_other, write);
    small_image_button_style(ui->pushButton_read_other, read);
}

// --- Construction-time set-up --------------------------------------------------

// Gives every named field and label of a page the look of its class, or the
// special look that the tables above assign to it by name. Buttons, frames and
// panels are styled one by one by the callers.
void MainVEK::style_page_fields(QWidget *page)
{
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QString name = w->objectName();
        if (unstyled_fields().contains(name))
            continue;
        if (qobject_cast<QLineEdit *>(w) && has_prefix(w, "lineEdit_")) {
            if (white_fields().contains(name))
                set_sheet(w, LookStyles::kWhiteField);
            else
                line_edit_style(w);
        } else if (qobject_cast<QDateTimeEdit *>(w)
                   && (has_prefix(w, "timeEdit_") || has_prefix(w, "dateEdit_"))) {
            if (white_fields().contains(name))
                set_sheet(w, LookStyles::kWhiteField);
            else
                time_edit_style(w);
        } else if (qobject_cast<QSpinBox *>(w) && has_prefix(w, "spinBox_")) {
            if (small_spin_boxes().contains(name))
                small_spin_box_style(w);
            else
                spin_box_style(w);
        } else if (qobject_cast<QComboBox *>(w) && has_prefix(w, "comboBox_")) {
            combo_box_style(w);
        } else if (qobject_cast<QCheckBox *>(w) && has_prefix(w, "checkBox_")) {
            check_box_style(w);
        } else if (qobject_cast<QRadioButton *>(w) && has_prefix(w, "radioButton_")) {
            radio_button_style(w);
        } else if (qobject_cast<QLabel *>(w) && has_prefix(w, "label_")) {
            if (grey_labels().contains(name))
                set_look(w, QLatin1String(LookStyles::kGreyLabel) + letter_room(w));
            else if (section_headers().contains(name))
                section_header_style(w);
            else if (info_banners().contains(name))
                info_banner_style(w);
            else if (band_labels().contains(name))
                band_label_style(w);
            else
                set_look(w, QLatin1String(LookStyles::kLabel) + letter_room(w));
        }
    }
}

void MainVEK::init_ui()
{
    LookBatch batch;
    set_window_title();
    init_device_page_look();
    highlight_main_buttons(0);
    init_main_settings_look();
    init_other_settings_look();
    set_transfer_icons(false);
    init_help_page();
    init_help_texts();
    // Until now the stacks held their pages back, so every look above was
    // given to an unpolished widget; attached, each shown page is polished
    // once with all of them.
    ui->attachHeldPages();
    show_start_pages();
    batch.finish(this);
}

// The page each stack shows at the start. The set-up above chose them (and
// gave the tabs their selection looks) while the stacks were still empty.
void MainVEK::show_start_pages()
{
    ui->stackedWidget_setting_fon->setCurrentIndex(0);
    ui->stackedWidget_servers->setCurrentIndex(0);
    ui->stackedWidget_cover_settings->setCurrentIndex(0);
    ui->stackedWidget_gpio->setCurrentIndex(0);
    ui->stackedWidget_wait_call->setCurrentIndex(0);
    ui->stackedWidget_wait->setCurrentIndex(0);
    ui->stackedWidget_shedule_servers->setCurrentIndex(0);
    ui->stackedWidget_help->setCurrentIndex(0);
}

// The title names the program and its version; it is the same in every language.
void MainVEK::set_window_title()
{
    setWindowTitle(QStringLiteral("VEK Control ") + QLatin1String(AppInfo::kVersion));
}

void MainVEK::init_device_page_look()
{
    using namespace LookStyles;
    ui->statusBar->hide();

    set_sheet(ui->stackedWidget_general_button_panel, kPageBackground);
    set_sheet(ui->groupBox_main_panel, kTopBar);
    language_box_style();
    combo_box_style(ui->comboBox_com_main);

    small_image_button_style(ui->pushButton_default_1, QStringLiteral("default.png"));
    small_image_button_style(ui->pushButton_write_1, QStringLiteral("write.png"));
    small_image_button_style(ui->pushButton_read_1, QStringLiteral("read.png"));
    small_image_button_style(ui->pushButton_save_1, QStringLiteral("save.png"));
    small_image_button_style(ui->pushButton_open_1, QStringLiteral("open.png"));
    // Panels before the fields and labels on them: a field polished again
    // for its own sheet then already sees the panel's.
    set_sheet(ui->groupBox_save_open_file, kFilePanel);
    panel_style(ui->groupBox_device_atribut);
    set_sheet(ui->groupBox_login_gprs, kPanelNoTop);
    set_sheet({ui->line_main_gprs_login, ui->line_main_time}, kDarkLine);
    style_page_fields(ui->page_general);

    big_image_button_style(ui->pushButton_open_file, QStringLiteral("open_gray"));
    big_image_button_style(ui->pushButton_save_to_file, QStringLiteral("save_gray"));
    big_image_button_style(ui->pushButton_write_device, QStringLiteral("write_gray"));
    big_image_button_style(ui->pushButton_read_device, QStringLiteral("read_gray"));
    big_image_button_style(ui->pushButton_test, QStringLiteral("test_gray"));
    // The panel's test button is not offered; it stays hidden for the whole run.
    ui->pushButton_test->hide();
    big_image_button_style(ui->pushButton_upgrade_the_software, QStringLiteral("boot_gray"));

    icon_button_style(ui->pushButton_main_timer_icon, QStringLiteral("timer_gray.png"));
    small_action_button_style(ui->pushButton_write_gprs_login);
    small_action_button_style(ui->pushButton_write_sistem_rtc);
    check_box_style(ui->checkBox_rtc_synchr);

    link_button_style(ui->pushButton_www_tolvardi, 1);
    link_button_style(ui->pushButton_contact_support, 1);
    small_image_button_style(ui->pushButton_ufn_www, QStringLiteral("UFN_www.png"));

    show_other_buttons(false);
}

void MainVEK::init_main_settings_look()
{
    using namespace LookStyles;
    small_image_button_style(ui->pushButton_write_other, QStringLiteral("write.png"));
    small_image_button_style(ui->pushButton_read_other, QStringLiteral("read.png"));
    small_image_button_style(ui->pushButton_save_other, QStringLiteral("save.png"));
    small_image_button_style(ui->pushButton_open_other, QStringLiteral("open.png"));

    settings_frame_style();
    settings_menu_page(0);
    ui->pushButton_main_setting->setOrientation(Qt::Vertical);
    ui->pushButton_other_setting->setOrientation(Qt::Vertical);

    set_sheet(ui->groupBox_main_setting_ton_2, kLightFrame);
    set_sheet(ui->stackedWidget_server_setting, kLightFrameNoBorder);
    panel_style(ui->stackedWidget_servers);
    set_sheet({ui->stackedWidget_incaps_server1, ui->stackedWidget_incaps_server2,
               ui->stackedWidget_incaps_server3, ui->stackedWidget_incaps_server4},
              kGreySubFrame);
    panel_style(ui->groupBox_monitoring_tcp_ip_connection);
    panel_style(ui->groupBox_uFN_brindoval_monitoring);
    style_page_fields(ui->page_main);

    const QRegularExpression four_digits(QStringLiteral("[0-9]{1,4}"));
    ui->lineEdit_service_mode_password->setValidator(new QRegularExpressionValidator(four_digits, this));
    ui->lineEdit_service_mode_password->setCursorPosition(0);
    ui->lineEdit_pin_code_sim1->setValidator(new QRegularExpressionValidator(four_digits, this));
    ui->lineEdit_pin_code_sim2->setValidator(new QRegularExpressionValidator(four_digits, this));

    server_menu_page(0);
}

void MainVEK::init_other_settings_look()
{
    using namespace LookStyles;
    highlight_menu(0);
    // Frames and panels before the fields and labels on them, as on the other
    // pages; the phone-number matrix below restyles two of the labels.
    set_sheet(ui->stackedWidget_general, kLightFrame);
    set_sheet({ui->stackedWidget_cover_settings, ui->stackedWidget_connect_for_server}, kTransparentFrame);
    panel_style(ui->groupBox_GPRS_password);
    panel_style(ui->groupBox_connect_remote_client);
    panel_style(ui->groupBox_correct_start_log);
    set_sheet(ui->stackedWidget_remote_connect, kGreySubFrame);
    panel_style(ui->groupBox_sim_main);
    panel_style(ui->groupBox_com_port);
    set_sheet(ui->stackedWidget_gpio, kSubMenuFrame);
    set_sheet({ui->stackedWidget_gpio1, ui->stackedWidget_gpio1_setting_in, ui->stackedWidget_auto_gpio1,
               ui->stackedWidget_gpio1_setting_out, ui->stackedWidget_gpio2,
               ui->stackedWidget_gpio2_setting_in, ui->stackedWidget_auto_gpio2,
               ui->stackedWidget_gpio2_setting_out, ui->stackedWidget_gpio3_setting_out},
              kGpioSubPage);
    panel_style(ui->groupBox_interval_timer);
    panel_style(ui->groupBox_daily_timer);
    panel_style(ui->stackedWidget_shedule_servers);
    set_sheet(ui->stackedWidget_wait, kSubMenuFrame);
    panel_style(ui->stackedWidget_wait_call);
    panel_style(ui->groupBox_wait_mode_gpio1);
    panel_style(ui->groupBox_wait_mode_gpio2);
    style_page_fields(ui->page_other);

    // GPRS page. The reconnect timeout is a device setting that is not offered.
    ui->spinBox_timeout_reconnect->hide();
    ui->label_device_timeout_reconnect->hide();
    ui->stackedWidget_cover_settings->setCurrentIndex(0);
    ui->lineEdit_ip_remote_client->setInputMask(QStringLiteral("000.000.000.000"));

    // GPIO and ADC pages.
    gpio_menu_page(0);
    small_action_button_style(ui->pushButton_ADC_gpio1);
    small_action_button_style(ui->pushButton_reset_count_gpio1);
    small_action_button_style(ui->pushButton_ADC_gpio2);
    small_action_button_style(ui->pushButton_reset_count_gpio2);

    // SMS and watchdog pages. The SMS password takes Latin or Cyrillic letters
    // (without U+0401 and U+0451) and digits.
    ui->lineEdit_sms_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromUtf8("[\u0430-\u044F\u0410-\u042Fa-zA-Z0-9]{1,4}")), this));
    ui->checkBox_sms_setting_enabled->hide();
    icon_button_style(ui->pushButton_sms_timer_icon, QStringLiteral("timer_gray.png"));
    small_action_button_style(ui->pushButton_counter_reset);
    icon_button_style(ui->pushButton_interval_timer_icon, QStringLiteral("timer_gray.png"));
    icon_button_style(ui->pushButton_daily_timer_icon, QStringLiteral("daily_timer_gray.png"));

    creat_group_tel_nb();

    // Wait-mode, CSD and phone-name pages.
    wait_call_server_page(0);
    wait_menu_page(0);
    schedule_server_page(0);
    small_action_button_style(ui->pushButton_save_nimber_names);
}
