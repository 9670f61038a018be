#include "dialogs/activationwait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWindow>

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

bool wait_for_activation(const std::function<bool()> &done, const QList<QPointer<QWidget>> &watched, int msec)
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
    return done();
}
