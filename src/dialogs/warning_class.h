#pragma once

#include <QDialog>
#include <QHash>
#include <QRect>
#include <QStringList>

class QLabel;
class Ui_warning_class;

// The one message dialog: a warning, a status message or a yes/no question.
// Each show_message blocks until the dialog closes; after a question the caller
// reads `result`, which only the "NO" button turns false.
class warning_class : public QDialog
{
    Q_OBJECT

public:
    enum Page { page_warning = 0, page_status = 1, page_question = 2 };

    explicit warning_class(QWidget *parent = nullptr);
    ~warning_class() override;

    bool show_message(int page, const QString &text);
    // The text followed by names (files, fields), each on lines of its own
    // that the message label shows whole.
    bool show_message(int page, const QString &text, const QStringList &names);
    void retranslate_texts();
    void apply_styles();

    // False only after a question was answered "NO"; the window's close button
    // and the Escape key leave it true, and so count as "YES".
    bool result = true;
    // True only after a question was answered "YES". A question whose "YES"
    // loses something asks this instead: a question closed unanswered must
    // not be taken for consent.
    bool confirmed = false;

    // Set when the main window has closed and the program ends: a message
    // then is not shown (show_message returns at once), since it would stand
    // alone on the screen and keep the program from ending.
    bool program_ending = false;

private slots:
    void on_pushButton_warning_close_clicked();
    void on_pushButton_ok_OK_clicked();
    void on_pushButton_choice_OK_clicked();
    void on_pushButton_choice_cancel_clicked();

private:
    QLabel *message_label(int page) const;
    void fit_to_text(QLabel *label, int widen);
    QWidget *owner_window() const;
    void place_over_window();

    Ui_warning_class *ui = nullptr;
    QSize form_size;                    // the dialog as the form builds it
    QHash<QWidget *, QRect> form_geometry; // and each of its widgets
    int widen_by = 0;                   // for the next message, to show its names
};
