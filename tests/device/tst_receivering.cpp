// The receive ring: storing, wrapping, searching and copying, and the restart
// banner watcher.
#include <cstring>

#include "device/receivering.h"
#include "support/testsupport.h"

// Feeds bytes one at a time into a ring of 4096 slots and gets them back by search and by copy.
// Positions are slot indices that wrap to 0, so a test notes the write index before feeding and
// passes it as the start of the later search or copy. A copy that yields bytes moves the answer
// start up to the write index. The banner watcher keeps its own matching state and needs no ring.
class TestReceiveRing : public QObject
{
    Q_OBJECT

private:
    static void feed(ReceiveRing &ring, const QByteArray &bytes)
    {
        for (const char c : bytes)
            ring.store(c);
    }

private slots:
    void nulBytesAreDropped()
    {
        ReceiveRing ring;
        // The explicit size keeps the QByteArray from ending at the first NUL: six bytes go in,
        // four are stored.
        feed(ring, QByteArray("O\0K\r\0\n", 6));
        QCOMPARE(ring.write_index(), 4);
        char out[10];
        QCOMPARE(ring.read_new_bytes(out, 9, 0, true), qint64(4));
        QCOMPARE(QByteArray(out), QByteArray("OK\r\n"));
        QCOMPARE(ring.at(4), '\0'); // the newest byte is followed by NUL
    }

    void wrapKeepsPatternAndOrder()
    {
        ReceiveRing ring;
        feed(ring, QByteArray(4094, 'x'));
        const int start = ring.write_index();
        feed(ring, "OK\r\nabc");
        // O and K fill slots 4094 and 4095, CR and LF slots 0 and 1, abc slots 2 to 4, so the
        // write index is 4101 - 4096 = 5.
        QCOMPARE(ring.write_index(), (4094 + 7) % 4096);
        int end = -1;
        QCOMPARE(ring.find("ok\r\n", &end, start, ring.write_index(), true), 0);
        QCOMPARE(end, 2); // just past the LF, which landed at index 1
        QCOMPARE(ring.find("c", &end, start, ring.write_index(), false), 0);
        char out[20];
        QCOMPARE(ring.read_new_bytes(out, 19, start, true), qint64(7));
        QCOMPARE(QByteArray(out), QByteArray("OK\r\nabc"));
        QCOMPARE(ring.answer_start(), ring.write_index());

        // A match that ends at the last slot gives the end index 0.
        ReceiveRing edge;
        feed(edge, QByteArray(4094, 'y'));
        feed(edge, "OKz");
        // K sits in slot 4095, so the index past it wraps to 0. A failed search gives the end
        // index 0 as well; only the return value tells the two apart.
        QCOMPARE(edge.find("OK", &end, 4000, edge.write_index(), false), 0);
        QCOMPARE(end, 0);
    }

    void newestBytesAreKept()
    {
        ReceiveRing ring;
        QByteArray answer;
        for (int i = 0; i < 150; ++i)
            answer.append(char('A' + i % 26));
        feed(ring, answer);
        char out[101];
        // The last 100 of the 150 bytes are copied, but the answer start moves past all 150, so
        // the 50 older ones count as read.
        QCOMPARE(ring.read_new_bytes(out, 100, 0, true), qint64(100));
        QCOMPARE(QByteArray(out), answer.right(100));
        QCOMPARE(ring.answer_start(), 150);

        // Nothing new: nothing copied, buffer and answer start untouched.
        std::strcpy(out, "keep");
        // With false the copy starts at the answer start, not at the index given: from 0 it would
        // copy 100 bytes again.
        QCOMPARE(ring.read_new_bytes(out, 100, 0, false), qint64(0));
        QCOMPARE(QByteArray(out), QByteArray("keep"));
        QCOMPARE(ring.answer_start(), 150);

        // Newest bytes across the wrap.
        ReceiveRing wrapped;
        feed(wrapped, QByteArray(4090, '-'));
        feed(wrapped, "0123456789");
        // The digits 0 to 5 lie in slots 4090 to 4095 and 6 to 9 in slots 0 to 3, so the length
        // must be counted across the wrap: 4 - 4090 + 4096 = 10.
        QCOMPARE(wrapped.read_new_bytes(out, 4, 4090, true), qint64(4));
        QCOMPARE(QByteArray(out), QByteArray("6789"));
    }

    void search_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("result");
        QTest::newRow("upper matches lower") << QByteArray("OK\r\n") << QByteArray("ok\r\n") << true << 0;
        QTest::newRow("upper matches upper") << QByteArray("OK\r\n") << QByteArray("OK\r\n") << true << 0;
        QTest::newRow("lower never matches upper") << QByteArray("ok") << QByteArray("OK") << true << 1;
        QTest::newRow("no folding") << QByteArray("OK") << QByteArray("ok") << false << 1;
        // The third O fails against K and is taken as a new first O; K then fails against the
        // second O. The search never falls back to a shorter partial match, so this text gives no
        // hit.
        QTest::newRow("restart rule") << QByteArray("OOOK") << QByteArray("OOK") << false << 1;
        QTest::newRow("restart with same byte") << QByteArray("OOK") << QByteArray("OK") << false << 0;
        QTest::newRow("after noise") << QByteArray("\x7f#zzOK\r\n") << QByteArray("OK\r\n") << true << 0;
        QTest::newRow("incomplete") << QByteArray("OK\r") << QByteArray("OK\r\n") << true << 1;
    }

    void search()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, pattern);
        QFETCH(bool, fold);
        QFETCH(int, result);
        ReceiveRing ring;
        feed(ring, "junk");
        const int from = ring.write_index();
        feed(ring, received);
        int end = -1;
        QCOMPARE(ring.find(pattern.constData(), &end, from, ring.write_index(), fold), result);
        QCOMPARE(end, result == 0 ? ring.write_index() : 0); // every match here ends the text
        // An empty range finds nothing.
        QCOMPARE(ring.find(pattern.constData(), &end, from, from, fold), 1);
    }

    void banner_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("drops");
        QTest::newRow("banner") << QByteArray("\r\nSERVICE MODE:\r\n") << true;
        QTest::newRow("without colon") << QByteArray("xSERVICE MODE") << true;
        // Unlike the ring's search, the watcher does not try the failing byte again as a first
        // byte: the second S only resets it.
        QTest::newRow("after double S") << QByteArray("SSERVICE MODE:") << false;
        QTest::newRow("lower case") << QByteArray("service mode:") << false;
        QTest::newRow("broken") << QByteArray("SERVICE_MODE:") << false;
    }

    void banner()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, drops);
        BannerWatcher watcher;
        bool seen = false;
        // feed() stands left of the || so that it runs for every byte; the other way round the
        // watcher would get nothing more after its first hit.
        for (const char c : bytes)
            seen = watcher.feed(c) || seen;
        QCOMPARE(seen, drops);
    }
};

VEK_TEST_MAIN(TestReceiveRing)
#include "tst_receivering.moc"
