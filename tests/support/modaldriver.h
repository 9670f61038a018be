#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// What a modal dialog showed when the driver reached it.
struct ModalSnapshot
{
    QString className;
    QString objectName;
    QString windowTitle;
    QString page;                  // object name of the current page of its first stacked widget
    QMap<QString, QString> texts;  // visible labels and buttons by object name
    QStringList visibleButtons;    // object names of the visible buttons

    QString text(const QString &name) const { return texts.value(name); }
};

// Drives the modal dialogs that the code under test opens with exec() or
// open(). Queue the answers first, then call the code: each queued action is
// used on the next modal dialog that becomes active (the same instance shown
// again counts as a new one), so a chain of dialogs is answered in order. A
// modal dialog that finds no queued action is recorded as unexpected and
// dismissed with Escape after a grace time, so that a test fails instead of
// hanging.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalDriver(QObject *parent = nullptr);
    ~ModalDriver() override;

    ModalDriver &click(const QString &buttonName);
    ModalDriver &escape();
    ModalDriver &closeWindow();           // as the window's close button does
    ModalDriver &leaveOpen();             // record it, answer nothing (window-modal progress)
    ModalDriver &then(const Action &action);

    const QList<ModalSnapshot> &seen() const { return m_seen; }
    int pending() const { return m_actions.size(); }
    const QStringList &errors() const { return m_errors; }
    void setUnexpectedGraceMs(int msec) { m_graceMs = msec; }

    // Helpers that work on any dialog.
    static ModalSnapshot snapshot(QWidget *dialog);
    static bool clickButton(QWidget *dialog, const QString &buttonName);
    static void pressEscape(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    QTimer m_timer;
    QList<Action> m_actions;
    QList<ModalSnapshot> m_seen;
    QStringList m_errors;
    QPointer<QWidget> m_handled;   // answered, and not hidden since
    QPointer<QWidget> m_unexpected;
    qint64 m_unexpectedSince = 0;
    int m_graceMs = 3000;
};

// Ends a test's driver: it is deleted first (so that no later dialog reaches
// it), then the test fails if a dialog came unexpected or an answer was left
// unused. For a test's cleanup().
void finish_modal_driver(QScopedPointer<ModalDriver> &driver);
