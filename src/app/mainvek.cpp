#include "app/mainvek.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QSerialPort>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include "forms/popupwidth.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/com_port_connect_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "device/devicelink.h"
#include "device/portlister.h"
#include "forms/formfonts.h"
#include "forms/singleline.h"
#include "forms/ui_mainvek.h"

namespace {

QTimer *make_repeating_timer(QObject *owner)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(false);
    return timer;
}

// The terminal's port is created once and opened only when the terminal needs
// it; the device port belongs to the link engine.
QSerialPort *make_serial_port()
{
    auto *serial = new QSerialPort;
    serial->setPortName(QStringLiteral("COM1"));
    return serial;
}

} // namespace

MainVEK::MainVEK(QWidget *parent, const PortLister *port_lister)
    : QMainWindow(parent)
    , lister(port_lister)
{
    if (!lister) {
        owned_lister = new SystemPortLister;
        lister = owned_lister;
    }

    ui = new Ui_MainVEK;
    ui->setupUi(this, true); // init_ui attaches the pages once they have their looks
    keep_form_fonts(this);

    grid_layout_1 = new QGridLayout(ui->scrollArea_group_nb_2);
    grid_layout_2 = new QGridLayout(ui->groupBox_phone_nb_all);
    grid_layout_3 = new QGridLayout(ui->groupBox_nb_group);
    for (int i = 0; i < 14; ++i) {
        group_boxes[i] = new QGroupBox(this);
        group_layouts[i] = new QGridLayout(group_boxes[i]);
    }

    init_ui();
    // After init_ui: the filter wraps the validators that it gives the fields.
    keep_line_edits_single_line(this);

    // Each wait, pause and drain of the link keeps its own deadline, so the
    // window has no wait or drain timer of its own.
    com_scan_timer = make_repeating_timer(this);
    clock_timer = make_repeating_timer(this);
    connect(com_scan_timer, SIGNAL(timeout()), this, SLOT(TestComScan()));
    connect(clock_timer, SIGNAL(timeout()), this, SLOT(Real_time_out()));

    warning = new warning_class(this);
    add_operator = new add_operator_class(this);
    password_enter = new password_enter_class(this);
    test_report = new test_class(this);
    com_port_connect = new com_port_connect_class(this);
    sim_in = new sim_in_class(this);
    pin_enter = new pin_enter_class(this);
    gprs_pwd = new gprs_pwd_class(this);
    progress_bar = new progress_bar_class(this);

    translations_dir = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");

    qt_translations_dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);

    // Installed empty; the start-up loads the chosen language into it.
    translator = new QTranslator(this);
    QCoreApplication::installTranslator(translator);
    qt_translator = new QTranslator(this);

    connect(add_operator, SIGNAL(finished(int)), this, SLOT(new_buf_operator_to_filds()));

    wire_device_link();
    com_port = make_serial_port();

    reg_settings = new QSettings(QStringLiteral("Tolvardi"), QStringLiteral("VEK002"));

    add_operator->operator_count = 0;
    add_operator->operator_added = false;
    password_enter->done = false;

    modem_mode = false;
    set_connected(false);
    set_expect_service_mode(false);

    // No control leads to the test page.
    ui->pushButton_test_main->hide();

    // A translated item may be wider than its box.
    fit_popups_to_items(this);
}

void MainVEK::start_up()
{
    fill_device_models();
    start_version_set();

    settings_changed = false;
    add_operator->asked_sim1 = false;
    add_operator->asked_sim2 = false;

    set_link_buttons(false);

    load_language();
    retranslateStrings();

    ui->groupBox_device_atribut->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->groupBox_device_atribut, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(ShowContextMenu(QPoint)));

    ui->groupBox_login_gprs->hide();

    reload_operator_list();

    ui->stackedWidget_general->setCurrentIndex(0);
    ui->stackedWidget_setting_fon->setCurrentIndex(0);

    enumerate_ports();

    // The window is already shown: let it paint and take input for a second
    // before the ports are probed.
    delay(1000);

    set_connected(false);
    scan_ports();
    set_link_buttons(false);

    // Closed during the pause or the scan: the rest would load the last file
    // for a window that is gone, and a question it brings up (a new operator)
    // would stand alone on the screen and keep the program from ending.
    if (link->quitting())
        return;

    if (connected())
        full_scan_pending = false; // the link's open already runs the scan timer at 500 ms
    else
        com_scan_timer->start(1000);

    gpio_button_captions();
    apply_default_settings();
    set_link_buttons(false);
    load_last_settings_file();
    load_log_file_name();

    log_on = false;
    settings_changed = false;
    com_connected = false;

    set_link_buttons(true);

    update_model_flags();
    apply_form_rules();
}

void MainVEK::start_version_set()
{
    select_device_model(QStringLiteral("VEK2-232"));
    update_model_flags();
    read_software_version();
    apply_form_rules();
}

void MainVEK::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // A device operation may run below this event, in one of the link's
    // waits. Qt ends the event loop through a quit that it posts once the
    // window is hidden, and that quit may come only after the operation has
    // sent everything else; so the link is told now. A message that the
    // stopped operation would show has no window left to stand over, and
    // would hold the program open.
    if (warning)
        warning->program_ending = true;
    if (link)
        link->stop_for_close();
}

MainVEK::~MainVEK()
{
    reset_log_file();
    disconnect_device();

    // From here on no signal of a dying child may reach a slot of this window.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);

    delete com_scan_timer;
    com_scan_timer = nullptr;
    delete clock_timer;
    clock_timer = nullptr;

    add_operator->close();
    password_enter->close();
    test_report->close();
    com_port_connect->close();
    sim_in->close();
    pin_enter->close();
    gprs_pwd->close();
    progress_bar->close();
    warning->close();

    delete add_operator;
    add_operator = nullptr;
    delete password_enter;
    password_enter = nullptr;
    delete test_report;
    test_report = nullptr;
    delete com_port_connect;
    com_port_connect = nullptr;
    delete sim_in;
    sim_in = nullptr;
    delete pin_enter;
    pin_enter = nullptr;
    delete gprs_pwd;
    gprs_pwd = nullptr;
    delete progress_bar;
    progress_bar = nullptr;
    delete warning;
    warning = nullptr;

    com_port->close();
    // The link takes the device port with it.
    delete link;
    link = nullptr;
    delete owned_lister;
    owned_lister = nullptr;
    lister = nullptr;
    delete com_port;
    com_port = nullptr;

    delete reg_settings;
    reg_settings = nullptr;
    delete grid_layout_1;
    grid_layout_1 = nullptr;
    delete grid_layout_2;
    grid_layout_2 = nullptr;
    delete grid_layout_3;
    grid_layout_3 = nullptr;
    for (QGridLayout *&layout : group_layouts) {
        delete layout;
        layout = nullptr;
    }
    delete translator; // removes itself from the application
    translator = nullptr;
    delete qt_translator;
    qt_translator = nullptr;
    delete ui;
    ui = nullptr;
    // The process is not ended here: the program entry returns after the
    // window is gone, and a window deleted elsewhere hands control back.
}
