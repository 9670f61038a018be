// The self-test's radio-module steps after the receive ring has wrapped: old
// "OK" answers fill every index of the ring, and still only the module's
// answer to each send decides. A module that refuses to open a service gets
// the sends, the close and the long pause of an open that was refused; a
// module that answers nothing gets "Error answer", and the report shows the
// failure.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "device/receivering.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "service/testrecords.h"
#include "support/answertimeouts.h"
#include "support/modaldriver.h"
#include "support/selftestbench.h"
#include "support/simgroup_module.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestStaleAnswers : public QObject, public SelfTestBench
{
    Q_OBJECT

    // Ordinary module queries answered "OK" until the ring has wrapped.
    void fill_ring()
    {
        const qint64 before = w->ring().position();
        char answer[101];
        while (w->ring().position() < before + 2 * ReceiveRing::Size) {
            const int from = w->ring_write_index();
            QVERIFY(w->send_command("at+csq\r\n"));
            QCOMPARE(w->query(1000, answer, 100, from, "OK\r\n"), 0);
        }
        device->clear_log();
    }

    qint64 time_of(int index) const { return device->log().at(index).msec; }

private slots:
    void init()
    {
        plug_in();
        if (QTest::currentTestFailed())
            return;
        device->set_echo(false); // the module group echoes module commands itself
        device->set_answer_delay(1);
        open_window();
        w->form()->lineEdit_ip_server1->setText(QStringLiteral("1.2.3.4"));
        w->form()->spinBox_port_server1->setValue(5000);
        link();
        if (QTest::currentTestFailed())
            return;
        w->set_expect_service_mode(true);
        w->test_report->clear_sim_record(1);
        sim_state_record *record = w->test_report->sim_record(1);
        QVERIFY(record);
        record->work_mode = QStringLiteral("client");
        record->server1_address = QStringLiteral("1.2.3.4:5000");
        fill_ring();
    }

    void cleanup()
    {
        if (w)
            w->set_expect_service_mode(false);
        tear_down();
    }

    // A module that refuses every send of the open: three sends, the close,
    // the pause of 20 s (scaled here), three more sends. When it refuses the
    // close as well, the close is tried twice, paused, tried twice again, and
    // the open ends there. Either way the SIM's GPRS result is "ERROR".
    void refusedOpenFollowsItsSequence_data()
    {
        QTest::addColumn<bool>("closeRefused");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<int>("pauseAfter"); // index of the command before the long pause
        QTest::addColumn<int>("pause");      // unscaled, with the close's own pause
        const QByteArray open = "at^siso=0";
        const QByteArray close = "at^sisc=0";
        QTest::newRow("open refused") << false << QList<QByteArray>{open, open, open, close, open, open, open} << 3
                                      << 1000 + 20000;
        QTest::newRow("open and close refused")
            << true << QList<QByteArray>{open, open, open, close, close, close, close} << 4 << 2000;
    }

    void refusedOpenFollowsItsSequence()
    {
        QFETCH(bool, closeRefused);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(int, pauseAfter);
        QFETCH(int, pause);
        device->handler = [closeRefused](const QByteArray &command) {
            if (command.startsWith("at^siso=") || (closeRefused && command.startsWith("at^sisc=")))
                return command + "\r\r\nERROR\r\n";
            return QByteArray();
        };
        ModalDriver driver;
        QVERIFY(!w->open_service(0, 1));
        QVERIFY2(driver.seen().isEmpty(), "no warning: every send was answered");
        QCOMPARE(device->commands(), commands);
        const qint64 gap = time_of(pauseAfter + 1) - time_of(pauseAfter);
        QVERIFY2(gap >= pause * w->test_pause_percent / 100, qPrintable(QString::number(gap)));
        QCOMPARE(w->test_report->sim_record(1)->gprs, QStringLiteral("ERROR"));
        w->test_report->make_report();
        QVERIFY(w->test_report->report_text().contains(QStringLiteral("GPRS: ERROR")));
        w->test_report->hide();
    }

    // A module that answers nothing: "Error answer" after the time-out of the
    // first send (30 s), no further sends, and the connection check fails.
    void silentModuleFailsTheStep()
    {
        RealAnswerTimeouts real(*w);
        device->set_silent(true);
        // The time-out is the program's: it runs from the open's write to the
        // warning. The step's progress moves on just before that write (the
        // pause before the open is over), and the warning is seen once the
        // wait has ended, so what lies between them is never shorter than the
        // wait, however late a loaded machine lets the device take the open.
        QElapsedTimer clock;
        clock.start();
        qint64 before_open = -1;
        qint64 warned = -1;
        QObject watch;
        connect(w->link, &DeviceLink::testProgressChanged, &watch, [&clock, &before_open] {
            if (before_open < 0)
                before_open = clock.elapsed();
        });
        ModalDriver driver;
        driver
            .then([&clock, &warned](QWidget *dialog) {
                warned = clock.elapsed();
                ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
            })
            .click(QStringLiteral("pushButton_warning_close"));
        QString result = QStringLiteral("unset");
        w->check_connection(0, 1, 0, result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(0).text(QStringLiteral("label_warning")), QStringLiteral("Error answer"));
        // One open and one close, each sent once: an unanswered command is not repeated.
        QCOMPARE(device->commands(), (QList<QByteArray>{"at^siso=0", "at^sisc=0"}));
        QVERIFY(before_open >= 0);
        QVERIFY2(warned - before_open >= 30000, qPrintable(QString::number(warned - before_open)));
        QCOMPARE(result, QStringLiteral("ERROR"));
        sim_state_record *record = w->test_report->sim_record(1);
        QCOMPARE(record->gprs, QStringLiteral("ERROR"));
        record->server1_connected = result;
        w->test_report->make_report();
        const QString report = w->test_report->report_text();
        QVERIFY(report.contains(QStringLiteral("GPRS: ERROR")));
        QVERIFY(report.contains(QStringLiteral("Connected= ERROR")));
        QVERIFY(!report.contains(QStringLiteral("OK")));
        w->test_report->hide();
    }
};

VEK_TEST_MAIN(TestStaleAnswers)
#include "tst_stale_answers.moc"
