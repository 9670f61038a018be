// The look at an INI text before QSettings reads it: the reading of lines and
// values agrees with Qt's own reader, every value that Qt would hand to
// QDataStream is refused unless it is a time as the program writes it, and no
// text, however damaged, gets past the check to crash QSettings.
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTest>
#include <QTime>

#include "files/inicheck.h"
#include "support/testsupport.h"

namespace {

int g_file_number = 0;

// A file name never used before: QSettings keeps files it has read in a cache
// that trusts size and time stamp, which a quick rewrite can leave unchanged.
QString fresh_path()
{
    return QDir::current().absoluteFilePath(QStringLiteral("f%1.ini").arg(++g_file_number));
}

QString write_file(const QByteArray &bytes)
{
    const QString path = fresh_path();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// What Qt makes of one unescaped element, for the harmless "@" forms the
// generator uses; a null QVariant of type Invalid stands for "@Invalid()".
bool element_matches(const QString &element, const QVariant &qt)
{
    if (element.startsWith(QLatin1Char('@')) && element.endsWith(QLatin1Char(')'))) {
        if (element.startsWith(QLatin1String("@ByteArray(")))
            return qt.type() == QVariant::ByteArray && qt.toByteArray() == element.mid(11, element.size() - 12).toLatin1();
        if (element.startsWith(QLatin1String("@String(")))
            return qt.type() == QVariant::String && qt.toString() == element.mid(8, element.size() - 9);
        if (element == QLatin1String("@Invalid()"))
            return !qt.isValid();
        if (qt.type() == QVariant::Rect)
            return element.startsWith(QLatin1String("@Rect("));
        if (qt.type() == QVariant::Size)
            return element.startsWith(QLatin1String("@Size("));
        if (qt.type() == QVariant::Point)
            return element.startsWith(QLatin1String("@Point("));
        if (qt.type() == QVariant::Time)
            return inicheck::is_time_variant(element);
    }
    if (element.startsWith(QLatin1String("@@")))
        return qt.type() == QVariant::String && qt.toString() == element.mid(1);
    return qt.type() == QVariant::String && qt.toString() == element;
}

QString show(const QStringList &elements, bool list)
{
    return (list ? QStringLiteral("list ") : QString()) + QLatin1Char('[') + elements.join(QStringLiteral("|"))
           + QLatin1Char(']');
}

QString show(const QVariant &qt)
{
    QString text;
    QDebug(&text) << qt;
    return text;
}

// A key as Qt names it: a backslash stands for "/", "%XX" and "%UXXXX" for a
// character.
QString qt_key(const QByteArray &raw)
{
    QString key;
    for (int i = 0; i < raw.size();) {
        const char ch = raw.at(i);
        if (ch == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch == '%' && i + 1 < raw.size()) {
            const int first = raw.at(i + 1) == 'U' ? i + 2 : i + 1;
            const int digits = raw.at(i + 1) == 'U' ? 4 : 2;
            bool ok = false;
            const int code = first + digits <= raw.size() ? raw.mid(first, digits).toInt(&ok, 16) : 0;
            if (ok) {
                key += QChar(code);
                i = first + digits;
                continue;
            }
        }
        key += QLatin1Char(ch);
        ++i;
    }
    return key;
}

// Compares the check's reading of every key line with Qt's values; empty when
// both agree.
QString disagreement(const QByteArray &text)
{
    QMap<QString, QPair<QStringList, bool>> mine;
    for (const inicheck::IniLine &line : inicheck::ini_lines(text)) {
        bool list = false;
        const QStringList elements = inicheck::unescaped_value(line.value, &list);
        const QString section = qt_key(line.section);
        mine.insert((section.isEmpty() ? QString() : section + QLatin1Char('/')) + qt_key(line.key),
                    qMakePair(elements, list));
    }
    if (!inicheck::ini_text_safe(text))
        return QStringLiteral("the generated text was refused");
    QSettings qt(write_file(text), QSettings::IniFormat);
    const QStringList keys = qt.allKeys();
    if (QSet<QString>(keys.begin(), keys.end()) != QSet<QString>(mine.keyBegin(), mine.keyEnd()))
        return QStringLiteral("keys: Qt ") + keys.join(QLatin1Char(' ')) + QStringLiteral(" / check ")
               + QStringList(mine.keys()).join(QLatin1Char(' '));
    for (auto it = mine.constBegin(); it != mine.constEnd(); ++it) {
        // QSettings cannot look up a key that its own key rules would change.
        if (it.key().startsWith(QLatin1Char('/')) || it.key().endsWith(QLatin1Char('/'))
            || it.key().contains(QLatin1String("//")))
            continue;
        const QVariant value = qt.value(it.key());
        const QStringList &elements = it.value().first;
        bool same;
        if (it.value().second) {
            const QVariantList got = value.type() == QVariant::StringList ? QVariant(value.toStringList()).toList()
                                                                         : value.toList();
            same = (value.type() == QVariant::StringList || value.type() == QVariant::List)
                   && got.size() == elements.size();
            for (int i = 0; same && i < elements.size(); ++i)
                same = element_matches(elements[i], got[i]);
        } else {
            same = element_matches(elements.value(0), value);
        }
        if (!same)
            return it.key() + QStringLiteral(": Qt ") + show(value) + QStringLiteral(" / check ")
                   + show(elements, it.value().second);
    }
    return QString();
}

// The pieces of generated values: plain text, blanks, quotes, commas, the
// escapes of every kind, line continuations and the harmless "@" forms.
const char *const kPieces[] = {
    "a", "Zz", "0", "7", " ", "\t", "  ", "\"", "\"", ",", ",", "=", ";", "\\", "\\\\", "\\\"", "\\;", "\\,",
    "\\n", "\\t", "\\a", "\\?", "\\'", "\\q", "\\x", "\\x4", "\\x40", "\\x0041", "\\x1F600", "\\xfg", "\\0",
    "\\7", "\\101", "\\08", "\\777777", "\\ ", "\\\n", "\\\r\n", "@", "@@", "(", ")", "@Rect(1 2 3 4)",
    "@Size(5 6)", "@Point(7 8)", "@Rect(1 2)", "@ByteArray(", "@ByteArray(ab)", "@String(x y)", "@Invalid()",
    "@Invalid( )", "@Foo(1)", "\xc3\xa9", "\xff", "[", "]", "%41", "#",
};

QByteArray generated_value(QRandomGenerator &random)
{
    QByteArray value;
    const int pieces = random.bounded(1, 9);
    for (int i = 0; i < pieces; ++i)
        value += kPieces[random.bounded(int(sizeof kPieces / sizeof kPieces[0]))];
    return value;
}

// A time value exactly as QSettings writes it.
QByteArray written_time(const QTime &time)
{
    const QString path = fresh_path();
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("t"), time);
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray text = f.readAll();
    const int at = text.indexOf("t=");
    return text.mid(at + 2, text.indexOf('\n', at) - at - 2);
}

} // namespace

class TestIniCheck : public QObject
{
    Q_OBJECT

private slots:
    void readsValuesAsQtDoes();
    void readsLinesAsQtDoes();
    void timesAsWrittenPass();
    void dataStreamValuesAreRefused_data();
    void dataStreamValuesAreRefused();
    void damagedTextsNeverCrashTheReader();
};

// Every generated value, alone on its line, reads the same in both.
void TestIniCheck::readsValuesAsQtDoes()
{
    QRandomGenerator random(20261218);
    for (int file = 0; file < 400; ++file) {
        QByteArray text = "[General]\n";
        for (int n = 0; n < 20; ++n)
            text += "k" + QByteArray::number(n) + "=" + generated_value(random) + "\n";
        const QString wrong = disagreement(text);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral("\nin:\n") + QString::fromLatin1(text)));
    }
}

// Whole texts: quotes and backslashes that run over line ends, comments, lines
// without "=", section headers, and lines that begin with blanks.
void TestIniCheck::readsLinesAsQtDoes()
{
    const char *const line_pieces[] = {"\n", "\r\n", "\r", "\n\n", ";c\n", "  ", "x\n", "[s]\n", "[General]\n",
                                       "[t\n", "[u]x=1\n"};
    QRandomGenerator random(4711);
    for (int file = 0; file < 600; ++file) {
        QByteArray text;
        const int lines = random.bounded(1, 12);
        for (int n = 0; n < lines; ++n) {
            if (random.bounded(3) == 0)
                text += line_pieces[random.bounded(int(sizeof line_pieces / sizeof line_pieces[0]))];
            text += "k" + QByteArray::number(n) + (random.bounded(4) == 0 ? " = " : "=") + generated_value(random);
            text += line_pieces[random.bounded(4)];
        }
        const QString wrong = disagreement(text);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral("\nin:\n") + QString::fromLatin1(text)));
    }
}

// The times of the time edits, as QSettings writes them, pass; and Qt reads
// them back as those times.
void TestIniCheck::timesAsWrittenPass()
{
    for (const QTime &time : {QTime(0, 0), QTime(12, 34), QTime(23, 59, 59, 999), QTime(7, 0, 1), QTime()}) {
        const QByteArray value = written_time(time);
        QVERIFY2(value.startsWith("@Variant("), value.constData());
        const QStringList elements = inicheck::unescaped_value(value);
        QCOMPARE(elements.size(), 1);
        QVERIFY2(inicheck::is_time_variant(elements.first()), value.constData());
        QVERIFY2(inicheck::ini_text_safe("[General]\nt=" + value + "\n"), value.constData());
        QCOMPARE(disagreement("[General]\nt=" + value + "\n"), QString());
    }
}

void TestIniCheck::dataStreamValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    // A list that claims 0x74747474 items: Qt would try to allocate them.
    QTest::newRow("absurd list") << QByteArray("[General]\nk=@Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("absurd list, no section") << QByteArray("k=@Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("in another section") << QByteArray("[General]\na=1\n[Other]\nk=@Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("hex escaped @") << QByteArray("k=\\x40Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("octal escaped @") << QByteArray("k=\\100Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("quoted") << QByteArray("k=\"@Variant(\\0\\0\\0\\ttttt)\"\n");
    QTest::newRow("second element of a list") << QByteArray("k=a, @Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("after a continued line") << QByteArray("a=1\\\nk=x\nb=@Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("blanks around") << QByteArray("k =   @Variant(\\0\\0\\0\\ttttt)  \t\n");
    QTest::newRow("CR line ends") << QByteArray("[General]\rk=@Variant(\\0\\0\\0\\ttttt)\r");
    QTest::newRow("date and time") << QByteArray("k=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n");
    QTest::newRow("a number") << QByteArray("k=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    QTest::newRow("a time cut short") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\0\\0\\0)\n");
    QTest::newRow("a time with a byte more") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\0\\0\\0\\0\\0)\n");
    QTest::newRow("a time past midnight") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\x5\\x26\\x5c\\0)\n");
    QTest::newRow("a time with a wide character") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\0\\0\\x100\\0)\n");
}

void TestIniCheck::dataStreamValuesAreRefused()
{
    QFETCH(QByteArray, text);
    QVERIFY(!inicheck::ini_text_safe(text));
    QVERIFY(!inicheck::ini_file_safe(write_file(text)));
}

// Random bytes and damaged settings texts: whatever the check lets through,
// QSettings reads without harm.
void TestIniCheck::damagedTextsNeverCrashTheReader()
{
    QByteArray sample = "[General]\ncontrol_version=12.01.0305\ncomboBox_device_name=VEK2-232\n";
    for (int i = 0; i < 40; ++i)
        sample += "timeEdit_hh_" + QByteArray::number(i) + "=" + written_time(QTime(i % 24, i)) + "\n"
                  + "lineEdit_" + QByteArray::number(i) + "=\"a, b\"\n" + "checkBox_" + QByteArray::number(i)
                  + "=true\n";
    const char *const poison[] = {"@Variant(", "@DateTime(", "\\x40", "\\100", "\"", ",", "\\0", "\\t", "\\",
                                  "\n", ";", "=", "@", ")", "\\xff", "tttt"};
    QRandomGenerator random(99);
    int refused = 0, read = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray text;
        if (round % 4 == 0) {
            text.resize(random.bounded(1, 400));
            for (char &c : text)
                c = char(random.bounded(256));
        } else {
            text = sample;
            for (int m = random.bounded(1, 6); m > 0; --m) {
                const int at = random.bounded(text.size());
                switch (random.bounded(3)) {
                case 0:
                    text.insert(at, poison[random.bounded(int(sizeof poison / sizeof poison[0]))]);
                    break;
                case 1:
                    text[at] = char(random.bounded(256));
                    break;
                default:
                    text.remove(at, random.bounded(1, 20));
                    break;
                }
            }
        }
        const QString path = write_file(text);
        if (!inicheck::ini_file_safe(path)) {
            ++refused;
            continue;
        }
        QSettings qt(path, QSettings::IniFormat);
        for (const QString &key : qt.allKeys())
            qt.value(key);
        ++read;
    }
    // Both sides were exercised.
    QVERIFY2(refused > 20 && read > 100, qPrintable(QStringLiteral("%1 refused, %2 read").arg(refused).arg(read)));
}

VEK_TEST_MAIN(TestIniCheck)
#include "tst_inicheck.moc"
