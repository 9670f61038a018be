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
#include "support/fakeportlister.h"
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

class TestFirmwareFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::shared_ptr<SimBootLoader> loader;
    std::unique_ptr<MainVEK> w;

    int boot_starts() const { return device->commands().count("at$boot start"); }

private slots:
    void init()
    {
        QFile::remove(QStringLiteral("file.ini"));
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->set_answer_delay(2);
        install_clock_group(*device);
        device->settings.insert("rtc", "07:05:09");
        device->settings.insert("rtc data", "2016/04/06");
        loader = install_bootloader_group(*device);
        device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
        w.reset(new MainVEK(nullptr, lister.get()));
        w->file_dialog = fake_dialog;
        w->form()->comboBox_com_main->addItem(QStringLiteral("COM7"));
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        w->set_link_buttons(true);
        g_dialog_answer = write_image(1500);
        QVERIFY(!g_dialog_answer.isEmpty());
    }

    void cleanup()
    {
        w.reset();
        device.reset();
        loader.reset();
        lister.reset();
    }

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
