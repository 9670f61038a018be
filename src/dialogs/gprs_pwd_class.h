#pragma once

#include <QDialog>
#include <QString>

class Ui_gprs_pwd_class;

// Password prompt of the maker's uFN Brindoval monitoring server, which the
// device cannot report. The accepted password is kept for the program's
// lifetime and offered again by the next run.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime.
class gprs_pwd_class : public QDialog
{
    Q_OBJECT

public:
    explicit gprs_pwd_class(QWidget *parent = nullptr);
    ~gprs_pwd_class() override;

    // Returns the value of exec(), which carries no answer: read `done`.
    int ask_password();

    QString password;   // last accepted password; empty at construction
    bool done = false;  // OK accepted a non-empty entry in the last run

private slots:
    void on_lineEdit_gprs_pwd_textChanged(const QString &text);
    void on_pushButton_OK_enter_gprs_pass_clicked();

private:
    Ui_gprs_pwd_class *ui = nullptr;
};
