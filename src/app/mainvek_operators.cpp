// Operator list of the SIM pages: the profiles of opr.ini in the two operator
// combo boxes, their details as tool tips, and the new-operator dialog's run.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "app/mainvek.h"
#include "app/operatorlist.h"
#include "dialogs/activationwait.h"
#include "dialogs/add_operator_class.h"
#include "files/regularfile.h"
#include "forms/ui_mainvek.h"

namespace {

// Selects a record in a combo box; anything else (the "add" entry, an index
// the list no longer has) falls back to "Without operator", so that restoring
// a choice can neither reopen the dialog nor leave the box without a choice.
void select_record(QComboBox *box, int index, int operator_count)
{
    if (index < 0 || index >= operator_count || index >= box->count())
        index = 0;
    box->setCurrentIndex(index);
}

} // namespace

bool MainVEK::reload_operator_list()
{
    // Read only when it is a regular file: a FIFO would keep the start
    // waiting for a writer.
    QFile file{QString::fromLatin1(kOperatorFileName)};
    if (regularfile::open(file, QIODevice::ReadOnly | QIODevice::Text) != regularfile::Opened::Yes) {
        keep_fixed_operator_entries();
        return false;
    }
    int lines = 0;
    {
        QTextStream in(&file);
        while (!in.atEnd()) {
            in.readLine();
            ++lines;
        }
    }
    file.close();

    add_operator->line_count = lines + 1;
    add_operator->free_operator_table();
    add_operator->operator_count = 0;
    add_operator->alloc_operator_table();
    load_operators();
    return true;
}

void MainVEK::keep_fixed_operator_entries()
{
    add_operator_class *list = add_operator;
    if (list->operator_count <= 1) {
        // No profile was ever read (a fresh machine has no opr.ini): the boxes
        // still offer "Without operator" and "Add new operator", the way to
        // create the file.
        list->line_count = 1;
        list->free_operator_table();
        list->operator_count = 0;
        list->alloc_operator_table();
        load_operators();
        return;
    }
    // The profiles read before stay; only the two fixed entries take the
    // current language.
    list->buf_operator[0].name = tr("Without operator");
    for (QComboBox *box : {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2}) {
        if (box->count() > 0)
            box->setItemText(0, list->buf_operator[0].name);
        if (box->count() > list->operator_count)
            box->setItemText(list->operator_count, tr("Add new operator"));
    }
}

bool MainVEK::load_operators()
{
    add_operator_class *list = add_operator;
    QComboBox *const boxes[] = {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2};
    for (QComboBox *box : boxes)
        box->clear();

    // The table is sized by the line count taken just before; a file that grew
    // since then only loses its newest lines, never writes past the table.
    auto add_record = [&](const operator_record &record) {
        if (list->operator_count >= list->buf_operator.size())
            return;
        list->buf_operator[list->operator_count] = record;
        for (QComboBox *box : boxes)
            box->addItem(record.name); // the SIM2 box stops by itself at its 50 items
        ++list->operator_count;
    };

    add_record(builtin_operator_record(tr("Without operator")));

    QFile file{QString::fromLatin1(kOperatorFileName)};
    if (regularfile::open(file, QIODevice::ReadOnly | QIODevice::Text) == regularfile::Opened::Yes) {
        QTextStream in(&file);
        in.setCodec(operator_file_codec()); // the code page the dialog writes in
        while (!in.atEnd()) {
            operator_record record;
            if (parse_operator_line(in.readLine(), &record))
                add_record(record);
        }
        file.close();
    }

    for (QComboBox *box : boxes)
        box->addItem(tr("Add new operator"));
    return true;
}

void MainVEK::show_operator_details(int index, quint8 sim)
{
    const add_operator_class *list = add_operator;
    QString text;
    if (index == list->operator_count) {
        text = tr("Add new operator");
    } else if (index >= 0 && index < list->operator_count && index < list->buf_operator.size()) {
        const operator_record &record = list->buf_operator.at(index);
        text = tr("Operator: ") + record.name + QLatin1String("\r\n") + tr("User: ") + record.user
            + QLatin1String("\r\n") + tr("Password: ") + record.password + QLatin1String("\r\n")
            + QLatin1String("APN: ") + record.apn;
    }
    // Any other index names no record: the tool tip is emptied.
    if (sim == 1)
        ui->comboBox_operator_sim1->setToolTip(text);
    else if (sim == 2)
        ui->comboBox_operator_sim2->setToolTip(text);
}

void MainVEK::on_comboBox_operator_sim1_currentIndexChanged(int index)
{
    settings_changed = true;
    if (index == 0)
        return;
    if (index == add_operator->operator_count) {
        add_operator->asked_sim1 = true;
        add_operator->apply_styles();
        run_modal(*add_operator);
    }
}

void MainVEK::on_comboBox_operator_sim2_currentIndexChanged(int index)
{
    settings_changed = true;
    if (index == 0)
        return;
    if (index == add_operator->operator_count) {
        add_operator->asked_sim2 = true;
        add_operator->apply_styles();
        run_modal(*add_operator);
    }
}

void MainVEK::on_comboBox_operator_sim1_activated(int index)
{
    show_operator_details(index, 1);
}

void MainVEK::on_comboBox_operator_sim2_activated(int index)
{
    show_operator_details(index, 2);
}

void MainVEK::new_buf_operator_to_filds()
{
    add_operator_class *list = add_operator;
    QComboBox *sim1 = ui->comboBox_operator_sim1;
    QComboBox *sim2 = ui->comboBox_operator_sim2;
    const int i1 = sim1->currentIndex();
    const int i2 = sim2->currentIndex();
    QCoreApplication::processEvents();
    // The reload rebuilds both boxes from the table: records, then the add entry.
    reload_operator_list();

    const int count = list->operator_count;
    if (list->operator_added) {
        list->operator_added = false;
        const int newest = count - 1; // the profile just appended
        if (list->asked_sim1) {
            select_record(sim1, newest, count);
            select_record(sim2, i2, count);
        }
        if (list->asked_sim2) {
            // Beyond the SIM2 box's 50 items the new profile cannot be shown
            // there; the box then keeps its previous choice.
            select_record(sim2, newest < sim2->count() ? newest : i2, count);
            select_record(sim1, i1, count);
        }
    } else if (list->asked_sim2) {
        select_record(sim1, i1, count);
        select_record(sim2, 0, count);
    } else {
        select_record(sim2, i2, count);
        select_record(sim1, 0, count);
    }
    list->asked_sim1 = false;
    list->asked_sim2 = false;
}
