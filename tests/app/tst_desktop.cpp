// The program in a real window system: an X server of the test's own (Xvfb)
// with a window manager (openbox), real X mouse clicks and key presses
// (xdotool). The program starts as the program entry starts it (the window
// shown, then its start-up sequence, which loads the settings file that
// file.ini names) with a simulated device behind the port lister. After each
// operation that shows the progress dialog (that start-up load, a save, an
// open and a device read) a click on a field and typed keys must put the text
// into that field: the keyboard is the main window's again once the progress
// dialog has closed. Before each later operation the keyboard is shown to
// work, so that each one is judged on its own.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <utility>

#include "app/mainvek.h"
#include "dialogs/progress_bar_class.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/desktopsession.h"
#include "support/fakeportlister.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_com_gpio.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simgroup_servers.h"
#include "support/simgroup_sim.h"
#include "support/simgroup_sms_csd.h"
#include "support/simulatedvek.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"

namespace {

// Every wait below is for a condition; these only bound a failure.
const int kWindowSystemMs = 30000;
const int kOperationMs = 60000;
const int kKeysMs = 15000;

QString g_chosen_file;

// The file dialogs' answer: the file that the test chose.
QString answer_file_dialog(bool, const QString &, const QString &)
{
    return g_chosen_file;
}

// Counts the progress dialog's shows and hides, and names any other dialog
// that comes up (a message shown and closed would hide the fault); such a
// dialog is dismissed, so that the test fails instead of hanging.
class DialogWatch : public QObject
{
public:
    int progress_shown = 0;
    int progress_hidden = 0;
    QStringList others;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        const bool shown = event->type() == QEvent::Show;
        if (qobject_cast<progress_bar_class *>(dialog)) {
            ++(shown ? progress_shown : progress_hidden);
        } else if (shown) {
            others << QString::fromLatin1(dialog->metaObject()->className());
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

public:
    explicit TestDesktop(DesktopSession &session)
        : m_session(session)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysAfterTheStartUpLoad();
    void keysAfterSaving();
    void keysAfterOpening();
    void keysAfterReadingTheDevice();

private:
    QString windowId(QWidget *window) const { return QString::number(window->winId()); }
    // Clicks the middle of `widget` with the real mouse.
    bool click(QWidget *widget);
    // Waits until no dialog is open and the window manager has given the
    // main window X's input focus.
    void waitUntilBackAtTheWindow();
    // Clicks the field, types `text` with real keys and checks that the
    // field got it; the field then gets its text back.
    void typeIntoTheField(const QString &text);
    // The keyboard works in the main window before the operation: the window
    // manager gives it to another window and back, and typing reaches the
    // field.
    void keyboardWorksBefore();
    // Clicks `button` and waits until the progress dialog has been shown and
    // closed again.
    void runThroughTheProgressDialog(QPushButton *button);

    DesktopSession &m_session;
    std::unique_ptr<FakePortLister> m_lister;
    std::unique_ptr<SimulatedVek> m_device;
    std::unique_ptr<MainVEK> m_window;
    std::unique_ptr<QLabel> m_neighbour;
    DialogWatch m_watch;
    Ui_MainVEK *ui = nullptr;
    QLineEdit *m_field = nullptr;
};

void TestDesktop::initTestCase()
{
    if (!m_session.running())
        QSKIP(qPrintable(QStringLiteral("no X session for the desktop test: ") + m_session.why_not()));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));

    // An operator list that holds the SIM profiles of the files and of the
    // device, so that no question about a new operator comes.
    {
        QFile operators(QStringLiteral("opr.ini"));
        QVERIFY(operators.open(QIODevice::WriteOnly));
        operators.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
                        "operator:Beta;user:no login;password:no password;apn:beta.apn;\r\n");
    }
    // A settings file made by the program's own writer (from a window that is
    // never shown), named in file.ini, so that the start-up loads it.
    const QString startup_file = QDir::current().absoluteFilePath(QStringLiteral("startup.vek"));
    {
        MainVEK writer;
        prepare_as_started(writer);
        QByteArray bytes;
        QVERIFY(settingsfile::ini_bytes(
            QDir::currentPath(), [&](QSettings &file) { writer.write_settings_draft(file); }, &bytes));
        QVERIFY(settingsfile::replace_file(startup_file, bytes));
    }
    {
        QSettings ini(QStringLiteral("file.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("fileNameSetting"), startup_file);
    }

    // The device, plugged in only for the read.
    m_lister.reset(new FakePortLister);
    m_device.reset(new SimulatedVek);
    QVERIFY(m_device->isValid());
    m_device->set_answer_delay(2);
    for (auto install : {install_sim_group, install_servers_group, install_gprs_wait_group, install_com_gpio_group,
                         install_sms_csd_group, install_clock_group})
        install(*m_device);

    // Another window on the screen, to which the window manager can hand the
    // keyboard.
    m_neighbour.reset(new QLabel(QStringLiteral("neighbour")));
    m_neighbour->setGeometry(1100, 900, 120, 60);
    m_neighbour->show();

    qApp->installEventFilter(&m_watch);
    // The program's own start, with the device's port lister in place of the
    // system's.
    m_window.reset(new MainVEK(nullptr, m_lister.get()));
    ui = m_window->form();
    m_window->file_dialog = &answer_file_dialog;
    m_window->show();
    m_window->start_up();
    QCOMPARE(ui->lineEdit_name_set_file->text(), QString("startup.vek"));
    QCOMPARE(m_watch.progress_shown, 1);
    QVERIFY2(m_watch.others.isEmpty(), qPrintable(m_watch.others.join(", ")));
    m_field = ui->lineEdit_ip_server1;
}

void TestDesktop::cleanupTestCase()
{
    qApp->removeEventFilter(&m_watch);
    if (m_window)
        m_window->close();
    m_window.reset();
    m_neighbour.reset();
    m_device.reset();
    m_lister.reset();
}

bool TestDesktop::click(QWidget *widget)
{
    const QPoint at = widget->mapTo(m_window.get(), widget->rect().center());
    return m_session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId(m_window.get()),
                              QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                              QStringLiteral("1")});
}

void TestDesktop::waitUntilBackAtTheWindow()
{
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kOperationMs);
    const quint32 window = quint32(m_window->winId());
    QTRY_VERIFY_WITH_TIMEOUT(m_session.input_focus() == window, kWindowSystemMs);
}

void TestDesktop::typeIntoTheField(const QString &text)
{
    const QStringList came = std::exchange(m_watch.others, {});
    QVERIFY2(came.isEmpty(), qPrintable(QStringLiteral("a dialog came: ") + came.join(", ")));
    waitUntilBackAtTheWindow();
    QVERIFY(m_field->isVisible());
    // The field keeps a valid address for the next save, whatever happens.
    struct Restore
    {
        QLineEdit *field;
        QString text;
        ~Restore() { field->setText(text); }
    } restore{m_field, m_field->text()};
    m_field->clear();
    QVERIFY(click(m_field));
    QVERIFY(m_session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}));
    QTRY_COMPARE_WITH_TIMEOUT(m_field->text(), text, kKeysMs);
}

void TestDesktop::keyboardWorksBefore()
{
    QVERIFY(m_session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(m_neighbour.get())}));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_neighbour.get(), kWindowSystemMs);
    QVERIFY(m_session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(m_window.get())}));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window.get(), kWindowSystemMs);
    typeIntoTheField(QStringLiteral("before"));
}

void TestDesktop::runThroughTheProgressDialog(QPushButton *button)
{
    const int shown = m_watch.progress_shown;
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QVERIFY(click(button));
    QTRY_VERIFY_WITH_TIMEOUT(m_watch.progress_shown > shown, kOperationMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_watch.progress_hidden == m_watch.progress_shown, kOperationMs);
}

void TestDesktop::keysAfterTheStartUpLoad()
{
    // The settings page, with its own file and device buttons.
    waitUntilBackAtTheWindow();
    QVERIFY(click(ui->pushButton_setting_main));
    QTRY_VERIFY_WITH_TIMEOUT(m_field->isVisible(), kWindowSystemMs);
    typeIntoTheField(QStringLiteral("startup"));
}

void TestDesktop::keysAfterSaving()
{
    keyboardWorksBefore();
    g_chosen_file = QDir::current().absoluteFilePath(QStringLiteral("saved.vek"));
    runThroughTheProgressDialog(ui->pushButton_save_other);
    QCOMPARE(ui->lineEdit_name_set_file->text(), QString("saved.vek"));
    QVERIFY(QFile::exists(g_chosen_file));
    typeIntoTheField(QStringLiteral("saved"));
}

void TestDesktop::keysAfterOpening()
{
    keyboardWorksBefore();
    g_chosen_file = QDir::current().absoluteFilePath(QStringLiteral("startup.vek"));
    ui->lineEdit_name_set_file->clear();
    runThroughTheProgressDialog(ui->pushButton_open_other);
    QCOMPARE(ui->lineEdit_name_set_file->text(), QString("startup.vek"));
    typeIntoTheField(QStringLiteral("opened"));
}

void TestDesktop::keysAfterReadingTheDevice()
{
    // The device is plugged in now, and the port scan links it.
    m_device->plug_into(m_lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->connected(), kOperationMs);
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButton_read_other->isEnabled(), kOperationMs);
    keyboardWorksBefore();
    m_device->clear_log();
    runThroughTheProgressDialog(ui->pushButton_read_other);
    // The whole chain ran, up to the device clock.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->commands().contains("at$rtc?"), kOperationMs);
    typeIntoTheField(QStringLiteral("read"));
}

int main(int argc, char *argv[])
{
    // The X session lives longer than the application, whose connection must
    // not outlive its server. Where it cannot start, the test runs offscreen
    // only to say why it skips.
    DesktopSession session;
    if (session.start("openbox")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", session.display());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TempWorkDir workDir;
    TestDesktop tc(session);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_desktop.moc"
