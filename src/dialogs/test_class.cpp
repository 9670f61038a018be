/*
 * Holds the results of a device self-test and prints them as a text report. Callers fill the
 * public fields and SIM records, and parse_cell_reply() splits a cell-monitoring reply into the
 * record of one SIM by passing a read position from one parser to the next. make_report() then
 * clears the text widget and prints the main settings, a block for each SIM and an end mark. All
 * report text passes through put_line() and put_value(), which append to the widget's document;
 * report_text() reads it back.
 */
#include "dialogs/test_class.h"

#include <QTextCursor>
#include <QTextDocument>

#include "ui_test_class.h"

const QString test_class::frame_line = QString(71, QLatin1Char('-'));

test_class::test_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_test_class)
{
    ui->setupUi(this);
}

test_class::~test_class()
{
    delete ui;
}

void test_class::on_pushButton_close_test_class_clicked()
{
    close();
}

// ---- records ---------------------------------------------------------------

sim_state_record *test_class::sim_record(int n)
{
    // SIM numbers start at 1 and the array at 0. Any other number gives a null pointer, which
    // callers have to test before use.
    return (n == 1 || n == 2) ? &sim[n - 1] : nullptr;
}

cell_monitoring_record *test_class::cell_record(int n)
{
    return (n == 1 || n == 2) ? &cell[n - 1] : nullptr;
}

bool test_class::clear_field(QString &text)
{
    text.clear();
    return true;
}

bool test_class::clear_main_fields()
{
    // Only the texts are emptied; com_connected and work_sim keep their values.
    for (QString *text : {&date_time, &device, &imei, &hardware, &software, &device_time, &com_port_name,
                          &data_transfer})
        clear_field(*text);
    return true;
}

bool test_class::clear_sim_record(int n)
{
    if (sim_state_record *record = sim_record(n))
        clear_sim_texts(*record);
    // True is returned for an unknown SIM number too, so the result does not tell whether anything
    // was cleared.
    return true;
}

bool test_class::clear_neighbour_record(neighbour_cell_record &record)
{
    clear_neighbour(record);
    return true;
}

bool test_class::clear_serving_record(serving_cell_record &record)
{
    clear_serving(record);
    return true;
}

bool test_class::clear_other_data(other_cell_data_record &record)
{
    clear_other(record);
    return true;
}

bool test_class::clear_cell_record(int n)
{
    cell_monitoring_record *record = cell_record(n);
    if (!record)
        return true;
    for (neighbour_cell_record &neighbour : record->neighbour)
        clear_neighbour_record(neighbour);
    clear_serving_record(record->serving);
    clear_other_data(record->other);
    return true;
}

bool test_class::parse_serving_cell(const QString &text, int n, int *position)
{
    cell_monitoring_record *record = cell_record(n);
    if (!record)
        return true;
    int pos = 0;
    // The index fixes which member gets which field, so the order of serving_field() has to follow
    // the order of the reply. print_cell_monitoring() uses the same indexes for its labels.
    for (int i = 0; i < 13; ++i)
        *serving_field(record->serving, i) = next_field(text, pos, &pos);
    // Tells the caller where the neighbour fields start; a null pointer is allowed when that is
    // not needed.
    if (position)
        *position = pos;
    return true;
}

bool test_class::split_fields(const QString &text, int *position, int start, neighbour_cell_record &record)
{
    // Reading starts at `start`, not at *position, which is only written at the end. The caller
    // can therefore pass the same variable for both.
    int pos = start;
    for (int i = 0; i < 7; ++i)
        *neighbour_field(record, i) = next_field(text, pos, &pos);
    if (position)
        *position = pos;
    return true;
}

bool test_class::parse_other_data(const QString &text, int n, int start)
{
    cell_monitoring_record *record = cell_record(n);
    if (!record)
        return true;
    int pos = start;
    record->other.ta = next_field(text, pos, &pos);
    record->other.rssi = next_field(text, pos, &pos);
    // The last value is whatever remains of the text, with no search for a further separator; it
    // is empty when the reply has already been used up.
    record->other.ber = pos < text.size() ? text.mid(pos) : QString();
    return true;
}

bool test_class::parse_cell_reply(const QString &text, int n)
{
    cell_monitoring_record *record = cell_record(n);
    if (!record)
        return true;
    int pos = 0;
    // The order of the calls is the layout of the reply: 13 serving-cell fields, 7 for each
    // neighbour, then the other data. The first neighbour thus takes fields 14 to 20 and the
    // second 21 to 27. Each step starts where the previous one left `pos`.
    parse_serving_cell(text, n, &pos);
    for (neighbour_cell_record &neighbour : record->neighbour)
        split_fields(text, &pos, pos, neighbour);
    parse_other_data(text, n, pos);
    return true;
}

// ---- report text -------------------------------------------------------------

void test_class::put_line(const QString &text)
{
    // A cursor of its own, moved to the end, keeps the report in order wherever the user has put
    // the widget's cursor or selection.
    QTextCursor cursor(ui->textEdit_test_pole->document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the empty first paragraph of the cleared text.
    if (!ui->textEdit_test_pole->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

void test_class::put_value(const QString &label, const QString &value)
{
    // The label opens a new line and the value is then inserted at its end, so both stand in one
    // paragraph.
    put_line(label);
    QTextCursor cursor(ui->textEdit_test_pole->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(value);
}

QString test_class::report_text() const
{
    return ui->textEdit_test_pole->toPlainText();
}

void test_class::make_report()
{
    // The document has to be empty here, since put_line() relies on that to start the first line
    // without a blank one above it.
    ui->textEdit_test_pole->clear();
    print_main_settings();
    // The SIM in use is printed first. Any value other than 2 gives the order 1, 2.
    if (work_sim == 2) {
        print_sim_block(2);
        print_sim_block(1);
    } else {
        print_sim_block(1);
        print_sim_block(2);
    }
    put_line(frame_line);
    put_line(tr("END"));
    put_line(frame_line);
    // Unlike a modal run, show() returns at once, so the caller goes on while the report is on
    // screen.
    show();
}

void test_class::print_main_settings()
{
    put_line(frame_line);
    put_line(tr("Main setting:"));
    put_line(frame_line);
    put_line(date_time);
    put_value(tr("Device: "), device);
    put_value(tr("IMEI: "), imei);
    put_value(tr("Hardware: "), hardware);
    put_value(tr("Software: "), software);
    put_value(tr("VEK - time: "), device_time);
    if (com_connected)
        put_value(tr("Device connected to "), com_port_name + tr(": Data transfer= ") + data_transfer);
    else
        put_line(tr("Device is not connected to COM-port"));
}

void test_class::print_sim_block(int n)
{
    const sim_state_record *found = sim_record(n);
    if (!found)
        return;
    const sim_state_record r = *found;

    put_line(frame_line);
    put_line(n == 2 ? tr("SIM 2:") : tr("SIM 1:"));
    put_line(frame_line);
    // An empty text still starts a new paragraph, which leaves a blank line under the heading.
    put_line(QString());

    // QT_TR_NOOP only marks the texts for translation; tr() looks them up at printing time, so the
    // static table follows a change of language. signal_class() indexes it unchecked and has to
    // stay within 0 to 5.
    static const char *const classes[6] = {
        QT_TR_NOOP("(Not detectable)"), QT_TR_NOOP("(Very weak)"),  QT_TR_NOOP(" (Weak)"),
        QT_TR_NOOP(" (Medium)"),        QT_TR_NOOP(" (Strong)"),    QT_TR_NOOP(" (Very strong)"),
    };
    put_value(tr("Network registration: "), r.registration);
    put_value(tr("Operator: "), r.operator_name);
    put_value(tr("CSQ: "), r.csq + tr(classes[signal_class(r.csq)]));

    print_cell_monitoring(n);

    // Without a work mode there is nothing to say about connections, so the block ends after the
    // cell data.
    if (r.work_mode.isEmpty())
        return;

    // An empty time stands for a server that did not answer. The callers below use this only for
    // connections whose state is "OK", so a failed connection is not also reported as unanswered.
    const auto send_time_line = [this](const QString &time) {
        if (time.isEmpty())
            put_line(tr("uFN-Brindoval didn't answer"));
        else
            put_value(tr("uFN-Brindoval send time: "), time);
    };
    const QString connected = tr(". Connected= ");

    // Only these two spellings select the client block; any other non-empty mode is printed as a
    // server.
    if (r.work_mode == QLatin1String("client") || r.work_mode == QLatin1String("CLIENT")) {
        put_value(tr("Work mode: "), tr("\"Client\""));
        put_value(tr("GPRS: "), r.gprs);
        put_value(tr("Server 1: "), r.server1_address + connected + r.server1_connected);
        if (r.server1_ufn && r.server1_connected == QLatin1String("OK"))
            send_time_line(r.server1_send_time);
        if (r.server2_enabled) {
            put_value(tr("Server 2: "), r.server2_address + connected + r.server2_connected);
            if (r.server1_ufn && r.server2_connected == QLatin1String("OK"))
                send_time_line(r.server2_send_time);
        }
        return;
    }

    put_value(tr("Work mode: "), tr("\"Server\""));
    if (r.server_started == QLatin1String("OK"))
        put_value(tr("Server started: "), r.local_ip + QLatin1Char(':') + r.incoming_port);
    else
        put_value(tr("Server started: "), r.server_started);
    if (r.monitoring_enabled) {
        put_value(tr("uFN-Brindoval: "), r.monitoring_address + connected + r.monitoring_connected);
        if (r.monitoring_connected == QLatin1String("OK"))
            send_time_line(r.monitoring_send_time);
    }
    if (r.ping1_enabled)
        put_value(tr("Connection management(1): "), r.ping1_address + connected + r.ping1_connected);
    if (r.ping2_enabled)
        put_value(tr("Connection management(2): "), r.ping2_address + connected + r.ping2_connected);
}

void test_class::print_cell_monitoring(int n)
{
    const cell_monitoring_record *found = cell_record(n);
    if (!found)
        return;
    const cell_monitoring_record r = *found;

    // The labels are built on each call so that they follow the current language. Their order has
    // to match the indexes of serving_field().
    const QString labels[13] = {tr("MCC = "),        tr("MNC = "),       tr("LAC = "),      tr("cell = "),
                                tr("BSIC = "),       tr("chann = "),     tr("RxLev = "),    tr("RxLev Full = "),
                                tr("RxLev Sub = "),  tr("RxQual = "),    tr("RxQual Full = "), tr("RxQual Sub = "),
                                tr("Timeslot = ")};
    // Kept in a member because print_neighbour_cells() reads it; this has to be filled before the
    // neighbour loop below.
    for (int i = 0; i < 13; ++i)
        cell_labels[i] = labels[i];

    put_line(frame_line);
    put_line(tr("Cell Monitoring - Serving cell:"));
    put_line(frame_line);
    for (int i = 0; i < 13; ++i)
        put_value(cell_labels[i], *serving_field(r.serving, i));

    for (int k = 1; k <= 6; ++k)
        print_neighbour_cells(n, k);

    put_line(frame_line);
    put_line(tr("Cell Monitoring - other data:"));
    put_line(frame_line);
    put_value(tr("TA = "), r.other.ta);
    put_value(tr("RSSI = "), r.other.rssi);
    put_value(tr("BER = "), r.other.ber);
    put_line(frame_line);
    put_line(frame_line);
}

void test_class::print_neighbour_cells(int n, int k)
{
    const cell_monitoring_record *found = cell_record(n);
    // k counts from 1 as in the printed heading, so neighbour 1 is element 0; numbers outside 1 to
    // 6 print nothing.
    if (!found || k < 1 || k > 6)
        return;
    const neighbour_cell_record r = found->neighbour[k - 1];
    put_line(frame_line);
    put_line(tr("Neighbour cell %1:").arg(k));
    put_line(frame_line);
    // A neighbour has the first 7 of the 13 labels, "MCC = " to "RxLev = ", so neighbour_field()
    // has to give its members in that same order: index 5 is printed after "chann = ".
    for (int i = 0; i < 7; ++i)
        put_value(cell_labels[i], *neighbour_field(r, i));
}
