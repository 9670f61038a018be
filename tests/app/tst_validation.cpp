// Input validation: the text rules, the chain that runs before settings leave
// the form, and how a bad field is reported and shown.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <functional>

#include "app/mainvek.h"
#include "app/validation.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

using namespace Validation;

namespace {

// A field of the form with the enable state that the user would meet when
// the settings around it are on; the form rules are not what is tested here.
QLineEdit *usable(QLineEdit *field)
{
    // Starts at the field and climbs to the top window. A Qt widget counts as disabled while any
    // ancestor is disabled, so enabling the field alone would not do. A disabled widget cannot
    // take the focus either, and the focus is what the tests look at afterwards.
    for (QWidget *w = field; w; w = w->parentWidget())
        w->setEnabled(true);
    return field;
}

} // namespace

// Drives one real MainVEK window through all tests. The *_data slots supply rows for the slot of
// the same name, and the later tests work on the live form. Because the window is shared, init()
// brings settings and pages back to a known state before each test runs.
class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void alnumLength_data();
    void alnumLength();
    void pinCode_data();
    void pinCode();
    void address_data();
    void address();
    void phoneNumber_data();
    void phoneNumber();

    void defaultsPassWithoutMessage();
    void chain();
    void badFieldIsReportedAndFocused();
    void leavingFields();
    void serverSwitches();

private:
    // Runs the chain, answering one message when a failure is expected.
    struct ChainRun
    {
        // Holds what validate_settings() returned: true when the chain passed.
        bool ok = false;
        // One entry per dialog the driver saw, in the order they appeared, so an empty list means
        // the chain stayed silent.
        QStringList messages; // the warning texts shown
    };
    // expectFailure decides whether a click on the warning's close button is lined up. Pass true
    // just when a message must appear.
    ChainRun runChain(bool expectFailure);

    // Created in initTestCase() and deleted in cleanupTestCase(). ui is borrowed from this window
    // through form() and must not be used after the window is gone.
    MainVEK *w = nullptr;
    Ui_MainVEK *ui = nullptr;
};

void TestValidation::initTestCase()
{
    // The window has to be shown and active before the tests run, because later ones check the
    // focus widget and isVisible(), and the latter is false for anything inside a hidden window.
    w = new MainVEK;
    ui = w->form();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestValidation::cleanupTestCase()
{
    delete w;
}

// Qt Test calls this before each test function and each data row. chain() and
// badFieldIsReportedAndFocused() also call it by hand, since they go through several situations
// within one test function.
void TestValidation::init()
{
    w->apply_default_settings();
    // The page indexes are fixed starting points for the navigation checks. For example, the
    // servers stack starts at 0, so finding it at 2 later shows that validation moved it to server
    // 3's page.
    ui->stackedWidget_general_button_panel->setCurrentIndex(0);
    ui->stackedWidget_setting_fon->setCurrentIndex(0);
    ui->stackedWidget_general->setCurrentIndex(1);
    ui->stackedWidget_servers->setCurrentIndex(0);
    ui->stackedWidget_wait->setCurrentIndex(0);
}

// Runs validate_settings() once and gathers its result together with the warning texts. Callers
// compare both, so a chain that fails silently and one that passes with a message are both caught.
TestValidation::ChainRun TestValidation::runChain(bool expectFailure)
{
    // The driver must exist, with its click lined up, before validation starts: the call does not
    // return while the message is open, so nothing after it could close the dialog.
    ModalDriver driver;
    driver.setUnexpectedGraceMs(200);
    if (expectFailure)
        driver.click(QStringLiteral("pushButton_warning_close"));
    ChainRun run;
    run.ok = w->validate_settings();
    // The texts come from the driver's snapshots, because by now the dialogs have been closed.
    for (const ModalSnapshot &shot : driver.seen())
        run.messages << shot.text(QStringLiteral("label_warning"));
    return run;
}

// --- Text rules --------------------------------------------------------------

void TestValidation::alnumLength_data()
{
    // The column order is a contract with the rows below: each << supplies the next column, and
    // the type must match the one declared here.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");

    QTest::newRow("four digits") << 4 << 4 << "0839" << true;
    QTest::newRow("four letters, both cases") << 4 << 4 << "aZkQ" << true;
    QTest::newRow("three") << 4 << 4 << "123" << false;
    QTest::newRow("five") << 4 << 4 << "12345" << false;
    QTest::newRow("empty") << 4 << 4 << "" << false;
    // The text is exactly four characters long, so the length is fine and the blank alone has to
    // cause the refusal.
    QTest::newRow("blank inside") << 4 << 4 << "12 4" << false;
    QTest::newRow("Cyrillic letter") << 4 << 4 << QString::fromUtf8("12\u04364") << false;
    QTest::newRow("Latin-1 letter") << 4 << 4 << QString::fromUtf8("12\u00e94") << false;
    QTest::newRow("sign") << 4 << 16 << "abc-1" << false;
    // Sixteen characters sit on the upper limit and pass; the next row adds one more and is
    // refused.
    QTest::newRow("sixteen") << 4 << 16 << "abcdefghij012345" << true;
    QTest::newRow("seventeen") << 4 << 16 << "abcdefghij0123456" << false;
    // With a minimum of 0 an empty text is valid, while the "empty" row above fails for its
    // minimum of 4.
    QTest::newRow("empty, no minimum") << 0 << 4 << "" << true;
}

void TestValidation::alnumLength()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // The length is handed over separately from the text, here always as text.size(). The free
    // function and the window's own method must give the same answer for each row.
    QCOMPARE(checkAlnumLength(minimum, maximum, text.size(), text), ok);
    QCOMPARE(w->check_alnum_length(minimum, maximum, text.size(), text), ok);
}

void TestValidation::pinCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after"); // the field after MainVEK::check_pin_code

    QTest::newRow("four digits") << "0000" << true << "0000";
    QTest::newRow("no pin") << "no pin" << true << "no pin";
    // The one row where the field changes: an empty PIN is accepted and rewritten as the text "no
    // pin", which the row above shows is itself valid. Refused texts stay as typed.
    QTest::newRow("empty becomes no pin") << "" << true << "no pin";
    QTest::newRow("three digits") << "123" << false << "123";
    QTest::newRow("five digits") << "12345" << false << "12345";
    QTest::newRow("letter") << "12a4" << false << "12a4";
    // Four characters that Unicode classes as digits, so a test based on QChar::isDigit() would
    // let them through. The rule has to accept just 0 to 9.
    QTest::newRow("other script's digits") << QString::fromUtf8("\u0661\u0662\u0663\u0664") << false
                                           << QString::fromUtf8("\u0661\u0662\u0663\u0664");
}

void TestValidation::pinCode()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, after);
    QLineEdit field;
    field.setText(text);
    // The field itself is passed rather than its text, because the check may rewrite it. The next
    // line verifies what it left there.
    QCOMPARE(w->check_pin_code(&field), ok);
    QCOMPARE(field.text(), after);
}

void TestValidation::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ipv4Mask");
    QTest::addColumn<bool>("ok");
    // ok and rewrite are independent. A text can be refused and still have to be replaced in the
    // field, as the "blanks only" row shows.
    QTest::addColumn<bool>("rewrite");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("blanks and line end") << " 10.0.0.1 \r\n" << false << true << true << "10.0.0.1";
    QTest::newRow("host name") << "vek.example.org" << false << true << true << "vek.example.org";
    // Blanks are removed inside the text as well as at its ends, so this becomes a usable host
    // name.
    QTest::newRow("blank inside") << "vek. example.org" << false << true << true << "vek.example.org";
    // Cleaning leaves nothing, so the address is refused, yet rewrite is true and the field would
    // end up empty. The really empty text below is refused with nothing to rewrite.
    QTest::newRow("blanks only") << "   " << false << false << true << "";
    QTest::newRow("empty") << "" << false << false << false << "";
    QTest::newRow("255 characters") << QString(255, 'a') << false << true << true << QString(255, 'a');
    // 255 characters is the longest accepted address. One more is refused and no replacement text
    // is offered.
    QTest::newRow("256 characters") << QString(256, 'a') << false << false << false << "";
    // The character that does not fit turns into a question mark, and the result still passes as a
    // host name.
    QTest::newRow("outside the code page") << QString::fromUtf8("\u6d4b.cn") << false << true << true << "?.cn";
    QTest::newRow("masked, shortest") << "1.2.3.4" << true << true << true << "1.2.3.4";
    QTest::newRow("masked, longest") << "255.255.255.255" << true << true << true << "255.255.255.255";
    QTest::newRow("masked, empty mask") << "..." << true << false << true << "...";
    QTest::newRow("masked, six") << "1.2.34" << true << false << true << "1.2.34";
    QTest::newRow("masked, sixteen") << "255.255.255.2555" << true << false << true << "255.255.255.2555";
}

void TestValidation::address()
{
    QFETCH(QString, text);
    QFETCH(bool, ipv4Mask);
    QFETCH(bool, ok);
    QFETCH(bool, rewrite);
    QFETCH(QString, cleaned);
    const AddressCheck check = normalizeAddress(text, ipv4Mask);
    QCOMPARE(check.ok, ok);
    QCOMPARE(check.rewrite, rewrite);
    // The cleaned text has a meaning only when a rewrite is asked for, so rows without one leave
    // it uncompared.
    if (rewrite)
        QCOMPARE(check.text, cleaned);
}

void TestValidation::phoneNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("kept");

    QTest::newRow("no number") << "+" << true << "+";
    QTest::newRow("empty") << "" << true << "+";
    QTest::newRow("device's no number") << "no nb" << true << "+";
    // Blanks and dashes are dropped while other signs are not: "+12 345-678" becomes "+12345678",
    // but brackets make the number bad.
    QTest::newRow("blanks and dashes dropped") << "+12 345-678" << true << "+12345678";
    QTest::newRow("no plus") << "12345678" << false << "12345678";
    QTest::newRow("letter") << "+123a45" << false << "+123a45";
    QTest::newRow("other sign") << "+(123)45" << false << "+(123)45";
    // The limit of 30 includes the plus sign: 1 + 29 passes here, and 1 + 30 in the next row
    // fails.
    QTest::newRow("30 characters") << "+" + QString(29, '7') << true << "+" + QString(29, '7');
    QTest::newRow("31 characters") << "+" + QString(30, '7') << false << "+" + QString(30, '7');
    // The length counts before blanks are dropped: 1 + 20 + 10 = 31 is refused, though the tidied
    // number would have just 21 characters. The refused text comes back with its blanks.
    QTest::newRow("31 with blanks") << "+" + QString(20, '7') + QString(10, ' ') << false
                                    << "+" + QString(20, '7') + QString(10, ' ');
}

void TestValidation::phoneNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, kept);
    // The output must be filled on refusal as well, since the rows expect a bad number to come
    // back unchanged.
    QString result;
    QCOMPARE(checkPhoneNumber(text, &result), ok);
    QCOMPARE(result, kept);
}

// --- The chain ---------------------------------------------------------------

void TestValidation::defaultsPassWithoutMessage()
{
    ui->lineEdit_service_mode_password->setText("12");
    ui->lineEdit_sms_password->setText("ab");
    const ChainRun run = runChain(false);
    QVERIFY(run.ok);
    QVERIFY(run.messages.isEmpty());
    // "Do not change" is on for both: the bad texts are dropped, not reported.
    QCOMPARE(ui->lineEdit_service_mode_password->text(), QString());
    QCOMPARE(ui->lineEdit_sms_password->text(), QString());
}

// Table-driven: each case prepares the form from defaults, runs the whole chain, and states which
// field must be reported, or that none is. Results that belong to a passing chain are checked
// through after.
void TestValidation::chain()
{
    struct Case
    {
        // Given to QVERIFY2 as the failure text. It is the only way to tell which case failed,
        // since all of them run inside one test function.
        const char *name;
        std::function<void(Ui_MainVEK *)> setup;
        const char *badField;                  // nullptr: the chain passes
        std::function<bool(Ui_MainVEK *)> after; // what the fields hold afterwards
    };
    // after is called for each case without a check, and calling an empty std::function throws, so
    // cases with nothing to verify need this stand-by.
    auto noCheck = [](Ui_MainVEK *) { return true; };
    auto clientMode = [](Ui_MainVEK *u) { u->comboBox_work_mode->setCurrentIndex(0); };
    auto serverMode = [](Ui_MainVEK *u) { u->comboBox_work_mode->setCurrentIndex(1); };
    // Server mode with remote connect mode 1 is the combination in which the remote GPRS password
    // and login are examined. Mode 2, used further down, examines the remote client's address
    // instead.
    auto ufnRemote = [serverMode](Ui_MainVEK *u) {
        serverMode(u);
        u->comboBox_connect_mode_remote_client->setCurrentIndex(1);
    };

    const QList<Case> cases = {
        {"service password of three digits",
         [](Ui_MainVEK *u) {
             // Unticking this box is what makes the password count. With it ticked a bad text is
             // dropped without a message, as defaultsPassWithoutMessage() shows.
             u->checkBox_service_mode_password->setChecked(false);
             usable(u->lineEdit_service_mode_password)->setText("123");
         },
         "lineEdit_service_mode_password", noCheck},
        {"PIN of three digits",
         [](Ui_MainVEK *u) {
             u->checkBox_sim2->setChecked(false);
             usable(u->lineEdit_pin_code_sim2)->setText("123");
         },
         "lineEdit_pin_code_sim2", noCheck},
        {"PIN of three digits, do not change",
         [](Ui_MainVEK *u) { u->lineEdit_pin_code_sim1->setText("123"); }, nullptr,
         [](Ui_MainVEK *u) { return u->lineEdit_pin_code_sim1->text().isEmpty(); }},
        {"empty PIN",
         [](Ui_MainVEK *u) {
             // With the box off an empty PIN is turned into "no pin". In the case above, where the
             // box is left on, the field ends up empty instead.
             u->checkBox_sim1->setChecked(false);
             u->lineEdit_pin_code_sim1->clear();
         },
         nullptr, [](Ui_MainVEK *u) { return u->lineEdit_pin_code_sim1->text() == "no pin"; }},
        {"server 1 address with blanks and line end",
         [](Ui_MainVEK *u) { u->lineEdit_ip_server1->setText("  10.0.0.1  \n"); }, nullptr,
         [](Ui_MainVEK *u) { return u->lineEdit_ip_server1->text() == "10.0.0.1"; }},
        {"server 1 address of blanks", [](Ui_MainVEK *u) { usable(u->lineEdit_ip_server1)->setText("   "); },
         "lineEdit_ip_server1", noCheck},
        {"server 2 not examined behind server 1's reserve",
         [](Ui_MainVEK *u) {
             // Server 2 is switched on with no address and the chain must still pass, because
             // server 1's reserve takes precedence over it. Server 3's reserve does the same to
             // server 4 below.
             u->checkBox_server1_reserv->setChecked(true);
             u->checkBox_server2_enable->setChecked(true);
             u->lineEdit_ip_server2->clear();
         },
         nullptr, noCheck},
        {"server 1's reserve address",
         [](Ui_MainVEK *u) {
             u->checkBox_server1_reserv->setChecked(true);
             usable(u->lineEdit_ip_server1_reserv)->clear();
         },
         "lineEdit_ip_server1_reserv", noCheck},
        {"server 3 address",
         [](Ui_MainVEK *u) {
             u->checkBox_server3_enabled->setChecked(true);
             usable(u->lineEdit_ip_server3)->clear();
         },
         "lineEdit_ip_server3", noCheck},
        {"server 4 not examined behind server 3's reserve",
         [](Ui_MainVEK *u) {
             u->checkBox_server3_enabled->setChecked(true);
             u->checkBox_server3_reserv->setChecked(true);
             u->checkBox_server4_enabled->setChecked(true);
             u->lineEdit_ip_server4->clear();
         },
         nullptr, noCheck},
        {"server 4 address",
         [](Ui_MainVEK *u) {
             u->checkBox_server4_enabled->setChecked(true);
             usable(u->lineEdit_ip_server4)->clear();
         },
         "lineEdit_ip_server4", noCheck},
        {"monitoring address in server mode",
         [serverMode](Ui_MainVEK *u) {
             serverMode(u);
             u->checkBox_monitoring_by_uFN_brindoval->setChecked(true);
             usable(u->lineEdit_ip_server1_monitoring)->clear();
         },
         "lineEdit_ip_server1_monitoring", noCheck},
        {"second connection check in server mode",
         [serverMode](Ui_MainVEK *u) {
             serverMode(u);
             u->checkBox_server_ip_port_ping2->setChecked(true);
             usable(u->lineEdit_ip_server_ping_2)->setText(" ");
         },
         "lineEdit_ip_server_ping_2", noCheck},
        {"fixed GPRS password too short",
         [](Ui_MainVEK *u) {
             u->radioButton_gprs_pas_fix->setChecked(true);
             usable(u->lineEdit_gprs_password)->setText("abc");
         },
         "lineEdit_gprs_password", noCheck},
        {"fixed GPRS password of 16",
         [](Ui_MainVEK *u) {
             u->radioButton_gprs_pas_fix->setChecked(true);
             u->lineEdit_gprs_password->setText("abcdefgh12345678");
         },
         nullptr, noCheck},
        {"remote password of 20 letters",
         [ufnRemote](Ui_MainVEK *u) { ufnRemote(u); usable(u->lineEdit_remote_GPRS_password)->setText(QString(20, 'a')); },
         "lineEdit_remote_GPRS_password", noCheck},
        {"short login without the login box",
         [ufnRemote](Ui_MainVEK *u) {
             // The login is too short, but it does not matter while its box is off. The next case
             // ticks the box and the same text is refused.
             ufnRemote(u);
             u->checkBox_GPRS_login_remote_client->setChecked(false);
             u->lineEdit_remote_GPRS_login->setText("abc");
         },
         nullptr, noCheck},
        {"short login with the login box",
         [ufnRemote](Ui_MainVEK *u) {
             ufnRemote(u);
             u->checkBox_GPRS_login_remote_client->setChecked(true);
             usable(u->lineEdit_remote_GPRS_login)->setText("abc");
         },
         "lineEdit_remote_GPRS_login", noCheck},
        {"login of 17 with the login box",
         [ufnRemote](Ui_MainVEK *u) {
             ufnRemote(u);
             u->checkBox_GPRS_login_remote_client->setChecked(true);
             usable(u->lineEdit_remote_GPRS_login)->setText(QString(17, '1'));
         },
         "lineEdit_remote_GPRS_login", noCheck},
        {"password and login both bad: the login is shown",
         [ufnRemote](Ui_MainVEK *u) {
             // Both fields are bad, yet exactly one message is expected, and the focus must end on
             // the login rather than the password.
             ufnRemote(u);
             u->checkBox_GPRS_login_remote_client->setChecked(true);
             u->lineEdit_remote_GPRS_password->setText("ab");
             usable(u->lineEdit_remote_GPRS_login)->setText("ab");
         },
         "lineEdit_remote_GPRS_login", noCheck},
        {"remote client address left empty",
         [serverMode](Ui_MainVEK *u) {
             serverMode(u);
             u->comboBox_connect_mode_remote_client->setCurrentIndex(2);
             usable(u->lineEdit_ip_remote_client)->clear();
         },
         "lineEdit_ip_remote_client", noCheck},
        {"remote client address at its default",
         [serverMode](Ui_MainVEK *u) {
             serverMode(u);
             u->comboBox_connect_mode_remote_client->setCurrentIndex(2);
         },
         nullptr, [](Ui_MainVEK *u) { return u->lineEdit_ip_remote_client->text() == "0.0.0.0"; }},
        {"remote client address",
         [serverMode](Ui_MainVEK *u) {
             serverMode(u);
             u->comboBox_connect_mode_remote_client->setCurrentIndex(2);
             u->lineEdit_ip_remote_client->setText("192.168.1.20");
         },
         nullptr, noCheck},
        {"CSD only: no address examined",
         [](Ui_MainVEK *u) {
             // In work mode 2 the empty addresses of servers 1 and 3 must both go unnoticed,
             // although server 3 is switched on.
             u->comboBox_work_mode->setCurrentIndex(2);
             u->lineEdit_ip_server1->clear();
             u->checkBox_server3_enabled->setChecked(true);
             u->lineEdit_ip_server3->clear();
         },
         nullptr, noCheck},
        {"CSD only: the SMS password still is",
         [](Ui_MainVEK *u) {
             u->comboBox_work_mode->setCurrentIndex(2);
             u->checkBox_no_change_sms_password->setChecked(false);
             usable(u->lineEdit_sms_password)->setText("ab");
         },
         "lineEdit_sms_password", noCheck},
        {"code word on and empty",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->clear();
         },
         "lineEdit_code_word", noCheck},
        // A byte 0 would leave the device only the part of the word before it.
        {"code word on, an escape gives byte 0",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("ab$00cd");
         },
         "lineEdit_code_word", noCheck},
        {"code word on, an escape without hex digits reads as byte 0",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("pa$word");
         },
         "lineEdit_code_word", noCheck},
        {"code word on, only byte 0",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("$zz");
         },
         "lineEdit_code_word", noCheck},
        // A line break would end the command early, after earlier groups of
        // the write were sent.
        {"code word on, an escape gives a carriage return",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("$0D");
         },
         "lineEdit_code_word", noCheck},
        {"code word on, an escape gives a line feed",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("ab$0Acd");
         },
         "lineEdit_code_word", noCheck},
        {"code word on, escaped dollars and short escapes",
         [](Ui_MainVEK *u) {
             // Reads as an escaped dollar followed by plain "00", then $41 for the letter A, then
             // x and an unfinished escape. It must pass, so the 00 after a doubled dollar may not
             // be taken for byte 0.
             u->checkBox_code_word->setChecked(true);
             usable(u->lineEdit_code_word)->setText("$$00$41x$4");
         },
         nullptr, noCheck},
        {"code word off: its text is not examined",
         [](Ui_MainVEK *u) {
             u->checkBox_code_word->setChecked(false);
             u->lineEdit_code_word->setText("ab$00cd");
         },
         nullptr, noCheck},
        {"empty ring numbers become no number",
         [](Ui_MainVEK *u) {
             u->lineEdit_phone_nb_ring->clear();
             u->lineEdit_phone_nb_ring_2->clear();
         },
         nullptr,
         [](Ui_MainVEK *u) {
             return u->lineEdit_phone_nb_ring->text() == "+" && u->lineEdit_phone_nb_ring_2->text() == "+";
         }},
        {"phone number without plus", [](Ui_MainVEK *u) { usable(u->lineEdit_phone_nb_6)->setText("79001234567"); },
         "lineEdit_phone_nb_6", noCheck},
        {"phone numbers tidied",
         [](Ui_MainVEK *u) {
             u->lineEdit_phone_nb_3->setText("+7 900-123");
             u->lineEdit_phone_nb_4->clear();
         },
         nullptr,
         [](Ui_MainVEK *u) {
             return u->lineEdit_phone_nb_3->text() == "+7900123" && u->lineEdit_phone_nb_4->text() == "+";
         }},
    };

    for (const Case &c : cases) {
        // Without this reset, boxes ticked by one case would carry over into the next. Client mode
        // is then set as the common start, and a case that needs another mode changes it in its
        // setup.
        init();
        clientMode(ui);
        c.setup(ui);
        const bool expectFailure = c.badField != nullptr;
        const ChainRun run = runChain(expectFailure);
        // The result must be the opposite of expectFailure. QVERIFY2 leaves the function when it
        // fails, so the first bad case ends the run and later ones are not tried.
        QVERIFY2(run.ok != expectFailure, c.name);
        const QStringList reported = expectFailure ? QStringList{"Error enter data!"} : QStringList{};
        // Comparing the whole list also checks the count: exactly one message for a bad field and
        // none for a passing case.
        QVERIFY2(run.messages == reported, c.name);
        QVERIFY2(c.after(ui), c.name);
        if (expectFailure)
            QVERIFY2(w->focusWidget() && w->focusWidget()->objectName() == c.badField, c.name);
    }
}

// The message comes first; then the field's page is shown and the field is
// focused with its text selected.
void TestValidation::badFieldIsReportedAndFocused()
{
    struct Where
    {
        // The current page of five stacked widgets: button panel, Main or Other side, page within
        // the Other side, server page and remote-connect panel.
        int buttonPanel, side, other, servers, remote;
    };
    auto where = [this]() {
        return Where{ui->stackedWidget_general_button_panel->currentIndex(), ui->stackedWidget_setting_fon->currentIndex(),
                     ui->stackedWidget_general->currentIndex(), ui->stackedWidget_servers->currentIndex(),
                     ui->stackedWidget_remote_connect->currentIndex()};
    };

    // A server field: its server page and the Main side before the message.
    ui->checkBox_server3_enabled->setChecked(true);
    usable(ui->lineEdit_ip_server3)->setText(" \r\n");
    Where atMessage{};
    {
        ModalDriver driver;
        // This runs while validate_settings() is still waiting on the dialog, so it captures the
        // pages as the user sees them behind the message. It has to close the dialog itself, or
        // the call would not return.
        driver.then([&](QWidget *dialog) {
            atMessage = where();
            ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
        });
        QVERIFY(!w->validate_settings());
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text("label_warning"), QString("Error enter data!"));
    }
    // Server 3's page has index 2, and init() had left the stack at 0, so the move happened before
    // the message.
    QCOMPARE(atMessage.servers, 2);
    QCOMPARE(atMessage.side, 0);
    QCOMPARE(atMessage.buttonPanel, 0); // the settings page itself follows the message
    QCOMPARE(where().buttonPanel, 1);
    QCOMPARE(w->focusWidget(), ui->lineEdit_ip_server3);
    QCOMPARE(ui->lineEdit_ip_server3->text(), QString()); // blanks removed, kept so
    QVERIFY(ui->pushButton_setting_main->styleSheet().contains("rgba(14, 82, 147, 255)"));

    // A remote-client field on the Other side: the page and the remote panel
    // of the chosen mode appear only after the message.
    init();
    ui->comboBox_work_mode->setCurrentIndex(1);
    ui->comboBox_connect_mode_remote_client->setCurrentIndex(1);
    // Choosing the connect mode may already have switched the panel, so it is put back to 0.
    // Finding 1 afterwards then proves that reporting the field moved it.
    ui->stackedWidget_remote_connect->setCurrentIndex(0);
    usable(ui->lineEdit_remote_GPRS_password)->setText("abc");
    {
        ModalDriver driver;
        driver.then([&](QWidget *dialog) {
            atMessage = where();
            ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
        });
        QVERIFY(!w->validate_settings());
        QCOMPARE(driver.seen().size(), 1);
    }
    // Both values are still the ones init() set, so nothing had moved while the message was open.
    // After it closes they become 1 and 0.
    QCOMPARE(atMessage.side, 0);
    QCOMPARE(atMessage.other, 1);
    const Where shown = where();
    QCOMPARE(shown.buttonPanel, 1);
    QCOMPARE(shown.side, 1);
    QCOMPARE(shown.other, 0);
    QCOMPARE(shown.remote, 1);
    QVERIFY(ui->pushButton_GPRS->styleSheet().contains("rgba(14, 82, 147, 255)"));
    QVERIFY(ui->pushButton_write_other->isVisible());
    QCOMPARE(w->focusWidget(), ui->lineEdit_remote_GPRS_password);
    // The selection covers the whole text, so typing replaces the bad value at once.
    QCOMPARE(ui->lineEdit_remote_GPRS_password->selectedText(), QString("abc"));
}

void TestValidation::leavingFields()
{
    // One driver serves the whole test, so seen() keeps growing. A count that stays the same
    // between two checks proves that the steps in between showed no message.
    ModalDriver driver;
    driver.setUnexpectedGraceMs(200);
    // Emits the signal by name instead of moving the focus, so a field's handler runs at a chosen
    // moment and no other field is left along the way. It works for line edits and spin boxes
    // alike.
    auto leave = [](QObject *field) { QMetaObject::invokeMethod(field, "editingFinished"); };

    // Leaving server 1 empty: no address, reported.
    driver.click(QStringLiteral("pushButton_warning_close"));
    usable(ui->lineEdit_ip_server1)->clear();
    leave(ui->lineEdit_ip_server1);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(ui->lineEdit_ip_server1->text(), QString("0.0.0.0"));
    QCOMPARE(ui->stackedWidget_setting_fon->currentIndex(), 0);
    QCOMPARE(w->focusWidget(), ui->lineEdit_ip_server1);

    // A good server 1 address goes to the monitoring server too, and back.
    ui->lineEdit_ip_server1->setText(" 10.1.1.1");
    leave(ui->lineEdit_ip_server1);
    QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QString("10.1.1.1"));
    // An emptied monitoring address is refilled from server 1, which still holds 10.1.1.1.
    ui->lineEdit_ip_server1_monitoring->clear();
    leave(ui->lineEdit_ip_server1_monitoring);
    QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QString("10.1.1.1"));
    // With both fields empty there is nothing to copy, so both fall back to 0.0.0.0. Unlike
    // leaving server 1 empty, this shows no message: the count further down leaves no room for
    // one.
    ui->lineEdit_ip_server1->clear();
    ui->lineEdit_ip_server1_monitoring->clear();
    leave(ui->lineEdit_ip_server1_monitoring);
    QCOMPARE(ui->lineEdit_ip_server1->text(), QString("0.0.0.0"));
    QCOMPARE(ui->lineEdit_ip_server1_monitoring->text(), QString("0.0.0.0"));
    // The port travels from the monitoring server to server 1, like the address.
    ui->spinBox_port_server1_monitoring->setValue(4001);
    leave(ui->spinBox_port_server1_monitoring);
    QCOMPARE(ui->spinBox_port_server1->value(), 4001);

    // PIN fields: empty means no PIN; three digits are reported whatever the
    // "Do not change" box says.
    ui->lineEdit_pin_code_sim1->clear();
    leave(ui->lineEdit_pin_code_sim1);
    QCOMPARE(ui->lineEdit_pin_code_sim1->text(), QString("no pin"));
    driver.click(QStringLiteral("pushButton_warning_close"));
    usable(ui->lineEdit_pin_code_sim2)->setText("123");
    ui->checkBox_sim2->setChecked(true);
    leave(ui->lineEdit_pin_code_sim2);
    QCOMPARE(driver.seen().size(), 2);

    // An empty service password is left alone; three digits are reported
    // only while it is to be changed.
    ui->checkBox_service_mode_password->setChecked(false);
    usable(ui->lineEdit_service_mode_password)->clear();
    leave(ui->lineEdit_service_mode_password);
    ui->checkBox_service_mode_password->setChecked(true);
    ui->lineEdit_service_mode_password->setText("123");
    leave(ui->lineEdit_service_mode_password);
    // Still 2, so neither the empty password nor the three digits under a ticked "Do not change"
    // box were reported.
    QCOMPARE(driver.seen().size(), 2);
    QVERIFY(driver.errors().isEmpty());
}

void TestValidation::serverSwitches()
{
    QCheckBox *enabled3 = ui->checkBox_server3_enabled;
    QCheckBox *reserve3 = ui->checkBox_server3_reserv;
    // Same climb as usable(), which takes only line edits. click() does nothing on a disabled
    // button, so the box and its parents must be enabled first.
    for (QWidget *p = enabled3; p; p = p->parentWidget())
        p->setEnabled(true);
    // The reserve is ticked in advance so that switching server 3 on has to enable the reserve
    // address as well, not just the main one.
    reserve3->setChecked(true);

    // Cleared after the setup, so that the flag can only have been set by the click that follows.
    w->settings_changed = false;
    enabled3->click();
    QVERIFY(w->settings_changed);
    QVERIFY(ui->lineEdit_ip_server3->isEnabled());
    QVERIFY(reserve3->isEnabled());
    QVERIFY(ui->lineEdit_ip_server3_reserv->isEnabled());

    enabled3->click();
    QVERIFY(!ui->lineEdit_ip_server3->isEnabled());
    QVERIFY(!reserve3->isEnabled());
    QVERIFY(!ui->lineEdit_ip_server3_reserv->isEnabled());

    // With server 3's box itself unavailable, its reserve stays off.
    reserve3->setEnabled(true);
    enabled3->setEnabled(false);
    // The reserve box was ticked at the start, so this click unticks it and the one below ticks it
    // again. The second is the telling one: the reserve is ticked, yet its port stays disabled.
    reserve3->click();
    QVERIFY(!ui->spinBox_port_server3_reserv->isEnabled());
    // The form rules disable the reserve box along with its server.
    QVERIFY(!reserve3->isEnabled());
    // The previous click left the box disabled, and click() would be ignored without enabling it
    // again.
    reserve3->setEnabled(true);
    reserve3->click();
    QVERIFY(reserve3->isChecked());
    QVERIFY(!ui->spinBox_port_server3_reserv->isEnabled());

    QCheckBox *enabled2 = ui->checkBox_server2_enable;
    enabled2->setEnabled(true);
    // Fixes the starting state, so the first click is sure to switch server 2 on and the second to
    // switch it off.
    enabled2->setChecked(false);
    enabled2->click();
    QVERIFY(ui->lineEdit_ip_server2->isEnabled());
    QVERIFY(ui->spinBox_port_server2->isEnabled());
    enabled2->click();
    QVERIFY(!ui->lineEdit_ip_server2->isEnabled());
}

VEK_TEST_MAIN(TestValidation)
#include "tst_validation.moc"
