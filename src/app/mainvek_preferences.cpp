// Remembered preferences: the chosen language in lang.ini, the files last used
// in file.ini (both in the working directory), and the shown settings-file name.
#include "app/mainvek.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

#include "app/preferencefile.h"
#include "files/inicheck.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"

namespace {

QString work_file(const char *name)
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(name));
}

bool readable(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

const char *const kFileKeys[] = {"fileNameSetting", "fileNameLog", "fileNameProg"};

} // namespace

void MainVEK::load_language()
{
    const QString path = work_file("lang.ini");
    QVariant index;
    // A damaged file must not stop the start: it counts as missing.
    if (readable(path) && inicheck::ini_file_safe(path)) {
        QSettings ini(path, QSettings::IniFormat);
        index = ini.value(QStringLiteral("comboBox_language"));
    }
    // An index that names no language gives English, as a missing file does.
    settingsfile::decode(ui->comboBox_language, index);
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
    const QString path = work_file("file.ini");
    if (!readable(path) || !inicheck::ini_file_safe(path))
        return;
    QSettings ini(path, QSettings::IniFormat);
    file_name_prog = settingsfile::to_text(ini.value(QStringLiteral("fileNameProg")));
}

void MainVEK::file_ini_paths(const QString &key, const QString &value)
{
    const QString path = work_file("file.ini");
    QStringList paths;
    // Old values that QSettings may not read are dropped.
    const bool have_old = readable(path) && inicheck::ini_file_safe(path);
    {
        QSettings ini(path, QSettings::IniFormat);
        for (const char *name : kFileKeys)
            paths << (have_old ? settingsfile::to_text(ini.value(QLatin1String(name))) : QString());
    }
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
