// Names that are no regular file - a FIFO, a device, a socket - given as a
// settings file, the phone book export, the log file, a firmware image, or
// standing in the working folder as opr.ini, lang.ini or file.ini: each is
// refused with the message the program gives for a file it cannot read or
// write, before anything opens it, and nothing waits on it. (A FIFO that is
// opened waits for its other end for good.)
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/mainvek.h"
#include "app/operatorlist.h"
#include "forms/ui_mainvek.h"
#include "service/firmwareframes.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

QString work_path(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

enum class Kind { Fifo, Device, Socket };

// Makes a node of that kind at `path`. A device is a null device of its own
// where the test may make one, else a link to /dev/null.
bool make_node(Kind kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case Kind::Device:
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
               || QFile::link(QStringLiteral("/dev/null"), path);
    case Kind::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path)) {
            if (fd >= 0)
                close(fd);
            return false;
        }
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        close(fd); // the socket's name stays
        return bound;
    }
    }
    return false;
}

// Watches a node while an action runs. Every open of the node is seen. Should
// the action open a FIFO and wait there for its other end, the watch opens
// that end after a deadline that no refusal comes near, and keeps doing so,
// which frees the action, so that the test fails instead of waiting for good.
class NodeWatch
{
public:
    explicit NodeWatch(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        m_notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A link to /dev/null would watch the system's own: no opens are
        // counted then.
        if (!QFileInfo(path).isSymLink())
            m_watched = m_notify >= 0 && inotify_add_watch(m_notify, m_path.constData(), IN_OPEN) >= 0;
        m_thread = std::thread([this] { free_when_stuck(); });
    }
    ~NodeWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
        if (m_reader >= 0)
            close(m_reader);
        if (m_notify >= 0)
            close(m_notify);
    }
    NodeWatch(const NodeWatch &) = delete;
    NodeWatch &operator=(const NodeWatch &) = delete;

    // The node was opened (not for links to /dev/null, where this is false).
    bool opened()
    {
        if (!m_watched)
            return false;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(m_notify, buffer, sizeof(buffer))) > 0)
            for (char *at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(at)->len)
                if (reinterpret_cast<inotify_event *>(at)->mask & IN_OPEN)
                    m_opened = true;
        return m_opened;
    }
    // The action was stuck on the FIFO and had to be freed.
    bool freed() const { return m_freed; }

private:
    static constexpr auto kDeadline = std::chrono::seconds(30);

    void free_when_stuck()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, kDeadline, [this] { return m_done; }))
            return;
        m_freed = true;
        // A reader frees a writer that waits, and stays, so that nothing it
        // writes is refused; a writer that comes and goes frees a reader that
        // waits, which then reads the end of the file.
        m_reader = open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; })) {
            const int writer = open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                close(writer);
            char sink[4096];
            while (m_reader >= 0 && read(m_reader, sink, sizeof(sink)) > 0) {
            }
        }
    }

    QByteArray m_path;
    int m_notify = -1;
    bool m_watched = false;
    bool m_opened = false;
    int m_reader = -1;
    std::atomic<bool> m_freed{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// Declines every question that comes up while it lives, and counts them: a
// refused name asks nothing (and a question left open would hold the test).
class QuestionDecliner : public QObject
{
public:
    QuestionDecliner()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<warning_class *>(top);
                auto *pages = dialog ? dialog->findChild<QStackedWidget *>() : nullptr;
                if (dialog && dialog->isVisible() && pages && pages->currentIndex() == warning_class::page_question) {
                    ++questions;
                    ModalDriver::clickButton(dialog, QStringLiteral("pushButton_choice_cancel"));
                }
            }
        });
        m_timer.start(10);
    }
    int questions = 0;

private:
    QTimer m_timer;
};

const char *kind_name(Kind kind)
{
    switch (kind) {
    case Kind::Fifo:
        return "FIFO";
    case Kind::Device:
        return "device";
    case Kind::Socket:
        return "socket";
    }
    return "";
}

QString g_chosen; // what the file dialog stand-in answers
QString chosen_file(bool, const QString &, const QString &)
{
    return g_chosen;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSpecialFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusedWithTheirName_data();
    void refusedWithTheirName();
    void startUpWaitsOnNothing_data();
    void startUpWaitsOnNothing();

private:
    TempWorkDir *m_dir = nullptr;
    MainVEK *m_window = nullptr; // one for the uses: building one is the slow part
};

void TestSpecialFiles::initTestCase()
{
    // A FIFO freed by the watch loses its reader when the watch ends; a write
    // that comes later must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    m_window = new MainVEK;
}

void TestSpecialFiles::cleanupTestCase()
{
    delete m_window;
}

void TestSpecialFiles::init()
{
    m_dir = new TempWorkDir;
}

void TestSpecialFiles::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

// Each use of a file the engineer names, with the node in its place: the
// message of that use for a file it cannot read or write, nothing opened,
// nothing waited for, the node left as it was.
void TestSpecialFiles::refusedWithTheirName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("node");    // the name the node takes in the working folder
    QTest::addColumn<QString>("message"); // the message's text before the name; "" for none

    for (const Kind kind : {Kind::Fifo, Kind::Device, Kind::Socket}) {
        const QByteArray k = kind_name(kind);
        QTest::newRow(k + " opened as settings file") << kind << "open" << "node.vek" << "Could not read the file:";
        QTest::newRow(k + " saved over") << kind << "save" << "node.vek" << "Could not write the file:";
        QTest::newRow(k + " as the command file of a save")
            << kind << "save" << "node.vek2" << "Could not write the file:";
        QTest::newRow(k + " as phone book export") << kind << "export" << "node.txt" << "Could not write the file:";
        QTest::newRow(k + " as log file") << kind << "log" << "node.txt" << "Error open file";
        QTest::newRow(k + " as firmware image") << kind << "firmware" << "node.bin" << "";
        QTest::newRow(k + " as opr.ini, adding") << kind << "add operator" << "opr.ini" << "";
        QTest::newRow(k + " as file.ini, remembering") << kind << "remember" << "file.ini" << "";
    }
}

void TestSpecialFiles::refusedWithTheirName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, use);
    QFETCH(QString, node);
    QFETCH(QString, message);
    WarningCloser closer;
    QuestionDecliner decliner;
    MainVEK &w = *m_window;
    w.file_dialog = nullptr;
    prepare_as_started(w);
    const QString shown = w.form()->lineEdit_name_set_file->text();
    w.file_name_setting = work_path(QStringLiteral("current.vek"));

    const QString path = work_path(node);
    QVERIFY2(make_node(kind, path), "cannot make the node");
    // A save whose command file is the node names its settings file.
    const bool command_file = node.endsWith(QLatin1Char('2'));
    const QString target = command_file ? path.chopped(1) : path;
    {
        NodeWatch watch(path);
        if (use == "open") {
            w.open_settings_from(target);
        } else if (use == "save") {
            w.save_settings_to(target);
        } else if (use == "export") {
            w.export_phone_book_to(target);
        } else if (use == "log") {
            g_chosen = target;
            w.file_dialog = chosen_file;
            QVERIFY(!w.start_log_file());
            QVERIFY(!w.log_on);
        } else if (use == "firmware") {
            QByteArray image;
            QCOMPARE(firmware::read_image(target, image), firmware::ImageProblem::unreadable);
        } else if (use == "add operator") {
            QVERIFY(!w.reload_operator_list());
            QVERIFY(!append_operator_line(target, QStringLiteral("operator:Op;user:u;password:p;apn:a;")));
        } else if (use == "remember") {
            w.file_ini_paths(QStringLiteral("fileNameLog"), work_path(QStringLiteral("log.txt")));
            w.load_last_settings_file();
            w.load_log_file_name();
            w.load_firmware_path();
        }
        QVERIFY2(!watch.freed(), "the program waited on the FIFO");
        QVERIFY2(!watch.opened(), "the node was opened");
    }

    QCOMPARE(decliner.questions, 0);
    if (message.isEmpty()) {
        QCOMPARE(closer.texts, QStringList());
    } else {
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().startsWith(message), qPrintable(closer.texts.first()));
        if (message != "Error open file")
            QVERIFY2(closer.texts.first().contains(path), qPrintable(closer.texts.first()));
    }
    // The node is as it was, and nothing was written beside it: no command
    // file for a settings file, no settings file for a command file.
    const QFileInfo info(path);
    QVERIFY(info.exists() && !info.isFile());
    QVERIFY(!QFileInfo::exists(command_file ? target : path + QLatin1Char('2')));
    // The current settings file stays what it was.
    QCOMPARE(w.file_name_setting, work_path(QStringLiteral("current.vek")));
    QCOMPARE(w.form()->lineEdit_name_set_file->text(), shown);
}

// The start-up reads lang.ini, opr.ini and file.ini and loads the settings
// file that file.ini names: a node in any of these places is passed over, as
// a missing file is, and the start-up goes on.
void TestSpecialFiles::startUpWaitsOnNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("nodes"); // in the working folder
    QTest::addColumn<QString>("named");     // the settings and log file that file.ini names; "" for none
    for (const Kind kind : {Kind::Fifo, Kind::Device}) {
        const QByteArray k = kind_name(kind);
        QTest::newRow(k + " as the preference files")
            << kind << QStringList{"lang.ini", "opr.ini", "file.ini"} << QString();
        QTest::newRow(k + " named by file.ini") << kind << QStringList{"last.vek", "log.txt"} << "last.vek";
    }
}

void TestSpecialFiles::startUpWaitsOnNothing()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, nodes);
    QFETCH(QString, named);
    for (const QString &node : nodes)
        QVERIFY2(make_node(kind, work_path(node)), qPrintable(node));
    if (!named.isEmpty()) {
        QSettings ini(work_path(QStringLiteral("file.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("fileNameSetting"), work_path(named));
        ini.setValue(QStringLiteral("fileNameLog"), work_path(QStringLiteral("log.txt")));
    }

    WarningCloser closer;
    QuestionDecliner decliner;
    MainVEK w;
    w.show();
    {
        std::vector<std::unique_ptr<NodeWatch>> watches;
        for (const QString &node : nodes)
            watches.emplace_back(new NodeWatch(work_path(node)));
        w.start_up();
        for (const auto &watch : watches) {
            QVERIFY2(!watch->freed(), "the start-up waited on a FIFO");
            QVERIFY2(!watch->opened(), "a node was opened");
        }
    }
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(decliner.questions, 0);
    // As after a missing file: the two fixed entries of the operator boxes,
    // nothing loaded; the dialogs start from the named file all the same.
    QCOMPARE(w.form()->comboBox_operator_sim1->count(), 2);
    QCOMPARE(w.form()->lineEdit_name_set_file->text(), QString());
    QCOMPARE(w.file_name_setting, named.isEmpty() ? QString() : work_path(named));
    for (const QString &node : nodes) {
        const QFileInfo info(work_path(node));
        QVERIFY2(info.exists() && !info.isFile(), qPrintable(node));
    }
}

VEK_TEST_MAIN(TestSpecialFiles)
#include "tst_special_files.moc"
