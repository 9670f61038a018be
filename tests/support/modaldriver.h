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
// again counts as a new one), so a chain of dialogs is answered in order.
//
// A test fails at once, instead of hanging, when a modal dialog finds no
// queued action and stays open for the grace time, or when an action cannot
// be carried out: the failure names the dialog (class, object name, title,
// texts). The driver then closes every modal dialog that stays open, the
// answered ones as well (a file dialog whose replace question was declined
// stays open, waiting for another name), so that the code under test
// returns. A dialog that ignores Escape (a message box without an Escape
// button) is rejected, and at last hidden.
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
    // Dialogs with this object name are left to the code wherever they come:
    // not answered, not recorded, never unexpected (a progress display that
    // the test does not look at, and that the code closes itself).
    ModalDriver &ignore(const QString &objectName);

    const QList<ModalSnapshot> &seen() const { return m_seen; }
    int pending() const { return m_actions.size(); }
    const QStringList &errors() const { return m_errors; }
    void setUnexpectedGraceMs(int msec) { m_graceMs = msec; }
    // How a failure is reported: QTest::qFail by default, so that it is the
    // running test's failure at the moment it happens.
    using Reporter = std::function<void(const QString &message)>;
    void setReporter(const Reporter &reporter) { m_reporter = reporter; }

    // Helpers that work on any dialog.
    static ModalSnapshot snapshot(QWidget *dialog);
    // Class, object name, title and every visible text, for a failure message.
    static QString describe(QWidget *dialog);
    static bool clickButton(QWidget *dialog, const QString &buttonName);
    static void pressEscape(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();
    void fail(const QString &message);
    // One more step to close a dialog that must go: Escape, reject(), hide().
    void dismiss(QWidget *dialog);

    QTimer m_timer;
    QList<Action> m_actions;
    QStringList m_ignored;
    QList<ModalSnapshot> m_seen;
    QStringList m_errors;
    Reporter m_reporter;
    bool m_failed = false;
    QPointer<QWidget> m_handled;   // answered, and not hidden since
    QPointer<QWidget> m_waiting;   // active, and left without an answer
    int m_dismissals = 0;          // steps taken to close m_waiting
    qint64 m_nextDismissal = 0;
    int m_graceMs = 3000;
};

// Ends a test's driver: it is deleted first (so that no later dialog reaches
// it), then the test fails if an answer was left unused (a dialog that came
// unexpected has failed it already). For a test's cleanup().
void finish_modal_driver(QScopedPointer<ModalDriver> &driver);
