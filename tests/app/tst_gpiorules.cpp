// GPIO and ADC form rules: the ADC line by model, direction and pulse widgets,
// the function lists and their sub-pages, the ADC page and the coupling of the
// two server choices of a GPIO event.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Selects a model through the device box, as the user or the port probe does;
// the model-change slot re-derives the form.
void use_model(MainVEK &w, const QString &model)
{
    QComboBox *box = w.form()->comboBox_device_name;
    // The models are added only to an empty box, so a test can call this helper twice without
    // filling the box again.
    if (box->count() == 0)
        w.fill_device_models();
    const int index = box->findText(model);
    // A failed check leaves only this helper; the failure is recorded and the calling test goes
    // on.
    QVERIFY(index >= 0);
    // The box signals a change only when the index really differs, so choosing the model already
    // shown would not run the slot.
    box->setCurrentIndex(index);
    QCOMPARE(w.form()->pushButton_gpio1->text().isEmpty(), false);
}

// Finds a child by type and object name. Tests build the names from a prefix and a line number, so
// a renamed form widget shows up here at run time. qFatal ends the program on a miss, so callers
// can use the result without a null check.
template <class T> T *widget(MainVEK &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Stands in for a translation: keeps the function number, changes the rest.
class MarkingTranslator : public QTranslator
{
public:
    // Marks texts that have a number of one or two characters before ": ". For "6: activity in the
    // channel" the colon is at 1, so the first three characters stay and the result is "6: tr
    // activity in the channel".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        const int colon = text.indexOf(QLatin1String(": "));
        // A null string tells Qt that there is no translation here, so other contexts and texts
        // without a leading number keep their source text.
        if (qstrcmp(context, "MainVEK") != 0 || colon < 1 || colon > 2)
            return QString();
        return text.left(colon + 2) + QStringLiteral("tr ") + text.mid(colon + 2);
    }
    // A translator with no loaded messages counts as empty by default. These texts are computed,
    // so it has to report otherwise for installTranslator to treat it as a filled one.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test builds its own MainVEK, selects a model first, then works the widgets and reads the
// resulting state back. Where settings_changed is checked, it is cleared just before the action,
// so the flag can only come from that action.
class TestGpioRules : public QObject
{
    Q_OBJECT

private slots:
    void modelDecidesAdcLine_data();
    void modelDecidesAdcLine();
    void adcBoxRebuildsInputList_data();
    void adcBoxRebuildsInputList();
    void directionAndPulse_data();
    void directionAndPulse();
    void channelActivityForcesTrigger_data();
    void channelActivityForcesTrigger();
    void inputFunctionSubPages();
    void adcPageFollowsChoices();
    void serverChoicesFollowEachOther_data();
    void serverChoicesFollowEachOther();
    void translatedListsKeepFunctions();
};

void TestGpioRules::modelDecidesAdcLine_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<int>("adcLine");
    QTest::newRow("VEK2-232") << "VEK2-232" << "GPIO1" << "GPIO2/ADC" << 2;
    QTest::newRow("VEK2-485") << "VEK2-485" << "GPIO1/ADC" << "GPIO2" << 1;
    QTest::newRow("VEK3-485") << "VEK3-485" << "GPIO1/ADC" << "GPIO2" << 1;
}

void TestGpioRules::modelDecidesAdcLine()
{
    QFETCH(QString, model);
    QFETCH(QString, caption1);
    QFETCH(QString, caption2);
    QFETCH(int, adcLine);

    MainVEK w;
    Ui_MainVEK *ui = w.form();
    // Starting from a model that is not in the table makes the next selection a real index change,
    // so the captions come from the slot and not from the form's initial state.
    use_model(w, "VEK3-232");
    use_model(w, model);
    QCOMPARE(ui->pushButton_gpio1->text(), caption1);
    QCOMPARE(ui->pushButton_gpio2->text(), caption2);

    // Swaps the two lines: 3 - 1 = 2 and 3 - 2 = 1.
    const int other = 3 - adcLine;
    const QString adc = QString::number(adcLine), no_adc = QString::number(other);
    // The window is never shown, so isVisible() would be false for every widget. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(!widget<QCheckBox>(w, "checkBox_ADC_enable_gpio" + adc)->isHidden());
    QVERIFY(!widget<QPushButton>(w, "pushButton_ADC_gpio" + adc)->isHidden());
    QVERIFY(widget<QCheckBox>(w, "checkBox_ADC_enable_gpio" + no_adc)->isHidden());
    QVERIFY(widget<QPushButton>(w, "pushButton_ADC_gpio" + no_adc)->isHidden());

    // The other line's box counts for nothing but the flag.
    auto *box = widget<QCheckBox>(w, "checkBox_ADC_enable_gpio" + no_adc);
    w.settings_changed = false;
    // click() toggles an enabled box even while it is hidden, which lets the test work a control
    // the user cannot reach.
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(w.settings_changed);
    // Four entries is the input list without ADC; the ADC list has two.
    QCOMPARE(widget<QComboBox>(w, "comboBox_setting_for_input_gpio" + no_adc)->count(), 4);
    QVERIFY(widget<QComboBox>(w, "comboBox_pull_up_gpio" + no_adc)->isEnabled());
}

// `before` is an index in the four-entry list and `withAdc` the index expected in the two-entry
// list. Event SMS goes from 2 to 1; count (3) and main SIM (1) have no counterpart and fall to 0.
void TestGpioRules::adcBoxRebuildsInputList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("withAdc");
    // The two models put the ADC on different lines, so the rule is exercised for GPIO2 and for
    // GPIO1.
    for (const auto &m : {qMakePair(QString("VEK2-232"), 2), qMakePair(QString("VEK3-485"), 1)}) {
        const QByteArray tag = m.first.toLatin1();
        QTest::newRow(tag + " count") << m.first << m.second << 3 << 0;
        QTest::newRow(tag + " main SIM") << m.first << m.second << 1 << 0;
        QTest::newRow(tag + " event SMS") << m.first << m.second << 2 << 1;
    }
}

void TestGpioRules::adcBoxRebuildsInputList()
{
    QFETCH(QString, model);
    QFETCH(int, line);
    QFETCH(int, before);
    QFETCH(int, withAdc);

    MainVEK w;
    use_model(w, model);
    const QString n = QString::number(line);
    auto *function = widget<QComboBox>(w, "comboBox_setting_for_input_gpio" + n);
    auto *adc = widget<QCheckBox>(w, "checkBox_ADC_enable_gpio" + n);
    auto *button = widget<QPushButton>(w, "pushButton_ADC_gpio" + n);
    auto *pull_up = widget<QComboBox>(w, "comboBox_pull_up_gpio" + n);
    auto *invert = widget<QComboBox>(w, "comboBox_invert_gpio" + n);
    QCOMPARE(function->count(), 4);
    function->setCurrentIndex(before);
    // The text is kept because the index of the same function differs between the two lists.
    const QString chosen = function->currentText();
    QVERIFY(!button->isEnabled());

    w.settings_changed = false;
    adc->click();
    QVERIFY(w.settings_changed);
    QCOMPARE(function->count(), 2);
    QCOMPARE(function->currentIndex(), withAdc);
    QVERIFY(button->isEnabled());
    QVERIFY(!pull_up->isEnabled());
    QVERIFY(!invert->isEnabled());
    // The apply-all keeps what the click made.
    w.apply_form_rules();
    // Applying the rules again to a form already in the ADC state must give the same list and
    // choice, not reset the choice to entry 0.
    QCOMPARE(function->count(), 2);
    QCOMPARE(function->currentIndex(), withAdc);
    QVERIFY(!pull_up->isEnabled());
    QVERIFY(button->isEnabled());

    adc->click();
    QCOMPARE(function->count(), 4);
    // A function that survived the short list is found again: event SMS returns from index 1 to
    // index 2. One that was dropped (`withAdc` 0) is not remembered, so the box stays on the first
    // entry.
    QCOMPARE(function->currentText(), withAdc ? chosen : function->itemText(0));
    QVERIFY(!button->isEnabled());
    QVERIFY(pull_up->isEnabled());
    QVERIFY(invert->isEnabled());
}

// Direction 0 is input and 1 is output; trigger 0 is trigger and 1 is pulse. The pulse length is
// enabled only for an output in pulse mode, so just one of the four combinations per line expects
// true.
void TestGpioRules::directionAndPulse_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("pulse");
    for (int line = 1; line <= 2; ++line) {
        const QByteArray tag = "gpio" + QByteArray::number(line);
        QTest::newRow(tag + " in, trigger") << line << 0 << 0 << false;
        QTest::newRow(tag + " in, pulse") << line << 0 << 1 << false;
        QTest::newRow(tag + " out, trigger") << line << 1 << 0 << false;
        QTest::newRow(tag + " out, pulse") << line << 1 << 1 << true;
    }
    // GPIO3 is always an output.
    QTest::newRow("gpio3 trigger") << 3 << 0 << 0 << false;
    // Direction 0 would mean input on the other lines, yet the pulse length is expected to be
    // enabled: the direction box has no say for GPIO3.
    QTest::newRow("gpio3 pulse") << 3 << 0 << 1 << true;
}

void TestGpioRules::directionAndPulse()
{
    QFETCH(int, line);
    QFETCH(int, direction);
    QFETCH(int, trigger);
    QFETCH(bool, pulse);

    MainVEK w;
    use_model(w, "VEK2-232");
    const QString n = QString::number(line);
    auto *dir = widget<QComboBox>(w, "comboBox_directoin_gpio" + n);
    auto *trig = widget<QComboBox>(w, "comboBox_trigg_imp_gpio" + n);

    // The opposite value goes in first, so that the second assignment is a change and emits the
    // signal. Setting the value already shown would leave the flag untouched.
    dir->setCurrentIndex(1 - direction);
    w.settings_changed = false;
    dir->setCurrentIndex(direction);
    // The direction box of GPIO3 exists, but moving it does not mark the settings as changed.
    QCOMPARE(w.settings_changed, line != 3);
    trig->setCurrentIndex(1 - trigger);
    trig->setCurrentIndex(trigger);
    // The spin box and its label must be enabled and disabled together.
    QCOMPARE(widget<QSpinBox>(w, "spinBox_pulse_sec_gpio" + n)->isEnabled(), pulse);
    QCOMPARE(widget<QLabel>(w, "label_device_pulse_sec_gpio" + n)->isEnabled(), pulse);
    if (line != 3)
        QCOMPARE(widget<QStackedWidget>(w, "stackedWidget_gpio" + n)->currentIndex(), direction);

    w.apply_form_rules();
    // The full pass has to reach the same result as the single change slots.
    QCOMPARE(widget<QSpinBox>(w, "spinBox_pulse_sec_gpio" + n)->isEnabled(), pulse);
}

void TestGpioRules::channelActivityForcesTrigger_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("gpio1") << 1;
    QTest::newRow("gpio2") << 2;
    QTest::newRow("gpio3") << 3;
}

// Puts a line into pulse mode, selects channel activity and expects the trigger choice to be
// forced to 0 and locked, then leaves the function and checks what is released.
void TestGpioRules::channelActivityForcesTrigger()
{
    QFETCH(int, line);
    MainVEK w;
    use_model(w, "VEK2-232");
    const QString n = QString::number(line);
    if (line != 3)
        widget<QComboBox>(w, "comboBox_directoin_gpio" + n)->setCurrentIndex(1);
    auto *function = widget<QComboBox>(w, "comboBox_setting_for_output_gpio" + n);
    auto *page = widget<QStackedWidget>(w, "stackedWidget_gpio" + n + "_setting_out");
    auto *trig = widget<QComboBox>(w, "comboBox_trigg_imp_gpio" + n);
    auto *trig_label = widget<QLabel>(w, "label_device_trig_pulse_gpio" + n);
    auto *pulse = widget<QSpinBox>(w, "spinBox_pulse_sec_gpio" + n);
    QCOMPARE(function->count(), 8);
    // Pulse mode is chosen first so that the forced return to trigger can be seen as a move from 1
    // to 0.
    trig->setCurrentIndex(1);
    QVERIFY(pulse->isEnabled());
    QCOMPARE(page->currentIndex(), 1);

    w.settings_changed = false;
    // Index 5 carries function number 6; the check on the text below guards against mixing up the
    // two.
    function->setCurrentIndex(5);
    QVERIFY(w.settings_changed);
    QCOMPARE(function->currentText(), QString("6: activity in the channel"));
    QCOMPARE(page->currentIndex(), 0);
    QCOMPARE(trig->currentIndex(), 0);
    QVERIFY(!trig->isEnabled());
    QVERIFY(!trig_label->isEnabled());
    QVERIFY(!pulse->isEnabled());

    // Leaving channel activity unlocks the trigger box but does not bring the pulse choice back.
    // The box stays at 0, so the pulse length remains disabled until pulse is selected again.
    function->setCurrentIndex(1);
    QCOMPARE(page->currentIndex(), 1);
    QVERIFY(trig->isEnabled());
    QVERIFY(trig_label->isEnabled());
    QVERIFY(!pulse->isEnabled());
    trig->setCurrentIndex(1);
    QVERIFY(pulse->isEnabled());
}

void TestGpioRules::inputFunctionSubPages()
{
    MainVEK w;
    use_model(w, "VEK2-232");
    for (int line = 1; line <= 2; ++line) {
        const QString n = QString::number(line);
        auto *function = widget<QComboBox>(w, "comboBox_setting_for_input_gpio" + n);
        auto *page = widget<QStackedWidget>(w, "stackedWidget_gpio" + n + "_setting_in");
        // Indexed by list position: entry 2 (function 10) opens page 2, entry 3 (function 15)
        // opens page 1, and the first two entries share page 0.
        const int expected[] = {0, 0, 2, 1};
        // Neighbouring values differ, so every step after the first is a real change. Index 3
        // comes up again at the end, reached from page 0.
        for (int i : {3, 1, 2, 0, 3}) {
            function->setCurrentIndex(i);
            QCOMPARE(page->currentIndex(), expected[i]);
        }
    }
}

void TestGpioRules::adcPageFollowsChoices()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    use_model(w, "VEK2-232");

    // While the ADC is off its page is left alone.
    ui->spinBox_send_period->setEnabled(false);
    ui->comboBox_send_to_server_adc->setCurrentIndex(1);
    // Choice 1 enables the period once the ADC is on, as the end of this test shows, so a field
    // that stays disabled proves that the rule was skipped.
    QVERIFY(!ui->spinBox_send_period->isEnabled());

    // On the VEK2-232 the ADC belongs to GPIO2, so this box is the one that brings the page's
    // rules into force.
    ui->checkBox_ADC_enable_gpio2->click();
    // Current is chosen before voltage so that the later click on voltage is a real switch and
    // must disable the mA step again.
    ui->radioButton_current->click();
    QVERIFY(ui->spinBox_measurement_step_ma_adc->isEnabled());
    QVERIFY(!ui->spinBox_measurement_step_mv_adc->isEnabled());
    w.settings_changed = false;
    ui->radioButton_voltage->click();
    QVERIFY(w.settings_changed);
    QVERIFY(!ui->spinBox_measurement_step_ma_adc->isEnabled());
    QVERIFY(ui->label_measurement_step_mv_adc->isEnabled());
    QVERIFY(ui->spinBox_measurement_step_mv_adc->isEnabled());

    // Choice 0 disables both the send period and the measurement period; choice 1 enables both,
    // labels included.
    ui->comboBox_send_to_server_adc->setCurrentIndex(0);
    QVERIFY(!ui->spinBox_send_period->isEnabled());
    QVERIFY(!ui->spinBox_measurement_period_hh_adc->isEnabled());
    ui->comboBox_send_to_server_adc->setCurrentIndex(1);
    QVERIFY(ui->spinBox_send_period->isEnabled());
    QVERIFY(ui->spinBox_measurement_period_ss_adc->isEnabled());
    QVERIFY(ui->label_to_point_meas_period_mm->isEnabled());
}

// `changeServerBox` says which of the two boxes receives `newIndex`; `client` and `server` are the
// indexes expected afterwards. In mode 1 the server box drives the client box; in modes 0 and 2
// the client box drives the server box, which becomes 1 for any choice other than 0.
void TestGpioRules::serverChoicesFollowEachOther_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("serverStart");
    QTest::addColumn<int>("clientStart");
    QTest::addColumn<bool>("changeServerBox");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("server");
    QTest::newRow("server mode: maker's server picks server 1") << 1 << 0 << 0 << true << 1 << 1 << 1;
    // A client choice other than 0 is not overwritten: 3 stays 3, while 0 in the row above becomes
    // 1.
    QTest::newRow("server mode: maker's server keeps server 3") << 1 << 0 << 3 << true << 1 << 3 << 1;
    QTest::newRow("server mode: OFF clears the client choice") << 1 << 1 << 3 << true << 0 << 0 << 0;
    QTest::newRow("server mode: client choice alone") << 1 << 0 << 0 << false << 2 << 2 << 0;
    QTest::newRow("client mode: any server") << 0 << 0 << 0 << false << 2 << 2 << 1;
    QTest::newRow("client mode: OFF") << 0 << 0 << 2 << false << 0 << 0 << 0;
    // Setting the client box to 2 already moves the server box from 0 to 1, so setting it to 0 is
    // a real change. The client box keeps its 2.
    QTest::newRow("client mode: server-mode choice alone") << 0 << 0 << 2 << true << 0 << 2 << 0;
    QTest::newRow("CSD mode: any server") << 2 << 0 << 0 << false << 4 << 4 << 1;
}

void TestGpioRules::serverChoicesFollowEachOther()
{
    QFETCH(int, mode);
    QFETCH(int, serverStart);
    QFETCH(int, clientStart);
    QFETCH(bool, changeServerBox);
    QFETCH(int, newIndex);
    QFETCH(int, client);
    QFETCH(int, server);

    MainVEK w;
    use_model(w, "VEK2-232");
    // The mode comes before the start values because it decides which box follows the other while
    // they are being set.
    w.form()->comboBox_work_mode->setCurrentIndex(mode);
    for (int line = 1; line <= 2; ++line) {
        const QString n = QString::number(line);
        auto *client_box = widget<QComboBox>(w, "comboBox_choice_server_gpio" + n);
        auto *server_box = widget<QComboBox>(w, "comboBox_choice_server_gpio" + n + "_for_server");
        server_box->setCurrentIndex(serverStart);
        // Set after the server box, because in client and CSD mode this assignment may move the
        // server box itself.
        client_box->setCurrentIndex(clientStart);
        w.settings_changed = false;
        (changeServerBox ? server_box : client_box)->setCurrentIndex(newIndex);
        QVERIFY(w.settings_changed);
        QCOMPARE(client_box->currentIndex(), client);
        QCOMPARE(server_box->currentIndex(), server);
    }
}

void TestGpioRules::translatedListsKeepFunctions()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    use_model(w, "VEK2-232");
    QComboBox *const boxes[] = {ui->comboBox_setting_for_output_gpio1, ui->comboBox_setting_for_output_gpio2,
                                ui->comboBox_setting_for_output_gpio3, ui->comboBox_setting_for_input_gpio1,
                                ui->comboBox_setting_for_input_gpio2};
    // Entries of `boxes` and `chosen` pair up by position: three output lists, then two input
    // lists. The ADC is off, so the input lists have four entries and index 3 is valid.
    const int chosen[] = {5, 2, 7, 3, 2};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setCurrentIndex(chosen[i]);
    const QStringList english_out = items(boxes[0]);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The lists are rebuilt while the translator is installed. The marked texts stay in the boxes
    // after it is removed, so the checks below can still read them.
    w.refresh_gpio_functions();
    QCoreApplication::removeTranslator(&translator);

    for (int i = 0; i < 5; ++i) {
        // The wording after the number has changed, so the choice can be found again only by its
        // function number.
        QCOMPARE(boxes[i]->currentIndex(), chosen[i]);
        for (const QString &text : items(boxes[i]))
            QVERIFY2(text.contains(": tr "), qPrintable(text));
    }
    QCOMPARE(boxes[0]->currentText(), QString("6: tr activity in the channel"));
    // The input sub-pages must still fit the kept choices: entry 3 (count) shows page 1 and entry
    // 2 (event SMS) shows page 2.
    QCOMPARE(ui->stackedWidget_gpio1_setting_in->currentIndex(), 1);
    QCOMPARE(ui->stackedWidget_gpio2_setting_in->currentIndex(), 2);

    // The way back starts from marked texts and must give the same English list and the same
    // choice.
    w.refresh_gpio_functions();
    QCOMPARE(items(boxes[0]), english_out);
    QCOMPARE(boxes[2]->currentIndex(), 7);
}

VEK_TEST_MAIN(TestGpioRules)
#include "tst_gpiorules.moc"
