// A server address refused when the user leaves its field: the message about
// it appears while the field still shows what was refused, and only then does
// the field take the "no address" placeholder, selected for typing over.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

// Stands in for the file dialog of the save: the user cancels it.
QString cancelFileDialog(bool, const QString &, const QString &)
{
    return QString();
}

} // namespace

class RefusedAddressTest : public QObject
{
    Q_OBJECT

private slots:
    void messageShowsTheRefusedText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("serverButton");
        QTest::addColumn<QString>("typed");
        QTest::newRow("server 1 emptied") << "lineEdit_ip_server1" << "pushButton_server1" << "";
        QTest::newRow("server 1 blanks") << "lineEdit_ip_server1" << "pushButton_server1" << "   ";
        QTest::newRow("server 2 emptied") << "lineEdit_ip_server2" << "pushButton_server2" << "";
    }

    // The user empties the address and goes for the floating Save button.
    void messageShowsTheRefusedText()
    {
        QFETCH(QString, field);
        QFETCH(QString, serverButton);
        QFETCH(QString, typed);

        MainVEK w;
        Ui_MainVEK *ui = w.form();
        w.file_dialog = cancelFileDialog;
        // Every other address is good, so that the save itself finds nothing to report.
        ui->lineEdit_ip_server1->setText("10.0.0.1");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QTest::mouseClick(ui->pushButton_setting_main, Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>(serverButton), Qt::LeftButton);
        if (ui->checkBox_server2_enable->isVisible() && !ui->checkBox_server2_enable->isChecked())
            ui->checkBox_server2_enable->click();
        auto *address = w.findChild<QLineEdit *>(field);
        QVERIFY(address->isVisible() && address->isEnabled());

        QTest::mouseClick(address, Qt::LeftButton);
        QVERIFY(address->hasFocus());
        address->selectAll();
        QTest::keyClick(address, Qt::Key_Delete);
        QTest::keyClicks(address, typed);

        QString atMessage = QStringLiteral("<no message>");
        ModalDriver driver;
        driver.then([&](QWidget *dialog) {
            atMessage = address->text();
            ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
        });
        QVERIFY(ui->pushButton_save_other->isVisible());
        QTest::mouseClick(ui->pushButton_save_other, Qt::LeftButton);

        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().text("label_warning"), QString("Error enter data!"));
        QVERIFY2(atMessage.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("the field showed \"%1\" beside the message").arg(atMessage)));
        // Afterwards the placeholder stands in the field, ready to be typed over.
        QCOMPARE(address->text(), QString("0.0.0.0"));
        QCOMPARE(w.focusWidget(), address);
        QCOMPARE(address->selectedText(), QString("0.0.0.0"));
        QVERIFY(driver.errors().isEmpty());
    }
};

VEK_TEST_MAIN(RefusedAddressTest)
#include "tst_refusedaddress.moc"
