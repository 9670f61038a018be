#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

// A push button whose whole face can be drawn turned by a quarter turn (or upside
// down). The settings page uses two of them as vertical side tabs. It adds no
// signals or slots: to the meta-object system it is a plain push button.
class OrientationButton : public QPushButton
{
public:
    explicit OrientationButton(QWidget *parent = nullptr);
    OrientationButton(const QString &text, QWidget *parent = nullptr);
    OrientationButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~OrientationButton() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool mirrored() const;
    void setMirrored(bool mirrored);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStyleOptionButton styleOption() const;

    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_mirrored = false;
};
