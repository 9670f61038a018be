// The five prompt dialogs: their calling patterns, the answer each leaves after
// OK, Cancel, Escape or a close from outside, the checks on the service
// password before it becomes a device command, and the port-choice list.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <cstring>

#include "dialogs/com_port_connect_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/sim_in_class.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

// Clicks once the driver's own poll has returned, so that the nested dialog
// the button's slot opens is reached from a fresh poll (the driver itself now
// keeps polling inside an action as well). A missing button ends the run
// instead of leaving it open for ever.
ModalDriver::Action deferredClick(const QString &buttonName)
{
    // The name is captured by value because the driver stores this action and runs it after the
    // call has returned, when a reference to the caller's string would dangle.
    return [buttonName](QWidget *dialog) {
        // The click runs on a later pass of the event loop, and the dialog may be gone by then.
        // QPointer turns null in that case, so the timer does nothing instead of using a dead
        // pointer.
        QPointer<QWidget> target(dialog);
        QTimer::singleShot(0, [target, buttonName] {
            if (target && !ModalDriver::clickButton(target, buttonName))
                ModalDriver::pressEscape(target);
        });
    };
}

// The ways of ending a run without the dialog's own buttons.
void closeOtherwise(ModalDriver &driver, const QString &how)
{
    // Both branches only queue a step on the driver, so this has to come before the blocking
    // exec(). A value of "how" other than "escape" counts as a window close.
    if (how == "escape")
        driver.escape();
    else
        driver.closeWindow();
}

QByteArray commandOf(const password_enter_class &dialog)
{
    // The copy ends at the first NUL, so bytes left behind it would go unnoticed here. That is why
    // tailIsNul is checked as well.
    return QByteArray(dialog.command);
}

// Scans from the first NUL to the end of the buffer, so the remains of a longer earlier command
// are found. For "at$pas=1234\r", which is 12 characters, the scan starts at index 12. It relies
// on command being an array: with a pointer, sizeof would give the pointer's size.
bool tailIsNul(const password_enter_class &dialog)
{
    const size_t used = std::strlen(dialog.command);
    for (size_t i = used; i < sizeof dialog.command; ++i) {
        if (dialog.command[i] != '\0')
            return false;
    }
    return true;
}

// Puts angle brackets round the texts of one context, so a test can tell a text that was fetched
// again from one left as it was. A null string means "no translation" to Qt, which then falls back
// to the source text; other contexts and empty sources take that way.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "password_enter_class" || !*source)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator then
    // returns false and sends no language-change event. This one makes its texts in code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

// Stands in for the device link's data-arrival signal.
class DataSource : public QObject
{
    Q_OBJECT
signals:
    void bytes(const QByteArray &data);
};

// Qt Test finds the private slots by name: a function ending in _data fills the table for its
// namesake, and init and cleanup run around each row, not once per function. Rows therefore share
// no owner and no watchdog. Most tests queue their steps on a ModalDriver first, then make the
// blocking call, and compare results after it has returned.
class TestPrompts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passwordEntryChecks_data();
    void passwordEntryChecks();
    void passwordClosedOtherwiseKeepsTheLastCommand_data();
    void passwordClosedOtherwiseKeepsTheLastCommand();
    void passwordPrepareAndRetranslate();

    void pinAnswers_data();
    void pinAnswers();

    void monitoringPasswordAnswers_data();
    void monitoringPasswordAnswers();
    void monitoringPasswordEmptyEntryCannotBeAccepted();

    void simPromptText_data();
    void simPromptText();
    void simPromptAnswers_data();
    void simPromptAnswers();
    void simPromptClosesOnDeviceData();

    void portListFollowsInsertsAndClears();
    void portChoiceAnswers_data();
    void portChoiceAnswers();
    void portChoiceOutsideTheList();

private:
    // Parent of the dialogs under test. Those live on the stack of the test function and are
    // destroyed before cleanup deletes the owner, so they have left its child list by then and are
    // not deleted twice.
    QWidget *owner = nullptr;
    QTimer *watchdog = nullptr;
    // Set inside the timer's callback and judged in cleanup. A failing QVERIFY in the callback
    // would leave just the callback, while the test went on.
    bool watchdogFired = false;
};

void TestPrompts::init()
{
    owner = new QWidget;
    watchdogFired = false;
    // A dialog that a fault leaves open fails the test instead of hanging it.
    watchdog = new QTimer;
    // The timer repeats, and each tick closes the topmost modal dialog. With a warning open over a
    // prompt, the first tick ends the warning and the next one, eight seconds later, the prompt.
    // The time counts from init, not from the opening of a dialog, and a tick with no modal dialog
    // up changes nothing.
    watchdog->setInterval(8000);
    connect(watchdog, &QTimer::timeout, [this] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            watchdogFired = true;
            dialog->close();
        }
    });
    watchdog->start();
}

void TestPrompts::cleanup()
{
    // The watchdog goes before the owner, so no tick can come while the rest is taken down.
    delete watchdog;
    watchdog = nullptr;
    delete owner;
    owner = nullptr;
    // This check stands last because a failing QVERIFY2 returns at once, and the deletions above
    // would be skipped.
    QVERIFY2(!watchdogFired, "a dialog was left open");
}

// ---------------------------------------------------------------- password

void TestPrompts::passwordEntryChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");       // what the field keeps (at most 10 characters)
    // The expected command also decides the branch: passwordEntryChecks treats a row as accepted
    // when this column is not empty.
    QTest::addColumn<QByteArray>("command"); // empty: refused with "Error pasword!"

    QTest::newRow("four digits") << "1234" << "1234" << QByteArray("at$pas=1234\r");
    QTest::newRow("letters and signs") << "aB$ " << "aB$ " << QByteArray("at$pas=aB$ \r");
    // Four letters have to give four bytes, EF E0 F0 EE, one for each. UTF-8 would give eight.
    QTest::newRow("Cyrillic as 8-bit") << QString::fromUtf8("пароль").left(4) << QString::fromUtf8("паро")
                                       << QByteArray("at$pas=\xEF\xE0\xF0\xEE\r");
    // The literal is split after \x88 because a hex escape takes in all hex digits that follow, so
    // "\x884" would be read as one character.
    QTest::newRow("euro sign in the code page") << QString::fromUtf8("12€4") << QString::fromUtf8("12€4")
                                                << QByteArray("at$pas=12\x88" "4\r");
    QTest::newRow("empty") << "" << "" << QByteArray();
    QTest::newRow("three") << "123" << "123" << QByteArray();
    QTest::newRow("five") << "12345" << "12345" << QByteArray();
    // The field cuts the twelve characters to its maximum length of ten. Ten is still not four, so
    // the entry is refused.
    QTest::newRow("twelve typed, ten kept") << "123456789012" << "1234567890" << QByteArray();
    // The command itself ends in a carriage return, so one inside the entry would end it early,
    // after "at$pas=12". The entry has four characters, so a length check alone would let it pass.
    QTest::newRow("carriage return") << "12\r4" << "12\r4" << QByteArray();
    QTest::newRow("line feed") << "\n123" << "\n123" << QByteArray();
    // The explicit length of 4 carries the NUL into the string; without it the conversion would
    // stop after "12". The literal is split because "\04" would be read as one octal escape.
    QTest::newRow("NUL") << QString::fromLatin1("12\0" "4", 4) << QString::fromLatin1("12\0" "4", 4) << QByteArray();
    QTest::newRow("tab") << "1\t34" << "1\t34" << QByteArray();
    QTest::newRow("DEL") << "123\x7f" << "123\x7f" << QByteArray();
    QTest::newRow("not in the code page") << QString::fromUtf8("12中4") << QString::fromUtf8("12中4") << QByteArray();
    // Three visible characters, but four UTF-16 units, so QString counts a length of 4. The
    // refusal has to come from the conversion to the code page, not from the length.
    QTest::newRow("surrogate pair") << QString::fromUtf8("1😀4") << QString::fromUtf8("1😀4") << QByteArray();
}

void TestPrompts::passwordEntryChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(QByteArray, command);
    const bool accepted = !command.isEmpty();

    password_enter_class dialog(owner);
    auto *entry = dialog.findChild<QLineEdit *>("lineEdit_enter_password_sm");
    QVERIFY(entry);
    QCOMPARE(entry->echoMode(), QLineEdit::Password);

    ModalDriver driver;
    QString keptAfterRefusal;
    bool openAfterRefusal = false;
    // The click is deferred because a refused entry makes the OK slot open the warning, and that
    // nested dialog is the driver's next step.
    driver.then([entry, typed](QWidget *d) {
        entry->setText(typed);  // as a paste would
        deferredClick("pushButton_ok_enter_password_sm")(d);
    });
    // A refusal takes two more steps: close the warning, then look at the entry dialog, which must
    // still be open with its text in place. Escape ends it, since a refused OK does not.
    if (!accepted) {
        driver.click("pushButton_warning_close");
        driver.then([&](QWidget *d) {
            openAfterRefusal = d == &dialog && d->isVisible();
            keptAfterRefusal = entry->text();
            ModalDriver::pressEscape(d);
        });
    }

    // prepare comes before exec because it empties the field and clears both flags. exec then
    // blocks, and the queued steps run inside it.
    dialog.prepare();
    dialog.exec();

    QCOMPARE(driver.errors(), QStringList());
    // A step still pending means that an expected dialog never came up, even if the driver
    // recorded no error.
    QCOMPARE(driver.pending(), 0);
    // ok_pressed is true for refused entries too. It tells that OK was used, while done tells that
    // the entry became a command.
    QVERIFY(dialog.ok_pressed);
    QCOMPARE(dialog.done, accepted);
    QCOMPARE(commandOf(dialog), command);
    QVERIFY(tailIsNul(dialog));
    QVERIFY(!dialog.isVisible());
    if (accepted) {
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(entry->text(), held);
    } else {
        // The three dialogs seen are the prompt, the warning and the prompt again, so the warning
        // is at index 1.
        QCOMPARE(driver.seen().size(), 3);
        const ModalSnapshot &message = driver.seen().at(1);
        QCOMPARE(message.className, QString("warning_class"));
        QCOMPARE(message.page, QString("page_warning"));
        QCOMPARE(message.text("label_warning"), QString("Error pasword!"));
        QVERIFY(openAfterRefusal);
        QCOMPARE(keptAfterRefusal, held);
    }
}

void TestPrompts::passwordClosedOtherwiseKeepsTheLastCommand_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close") << "close";
}

// One dialog object goes through three runs, since the point is what the command buffer carries
// from one run to the next.
void TestPrompts::passwordClosedOtherwiseKeepsTheLastCommand()
{
    QFETCH(QString, how);

    password_enter_class dialog(owner);
    ModalDriver driver;

    // Before any accepted entry the command is empty.
    closeOtherwise(driver, how);
    dialog.prepare();
    dialog.exec();
    QCOMPARE(commandOf(dialog), QByteArray());
    QVERIFY(tailIsNul(dialog));
    QVERIFY(!dialog.done);
    QVERIFY(!dialog.ok_pressed);

    // An accepted entry, then a run closed without OK and with another entry
    // typed: the login sends the accepted command again.
    auto *entry = dialog.findChild<QLineEdit *>("lineEdit_enter_password_sm");
    // A direct click is enough here: four digits are accepted, so no nested dialog opens.
    driver.then([entry](QWidget *d) {
        entry->setText("4321");
        ModalDriver::clickButton(d, "pushButton_ok_enter_password_sm");
    });
    dialog.prepare();
    dialog.exec();
    QVERIFY(dialog.done);
    QCOMPARE(commandOf(dialog), QByteArray("at$pas=4321\r"));

    driver.then([entry, how](QWidget *d) {
        entry->setText("9999");
        if (how == "escape")
            ModalDriver::pressEscape(d);
        else
            d->close();
    });
    dialog.prepare();
    dialog.exec();
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.pending(), 0);
    // done is false although command holds a usable string, so a filled command is no sign that
    // this run was confirmed. The unconfirmed "9999" must not reach the buffer.
    QVERIFY(!dialog.done);
    QVERIFY(!dialog.ok_pressed);
    QCOMPARE(commandOf(dialog), QByteArray("at$pas=4321\r"));
}

void TestPrompts::passwordPrepareAndRetranslate()
{
    password_enter_class dialog(owner);
    auto *entry = dialog.findChild<QLineEdit *>("lineEdit_enter_password_sm");
    QCOMPARE(dialog.objectName(), QString("password_enter_class"));
    QCOMPARE(dialog.windowTitle(), QString("Enter password"));
    QCOMPARE(entry->maxLength(), 10);

    ModalDriver driver;
    driver.then([entry](QWidget *d) {
        entry->setText("1234");
        ModalDriver::clickButton(d, "pushButton_ok_enter_password_sm");
    });
    dialog.prepare();
    dialog.exec();
    // The label is read from the snapshot the driver took while the dialog was up, not from the
    // dialog as it is now.
    QCOMPARE(driver.seen().first().text("label_enter_password_sm"), QString("ENTER PASSWORD"));

    // The login marks the flag when the device answers; prepare starts afresh
    // but keeps the command for a run that ends without OK.
    dialog.ok_pressed = true;
    dialog.prepare();
    QVERIFY(!dialog.done);
    QVERIFY(!dialog.ok_pressed);
    QCOMPARE(entry->text(), QString());
    QCOMPARE(commandOf(dialog), QByteArray("at$pas=1234\r"));

    // Half an entry, to show that a language change rewrites the captions and leaves what the user
    // has typed.
    entry->setText("12");
    MarkingTranslator translator;
    // The translator is in place just for the retranslate call. The comparisons below read strings
    // the widgets already hold, so they do not need it any more.
    QCoreApplication::installTranslator(&translator);
    dialog.retranslate_texts();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.windowTitle(), QString("<Enter password>"));
    QCOMPARE(dialog.findChild<QLabel *>("label_enter_password_sm")->text(), QString("<ENTER PASSWORD>"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_ok_enter_password_sm")->text(), QString("<OK>"));
    QCOMPARE(entry->text(), QString("12"));
}

// ---------------------------------------------------------------- PIN

void TestPrompts::pinAnswers_data()
{
    // "how" is either the object name of a button or one of the words "escape" and "close";
    // pinAnswers tells them apart by the prefix "pushButton".
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << "pushButton_ok_pin_class" << true;
    QTest::newRow("Cansel") << "pushButton_cansel_pin_class" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("window close") << "close" << false;
}

void TestPrompts::pinAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, ok);

    pin_enter_class dialog(owner);
    auto *field = dialog.findChild<QLineEdit *>("lineEdit_pin_class");
    // The user cannot edit the PIN here. The field shows what ask_pin was given, and the answer is
    // just a yes or no in ok.
    QVERIFY(field->isReadOnly());

    ModalDriver driver;
    // A confirmed run first, so a run closed otherwise must clear the answer.
    driver.click("pushButton_ok_pin_class");
    // ask_pin blocks until the queued click ends the run, so ok can be read on the next line.
    dialog.ask_pin("1111");
    QVERIFY(dialog.ok);

    // The PIN of the settings shows in four characters at most.
    QString shown;
    // The references captured here stay valid because the step runs inside ask_pin, while this
    // function's locals are still alive.
    driver.then([&](QWidget *d) {
        shown = field->text();
        if (how.startsWith("pushButton"))
            ModalDriver::clickButton(d, how);
        else if (how == "escape")
            ModalDriver::pressEscape(d);
        else
            d->close();
    });
    // Six digits go in and "1234" is shown.
    dialog.ask_pin("123456");
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(shown, QString("1234"));
    QCOMPARE(dialog.ok, ok);
    QVERIFY(!dialog.isVisible());
}

// ---------------------------------------------------------------- monitoring password

void TestPrompts::monitoringPasswordAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close") << "close";
}

void TestPrompts::monitoringPasswordAnswers()
{
    QFETCH(QString, how);

    gprs_pwd_class dialog(owner);
    // A new dialog has an empty password member although its field already holds the default text.
    // The two are tied together by ask_password, which loads the member into the field.
    QCOMPARE(dialog.password, QString());
    auto *entry = dialog.findChild<QLineEdit *>("lineEdit_gprs_pwd");
    QCOMPARE(entry->text(), QString("0839"));
    QCOMPARE(entry->maxLength(), 16);

    // The caller starts from the default code when nothing was kept.
    dialog.password = "0839";
    ModalDriver driver;
    QString offered;
    // The offered text is read before it is overwritten, as this is the one moment when the field
    // shows what ask_password put there.
    driver.then([&](QWidget *d) {
        offered = entry->text();
        entry->setText("brindoval7");
        if (how == "ok")
            ModalDriver::clickButton(d, "pushButton_OK_enter_gprs_pass");
        else if (how == "escape")
            ModalDriver::pressEscape(d);
        else
            d->close();
    });
    dialog.ask_password();
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(offered, QString("0839"));
    const bool accepted = how == "ok";
    QCOMPARE(dialog.done, accepted);
    // The typed text moves into the member on OK alone. After Escape or a close the member keeps
    // its value from before the run.
    QCOMPARE(dialog.password, accepted ? QString("brindoval7") : QString("0839"));

    // The next run offers the kept password and starts with done cleared.
    driver.then([&](QWidget *d) {
        offered = entry->text();
        ModalDriver::pressEscape(d);
    });
    dialog.ask_password();
    // The second run offers the new password after OK, and the default after the other two
    // endings.
    QCOMPARE(offered, dialog.password);
    QVERIFY(!dialog.done);
    QCOMPARE(driver.pending(), 0);
}

void TestPrompts::monitoringPasswordEmptyEntryCannotBeAccepted()
{
    gprs_pwd_class dialog(owner);
    auto *entry = dialog.findChild<QLineEdit *>("lineEdit_gprs_pwd");
    auto *ok = dialog.findChild<QPushButton *>("pushButton_OK_enter_gprs_pass");
    dialog.password = "keep";

    ModalDriver driver;
    // The flags start with the opposite of the expected values, so a step that never ran fails the
    // checks instead of passing them.
    bool enabledWhenEmpty = true;
    bool enabledAgain = false;
    bool stillOpen = false;
    driver.then([&](QWidget *d) {
        entry->clear();
        // Read straight after clear(): the button follows the text at once, with no pass of the
        // event loop in between.
        enabledWhenEmpty = ok->isEnabled();
        // Reached anyway (say by a shortcut): nothing happens.
        QMetaObject::invokeMethod(d, "on_pushButton_OK_enter_gprs_pass_clicked");
        // The slot was called by name, which goes past the disabled button, so the slot has to
        // refuse an empty entry itself.
        stillOpen = d->isVisible();
        entry->setText("x");
        enabledAgain = ok->isEnabled();
        ModalDriver::pressEscape(d);
    });
    dialog.ask_password();
    QVERIFY(!enabledWhenEmpty);
    QVERIFY(stillOpen);
    QVERIFY(enabledAgain);
    QVERIFY(!dialog.done);
    QCOMPARE(dialog.password, QString("keep"));

    // An empty kept password (a caller that skipped the default) opens with OK off.
    dialog.password.clear();
    // No text is edited in this run, so the state of the button has to be set when the dialog
    // opens and not just on a change of the text.
    driver.then([&](QWidget *d) {
        enabledWhenEmpty = ok->isEnabled();
        ModalDriver::pressEscape(d);
    });
    dialog.ask_password();
    QVERIFY(!enabledWhenEmpty);
    QCOMPARE(driver.errors(), QStringList());
}

// ---------------------------------------------------------------- insert SIM

void TestPrompts::simPromptText_data()
{
    QTest::addColumn<int>("tray");
    QTest::addColumn<QString>("text");
    QTest::newRow("tray 1") << 1 << "Put SIM-card into the tray 1\r\n and insert it to modem";
    QTest::newRow("tray 2") << 2 << "Put SIM-card into the tray 2\r\n and insert it to modem";
    // Trays 1 and 2 put their digit and a line break into the text. Another number leaves both
    // out, and two spaces remain where they would have been.
    QTest::newRow("other tray") << 3 << "Put SIM-card into the tray  and insert it to modem";
}

void TestPrompts::simPromptText()
{
    QFETCH(int, tray);
    QFETCH(QString, text);

    sim_in_class dialog(owner);
    ModalDriver driver;
    driver.click("pushButton_cancel");
    // The password comes before the user name in this call. "pw" and "mts" differ, so swapped
    // labels would show up below.
    dialog.show_sim(tray, "MTS", "internet.mts.ru", "pw", "mts");
    QCOMPARE(driver.seen().size(), 1);
    const ModalSnapshot &shown = driver.seen().first();
    QCOMPARE(shown.text("label_sim_in_class_info"), text);
    QCOMPARE(shown.text("label_text_oper"), QString("MTS"));
    QCOMPARE(shown.text("label_text_apn"), QString("internet.mts.ru"));
    QCOMPARE(shown.text("label_text_password"), QString("pw"));
    QCOMPARE(shown.text("label_text_user"), QString("mts"));
    QCOMPARE(shown.text("label_sim_class_oper"), QString("Operator:  "));
    QCOMPARE(shown.windowTitle, QString());
}

void TestPrompts::simPromptAnswers_data()
{
    // The two flags tell the endings apart. Cancel sets cancelled and clears shown; Escape and a
    // window close leave shown set although the dialog is hidden; close_dialog leaves both clear.
    // A caller that needs to know whether the prompt is up cannot go by shown alone.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Cancel") << "cancel" << true << false;
    QTest::newRow("Escape") << "escape" << false << true;
    QTest::newRow("window close") << "close" << false << true;
    QTest::newRow("close_dialog") << "close_dialog" << false << false;
}

void TestPrompts::simPromptAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, cancelled);
    QFETCH(bool, shown);

    sim_in_class dialog(owner);
    // A left-over Cancel: every run starts with cancelled cleared.
    dialog.cancelled = true;
    ModalDriver driver;
    bool shownWhileUp = false;
    // shown is read before the ending is carried out, as the final check sees just what the ending
    // left.
    driver.then([&](QWidget *d) {
        shownWhileUp = dialog.shown;
        if (how == "cancel")
            ModalDriver::clickButton(d, "pushButton_cancel");
        else if (how == "escape")
            ModalDriver::pressEscape(d);
        else if (how == "close")
            d->close();
        else
            dialog.close_dialog();
    });
    dialog.show_sim(1, "Beeline", "internet.beeline.ru", "beeline", "beeline");
    QCOMPARE(driver.errors(), QStringList());
    QVERIFY(shownWhileUp);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.cancelled, cancelled);
    QCOMPARE(dialog.shown, shown);
}

void TestPrompts::simPromptClosesOnDeviceData()
{
    sim_in_class dialog(owner);
    DataSource link;
    // Both objects live in the same thread, so the connection is direct: each emit runs
    // data_arrived to its end before the next line.
    connect(&link, &DataSource::bytes, &dialog, &sim_in_class::data_arrived);

    // Data while no prompt is up changes nothing.
    emit link.bytes("OK\r\n");
    QVERIFY(!dialog.shown);
    QVERIFY(!dialog.cancelled);

    // Set by hand so that the last checks prove a run ended by data clears an old Cancel.
    dialog.cancelled = true;
    ModalDriver driver;
    bool openAfterNul = false;
    driver.then([&](QWidget *d) {
        // Three NUL bytes and then an empty block: neither counts as an answer from the device, so
        // the prompt has to stay up.
        emit link.bytes(QByteArray(3, '\0'));
        emit link.bytes(QByteArray());
        openAfterNul = d->isVisible() && dialog.shown;
        // The length of 10 is one NUL plus nine characters. Without it the array would end at the
        // leading NUL and be empty. One byte other than NUL is enough to close the prompt, even
        // behind a NUL.
        emit link.bytes(QByteArray("\0^SYSSTART", 10));
    });
    dialog.show_sim(2, "Tele2", "internet.tele2.ru", "", "");
    QCOMPARE(driver.errors(), QStringList());
    QVERIFY(openAfterNul);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.cancelled);
    QVERIFY(!dialog.shown);
}

// ---------------------------------------------------------------- port choice

namespace {

// Lists the entries in display order, so that the order and the count are checked in one
// comparison.
QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

// chosen_port_index is static, so the chosen index belongs to the class and outlives a single
// dialog. clear_ports is what resets it.
void TestPrompts::portListFollowsInsertsAndClears()
{
    com_port_connect_class dialog(owner);
    auto *box = dialog.findChild<QComboBox *>("comboBox_com_class");
    QCOMPARE(dialog.windowTitle(), QString("COM port"));

    dialog.insert_port(0, "COM3");
    // No choose() has run yet. The combo box makes its first entry current by itself, and the
    // static index follows.
    QCOMPARE(com_port_connect_class::chosen_port_index(), 0);  // the first port becomes current
    // The list grows from COM3 to COM3, COM10; then COM4 goes in at index 1 and COM1 at index 0,
    // which gives COM1, COM3, COM4, COM10.
    dialog.insert_port(5, "COM10");                               // past the end: appended
    dialog.insert_port(1, "COM4");
    dialog.insert_port(0, "COM1");
    QCOMPARE(items(box), (QStringList{"COM1", "COM3", "COM4", "COM10"}));
    QVERIFY(box->itemIcon(0).isNull());
    QVERIFY(!box->itemData(0).isValid());

    // A change of the selection reaches the static index at once, without a dialog run.
    box->setCurrentIndex(2);
    QCOMPARE(com_port_connect_class::chosen_port_index(), 2);

    dialog.clear_ports();
    QCOMPARE(box->count(), 0);
    QCOMPARE(com_port_connect_class::chosen_port_index(), -1);
    // 99 is a marker: reading -1 afterwards proves that result() wrote to the variable.
    int index = 99;
    dialog.result(&index);
    QCOMPARE(index, -1);
}

void TestPrompts::portChoiceAnswers_data()
{
    // connect is the answer result() returns and index the port it reports. The index follows the
    // selection however the dialog ends: "other port, Close" picks 0 and reports 0, but with
    // connect false.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("pickInDialog");  // -1: leave the preselection
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("index");
    QTest::newRow("Connect") << "pushButton_connect_com_class" << -1 << true << 1;
    QTest::newRow("other port, Connect") << "pushButton_connect_com_class" << 2 << true << 2;
    QTest::newRow("other port, Close") << "pushButton_close_com_class" << 0 << false << 0;
    QTest::newRow("Escape") << "escape" << -1 << false << 1;
    QTest::newRow("window close") << "close" << 2 << false << 2;
}

void TestPrompts::portChoiceAnswers()
{
    QFETCH(QString, how);
    QFETCH(int, pickInDialog);
    QFETCH(bool, connect);
    QFETCH(int, index);

    com_port_connect_class dialog(owner);
    auto *box = dialog.findChild<QComboBox *>("comboBox_com_class");
    // The static index may still hold a value from an earlier test, so the list starts from a
    // cleared state.
    dialog.clear_ports();
    for (const char *name : {"COM1", "COM2", "COM5"})
        dialog.insert_port(box->count(), name);

    ModalDriver driver;
    // A connect answer first, so that a later run must clear it.
    driver.click("pushButton_connect_com_class");
    dialog.choose(0);
    QVERIFY(com_port_connect_class::is_connect_chosen());

    // -2 is neither an index in the list nor the -1 of an empty selection, so a step that did not
    // run cannot pass for a result.
    int preselected = -2;
    driver.then([&](QWidget *d) {
        preselected = box->currentIndex();
        if (pickInDialog >= 0)
            box->setCurrentIndex(pickInDialog);
        if (how == "escape")
            ModalDriver::pressEscape(d);
        else if (how == "close")
            d->close();
        else
            ModalDriver::clickButton(d, how);
    });
    // The argument preselects an entry; the rows with -1 in pickInDialog leave it alone and
    // therefore expect index 1.
    dialog.choose(1);
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(preselected, 1);

    int chosen = -2;
    // The answer can be had in two ways, from result() and from the static functions, and the
    // checks below hold them to the same values.
    QCOMPARE(dialog.result(&chosen), connect);
    QCOMPARE(chosen, index);
    QCOMPARE(com_port_connect_class::is_connect_chosen(), connect);
    QCOMPARE(com_port_connect_class::chosen_port_index(), index);
    QVERIFY(!dialog.isVisible());
}

// With two ports in the list, index 7 selects nothing and the box shows -1. Connect is still
// accepted, and 7 comes back unchanged, so a caller has to check the index against its own list.
void TestPrompts::portChoiceOutsideTheList()
{
    com_port_connect_class dialog(owner);
    auto *box = dialog.findChild<QComboBox *>("comboBox_com_class");
    dialog.clear_ports();
    dialog.insert_port(0, "COM1");
    dialog.insert_port(1, "COM2");

    ModalDriver driver;
    int shownIndex = 0;
    driver.then([&](QWidget *d) {
        shownIndex = box->currentIndex();
        ModalDriver::clickButton(d, "pushButton_connect_com_class");
    });
    dialog.choose(7);
    QCOMPARE(shownIndex, -1);
    int chosen = 0;
    QVERIFY(dialog.result(&chosen));
    QCOMPARE(chosen, 7);
    // A null pointer is allowed for callers that want just the answer; the index is then not
    // written.
    QVERIFY(dialog.result(nullptr));
}

// DataSource and TestPrompts carry Q_OBJECT in a .cpp file, so their moc code has to be included
// after both classes are defined.
VEK_TEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
