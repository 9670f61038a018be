// Names in messages: laid out on lines of a label's width without losing a
// character, broken after folder separators where a path allows it, and shown
// exactly as given.
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include "dialogs/messagetext.h"
#include "support/testsupport.h"

namespace {

QFont messageFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    return font;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Whether `at` falls between two characters as drawn (not inside a cluster).
bool atCharacterBoundary(const QString &text, int at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    return finder.isAtBoundary();
}

} // namespace

class TestMessageText : public QObject
{
    Q_OBJECT

private slots:
    void nameLines_data();
    void nameLines();
    void namesAreShownAsGiven();
};

void TestMessageText::nameLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("onlyAfterSeparators"); // every folder and the file fit a line

    QTest::newRow("short") << "ro-test.vek" << 181 << true;
    QTest::newRow("deep folders") << "/home/engineer/objects/2026/water/pump-3/settings/ro-test.vek2" << 181 << true;
    QTest::newRow("Windows path") << "C:\\Users\\engineer\\Documents\\VEK\\objects\\ro-test.vek" << 181 << true;
    QTest::newRow("long file name") << QString::fromUtf8("/tmp/настройки_насосной_станции_номер_три.vek2") << 181 << false;
    QTest::newRow("long folder") << QString::fromUtf8("/mnt/очень_длинная_папка_с_настройками_объектов/a.vek") << 181
                                 << false;
    QTest::newRow("narrow") << "/srv/vek/settings.vek" << 30 << false;
    // Combining accents and a character outside the basic plane stay whole.
    QTest::newRow("clusters") << QString::fromUtf8("/tmp/e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301\U0001F4C1"
                                                   "\U0001F4C1\U0001F4C1\U0001F4C1.vek")
                              << 40 << false;
    QTest::newRow("blanks") << "/home/a  b/  c .vek" << 181 << true;
}

void TestMessageText::nameLines()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, onlyAfterSeparators);

    const QFontMetrics metrics(messageFont());
    const QStringList lines = messagetext::name_lines(name, metrics, width);
    QCOMPARE(lines.join(QString()), name);
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY(!line.isEmpty());
        // Wider than the line only where a single character is.
        const bool oneCharacter = QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, line).toNextBoundary() == line.size();
        QVERIFY2(metrics.horizontalAdvance(line) <= width || oneCharacter, qPrintable(line));
        at += line.size();
        QVERIFY2(atCharacterBoundary(name, at), qPrintable(line));
        if (onlyAfterSeparators && i + 1 < lines.size())
            QVERIFY2(isSeparator(line.back()), qPrintable(line));
        // A line is not ended early: the next piece would not have fitted.
        if (onlyAfterSeparators && i + 1 < lines.size()) {
            const QString next = lines.at(i + 1);
            int piece = 0;
            while (piece < next.size() && !isSeparator(next.at(piece)))
                ++piece;
            QVERIFY2(metrics.horizontalAdvance(line + next.left(piece + 1)) > width, qPrintable(line));
        }
    }
}

void TestMessageText::namesAreShownAsGiven()
{
    const QFontMetrics metrics(messageFont());
    const QStringList names = {"/tmp/<b>bold</b> & co.vek", "/home/a  b/x.vek"};
    const QString html = messagetext::with_names("Could not write the file:", names, metrics, 181);
    QTextDocument document;
    document.setHtml(html);
    QString shown = document.toPlainText();
    shown.replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(shown.split('\n'), QStringList({"Could not write the file:", names.at(0), names.at(1)}));
}

VEK_TEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
