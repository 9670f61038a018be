/*
 * Blocks the caller in a nested loop until a one-shot timer quits it.
 */
#include "app/eventwait.h"

#include <QEventLoop>
#include <QTimer>

void wait_in_event_loop(int msec)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(msec < 0 ? 0 : msec);
    loop.exec();
}
