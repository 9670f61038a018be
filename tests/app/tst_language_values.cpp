// A language switch keeps the value of every widget that the settings file
// stores: each one is moved off its default, the language is switched there
// and back, and nothing may have changed, whichever language the run starts in.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QValidator>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

void choose(MainVEK &w, int index)
{
    emit w.form()->comboBox_language->activated(index);
}

// Every widget the settings file reads or writes, in load order, once each,
// after the fields of the file's information head.
QStringList settingsWidgetNames()
{
    QStringList names = {"comboBox_device_name", "lineEdit_hardware_name", "lineEdit_software_name",
                         "lineEdit_IMEI", "lineEdit_gprs_login"};
    for (const settingsfile::Key &k : settingsfile::load_order()) {
        for (const QString &name : {k.load_first, k.widget}) {
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    return names;
}

bool isOperatorBox(const QString &name)
{
    return name.startsWith(QLatin1String("comboBox_operator_sim"));
}

// A text the field accepts that differs from what it holds.
QString otherText(QLineEdit *edit, int seed)
{
    const QString n = QString::number(seed);
    QStringList candidates = {"v" + n, n, "10.1.2." + QString::number(seed % 250)};
    if (edit->objectName().contains(QLatin1String("phone_nb")))
        candidates.prepend("+7900100" + n.rightJustified(4, '0'));
    for (QString text : candidates) {
        if (text == edit->text())
            continue;
        int pos = 0;
        if (!edit->validator() || edit->validator()->validate(text, pos) == QValidator::Acceptable)
            return text;
    }
    return "v" + n + "x";
}

// Moves a widget off the value it holds now.
void moveOffValue(MainVEK &w, const QString &name, QWidget *widget, int seed)
{
    if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        time->setTime(time->time().addSecs(3600 * (1 + seed % 7) + 60 * (1 + seed % 13)));
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        box->setChecked(!box->isChecked());
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        radio->setChecked(true);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->count() < 2)
            return;
        int index = (combo->currentIndex() + 1) % combo->count();
        // The "add" entry of the operator boxes opens the dialog; the second
        // record is a choice like any other.
        if (isOperatorBox(name))
            index = qMin(2, w.add_operator->operator_count - 1);
        combo->setCurrentIndex(index);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(otherText(edit, seed));
    }
}

struct Snapshot
{
    QMap<QString, QVariant> values;
    QMap<QString, QString> functionNumbers; // the leading number of a GPIO function item
    QVector<int> groupRows;
};

Snapshot take(MainVEK &w, const QStringList &names)
{
    Snapshot s;
    for (const QString &name : names) {
        QWidget *widget = w.settings_widget(name);
        // The model is stored by its name.
        auto *combo = qobject_cast<QComboBox *>(widget);
        s.values.insert(name, name == QLatin1String("comboBox_device_name") ? QVariant(combo->currentText())
                                                                            : settingsfile::encode(widget));
        if (name.startsWith(QLatin1String("comboBox_setting_for_"))) {
            QString prefix;
            int number = 0;
            settingsfile::parse_function_prefix(qobject_cast<QComboBox *>(widget)->currentText(), prefix, number);
            s.functionNumbers.insert(name, prefix);
        }
    }
    for (int row = 0; row < 14; ++row)
        s.groupRows << w.group_row_mask(row);
    return s;
}

QStringList differences(const Snapshot &before, const Snapshot &after)
{
    QStringList lost;
    for (auto it = before.values.cbegin(); it != before.values.cend(); ++it) {
        const QVariant now = after.values.value(it.key());
        if (now != it.value())
            lost << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value().toString(), now.toString());
    }
    for (auto it = before.functionNumbers.cbegin(); it != before.functionNumbers.cend(); ++it) {
        if (after.functionNumbers.value(it.key()) != it.value())
            lost << QStringLiteral("%1 function: %2 -> %3").arg(it.key(), it.value(), after.functionNumbers.value(it.key()));
    }
    for (int row = 0; row < before.groupRows.size(); ++row) {
        if (after.groupRows.value(row) != before.groupRows.at(row))
            lost << QStringLiteral("group row %1: %2 -> %3").arg(row).arg(before.groupRows.at(row)).arg(after.groupRows.value(row));
    }
    return lost;
}

} // namespace

class LanguageValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtTranslations() + "/VEK2_control_ru.qm"), "translations are not built");
        QFile file("opr.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
                   "operator:Beta;user:ub;password:pb;apn:internet.b;\r\n");
    }

    void everySettingsWidgetSurvivesASwitch_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("viaFile");
        QTest::newRow("English, RS-485 model") << 0 << "VEK2-485" << false;
        QTest::newRow("Russian, RS-485 model") << 1 << "VEK2-485" << false;
        QTest::newRow("English, RS-232 model") << 0 << "VEK2-232" << false;
        QTest::newRow("Russian, RS-232 model") << 1 << "VEK2-232" << false;
        QTest::newRow("English, VEK3-485 model, from a file") << 0 << "VEK3-485" << true;
        QTest::newRow("Russian, VEK3-232 model, from a file") << 1 << "VEK3-232" << true;
    }

    void everySettingsWidgetSurvivesASwitch()
    {
        QFETCH(int, start);
        QFETCH(QString, model);
        QFETCH(bool, viaFile);

        MainVEK w;
        w.translations_dir = builtTranslations();
        Ui_MainVEK *ui = w.form();
        // As the running program has it: the model list, defaults, operators, rules.
        w.fill_device_models();
        w.select_device_model(model);
        w.update_model_flags();
        QVERIFY(w.reload_operator_list());
        w.apply_default_settings();
        w.apply_form_rules();
        choose(w, start);
        QCOMPARE(ui->comboBox_language->currentIndex(), start);

        const QStringList names = settingsWidgetNames();
        QVERIFY(names.size() > 250);
        const Snapshot defaults = take(w, names);
        int seed = 1;
        for (const QString &name : names) {
            QWidget *widget = w.settings_widget(name);
            QVERIFY2(widget, qPrintable(name));
            if (name != QLatin1String("comboBox_device_name")) // the row's model stays
                moveOffValue(w, name, widget, seed++);
        }
        for (int row = 0; row < 14; ++row)
            w.set_group_row(row, (0x1555 << (row % 2)) & 0x3FFF);
        // A loaded file is followed by the form rules; the lists that depend
        // on a box follow it as a click would have made them.
        w.apply_form_rules();
        w.refresh_gpio_functions();
        if (viaFile) {
            // Saved and opened again: the values as a settings file gives them.
            w.file_name_setting = QDir::current().absoluteFilePath("values.vek");
            w.write_settings_file();
            w.read_settings_file();
        }

        const Snapshot before = take(w, names);
        // Nearly every value is off its default; the few left are those a
        // rule holds (a radio button of a chosen group, a disabled choice).
        const int moved = differences(defaults, before).size();
        QVERIFY(moved > names.size() * 3 / 4);
        // The values the fault was seen with are among the moved ones.
        QCOMPARE(ui->comboBox_duplex->currentText(), QString("422"));
        QVERIFY(ui->comboBox_phone_gpoup_ip_ch->currentIndex() > 0);
        QVERIFY(!ui->lineEdit_phone_name_1->text().isEmpty());
        QCOMPARE(ui->comboBox_operator_sim1->currentText(), QString("Beta"));
        QCOMPARE(ui->comboBox_device_name->currentText(), model);

        for (int language : {1 - start, start}) {
            choose(w, language);
            QCOMPARE(ui->comboBox_language->currentIndex(), language);
            const QStringList lost = differences(before, take(w, names));
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
        }
    }

    // The list read again during the switch may have lost records: a choice
    // that would now stand on "Add new operator" must not open the dialog.
    void shrunkOperatorListOpensNoDialog()
    {
        MainVEK w;
        w.translations_dir = builtTranslations();
        Ui_MainVEK *ui = w.form();
        QVERIFY(w.reload_operator_list());
        ui->comboBox_operator_sim1->setCurrentIndex(2);
        ui->comboBox_operator_sim2->setCurrentIndex(1);

        QFile file("opr.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n");
        file.close();

        ModalDriver driver;
        driver.setUnexpectedGraceMs(200);
        choose(w, 1);
        QVERIFY2(driver.seen().isEmpty() && driver.errors().isEmpty(), qPrintable(driver.errors().join(' ')));
        QCOMPARE(w.add_operator->operator_count, 2);
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 0);
        QCOMPARE(ui->comboBox_operator_sim2->currentText(), QString("Alpha"));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
    }
};

VEK_TEST_MAIN(LanguageValuesTest)
#include "tst_language_values.moc"
