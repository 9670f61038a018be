// Language switching: the compiled translations re-create the texts of the
// form, of the retranslated dialogs and of the window itself, and the values
// the user entered survive the switch.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/warning_class.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// The directory comes from the environment when the test runs. If the variable is not set, the
// path shrinks to "/translations", and initTestCase() stops the run unless the files are there.
QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

// Chooses an entry of the language box as the user does.
void choose(MainVEK &w, int index)
{
    // Emitting the signal does not move the box, so the currentIndex() checks that follow a call
    // show whether the window set the index itself. The signal also fires for the entry already
    // shown, which setCurrentIndex() could not do.
    emit w.form()->comboBox_language->activated(index);
}

// `text` is a plain function pointer, so a probe can be a lambda only if it captures nothing; the
// window comes in as the argument.
struct Probe {
    const char *what;
    QString (*text)(MainVEK &);
    const char *english;
    const char *russian;
};

QString warningLabel(MainVEK &w) { return w.warning->findChild<QLabel *>("label_warning_red")->text(); }

// One text of each kind that a switch must re-create.
const Probe probes[] = {
    {"form button", [](MainVEK &w) { return w.form()->pushButton_device_main->text(); }, " Device ", " Устройство "},
    {"form label", [](MainVEK &w) { return w.form()->label_work_mode->text(); }, "Work mode", "Режим работы"},
    {"form list item", [](MainVEK &w) { return w.form()->comboBox_work_mode->itemText(0); }, "Client", "Клиент"},
    {"language entry", [](MainVEK &w) { return w.form()->comboBox_language->itemText(1); }, "Russian", "Русский"},
    {"message dialog label", warningLabel, "WARNING:", "Внимание:"},
    {"message dialog title", [](MainVEK &w) { return w.warning->windowTitle(); }, "Message", "Сообщение"},
    {"operator dialog title", [](MainVEK &w) { return w.add_operator->windowTitle(); }, "New operator",
     "Новый оператор"},
    {"password dialog title", [](MainVEK &w) { return w.password_enter->windowTitle(); }, "Enter password",
     "Введите пароль"},
    {"help banner", [](MainVEK &w) { return w.form()->label_sim_info->text(); }, "Subscriber Identification Module",
     "Модуль идентификации абонента"},
    {"about text", [](MainVEK &w) { return w.form()->label_about_about->text(); }, "version: ", "версия: "},
};

// Looks for the expected words inside the text rather than comparing whole texts, because some,
// such as the about text, may hold more than the probed part. The first miss ends the loop and
// names the probe.
void verifyLanguage(MainVEK &w, bool russian)
{
    for (const Probe &p : probes) {
        const QString text = p.text(w);
        const QString expected = QString::fromUtf8(russian ? p.russian : p.english);
        if (!text.contains(expected))
            QFAIL(qPrintable(QStringLiteral("%1: \"%2\" lacks \"%3\"").arg(p.what, text, expected)));
    }
}

// Writes the list into the current directory. After the "Without operator" entry at index 0, Alpha
// gets index 1 and Beta index 2.
void writeOperators()
{
    QFile file("opr.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
               "operator:Beta;user:ub;password:pb;apn:internet.b;\r\n");
}

} // namespace

// Every test creates its own window and points translations_dir at the built files before it
// switches the language, because the switch loads from that directory.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this slot before the tests and skips them all if it fails, so missing translation
    // files give one clear message.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtTranslations() + "/VEK2_control_ru.qm"), "translations are not built");
        QVERIFY(QFile::exists(builtTranslations() + "/VEK2_control_en.qm"));
    }

    void switchesAndKeepsEnteredValues()
    {
        MainVEK w;
        w.translations_dir = builtTranslations();
        Ui_MainVEK *ui = w.form();

        // The operators chosen for both SIM cards are kept although the list
        // is read again.
        writeOperators();
        QVERIFY(w.reload_operator_list());
        // Beta for SIM 1 and Alpha for SIM 2: different choices show that each box gets its own
        // operator back.
        ui->comboBox_operator_sim1->setCurrentIndex(2);
        ui->comboBox_operator_sim2->setCurrentIndex(1);

        // The GPIO function lists come from the main window.
        w.refresh_gpio_functions();
        QComboBox *function = ui->comboBox_setting_for_output_gpio1;
        QVERIFY(function->count() > 2);
        // The last entry is far from the default, so a list that fell back to index 0 after the
        // rebuild would be noticed.
        const int functionIndex = function->count() - 1;
        function->setCurrentIndex(functionIndex);
        QCOMPARE(function->currentText(), QString("8: commands mode (by SMS)"));
        ui->lineEdit_ip_server3->setText("10.20.30.40");
        ui->comboBox_baud_rate->setCurrentIndex(11);
        ui->comboBox_time3_server2->setCurrentIndex(9);
        ui->lineEdit_phone_nb->setText("+79001234567");

        // Russian first and then English, so that both passes are real switches and the second
        // starts from translated texts.
        for (int language : {1, 0}) {
            w.settings_changed = false;
            choose(w, language);
            verifyLanguage(w, language == 1);
            QCOMPARE(ui->comboBox_language->currentIndex(), language);
            QVERIFY(w.settings_changed);

            QCOMPARE(ui->comboBox_operator_sim1->currentText(), QString("Beta"));
            QCOMPARE(ui->comboBox_operator_sim2->currentText(), QString("Alpha"));
            // Entry 0 is translated while the operator names from the file stay as they are, so
            // the list was rebuilt and the choice restored.
            QCOMPARE(ui->comboBox_operator_sim1->itemText(0),
                     QString::fromUtf8(language == 1 ? "Без оператора" : "Without operator"));
            QCOMPARE(ui->lineEdit_ip_server3->text(), QString("10.20.30.40"));
            QCOMPARE(ui->comboBox_baud_rate->currentText(), QString("115200"));
            QCOMPARE(ui->comboBox_time3_server2->currentIndex(), 9);
            QCOMPARE(ui->lineEdit_phone_nb->text(), QString("+79001234567"));
            QCOMPARE(function->currentIndex(), functionIndex);
            // The index alone would not show a rebuilt list; the text proves that the entry was
            // translated as well.
            QCOMPARE(function->currentText(), QString::fromUtf8(language == 1 ? "8: командный режим (по SMS)"
                                                                              : "8: commands mode (by SMS)"));
            // Values the user never touched are kept as well: the defined lists
            // do not fall back to an empty choice.
            QCOMPARE(ui->comboBox_work_mode->currentIndex(), 0);
        }
    }

    void choosingTheShownEntryRecreatesTexts()
    {
        MainVEK w;
        w.translations_dir = builtTranslations();
        Ui_MainVEK *ui = w.form();
        // The last two values are the same, so the third pass chooses the language already shown.
        // The "stale" texts must be replaced in that pass too.
        for (int language : {0, 1, 1}) {
            ui->pushButton_device_main->setText("stale");
            w.warning->findChild<QLabel *>("label_warning_red")->setText("stale");
            ui->label_about_about->setText("stale");
            choose(w, language);
            verifyLanguage(w, language == 1);
        }
    }

    void runningPortAndLogKeepTheirCaptions()
    {
        MainVEK w;
        w.translations_dir = builtTranslations();
        Ui_MainVEK *ui = w.form();
        // A checked button stands for a running port or log. Its caption belongs to that state, so
        // a language switch must not put the form's own caption back.
        ui->pushButton_com_connect->setChecked(true);
        ui->pushButton_com_connect->setText("Disconnect");
        ui->pushButton_start_log->setChecked(true);
        ui->pushButton_start_log->setText("Stop log");
        choose(w, 0);
        QCOMPARE(ui->pushButton_com_connect->text(), QString("Disconnect"));
        QCOMPARE(ui->pushButton_start_log->text(), QString("Stop log"));
        // Once the buttons are unchecked, the same switch has to restore the idle captions.
        ui->pushButton_com_connect->setChecked(false);
        ui->pushButton_start_log->setChecked(false);
        choose(w, 0);
        QCOMPARE(ui->pushButton_com_connect->text(), QString("Connect"));
        QCOMPARE(ui->pushButton_start_log->text(), QString("Start log"));
    }

    void withoutTranslationEnglishStays()
    {
        MainVEK w;
        Ui_MainVEK *ui = w.form();
        w.translations_dir = builtTranslations();
        // Russian is loaded first, so that the later return to English is a visible effect of the
        // failed load.
        choose(w, 1);
        verifyLanguage(w, true);

        // The Russian file vanishes: the load empties the translator.
        w.translations_dir = QDir::currentPath() + "/no-such-folder";
        ui->lineEdit_ip_server3->setText("1.2.3.4");
        choose(w, 1);
        verifyLanguage(w, false);
        // The box keeps showing the entry the user chose although the texts are English.
        QCOMPARE(ui->comboBox_language->currentIndex(), 1);
        QCOMPARE(ui->lineEdit_ip_server3->text(), QString("1.2.3.4"));

        // An index the box does not offer changes nothing.
        ui->pushButton_device_main->setText("stale");
        // The index is out of range, so neither the box nor the texts may change; the "stale"
        // caption must survive.
        choose(w, 5);
        QCOMPARE(ui->comboBox_language->currentIndex(), 1);
        QCOMPARE(ui->pushButton_device_main->text(), QString("stale"));
    }

    void startUpFollowsTheBox()
    {
        MainVEK w;
        Ui_MainVEK *ui = w.form();
        w.translations_dir = builtTranslations();

        // The start-up reads the operator list itself right afterwards.
        writeOperators();
        // Setting the index from code does not emit activated(), the signal that choose() uses.
        ui->comboBox_language->setCurrentIndex(1);
        // Called by name through the meta-object system, so renaming the slot still compiles and
        // fails only here, when invokeMethod() returns false.
        QVERIFY(QMetaObject::invokeMethod(&w, "retranslateStrings"));
        verifyLanguage(w, true);
        // opr.ini exists, yet the box stays empty: this path leaves reading the operators to the
        // start-up, unlike a choice in the box.
        QCOMPARE(ui->comboBox_operator_sim1->count(), 0);

        // No entry shown (lang.ini held an index the box lacks): nothing is
        // loaded and nothing re-created.
        ui->comboBox_language->setCurrentIndex(-1);
        ui->pushButton_device_main->setText("stale");
        QVERIFY(QMetaObject::invokeMethod(&w, "retranslateStrings"));
        QCOMPARE(ui->pushButton_device_main->text(), QString("stale"));
        // The Russian text from the first call is still in place, so the second call did not fall
        // back to English either.
        QCOMPARE(ui->label_work_mode->text(), QString::fromUtf8("Режим работы"));
    }
};

VEK_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
