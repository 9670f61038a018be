#pragma once

#include <QDialog>
#include <QPointer>

class Ui_progress_bar_class;

// The progress display of the long operations. It is opened window-modal and
// returns at once, so the operation goes on in the same call while the main
// window takes no input.
//
// Under X, Qt asks the window manager to activate a modal dialog only once
// the X server reports the dialog mapped, which it reads when the event loop
// next runs. An operation that runs no event loop (loading or saving a file)
// closes the dialog before that; Qt then still asks, for the closed dialog,
// and takes that request for the dialog's activation. Its active window stays
// the closed dialog while the window manager gives the keyboard back to the
// main window, and typed keys go to the closed dialog until another window is
// activated. So start() returns once the dialog is shown and has the
// keyboard, and stop() once the window that had the keyboard before has it
// back; both waits take milliseconds and are bounded (activationwait.h).
//
// While its operation runs the dialog stays, and the main window stays
// blocked: Escape and the window manager's close (which both ask the dialog
// to reject) do nothing. Only stop() and reset_and_close() close it.
class progress_bar_class : public QDialog
{
    Q_OBJECT

public:
    explicit progress_bar_class(QWidget *parent = nullptr);
    ~progress_bar_class() override;

    bool start(int maximum, const QString &caption);
    bool set_value(int value);
    bool check_maximum();
    void stop();
    void reset_and_close();
    void apply_styles();
    void set_close_look(bool active);

public slots:
    void reject() override;

private slots:
    void on_pushButton_progress_bar_close_clicked();

private:
    Ui_progress_bar_class *ui = nullptr;
    // The window that had the keyboard when the dialog opened.
    QPointer<QWidget> m_return_to;
    // Between start() and stop().
    bool m_running = false;
};
