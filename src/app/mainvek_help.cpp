// The help page (About, version note, maker), the information banners of the
// settings pages, and the link buttons that open the user guide and web pages.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QUrl>

#include "app/appinfo.h"
#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"

namespace {

// Replaces the label's whole style sheet through set_look. Passing false for word_wrap leaves the
// label's wrapping as it was; it does not switch wrapping off.
void help_text_look(QLabel *label, bool word_wrap)
{
    set_look(label, QLatin1String(LookStyles::kHelpText));
    if (word_wrap)
        label->setWordWrap(true);
}

} // namespace

// Runs once, from init_ui, while the window is built. A language switch does not come back here:
// retranslate_texts calls the three fill methods directly, so a text added here alone would keep
// its old language.
void MainVEK::init_help_texts()
{
    highlight_help_tabs(0);
    user_guide_button_style();
    fill_version_note();
    fill_company_text();
    fill_about_text();
}

void MainVEK::user_guide_button_style()
{
    set_look(ui->pushButton_user_guide, QLatin1String(LookStyles::kUserGuideButton));
}

// Runs again after each language switch, when tr() finds the newly loaded translation. The version
// number is part of the translatable string and does not follow AppInfo::kVersion; changing the
// English wording also changes the key by which the translation is found.
void MainVEK::fill_version_note()
{
    help_text_look(ui->label_help, true);
    ui->label_help->setText(
        tr("<style>p{text-indent: 25px;}</style><p>VEK Control 12.01</p><p>This version was created for "
           "devices VEK2-232, VEK2-485, VEK3-232, VEK3-485 with firmware v.12.00 or later</p>"));
}

void MainVEK::fill_company_text()
{
    help_text_look(ui->label_uFN, true);
    ui->label_uFN->setText(
        tr("<style>p{text-indent: 25px;}</style>"
           "<p>The VEK terminal modems are designed and built by a maker of equipment for remote data "
           "collection over GSM and UMTS networks.</p>"
           "<p>Its devices link meters, controllers and other equipment with a serial port to dispatch "
           "and monitoring servers, among them the uFN Brindoval monitoring server.</p>"
           "<p>Questions about the devices and this program are answered by the distributor's support "
           "service: use the links at the bottom of the window.</p>"));
}

// Only the captions and author names go through tr(). Version, release date and address are joined
// in from AppInfo, so they can change without touching a translation file.
void MainVEK::fill_about_text()
{
    help_text_look(ui->label_about_VEK_Control, false);
    help_text_look(ui->label_about_about, true);
    // The second author's name is indented with fourteen spaces so that it lines
    // up under the first one.
    ui->label_about_about->setText(tr("version: ") + QLatin1String(AppInfo::kVersion) + QStringLiteral("<br>")
                                   + tr("data: ") + QLatin1String(AppInfo::kReleaseDate) + QStringLiteral("<br>")
                                   + tr("authors: A. N. Example")
                                   + tr("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                                        "&nbsp;&nbsp;&nbsp;B. O. Sample")
                                   + QStringLiteral("<br>web: ") + QLatin1String(AppInfo::kDistributorAddress));
}

// No space is put between the two parts, so a text that needs one brings its own, as " GPIO1 - for
// RS485" does after "ADC:". Both strings are inserted as markup, unescaped.
void MainVEK::set_banner_text(QLabel *label, const QString &title, const QString &text)
{
    label->setText(QStringLiteral("<b>") + title + QStringLiteral("</b>") + text);
}

// Takes the text before the title, the reverse of set_banner_text, though the title is still shown
// first.
void MainVEK::set_banner_text_italic(QLabel *label, const QString &text, const QString &title)
{
    label->setText(QStringLiteral("<b>") + title + QStringLiteral("</b>") + QStringLiteral("<i>") + text
                   + QStringLiteral("</i>"));
}

// retranslate_texts calls this after the form's own retranslation, so these texts are the ones
// that stay.
void MainVEK::fill_help_text()
{
    set_banner_text(ui->label_sim_info, tr("SIM"), tr("( Subscriber Identification Module )"));
    set_banner_text(ui->label_com_port_info, tr("COM port"), tr("( Communication port )"));
    set_banner_text(ui->label_gpio_info, tr("GPIO"), tr("( General Purpose Input/Output )"));
    set_banner_text(ui->label_gpio_info_ADC, tr("ADC:"), tr(" GPIO1 - for RS485, GPIO2 - for RS232"));
    set_banner_text(ui->label_sms_info, tr("SMS"), tr("( Short Message Service )"));
    set_banner_text(ui->label_wdt_info, tr("WDT"), tr("( Watchdog timer )"));
    set_banner_text(ui->label_wait_info, tr("Wait mode"),
                    tr(" - GPRS-connection - OFF, registered to the GSM - ON, calls and SMS - ON"));
    set_banner_text(ui->label_wait_info_GPIO, tr("Attention!"),
                    tr("  To work in this mode, GPIO direction should be set to \"IN\"!"));
    set_banner_text(ui->label_csd_info, tr("CSD"), tr("( Circuit Switched Data )"));
    // Gives "<b>Current time, </b><i>hh:mm</i>": the first string is the italic part.
    set_banner_text_italic(ui->label_time_current, tr("hh:mm"), tr("Current time, "));
}

// The links hand their address to the desktop. The guide is a file beside
// the program's preference files; when it is not there the engineer is told
// which file was looked for, rather than the click doing nothing.
void MainVEK::on_pushButton_user_guide_clicked()
{
    // The path is resolved against the process's working directory, not the executable's folder,
    // so changing that directory moves the place searched.
    const QString guide = QDir::current().absoluteFilePath(QLatin1String(AppInfo::kUserGuideFile));
    if (!QFileInfo::exists(guide)) {
        warning->show_message(warning_class::page_warning,
                              tr("The user guide was not found: %1").arg(QDir::toNativeSeparators(guide)));
        return;
    }
    // fromLocalFile builds a file URL; parsed as plain text, a Windows path's drive letter would
    // be taken for the scheme.
    QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}

void MainVEK::on_pushButton_ufn_www_clicked()
{
    // QUrl adds no scheme to a string, so the constant must carry its own.
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::kMakerUrl)));
}

void MainVEK::on_pushButton_www_tolvardi_clicked()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::kDistributorUrl)));
}

void MainVEK::on_pushButton_contact_support_clicked()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::kSupportUrl)));
}
