// The GPIO function vocabulary: the lists that the function boxes offer, how a
// rebuilt list finds the previous choice again, and the input sub-pages.
#include "app/gpiofunctions.h"
#include "support/testsupport.h"

// Runs the static GpioFunctions helpers on plain strings, without a window. Each slot with a
// `_data` partner runs once per table row, and it fetches the row's values by column name. The
// list order matters throughout, because the expected indexes are positions in the lists that
// lists() pins down.
class TestGpioFunctions : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void matchingIndex_data();
    void matchingIndex();
    void inputPages_data();
    void inputPages();
};

void TestGpioFunctions::lists()
{
    const QStringList out = GpioFunctions::outputFunctions();
    QCOMPARE(out.size(), 8);
    QCOMPARE(out.at(4), QString("4: CSD"));
    // No function 5: the channel activity sits at index 5 with number 6.
    QCOMPARE(out.at(5), QString("6: activity in the channel"));
    QCOMPARE(out.at(7), QString("8: commands mode (by SMS)"));

    QCOMPARE(GpioFunctions::inputFunctions(false),
             QStringList({"0: not function for input", "1: select the main SIM", "10: input event and send SMS",
                          "15: count"}));
    // With the ADC on, the main SIM and count entries drop out, so "10: input event and send SMS"
    // moves from index 2 to index 1.
    QCOMPARE(GpioFunctions::inputFunctions(true),
             QStringList({"0: not function for input", "10: input event and send SMS"}));

    QVERIFY(GpioFunctions::isChannelActivity(out.at(5)));
    for (int i : {0, 1, 4, 6, 7})
        QVERIFY(!GpioFunctions::isChannelActivity(out.at(i)));
}

void TestGpioFunctions::matchingIndex_data()
{
    QTest::addColumn<bool>("adc");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<int>("index");
    QTest::newRow("count kept") << false << "15: count" << 3;
    // "1" is also the start of "10", so a match has to compare the whole number before the colon.
    QTest::newRow("1 is not 10") << false << "1: select the main SIM" << 1;
    QTest::newRow("10 is not 1") << false << "10: input event and send SMS" << 2;
    QTest::newRow("count lost on ADC") << true << "15: count" << 0;
    QTest::newRow("main SIM lost on ADC") << true << "1: select the main SIM" << 0;
    QTest::newRow("event SMS moves on ADC") << true << "10: input event and send SMS" << 1;
    // Only the number agrees with "15: count", so the choice must be found by number and not by
    // wording.
    QTest::newRow("other language") << false << "15: schyot" << 3;
    // Without a number to match, as with a number the list lacks, the result is index 0, the "not
    // function" entry.
    QTest::newRow("empty") << false << "" << 0;
    QTest::newRow("unknown") << false << "99: whatever" << 0;
}

void TestGpioFunctions::matchingIndex()
{
    QFETCH(bool, adc);
    QFETCH(QString, previous);
    QFETCH(int, index);
    QCOMPARE(GpioFunctions::matchingIndex(GpioFunctions::inputFunctions(adc), previous), index);
}

void TestGpioFunctions::inputPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::newRow("none") << "0: not function for input" << 0;
    QTest::newRow("main SIM") << "1: select the main SIM" << 0;
    // The page is neither the function number nor the list index: function 10 opens page 2 and
    // function 15 opens page 1.
    QTest::newRow("event SMS") << "10: input event and send SMS" << 2;
    QTest::newRow("count") << "15: count" << 1;
    QTest::newRow("empty") << "" << 0;
}

void TestGpioFunctions::inputPages()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QCOMPARE(GpioFunctions::inputFunctionPage(text), page);
}

VEK_TEST_MAIN(TestGpioFunctions)
#include "tst_gpiofunctions.moc"
