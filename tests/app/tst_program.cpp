// The program entry: start-up, event loop, teardown and exit status 0, run
// in-process on the test's application object; and the built binary starting up.
#include <QProcess>
#include <QTimer>

#include "app/mainvek.h"
#include "app/program.h"
#include "support/testsupport.h"

namespace {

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
    explicit Closer(std::function<bool(MainVEK *)> ready)
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, ready] {
            MainVEK *main = findMainWindow();
            if (main && main->isVisible() && ready(main)) {
                startedUp = main->com_scan_timer->isActive();
                main->close();
                closed = true;
                poll.stop();
            }
        });
        poll.start();
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ranOn = true;
            QCoreApplication::quit();
        });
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
    void closingTheWindowEndsWithStatusZero();
    void closingDuringTheStartUpPauseEndsToo();
};

void TestProgram::builtBinaryStartsAndKeepsRunning()
{
    const QString dir = qEnvironmentVariable("VEK_TEST_BINARY_DIR");
    if (dir.isEmpty())
        QSKIP("VEK_TEST_BINARY_DIR is set by CTest");
    TempWorkDir work;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(dir + "/vek-control", QStringList());
    QVERIFY(program.waitForStarted(10000));
    // Past the one-second pause and the scan, the program waits in its loop.
    QVERIFY(!program.waitForFinished(2500));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

void TestProgram::closingTheWindowEndsWithStatusZero()
{
    TempWorkDir work;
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
    Closer closer([](MainVEK *main) { return !main->com_scan_timer->isActive(); });
    const int status = run_program(*qApp);
    QVERIFY(closer.closed);
    QVERIFY(!closer.startedUp);
    QVERIFY(!closer.ranOn);
    QCOMPARE(status, 0);
    QVERIFY(!findMainWindow());
}

VEK_TEST_MAIN(TestProgram)
#include "tst_program.moc"
