// Only answers that arrive after their command count: the link engine's waits
// and copies never take bytes that were in the receive ring before the command
// went out, however often the ring has wrapped, and each wake of a wait looks
// only at the bytes that are new while still finding a pattern that straddles
// old and new bytes.
#include <QSignalSpy>

#include <cstring>
#include <memory>

#include "device/devicelink.h"
#include "device/receivering.h"
#include "support/fakeportlister.h"
#include "support/linkeddevice.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

class TestFreshAnswers : public QObject, LinkToDevice
{
    Q_OBJECT

    // Ordinary "OK" answers until the ring has wrapped at least once: every
    // index of the ring then holds old answer bytes.
    void fill_ring()
    {
        const qint64 before = link->ring().position();
        while (link->ring().position() < before + 2 * ReceiveRing::Size) {
            device->send_raw(QByteArray("OK\r\n").repeated(200));
            link->delay(20);
        }
    }

private slots:
    void init() { set_up(); }

    void cleanup() { tear_down(); }

    // A search continued after every possible split of the received bytes
    // gives what one search over all of them gives, also across the wrap.
    void continuedSearchMatchesWholeSearch_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("found"); // 0 found, 1 not
        QTest::newRow("plain") << QByteArray("xx\r\nOK\r\nyy") << QByteArray("OK\r\n") << true << 0;
        QTest::newRow("folded") << QByteArray("xx\r\nOK\r\n") << QByteArray("ok\r\n") << true << 0;
        QTest::newRow("not folded") << QByteArray("xx\r\nOK\r\n") << QByteArray("ok\r\n") << false << 1;
        QTest::newRow("lower-case received") << QByteArray("ok\r\n") << QByteArray("OK") << true << 1;
        QTest::newRow("restart on same byte") << QByteArray("OOOK") << QByteArray("OOK") << false << 1;
        QTest::newRow("restart finds later") << QByteArray("OOOK OOK") << QByteArray("OOK") << false << 0;
        QTest::newRow("partial then full") << QByteArray("^SISW: 0,^SISW: 0, 1\r") << QByteArray("^SISW: 0, 1\r")
                                           << false << 0;
        QTest::newRow("missing") << QByteArray("ERRO\r\nERRO") << QByteArray("ERROR\r") << false << 1;
    }

    void continuedSearchMatchesWholeSearch()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, pattern);
        QFETCH(bool, fold);
        QFETCH(int, found);
        // The text lands across the ring's end.
        for (int lead : {0, ReceiveRing::Size - 5}) {
            ReceiveRing whole;
            for (int i = 0; i < lead; ++i)
                whole.store('x');
            const int from = whole.write_index();
            for (char c : text)
                whole.store(c);
            int whole_end = -1;
            QCOMPARE(whole.find(pattern.constData(), &whole_end, from, whole.write_index(), fold), found);

            for (int split = 0; split <= text.size(); ++split) {
                ReceiveRing ring;
                for (int i = 0; i < lead; ++i)
                    ring.store('x');
                ReceiveRing::Search search = ReceiveRing::start_search(pattern.constData(), ring.position(), fold);
                for (int i = 0; i < split; ++i)
                    ring.store(text.at(i));
                int end = -1;
                int result = ring.resume(search, &end);
                if (result != 0) {
                    // What has been looked at is not looked at again.
                    QCOMPARE(search.next, ring.position());
                    for (int i = split; i < text.size(); ++i)
                        ring.store(text.at(i));
                    result = ring.resume(search, &end);
                }
                QVERIFY2(result == found, qPrintable(QStringLiteral("split %1, lead %2").arg(split).arg(lead)));
                QCOMPARE(end, whole_end);
            }
        }
    }

    void positionsOutliveTheWrapAndTheReset()
    {
        ReceiveRing ring;
        for (int i = 0; i < ReceiveRing::Size + 10; ++i)
            ring.store('a');
        QCOMPARE(ring.position(), qint64(ReceiveRing::Size + 10));
        QCOMPARE(ring.write_index(), 10);
        QCOMPARE(ring.oldest_position(), qint64(11));
        // An index is taken at or before the write index, never further
        // back than the ring reaches.
        QCOMPARE(ring.position_of(10), ring.position());
        QCOMPARE(ring.position_of(4), ring.position() - 6);
        QCOMPARE(ring.position_of(11), qint64(11));
        ring.reset();
        QCOMPARE(ring.write_index(), 0);
        QCOMPARE(ring.position(), qint64(2 * ReceiveRing::Size));
        QCOMPARE(ring.position_of(0), ring.position());
        // A search started before the reset sees only the new bytes.
        ReceiveRing::Search search = ReceiveRing::start_search("OK", 5, false);
        ring.store('O');
        ring.store('K');
        qint64 end_position = 0;
        QCOMPARE(ring.resume(search, nullptr, &end_position), 0);
        QCOMPARE(end_position, qint64(2 * ReceiveRing::Size + 2));
        // A copy from before the reset takes only what came after it.
        char out[10] = {};
        QCOMPARE(ring.copy_from_position(out, 9, 3), qint64(2));
        QCOMPARE(QByteArray(out), QByteArray("OK"));
        QCOMPARE(ring.copy_from_position(out, 9, ring.position()), qint64(0));
    }

    // The module's answer is looked for behind the echo of each send, in bytes
    // that came after it: old "OK" answers all over the ring confirm nothing.
    void radioModuleCommandAfterTheRingWrapped_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("echo");
        QTest::newRow("silent") << true << false;
        QTest::newRow("refusing") << false << false;
        QTest::newRow("refusing with echo") << false << true;
    }

    void radioModuleCommandAfterTheRingWrapped()
    {
        QFETCH(bool, silent);
        QFETCH(bool, echo);
        link->set_expect_service_mode(true);
        fill_ring();
        device->set_echo(echo);
        device->set_silent(silent);
        device->set_refuse(!silent);
        device->clear_log();
        QSignalSpy warnings(link.get(), &DeviceLink::warningRequested);
        bool failed = false;
        // The echo of this command holds "OK\r" itself: only the answer behind
        // the echo may count.
        const char command[] = "at^sics=0,user,OK\r\n";
        // An answer comes within milliseconds; silence runs into the time-out.
        const bool answered = link->send_expect_ok(command, &failed, silent ? 300 : 5000, 3);
        QVERIFY(failed);
        QCOMPARE(answered, !silent);
        QCOMPARE(device->commands().size(), silent ? 1 : 3);
        QCOMPARE(warnings.count(), silent ? 1 : 0);
        if (silent)
            QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Error answer"));
    }

    // A start index that lies ahead of the newest byte (the answer behind an
    // echo that has not come yet) waits for new bytes; it does not wrap round
    // into the old ones.
    void startAheadOfTheNewestByteWaits()
    {
        link->set_expect_service_mode(true);
        fill_ring();
        device->set_silent(true);
        const int w = link->ring_write_index();
        link->send_command("at^siso=0\r\n");
        int which = -1;
        QCOMPARE(link->wait_either_answer("OK\r", "ERROR\r", ReceiveRing::wrap(w + 11), 200, &which), 1);
        QCOMPARE(which, 0);
        QCOMPARE(link->wait_for("OK\r\n", ReceiveRing::wrap(w + 11), 200), 1);
    }

    // A wait or a copy from an index taken before an earlier command does not
    // reach back past the newest command.
    void bytesBeforeTheCommandDoNotCount()
    {
        const int w = link->ring_write_index();
        const qint64 before = link->ring().position();
        device->send_raw("OK\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(link->ring().position() >= before + 4, 30000);
        device->set_silent(true);
        char buffer[101];
        std::strcpy(buffer, "untouched");
        link->send_command("at$rev soft?\r");
        QCOMPARE(link->query(200, buffer, 100, w, "OK\r\n"), 1);
        QCOMPARE(QByteArray(buffer), QByteArray("untouched"));
        QVERIFY(!link->expect(100, "OK\r\n"));

        // The answer itself is found and copied whole.
        device->set_silent(false);
        link->send_command("at$rev hard?\r");
        QCOMPARE(link->query(5000, buffer, 100, w, "OK\r\n"), 0);
        QCOMPARE(QByteArray(buffer), QByteArray("Hardware: VEK2 rev.3\r\nOK\r\n"));
    }

    // An answer that trickles in byte by byte wakes the wait many times; the
    // pattern straddles every boundary and is still found, folded.
    void answerInSingleBytes()
    {
        device->set_split(200, 1);
        device->model = QStringLiteral("VEK3-485");
        char buffer[101] = {};
        const int w = link->ring_write_index();
        link->send_command("at$name device?\r");
        QCOMPARE(link->query(3000, buffer, 100, w, "ok\r\n"), 0);
        QCOMPARE(QByteArray(buffer), QByteArray("Vellantic Posarend-modem VEK3-485\r\nOK\r\n"));
    }
};

VEK_TEST_MAIN(TestFreshAnswers)
#include "tst_freshanswers.moc"
