#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "support/fakeportlister.h"
#include "support/simulatedvek.h"

class MainVEK;

// Closing the main window in the middle of a device operation, as the
// engineer closes it. The operation runs in the application's event loop, as
// a click on its button runs it, with the window shown, so that the close
// ends the program the way it does for the engineer: Qt posts the quit for
// the last window's close. The window closes at a point of the operation's
// exchange with the simulated device; the points are events, not times.
struct ClosePoint
{
    enum Trigger
    {
        // The device has taken the N-th command: the program waits for the answer.
        device_took,
        // The first bytes of the answer to the N-th command reached the
        // program: the close falls into the pass of the event loop that wakes
        // the waiting step, so Qt's quit is still pending when the step goes on.
        answer_came,
    };
    Trigger trigger = device_took;
    int command = 0; // N, from 1; 0 leaves the window open
    int hops = 0;    // further passes of the event loop before the close

    QString text() const;
};

struct CloseRun
{
    bool closed = false;
    int taken_at_close = -1; // commands the device had taken at the close
    int taken = 0;           // ... when everything was over
    int sent_at_close = -1;  // writes of the program to the device at the close
    int sent = 0;            // ... when everything was over
    bool finished = false;   // the operation returned
    bool result = false;     // and what it returned
    bool loop_ended = false; // then the event loop ended
    // Dialogs shown after the close (each is closed again at once): the class
    // name and the texts it showed.
    QStringList shown_after_close;
    QList<QByteArray> commands; // all the device took
};

// Runs `operation` once in the application's event loop on the window `w`
// (shown here) beside `device`, closing the window at `point`. The device's
// log is cleared first. Without a close the loop is ended when the operation
// returns.
CloseRun run_and_close(MainVEK &w, SimulatedVek &device, const std::function<bool()> &operation,
                       const ClosePoint &point);

// What went wrong in a run that was closed: empty when the operation stopped
// at the close: the program wrote nothing to the device after it, no dialog was shown
// after it, the event loop ended, and (with `must_fail`) the operation
// returned false.
QString close_fault(const CloseRun &run, bool must_fail);

// The points of a sweep across an operation that sends `length` commands:
// every `answer_step`-th command (from the first) with the close when its
// answer comes; every `took_step`-th command with the close when the device
// takes it; and `random` points of either kind at a random command with up to
// three further passes of the event loop, drawn from `seed`.
QList<ClosePoint> sweep_points(int length, int answer_step, int took_step, int random, quint32 seed);

// Runs `make_run` at every point and returns one line for each point whose
// run shows a fault (close_fault).
QStringList sweep_faults(const QList<ClosePoint> &points, bool must_fail,
                         const std::function<CloseRun(const ClosePoint &)> &make_run);

// A window linked to a simulated device that keeps every settings group, for
// whole reads and writes; the device answers after 1 ms. The operator list
// is the one in opr.ini of the working folder (write_operator_list()).
struct TransferRig
{
    FakePortLister lister;
    SimulatedVek device;
    std::unique_ptr<MainVEK> w;
    // The results of the drivers' transfer steps, in order.
    QList<bool> steps;

    TransferRig();
    ~TransferRig();
    bool ready() const { return w != nullptr; }
    // The whole read: its result. The whole write: true when no step failed.
    bool read();
    bool write();
};

// One operator in opr.ini, for the SIM read.
bool write_operator_list();

// A whole read (or write) of a TransferRig run once without a close, then
// closed at every command (sweep_points with every command both ways and
// `random` further points of `seed`): one line for each fault, a line for a
// run without a close that did not succeed, and none when every close stopped
// the operation and made it fail.
QStringList transfer_close_faults(bool write, int random, quint32 seed);
