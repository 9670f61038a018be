// The operator list on a fresh machine (no opr.ini yet) and the labels of an
// opr.ini line, which no value may hold.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/mainvek.h"
#include "app/operatorlist.h"
#include "dialogs/add_operator_class.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/operatorhelpers.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    // An unset variable reads as an empty string, so the path would then be "/translations" at the
    // root.
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

// The two entries in box order. Profiles go between them, so these lists match a box only while no
// profile is loaded.
const QStringList kFixedEnglish = {"Without operator", "Add new operator"};
const QStringList kFixedRussian = {QString::fromUtf8("Без оператора"), QString::fromUtf8("Новый оператор")};

} // namespace

class TestOperatorList : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The first test leaves an opr.ini with one profile behind, which the next would read.
        // Removing a file that is not there just returns false, which is ignored.
        QFile::remove("opr.ini");
    }

    // A fresh machine: both boxes offer the two fixed entries, and the add
    // entry creates opr.ini with the first profile.
    void withoutFileBothBoxesOfferTheFixedEntries()
    {
        MainVEK w;
        QComboBox *sim1 = w.form()->comboBox_operator_sim1;
        QComboBox *sim2 = w.form()->comboBox_operator_sim2;
        QVERIFY(!w.reload_operator_list());
        QCOMPARE(items(sim1), kFixedEnglish);
        QCOMPARE(items(sim2), kFixedEnglish);
        // The count takes in the "Without operator" record but not the add entry, so it is also
        // the index of the add entry: with 1 record, index 1 is "Add new operator".
        QCOMPARE(w.add_operator->operator_count, 1);
        QCOMPARE(sim1->currentIndex(), 0);
        QCOMPARE(sim2->currentIndex(), 0);
        w.show_operator_details(0, 1);
        QVERIFY(sim1->toolTip().contains("no apn"));

        ModalDriver driver;
        driver
            .then([](QWidget *d) {
                field(d, "lineEdit_operator_add")->setText("First");
                field(d, "lineEdit_apn_add")->setText("internet");
                // A direct click would bring up the status message inside this step, before the
                // driver can answer it. The zero timer runs the click after the step has returned.
                QTimer::singleShot(0, d, [d] { d->findChild<QPushButton *>("pushButton_add_operator_add")->click(); });
            })
            .click("pushButton_ok_OK");
        // The driver's steps must be queued before this, because the call opens the dialog and
        // comes back once it is closed.
        sim2->setCurrentIndex(1); // "Add new operator"
        QCOMPARE(driver.errors(), QStringList());
        QCOMPARE(driver.seen().size(), 2);
        // The user and password fields were left empty, so the line carries the placeholders "no
        // login" and "no password".
        QCOMPARE(readFile(), QByteArray("operator:First;user:no login;password:no password;apn:internet;\r\n"));
        QCOMPARE(items(sim1), (QStringList{"Without operator", "First", "Add new operator"}));
        QCOMPARE(items(sim2), items(sim1));
        QCOMPARE(sim2->currentIndex(), 1);
        QCOMPARE(sim1->currentIndex(), 0);
    }

    // The fixed entries follow the language, with or without a file to read.
    void fixedEntriesFollowTheLanguageWithoutFile()
    {
        MainVEK w;
        w.translations_dir = builtTranslations();
        QComboBox *sim1 = w.form()->comboBox_operator_sim1;
        QComboBox *sim2 = w.form()->comboBox_operator_sim2;
        w.reload_operator_list();
        // QComboBox emits activated() for a choice by the user, not for setCurrentIndex(), so the
        // test emits it. Index 1 gives Russian, index 0 English.
        emit w.form()->comboBox_language->activated(1);
        QCOMPARE(items(sim1), kFixedRussian);
        QCOMPARE(items(sim2), kFixedRussian);

        // Profiles read before the file vanished stay, under translated fixed entries.
        QFile file("opr.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n");
        file.close();
        QVERIFY(w.reload_operator_list());
        sim1->setCurrentIndex(1);
        QVERIFY(QFile::remove("opr.ini"));
        emit w.form()->comboBox_language->activated(0);
        QCOMPARE(items(sim1), (QStringList{"Without operator", "Alpha", "Add new operator"}));
        QCOMPARE(items(sim2), items(sim1));
        QCOMPARE(sim1->currentText(), QString("Alpha"));
        // Record 0 holds its own copy of the fixed text, which has to change language along with
        // the boxes.
        QCOMPARE(w.add_operator->buf_operator.at(0).name, QString("Without operator"));
    }

    void labelsInsideValuesAreNotStored_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        const char *fields[] = {"name", "user", "password", "apn"};
        // One row for each pair of field and label. The label stands in the middle of the value,
        // so checking just the start or the end of a value would miss it.
        for (int f = 0; f < 4; ++f)
            for (const char *label : kOperatorLabels)
                QTest::newRow(qPrintable(QStringLiteral("%1 holds %2").arg(fields[f], label)))
                    << f << QStringLiteral("x%1evil").arg(label);
    }

    void labelsInsideValuesAreNotStored()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QVERIFY(!operator_value_storable(value));
        operator_record r{"Op", "u", "p", "internet"};
        // Same order as the names in the data function: field 0 is the name, 3 the APN.
        QString *const values[] = {&r.name, &r.user, &r.password, &r.apn};
        *values[field] = value;
        QCOMPARE(format_operator_line(r), QString());

        // Look-alikes that are no label are stored and read back as written.
        *values[field] = QStringLiteral("APN: user pass:word apn");
        const QString line = format_operator_line(r);
        operator_record back;
        QVERIFY2(parse_operator_line(line, &back), qPrintable(line));
        QCOMPARE((QStringList{back.name, back.user, back.password, back.apn}),
                 (QStringList{r.name, r.user, r.password, r.apn}));
    }

    // The case from the field: the password "apn:evil" with the APN
    // "internet" is refused in the dialog, and nothing reaches opr.ini.
    void dialogRefusesALabelInAValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("warns");
        // Written out, this row would give "password:apn:evil;apn:internet;", with the apn label
        // twice in one line. User and password are refused without a message, the name with one.
        QTest::newRow("password") << "Op" << "u" << "apn:evil" << "lineEdit_password_add" << false;
        QTest::newRow("user") << "Op" << "password:x" << "p" << "lineEdit_user_add" << false;
        QTest::newRow("name") << "My user:x" << "u" << "p" << "lineEdit_operator_add" << true;
    }

    void dialogRefusesALabelInAValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, selected);
        QFETCH(bool, warns);

        MainVEK w;
        w.reload_operator_list();
        ModalDriver driver;
        QString focused;
        bool stillOpen = false;
        driver.then([&](QWidget *d) {
            field(d, "lineEdit_operator_add")->setText(name);
            field(d, "lineEdit_user_add")->setText(user);
            field(d, "lineEdit_password_add")->setText(password);
            field(d, "lineEdit_apn_add")->setText("internet");
            // The locals are captured by reference, which holds because they outlive the
            // setCurrentIndex() call that runs all this. The parameter d is copied, since the step
            // has returned by the time the timer fires.
            QTimer::singleShot(0, d, [&, d] {
                d->findChild<QPushButton *>("pushButton_add_operator_add")->click();
                stillOpen = d->isVisible();
                QLineEdit *f = field(d, qPrintable(selected));
                // focusWidget() names the child that gets the focus once the window is active, so
                // the check also works when the window is not.
                if (d->focusWidget() == f && f->selectedText() == f->text())
                    focused = f->objectName();
                // The refused dialog is still open and has to be closed here, or setCurrentIndex()
                // below would not return.
                d->findChild<QPushButton *>("pushButton_back_operator_add")->click();
            });
        });
        if (warns)
            driver.click("pushButton_warning_close");
        w.form()->comboBox_operator_sim1->setCurrentIndex(1); // "Add new operator"
        QCOMPARE(driver.errors(), QStringList());
        QCOMPARE(driver.seen().size(), warns ? 2 : 1);
        QVERIFY(stillOpen);
        QCOMPARE(focused, selected);
        QVERIFY(!QFile::exists("opr.ini"));
        QCOMPARE(w.add_operator->operator_count, 1);
    }
};

VEK_TEST_MAIN(TestOperatorList)
#include "tst_operator_list.moc"
