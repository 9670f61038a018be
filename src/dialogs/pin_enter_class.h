#pragma once

#include <QDialog>

class Ui_pin_enter_class;

// PIN prompt of the self-test: shows the PIN of the settings read-only and asks
// the user to confirm that it may be sent. The answer is `ok` after ask_pin().
// The main window creates the one instance at construction and keeps it for
// the program's lifetime.
class pin_enter_class : public QDialog
{
    Q_OBJECT

public:
    explicit pin_enter_class(QWidget *parent = nullptr);
    ~pin_enter_class() override;

    // Returns the value of exec(), which carries no answer: read `ok`.
    int ask_pin(const QString &pin);

    bool ok = false;  // the OK button closed the last run

private slots:
    void on_pushButton_ok_pin_class_clicked();
    void on_pushButton_cansel_pin_class_clicked();

private:
    Ui_pin_enter_class *ui = nullptr;
};
