/*
 * Paints a push button through the current style under a rotated painter, so that frame, icon and
 * text turn together. The stored orientation and mirrored flag select the rotation. For a vertical
 * button, sizeHint() and styleOption() both swap width and height, and paintEvent() turns the
 * swapped rectangle back onto the widget, so the three must change together.
 */
#include "forms/orientationbutton.h"

#include <QMenu>
#include <QStylePainter>

OrientationButton::OrientationButton(QWidget *parent)
    : QPushButton(parent)
{
}

OrientationButton::OrientationButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

OrientationButton::OrientationButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
}

OrientationButton::~OrientationButton() = default;

Qt::Orientation OrientationButton::orientation() const
{
    return m_orientation;
}

void OrientationButton::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    // The long side may grow beyond the size hint while the short side stays fixed at it.
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    else if (orientation == Qt::Vertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Any other value is kept as it is; the button then draws untransformed.
}

bool OrientationButton::mirrored() const
{
    return m_mirrored;
}

void OrientationButton::setMirrored(bool mirrored)
{
    m_mirrored = mirrored;
}

QSize OrientationButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    if (m_orientation == Qt::Vertical)
        size.transpose();
    return size;
}

void OrientationButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const int w = width();
    const int h = height();
    if (m_orientation == Qt::Horizontal && m_mirrored) {
        // The last painter call acts on points first: here the shift, then the turn.
        painter.rotate(180);
        painter.translate(-w, -h);
    } else if (m_orientation == Qt::Vertical && !m_mirrored) {
        // Reads bottom to top: with h = 120 the origin shifts to (-120, 0), then turns to (0,
        // 120), the bottom left corner.
        painter.rotate(-90);
        painter.translate(-h, 0);
    } else if (m_orientation == Qt::Vertical && m_mirrored) {
        // Reads top to bottom, with the origin at the top right corner (w, 0).
        painter.rotate(90);
        painter.translate(0, -w);
    }
    painter.drawControl(QStyle::CE_PushButton, styleOption());
}

QStyleOptionButton OrientationButton::styleOption() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    if (m_orientation == Qt::Vertical) {
        // A 30 x 120 widget gives the style a 120 x 30 rectangle.
        QSize size = option.rect.size();
        size.transpose();
        option.rect.setSize(size);
    }
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault() || isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (isDown() || (menu() && menu()->isVisible()))
        option.state |= QStyle::State_Sunken;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    return option;
}
