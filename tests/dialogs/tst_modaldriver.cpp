// The dialog driver of the tests: a question that comes unexpected and stays
// open ends the run at once with a failure that names it, also when it is
// nested in a dialog that was answered, and when Escape cannot dismiss it; an
// action that opens a nested dialog leaves the driver answering that one.
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

// Ends a run that the driver leaves hanging: once its time is up, every modal
// window still shown is hidden, which ends its exec(), and `fired` tells the
// test. Much longer than the driver needs, so that only a driver that never
// closes the dialog meets it.
class Watchdog : public QObject
{
public:
    explicit Watchdog(int msec)
    {
        m_timer.setInterval(msec);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            fired = true;
            m_timer.setInterval(50);
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isModal())
                    window->hide();
            }
        });
        m_timer.start();
    }

    bool fired = false;

private:
    QTimer m_timer;
};

const int kWatchdogMs = 20000;

// Presses the save dialog's Save button once its own event loop runs, as the
// engineer does: the replace question is asked from inside that press.
ModalDriver::Action press_save()
{
    return [](QWidget *dialog) {
        QPointer<QWidget> target(dialog);
        QTimer::singleShot(0, dialog, [target] {
            auto *buttons = target->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (save)
                save->click();
            else
                target->hide();
        });
    };
}

} // namespace

class TestModalDriver : public QObject
{
    Q_OBJECT

private slots:
    // Each case opens a question that no answer was queued for and that the
    // code under test waits on; the run must end soon after the grace time,
    // failed once, with the question named.
    void unexpectedQuestionFailsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("named"); // parts of the failure message
        // The save dialog's own question about a file that exists: declined
        // by Escape, it leaves the answered save dialog open for another name.
        QTest::newRow("replace question of a save dialog")
            << "file" << QStringList{"QMessageBox", "Save the log", "run.txt already exists"};
        // Two buttons, neither a Cancel, a No nor a reject button: Escape
        // does nothing to it.
        QTest::newRow("message box without an Escape button")
            << "no escape" << QStringList{"QMessageBox \"question_replace\"", "Replace", "Replace run.txt?", "[Keep]"};
        QTest::newRow("plain dialog")
            << "plain" << QStringList{"QDialog \"dialog_plain\"", "titled \"Plain\""};
    }

    void unexpectedQuestionFailsAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, named);
        QStringList reports;
        ModalDriver driver;
        driver.setUnexpectedGraceMs(100);
        driver.setReporter([&reports](const QString &message) { reports << message; });
        Watchdog watchdog(kWatchdogMs);

        if (kind == QLatin1String("file")) {
            QFile file(QDir::current().absoluteFilePath(QStringLiteral("run.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QFileDialog dialog(nullptr, QStringLiteral("Save the log"), QDir::currentPath());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.selectFile(QStringLiteral("run.txt"));
            driver.then(press_save());
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QCOMPARE(driver.seen().size(), 1);
        } else if (kind == QLatin1String("no escape")) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Replace"), QStringLiteral("Replace run.txt?"),
                            QMessageBox::NoButton);
            box.setObjectName(QStringLiteral("question_replace"));
            box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
            box.addButton(QStringLiteral("Keep"), QMessageBox::AcceptRole);
            box.exec();
            QVERIFY(!box.isVisible());
            QVERIFY(!box.clickedButton());
        } else {
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("dialog_plain"));
            dialog.setWindowTitle(QStringLiteral("Plain"));
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }

        QVERIFY2(!watchdog.fired, "the driver left the question open");
        QCOMPARE(reports.size(), 1);
        QCOMPARE(driver.errors(), reports);
        for (const QString &part : named)
            QVERIFY2(reports.first().contains(part), qPrintable(part + QStringLiteral(" not in: ") + reports.first()));
    }

    // A display that the code closes itself, declared as such, is neither
    // answered nor recorded nor closed, however long it stays.
    void ignoredDialogIsLeftToTheCode()
    {
        QStringList reports;
        ModalDriver driver;
        driver.setUnexpectedGraceMs(100);
        driver.setReporter([&reports](const QString &message) { reports << message; });
        driver.ignore(QStringLiteral("progress_display"));

        QDialog display;
        display.setObjectName(QStringLiteral("progress_display"));
        QTimer::singleShot(600, &display, &QDialog::accept);
        QCOMPARE(display.exec(), int(QDialog::Accepted));
        QCOMPARE(reports, QStringList());
        QVERIFY(driver.seen().isEmpty());
    }

    // A click whose slot opens a nested dialog runs that dialog's event loop
    // inside the driver's own poll; the driver still answers the nested one.
    void actionThatOpensANestedDialog()
    {
        QStringList reports;
        ModalDriver driver;
        driver.setUnexpectedGraceMs(100);
        driver.setReporter([&reports](const QString &message) { reports << message; });
        Watchdog watchdog(kWatchdogMs);

        QDialog outer;
        outer.setObjectName(QStringLiteral("dialog_outer"));
        auto *ask = new QPushButton(QStringLiteral("Ask"), &outer);
        ask->setObjectName(QStringLiteral("pushButton_ask"));
        int answer = -1;
        connect(ask, &QPushButton::clicked, &outer, [&outer, &answer] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Sure?"), QStringLiteral("Go on?"),
                            QMessageBox::Yes | QMessageBox::No, &outer);
            box.setObjectName(QStringLiteral("question_sure"));
            answer = box.exec();
            outer.accept();
        });
        driver.click(QStringLiteral("pushButton_ask")).then([](QWidget *box) {
            auto *question = qobject_cast<QMessageBox *>(box);
            QVERIFY(question);
            question->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(outer.exec(), int(QDialog::Accepted));

        QVERIFY2(!watchdog.fired, "the nested question was not answered");
        QCOMPARE(answer, int(QMessageBox::Yes));
        QCOMPARE(reports, QStringList());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(1).objectName, QStringLiteral("question_sure"));
    }
};

VEK_TEST_MAIN(TestModalDriver)
#include "tst_modaldriver.moc"
