// The terminal on the second serial port, against a simulated device on a
// pseudo-terminal listed as the plain serial port "COM3": the port lists, the
// connect button, the line settings, the view, the reads and the
// data-transfer check with the radio module.
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QSerialPort>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

#include "app/mainvek.h"
#include "dialogs/com_port_connect_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

class TestTerminal : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;

    Ui_MainVEK *ui() const { return w->form(); }
    QPushButton *button() const { return ui()->pushButton_com_connect; }
    QComboBox *dialogBox() const { return w->com_port_connect->findChild<QComboBox *>("comboBox_com_class"); }

    void openCom3()
    {
        ui()->comboBox_com_port->setCurrentText(QStringLiteral("COM3"));
        button()->click();
        QVERIFY(w->com_connected);
        QVERIFY(w->com_port->isOpen());
    }

    // Waits until the terminal's port holds at least `count` bytes that the
    // device sent.
    void arrived(qint64 count)
    {
        QTRY_VERIFY_WITH_TIMEOUT(w->com_port->bytesAvailable() >= count, 30000);
    }

private slots:
    void init()
    {
        w.reset();
        device.reset();
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        QVERIFY(device->isValid());
        device->plug_into(lister.get(), QStringLiteral("COM3"), QString());
        w.reset(new MainVEK(nullptr, lister.get()));
        w->enumerate_ports();
    }

    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
    }

    void portListFillsTheBoxAndTheChoiceDialog()
    {
        lister->clear();
        lister->add(QStringLiteral("COM1"), QString());
        lister->add(QStringLiteral("COM3"), QStringLiteral("USB"));
        lister->add(QStringLiteral("COM10"), QString());
        lister->add(QStringLiteral("COM2"), QString());
        dialogBox()->addItem(QStringLiteral("stale"));

        QVERIFY(w->enumerate_ports());
        const QStringList expected{"COM1", "COM2", "COM10"};
        QCOMPARE(w->com_port_list, expected);
        QCOMPARE(items(ui()->comboBox_com_port), expected);
        QCOMPARE(items(dialogBox()), expected);

        // Only USB ports: empty lists, and Connect only springs back.
        lister->clear();
        lister->add(QStringLiteral("COM3"), QStringLiteral("USB"));
        QVERIFY(w->enumerate_ports());
        QCOMPARE(ui()->comboBox_com_port->count(), 0);
        QCOMPARE(dialogBox()->count(), 0);
        ModalDriver driver; // any dialog would be an error
        button()->click();
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Connect"));
        QVERIFY(!w->com_connected);
        QVERIFY(driver.errors().isEmpty());
        QVERIFY(driver.seen().isEmpty());
    }

    void connectAndDisconnect()
    {
        QCOMPARE(items(ui()->comboBox_com_port), QStringList{"COM3"});
        openCom3();
        QVERIFY(button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Disconnect"));
        QCOMPARE(w->com_port_open, 1);
        QVERIFY(device->slave_path().endsWith(w->com_port->portName()));

        button()->click();
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Connect"));
        QVERIFY(!w->com_connected);
        QVERIFY(!w->com_port->isOpen());
        QCOMPARE(w->com_port_open, 1); // the last open attempt succeeded

        // Opened again after closing.
        button()->click();
        QVERIFY(w->com_connected);
    }

    void portInUseGivesPortNoOpen()
    {
        QSerialPort other;
        other.setPortName(device->slave_path());
        QVERIFY(other.open(QIODevice::ReadWrite));

        WarningCloser closer;
        ui()->comboBox_com_port->setCurrentIndex(0);
        button()->click();
        QCOMPARE(closer.texts, QStringList{"Port no open"});
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Connect"));
        QVERIFY(!w->com_connected);
        QCOMPARE(w->com_port_open, 0);
    }

    void lineSettingsComeFromTheComPortPage()
    {
        ui()->comboBox_baud_rate->setCurrentText(QStringLiteral("19200"));
        ui()->comboBox_data_bits->setCurrentText(QStringLiteral("7"));
        ui()->comboBox_stop_bits->setCurrentIndex(1);
        ui()->comboBox_parity->setCurrentIndex(2);
        ui()->comboBox_hfcontrol->setCurrentIndex(1);
        w->test_port_settings();
        QCOMPARE(w->com_port->baudRate(), 19200);
        QCOMPARE(w->com_port->dataBits(), QSerialPort::Data7);
        QCOMPARE(w->com_port->stopBits(), QSerialPort::OneAndHalfStop);
        QCOMPARE(w->com_port->parity(), QSerialPort::EvenParity);
        QCOMPARE(w->com_port->flowControl(), QSerialPort::HardwareControl);

        // Boxes without a current item: 1 stop bit, no parity, no flow control.
        ui()->comboBox_stop_bits->setCurrentIndex(-1);
        ui()->comboBox_parity->setCurrentIndex(-1);
        ui()->comboBox_hfcontrol->setCurrentIndex(-1);
        w->test_port_settings();
        QCOMPARE(w->com_port->stopBits(), QSerialPort::OneStop);
        QCOMPARE(w->com_port->parity(), QSerialPort::NoParity);
        QCOMPARE(w->com_port->flowControl(), QSerialPort::NoFlowControl);

        // The settings go with the opening (1.5 stop bits exist on Windows only).
        ui()->comboBox_baud_rate->setCurrentText(QStringLiteral("4800"));
        ui()->comboBox_stop_bits->setCurrentIndex(2);
        ui()->comboBox_parity->setCurrentIndex(1);
        ui()->comboBox_data_bits->setCurrentText(QStringLiteral("8"));
        openCom3();
        QCOMPARE(w->com_port->baudRate(), 4800);
        QCOMPARE(w->com_port->dataBits(), QSerialPort::Data8);
        QCOMPARE(w->com_port->stopBits(), QSerialPort::TwoStop);
        QCOMPARE(w->com_port->parity(), QSerialPort::OddParity);
    }

    void bytesSentAndReceivedShowInTheView()
    {
        openCom3();
        QTextEdit *view = ui()->textEdit_COM_port;

        device->send_raw(QByteArray("hello \xC0\xE1\r\n"));
        arrived(10);
        char buffer[50];
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), true), 10);
        QCOMPARE(QByteArray(buffer), QByteArray("hello \xC0\xE1\r\n"));
        // Each byte as a character of Windows-1251.
        QCOMPARE(view->toPlainText(), QString::fromUtf8("hello Аб\n"));

        // Without echo nothing is shown; a small buffer takes capacity - 1
        // bytes and leaves the rest waiting.
        device->send_raw("0123456789");
        arrived(10);
        QCOMPARE(w->test_port_read(buffer, 5, false), 4);
        QCOMPARE(QByteArray(buffer), QByteArray("0123"));
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), false), 6);
        QCOMPARE(QByteArray(buffer), QByteArray("456789"));
        QCOMPARE(view->toPlainText(), QString::fromUtf8("hello Аб\n"));

        // Written bytes reach the device and are echoed up to a zero byte.
        QVERIFY(w->test_port_write("at\r\n\0junk", 9));
        QTRY_VERIFY_WITH_TIMEOUT(!device->commands().isEmpty(), 30000);
        QCOMPARE(device->commands(), QList<QByteArray>{"at"});
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("\nat\n")));

        // The newest text is scrolled into view; Clear empties the view.
        ui()->stackedWidget_general_button_panel->setCurrentWidget(ui()->page_test_main);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (int i = 0; i < 40; ++i)
            w->echo_terminal_text(QStringLiteral("line\n"));
        QScrollBar *bar = view->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        ui()->pushButton_clear_COMport->click();
        QVERIFY(view->toPlainText().isEmpty());
        QCOMPARE(bar->value(), 0);
    }

    void readsNeverWaitForAByte()
    {
        openCom3();
        char buffer[50];
        buffer[0] = 'x';
        // One pass, not the read's 3 s deadline: a byte the device sends half a
        // second on is left for later. (A byte sent during the one pass, on a
        // machine too loaded to end it sooner, reaches the port only after it.)
        bool late_sent = false;
        QTimer::singleShot(500, this, [&] {
            late_sent = true;
            device->send_raw("x");
        });
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), true), -1);
        QCOMPARE(buffer[0], '\0');
        QVERIFY(ui()->textEdit_COM_port->toPlainText().isEmpty());
        // The late byte must not reach the reads below.
        QTRY_VERIFY_WITH_TIMEOUT(late_sent, 30000);
        arrived(1);
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), false), 1);
        QCOMPARE(buffer[0], 'x');

        // A gap in the input ends the read with what came before it.
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, this, [&] { device->send_raw("x"); });
        device->send_raw("abc");
        arrived(3);
        // (Slow enough that no byte comes within one pass, however loaded the machine.)
        // Only "abc": a read that waited on would also take the trickle's bytes.
        trickle.start(500);
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), false), 3);
        QCOMPARE(QByteArray(buffer), QByteArray("abc"));
        trickle.stop();

        // A closed port reads nothing.
        button()->click();
        QCOMPARE(w->test_port_read(buffer, int(sizeof buffer), false), -1);
    }

    void unbrokenStreamEndsAtTheDeadline()
    {
        openCom3();
        // The device sends at every turn of the event loop: the read never
        // finds a gap and stops at its deadline.
        QTimer stream;
        connect(&stream, &QTimer::timeout, this, [&] { device->send_raw("stream "); });
        stream.start(0);
        arrived(1);
        std::vector<char> buffer(1 << 22);
        QElapsedTimer clock;
        clock.start();
        const int count = w->test_port_read(buffer.data(), int(buffer.size()), false);
        const qint64 took = clock.elapsed();
        stream.stop();
        QVERIFY(count > 0);
        QVERIFY(count < int(buffer.size()) - 1);
        QVERIFY2(took >= 2900 && took < 30000, qPrintable(QString::number(took)));
        QCOMPARE(buffer[size_t(count)], '\0');
    }

    void probeOfAClosedPortSendsNothing()
    {
        QVERIFY(!w->probe_module());
        QVERIFY(ui()->textEdit_COM_port->toPlainText().isEmpty());
        // Nothing went out: a command written now is the first the device gets.
        openCom3();
        QVERIFY(w->test_port_write("at\r", 3));
        QTRY_VERIFY_WITH_TIMEOUT(!device->commands().isEmpty(), 30000);
        QCOMPARE(device->commands(), QList<QByteArray>{"at"});
    }

    void probeModule_data()
    {
        QTest::addColumn<QByteArray>("atAnswer");
        QTest::addColumn<QByteArray>("atiAnswer");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("commands");

        const QByteArray ok = "OK\r\n";
        QTest::newRow("Cinterion module") << QByteArray() << QByteArray() << true << 2;
        QTest::newRow("name in capitals") << QByteArray() << QByteArray("CINTERION EHS6\r\n" + ok) << true << 2;
        QTest::newRow("name in small letters") << QByteArray() << QByteArray("cinterion EHS6\r\n" + ok) << false << 2;
        QTest::newRow("other module") << QByteArray() << QByteArray("SIMCOM SIM800\r\n" + ok) << false << 2;
        QTest::newRow("at refused") << QByteArray("ERROR\r\n") << QByteArray() << false << 1;
        // The identification is searched on its own, not on the longer answer
        // to "at" that the buffer held before.
        QTest::newRow("ident without OK") << QByteArray("OK\r\n" + QByteArray(40, '-'))
                                          << QByteArray("Cinterion\r\n") << false << 2;
    }

    void probeModule()
    {
        QFETCH(QByteArray, atAnswer);
        QFETCH(QByteArray, atiAnswer);
        QFETCH(bool, passes);
        QFETCH(int, commands);

        if (!atAnswer.isEmpty())
            device->answers.insert("at", atAnswer);
        if (!atiAnswer.isEmpty())
            device->answers.insert("ati", atiAnswer);
        openCom3();
        device->send_raw("stale bytes\r\n");
        arrived(13);

        QCOMPARE(w->probe_module(), passes);
        const QList<QByteArray> sent = device->commands();
        QCOMPARE(sent, QList<QByteArray>({"at", "ati"}).mid(0, commands));
        const QString view = ui()->textEdit_COM_port->toPlainText();
        QVERIFY(!view.contains(QStringLiteral("stale")));
        QVERIFY(view.startsWith(QStringLiteral("at\n")));
        if (passes)
            QVERIFY(view.contains(QStringLiteral("ati\n")));
    }

    void choosingAPort()
    {
        // Closed without connecting: true, the port stays closed, the choice is kept.
        lister->add(QStringLiteral("COM1"), QString());
        w->enumerate_ports();
        QCOMPARE(items(ui()->comboBox_com_port), (QStringList{"COM1", "COM3"}));
        ui()->comboBox_com_port->setCurrentIndex(1);
        {
            ModalDriver driver;
            int preselected = -1;
            driver.then([&](QWidget *d) {
                preselected = dialogBox()->currentIndex();
                dialogBox()->setCurrentIndex(0);
                ModalDriver::clickButton(d, QStringLiteral("pushButton_close_com_class"));
            });
            QVERIFY(w->choose_test_port());
            QCOMPARE(preselected, 1);
            QVERIFY(driver.errors().isEmpty());
            QVERIFY(!w->com_connected);
            QCOMPARE(ui()->comboBox_com_port->currentIndex(), 0);
        }

        // Connect on a port that will not open: the warning, then the choice again.
        {
            ModalDriver driver;
            driver.click(QStringLiteral("pushButton_connect_com_class"))
                .click(QStringLiteral("pushButton_warning_close"))
                .then([&](QWidget *d) {
                    dialogBox()->setCurrentIndex(1);
                    ModalDriver::clickButton(d, QStringLiteral("pushButton_connect_com_class"));
                });
            QVERIFY(w->choose_test_port());
            QVERIFY(driver.errors().isEmpty());
            QCOMPARE(driver.seen().size(), 3);
            QCOMPARE(driver.seen().at(1).text(QStringLiteral("label_warning")), QStringLiteral("Port no open"));
            QVERIFY(w->com_connected);
            QCOMPARE(ui()->comboBox_com_port->currentText(), QStringLiteral("COM3"));
            QVERIFY(button()->isChecked());
        }

        // Once open, no question is asked.
        ModalDriver driver;
        QVERIFY(w->choose_test_port());
        QVERIFY(driver.seen().isEmpty());
    }
};

VEK_TEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
