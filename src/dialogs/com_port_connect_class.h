#pragma once

#include <QDialog>

class Ui_com_port_connect_class;

// Port-choice dialog of the terminal on the COM-port page. Its answer lives in
// two variables of its source file, shared by all instances; result() and the
// static accessors read them after the modal run.
// The main window creates the one instance at construction and keeps it for
// the program's lifetime.
class com_port_connect_class : public QDialog
{
    Q_OBJECT

public:
    explicit com_port_connect_class(QWidget *parent = nullptr);
    ~com_port_connect_class() override;

    void clear_ports();
    void insert_port(int index, const QString &port_name);
    // Preselects the index and runs the dialog; returns the value of exec(),
    // which carries no answer: read result().
    int choose(int index);
    // Whether the connect button closed the dialog; *index gets the chosen index.
    bool result(int *index);
    using QDialog::result;

    static bool is_connect_chosen();
    static int chosen_port_index();

private slots:
    void on_comboBox_com_class_currentIndexChanged(int index);
    void on_pushButton_connect_com_class_clicked();
    void on_pushButton_close_com_class_clicked();

private:
    Ui_com_port_connect_class *ui = nullptr;
};
