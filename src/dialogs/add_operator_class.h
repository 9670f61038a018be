#pragma once

#include <QDialog>
#include <QVector>

#include "app/operatorlist.h"

class Ui_add_operator_class;

// New-operator dialog. It also holds the operator list that feeds the SIM
// pages: the main window creates the one instance at construction, fills the
// table from opr.ini and keeps it for the program's lifetime. A run of the
// dialog appends at most one profile to opr.ini; when it closes, finished()
// lets the main window reload the list.
class add_operator_class : public QDialog
{
    Q_OBJECT

public:
    explicit add_operator_class(QWidget *parent = nullptr);
    ~add_operator_class() override;

    // Asks whether to add a profile that matches no record and, on OK, runs the
    // dialog with user, password and APN filled in. Always true.
    bool ask_add_operator(const QString &password, const QString &user, const QString &apn);

    bool check_fields();
    void clear_fields();
    void apply_styles();
    void retranslate_texts();
    void alloc_operator_table();
    void free_operator_table();

    // Capacity of the table: the number of lines of opr.ini plus one.
    int line_count = 0;
    QVector<operator_record> buf_operator;
    // Records filled, the built-in first one included; also the index of the
    // "add" entry in the operator combo boxes.
    int operator_count = 0;
    // The index that the profile about to be asked for will take.
    int pending_index = 0;
    // A line was appended to opr.ini during the current run.
    bool operator_added = false;
    // The current run is on behalf of SIM1's or SIM2's combo box.
    bool asked_sim1 = false;
    bool asked_sim2 = false;

    Ui_add_operator_class *ui = nullptr;

private slots:
    void on_pushButton_add_operator_add_clicked();
    void on_pushButton_back_operator_add_clicked();
    void on_lineEdit_user_add_editingFinished();
    void on_lineEdit_password_add_editingFinished();
};
