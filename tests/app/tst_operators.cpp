// The operator list: opr.ini lines read and written, the two SIM operator boxes,
// their tool tips, and adding a profile through the new-operator dialog.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>

#include "app/mainvek.h"
#include "app/operatorlist.h"
#include "dialogs/add_operator_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/operatorhelpers.h"
#include "support/testsupport.h"
#include "support/writeobstacles.h"

namespace {

// Writes the bytes as given, with no line end conversion, over any old content. The file is closed
// on return, so a reload right after it sees everything.
void writeFile(const QByteArray &content)
{
    QFile file("opr.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Fills the dialog's fields and presses a button once the driver's turn is
// over, so that the messages that follow are answered by the driver too.
ModalDriver::Action fillAndPress(const QString &name, const QString &user, const QString &password,
                                 const QString &apn, const char *button)
{
    // The lambda runs long after this function has returned, so it takes copies. Of `button` it
    // copies just the pointer, which is why callers pass a string literal.
    return [=](QWidget *dialog) {
        field(dialog, "lineEdit_operator_add")->setText(name);
        field(dialog, "lineEdit_user_add")->setText(user);
        field(dialog, "lineEdit_password_add")->setText(password);
        field(dialog, "lineEdit_apn_add")->setText(apn);
        QPushButton *b = dialog->findChild<QPushButton *>(button);
        QTimer::singleShot(0, b, &QPushButton::click);
    };
}

// Marks every text of the new-operator dialog's context.
class MarkingTranslator : public QTranslator
{
public:
    // A null result tells Qt that this translator has no text, and the search goes on to the next
    // one or to the source text. So "Add" of the dialog becomes "<Add>", while other contexts and
    // empty texts stay as they are.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "add_operator_class" || !*source)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // A QTranslator that has loaded no file reports itself as empty, although this one does supply
    // texts.
    bool isEmpty() const override { return false; }
};

// Sets the locale's codec, the code page of opr.ini, while it lives.
class LocaleCodec
{
public:
    // The codec is one setting for the whole process. The old one is fetched in the initializer,
    // before the body replaces it. Qt owns the codecs, so none is deleted here.
    explicit LocaleCodec(const char *name)
        : m_previous(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    // Runs also when a failed check leaves the test early, so the next test does not read or write
    // opr.ini in the wrong code page.
    ~LocaleCodec() { QTextCodec::setCodecForLocale(m_previous); }

private:
    QTextCodec *m_previous;
};

// What a run of the new-operator dialog showed.
struct AddRun
{
    QList<ModalSnapshot> seen; // the dialog, then the message after "Add"
    QStringList errors;
    bool stillOpen = false;    // after "Add"
    QString selected;          // the field that then had the focus and all of its text selected
};

// Opens the new-operator dialog from the SIM1 box, types `texts` into its four
// fields (operator, user, password, APN) and presses "Add"; the message that
// follows, a warning or a status, is closed. A dialog still open is then left
// with "Close". With `sizeLimit`, writes past that many bytes fail while "Add"
// runs; with `lockFolder`, no file can be created in the working folder meanwhile.
AddRun addThroughTheDialog(MainVEK *window, const QStringList &texts, rlim_t sizeLimit = 0, bool lockFolder = false)
{
    // The steps below fill this in through references while the dialog runs, so it is complete
    // once setCurrentIndex() has returned.
    AddRun run;
    const char *names[] = {"lineEdit_operator_add", "lineEdit_user_add", "lineEdit_password_add", "lineEdit_apn_add"};
    ModalDriver driver;
    driver.then([&](QWidget *d) {
        // value(i) gives an empty string where `texts` is shorter than four, and the field is then
        // emptied.
        for (int i = 0; i < 4; ++i)
            field(d, names[i])->setText(texts.value(i));
        // Outside the driver's turn, so that the message is answered by it.
        QTimer::singleShot(0, d, [&, d] {
            {
                // Both obstacles live in this inner block alone. They are gone, the size limit
                // first and then the folder lock, before the dialog's state is read and the dialog
                // closed.
                std::unique_ptr<ReadOnlyFolder> locked(lockFolder ? new ReadOnlyFolder(QDir::currentPath()) : nullptr);
                // Some accounts can write into a read-only folder. The run then reports an error,
                // since its result would say nothing about the locked case.
                if (locked && !locked->ok())
                    run.errors << "files can still be created in a read-only folder here";
                std::unique_ptr<FileSizeLimit> limit(sizeLimit ? new FileSizeLimit(sizeLimit) : nullptr);
                // click() returns after the handler has finished, including the message the driver
                // answers. The visibility read below is therefore the state after the whole
                // attempt.
                d->findChild<QPushButton *>("pushButton_add_operator_add")->click();
            }
            run.stillOpen = d->isVisible();
            for (const char *name : names) {
                QLineEdit *f = field(d, name);
                // Both conditions must hold: the focus is on the field and its whole text is
                // selected. An empty field with the focus counts too, as both strings are then
                // empty.
                if (d->focusWidget() == f && f->selectedText() == f->text())
                    run.selected = f->objectName();
            }
            // After a successful add the dialog is already closed. After a refusal it must be
            // closed here, because the setCurrentIndex() that opened it waits for that.
            if (run.stillOpen)
                d->findChild<QPushButton *>("pushButton_back_operator_add")->click();
        });
    });
    // Tries the button of the warning, then that of the status, and falls back to Escape so that
    // an unexpected message cannot block the run. If no message follows "Add", this step stays
    // unused and `seen` holds the dialog alone.
    driver.then([](QWidget *message) {
        if (!ModalDriver::clickButton(message, "pushButton_warning_close")
            && !ModalDriver::clickButton(message, "pushButton_ok_OK"))
            ModalDriver::pressEscape(message);
    });
    // The add entry comes right after the last record, so its index equals operator_count: records
    // 0 to 3 put it at 4. The list must have been reloaded before, or the index is out of date.
    window->form()->comboBox_operator_sim1->setCurrentIndex(window->add_operator->operator_count);
    run.seen = driver.seen();
    // Appended rather than assigned, to keep an error that the folder check above has put in.
    run.errors += driver.errors();
    return run;
}

// Once read, these give four records with "Without operator", five box entries and the add entry
// at index 4. The text is 155 bytes long (52, 51 and 52), and sizeof gives 156 with the closing
// null; the size limits of the full disk rows are worked out from that.
const char kThree[] = "operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
                      "operator:Beta;user:ub;password:pb;apn:internet.b;\r\n"
                      "operator:Gamma;user:ug;password:pg;apn:internet.g;\r\n";

} // namespace

// Qt Test runs init() and cleanup() around every test, and around every row of a test with a _data
// function. Each row thus has its own folder and window, and the tests use opr.ini by its relative
// name without seeing one another's file.
class TestOperators : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parseLine_data();
    void parseLine();
    void writtenLinesReadBack();
    void printableCheck_data();
    void printableCheck();

    void missingFileChangesNothing();
    void emptyFileGivesTheTwoFixedEntries();
    void profilesInFileOrderMalformedLinesSkipped();
    void toolTipsDescribeTheChoice();
    void sim2BoxStopsAtFiftyItems();
    void addingFromTheSim1Box();
    void closingWithoutAddingRestoresTheChoices();
    void badInputKeepsTheDialogOpen();
    void askAddOperator();
    void dialogRetranslates();

    void roundTripCheck_data();
    void roundTripCheck();
    void refusesTextOprIniCannotKeep_data();
    void refusesTextOprIniCannotKeep();
    void keptTextReadsBackAsTyped_data();
    void keptTextReadsBackAsTyped();
    void addingIsAllOrNothing_data();
    void addingIsAllOrNothing();
    void addingReplacesTheFileWhole_data();
    void addingReplacesTheFileWhole();
    void concurrentAddsKeepEveryLine_data();
    void concurrentAddsKeepEveryLine();

private:
    // Both are owned by the fixture and exist from init() to cleanup(). The two box accessors go
    // through `window`, so they can be used just in that span.
    TempWorkDir *dir = nullptr;
    MainVEK *window = nullptr;
    QComboBox *sim1() const { return window->form()->comboBox_operator_sim1; }
    QComboBox *sim2() const { return window->form()->comboBox_operator_sim2; }
};

void TestOperators::init()
{
    // The folder has to be in place before the window is built, so that the window does not meet
    // an opr.ini from elsewhere. cleanup() takes the two down in the reverse order.
    dir = new TempWorkDir;
    window = new MainVEK;
}

void TestOperators::cleanup()
{
    // Qt Test calls cleanup() after a failed check as well, so nothing is carried over to the next
    // row.
    delete window;
    window = nullptr;
    delete dir;
    dir = nullptr;
}

void TestOperators::parseLine_data()
{
    // The record column lists name, user, password and APN in that order, and stays empty for
    // lines that are refused.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("record");

    QTest::newRow("file order") << "operator:MTS;user:mts;password:mts;apn:internet.mts.ru;" << true
                                << QStringList{"MTS", "mts", "mts", "internet.mts.ru"};
    // The parser looks for the labels wherever they stand. Their order and any text before,
    // between or after the values do not matter.
    QTest::newRow("any order, text around") << "x apn:a1;user:u1; operator:Op;password:p1; tail" << true
                                            << QStringList{"Op", "u1", "p1", "a1"};
    QTest::newRow("blanks belong to the value") << "operator: Op ;user:u ;password:p;apn:a;" << true
                                                << QStringList{" Op ", "u ", "p", "a"};
    QTest::newRow("empty values") << "operator:;user:;password:;apn:;" << true
                                  << QStringList{"", "", "", ""};
    // A value ends at the first semicolon, so the name is read as "A" and the left-over "B;"
    // passes as text between values. This is why the writer refuses a semicolon in a value.
    QTest::newRow("name with ;") << "operator:A;B;user:u;password:p;apn:a;" << true
                                 << QStringList{"A", "u", "p", "a"};
    QTest::newRow("no apn") << "operator:Op;user:u;password:p;" << false << QStringList();
    // The closing semicolon is required even for the last value. Without it a line cut short could
    // pass for a complete one.
    QTest::newRow("unclosed value") << "operator:Op;user:u;password:p;apn:a" << false << QStringList();
    QTest::newRow("label at the end") << "operator:Op;user:u;password:p;apn:" << false << QStringList();
    QTest::newRow("upper-case label") << "OPERATOR:Op;user:u;password:p;apn:a;" << false << QStringList();
    QTest::newRow("empty line") << "" << false << QStringList();
    QTest::newRow("junk") << ";;;:::" << false << QStringList();
}

void TestOperators::parseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, ok);
    QFETCH(QStringList, record);

    // Filled beforehand so that a refused line can be told from one that was partly taken over:
    // the name must still be "keep" afterwards.
    operator_record r{"keep", "keep", "keep", "keep"};
    QCOMPARE(parse_operator_line(line, &r), ok);
    if (ok)
        QCOMPARE((QStringList{r.name, r.user, r.password, r.apn}), record);
    else
        QCOMPARE(r.name, QString("keep"));
}

void TestOperators::writtenLinesReadBack()
{
    // The last record is the hard one: blanks at both ends of the name, a colon inside the user,
    // and the word "user" without its colon inside the password. None of these is a label or ends
    // a value, so all are stored unchanged.
    const operator_record records[] = {
        {"Beeline", "beeline", "beeline", "internet.beeline.ru"},
        {QString::fromUtf8("Мегафон"), "no login", "no password", "internet"},
        {" sp ace ", "a:b", "user x", "apn.with.dots"},
    };
    for (const operator_record &r : records) {
        const QString line = format_operator_line(r);
        QVERIFY(line.startsWith("operator:"));
        operator_record back;
        QVERIFY2(parse_operator_line(line, &back), qPrintable(line));
        QCOMPARE((QStringList{back.name, back.user, back.password, back.apn}),
                 (QStringList{r.name, r.user, r.password, r.apn}));
    }
    QCOMPARE(format_operator_line({"Op", "u", "p", "a"}), QString("operator:Op;user:u;password:p;apn:a;"));

    // Values that would not read back as written give no line at all.
    for (const operator_record &bad : {operator_record{"A;B", "u", "p", "a"}, operator_record{"Op", "u", "p;q", "a"},
                                       operator_record{"Op\nx", "u", "p", "a"}, operator_record{"Op", "u", "p", "a\r"},
                                       operator_record{"Op", "u", "user:x", "a"}}) {
        // The bad value is in the name, the password or the APN; the user is "u" in all five
        // records, so it is not asked about.
        QVERIFY(!operator_value_storable(bad.name) || !operator_value_storable(bad.password)
                || !operator_value_storable(bad.apn));
        QVERIFY(format_operator_line(bad).isEmpty());
    }
}

void TestOperators::printableCheck_data()
{
    // Accepted is printable ASCII, from the blank to "~". Tab lies below that range and DEL just
    // above it. An empty text passes, which lets the user and password fields stay blank.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ascii") << "internet.mts.ru ~!" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("cyrillic") << QString::fromUtf8("userЖ") << false;
    QTest::newRow("tab") << "us\ter" << false;
    QTest::newRow("DEL") << QString("us") + QChar(0x7F) << false;
    QTest::newRow("not in the code page") << QString::fromUtf8("user漢") << false;
    // A question mark often stands in for a character that could not be converted, but typed as
    // such it is plain ASCII and must pass.
    QTest::newRow("question mark") << "user?" << true;
}

void TestOperators::printableCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(operator_text_printable(text), ok);
}

void TestOperators::missingFileChangesNothing()
{
    // Nothing read yet: the boxes get the two fixed entries.
    QVERIFY(!window->reload_operator_list());
    QCOMPARE(sim1()->count(), 2);
    QCOMPARE(sim2()->count(), 2);
    QCOMPARE(window->add_operator->operator_count, 1);

    writeFile(kThree);
    QVERIFY(window->reload_operator_list());
    QFile::remove("opr.ini");
    // The call reports failure, yet the list read earlier stays: four records, and with the add
    // entry five items in the box.
    QVERIFY(!window->reload_operator_list());
    QCOMPARE(sim1()->count(), 5);
    QCOMPARE(window->add_operator->operator_count, 4);
}

void TestOperators::emptyFileGivesTheTwoFixedEntries()
{
    writeFile("");
    QVERIFY(window->reload_operator_list());
    // line_count comes out one above the number of lines read. No line gives 1 here, and the seven
    // lines of the next test give 8.
    QCOMPARE(window->add_operator->line_count, 1);
    QCOMPARE(window->add_operator->operator_count, 1);
    QCOMPARE(items(sim1()), (QStringList{"Without operator", "Add new operator"}));
    QCOMPARE(items(sim2()), items(sim1()));
    QCOMPARE(sim1()->currentIndex(), 0);
}

void TestOperators::profilesInFileOrderMalformedLinesSkipped()
{
    // Seven lines, of which three are usable. "Broken" has no APN, two lines hold no label at all
    // and "Unclosed" lacks its last semicolon. Beta has its labels in another order, and Gamma is
    // complete although its line has no line end.
    writeFile("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
              "operator:Broken;user:ub;password:pb;\r\n"
              "\r\n"
              "garbage without labels\r\n"
              "apn:internet.b;user:ub;operator:Beta;password:pb;\r\n"
              "operator:Unclosed;user:u;password:p;apn:x\r\n"
              "operator:Gamma;user:ug;password:pg;apn:internet.g;");
    QVERIFY(window->reload_operator_list());
    add_operator_class *list = window->add_operator;
    // Skipped lines are counted here too, while operator_count takes in the three good profiles
    // and record 0.
    QCOMPARE(list->line_count, 8);
    QCOMPARE(list->operator_count, 4);
    // Code that indexes the buffer with any number below operator_count relies on this.
    QVERIFY(list->operator_count <= list->buf_operator.size());
    QCOMPARE(items(sim1()), (QStringList{"Without operator", "Alpha", "Beta", "Gamma", "Add new operator"}));
    QCOMPARE(items(sim2()), items(sim1()));

    // These placeholders are real values of record 0, and the tool tip shows them like those of a
    // profile.
    const operator_record &none = list->buf_operator.at(0);
    QCOMPARE((QStringList{none.user, none.password, none.apn}), (QStringList{"no login", "no password", "no apn"}));
    // A skipped line leaves nothing behind in the record that follows it.
    const operator_record &beta = list->buf_operator.at(2);
    QCOMPARE((QStringList{beta.name, beta.user, beta.password, beta.apn}),
             (QStringList{"Beta", "ub", "pb", "internet.b"}));
}

void TestOperators::toolTipsDescribeTheChoice()
{
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());
    window->show_operator_details(0, 1);
    QCOMPARE(sim1()->toolTip(),
             QString("Operator: Without operator\r\nUser: no login\r\nPassword: no password\r\nAPN: no apn"));
    window->show_operator_details(2, 2);
    QCOMPARE(sim2()->toolTip(), QString("Operator: Beta\r\nUser: ub\r\nPassword: pb\r\nAPN: internet.b"));
    // Index 4 equals operator_count, so it is the add entry. It has no record behind it, and the
    // tip is just its name.
    window->show_operator_details(4, 1);
    QCOMPARE(sim1()->toolTip(), QString("Add new operator"));
    // No record, no add entry: nothing is read and the tip is emptied.
    window->show_operator_details(-1, 2);
    QCOMPARE(sim2()->toolTip(), QString());
    window->show_operator_details(99, 1);
    QCOMPARE(sim1()->toolTip(), QString());
    // Another SIM number touches neither box.
    window->show_operator_details(1, 3);
    QCOMPARE(sim1()->toolTip(), QString());

    // Choosing an entry describes it.
    sim2()->setCurrentIndex(3);
    // setCurrentIndex() alone does not emit activated(), so the signal a user's choice would give
    // is sent by hand.
    sim2()->activated(3);
    QCOMPARE(sim2()->toolTip(), QString("Operator: Gamma\r\nUser: ug\r\nPassword: pg\r\nAPN: internet.g"));
}

void TestOperators::sim2BoxStopsAtFiftyItems()
{
    QByteArray content;
    // Numbering starts at 1 because "Without operator" holds index 0. The number in a name is then
    // also its index in the box.
    for (int i = 1; i <= 60; ++i)
        content += QString("operator:Op%1;user:u;password:p;apn:a%1;\r\n").arg(i).toLatin1();
    writeFile(content);
    QVERIFY(window->reload_operator_list());
    QCOMPARE(window->add_operator->operator_count, 61);
    // SIM1 takes everything: 61 records and the add entry, which sits at index 61. SIM2 stops
    // after "Without operator" and Op1 to Op49, so with a list this long it has no add entry.
    QCOMPARE(sim1()->count(), 62);
    QCOMPARE(sim1()->itemText(61), QString("Add new operator"));
    QCOMPARE(sim2()->count(), 50);
    QCOMPARE(sim2()->itemText(49), QString("Op49"));
}

void TestOperators::addingFromTheSim1Box()
{
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());
    // Beta is chosen in the other box, to show at the end that the reload after an add keeps that
    // choice.
    sim2()->setCurrentIndex(2);

    ModalDriver driver;
    driver.then(fillAndPress("Delta", "", "", "internet.d", "pushButton_add_operator_add"))
        .click("pushButton_ok_OK");
    // Cleared as the last step of the setup, since the choices above may have set it. What is
    // found at the end then comes from the add.
    window->settings_changed = false;
    sim1()->setCurrentIndex(4); // "Add new operator"

    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().at(0).objectName, QString("add_operator_class"));
    QCOMPARE(driver.seen().at(0).windowTitle, QString("New operator"));
    QCOMPARE(driver.seen().at(1).text("label_ok"), QString("The operator added"));

    QVERIFY(readFile().endsWith("operator:Gamma;user:ug;password:pg;apn:internet.g;\r\n"
                                "operator:Delta;user:no login;password:no password;apn:internet.d;\r\n"));
    add_operator_class *list = window->add_operator;
    QCOMPARE(list->operator_count, 5);
    QCOMPARE(items(sim1()), (QStringList{"Without operator", "Alpha", "Beta", "Gamma", "Delta", "Add new operator"}));
    QCOMPARE(items(sim2()), items(sim1()));
    // The new profile takes index 4, where the add entry was, and the add entry moves to 5. The
    // box that opened the dialog gets the new profile as its choice.
    QCOMPARE(sim1()->currentIndex(), 4);
    QCOMPARE(sim2()->currentIndex(), 2);
    // The flags tell the dialog which box asked and whether a profile was written. One left set
    // would be taken for a part of the next add.
    QVERIFY(!list->asked_sim1 && !list->asked_sim2 && !list->operator_added);
    QVERIFY(window->settings_changed);
    QVERIFY(!list->isVisible());
    // The same dialog object serves each opening, so its fields must be emptied after an add.
    QVERIFY(field(list, "lineEdit_operator_add")->text().isEmpty());
}

void TestOperators::closingWithoutAddingRestoresTheChoices()
{
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());

    ModalDriver driver;
    sim2()->setCurrentIndex(3);
    driver.click("pushButton_back_operator_add");
    sim1()->setCurrentIndex(4);
    QCOMPARE(driver.errors(), QStringList());
    // SIM1 cannot stay on the add entry, so it falls back to "Without operator". SIM2 did not ask
    // and keeps Gamma.
    QCOMPARE(sim1()->currentIndex(), 0);
    QCOMPARE(sim2()->currentIndex(), 3);

    // The same from the SIM2 box, this time left with Escape.
    sim1()->setCurrentIndex(1);
    driver.escape();
    sim2()->setCurrentIndex(4);
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(sim1()->currentIndex(), 1);
    // The box that asked goes to index 0, not back to the Gamma it showed before.
    QCOMPARE(sim2()->currentIndex(), 0);
    QVERIFY(!window->add_operator->asked_sim1 && !window->add_operator->asked_sim2);
    QCOMPARE(readFile(), QByteArray(kThree));
}

void TestOperators::badInputKeepsTheDialogOpen()
{
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());
    add_operator_class *dialog = window->add_operator;

    struct Check
    {
        QString name, user, password, apn;
        const char *selected; // field that gets focus and selection
        bool warns;           // "Error enter data!" is shown
    };
    // The first three rows are refused without a message: a letter outside ASCII, a tab, and a
    // semicolon in the APN. The other three warn: an empty name, a semicolon in the name, and an
    // empty APN. The APN field can thus fail either way.
    const Check checks[] = {
        {"Op", QString::fromUtf8("юзер"), "p", "a", "lineEdit_user_add", false},
        {"Op", "u", "p\tq", "a", "lineEdit_password_add", false},
        {"Op", "u", "p", "a;b", "lineEdit_apn_add", false},
        {"", "u", "p", "a", "lineEdit_operator_add", true},
        {"Op;x", "u", "p", "a", "lineEdit_operator_add", true},
        {"Op", "u", "p", "", "lineEdit_apn_add", true},
    };
    for (const Check &check : checks) {
        ModalDriver driver;
        QString selected;
        bool stillOpen = false;
        driver.then([&](QWidget *d) {
            // All four fields are set on every pass, because the dialog object is the same and may
            // still hold the texts of the pass before.
            field(d, "lineEdit_operator_add")->setText(check.name);
            field(d, "lineEdit_user_add")->setText(check.user);
            field(d, "lineEdit_password_add")->setText(check.password);
            field(d, "lineEdit_apn_add")->setText(check.apn);
            // Outside the driver's turn, so that a warning is answered by it.
            QTimer::singleShot(0, d, [&, d] {
                d->findChild<QPushButton *>("pushButton_add_operator_add")->click();
                stillOpen = d->isVisible();
                QLineEdit *f = field(d, check.selected);
                if (d->focusWidget() == f && f->selectedText() == f->text())
                    selected = f->objectName();
                d->findChild<QPushButton *>("pushButton_back_operator_add")->click();
            });
        });
        if (check.warns)
            driver.click("pushButton_warning_close");
        sim1()->setCurrentIndex(4);
        QCOMPARE(driver.errors(), QStringList());
        QCOMPARE(driver.seen().size(), check.warns ? 2 : 1);
        if (check.warns)
            QCOMPARE(driver.seen().at(1).text("label_warning"), QString("Error enter data!"));
        QVERIFY(stillOpen);
        QCOMPARE(selected, QString(check.selected));
        QCOMPARE(readFile(), QByteArray(kThree));
        // Also what the next pass depends on: a box already at index 4 would signal no change when
        // set to 4, and the dialog would not open.
        QCOMPARE(sim1()->currentIndex(), 0);
    }

    // A file that cannot be opened for appending.
    QFile::remove("opr.ini");
    // A folder of that name cannot be opened as a file, whatever rights the test runs with. The
    // list read before is still loaded, so the add entry is still at index 4.
    QVERIFY(QDir().mkdir("opr.ini"));
    ModalDriver driver;
    bool stillOpen = false;
    driver.then([&](QWidget *d) {
        field(d, "lineEdit_operator_add")->setText("Op");
        field(d, "lineEdit_apn_add")->setText("a");
        QTimer::singleShot(0, d, [&, d] {
            d->findChild<QPushButton *>("pushButton_add_operator_add")->click();
            stillOpen = d->isVisible();
            d->findChild<QPushButton *>("pushButton_back_operator_add")->click();
        });
    });
    driver.click("pushButton_warning_close");
    sim1()->setCurrentIndex(4);
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().at(1).text("label_warning"), QString("Error open file"));
    QVERIFY(stillOpen);
    QVERIFY(!dialog->operator_added);
    // After a failed write the typed text survives even "Close", while a successful add empties
    // the fields.
    QCOMPARE(field(dialog, "lineEdit_operator_add")->text(), QString("Op"));
}

void TestOperators::askAddOperator()
{
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());
    add_operator_class *list = window->add_operator;

    // Declined: no dialog, both flags clear.
    {
        ModalDriver driver;
        driver.click("pushButton_choice_cancel");
        // The caller has to set both before asking: the index that stands for the add entry, and
        // the flag of the SIM box the profile is for.
        list->pending_index = list->operator_count;
        list->asked_sim2 = true;
        // The result is true although the user declined, so it does not tell whether a profile was
        // added. Note the order of the arguments: password, user, APN.
        QVERIFY(list->ask_add_operator("pw", "usr", "apn.x"));
        QCOMPARE(driver.errors(), QStringList());
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().at(0).text("label_choice"), QString("Want to add new operator?"));
        QVERIFY(!list->asked_sim1 && !list->asked_sim2);
    }
    // Accepted: the dialog opens with the profile filled in and the name empty;
    // the new profile becomes SIM2's choice, SIM1 keeps its own.
    sim1()->setCurrentIndex(2);
    QString shown;
    ModalDriver driver;
    driver.click("pushButton_choice_OK").then([&](QWidget *d) {
        // Read before the name is typed in, so this is what the call itself filled in. The
        // expected "|usr|pw|apn.x" starts with the bar because the name is empty.
        shown = QStringList{field(d, "lineEdit_operator_add")->text(), field(d, "lineEdit_user_add")->text(),
                            field(d, "lineEdit_password_add")->text(), field(d, "lineEdit_apn_add")->text()}
                    .join('|');
        field(d, "lineEdit_operator_add")->setText("FromDevice");
        QTimer::singleShot(0, d->findChild<QPushButton *>("pushButton_add_operator_add"), &QPushButton::click);
    }).click("pushButton_ok_OK");
    // Set again, because the declined call above has cleared the flags. operator_count is still 4,
    // as nothing was added.
    list->pending_index = list->operator_count;
    list->asked_sim2 = true;
    QVERIFY(list->ask_add_operator("pw", "usr", "apn.x"));
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(shown, QString("|usr|pw|apn.x"));
    QVERIFY(readFile().endsWith("operator:FromDevice;user:usr;password:pw;apn:apn.x;\r\n"));
    QCOMPARE(sim2()->currentIndex(), 4);
    QCOMPARE(sim2()->currentText(), QString("FromDevice"));
    QCOMPARE(sim1()->currentIndex(), 2);
    QVERIFY(!list->asked_sim1 && !list->asked_sim2);
}

void TestOperators::dialogRetranslates()
{
    add_operator_class *dialog = window->add_operator;
    // Text typed by the user is no caption. Fetching the captions again must leave it alone.
    field(dialog, "lineEdit_apn_add")->setText("kept");
    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);
    dialog->retranslate_texts();
    // The captions were fetched while the translator was installed, so they stay marked after its
    // removal. The second retranslate_texts() below brings back the plain ones.
    QCoreApplication::removeTranslator(&marks);
    QCOMPARE(dialog->windowTitle(), QString("<New operator>"));
    QCOMPARE(dialog->findChild<QLabel *>("label_device_operator_add")->text(), QString("<Operator>"));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_add_operator_add")->text(), QString("<Add>"));
    QCOMPARE(field(dialog, "lineEdit_apn_add")->text(), QString("kept"));
    dialog->retranslate_texts();
    QCOMPARE(dialog->windowTitle(), QString("New operator"));
}

void TestOperators::roundTripCheck_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // 0xD800 is the first half of a surrogate pair, but a "c" follows instead of the second half.
    // Such a string is not valid Unicode text and has no UTF-8 form that would read back the same.
    const QString lone = QString("ab") + QChar(0xD800) + "c";
    QTest::newRow("1251, Russian") << QByteArray("Windows-1251") << QString::fromUtf8("Мегафон ё") << true;
    QTest::newRow("1251, Kazakh") << QByteArray("Windows-1251") << QString::fromUtf8("Қазақ") << false;
    // Converters put "?" for a character they lack. The check has to compare the text itself, as
    // looking for question marks would refuse this name.
    QTest::newRow("1251, a literal ?") << QByteArray("Windows-1251") << QString("who?") << true;
    QTest::newRow("UTF-8, Kazakh") << QByteArray("UTF-8") << QString::fromUtf8("Қазақ 漢") << true;
    // This character takes two QChars in a QString. Looking at each half by itself would wrongly
    // refuse it.
    QTest::newRow("UTF-8, surrogate pair") << QByteArray("UTF-8") << QString::fromUtf8("op \U0001F4F6") << true;
    QTest::newRow("UTF-8, lone surrogate") << QByteArray("UTF-8") << lone << false;
    QTest::newRow("UTF-8, lone low surrogate") << QByteArray("UTF-8") << QString(QChar(0xDC01)) << false;
}

void TestOperators::roundTripCheck()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // The codec is passed in, so the locale's codec does not need to be replaced here.
    QCOMPARE(operator_text_round_trips(text, QTextCodec::codecForName(codec)), ok);
}

// A name that opr.ini would give back changed is refused with a message that
// names the field; credentials that are not printable ASCII (the device would
// get "?" for a character its code page lacks) are refused without one, as any
// credential the device cannot take. The field gets the focus, opr.ini stays
// as it was.
void TestOperators::refusesTextOprIniCannotKeep_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("caption"); // of the message; empty: none
    // The first half of a surrogate pair with nothing after it, which not even UTF-8 can keep.
    const QString lone(QChar(0xD83D));
    QTest::newRow("1251, operator") << QByteArray("Windows-1251")
                                    << QStringList{QString::fromUtf8("Қазақ"), "u", "p", "a"}
                                    << "lineEdit_operator_add" << "Operator";
    QTest::newRow("1251, user") << QByteArray("Windows-1251")
                                << QStringList{"Op", QString::fromUtf8("userҚ"), "p", "a"} << "lineEdit_user_add"
                                << "";
    // UTF-8 could store this character. The user name is refused because credentials must be
    // printable ASCII, so no message about opr.ini appears.
    QTest::newRow("UTF-8, user") << QByteArray("UTF-8") << QStringList{"Op", QString::fromUtf8("user漢"), "p", "a"}
                                 << "lineEdit_user_add" << "";
    QTest::newRow("UTF-8, operator") << QByteArray("UTF-8") << QStringList{"Op" + lone, "u", "p", "a"}
                                     << "lineEdit_operator_add" << "Operator";
    QTest::newRow("UTF-8, password") << QByteArray("UTF-8") << QStringList{"Op", "u", "p" + lone, "a"}
                                     << "lineEdit_password_add" << "";
    QTest::newRow("UTF-8, APN") << QByteArray("UTF-8") << QStringList{"Op", "u", "p", "apn" + lone}
                                << "lineEdit_apn_add" << "";
}

void TestOperators::refusesTextOprIniCannotKeep()
{
    QFETCH(QByteArray, codec);
    QFETCH(QStringList, texts);
    // Must come before the reload and the add, which both convert between text and bytes, and
    // stays in force until the test returns.
    LocaleCodec locale(codec);
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());

    const AddRun run = addThroughTheDialog(window, texts);
    QCOMPARE(run.errors, QStringList());
    QFETCH(QString, caption);
    // The first window seen is the dialog. A second one exists just for the operator name, whose
    // refusal has a message.
    QCOMPARE(run.seen.size(), caption.isEmpty() ? 1 : 2);
    if (!caption.isEmpty())
        QCOMPARE(run.seen.at(1).text("label_warning"),
                 QString("opr.ini cannot keep the characters of the field:<br>") + caption);
    QVERIFY(run.stillOpen);
    QTEST(run.selected, "fieldName");
    QCOMPARE(readFile(), QByteArray(kThree));
    QCOMPARE(sim1()->currentIndex(), 0);
}

// What the code page holds is stored in it and comes back as typed.
void TestOperators::keptTextReadsBackAsTyped_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("name");
    QTest::newRow("1251") << QByteArray("Windows-1251") << QString::fromUtf8("Мегафон");
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QString::fromUtf8("Қазақ \U0001F4F6");
}

void TestOperators::keptTextReadsBackAsTyped()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, name);
    LocaleCodec locale(codec);
    writeFile(kThree);
    QVERIFY(window->reload_operator_list());

    const AddRun run = addThroughTheDialog(window, {name, "u", "p", "a"});
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.seen.size(), 2);
    QCOMPARE(run.seen.at(1).text("label_ok"), QString("The operator added"));
    const QString line = "operator:" + name + ";user:u;password:p;apn:a;\r\n";
    // The expected line is encoded with the codec of the row, so the comparison is of bytes:
    // "Мегафон" takes 7 in Windows-1251. The old lines are ASCII and have the same bytes in both
    // code pages.
    QCOMPARE(readFile(), QByteArray(kThree) + QTextCodec::codecForName(codec)->fromUnicode(line));
    QCOMPARE(sim1()->currentIndex(), 4);
    // The box was filled again from the file, so an equal name means that writing and reading both
    // kept it.
    QCOMPARE(sim1()->currentText(), name);
}

// Adding writes the old lines and the new one whole, or leaves the file as it
// was: on a full disk nothing of the new line lands, the dialog stays open.
// A last line without its line end does not swallow the new profile. In a
// working folder where no file can be created, a writable opr.ini still takes
// the new line, appended in place, on the same terms.
void TestOperators::addingIsAllOrNothing_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::addColumn<QByteArray>("old");  // "<missing>": no opr.ini
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("names");

    const QByteArray delta = "operator:Delta;user:ud;password:pd;apn:internet.d;\r\n";
    const QStringList all{"Without operator", "Alpha", "Beta", "Gamma", "Delta", "Add new operator"};
    const QStringList three{"Without operator", "Alpha", "Beta", "Gamma", "Add new operator"};
    // The same three lines without the last "\r\n", which leaves 153 bytes.
    QByteArray unended(kThree);
    unended.chop(2);
    // Each of the four cases runs both ways: with opr.ini replaced by a new file, and with the
    // line appended to it because the folder is locked.
    for (const bool locked : {false, true}) {
        const QByteArray folder = locked ? "read-only folder: " : "";
        QTest::newRow(folder + "added") << locked << QByteArray(kThree) << 0 << QByteArray(kThree) + delta
                                        << "label_ok" << all;
        // Writes stop part-way through the new line.
        QTest::newRow(folder + "full disk") << locked << QByteArray(kThree) << int(sizeof(kThree) + 8)
                                            << QByteArray(kThree) << "label_warning" << three;
        // The missing line end has to be written before the new line, so the result is the same as
        // in the first case.
        QTest::newRow(folder + "last line without line end")
            << locked << unended << 0 << QByteArray(kThree) + delta << "label_ok" << all;
        // The limit is 155 bytes and the file has 153, so the missing line end fits and nothing of
        // the new line does. The file must return to its 153 bytes, without that line end.
        QTest::newRow(folder + "full disk, last line without line end")
            << locked << unended << int(sizeof(kThree) - 1) << unended << "label_warning" << three;
    }
    // With no file to append to and none that can be created, the add has to fail and leave no
    // opr.ini behind.
    QTest::newRow("read-only folder: no opr.ini")
        << true << QByteArray("<missing>") << 0 << QByteArray("<missing>") << "label_warning"
        << QStringList{"Without operator", "Add new operator"};
}

void TestOperators::addingIsAllOrNothing()
{
    QFETCH(bool, lockFolder);
    QFETCH(QByteArray, old);
    QFETCH(int, sizeLimit);
    QFETCH(QString, message);
    if (old == "<missing>") {
        QVERIFY(!window->reload_operator_list());
    } else {
        writeFile(old);
        QVERIFY(window->reload_operator_list());
    }

    const AddRun run =
        addThroughTheDialog(window, {"Delta", "ud", "pd", "internet.d"}, rlim_t(sizeLimit), lockFolder);
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.seen.size(), 2);
    // The row names the label to read, and with it the kind of message: label_ok belongs to the
    // status, label_warning to the warning.
    QCOMPARE(run.seen.at(1).text(message), message == "label_ok" ? QString("The operator added")
                                                                 : QString("Error open file"));
    QCOMPARE(run.stillOpen, message != "label_ok");
    QTEST(readFile(), "after");
    // Nothing but opr.ini may be left in the folder, neither after a success nor after a failure.
    // Hidden files are listed as well, so a helper file whose name starts with a dot would show
    // up.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
             old == "<missing>" ? QStringList() : QStringList{"opr.ini"});
    QTEST(items(sim1()), "names");
}

namespace {

// What happened to the folder's files by name, as the system reports it.
class FolderWatch
{
public:
    // The folder is watched and not opr.ini itself, because a watch on a file stays with the old
    // file when a rename puts another in its place. IN_NONBLOCK lets events() stop when the queue
    // is empty instead of waiting.
    explicit FolderWatch(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // IN_MODIFY reports a write into a file, IN_MOVED_TO a file that got its name by a rename.
        // These tell the two ways of adding apart.
        m_ok = m_fd >= 0
               && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MODIFY | IN_MOVED_TO) >= 0;
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;
    bool ok() const { return m_ok; }

    // The events of the file `name` so far, or-ed together.
    uint32_t events(const QByteArray &name)
    {
        // The events are read in place through a struct pointer, so the buffer needs the alignment
        // of that struct.
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // An event about the folder itself has no name and a len of 0. For the others the
                // name is padded with nulls, and QByteArray stops at the first one.
                if (event->len)
                    m_events[QByteArray(event->name)] |= event->mask;
                // Events vary in size: the fixed part is followed by len bytes, which include the
                // padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        // Reading takes the events off the queue, so they are collected in the map and a later
        // call for another name still finds its own. A name without events gives 0.
        return m_events.value(name);
    }

private:
    int m_fd;
    bool m_ok = false;
    QMap<QByteArray, uint32_t> m_events;
};

// On Unix permissions() also sets bits for the current user, beside those of owner, group and
// others. The mask drops them, so the result can be compared with what was set.
const QFile::Permissions kAllPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther;

} // namespace

// Where a new file can be made beside it, an add writes opr.ini anew and puts
// it in the old one's place by a rename: the old file is never written into,
// so at no moment does opr.ini hold part of the new line, not even when the
// program stops midway. The file keeps its permissions (it holds passwords).
// Only where no file can be made is the line appended to the file itself.
void TestOperators::addingReplacesTheFileWhole_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("replaced whole") << false;
    QTest::newRow("read-only folder: appended") << true;
}

void TestOperators::addingReplacesTheFileWhole()
{
    QFETCH(bool, lockFolder);
    writeFile(kThree);
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions("opr.ini", own));
    // Started after the test has written the file, whose own write would otherwise show as
    // IN_MODIFY.
    FolderWatch watch(QDir::currentPath());
    QVERIFY(watch.ok());
    {
        std::unique_ptr<ReadOnlyFolder> locked(lockFolder ? new ReadOnlyFolder(QDir::currentPath()) : nullptr);
        QVERIFY(!locked || locked->ok());
        // The line is passed without a line end. append_operator_line() adds the "\r\n" that the
        // check below expects.
        QVERIFY(append_operator_line(QDir::current().absoluteFilePath("opr.ini"),
                                     "operator:Delta;user:ud;password:pd;apn:internet.d;"));
    }
    QCOMPARE(readFile(), QByteArray(kThree) + "operator:Delta;user:ud;password:pd;apn:internet.d;\r\n");
    const uint32_t events = watch.events("opr.ini");
    // Exactly one of the two events may occur. Writes into a new file are reported under the name
    // it has at that time, so they do not count as a change of opr.ini.
    QCOMPARE(bool(events & IN_MODIFY), lockFolder);
    QCOMPARE(bool(events & IN_MOVED_TO), !lockFolder);
    // A newly created file would get default permissions, so the old ones have to be carried over
    // to the replacement.
    QCOMPARE(QFile::permissions("opr.ini") & kAllPermissions, own);
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"opr.ini"});
}

// Two program instances adding at once (two threads here, each with its own
// opening of the file, as two processes have) keep every line of both, whole
// and once. Appended in place, the file also keeps whole the lines that
// another program appends meanwhile.
void TestOperators::concurrentAddsKeepEveryLine_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("replaced whole") << false;
    QTest::newRow("read-only folder: appended beside another writer") << true;
}

void TestOperators::concurrentAddsKeepEveryLine()
{
    QFETCH(bool, lockFolder);
    writeFile(kThree);
    const QString path = QDir::current().absoluteFilePath("opr.ini");
    // The folder is locked before any thread starts and released after all of them have ended, so
    // no add can switch to the other way midway.
    std::unique_ptr<ReadOnlyFolder> locked(lockFolder ? new ReadOnlyFolder(QDir::currentPath()) : nullptr);
    QVERIFY(!locked || locked->ok());

    const int adds = 60;
    // Both counters are changed by several threads. The adders just count failures, and the checks
    // are made in the main thread after the joins.
    std::atomic<int> failed{0};
    std::atomic<int> adders_done{0};
    auto adder = [&](int who) {
        // Root passes the folder's permissions by a capability of each thread.
        std::unique_ptr<FewerCapabilities> fewer(lockFolder ? new FewerCapabilities(1u << CAP_DAC_OVERRIDE) : nullptr);
        for (int i = 0; i < adds; ++i)
            if (!append_operator_line(path, QStringLiteral("operator:T%1-%2;user:u;password:p;apn:a;").arg(who).arg(i)))
                ++failed;
        ++adders_done;
    };
    // Another program that appends whole lines of its own meanwhile.
    QByteArrayList foreign;
    auto other_writer = [&] {
        // O_APPEND places every write at the current end of the file, whatever the adders have
        // added since. The descriptor is opened once and stays with this one file.
        const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        // Ends when both adders are done, with 20000 lines as an upper bound. If the file could
        // not be opened, nothing is written.
        for (int i = 0; fd >= 0 && adders_done < 2 && i < 20000; ++i) {
            const QByteArray line = "operator:X" + QByteArray::number(i) + ";user:u;password:p;apn:a;\r\n";
            // Only a line that was written completely is expected in the file later.
            if (write(fd, line.constData(), size_t(line.size())) == line.size())
                foreign << line;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        if (fd >= 0)
            close(fd);
    };
    std::thread other;
    // The other writer runs just when lines are appended in place. Where opr.ini is replaced by a
    // rename, its open descriptor would go on writing into the old file, and those lines would be
    // lost.
    if (lockFolder)
        other = std::thread(other_writer);
    std::thread first(adder, 1), second(adder, 2);
    first.join();
    second.join();
    // False when the thread was never started. A started one has to be joined, since destroying a
    // joinable std::thread ends the program.
    if (other.joinable())
        other.join();
    locked.reset();
    QCOMPARE(failed.load(), 0);

    // The text ends with "\n", so the split gives three lines and an empty fourth piece, which is
    // dropped. The "\n" that the split took away is then put back on each.
    QByteArrayList expected = QByteArray(kThree).split('\n');
    expected.removeLast();
    for (QByteArray &line : expected)
        line += '\n';
    for (int who = 1; who <= 2; ++who)
        for (int i = 0; i < adds; ++i)
            expected << "operator:T" + QByteArray::number(who) + "-" + QByteArray::number(i)
                            + ";user:u;password:p;apn:a;\r\n";
    expected += foreign;
    QByteArrayList lines;
    const QByteArray content = readFile();
    // The loop below depends on this: as the content ends with "\r\n", indexOf() finds a line end
    // from every start. With a result of -1, `end` would be 1 and the loop might not finish.
    QVERIFY(content.endsWith("\r\n"));
    for (int from = 0; from < content.size();) {
        const int end = content.indexOf("\r\n", from) + 2;
        // An add that read the file while the other program's line was half
        // written puts a line end first: an empty line, which the reader
        // passes over. Nothing is cut.
        if (end - from > 2)
            lines << content.mid(from, end - from);
        from = end;
    }
    // The threads take turns in no fixed order, so both lists are sorted. A line that is missing,
    // cut or written twice still makes them differ. Without the other writer there are 3 + 2 * 60
    // = 123 lines.
    std::sort(expected.begin(), expected.end());
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines.size(), expected.size());
    QCOMPARE(lines, expected);
}

VEK_TEST_MAIN(TestOperators)
#include "tst_operators.moc"
