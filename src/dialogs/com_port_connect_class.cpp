/*
 * Shows a list of port names and remembers which one the user picked and whether the connect
 * button ended the run. The caller refills the list with clear_ports() and insert_port(), runs
 * choose() and then reads result() or the static accessors. The slots write the answer into the
 * two file-level variables, so it stays readable after the dialog has closed, until the next
 * choose().
 */
#include "dialogs/com_port_connect_class.h"

#include "dialogs/activationwait.h"

#include "ui_com_port_connect_class.h"

namespace {

bool connect_chosen = false;  // the connect button closed the dialog
int chosen_index = 0;         // the index chosen in comboBox_com_class

} // namespace

com_port_connect_class::com_port_connect_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_com_port_connect_class)
{
    ui->setupUi(this);
}

com_port_connect_class::~com_port_connect_class()
{
    delete ui;
}

void com_port_connect_class::clear_ports()
{
    ui->comboBox_com_class->clear();
}

void com_port_connect_class::insert_port(int index, const QString &port_name)
{
    ui->comboBox_com_class->insertItem(index, port_name);
}

int com_port_connect_class::choose(int index)
{
    // Has to come before the assignment below: the change signal runs the index slot, which stores
    // -1 for an index past the end of the list.
    ui->comboBox_com_class->setCurrentIndex(index);
    // Kept even when the index is outside the list, so the caller gets back
    // what it preselected.
    chosen_index = index;
    // Reset before the run, so a dialog closed by Escape counts as not connected.
    connect_chosen = false;
    return run_modal(*this);
}

bool com_port_connect_class::result(int *index)
{
    if (index)
        *index = chosen_index;
    return connect_chosen;
}

bool com_port_connect_class::is_connect_chosen()
{
    return connect_chosen;
}

int com_port_connect_class::chosen_port_index()
{
    return chosen_index;
}

void com_port_connect_class::on_comboBox_com_class_currentIndexChanged(int index)
{
    chosen_index = index;
}

void com_port_connect_class::on_pushButton_connect_com_class_clicked()
{
    connect_chosen = true;
    close();
}

void com_port_connect_class::on_pushButton_close_com_class_clicked()
{
    connect_chosen = false;
    close();
}
