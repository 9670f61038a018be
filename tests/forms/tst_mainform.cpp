// The main form's frame: window size, page stacks, retranslation and wiring.
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTranslator>

#include "forms/ui_mainvek.h"
#include "support/markingtranslator.h"
#include "support/testsupport.h"

namespace {

// A host that counts how often its by-name slots run.
class ProbeHost : public QMainWindow
{
    Q_OBJECT
public:
    // Both change counters must still be zero after setupUi. The tests raise them afterwards
    // through the widgets, so a value above the expected one means a signal leaked out of the
    // build or was connected twice.
    int languageChanges = 0;
    int stackChanges = 0;
    int deviceClicks = 0;
public slots:
    // Qt's by-name wiring matches the part after on_<object name>_ against the signal's signature.
    // The int parameter is therefore part of the match, and renaming the widget or the slot leaves
    // the counter at zero.
    void on_comboBox_language_currentIndexChanged(int) { ++languageChanges; }
    void on_stackedWidget_general_currentChanged(int) { ++stackChanges; }
    void on_pushButton_device_main_clicked() { ++deviceClicks; }
};

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds a fresh host and calls
// setupUi on it, so no widget state passes from one test to the next. Only the application object
// is shared, which matters for the translator in the retranslation test.
class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void hostIsNamedAndFixedInSize();
    void hostWithAnotherNameKeepsIt();
    void stacksHaveTheirPagesAndInitialIndex();
    void noSlotRunsDuringTheBuild();
    void retranslationRefillsListsAndEmptiesLineEdits();
    void portBoxHasNoCurrentItem();
    void deviceClockFields();
};

// A host without an object name receives the form's name. The other checks cover what setupUi sets
// on the window itself, apart from the page contents.
void TestMainForm::hostIsNamedAndFixedInSize()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QString("MainVEK"));
    // Size, minimum and maximum are all equal, so the window cannot be resized by the user or by a
    // layout.
    QCOMPARE(host.size(), QSize(1000, 562));
    QCOMPARE(host.minimumSize(), QSize(1000, 562));
    QCOMPARE(host.maximumSize(), QSize(1000, 562));
    QVERIFY(host.windowTitle().isEmpty());
    QCOMPARE(host.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(ui.centralWidget->parent(), &host);
    QCOMPARE(host.centralWidget(), ui.centralWidget);
    // QMainWindow::statusBar() creates a bar when none is set. Comparing pointers therefore shows
    // that the form installed its own bar, which a plain null check could not.
    QCOMPARE(host.statusBar(), ui.statusBar);
    // The maker's web button stays at its minimum although its maximum is smaller.
    QCOMPARE(ui.pushButton_ufn_www->size(), QSize(80, 50));
    QVERIFY(!host.windowIcon().isNull());
    // Position matters here: index 0 is English and index 1 is Russian, and other tests switch the
    // language by index.
    QCOMPARE(ui.comboBox_language->itemText(0), QString("English"));
    QCOMPARE(ui.comboBox_language->itemText(1), QString("Russian"));
    QVERIFY(!ui.comboBox_language->itemIcon(0).isNull());
    QVERIFY(!ui.comboBox_language->itemIcon(1).isNull());
    QCOMPARE(ui.comboBox_language->currentIndex(), 0);
}

// setupUi names the host only if it has no name yet, so the name has to be set before the call.
// The click then shows that by-name wiring does not depend on what the host is called.
void TestMainForm::hostWithAnotherNameKeepsIt()
{
    ProbeHost host;
    host.setObjectName("OtherName");
    Ui_MainVEK ui;
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QString("OtherName"));
    ui.pushButton_device_main->click();
    QCOMPARE(host.deviceClicks, 1);
}

// Pages are switched by index, so inserting or reordering a page changes what an index shows. The
// table fixes each stack's page order and the page it opens on.
void TestMainForm::stacksHaveTheirPagesAndInitialIndex()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    struct Stack { const char *name; QStringList pages; int initial; };
    // Each row gives the stack's object name, its pages in index order and the initial index. For
    // example, stackedWidget_general starts at 6, which counted from 0 is page_RTC_timer.
    const QList<Stack> stacks = {
        {"stackedWidget_general_button_panel", {"page_general", "page_settings", "page_test_main", "page_help_main"}, 0},
        {"stackedWidget_setting_fon", {"page_main", "page_other"}, 0},
        {"stackedWidget_server_setting", {"page_only_csd_for_servers", "page_2", "page_3"}, 1},
        {"stackedWidget_servers", {"page_server1", "page_server2", "page_server3", "page_server4"}, 0},
        {"stackedWidget_incaps_server1", {"page_enc_serv1", "page_mess_serv1"}, 1},
        {"stackedWidget_incaps_server2", {"page_enc_serv2", "page_mess_serv2"}, 1},
        {"stackedWidget_incaps_server3", {"page_enc_serv3", "page_mess_serv3"}, 1},
        {"stackedWidget_incaps_server4", {"page_enc_serv4", "page_mess_serv4"}, 1},
        {"stackedWidget_general", {"page_gprs", "page_SIM", "page_work_comport", "page_GPIO", "page_SMS", "page_WD_timer",
                                   "page_RTC_timer", "page_wite", "page_CSD", "page_number_names"}, 6},
        {"stackedWidget_connect_for_server", {"page_connect_client_mode", "page_connect_server_mode", "page_correct_start_log"}, 2},
        {"stackedWidget_remote_connect", {"page_6", "page_5", "page_7"}, 2},
        {"stackedWidget_cover_settings", {"page_cover_settings", "page_delete_settings", "page_not_cover_settings"}, 0},
        {"stackedWidget_gpio", {"stackedWidget_gpioPage1", "stackedWidget_gpioPage2", "stackedWidget_gpioPage3", "stackedWidget_gpioPage4_adc"}, 1},
        {"stackedWidget_gpio1", {"page_gpio1_in", "page_gpio1_out"}, 1},
        {"stackedWidget_gpio1_setting_in", {"page_none_settings_gpio1", "page_counter_gpio1", "page_sms_text_gpio1", "page_3_setting_in_gpio1"}, 0},
        {"stackedWidget_auto_gpio1", {"page_serv1_auto_client", "page_serv1_auto_server"}, 0},
        {"stackedWidget_gpio1_setting_out", {"page_active_gpio1", "page_none_setting_out_gpio1"}, 1},
        {"stackedWidget_gpio2", {"page_gpio2_in", "page_gpio2_out"}, 1},
        {"stackedWidget_gpio2_setting_in", {"page_none_settings_gpio2", "page_active_gpio2", "page_sms_text_gpio2", "page_3_setting_out_gpio2"}, 1},
        {"stackedWidget_auto_gpio2", {"page_serv2_auto_client", "page_serv2_auto_server"}, 1},
        {"stackedWidget_gpio2_setting_out", {"page_active_gpio12", "page_none_setting_in_gpio2"}, 0},
        {"stackedWidget_gpio3_setting_out", {"page_active_gpio3", "page_none_setting_out_gpio3"}, 1},
        {"stackedWidget_wait", {"stackedWidget_shedule_page", "stackedWidget_call_page", "stackedWidget_code_word_page",
                                "stackedWidget_data_pause_page", "stackedWidget_GPIO_page"}, 4},
        {"stackedWidget_shedule_servers", {"stackedWidget_shedulet_server1", "stackedWidget_shedule_server2",
                                           "stackedWidget_shedule_server3", "stackedWidget_shedule_server4"}, 0},
        {"stackedWidget_wait_call", {"stackedWidget_call_page_server1", "stackedWidget_call_page_server2",
                                     "stackedWidget_call_page_server3", "stackedWidget_call_page_server4"}, 0},
        {"stackedWidget_help", {"page_about", "page_help", "page_uFN"}, 0},
    };
    // The search is recursive and so also finds stacks nested in pages of other stacks. Comparing
    // the totals makes a new stack fail here until it gets a row in the table.
    QCOMPARE(host.findChildren<QStackedWidget *>().size(), stacks.size());
    for (const Stack &s : stacks) {
        // QVERIFY2 leaves the test when the stack is not found, so the pointer is never used as
        // null, and the message names the stack.
        auto *stack = host.findChild<QStackedWidget *>(s.name);
        QVERIFY2(stack, s.name);
        QStringList pages;
        for (int i = 0; i < stack->count(); ++i)
            pages << stack->widget(i)->objectName();
        QCOMPARE(pages, s.pages);
        QCOMPARE(stack->currentIndex(), s.initial);
    }
    // Every widget of the form exists: 785 named widgets below the host.
    int named = 0;
    // Composite widgets such as spin boxes have inner children that are unnamed or carry Qt's qt_
    // prefix. They are skipped because their number is Qt's affair, not the form's. The host is
    // not counted, since findChildren returns descendants only.
    for (QWidget *w : host.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            ++named;
    }
    QCOMPARE(named, 785);
}

// Filling the language box selects its first item and opening page 6 changes the stack, and both
// emit change signals. Zero counters show that none of them reached the host, so its slots cannot
// run on a half-built form.
void TestMainForm::noSlotRunsDuringTheBuild()
{
    ProbeHost host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    QCOMPARE(host.languageChanges, 0);
    QCOMPARE(host.stackChanges, 0);
    // Wired exactly once.
    ui.stackedWidget_general->setCurrentIndex(0);
    // The stack starts at index 6, so going to 0 is one real change. A second connection would
    // make this 2.
    QCOMPARE(host.stackChanges, 1);
    ui.comboBox_language->setCurrentIndex(1);
    QCOMPARE(host.languageChanges, 1);
}

// Every list is moved off its first item and every line edit is filled, then the form is
// retranslated twice under a marking translator. What was reset, what was kept and which signals
// were sent can then be told apart.
void TestMainForm::retranslationRefillsListsAndEmptiesLineEdits()
{
    ProbeHost host;
    Ui_MainVEK ui;
    ui.setupUi(&host);

    const QList<QComboBox *> boxes = ui.refilledComboBoxes();
    // 64 lists are the form's own; the main window fills the other boxes.
    QCOMPARE(boxes.size(), 64);
    QVERIFY(!boxes.contains(ui.comboBox_language));
    QVERIFY(!boxes.contains(ui.comboBox_com_main));
    QVERIFY(!boxes.contains(ui.comboBox_device_name));
    // The source texts are recorded before the translator is installed, because the expected texts
    // are built from them.
    QHash<QComboBox *, QStringList> before;
    // The trailing underscore is needed because Qt defines signals as a macro.
    QHash<QComboBox *, int> signals_;
    for (QComboBox *box : boxes) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        before.insert(box, items);
        // Selecting the last item makes the later return to index 0 visible. It happens before the
        // connection below, so this change is not counted.
        box->setCurrentIndex(box->count() - 1);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&signals_, box](int) { ++signals_[box]; });
    }
    // The language box is put on its second item, and the count is taken afterwards as the
    // baseline. Any later increase would mean that retranslating triggers the language slot again.
    ui.comboBox_language->setCurrentIndex(1);
    const int languageChanges = host.languageChanges;

    // Text in every line edit, the listed ones and the rest.
    const auto edits = host.findChildren<QLineEdit *>();
    // The qt_ edits are the inner editors of widgets such as spin boxes. Writing to them would
    // alter those widgets' values, so they are left out here and in the check below.
    for (QLineEdit *edit : edits) {
        if (!edit->objectName().startsWith("qt_"))
            edit->setText("123");
    }

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The second round starts from texts that are already marked. Appending instead of refilling
    // would double the count, and translating the shown text would give "<<Client>>" instead of
    // "<Client>".
    for (int round = 0; round < 2; ++round) {
        ui.retranslateUi(&host);
        for (QComboBox *box : boxes) {
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->count(), before[box].size());
            for (int i = 0; i < box->count(); ++i)
                QCOMPARE(box->itemText(i), "<" + before[box][i] + ">");
            // The counter is not reset between rounds, so at least 2 signals are due after the
            // first round and at least 4 after the second. A slot on such a box must therefore
            // cope with index -1.
            QVERIFY(signals_[box] >= 2 * (round + 1)); // cleared to -1, then item 0
        }
        // Unlike the refilled lists, this box gets new texts for its existing items. The selection
        // stays and the host's slot is not called.
        QCOMPARE(ui.comboBox_language->currentIndex(), 1);
        QCOMPARE(ui.comboBox_language->count(), 2);
        QCOMPARE(ui.comboBox_language->itemText(1), QString("<Russian>"));
        QCOMPARE(host.languageChanges, languageChanges);
        for (QLineEdit *edit : edits) {
            if (edit->objectName().startsWith("qt_"))
                continue;
            // Names in the form's own list must be empty, while all other edits keep "123". In the
            // second round the listed ones are already empty, so that pass mainly shows that the
            // rest survive again.
            const bool listed = Ui_MainVEK::clearedLineEditNames().contains(edit->objectName());
            QCOMPARE(edit->text(), listed ? QString() : QString("123"));
        }
    }
    // The source text has a space on each side, and the exact comparison keeps both inside the
    // marks.
    QCOMPARE(ui.pushButton_device_main->text(), QString("< Device >"));
    QCOMPARE(ui.label_time_current->text(), QString());
    // Later tests run in the same application and compare unmarked texts, so the translator must
    // be gone before they build their forms.
    QCoreApplication::removeTranslator(&translator);
}

// An index of -1 means that nothing is selected, which is the state of an empty combo box.
// Retranslating must not add or select anything here.
void TestMainForm::portBoxHasNoCurrentItem()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    QCOMPARE(ui.comboBox_com_main->currentIndex(), -1);
    QCOMPARE(ui.comboBox_com_main->count(), 0);
    ui.retranslateUi(&host);
    QCOMPARE(ui.comboBox_com_main->currentIndex(), -1);
}

// Covers the range and display of the clock fields, the length limit of the IMEI field and the
// initial state of the device controls.
void TestMainForm::deviceClockFields()
{
    QMainWindow host;
    Ui_MainVEK ui;
    ui.setupUi(&host);
    QCOMPARE(ui.dateEdit_current_main->date(), QDate(2009, 1, 1));
    // Dates outside the range are moved to the nearest bound and not refused: 5 May 2008 becomes 1
    // January 2009, and 5 May 2100 becomes 31 December 2099.
    ui.dateEdit_current_main->setDate(QDate(2008, 5, 5));
    QCOMPARE(ui.dateEdit_current_main->date(), QDate(2009, 1, 1));
    ui.dateEdit_current_main->setDate(QDate(2100, 5, 5));
    QCOMPARE(ui.dateEdit_current_main->date(), QDate(2099, 12, 31));
    QCOMPARE(ui.dateEdit_current_main->displayFormat(), QString("dd.MM.yyyy"));
    // Both fields receive the full time 07:05, but each shows only its own part. The hour has no
    // leading zero and the minute has one.
    ui.timeEdit_hh_current_main->setTime(QTime(7, 5));
    ui.timeEdit_mm_current_main->setTime(QTime(7, 5));
    QCOMPARE(ui.timeEdit_hh_current_main->text(), QString("7"));
    QCOMPARE(ui.timeEdit_mm_current_main->text(), QString("05"));
    // Twenty digits are set and the field keeps 17, because setText cuts the text at the maximum
    // length.
    ui.lineEdit_IMEI->setText(QString(20, '1'));
    QCOMPARE(ui.lineEdit_IMEI->text().size(), 17);
    QVERIFY(ui.checkBox_rtc_synchr->isChecked());
    // These four buttons start disabled, so code that uses the form has to enable them before they
    // react.
    QVERIFY(!ui.pushButton_write_1->isEnabled());
    QVERIFY(!ui.pushButton_read_1->isEnabled());
    QVERIFY(!ui.pushButton_test->isEnabled());
    QVERIFY(!ui.pushButton_test_main->isEnabled());
    QCOMPARE(ui.label_rev_hard->text(), QString::fromUtf8("Version \u2116"));
    // The comparison is exact, so the three leading line breaks belong to the expected tooltip.
    QCOMPARE(ui.pushButton_write_1->toolTip(), QString("\n\n\nWrite VEK-settings"));
}

// Q_OBJECT classes defined in a .cpp file need their moc output included in that same file, after
// the class definitions.
VEK_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
