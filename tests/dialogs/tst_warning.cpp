// The message dialog: its pages, the answer of a question, and retranslation.
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "dialogs/warning_class.h"
#include "support/modaldriver.h"
#include "support/markingtranslator.h"
#include "support/testsupport.h"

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
};

void TestWarning::pagesShowTheirTextAndButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("closeWith");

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
    driver.click(closeWith);
    QVERIFY(dialog.show_message(page, "Device is not connected"));

    QCOMPARE(driver.errors(), QStringList());
    QCOMPARE(driver.seen().size(), 1);
    const ModalSnapshot &shown = driver.seen().first();
    QCOMPARE(shown.objectName, QString("warning_class"));
    QCOMPARE(shown.windowTitle, QString("Message"));
    QCOMPARE(shown.page, pageName);
    QCOMPARE(shown.text(label), QString("Device is not connected"));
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
    QVERIFY(dialog.result);
}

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
    dialog.show_message(2, "Want to add new operator?");
    QCOMPARE(driver.errors(), QStringList());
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
    dialog.show_message(0, "Read VEK - error");
    QCOMPARE(dialog.findChild<QLabel *>("label_warning")->text(), QString("Read VEK - error"));

    MarkingTranslator translator("warning_class");
    QCoreApplication::installTranslator(&translator);
    dialog.retranslate_texts();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialog.windowTitle(), QString("<Message>"));
    QCOMPARE(dialog.findChild<QLabel *>("label_warning_red")->text(), QString("<WARNING:>"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_choice_OK")->text(), QString("<YES>"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_choice_cancel")->text(), QString("<NO>"));
    QCOMPARE(dialog.findChild<QLabel *>("label_warning")->text(), QString());
}

VEK_TEST_MAIN(TestWarning)
#include "tst_warning.moc"
