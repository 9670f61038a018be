#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

ModalDriver::ModalDriver(QObject *parent)
    : QObject(parent)
    , m_reporter([](const QString &message) { QTest::qFail(qPrintable(message), __FILE__, __LINE__); })
{
    // A single shot, started again as each poll begins: Qt never fires a
    // timer inside its own slot, so a repeating one would stop polling while
    // an action (a click that opens a nested dialog) or a dismissal runs the
    // nested dialog's event loop. A timer started anew is a new timer.
    m_timer.setSingleShot(true);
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
            fail(QStringLiteral("no visible, enabled button %1 in %2").arg(buttonName, describe(dialog)));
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

ModalDriver &ModalDriver::ignore(const QString &objectName)
{
    m_ignored << objectName;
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

QString ModalDriver::describe(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << QLatin1Char('"') + label->text() + QLatin1Char('"');
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(dialog) && !button->text().isEmpty())
            texts << QLatin1Char('[') + button->text() + QLatin1Char(']');
    }
    return QStringLiteral("%1 \"%2\" titled \"%3\": %4")
        .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->objectName(), dialog->windowTitle(),
             texts.join(QLatin1Char(' ')));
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

void ModalDriver::fail(const QString &message)
{
    m_errors << message;
    // From now on every dialog left open is closed, so the test ends.
    m_failed = true;
    if (m_reporter)
        m_reporter(message);
}

void ModalDriver::dismiss(QWidget *dialog)
{
    // Escape answers most dialogs as the engineer would; a message box
    // without an Escape button ignores it, and a dialog may refuse its
    // reject(): hiding it ends its exec() all the same.
    switch (m_dismissals++) {
    case 0:
        pressEscape(dialog);
        break;
    case 1:
        if (auto *box = qobject_cast<QDialog *>(dialog)) {
            box->reject();
            break;
        }
        Q_FALLTHROUGH();
    default:
        dialog->hide();
        break;
    }
}

void ModalDriver::poll()
{
    m_timer.start();
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || (!m_failed && m_ignored.contains(dialog->objectName()))) {
        m_waiting = nullptr;
        return;
    }
    const bool answered = dialog == m_handled;
    if (!answered && !m_actions.isEmpty()) {
        m_waiting = nullptr;
        m_seen << snapshot(dialog);
        const Action action = m_actions.takeFirst();
        m_handled = dialog;
        dialog->installEventFilter(this);
        action(dialog);
        return;
    }
    // An answered dialog is closed by the code, whenever it is done (a
    // progress display may stay for a long device operation); once the test
    // has failed, it is closed like any other.
    if (answered && !m_failed) {
        m_waiting = nullptr;
        return;
    }
    // A dialog whose inner dialog has just been answered is the active one
    // for a moment before the code closes it too: only a dialog that stays
    // without an answer for the grace time is unexpected.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_waiting != dialog) {
        m_waiting = dialog;
        m_dismissals = 0;
        m_nextDismissal = now + m_graceMs;
        return;
    }
    if (now < m_nextDismissal)
        return;
    if (m_dismissals == 0 && !answered)
        fail(QStringLiteral("unexpected modal dialog %1").arg(describe(dialog)));
    // Each further step comes only if the last one left the dialog open.
    m_nextDismissal = now + 200;
    dismiss(dialog);
}

void finish_modal_driver(QScopedPointer<ModalDriver> &driver)
{
    const QStringList errors = driver->errors();
    const int pending = driver->pending();
    driver.reset();
    // A failure of the driver, or of the test, is reported already; answers
    // left unused after it tell nothing new.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(errors, QStringList());
    QCOMPARE(pending, 0);
}
