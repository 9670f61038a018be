/*
 * Shows the progress of a running operation and moves the keyboard to the dialog and back. start()
 * remembers the active window, opens the dialog and waits a bounded time for it to be activated;
 * set_value() moves the bar; stop() closes the dialog and returns the keyboard to the remembered
 * window. The m_running flag links them: while it is set, reject() ignores requests to close, so
 * stop() has to clear it first.
 */
#include "dialogs/progress_bar_class.h"

#include <QApplication>

#include "dialogs/activationwait.h"
#include "forms/formfonts.h"
#include "ui_progress_bar_class.h"

progress_bar_class::progress_bar_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_progress_bar_class)
{
    ui->setupUi(this);
    keep_form_fonts(this);
    apply_styles();
}

progress_bar_class::~progress_bar_class()
{
    delete ui;
}

void progress_bar_class::apply_styles()
{
    ui->groupBox_progress_bar->setStyleSheet(QStringLiteral(
        "*{ background-color: rgb(242, 245, 236); border-style: solid; border-color : rgb(170, 170, 171); "
        "border-radius: 0px ;border-width : 1px; }"));
    set_close_look(false);
    ui->progressBar_general->setStyleSheet(QStringLiteral(
        "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(253, 253, 254, 255),"
        "stop:1 rgba(235, 236, 237, 255)); border-style: solid; border-color : rgb(157, 157, 157); "
        "border-width : 1px; border-radius: 4px;color : rgba(141, 142, 143, 0);; }"
        "QProgressBar::chunk {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,"
        "stop:0 rgba(110, 152, 199, 255),stop:1 rgba(27, 70, 134, 255)); border-style: solid; "
        "border-color : rgb(231, 232, 233);border-width : 1px; border-radius: 2px;;margin: 0; }"));
    ui->label_progress_bar->setStyleSheet(QStringLiteral(
        "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(253, 253, 253, 255),"
        "stop:1 rgba(214, 214, 214, 255)); color : rgb(96, 97, 98); border-style: solid; "
        "border-color : rgb(135, 134, 134);border-width : 1px;}"));
}

void progress_bar_class::set_close_look(bool active)
{
    setWindowTitle(QStringLiteral("  "));
    if (active) {
        ui->pushButton_progress_bar_close->setStyleSheet(QStringLiteral(
            "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),"
            "stop:1 rgba(202, 202, 202, 255)); border-style: solid; border-color : rgb(157, 157, 157); "
            "border-width : 1px; border-radius: 2px;color : rgb(141, 142, 143); }"));
    } else {
        ui->pushButton_progress_bar_close->setStyleSheet(QStringLiteral(
            "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(249, 249, 249, 255),"
            "stop:1 rgba(242, 242, 242, 255)); border-style: solid; border-color : rgb(157, 157, 157); "
            "border-width : 1px; border-radius: 2px;color : rgb(161, 162, 163); }"));
    }
}

bool progress_bar_class::start(int maximum, const QString &caption)
{
    ui->label_progress_bar->setText(caption);
    set_close_look(false);
    // The button calls stop(), which would end the display in the middle of the operation, so it
    // is both disabled and hidden.
    ui->pushButton_progress_bar_close->setEnabled(false);
    ui->pushButton_progress_bar_close->hide();
    // A value outside the new range resets the bar; one inside it stays.
    ui->progressBar_general->setMaximum(maximum);
    QWidget *active = QApplication::activeWindow();
    const bool has_keyboard = isVisible() && active == this;
    // When start() is called again while the dialog is active, the window remembered earlier is
    // kept; otherwise the dialog would later hand the keyboard back to itself.
    if (active != this)
        m_return_to = active;
    // Set before the dialog opens, so that a close request handled during the wait below is
    // already ignored.
    m_running = true;
    open();
    // Only a dialog of an application that has the keyboard is given it (a
    // dialog that has it already, still open from before, keeps it).
    if (m_return_to && !has_keyboard) {
        // The dialog may be destroyed while the wait handles events; the guarded pointer turns
        // null then and the condition ends the wait.
        QPointer<progress_bar_class> self(this);
        // Qt's word and the window system's: the dialog has the keyboard
        // when both say so (see WindowSystemFocus).
        WindowSystemFocus focus(this);
        // The wait also ends when the dialog is no longer visible, and kActivationMs limits it if
        // the activation does not come.
        wait_for_activation(
            [self, &focus] {
                return !self || !self->isVisible() || (QApplication::activeWindow() == self && focus.arrived());
            },
            {this}, kActivationMs, &focus);
    }
    return true;
}

bool progress_bar_class::set_value(int value)
{
    // Values outside the range are ignored and the bar stays where it was: with a range of 0 to
    // 100, a 101 after 100 changes nothing.
    if (value >= ui->progressBar_general->minimum() && value <= ui->progressBar_general->maximum())
        ui->progressBar_general->setValue(value);
    return true;
}

bool progress_bar_class::check_maximum()
{
    return true;
}

void progress_bar_class::stop()
{
    ui->progressBar_general->reset();
    // Has to be read before close(), after which the dialog is neither visible nor active.
    const bool had_keyboard = isVisible() && QApplication::activeWindow() == this;
    // QDialog's close handling goes through reject(), which returns early while m_running is set;
    // cleared any later, the dialog would stay open.
    m_running = false;
    close();
    // Taken into a local guarded pointer so the member can be cleared for the next start() before
    // the keyboard is handed over; it turns null if that window is destroyed.
    const QPointer<QWidget> back = m_return_to;
    m_return_to = nullptr;
    if (had_keyboard)
        give_keyboard_to(back);
}

void progress_bar_class::reset_and_close()
{
    stop();
}

void progress_bar_class::reject()
{
    // The operation is still at work: the engineer cannot put its display
    // away and use the window meanwhile.
    if (m_running)
        return;
    QDialog::reject();
}

void progress_bar_class::on_pushButton_progress_bar_close_clicked()
{
    stop();
}
