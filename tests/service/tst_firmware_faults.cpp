// The firmware upgrade when the device restarts slowly or never reaches its
// loader: a device that comes back just after the search that follows its
// restart is linked in the pause before it is asked again, and a device that
// keeps restarting into its application is given up after five restarts.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "forms/ui_mainvek.h"
#include "support/firmwarebench.h"
#include "support/simgroup_bootloader.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

QString g_dialog_answer;
QString fake_dialog(bool, const QString &, const QString &)
{
    return g_dialog_answer;
}

QString write_image(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 13) & 0xff);
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("vek.bin"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(image);
    return path;
}

} // namespace

class TestFirmwareFaults : public QObject, public FirmwareBench
{
    Q_OBJECT


    int boot_starts() const { return device->commands().count("at$boot start"); }

private slots:
    void init()
    {
        set_up(fake_dialog);
        if (QTest::currentTestFailed())
            return;
        g_dialog_answer = write_image(1500);
        QVERIFY(!g_dialog_answer.isEmpty());
    }

    void cleanup() { tear_down(); }

    void deviceBackJustAfterTheSearchIsLinked()
    {
        // The device restarts into its loader and is back just after the
        // search that follows the restart has looked and found nothing. Not a
        // clock but the order of events places its return: the search empties
        // the port box as it begins, and the device is listed again as soon as
        // that search is over, before the upgrade asks it again.
        loader->restart_msec = 600000; // back only when the test brings it
        bool searched = false;
        bool linked_at_search = true;
        QObject watch;
        connect(w->form()->comboBox_com_main, QOverload<int>::of(&QComboBox::currentIndexChanged), &watch,
                [this, &searched, &linked_at_search](int index) {
                    if (index >= 0 || searched || device->plugged())
                        return;
                    searched = true;
                    linked_at_search = w->connected();
                    // Queued: it runs once the search has returned, in the
                    // pause that follows it.
                    QTimer::singleShot(0, device.get(), [this] {
                        loader->in_loader = true;
                        device->replug();
                    });
                });
        WarningCloser closer;
        device->clear_log();
        w->form()->pushButton_upgrade_the_software->click();

        QVERIFY(searched);
        QVERIFY(!linked_at_search);
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(", ")));
        QCOMPARE(boot_starts(), 2);
        QCOMPARE(loader->pages.size(), 2);
        QVERIFY(loader->ended);
        QVERIFY(!w->link->operation_running());
    }

    void deviceThatKeepsRestartingIsGivenUp()
    {
        loader->keeps_restarting = true;
        WarningCloser closer;
        device->clear_log();
        w->form()->pushButton_upgrade_the_software->click();

        QCOMPARE(closer.texts, QStringList{QStringLiteral("Device no answer")});
        // The first answer and five restarts: six times asked, nothing sent to a loader.
        QCOMPARE(boot_starts(), 6);
        QCOMPARE(loader->frames, 0);
        QVERIFY(!loader->ended);
        QVERIFY(!w->link->operation_running());
        QVERIFY(w->form()->pushButton_upgrade_the_software->isEnabled() == w->connected());
    }
};

VEK_TEST_MAIN(TestFirmwareFaults)
#include "tst_firmware_faults.moc"
