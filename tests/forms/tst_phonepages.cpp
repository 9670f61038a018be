// The phone-number and phone-name pages, the test page and the help pages:
// lengths the transfer relies on, keyboard order and what a retranslation erases.
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

struct PhoneSlot
{
    int slot;
    const char *number;     // line edit on the phone-number page
    const char *copy;       // its copy on the phone-name page
    int maxLength;
};

// In the order the lines are built, which is also the keyboard order.
const PhoneSlot kSlotsInBuildOrder[] = {
    {10, "lineEdit_phone_nb_2", "lineEdit_phone_nb_2_2", 30},
    {12, "lineEdit_phone_nb_4", "lineEdit_phone_nb_4_2", 50},
    {9, "lineEdit_phone_nb_csd4", "lineEdit_phone_nb_csd4_2", 30},
    {14, "lineEdit_phone_nb_6", "lineEdit_phone_nb_6_2", 50},
    {13, "lineEdit_phone_nb_5", "lineEdit_phone_nb_5_2", 20},
    {11, "lineEdit_phone_nb_3", "lineEdit_phone_nb_3_2", 50},
    {8, "lineEdit_phone_nb_csd3", "lineEdit_phone_nb_csd3_2", 30},
    {7, "lineEdit_phone_nb_csd2", "lineEdit_phone_nb_csd2_2", 30},
    {4, "lineEdit_phone_nb_ring_server3", "lineEdit_phone_nb_ring_server3_2", 20},
    {6, "lineEdit_phone_nb_csd1", "lineEdit_phone_nb_csd1_2", 50},
    {5, "lineEdit_phone_nb_ring_server4", "lineEdit_phone_nb_ring_server4_2", 20},
    {3, "lineEdit_phone_nb_ring_server2", "lineEdit_phone_nb_ring_server2_2", 20},
    {1, "lineEdit_phone_nb", "lineEdit_phone_nb_1_2", 20},
    {2, "lineEdit_phone_nb_ring", "lineEdit_phone_nb_ring_2", 20},
};

QString nameField(int slot) { return QStringLiteral("lineEdit_phone_name_%1").arg(slot); }

// The widgets among `names` in the order in which the window's focus chain
// (what Tab walks) meets them, starting from the window itself.
QStringList focusOrder(QWidget *window, const QStringList &names)
{
    QStringList seen;
    QWidget *w = window;
    do {
        if (names.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != window);
    return seen;
}

} // namespace

class TestPhonePages : public QObject
{
    Q_OBJECT

private slots:
    void phoneFieldsHoldTheirSlotLength_data();
    void phoneFieldsHoldTheirSlotLength();
    void focusFollowsBuildOrder();
    void retranslationEmptiesNumbersNamesAndHelpTexts();
};

void TestPhonePages::phoneFieldsHoldTheirSlotLength_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maxLength");
    for (const PhoneSlot &s : kSlotsInBuildOrder) {
        QTest::addRow("slot %d number", s.slot) << QString(s.number) << s.maxLength;
        // A copy shorter than its twin would cut the number it mirrors.
        QTest::addRow("slot %d copy", s.slot) << QString(s.copy) << s.maxLength;
        QTest::addRow("slot %d name", s.slot) << nameField(s.slot) << 500;
    }
}

void TestPhonePages::phoneFieldsHoldTheirSlotLength()
{
    QFETCH(QString, field);
    QFETCH(int, maxLength);
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    auto *edit = host.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), maxLength);
    // A longer text, as pasted or loaded from a file, is cut to the slot length.
    const QString full = QString("+7").leftJustified(maxLength + 5, QLatin1Char('9'));
    edit->setText(full);
    QCOMPARE(edit->text(), full.left(maxLength));
}

void TestPhonePages::focusFollowsBuildOrder()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QStringList numbersPage;
    QStringList namesPage;
    for (const PhoneSlot &s : kSlotsInBuildOrder) {
        numbersPage << s.number << QStringLiteral("pushButton_count_str_phone_nb_%1").arg(s.slot);
        namesPage << s.copy << QStringLiteral("pushButton_count_str_phone_nb_%1_2").arg(s.slot) << nameField(s.slot);
    }
    namesPage << "pushButton_save_nimber_names" << "pushButton_number_names_2" << "pushButton_number_names_4";
    const QStringList helpPage = {"pushButton_HELP_UFN", "pushButton_HELP_ABOUT", "pushButton_HELP_HELP",
                                  "pushButton_user_guide"};

    QCOMPARE(focusOrder(&host, numbersPage), numbersPage);
    QCOMPARE(focusOrder(&host, namesPage), namesPage);
    QCOMPARE(focusOrder(&host, helpPage), helpPage);
}

void TestPhonePages::retranslationEmptiesNumbersNamesAndHelpTexts()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    QList<QLineEdit *> erased;
    for (const PhoneSlot &s : kSlotsInBuildOrder) {
        for (const QString &name : {QString(s.number), QString(s.copy), nameField(s.slot)}) {
            auto *edit = host.findChild<QLineEdit *>(name);
            QVERIFY2(edit, qPrintable(name));
            QVERIFY2(Ui_MainVEK::clearedLineEditNames().contains(name), qPrintable(name));
            erased << edit;
        }
    }
    const QList<QLabel *> helpTexts = {ui.label_about_about, ui.label_help, ui.label_uFN};

    for (int round = 0; round < 2; ++round) {
        for (QLineEdit *edit : erased)
            edit->setText("+79001234567");
        for (QLabel *label : helpTexts)
            label->setText("<b>filled by the window</b>");
        ui.lineEdit_log_file->setText("vek.log");
        ui.textEdit_usb_in->setPlainText("kept");

        ui.retranslateUi(&host);

        for (QLineEdit *edit : erased)
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (QLabel *label : helpTexts)
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(ui.label_about_VEK_Control->text(), QString("VEK Control\n===================="));
        // The log-file name and the log view are not the retranslation's to erase.
        QCOMPARE(ui.lineEdit_log_file->text(), QString("vek.log"));
        QCOMPARE(ui.textEdit_usb_in->toPlainText(), QString("kept"));
    }
}

VEK_TEST_MAIN(TestPhonePages)
#include "tst_phonepages.moc"
