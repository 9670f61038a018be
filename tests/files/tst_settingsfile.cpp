// The settings file: value conversions, key tables, save -> load round trip,
// missing and bad values, the save and open procedures, the model check and the
// autoload at start-up.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/progress_bar_class.h"
#include "files/inifile.h"
#include "files/settingsfile.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"

using settingsfile::Key;
using settingsfile::Kind;

namespace {

// The file dialog stand-in: records the start path and answers with `answer`.
QString g_dialog_start;
// An empty answer stands for a cancelled dialog. These variables live outside the test class
// because fake_dialog() is a free function, and init() resets them so that no test sees the answer
// of the one before.
QString g_dialog_answer;
// Lets a test prove that the dialog was not reached at all, which the recorded start path can't
// show, as an empty start path is a valid one.
int g_dialog_calls = 0;
QString fake_dialog(bool, const QString &start, const QString &)
{
    ++g_dialog_calls;
    g_dialog_start = start;
    return g_dialog_answer;
}

// The program stores and compares the path as it was given, so the tests pass absolute paths and
// can expect the same text in file_name_setting and in file.ini.
QString work_path(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

// A failed QVERIFY leaves this helper and not the test that called it. The failure is recorded,
// but the calling test goes on without the file.
void write_text(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The operator list every test starts with (opr.ini in the working folder).
const QByteArray kOperators = "operator:Beeline;user:beeline;password:beeline;apn:internet.beeline.ru;\r\n"
                              "operator:MTS;user:mts;password:mts;apn:internet.mts.ru;\r\n";

// A window as the start-up leaves it for the file features: a model chosen,
// the operator list loaded from opr.ini, the defaults and the form rules
// applied.
struct Window
{
    MainVEK w;
    Window()
    {
        // Reads opr.ini, so the file has to be in place before a Window is constructed. Tests that
        // change or remove it build a new Window afterwards to see the effect.
        prepare_as_started(w);
        w.file_dialog = fake_dialog;
    }
    // Gives null for a name that doesn't exist or belongs to another widget class. The tests use
    // the result without a check, so a renamed widget ends in a crash rather than a failed
    // comparison.
    template <class T> T *get(const QString &name) { return w.findChild<T *>(name); }
};

// A text that the validation of each kind of field accepts, different for
// every key number i.
QString valid_text(const QString &name, int i)
{
    // The order of the tests matters, because the first match decides. The two passwords that take
    // four characters must come before the general password test: for i = 7 they get p007, while
    // the others get secret7. A PIN stays within 1000 to 9999 and so has four digits.
    if (name.contains(QLatin1String("pin_code")))
        return QStringLiteral("%1").arg(1000 + i % 9000);
    if (name == QLatin1String("lineEdit_service_mode_password") || name == QLatin1String("lineEdit_sms_password"))
        return QStringLiteral("p%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
    if (name.contains(QLatin1String("password")) || name.contains(QLatin1String("GPRS_login")))
        return QStringLiteral("secret%1").arg(i);
    if (name.startsWith(QLatin1String("lineEdit_ip_")))
        return QStringLiteral("10.%1.%2.%3").arg(i % 200).arg(i % 7).arg(i % 250 + 1);
    if (name.startsWith(QLatin1String("lineEdit_phone_nb")))
        return QStringLiteral("+7900%1").arg(i, 7, 10, QLatin1Char('0'));
    return QStringLiteral("t%1").arg(i);
}

// Gives every plain key's widget a valid value other than what the form starts
// with, checks every "Do not change" box off so the guarded fields go into the
// file, picks the last button of every radio group, puts each SIM on one of
// the operators and fills the phone-group matrix. Then the form rules bring
// the form into the state that they allow for these values.
void fill_valid(MainVEK &w)
{
    // Counted before the filter below, so i is the key's place in load_order() whether or not the
    // key is filled here. Neighbouring keys get different values, and a load that swaps two of
    // them is noticed.
    int i = 0;
    for (const Key &k : settingsfile::load_order()) {
        ++i;
        if (k.kind != Kind::ByClass && k.kind != Kind::CounterZero && k.kind != Kind::NotRead && k.kind != Kind::AdcEnable)
            continue;
        QWidget *widget = w.settings_widget(k.widget);
        // Checking one radio button unchecks the others of its group, so going through them key by
        // key would leave a result that depends on the order. One per group is chosen below
        // instead.
        if (qobject_cast<QRadioButton *>(widget))
            continue;
        // The formulas stay clear of the first entry and of the minimum. A combo with 5 entries
        // and i = 7 gets 1 + 7 % 4 = 4, and a spin box from 0 to 59 with i = 75 gets 0 + 1 + 75 %
        // 59 = 17. qMax avoids a division by zero when minimum and maximum are equal.
        if (auto *c = qobject_cast<QCheckBox *>(widget))
            c->setChecked(!c->isChecked());
        else if (auto *c = qobject_cast<QComboBox *>(widget))
            c->setCurrentIndex(c->count() > 1 ? 1 + i % (c->count() - 1) : 0);
        else if (auto *s = qobject_cast<QSpinBox *>(widget))
            s->setValue(s->minimum() + 1 + i % qMax(1, s->maximum() - s->minimum()));
        else if (auto *l = qobject_cast<QLineEdit *>(widget))
            l->setText(valid_text(k.widget, i));
        else if (auto *t = qobject_cast<QTimeEdit *>(widget))
            t->setTime(QTime(i % 24, (i * 7) % 60));
    }
    Ui_MainVEK *ui = w.form();
    // Done after the loop, which has just flipped these boxes along with the others. While one is
    // checked, a save skips the credential it guards, and the round trip would lose that value.
    for (QCheckBox *keep : {ui->checkBox_service_mode_password, ui->checkBox_sim1, ui->checkBox_sim2,
                            ui->checkBox_no_change_sms_password})
        keep->setChecked(false);
    // One file key stands for both boxes, and a load applies it to both. They have to agree here,
    // or the second box would come back different from what was saved.
    ui->checkBox_ADC_enable_gpio1->setChecked(true);
    ui->checkBox_ADC_enable_gpio2->setChecked(true);
    for (QRadioButton *radio : {ui->radioButton_gprs_pas_fix, ui->radioButton_after_start_message, ui->radioButton_sim2_main,
                                ui->radioButton_current, ui->radioButton_wake_up_period})
        radio->setChecked(true);
    ui->lineEdit_gprs_password->setText(QStringLiteral("Fixed2pass"));
    // An hour field carries its value in the hour and a minute field in the minute. The loop gave
    // both parts a value, so these two are set again with the unused part at zero, ready for the
    // exact checks after the load.
    ui->timeEdit_hh_wake_up1_server3->setTime(QTime(18, 0));
    ui->timeEdit_mm_wake_up1_server3->setTime(QTime(0, 45));
    // Entry 0 is the choice without an operator, and the lines of opr.ini follow in their order.
    // The numbers therefore depend on kOperators.
    ui->comboBox_operator_sim1->setCurrentIndex(2); // MTS
    ui->comboBox_operator_sim2->setCurrentIndex(1); // Beeline
    // Gives each row a different 14-bit mask: row 0 gets 5, which is groups 1 and 3, and row 6
    // gets 16391 cut down to 7, which is groups 1 to 3.
    for (int r = 0; r < 14; ++r)
        w.set_group_row(r, (r * 2731 + 5) & 0x3fff);
    // Has to come last. The values above were set without regard to each other, and the rules may
    // adjust some of them; a state taken before this call could differ from the one that is saved.
    w.apply_form_rules();
}

// Everything of the form that a settings file carries, by key.
QMap<QString, QVariant> file_values(MainVEK &w)
{
    QMap<QString, QVariant> v;
    for (const Key &k : settingsfile::load_order()) {
        // An RS-485 model has no line signals; its file holds none.
        if (k.when == settingsfile::When::Rs232Only && !w.model_rs232)
            continue;
        QWidget *widget = w.settings_widget(k.widget);
        switch (k.kind) {
        case Kind::ByClass:
        case Kind::GprsPassword:
            v.insert(k.key, settingsfile::encode(widget));
            break;
        // Two widgets share this key. The second is recorded under its own widget name, so that a
        // load which forgets it shows up as a difference.
        case Kind::AdcEnable:
            v.insert(k.key, settingsfile::encode(widget));
            v.insert(k.load_first, settingsfile::encode(w.settings_widget(k.load_first)));
            break;
        // The file holds three texts for a profile, and a load turns them back into a choice in
        // the list. Comparing the operator's name covers that whole path.
        case Kind::SimProfile:
            v.insert(k.widget, qobject_cast<QComboBox *>(widget)->currentText());
            break;
        // The number at the start of the entry is compared and not the index, because the position
        // of a function may differ between lists while its number identifies it.
        case Kind::FunctionCombo: {
            QString prefix;
            int number = 0;
            settingsfile::parse_function_prefix(qobject_cast<QComboBox *>(widget)->currentText(), prefix, number);
            v.insert(k.key, number);
            break;
        }
        case Kind::GroupRow:
            v.insert(k.key, w.group_row_mask(k.row));
            break;
        // A load doesn't bring these back, so a comparison of saved and loaded forms would fail on
        // them without cause. The counter is checked separately in the round-trip test.
        case Kind::NotRead:
        case Kind::CounterZero:
            break;
        }
    }
    return v;
}

// The form state of the files in data/ that the previous version of the
// program wrote (12.01.0305 before its own INI reader): the settings file,
// the same file saved over with changes, and lang.ini and file.ini. Kept as it
// was, so that this version's files can be compared with them byte for byte.
void fixture_state(MainVEK &w)
{
    Ui_MainVEK *ui = w.form();
    ui->lineEdit_hardware_name->setText(QStringLiteral("2.01"));
    ui->lineEdit_software_name->setText(QStringLiteral("S1"));
    ui->lineEdit_IMEI->setText(QStringLiteral("356000000000001"));
    ui->timeEdit_hh_current_main->setTime(QTime(9, 30));
    ui->timeEdit_mm_current_main->setTime(QTime(9, 30));
    ui->dateEdit_current_main->setDate(QDate(2026, 12, 18));
    ui->checkBox_service_mode_password->setChecked(false);
    ui->lineEdit_service_mode_password->setText(QStringLiteral("ab12"));
    ui->checkBox_sim1->setChecked(false);
    ui->lineEdit_pin_code_sim1->setText(QStringLiteral("1234"));
    ui->checkBox_sim2->setChecked(false);
    ui->lineEdit_pin_code_sim2->setText(QStringLiteral("no pin"));
    // These entries exist because init() writes opr.ini with two operators: entry 2 is MTS and
    // entry 1 is Beeline. Their texts go into the saved file, so changing kOperators changes the
    // bytes that are compared with data/.
    ui->comboBox_operator_sim1->setCurrentIndex(2);
    ui->comboBox_operator_sim2->setCurrentIndex(1);
    ui->checkBox_roaming_sim2->setChecked(true);
    ui->lineEdit_ip_server1->setText(QStringLiteral("10.1.2.3"));
    ui->spinBox_port_server1->setValue(5021);
    ui->checkBox_server3_enabled->setChecked(true);
    ui->lineEdit_ip_server3->setText(QStringLiteral("server3.example"));
    ui->spinBox_reconnect->setValue(25);
    ui->checkBox_sim_shedule->setChecked(true);
    ui->timeEdit_hh_sim1->setTime(QTime(7, 0));
    ui->timeEdit_mm_sim1->setTime(QTime(0, 45));
    ui->timeEdit_hh_sim2->setTime(QTime(23, 0));
    ui->timeEdit_mm_sim2->setTime(QTime(0, 59));
    ui->checkBox_daily_timer->setChecked(true);
    ui->timeEdit_hh_daily_timer->setTime(QTime(12, 0));
    ui->timeEdit_mm_daily_timer->setTime(QTime(0, 30));
    ui->timeEdit_hh_wake_up3_server2->setTime(QTime(18, 0));
    ui->comboBox_baud_rate->setCurrentIndex(3);
    ui->comboBox_setting_for_input_gpio1->setCurrentIndex(2);
    ui->comboBox_setting_for_output_gpio2->setCurrentIndex(1);
    ui->spinBox_pulse_sec_gpio1->setValue(7);
    // The names go through the characters that an INI writer must quote or escape: a comma, a
    // leading at sign, quotes with a backslash, semicolon and equals sign, blanks at both ends,
    // and letters outside Latin-1 next to a percent sign.
    ui->lineEdit_phone_name_1->setText(QString::fromUtf8("Офис, склад"));
    ui->lineEdit_phone_name_2->setText(QStringLiteral("@home"));
    ui->lineEdit_phone_name_3->setText(QStringLiteral("a \"b\" \\ c;d=e"));
    ui->lineEdit_phone_name_4->setText(QStringLiteral(" spaced "));
    ui->lineEdit_phone_name_5->setText(QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 %41 #"));
    ui->lineEdit_text_sms_gpio1->setText(QString::fromUtf8("Тревога"));
    ui->lineEdit_phone_nb->setText(QStringLiteral("+79001234567"));
    w.set_group_row(0, 0x2a5);
    w.set_group_row(13, 0x3fff);
    w.apply_form_rules();
}

// What changes before the second save, over the first file: the PIN of SIM 1
// goes under "Do not change", so the file keeps the PIN of the first save.
void fixture_changes(MainVEK &w)
{
    Ui_MainVEK *ui = w.form();
    ui->checkBox_sim1->setChecked(true);
    ui->lineEdit_pin_code_sim1->setText(QStringLiteral("5678"));
    ui->lineEdit_phone_name_1->setText(QStringLiteral("Office"));
    ui->timeEdit_hh_sim1->setTime(QTime(8, 0));
}

// lang.ini and file.ini as the program stores them.
void fixture_preferences(MainVEK &w)
{
    w.form()->comboBox_language->setCurrentIndex(1);
    w.save_language();
    // Each call stores one path and keeps the others, so file.ini holds all three after the last
    // call. The values bring in Cyrillic letters, a comma and an at sign within the path.
    w.file_ini_paths(QStringLiteral("fileNameSetting"), QString::fromUtf8("C:/cfg/Офис.vek"));
    w.file_ini_paths(QStringLiteral("fileNameLog"), QStringLiteral("C:/log/x, y.log"));
    w.file_ini_paths(QStringLiteral("fileNameProg"), QStringLiteral("/fw/@fw.bin"));
}

// A file that can't be opened reads as empty, so two missing files would compare as equal. The
// test of the earlier files guards against this by first looking for a known line.
QByteArray read_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys whose values differ, with both values.
QStringList differences(const QMap<QString, QVariant> &expected, const QMap<QString, QVariant> &actual)
{
    // Goes through the keys of the expected map; a key that exists in the actual map alone is not
    // reported. A difference reads like "spinBox_reconnect: 25 -> 10", and a key missing from the
    // actual map leaves the part after the arrow empty.
    QStringList out;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QVariant other = actual.value(it.key());
        if (other != it.value())
            out << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value().toString(), other.toString());
    }
    return out;
}

} // namespace

// Fails with the list of keys whose values differ.
#define QVERIFY2_SAME(expected, actual)                                                \
    do {                                                                               \
        const QStringList diff = differences(expected, actual);                        \
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QStringLiteral("; "))));         \
    } while (false)

// Most tests use a pair of windows: one writes a file, and a second one, built afterwards with its
// own defaults, loads it. That way a value that comes back must have passed through the file.
class TestSettingsFile : public QObject
{
    Q_OBJECT

    QScopedPointer<ModalDriver> modal;

    // The question a load asks for a SIM profile that no operator has.
    void decline_new_operator(int times)
    {
        // Must be called before the load, because the load doesn't return while its question is
        // open. The number has to match the profiles without an operator: 2 for a file that has no
        // profile keys.
        for (int i = 0; i < times; ++i)
            modal->click(QStringLiteral("pushButton_choice_cancel"));
    }

    int questions_seen() const
    {
        // seen() covers the whole test and not one load, so the count adds up over several
        // windows. In the profile test it is 1 after the first load and 3 after two more
        // questions.
        int n = 0;
        for (const ModalSnapshot &shot : modal->seen())
            n += shot.text(QStringLiteral("label_choice")) == QLatin1String("Want to add new operator?");
        return n;
    }

private slots:
    // Every modal dialog of a test goes through `modal`: the test queues the
    // answers it expects, and a dialog nobody expected is an error that is
    // dismissed at once instead of blocking the test.
    void init()
    {
        // Clears whatever an earlier test saved, since several tests check that file.ini or a
        // settings file was not created. opr.ini is removed as well, so it has to be written after
        // this loop.
        for (const QString &f : QDir::current().entryList(QDir::Files))
            QFile::remove(f);
        write_text(work_path(QStringLiteral("opr.ini")), kOperators);
        g_dialog_start.clear();
        g_dialog_answer.clear();
        g_dialog_calls = 0;
        modal.reset(new ModalDriver);
        modal->setUnexpectedGraceMs(100);
    }

    void cleanup()
    {
        finish_modal_driver(modal);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asText");
        QTest::newRow("missing") << QVariant() << false << 0 << QString();
        QTest::newRow("empty") << QVariant(QString()) << false << 0 << QString();
        // A check box is off for a missing or empty value, for "0" and for "False". Other texts
        // turn it on, even "yes" or "-3".
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << false << 0 << QStringLiteral("0");
        QTest::newRow("False") << QVariant(QStringLiteral("False")) << false << 0 << QStringLiteral("False");
        QTest::newRow("true") << QVariant(QStringLiteral("true")) << true << 0 << QStringLiteral("true");
        QTest::newRow("letters") << QVariant(QStringLiteral("yes")) << true << 0 << QStringLiteral("yes");
        QTest::newRow("number") << QVariant(QStringLiteral("8197")) << true << 8197 << QStringLiteral("8197");
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << true << -3 << QStringLiteral("-3");
        // The whole text has to be a number: 12x gives 0 and not 12. A number too large for an int
        // gives 0 too, rather than a wrapped value.
        QTest::newRow("trailing junk") << QVariant(QStringLiteral("12x")) << true << 0 << QStringLiteral("12x");
        QTest::newRow("too big") << QVariant(QStringLiteral("99999999999")) << true << 0 << QStringLiteral("99999999999");
        // QSettings splits an unquoted value at its commas, so a hand-written a,b arrives as a
        // list of two texts. to_text() joins them again and the user's text survives.
        QTest::newRow("unquoted list") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}) << true << 0
                                       << QStringLiteral("a,b");
    }

    void conversions()
    {
        QFETCH(QVariant, stored);
        QTEST(settingsfile::to_bool(stored), "asBool");
        QTEST(settingsfile::to_int(stored), "asInt");
        QTEST(settingsfile::to_text(stored), "asText");
    }

    void group_masks()
    {
        QVector<bool> row(14, false);
        // Group n sits in bit n - 1, so groups 1, 3 and 14 make 1 + 4 + 8192 = 8197.
        row[0] = row[2] = row[13] = true; // groups 1, 3 and 14
        QCOMPARE(settingsfile::group_mask(row), 8197);
        QCOMPARE(settingsfile::group_bits(8197), row);
        QCOMPARE(settingsfile::group_mask(QVector<bool>(14, true)), 16383);
        QCOMPARE(settingsfile::group_mask(QVector<bool>(14, false)), 0);
        QCOMPARE(settingsfile::group_bits(16384), QVector<bool>(14, false)); // bit 14 is no group
        // All bits of -1 are set, and the 14 lowest give 14 groups. The bits above them are
        // ignored, just as 16384 alone gives no group.
        QCOMPARE(settingsfile::group_bits(-1), QVector<bool>(14, true));
        for (int mask : {1, 2, 4097, 12345, 16383})
            QCOMPARE(settingsfile::group_mask(settingsfile::group_bits(mask)), mask);
    }

    void function_prefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << QString() << QString("0: ") << 0;
        QTest::newRow("3") << QString("3: present SIM") << QString("3: ") << 3;
        QTest::newRow("12") << QString("12: something") << QString("12: ") << 12;
        QTest::newRow("five digits") << QString("12345: x") << QString("12345: ") << 12345;
        // Up to five leading digits count as a function number. A sixth makes the text fall back
        // to function 0, the same result as for an empty text.
        QTest::newRow("six digits") << QString("123456: x") << QString("0: ") << 0;
        // No digits come before the letter, so the prefix is the bare colon and blank, with number
        // 0. This differs from the fallback above, whose prefix does contain the 0.
        QTest::newRow("letter first") << QString("count") << QString(": ") << 0;
        QTest::newRow("prefix only") << QString("10: ") << QString("10: ") << 10;
        QTest::newRow("digits to the end") << QString("7") << QString("7: ") << 7;
    }

    void function_prefix()
    {
        QFETCH(QString, text);
        // Both outputs start with values that no row expects, so a path through the parser that
        // leaves one of them unset fails.
        QString prefix = QStringLiteral("junk");
        int number = -1;
        MainVEK w;
        w.parse_function_prefix(text, prefix, number);
        QTEST(prefix, "prefix");
        QTEST(number, "number");
    }

    // The tables against the form: every widget exists with a class the codec
    // handles, and the groups hold the number of keys that the file format has.
    void key_tables_match_the_form()
    {
        MainVEK w;
        auto count = [](const QVector<Key> &keys) {
            int n = 0;
            // Counts the keys in the file and not the table entries: a SIM profile is stored as
            // user, password and APN, and a function choice as an index and a text.
            for (const Key &k : keys)
                n += k.kind == Kind::SimProfile ? 3 : k.kind == Kind::FunctionCombo ? 2 : 1;
            return n;
        };
        QCOMPARE(count(settingsfile::port_gpio_keys()), 106);
        QCOMPARE(count(settingsfile::wait_csd_keys()), 125);
        QCOMPARE(settingsfile::save_order().size(), settingsfile::load_order().size());

        QSet<QString> seen;
        for (const Key &k : settingsfile::load_order()) {
            // Two entries with the same key would share one line of the file, and the one saved
            // later would overwrite the other without any error.
            QVERIFY2(!seen.contains(k.key), qPrintable(k.key));
            seen.insert(k.key);
            if (k.kind == Kind::GroupRow)
                continue;
            QWidget *widget = w.settings_widget(k.widget);
            QVERIFY2(widget, qPrintable(k.widget));
            // encode() goes by the widget's class and gives an invalid value for a class it
            // doesn't handle, so a table entry that names such a widget is caught here and not
            // during a save.
            QVERIFY2(settingsfile::encode(widget).isValid(), qPrintable(k.widget));
            if (!k.load_first.isEmpty())
                QVERIFY2(w.settings_widget(k.load_first), qPrintable(k.load_first));
        }
    }

    // A valid, rule-consistent form saved through the save button and loaded
    // into another window comes back setting for setting.
    void save_then_load_restores_every_widget_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("workMode");
        QTest::newRow("VEK2-232 client") << QString("VEK2-232") << 0;
        QTest::newRow("VEK2-232 server") << QString("VEK2-232") << 1;
        QTest::newRow("VEK3-485 CSD only") << QString("VEK3-485") << 2;
    }

    void save_then_load_restores_every_widget()
    {
        QFETCH(QString, model);
        QFETCH(int, workMode);
        const QString path = work_path(QStringLiteral("round.vek"));
        Window a;
        // The model comes first, then the defaults, then the test values. Applying the defaults
        // later would overwrite what fill_valid() sets.
        a.w.select_device_model(model);
        a.w.update_model_flags();
        a.w.apply_default_settings();
        fill_valid(a.w);
        // fill_valid() has moved the work mode box to an entry of its own and applied the rules
        // for it. The row's mode is set afterwards, so the rules have to run once more before the
        // state is recorded.
        a.get<QComboBox>("comboBox_work_mode")->setCurrentIndex(workMode);
        a.w.apply_form_rules();
        // The counter is written to the file but loads as 0, and file_values() leaves it out. It
        // gets a value other than 0 here so that both halves can be checked below.
        a.get<QSpinBox>("spinBox_counter_value")->setValue(77);
        const QMap<QString, QVariant> filled = file_values(a.w);
        // The rules leave a consistent form as it is.
        a.w.apply_form_rules();
        QVERIFY2_SAME(filled, file_values(a.w));

        // Set before the click, because the click runs validation, file dialog and save in one go
        // and returns when they are done.
        g_dialog_answer = path;
        a.w.settings_changed = true;
        a.w.form()->pushButton_save_to_file->click(); // validates first: any complaint fails the test
        QVERIFY(QFile::exists(path));
        QVERIFY2_SAME(filled, file_values(a.w));
        QCOMPARE(a.w.settings_changed, false);
        QVERIFY(!a.w.progress_bar->isVisible());
        QCOMPARE(a.w.form()->lineEdit_name_set_file->text(), QStringLiteral("round.vek"));
        {
            QSettings raw(path, QSettings::IniFormat);
            QCOMPARE(raw.value("control_version").toString(), QStringLiteral("12.01.0305"));
            QCOMPARE(raw.value("comboBox_device_name").toString(), model);
            // The blank at the end belongs to the key. Without it the lookup would find nothing
            // and give 0.
            QCOMPARE(raw.value("spinBox_counter_value ").toInt(), 77);
            QCOMPARE(raw.value("apn_sim1").toString(), QStringLiteral("internet.mts.ru"));
            QCOMPARE(raw.value("user_sim2").toString(), QStringLiteral("beeline"));
            // The keys sit in the general section. A slash in a key would make QSettings put it
            // into a group, and that would change the format.
            QVERIFY(raw.childGroups().isEmpty());
            QSettings ini(work_path("file.ini"), QSettings::IniFormat);
            QCOMPARE(ini.value("fileNameSetting").toString(), path);
        }

        Window b;
        b.w.open_settings_from(path);
        QCOMPARE(modal->seen().size(), 0); // both profiles are in the operator list
        QCOMPARE(b.w.settings_changed, false);
        QCOMPARE(b.w.file_name_setting, path);
        const QMap<QString, QVariant> loaded = file_values(b.w);
        QVERIFY2_SAME(filled, loaded);
        QCOMPARE(b.w.form()->comboBox_device_name->currentText(), model);
        QCOMPARE(b.w.sim1_operator, QStringLiteral("MTS"));
        QCOMPARE(b.w.sim2_operator, QStringLiteral("Beeline"));
        QCOMPARE(b.w.form()->comboBox_operator_sim1->toolTip(),
                 QStringLiteral("Operator: MTS\r\nUser: mts\r\nPassword: mts\r\nAPN: internet.mts.ru"));

        // Guards the test itself: if fewer than about 250 settings differed from a new window, the
        // comparison above would mostly compare defaults with defaults and pass even if the load
        // did nothing.
        Window fresh;
        const QStringList moved = differences(file_values(fresh.w), loaded);
        QVERIFY2(moved.size() > 250, qPrintable(QString::number(moved.size())));
        for (const char *radio : {"radioButton_gprs_pas_fix", "radioButton_after_start_message", "radioButton_sim2_main",
                                  "radioButton_current", "radioButton_wake_up_period"})
            QVERIFY2(b.get<QRadioButton>(radio)->isChecked(), radio);
        QCOMPARE(b.get<QTimeEdit>("timeEdit_hh_wake_up1_server3")->time().hour(), 18);
        QCOMPARE(b.get<QTimeEdit>("timeEdit_mm_wake_up1_server3")->time().minute(), 45);
        // Loaded from server 1, whatever the file holds under the monitoring keys.
        QCOMPARE(b.get<QLineEdit>("lineEdit_ip_server1_monitoring")->text(), b.get<QLineEdit>("lineEdit_ip_server1")->text());
        QCOMPARE(b.get<QSpinBox>("spinBox_port_server1_monitoring")->value(), b.get<QSpinBox>("spinBox_port_server1")->value());
        // The file holds 77, but a load starts the counter at 0.
        QCOMPARE(b.get<QSpinBox>("spinBox_counter_value")->value(), 0);
    }

    // A SIM profile is found in the operator list by its exact texts; one
    // that no operator has leads to the add-operator question, and an added
    // operator becomes that SIM's choice.
    void sim_profiles_are_looked_up_in_the_operator_list()
    {
        const QString path = work_path(QStringLiteral("profiles.vek"));
        // The profile of SIM 1 equals the MTS line of opr.ini. That of SIM 2 differs from the
        // Beeline line in the capital letter of its user, which is enough to make it an unknown
        // operator.
        write_text(path, "[General]\n"
                         "apn_sim1=internet.mts.ru\npassword_sim1=mts\nuser_sim1=mts\n"
                         "apn_sim2=internet.beeline.ru\npassword_sim2=beeline\nuser_sim2=Beeline\n");
        Window a;
        QString shown;
        modal->click(QStringLiteral("pushButton_choice_OK"))
            .then([&shown](QWidget *dialog) {
                // This runs while the add dialog is open. The texts are read before the name is
                // typed in, so they show what the load itself filled in from the file.
                auto field = [dialog](const char *name) { return dialog->findChild<QLineEdit *>(name); };
                shown = QStringList{field("lineEdit_operator_add")->text(), field("lineEdit_user_add")->text(),
                                    field("lineEdit_password_add")->text(), field("lineEdit_apn_add")->text()}
                            .join(QLatin1Char('|'));
                field("lineEdit_operator_add")->setText(QStringLiteral("Beeline 2"));
                // Pressed after this turn, so that the driver answers the message that follows.
                QTimer::singleShot(0, dialog->findChild<QPushButton *>("pushButton_add_operator_add"), &QPushButton::click);
            })
            .click(QStringLiteral("pushButton_ok_OK"));
        a.w.open_settings_from(path);

        // SIM1 matched MTS; SIM2's user differs in case only, and was added.
        QCOMPARE(questions_seen(), 1);
        // The dialogs come in a fixed order: the question, the form for the new operator and the
        // message that confirms it. The form is therefore at index 1.
        QCOMPARE(modal->seen().at(1).objectName, QStringLiteral("add_operator_class"));
        // Starts with a separator because the operator's name is still empty: a settings file
        // holds user, password and APN but no name.
        QCOMPARE(shown, QStringLiteral("|Beeline|beeline|internet.beeline.ru"));
        QFile opr(work_path(QStringLiteral("opr.ini")));
        QVERIFY(opr.open(QIODevice::ReadOnly));
        QVERIFY(opr.readAll().endsWith("operator:Beeline 2;user:Beeline;password:beeline;apn:internet.beeline.ru;\r\n"));
        Ui_MainVEK *ui = a.w.form();
        QCOMPARE(ui->comboBox_operator_sim1->currentText(), QStringLiteral("MTS"));
        QCOMPARE(a.w.sim1_operator, QStringLiteral("MTS"));
        // The new operator is appended to opr.ini and to the list, so it follows the choice
        // without an operator, Beeline and MTS as entry 3.
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), 3);
        QCOMPARE(ui->comboBox_operator_sim2->currentText(), QStringLiteral("Beeline 2"));
        QVERIFY(ui->comboBox_operator_sim2->toolTip().startsWith(QStringLiteral("Operator: Beeline 2\r\nUser: Beeline\r\n")));

        // The same file again: now both profiles are operators, nothing is asked.
        Window b;
        b.w.open_settings_from(path);
        // Still the three dialogs of the first window, so this load opened none. The second window
        // found the added operator by reading opr.ini again.
        QCOMPARE(modal->seen().size(), 3);
        QCOMPARE(b.w.form()->comboBox_operator_sim2->currentText(), QStringLiteral("Beeline 2"));

        // Without an operator list every profile is asked about, and declining
        // leaves the boxes on "Without operator".
        QFile::remove(work_path(QStringLiteral("opr.ini")));
        Window c;
        // With opr.ini gone, neither profile can match, so both SIMs lead to a question: 1 from
        // the first load plus 2 makes the 3 that are expected.
        decline_new_operator(2);
        c.w.open_settings_from(path);
        QCOMPARE(questions_seen(), 3);
        QCOMPARE(c.w.form()->comboBox_operator_sim1->currentIndex(), 0);
        QVERIFY(c.w.form()->comboBox_operator_sim1->toolTip().startsWith(
            QStringLiteral("Operator: Without operator\r\n")));
        // Both flags have to be down again when a load ends, even if the user declined, so that
        // the next load starts from the same state.
        QVERIFY(!c.w.add_operator->asked_sim1 && !c.w.add_operator->asked_sim2);
    }

    void function_combo_keeps_the_function_number()
    {
        const QString path = work_path(QStringLiteral("gpio.vek"));
        Window a;
        // The lists are replaced so that index and function number differ: entry 2 is function 10.
        // With equal numbers a load that confuses the two would pass unnoticed.
        QComboBox *in = a.get<QComboBox>("comboBox_setting_for_input_gpio1");
        QComboBox *out = a.get<QComboBox>("comboBox_setting_for_output_gpio3");
        in->clear();
        in->addItems({"0: not function for input", "1: select the main SIM", "10: input event and send SMS"});
        in->setCurrentIndex(2);
        out->clear();
        out->addItems({"0: not function for output", "1: net state"});
        out->setCurrentIndex(0);
        a.w.save_settings_to(path);
        {
            QSettings raw(path, QSettings::IniFormat);
            // The index goes under the plain key and the prefix with the function number under the
            // key that ends in _text.
            QCOMPARE(raw.value("comboBox_setting_for_input_gpio1").toInt(), 2);
            QCOMPARE(raw.value("comboBox_setting_for_input_gpio1_text").toString(), QStringLiteral("10: "));
            QCOMPARE(raw.value("comboBox_setting_for_output_gpio3_text").toString(), QStringLiteral("0: "));
        }
        Window b;
        b.w.open_settings_from(path);
        in = b.get<QComboBox>("comboBox_setting_for_input_gpio1");
        // The second window has its own list of functions. What has to come back is function 10,
        // wherever it stands in that list; the saved index 2 isn't enough to find it.
        QVERIFY2(in->currentText().startsWith(QLatin1String("10: ")), qPrintable(in->currentText()));
        out = b.get<QComboBox>("comboBox_setting_for_output_gpio3");
        QVERIFY(out->currentIndex() <= 0 || out->currentText().startsWith(QLatin1String("0: ")));
    }

    void phone_group_matrix_rows()
    {
        const QString path = work_path(QStringLiteral("groups.vek"));
        Window a;
        // Clears the default groups first, so that the 0 expected for row 0 comes from the form
        // and not from a row that was skipped.
        for (int r = 0; r < 14; ++r)
            a.w.set_group_row(r, 0);
        a.w.set_group_row(3, 8197); // line 4 in groups 1, 3 and 14
        a.w.set_group_row(13, 16383);
        a.w.save_settings_to(path);
        {
            QSettings raw(path, QSettings::IniFormat);
            QCOMPARE(raw.value("buf_check_group3").toInt(), 8197);
            QCOMPARE(raw.value("buf_check_group13").toInt(), 16383);
            QCOMPARE(raw.value("buf_check_group0").toInt(), 0);
        }
        Window b; // holds the default groups
        b.w.open_settings_from(path);
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 14; ++c)
                QCOMPARE(b.w.group_check[r][c]->isChecked(), a.w.group_check[r][c]->isChecked());

        // The temporary QSettings is destroyed at the end of this statement and writes the file
        // then, in time for the load below. 16384 is bit 14, just past the last group, so the row
        // that was fully checked before must end up empty.
        QSettings(path, QSettings::IniFormat).setValue("buf_check_group13", 16384);
        b.w.open_settings_from(path);
        for (QCheckBox *box : b.w.group_check[13])
            QVERIFY(!box->isChecked());
    }

    // Guarded credentials: a save skips them while "Do not change" is chosen,
    // so an existing file keeps the earlier value and a new one holds none.
    void do_not_change_keeps_the_earlier_value()
    {
        const QString path = work_path(QStringLiteral("pin.vek"));
        Window a;
        a.get<QCheckBox>("checkBox_sim1")->setChecked(false);
        a.get<QLineEdit>("lineEdit_pin_code_sim1")->setText("1234");
        a.w.save_settings_to(path);
        a.get<QCheckBox>("checkBox_sim1")->setChecked(true);
        a.get<QLineEdit>("lineEdit_pin_code_sim1")->setText("5678");
        a.w.save_settings_to(path);
        // The file still has 1234 because the second save went over the existing file and skipped
        // the guarded field. Writing the file from scratch would have lost the PIN.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("lineEdit_pin_code_sim1").toString(), QStringLiteral("1234"));

        const QString fresh = work_path(QStringLiteral("fresh.vek"));
        a.w.save_settings_to(fresh);
        QVERIFY(!QSettings(fresh, QSettings::IniFormat).contains("lineEdit_pin_code_sim1"));
        Window b;
        // A text other than the expected one is put in first. A missing key empties the field, so
        // a PIN typed for another device doesn't stay behind after a load.
        b.get<QLineEdit>("lineEdit_pin_code_sim1")->setText("9999");
        b.w.open_settings_from(fresh);
        QVERIFY(b.get<QCheckBox>("checkBox_sim1")->isChecked());
        QCOMPARE(b.get<QLineEdit>("lineEdit_pin_code_sim1")->text(), QString());
    }

    void rs485_model_writes_no_line_signals()
    {
        const QString path = work_path(QStringLiteral("485.vek"));
        Window a;
        a.w.select_device_model(QStringLiteral("VEK3-485"));
        a.w.update_model_flags();
        a.w.model_rs232 = false;
        // Checked on purpose: if the save did not skip the line signals for this model, the key
        // would be in the file.
        a.get<QCheckBox>("checkBox_dcd")->setChecked(true);
        a.get<QCheckBox>("checkBox_ADC_enable_gpio1")->setChecked(true);
        a.get<QCheckBox>("checkBox_ADC_enable_gpio2")->setChecked(false);
        a.w.save_settings_to(path);
        QSettings raw(path, QSettings::IniFormat);
        for (const char *key : {"checkBox_dcd", "checkBox_dsr", "checkBox_cts", "checkBox_ring"})
            QVERIFY2(!raw.contains(key), key);
        // The first ADC box is on and the second one off, and the single key takes the state of
        // the first. Loading applies it to both, so the second box is on in the other window.
        QCOMPARE(raw.value("checkBox_ADC_enable").toBool(), true);
        QCOMPARE(raw.value("comboBox_device_name").toString(), QStringLiteral("VEK3-485"));

        Window b;
        // The file has no key for this box, and a missing key means unchecked. The load must
        // therefore clear it and not leave it as it was.
        b.get<QCheckBox>("checkBox_dcd")->setChecked(true);
        b.w.open_settings_from(path);
        QVERIFY(!b.get<QCheckBox>("checkBox_dcd")->isChecked());
        QVERIFY(b.get<QCheckBox>("checkBox_ADC_enable_gpio2")->isChecked());
        QCOMPARE(b.w.form()->comboBox_device_name->currentText(), QStringLiteral("VEK3-485"));
    }

    // A file without any key that loading applies: boxes unchecked, combos on
    // their first item, spin boxes at their minimum, texts empty; time edits and
    // radio groups keep the defaults; the two intervals take 10 and 30.
    void missing_keys()
    {
        const QString path = work_path(QStringLiteral("empty.vek"));
        write_text(path, "[General]\ncontrol_version=12.01.0305\n");
        Window a;
        a.get<QCheckBox>("checkBox_roaming_sim1")->setChecked(true);
        a.get<QComboBox>("comboBox_baud_rate")->setCurrentIndex(4);
        a.get<QComboBox>("comboBox_phone_gpoup_ring_server1")->setCurrentIndex(5);
        a.get<QSpinBox>("spinBox_pulse_sec_gpio1")->setValue(9);
        a.get<QLineEdit>("lineEdit_code_word")->setText("word");
        a.get<QLineEdit>("lineEdit_phone_nb")->setText("+1");
        a.get<QLineEdit>("lineEdit_phone_nb_ring")->setText("+2");
        a.get<QLineEdit>("lineEdit_phone_nb_4")->setText("+3");
        a.get<QRadioButton>("radioButton_current")->setChecked(true);
        a.get<QTimeEdit>("timeEdit_mm_wake_up1_server2")->setTime(QTime(3, 33));
        a.w.select_device_model(QStringLiteral("VEK3-232"));
        // What the defaults leave (each load applies them before the keys).
        a.w.apply_default_settings();
        // Recorded after the defaults are applied, because a load does the same before it reads
        // the keys. These widgets have no value for a missing key and are expected to stay at
        // exactly this state.
        const bool current = a.get<QRadioButton>("radioButton_current")->isChecked();
        const QTime minute = a.get<QTimeEdit>("timeEdit_mm_wake_up1_server2")->time();
        const QTime daily = a.get<QTimeEdit>("timeEdit_hh_daily_timer")->time();

        // No profile keys: neither SIM's empty profile is an operator, so the
        // load offers to add each.
        decline_new_operator(2);
        a.w.open_settings_from(path);
        QCOMPARE(questions_seen(), 2);
        QCOMPARE(a.w.form()->comboBox_operator_sim1->currentIndex(), 0);
        QCOMPARE(a.w.form()->comboBox_operator_sim2->currentIndex(), 0);
        QVERIFY(!a.get<QCheckBox>("checkBox_roaming_sim1")->isChecked());
        QCOMPARE(a.get<QComboBox>("comboBox_baud_rate")->currentIndex(), 0);
        QCOMPARE(a.get<QComboBox>("comboBox_phone_gpoup_ring_server1")->currentIndex(), 0);
        QCOMPARE(a.get<QSpinBox>("spinBox_pulse_sec_gpio1")->value(), 1);
        // A missing interval loads as 10 here and as 30 in the next line, but a spin box raises a
        // value below its minimum, so the larger of the two is expected.
        QCOMPARE(a.get<QSpinBox>("spinBox_reconnect")->value(), qMax(10, a.get<QSpinBox>("spinBox_reconnect")->minimum()));
        QCOMPARE(a.get<QSpinBox>("spinBox_error_connect")->value(), qMax(30, a.get<QSpinBox>("spinBox_error_connect")->minimum()));
        QCOMPARE(a.get<QLineEdit>("lineEdit_code_word")->text(), QString());
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb")->text(), QString());
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_ring")->text(), QString());
        // The numbered phone fields show a plus sign when their key is missing, while the first
        // phone field and the ring field end up empty.
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_4")->text(), QStringLiteral("+"));
        QCOMPARE(a.get<QRadioButton>("radioButton_current")->isChecked(), current);
        QCOMPARE(a.get<QRadioButton>("radioButton_voltage")->isChecked(), !current);
        QCOMPARE(a.get<QTimeEdit>("timeEdit_mm_wake_up1_server2")->time(), minute);
        QCOMPARE(a.get<QTimeEdit>("timeEdit_hh_daily_timer")->time(), daily);
        // No model in the file and no device: the first model.
        QCOMPARE(a.w.form()->comboBox_device_name->currentText(), QStringLiteral("VEK2-232"));
    }

    // A hand-written file with values that do not fit: nothing crashes and
    // every widget ends in a state the user could have chosen.
    void bad_values()
    {
        const QString path = work_path(QStringLiteral("bad.vek"));
        write_text(path,
                   "[General]\n"
                   "comboBox_baud_rate=13\n"
                   "comboBox_work_mode=-1\n"
                   "comboBox_data_bits=abc\n"
                   "comboBox_time1_server1=39\n"
                   "spinBox_pulse_sec_gpio1=300\n"
                   "spinBox_count_gpio2=5\n"
                   "spinBox_interval_sleep_data=-4\n"
                   "spinBox_mm_wake_up_period=75\n"
                   "spinBox_timeout_modbus=12x\n"
                   "checkBox_roaming_sim1=False\n"
                   "checkBox_roaming_sim2=yes\n"
                   "checkBox_code_word=0\n"
                   "checkBox_csd_all_nb=TRUE\n"
                   "lineEdit_sms_password=abcdefgh\n"
                   "lineEdit_code_word=" + QByteArray(200, 'w') + "\n"
                   "lineEdit_phone_nb_ring=no nb\n"
                   "lineEdit_phone_nb_csd1=No nb\n"
                   "lineEdit_phone_nb_csd2=\"no nb \"\n"
                   "lineEdit_phone_nb_3=\n"
                   "lineEdit_phone_nb_5=no nb\n"
                   "lineEdit_servers_message=a,b\n"
                   "timeEdit_hh_wake_up1_server3=garbage\n"
                   "timeEdit_mm_daily_timer=25:99\n"
                   "radioButton_wake_up_at_timer=true\n"
                   "radioButton_wake_up_period=true\n"
                   "radioButton_voltage=false\n"
                   "radioButton_current=false\n"
                   "comboBox_setting_for_input_gpio1=-3\n"
                   "buf_check_group0=letters\n"
                   "\x01\x02 not an ini line \xff\n");
        Window a;
        a.get<QTimeEdit>("timeEdit_hh_wake_up1_server3")->setTime(QTime(5, 0));
        a.w.apply_default_settings();
        const QTime hour = a.get<QTimeEdit>("timeEdit_hh_wake_up1_server3")->time();
        const QTime daily = a.get<QTimeEdit>("timeEdit_mm_daily_timer")->time();
        // Taken from the defaults because the file sets both buttons of this group to false. A
        // load can't leave the group without a choice, so the earlier one has to stand.
        const bool voltage = a.get<QRadioButton>("radioButton_voltage")->isChecked();

        // A load without profile keys: two questions.
        decline_new_operator(2);
        a.w.open_settings_from(path);
        // An index past the end, a negative one and a text that is no number all lead to the first
        // entry, so no combo box is left without a selection.
        for (const char *combo : {"comboBox_baud_rate", "comboBox_work_mode", "comboBox_data_bits", "comboBox_time1_server1"})
            QCOMPARE(a.get<QComboBox>(combo)->currentIndex(), 0);
        // Spin boxes pull a number into their range: 300 becomes 255, 5 becomes 10, -4 becomes 0
        // and 75 becomes 59. 12x is no number and counts as 0.
        QCOMPARE(a.get<QSpinBox>("spinBox_pulse_sec_gpio1")->value(), 255);
        QCOMPARE(a.get<QSpinBox>("spinBox_count_gpio2")->value(), 10);
        QCOMPARE(a.get<QSpinBox>("spinBox_interval_sleep_data")->value(), 0);
        QCOMPARE(a.get<QSpinBox>("spinBox_mm_wake_up_period")->value(), 59);
        QCOMPARE(a.get<QSpinBox>("spinBox_timeout_modbus")->value(), 0);
        QVERIFY(!a.get<QCheckBox>("checkBox_roaming_sim1")->isChecked());
        QVERIFY(a.get<QCheckBox>("checkBox_roaming_sim2")->isChecked());
        QVERIFY(!a.get<QCheckBox>("checkBox_code_word")->isChecked());
        QVERIFY(a.get<QCheckBox>("checkBox_csd_all_nb")->isChecked());
        // Texts are cut to the length that the field allows: abcdefgh becomes abcd, and 200
        // letters become 128.
        QCOMPARE(a.get<QLineEdit>("lineEdit_sms_password")->text(), QStringLiteral("abcd"));
        QCOMPARE(a.get<QLineEdit>("lineEdit_code_word")->text(), QString(128, QLatin1Char('w')));
        // The exact text "no nb" stands for no number and turns into a plus sign, as an empty
        // value does for the numbered fields. A capital letter or a blank at the end makes it an
        // ordinary text, which is kept.
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_ring")->text(), QStringLiteral("+"));
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_csd1")->text(), QStringLiteral("No nb"));
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_csd2")->text(), QStringLiteral("no nb "));
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_3")->text(), QStringLiteral("+"));
        QCOMPARE(a.get<QLineEdit>("lineEdit_phone_nb_5")->text(), QStringLiteral("+"));
        QCOMPARE(a.get<QLineEdit>("lineEdit_servers_message")->text(), QStringLiteral("a,b"));
        // A time that can't be parsed leaves the default in place. Both a word and 25:99 count as
        // such.
        QCOMPARE(a.get<QTimeEdit>("timeEdit_hh_wake_up1_server3")->time(), hour);
        QCOMPARE(a.get<QTimeEdit>("timeEdit_mm_daily_timer")->time(), daily);
        // The file claims both buttons of this group. One of them can be checked at a time, and
        // the wake-up period is the one that has to remain.
        QVERIFY(a.get<QRadioButton>("radioButton_wake_up_period")->isChecked());
        QVERIFY(!a.get<QRadioButton>("radioButton_wake_up_at_timer")->isChecked());
        QCOMPARE(a.get<QRadioButton>("radioButton_voltage")->isChecked(), voltage);
        QComboBox *function = a.get<QComboBox>("comboBox_setting_for_input_gpio1");
        QVERIFY(function->count() > 0 && function->currentIndex() >= 0);

        // A file that is no INI text at all, and a path that names nothing: each
        // is refused with a warning and loads nothing.
        write_text(work_path("binary.vek"), QByteArray("\0\xff\xfe[[[=\n\0\0", 11));
        modal->click(QStringLiteral("pushButton_warning_close"));
        modal->click(QStringLiteral("pushButton_warning_close"));
        a.w.open_settings_from(work_path("binary.vek"));
        a.w.open_settings_from(work_path("nothing/here.vek"));
        QCOMPARE(a.get<QComboBox>("comboBox_baud_rate")->currentIndex(), 0);
        QCOMPARE(questions_seen(), 2);
        // The two questions of the first load and one warning for each refused file. The count of
        // questions staying at 2 shows that neither file got as far as the SIM profiles.
        QCOMPARE(modal->seen().size(), 4);
    }

    void model_check_with_a_connected_device()
    {
        const QString path = work_path(QStringLiteral("vek3.vek"));
        Window a;
        a.w.select_device_model(QStringLiteral("VEK3-485"));
        a.w.save_settings_to(path);

        Window b;
        // While connected, the model belongs to the device, so a file for another model may bring
        // its settings but must not change the model box. The user gets a warning instead.
        b.w.set_connected(true);
        modal->click(QStringLiteral("pushButton_warning_close"));
        b.w.open_settings_from(path);
        QCOMPARE(modal->seen().size(), 1);
        const QStringList texts = modal->seen().first().texts.values();
        // All texts of the dialog are joined and searched, so the check doesn't depend on which
        // label shows the message.
        QVERIFY2(texts.join('|').contains(QStringLiteral("Loading file for<br>VEK3-485<br>Check the settings!")),
                 qPrintable(texts.join('|')));
        QCOMPARE(b.w.form()->comboBox_device_name->currentText(), QStringLiteral("VEK2-232"));
        b.w.set_connected(false);

        // Same model: no message.
        Window c;
        c.w.select_device_model(QStringLiteral("VEK3-485"));
        c.w.set_connected(true);
        c.w.open_settings_from(path);
        // The count is still 1 from the first window, so loading a file for the same model while
        // connected opened no dialog.
        QCOMPARE(modal->seen().size(), 1);
        c.w.set_connected(false);
    }

    void save_dialog_start_path_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("start");
        // The proposed name is the model, followed by a dash and the software name if there is
        // one. Without a current file it has neither folder nor extension.
        QTest::newRow("first save") << QString() << QString() << QString("VEK2-232");
        QTest::newRow("first save, device known") << QString() << QString("S") << QString("VEK2-232-S");
        // Folder and extension come from the current file and the name is built anew: old.vek in
        // C:/cfg/ becomes C:/cfg/VEK2-232-S.vek.
        QTest::newRow("current file") << QString("C:/cfg/old.vek") << QString("S") << QString("C:/cfg/VEK2-232-S.vek");
        QTest::newRow("current file without folder") << QString("old.vek") << QString() << QString("VEK2-232.vek");
    }

    void save_dialog_start_path()
    {
        QFETCH(QString, current);
        QFETCH(QString, software);
        Window a;
        a.w.file_name_setting = current;
        a.w.form()->lineEdit_software_name->setText(software);
        a.w.form()->lineEdit_name_set_file->setText("shown");
        // The answer is empty after init(), which stands for a cancelled dialog.
        a.w.form()->pushButton_save_to_file->click();  // the dialog is cancelled
        QCOMPARE(g_dialog_calls, 1);
        QTEST(g_dialog_start, "start");
        // Cancelled: nothing changed and nothing was written.
        QCOMPARE(a.w.file_name_setting, current);
        QCOMPARE(a.w.form()->lineEdit_name_set_file->text(), QStringLiteral("shown"));
        QVERIFY(!QFile::exists(work_path("file.ini")));
    }

    // A form that fails validation is not saved: the message names the
    // problem, and neither the file dialog nor any file follows.
    void save_refuses_an_invalid_form()
    {
        Window a;
        a.w.form()->comboBox_work_mode->setCurrentIndex(0);
        // In work mode 0 the form needs an address for server 1, so clearing it is enough to fail
        // the validation.
        a.w.form()->lineEdit_ip_server1->clear();
        g_dialog_answer = work_path(QStringLiteral("invalid.vek"));
        modal->click(QStringLiteral("pushButton_warning_close"));
        a.w.form()->pushButton_save_1->click();
        QCOMPARE(modal->seen().size(), 1);
        QCOMPARE(modal->seen().first().text(QStringLiteral("label_warning")), QStringLiteral("Error enter data!"));
        // The answer names a file that could be written. That the dialog wasn't called, and that
        // the file doesn't exist, shows that validation comes before both.
        QCOMPARE(g_dialog_calls, 0);
        QVERIFY(!QFile::exists(g_dialog_answer));
        QVERIFY(!QFile::exists(g_dialog_answer + QStringLiteral("2")));
        QVERIFY(!QFile::exists(work_path("file.ini")));
        QVERIFY(a.w.file_name_setting.isEmpty());
    }

    void buttons_save_and_open_through_the_dialog()
    {
        const QString path = work_path(QStringLiteral("via dialog.vek"));
        Window a;
        a.get<QLineEdit>("lineEdit_code_word")->setText("opened");
        g_dialog_answer = path;
        a.w.form()->pushButton_save_other->click();
        QVERIFY(QFile::exists(path));
        QCOMPARE(a.w.form()->lineEdit_name_set_file->text(), QStringLiteral("via dialog.vek"));

        Window b;
        // A current file that doesn't exist is enough here, as its path just serves as the
        // dialog's start. After the load the path of the opened file takes its place.
        b.w.file_name_setting = work_path("elsewhere.vek");
        b.w.form()->pushButton_open_1->click();
        QCOMPARE(g_dialog_start, work_path("elsewhere.vek"));
        QCOMPARE(b.get<QLineEdit>("lineEdit_code_word")->text(), QStringLiteral("opened"));
        QCOMPARE(b.w.file_name_setting, path);

        // From here on the dialog counts as cancelled, and opening must then leave both the form
        // and the current path alone.
        g_dialog_answer.clear();
        Window c;
        c.get<QLineEdit>("lineEdit_code_word")->setText("kept");
        c.w.form()->pushButton_open_file->click();
        QCOMPARE(c.get<QLineEdit>("lineEdit_code_word")->text(), QStringLiteral("kept"));
        QVERIFY(c.w.file_name_setting.isEmpty());
    }

    void autoload_at_start_up_data()
    {
        QTest::addColumn<QByteArray>("fileIni"); // empty: no file.ini
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("loads");
        QTest::newRow("no file.ini") << QByteArray() << true << false;
        QTest::newRow("empty key") << QByteArray("[General]\nfileNameSetting=\n") << true << false;
        // @PATH@ is a placeholder: the absolute path is known once the test runs, so the test
        // replaces it before it writes file.ini.
        QTest::newRow("deleted file") << QByteArray("[General]\nfileNameSetting=@PATH@\n") << false << false;
        QTest::newRow("last file") << QByteArray("[General]\nfileNameSetting=@PATH@\n") << true << true;
    }

    void autoload_at_start_up()
    {
        QFETCH(QByteArray, fileIni);
        QFETCH(bool, fileExists);
        QFETCH(bool, loads);
        const QString path = work_path(QStringLiteral("last.vek"));
        if (fileExists)
            write_text(path, "[General]\nlineEdit_code_word=from last\n");
        if (!fileIni.isEmpty())
            write_text(work_path("file.ini"), QByteArray(fileIni).replace("@PATH@", path.toUtf8()));

        Window a;
        a.get<QLineEdit>("lineEdit_code_word")->setText("default");
        // Queued for the row that loads and for no other; in the other rows a question would be
        // unexpected and counts as an error.
        if (loads)
            decline_new_operator(2); // the file holds no SIM profile
        a.w.load_last_settings_file();
        QCOMPARE(questions_seen(), loads ? 2 : 0);
        QCOMPARE(a.get<QLineEdit>("lineEdit_code_word")->text(), loads ? QStringLiteral("from last") : QStringLiteral("default"));
        // The name is shown only for a file that was loaded. For a deleted file it stays empty
        // although the path itself is kept.
        QCOMPARE(a.w.form()->lineEdit_name_set_file->text(), loads ? QStringLiteral("last.vek") : QString());
        // The path is kept even when its file is gone: the dialogs start there.
        QCOMPARE(a.w.file_name_setting, fileIni.contains("@PATH@") ? path : QString());
    }

    // Files of the previous version (data/, written by it from the form state
    // of fixture_state) and of this one: this version writes the same bytes
    // from the same state, also over an existing file; it reads every value
    // of the earlier files as Qt read them; and both files load the same
    // form.
    void files_of_the_previous_version_read_alike()
    {
        const QString data = QFileInfo(QFINDTESTDATA("data/written-before.vek")).absolutePath();
        QVERIFY(!data.isEmpty());
        const QByteArray written_before = read_bytes(data + "/written-before.vek");
        // Proves that the file was found and read. read_bytes() gives an empty array on failure,
        // and the comparisons below would then mislead.
        QVERIFY(written_before.contains("lineEdit_pin_code_sim1=1234"));

        Window a;
        fixture_state(a.w);
        // Taken before the save, so that the load at the end is compared with the form as it was
        // filled and not with something the save may have changed.
        const QMap<QString, QVariant> state = file_values(a.w);
        a.w.save_settings_to(work_path("written.vek"));
        QCOMPARE(read_bytes(work_path("written.vek")), written_before);
        write_text(work_path("over.vek"), written_before);
        // The order counts: the earlier file is in place under the new name before the form
        // changes, because the PIN under "Do not change" has to come from that file and not from
        // the form.
        fixture_changes(a.w);
        a.w.save_settings_to(work_path("over.vek"));
        QCOMPARE(read_bytes(work_path("over.vek")), read_bytes(data + "/saved-over-before.vek"));

        // Every value as Qt read it (Qt reads the program's own files safely);
        // on copies, which Qt's cache never saw.
        for (const char *name : {"written-before.vek", "saved-over-before.vek", "file-before.ini", "lang-before.ini"}) {
            const QByteArray bytes = read_bytes(data + QLatin1Char('/') + QLatin1String(name));
            write_text(work_path(QStringLiteral("qt-") + QLatin1String(name)), bytes);
            QSettings qt(work_path(QStringLiteral("qt-") + QLatin1String(name)), QSettings::IniFormat);
            const inifile::IniFile mine = inifile::IniFile::from_text(bytes);
            QCOMPARE(mine.refused(), QStringList());
            // Compares the order as well as the names of the keys, as both sides are lists.
            QCOMPARE(mine.keys(), qt.allKeys());
            // The type is compared along with the value, because two variants of different types
            // can compare as equal after a conversion, such as a number and its text.
            for (const QString &key : qt.allKeys())
                QVERIFY2(mine.value(key) == qt.value(key) && mine.value(key).userType() == qt.value(key).userType(),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), key)));
        }

        write_text(work_path("before.vek"), written_before);
        Window b;
        b.w.open_settings_from(work_path("before.vek"));
        Window c;
        c.w.open_settings_from(work_path("written.vek"));
        // Both profiles match an operator of opr.ini, so neither load has anything to ask.
        QCOMPARE(modal->seen().size(), 0);
        QVERIFY2_SAME(state, file_values(b.w));
        QVERIFY2_SAME(file_values(b.w), file_values(c.w));
        QCOMPARE(b.w.form()->lineEdit_phone_name_1->text(), QString::fromUtf8("Офис, склад"));
        QCOMPARE(b.w.form()->lineEdit_phone_name_3->text(), QStringLiteral("a \"b\" \\ c;d=e"));

        // The preferences: read as written, and written as before.
        write_text(work_path("lang.ini"), read_bytes(data + "/lang-before.ini"));
        write_text(work_path("file.ini"), read_bytes(data + "/file-before.ini"));
        Window d;
        d.w.load_language();
        QCOMPARE(d.w.form()->comboBox_language->currentIndex(), 1);
        d.w.load_firmware_path();
        QCOMPARE(d.w.file_name_prog, QStringLiteral("/fw/@fw.bin"));
        d.w.load_log_file_name();
        QCOMPARE(d.w.file_name_log, QStringLiteral("C:/log/x, y.log"));
        d.w.load_last_settings_file(); // names a file that is not here
        QCOMPARE(d.w.file_name_setting, QString::fromUtf8("C:/cfg/Офис.vek"));
        // Removed before they are written again, because a store keeps the paths it finds. Left in
        // place, the copied files would supply the very values that the comparison is meant to
        // check.
        QFile::remove(work_path("lang.ini"));
        QFile::remove(work_path("file.ini"));
        fixture_preferences(d.w);
        QCOMPARE(read_bytes(work_path("lang.ini")), read_bytes(data + "/lang-before.ini"));
        QCOMPARE(read_bytes(work_path("file.ini")), read_bytes(data + "/file-before.ini"));
    }
};

// The moc output has to follow the class, as its Q_OBJECT stands in a .cpp file and not in a
// header.
VEK_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
