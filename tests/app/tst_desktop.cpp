// The program in a real window system: an X server of the test's own (Xvfb)
// with a window manager (openbox, or the one named after --window-manager),
// real X mouse clicks and key presses (xdotool). The program starts as the
// program entry starts it (the window shown, then its start-up sequence,
// which loads the settings file that file.ini names) with a simulated device
// behind the port lister.
//
// After each operation that shows the progress dialog a click on a field and
// typed keys must put the text into that field: the keyboard is the main
// window's again once the progress dialog has closed. The operations are the
// start-up load, a device read, and those that go through the program's own
// file dialog (a save, an open, the phone book's export), answered as the
// engineer answers it: the file name typed into it with real keys and
// Return. The file dialog closes just before the progress dialog opens, and
// what the window system does in between is a race, so each of those runs
// several times; so does a progress dialog that closes at once, before some
// window managers have moved the keyboard to it.
// Before each operation the keyboard is shown to work, so that each one is
// judged on its own. tests/CMakeLists.txt runs the test once under each
// window manager.
//
// While a device read runs, Escape and the window manager's close leave the
// progress dialog up and the main window blocked, and the read completes.
//
// Without an X session (Xvfb, the window manager or xdotool missing) the test
// skips, and the program ends with the code that ctest counts as skipped.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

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
const int kKeysMs = 10000;

// How often each operation through a file dialog runs.
const int kRuns = 4;

// The exit code that ctest counts as a skipped test (tests/CMakeLists.txt).
const int kSkipped = 77;

// The device answers at once, but slowly while the test waits for an event to
// reach the program during a read: the read then surely outlasts it. Well
// below the program's own wait for an answer.
const int kQuickAnswerMs = 2;
const int kSlowAnswerMs = 300;

QByteArray g_window_manager = "openbox";

// Waits for a process started with DesktopSession::start_xdotool; true when
// it ended well.
bool endedWell(QProcess &process)
{
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(kWindowSystemMs);
    return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Counts the progress dialog's shows and hides, hands each file dialog that
// comes up to `answer` and each question of a file dialog to `question`, and
// names any other dialog that comes up (a message shown and closed would
// hide the fault); such a dialog is dismissed, so that the test fails
// instead of hanging.
class DialogWatch : public QObject
{
public:
    int progress_shown = 0;
    int progress_hidden = 0;
    int file_dialogs = 0;
    int questions = 0;
    QStringList others;
    std::function<void(QFileDialog *)> answer;
    std::function<void(QMessageBox *)> question;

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
        } else if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            if (shown) {
                ++file_dialogs;
                // Answered from the dialog's own event loop, once it runs.
                QPointer<QFileDialog> guard(files);
                QMetaObject::invokeMethod(
                    this,
                    [this, guard] {
                        if (guard && answer)
                            answer(guard);
                    },
                    Qt::QueuedConnection);
            }
        } else if (qobject_cast<QMessageBox *>(dialog) && qobject_cast<QFileDialog *>(dialog->parentWidget())) {
            if (shown) {
                ++questions;
                QPointer<QMessageBox> guard(static_cast<QMessageBox *>(dialog));
                QMetaObject::invokeMethod(
                    this,
                    [this, guard] {
                        if (guard && question)
                            question(guard);
                    },
                    Qt::QueuedConnection);
            }
        } else if (shown) {
            others << QString::fromLatin1(dialog->metaObject()->className());
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

// Watches the progress dialog for an Escape typed into it and for a close
// that the window system asks of it.
class RequestWatch : public QObject
{
public:
    explicit RequestWatch(QWidget *dialog)
        : m_dialog(dialog)
    {
    }
    bool arrived = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_dialog)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            arrived = true;
        if (event->type() == QEvent::Close && widget == m_dialog && event->spontaneous())
            arrived = true;
        return false;
    }

private:
    QWidget *m_dialog;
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
    void keysAfterExportingThePhoneBook();
    void keysAfterShortOperations();
    void keysAfterReadingTheDevice();
    void theProgressDialogStaysThroughARead_data();
    void theProgressDialogStaysThroughARead();

private:
    QString windowId(QWidget *window) const { return QString::number(window->winId()); }
    // Clicks the middle of `widget` with the real mouse.
    bool click(QWidget *widget);
    // Clicks a page button of the main window and waits until `shown` shows.
    void showPage(QPushButton *button, QWidget *shown);
    // Shows the settings page with the first server's address, the field
    // typed into after the operations, and its file and device buttons.
    void showTheAddressField();
    // Waits until no dialog is open and the window manager has given the
    // main window X's input focus.
    void waitUntilBackAtTheWindow();
    // Clicks the field and types `text` with real keys; true when the field
    // got it, else `why` says what it holds. The field then gets its text
    // back.
    bool keysReachTheField(const QString &text, QString *why);
    void typeIntoTheField(const QString &text);
    // The keyboard works in the main window before the operation: the window
    // manager gives it to another window and back, and typing reaches the
    // field.
    void keyboardWorksBefore();
    // Clicks `button` and waits until the progress dialog has been shown and
    // closed again.
    void runThroughTheProgressDialog(QPushButton *button);
    // The same, for an operation that asks for its file first: the file
    // dialog gets `name` typed into it, and when it asks whether to replace
    // that file (`replacing`), the answer is yes.
    void runThroughTheFileDialog(QPushButton *button, const QString &name, bool replacing = false);
    // Types the name that the test chose into the file dialog, with Return.
    void answerFileDialog(QFileDialog *dialog);
    // Answers the file dialog's question whether to replace the file with
    // the key "y" when the test expects it.
    void answerReplaceQuestion(QMessageBox *box);
    // Waits until `dialog` has the keyboard, in Qt and in X.
    bool waitForTheKeyboard(QWidget *dialog);
    // Runs `operation` kRuns times, each followed by typing into the field;
    // fails naming the runs after which the keys did not arrive.
    void keysAfterEachRun(const QString &what, const std::function<void(int run)> &operation);
    void plugTheDevice();

    DesktopSession &m_session;
    std::unique_ptr<FakePortLister> m_lister;
    std::unique_ptr<SimulatedVek> m_device;
    std::unique_ptr<MainVEK> m_window;
    std::unique_ptr<QLabel> m_neighbour;
    DialogWatch m_watch;
    Ui_MainVEK *ui = nullptr;
    QLineEdit *m_field = nullptr;
    QString m_name_to_type;
    bool m_replace_expected = false;
    QStringList m_file_dialog_errors;
    // The keys that answered the file dialog and its question.
    std::vector<std::unique_ptr<QProcess>> m_answer_keys;
};

void TestDesktop::initTestCase()
{
    if (!m_session.running())
        QSKIP(qPrintable(QStringLiteral("no X session for the desktop test: ") + m_session.why_not()));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    qInfo("window manager: %s", g_window_manager.constData());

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

    // The device, plugged in only for the reads.
    m_lister.reset(new FakePortLister);
    m_device.reset(new SimulatedVek);
    QVERIFY(m_device->isValid());
    m_device->set_answer_delay(kQuickAnswerMs);
    for (auto install : {install_sim_group, install_servers_group, install_gprs_wait_group, install_com_gpio_group,
                         install_sms_csd_group, install_clock_group})
        install(*m_device);

    // Another window on the screen, to which the window manager can hand the
    // keyboard.
    m_neighbour.reset(new QLabel(QStringLiteral("neighbour")));
    m_neighbour->setGeometry(1100, 900, 120, 60);
    m_neighbour->show();

    m_watch.answer = [this](QFileDialog *dialog) { answerFileDialog(dialog); };
    m_watch.question = [this](QMessageBox *box) { answerReplaceQuestion(box); };
    qApp->installEventFilter(&m_watch);
    // The program's own start, with the device's port lister in place of the
    // system's.
    m_window.reset(new MainVEK(nullptr, m_lister.get()));
    ui = m_window->form();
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
    m_watch.answer = nullptr;
    m_watch.question = nullptr;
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

void TestDesktop::showPage(QPushButton *button, QWidget *shown)
{
    waitUntilBackAtTheWindow();
    QVERIFY(button->isVisible());
    QVERIFY(click(button));
    QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), kWindowSystemMs);
}

void TestDesktop::showTheAddressField()
{
    m_field = ui->lineEdit_ip_server1;
    if (m_field->isVisible())
        return;
    showPage(ui->pushButton_setting_main, ui->pushButton_main_setting);
    if (!QTest::currentTestFailed())
        showPage(ui->pushButton_main_setting, m_field);
}

void TestDesktop::waitUntilBackAtTheWindow()
{
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kOperationMs);
    const quint32 window = quint32(m_window->winId());
    QTRY_VERIFY_WITH_TIMEOUT(m_session.input_focus() == window, kWindowSystemMs);
}

bool TestDesktop::keysReachTheField(const QString &text, QString *why)
{
    // The field keeps a valid value for the next save, whatever happens.
    struct Restore
    {
        QLineEdit *field;
        QString text;
        ~Restore() { field->setText(text); }
    } restore{m_field, m_field->text()};
    m_field->clear();
    if (!click(m_field)) {
        *why = QStringLiteral("the click did not go");
        return false;
    }
    if (!m_session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})) {
        *why = QStringLiteral("the keys did not go");
        return false;
    }
    if (!QTest::qWaitFor([&] { return m_field->text() == text; }, kKeysMs)) {
        *why = QStringLiteral("the field holds \"%1\", Qt's active window is %2")
                   .arg(m_field->text(),
                        QApplication::activeWindow()
                            ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className())
                            : QStringLiteral("none"));
        return false;
    }
    return true;
}

void TestDesktop::typeIntoTheField(const QString &text)
{
    const QStringList came = std::exchange(m_watch.others, {});
    QVERIFY2(came.isEmpty(), qPrintable(QStringLiteral("a dialog came: ") + came.join(", ")));
    waitUntilBackAtTheWindow();
    QVERIFY(m_field->isVisible());
    QString why;
    QVERIFY2(keysReachTheField(text, &why), qPrintable(why));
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
    QTRY_VERIFY_WITH_TIMEOUT(m_watch.progress_shown > shown || !m_file_dialog_errors.isEmpty(), kOperationMs);
    QVERIFY2(m_file_dialog_errors.isEmpty(), qPrintable(m_file_dialog_errors.join(QStringLiteral("; "))));
    QTRY_VERIFY_WITH_TIMEOUT(m_watch.progress_hidden == m_watch.progress_shown, kOperationMs);
}

void TestDesktop::runThroughTheFileDialog(QPushButton *button, const QString &name, bool replacing)
{
    m_file_dialog_errors.clear();
    const int dialogs = m_watch.file_dialogs;
    const int questions = m_watch.questions;
    m_name_to_type = name;
    m_replace_expected = replacing;
    runThroughTheProgressDialog(button);
    m_replace_expected = false;
    const auto keys = std::exchange(m_answer_keys, {});
    QVERIFY(m_name_to_type.isEmpty());
    QCOMPARE(m_watch.file_dialogs, dialogs + 1);
    QCOMPARE(m_watch.questions, questions + (replacing ? 1 : 0));
    QCOMPARE(int(keys.size()), replacing ? 2 : 1);
    for (const auto &process : keys)
        QVERIFY(endedWell(*process));
}

bool TestDesktop::waitForTheKeyboard(QWidget *dialog)
{
    QPointer<QWidget> guard(dialog);
    return QTest::qWaitFor(
               [&] {
                   return !guard
                       || (QApplication::activeWindow() == guard
                           && m_session.input_focus() == quint32(guard->winId()));
               },
               kWindowSystemMs)
        && guard;
}

void TestDesktop::answerReplaceQuestion(QMessageBox *box)
{
    QPointer<QMessageBox> guard(box);
    const auto give_up = [&](const QString &why) {
        m_file_dialog_errors << why;
        if (guard)
            guard->reject();
    };
    if (!std::exchange(m_replace_expected, false))
        return give_up(QStringLiteral("the file dialog asked: ") + box->text());
    if (!waitForTheKeyboard(box))
        return give_up(QStringLiteral("the file dialog's question did not get the keyboard"));
    // As Return in the file dialog: handled by the question's own event loop.
    m_answer_keys.push_back(m_session.start_xdotool({QStringLiteral("key"), QStringLiteral("y")}));
    QTimer::singleShot(kWindowSystemMs, guard, [this, guard] {
        if (!guard || !guard->isVisible())
            return;
        m_file_dialog_errors << QStringLiteral("the file dialog's question stayed open after \"y\"");
        guard->reject();
    });
}

void TestDesktop::answerFileDialog(QFileDialog *dialog)
{
    QPointer<QFileDialog> guard(dialog);
    const QString name = std::exchange(m_name_to_type, QString());
    // A dialog that cannot be answered is cancelled, so that the operation
    // returns and the test fails instead of hanging.
    const auto give_up = [&](const QString &why) {
        m_file_dialog_errors << why;
        if (guard)
            guard->reject();
    };
    if (name.isEmpty())
        return give_up(QStringLiteral("a file dialog came that the test did not ask for"));
    // The program's own dialog (a desktop's native one has no name field of
    // Qt's) has the keyboard, in Qt and in X, and its name field has the
    // focus.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit || !edit->isVisible())
        return give_up(QStringLiteral("the file dialog has no name field"));
    if (!waitForTheKeyboard(dialog))
        return give_up(QStringLiteral("the file dialog did not get the keyboard"));
    if (QApplication::focusWidget() != edit)
        return give_up(QStringLiteral("the file dialog's name field has no focus"));
    // The name replaces the proposed one; it is typed bare, in the folder the
    // dialog shows (a name with a path can make the dialog change folder).
    if (!m_session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")})
        || !m_session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), name}))
        return give_up(QStringLiteral("the keys did not go"));
    if (!QTest::qWaitFor([&] { return !guard || edit->text() == name; }, kKeysMs) || !guard)
        return give_up(QStringLiteral("the name field holds \"%1\", not \"%2\"").arg(edit->text(), name));
    // Return is handled by the dialog's own event loop, as the engineer's is:
    // the operation then follows at once, as it does for the engineer. A
    // dialog still open long after is closed, and the test fails.
    m_answer_keys.push_back(m_session.start_xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QTimer::singleShot(kWindowSystemMs, guard, [this, guard] {
        if (!guard || !guard->isVisible())
            return;
        m_file_dialog_errors << QStringLiteral("the file dialog stayed open after Return");
        guard->reject();
    });
}

void TestDesktop::keysAfterEachRun(const QString &what, const std::function<void(int run)> &operation)
{
    if (QTest::currentTestFailed())
        return;
    QStringList lost;
    for (int run = 1; run <= kRuns; ++run) {
        keyboardWorksBefore();
        if (QTest::currentTestFailed())
            return;
        operation(run);
        if (QTest::currentTestFailed())
            return;
        const QStringList came = std::exchange(m_watch.others, {});
        QVERIFY2(came.isEmpty(), qPrintable(QStringLiteral("a dialog came: ") + came.join(", ")));
        waitUntilBackAtTheWindow();
        QVERIFY(m_field->isVisible());
        QString why;
        if (!keysReachTheField(QStringLiteral("after%1").arg(run), &why))
            lost << QStringLiteral("run %1: %2").arg(run).arg(why);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("the keys were lost after %1 of %2 %3 (%4)")
                                            .arg(lost.size())
                                            .arg(kRuns)
                                            .arg(what, lost.join(QStringLiteral("; ")))));
}

void TestDesktop::keysAfterTheStartUpLoad()
{
    showTheAddressField();
    typeIntoTheField(QStringLiteral("startup"));
}

void TestDesktop::keysAfterSaving()
{
    showTheAddressField();
    keysAfterEachRun(QStringLiteral("saves"), [this](int run) {
        // The last one saves over the first, and the file dialog asks first.
        const bool replacing = run == kRuns;
        const QString name = QStringLiteral("saved%1.vek").arg(replacing ? 1 : run);
        runThroughTheFileDialog(ui->pushButton_save_other, name, replacing);
        QCOMPARE(ui->lineEdit_name_set_file->text(), name);
        QVERIFY(QFile::exists(name));
    });
}

void TestDesktop::keysAfterOpening()
{
    showTheAddressField();
    keysAfterEachRun(QStringLiteral("opens"), [this](int run) {
        // Another file each time, so that the name shown tells the open.
        const QString name = run % 2 ? QStringLiteral("startup.vek") : QStringLiteral("saved1.vek");
        ui->lineEdit_name_set_file->clear();
        runThroughTheFileDialog(ui->pushButton_open_other, name);
        QCOMPARE(ui->lineEdit_name_set_file->text(), name);
    });
}

void TestDesktop::keysAfterExportingThePhoneBook()
{
    // The page of the numbers' names, through the other settings and the
    // page of the phone groups.
    const std::pair<QPushButton *, QWidget *> steps[] = {
        {ui->pushButton_setting_main, ui->pushButton_other_setting},
        {ui->pushButton_other_setting, ui->pushButton_RTC},
        {ui->pushButton_RTC, ui->pushButton_number_names},
        {ui->pushButton_number_names, ui->pushButton_save_nimber_names},
    };
    for (const auto &step : steps) {
        showPage(step.first, step.second);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(ui->lineEdit_phone_name_1->isVisible());
    m_field = ui->lineEdit_phone_name_1;
    keysAfterEachRun(QStringLiteral("exports"), [this](int run) {
        const QString name = QStringLiteral("book%1.txt").arg(run);
        runThroughTheFileDialog(ui->pushButton_save_nimber_names, name);
        QVERIFY(QFile::exists(name));
    });
    showTheAddressField();
}

void TestDesktop::keysAfterShortOperations()
{
    // The progress dialog of an operation that is over at once: shown and
    // closed again without a pass of the event loop in between, as by a
    // file's loading or saving, only quicker. It closes before the window
    // manager has carried out the keyboard's move to it, which some window
    // managers announce to the program first.
    showTheAddressField();
    keysAfterEachRun(QStringLiteral("short operations"), [this](int) {
        const int shown = m_watch.progress_shown;
        m_window->progress_bar->start(1, QStringLiteral("Saving the file"));
        m_window->progress_bar->set_value(1);
        m_window->progress_bar->stop();
        QCOMPARE(m_watch.progress_shown, shown + 1);
    });
}

void TestDesktop::plugTheDevice()
{
    showTheAddressField();
    if (QTest::currentTestFailed() || m_window->connected())
        return;
    // The device is plugged in now, and the port scan links it.
    m_device->plug_into(m_lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->connected(), kOperationMs);
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButton_read_other->isEnabled(), kOperationMs);
}

void TestDesktop::keysAfterReadingTheDevice()
{
    plugTheDevice();
    if (QTest::currentTestFailed())
        return;
    keyboardWorksBefore();
    if (QTest::currentTestFailed())
        return;
    m_device->clear_log();
    runThroughTheProgressDialog(ui->pushButton_read_other);
    // The whole chain ran, up to the device clock.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->commands().contains("at$rtc?"), kOperationMs);
    typeIntoTheField(QStringLiteral("read"));
}

void TestDesktop::theProgressDialogStaysThroughARead_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the window manager's close") << false;
}

void TestDesktop::theProgressDialogStaysThroughARead()
{
    QFETCH(bool, escape);
    plugTheDevice();
    if (QTest::currentTestFailed())
        return;
    keyboardWorksBefore();
    if (QTest::currentTestFailed())
        return;
    QWidget *progress = m_window->progress_bar;

    // Once the read runs with the progress dialog active, the request is made
    // (from the device's side: the test itself does not run until the read
    // returns). At the first command after it reached the dialog, the dialog
    // must still be up and the only window that takes input.
    enum class Stage { Waiting, Asked, Checked };
    Stage stage = Stage::Waiting;
    bool stayed = false;
    QString state;
    std::unique_ptr<QProcess> keys;
    RequestWatch requests(progress);
    qApp->installEventFilter(&requests);
    QObject context;
    connect(m_device.get(), &SimulatedVek::commandReceived, &context, [&](const QByteArray &) {
        if (stage == Stage::Waiting && progress->isVisible() && QApplication::activeWindow() == progress
            && m_session.input_focus() == quint32(progress->winId())) {
            stage = Stage::Asked;
            if (escape)
                keys = m_session.start_xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            else
                QVERIFY(m_session.ask_to_close(quint32(progress->winId())));
        } else if (stage == Stage::Asked && requests.arrived) {
            stage = Stage::Checked;
            stayed = progress->isVisible() && QApplication::activeModalWidget() == progress;
            state = QStringLiteral("visible %1, modal widget %2")
                        .arg(progress->isVisible())
                        .arg(QApplication::activeModalWidget()
                                 ? QApplication::activeModalWidget()->metaObject()->className()
                                 : "none");
        }
        m_device->set_answer_delay(stage == Stage::Asked ? kSlowAnswerMs : kQuickAnswerMs);
    });

    m_device->clear_log();
    runThroughTheProgressDialog(ui->pushButton_read_other);
    qApp->removeEventFilter(&requests);
    m_device->set_answer_delay(kQuickAnswerMs);
    if (keys)
        QVERIFY(endedWell(*keys));
    QVERIFY2(stage != Stage::Waiting, "the progress dialog never had the keyboard during the read");
    QVERIFY2(stage != Stage::Asked, "the request did not reach the progress dialog during the read");
    QVERIFY2(stage == Stage::Checked, "the read ended just after the request reached the progress dialog");
    QVERIFY2(stayed, qPrintable(QStringLiteral("the progress dialog gave way during the read: ") + state));
    // The whole chain ran, up to the device clock, with no message.
    QVERIFY(m_device->commands().contains("at$rtc?"));
    QCOMPARE(m_watch.others, QStringList());
    typeIntoTheField(QStringLiteral("read"));
}

int main(int argc, char *argv[])
{
    // "--window-manager NAME" chooses the window manager; QtTest and Qt take
    // the other arguments.
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--window-manager") == 0 && i + 1 < argc) {
            g_window_manager = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);

    // The X session lives longer than the application, whose connection must
    // not outlive its server. Where it cannot start, the test runs offscreen
    // only to say why it skips.
    DesktopSession session;
    if (session.start(g_window_manager)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", session.display());
        // The program's own file dialog, not one of a desktop's theme.
        qunsetenv("QT_QPA_PLATFORMTHEME");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TempWorkDir workDir;
    TestDesktop tc(session);
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&tc, count, args.data());
    // A run without an X session tested nothing: ctest says so.
    return !session.running() && result == 0 ? kSkipped : result;
}

#include "tst_desktop.moc"
