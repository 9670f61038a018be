// The wait of the dialogs for the window system: it ends when its condition
// comes true, when a watched window is hidden, at its deadline (sleeping, not
// spinning, where nothing answers) and at once when the application quits;
// no timer runs inside it. A modal dialog run through it gives the keyboard
// back to the window that had it.
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <sys/resource.h>

#include "dialogs/activationwait.h"
#include "support/testsupport.h"

namespace {

// Processor time of the whole process so far, in milliseconds.
qint64 cpu_ms()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Long enough that a wait that ends by its condition cannot be taken for one
// that ran out.
const int kLongDeadlineMs = 60000;

} // namespace

class TestActivationWait : public QObject
{
    Q_OBJECT

private slots:
    void endsWhenTheWindowIsActive();
    void endsWhenAWatchedWindowIsHidden();
    void endsAtItsDeadlineAsleep();
    void runsNoTimer();
    void aModalDialogGivesTheKeyboardBack();
    // Last: a quit stays in force for the rest of the program.
    void endsAtOnceWhenTheApplicationQuits();
};

void TestActivationWait::endsWhenTheWindowIsActive()
{
    QMainWindow window;
    window.show();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(wait_for_activation([&] { return QApplication::activeWindow() == &window; }, {&window},
                                kLongDeadlineMs));
    QVERIFY(clock.elapsed() < kLongDeadlineMs / 2);
    // Already true: no wait at all.
    QVERIFY(wait_for_activation([] { return true; }, {}, kLongDeadlineMs));
}

void TestActivationWait::endsWhenAWatchedWindowIsHidden()
{
    QMainWindow window;
    window.show();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QDialog dialog(&window);
    dialog.show();
    QMetaObject::invokeMethod(&dialog, &QWidget::hide, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(wait_for_activation([&] { return !dialog.isVisible(); }, {&dialog}, kLongDeadlineMs));
    QVERIFY(clock.elapsed() < kLongDeadlineMs / 2);
}

void TestActivationWait::endsAtItsDeadlineAsleep()
{
    const int deadline = 600;
    QElapsedTimer clock;
    clock.start();
    const qint64 cpu_before = cpu_ms();
    QVERIFY(!wait_for_activation([] { return false; }, {}, deadline));
    const qint64 waited = clock.elapsed();
    const qint64 cpu = cpu_ms() - cpu_before;
    QVERIFY2(waited >= deadline - 5, qPrintable(QString::number(waited)));
    // A wait that spun would have used the processor all along.
    QVERIFY2(cpu < waited / 2, qPrintable(QStringLiteral("%1 ms of processor in %2 ms").arg(cpu).arg(waited)));
}

void TestActivationWait::runsNoTimer()
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    wait_for_activation([] { return false; }, {}, 200);
    QCOMPARE(ticks, 0);
    QTRY_VERIFY(ticks > 0);
}

void TestActivationWait::aModalDialogGivesTheKeyboardBack()
{
    QMainWindow window;
    auto *field = new QLineEdit(&window);
    window.setCentralWidget(field);
    window.show();
    field->setFocus();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);

    // Closed as the engineer closes it, and by the program: either way the
    // window has the keyboard again, on the field it had, when the run
    // returns, before anything else runs.
    QDialog dialog(&window);
    for (auto close : {&QDialog::accept, &QDialog::reject}) {
        QMetaObject::invokeMethod(&dialog, close, Qt::QueuedConnection);
        QCOMPARE(run_modal(dialog), close == &QDialog::accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), field);
    }

}

void TestActivationWait::endsAtOnceWhenTheApplicationQuits()
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!wait_for_activation([] { return false; }, {}, kLongDeadlineMs));
    QVERIFY(clock.elapsed() < kLongDeadlineMs / 2);
    // And one that starts after the quit does not wait either.
    clock.restart();
    QVERIFY(!wait_for_activation([] { return false; }, {}, kLongDeadlineMs));
    QVERIFY(clock.elapsed() < kLongDeadlineMs / 2);
}

VEK_TEST_MAIN(TestActivationWait)
#include "tst_activationwait.moc"
