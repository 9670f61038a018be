// Remembered preferences: lang.ini, file.ini and the shown settings-file name.
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

#include <memory>

#include "app/mainvek.h"
#include "app/preferencefile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"
#include "support/writeobstacles.h"

namespace {

// QVERIFY returns from the function that holds it, so a file that can't be opened marks the test
// as failed but the caller runs on. Truncate drops earlier content, which lets a test write the
// same name twice, and the bytes are flushed when f is destroyed on return.
void write_text(const QString &name, const QByteArray &text)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// A missing file and an empty one both give an empty array. Callers therefore compare with bytes
// that are known not to be empty, otherwise a file that was lost would pass as unchanged.
QByteArray read_text(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so that a scratch or lock file whose name starts with
// a dot shows up. Without the two dot folders, a folder with one file compares equal to a list of
// one name.
QStringList folder_entries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

enum Obstacle { read_only_folder, full_disk };

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the one of the
// same name. The tests use relative names such as lang.ini, so they share the working folder and
// depend on init() to clear it before each row.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove("lang.ini");
        QFile::remove("file.ini");
    }

    void load_language_data()
    {
        QTest::addColumn<QByteArray>("langIni"); // empty: no file
        QTest::addColumn<int>("index");
        QTest::newRow("no lang.ini") << QByteArray() << 0;
        QTest::newRow("Russian") << QByteArray("[General]\ncomboBox_language=1\n") << 1;
        QTest::newRow("English") << QByteArray("[General]\ncomboBox_language=0\n") << 0;
        QTest::newRow("no key") << QByteArray("[General]\nother=1\n") << 0;
        // A text that is no number and an index beyond the list both expect entry 0, the same
        // result as a missing key or a missing file.
        QTest::newRow("not a number") << QByteArray("[General]\ncomboBox_language=ru\n") << 0;
        QTest::newRow("no such language") << QByteArray("[General]\ncomboBox_language=7\n") << 0;
    }

    void load_language()
    {
        QFETCH(QByteArray, langIni);
        if (!langIni.isEmpty())
            write_text("lang.ini", langIni);
        MainVEK w;
        // Turns 0 into 1 and 1 into 0, so the box leaves the entry that the constructor chose. A
        // row that expects that entry then passes only if load_language() sets the box itself. The
        // formula relies on there being two languages.
        w.form()->comboBox_language->setCurrentIndex(1 - w.form()->comboBox_language->currentIndex());
        w.load_language();
        QTEST(w.form()->comboBox_language->currentIndex(), "index");
    }

    void save_language_round_trip()
    {
        MainVEK w;
        w.form()->comboBox_language->setCurrentIndex(1);
        w.save_language();
        // Reads the file with a separate QSettings first, so that a mistake made alike in saving
        // and loading can't cancel itself out. The second window then covers the program's own
        // reader.
        QCOMPARE(QSettings("lang.ini", QSettings::IniFormat).value("comboBox_language").toInt(), 1);
        MainVEK v;
        v.load_language();
        QCOMPARE(v.form()->comboBox_language->currentIndex(), 1);
    }

    // Storing one path keeps the other two; the file always holds all three.
    void file_ini_paths()
    {
        MainVEK w;
        w.file_ini_paths("fileNameSetting", "C:/cfg/a.vek");
        {
            QSettings ini("file.ini", QSettings::IniFormat);
            QCOMPARE(ini.allKeys().size(), 3);
            QCOMPARE(ini.value("fileNameSetting").toString(), QStringLiteral("C:/cfg/a.vek"));
            // contains() is asked as well because value() gives an empty text for a key that is
            // absent. The first store has to create the two paths it wasn't given as empty keys.
            QVERIFY(ini.contains("fileNameLog") && ini.value("fileNameLog").toString().isEmpty());
            QVERIFY(ini.contains("fileNameProg") && ini.value("fileNameProg").toString().isEmpty());
        }
        w.file_ini_paths("fileNameLog", "C:/log/x.log");
        w.file_ini_paths("fileNameProg", QString::fromUtf8("C:/прошивка/fw.bin"));
        // The bytes are compared rather than the values, so a dropped key, a changed order or a
        // path overwritten by the empty one would all be noticed.
        const QByteArray before = read_text("file.ini");
        w.file_ini_paths("fileNameSetting", QString()); // an empty path changes nothing
        QCOMPARE(read_text("file.ini"), before);

        QSettings ini("file.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("fileNameSetting").toString(), QStringLiteral("C:/cfg/a.vek"));
        QCOMPARE(ini.value("fileNameLog").toString(), QStringLiteral("C:/log/x.log"));
        QCOMPARE(ini.value("fileNameProg").toString(), QString::fromUtf8("C:/прошивка/fw.bin"));

        w.file_name_prog = "unchanged";
        w.load_firmware_path();
        QCOMPARE(w.file_name_prog, QString::fromUtf8("C:/прошивка/fw.bin"));
    }

    void load_firmware_path_without_file()
    {
        MainVEK w;
        // Two cases that must not be mixed up: without file.ini the member keeps its value, while
        // a file.ini that lacks fileNameProg sets it to an empty text.
        w.file_name_prog = "kept";
        w.load_firmware_path();
        QCOMPARE(w.file_name_prog, QStringLiteral("kept"));
        write_text("file.ini", "[General]\nfileNameSetting=a.vek\n");
        w.load_firmware_path();
        QCOMPARE(w.file_name_prog, QString());
    }

    // A value that QSettings would decode through QDataStream into an absurd
    // allocation: each reader of the preference files takes it as a missing
    // key instead of aborting the start.
    void damaged_preference_file_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("language") << "load_language";
        QTest::newRow("firmware path") << "load_firmware_path";
        QTest::newRow("log file") << "load_log_file_name";
        QTest::newRow("last settings file") << "load_last_settings_file";
        QTest::newRow("storing a path") << "file_ini_paths";
    }

    void damaged_preference_file()
    {
        QFETCH(QString, reader);
        // The doubled backslashes put the escapes into the file as text, so it is the INI reader
        // that has to unescape them. Each key of both files gets this value, so whichever reader a
        // row picks will meet it.
        const QByteArray poison = "@Variant(\\0\\0\\0\\ttttt)";
        write_text("lang.ini", "[General]\ncomboBox_language=" + poison + "\n");
        write_text("file.ini", "[General]\nfileNameSetting=" + poison + "\nfileNameLog=" + poison
                                   + "\nfileNameProg=" + poison + "\n");
        MainVEK w;
        // Starts on entry 1 so that the fallback to entry 0 is visible in the language row.
        w.form()->comboBox_language->setCurrentIndex(1);
        if (reader == QLatin1String("load_language")) {
            w.load_language();
            QCOMPARE(w.form()->comboBox_language->currentIndex(), 0);
        } else if (reader == QLatin1String("load_firmware_path")) {
            w.file_name_prog = "kept";
            w.load_firmware_path();
            QCOMPARE(w.file_name_prog, QString());
        } else if (reader == QLatin1String("load_log_file_name")) {
            w.load_log_file_name();
            QCOMPARE(w.file_name_log, QString());
        } else if (reader == QLatin1String("load_last_settings_file")) {
            w.load_last_settings_file();
            QCOMPARE(w.file_name_setting, QString());
            QCOMPARE(w.form()->lineEdit_name_set_file->text(), QString());
        } else {
            // Storing one path reads the other two first. The damaged ones must come out as empty,
            // not be copied back, and the plain QSettings below can read the result because of
            // that.
            w.file_ini_paths("fileNameSetting", "C:/cfg/a.vek");
            QSettings ini("file.ini", QSettings::IniFormat);
            QCOMPARE(ini.value("fileNameSetting").toString(), QStringLiteral("C:/cfg/a.vek"));
            QCOMPARE(ini.value("fileNameLog").toString(), QString());
        }
    }

    // A write that cannot complete leaves the old file whole, leaves nothing
    // beside it, and the program's later reads see what the file holds, not
    // the values it failed to store.
    void failed_write_keeps_the_old_file_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("obstacle");
        QTest::newRow("file.ini, read-only folder") << "file.ini" << int(read_only_folder);
        QTest::newRow("file.ini, full disk") << "file.ini" << int(full_disk);
        QTest::newRow("lang.ini, read-only folder") << "lang.ini" << int(read_only_folder);
        QTest::newRow("lang.ini, full disk") << "lang.ini" << int(full_disk);
    }

    void failed_write_keeps_the_old_file()
    {
        QFETCH(QString, file);
        QFETCH(int, obstacle);
        TempWorkDir folder; // holds nothing but the file
        const QByteArray old = file == "file.ini"
            ? QByteArray("[General]\nfileNameLog=/old/x.log\nfileNameProg=/old/fw.bin\nfileNameSetting=/old/a.vek\n")
            : QByteArray("[General]\ncomboBox_language=0\n");
        write_text(file, old);
        MainVEK w;
        // Longer than the size limit below: the new file.ini cannot be written
        // whole, while the little scratch files of the write can.
        const QString new_log = "/new/" + QString(3000, 'x') + ".log";
        {
            // One of the two is filled, depending on the row. Both go out of scope at the end of
            // the block, which lifts the obstacle before the checks and before the later stores
            // that have to succeed.
            std::unique_ptr<ReadOnlyFolder> locked;
            std::unique_ptr<FileSizeLimit> limited;
            if (obstacle == read_only_folder) {
                locked.reset(new ReadOnlyFolder(folder.path()));
                // An account with full rights, such as root, can create files in a read-only
                // folder. The write would then succeed and the row would prove nothing, so it is
                // skipped.
                if (!locked->ok())
                    QSKIP("files can still be created in a read-only folder here");
            } else {
                // The new log path alone has 5 + 3000 + 4 = 3009 characters, well over 1024. The
                // new lang.ini needs about 30 bytes, so its limit has to be as low as 16 for the
                // write to fail.
                limited.reset(new FileSizeLimit(file == "file.ini" ? 1024 : 16));
                QVERIFY(limited->ok());
            }
            if (file == "file.ini") {
                w.file_ini_paths("fileNameLog", new_log);
            } else {
                w.form()->comboBox_language->setCurrentIndex(1);
                w.save_language();
            }
        }
        QCOMPARE(read_text(file), old);
        QCOMPARE(folder_entries(), QStringList{file});

        if (file == "file.ini") {
            w.file_name_prog.clear();
            w.load_firmware_path();
            QCOMPARE(w.file_name_prog, QString("/old/fw.bin"));
            // The next store starts from the paths the file holds.
            w.file_ini_paths("fileNameProg", "/new/fw.bin");
            QSettings ini("file.ini", QSettings::IniFormat);
            QCOMPARE(ini.value("fileNameLog").toString(), QString("/old/x.log"));
            QCOMPARE(ini.value("fileNameProg").toString(), QString("/new/fw.bin"));
        } else {
            // The first window's box still shows entry 1, which was never stored. Only a new
            // window can show what the next start would read, and that is the old entry 0.
            MainVEK next; // the next start
            next.load_language();
            QCOMPARE(next.form()->comboBox_language->currentIndex(), 0);
            next.form()->comboBox_language->setCurrentIndex(1);
            next.save_language();
            MainVEK after;
            after.load_language();
            QCOMPARE(after.form()->comboBox_language->currentIndex(), 1);
        }
        // Checked again after a store that succeeded, since that one must clear up its scratch
        // files too.
        QCOMPARE(folder_entries(), QStringList{file});
    }

    // The preference files keep the format that QSettings gives them, so that
    // files of earlier versions read and vice versa.
    void ini_bytes_as_qsettings_writes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("path") << QVariant("C:/cfg/a.vek");
        QTest::newRow("Cyrillic") << QVariant(QString::fromUtf8("/home/u/Настройки.vek"));
        QTest::newRow("separators and quotes") << QVariant("a;b,c=d \"q\" \\x");
        QTest::newRow("at sign, blanks") << QVariant(" @Variant(x) ");
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("number") << QVariant(1);
    }

    void ini_bytes_as_qsettings_writes()
    {
        QFETCH(QVariant, value);
        TempWorkDir folder;
        {
            // The block matters: QSettings writes its pending values at the latest when it is
            // destroyed, so direct.ini is complete before it is read below.
            QSettings direct("direct.ini", QSettings::IniFormat);
            direct.setValue("fileNameSetting", value);
            direct.setValue("fileNameLog", "/l.log");
        }
        QByteArray bytes;
        QVERIFY(settingsfile::ini_bytes(QDir::currentPath(),
                                        [&value](QSettings &ini) {
                                            ini.setValue("fileNameSetting", value);
                                            ini.setValue("fileNameLog", "/l.log");
                                        },
                                        &bytes));
        // ini_bytes() gets the working folder to work in but hands the result back in memory, so
        // nothing except the file written directly may remain there.
        QCOMPARE(folder_entries(), QStringList{"direct.ini"});
        QCOMPARE(bytes, read_text("direct.ini"));
    }

    // A write cut short by a full disk is noticed: the old file stays, and
    // no temporary file is left beside it.
    void replace_whole_on_a_full_disk()
    {
        TempWorkDir folder;
        write_text("opr.ini", "old line\r\n");
        {
            FileSizeLimit limit(1024);
            QVERIFY(limit.ok());
            QVERIFY(!settingsfile::replace_file("opr.ini", QByteArray(4096, 'n')));
        }
        QCOMPARE(read_text("opr.ini"), QByteArray("old line\r\n"));
        QCOMPARE(folder_entries(), QStringList{"opr.ini"});
        // The same call succeeds once the limit is gone. This shows that the limit caused the
        // failure and that a failed attempt doesn't hinder the next one.
        QVERIFY(settingsfile::replace_file("opr.ini", "new"));
        QCOMPARE(read_text("opr.ini"), QByteArray("new"));
    }

    // QSettings keeps serving its cached copy of a file while size and
    // modification time stay the same; a rewrite of the same size within one
    // tick of the file system's clock would be missed. Each rewrite therefore
    // moves the time past the old file's (here set ahead of the clock).
    void rewrite_moves_the_time_on()
    {
        write_text("lang.ini", "[General]\ncomboBox_language=0\n");
        const QDateTime ahead = QDateTime::currentDateTime().addSecs(3600);
        {
            QFile f("lang.ini");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(ahead, QFileDevice::FileModificationTime));
        }
        // This read brings the file with value 0 into the cache of QSettings. The rewrite changes
        // one digit and keeps the size, so the modification time alone can tell QSettings to read
        // again.
        QCOMPARE(QSettings("lang.ini", QSettings::IniFormat).value("comboBox_language").toInt(), 0);
        QVERIFY(preferencefile::write_ini(QFileInfo("lang.ini").absoluteFilePath(), {{"comboBox_language", 1}}));
        // The file's time lies an hour ahead, so a rewrite stamped by the clock would be older
        // than the file it replaces. write_ini() has to set a later time itself.
        QVERIFY(QFileInfo("lang.ini").lastModified() > ahead);
        QCOMPARE(QSettings("lang.ini", QSettings::IniFormat).value("comboBox_language").toInt(), 1);
    }

    void shown_file_name_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("folders") << QString("C:/cfg/sub/VEK2-232-S.vek") << QString("VEK2-232-S.vek");
        QTest::newRow("no folder") << QString("plain.vek") << QString("plain.vek");
        QTest::newRow("backslash is no separator") << QString("C:\\cfg\\b.vek") << QString("C:\\cfg\\b.vek");
        QTest::newRow("Cyrillic") << QString::fromUtf8("/home/u/Настройки.vek") << QString::fromUtf8("Настройки.vek");
        QTest::newRow("outside Windows-1251") << QString::fromUtf8("/d/日本.vek") << QString::fromUtf8("日本.vek");
        QTest::newRow("empty") << QString() << QString();
    }

    void shown_file_name()
    {
        QFETCH(QString, path);
        MainVEK w;
        w.file_name_setting = path;
        // Set beforehand because showing the name also marks the form as unchanged, and a flag
        // that was false already would hide a missing reset.
        w.settings_changed = true;
        w.show_settings_file_name();
        QTEST(w.form()->lineEdit_name_set_file->text(), "shown");
        QCOMPARE(w.settings_changed, false);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included below
// it; without that the link fails for lack of the meta-object.
VEK_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
