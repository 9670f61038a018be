// Every widget wears the look of the sheets it is under: the output areas of
// the three GPIO pages paint the grey of their look, and no widget changes
// when the whole window is polished again after the build.
#include <QImage>
#include <QStackedWidget>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

class TestCurrentLook : public QObject
{
    Q_OBJECT

private slots:
    void outputAreasPaintTheirLook_data();
    void outputAreasPaintTheirLook();
    void nothingChangesWhenPolishedAgain();
};

void TestCurrentLook::outputAreasPaintTheirLook_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("direction"); // page of the line's direction stack; -1: it has none
    QTest::addColumn<QString>("area");
    QTest::newRow("GPIO1") << 0 << 1 << "stackedWidget_gpio1_setting_out";
    QTest::newRow("GPIO2") << 1 << 1 << "stackedWidget_gpio2_setting_out";
    QTest::newRow("GPIO3") << 2 << -1 << "stackedWidget_gpio3_setting_out";
}

void TestCurrentLook::outputAreasPaintTheirLook()
{
    QFETCH(int, tab);
    QFETCH(int, direction);
    QFETCH(QString, area);

    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ui->pushButton_setting_main->click();
    ui->pushButton_other_setting->click();
    ui->pushButton_GPIO->click();
    w.gpio_menu_page(tab);
    if (direction >= 0)
        (tab == 0 ? ui->stackedWidget_gpio1 : ui->stackedWidget_gpio2)->setCurrentIndex(direction);

    auto *stack = w.findChild<QStackedWidget *>(area);
    QVERIFY(stack);
    QVERIFY(stack->isVisible());
    // Both of its pages: the empty one and the one with the channel setting.
    for (int page = 0; page < stack->count(); ++page) {
        stack->setCurrentIndex(page);
        const QImage shot = w.grab().toImage();
        // A corner of the area, clear of the fields on it.
        for (const QPoint &inside : {QPoint(4, 4), QPoint(stack->width() - 5, stack->height() - 5)}) {
            const QPoint at = stack->mapTo(&w, inside);
            QCOMPARE(QColor(shot.pixel(at)), QColor(230, 230, 230));
        }
    }
}

void TestCurrentLook::nothingChangesWhenPolishedAgain()
{
    MainVEK w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHash<QWidget *, QPair<QColor, QColor>> before;
    const QList<QWidget *> all = w.findChildren<QWidget *>();
    for (QWidget *x : all)
        before.insert(x, {x->palette().color(QPalette::Window), x->palette().color(QPalette::WindowText)});
    // The window itself is polished when shown, so its sheet set again
    // polishes every widget again with the sheets it is under.
    w.setStyleSheet(w.styleSheet());
    QStringList stale;
    for (QWidget *x : all) {
        const QPair<QColor, QColor> now{x->palette().color(QPalette::Window), x->palette().color(QPalette::WindowText)};
        if (now != before.value(x))
            stale << QStringLiteral("%1 (%2): %3/%4 -> %5/%6")
                         .arg(x->objectName(), QLatin1String(x->metaObject()->className()),
                              before.value(x).first.name(QColor::HexArgb), before.value(x).second.name(QColor::HexArgb),
                              now.first.name(QColor::HexArgb), now.second.name(QColor::HexArgb));
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1 widgets, the first:\n").arg(stale.size())
                                         + QStringList(stale.mid(0, 10)).join('\n')));
}

VEK_TEST_MAIN(TestCurrentLook)
#include "tst_currentlook.moc"
