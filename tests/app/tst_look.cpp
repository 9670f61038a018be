// Look and construction-time set-up: the link-state icons of the transfer
// buttons, the input validators and mask, the widgets hidden for good, the
// coverage of the field and label looks, and the help texts.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QValidator>

#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "device/devicelink.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/testsupport.h"

namespace {

// Counts the style changes of the widgets it watches.
class StyleChanges : public QObject
{
public:
    // One total for all the watched widgets together, so tests compare it before and after a step
    // and don't read it per button.
    int count = 0;

protected:
    // Returning false passes the event on, so the watched button still handles its own style
    // change and the counting alters nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// Gives the validator's verdict on a text as if it had just been typed, with the cursor at its
// end. The text is taken by value because validate() may rewrite both of its arguments. The field
// must have a validator, so callers verify that first.
QValidator::State check(QLineEdit *edit, QString text)
{
    int pos = text.size();
    return edit->validator()->validate(text, pos);
}

} // namespace

// Every test builds its own window, so no state passes from one to the next. The class is declared
// in a .cpp file, which is why its moc output has to be included at the end.
class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void transferButtonsFollowTheLink();
    void idleScanLeavesTheTransferButtonsAlone();
    void validatorsAndMask();
    void titleAndHiddenWidgets();
    void everySettingsFieldAndLabelIsStyled();
    void helpPageAndBanners();
    void phoneMatrixRows();
};

// Drives set_transfer_icons() directly, with no device or port involved. All eight buttons are
// checked for being enabled, but only the four named write_1, read_1, write_other and read_other
// for their pictures.
void TestLook::transferButtonsFollowTheLink()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    QWidget *const actions[] = {ui->pushButton_write_1,         ui->pushButton_read_1,
                                ui->pushButton_upgrade_the_software, ui->pushButton_write_device,
                                ui->pushButton_read_device,     ui->pushButton_write_sistem_rtc,
                                ui->pushButton_write_other,     ui->pushButton_read_other};

    // Unlinked after construction: disabled, grey pictures.
    for (QWidget *b : actions)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QWidget *b : {ui->pushButton_write_1, ui->pushButton_write_other})
        QVERIFY(b->styleSheet().contains("images/write_gray.png)"));
    for (QWidget *b : {ui->pushButton_read_1, ui->pushButton_read_other})
        QVERIFY(b->styleSheet().contains("images/read_gray.png)"));

    w.set_transfer_icons(true);
    for (QWidget *b : actions)
        QVERIFY(b->isEnabled());
    // The closing "png)" and the "images/" prefix pin the whole file name: "images/write.png)"
    // does not occur in "images/write_gray.png)", so a button left grey fails here.
    for (QWidget *b : {ui->pushButton_write_1, ui->pushButton_write_other})
        QVERIFY(b->styleSheet().contains("images/write.png)"));
    for (QWidget *b : {ui->pushButton_read_1, ui->pushButton_read_other})
        QVERIFY(b->styleSheet().contains("images/read.png)"));

    w.set_transfer_icons(false);
    QVERIFY(!ui->pushButton_read_device->isEnabled());
    QVERIFY(ui->pushButton_read_other->styleSheet().contains("read_gray.png"));
}

void TestLook::idleScanLeavesTheTransferButtonsAlone()
{
    // A machine with a serial port of its own and no device.
    FakePortLister ports;
    ports.add(QStringLiteral("COM1"), QStringLiteral("ACPI"));
    // The window receives a pointer to the lister, so the lister is declared first: locals are
    // destroyed in reverse order and it outlives the window.
    MainVEK w(nullptr, &ports);
    Ui_MainVEK *ui = w.form();
    QPushButton *const pictured[] = {ui->pushButton_write_1, ui->pushButton_read_1, ui->pushButton_write_other,
                                     ui->pushButton_read_other};
    StyleChanges changes;
    // The filters go in after construction, so the styling done while the window was built is not
    // counted.
    for (QWidget *b : pictured)
        b->installEventFilter(&changes);
    int asked_off = 0;
    connect(w.link, &DeviceLink::linkButtonsChanged, this, [&](bool on) { asked_off += on ? 0 : 1; });

    // Port-scan ticks that find no device ask for the buttons off each time;
    // the buttons are off already and keep their look untouched.
    for (int tick = 0; tick < 5; ++tick)
        QVERIFY(QMetaObject::invokeMethod(&w, "TestComScan"));
    // Without this check the zero below would prove nothing: it shows that the requests did
    // arrive, at least five for five ticks, and were dropped because the state was already off.
    QVERIFY(asked_off >= 5);
    QCOMPARE(changes.count, 0);
    QVERIFY(ui->pushButton_read_other->styleSheet().contains("read_gray.png"));

    // A change of state still restyles them, once.
    w.set_transfer_icons(true);
    // How many style events one change causes is left open, so the total is remembered. The second
    // set_transfer_icons(true) must leave it as it is, and the switch to false must raise it.
    const int restyled = changes.count;
    QVERIFY(restyled > 0);
    QVERIFY(ui->pushButton_read_other->styleSheet().contains("images/read.png)"));
    w.set_transfer_icons(true);
    QCOMPARE(changes.count, restyled);
    w.set_transfer_icons(false);
    QVERIFY(changes.count > restyled);
    QVERIFY(ui->pushButton_read_other->styleSheet().contains("read_gray.png"));
    QVERIFY(!ui->pushButton_read_other->isEnabled());
}

void TestLook::validatorsAndMask()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    for (QLineEdit *pin : {ui->lineEdit_pin_code_sim1, ui->lineEdit_pin_code_sim2, ui->lineEdit_service_mode_password}) {
        QVERIFY(pin->validator());
        QCOMPARE(check(pin, "1234"), QValidator::Acceptable);
        QCOMPARE(check(pin, "12345"), QValidator::Invalid);
        QCOMPARE(check(pin, "12a"), QValidator::Invalid);
        // An empty text may be acceptable or intermediate, but not invalid: a line edit refuses an
        // edit that its validator calls invalid, so the user could not clear the field.
        QVERIFY(check(pin, "") != QValidator::Invalid);
    }

    QLineEdit *sms = ui->lineEdit_sms_password;
    QVERIFY(sms->validator());
    // Four characters, though six bytes in UTF-8: the limit is in characters, and Latin letters,
    // Cyrillic letters and digits may be mixed.
    QCOMPARE(check(sms, QString::fromUtf8("aЖя9")), QValidator::Acceptable);
    QCOMPARE(check(sms, QString::fromUtf8("Zа0Я")), QValidator::Acceptable);
    // In Unicode both cases of this letter lie outside the contiguous runs А-Я and а-я, so they
    // are tested apart from the other Cyrillic letters.
    QCOMPARE(check(sms, QString::fromUtf8("ё")), QValidator::Invalid);
    QCOMPARE(check(sms, QString::fromUtf8("Ё")), QValidator::Invalid);
    QCOMPARE(check(sms, "a b"), QValidator::Invalid);
    QCOMPARE(check(sms, "abcde"), QValidator::Invalid);

    QLineEdit *ip = ui->lineEdit_ip_remote_client;
    QCOMPARE(ip->inputMask(), QString("000.000.000.000"));
    // A 0 in the mask permits a digit without requiring it, and text() leaves out the blanks, so
    // an empty field reads as its three dots.
    QCOMPARE(ip->text(), QString("..."));
    QTest::keyClicks(ip, "1921");
    // The digits 192 fill the first group, the cursor steps over the dot, and the last 1 opens the
    // second group.
    QCOMPARE(ip->text(), QString("192.1.."));

    // Nothing else limits what a field takes (every field only keeps to one
    // line, which a text without line breaks passes untouched).
    for (QLineEdit *e : w.findChildren<QLineEdit *>(QRegularExpression("^lineEdit_"))) {
        const bool limited = e == ui->lineEdit_pin_code_sim1 || e == ui->lineEdit_pin_code_sim2
            || e == ui->lineEdit_service_mode_password || e == sms;
        if (limited || !e->validator())
            continue;
        const QString any = QString::fromUtf8("any text: ;,=#%$ \"\\ Жё 12345678901234567890");
        QString text = any;
        // The cursor stands inside the text, so a validator that moves it to either end is
        // noticed. validate() takes text and cursor by reference, hence the comparisons after the
        // call.
        int pos = 3;
        QCOMPARE(e->validator()->validate(text, pos), QValidator::Acceptable);
        QCOMPARE(text, any);
        QCOMPARE(pos, 3);
    }
}

void TestLook::titleAndHiddenWidgets()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    QCOMPARE(w.windowTitle(), QString("VEK Control 12.01.0305"));
    // The window is not shown here, so isVisible() would be false for every child. isHidden() is
    // true just for those hidden explicitly.
    QVERIFY(ui->statusBar->isHidden());
    QVERIFY(ui->pushButton_test->isHidden());
    QVERIFY(ui->spinBox_timeout_reconnect->isHidden());
    QVERIFY(ui->label_device_timeout_reconnect->isHidden());
    QVERIFY(ui->checkBox_sms_setting_enabled->isHidden());
    QVERIFY(ui->pushButton_main_setting->orientation() == Qt::Vertical);
    QVERIFY(ui->pushButton_other_setting->orientation() == Qt::Vertical);
}

// Every field and label of the device and settings pages wears a look; the test
// page keeps the default one.
void TestLook::everySettingsFieldAndLabelIsStyled()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    int styled = 0;
    for (QWidget *page : {ui->page_general, ui->page_main, ui->page_other}) {
        for (QWidget *x : page->findChildren<QWidget *>()) {
            const QString name = x->objectName();
            // Prefixes keep out the inner editors of spin and combo boxes. QTimeEdit and QDateEdit
            // derive from QDateTimeEdit, so one cast covers them, and "Edit_" fits their differing
            // prefixes. Check boxes and radio buttons count whatever their name.
            const bool field = (qobject_cast<QLineEdit *>(x) && name.startsWith("lineEdit_"))
                || (qobject_cast<QDateTimeEdit *>(x) && name.contains("Edit_"))
                || (qobject_cast<QSpinBox *>(x) && name.startsWith("spinBox_"))
                || (qobject_cast<QComboBox *>(x) && name.startsWith("comboBox_"))
                || qobject_cast<QCheckBox *>(x) || qobject_cast<QRadioButton *>(x)
                || (qobject_cast<QLabel *>(x) && name.startsWith("label_"));
            if (!field)
                continue;
            // styleSheet() returns the widget's own sheet, so a look inherited from a parent does
            // not pass.
            QVERIFY2(!x->styleSheet().isEmpty(), qPrintable(name));
            ++styled;
        }
    }
    // Guards against a loop that matches few widgets or none and so passes without testing much.
    QVERIFY(styled > 400);
    QCOMPARE(ui->comboBox_work_mode->styleSheet(), QString(LookStyles::kComboBox));
    QCOMPARE(ui->lineEdit_IMEI->styleSheet(), QString(LookStyles::kWhiteField));
    QCOMPARE(ui->spinBox_hh_wake_up_period->styleSheet(), QString(LookStyles::kSmallSpinBox));
    QCOMPARE(ui->label_sim_info->styleSheet(), QString(LookStyles::kInfoBanner));
    QCOMPARE(ui->label_IMEI->styleSheet(), QString(LookStyles::kGreyLabel));
    QCOMPARE(ui->comboBox_language->styleSheet(), QString(LookStyles::kLanguageBox));
    // Both names fit the field rule above, so they would have failed in the loop if they stood on
    // one of its three pages.
    QVERIFY(ui->comboBox_com_port->styleSheet().isEmpty());
    QVERIFY(ui->lineEdit_log_file->styleSheet().isEmpty());
}

void TestLook::helpPageAndBanners()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    QCOMPARE(ui->stackedWidget_help->currentIndex(), 0);
    QVERIFY(ui->label_about_about->text().startsWith("version: 12.01.0305<br>data: 03.2016<br>authors: "));
    QVERIFY(ui->label_about_about->text().contains("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"));
    QVERIFY(ui->label_uFN->text().startsWith("<style>p{text-indent: 25px;}</style><p>"));
    QVERIFY(ui->label_help->wordWrap());

    w.fill_help_text();
    // These texts are compared whole, markup included, so a changed tag or space fails as well.
    QCOMPARE(ui->label_wait_info_GPIO->text(),
             QString("<b>Attention!</b>  To work in this mode, GPIO direction should be set to \"IN\"!"));
    QCOMPARE(ui->label_time_current->text(), QString("<b>Current time, </b><i>hh:mm</i>"));
    QCOMPARE(ui->label_csd_info->text(), QString("<b>CSD</b>( Circuit Switched Data )"));
}

void TestLook::phoneMatrixRows()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.paint_dark_line(ui->groupBox_line_2, 1, 30);
    // The top edge is the row number times the height plus one pixel: row 1 gives 1 * 31 = 31, and
    // row 2 below gives 2 * 31 = 62. That leaves a one-pixel gap between rows.
    QCOMPARE(ui->groupBox_line_2->geometry(), QRect(0, 31, 741, 30));
    QVERIFY(ui->groupBox_line_2->styleSheet().contains("rgba(209, 210, 211, 255)"));
    w.paint_litgh_line(ui->groupBox_line_3, 2, 30);
    QCOMPARE(ui->groupBox_line_3->geometry(), QRect(0, 62, 741, 30));
    QVERIFY(ui->groupBox_line_3->styleSheet().contains("rgba(242, 242, 242, 255)"));
}

VEK_TEST_MAIN(TestLook)
#include "tst_look.moc"
