#pragma once

#include <QDialog>
#include <QString>

#include "service/testrecords.h"

class Ui_test_class;

// Test report dialog. It also holds everything the device self-test collects:
// the main fields, and per SIM card its expected settings and results and its
// cell monitoring. The main window creates the one instance at construction;
// a test run clears it, fills it and calls make_report(), which writes the
// report into the read-only text area and shows the dialog without modality.
class test_class : public QDialog
{
    Q_OBJECT

public:
    explicit test_class(QWidget *parent = nullptr);
    ~test_class() override;

    // ---- Clearing before a test run
    bool clear_field(QString &text);
    bool clear_main_fields();
    bool clear_sim_record(int sim);
    bool clear_cell_record(int sim);
    bool clear_neighbour_record(neighbour_cell_record &record);
    bool clear_serving_record(serving_cell_record &record);
    bool clear_other_data(other_cell_data_record &record);

    // ---- The cell-monitoring answer of SIM 1 or 2 (the characters behind
    // "^SMOND:" up to the carriage return).
    bool parse_cell_reply(const QString &text, int sim);
    bool parse_serving_cell(const QString &text, int sim, int *position);
    bool split_fields(const QString &text, int *position, int start, neighbour_cell_record &record);
    bool parse_other_data(const QString &text, int sim, int start);

    // ---- The report
    void make_report();
    void print_main_settings();
    void print_sim_block(int sim);
    void print_cell_monitoring(int sim);
    void print_neighbour_cells(int sim, int n);
    QString report_text() const;

    // The record of SIM 1 or 2; nullptr for any other number.
    sim_state_record *sim_record(int sim);
    cell_monitoring_record *cell_record(int sim);

    // The frame line of the report: 71 hyphen-minus characters.
    static const QString frame_line;

    int work_sim = 0;
    QString date_time;
    QString device;
    QString imei;
    QString hardware;
    QString software;
    QString device_time;
    bool com_connected = false;
    QString com_port_name;
    QString data_transfer;
    QString cell_labels[13];
    cell_monitoring_record cell[2];
    sim_state_record sim[2];
    Ui_test_class *ui = nullptr;

private slots:
    void on_pushButton_close_test_class_clicked();

private:
    // A line of its own, or a label followed by a value on the same line.
    void put_line(const QString &text);
    void put_value(const QString &label, const QString &value);
};
