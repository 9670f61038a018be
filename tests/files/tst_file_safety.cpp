// Saving and loading settings files without losing anything: a failed save
// leaves the old files and the window as they were and says so, a file that is
// no settings file is refused, values that cannot travel are named and never
// altered, and the model flags follow every change of model.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "files/commandfile.h"
#include "files/inifile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"
#include "support/writeobstacles.h"

namespace {

QString work_path(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

// An empty folder of that name in the working directory, made anew.
QString fresh_folder(const QString &name)
{
    const QString folder = work_path(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

QByteArray read_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QString remembered_file()
{
    QSettings ini(work_path(QStringLiteral("file.ini")), QSettings::IniFormat);
    return ini.value(QStringLiteral("fileNameSetting")).toString();
}

// Answers every message dialog that comes up while it lives: a warning is
// closed and its text kept, a question is answered "NO" (or "YES" when told)
// and its text kept apart.
class DialogCloser : public QObject
{
public:
    explicit DialogCloser(bool yes = false)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, yes] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<warning_class *>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                auto *pages = dialog->findChild<QStackedWidget *>();
                const int page = pages ? pages->currentIndex() : 0;
                if (page == warning_class::page_warning) {
                    texts << dialog->findChild<QLabel *>(QStringLiteral("label_warning"))->text();
                    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_warning_close"))->click();
                } else if (page == warning_class::page_question) {
                    ++questions;
                    asked << dialog->findChild<QLabel *>(QStringLiteral("label_choice"))->text();
                    if (dismiss)
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    else
                        dialog->findChild<QPushButton *>(yes ? QStringLiteral("pushButton_choice_OK")
                                                             : QStringLiteral("pushButton_choice_cancel"))
                            ->click();
                } else {
                    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok_OK"))->click();
                }
            }
        });
        m_timer.start(10);
    }

    QStringList texts;
    QStringList asked; // the questions' texts
    int questions = 0;
    bool dismiss = false; // questions are closed with Escape, unanswered

private:
    QTimer m_timer;
};

// The operator list every window starts with.
const QByteArray kOperators = "operator:Beeline;user:beeline;password:beeline;apn:internet.beeline.ru;\r\n"
                              "operator:MTS;user:mts;password:mts;apn:internet.mts.ru;\r\n";

// A window as the start-up leaves it: the four models listed, VEK2-232
// chosen, the operator list loaded, the defaults and the rules applied.
struct Window
{
    MainVEK w;
    Ui_MainVEK *ui;
    Window() : ui(w.form())
    {
        write_bytes(work_path(QStringLiteral("opr.ini")), kOperators);
        w.fill_device_models();
        prepare_as_started(w);
    }
};

// A tmpfs of a few pages mounted in the working folder, for a disk that runs
// full. Needs the right to mount; the tests skip without it.
class SmallFileSystem
{
public:
    SmallFileSystem()
        : m_dir(work_path(QStringLiteral("small")))
    {
        QDir().mkpath(m_dir);
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=256k"),
                     QStringLiteral("tmpfs"), m_dir});
        m_mounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir});
        QDir().rmdir(m_dir);
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Takes every free byte.
    bool fill() const
    {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QString m_dir;
    bool m_mounted = false;
};

// Points the system temporary folder somewhere else while it lives.
class TempFolder
{
public:
    explicit TempFolder(const QByteArray &path) : m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", path);
    }
    ~TempFolder()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray m_old;
    bool m_had;
};

// The names of the files in a folder, sorted.
QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void saveFailureChangesNothing_data();
    void saveFailureChangesNothing();
    void settingsFileCutShortLeavesTheOldPair_data();
    void settingsFileCutShortLeavesTheOldPair();
    void commandFileWaitsForTheSettingsFile();
    void replacedFileLosesNoEnd();
    void saveNeedsOnlyTheTargetFolder_data();
    void saveNeedsOnlyTheTargetFolder();
    void oldContentPlaysNoPartInTheSave_data();
    void oldContentPlaysNoPartInTheSave();
    void saveAddsTheExtension_data();
    void saveAddsTheExtension();
    void modelFlagsFollowEveryChange_data();
    void modelFlagsFollowEveryChange();
    void fileOfAnotherModelIsSavedForThatModel();
    void fileWithoutSettingsIsRefused_data();
    void fileWithoutSettingsIsRefused();
    void autoloadSkipsAFileWithoutSettings();
    void damagedValueIsRefused_data();
    void damagedValueIsRefused();
    void handEditedFileOpens_data();
    void handEditedFileOpens();
    void damagedFilesNeverCrashTheLoader();
    void hiddenValueNeverReachesQt_data();
    void hiddenValueNeverReachesQt();
    void harmlessTimeLoadsAsBefore_data();
    void harmlessTimeLoadsAsBefore();
    void unreadableOldFileIsNotReplacedUnasked_data();
    void unreadableOldFileIsNotReplacedUnasked();
    void lineBreaksFromAFileKeepTheOldValue();
    void valueThatCannotTravelRefusesTheSave_data();
    void valueThatCannotTravelRefusesTheSave();
    void oddTextsComeBack_data();
    void oddTextsComeBack();
    void codeWordWithByteZeroIsNotSaved_data();
    void codeWordWithByteZeroIsNotSaved();
    void recordLengthIsTheByteCount_data();
    void recordLengthIsTheByteCount();
    void phoneBookExportFailureIsSaid_data();
    void phoneBookExportFailureIsSaid();
    void modelNameIsEscapedInTheWarning();
};

// --- Failed saves --------------------------------------------------------------

// The two ways a write fails: its folder is a regular file, or the disk is full.
static void failed_write_rows()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("parent is a regular file") << false;
    QTest::newRow("full file system") << true;
}

void TestFileSafety::saveFailureChangesNothing_data()
{
    failed_write_rows();
}

void TestFileSafety::saveFailureChangesNothing()
{
    QFETCH(bool, fullDisk);
    SmallFileSystem disk;
    if (fullDisk && !disk.mounted())
        QSKIP("no right to mount a small file system here");

    DialogCloser closer;
    Window a;
    // A first save that works: its files, name and remembered path stay.
    const QString old_path = fullDisk ? disk.path(QStringLiteral("site.vek")) : work_path(QStringLiteral("site.vek"));
    a.w.save_settings_to(old_path);
    QCOMPARE(closer.texts, QStringList());
    const QByteArray old_settings = read_bytes(old_path);
    const QByteArray old_commands = read_bytes(old_path + QLatin1Char('2'));
    QVERIFY(old_settings.contains("lineEdit_phone_name_1"));
    QVERIFY(old_commands.endsWith("0011at$boot end%%%OK"));

    QString path = old_path;
    if (fullDisk) {
        QVERIFY(disk.fill());
    } else {
        write_bytes(work_path(QStringLiteral("plain")), "not a folder");
        path = work_path(QStringLiteral("plain/site.vek"));
    }
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("Changed"));
    a.ui->lineEdit_phone_nb_2->setText(QStringLiteral("+79001234567"));
    QVERIFY(a.w.settings_changed);
    a.w.save_settings_to(path);

    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(path.toHtmlEscaped()), qPrintable(closer.texts.first()));
    QCOMPARE(read_bytes(old_path), old_settings);
    QCOMPARE(read_bytes(old_path + QLatin1Char('2')), old_commands);
    QVERIFY(!QFile::exists(work_path(QStringLiteral("plain/site.vek2"))));
    QCOMPARE(a.w.file_name_setting, old_path);
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), QStringLiteral("site.vek"));
    QCOMPARE(remembered_file(), old_path);
    QVERIFY(a.w.settings_changed);
    if (fullDisk)
        QCOMPARE(QDir(QFileInfo(old_path).path()).entryList(QDir::Files).size(), 3); // no leftovers
}

// A write that fails part-way: the settings file may grow to a part of its
// new size only. Neither the old pair nor what a later open shows may change.
void TestFileSafety::settingsFileCutShortLeavesTheOldPair_data()
{
    QTest::addColumn<int>("percent"); // of the old settings file's size
    QTest::newRow("end lost") << 97;
    QTest::newRow("half lost") << 50;
}

void TestFileSafety::settingsFileCutShortLeavesTheOldPair()
{
    QFETCH(int, percent);
    const QString folder = fresh_folder(QStringLiteral("cut"));
    const QString path = folder + QStringLiteral("/site.vek");
    DialogCloser closer;
    Window a;
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("Old name"));
    a.w.save_settings_to(path);
    QCOMPARE(closer.texts, QStringList());
    const QByteArray old_settings = read_bytes(path);
    const QByteArray old_commands = read_bytes(path + QLatin1Char('2'));
    const QStringList old_files = files_in(folder);
    const qint64 limit = old_settings.size() * percent / 100;
    // The command file fits: only the settings file fails.
    QVERIFY2(limit > old_commands.size() + 1024, qPrintable(QString::number(old_commands.size())));

    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("New name"));
    a.ui->lineEdit_phone_nb_2->setText(QStringLiteral("+79001234567"));
    QVERIFY(a.w.settings_changed);
    {
        FileSizeLimit cut(limit);
        QVERIFY(cut.ok());
        a.w.save_settings_to(path);
    }

    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().endsWith(path.toHtmlEscaped()), qPrintable(closer.texts.first()));
    QCOMPARE(read_bytes(path), old_settings);
    QCOMPARE(read_bytes(path + QLatin1Char('2')), old_commands);
    QCOMPARE(files_in(folder), old_files);
    QCOMPARE(a.w.file_name_setting, path);
    QVERIFY(a.w.settings_changed);

    // What this program shows of the file afterwards is what the disk holds.
    Window b;
    b.w.open_settings_from(path);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(b.ui->lineEdit_phone_name_1->text(), QStringLiteral("Old name"));
}

// Only the settings file fails (its name is taken by a folder): the command
// file beside it keeps its old content.
void TestFileSafety::commandFileWaitsForTheSettingsFile()
{
    const QString path = work_path(QStringLiteral("taken.vek"));
    QDir().mkpath(path);
    const QByteArray old_commands = "0011at$boot end%%%OK";
    write_bytes(path + QLatin1Char('2'), old_commands);
    const QStringList old_files = files_in(QDir::currentPath());
    DialogCloser closer;
    Window a;
    a.w.save_settings_to(path);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().endsWith(path.toHtmlEscaped()), qPrintable(closer.texts.first()));
    QCOMPARE(read_bytes(path + QLatin1Char('2')), old_commands);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(files_in(QDir::currentPath()), old_files);
}

// A file replaced whole or not at all, also when only its last bytes fail to
// reach the disk.
void TestFileSafety::replacedFileLosesNoEnd()
{
    const QString path = work_path(QStringLiteral("replaced.txt"));
    write_bytes(path, "old content");
    const QStringList old_files = files_in(QDir::currentPath());
    bool replaced = true;
    {
        FileSizeLimit cut(1000);
        QVERIFY(cut.ok());
        replaced = settingsfile::replace_file(path, QByteArray(1500, 'n'));
    }
    QVERIFY(!replaced);
    QCOMPARE(read_bytes(path), QByteArray("old content"));
    QCOMPARE(files_in(QDir::currentPath()), old_files);
}

// A save needs nothing but the target's own folder.
void TestFileSafety::saveNeedsOnlyTheTargetFolder_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the temporary folder is a regular file
    QTest::newRow("temporary folder is a file") << false;
    QTest::newRow("temporary folder full") << true;
}

void TestFileSafety::saveNeedsOnlyTheTargetFolder()
{
    QFETCH(bool, fullDisk);
    SmallFileSystem disk;
    if (fullDisk && !disk.mounted())
        QSKIP("no right to mount a small file system here");
    QString temp = work_path(QStringLiteral("temp-file"));
    if (fullDisk) {
        QVERIFY(disk.fill());
        temp = disk.path(QString());
    } else {
        write_bytes(temp, "not a folder");
    }
    const QString folder = fresh_folder(QStringLiteral("target"));
    const QString path = folder + QStringLiteral("/site.vek");
    DialogCloser closer;
    Window a;
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("Saved"));
    {
        TempFolder unusable(QFile::encodeName(temp));
        a.w.save_settings_to(path);
    }
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(files_in(folder), QStringList({QStringLiteral("site.vek"), QStringLiteral("site.vek2")}));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("lineEdit_phone_name_1")).toString(),
             QStringLiteral("Saved"));
    QCOMPARE(remembered_file(), path);
}

// Saving over a file whose old content the INI reader dislikes. A settings
// file keeps the keys the save skips; anything else contributes nothing.
void TestFileSafety::oldContentPlaysNoPartInTheSave_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: an earlier save, below a comment line
    QTest::addColumn<QString>("pin");        // the PIN the file holds after the save
    QTest::newRow("settings file with a comment line") << QByteArray() << "1234";
    QTest::newRow("line without =") << QByteArray("just a line\nkey=1\n") << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[General]\nkey=1\n") << QString();
    QTest::newRow("phone book export")
        << settingsfile::phone_book_text({QStringLiteral("+79001234567")}, {QStringLiteral("Office")}).toLocal8Bit()
        << QString();
}

void TestFileSafety::oldContentPlaysNoPartInTheSave()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, pin);
    const QString folder = fresh_folder(QStringLiteral("over"));
    const QString path = folder + QStringLiteral("/site.vek");
    DialogCloser closer;
    Window a;
    if (content.isEmpty()) {
        a.ui->checkBox_sim1->setChecked(false);
        a.ui->lineEdit_pin_code_sim1->setText(QStringLiteral("1234"));
        a.w.save_settings_to(path);
        content = "# written by hand\n" + read_bytes(path);
    }
    write_bytes(path, content);

    // "Do not change": the save skips the PIN.
    a.ui->checkBox_sim1->setChecked(true);
    a.ui->lineEdit_pin_code_sim1->setText(QStringLiteral("5678"));
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("New name"));
    a.w.save_settings_to(path);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(files_in(folder), QStringList({QStringLiteral("site.vek"), QStringLiteral("site.vek2")}));
    QCOMPARE(remembered_file(), path);
    QVERIFY(!a.w.settings_changed);

    QSettings saved(path, QSettings::IniFormat);
    QCOMPARE(saved.status(), QSettings::NoError);
    QCOMPARE(saved.value(QStringLiteral("lineEdit_phone_name_1")).toString(), QStringLiteral("New name"));
    QCOMPARE(saved.value(QStringLiteral("lineEdit_pin_code_sim1")).toString(), pin);
    QVERIFY(!saved.contains(QStringLiteral("key")));
}

void TestFileSafety::saveAddsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "VEK2-232" << "VEK2-232.vek";
    QTest::newRow("extension given") << "site.vek" << "site.vek";
    QTest::newRow("another extension") << "site.cfg" << "site.cfg";
}

namespace {
QString g_answer;
QString answer_dialog(bool, const QString &, const QString &)
{
    return g_answer;
}
} // namespace

void TestFileSafety::saveAddsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QDir(work_path(QStringLiteral("ext"))).removeRecursively();
    QDir().mkpath(work_path(QStringLiteral("ext")));
    DialogCloser closer;
    Window a;
    a.w.file_dialog = answer_dialog;
    g_answer = work_path(QStringLiteral("ext/") + chosen);
    a.w.save_to_file_menu();
    QCOMPARE(closer.texts, QStringList());
    const QString path = work_path(QStringLiteral("ext/") + saved);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(path + QLatin1Char('2')));
    QCOMPARE(QDir(work_path(QStringLiteral("ext"))).entryList(QDir::Files).size(), 2);
    QCOMPARE(a.w.file_name_setting, path);
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), saved);
    QCOMPARE(remembered_file(), path);
}

// --- Model flags ---------------------------------------------------------------

void TestFileSafety::modelFlagsFollowEveryChange_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("file") << "file";
    QTest::newRow("device") << "device";
    QTest::newRow("engineer") << "engineer";
}

void TestFileSafety::modelFlagsFollowEveryChange()
{
    QFETCH(QString, cause);
    DialogCloser closer;
    Window a;
    QCOMPARE(a.ui->comboBox_device_name->count(), 4);
    QVERIFY(a.w.model_rs232);
    QVERIFY(a.ui->comboBox_duplex->isHidden());
    a.ui->comboBox_device_name->setCurrentIndex(0); // VEK2-232, as shown

    if (cause == QLatin1String("file")) {
        Window b;
        b.ui->comboBox_device_name->setCurrentIndex(1);
        b.w.save_settings_to(work_path(QStringLiteral("vek2-485.vek")));
        a.w.open_settings_from(work_path(QStringLiteral("vek2-485.vek")));
    } else if (cause == QLatin1String("device")) {
        // The port probe names the model the device reports.
        a.w.select_device_model(QStringLiteral("VEK2-485"));
    } else {
        a.ui->comboBox_device_name->setCurrentIndex(1);
    }
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(a.ui->comboBox_device_name->currentText(), QStringLiteral("VEK2-485"));
    QVERIFY(!a.w.model_rs232);
    // The COM page is that of an RS-485 model.
    QVERIFY(!a.ui->comboBox_duplex->isHidden());
    QVERIFY(a.ui->groupBox_com_port->isHidden());
}

void TestFileSafety::fileOfAnotherModelIsSavedForThatModel()
{
    DialogCloser closer;
    Window b;
    b.ui->comboBox_device_name->setCurrentIndex(1); // VEK2-485
    b.ui->comboBox_duplex->setCurrentIndex(1);
    b.w.save_settings_to(work_path(QStringLiteral("rs485.vek")));

    Window a; // VEK2-232 chosen
    a.w.open_settings_from(work_path(QStringLiteral("rs485.vek")));
    a.w.save_settings_to(work_path(QStringLiteral("again.vek")));
    QCOMPARE(closer.texts, QStringList());

    QSettings first(work_path(QStringLiteral("rs485.vek")), QSettings::IniFormat);
    QSettings again(work_path(QStringLiteral("again.vek")), QSettings::IniFormat);
    QCOMPARE(again.allKeys().size(), first.allKeys().size());
    QVERIFY(!again.contains(QStringLiteral("checkBox_dcd")));
    QCOMPARE(again.value(QStringLiteral("comboBox_duplex")).toInt(), 1);
    const QByteArray commands = read_bytes(work_path(QStringLiteral("again.vek2")));
    QVERIFY(commands.contains("0014at$full duplex%%%OK^^^"));
    QVERIFY(!commands.contains("at$dcd dsr cts ri="));
}

// --- Files that are no settings file -------------------------------------------

void TestFileSafety::fileWithoutSettingsIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "-": no such file, "/": a folder
    QTest::newRow("empty file") << "empty.vek" << QByteArray();
    QTest::newRow("phone book export")
        << "phones.txt"
        << settingsfile::phone_book_text({QStringLiteral("+79001234567")}, {QStringLiteral("Office")}).toUtf8();
    QTest::newRow("other INI file") << "other.vek" << QByteArray("[General]\nsomething=1\n[Group]\nkey=2\n");
    // Qt reports a FormatError and finds no key of the program.
    QTest::newRow("binary") << "image.vek" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x00[\xff\n", 23);
    QTest::newRow("missing file") << "gone.vek" << QByteArray("-");
    QTest::newRow("folder") << "folder.vek" << QByteArray("/");
}

void TestFileSafety::fileWithoutSettingsIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = work_path(name);
    if (content == "/")
        QDir().mkpath(path);
    else if (content != "-")
        write_bytes(path, content);

    DialogCloser closer;
    Window a;
    a.w.save_settings_to(work_path(QStringLiteral("good.vek")));
    a.ui->lineEdit_phone_name_2->setText(QStringLiteral("Kept"));
    a.ui->lineEdit_code_word->setText(QStringLiteral("changed"));
    a.ui->checkBox_roaming_sim1->setChecked(!a.ui->checkBox_roaming_sim1->isChecked());
    const bool roaming = a.ui->checkBox_roaming_sim1->isChecked();
    QVERIFY(a.w.settings_changed);

    a.w.open_settings_from(path);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(path), qPrintable(closer.texts.first()));
    QCOMPARE(closer.questions, 0);
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Kept"));
    QCOMPARE(a.ui->checkBox_roaming_sim1->isChecked(), roaming);
    QVERIFY(a.w.settings_changed);
    QCOMPARE(a.w.file_name_setting, work_path(QStringLiteral("good.vek")));
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), QStringLiteral("good.vek"));
    QCOMPARE(remembered_file(), work_path(QStringLiteral("good.vek")));
}

void TestFileSafety::autoloadSkipsAFileWithoutSettings()
{
    write_bytes(work_path(QStringLiteral("empty-at-start.vek")), QByteArray());
    {
        QSettings ini(work_path(QStringLiteral("file.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("fileNameSetting"), work_path(QStringLiteral("empty-at-start.vek")));
    }
    DialogCloser closer;
    Window a;
    a.ui->lineEdit_phone_name_2->setText(QStringLiteral("Kept"));
    a.w.load_last_settings_file();
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(closer.questions, 0);
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Kept"));
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), QString());
}

// --- Damaged and hand-edited files ----------------------------------------------

// A file with some of the program's keys and one value that Qt would decode
// through QDataStream.
QByteArray damaged_settings(const QByteArray &value)
{
    return "[General]\ncomboBox_device_name=VEK3-485\nlineEdit_phone_name_2=Planted\ntimeEdit_hh_sim1=" + value
           + "\n";
}

void TestFileSafety::damagedValueIsRefused_data()
{
    QTest::addColumn<QByteArray>("value");
    // Qt would try to allocate a list of 0x74747474 items and abort.
    QTest::newRow("absurd list") << QByteArray("@Variant(\\0\\0\\0\\ttttt)");
    QTest::newRow("escaped, second in a list") << QByteArray("1, \\x40Variant(\\0\\0\\0\\ttttt)");
    QTest::newRow("quoted date and time")
        << QByteArray("\"@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0\\0\\0\\0)\"");
}

// Opening names the file as unreadable; the start-up skips it quietly; the
// readers behind both never hand it to QSettings.
void TestFileSafety::damagedValueIsRefused()
{
    QFETCH(QByteArray, value);
    const QString path = work_path(QStringLiteral("damaged.vek"));
    write_bytes(path, damaged_settings(value));
    DialogCloser closer;
    Window a;
    a.ui->lineEdit_phone_name_2->setText(QStringLiteral("Kept"));

    a.w.open_settings_from(path);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().startsWith(QStringLiteral("Could not read the file:"))
                 && closer.texts.first().contains(path),
             qPrintable(closer.texts.first()));
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Kept"));
    QCOMPARE(a.w.file_name_setting, QString());

    {
        QSettings ini(work_path(QStringLiteral("file.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("fileNameSetting"), path);
    }
    a.w.load_last_settings_file();
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Kept"));
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), QString());

    QCOMPARE(a.w.file_name_setting, path);
    a.w.check_settings_file_model();
    QCOMPARE(a.ui->comboBox_device_name->currentText(), QStringLiteral("VEK2-232"));
    a.w.read_settings_file();
    a.w.progress_bar->stop();
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Kept"));
    QCOMPARE(closer.texts.size(), 1);
}

void TestFileSafety::handEditedFileOpens_data()
{
    // A replacement in the saved text; each makes Qt report a FormatError.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("# comment") << QByteArray("[General]\n") << QByteArray("[General]\n# edited by hand\n");
    QTest::newRow("line without =") << QByteArray("[General]\n") << QByteArray("[General]\nnew APN below\n");
    QTest::newRow("byte-order mark") << QByteArray("[General]") << QByteArray("\xef\xbb\xbf[General]");
    QTest::newRow("broken section header") << QByteArray("[General]") << QByteArray("[General");
}

// Lines that are no settings do not keep the program's keys from loading.
void TestFileSafety::handEditedFileOpens()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    // A file of its own: a save keeps the lines of the file it replaces.
    const QString path = work_path(QString::fromLatin1(QByteArray(QTest::currentDataTag()).toHex()) + ".vek");
    DialogCloser closer;
    Window a;
    a.ui->lineEdit_phone_name_2->setText(QStringLiteral("Office"));
    a.w.save_settings_to(path);
    QByteArray text = read_bytes(path);
    QVERIFY(text.startsWith(from));
    text.replace(0, from.size(), to);
    write_bytes(path, text);
    {
        // On a copy: Qt reports a file's errors only to the first reader of
        // the file and keeps the parsed file for later ones.
        write_bytes(path + ".copy", text);
        QSettings qt(path + ".copy", QSettings::IniFormat);
        qt.allKeys();
        QCOMPARE(qt.status(), QSettings::FormatError);
    }
    a.ui->lineEdit_phone_name_2->setText(QStringLiteral("Changed"));
    a.w.file_name_setting.clear();

    a.w.open_settings_from(path);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(a.ui->lineEdit_phone_name_2->text(), QStringLiteral("Office"));
    QCOMPARE(a.w.file_name_setting, path);
    QVERIFY(!a.w.settings_changed);
}

// Random bytes and damaged real files, half of them beginning with a
// byte-order mark, through the check and the whole load: nothing crashes,
// whatever the file holds.
void TestFileSafety::damagedFilesNeverCrashTheLoader()
{
    DialogCloser closer;
    Window a;
    const QString good = work_path(QStringLiteral("fuzz.vek"));
    a.w.save_settings_to(good);
    const QByteArray sample = read_bytes(good);
    QVERIFY(sample.contains("=@Variant("));
    const char *const tokens[] = {"@Variant(", "@DateTime(", "\\x40", "\\100", "\"", ",", "\\0", "\\t",
                                  "\\", "\n", ";", "=", "@", ")", "\\xf", "tttt", "@Variant(\\0\\0\\0\\ttttt)",
                                  "\xEF\xBB\xBF", "\xEF\xBB\xBF@Variant(\\0\\0\\0\\ttttt)", ",\xEF\xBB\xBF@",
                                  "\\z\xEF\xBB\xBF", "\\x56\xEF\xBB\xBF", "\xD0\x9E"};
    const int token_count = int(sizeof tokens / sizeof tokens[0]);
    QRandomGenerator random(20261218);
    int refused = 0, loaded = 0, passed = 0, marked = 0;
    for (int round = 0; round < 200; ++round) {
        QByteArray text;
        if (round % 5 == 0) {
            text.resize(random.bounded(1, 2000));
            for (char &c : text)
                c = char(random.bounded(256));
        } else {
            text = round % 2 ? "\xEF\xBB\xBF" + sample : sample;
            for (int m = random.bounded(1, 5); m > 0; --m) {
                const int at = random.bounded(text.size());
                switch (random.bounded(4)) {
                case 0: // a token anywhere
                    text.insert(at, tokens[random.bounded(token_count)]);
                    break;
                case 1: { // a value made of tokens
                    const int value = text.indexOf('=', at);
                    if (value < 0)
                        break;
                    const int end = text.indexOf('\n', value);
                    QByteArray made;
                    for (int t = random.bounded(1, 4); t > 0; --t)
                        made += tokens[random.bounded(token_count)];
                    text.replace(value + 1, (end < 0 ? text.size() : end) - value - 1, made);
                    break;
                }
                case 2: { // a byte of a stored time
                    const int time = text.indexOf("@Variant(", at);
                    if (time >= 0)
                        text[time + 9 + random.bounded(12)] = char(random.bounded(256));
                    break;
                }
                default:
                    text[at] = char(random.bounded(256));
                    break;
                }
            }
        }
        const QString path = work_path(QStringLiteral("fuzz-%1.vek").arg(round));
        write_bytes(path, text);
        if (!a.w.settings_file_loadable(inifile::IniFile(path), true)) {
            ++refused;
            continue;
        }
        // A whole load takes a while: every third file that passes is loaded.
        if (passed++ % 3 == 0) {
            a.w.open_settings_from(path);
            ++loaded;
            marked += text.startsWith("\xEF\xBB\xBF");
        }
    }
    QVERIFY2(refused >= 20 && loaded >= 20 && marked >= 10,
             qPrintable(QStringLiteral("%1 refused, %2 passed, %3 loaded, %4 of them marked")
                            .arg(refused)
                            .arg(passed)
                            .arg(loaded)
                            .arg(marked)));
}

// --- Values hidden from a look at the text ---------------------------------------

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";
// A list that claims 0x74747474 items: Qt's decoder tries to allocate them
// and aborts the program.
const QByteArray kAbsurdList = "@Variant(\\0\\0\\0\\ttttt)";

// A settings file as the program saves it, with SIM 1's PIN 1234 and the name
// "Office" for phone 1, and a time in timeEdit_hh_sim1.
QByteArray saved_settings(const QString &path)
{
    Window b;
    b.ui->checkBox_sim1->setChecked(false);
    b.ui->lineEdit_pin_code_sim1->setText(QStringLiteral("1234"));
    b.ui->lineEdit_phone_name_1->setText(QStringLiteral("Office"));
    b.ui->timeEdit_hh_sim1->setTime(QTime(7, 0));
    b.w.save_settings_to(path);
    return read_bytes(path);
}

// A time value as QSettings writes it, of any milliseconds.
QByteArray time_value(quint32 msecs)
{
    QByteArray value = "@Variant(\\0\\0\\0\\xf";
    for (int shift = 24; shift >= 0; shift -= 8)
        value += "\\x" + QByteArray::number((msecs >> shift) & 0xff, 16);
    return value + ")";
}

void remember_settings_file(const QString &path)
{
    QFile::remove(work_path(QStringLiteral("file.ini")));
    QSettings ini(work_path(QStringLiteral("file.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("fileNameSetting"), path);
}

} // namespace

void TestFileSafety::hiddenValueNeverReachesQt_data()
{
    QTest::addColumn<QByteArray>("value"); // of a key of the file
    QTest::addColumn<bool>("bom");         // the file begins with a byte-order mark
    QTest::addColumn<QString>("way");
    // A byte-order mark makes Qt read the file as UTF-8, and then it drops a
    // mark at the start of each piece of a value: these values reach Qt's
    // decoder as "@Variant(...)".
    const QList<QPair<QByteArray, QByteArray>> forms{
        {"before @", kBom + kAbsurdList},
        {"quoted", "\"" + kBom + kAbsurdList + "\""},
        {"after a dropped escape", "@\\z" + kBom + "Variant(\\0\\0\\0\\ttttt)"},
        {"after a hex escape", "@\\x56" + kBom + "ariant(\\0\\0\\0\\ttttt)"},
        {"list element", "a," + kBom + kAbsurdList},
        {"polygon", kBom + "@Variant(\\0\\0\\0Gtttt)"}, // Qt crashes on this one
        {"no mark", kAbsurdList},
    };
    for (const char *way : {"open", "save over", "autoload", "lang.ini", "file.ini"})
        for (const auto &form : forms)
            QTest::newRow(QByteArray(way) + ", " + form.first)
                << form.second << (form.first != "no mark") << QString::fromLatin1(way);
}

// Each way into the program reads such a file without a crash: the settings
// file is refused as unreadable on opening and skipped at the start; a save
// over it keeps what it can read, the PIN under "Do not change" among it; and
// lang.ini and file.ini give their other keys.
void TestFileSafety::hiddenValueNeverReachesQt()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, bom);
    QFETCH(QString, way);
    const QByteArray start = bom ? kBom : QByteArray();
    const QByteArray note = "hand_note=" + value + "\n";
    DialogCloser closer;
    const QString good = work_path(QStringLiteral("hidden-good.vek"));
    const QString path = work_path(QStringLiteral("hidden.vek"));
    write_bytes(path, start + saved_settings(good) + note);
    QFile::remove(work_path(QStringLiteral("file.ini")));
    Window a;
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("Kept"));

    if (way == QLatin1String("open")) {
        a.w.open_settings_from(path);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().startsWith(QStringLiteral("Could not read the file:"))
                     && closer.texts.first().contains(path),
                 qPrintable(closer.texts.first()));
        QCOMPARE(a.ui->lineEdit_phone_name_1->text(), QStringLiteral("Kept"));
        QCOMPARE(a.w.file_name_setting, QString());
    } else if (way == QLatin1String("save over")) {
        a.ui->checkBox_sim1->setChecked(true); // "Do not change": the save skips the PIN
        a.ui->lineEdit_pin_code_sim1->setText(QStringLiteral("5678"));
        a.w.save_settings_to(path);
        QCOMPARE(closer.texts, QStringList());
        QCOMPARE(closer.questions, 0);
        const inifile::IniFile saved(path);
        QCOMPARE(saved.refused(), QStringList());
        QCOMPARE(saved.value(QStringLiteral("lineEdit_pin_code_sim1")).toString(), QStringLiteral("1234"));
        QCOMPARE(saved.value(QStringLiteral("lineEdit_phone_name_1")).toString(), QStringLiteral("Kept"));
        QVERIFY(!saved.contains(QStringLiteral("hand_note")));
        QVERIFY(!read_bytes(path).contains("tttt"));
        QCOMPARE(remembered_file(), path);
    } else if (way == QLatin1String("autoload")) {
        remember_settings_file(path);
        a.w.load_last_settings_file();
        QCOMPARE(closer.texts, QStringList());
        QCOMPARE(a.ui->lineEdit_phone_name_1->text(), QStringLiteral("Kept"));
        QCOMPARE(a.ui->lineEdit_name_set_file->text(), QString());
        // The dialogs start from it all the same.
        QCOMPARE(a.w.file_name_setting, path);
    } else if (way == QLatin1String("lang.ini")) {
        write_bytes(work_path(QStringLiteral("lang.ini")), start + "[General]\ncomboBox_language=1\n" + note);
        a.w.load_language();
        QCOMPARE(a.ui->comboBox_language->currentIndex(), 1);
    } else {
        write_bytes(work_path(QStringLiteral("file.ini")), start + "[General]\nfileNameLog=" + value
                                                               + "\nfileNameProg=/fw/a.bin\nfileNameSetting="
                                                               + good.toUtf8() + "\n");
        a.w.load_last_settings_file();
        QCOMPARE(closer.texts, QStringList());
        QCOMPARE(a.ui->lineEdit_phone_name_1->text(), QStringLiteral("Office"));
        a.w.load_log_file_name();
        QCOMPARE(a.w.file_name_log, QString());
        a.w.load_firmware_path();
        QCOMPARE(a.w.file_name_prog, QStringLiteral("/fw/a.bin"));
        a.w.file_ini_paths(QStringLiteral("fileNameLog"), QStringLiteral("/log/new.log"));
        const inifile::IniFile stored(work_path(QStringLiteral("file.ini")));
        QCOMPARE(stored.refused(), QStringList());
        QCOMPARE(stored.value(QStringLiteral("fileNameSetting")).toString(), good);
        QCOMPARE(stored.value(QStringLiteral("fileNameProg")).toString(), QStringLiteral("/fw/a.bin"));
        QCOMPARE(stored.value(QStringLiteral("fileNameLog")).toString(), QStringLiteral("/log/new.log"));
    }
}

void TestFileSafety::harmlessTimeLoadsAsBefore_data()
{
    QTest::addColumn<QByteArray>("time"); // the value of timeEdit_hh_sim1
    QTest::addColumn<bool>("bom");
    // Qt decodes each to an invalid time, which the loader does not apply.
    QTest::newRow("24:00") << time_value(86400000) << false;
    QTest::newRow("null time") << time_value(0xffffffff) << false;
    QTest::newRow("largest") << time_value(0x7fffffff) << false;
    QTest::newRow("negative") << time_value(0x80000000) << false;
    QTest::newRow("24:00 after a byte-order mark") << time_value(86400000) << true;
}

// A time that Qt reads as an invalid time refuses nothing: the file opens and
// loads at the start as before, the time field keeps its default, and a save
// over the file keeps the PIN under "Do not change".
void TestFileSafety::harmlessTimeLoadsAsBefore()
{
    QFETCH(QByteArray, time);
    QFETCH(bool, bom);
    DialogCloser closer;
    const QString path = work_path(QStringLiteral("time.vek"));
    QByteArray text = saved_settings(path);
    const int at = text.indexOf("timeEdit_hh_sim1=") + int(qstrlen("timeEdit_hh_sim1="));
    QVERIFY(at > 20);
    text.replace(at, text.indexOf('\n', at) - at, time);
    write_bytes(path, (bom ? kBom : QByteArray()) + text);
    QTime default_time;
    {
        Window fresh;
        default_time = fresh.ui->timeEdit_hh_sim1->time();
    }

    Window a;
    a.ui->timeEdit_hh_sim1->setTime(default_time.addSecs(3600));
    a.w.open_settings_from(path);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(a.w.file_name_setting, path);
    QCOMPARE(a.ui->lineEdit_phone_name_1->text(), QStringLiteral("Office"));
    QCOMPARE(a.ui->lineEdit_pin_code_sim1->text(), QStringLiteral("1234"));
    QCOMPARE(a.ui->timeEdit_hh_sim1->time(), default_time);

    Window started;
    remember_settings_file(path);
    started.w.load_last_settings_file();
    QCOMPARE(started.ui->lineEdit_phone_name_1->text(), QStringLiteral("Office"));
    QCOMPARE(started.ui->lineEdit_name_set_file->text(), QStringLiteral("time.vek"));

    a.ui->checkBox_sim1->setChecked(true);
    a.ui->lineEdit_pin_code_sim1->setText(QStringLiteral("5678"));
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("New"));
    a.w.save_settings_to(path);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(closer.questions, 0);
    const inifile::IniFile saved(path);
    QCOMPARE(saved.value(QStringLiteral("lineEdit_pin_code_sim1")).toString(), QStringLiteral("1234"));
    QCOMPARE(saved.value(QStringLiteral("lineEdit_phone_name_1")).toString(), QStringLiteral("New"));
    QCOMPARE(saved.value(QStringLiteral("timeEdit_hh_sim1")).toTime(), default_time);
}

void TestFileSafety::unreadableOldFileIsNotReplacedUnasked_data()
{
    QTest::addColumn<bool>("tooLarge"); // else it may not be read
    QTest::addColumn<bool>("yes");      // the answer to the question
    QTest::addColumn<bool>("dismiss");  // the question closed with Escape instead
    QTest::newRow("too large, NO") << true << false << false;
    QTest::newRow("too large, YES") << true << true << false;
    QTest::newRow("too large, closed") << true << true << true;
    QTest::newRow("no right to read, NO") << false << false << false;
    QTest::newRow("no right to read, YES") << false << true << false;
    QTest::newRow("no right to read, closed") << false << true << true;
}

// Saving over a file that cannot be read would drop the keys that a save
// keeps from it, unseen: the engineer is asked first, and "NO" changes
// nothing.
void TestFileSafety::unreadableOldFileIsNotReplacedUnasked()
{
    QFETCH(bool, tooLarge);
    QFETCH(bool, yes);
    QFETCH(bool, dismiss);
    // A question closed unanswered is no consent to lose the file.
    if (dismiss)
        yes = false;
    const QString folder = fresh_folder(QStringLiteral("unreadable"));
    const QString path = folder + QStringLiteral("/site.vek");
    write_bytes(path, "[General]\ncheckBox_sim1=true\nlineEdit_pin_code_sim1=1234\n");
    if (tooLarge)
        QVERIFY(QFile(path).resize(inifile::kMaxFileSize + 1));
    const qint64 size = QFileInfo(path).size();
    QFile::remove(work_path(QStringLiteral("file.ini")));
    DialogCloser closer(yes);
    closer.dismiss = dismiss;
    Window a;
    a.ui->checkBox_sim1->setChecked(true);
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("New"));
    {
        std::unique_ptr<UnreadableFile> locked;
        if (!tooLarge) {
            locked.reset(new UnreadableFile(path));
            if (!locked->ok())
                QSKIP("the file can still be read here");
        }
        a.w.save_settings_to(path);
    }
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(closer.questions, 1);
    QVERIFY2(closer.asked.first().contains(path), qPrintable(closer.asked.first()));
    if (!yes) {
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(files_in(folder), QStringList{QStringLiteral("site.vek")});
        QCOMPARE(a.w.file_name_setting, QString());
        QCOMPARE(a.ui->lineEdit_name_set_file->text(), QString());
        QVERIFY(!QFile::exists(work_path(QStringLiteral("file.ini"))));
    } else {
        const inifile::IniFile saved(path);
        QCOMPARE(saved.state(), inifile::IniFile::Read);
        QCOMPARE(saved.value(QStringLiteral("lineEdit_phone_name_1")).toString(), QStringLiteral("New"));
        QVERIFY(!saved.contains(QStringLiteral("lineEdit_pin_code_sim1")));
        QCOMPARE(files_in(folder), QStringList({QStringLiteral("site.vek"), QStringLiteral("site.vek2")}));
        QCOMPARE(remembered_file(), path);
    }
}

// --- Values that cannot travel ---------------------------------------------------

void TestFileSafety::lineBreaksFromAFileKeepTheOldValue()
{
    DialogCloser closer;
    const QString path = work_path(QStringLiteral("breaks.vek"));
    {
        Window b;
        b.ui->lineEdit_phone_name_1->setText(QStringLiteral("Office"));
        b.w.save_settings_to(path);
    }
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("lineEdit_phone_name_3"), QStringLiteral("Boss\r\nNumber 15: +7"));
        file.setValue(QStringLiteral("lineEdit_phone_nb"), QStringLiteral("+7900\n"));
        file.setValue(QStringLiteral("lineEdit_code_word"), QStringLiteral("word") + QChar(0) + QStringLiteral("x"));
        file.setValue(QStringLiteral("lineEdit_phone_name_4"), QStringLiteral("Plain"));
    }
    QVERIFY(read_bytes(path).contains("Boss\\r\\nNumber 15"));

    Window a;
    a.ui->lineEdit_phone_name_3->setText(QStringLiteral("Old name"));
    a.ui->lineEdit_phone_nb->setText(QStringLiteral("+79001112233"));
    a.ui->lineEdit_code_word->setText(QStringLiteral("oldword"));
    a.w.open_settings_from(path);

    QCOMPARE(a.ui->lineEdit_phone_name_3->text(), QStringLiteral("Old name"));
    QCOMPARE(a.ui->lineEdit_phone_nb->text(), QStringLiteral("+79001112233"));
    QCOMPARE(a.ui->lineEdit_code_word->text(), QStringLiteral("oldword"));
    QCOMPARE(a.ui->lineEdit_phone_name_1->text(), QStringLiteral("Office"));
    QCOMPARE(a.ui->lineEdit_phone_name_4->text(), QStringLiteral("Plain"));
    QCOMPARE(closer.texts.size(), 1);
    for (const char *field : {"lineEdit_phone_name_3", "lineEdit_phone_nb", "lineEdit_code_word"})
        QVERIFY2(closer.texts.first().contains(QLatin1String(field)), qPrintable(closer.texts.first()));
    QVERIFY(!closer.texts.first().contains(QLatin1String("lineEdit_phone_name_4")));
    // The file is loaded all the same.
    QCOMPARE(a.ui->lineEdit_name_set_file->text(), QStringLiteral("breaks.vek"));

    // The export keeps its fourteen lines.
    a.w.export_phone_book_to(work_path(QStringLiteral("phones.txt")));
    QCOMPARE(read_bytes(work_path(QStringLiteral("phones.txt"))).count("\r\n"), 14);
    QCOMPARE(closer.texts.size(), 1);
}

void TestFileSafety::valueThatCannotTravelRefusesTheSave_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("characters outside the code page")
        << "lineEdit_correct_start_log" << QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80x");
    QTest::newRow("code word escape gives CR") << "lineEdit_code_word" << "ab$0Dcd";
    QTest::newRow("code word escape gives LF") << "lineEdit_code_word" << "ab$0a";
    QTest::newRow("code word outside the code page") << "lineEdit_code_word" << QString::fromUtf8("\xE4\xB8\xAD");
    QTest::newRow("code word escape gives byte 0") << "lineEdit_code_word" << "ab$00cd";
    QTest::newRow("code word escape without hex digits") << "lineEdit_code_word" << "pa$word";
    QTest::newRow("code word of byte 0 only") << "lineEdit_code_word" << "$zz";
}

namespace {
QStringList g_messages;
// What the command file used to say on the error output instead of to the
// engineer.
void keep_message(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("ommand file")))
        g_messages << text;
}
} // namespace

void TestFileSafety::valueThatCannotTravelRefusesTheSave()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    DialogCloser closer;
    Window a;
    // The start message travels in client mode with server 1 as no uFN server.
    a.ui->comboBox_work_mode->setCurrentIndex(0);
    a.ui->checkBox_server1_uFN->setChecked(false);
    a.ui->checkBox_server1_add_start_message->setChecked(true);
    a.ui->checkBox_code_word->setChecked(true);
    const QString path = work_path(QStringLiteral("refused.vek"));
    a.w.save_settings_to(path);
    QCOMPARE(closer.texts, QStringList());
    const QByteArray old_settings = read_bytes(path);
    const QByteArray old_commands = read_bytes(path + QLatin1Char('2'));

    auto *line = a.w.findChild<QLineEdit *>(field);
    QVERIFY(line);
    line->setText(value);
    QCOMPARE(line->text(), value);
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep_message);
    a.w.save_settings_to(path);
    qInstallMessageHandler(previous);

    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(field), qPrintable(closer.texts.first()));
    QCOMPARE(g_messages, QStringList());
    // Nothing was written, and the value is as the engineer typed it.
    QCOMPARE(read_bytes(path), old_settings);
    QCOMPARE(read_bytes(path + QLatin1Char('2')), old_commands);
    QCOMPARE(line->text(), value);
    QVERIFY(a.w.settings_changed);
    QVERIFY(!a.w.save_to_gprs_file_all_setting(work_path(QStringLiteral("direct.vek2"))));
    QVERIFY(!QFile::exists(work_path(QStringLiteral("direct.vek2"))));
}

// The answer of the file dialog stand-in.
static QString g_save_as;
static QString save_as_dialog(bool, const QString &, const QString &)
{
    return g_save_as;
}

void TestFileSafety::oddTextsComeBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // what the fields show once it is pasted
    const QStringList odd{QStringLiteral("  spaces around  "), QStringLiteral("\"quoted\" 'too'"),
                          QStringLiteral("back\\slash\\"), QStringLiteral("a;b"), QStringLiteral("a,b, c"),
                          QStringLiteral("key=value"), QStringLiteral("#1 of 5"), QStringLiteral("100% %41"),
                          QString::fromUtf8("\xD0\x9E\xD1\x84\xD0\xB8\xD1\x81 \xE2\x84\x96" "1"),
                          QStringLiteral("[General]"), QStringLiteral(";#=,%\\\"")};
    for (const QString &text : odd)
        QTest::newRow(qPrintable(text)) << text << text;
    // A spreadsheet cell comes with its line end.
    QTest::newRow("spreadsheet cell") << "Office\r\n" << "Office";
    QTest::newRow("two lines") << "Ivanov\nIvan" << "IvanovIvan";
}

void TestFileSafety::oddTextsComeBack()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    DialogCloser closer;
    const QString path = work_path(QStringLiteral("odd.vek"));
    QStringList fields{QStringLiteral("lineEdit_text_sms_gpio1"), QStringLiteral("lineEdit_text_sms_gpio2"),
                       QStringLiteral("lineEdit_name_device_out_sms_2"), QStringLiteral("lineEdit_correct_start_log"),
                       QStringLiteral("lineEdit_servers_message"), QStringLiteral("lineEdit_code_word")};
    for (int i = 1; i <= 14; ++i)
        fields << QStringLiteral("lineEdit_phone_name_%1").arg(i);
    QMap<QString, QString> saved;
    {
        Window b;
        b.ui->checkBox_code_word->setChecked(true);
        for (const QString &name : fields) {
            auto *edit = b.w.findChild<QLineEdit *>(name);
            QVERIFY2(edit, qPrintable(name));
            edit->clear();
            QApplication::clipboard()->setText(text);
            edit->paste();
            // A field may be shorter than the text; what it shows is what counts.
            QCOMPARE(edit->text(), shown.left(edit->maxLength()));
            saved[name] = edit->text();
        }
        g_save_as = path;
        b.w.file_dialog = save_as_dialog;
        b.w.save_to_file_menu();
        QCOMPARE(closer.texts, QStringList());
        QVERIFY(!b.w.settings_changed);
        b.w.export_phone_book_to(work_path(QStringLiteral("odd.txt")));
        QCOMPARE(closer.texts, QStringList());
        const QByteArray exported = read_bytes(work_path(QStringLiteral("odd.txt")));
        QCOMPARE(exported.count("\r\n"), 14);
        QCOMPARE(exported.count('\n'), 14);
        QCOMPARE(exported.count('\r'), 14);
    }
    Window a;
    a.w.open_settings_from(path);
    QCOMPARE(closer.texts, QStringList());
    for (const QString &name : fields)
        QCOMPARE(a.w.findChild<QLineEdit *>(name)->text(), saved[name]);
    QVERIFY(!a.w.settings_changed);
}

// A checked code word whose escapes give a byte 0 would reach the device cut
// at that byte: the save names the field as it names an empty word, and
// writes neither file. Unchecked, the word is kept in the settings file as
// typed.
void TestFileSafety::codeWordWithByteZeroIsNotSaved_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("byte 0 in the middle") << "ab$00cd";
    QTest::newRow("typo read as byte 0") << "pa$word";
    QTest::newRow("byte 0 first") << "$00abc";
    QTest::newRow("no hex digits first") << "$zz";
}

namespace {
int g_dialogs_opened = 0;
QString counting_save_as_dialog(bool, const QString &, const QString &)
{
    ++g_dialogs_opened;
    return work_path(QStringLiteral("word.vek"));
}
} // namespace

void TestFileSafety::codeWordWithByteZeroIsNotSaved()
{
    QFETCH(QString, word);
    DialogCloser closer;
    Window a;
    a.w.show();
    QVERIFY(QTest::qWaitForWindowActive(&a.w));
    a.w.file_dialog = counting_save_as_dialog;
    g_dialogs_opened = 0;
    const QString path = work_path(QStringLiteral("word.vek"));
    a.ui->checkBox_code_word->setChecked(true);
    a.w.apply_form_rules(); // the field is open for typing
    a.ui->lineEdit_code_word->setText(QStringLiteral("good"));
    a.w.save_to_file_menu();
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(g_dialogs_opened, 1);
    const QByteArray old_settings = read_bytes(path);
    const QByteArray old_commands = read_bytes(path + QLatin1Char('2'));
    QVERIFY(old_commands.contains("at$wait word=good%%%OK"));

    a.ui->lineEdit_code_word->setText(word);
    a.ui->stackedWidget_setting_fon->setCurrentIndex(0);
    a.ui->stackedWidget_general->setCurrentIndex(1);
    a.ui->stackedWidget_wait->setCurrentIndex(0);
    a.w.save_to_file_menu();
    QCOMPARE(closer.texts, QStringList{"Error enter data!"});
    QCOMPARE(g_dialogs_opened, 1); // no file dialog
    QCOMPARE(read_bytes(path), old_settings);
    QCOMPARE(read_bytes(path + QLatin1Char('2')), old_commands);
    QCOMPARE(a.ui->stackedWidget_setting_fon->currentIndex(), 1);
    QCOMPARE(a.ui->stackedWidget_general->currentIndex(), 7);
    QCOMPARE(a.ui->stackedWidget_wait->currentIndex(), 2);
    QCOMPARE(a.w.focusWidget(), static_cast<QWidget *>(a.ui->lineEdit_code_word));
    QCOMPARE(a.ui->lineEdit_code_word->selectedText(), word);
    QVERIFY(a.w.settings_changed);

    // With the code word off, the word is only kept: the save goes through.
    a.ui->checkBox_code_word->setChecked(false);
    a.w.save_to_file_menu();
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(g_dialogs_opened, 2);
    QVERIFY(read_bytes(path + QLatin1Char('2')).contains("0016at$wait word off%%%OK^^^"));
    QVERIFY(!read_bytes(path + QLatin1Char('2')).contains("at$wait word="));
    Window b;
    b.w.open_settings_from(path);
    QCOMPARE(b.ui->lineEdit_code_word->text(), word);
    QCOMPARE(closer.texts.size(), 1);
}

void TestFileSafety::recordLengthIsTheByteCount_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused
    QTest::newRow("ascii") << "at$id text=abc" << QByteArray("0014at$id text=abc%%%OK^^^");
    QTest::newRow("cyrillic, one byte each")
        << QString::fromUtf8("at$id text=\xD0\xAF\xD1\x8F") << QByteArray("0013at$id text=\xDF\xFF%%%OK^^^");
    QTest::newRow("chinese and emoji") << QString::fromUtf8("at$id text=\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80x")
                                       << QByteArray();
    QTest::newRow("one letter outside") << QString::fromUtf8("at$id text=\xC3\xA9") << QByteArray();
    // No field holds one, but the file must not take one either.
    QTest::newRow("line feed") << "at$id text=a\nb" << QByteArray();
    QTest::newRow("NUL") << QString("at$id text=a" + QString(QChar(0)) + "b") << QByteArray();
}

void TestFileSafety::recordLengthIsTheByteCount()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, bytes);
    QString record;
    QCOMPARE(command_file_record(command, record), !bytes.isEmpty());
    if (bytes.isEmpty()) {
        QCOMPARE(record, QString());
        return;
    }
    QCOMPARE(command_file_bytes({record}), bytes + "0011at$boot end%%%OK");
}

// --- Phone book export -----------------------------------------------------------

void TestFileSafety::phoneBookExportFailureIsSaid_data()
{
    failed_write_rows();
}

void TestFileSafety::phoneBookExportFailureIsSaid()
{
    QFETCH(bool, fullDisk);
    SmallFileSystem disk;
    if (fullDisk && !disk.mounted())
        QSKIP("no right to mount a small file system here");
    DialogCloser closer;
    Window a;
    QString path;
    QByteArray old_export;
    if (fullDisk) {
        path = disk.path(QStringLiteral("phones.txt"));
        a.ui->lineEdit_phone_name_1->setText(QStringLiteral("First"));
        a.w.export_phone_book_to(path);
        QCOMPARE(closer.texts, QStringList());
        old_export = read_bytes(path);
        QVERIFY(old_export.contains("First"));
        QVERIFY(disk.fill());
    } else {
        write_bytes(work_path(QStringLiteral("plainfile")), "not a folder");
        path = work_path(QStringLiteral("plainfile/phones.txt"));
    }
    a.ui->lineEdit_phone_name_1->setText(QStringLiteral("Second"));
    a.w.export_phone_book_to(path);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(path), qPrintable(closer.texts.first()));
    QCOMPARE(read_bytes(path), old_export);
}

// --- The model check's warning ---------------------------------------------------

void TestFileSafety::modelNameIsEscapedInTheWarning()
{
    DialogCloser closer;
    const QString path = work_path(QStringLiteral("odd-model.vek"));
    {
        Window b;
        b.w.save_settings_to(path);
    }
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("comboBox_device_name"), QStringLiteral("<b>VEK9</b> & <i>x"));
    }
    Window a;
    a.w.set_connected(true);
    a.w.open_settings_from(path);
    a.w.set_connected(false);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(QStringLiteral("&lt;b&gt;VEK9&lt;/b&gt; &amp; &lt;i&gt;x")),
             qPrintable(closer.texts.first()));
}

VEK_TEST_MAIN(TestFileSafety)
#include "tst_file_safety.moc"
