// The phone book export: its 14 lines, the proposed file name and the file.
#include <QFile>
#include <QLineEdit>
#include <QTextCodec>

#include "app/mainvek.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

QString g_start;
QString g_answer;
QString fake_dialog(bool, const QString &start, const QString &)
{
    g_start = start;
    return g_answer;
}

QString label(int n)
{
    return QString::fromUtf8("Номер %1: ").arg(n);
}

} // namespace

class TestPhoneBook : public QObject
{
    Q_OBJECT

    // Every modal dialog of a test goes through `modal`; one that the test did
    // not queue an answer for is an error and is dismissed at once.
    QScopedPointer<ModalDriver> modal;

private slots:
    void init()
    {
        modal.reset(new ModalDriver);
        modal->setUnexpectedGraceMs(100);
    }

    void cleanup()
    {
        finish_modal_driver(modal);
    }

    void export_writes_fourteen_lines()
    {
        MainVEK w;
        const QStringList numbers = settingsfile::phone_number_fields();
        const QStringList names = settingsfile::phone_name_fields();
        for (int i = 0; i < 14; ++i) {
            w.findChild<QLineEdit *>(numbers[i])->setText(QString());
            w.findChild<QLineEdit *>(names[i])->setText(QString());
        }
        w.findChild<QLineEdit *>("lineEdit_phone_nb")->setText("+4930123456");
        w.findChild<QLineEdit *>("lineEdit_phone_name_1")->setText("Office");
        w.findChild<QLineEdit *>("lineEdit_phone_nb_csd4")->setText("+7900");     // slot 9
        w.findChild<QLineEdit *>("lineEdit_phone_name_14")->setText(QString::fromUtf8("Склад"));

        const QString path = QDir::current().absoluteFilePath("book.txt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'x')); // an older export is replaced, not appended to
        }
        w.export_phone_book_to(path);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QTextCodec::codecForLocale()->toUnicode(f.readAll());
        QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.takeLast(), QString()); // the last line ends with CR LF too
        QCOMPARE(lines[0], label(1) + "+4930123456 - Office");
        QCOMPARE(lines[1], label(2) + " - ");
        QCOMPARE(lines[8], label(9) + "+7900 - ");
        QCOMPARE(lines[9], label(10) + " - ");
        QCOMPARE(lines[13], label(14) + QString::fromUtf8(" - Склад"));
        // The export's folder is where the next file dialog starts.
        QCOMPARE(w.file_name_setting, path);
    }

    // A failed export leaves the start folder of the next dialogs as it was.
    void failed_export_keeps_the_remembered_path()
    {
        MainVEK w;
        const QString current = QDir::current().absoluteFilePath("current.vek");
        w.file_name_setting = current;
        {
            QFile plain("plainfile");
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("not a folder");
        }
        const QString path = QDir::current().absoluteFilePath("plainfile/book.txt");
        modal->click(QStringLiteral("pushButton_warning_close"));
        w.export_phone_book_to(path);
        QCOMPARE(modal->seen().size(), 1);
        QVERIFY(modal->seen().first().text(QStringLiteral("label_warning")).contains(path));
        QCOMPARE(w.file_name_setting, current);
    }

    void proposed_name_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("imei");
        QTest::addColumn<QString>("start");
        QTest::newRow("device and settings file") << QString("C:/cfg/a.vek") << QString("S") << QString("356938035643809")
                                                  << QString("C:/cfg/356938035643809.txt");
        QTest::newRow("device without IMEI") << QString("C:/cfg/a.vek") << QString("S") << QString()
                                             << QString("C:/cfg/New text file.txt");
        QTest::newRow("no device") << QString("C:/cfg/a.vek") << QString() << QString("356938035643809")
                                   << QString("C:/cfg/.txt");
        QTest::newRow("neither") << QString() << QString() << QString() << QString();
        QTest::newRow("device, no settings file") << QString() << QString("S") << QString("123") << QString("123");
    }

    void proposed_name()
    {
        QFETCH(QString, current);
        QFETCH(QString, software);
        QFETCH(QString, imei);
        MainVEK w;
        w.apply_default_settings(); // a form that passes validation
        w.file_dialog = fake_dialog;
        g_answer.clear();
        w.file_name_setting = current;
        w.form()->lineEdit_software_name->setText(software);
        w.form()->lineEdit_IMEI->setText(imei);
        w.form()->pushButton_save_nimber_names->click(); // cancelled
        QTEST(g_start, "start");
        QCOMPARE(w.file_name_setting, current);
    }

    // A wrong setting elsewhere in the form stops the export before the file
    // dialog, even with a valid phone book.
    void invalid_settings_stop_the_export()
    {
        MainVEK w;
        w.apply_default_settings();
        w.file_dialog = fake_dialog;
        g_start = QStringLiteral("not asked");
        g_answer = QDir::current().absoluteFilePath("refused.txt");
        w.form()->comboBox_work_mode->setCurrentIndex(0);
        w.form()->lineEdit_ip_server1->clear();
        modal->click(QStringLiteral("pushButton_warning_close"));
        w.form()->pushButton_save_nimber_names->click();
        QCOMPARE(modal->seen().size(), 1);
        QCOMPARE(modal->seen().first().text(QStringLiteral("label_warning")), QStringLiteral("Error enter data!"));
        QCOMPARE(g_start, QStringLiteral("not asked"));
        QVERIFY(!QFile::exists(g_answer));
        QVERIFY(w.file_name_setting.isEmpty());
    }
};

VEK_TEST_MAIN(TestPhoneBook)
#include "tst_phonebook.moc"
