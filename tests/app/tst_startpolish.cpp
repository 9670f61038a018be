// How often building the main window polishes its widgets. A widget polished
// before a look is given to it or to a widget above it is polished again for
// that look, and each polish of a styled widget costs; the window gives its
// looks while the stacks still hold their pages back, so that the widgets
// shown at the start are polished once with all their looks.
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QStackedWidget>
#include <QStyleFactory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Counts, per widget, how often the style polishes it (a style sheet's style
// polishes through the application style).
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    QHash<const QWidget *, int> polishes;
    void polish(QWidget *w) override
    {
        ++polishes[w];
        QProxyStyle::polish(w);
    }
};

} // namespace

class TestStartPolish : public QObject
{
    Q_OBJECT

private slots:
    void pagesShownAtTheStartArePolishedOnce();
};

void TestStartPolish::pagesShownAtTheStartArePolishedOnce()
{
    auto *style = new CountingStyle;
    QPointer<CountingStyle> alive(style);
    QApplication::setStyle(style); // the application owns it
    MainVEK w;
    QVERIFY(alive);

    int polished = 0;
    int again = 0;
    QStringList twice;
    const auto stacks = w.findChildren<QStackedWidget *>();
    for (QStackedWidget *stack : stacks) {
        QVERIFY2(stack->count() > 0, qPrintable(stack->objectName()));
        QWidget *page = stack->currentWidget();
        QVERIFY(page);
        const auto below = page->findChildren<QWidget *>();
        for (const QWidget *x : below) {
            if (x->window() != &w || qobject_cast<const QStackedWidget *>(x))
                continue;
            const int n = style->polishes.value(x);
            polished += n > 0;
            if (n > 1) {
                ++again;
                if (twice.size() < 100)
                    twice << QStringLiteral("%1 (%2 times)").arg(x->objectName()).arg(n);
            }
        }
    }
    QVERIFY(polished > 500);
    // Scroll areas polish their bars as the form builds them; a few widgets
    // of that kind may be polished again.
    QVERIFY2(again * 20 < polished, qPrintable(QStringLiteral("%1 of %2 polished again: %3")
                                                   .arg(again).arg(polished).arg(twice.join(", "))));
}

VEK_TEST_MAIN(TestStartPolish)
#include "tst_startpolish.moc"
