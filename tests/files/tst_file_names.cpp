// File names as the engineer chose them, whatever their script: the settings
// file, its command file, the log file and the firmware image keep their names
// on disk, in file.ini and on the screen, also after a restart.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"

namespace {

// Drives a MainVEK window through saving settings, starting a log and storing a firmware path,
// once per row of folder and file stem, then builds a second window that has to recover the names.
// The buttons get their path from g_answer, which fake_dialog returns in place of a file dialog,
// so it must be set before the click that uses it. file.ini links the two windows: storedPath
// reads it directly, the second window through its own load methods.
QString g_answer;
QString fake_dialog(bool, const QString &, const QString &)
{
    return g_answer;
}

void prepare(MainVEK &w)
{
    prepare_as_started(w);
    w.file_dialog = fake_dialog;
}

// Bypasses the window, so a check sees what was stored in file.ini; a missing key gives an empty
// string.
QString storedPath(const char *key)
{
    QSettings ini(QDir::current().absoluteFilePath("file.ini"), QSettings::IniFormat);
    return ini.value(QLatin1String(key)).toString();
}

} // namespace

class FileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void namesKeepTheirCharacters_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stem");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Клиенты") << QString::fromUtf8("Завод №1");
        QTest::newRow("Chinese") << QString::fromUtf8("客户") << QString::fromUtf8("工厂");
        QTest::newRow("Greek and emoji") << QString::fromUtf8("Πελάτες") << QString::fromUtf8("Αθήνα 😀");
        QTest::newRow("Latin accents") << QString::fromUtf8("clients") << QString::fromUtf8("usine-à-Zürich");
    }

    void namesKeepTheirCharacters()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stem);
        QVERIFY(QDir().mkpath(folder));
        // Rows share one file.ini, so a path left by an earlier row must not be there to be found.
        QFile::remove("file.ini");
        const QString settings = QDir(folder).absoluteFilePath(stem + ".vek");
        const QString log = QDir(folder).absoluteFilePath(stem + ".txt");

        {
            MainVEK w;
            prepare(w);
            w.form()->lineEdit_phone_name_1->setText("kept");
            g_answer = settings;
            w.form()->pushButton_save_to_file->click();
            QCOMPARE(w.form()->lineEdit_name_set_file->text(), stem + ".vek");
            QCOMPARE(storedPath("fileNameSetting"), settings);

            g_answer = log;
            w.form()->pushButton_start_log->click();
            QCOMPARE(w.form()->lineEdit_log_file->text(), stem + ".txt");
            QCOMPARE(storedPath("fileNameLog"), log);
            w.form()->pushButton_start_log->click();

            const QString image = QDir(folder).absoluteFilePath(stem + ".bin");
            w.file_ini_paths(QStringLiteral("fileNameProg"), image);
            // Emptied so that the comparison below passes only if load_firmware_path fetched the
            // path from file.ini.
            w.file_name_prog.clear();
            w.load_firmware_path();
            QCOMPARE(w.file_name_prog, image);
        }
        // On disk under exactly these names.
        const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
        // Sorting by name puts .txt before .vek before .vek2, the command file saved beside the
        // settings. No .bin appears because only its path was stored; a stray file fails the
        // comparison.
        QCOMPARE(entries, (QStringList{stem + ".txt", stem + ".vek", stem + ".vek2"}));

        // After a restart the window shows and loads them again.
        MainVEK again;
        prepare(again);
        again.load_last_settings_file();
        again.load_log_file_name();
        QCOMPARE(again.file_name_setting, settings);
        QCOMPARE(again.form()->lineEdit_name_set_file->text(), stem + ".vek");
        // Shows that the file's content was loaded, not just its name displayed.
        QCOMPARE(again.form()->lineEdit_phone_name_1->text(), QString("kept"));
        QCOMPARE(again.form()->lineEdit_log_file->text(), stem + ".txt");
    }
};

VEK_TEST_MAIN(FileNamesTest)
#include "tst_file_names.moc"
