// The terminal on the second serial port (the "COM-port" group of the test
// page): the port list, opening and closing the port with the line settings of
// the COM-port settings page, the port choice of the self-test, reading,
// writing with an echo in the terminal view, and the data-transfer check that
// talks to the radio module through the device's own data port.
#include "app/mainvek.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QSerialPort>
#include <QTextCodec>
#include <QTextEdit>
#include <QTimer>

#include "device/commandtext.h"
#include "device/portlister.h"
#include "dialogs/com_port_connect_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// A read ends at the latest this long after it started.
const int kReadDeadlineMsec = 3000;

QTextCodec *eight_bit_codec()
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

QString eight_bit_text(const QByteArray &bytes)
{
    QTextCodec *codec = eight_bit_codec();
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

} // namespace

// ---- port list ---------------------------------------------------------------

bool MainVEK::enumerate_ports()
{
    com_port_list.clear();
    ui->comboBox_com_port->clear();
    com_port_connect->clear_ports();
    // USB virtual ports, the device's own among them, are not the terminal's.
    const bool any = lister->enumerate_ports(com_port_list);
    for (int i = 0; i < com_port_list.size(); ++i) {
        const QString shown = port_shown_name(com_port_list.at(i));
        ui->comboBox_com_port->addItem(shown);
        com_port_connect->insert_port(i, shown);
    }
    return any;
}

// ---- opening and closing -------------------------------------------------------

void MainVEK::on_pushButton_com_connect_clicked(bool checked)
{
    if (checked)
        open_test_port();
    else
        close_test_port();
}

void MainVEK::on_pushButton_clear_COMport_clicked()
{
    ui->textEdit_COM_port->clear();
    ui->textEdit_COM_port->verticalScrollBar()->setValue(0);
}

void MainVEK::test_port_settings()
{
    com_port->setBaudRate(ui->comboBox_baud_rate->currentText().toInt());
    com_port->setDataBits(static_cast<QSerialPort::DataBits>(ui->comboBox_data_bits->currentText().toInt()));

    switch (ui->comboBox_stop_bits->currentIndex()) {
    case 1:
        com_port->setStopBits(QSerialPort::OneAndHalfStop);
        break;
    case 2:
        com_port->setStopBits(QSerialPort::TwoStop);
        break;
    default:
        com_port->setStopBits(QSerialPort::OneStop);
        break;
    }

    switch (ui->comboBox_parity->currentIndex()) {
    case 1:
        com_port->setParity(QSerialPort::OddParity);
        break;
    case 2:
        com_port->setParity(QSerialPort::EvenParity);
        break;
    default:
        com_port->setParity(QSerialPort::NoParity);
        break;
    }

    com_port->setFlowControl(ui->comboBox_hfcontrol->currentIndex() == 1 ? QSerialPort::HardwareControl
                                                                          : QSerialPort::NoFlowControl);
}

bool MainVEK::open_test_port()
{
    const QString name = ui->comboBox_com_port->currentText();
    if (name.isEmpty()) {
        ui->pushButton_com_connect->setChecked(false);
        ui->pushButton_com_connect->setText(tr("Connect"));
        return false;
    }

    close_test_port();
    if (com_port->isOpen())
        com_port->close();
    test_port_settings();
    const int index = ui->comboBox_com_port->currentIndex();
    const QString listed = (index >= 0 && index < com_port_list.size()) ? com_port_list.at(index) : name;
    com_port->setPortName(lister->location_of(listed));
    com_port_open = com_port->open(QIODevice::ReadWrite) ? 1 : 0;

    if (com_port_open) {
        com_connected = true;
        ui->pushButton_com_connect->setChecked(true);
        ui->pushButton_com_connect->setText(tr("Disconnect"));
        return true;
    }
    ui->pushButton_com_connect->setChecked(false);
    ui->pushButton_com_connect->setText(tr("Connect"));
    warning->show_message(warning_class::page_warning, tr("Port no open"));
    return false;
}

void MainVEK::close_test_port()
{
    if (!(com_port_open && com_connected))
        return;
    com_port->close();
    ui->pushButton_com_connect->setChecked(false);
    ui->pushButton_com_connect->setText(tr("Connect"));
    com_connected = false;
}

bool MainVEK::choose_test_port()
{
    if (com_port_open && com_connected)
        return true;
    for (;;) {
        com_port_connect->choose(ui->comboBox_com_port->currentIndex());
        int index = -1;
        const bool connect_pressed = com_port_connect->result(&index);
        ui->comboBox_com_port->setCurrentIndex(index);
        if (!connect_pressed || open_test_port())
            return true;
    }
}

// ---- reading and writing -----------------------------------------------------

int MainVEK::test_port_read(char *buffer, int capacity, bool echo)
{
    if (!buffer || capacity <= 0)
        return -1;

    // Each pass runs the event loop once, so that the port takes in what the
    // system has received; new bytes end the pass early. Only a stream that
    // keeps coming from pass to pass holds the read until its deadline.
    QEventLoop loop;
    bool expired = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        expired = true;
        loop.quit();
    });
    QTimer end_of_pass;
    end_of_pass.setSingleShot(true);
    connect(&end_of_pass, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(com_port, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    deadline.start(kReadDeadlineMsec);

    QByteArray received;
    int stored = 0;
    while (stored < capacity - 1) {
        end_of_pass.start(0);
        loop.exec();
        end_of_pass.stop();

        bool got = false;
        char byte = 0;
        while (stored < capacity - 1 && com_port->isOpen() && com_port->read(&byte, 1) == 1) {
            buffer[stored++] = byte;
            received.append(byte);
            got = true;
        }
        if (!got || expired)
            break;
    }
    buffer[stored] = '\0';

    if (echo)
        echo_terminal_text(eight_bit_text(received));
    return stored > 0 ? stored : -1;
}

void MainVEK::echo_terminal_text(const QString &text)
{
    QTextEdit *view = ui->textEdit_COM_port;
    view->insertPlainText(text);
    // To the end of the range, whatever the height of a line in the view's font.
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void MainVEK::test_port_drain()
{
    char scratch[2];
    read_new_bytes(scratch, 1, 0, false);
    if (com_port->isOpen())
        com_port->flush();
    char discard[200];
    while (test_port_read(discard, int(sizeof discard), false) != -1) {
    }
}

bool MainVEK::test_port_write(const char *bytes, qint64 length)
{
    if (!bytes || length <= 0)
        return true;
    if (com_port->isOpen()) {
        com_port->write(bytes, length);
        com_port->flush();
    }
    // The echo shows what was meant to be sent, as text up to a zero byte.
    qint64 text_length = 0;
    while (text_length < length && bytes[text_length] != '\0')
        ++text_length;
    echo_terminal_text(eight_bit_text(QByteArray(bytes, int(text_length))));
    return true;
}

bool MainVEK::test_port_send(const char *text)
{
    test_port_drain();
    return test_port_write(text, text ? qint64(qstrlen(text)) : 0);
}

// ---- data-transfer check -----------------------------------------------------

bool MainVEK::probe_module()
{
    if (!(com_port_open && com_connected))
        return false;

    int end = 0;
    test_port_drain();
    delay(200);
    test_port_send("at\r\n");
    delay(300);
    char answer[50];
    int count = test_port_read(answer, int(sizeof answer), true);
    if (count <= 0 || find_in_buffer_nocase(answer, count, "OK\r\n", &end, 0) == 1)
        return false;

    delay(100);
    test_port_drain();
    test_port_send("ati\r\n");
    delay(400);
    char ident[200];
    count = test_port_read(ident, int(sizeof ident), true);
    if (count <= 0 || find_in_buffer_nocase(ident, count, "OK\r\n", &end, 0) == 1)
        return false;
    return find_in_buffer_nocase(ident, count, "Cinterion", &end, 0) != 1;
}
