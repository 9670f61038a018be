// The test report dialog: its form and the report text built from the record.
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "dialogs/test_class.h"
#include "support/testsupport.h"

namespace {

// Splitting keeps empty entries, so an index in the list is a line number of the report. A newline
// at the very end would add an empty last entry, which the checks of `last()` would catch.
QStringList lines(const test_class &t)
{
    return t.report_text().split(QLatin1Char('\n'));
}

// The lines from the one that starts `head` up to the next frame line after it.
int index_of(const QStringList &all, const QString &line, int from = 0)
{
    // Matches a whole line exactly, not a prefix, and gives -1 when no line is equal. Order checks
    // compare two such positions, so a smaller number means earlier in the report.
    return all.indexOf(line, from);
}

} // namespace

class TestTestReport : public QObject
{
    Q_OBJECT

private slots:
    void formAndClose()
    {
        QWidget parent;
        test_class t(&parent);
        QCOMPARE(t.objectName(), QStringLiteral("test_class"));
        QCOMPARE(t.windowTitle(), QStringLiteral("Raport"));
        QCOMPARE(t.size(), QSize(692, 562));
        auto *pole = t.findChild<QTextEdit *>(QStringLiteral("textEdit_test_pole"));
        QVERIFY(pole && pole->isReadOnly());
        QCOMPARE(pole->geometry(), QRect(10, 280, 671, 271));
        QCOMPARE(t.findChild<QLabel *>(QStringLiteral("label_test_info"))->text(),
                 QStringLiteral("Report about state modem"));
        // The dialog is shown without blocking: the call returns while the window is open, so the
        // test can read the text and click the close button itself.
        t.make_report();
        QVERIFY(t.isVisible());
        QVERIFY(!t.isModal());
        const QString text = t.report_text();
        t.findChild<QPushButton *>(QStringLiteral("pushButton_close_test_class"))->click();
        QVERIFY(!t.isVisible());
        QCOMPARE(t.report_text(), text); // closing only hides
        t.make_report();
        QCOMPARE(t.report_text(), text); // same data, same text
    }

    void mainBlockAndSimOrder()
    {
        test_class t;
        // The date line goes into the report as it stands, with its label and its unpadded
        // numbers. Device and IMEI are bare values to which the report adds the labels.
        t.date_time = QStringLiteral("Date: 6.4.2016  Time: 9:5:7");
        t.device = QStringLiteral("VEK2-232");
        t.imei = QStringLiteral("351234567890123");
        t.make_report();
        QStringList all = lines(t);
        QCOMPARE(all.at(0), QString(71, QLatin1Char('-')));
        // Entries 1 to 9 follow the opening frame line. Fields left empty keep their label and the
        // space after it, as in "Hardware: ", so the block has the same number of lines whatever
        // was read.
        QCOMPARE(all.mid(1, 9), QStringList({"Main setting:", QString(71, '-'), "Date: 6.4.2016  Time: 9:5:7",
                                              "Device: VEK2-232", "IMEI: 351234567890123", "Hardware: ",
                                              "Software: ", "VEK - time: ", "Device is not connected to COM-port"}));
        QVERIFY(index_of(all, "SIM 1:") < index_of(all, "SIM 2:"));
        // The closing frame is the very last entry, so the report ends without a newline and "END"
        // sits at size - 2.
        QCOMPARE(all.last(), QString(71, '-'));
        QCOMPARE(all.at(all.size() - 2), QStringLiteral("END"));
        // No work mode: the SIM block ends with the cell monitoring.
        QVERIFY(!t.report_text().contains("Work mode"));
        // An empty CSQ is still rated, as the weakest level, and leaves no double space before the
        // bracket.
        QVERIFY(t.report_text().contains("CSQ: (Very weak)\n"));
        QVERIFY(t.report_text().contains("Neighbour cell 6:\n"));

        // work_sim = 2 moves the SIM 2 block ahead of SIM 1. The same object is filled again, so
        // this also shows that a second report replaces the first instead of being added to it.
        t.work_sim = 2;
        t.com_connected = true;
        t.com_port_name = QStringLiteral("COM3");
        t.data_transfer = QStringLiteral("OK");
        t.make_report();
        all = lines(t);
        QVERIFY(index_of(all, "SIM 2:") < index_of(all, "SIM 1:"));
        QVERIFY(all.contains("Device connected to COM3: Data transfer= OK"));
        QVERIFY(!all.contains("Device is not connected to COM-port"));
    }

    void clientBlock()
    {
        test_class t;
        sim_state_record &r = t.sim[0];
        // The mode is matched without regard to case here: the record holds "client" and the
        // report prints "Client".
        r.work_mode = QStringLiteral("client");
        r.csq = QStringLiteral("17");
        r.gprs = QStringLiteral("OK");
        r.server1_address = QStringLiteral("1.2.3.4:5000");
        r.server1_connected = QStringLiteral("OK");
        // Server 2 has an address and an answer but is not enabled yet, so its line must stay out
        // of the first report.
        r.server2_address = QStringLiteral("5.6.7.8:6000");
        r.server2_connected = QStringLiteral("OK");
        t.make_report();
        QString text = t.report_text();
        QVERIFY(text.contains("CSQ: 17 (Medium)\n"));
        QVERIFY(text.contains("Work mode: \"Client\"\nGPRS: OK\nServer 1: 1.2.3.4:5000. Connected= OK\n"));
        QVERIFY(!text.contains("Server 2: "));
        QVERIFY(!text.contains("uFN-Brindoval"));

        // With the flags on, a send time is printed as it stands, while server 2, which gets no
        // send time here, is reported as "didn't answer".
        r.server1_ufn = true;
        r.server2_enabled = true;
        r.server1_send_time = QStringLiteral("14.05.59");
        t.make_report();
        text = t.report_text();
        QVERIFY(text.contains("Server 1: 1.2.3.4:5000. Connected= OK\nuFN-Brindoval send time: 14.05.59\n"
                              "Server 2: 5.6.7.8:6000. Connected= OK\nuFN-Brindoval didn't answer\n"));
    }

    void serverBlock()
    {
        test_class t;
        // Index 1 is the second SIM. Its block is found by searching the whole text, since the
        // untouched first SIM is printed too.
        sim_state_record &r = t.sim[1];
        r.work_mode = QStringLiteral("Server");
        r.server_started = QStringLiteral("ERROR");
        r.local_ip = QStringLiteral("10.0.0.1");
        r.incoming_port = QStringLiteral("4000");
        r.monitoring_enabled = true;
        r.monitoring_address = QStringLiteral("9.9.9.9:1");
        r.monitoring_connected = QStringLiteral("OK");
        // The second check is enabled without the first. The number in brackets names the slot, so
        // the line reads "(2)" though it is the one printed.
        r.ping2_enabled = true;
        r.ping2_address = QStringLiteral("8.8.8.8:53");
        r.ping2_connected = QStringLiteral("ERROR");
        t.make_report();
        QString text = t.report_text();
        QVERIFY(text.contains("Work mode: \"Server\"\nServer started: ERROR\n"
                              "uFN-Brindoval: 9.9.9.9:1. Connected= OK\nuFN-Brindoval didn't answer\n"
                              "Connection management(2): 8.8.8.8:53. Connected= ERROR\n"));
        QVERIFY(!text.contains("Connection management(1)"));
        r.server_started = QStringLiteral("OK");
        t.make_report();
        QVERIFY(t.report_text().contains("Server started: 10.0.0.1:4000\n"));
    }
};

VEK_TEST_MAIN(TestTestReport)
#include "tst_testreport.moc"
