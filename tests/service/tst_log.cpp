// The log file: starting appends the header block to the chosen file and
// remembers the name in file.ini, stopping only clears the flag, the name
// comes back at start-up, and nothing but the header is ever written.
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QTimeEdit>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "service/logfile.h"
#include "support/answertimeouts.h"
#include "support/fakeportlister.h"
#include "support/logbench.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

namespace {

// Opened without text mode, so the bytes come back as they lie on disk, carriage returns included.
// A file that can't be opened gives "<missing>", which keeps it apart from an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString ini_value(const char *key)
{
    QSettings ini(QStringLiteral("file.ini"), QSettings::IniFormat);
    return ini.value(QLatin1String(key), QStringLiteral("<none>")).toString();
}

// One header block as written on this platform (text mode adds a CR before
// each LF on Windows only).
const QRegularExpression kHeader(QStringLiteral(
#ifdef Q_OS_WIN
    "\\r\\r\\n-{56}\\r\\r\\nNew log-file       \\d\\d:\\d\\d:\\d\\d\\r\\r\\n-{56}\\r\\r\\n"
#else
    "\\r\\n-{56}\\r\\nNew log-file       \\d\\d:\\d\\d:\\d\\d\\r\\n-{56}\\r\\n"
#endif
    ));

// Counts the blocks that don't overlap, wherever they stand in the text. Latin-1 turns each byte
// into one character, so positions in a match are also byte offsets in the file.
int header_count(const QByteArray &text)
{
    int n = 0;
    auto it = kHeader.globalMatch(QString::fromLatin1(text));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace

// The tests click the real button, with dialog_answer standing for the user's choice of file, and
// then compare the window's state with what lies on disk. Two tests build a window of their own
// instead of using w, because they need it before start-up or with a device attached.
class TestLog : public QObject, public LogBench
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, all on this one object. The dialog counts of
    // exactly one and the row without file.ini hold only if nothing is left over from the test
    // before.
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void headerBlockText()
    {
        QCOMPARE(logfile::header_block(QStringLiteral("New log-file"), QTime(9, 5, 3)),
                 QStringLiteral("\r\n--------------------------------------------------------\r\n"
                                "New log-file       09:05:03"
                                "\r\n--------------------------------------------------------\r\n"));
    }

    void startAppendsAndStopLeavesTheFile()
    {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("logs-run.txt"));
        {
            // The inner block closes the file, so the earlier content is on disk before the click
            // appends to it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier content\n");
        }
        // Another key is stored first, to show that remembering the log name leaves the rest of
        // file.ini alone.
        QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).setValue(QStringLiteral("fileNameSetting"),
                                                                           QStringLiteral("/s/set.vek"));
        dialog_answer = path;

        button()->click();
        QVERIFY(button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Stop log"));
        QVERIFY(w->log_on);
        QCOMPARE(dialog_saving_calls, 1);
        // No log name is known yet, so the dialog is opened with an empty start path.
        QCOMPARE(dialog_starts, QStringList{QString()});
        QCOMPARE(dialog_filters, QStringList{"vek_log (*.txt);;"});
        QCOMPARE(w->file_name_log, path);
        QCOMPARE(w->form()->lineEdit_log_file->text(), QStringLiteral("logs-run.txt"));
        QCOMPARE(ini_value("fileNameLog"), path);
        QCOMPARE(ini_value("fileNameSetting"), QStringLiteral("/s/set.vek"));

        QByteArray text = contents(path);
        QVERIFY(text.startsWith("earlier content\n\r\n---"));
        QCOMPARE(header_count(text), 1);
        // The first match ends where the file ends, so nothing follows the header.
        QVERIFY(kHeader.match(QString::fromLatin1(text)).capturedEnd() == text.size());

        // Stopping only clears the flag.
        button()->click();
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Start log"));
        QVERIFY(!w->log_on);
        QCOMPARE(contents(path), text);

        // A second start offers the same file and appends a second block.
        button()->click();
        QCOMPARE(dialog_starts.last(), path);
        QVERIFY(w->log_on);
        text = contents(path);
        QCOMPARE(header_count(text), 2);
        QVERIFY(text.startsWith("earlier content\n"));
    }

    void cancelledChoiceChangesNothing()
    {
        QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).setValue(QStringLiteral("fileNameLog"),
                                                                           QStringLiteral("/old/log.txt"));
        // The temporary QSettings above has written its data when it was destroyed, so these are
        // the final bytes. Comparing them whole also catches a change to a key that this test
        // doesn't name.
        const QByteArray ini = contents(QStringLiteral("file.ini"));
        w->form()->lineEdit_log_file->setText(QStringLiteral("log.txt"));
        // An empty answer is how the dialog reports a cancelled choice.
        dialog_answer.clear();

        button()->click();
        QCOMPARE(dialog_saving_calls, 1);
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Start log"));
        QVERIFY(!w->log_on);
        QCOMPARE(contents(QStringLiteral("file.ini")), ini);
        QCOMPARE(w->form()->lineEdit_log_file->text(), QStringLiteral("log.txt"));
    }

    void nameRestoredFromFileIni_data()
    {
        QTest::addColumn<bool>("writeIni");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        QTest::newRow("path") << true << "/home/eng/logs/run.txt" << "/home/eng/logs/run.txt" << "run.txt";
        QTest::newRow("no slash") << true << "handmade.txt" << "handmade.txt" << "handmade.txt";
        QTest::newRow("ends in slash") << true << "/home/eng/" << "/home/eng/" << "";
        // A null stored value means that the key is not written. The file still exists, so the old
        // name is replaced by an empty one, whereas in the next row the missing file leaves both
        // name and field as they were.
        QTest::newRow("key missing") << true << QString() << "" << "";
        QTest::newRow("no file.ini") << false << QString() << "/kept.txt" << "kept";
    }

    void nameRestoredFromFileIni()
    {
        QFETCH(bool, writeIni);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, shown);

        if (writeIni) {
            QSettings ini(QStringLiteral("file.ini"), QSettings::IniFormat);
            // This entry makes file.ini exist even in the row that leaves out the log name.
            ini.setValue(QStringLiteral("fileNameSetting"), QString());
            if (!stored.isNull())
                ini.setValue(QStringLiteral("fileNameLog"), stored);
        }
        w->file_name_log = QStringLiteral("/kept.txt");
        // Deliberately not "kept.txt": if the field were worked out again from the kept name
        // "/kept.txt", the row without file.ini would show it.
        w->form()->lineEdit_log_file->setText(QStringLiteral("kept"));
        w->load_log_file_name();
        QCOMPARE(w->file_name_log, name);
        QCOMPARE(w->form()->lineEdit_log_file->text(), shown);
    }

    void startUpRestoresTheNameOnly()
    {
        QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).setValue(QStringLiteral("fileNameLog"),
                                                                           QStringLiteral("/x/logs/run.txt"));
        // Declared before the window that is given its address, so it is destroyed after it.
        FakePortLister lister;
        MainVEK window(nullptr, &lister);
        // Set beforehand, so that the check below proves start_up clears the flag rather than
        // finding it clear.
        window.log_on = true;
        window.start_up();
        QCOMPARE(window.file_name_log, QStringLiteral("/x/logs/run.txt"));
        QCOMPARE(window.form()->lineEdit_log_file->text(), QStringLiteral("run.txt"));
        QVERIFY(!window.log_on);
        QVERIFY(!window.form()->pushButton_start_log->isChecked());
        QCOMPARE(window.form()->pushButton_start_log->text(), QStringLiteral("Start log"));
    }

    void onlyTheHeaderIsLogged()
    {
        // A device on the device port, talking while the log runs.
        FakePortLister lister;
        SimulatedVek device;
        QVERIFY(device.isValid());
        device.plug_into(&lister);
        MainVEK window(nullptr, &lister);
        stretch_answer_timeouts(window);
        window.file_dialog = fake_dialog;
        Ui_MainVEK *ui = window.form();
        window.port_name = QStringLiteral("COM7");
        QVERIFY(window.open_device_port(window.port_name));

        // Taken before the log starts, for comparison once the traffic is over.
        const QTime shown_time = ui->timeEdit_hh_current_main->time();
        const QDate shown_date = ui->dateEdit_current_main->date();
        const QString imei = ui->lineEdit_IMEI->text();

        const QString path = QDir::current().absoluteFilePath(QStringLiteral("traffic.txt"));
        dialog_answer = path;
        ui->pushButton_start_log->click();
        QVERIFY(window.log_on);
        const QByteArray header = contents(path);
        QCOMPARE(header_count(header), 1);

        window.send_command("at$imei?\r");
        QVERIFY(window.expect(1000, "OK\r\n"));
        // The restart banner, which drops the link once it has arrived.
        device.send_raw("SERVICE MODE:\r\n");
        // The dropped link is the sign that the banner has been received and handled. Comparing
        // the file earlier could pass merely because the data was still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(!window.connected(), 30000);

        QCOMPARE(contents(path), header);
        QVERIFY(ui->textEdit_usb_in->toPlainText().isEmpty());
        // No device field moves with the log.
        QCOMPARE(ui->timeEdit_hh_current_main->time(), shown_time);
        QCOMPARE(ui->dateEdit_current_main->date(), shown_date);
        QCOMPARE(ui->lineEdit_IMEI->text(), imei);
    }

    void clearEmptiesTheUsbView()
    {
        QTextEdit *view = w->form()->textEdit_usb_in;
        // The order matters: the first pass runs with no log started, and the second starts one
        // and leaves it running.
        for (bool started : {false, true}) {
            if (started) {
                dialog_answer = QDir::current().absoluteFilePath(QStringLiteral("c.txt"));
                button()->click();
                QVERIFY(w->log_on);
            }
            // Filled again on each pass, since the pass before has emptied the view and the check
            // would otherwise prove nothing.
            view->setPlainText(QStringLiteral("some\ntext"));
            w->form()->pushButton_clear->click();
            QVERIFY(view->toPlainText().isEmpty());
            QCOMPARE(view->verticalScrollBar()->value(), 0);
        }
    }
};

VEK_TEST_MAIN(TestLog)
#include "tst_log.moc"
