// The firmware upgrade through the boot loader: page framing and splitting,
// the loader's replies, the image checks, and whole upgrades against the
// simulated device and its loader (ready at once, restarting into the loader
// first, a page not acknowledged, no or a wrong reply, files that cannot be sent).
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstring>
#include <memory>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "dialogs/progress_bar_class.h"
#include "forms/ui_mainvek.h"
#include "service/firmwareframes.h"
#include "support/answertimeouts.h"
#include "support/firmwarebench.h"
#include "support/simgroup_bootloader.h"
#include "support/simgroup_clock.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

using firmware::BootReply;
using firmware::ImageProblem;

Q_DECLARE_METATYPE(firmware::BootReply)
Q_DECLARE_METATYPE(firmware::ImageProblem)

namespace {

// The file dialog stand-in: records what it was asked and answers `answer`.
QString g_dialog_answer;
QString g_dialog_start;
QString g_dialog_filter;
int g_dialog_calls = 0;
QString fake_dialog(bool, const QString &start, const QString &filter)
{
    ++g_dialog_calls;
    g_dialog_start = start;
    g_dialog_filter = filter;
    return g_dialog_answer;
}

// An image with every byte value, line breaks and NULs included.
QByteArray test_image(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 256) & 0xff);
    return image;
}

QString write_file(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::current().absoluteFilePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(bytes);
    return path;
}

QByteArray length_bytes(const QByteArray &frame)
{
    return frame.mid(7, 4);
}

bool is_frame(const QByteArray &command)
{
    return command.startsWith("$start$");
}

} // namespace

class TestFirmware : public QObject, public FirmwareBench
{
    Q_OBJECT

    // The state of the read button each time the device took a command.
    QList<bool> buttons_at_command;

    // Clicks the upgrade button and returns when the upgrade is over.
    void upgrade()
    {
        QPushButton *button = w->form()->pushButton_upgrade_the_software;
        QVERIFY(button->isEnabled());
        button->click();
    }

    // The commands that are not part of finding and logging in to the device.
    QList<QByteArray> loader_commands() const
    {
        QList<QByteArray> out;
        for (const QByteArray &c : device->commands()) {
            if (c.startsWith("at$boot") || is_frame(c))
                out << c;
        }
        return out;
    }

    void verify_idle_after(bool linked)
    {
        Ui_MainVEK *ui = w->form();
        QVERIFY(!w->progress_bar->isVisible());
        QCOMPARE(w->connected(), linked);
        QCOMPARE(ui->pushButton_upgrade_the_software->isEnabled(), linked);
        QCOMPARE(ui->pushButton_read_device->isEnabled(), linked);
        QVERIFY(!w->link->operation_running());
    }

private slots:
    void init()
    {
        w.reset();
        device.reset();
        buttons_at_command.clear();
        g_dialog_answer.clear();
        g_dialog_start.clear();
        g_dialog_filter.clear();
        g_dialog_calls = 0;
        set_up(fake_dialog);
        if (QTest::currentTestFailed())
            return;
        connect(device.get(), &SimulatedVek::commandReceived, this, [this](const QByteArray &) {
            buttons_at_command << w->form()->pushButton_read_device->isEnabled();
        });
    }

    void cleanup() { tear_down(); }

    // ---- framing and splitting ------------------------------------------

    void frames_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("lengthBytes");
        QTest::newRow("empty") << 0 << QByteArray("\x00\x00\x00\x00", 4);
        QTest::newRow("one byte") << 1 << QByteArray("\x00\x00\x00\x01", 4);
        QTest::newRow("476") << 476 << QByteArray("\x00\x04\x07\x06", 4);
        QTest::newRow("1000") << 1000 << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("full page") << 1024 << QByteArray("\x01\x00\x02\x04", 4);
    }

    void frames()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, lengthBytes);
        const QByteArray page = test_image(size);
        const QByteArray frame = firmware::page_frame(page);
        QCOMPARE(frame.size(), size + 17);
        QVERIFY(frame.startsWith("$start$"));
        QCOMPARE(length_bytes(frame), lengthBytes);
        QCOMPARE(frame.mid(11, size), page);
        QVERIFY(frame.endsWith("$end$\r"));
        // The loader's own reading of the frame gives the page back.
        QByteArray decoded;
        QVERIFY(decode_page_frame(frame, decoded));
        QCOMPARE(decoded, page);
    }

    void oversizedPageIsNotFramed()
    {
        QVERIFY(firmware::page_frame(test_image(1025)).isEmpty());
    }

    void pages_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("pageSizes");
        QTest::addColumn<int>("maximum");
        QTest::newRow("empty") << 0 << QList<int>{0} << 1;
        QTest::newRow("short") << 100 << QList<int>{100} << 1;
        QTest::newRow("one page") << 1024 << QList<int>{1024} << 1;
        QTest::newRow("1500") << 1500 << QList<int>{1024, 476} << 1;
        QTest::newRow("2048") << 2048 << QList<int>{1024, 1024} << 2;
        QTest::newRow("3073") << 3073 << QList<int>{1024, 1024, 1024, 1} << 3;
    }

    void pages()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, pageSizes);
        QFETCH(int, maximum);
        const QByteArray image = test_image(size);
        const QList<QByteArray> pages = firmware::split_pages(image);
        QList<int> sizes;
        QByteArray joined;
        for (const QByteArray &p : pages) {
            sizes << p.size();
            joined += p;
        }
        QCOMPARE(sizes, pageSizes);
        QCOMPARE(joined, image);
        QCOMPARE(firmware::progress_maximum(size), maximum);
    }

    void bootReplies_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<BootReply>("reply");
        QTest::newRow("ready") << QByteArray("vek2$boot ok\r\n") << BootReply::ready;
        QTest::newRow("restart") << QByteArray("\r\nvek2$prog ok\r\n") << BootReply::restarting;
        QTest::newRow("both") << QByteArray("vek2$prog ok\r\nvek2$boot ok\r\n") << BootReply::ready;
        QTest::newRow("upper case") << QByteArray("VEK2$BOOT OK\r\n") << BootReply::none;
        QTest::newRow("unterminated") << QByteArray("vek2$boot ok\r") << BootReply::none;
        QTest::newRow("error") << QByteArray("ERROR\r\n") << BootReply::none;
    }

    void bootReplies()
    {
        QFETCH(QByteArray, answer);
        QFETCH(BootReply, reply);
        char buffer[51] = {};
        memcpy(buffer, answer.constData(), size_t(qMin(answer.size(), 50)));
        QCOMPARE(firmware::boot_start_reply(buffer, int(sizeof buffer)), reply);
    }

    void imageChecks()
    {
        QByteArray image = "untouched";
        QCOMPARE(firmware::read_image(QString(), image), ImageProblem::unreadable);
        QVERIFY(image.isEmpty());
        QCOMPARE(firmware::read_image(QStringLiteral("no-such.bin"), image), ImageProblem::unreadable);
        QCOMPARE(firmware::read_image(QDir::currentPath(), image), ImageProblem::unreadable);
        QCOMPARE(firmware::read_image(write_file(QStringLiteral("empty.bin"), QByteArray()), image),
                 ImageProblem::empty);

        const QString big = write_file(QStringLiteral("big.bin"), QByteArray());
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(firmware::kMaxImageSize + 1));
        }
        QCOMPARE(firmware::read_image(big, image), ImageProblem::too_large);
        QVERIFY(image.isEmpty());
        QVERIFY(QFile(big).resize(firmware::kMaxImageSize));
        QCOMPARE(firmware::read_image(big, image), ImageProblem::none);
        QCOMPARE(image.size(), int(firmware::kMaxImageSize));
    }

    // ---- upgrades against the simulated device --------------------------

    void upgradeWithTheLoaderReady()
    {
        // The pauses keep their length in the restart and page time-out tests.
        // Halved, not less: the pause after "at$boot start" is also the time
        // the answer has to come in, and a loaded machine may stall for a while.
        w->link->set_pause_percent(50);
        loader->in_loader = true;
        const QByteArray image = test_image(1500);
        g_dialog_answer = write_file(QStringLiteral("vek.bin"), image);
        WarningCloser closer;
        device->clear_log();
        buttons_at_command.clear();
        upgrade();

        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(", ")));
        QCOMPARE(g_dialog_calls, 1);
        QCOMPARE(g_dialog_filter, QStringLiteral("vek002 (*.bin);;"));
        QCOMPARE(QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).value("fileNameProg").toString(),
                 g_dialog_answer);
        QCOMPARE(w->file_name_prog, g_dialog_answer);

        // The loader took the image whole, as a full page and a page of 476 bytes.
        QCOMPARE(loader->image(), image);
        QCOMPARE(loader->pages.size(), 2);
        QCOMPARE(loader->bad_frames, 0);
        const QList<QByteArray> sent = loader_commands();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(0), QByteArray("at$boot start"));
        QCOMPARE(length_bytes(sent.at(1)), QByteArray("\x01\x00\x02\x04", 4));
        QCOMPARE(length_bytes(sent.at(2)), QByteArray("\x00\x04\x07\x06", 4));
        QCOMPARE(sent.at(3), QByteArray("at$boot end"));
        QVERIFY(loader->ended);
        QVERIFY(!loader->in_loader);

        // The buttons stayed locked while the loader was talked to, and the
        // restarted device was found and linked again afterwards.
        QCOMPARE(device->commands().at(0), QByteArray("at$boot start"));
        QVERIFY(!buttons_at_command.mid(0, 4).contains(true));
        QVERIFY(device->commands().mid(4).contains("at$name device?"));
        verify_idle_after(true);
        QCOMPARE(w->com_scan_timer->interval(), 500);
        QCOMPARE(w->form()->lineEdit_software_name->text(), QStringLiteral("VEK2 v2.07"));
    }

    void upgradeRestartsIntoTheLoaderFirst()
    {
        // An upper-case acknowledgement counts as well.
        loader->ack = "VEK2$OK\r\n";
        const QByteArray image = test_image(2048);
        g_dialog_answer = write_file(QStringLiteral("vek.bin"), image);
        // The start path is the image last chosen, as file.ini remembers it.
        QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).setValue("fileNameProg", "old/vek.bin");
        WarningCloser closer;
        device->clear_log();
        buttons_at_command.clear();
        const qint64 clicked = device->log_clock();
        upgrade();

        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(", ")));
        QCOMPARE(g_dialog_start, QStringLiteral("old/vek.bin"));
        QCOMPARE(loader->restarts, 2); // into the loader, and out of it at the end
        QCOMPARE(loader->image(), image);
        const QList<QByteArray> sent = loader_commands();
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.at(0), QByteArray("at$boot start"));
        QCOMPARE(sent.at(1), QByteArray("at$boot start"));
        QCOMPARE(sent.at(4), QByteArray("at$boot end"));

        // The device was searched for again between the two starts, not before 8 s:
        // the second start follows the click after the answer pause (2 s), the
        // restart pause (8 s) and the pause after the search (1 s). (Measured
        // from the click: on a loaded machine the device may read the first
        // start late.)
        const QList<SimulatedVek::LogEntry> log = device->log();
        int first = -1;
        int second = -1;
        for (int i = 0; i < log.size(); ++i) {
            if (log.at(i).command == "at$boot start")
                (first < 0 ? first : second) = i;
        }
        QVERIFY2(log.at(second).msec - clicked >= 2000 + 8000 + 1000,
                 qPrintable(QString::number(log.at(second).msec - clicked)));
        bool probed = false;
        for (int i = first + 1; i < second; ++i)
            probed = probed || log.at(i).command == "at$pas=0839";
        QVERIFY(probed);
        // Locked for the whole upgrade, the restart's reconnect included.
        QVERIFY(!buttons_at_command.mid(0, second + 3).contains(true));
        verify_idle_after(true);
    }

    void pageNotAcknowledged_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("no answer") << true;
        QTest::newRow("bad frame reply") << false;
    }

    void pageNotAcknowledged()
    {
        RealAnswerTimeouts real(*w);
        QFETCH(bool, silent);
        loader->in_loader = true;
        (silent ? loader->silent_page : loader->bad_page) = 0;
        g_dialog_answer = write_file(QStringLiteral("vek.bin"), test_image(3000));
        WarningCloser closer;
        device->clear_log();
        QElapsedTimer clock;
        clock.start();
        upgrade();

        QCOMPARE(closer.texts, QStringList{QStringLiteral("Device no answer")});
        QVERIFY(clock.elapsed() >= 2000 + 1000 + 10000);
        // Nothing more went to the loader: no later page, no end.
        QCOMPARE(loader_commands().size(), 2);
        QVERIFY(is_frame(loader_commands().at(1)));
        QVERIFY(!loader->ended);
        QVERIFY(loader->pages.isEmpty());
        verify_idle_after(true);
    }

    void noLoaderReply_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silence") << true;
        QTest::newRow("error line") << false;
    }

    void noLoaderReply()
    {
        QFETCH(bool, silent);
        w->link->set_pause_percent(50);
        if (silent)
            device->set_silent(true);
        else
            device->handler = [](const QByteArray &c) {
                return c == "at$boot start" ? QByteArray("ERROR\r\n") : QByteArray();
            };
        g_dialog_answer = write_file(QStringLiteral("vek.bin"), test_image(10));
        WarningCloser closer;
        device->clear_log();
        upgrade();

        QCOMPARE(closer.texts, QStringList{QStringLiteral("Device no answer")});
        QCOMPARE(loader_commands(), QList<QByteArray>{"at$boot start"});
        QCOMPARE(loader->restarts, 0);
        verify_idle_after(true);
    }

    void imagesThatCannotBeSent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << 0 << QStringLiteral("Error open file");
        QTest::newRow("empty") << 1 << QStringLiteral("The firmware file is empty");
        QTest::newRow("too large") << 2 << QStringLiteral("The firmware file is too large");
    }

    void imagesThatCannotBeSent()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        loader->in_loader = true;
        if (kind == 0) {
            g_dialog_answer = QDir::current().absoluteFilePath(QStringLiteral("gone.bin"));
        } else {
            g_dialog_answer = write_file(QStringLiteral("vek.bin"), QByteArray());
            if (kind == 2)
                QVERIFY(QFile(g_dialog_answer).resize(firmware::kMaxImageSize + 1));
        }
        WarningCloser closer;
        device->clear_log();
        upgrade();

        QCOMPARE(closer.texts, QStringList{message});
        // Refused before the device was handed to its loader.
        QVERIFY(device->commands().isEmpty());
        verify_idle_after(true);
        // The choice is remembered all the same.
        QCOMPARE(QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).value("fileNameProg").toString(),
                 g_dialog_answer);
    }

    void cancelledDialogDoesNothing()
    {
        w->file_name_prog = QStringLiteral("kept.bin");
        WarningCloser closer;
        device->clear_log();
        upgrade();
        QCOMPARE(g_dialog_calls, 1);
        QVERIFY(closer.texts.isEmpty());
        QVERIFY(device->commands().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("file.ini")));
        QCOMPARE(w->file_name_prog, QStringLiteral("kept.bin"));
        verify_idle_after(true);
    }

    void showBootFileOnlyChooses()
    {
        g_dialog_answer = QStringLiteral("/images/new.bin");
        w->file_name_prog = QStringLiteral("old.bin");
        w->on_pushButton_show_bootfile_clicked();
        QVERIFY(g_dialog_start.isEmpty());
        QCOMPARE(w->file_name_prog, QStringLiteral("/images/new.bin"));
        QVERIFY(!QFile::exists(QStringLiteral("file.ini")));
        g_dialog_answer.clear();
        w->on_pushButton_show_bootfile_clicked();
        QCOMPARE(w->file_name_prog, QStringLiteral("/images/new.bin"));
        QVERIFY(device->commands().isEmpty());
    }
};

VEK_TEST_MAIN(TestFirmware)
#include "tst_firmware.moc"
