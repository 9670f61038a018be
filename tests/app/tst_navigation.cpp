// Page navigation: every button reaches its page and marks the right buttons of
// its row as selected; the settings-changed flag and the floating buttons follow
// the top-level page; the work-mode rule leaves pages that CSD mode disables.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Selection is read from the look alone: the button's own style sheet must equal one of four
// sheets character for character, so even one added blank would make it count as plain. The four
// are accepted for every row, so the check does not tell whether a row got the sheet meant for it.
bool looks_selected(const QWidget *button)
{
    using namespace LookStyles;
    const QString sheet = button->styleSheet();
    return sheet == QLatin1String(kMenuSelected) || sheet == QLatin1String(kTabA)
        || sheet == QLatin1String(kTabB) || sheet == QLatin1String(kTabC);
}

// The buttons of each row, and the frame that the row's tabs sit on (empty for
// the menu rows, whose buttons do not overlap a frame).
struct Row {
    // Object names, in an order that matters: the first entry is the one expected to be selected
    // in a new window, so a button added at the front changes what
    // firstEntriesSelectedAfterConstruction() demands.
    QStringList buttons;
    // The frame must share its parent widget with the row's tabs, because their stacking is
    // compared by position in that parent's list of children.
    QString frame;
};

// The keys are the values of the "row" column in buttonReachesPageAndSelection_data(), and a new
// row of buttons has to be entered here before the table can name it.
const QMap<QString, Row> &rows()
{
    // One static map serves all calls. The loop in firstEntriesSelectedAfterConstruction() takes
    // cbegin() and cend() from separate calls, and these must belong to the same container.
    static const QMap<QString, Row> r = {
        {"main", {{"pushButton_device_main", "pushButton_setting_main", "pushButton_test_main",
                   "pushButton_help_main"}, {}}},
        {"side", {{"pushButton_main_setting", "pushButton_other_setting"}, "stackedWidget_setting_fon"}},
        {"menu", {{"pushButton_GPRS", "pushButton_SIM", "pushButton_COM_port", "pushButton_GPIO", "pushButton_SMS",
                   "pushButton_WDT", "pushButton_RTC", "pushButton_Wait", "pushButton_CSD",
                   "pushButton_number_names", "pushButton_number_names_2", "pushButton_number_names_3",
                   "pushButton_number_names_4"}, {}}},
        {"gpio", {{"pushButton_gpio1", "pushButton_gpio2", "pushButton_gpio3"}, "stackedWidget_gpio"}},
        {"wait", {{"pushButton_wait_shedule", "pushButton_wait_call", "pushButton_wait_code_word",
                   "pushButton_wait_pause_data", "pushButton_wait_GPIO"}, "stackedWidget_wait"}},
        {"schedule", {{"pushButton_shedule_server1", "pushButton_shedule_server2", "pushButton_shedule_server3",
                       "pushButton_shedule_server4"}, "stackedWidget_shedule_servers"}},
        {"call", {{"pushButton_wait_call_server1", "pushButton_wait_call_server2", "pushButton_wait_call_server3",
                   "pushButton_wait_call_server4"}, "stackedWidget_wait_call"}},
        {"server", {{"pushButton_server1", "pushButton_server2", "pushButton_server3", "pushButton_server4"},
                    "stackedWidget_servers"}},
        {"help", {{"pushButton_HELP_ABOUT", "pushButton_HELP_HELP", "pushButton_HELP_UFN"}, {}}},
    };
    return r;
}

// The tests choose a work mode by index, with 2 standing for CSD, so the list needs at least three
// entries. A list that already has them is left as it is.
void use_work_modes(Ui_MainVEK *ui)
{
    if (ui->comboBox_work_mode->count() < 3) {
        // Leftover entries would shift the new ones: with one entry kept, "CSD only" would land on
        // index 3 instead of 2.
        ui->comboBox_work_mode->clear();
        ui->comboBox_work_mode->addItems({"Client", "Server  ", "CSD only"});
    }
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstEntriesSelectedAfterConstruction();
    void buttonReachesPageAndSelection_data();
    void buttonReachesPageAndSelection();
    void topLevelPagesTrackFileNameAndFloatingButtons();
    void csdModeLeavesGprsAndWaitPages_data();
    void csdModeLeavesGprsAndWaitPages();
    void indexWithoutPageKeepsPageAndSelectsNothing();

private:
    // Shared by the rows of buttonReachesPageAndSelection() only. The other tests build their own
    // window, since they depend on a known starting state.
    MainVEK *w = nullptr;
};

void TestNavigation::initTestCase()
{
    w = new MainVEK;
}

void TestNavigation::cleanupTestCase()
{
    delete w;
}

void TestNavigation::firstEntriesSelectedAfterConstruction()
{
    // A local window is destroyed on return even when a check fails, as a failed QVERIFY or
    // QCOMPARE leaves the function at once.
    MainVEK fresh;
    for (auto it = rows().cbegin(); it != rows().cend(); ++it) {
        const QStringList &buttons = it.value().buttons;
        for (int i = 0; i < buttons.size(); ++i) {
            auto *b = fresh.findChild<QWidget *>(buttons[i]);
            QVERIFY2(b, qPrintable(buttons[i]));
            // Page 0 of the menu row selects only " Connect ".
            QCOMPARE(looks_selected(b), i == 0);
        }
    }
    QCOMPARE(fresh.form()->stackedWidget_setting_fon->currentIndex(), 0);
    QCOMPARE(fresh.form()->stackedWidget_help->currentIndex(), 0);
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // widget here, because the window is not shown.
    QVERIFY(fresh.form()->pushButton_save_other->isHidden());
}

void TestNavigation::buttonReachesPageAndSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("selected");

    // The button's name doubles as the tag of the table row, so a failure report names the button
    // that was clicked.
    auto add = [](const char *button, const char *row, const char *stack, int page, QStringList selected) {
        QTest::newRow(button) << button << row << stack << page << selected;
    };
    const char *top = "stackedWidget_general_button_panel";
    // A new window stands on page 0 of each stack, so each group visits other pages first and ends
    // with page 0. That way each click has to change the page; a click for the page already shown
    // would pass even if the button did nothing.
    add("pushButton_setting_main", "main", top, 1, {"pushButton_setting_main"});
    add("pushButton_help_main", "main", top, 3, {"pushButton_help_main"});
    add("pushButton_device_main", "main", top, 0, {"pushButton_device_main"});

    add("pushButton_other_setting", "side", "stackedWidget_setting_fon", 1, {"pushButton_other_setting"});
    add("pushButton_main_setting", "side", "stackedWidget_setting_fon", 0, {"pushButton_main_setting"});

    const char *other = "stackedWidget_general";
    add("pushButton_SIM", "menu", other, 1, {"pushButton_SIM"});
    add("pushButton_COM_port", "menu", other, 2, {"pushButton_COM_port"});
    add("pushButton_GPIO", "menu", other, 3, {"pushButton_GPIO"});
    add("pushButton_SMS", "menu", other, 4, {"pushButton_SMS"});
    add("pushButton_WDT", "menu", other, 5, {"pushButton_WDT"});
    // Pages 6 and 9 both mark the RTC button, each together with its own pair of names buttons.
    // Going 6, 9, 6 checks that each pair is unmarked when the other page opens.
    add("pushButton_RTC", "menu", other, 6, {"pushButton_RTC", "pushButton_number_names_2", "pushButton_number_names_3"});
    add("pushButton_number_names", "menu", other, 9, {"pushButton_RTC", "pushButton_number_names", "pushButton_number_names_4"});
    add("pushButton_number_names_2", "menu", other, 6, {"pushButton_RTC", "pushButton_number_names_2", "pushButton_number_names_3"});
    add("pushButton_Wait", "menu", other, 7, {"pushButton_Wait"});
    add("pushButton_CSD", "menu", other, 8, {"pushButton_CSD"});
    add("pushButton_GPRS", "menu", other, 0, {"pushButton_GPRS"});

    add("pushButton_gpio2", "gpio", "stackedWidget_gpio", 1, {"pushButton_gpio2"});
    // Page 3 has no tab of its own in this row, so the empty list demands that all three tabs look
    // plain and lie behind the frame. Opening page 2 in between makes the second ADC button change
    // the page as well.
    add("pushButton_ADC_gpio1", "gpio", "stackedWidget_gpio", 3, {});
    add("pushButton_gpio3", "gpio", "stackedWidget_gpio", 2, {"pushButton_gpio3"});
    add("pushButton_ADC_gpio2", "gpio", "stackedWidget_gpio", 3, {});
    add("pushButton_gpio1", "gpio", "stackedWidget_gpio", 0, {"pushButton_gpio1"});

    add("pushButton_wait_call", "wait", "stackedWidget_wait", 1, {"pushButton_wait_call"});
    add("pushButton_wait_code_word", "wait", "stackedWidget_wait", 2, {"pushButton_wait_code_word"});
    add("pushButton_wait_pause_data", "wait", "stackedWidget_wait", 3, {"pushButton_wait_pause_data"});
    add("pushButton_wait_GPIO", "wait", "stackedWidget_wait", 4, {"pushButton_wait_GPIO"});
    add("pushButton_wait_shedule", "wait", "stackedWidget_wait", 0, {"pushButton_wait_shedule"});

    const struct { const char *prefix; const char *row; const char *stack; } servers[] = {
        {"pushButton_shedule_server", "schedule", "stackedWidget_shedule_servers"},
        {"pushButton_wait_call_server", "call", "stackedWidget_wait_call"},
        {"pushButton_server", "server", "stackedWidget_servers"},
    };
    for (const auto &s : servers) {
        // Buttons count from 1 and pages from 0: the order 4, 2, 3, 1 visits pages 3, 1, 2, 0, and
        // "pushButton_server" with 2 gives pushButton_server2 on page 1.
        for (int n : {4, 2, 3, 1}) {
            const QString name = QString::fromLatin1(s.prefix) + QString::number(n);
            QTest::newRow(qPrintable(name)) << name << s.row << s.stack << n - 1 << QStringList{name};
        }
    }

    add("pushButton_HELP_UFN", "help", "stackedWidget_help", 2, {"pushButton_HELP_UFN"});
    add("pushButton_HELP_HELP", "help", "stackedWidget_help", 1, {"pushButton_HELP_HELP"});
    add("pushButton_HELP_ABOUT", "help", "stackedWidget_help", 0, {"pushButton_HELP_ABOUT"});
}

// One window for the whole table: every click starts from where the previous
// one left the form, as it does for the user.
void TestNavigation::buttonReachesPageAndSelection()
{
    QFETCH(QString, button);
    QFETCH(QString, row);
    QFETCH(QString, stack);
    QFETCH(int, page);
    QFETCH(QStringList, selected);

    auto *b = w->findChild<QPushButton *>(button);
    QVERIFY(b);
    // The schedule tabs of servers 2 to 4 start disabled; the server rules
    // enable them together with their server.
    b->setEnabled(true);
    // click() does nothing on a disabled button, but it does work on a window that is not shown.
    b->click();

    auto *s = w->findChild<QStackedWidget *>(stack);
    QVERIFY(s);
    QCOMPARE(s->currentIndex(), page);

    // Looking up an unknown key in a const map gives an empty Row, and the loop below would then
    // check no button at all, so the row name in the table must match a key exactly.
    const Row &r = rows()[row];
    QWidget *frame = r.frame.isEmpty() ? nullptr : w->findChild<QWidget *>(r.frame);
    for (const QString &name : r.buttons) {
        QWidget *tab = w->findChild<QWidget *>(name);
        const bool want = selected.contains(name);
        // Both directions are checked: a button missing from the expected list must look plain,
        // which catches a mark left over from the previous click.
        QVERIFY2(looks_selected(tab) == want, qPrintable(name));
        if (frame) {
            // A selected tab lies in front of its frame, a plain one behind it.
            const QObjectList order = tab->parentWidget()->children();
            // Sibling widgets are stacked in the order of their parent's children, the last one in
            // front. With the children tab A, frame, tab B, A at 0 lies behind the frame at 1 and
            // B at 2 lies in front, so only B may be selected.
            QVERIFY2((order.indexOf(tab) > order.indexOf(frame)) == want, qPrintable(name));
        }
    }
}

void TestNavigation::topLevelPagesTrackFileNameAndFloatingButtons()
{
    MainVEK win;
    Ui_MainVEK *ui = win.form();
    QWidget *const floating[] = {ui->pushButton_save_other, ui->pushButton_open_other, ui->pushButton_read_other,
                                 ui->pushButton_write_other};
    // True only if all four buttons are in the asked state, so a mixed set fails for either
    // argument.
    auto floating_shown = [&](bool shown) {
        for (QWidget *f : floating)
            if (f->isHidden() == shown)
                return false;
        return true;
    };

    // Settings page: a shown file name means the form matches it again.
    ui->lineEdit_name_set_file->setText("plant.vek");
    win.settings_changed = true;
    ui->pushButton_setting_main->click();
    QVERIFY(!win.settings_changed);
    QVERIFY(floating_shown(true));

    // Device page with the flag clear keeps the name.
    ui->pushButton_device_main->click();
    QCOMPARE(ui->lineEdit_name_set_file->text(), QString("plant.vek"));
    QVERIFY(floating_shown(false));

    // An edit, then the device page: the name goes, the flag stays.
    win.settings_changed = true;
    // The window is already on the device page, so the detour over the help page makes the next
    // click a real return to it.
    ui->pushButton_help_main->click();
    QVERIFY(floating_shown(true));
    ui->pushButton_device_main->click();
    QVERIFY(ui->lineEdit_name_set_file->text().isEmpty());
    QVERIFY(win.settings_changed);

    // Without a shown name the settings page leaves the flag alone.
    ui->pushButton_setting_main->click();
    // This builds on the step before, which emptied the name: the same click that cleared the flag
    // at the start of the test now has to keep it.
    QVERIFY(win.settings_changed);

    // The Test button is never enabled or shown; its slot still knows its page.
    QVERIFY(QMetaObject::invokeMethod(&win, "on_pushButton_test_main_clicked"));
    QCOMPARE(ui->stackedWidget_general_button_panel->currentIndex(), 2);
    QVERIFY(looks_selected(ui->pushButton_test_main));
    QVERIFY(floating_shown(false));
}

void TestNavigation::csdModeLeavesGprsAndWaitPages_data()
{
    // Pages are indexes of stackedWidget_general: 0 GPRS, 1 SIM, 7 wait, 8 CSD. Only the pairing
    // of mode 2 with page 0 or 7 leads to page 8; the last two rows show that neither CSD mode nor
    // the GPRS page alone causes the move.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    QTest::newRow("CSD on the GPRS page") << 0 << 2 << 8;
    QTest::newRow("CSD on the wait page") << 7 << 2 << 8;
    QTest::newRow("CSD on the SIM page") << 1 << 2 << 1;
    QTest::newRow("client on the GPRS page") << 0 << 0 << 0;
}

void TestNavigation::csdModeLeavesGprsAndWaitPages()
{
    QFETCH(int, shown);
    QFETCH(int, mode);
    QFETCH(int, expected);

    MainVEK win;
    Ui_MainVEK *ui = win.form();
    use_work_modes(ui);
    ui->stackedWidget_general->setCurrentIndex(shown);
    // The page is set without its button, so the menu is marked by hand to make both agree before
    // the mode changes.
    win.highlight_menu(shown);
    ui->comboBox_work_mode->setCurrentIndex(mode);

    ui->pushButton_other_setting->click();

    QCOMPARE(ui->stackedWidget_setting_fon->currentIndex(), 1);
    QCOMPARE(ui->stackedWidget_general->currentIndex(), expected);
    // The mark must follow the page: on the SIM page CSD mode disables the GPRS and wait buttons,
    // yet the CSD button must stay plain.
    QCOMPARE(looks_selected(ui->pushButton_CSD), expected == 8);
    const bool csd = mode == 2;
    QCOMPARE(ui->pushButton_GPRS->isEnabled(), !csd);
    QCOMPARE(ui->pushButton_Wait->isEnabled(), !csd);
    QCOMPARE(ui->stackedWidget_server_setting->isEnabled(), !csd);
    if (csd)
        QCOMPARE(ui->stackedWidget_server_setting->currentIndex(), 0);
}

void TestNavigation::indexWithoutPageKeepsPageAndSelectsNothing()
{
    MainVEK win;
    Ui_MainVEK *ui = win.form();
    // Page 2 is opened first so that keeping the page can be told from falling back to page 0.
    // Index 7 lies beyond the four server pages, and after it even the tab of page 2, which is
    // still shown, must look plain.
    win.server_menu_page(2);
    win.server_menu_page(7);
    QCOMPARE(ui->stackedWidget_servers->currentIndex(), 2);
    for (QWidget *tab : {ui->pushButton_server1, ui->pushButton_server2, ui->pushButton_server3, ui->pushButton_server4})
        QVERIFY(!looks_selected(tab));
    // The GPRS button is selected in a new window, so its plain look proves that -1 took the mark
    // away.
    win.highlight_menu(-1);
    QVERIFY(!looks_selected(ui->pushButton_GPRS));
}

VEK_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
