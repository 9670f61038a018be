// The firmware upgrade when the device restarts slowly or never reaches its
// loader: a device that comes back just after the search that follows its
// restart is linked in the pause before it is asked again, and a device that
// keeps restarting into its application is given up after five restarts.
#include <QFile>
#include <QPushButton>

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
        // The port comes back some 10.35 s after "at$boot start", when the
        // search 2 s + 8 s after it has already looked and found nothing.
        loader->restart_msec = 10300;
        WarningCloser closer;
        device->clear_log();
        w->form()->pushButton_upgrade_the_software->click();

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
