// Main settings, server, network, GPRS, SIM and COM-port pages: the value lists,
// ranges and lengths that the device transfer, the settings file and the
// validation rely on, and how a retranslation treats these pages.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Expected contents of one combo box. The name is the widget's object name, used both for the
// lookup and as the failure message.
struct List
{
    const char *name;
    QStringList items;
};

// The index of an item is the value of the setting, so order and length are fixed.
const QList<List> &valueLists()
{
    // Shared by the two phone-group boxes. The 15 entries run from 0 to 14, so each text equals
    // its index.
    static const QStringList groups = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    static const QList<List> lists = {
        {"comboBox_work_mode", {"Client", "Server  ", "CSD only"}},
        {"comboBox_net_band", {"GSM/UMTS  (pref. 3G)", "GSM/UMTS  (pref. 2G)", "UMTS (3G only)", "GSM (2G only)"}},
        {"comboBox_phone_gpoup_gprs_error", groups},
        {"comboBox_phone_gpoup_ip_ch", groups},
        {"comboBox_connect_mode_remote_client", {"All clients connect", "uFN-protocol support", "Connect on IP-address"}},
        {"comboBox_baud_rate", {"600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "56600",
                                "57600", "115200", "300"}},
        {"comboBox_data_bits", {"8", "7"}},
        {"comboBox_stop_bits", {"1", "1.5", "2"}},
        {"comboBox_parity", {"none", "odd", "even"}},
        {"comboBox_hfcontrol", {"none", "rts/cts"}},
        {"comboBox_modbus", {"Off", "RTU", "ASCII"}},
        {"comboBox_duplex", {"485", "422"}},
    };
    // The table is a function-local static, so it is built once on first use and the returned
    // reference stays valid for later calls.
    return lists;
}

// Returns the item texts in index order, so comparing two lists checks texts, order and length at
// once. An empty box gives an empty list.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The line edits of these pages that every retranslation empties.
const QStringList &clearedHere()
{
    // These names are kept apart from the form's own list on purpose: the retranslation test
    // checks the behaviour of each field and then that the form's list contains its name.
    static const QStringList names = {
        "lineEdit_ip_server1", "lineEdit_ip_server1_reserv", "lineEdit_ip_server2", "lineEdit_ip_server3",
        "lineEdit_ip_server3_reserv", "lineEdit_ip_server4", "lineEdit_ip_server1_monitoring",
        "lineEdit_ip_server_ping_1", "lineEdit_ip_server_ping_2", "lineEdit_remote_GPRS_password",
        "lineEdit_remote_GPRS_login", "lineEdit_ip_remote_client", "lineEdit_correct_start_log",
        "lineEdit_servers_message", "lineEdit_gprs_password",
    };
    return names;
}

} // namespace

// Each test builds its own form and checks it against the tables in this file. Ranges and lengths
// are data-driven, so every row runs as a separate test on a new form. The value lists and the
// emptied line edits serve both the check after the build and the one after a retranslation.
class TestMainPages : public QObject
{
    Q_OBJECT

private slots:
    void listsHoldTheirValuesInOrder();
    void operatorAndPortListsAreLeftToTheMainWindow();
    // Qt Test pairs a function with its data by the _data suffix, so the two must be renamed
    // together.
    void spinBoxRanges_data();
    void spinBoxRanges();
    void lineEditLengths_data();
    void lineEditLengths();
    void passwordAndTimeFields();
    void retranslationResetsListsAndAddresses();
};

// Checks each list right after the build: it holds exactly the expected items, starts on the first
// one and belongs to the boxes that a retranslation refills.
void TestMainPages::listsHoldTheirValuesInOrder()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    const QList<QComboBox *> refilled = ui.refilledComboBoxes();
    for (const List &list : valueLists()) {
        auto *box = host.findChild<QComboBox *>(list.name);
        QVERIFY2(box, list.name);
        QCOMPARE(itemsOf(box), list.items);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY2(refilled.contains(box), list.name);
    }
    // The items that the transfer looks up by text, and the odd ones out.
    QCOMPARE(ui.comboBox_baud_rate->findText("300"), 12);
    // The order is not numeric: 600 comes first, and 300 stands last at index 12. A rate cannot be
    // derived from its position by sorting.
    QCOMPARE(ui.comboBox_baud_rate->findText("600"), 0);
    QCOMPARE(ui.comboBox_baud_rate->findText("56600"), 9);
    QCOMPARE(ui.comboBox_baud_rate->findText("115200"), 11);
    QCOMPARE(ui.comboBox_stop_bits->findText("1.5"), 1);
    // The two trailing spaces are part of the item. findText matches exactly by default, so a
    // search for "Server" would return -1.
    QCOMPARE(ui.comboBox_work_mode->itemText(1), QString("Server  "));
}

// These boxes come out of setupUi empty and are filled by other code. The test adds items itself,
// then checks how many fit and that a retranslation leaves them alone.
void TestMainPages::operatorAndPortListsAreLeftToTheMainWindow()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    for (QComboBox *box : {ui.comboBox_operator_sim1, ui.comboBox_operator_sim2, ui.comboBox_com_port}) {
        QCOMPARE(box->count(), 0);
        QVERIFY(!ui.refilledComboBoxes().contains(box));
    }
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QString::number(i);
    // Both boxes are offered the same 60 items. The second one stops at 50 because a combo box
    // ignores items beyond its maximum count, so a longer operator list would lose its end there
    // without an error.
    ui.comboBox_operator_sim1->addItems(many);
    ui.comboBox_operator_sim2->addItems(many);
    QCOMPARE(ui.comboBox_operator_sim1->count(), 60);
    QCOMPARE(ui.comboBox_operator_sim2->count(), 50);

    // The filled lists survive a retranslation: only the form's own lists are refilled.
    ui.comboBox_operator_sim1->setCurrentIndex(5);
    // The two tooltips differ so that the effect can be told apart. Retranslating resets the first
    // to an empty text and does not touch the second, so a tooltip set by other code lasts only on
    // the second box.
    ui.comboBox_operator_sim1->setToolTip("sim1 operator");
    ui.comboBox_operator_sim2->setToolTip("sim2 operator");
    ui.retranslateUi(&host);
    QCOMPARE(ui.comboBox_operator_sim1->count(), 60);
    QCOMPARE(ui.comboBox_operator_sim1->currentIndex(), 5);
    QCOMPARE(ui.comboBox_operator_sim1->toolTip(), QString());
    QCOMPARE(ui.comboBox_operator_sim2->toolTip(), QString("sim2 operator"));
}

// One row per spin box with its bounds and the value it has after the build. The row is named
// after the widget, so a failure shows which one is wrong.
void TestMainPages::spinBoxRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    // Bounds differ between fields that look alike. For example, spinBox_incoming_port ends at
    // 65000 while the server ports reach 65535, and spinBox_error_connect starts at 1 instead of
    // 0.
    const struct { const char *name; int min, max, initial; } rows[] = {
        {"spinBox_port_server1", 0, 65535, 0},
        {"spinBox_port_server1_reserv", 0, 65535, 0},
        {"spinBox_port_server2", 0, 65535, 0},
        {"spinBox_port_server3", 0, 65535, 0},
        {"spinBox_port_server3_reserv", 0, 65535, 0},
        {"spinBox_port_server4", 0, 65535, 0},
        {"spinBox_port_server1_monitoring", 0, 65535, 0},
        {"spinBox_port_server_ping_1", 0, 65535, 0},
        {"spinBox_port_server_ping_2", 0, 65535, 0},
        {"spinBox_incoming_port", 0, 65000, 0},
        {"spinBox_read_timeout", 0, 16000000, 0},
        {"spinBox_time_out_sms_gprs", 0, 255, 0},
        {"spinBox_reconnect", 0, 254, 10},
        {"spinBox_error_connect", 1, 254, 30},
        {"spinBox_timeout_reconnect", 0, 255, 0},
        {"spinBox_timeout_change_sim", 0, 255, 0},
        {"spinBox_return_to_main_sim", 0, 255, 0},
        {"spinBox_timeout_modbus", 0, 10000, 0},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.min << r.max << r.initial;
}

// Steps one past each bound and expects the value to stop there. For spinBox_error_connect, 255
// becomes 254 and 0 becomes 1. The text check matters most for spinBox_read_timeout, which must
// show 16000000 without group separators.
void TestMainPages::spinBoxRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    auto *spin = host.findChild<QSpinBox *>(name);
    QVERIFY(spin);
    // Checked before anything is set, because the steps below overwrite the initial value.
    QCOMPARE(spin->value(), initial);
    spin->setValue(maximum + 1);
    QCOMPARE(spin->value(), maximum);
    // The transfer writes the shown text: plain decimal digits, no separators.
    QCOMPARE(spin->text(), QString::number(maximum));
    spin->setValue(minimum - 1);
    QCOMPARE(spin->value(), minimum);
}

// One row per line edit with the longest text it accepts. Other code can rely on these limits, so
// a change here also changes how long a stored value may be.
void TestMainPages::lineEditLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    const struct { const char *name; int length; } rows[] = {
        {"lineEdit_ip_server1", 255},
        {"lineEdit_ip_server1_reserv", 255},
        {"lineEdit_ip_server2", 255},
        {"lineEdit_ip_server3", 255},
        {"lineEdit_ip_server3_reserv", 255},
        {"lineEdit_ip_server4", 255},
        {"lineEdit_ip_server1_monitoring", 255},
        {"lineEdit_ip_server_ping_1", 50},
        {"lineEdit_ip_server_ping_2", 50},
        {"lineEdit_remote_GPRS_password", 50},
        {"lineEdit_remote_GPRS_login", 50},
        {"lineEdit_ip_remote_client", 50},
        {"lineEdit_correct_start_log", 512},
        {"lineEdit_servers_message", 512},
        {"lineEdit_gprs_password", 16},
        {"lineEdit_pin_code_sim1", 6},
        {"lineEdit_pin_code_sim2", 6},
        {"lineEdit_service_mode_password", 4},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.length;
}

// Sets a text seven characters too long and expects it to be cut to the limit. With a limit of 4,
// eleven digits go in and four remain, and no error is reported.
void TestMainPages::lineEditLengths()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    auto *edit = host.findChild<QLineEdit *>(name);
    QVERIFY(edit);
    // The field must be empty after the build, so the length measured below comes from the test's
    // text alone.
    QCOMPARE(edit->text(), QString());
    edit->setText(QString(length + 7, QLatin1Char('1')));
    QCOMPARE(edit->text().size(), length);
}

// Checks how sensitive and time values are shown, and that each radio group allows one choice at a
// time.
void TestMainPages::passwordAndTimeFields()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    // Only the new service-mode password is masked; PINs read back from the device show plainly.
    QCOMPARE(ui.lineEdit_service_mode_password->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.lineEdit_pin_code_sim1->echoMode(), QLineEdit::Normal);
    QCOMPARE(ui.lineEdit_pin_code_sim2->echoMode(), QLineEdit::Normal);

    // The schedule writes the shown texts: hour without, minute with a leading zero.
    for (QTimeEdit *edit : {ui.timeEdit_hh_sim1, ui.timeEdit_hh_sim2}) {
        // An hour and a minute below ten are chosen because only those reveal whether a leading
        // zero is shown.
        edit->setTime(QTime(7, 5));
        QCOMPARE(edit->text(), QString("7"));
    }
    for (QTimeEdit *edit : {ui.timeEdit_mm_sim1, ui.timeEdit_mm_sim2}) {
        edit->setTime(QTime(7, 5));
        QCOMPARE(edit->text(), QString("05"));
    }
    ui.retranslateUi(&host);
    // Retranslating must keep both the time and its display format. A changed format would alter
    // the text that the schedule writes.
    QCOMPARE(ui.timeEdit_hh_sim2->time(), QTime(7, 5));
    QCOMPARE(ui.timeEdit_mm_sim1->text(), QString("05"));

    // Exclusive groups that the transfer reads as one choice.
    QVERIFY(ui.radioButton_sim1_main->isChecked());
    ui.radioButton_sim2_main->setChecked(true);
    QVERIFY(!ui.radioButton_sim1_main->isChecked());
    // This choice is still in place after the SIM selection changed, so the two groups do not
    // affect each other.
    QVERIFY(ui.radioButton_gprs_pas_const->isChecked());
    ui.radioButton_gprs_pas_fix->setChecked(true);
    QVERIFY(!ui.radioButton_gprs_pas_const->isChecked());
    QVERIFY(!ui.radioButton_gprs_pas_rendom->isChecked());
}

// Puts every list on its last item and fills the fields, then retranslates. Lists and listed line
// edits are reset, while other input is kept. Code that retranslates a form in use therefore has
// to save and restore the reset values itself.
void TestMainPages::retranslationResetsListsAndAddresses()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    for (const List &list : valueLists())
        host.findChild<QComboBox *>(list.name)->setCurrentIndex(list.items.size() - 1);
    // The address has 8 characters, which fits even the shortest of these fields, limited to 16,
    // so nothing is cut before the retranslation.
    for (const QString &name : clearedHere())
        host.findChild<QLineEdit *>(name)->setText("10.0.0.1");
    // These fields are not on the emptied list. They are filled to show that PINs, ports and check
    // boxes survive.
    ui.lineEdit_pin_code_sim1->setText("1234");
    ui.lineEdit_service_mode_password->setText("4321");
    ui.spinBox_port_server3->setValue(5000);
    ui.checkBox_server2_enable->setChecked(true);
    ui.checkBox_server_ip_port_ping1->setChecked(true);

    // In the second round the lists already stand on item 0 and the edits are empty. It shows that
    // a repeated refill does not append items and that the kept values last.
    for (int round = 0; round < 2; ++round) {
        ui.retranslateUi(&host);
        for (const List &list : valueLists()) {
            auto *box = host.findChild<QComboBox *>(list.name);
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(itemsOf(box), list.items);
        }
        for (const QString &name : clearedHere())
            QCOMPARE(host.findChild<QLineEdit *>(name)->text(), QString());
        QCOMPARE(ui.lineEdit_pin_code_sim1->text(), QString("1234"));
        QCOMPARE(ui.lineEdit_service_mode_password->text(), QString("4321"));
        QCOMPARE(ui.spinBox_port_server3->value(), 5000);
        QVERIFY(ui.checkBox_server2_enable->isChecked());
        QVERIFY(ui.checkBox_server_ip_port_ping1->isChecked());
    }
    // Every emptied line edit of these pages is one the form's list names.
    for (const QString &name : clearedHere())
        QVERIFY2(Ui_MainVEK::clearedLineEditNames().contains(name), qPrintable(name));
}

// The moc include has to follow the test class, because the class is defined in this file.
VEK_TEST_MAIN(TestMainPages)
#include "tst_mainpages.moc"
