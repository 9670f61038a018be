#pragma once

#include <QDialog>

class Ui_password_enter_class;

// Service-mode password prompt of the login. The login runs prepare(), exec()
// and then sends what `command` holds when `done` says that OK accepted an
// entry; a run closed without one (Escape, the close button) leaves `command`
// as it was, and the login takes it as the user giving up.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime.
class password_enter_class : public QDialog
{
    Q_OBJECT

public:
    explicit password_enter_class(QWidget *parent = nullptr);
    ~password_enter_class() override;

    void prepare();
    void retranslate_texts();
    void apply_styles();

    // An entry the device login can carry: exactly four characters, each one
    // printable and representable in the 8-bit code page of the device
    // commands. Anything else (CR, LF, NUL and other control characters above
    // all) would change the framing of the login command.
    static bool is_acceptable_entry(const QString &entry);

    bool done = false;        // OK accepted an entry, or the login got a line back
    bool ok_pressed = false;  // OK was pressed during this run
    // "at$pas=" + four 8-bit characters + "\r", NUL-terminated; all NUL until
    // the first accepted entry.
    char command[50] = {};

private slots:
    void on_pushButton_ok_enter_password_sm_clicked();
    void on_lineEdit_enter_password_sm_editingFinished();

private:
    Ui_password_enter_class *ui = nullptr;
};
