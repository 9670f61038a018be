// The main window's life: construction touches nothing outside, start-up with no
// device leaves the program unlinked and scanning, and deletion hands control back.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSerialPort>
#include <QStackedWidget>
#include <QTimer>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList workDirEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void constructionOpensNothingAndReadsNothing();
    void startUpWithoutDeviceLeavesProgramUnlinked();
    void deletingTheWindowReturnsControl();
    void startUpQuestionStandsOverTheWindow();
    void closedDuringStartUpAsksNothing();
};

void TestLifecycle::constructionOpensNothingAndReadsNothing()
{
    TempWorkDir dir;
    // Preference files that would change the form if construction read them.
    writeFile("lang.ini", "[General]\ncomboBox_language=1\n");
    writeFile("file.ini", "[General]\nfileNameSetting=missing.vek\nfileNameLog=log.txt\n");
    writeFile("opr.ini", "operator:Op;user:u;password:p;apn:a;\r\n");
    const QStringList before = workDirEntries();

    MainVEK window;
    Ui_MainVEK *ui = window.form();
    QCOMPARE(ui, window.ui);

    QVERIFY(window.port() && window.com_port);
    QVERIFY(!window.port()->isOpen());
    QVERIFY(!window.com_port->isOpen());
    QVERIFY(!window.com_port->parent());
    // The device port belongs to the link engine, which the window owns.
    QCOMPARE(window.port()->parent(), window.link);
    QCOMPARE(window.link->parent(), &window);
    for (QTimer *timer : {window.com_scan_timer, window.clock_timer}) {
        QVERIFY(timer);
        QCOMPARE(timer->parent(), &window);
        QVERIFY(!timer->isActive());
        QVERIFY(!timer->isSingleShot());
    }
    QVERIFY(window.warning && window.progress_bar && window.add_operator && window.password_enter);
    QCOMPARE(window.warning->parentWidget(), &window);
    QCOMPARE(window.progress_bar->parentWidget(), &window);
    QVERIFY(!window.warning->isVisible());
    QVERIFY(!window.progress_bar->isVisible());

    QVERIFY(!window.connected());
    QVERIFY(!window.modem_mode);
    QVERIFY(!window.expect_service_mode());
    QCOMPARE(window.port_open(), 0);
    QVERIFY(!window.log_on);
    QVERIFY(window.full_scan_pending);
    QCOMPARE(window.test_pass(), 1);
    QCOMPARE(window.ring_write_index(), 0);
    QVERIFY(window.file_name_setting.isEmpty());
    QVERIFY(window.file_name_log.isEmpty());
    QVERIFY(window.translations_dir.endsWith("/translations"));
    QCOMPARE(window.add_operator->operator_count, 0);
    QVERIFY(!window.password_enter->done);

    QCOMPARE(ui->comboBox_language->currentIndex(), 0);
    QVERIFY(ui->pushButton_test_main->isHidden());
    QCOMPARE(workDirEntries(), before);
}

void TestLifecycle::startUpWithoutDeviceLeavesProgramUnlinked()
{
    TempWorkDir dir;
    MainVEK window;
    window.show();
    window.start_up();
    Ui_MainVEK *ui = window.form();

    QVERIFY(!window.connected());
    QVERIFY(window.full_scan_pending);
    QVERIFY(window.com_scan_timer->isActive());
    QCOMPARE(window.com_scan_timer->interval(), 1000);
    QVERIFY(!window.clock_timer->isActive());
    QVERIFY(!window.port()->isOpen());
    QCOMPARE(ui->comboBox_com_main->count(), 0);
    // The form rules that close the start-up always mark the form as changed.
    QVERIFY(window.settings_changed);
    QVERIFY(!window.log_on);
    QVERIFY(!window.com_connected);
    QCOMPARE(ui->stackedWidget_general->currentIndex(), 0);
    QCOMPARE(ui->stackedWidget_setting_fon->currentIndex(), 0);
    QVERIFY(!ui->groupBox_login_gprs->isVisible());
    QCOMPARE(ui->groupBox_device_atribut->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(window.isVisible());
    QVERIFY(!ui->pushButton_test_main->isVisible());
    // Start-up neither writes preference files nor leaves a dialog open.
    QCOMPARE(workDirEntries(), QStringList());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLifecycle::deletingTheWindowReturnsControl()
{
    TempWorkDir dir;
    auto *window = new MainVEK;
    window->show();
    window->start_up();
    window->progress_bar->start(15, "Read VEK-settings");
    QPointer<MainVEK> guard(window);
    QPointer<warning_class> warning(window->warning);
    delete window;
    // Still running: the teardown ends nothing but the window.
    QVERIFY(!guard);
    QVERIFY(!warning);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QCoreApplication::instance());

    // A second window can be built and torn down in the same process.
    MainVEK again;
    QVERIFY(again.form());
}

// The last settings file names SIM profiles that the operator list lacks:
// the start-up asks about them through the new-operator dialog, which is not
// on the screen then. The question stands where every later message stands,
// over the middle of the window, not in the screen's corner.
void TestLifecycle::startUpQuestionStandsOverTheWindow()
{
    TempWorkDir dir;
    writeFile("opr.ini", "operator:Op;user:u;password:p;apn:a;\r\n");
    writeFile("last.vek", "[General]\nlineEdit_code_word=from last\n");
    writeFile("file.ini", "[General]\nfileNameSetting=" + QDir::current().absoluteFilePath("last.vek").toUtf8() + "\n");

    MainVEK window;
    window.move(120, 70);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QRect> questions;
    ModalDriver driver;
    for (int sim = 0; sim < 2; ++sim) {
        driver.then([&](QWidget *dialog) {
            questions << dialog->geometry();
            ModalDriver::clickButton(dialog, "pushButton_choice_cancel");
        });
    }
    window.start_up();
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(questions.size(), 2);
    QCOMPARE(driver.seen().at(0).text("label_choice"), QString("Want to add new operator?"));

    QRect later;
    driver.then([&](QWidget *dialog) {
        later = dialog->geometry();
        ModalDriver::clickButton(dialog, "pushButton_choice_cancel");
    });
    window.warning->show_message(warning_class::page_question, "Want to add new operator?");
    QCOMPARE(driver.errors(), QStringList());
    QVERIFY(window.geometry().contains(later.center()));
    for (const QRect &question : questions)
        QCOMPARE(question.center(), later.center());
}

// A window closed during the start-up's pause loads no file: the questions the
// last file would bring up would stand alone, with no window under them, and
// hold the program open.
void TestLifecycle::closedDuringStartUpAsksNothing()
{
    TempWorkDir dir;
    writeFile("opr.ini", "operator:Op;user:u;password:p;apn:a;\r\n");
    writeFile("last.vek", "[General]\nlineEdit_code_word=from last\n");
    writeFile("file.ini", "[General]\nfileNameSetting=" + QDir::current().absoluteFilePath("last.vek").toUtf8() + "\n");

    MainVEK window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalDriver driver;
    QTimer::singleShot(100, &window, &QWidget::close);
    window.start_up();
    QVERIFY(!window.isVisible());
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 0);
    QVERIFY(window.ui->lineEdit_name_set_file->text().isEmpty());
}

VEK_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
