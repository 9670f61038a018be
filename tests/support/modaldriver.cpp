#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

ModalDriver::ModalDriver(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver()
{
    if (m_handled)
        m_handled->removeEventFilter(this);
}

ModalDriver &ModalDriver::click(const QString &buttonName)
{
    return then([this, buttonName](QWidget *dialog) {
        if (!clickButton(dialog, buttonName))
            m_errors << QStringLiteral("no visible, enabled button %1 in %2").arg(buttonName, dialog->objectName());
    });
}

ModalDriver &ModalDriver::escape()
{
    return then([](QWidget *dialog) { pressEscape(dialog); });
}

ModalDriver &ModalDriver::closeWindow()
{
    return then([](QWidget *dialog) { dialog->close(); });
}

ModalDriver &ModalDriver::leaveOpen()
{
    return then([](QWidget *) {});
}

ModalDriver &ModalDriver::then(const Action &action)
{
    m_actions.append(action);
    return *this;
}

ModalSnapshot ModalDriver::snapshot(QWidget *dialog)
{
    ModalSnapshot s;
    s.className = QString::fromLatin1(dialog->metaObject()->className());
    s.objectName = dialog->objectName();
    s.windowTitle = dialog->windowTitle();
    if (auto *stack = dialog->findChild<QStackedWidget *>()) {
        if (stack->currentWidget())
            s.page = stack->currentWidget()->objectName();
    }
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisibleTo(dialog) && !label->objectName().isEmpty())
            s.texts.insert(label->objectName(), label->text());
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(dialog) && !button->objectName().isEmpty()) {
            s.texts.insert(button->objectName(), button->text());
            s.visibleButtons << button->objectName();
        }
    }
    return s;
}

bool ModalDriver::clickButton(QWidget *dialog, const QString &buttonName)
{
    auto *button = dialog->findChild<QAbstractButton *>(buttonName);
    if (!button || !button->isVisibleTo(dialog) || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void ModalDriver::pressEscape(QWidget *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

bool ModalDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_handled) {
        m_handled->removeEventFilter(this);
        m_handled = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void ModalDriver::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || dialog == m_handled) {
        m_unexpected = nullptr;
        return;
    }
    if (m_actions.isEmpty()) {
        // A dialog whose inner dialog has just been answered is the active
        // one for a moment before the code closes it too: only a dialog
        // that stays without an answer for the grace time is unexpected.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_unexpected != dialog) {
            m_unexpected = dialog;
            m_unexpectedSince = now;
        } else if (now - m_unexpectedSince >= m_graceMs) {
            m_errors << QStringLiteral("unexpected modal dialog %1").arg(dialog->objectName());
            m_unexpected = nullptr;
            pressEscape(dialog);
        }
        return;
    }
    m_unexpected = nullptr;
    m_seen << snapshot(dialog);
    const Action action = m_actions.takeFirst();
    m_handled = dialog;
    dialog->installEventFilter(this);
    action(dialog);
}

void finish_modal_driver(QScopedPointer<ModalDriver> &driver)
{
    const QStringList errors = driver->errors();
    const int pending = driver->pending();
    driver.reset();
    QCOMPARE(errors, QStringList());
    QCOMPARE(pending, 0);
}
