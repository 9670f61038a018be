// Remembered preferences: the chosen language in lang.ini, the files last used
// in file.ini (both in the working directory), and the shown settings-file name.
#include "app/mainvek.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "app/preferencefile.h"
#include "files/inifile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"

namespace {

QString work_file(const char *name)
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(name));
}

const char *const kFileKeys[] = {"fileNameSetting", "fileNameLog", "fileNameProg"};

} // namespace

void MainVEK::load_language()
{
    // A file that cannot be read, or a value in it that the reader refuses,
    // counts as missing: a damaged file must not stop the start.
    const inifile::IniFile ini(work_file("lang.ini"));
    // An index that names no language gives English, as a missing file does.
    settingsfile::decode(ui->comboBox_language, ini.value(QStringLiteral("comboBox_language")));
}

void MainVEK::save_language()
{
    // Written whole or not at all: a switch that cannot be stored keeps the
    // language remembered before, and nobody is told.
    preferencefile::write_ini(work_file("lang.ini"),
                              {{QStringLiteral("comboBox_language"), ui->comboBox_language->currentIndex()}});
}

void MainVEK::load_firmware_path()
{
    const inifile::IniFile ini(work_file("file.ini"));
    if (ini.state() != inifile::IniFile::Read)
        return;
    file_name_prog = settingsfile::to_text(ini.value(QStringLiteral("fileNameProg")));
}

void MainVEK::file_ini_paths(const QString &key, const QString &value)
{
    const QString path = work_file("file.ini");
    QStringList paths;
    // The paths the file gives; one that cannot be read (the file, or a value
    // the reader refuses) is empty.
    const inifile::IniFile old(path);
    for (const char *name : kFileKeys)
        paths << settingsfile::to_text(old.value(QLatin1String(name)));
    if (value.isEmpty())
        return;
    // The file is composed anew with exactly these keys and replaces the old
    // one only when complete: a path that cannot be stored leaves the paths
    // remembered before, silently.
    preferencefile::Entries entries;
    for (int i = 0; i < paths.size(); ++i)
        entries.insert(QLatin1String(kFileKeys[i]), paths[i]);
    entries.insert(key, value);
    preferencefile::write_ini(path, entries);
}

void MainVEK::show_settings_file_name()
{
    ui->lineEdit_name_set_file->clear();
    ui->lineEdit_name_set_file->setText(settingsfile::shown_file_name(file_name_setting));
    settings_changed = false;
}
