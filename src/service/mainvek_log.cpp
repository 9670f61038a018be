// The log file of the test page's USB group: starting a log chooses the file,
// remembers it in file.ini and appends a header with the time; the name
// survives restarts. Only the header is written: no other operation logs.
#include "app/mainvek.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextStream>
#include <QTime>

#include "dialogs/warning_class.h"
#include "files/inifile.h"
#include "files/regularfile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "service/logfile.h"

namespace {

QString file_ini_path()
{
    return QDir::current().absoluteFilePath(QStringLiteral("file.ini"));
}

} // namespace

void MainVEK::on_pushButton_start_log_clicked(bool checked)
{
    if (checked) {
        ui->pushButton_start_log->setText(tr("Stop log"));
        start_log_file();
    } else {
        ui->pushButton_start_log->setText(tr("Start log"));
        reset_log_file();
    }
}

bool MainVEK::start_log_file()
{
    // The log is appended to: an existing file goes on, nothing is replaced.
    const QString name = choose_file(true, file_name_log, tr("vek_log") + QStringLiteral(" (*.txt);;"),
                                     QStringLiteral("txt"), true);
    if (name.isEmpty()) {
        ui->pushButton_start_log->setChecked(false);
        ui->pushButton_start_log->setText(tr("Start log"));
        return false;
    }

    file_name_log = name;
    file_ini_paths(QStringLiteral("fileNameLog"), file_name_log);
    QString shown;
    base_file_name(file_name_log, shown);
    ui->lineEdit_log_file->setText(shown);

    // A file that cannot be opened leaves no log running: the button goes
    // back to its idle look and the engineer is told. The name stays chosen.
    // Only a regular file: a FIFO without a reader would keep the program
    // waiting for one.
    QFile file(file_name_log);
    if (regularfile::open(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)
        != regularfile::Opened::Yes) {
        ui->pushButton_start_log->setChecked(false);
        ui->pushButton_start_log->setText(tr("Start log"));
        warning->show_message(warning_class::page_warning, tr("Error open file"));
        return false;
    }

    log_on = true;
    const QTime now = QTime::currentTime();
    {
        QTextStream out(&file);
        out << logfile::header_block(tr("New log-file"), now);
    }
    file.close();
    return true;
}

void MainVEK::reset_log_file()
{
    // The file is never kept open between writes, so there is nothing to close.
    log_on = false;
}

void MainVEK::load_log_file_name()
{
    const inifile::IniFile ini(file_ini_path());
    if (ini.state() != inifile::IniFile::Read)
        return;
    file_name_log = settingsfile::to_text(ini.value(QStringLiteral("fileNameLog")));
    QString shown;
    base_file_name(file_name_log, shown);
    ui->lineEdit_log_file->setText(shown);
}

void MainVEK::base_file_name(const QString &path, QString &name) const
{
    name = logfile::base_name(path);
}

void MainVEK::on_pushButton_clear_clicked()
{
    ui->textEdit_usb_in->clear();
    ui->textEdit_usb_in->verticalScrollBar()->setValue(0);
}
