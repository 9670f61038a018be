#pragma once

#include <QDialog>

class Ui_progress_bar_class;

// The progress display of the long operations. It is opened window-modal and
// returns at once, so the operation goes on in the same call while the main
// window takes no input.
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

private slots:
    void on_pushButton_progress_bar_close_clicked();

private:
    Ui_progress_bar_class *ui = nullptr;
};
