#include "forms/popupwidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScreen>

namespace {

// The list draws each item as a menu item: the text begins a few pixels in,
// or after a column that holds the icon, and ends before a right border that
// the style keeps free. Qt sizes the list for the text and the bare icon, so
// a list with icons comes out too narrow and shortens its longest texts.
constexpr int kTextIndent = 7;
constexpr int kIconColumnExtra = 14; // beside the icon's own width
constexpr int kRightBorder = 15;

// Watches the popup of one combo box: when it opens narrower than its widest
// item needs, it grows to the right (or to the left at the screen's edge).
class PopupWidth : public QObject
{
public:
    explicit PopupWidth(QComboBox *box)
        : QObject(box)
        , m_box(box)
    {
        box->view()->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            widen(static_cast<QWidget *>(watched));
        return false;
    }

private:
    // The width of the rows that shows every item whole.
    int rowsWidth() const
    {
        const QFontMetrics metrics(m_box->font());
        int widest = 0;
        for (int i = 0; i < m_box->count(); ++i) {
            int width = metrics.horizontalAdvance(m_box->itemText(i));
            if (!m_box->itemIcon(i).isNull())
                width += m_box->iconSize().width() + kIconColumnExtra;
            widest = qMax(widest, width);
        }
        return kTextIndent + widest + kRightBorder;
    }

    void widen(QWidget *popup) const
    {
        const int missing = rowsWidth() - m_box->view()->viewport()->width();
        if (missing <= 0)
            return;
        QRect geometry = popup->geometry();
        geometry.setWidth(geometry.width() + missing);
        if (const QScreen *screen = m_box->screen()) {
            const QRect room = screen->availableGeometry();
            if (geometry.right() > room.right())
                geometry.moveRight(room.right());
            if (geometry.left() < room.left())
                geometry.moveLeft(room.left());
        }
        popup->setGeometry(geometry);
    }

    QComboBox *m_box;
};

} // namespace

void fit_popups_to_items(QWidget *root)
{
    const QList<QComboBox *> boxes = root->findChildren<QComboBox *>();
    for (QComboBox *box : boxes)
        new PopupWidth(box);
}
