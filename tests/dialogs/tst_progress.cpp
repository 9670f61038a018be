// The progress dialog: window-modal and non-blocking, steps within range only,
// every run starting from an empty bar, and the keyboard with the dialog while
// it is open and back with the window that had it once it has closed.
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "dialogs/progress_bar_class.h"
#include "support/testsupport.h"

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startOpensWindowModalAndReturns();
    void valuesOutsideTheRangeAreIgnored_data();
    void valuesOutsideTheRangeAreIgnored();
    void stopLeavesAnEmptyBarForTheNextRun();
    void restartWhileOpenReplacesCaptionAndMaximum();
    void escapeAndCloseLeaveARunningProgress();
    void theKeyboardGoesToTheDialogAndComesBack();
    void noTimerRunsWhileTheKeyboardMoves();

private:
    QProgressBar *bar() const { return dialog->findChild<QProgressBar *>("progressBar_general"); }
    QLabel *caption() const { return dialog->findChild<QLabel *>("label_progress_bar"); }
    QPushButton *closeButton() const { return dialog->findChild<QPushButton *>("pushButton_progress_bar_close"); }

    QMainWindow *window = nullptr;
    progress_bar_class *dialog = nullptr;
};

void TestProgress::init()
{
    window = new QMainWindow;
    window->show();
    dialog = new progress_bar_class(window);
}

void TestProgress::cleanup()
{
    delete window;
    window = nullptr;
    dialog = nullptr;
}

void TestProgress::startOpensWindowModalAndReturns()
{
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->start(15, "Read VEK-settings"));
    // Still here: the call did not block.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QCOMPARE(caption()->text(), QString("Read VEK-settings"));
    QCOMPARE(bar()->minimum(), 0);
    QCOMPARE(bar()->maximum(), 15);
    QVERIFY(!closeButton()->isVisible());
    QVERIFY(!closeButton()->isEnabled());
    QCOMPARE(dialog->windowTitle(), QString("  "));
    for (int step = 1; step <= 15; ++step) {
        QVERIFY(dialog->set_value(step));
        QCOMPARE(bar()->value(), step);
        QVERIFY(!closeButton()->isVisible());
    }
    QVERIFY(dialog->check_maximum());
    QVERIFY(dialog->isVisible());
    dialog->stop();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestProgress::valuesOutsideTheRangeAreIgnored_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("above the maximum") << 9;
    QTest::newRow("below zero") << -1;
    QTest::newRow("far below") << -100;
}

void TestProgress::valuesOutsideTheRangeAreIgnored()
{
    QFETCH(int, value);
    dialog->start(8, "Saving the file");
    dialog->set_value(3);
    QVERIFY(dialog->set_value(value));
    QCOMPARE(bar()->value(), 3);
    dialog->set_value(8);
    QCOMPARE(bar()->value(), 8);
    dialog->reset_and_close();
}

void TestProgress::stopLeavesAnEmptyBarForTheNextRun()
{
    // A stop with no run before it only resets the bar.
    dialog->stop();
    QVERIFY(!dialog->isVisible());

    dialog->start(10, "Download VEK-settings");
    dialog->set_value(7);
    dialog->reset_and_close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(bar()->value(), bar()->minimum() - 1);

    dialog->start(15, "Read VEK-settings");
    QCOMPARE(bar()->value(), bar()->minimum() - 1);
    QCOMPARE(bar()->maximum(), 15);
    dialog->stop();
}

void TestProgress::restartWhileOpenReplacesCaptionAndMaximum()
{
    dialog->start(8, "Reading the file");
    dialog->set_value(5);
    dialog->start(1, "Record time");
    QVERIFY(dialog->isVisible());
    QCOMPARE(caption()->text(), QString("Record time"));
    QCOMPARE(bar()->maximum(), 1);
    // Step 5 lies outside the new range, so the bar starts over.
    QVERIFY(bar()->value() < 1);
    dialog->set_value(1);
    QCOMPARE(bar()->value(), 1);
    dialog->stop();
}

void TestProgress::escapeAndCloseLeaveARunningProgress()
{
    // Escape and a close (the window manager's close comes as one) are
    // refused while the operation runs: the display stays, and the window
    // stays blocked. Only the operation's own end closes it.
    dialog->start(15, "Read VEK-settings");
    dialog->set_value(3);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QCOMPARE(bar()->value(), 3);
    QVERIFY(!closeButton()->isVisible());
    dialog->stop();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QApplication::activeModalWidget());

    dialog->start(1, "Record time");
    QVERIFY(!dialog->close());
    dialog->reset_and_close();
    QVERIFY(!dialog->isVisible());
}

void TestProgress::theKeyboardGoesToTheDialogAndComesBack()
{
    // A window with a focused field has the keyboard, as the main window has
    // when the engineer starts an operation.
    auto *field = new QLineEdit(window);
    window->setCentralWidget(field);
    field->setFocus();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), field);

    // The window system has carried out both moves when the calls return:
    // an operation that runs no event loop cannot close the dialog before
    // it was shown and active (a late activation would then make the closed
    // dialog the active window again).
    for (int run = 0; run < 3; ++run) {
        dialog->start(8, "Reading the file");
        QCOMPARE(QApplication::activeWindow(), dialog);
        dialog->set_value(8);
        dialog->stop();
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // A window that is gone by the end is not asked back.
    dialog->start(1, "Record time");
    window->hide();
    dialog->stop();
    QVERIFY(QApplication::activeWindow() != window);
}

void TestProgress::noTimerRunsWhileTheKeyboardMoves()
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // A timer that is due (a port-scan tick, say) does not run inside the
    // start or the stop of an operation that itself runs no event loop.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    dialog->start(8, "Saving the file");
    QCOMPARE(QApplication::activeWindow(), dialog);
    dialog->stop();
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(ticks, 0);
    QTRY_VERIFY(ticks > 0);
}

VEK_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
