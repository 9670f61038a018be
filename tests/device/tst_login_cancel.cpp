// Giving up the service-password prompt: the login ends, the device is let
// go, the port scan leaves its port alone until the device is plugged in
// anew, and a wrong password still asks again.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/password_enter_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/modaldriver.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestLoginCancel : public QObject, WindowBesideDevice<>
{
    Q_OBJECT

    void tick() { QVERIFY(QMetaObject::invokeMethod(w.get(), "TestComScan", Qt::DirectConnection)); }

    int count_of(const QByteArray &command) const { return device->commands().count(command); }

    static ModalDriver::Action enter(const QString &text)
    {
        return [text](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_enter_password_sm"))->setText(text);
            ModalDriver::clickButton(dialog, QStringLiteral("pushButton_ok_enter_password_sm"));
        };
    }

    void verify_let_go()
    {
        Ui_MainVEK *ui = w->form();
        QVERIFY(!w->connected());
        QVERIFY(!w->port()->isOpen());
        QVERIFY(!w->password_enter->isVisible());
        QVERIFY(ui->lineEdit_software_name->text().isEmpty());
        QVERIFY(ui->lineEdit_hardware_name->text().isEmpty());
        QVERIFY(ui->lineEdit_IMEI->text().isEmpty());
        QVERIFY(!ui->pushButton_read_device->isEnabled());
        QVERIFY(!ui->pushButton_write_device->isEnabled());
        QVERIFY(!w->clock_timer->isActive());
    }

private slots:
    void init()
    {
        QVERIFY(set_up([](SimulatedVek &d) {
            set_clocked_device(d);
            d.password = "1234"; // the default code is refused
        }));
    }

    void cleanup() { tear_down(); }

    void cancelLetsTheDeviceGoUntilItIsPluggedInAgain_data()
    {
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<bool>("wrongFirst");
        QTest::newRow("escape") << QStringLiteral("escape") << false;
        QTest::newRow("window closed") << QStringLiteral("close") << false;
        QTest::newRow("escape after a wrong password") << QStringLiteral("escape") << true;
    }

    void cancelLetsTheDeviceGoUntilItIsPluggedInAgain()
    {
        QFETCH(QString, dismiss);
        QFETCH(bool, wrongFirst);

        {
            ModalDriver driver;
            driver.setUnexpectedGraceMs(300);
            if (wrongFirst)
                driver.then(enter(QStringLiteral("9999"))).click(QStringLiteral("pushButton_warning_close"));
            if (dismiss == QLatin1String("escape"))
                driver.escape();
            else
                driver.closeWindow();
            // Never used when the prompt lets go; otherwise it ends the
            // endless prompting by pulling the device out.
            driver.then([this](QWidget *) { device->unplug(); });

            tick();
            QCOMPARE(driver.pending(), 1);
            QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join(", ")));
            QCOMPARE(driver.seen().size(), wrongFirst ? 3 : 1);
            QCOMPARE(driver.seen().first().className, QStringLiteral("password_enter_class"));
            if (wrongFirst)
                QCOMPARE(driver.seen().at(1).text(QStringLiteral("label_warning")), QStringLiteral("Error pasword!"));
        }
        verify_let_go();
        QCOMPARE(w->com_scan_timer->interval(), 1000);
        // Nothing was sent after the prompt was given up: no empty login
        // command, no reads of a device that is not logged in.
        QCOMPARE(device->commands().last(), wrongFirst ? QByteArray("at$pas=9999") : QByteArray("at$pas=0839"));
        QCOMPARE(count_of("at$imei?"), 0);
        QCOMPARE(count_of("at$rtc?"), 0);

        // The scan leaves the port alone, by the shown port and by a full scan.
        device->clear_log();
        {
            ModalDriver quiet;
            quiet.setUnexpectedGraceMs(300);
            w->full_scan_pending = false;
            tick();
            w->full_scan_pending = true;
            tick();
            tick();
            QVERIFY2(quiet.errors().isEmpty(), qPrintable(quiet.errors().join(", ")));
            QVERIFY(quiet.seen().isEmpty());
        }
        QVERIFY(device->commands().isEmpty());
        QVERIFY(!w->connected());

        // Plugged in anew: a new login, which the right password completes.
        device->unplug();
        tick();
        device->replug();
        device->clear_log();
        {
            ModalDriver driver;
            driver.then(enter(QStringLiteral("1234")));
            tick();
            QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join(", ")));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.seen().size(), 1);
        }
        QVERIFY(w->connected());
        QCOMPARE(w->form()->lineEdit_IMEI->text(), QStringLiteral("351234567890123"));
        QCOMPARE(w->login_command, QStringLiteral("at$pas=1234\r"));
        QCOMPARE(count_of("at$pas=1234"), 1);
    }

    void anotherDeviceIsStillFound()
    {
        SimulatedVek second;
        QVERIFY(second.isValid());
        second.set_answer_delay(2);
        second.plug_into(lister.get(), QStringLiteral("COM8"), QStringLiteral("USB"));
        {
            ModalDriver driver;
            driver.setUnexpectedGraceMs(300);
            driver.escape().then([this](QWidget *) { device->unplug(); });
            tick();
            QCOMPARE(driver.seen().size(), 1);
        }
        QVERIFY(!w->connected());
        device->clear_log();
        {
            ModalDriver quiet;
            quiet.setUnexpectedGraceMs(300);
            tick();
            QVERIFY(quiet.seen().isEmpty());
        }
        // The second device takes the default code and is linked; the first
        // was not asked at all.
        QVERIFY(w->connected());
        QCOMPARE(w->port_name, QStringLiteral("COM8"));
        QCOMPARE(second.commands().count("at$pas=0839"), 1);
        QVERIFY(device->commands().isEmpty());
    }
};

VEK_TEST_MAIN(TestLoginCancel)
#include "tst_login_cancel.moc"
