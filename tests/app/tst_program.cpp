// The program entry: start-up, event loop, teardown and exit status 0, run
// in-process on the test's application object; the built binary starting up,
// and saying plainly when its display cannot be opened.
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/mainvek.h"
#include "app/platformstart.h"
#include "app/program.h"
#include "support/testsupport.h"

namespace {

// True when an X server listens on display :number (the file socket or the
// Linux abstract one).
bool xServerListens(int number)
{
    // One string serves both tests: as a file path and as the abstract socket's name. For display
    // 73 it is "/tmp/.X11-unix/X73".
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    if (QFile::exists(QString::fromLatin1(path)))
        return true;
    // Without a socket nothing can be learnt, so the number counts as taken; the caller then tries
    // the next one instead of relying on a display that may be live.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return true;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // An abstract name starts at the second byte of sun_path. The first byte must stay zero, which
    // the empty initialiser saw to.
    memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
    // Every byte within this length belongs to an abstract name, so the length must be exact: for
    // display 73 the offset of sun_path, 1 for the leading zero byte and 18 for the path. The size
    // of the whole structure would name a different socket.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(path.size()));
    const bool listens = ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0;
    ::close(fd);
    return listens;
}

// Hidden windows are top-level widgets too, so a null result after a run means that the window is
// gone, not merely closed.
MainVEK *findMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<MainVEK *>(w))
            return main;
    }
    return nullptr;
}

// Closes the main window as soon as `ready` holds for it, as the user's click
// on the window's close button would. A watchdog ends a loop that outlives the
// closed window, so that the test reports it instead of hanging.
struct Closer
{
    // Must be constructed before run_program(), which does not return until the program ends: both
    // timers fire from inside its event loop. The handlers capture this object, and the timers are
    // its members, so the object has to stay in place for the whole run.
    explicit Closer(std::function<bool(MainVEK *)> ready)
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, ready] {
            MainVEK *main = findMainWindow();
            // The order matters: `ready` dereferences the window, so the null test comes first. A
            // tick that finds no visible window, or one that is not ready, just waits for the
            // next.
            if (main && main->isVisible() && ready(main)) {
                // Read before close(), so that it records whether the scan was running at the
                // moment of the click, whatever closing does to the timer.
                startedUp = main->com_scan_timer->isActive();
                main->close();
                closed = true;
                // One click is enough; further ticks would otherwise go on looking for a window to
                // close.
                poll.stop();
            }
        });
        poll.start();
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ranOn = true;
            QCoreApplication::quit();
        });
        // The 15 seconds run from construction, so they cover start-up as well as the closing. A
        // window that never becomes ready also ends here, with `closed` still false and `ranOn`
        // true.
        watchdog.start(15000);
    }

    QTimer poll;
    QTimer watchdog;
    bool closed = false;
    bool startedUp = false;
    bool ranOn = false;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void builtBinaryStartsAndKeepsRunning();
    void unopenableDisplayIsSaidPlainly();
    void platformFailureText_data();
    void platformFailureText();
    void closingTheWindowEndsWithStatusZero();
    void closingDuringTheStartUpPauseEndsToo();
};

void TestProgram::builtBinaryStartsAndKeepsRunning()
{
    const QString dir = qEnvironmentVariable("VEK_TEST_BINARY_DIR");
    if (dir.isEmpty())
        QSKIP("VEK_TEST_BINARY_DIR is set by CTest");
    // Declared before the process, so that it is destroyed after it: the directory outlives the
    // program that works in it.
    TempWorkDir work;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, so this test can run on a machine without a
    // graphical session.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(dir + "/vek-control", QStringList());
    QVERIFY(program.waitForStarted(10000));
    // Past the one-second pause and the scan, the program waits in its loop.
    QVERIFY(!program.waitForFinished(2500));
    // waitForFinished() returns false for a process that has already ended as well as for one that
    // runs on, so the state has to tell the two apart.
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

// Qt's own words would be a fatal message that suggests reinstalling, and
// an abort.
void TestProgram::unopenableDisplayIsSaidPlainly()
{
    const QString dir = qEnvironmentVariable("VEK_TEST_BINARY_DIR");
    if (dir.isEmpty())
        QSKIP("VEK_TEST_BINARY_DIR is set by CTest");
    if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so"))
        QSKIP("Qt's X11 platform plugin (xcb) is not installed, so no X display is ever opened");
    // Tries 73 to 199 and stops at the first number where nothing listens: with 73 and 74 in use
    // the display is ":75". Reaching 200 means that none was found.
    int number = 73;
    while (number < 200 && xServerListens(number))
        ++number;
    QVERIFY2(number < 200, "no unused X display number");
    const QString display = QStringLiteral(":%1").arg(number);

    TempWorkDir work;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform such as "offscreen" would start without opening a display, and a
    // Wayland session could be used in place of X11. With both variables gone, DISPLAY is what
    // decides.
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", display);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(dir + "/vek-control", QStringList());
    QVERIFY(program.waitForStarted(30000));
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // An abort would end the process by a signal and show as CrashExit. A normal exit with a
    // non-zero code shows that the program itself gave up.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    QVERIFY2(said.contains(QStringLiteral("the display \"%1\" could not be opened").arg(display)), qPrintable(said));
    QVERIFY2(!said.contains("Reinstalling"), qPrintable(said));
    QVERIFY2(said.contains("set DISPLAY to a display that is open"), qPrintable(said));
}

// `environment` stands for the value of QT_QPA_PLATFORM and `platform` for the name expected out
// of it and the arguments; `says` and `advises` are parts of the resulting message.
void TestProgram::platformFailureText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("advises");

    // Nothing requested gives an empty platform name, yet the message still names "xcb".
    QTest::newRow("X11 by default") << QStringList() << QString() << "" << ":5"
                                    << "the display \":5\" could not be opened (Qt platform \"xcb\")"
                                    << "set DISPLAY to a display that is open";
    QTest::newRow("no display set") << QStringList() << "xcb" << "xcb" << ""
                                    << "no display is set for the Qt platform \"xcb\""
                                    << "set DISPLAY to a display that is open";
    // Of a list of platforms the first one counts: "wayland;xcb" gives "wayland", and the advice
    // then names WAYLAND_DISPLAY instead of DISPLAY.
    QTest::newRow("wayland with a fallback") << QStringList() << "wayland;xcb" << "wayland" << "wayland-0"
                                             << "the display \"wayland-0\" could not be opened"
                                             << "set WAYLAND_DISPLAY to a display that is open";
    // The command line wins over the environment, and what follows the colon is dropped:
    // "eglfs:/dev/fb1" gives "eglfs".
    QTest::newRow("argument before environment") << QStringList{"-platform", "eglfs:/dev/fb1"} << "xcb" << "eglfs" << ""
                                                 << "the Qt platform \"eglfs\" could not be started"
                                                 << "without naming a Qt platform (QT_QPA_PLATFORM or -platform)";
}

void TestProgram::platformFailureText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, says);
    QFETCH(QString, advises);

    // The program's name takes the first place, as in a real argument vector.
    arguments.prepend("vek-control");
    QList<QByteArray> bytes;
    QVector<char *> argv;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    // The pointers lead into the byte arrays and own nothing, so they are collected once the list
    // is complete, and the list must live until the call below is done.
    for (QByteArray &b : bytes)
        argv << b.data();
    const QString requested = requested_platform(argv.size(), argv.data(), environment);
    QCOMPARE(requested, platform);
    // Fed with the result of the first function, so each row checks the two working together.
    const QString text = platform_failure_text(requested, display);
    QVERIFY2(text.contains(says), qPrintable(text));
    // The engineer is pointed at a display: a platform without one would
    // give a program with no window.
    QVERIFY2(text.contains("Start it in a graphical session"), qPrintable(text));
    QVERIFY2(text.contains(advises), qPrintable(text));
    QVERIFY2(!text.contains("offscreen"), qPrintable(text));
}

void TestProgram::closingTheWindowEndsWithStatusZero()
{
    TempWorkDir work;
    // Waits for the scan timer, so the click falls after the start-up pause, in the normal running
    // state.
    Closer closer([](MainVEK *main) { return main->com_scan_timer->isActive(); });
    const int status = run_program(*qApp);
    QVERIFY(closer.closed);
    QVERIFY(closer.startedUp);
    QVERIFY(!closer.ranOn);
    QCOMPARE(status, 0);
    QVERIFY(!findMainWindow());
}

// Runs last: the quit request of this run stays pending in the application.
void TestProgram::closingDuringTheStartUpPauseEndsToo()
{
    TempWorkDir work;
    // The opposite condition: the first tick that finds the window visible with the scan timer
    // still idle closes it. `startedUp` staying false proves that the click came in time.
    Closer closer([](MainVEK *main) { return !main->com_scan_timer->isActive(); });
    const int status = run_program(*qApp);
    QVERIFY(closer.closed);
    QVERIFY(!closer.startedUp);
    // The loop must end by itself even though its window closed before the scan began; a watchdog
    // exit would show here.
    QVERIFY(!closer.ranOn);
    QCOMPARE(status, 0);
    QVERIFY(!findMainWindow());
}

VEK_TEST_MAIN(TestProgram)
#include "tst_program.moc"
