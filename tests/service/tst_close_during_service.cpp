// Closing the main window stops the device self-test and the firmware upgrade
// at once, as it stops a read or a write (closesweep.h): each runs against
// the simulated device in the program's event loop, and the window is closed
// at each command of it. After the close the program writes nothing more to
// the device, shows no dialog (no message, no prompt, no test report), and
// the event loop ends.
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "forms/ui_mainvek.h"
#include "support/closesweep.h"
#include "support/firmwarebench.h"
#include "support/modaldriver.h"
#include "support/selftestbench.h"
#include "support/simgroup_bootloader.h"
#include "support/simgroup_module.h"
#include "support/testsupport.h"

namespace {

QString firmware_file;
QString choose_firmware(bool, const QString &, const QString &)
{
    return firmware_file;
}

// One self-test, with its dialogs answered as in a whole run of both SIM cards.
CloseRun self_test_run(const ClosePoint &point)
{
    SelfTestBench bench;
    bench.set_up();
    if (!bench.w)
        return CloseRun();
    ModalDriver driver;
    driver.setUnexpectedGraceMs(200);
    auto restart_with = [&bench](int sim) {
        return [&bench, sim](QWidget *) { bench.device->send_raw(module_startup_text(sim)); };
    };
    SelfTestBench::after_read(driver)
        .click(QStringLiteral("pushButton_close_com_class"))
        .then(restart_with(1))
        .then(restart_with(2));
    CloseRun run = run_and_close(*bench.w, *bench.device, [&] {
        bench.start();
        return false;
    }, point);
    bench.tear_down();
    return run;
}

// One firmware upgrade of three pages, the loader ready at once.
CloseRun firmware_run(const ClosePoint &point)
{
    FirmwareBench bench;
    bench.set_up(&choose_firmware);
    if (!bench.w)
        return CloseRun();
    // Halved, not less: the pause after "at$boot start" is also the time its
    // answer has to come in.
    bench.w->link->set_pause_percent(50);
    bench.loader->in_loader = true;
    CloseRun run = run_and_close(*bench.w, *bench.device, [&] {
        bench.w->form()->pushButton_upgrade_the_software->click();
        return false;
    }, point);
    bench.tear_down();
    return run;
}

} // namespace

class TestCloseDuringService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QByteArray image(2100, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        firmware_file = QDir::current().absoluteFilePath(QStringLiteral("vek.bin"));
        QFile file(firmware_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(image), qint64(image.size()));
    }

    void closeStopsTheSelfTest()
    {
        const CloseRun full = self_test_run(ClosePoint());
        QVERIFY(full.finished && full.loop_ended);
        const int length = full.taken;
        QVERIFY2(length > 20, qPrintable(QString::number(length)));

        const QStringList faults = sweep_faults(sweep_points(length, 1, 0, 8, 0x5e1f), false, &self_test_run);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 closes missed, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }

    void closeStopsTheFirmwareUpgrade()
    {
        const CloseRun full = firmware_run(ClosePoint());
        QVERIFY(full.finished && full.loop_ended);
        // "at$boot start", three pages, "at$boot end", and the first command
        // of the search for the restarted device; the rest of that search is
        // the connection's, closed in its own test.
        const int length = full.commands.indexOf("at$boot end") + 2;
        QCOMPARE(length, 6);

        const QStringList faults = sweep_faults(sweep_points(length, 1, 1, 0, 0), false, &firmware_run);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 closes missed, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }
};

VEK_TEST_MAIN(TestCloseDuringService)
#include "tst_close_during_service.moc"
