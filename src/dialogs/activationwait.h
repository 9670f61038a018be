#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// Waits until `done` holds, in a nested event loop with a deadline of its own:
// `done` is asked again whenever the application's active window changes and
// whenever one of `watched` is shown, hidden or deleted. The wait ends at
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
bool wait_for_activation(const std::function<bool()> &done, const QList<QPointer<QWidget>> &watched, int msec);
