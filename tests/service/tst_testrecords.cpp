// The self-test's records and the parsing of the radio module's replies: the
// cell-monitoring split, the status replies and the identification-message
// fields. Replies are outside input: short and garbled ones must leave fields
// empty or fail, never read past the copy.
#include <QtTest>

#include "dialogs/test_class.h"
#include "service/testrecords.h"
#include "support/testsupport.h"

namespace {

// Numbers the values from zero, so the number in a parsed value is its position in the reply:
// fields(3, "v") gives "v0,v1,v2".
QString fields(int count, const QString &prefix)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(i);
    return list.join(QLatin1Char(','));
}

// One filled field is enough to fail, so it also shows that a parse for one SIM left the other's
// record alone.
bool all_empty(const cell_monitoring_record &r)
{
    for (int i = 0; i < 13; ++i)
        if (!serving_field(r.serving, i)->isEmpty())
            return false;
    for (const neighbour_cell_record &n : r.neighbour)
        for (int i = 0; i < 7; ++i)
            if (!neighbour_field(n, i)->isEmpty())
                return false;
    return r.other.ta.isEmpty() && r.other.rssi.isEmpty() && r.other.ber.isEmpty();
}

} // namespace

// Qt Test runs the private slots as tests; one ending in _data fills the table for the slot named
// without that suffix. Tests that need a test_class build their own, so none depends on another.
class TestTestRecords : public QObject
{
    Q_OBJECT

private slots:
    void cellReplyFullAnswer()
    {
        test_class t;
        // 13 serving values, six empty neighbour groups, three final values;
        // the space the module puts behind the colon stays in mcc.
        const QString text = QStringLiteral(" 250,01,1A2B,3C4D,32,62,-70,-71,-72,0,1,2,3")
                             + QString(6 * 7, QLatin1Char(',')) + QStringLiteral(",5,-68,99");
        // The 43 commas in a row enclose 42 empty fields, so the 5 lands at index 55, the first of
        // the final values. SIM numbers count from one: 2 fills cell[1].
        t.parse_cell_reply(text, 2);
        const cell_monitoring_record &r = t.cell[1];
        QCOMPARE(r.serving.mcc, QStringLiteral(" 250"));
        QCOMPARE(r.serving.cell_id, QStringLiteral("3C4D"));
        QCOMPARE(r.serving.timeslot, QStringLiteral("3"));
        for (const neighbour_cell_record &n : r.neighbour)
            for (int i = 0; i < 7; ++i)
                QVERIFY(neighbour_field(n, i)->isEmpty());
        QCOMPARE(r.other.ta, QStringLiteral("5"));
        QCOMPARE(r.other.rssi, QStringLiteral("-68"));
        QCOMPARE(r.other.ber, QStringLiteral("99"));
        QVERIFY(all_empty(t.cell[0]));
    }

    // One object takes the replies in turn, so a new reply must also remove what the one before
    // left: mnc holds "v1" after the long reply and must be empty after "a,".
    void cellReplyShortAndLong()
    {
        test_class t;
        t.parse_cell_reply(QString(), 1);
        QVERIFY(all_empty(t.cell[0]));

        // Ends inside the fifth serving field.
        t.parse_cell_reply(QStringLiteral("1,2,3,4,5"), 1);
        QCOMPARE(t.cell[0].serving.bsic, QStringLiteral("5"));
        QVERIFY(t.cell[0].serving.chann.isEmpty());
        QVERIFY(t.cell[0].neighbour[0].mcc.isEmpty());
        QVERIFY(t.cell[0].other.ber.isEmpty());

        // One field too many: ber keeps the last two with their comma.
        t.parse_cell_reply(fields(13 + 42 + 3, QStringLiteral("v")) + QStringLiteral(",x"), 1);
        // Indexes 0 to 12 are the serving fields and 13 to 54 the neighbours' 42, so v54 ends the
        // sixth neighbour and v55 starts the final three.
        QCOMPARE(t.cell[0].neighbour[5].rxlev, QStringLiteral("v54"));
        QCOMPARE(t.cell[0].other.ta, QStringLiteral("v55"));
        QCOMPARE(t.cell[0].other.ber, QStringLiteral("v57,x"));

        // A trailing comma: the field behind it is empty, nothing past the end is read.
        t.parse_cell_reply(QStringLiteral("a,"), 1);
        QCOMPARE(t.cell[0].serving.mcc, QStringLiteral("a"));
        QVERIFY(t.cell[0].serving.mnc.isEmpty());
    }

    void clearingKeepsFlagsAndIgnoresOtherSims()
    {
        test_class t;
        t.parse_cell_reply(QStringLiteral("1,2"), 3); // no such SIM
        QVERIFY(all_empty(t.cell[0]) && all_empty(t.cell[1]));
        t.parse_cell_reply(QStringLiteral("1,2"), 1);
        // SIM numbers start at one, so 0 must clear nothing; mnc still holding "2" shows that the
        // first SIM was not taken instead.
        t.clear_cell_record(0);
        QCOMPARE(t.cell[0].serving.mnc, QStringLiteral("2"));
        t.clear_cell_record(1);
        QVERIFY(all_empty(t.cell[0]));

        t.sim[0].server1_ufn = t.sim[0].server2_enabled = t.sim[0].monitoring_enabled = true;
        t.sim[0].ping1_enabled = t.sim[0].ping2_enabled = true;
        t.sim[0].server1_address = QStringLiteral("1.2.3.4:5");
        t.sim[0].local_ip = QStringLiteral("10.0.0.1");
        // The texts must go and the five flags must stay; they were set to true because a reset to
        // false would otherwise go unnoticed.
        t.clear_sim_record(1);
        QVERIFY(t.sim[0].server1_address.isEmpty() && t.sim[0].local_ip.isEmpty());
        QVERIFY(t.sim[0].server1_ufn && t.sim[0].server2_enabled && t.sim[0].monitoring_enabled);
        QVERIFY(t.sim[0].ping1_enabled && t.sim[0].ping2_enabled);

        t.imei = QStringLiteral("1");
        t.work_sim = 2;
        t.com_connected = true;
        t.clear_main_fields();
        QVERIFY(t.imei.isEmpty());
        QCOMPARE(t.work_sim, 2);
        QVERIFY(t.com_connected);
    }

    // The value is the digit behind "0,", or 10 when the reply has no such place. ok tells whether
    // a known state was read, not whether the module is registered: "0,2" gives the text "ERROR"
    // with ok true.
    void registration_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("setText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("home") << QByteArray("\r\n+CREG: 0,1\r\n\r\nOK\r\n") << 1 << true << "Home" << true;
        QTest::newRow("roaming") << QByteArray("+creg: 0,5\r\nOK\r\n") << 5 << true << "Roaming" << true;
        QTest::newRow("searching") << QByteArray("+CREG: 0,2\r\nOK\r\n") << 2 << true << "ERROR" << true;
        QTest::newRow("denied") << QByteArray("+CREG: 0,3\r\nOK\r\n") << 3 << true << "ERROR" << true;
        QTest::newRow("unknown") << QByteArray("+CREG: 0,4\r\nOK\r\n") << 4 << false << "" << false;
        QTest::newRow("not registered") << QByteArray("+CREG: 0,0\r\nOK\r\n") << 0 << true << "ERROR" << true;
        // The number in front of the comma must be 0: "2,1" is not read as state 1 but ends like a
        // missing label.
        QTest::newRow("other mode") << QByteArray("+CREG: 2,1\r\nOK\r\n") << 10 << true << "" << false;
        QTest::newRow("no label") << QByteArray("OK\r\n") << 10 << true << "" << false;
        QTest::newRow("cut label") << QByteArray("+CREG") << 10 << true << "" << false;
    }

    void registration()
    {
        QFETCH(QByteArray, answer);
        const registration_result r = parse_registration(answer.constData(), answer.size());
        QTEST(r.value, "value");
        QTEST(r.set_text, "setText");
        QTEST(r.text, "text");
        QTEST(r.ok, "ok");
    }

    void statusReplies()
    {
        QString text;
        // The size 100 is larger than the literals, so here the terminating null has to end the
        // text; the parsers must keep to both limits.
        QVERIFY(parse_signal_quality("+CSQ: 5,99\r\nOK\r\n", 100, &text));
        QCOMPARE(text, QStringLiteral("5"));
        QVERIFY(parse_signal_quality("+CSQ: 99,99\r\nOK\r\n", 100, &text));
        QCOMPARE(text, QStringLiteral("99"));
        // The digits stop at the copy's end.
        QVERIFY(parse_signal_quality("+CSQ: 17", 7, &text));
        // Size 7 covers the six characters of "+CSQ: " and one digit, so the second digit must
        // stay unread.
        QCOMPARE(text, QStringLiteral("1"));
        QVERIFY(!parse_signal_quality("+CSQ 17\r\nOK\r\n", 100, &text));

        // The number is taken from behind the echoed command, and characters in it that are no
        // digits are dropped: "35 12a34567890123" gives 15 digits. The length is not checked, and
        // without the echo the call fails.
        QVERIFY(parse_imei("at+cgsn\r\r\n35 12a34567890123\r\n\r\nOK\r\n", 100, &text));
        QCOMPARE(text, QStringLiteral("351234567890123"));
        QVERIFY(parse_imei("AT+CGSN\r\n4\r\nOK", 100, &text));
        QCOMPARE(text, QStringLiteral("4"));
        QVERIFY(!parse_imei("351234567890123\r\nOK\r\n", 100, &text));

        QByteArray out;
        // A lower-case label also finds upper-case text, but the last ^SMOND case shows that the
        // reverse does not hold. The text ends before the CR and keeps its quotes.
        QVERIFY(text_behind_label("+COPS: 0,0,\"MTS RUS\"\r\nOK\r\n", 100, "+cops: ", &out));
        QCOMPARE(out, QByteArray("0,0,\"MTS RUS\""));
        QVERIFY(text_behind_label("^SMOND:1,2", 100, "^SMOND:", &out)); // no CR: to the end
        QCOMPARE(out, QByteArray("1,2"));
        QVERIFY(!text_behind_label("^smond:1,2\r\n", 100, "^SMOND:", &out));

        bool ready = false;
        // The return value says that the label was found and ready says what stands behind it, so
        // "SIM PIN" is a successful parse with ready false.
        QVERIFY(parse_pin_state("+CPIN: READY\r\nOK\r\n", 100, &ready) && ready);
        QVERIFY(parse_pin_state("+cpin: SIM PIN\r\nOK\r\n", 100, &ready) && !ready);
        QVERIFY(!parse_pin_state("ERROR\r\n", 100, &ready));

        // The address is the text between the quotes. When the closing quote is cut off, the rest
        // counts, so a partial address can come back with true.
        QVERIFY(parse_local_address("^SICI: 0,2,1,\"10.1.2.3\"\r\nOK\r\n", 100, &text));
        QCOMPARE(text, QStringLiteral("10.1.2.3"));
        QVERIFY(parse_local_address("^SICI: 0,2,1,\"10.1", 100, &text));
        QCOMPARE(text, QStringLiteral("10.1"));
        QVERIFY(!parse_local_address("^SICI: 1,2\r\nOK\r\n", 100, &text));
    }

    void serviceState()
    {
        const char answer[] = "^SISI: 0,2,0,0,0,0\r\n^SISI: 5,4,0,0,0,0\r\n^SISI: 1,3\r\nOK\r\n";
        int state = -1;
        QVERIFY(parse_service_state(answer, int(sizeof answer), 5, &state));
        QCOMPARE(state, 4);
        QVERIFY(parse_service_state(answer, int(sizeof answer), 0, &state));
        QCOMPARE(state, 2);
        // No line has profile 4; the 4 in "5,4" is a state and must not match. The failure also
        // resets state, which still held 2 from the call before.
        QVERIFY(!parse_service_state(answer, int(sizeof answer), 4, &state));
        QCOMPARE(state, 0);
        // Cut behind the profile digit: no state, no reading past the copy.
        QVERIFY(!parse_service_state("^SISI: 1,", 9, 1, &state));
    }

    void sendTime()
    {
        QString time;
        // The 14 digits in front of ",mod=" run from the year to the second, and the last six
        // become the text: 140559 gives 14.05.59. With 13 digits the call fails and empties the
        // time.
        QVERIFY(parse_send_time("^SISR: 0,40\r\nX20160406140559,mod=1\r\nOK", 100, &time));
        QCOMPARE(time, QStringLiteral("14.05.59"));
        QVERIFY(parse_send_time("20160406140559,mod=", 100, &time));
        QCOMPARE(time, QStringLiteral("14.05.59"));
        QVERIFY(!parse_send_time("0160406140559,mod=", 100, &time));
        QVERIFY(time.isEmpty());
        QVERIFY(!parse_send_time("20160406140559", 100, &time));
    }

    void versionFields_data()
    {
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("ver");
        QTest::addColumn<QString>("rev");
        QTest::newRow("dash and dot") << "-0102.05" << "0102" << "05";
        // The dot splits off rev only when there is a dash too; here the whole text goes to ver
        // and rev gets its default "00".
        QTest::newRow("no dash") << "1.23" << "1.23" << "00";
        QTest::newRow("empty") << "" << "0100" << "00";
        QTest::newRow("prefix") << "VEK-0207.11" << "VEK0207" << "11";
        QTest::newRow("dash no dot") << "V-12" << "V12" << "00";
    }

    void versionFields()
    {
        QFETCH(QString, software);
        QString ver, rev;
        software_version_parts(software, &ver, &rev);
        QTEST(ver, "ver");
        QTEST(rev, "rev");
    }

    void hardwareField()
    {
        // The part behind the dot is taken as a number: 01 becomes 1 and nothing becomes 0. A text
        // without a dot comes back unchanged.
        QCOMPARE(hardware_version_field(QStringLiteral("2.01")), QStringLiteral("2.1"));
        QCOMPARE(hardware_version_field(QStringLiteral("2.")), QStringLiteral("2.0"));
        QCOMPARE(hardware_version_field(QStringLiteral("2.1")), QStringLiteral("2.1"));
        QCOMPARE(hardware_version_field(QStringLiteral("rev3")), QStringLiteral("rev3"));
        QCOMPARE(hardware_version_field(QString()), QString());
    }

    void signalClassesAndMessageValues()
    {
        // The pairs stand on both sides of the class limits, such as 8 and 9 or 24 and 25. 99
        // gives class 0 although 98 and 100 give 5, and text that is no number falls into class 1.
        const QList<QPair<QString, int>> cases = {
            {"8", 1}, {"9", 2}, {"15", 2}, {"16", 3}, {"19", 3}, {"20", 4}, {"24", 4},
            {"25", 5}, {"98", 5}, {"99", 0}, {"100", 5}, {"", 1}, {"x", 1}, {"-3", 1}};
        for (const auto &c : cases)
            QVERIFY2(signal_class(c.first) == c.second, qPrintable(c.first));

        QVERIFY(message_value_safe(QStringLiteral("0839")));
        QVERIFY(!message_value_safe(QStringLiteral("08,39")));
        QVERIFY(!message_value_safe(QStringLiteral("08\"39")));
        QVERIFY(!message_value_safe(QStringLiteral("08\r39")));
        QVERIFY(!message_value_safe(QString(QChar(0))));
    }
};

VEK_TEST_MAIN(TestTestRecords)
#include "tst_testrecords.moc"
