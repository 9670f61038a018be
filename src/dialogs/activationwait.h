#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

// Follows the keyboard focus of one window as the window system itself
// reports it. Qt takes it that a window has the keyboard as soon as some
// window managers (fluxbox) only announce that they will give it; the X
// server moves the focus a moment later. A dialog that closes in between
// never gets it: the focus stays where it was, no focus event comes, and Qt
// sends the keys to the closed dialog. Under X11 this reads the X server's
// own focus events for the window; on other window systems Qt's activation
// is all there is to go by, and this agrees with it.
class WindowSystemFocus : public QAbstractNativeEventFilter
{
public:
    // Watches from now on; `window` must be shown already.
    explicit WindowSystemFocus(QWidget *window);
    ~WindowSystemFocus() override;
    WindowSystemFocus(const WindowSystemFocus &) = delete;
    WindowSystemFocus &operator=(const WindowSystemFocus &) = delete;

    // The window system has given the window the keyboard since this was
    // made (and not taken it away); always true where it does not tell.
    bool arrived() const { return !m_x11 || m_focused; }
    // Called whenever that changes.
    void on_change(std::function<void()> changed) { m_changed = std::move(changed); }

    bool nativeEventFilter(const QByteArray &event_type, void *message, long *result) override;

private:
    bool m_x11 = false;
    bool m_focused = false;
    quintptr m_window = 0;
    std::function<void()> m_changed;
};

// Waits until `done` holds, in a nested event loop with a deadline of its own:
// `done` is asked again whenever the application's active window changes and
// whenever one of `watched` is shown, hidden or deleted, and whenever `focus`
// (when given) changes. The wait ends at
// `msec` at the latest, and at once when the application is told to quit.
//
// Meanwhile only the window system's events and posted events are handled: no
// timer fires (no port-scan tick, clock tick or other timed work runs in the
// middle of the operation that waits; Qt's event dispatchers on Unix keep
// timers back on request) and keys and clicks stay queued for after the wait.
// The deadline is kept by a thread of its own for that reason; the waiting
// thread sleeps until something happens.
//
// Returns `done`() as it holds at the end.
bool wait_for_activation(const std::function<bool()> &done, const QList<QPointer<QWidget>> &watched, int msec,
                         WindowSystemFocus *focus = nullptr);

// How long a window system may take to carry out an activation. One that
// answers at all does it within milliseconds; this bounds one that never does.
constexpr int kActivationMs = 3000;

// Asks the window system to give `window` the keyboard and waits (as above)
// until it is the application's active window, it is hidden or gone, or the
// deadline has passed. Returns at once when it is active already.
void give_keyboard_to(const QPointer<QWidget> &window);

// Runs `dialog` with exec() and returns what exec() returned. When the
// application still has the keyboard as the dialog closes, the window that
// had it when the dialog opened is given it back before this returns.
//
// Qt leaves the application without an active window when an active dialog
// closes, until the window manager's focus change comes in through the event
// loop. Code that goes on at once (a file operation that opens and closes the
// progress display right after the file dialog) would find no window to give
// the keyboard back to, and the window manager's late focus changes can leave
// the closed progress display as Qt's active window: typed keys go nowhere.
// An application that had lost the keyboard by then (to another program) is
// not made to take it back, and does not wait.
int run_modal(QDialog &dialog);
