// The message dialog: its pages, the answer of a question, and retranslation.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

#include "app/mainvek.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/labelroom.h"
#include "support/modaldriver.h"
#include "support/markingtranslator.h"
#include "support/testsupport.h"

namespace {

// What a label shows, line by line, laid out as the label lays it out.
struct ShownLines
{
    // One entry per laid-out line, so a paragraph wrapped twice gives three entries.
    QStringList lines;
    // Natural text width of the line at the same index in `lines`; both lists are filled together
    // in one loop.
    QList<qreal> widths;
    // Height of the whole laid-out text, for comparison with the room the label offers.
    qreal height = 0;
};

// Rebuilds the label's layout in a separate document, because QLabel gives no access to its line
// breaks. Font, margin, text format and wrap width must match the label's, or the lines found here
// would not be those on the screen.
ShownLines shownLines(const QLabel *label)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    // A QTextDocument has a margin by default. It would be added to the height and taken from the
    // wrap width, so it is set to zero.
    document.setDocumentMargin(0);
    // The test QLabel itself applies to text in its automatic format, so markup is read as markup
    // here just when the label would do so.
    if (Qt::mightBeRichText(label->text()))
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    // A width of -1 turns wrapping off, as for a label without word wrap.
    document.setTextWidth(label->wordWrap() ? label_text_room(label).width() : -1);
    ShownLines shown;
    // Has to come before the loop: a block has no lines in its QTextLayout until the document has
    // been laid out, and asking for the size forces that.
    shown.height = document.size().height(); // lays the text out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // textStart() counts from the start of the block, not of the document, so the piece is
            // cut from the block's own text.
            QString text = block.text().mid(line.textStart(), line.textLength());
            // A break inside a paragraph is stored as a separator character, and spaces may be
            // held by no-break ones. Both are normalised so that a path with plain spaces can be
            // found in the joined lines.
            text.remove(QChar::LineSeparator).replace(QChar::Nbsp, QLatin1Char(' '));
            shown.lines << text;
            shown.widths << line.naturalTextWidth();
        }
    }
    return shown;
}

} // namespace

class TestWarning : public QObject
{
    Q_OBJECT

private slots:
    void pagesShowTheirTextAndButtons_data();
    void pagesShowTheirTextAndButtons();
    void questionResult_data();
    void questionResult();
    void chainOfMessagesOnTheSharedInstance();
    void retranslateTextsEmptiesTheMessages();
    void fileNamesShowWhole_data();
    void fileNamesShowWhole();
};

// Each row pairs the page number given to show_message() with the object name of the page that
// must appear, the label that carries the message, the full set of visible buttons and the one
// that closes the dialog.
void TestWarning::pagesShowTheirTextAndButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("closeWith");

    // The warning icon is itself a push button, so it belongs to the set of visible buttons, here
    // and on the question page.
    QTest::newRow("warning") << 0 << "page_warning" << "label_warning"
                             << QStringList{"pushButton_icon_warning", "pushButton_warning_close"}
                             << "pushButton_warning_close";
    QTest::newRow("status") << 1 << "page_OK" << "label_ok" << QStringList{"pushButton_ok_OK"} << "pushButton_ok_OK";
    QTest::newRow("question") << 2 << "page_choice" << "label_choice"
                              << QStringList{"pushButton_choice_OK", "pushButton_choice_cancel",
                                             "pushButton_icon_warning_change"}
                              << "pushButton_choice_OK";
}

void TestWarning::pagesShowTheirTextAndButtons()
{
    QFETCH(int, page);
    QFETCH(QString, pageName);
    QFETCH(QString, label);
    QFETCH(QStringList, buttons);
    QFETCH(QString, closeWith);

    QWidget owner;
    warning_class dialog(&owner);
    ModalDriver driver;
    // The click is queued first, because show_message() does not return until the dialog has been
    // closed.
    driver.click(closeWith);
    QVERIFY(dialog.show_message(page, "Device is not connected"));

    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 1);
    const ModalSnapshot &shown = driver.seen().first();
    QCOMPARE(shown.objectName, QString("warning_class"));
    QCOMPARE(shown.windowTitle, QString("Message"));
    QCOMPARE(shown.page, pageName);
    QCOMPARE(shown.text(label), QString("Device is not connected"));
    // Both lists are sorted because the set of buttons matters here, not the order in which the
    // snapshot found them.
    QStringList visible = shown.visibleButtons;
    visible.sort();
    buttons.sort();
    QCOMPARE(visible, buttons);
    if (page == 0)
        QCOMPARE(shown.text("label_warning_red"), QString("WARNING:"));
    if (page == 2) {
        QCOMPARE(shown.text("pushButton_choice_OK"), QString("YES"));
        QCOMPARE(shown.text("pushButton_choice_cancel"), QString("NO"));
    }
    QVERIFY(!dialog.isVisible());
    // Each page is closed by its confirming button in this test, so the result stays true for the
    // warning and status pages as well as for "YES".
    QVERIFY(dialog.result);
}

// Just "NO" gives false. Escape and closing the window leave the result true, so callers cannot
// tell them from "YES".
void TestWarning::questionResult_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("YES") << "pushButton_choice_OK" << true;
    QTest::newRow("NO") << "pushButton_choice_cancel" << false;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("window close") << "close" << true;
}

void TestWarning::questionResult()
{
    QFETCH(QString, answer);
    QFETCH(bool, result);

    warning_class dialog(nullptr);
    ModalDriver driver;
    if (answer == "escape")
        driver.escape();
    else if (answer == "close")
        driver.closeWindow();
    else
        driver.click(answer);
    // The return value is left aside here: the answer of the question is read from `result`.
    dialog.show_message(2, "Want to add new operator?");
    QCOMPARE(driver.errors(), QStringList());
    // Nothing may be left in the queue, which shows that the planned answer was really used up by
    // this dialog.
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(dialog.result, result);
    QVERIFY(!dialog.isVisible());
}

void TestWarning::chainOfMessagesOnTheSharedInstance()
{
    QWidget owner;
    warning_class dialog(&owner);
    ModalDriver driver;
    // A question answered "NO", then a status message on the same instance:
    // the second call starts again from "YES".
    driver.click("pushButton_choice_cancel").click("pushButton_ok_OK");
    dialog.show_message(2, "Want to add new operator?");
    // Copied at once, because the next show_message() on the same object sets `result` anew.
    const bool firstAnswer = dialog.result;
    dialog.show_message(1, "Set the default settings");
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().at(0).page, QString("page_choice"));
    QCOMPARE(driver.seen().at(1).page, QString("page_OK"));
    QCOMPARE(driver.seen().at(1).text("label_ok"), QString("Set the default settings"));
    QVERIFY(!firstAnswer);
    QVERIFY(dialog.result);
}

void TestWarning::retranslateTextsEmptiesTheMessages()
{
    warning_class dialog(nullptr);
    ModalDriver driver;
    driver.escape();
    // Puts a message into the label first, so that finding it empty at the end proves that
    // retranslation cleared it.
    dialog.show_message(0, "Read VEK - error");
    QCOMPARE(dialog.findChild<QLabel *>("label_warning")->text(), QString("Read VEK - error"));

    // Stands in for a real language: it wraps the texts of the named context in angle brackets, so
    // a text that was not set again shows up unmarked.
    MarkingTranslator translator("warning_class");
    QCoreApplication::installTranslator(&translator);
    dialog.retranslate_texts();
    // Taken out before the checks, so a failing comparison, which leaves the function at once,
    // cannot leave it installed for later tests.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialog.windowTitle(), QString("<Message>"));
    QCOMPARE(dialog.findChild<QLabel *>("label_warning_red")->text(), QString("<WARNING:>"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_choice_OK")->text(), QString("<YES>"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_choice_cancel")->text(), QString("<NO>"));
    // The message is passed in by the caller and has no source text here to translate again, so
    // the label ends up empty instead of keeping the old language.
    QCOMPARE(dialog.findChild<QLabel *>("label_warning")->text(), QString());
}

void TestWarning::fileNamesShowWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("paths");

    // The two paths differ in the last character alone. The message has to show both to their very
    // end to tell them apart.
    const QStringList deep = {"/home/engineer/objects/2026/water-supply/pumping-station-3/settings/ro-test.vek",
                              "/home/engineer/objects/2026/water-supply/pumping-station-3/settings/ro-test.vek2"};
    // Wider than any screen the test runs on gives the dialog.
    const QStringList longName = {QString::fromUtf8("/tmp/настройки_насосной_станции_номер_три_резервный_модем_"
                                                    "второй_очереди_водоканала_северного_района_города.vek2")};
    // Has spaces where a line may break, and two in a row, which rich text would normally collapse
    // into one.
    const QStringList cyrillic = {QString::fromUtf8("/home/инженер/Документы/Объекты/Водоканал/Насосная станция  3/"
                                                    "настройки VEK2.vek")};
    // Two languages by three sets of paths give six rows. The number is the index in the language
    // box.
    for (int language : {0, 1}) {
        const char *name = language ? "Russian" : "English";
        QTest::addRow("%s, deep folders", name) << language << deep;
        QTest::addRow("%s, long file name", name) << language << longName;
        QTest::addRow("%s, Cyrillic names", name) << language << cyrillic;
    }
}

// A message that names files shows every name whole inside its label, in
// both languages: the engineer must be able to tell which file failed.
void TestWarning::fileNamesShowWhole()
{
    QFETCH(int, language);
    QFETCH(QStringList, paths);

    MainVEK w;
    // Must be set before the language is switched, so that the switch finds the translations built
    // for the tests.
    w.translations_dir = qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
    // QComboBox emits activated() for a choice by the user, not for one made from code, so the
    // signal is emitted directly.
    emit w.form()->comboBox_language->activated(language);
    // tr() returns its source text when no translation is loaded. Without this check the Russian
    // rows would quietly repeat the English ones.
    if (language == 1)
        QVERIFY2(MainVEK::tr("Could not write the file:") != QLatin1String("Could not write the file:"),
                 "translations are not built");

    ShownLines shown;
    QRect room;
    QRect label;
    QRect button;
    QRect stack;
    QSize dialogSize;
    ModalDriver driver;
    // Runs while the dialog is open, when the layout is final. The values are copied out for the
    // checks below, and the handler has to click the close button itself, or warn_about() would
    // not return.
    driver.then([&](QWidget *dialog) {
        const auto *text = dialog->findChild<QLabel *>("label_warning");
        shown = shownLines(text);
        room = label_text_room(text);
        label = text->geometry();
        button = dialog->findChild<QPushButton *>("pushButton_warning_close")->geometry();
        stack = dialog->findChild<QStackedWidget *>("stackedWidget_warning")->geometry();
        dialogSize = dialog->size();
        ModalDriver::clickButton(dialog, "pushButton_warning_close");
    });
    w.warn_about(MainVEK::tr("Could not write the file:"), paths);
    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 1);

    // The dialog may grow wider for a long name, as far as its screen allows.
    const QString report = QStringLiteral("lines %1 wide in %2 x %3:\n").arg(room.width()).arg(label.width()).arg(label.height())
        + shown.lines.join('\n');
    for (qreal width : shown.widths)
        QVERIFY2(width <= room.width(), qPrintable(report));
    // The text fits the label's height, and the label grew clear of the button.
    QVERIFY2(shown.height <= room.height(), qPrintable(report));
    // QRect::bottom() is top + height - 1, so a label that ends exactly where the button begins
    // still passes: height 100 from 0 gives 99 < 100.
    QVERIFY(label.bottom() < button.top());
    // Geometry is relative to the parent, so the button is compared with the height of the stack
    // and the stack with the size of the dialog.
    QVERIFY(button.bottom() < stack.height());
    QVERIFY(stack.bottom() < dialogSize.height());
    QVERIFY(stack.right() < dialogSize.width());
    QVERIFY(dialogSize.width() <= w.screen()->availableGeometry().width());

    // Joined without a separator, so that a path broken over several lines becomes one string
    // again.
    const QString all = shown.lines.join(QString());
    // In English the ten characters are "Could not ", enough to show that the heading comes first
    // without depending on where it wraps later.
    QVERIFY2(all.startsWith(MainVEK::tr("Could not write the file:").simplified().left(10)), qPrintable(report));
    const QFontMetrics metrics(w.warning->findChild<QLabel *>("label_warning")->font());
    for (const QString &path : paths) {
        QVERIFY2(all.contains(path), qPrintable(path + QStringLiteral(" is not whole in:\n") + report));
        // A file name that fits a line is not broken.
        const QString file = QFileInfo(path).fileName();
        // A name wider than the room has to be broken somewhere, so the one-line rule is applied
        // just to names that fit.
        if (metrics.horizontalAdvance(file) <= room.width()) {
            bool onOneLine = false;
            for (const QString &line : shown.lines)
                onOneLine = onOneLine || line.contains(file);
            QVERIFY2(onOneLine, qPrintable(file + QStringLiteral(" is broken in:\n") + report));
        }
    }
}

VEK_TEST_MAIN(TestWarning)
#include "tst_warning.moc"
