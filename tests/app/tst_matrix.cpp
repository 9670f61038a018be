// The phone-number/group matrix: how it sits in the form, the row and column
// toggles, row masks, the copies of the numbers on the names page and the
// tidying and checking of a number.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

struct Slot
{
    const char *number;
    const char *copy;
};

// Slot N is entry N - 1.
const Slot kSlots[14] = {
    {"lineEdit_phone_nb", "lineEdit_phone_nb_1_2"},
    {"lineEdit_phone_nb_ring", "lineEdit_phone_nb_ring_2"},
    {"lineEdit_phone_nb_ring_server2", "lineEdit_phone_nb_ring_server2_2"},
    {"lineEdit_phone_nb_ring_server3", "lineEdit_phone_nb_ring_server3_2"},
    {"lineEdit_phone_nb_ring_server4", "lineEdit_phone_nb_ring_server4_2"},
    {"lineEdit_phone_nb_csd1", "lineEdit_phone_nb_csd1_2"},
    {"lineEdit_phone_nb_csd2", "lineEdit_phone_nb_csd2_2"},
    {"lineEdit_phone_nb_csd3", "lineEdit_phone_nb_csd3_2"},
    {"lineEdit_phone_nb_csd4", "lineEdit_phone_nb_csd4_2"},
    {"lineEdit_phone_nb_2", "lineEdit_phone_nb_2_2"},
    {"lineEdit_phone_nb_3", "lineEdit_phone_nb_3_2"},
    {"lineEdit_phone_nb_4", "lineEdit_phone_nb_4_2"},
    {"lineEdit_phone_nb_5", "lineEdit_phone_nb_5_2"},
    {"lineEdit_phone_nb_6", "lineEdit_phone_nb_6_2"},
};

// The application's style with another spacing between the rows of a layout,
// as some platforms' styles propose: the matrix must not take it.
class SpacingStyle : public QProxyStyle
{
public:
    SpacingStyle(const QString &base, int spacing)
        : QProxyStyle(base)
        , m_spacing(spacing)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutVerticalSpacing)
            return m_spacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second, Qt::Orientation orientation,
                      const QStyleOption *option, const QWidget *widget) const override
    {
        if (orientation == Qt::Vertical)
            return m_spacing;
        return QProxyStyle::layoutSpacing(first, second, orientation, option, widget);
    }

private:
    int m_spacing;
};

void enableWithParents(QWidget *w)
{
    for (; w; w = w->parentWidget())
        w->setEnabled(true);
}

} // namespace

class TestMatrix : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matrixSitsInTheFormGroupBoxes();
    void boxesSitOnTheirRows_data();
    void boxesSitOnTheirRows();
    void columnButtonTogglesItsColumnOnly();
    void rowButtonTogglesItsRowOnly();
    void rowMasks();
    void numbersAreCopiedToTheNamesPage();
    void leavingAFieldTidiesIt();
    void checkPhoneNumber_data();
    void checkPhoneNumber();

private:
    QCheckBox *box(int r, int c) const { return window->group_check[r][c]; }
    QLineEdit *edit(const char *name) const { return window->findChild<QLineEdit *>(name); }

    MainVEK *window = nullptr;
    QString ownStyle; // the application's style, while a test runs under another
};

void TestMatrix::init()
{
    window = new MainVEK;
}

void TestMatrix::cleanup()
{
    delete window;
    window = nullptr;
    if (!ownStyle.isEmpty()) {
        QApplication::setStyle(QStyleFactory::create(ownStyle));
        ownStyle.clear();
    }
}

void TestMatrix::matrixSitsInTheFormGroupBoxes()
{
    Ui_MainVEK *ui = window->form();
    QCOMPARE(window->grid_layout_2->parentWidget(), ui->groupBox_phone_nb_all);
    QCOMPARE(window->grid_layout_3->parentWidget(), ui->groupBox_nb_group);
    for (int r = 0; r < 14; ++r) {
        QGroupBox *row = window->group_boxes[r];
        QCOMPARE(row->parentWidget(), ui->groupBox_phone_nb_all);
        QCOMPARE(window->grid_layout_2->itemAtPosition(r, 1)->widget(), row);
        for (int c = 0; c < 14; ++c) {
            QVERIFY(box(r, c));
            QCOMPARE(box(r, c)->parentWidget(), row);
            QCOMPARE(window->group_layouts[r]->itemAtPosition(0, c)->widget(), box(r, c));
            QVERIFY(box(r, c)->text().isEmpty());
            QVERIFY(!box(r, c)->isChecked());
        }
    }
    for (int c = 0; c < 14; ++c) {
        QPushButton *button = window->count_column_buttons[c];
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), ui->groupBox_nb_group);
        QCOMPARE(window->grid_layout_3->itemAtPosition(0, c)->widget(), button);
        QCOMPARE(button->text(), QString::number(c + 1));
    }
    // The matrix lives on the phone-number page, inside its scroll area.
    QVERIFY(ui->page_RTC_timer->isAncestorOf(box(13, 13)));
    QVERIFY(ui->scrollAreaWidgetContents_tel_nb->isAncestorOf(ui->groupBox_phone_nb_all));
    QCOMPARE(window->findChildren<QCheckBox *>().size() - window->findChildren<QCheckBox *>(QRegularExpression("^checkBox_")).size(),
             196);
}

void TestMatrix::boxesSitOnTheirRows_data()
{
    QTest::addColumn<int>("styleSpacing"); // 0: the style's own
    QTest::newRow("style's own spacing") << 0;
    // Both styles that the program meets propose 6 px between rows; others
    // propose more or less.
    QTest::newRow("style with 10 px between rows") << 10;
    QTest::newRow("style with 2 px between rows") << 2;
}

void TestMatrix::boxesSitOnTheirRows()
{
    // The boxes are laid out by the matrix's layouts, the number fields are
    // placed on the striped rows: both must meet on every row of the page as
    // shown, after the window's looks have been polished in.
    QFETCH(int, styleSpacing);
    if (styleSpacing > 0) {
        delete window;
        ownStyle = QApplication::style()->objectName();
        QApplication::setStyle(new SpacingStyle(ownStyle, styleSpacing));
        window = new MainVEK;
        QCOMPARE(window->grid_layout_2->parentWidget()->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing),
                 styleSpacing);
    }
    Ui_MainVEK *ui = window->form();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ui->pushButton_setting_main->click();
    ui->pushButton_other_setting->click();
    ui->pushButton_RTC->click();
    QTRY_VERIFY_WITH_TIMEOUT(box(13, 13)->isVisible(), 30000);
    QApplication::sendPostedEvents(); // pending layout requests

    auto centreY = [this](const QWidget *w) {
        return QRectF(w->mapTo(window, QPoint(0, 0)), QSizeF(w->size())).center().y();
    };
    // A box's height is odd (13 px) and a field's even (20 px): their centres
    // can be half a pixel apart, never more.
    for (int r = 0; r < 14; ++r) {
        const double row = centreY(edit(kSlots[r].number));
        for (int c = 0; c < 14; ++c) {
            const double at = centreY(box(r, c));
            QVERIFY2(qAbs(at - row) <= 0.5,
                     qPrintable(QStringLiteral("row %1 column %2: box centre %3, field centre %4")
                                    .arg(r + 1).arg(c + 1).arg(at).arg(row)));
        }
    }
}

void TestMatrix::columnButtonTogglesItsColumnOnly()
{
    const int col = 4;
    QPushButton *button = window->count_column_buttons[col];
    enableWithParents(button);
    box(0, 3)->setChecked(true); // a neighbour that must stay as it is
    for (int r = 0; r < 14; ++r)
        box(r, col)->setChecked(r != 7); // 13 checked, one not
    window->settings_changed = false;

    button->click();
    for (int r = 0; r < 14; ++r)
        QVERIFY2(box(r, col)->isChecked(), qPrintable(QString::number(r)));
    button->click();
    for (int r = 0; r < 14; ++r)
        QVERIFY(!box(r, col)->isChecked());

    QVERIFY(box(0, 3)->isChecked());
    QCOMPARE(window->group_row_mask(1), 0);
    QVERIFY(!window->settings_changed);
}

void TestMatrix::rowButtonTogglesItsRowOnly()
{
    QPushButton *button = window->form()->pushButton_count_str_phone_nb_9;
    enableWithParents(button);
    window->settings_changed = false;
    button->click(); // an empty row fills
    QCOMPARE(window->group_row_mask(8), 0x3FFF);
    QCOMPARE(window->group_row_mask(7), 0);
    QCOMPARE(window->group_row_mask(9), 0);
    button->click();
    QCOMPARE(window->group_row_mask(8), 0);

    box(8, 0)->setChecked(true);
    button->click(); // partly checked fills too
    QCOMPARE(window->group_row_mask(8), 0x3FFF);
    QVERIFY(!window->settings_changed);

    // The names page's row buttons have no function.
    QPushButton *copy = window->form()->pushButton_count_str_phone_nb_9_2;
    enableWithParents(copy);
    copy->click();
    QCOMPARE(window->group_row_mask(8), 0x3FFF);
}

void TestMatrix::rowMasks()
{
    window->set_group_row(2, 0x3FFF);
    QCOMPARE(window->group_row_mask(2), 0x3FFF);
    window->set_group_row(2, 0x4001); // bit 14 lies outside the row
    QCOMPARE(window->group_row_mask(2), 1);
    QVERIFY(box(2, 0)->isChecked());
    QVERIFY(!box(2, 13)->isChecked());

    box(5, 0)->setChecked(true);
    box(5, 1)->setChecked(true);
    box(5, 13)->setChecked(true);
    QCOMPARE(window->group_row_mask(5), 8195);

    // Each row keeps its own mask.
    for (int r = 0; r < 14; ++r)
        window->set_group_row(r, (r * 1171 + 5) & 0x3FFF);
    for (int r = 0; r < 14; ++r) {
        QCOMPARE(window->group_row_mask(r), (r * 1171 + 5) & 0x3FFF);
        for (int c = 0; c < 14; ++c)
            QCOMPARE(box(r, c)->isChecked(), bool((((r * 1171 + 5) & 0x3FFF) >> c) & 1));
    }
    // Rows outside the matrix are ignored.
    window->set_group_row(14, 0x3FFF);
    window->set_group_row(-1, 0x3FFF);
    QCOMPARE(window->group_row_mask(14), 0);
}

void TestMatrix::numbersAreCopiedToTheNamesPage()
{
    for (int n = 0; n < 14; ++n) {
        QLineEdit *number = edit(kSlots[n].number);
        QLineEdit *copy = edit(kSlots[n].copy);
        QVERIFY2(number && copy, kSlots[n].number);
        enableWithParents(number);
        enableWithParents(copy);

        window->settings_changed = false;
        number->clear();
        QTest::keyClicks(number, "+7912");
        QCOMPARE(copy->text(), QString("+7912"));
        // Slot 14 is the one number that is no tracked setting.
        QCOMPARE(window->settings_changed, n != 13);

        // What is typed into the copy gives way to the number at once.
        window->settings_changed = false;
        QTest::keyClicks(copy, "99");
        QCOMPARE(copy->text(), QString("+7912"));
        QCOMPARE(number->text(), QString("+7912"));
        QVERIFY(!window->settings_changed);
    }
}

void TestMatrix::leavingAFieldTidiesIt()
{
    for (int n = 0; n < 14; ++n) {
        QLineEdit *number = edit(kSlots[n].number);
        enableWithParents(number);
        for (const QString &before : {QString(), QString("no nb")}) {
            number->setText(before);
            QTest::keyClick(number, Qt::Key_Return); // ends the editing
            QCOMPARE(number->text(), QString("+"));
            QCOMPARE(edit(kSlots[n].copy)->text(), QString("+"));
        }
        number->setText("no nb ");
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(number->text(), QString("no nb "));
    }
}

void TestMatrix::checkPhoneNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("after");

    QTest::newRow("no number") << "+" << true << "+";
    QTest::newRow("empty") << "" << true << "+";
    QTest::newRow("device's no number") << "no nb" << true << "+";
    QTest::newRow("blanks and dashes dropped") << "+12 345-678" << true << "+12345678";
    QTest::newRow("no plus") << "12345678" << false << "12345678";
    QTest::newRow("letter") << "+12a45" << false << "+12a45";
    QTest::newRow("other digit script") << QString("+12") + QChar(0x0663) << false << QString("+12") + QChar(0x0663);
    QTest::newRow("30 characters") << "+" + QString(29, '5') << true << "+" + QString(29, '5');
    QTest::newRow("31 characters") << "+" + QString(30, '5') << false << "+" + QString(30, '5');
}

void TestMatrix::checkPhoneNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, after);

    QLineEdit field;
    field.setText(text);
    QCOMPARE(window->check_phone_number(&field), valid);
    QCOMPARE(field.text(), after);
}

VEK_TEST_MAIN(TestMatrix)
#include "tst_matrix.moc"
