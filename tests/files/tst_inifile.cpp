// The reader of INI files from outside: it gives every file the keys and
// values that Qt's own reader gives it (byte-order-mark files, non-ASCII text,
// escaped keys, sections and lists among them), decodes a time exactly as Qt
// does, and refuses every other value that Qt would hand to QDataStream,
// however it is hidden, without losing the file's other values.
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <ctime>
#include <limits>

#include "files/inifile.h"
#include "support/testsupport.h"

using inifile::IniFile;

namespace {

int g_file_number = 0;

// A file name never used before: QSettings keeps the files it has read in a
// cache by path that trusts size and time stamp, which a quick rewrite can
// leave unchanged.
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

const QByteArray kBom = "\xEF\xBB\xBF";

QString show(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// A key as QSettings::value() looks it up: without leading, trailing and
// doubled slashes. Keys that it would change cannot be looked up at all.
bool qt_can_look_up(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
           && !key.contains(QLatin1String("//"));
}

// Whether Qt made a time of the value, alone or in a list.
bool holds_time(const QVariant &value)
{
    if (value.userType() == QMetaType::QTime)
        return true;
    if (value.userType() == QMetaType::QVariantList)
        for (const QVariant &element : value.toList())
            if (element.userType() == QMetaType::QTime)
                return true;
    return false;
}

// Compares the reader's keys and values with what QSettings reads from the
// same text; empty when both agree. The text must hold nothing that would
// make Qt abort: no "@Variant(" but that of a time. A time that text follows
// is refused by the reader; Qt reads the time and drops the text.
QString disagreement(const QByteArray &text, const IniFile &mine)
{
    QSettings qt(write_file(text), QSettings::IniFormat);
    const QStringList qt_keys = qt.allKeys(); // parses every section, in Qt's order
    QStringList keys = mine.keys() + mine.refused();
    keys.sort();
    if (qt_keys != keys)
        return QStringLiteral("keys: Qt ") + qt_keys.join(QLatin1Char(' ')) + QStringLiteral(" / reader ")
               + keys.join(QLatin1Char(' '));
    for (const QString &key : qt_keys) {
        if (!qt_can_look_up(key))
            continue;
        const QVariant theirs = qt.value(key);
        const QVariant ours = mine.value(key);
        if (mine.refused().contains(key) ? !holds_time(theirs)
                                         : theirs.userType() != ours.userType() || theirs != ours)
            return key + QStringLiteral(": Qt ") + show(theirs) + QStringLiteral(" / reader ") + show(ours);
    }
    return QString();
}

// Both readings of the text, from memory and from a file, agree with Qt.
QString disagreement(const QByteArray &text)
{
    const IniFile mine = IniFile::from_text(text);
    const IniFile from_file(write_file(text));
    if (from_file.state() != IniFile::Read || from_file.keys() != mine.keys()
        || from_file.refused() != mine.refused())
        return QStringLiteral("the file reads otherwise than its text");
    return disagreement(text, mine);
}

QString shown_text(const QByteArray &text)
{
    return QString::fromLatin1(text.toPercentEncoding(" =[]\"\\,;@()#%\t"));
}

// The pieces of generated values: plain text, blanks, quotes, commas, the
// escapes of every kind, line continuations, the harmless "@" forms, a time,
// and UTF-8: whole characters, broken ones and byte-order marks.
const char *const kPieces[] = {
    "a", "Zz", "0", "7", " ", "\t", "  ", "\"", "\"", ",", ",", "=", ";", "\\", "\\\\", "\\\"", "\\;", "\\,",
    "\\n", "\\t", "\\a", "\\?", "\\'", "\\q", "\\z", "\\x", "\\x4", "\\x40", "\\x56", "\\x0041", "\\x1F600",
    "\\xfg", "\\0", "\\7", "\\101", "\\08", "\\777777", "\\ ", "\\\n", "\\\r\n", "@", "@@", "(", ")",
    "@Rect(1 2 3 4)", "@Size(5 6)", "@Point(7 8)", "@Rect(1 2)", "@Rect(-1 +2 x 4)", "@ByteArray(",
    "@ByteArray(ab)", "@String(x y)", "@Invalid()", "@Invalid( )", "@Foo(1)", "@Variant(\\0\\0\\0\\xf\\0\\0\\0\\0)",
    "\xc3\xa9", "\xd0\x9f\xd1\x80", "\xe2\x82", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xff", "\xEF\xBB\xBF",
    "\xEF\xBB\xBF", "\xEF\xBB", "[", "]", "%41", "#",
};

// The pieces of generated keys: escapes of characters and of "/", and bytes
// that are no ASCII.
const char *const kKeyPieces[] = {"k", "K", "a b", "%41", "%U0041", "%U00e9", "%", "%4", "%zz", "%U00",
                                  "%2F", "%5C", "\\", "\xe9", "\xc3\xa9", "_"};

template <int N> const char *pick(QRandomGenerator &random, const char *const (&pieces)[N])
{
    return pieces[random.bounded(N)];
}

QByteArray generated_value(QRandomGenerator &random)
{
    QByteArray value;
    for (int i = random.bounded(1, 9); i > 0; --i)
        value += pick(random, kPieces);
    return value;
}

QByteArray generated_key(QRandomGenerator &random, int n)
{
    QByteArray key;
    for (int i = random.bounded(0, 3); i > 0; --i)
        key += pick(random, kKeyPieces);
    return key + "k" + QByteArray::number(n);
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

// The milliseconds of a time in the escaped form QSettings writes.
QByteArray time_of(quint32 msecs)
{
    QByteArray value = "@Variant(\\0\\0\\0\\xf";
    for (int shift = 24; shift >= 0; shift -= 8)
        value += "\\x" + QByteArray::number((msecs >> shift) & 0xff, 16);
    return value + ")";
}

// A list of 0x74747474 items: Qt tries to allocate them and aborts.
const QByteArray kAbsurdList = "@Variant(\\0\\0\\0\\ttttt)";

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readsValuesAsQtDoes();
    void readsLinesAsQtDoes();
    void timesReadAsQtReadsThem_data();
    void timesReadAsQtReadsThem();
    void dataStreamValuesAreRefused_data();
    void dataStreamValuesAreRefused();
    void damagedTextsReadAsQtReadsThem();
    void filesThatCannotBeRead();
    void headersWithoutCloseReadAsQtReadsThem_data();
    void headersWithoutCloseReadAsQtReadsThem();
    void headersWithoutCloseCostNoMoreThanClosedOnes();
};

// Every generated value, alone on its line under an escaped key, reads the
// same in both; a third of the files begin with a byte-order mark.
void TestIniFile::readsValuesAsQtDoes()
{
    QRandomGenerator random(20261218);
    int bom_files = 0;
    for (int file = 0; file < 600; ++file) {
        QByteArray text = file % 3 == 0 ? kBom + "[General]\n" : QByteArray("[General]\n");
        bom_files += file % 3 == 0;
        for (int n = 0; n < 20; ++n)
            text += generated_key(random, n) + "=" + generated_value(random) + "\n";
        const QString wrong = disagreement(text);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral("\nin: ") + shown_text(text)));
    }
    QCOMPARE(bom_files, 200);
}

// Whole texts: quotes and backslashes that run over line ends, comments, lines
// without "=", sections of every spelling, lines that begin with blanks, a
// byte-order mark before the first line, and a key given twice.
void TestIniFile::readsLinesAsQtDoes()
{
    const char *const line_pieces[] = {"\n", "\r\n", "\r", "\n\n", ";c\n", "  ", "x\n", "[s]\n", "[S]\n",
                                       "[General]\n", "[general]\n", "[%general]\n", "[%General]\n",
                                       "[ a%20b ]\n", "[x\\y]\n", "[]\n", "[t\n", "[u]x=1\n", "k0=dup\n"};
    QRandomGenerator random(4711);
    for (int file = 0; file < 800; ++file) {
        QByteArray text = file % 4 == 0 ? kBom : QByteArray();
        const int lines = random.bounded(1, 12);
        for (int n = 0; n < lines; ++n) {
            if (random.bounded(3) == 0)
                text += pick(random, line_pieces);
            text += generated_key(random, n) + (random.bounded(4) == 0 ? " = " : "=") + generated_value(random);
            text += line_pieces[random.bounded(4)];
        }
        const QString wrong = disagreement(text);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral("\nin: ") + shown_text(text)));
    }
}

void TestIniFile::timesReadAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("value");
    for (const QTime &time : {QTime(0, 0), QTime(12, 34), QTime(23, 59, 59, 999), QTime(7, 0, 1), QTime()})
        QTest::newRow(qPrintable(QStringLiteral("written ") + time.toString(QStringLiteral("HH:mm:ss.zzz"))))
            << written_time(time);
    // Qt gives an invalid time for these; the loader leaves its field alone.
    QTest::newRow("24:00") << time_of(86400000);
    QTest::newRow("largest") << time_of(0x7fffffff);
    QTest::newRow("negative") << time_of(0x80000000);
    QTest::newRow("one below null") << time_of(0xfffffffe);
    // Qt reads a wide character as "?", here a byte of the milliseconds.
    QTest::newRow("wide character") << QByteArray("@Variant(\\0\\0\\0\\xf\\0\\0\\x100\\0)");
    QTest::newRow("in a list") << "a, " + time_of(3600000) + ", @@b";
    QTest::newRow("quoted") << "\"" + time_of(60000) + "\"";
    QTest::newRow("after a byte-order mark") << kBom + time_of(60000);
    QRandomGenerator random(15);
    for (int i = 0; i < 40; ++i)
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(i))) << time_of(random.generate());
}

// Any four bytes of milliseconds make a time as Qt makes it; the other keys
// read as before.
void TestIniFile::timesReadAsQtReadsThem()
{
    QFETCH(QByteArray, value);
    for (const QByteArray &start : {QByteArray(), kBom}) {
        const QByteArray text = start + "[General]\na=1\nt=" + value + "\n";
        const IniFile mine = IniFile::from_text(text);
        QCOMPARE(mine.refused(), QStringList());
        QCOMPARE(mine.keys(), QStringList({QStringLiteral("a"), QStringLiteral("t")}));
        QCOMPARE(disagreement(text), QString());
    }
}

void TestIniFile::dataStreamValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text"); // with one refused value, of the key "k" but where said
    QTest::newRow("absurd list") << "[General]\nk=" + kAbsurdList + "\n";
    QTest::newRow("absurd list, no section") << "k=" + kAbsurdList + "\n";
    QTest::newRow("in another section") << "[General]\na=1\n[Other]\nk=" + kAbsurdList + "\n";
    QTest::newRow("hex escaped @") << QByteArray("k=\\x40Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("octal escaped @") << QByteArray("k=\\100Variant(\\0\\0\\0\\ttttt)\n");
    QTest::newRow("quoted") << "k=\"" + kAbsurdList + "\"\n";
    QTest::newRow("second element of a list") << "k=a, " + kAbsurdList + "\n";
    QTest::newRow("after a continued line") << "a=1\\\nk=x\nk=" + kAbsurdList + "\n";
    QTest::newRow("blanks around") << "k =   " + kAbsurdList + "  \t\n";
    QTest::newRow("CR line ends") << "[General]\rk=" + kAbsurdList + "\r";
    QTest::newRow("date and time") << QByteArray("k=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n");
    QTest::newRow("a number") << QByteArray("k=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    QTest::newRow("a time cut short") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\0\\0\\0)\n");
    QTest::newRow("a time with a byte more") << QByteArray("k=@Variant(\\0\\0\\0\\xf\\0\\0\\0\\0\\0)\n");
    QTest::newRow("a good value given again refused") << "k=1\nk=" + kAbsurdList + "\n";
    // Hidden by a byte-order mark: Qt reads the file as UTF-8 and drops a
    // mark at the start of each piece of a value.
    QTest::newRow("BOM before @") << kBom + "[General]\nk=" + kBom + kAbsurdList + "\n";
    QTest::newRow("BOM, quoted") << kBom + "[General]\nk=\"" + kBom + kAbsurdList + "\"\n";
    QTest::newRow("BOM after a dropped escape")
        << kBom + "[General]\nk=@\\z" + kBom + "Variant(\\0\\0\\0\\ttttt)\n";
    QTest::newRow("BOM after a hex escape")
        << kBom + "[General]\nk=@\\x56" + kBom + "ariant(\\0\\0\\0\\ttttt)\n";
    QTest::newRow("BOM, list element") << kBom + "[General]\nk=a," + kBom + kAbsurdList + "\n";
    QTest::newRow("BOM, polygon") << kBom + "[General]\nk=" + kBom + "@Variant(\\0\\0\\0Gtttt)\n";
    // The mark stays in the text of the first line: Qt's key begins with it.
    QTest::newRow("BOM, no section") << kBom + "k=" + kBom + kAbsurdList + "\n";
}

// The key is refused and counts as absent; every other key reads as Qt reads
// it (checked against Qt on the same text with the refused value made plain
// text).
void TestIniFile::dataStreamValuesAreRefused()
{
    QFETCH(QByteArray, text);
    const QByteArray others = "\n[General]\nb=\xc3\xa9t\xc3\xa9\nc=" + written_time(QTime(8, 15)) + "\n";
    const QByteArray whole = text + others;
    const IniFile mine = IniFile::from_text(whole);
    QString key = QStringLiteral("k");
    if (text.contains("[Other]"))
        key = QStringLiteral("Other/k");
    else if (text.startsWith(kBom) && !text.contains("[General]"))
        key = QString::fromLatin1(kBom) + key;
    QCOMPARE(mine.refused(), QStringList{key});
    QVERIFY(!mine.contains(key));
    QVERIFY(!mine.value(key).isValid());
    QVERIFY(!mine.keys().contains(key));
    QVERIFY(mine.contains(QStringLiteral("b")));

    QByteArray plain = text;
    plain.replace("ariant(", "xriant(").replace("ateTime(", "xteTime(");
    const IniFile without = IniFile::from_text(plain + others);
    QCOMPARE(without.refused(), QStringList());
    QCOMPARE(disagreement(plain + others), QString());
    for (const QString &other : mine.keys())
        QCOMPARE(show(mine.value(other)), show(without.value(other)));

    const IniFile from_file(write_file(whole));
    QCOMPARE(from_file.state(), IniFile::Read);
    QCOMPARE(from_file.refused(), QStringList{key});
    QCOMPARE(from_file.keys(), mine.keys());
}

// Random bytes and damaged settings texts, with and without a byte-order
// mark: whatever the reader does not refuse, Qt reads without harm, and with
// the same keys and values.
void TestIniFile::damagedTextsReadAsQtReadsThem()
{
    QByteArray sample = "[General]\ncontrol_version=12.01.0305\ncomboBox_device_name=VEK2-232\n";
    for (int i = 0; i < 40; ++i)
        sample += "timeEdit_hh_" + QByteArray::number(i) + "=" + written_time(QTime(i % 24, i)) + "\n"
                  + "lineEdit_" + QByteArray::number(i) + "=\"a, b\"\n" + "checkBox_" + QByteArray::number(i)
                  + "=true\n";
    const char *const poison[] = {"@Variant(", "@DateTime(", "\\x40", "\\100", "\"", ",", "\\0", "\\t", "\\",
                                  "\n", ";", "=", "@", ")", "\\xff", "tttt", "\xEF\xBB\xBF", "\xEF\xBB\xBF@",
                                  "\\z\xEF\xBB\xBF", "\\x56\xEF\xBB\xBF", ",\xEF\xBB\xBF", "\xd0\x9f"};
    QRandomGenerator random(99);
    int refused = 0, read = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray text;
        if (round % 4 == 0) {
            text.resize(random.bounded(1, 400));
            for (char &c : text)
                c = char(random.bounded(256));
        } else {
            text = round % 2 ? kBom + sample : sample;
            for (int m = random.bounded(1, 6); m > 0; --m) {
                const int at = random.bounded(text.size());
                switch (random.bounded(3)) {
                case 0:
                    text.insert(at, pick(random, poison));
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
        const IniFile mine = IniFile::from_text(text);
        if (!mine.refused().isEmpty()) {
            ++refused;
            continue;
        }
        const QString wrong = disagreement(text, mine);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral("\nin: ") + shown_text(text)));
        ++read;
    }
    // Both sides were exercised.
    QVERIFY2(refused > 20 && read > 100, qPrintable(QStringLiteral("%1 refused, %2 read").arg(refused).arg(read)));
}

// A missing file, a folder and a file over the size limit hold no keys; only
// the missing one counts as not there.
void TestIniFile::filesThatCannotBeRead()
{
    const IniFile missing(QDir::current().absoluteFilePath(QStringLiteral("no-such.ini")));
    QCOMPARE(missing.state(), IniFile::Missing);
    QVERIFY(!missing.unreadable());

    QDir().mkdir(QStringLiteral("folder.ini"));
    const IniFile folder(QDir::current().absoluteFilePath(QStringLiteral("folder.ini")));
    QCOMPARE(folder.state(), IniFile::Unreadable);
    QVERIFY(folder.unreadable());

    const QString large = write_file("[General]\nk=1\n");
    {
        QFile f(large);
        QVERIFY(f.resize(inifile::kMaxFileSize + 1)); // sparse: nothing is written
    }
    const IniFile too_large(large);
    QCOMPARE(too_large.state(), IniFile::TooLarge);
    QVERIFY(too_large.unreadable());
    QCOMPARE(too_large.keys(), QStringList());

    const QString limit = write_file("[General]\nk=1\n");
    {
        QFile f(limit);
        QVERIFY(f.resize(inifile::kMaxFileSize));
    }
    const IniFile at_limit(limit);
    QCOMPARE(at_limit.state(), IniFile::Read);
    QCOMPARE(at_limit.value(QStringLiteral("k")).toString(), QStringLiteral("1"));
}

// A section header ends at its first "]" within the line; one found in a
// later line plays no part.
void TestIniFile::headersWithoutCloseReadAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no close at all") << QByteArray("[abc\nk=1\n[d]\nm=2\n");
    QTest::newRow("close in the next line") << QByteArray("[a\n]\nk=1\n[b\nx]=2\n");
    QTest::newRow("two closes") << QByteArray("[x]y]\nk=1\n");
    QTest::newRow("close after a quote over a line end") << QByteArray("[a\"b\nc]\"\nk=1\n");
    QTest::newRow("close after a continued line") << QByteArray("[a\\\nb]\nk=1\n");
    QTest::newRow("close after a comment") << QByteArray("[a;]\nk=1\n");
    QTest::newRow("empty names") << QByteArray("[\n[\nk=1\n[]\nm=2\n[");
    QTest::newRow("byte-order mark") << kBom + "[s\nk=1\n[s]\nm=2\n";
}

void TestIniFile::headersWithoutCloseReadAsQtReadsThem()
{
    QFETCH(QByteArray, text);
    const QString wrong = disagreement(text);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

namespace {

// The processor time this thread has spent, in nanoseconds: unlike the time
// on the clock, it does not grow while the machine runs other work.
qint64 thread_cpu_ns()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The least processor time of a few readings of `text`.
qint64 reading_cost(const QByteArray &text)
{
    qint64 least = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        const qint64 start = thread_cpu_ns();
        const IniFile file = IniFile::from_text(text);
        least = std::min(least, thread_cpu_ns() - start);
        if (file.keys().size() != 1)
            qFatal("the file was not read");
    }
    return least;
}

} // namespace

// A header without its "]" is read in the time of one with it: the reader
// does not look for the "]" in the lines that follow. A file of such lines
// took time by the square of its size (16 s for 400 KB), while the same number
// of closed headers took milliseconds; the limit leaves room for any noise of
// a busy machine while that square stays far out of it.
void TestIniFile::headersWithoutCloseCostNoMoreThanClosedOnes()
{
    const int lines = 50000;
    QByteArray closed, open;
    for (int i = 0; i < lines; ++i) {
        closed += "[a]\n";
        open += "[aa\n";
    }
    closed += "k=1\n";
    open += "k=1\n";
    QCOMPARE(open.size(), closed.size());
    const qint64 closed_cost = std::max<qint64>(reading_cost(closed), 1000000);
    const qint64 open_cost = reading_cost(open);
    QVERIFY2(open_cost < 10 * closed_cost,
             qPrintable(QStringLiteral("%1 ms for unclosed headers, %2 ms for closed ones")
                            .arg(open_cost / 1e6)
                            .arg(closed_cost / 1e6)));
}

VEK_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
