#include "dialogs/activationwait.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define VEK_READS_X11_FOCUS 1
#endif

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Asks its check again on every show, hide or deletion of a watched widget.
class WatchFilter : public QObject
{
public:
    explicit WatchFilter(std::function<void()> check)
        : m_check(std::move(check))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            m_check();
        return false;
    }

private:
    std::function<void()> m_check;
};

// Ends `loop` at the deadline. The timers of the waiting thread do not run
// during the wait, so the deadline sleeps in a thread of its own and posts the
// end to the loop; a wait that ends earlier stops the thread at once.
class Deadline
{
public:
    Deadline(QEventLoop *loop, int msec)
        : m_thread([this, loop, msec] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_ended.wait_for(lock, std::chrono::milliseconds(msec), [this] { return m_stopping; }))
                return;
            // Runs in the loop's own thread; a loop that is gone by then
            // takes its posted events with it.
            QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
        })
    {
    }

    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

WindowSystemFocus::WindowSystemFocus(QWidget *window)
{
#ifdef VEK_READS_X11_FOCUS
    m_x11 = QGuiApplication::platformName() == QLatin1String("xcb") && window;
    if (m_x11) {
        m_window = quintptr(window->winId());
        qApp->installNativeEventFilter(this);
    }
#else
    Q_UNUSED(window);
#endif
}

WindowSystemFocus::~WindowSystemFocus()
{
    if (m_x11 && qApp)
        qApp->removeNativeEventFilter(this);
}

bool WindowSystemFocus::nativeEventFilter(const QByteArray &event_type, void *message, long *)
{
#ifdef VEK_READS_X11_FOCUS
    if (event_type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
        return false;
    // FocusIn and FocusOut events share their layout.
    const auto *focus = static_cast<const xcb_focus_in_event_t *>(message);
    // As Qt does: the pointer's comings and goings move no keyboard, nor does
    // a focus that moves within the window.
    if (focus->event != m_window || focus->detail == XCB_NOTIFY_DETAIL_POINTER
        || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR)
        return false;
    const bool focused = type == XCB_FOCUS_IN;
    if (focused != m_focused) {
        m_focused = focused;
        if (m_changed)
            m_changed();
    }
#else
    Q_UNUSED(event_type);
    Q_UNUSED(message);
#endif
    return false;
}

bool wait_for_activation(const std::function<bool()> &done, const QList<QPointer<QWidget>> &watched, int msec,
                         WindowSystemFocus *focus)
{
    if (done() || msec <= 0)
        return done();
    QEventLoop loop;
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, check);
    WatchFilter filter(check);
    if (focus)
        focus->on_change(check);
    for (const QPointer<QWidget> &widget : watched) {
        if (!widget)
            continue;
        widget->installEventFilter(&filter);
        QObject::connect(widget, &QObject::destroyed, &loop, check);
    }
    {
        Deadline deadline(&loop, msec);
        // A quit of the application ends this loop too (and one that was
        // asked for before returns at once).
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }
    for (const QPointer<QWidget> &widget : watched) {
        if (widget)
            widget->removeEventFilter(&filter);
    }
    if (focus)
        focus->on_change(nullptr);
    return done();
}

void give_keyboard_to(const QPointer<QWidget> &window)
{
    const auto there = [window] { return !window || !window->isVisible() || QApplication::activeWindow() == window; };
    if (there())
        return;
    // Where a window manager gives the keyboard back by itself this asks for
    // what it does anyway; without one, nothing else would. (Not through
    // activateWindow(): Qt takes a window whose dialog still counts as active
    // for active itself and would ask for nothing.)
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
    wait_for_activation(there, {window}, kActivationMs);
}

int run_modal(QDialog &dialog)
{
    QPointer<QWidget> before = QApplication::activeWindow();
    if (before == &dialog)
        before = nullptr;
    const int result = dialog.exec();
    // Qt's application state follows the window system's focus: it is still
    // active here when the keyboard was with one of the application's windows
    // as the dialog closed (that dialog, or one it opened in turn).
    if (before && QGuiApplication::applicationState() == Qt::ApplicationActive)
        give_keyboard_to(before);
    return result;
}
