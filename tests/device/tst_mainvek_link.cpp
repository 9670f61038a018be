// The main window on the link engine: its link steps reach the simulated
// device, a dropped link shows on the form, the terminal's port list comes
// from the port lister, and the port-scan tick keeps out of running operations.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

namespace {

// Counts the enumerations, so a test sees whether a scan or a presence check ran.
class CountingLister : public FakePortLister
{
public:
    QList<PortRecord> ports() const override
    {
        ++calls;
        return FakePortLister::ports();
    }
    mutable int calls = 0;
};

} // namespace

class TestMainVekLink : public QObject, WindowBesideDevice<CountingLister>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(set_up());
    }

    void cleanup() { tear_down(); }

    void openAndQueryThroughTheWindow()
    {
        Ui_MainVEK *ui = w->form();
        ui->radioButton_gprs_pas_rendom->setChecked(true);
        ui->lineEdit_gprs_password->clear();

        // Linked as the scan links: the presence check looks for this name.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        QVERIFY(w->connected());
        QVERIFY(w->port_open());
        QVERIFY(w->port()->isOpen());
        QVERIFY(device->slave_path().endsWith(w->port()->portName()));
        QVERIFY(w->com_scan_timer->isActive());
        QCOMPARE(w->com_scan_timer->interval(), 500);
        // The random GPRS password mode makes a new password on every open.
        QVERIFY(!ui->lineEdit_gprs_password->text().isEmpty());

        char answer[101] = {};
        const int from = w->ring_write_index();
        QVERIFY(w->send_command("at$rev soft?\r"));
        QCOMPARE(w->query(1000, answer, 100, from, "OK\r\n"), 0);
        QVERIFY(QByteArray(answer).contains("Software: VEK2 v2.07\r\n"));
        QCOMPARE(w->answer_start(), w->ring_write_index());
        QVERIFY(w->send_command("at$gprs login=abcd\r"));
        QVERIFY(w->expect(1000, "OK\r\n"));
        QCOMPARE(device->gprs_login, QByteArray("abcd"));

        // Linked: the model is shown as text, the device buttons work.
        ui->comboBox_device_name->setCurrentIndex(ui->comboBox_device_name->count() - 1);
        w->set_link_buttons(true);
        QVERIFY(ui->comboBox_device_name->isHidden());
        QVERIFY(!ui->lineEdit_device_name->isHidden());
        QCOMPARE(ui->lineEdit_device_name->text(), ui->comboBox_device_name->currentText());
        for (QPushButton *b : {ui->pushButton_write_gprs_login, ui->pushButton_reset_count_gpio1,
                               ui->pushButton_reset_count_gpio2, ui->pushButton_read_device})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    void droppedLinkShowsOnTheForm()
    {
        Ui_MainVEK *ui = w->form();
        // Linked as the scan links: the presence check looks for this name.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        w->set_link_buttons(true);
        for (QLineEdit *e : {ui->lineEdit_count_gpio1, ui->lineEdit_count_gpio2, ui->lineEdit_IMEI,
                             ui->lineEdit_gprs_login, ui->lineEdit_hardware_name, ui->lineEdit_software_name})
            e->setText(QStringLiteral("x"));
        w->clock_timer->start(1000);
        w->warning->show();

        // The device restarts in the middle of a wait: its banner drops the link
        // and ends the wait at once.
        device->set_silent(true);
        QTimer::singleShot(100, device.get(), [this] { device->send_banner(); });
        QElapsedTimer clock;
        clock.start();
        w->send_command("at$rev soft?\r");
        QVERIFY(!w->expect(60000, "OK\r\n"));
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(!w->connected());
        QVERIFY(!w->port()->isOpen());
        QVERIFY(!w->warning->isVisible());
        QCOMPARE(w->com_scan_timer->interval(), 1000);
        for (QPushButton *b : {ui->pushButton_write_gprs_login, ui->pushButton_reset_count_gpio1,
                               ui->pushButton_reset_count_gpio2, ui->pushButton_read_device})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!ui->comboBox_device_name->isHidden());
        QVERIFY(ui->lineEdit_device_name->isHidden());
        for (QLineEdit *e : {ui->lineEdit_count_gpio1, ui->lineEdit_count_gpio2, ui->lineEdit_IMEI,
                             ui->lineEdit_gprs_login})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        // The versions and the clock stay until the window clears the device.
        QCOMPARE(ui->lineEdit_hardware_name->text(), QStringLiteral("x"));
        QVERIFY(w->clock_timer->isActive());

        w->disconnect_and_clear();
        QVERIFY(ui->lineEdit_hardware_name->text().isEmpty());
        QVERIFY(ui->lineEdit_software_name->text().isEmpty());
        QVERIFY(!w->clock_timer->isActive());
    }

    void selfTestProgressReachesTheBar()
    {
        QProgressBar *bar = w->form()->progressBar_test;
        w->set_test_progress_max(20);
        w->progress_start();
        QCOMPARE(bar->maximum(), 20);
        w->set_test_step_count(0, 4);
        w->exchange_progress(true, 1);
        QCOMPARE(bar->value(), 4);
    }

    void terminalPortListIsSorted()
    {
        lister->add(QStringLiteral("COM10"), QString());
        lister->add(QStringLiteral("COM2"), QString());
        lister->add(QStringLiteral("//./COM12"), QString());
        lister->add(QStringLiteral("COM1"), QString());
        QComboBox *box = w->form()->comboBox_com_port;
        box->addItem(QStringLiteral("stale"));

        QVERIFY(w->enumerate_ports());
        // The device's own USB port is not the terminal's.
        QCOMPARE(w->com_port_list, (QStringList{"//./COM12", "COM1", "COM2", "COM10"}));
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, (QStringList{"COM12", "COM1", "COM2", "COM10"}));

        lister->clear();
        QVERIFY(!w->enumerate_ports());
        QCOMPARE(box->count(), 0);
        QVERIFY(w->com_port_list.isEmpty());
    }

    void scanTickStaysOutOfOperations()
    {
        QVERIFY(w->scan_may_start());
        {
            DeviceLink::Operation operation(w->link);
            QVERIFY(!w->scan_may_start());
        }
        QVERIFY(w->scan_may_start());

        // Ticks that come inside a wait of an operation see the guard closed
        // and enumerate nothing.
        QList<bool> seen;
        connect(w->com_scan_timer, &QTimer::timeout, this, [&] { seen << w->scan_may_start(); });
        lister->calls = 0;
        w->com_scan_timer->start(30);
        // However slowly a loaded machine runs the timer, the ticks come inside the pauses.
        for (int i = 0; i < 300 && seen.size() < 3; ++i)
            w->delay(100);
        w->com_scan_timer->stop();
        QVERIFY(seen.size() >= 3);
        QVERIFY(!seen.contains(true));
        QCOMPARE(lister->calls, 0);

        // Linked as the scan links: the presence check looks for this name.
        w->port_name = QStringLiteral("COM7");
        QVERIFY(w->open_device_port(w->port_name));
        QVERIFY(!w->scan_may_start());
        w->disconnect_device();
        QVERIFY(w->scan_may_start());
    }
};

VEK_TEST_MAIN(TestMainVekLink)
#include "tst_mainvek_link.moc"
