#pragma once

#include <QDialog>

class QByteArray;
class Ui_sim_in_class;

// Insert-SIM prompt of the self-test. It stays up until the user cancels or
// the device sends something: the device link either calls close_dialog() for
// each byte it stores while `shown` is set, or connects its data-arrival
// signal to data_arrived().
// The main window creates the one instance at construction and keeps it for
// the program's lifetime.
class sim_in_class : public QDialog
{
    Q_OBJECT

public:
    explicit sim_in_class(QWidget *parent = nullptr);
    ~sim_in_class() override;

    // Returns when the prompt has closed; then read `cancelled`.
    void show_sim(int tray, const QString &operator_name, const QString &apn, const QString &password,
                  const QString &user);

    bool cancelled = false;  // the Cancel button closed the prompt
    bool shown = false;      // the prompt is up and waits for the device

public slots:
    void close_dialog();
    // Closes the prompt while it is shown when the bytes hold anything but NUL
    // (the device link drops NUL bytes as line noise).
    void data_arrived(const QByteArray &bytes);

private slots:
    void on_pushButton_cancel_clicked();

private:
    Ui_sim_in_class *ui = nullptr;
};
