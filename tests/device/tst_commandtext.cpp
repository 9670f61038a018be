// The command text helpers, one table each.
#include <QTextCodec>

#include "device/commandtext.h"
#include "support/testsupport.h"

// Checks the helpers that search device answers, turn digits and hex into values, and build the
// texts of commands. The table-driven tests fetch a row filled in by the _data slot of the same
// name and call the helper directly, with no device or window. In fixedTexts the helpers already
// run while the table is filled, and the test slot only compares. No state is kept between the
// tests, so their order does not matter.
class TestCommandText : public QObject
{
    Q_OBJECT

private slots:
    void findInBuffer_data()
    {
        QTest::addColumn<QByteArray>("buffer"); // the NUL after it is part of the buffer
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("nocase");
        // 0 is a match that ends the text, at a NUL or at `length`; 2 is a match with more text
        // behind it; 1 is no match.
        QTest::addColumn<int>("result");
        // The index just past the match, or 0 without one. "Software: " has 10 characters and
        // starts at index 2, so its end is 12.
        QTest::addColumn<int>("end");
        const QByteArray soft("\r\nSoftware: 2.07\r\nOK\r\n");
        QTest::newRow("ends the text") << soft << 100 << QByteArray("OK\r\n") << 0 << false << 0 << soft.size();
        QTest::newRow("more follows") << soft << 100 << QByteArray("Software: ") << 0 << false << 2 << 12;
        QTest::newRow("missing") << soft << 100 << QByteArray("Hardware: ") << 0 << false << 1 << 0;
        QTest::newRow("stops at length") << soft << 17 << QByteArray("OK") << 0 << false << 1 << 0;
        QTest::newRow("match up to length") << QByteArray("abcOKdef") << 5 << QByteArray("OK") << 0 << false << 0 << 5;
        // The explicit size keeps the bytes after the NUL, which a plain literal would lose.
        QTest::newRow("stops at NUL") << QByteArray("ab\0OK", 5) << 100 << QByteArray("OK") << 0 << false << 1 << 0;
        // A search from 0 would stop at the first OK; from 1 it finds the second, which ends at 5.
        QTest::newRow("from index") << QByteArray("OK OK") << 100 << QByteArray("OK") << 1 << false << 0 << 5;
        // The third O breaks the match begun at index 0, and the search does not step back to
        // index 1, where OOK really starts.
        QTest::newRow("restart rule") << QByteArray("OOOK") << 100 << QByteArray("OOK") << 0 << false << 1 << 0;
        QTest::newRow("case-sensitive") << QByteArray("CINTERION") << 100 << QByteArray("Cinterion") << 0 << false << 1 << 0;
        QTest::newRow("nocase upper") << QByteArray("CINTERION EHS6") << 100 << QByteArray("Cinterion") << 0 << true << 2 << 9;
        // Ignoring case goes one way only: this lower-case text is not found, while the upper-case
        // one above is.
        QTest::newRow("nocase lower") << QByteArray("cinterion") << 100 << QByteArray("Cinterion") << 0 << true << 1 << 0;
    }

    void findInBuffer()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(int, length);
        QFETCH(QByteArray, pattern);
        QFETCH(int, from);
        QFETCH(bool, nocase);
        QFETCH(int, result);
        QFETCH(int, end);
        // The buffer is allocated to exactly `length` bytes where that is
        // shorter, so a read past it shows up under a memory checker.
        QByteArray storage = buffer;
        storage.append('\0');
        if (length < storage.size())
            storage.truncate(length);
        // A QByteArray keeps a NUL of its own behind its last byte, which would hide a read one
        // past the end; the vector has none.
        std::vector<char> exact(storage.constData(), storage.constData() + storage.size());
        // Starts at -1, so the rows without a match also prove that the helper sets the end to 0.
        int got = -1;
        const int r = nocase ? find_in_buffer_nocase(exact.data(), length, pattern.constData(), &got, from)
                             : find_in_buffer(exact.data(), length, pattern.constData(), &got, from);
        QCOMPARE(r, result);
        QCOMPARE(got, end);
        if (!nocase) {
            QCOMPARE(find_bytes_in_buffer(exact.data(), length, pattern, &got, from), result);
            QCOMPARE(got, end);
        }
    }

    void digitsToInt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("5") << QByteArray("5") << 5;
        QTest::newRow("65535") << QByteArray("65535") << 65535;
        QTest::newRow("00042") << QByteArray("00042") << 42;
        QTest::newRow("99999") << QByteArray("99999") << 99999;
        // More than five digits are refused, and a refusal gives 0. The limit is on the count of
        // digits, not the value: 99999 passes.
        QTest::newRow("six digits") << QByteArray("123456") << 0;
        QTest::newRow("letter") << QByteArray("12a") << 0;
        // A line end is not skipped, so the caller must cut the number out of the answer first.
        QTest::newRow("CR after digits") << QByteArray("12\r") << 0;
        QTest::newRow("minus") << QByteArray("-5") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
    }

    void digitsToInt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(digits_to_int(text.constData()), value);
    }

    void decodeHex_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("decoded");
        // Four hex digits make one character: 004F is O and 004B is K.
        QTest::newRow("OK") << QByteArray("004F004B") << true << QStringLiteral("OK");
        QTest::newRow("lower digits") << QByteArray("043900e9") << true << QString::fromUtf8("\xD0\xB9\xC3\xA9");
        // A refused text still empties the output, which held "stale" before the call.
        QTest::newRow("not a multiple of four") << QByteArray("004F0") << false << QString();
        QTest::newRow("empty") << QByteArray("") << true << QString();
        // The group's value is what its digits gave before the G, here 0x12.
        QTest::newRow("digits stop at a non-digit") << QByteArray("12G4") << true << QString(QChar(0x12));
        // A group that gives no digit keeps the value of the group before it, so the A comes
        // twice; with no group before it, the value is 0.
        QTest::newRow("group without digit repeats") << QByteArray("0041zzzz") << true << QStringLiteral("AA");
        QTest::newRow("first group without digit") << QByteArray("zzzz0041") << true << QString(QChar(0)) + "A";
    }

    void decodeHex()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QString, decoded);
        // The hex text starts at index 6, just behind "label:".
        const QByteArray buffer = "label:" + text;
        QString out = QStringLiteral("stale");
        QCOMPARE(decode_hex_text(buffer.constData(), 6, out), ok);
        QCOMPARE(out, decoded);
        // The decoded texts are compared, not the hex: 12G4 comes back as 0012, which decodes to
        // the same character.
        if (ok) { // encoding gives the text back
            QString again;
            hex_words_text(decoded, again);
            QString back;
            QVERIFY(decode_hex_text(again.toLatin1().constData(), 0, back));
            QCOMPARE(back, decoded);
        }
    }

    void hexWords()
    {
        QString out;
        // The two UTF-8 bytes are one character, so they give one word, 0439, and not two.
        hex_words_text(QString::fromUtf8("A\xD0\xB9"), out);
        QCOMPARE(out, QStringLiteral("00410439"));
    }

    void fixedTexts_data()
    {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        // The helper writes to an output argument; the lambda returns it so that it fits in a row.
        auto four = [](int v) { QString s; four_digit_text(v, s); return s; };
        QTest::newRow("four 0") << four(0) << "0000";
        QTest::newRow("four 7") << four(7) << "0007";
        QTest::newRow("four 9999") << four(9999) << "9999";
        QTest::newRow("day 0") << schedule_day_text(0) << "0/00/";
        QTest::newRow("day 1") << schedule_day_text(1) << "Mon/00/";
        QTest::newRow("day 7") << schedule_day_text(7) << "Sun/00/";
        // From 8 on the index means a day of the month, index minus 7: 8 gives 01 and 38 gives 31.
        // Indexes 1 to 7 are the weekdays.
        QTest::newRow("day 8") << schedule_day_text(8) << "0/01/";
        QTest::newRow("day 38") << schedule_day_text(38) << "0/31/";
        QTest::newRow("int 0") << int_text(0) << "0";
        QTest::newRow("int -5") << int_text(-5) << "-5";
        QTest::newRow("int max") << int_text(2147483647) << "2147483647";
        // Written as a subtraction because 2147483648 does not fit in an int.
        QTest::newRow("int min") << int_text(-2147483647 - 1) << "-2147483648";
        auto frame = [](const QString &c) { QString s; frame_command_record(c, s); return s; };
        // The count in front covers the command without its CR: at$com? has 7 characters, so 0007.
        QTest::newRow("record") << frame("at$com?\r") << "0007at$com?%%%OK^^^";
        QTest::newRow("record 13") << frame("at$sms text=1\r") << "0013at$sms text=1%%%OK^^^";
        // A CR inside the command is dropped and not counted either, which leaves the 6 characters
        // of at$a=1.
        QTest::newRow("record inner CR") << frame("at$a\r=1\r") << "0006at$a=1%%%OK^^^";
    }

    void fixedTexts()
    {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    // The escaped code word as the device takes it. A byte 0 is kept where it
    // stands, never taken for the end of the word: such a word is unusable,
    // as is one with a line break.
    void codeWord_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("unusable");
        // A $ takes the two characters behind it as a hex byte, so $41 is A, while $$ stands for
        // one dollar.
        QTest::newRow("escapes") << QByteArray("ab$41$$c") << QByteArray("abA$c") << false;
        QTest::newRow("short escape stays") << QByteArray("x$4") << QByteArray("x$4") << false;
        QTest::newRow("dollar at the end") << QByteArray("ab$") << QByteArray("ab$") << false;
        // A line break would end the command early.
        QTest::newRow("carriage return byte") << QByteArray("a$0Db") << QByteArray("a\rb") << true;
        QTest::newRow("line feed byte") << QByteArray("ab$0acd") << QByteArray("ab\ncd") << true;
        QTest::newRow("carriage return only") << QByteArray("$0D") << QByteArray("\r") << true;
        // The pair is read as a number that may start with a blank or a sign: " 7" is 7, and -1
        // becomes the byte ff.
        QTest::newRow("blank and sign") << QByteArray("$ 7$-1") << QByteArray("\x07\xff") << false;
        // The $$ is used up as one dollar, so the 00 behind it is plain text and no byte 0 arises.
        QTest::newRow("escaped dollar before 00") << QByteArray("$$00") << QByteArray("$00") << false;
        QTest::newRow("byte 0 in the middle") << QByteArray("ab$00cd$41") << QByteArray("ab\0cdA", 6) << true;
        // $wo holds no hex digit and gives byte 0, yet both letters are consumed, so only rd
        // follows.
        QTest::newRow("no hex digits read as 0") << QByteArray("pa$word") << QByteArray("pa\0rd", 5) << true;
        QTest::newRow("byte 0 first") << QByteArray("$00") << QByteArray("\0", 1) << true;
        QTest::newRow("no hex digits first") << QByteArray("$zzab") << QByteArray("\0ab", 3) << true;
        QTest::newRow("blank and zero") << QByteArray("a$ 0") << QByteArray("a\0", 2) << true;
        QTest::newRow("plain NUL") << QByteArray("ab\0cd", 5) << QByteArray("ab\0cd", 5) << true;
        QTest::newRow("empty") << QByteArray() << QByteArray() << true;
    }

    void codeWord()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, word);
        QCOMPARE(unescape_code_word(typed), word);
        // Latin-1 maps each byte to one character, and the explicit size carries the text past a
        // NUL.
        QTEST(code_word_unusable(QString::fromLatin1(typed.constData(), typed.size())), "unusable");
    }

    void contains()
    {
        QVERIFY(text_contains(QStringLiteral("VEK3-485"), QStringLiteral("485")));
        // The search for a part of a text minds the case.
        QVERIFY(!text_contains(QStringLiteral("vek3"), QStringLiteral("VEK3")));
    }
};

VEK_TEST_MAIN(TestCommandText)
#include "tst_commandtext.moc"
