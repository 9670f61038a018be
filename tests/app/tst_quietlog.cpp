// A quiet log: building the window, showing and painting every page, showing
// message dialogs and switching the language print no Qt warning or debug
// line (unknown style properties, slots that the wiring by name misses).
#include <QPushButton>
#include <QStackedWidget>

#include "app/mainvek.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

// A Qt message handler is a plain function without user data, so the lines it catches go to a
// variable at file level.
QStringList captured;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Ordered by the numeric values of QtMsgType, where info comes last as 4. The bound keeps an
    // unexpected value inside the table. A warning "x" is stored as "warning: x".
    static const char *const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    captured << QStringLiteral("%1: %2").arg(QLatin1String(kinds[qBound(0, int(type), 4)]), message);
}

// Every button that only switches pages, row by row.
const char *const kPageButtons[] = {
    "pushButton_setting_main", "pushButton_main_setting", "pushButton_server1", "pushButton_server2",
    "pushButton_server3", "pushButton_server4", "pushButton_other_setting", "pushButton_GPRS", "pushButton_SIM",
    "pushButton_COM_port", "pushButton_GPIO", "pushButton_gpio1", "pushButton_gpio2", "pushButton_gpio3",
    "pushButton_SMS", "pushButton_WDT", "pushButton_RTC", "pushButton_number_names", "pushButton_number_names_2",
    "pushButton_Wait", "pushButton_wait_shedule", "pushButton_shedule_server1", "pushButton_shedule_server2",
    "pushButton_shedule_server3", "pushButton_shedule_server4", "pushButton_wait_call",
    "pushButton_wait_call_server1", "pushButton_wait_call_server2", "pushButton_wait_call_server3",
    "pushButton_wait_call_server4", "pushButton_wait_code_word", "pushButton_wait_pause_data",
    "pushButton_wait_GPIO", "pushButton_CSD", "pushButton_help_main", "pushButton_HELP_ABOUT",
    "pushButton_HELP_HELP", "pushButton_HELP_UFN", "pushButton_device_main",
};

} // namespace

class TestQuietLog : public QObject
{
    Q_OBJECT

private slots:
    void buildingShowingAndSwitchingPrintNothing();
};

void TestQuietLog::buildingShowingAndSwitchingPrintNothing()
{
    captured.clear();
    // Results are gathered in variables and checked after the old handler is back. A failing check
    // returns at once, and inside the block it would leave the capturing handler installed.
    int clicked = 0;
    int pages = 0;
    int messages = 0;
    QStringList driver_errors;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        // The window lives in an inner block, so its destruction is captured too.
        MainVEK w;
        // Set ahead of the language switch further down, which needs the translations of the
        // build.
        w.translations_dir = qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
        w.show();
        const bool exposed = QTest::qWaitForWindowExposed(&w);
        Q_UNUSED(exposed); // what counts is the log

        // Every page through its button, then every page of every stack,
        // painted.
        for (const char *name : kPageButtons) {
            // A name without a button is passed over here, but the count then falls short of the
            // table's size and the test fails at the end.
            if (auto *button = w.findChild<QPushButton *>(QLatin1String(name))) {
                button->click();
                ++clicked;
            }
        }
        w.grab();
        for (QStackedWidget *stack : w.findChildren<QStackedWidget *>()) {
            for (int i = 0; i < stack->count(); ++i) {
                // Made current before it is grabbed, because a stack paints just its current page.
                // grab() renders without the window having to be on screen.
                stack->setCurrentIndex(i);
                stack->grab();
                ++pages;
            }
        }

        // Ten messages, of all three kinds.
        ModalDriver driver;
        for (int i = 0; i < 10; ++i) {
            // Cycles through the kinds: 0 comes up four times in ten rounds, 1 and 2 three times
            // each.
            const int page = i % 3;
            // The click is ordered before the message goes up, and each kind has its own button to
            // close it.
            driver.click(page == 0 ? "pushButton_warning_close"
                                   : page == 1 ? "pushButton_ok_OK" : "pushButton_choice_cancel");
            w.warning->show_message(page, QStringLiteral("Message %1").arg(i));
        }
        // Copied out now, since the driver ends with this block.
        driver_errors = driver.errors();
        messages = driver.seen().size();

        // Both languages.
        emit w.form()->comboBox_language->activated(1);
        w.grab();
        // The signal is emitted by hand because setCurrentIndex() does not emit activated(), which
        // stands for a choice by the user.
        emit w.form()->comboBox_language->activated(0);
        w.grab();
    }
    qInstallMessageHandler(previous);

    QCOMPARE(clicked, int(sizeof kPageButtons / sizeof *kPageButtons));
    QVERIFY(pages > 70);
    QVERIFY2(driver_errors.isEmpty(), qPrintable(driver_errors.join('\n')));
    QCOMPARE(messages, 10);
    // On failure the report gives the number of lines and quotes up to twelve of them.
    QVERIFY2(captured.isEmpty(),
             qPrintable(QStringLiteral("%1 lines, the first:\n").arg(captured.size())
                        + QStringList(captured.mid(0, 12)).join('\n')));
}

VEK_TEST_MAIN(TestQuietLog)
#include "tst_quietlog.moc"
