// The phone book export: the 14 phone numbers with their names as a text file.
#include "app/mainvek.h"

#include <QLineEdit>
#include <QTextCodec>

#include "dialogs/progress_bar_class.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"

void MainVEK::on_pushButton_save_nimber_names_clicked()
{
    save_set_number_names();
}

QString MainVEK::phone_book_start_path() const
{
    // A device has been identified when its software version is known; its
    // IMEI then names the file.
    QString proposed;
    if (!ui->lineEdit_software_name->text().isEmpty())
        proposed = ui->lineEdit_IMEI->text().isEmpty() ? QStringLiteral("New text file") : ui->lineEdit_IMEI->text();
    if (file_name_setting.isEmpty())
        return proposed;
    return settingsfile::folder_part(file_name_setting) + proposed + QStringLiteral(".txt");
}

void MainVEK::save_set_number_names()
{
    if (!validate_settings())
        return;
    const QString name =
        choose_file(true, phone_book_start_path(), tr("Text file") + QStringLiteral(" (*.txt);;"), QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    export_phone_book_to(name);
}

void MainVEK::export_phone_book_to(const QString &path)
{
    progress_bar->start(1, tr("Saving the file"));
    progress_bar->set_value(1);

    QStringList numbers;
    QStringList names;
    for (const QString &field : settingsfile::phone_number_fields()) {
        auto *line = qobject_cast<QLineEdit *>(settings_widget(field));
        numbers << (line ? line->text() : QString());
    }
    for (const QString &field : settingsfile::phone_name_fields()) {
        auto *line = qobject_cast<QLineEdit *>(settings_widget(field));
        names << (line ? line->text() : QString());
    }

    // An older export is replaced whole, and only once the new text has been
    // written: a failed export leaves it as it was. The lines carry their own
    // CR LF, so the file is written without newline translation: a text mode
    // device would turn each line end into CR CR LF on Windows.
    // The text is in the system's encoding, as a text stream writes it.
    const QString text = settingsfile::phone_book_text(numbers, names);
    const bool written = settingsfile::replace_file(path, QTextCodec::codecForLocale()->fromUnicode(text));
    progress_bar->stop();
    if (!written) {
        warn_about(tr("Could not write the file:"), {path});
        return;
    }
    // The export's folder becomes the start folder of the next file dialog;
    // a failed export leaves the dialogs where they were.
    file_name_setting = path;
}
