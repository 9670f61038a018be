/*
 * Builds the firmware fixture from the port lister up to a linked window, and takes it down with
 * the window first.
 */
#include "support/firmwarebench.h"

#include <QComboBox>
#include <QFile>
#include <QtTest>

#include "forms/ui_mainvek.h"
#include "support/answertimeouts.h"
#include "support/simgroup_clock.h"

void FirmwareBench::set_up(QString (*file_dialog)(bool, const QString &, const QString &))
{
    QFile::remove(QStringLiteral("file.ini"));
    lister.reset(new FakePortLister);
    device.reset(new SimulatedVek);
    // QVERIFY only returns from set_up(), so after a failure here `w` is not built; callers check
    // QTest::currentTestFailed() before going on.
    QVERIFY(device->isValid());
    device->set_answer_delay(2);
    install_clock_group(*device);
    device->settings.insert("rtc", "07:05:09");
    device->settings.insert("rtc data", "2016/04/06");
    loader = install_bootloader_group(*device);
    device->plug_into(lister.get(), QStringLiteral("COM7"), QStringLiteral("USB"));
    w.reset(new MainVEK(nullptr, lister.get()));
    w->file_dialog = file_dialog;
    stretch_answer_timeouts(*w);
    // As the connect leaves it: the port-scan tick checks that this port stays listed.
    w->form()->comboBox_com_main->addItem(QStringLiteral("COM7"));
    w->port_name = QStringLiteral("COM7");
    QVERIFY(w->open_device_port(w->port_name));
    w->set_link_buttons(true);
}

void FirmwareBench::tear_down()
{
    // The window was given a raw pointer to the lister and opened the device's port, so it goes
    // before both.
    w.reset();
    device.reset();
    loader.reset();
    lister.reset();
}
