/*
 * Closes the main window at a chosen point of a device operation and judges whether the operation
 * stopped there. run_and_close() counts the commands in the simulated device's log to find the
 * point and records what happened before and after it; close_fault() turns that record into a
 * message. transfer_close_faults() first makes a run without a close to learn the number of
 * commands, then sweeps that length with a fresh rig for each run. Transfer results reach the rig
 * through one file-wide pointer, so the rig built last receives them.
 */
#include "support/closesweep.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include "app/mainvek.h"
#include "device/devicelink.h"
#include "support/linkedwindow.h"
#include "support/simgroup_clock.h"
#include "support/simgroup_com_gpio.h"
#include "support/simgroup_gprs_wait.h"
#include "support/simgroup_servers.h"
#include "support/simgroup_sim.h"
#include "support/simgroup_sms_csd.h"
#include "support/simulatedvek.h"

namespace {

// Records every dialog that is shown after the close, and closes it again at
// once, so that a dialog that would wait for the engineer cannot hold the run.
class DialogWatch : public QObject
{
public:
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    bool armed = false;
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!armed || event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                texts << label->text();
        }
        shown << QStringLiteral("%1 (%2)").arg(QLatin1String(dialog->metaObject()->className()),
                                               texts.join(QLatin1Char('/')));
        // The Show event is still being delivered, and a dialog opened with exec() has not entered
        // its own loop yet, so the close waits for the next pass. By then the dialog may be
        // deleted, hence the guarded pointer.
        QPointer<QDialog> guarded(dialog);
        QTimer::singleShot(0, [guarded] {
            if (guarded)
                guarded->close();
        });
        return false;
    }
};

// The window's transfer hook is a plain function: the running rig is reached
// through this pointer.
TransferRig *current_rig = nullptr;

// Passes the step's result on unchanged, so that recording does not alter the course of the
// transfer.
bool recording_step(MainVEK &window, MainVEK::TransferStep step)
{
    const bool ok = (window.*step)();
    if (current_rig)
        current_rig->steps.append(ok);
    return ok;
}

} // namespace

TransferRig::TransferRig()
{
    if (!device.isValid())
        return;
    device.set_answer_delay(1);
    for (auto install : {install_sim_group, install_servers_group, install_gprs_wait_group, install_com_gpio_group,
                         install_sms_csd_group, install_clock_group})
        install(device);
    w = linked_window(lister, device);
    if (!w)
        return;
    w->reload_operator_list();
    w->fill_device_models();
    w->select_device_model(device.model);
    w->update_model_flags();
    w->set_link_buttons(true);
    w->apply_default_settings();
    // Set after the defaults are applied, so that steps holds no results from preparing the
    // window.
    w->transfer_step_hook = &recording_step;
    current_rig = this;
}

TransferRig::~TransferRig()
{
    // A rig built later may have taken the pointer over; it must keep it.
    if (current_rig == this)
        current_rig = nullptr;
    // The window goes before the device whose port it holds.
    w.reset();
}

bool TransferRig::read()
{
    return w->read_devce_menu();
}

bool TransferRig::write()
{
    // Success is read from the recorded steps, and no step at all counts as failure. steps is not
    // cleared here, so a step that failed earlier on the same rig also makes this false.
    w->write_device_menu();
    return !steps.isEmpty() && !steps.contains(false);
}

bool write_operator_list()
{
    QFile file(QStringLiteral("opr.ini"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write("operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n") > 0;
}

QString ClosePoint::text() const
{
    return QStringLiteral("%1 %2%3")
        .arg(trigger == device_took ? QStringLiteral("device took") : QStringLiteral("answer came to"))
        .arg(command)
        .arg(hops ? QStringLiteral(" +%1 passes").arg(hops) : QString());
}

CloseRun run_and_close(MainVEK &w, SimulatedVek &device, const std::function<bool()> &operation,
                       const ClosePoint &point)
{
    CloseRun out;
    DialogWatch dialogs;
    w.show();
    device.clear_log();

    auto close_window = [&] {
        if (out.closed || out.finished)
            return;
        // The counts are taken before w.close(), so whatever the close itself sends counts as sent
        // after it. The dialog watch is armed first for the same reason.
        out.closed = true;
        out.taken_at_close = device.commands().size();
        out.sent_at_close = w.link->write_count();
        dialogs.armed = true;
        w.close();
    };
    // Each zero timer costs one pass of the event loop: 2 hops mean two timers, then the close. A
    // timer that fires after the operation has returned finds finished set and closes nothing.
    std::function<void(int)> close_after = [&](int left) {
        if (left <= 0) {
            close_window();
            return;
        }
        QTimer::singleShot(0, &w, [&close_after, left] { close_after(left - 1); });
    };
    bool armed = point.command > 0;
    auto arrived = [&](ClosePoint::Trigger trigger) {
        // The log may grow by more than one command between two signals, so the count is compared
        // with >=. Dropping armed makes the first match the only one, however many further bytes
        // arrive.
        if (armed && point.trigger == trigger && device.commands().size() >= point.command) {
            armed = false;
            close_after(point.hops);
        }
    };
    const QMetaObject::Connection took = QObject::connect(
        &device, &SimulatedVek::commandReceived, [&] { arrived(ClosePoint::device_took); });
    const QMetaObject::Connection came = QObject::connect(
        w.link, &DeviceLink::bytesReceived, [&] { arrived(ClosePoint::answer_came); });

    // Only a loop that runs on after the operation of a closed window meets it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::quit(); });

    QTimer::singleShot(0, [&] {
        out.result = operation();
        out.finished = true;
        // After a close the loop has to end through Qt's own quit, so none is sent here; the
        // watchdog merely keeps a loop that runs on from holding the test for more than 30
        // seconds.
        if (out.closed)
            watchdog.start(30000);
        else
            QCoreApplication::quit();
    });
    QCoreApplication::exec();
    // A single-shot timer is inactive once it has fired, so a watchdog still active means that the
    // loop ended without it.
    out.loop_ended = out.finished && (!out.closed || watchdog.isActive());
    armed = false;
    // The lambdas refer to locals of this function and have no context object, so they must be
    // disconnected before it returns.
    QObject::disconnect(took);
    QObject::disconnect(came);

    out.sent = w.link->write_count();
    // For the report: a command written just before the end reaches the
    // device's log once it has read its terminal again.
    QTest::qWait(50);
    out.shown_after_close = dialogs.shown;
    out.commands = device.commands();
    out.taken = out.commands.size();
    return out;
}

QString close_fault(const CloseRun &run, bool must_fail)
{
    QString fault;
    // The first fault found is the one reported. This check must come first: without a close
    // sent_at_close is -1, and 40 writes would be reported as 41 after the close.
    if (!run.closed)
        fault = QStringLiteral("the window was not closed");
    else if (run.sent != run.sent_at_close)
        fault = QStringLiteral("%1 commands went out after the close").arg(run.sent - run.sent_at_close);
    else if (must_fail && run.result)
        fault = QStringLiteral("the operation succeeded");
    else if (!run.shown_after_close.isEmpty())
        fault = QStringLiteral("dialogs were shown after the close: %1")
                    .arg(run.shown_after_close.join(QStringLiteral(" | ")));
    else if (!run.loop_ended)
        fault = QStringLiteral("the event loop ran on");
    if (fault.isEmpty())
        return fault;
    QStringList after;
    // With 7 commands taken at the close, index 7 is the first one after it. qMax covers the -1 of
    // a run that was not closed.
    for (int i = qMax(0, run.taken_at_close); i < run.commands.size() && after.size() < 3; ++i)
        after << QString::fromLatin1(run.commands.at(i));
    if (!after.isEmpty())
        fault += QStringLiteral(" (first: %1)").arg(after.join(QStringLiteral(" | ")));
    return fault;
}

QList<ClosePoint> sweep_points(int length, int answer_step, int took_step, int random, quint32 seed)
{
    QList<ClosePoint> points;
    // A step of 0 leaves this kind of point out; without the check n would never advance. Length
    // 10 with step 4 gives the commands 1, 5 and 9.
    for (int n = 1; answer_step > 0 && n <= length; n += answer_step)
        points.append({ClosePoint::answer_came, n, 0});
    for (int n = 1; took_step > 0 && n <= length; n += took_step)
        points.append({ClosePoint::device_took, n, 0});
    // The same seed draws the same points again, so a fault can be repeated. bounded() excludes
    // its limit: commands run from 1 to length, hops from 0 to 3.
    QRandomGenerator generator(seed);
    for (int i = 0; i < random && length > 0; ++i) {
        ClosePoint p;
        p.trigger = generator.bounded(2) ? ClosePoint::answer_came : ClosePoint::device_took;
        p.command = 1 + int(generator.bounded(quint32(length)));
        p.hops = int(generator.bounded(4));
        points.append(p);
    }
    return points;
}

QStringList sweep_faults(const QList<ClosePoint> &points, bool must_fail,
                         const std::function<CloseRun(const ClosePoint &)> &make_run)
{
    QStringList faults;
    for (const ClosePoint &point : points) {
        const CloseRun run = make_run(point);
        // Passes of the loop after the last command may come after the end.
        if (!run.closed && run.finished && point.hops > 0)
            continue;
        const QString fault = close_fault(run, must_fail);
        if (!fault.isEmpty()) {
            faults << QStringLiteral("closed when the %1: %2").arg(point.text(), fault);
            qWarning("%s", qPrintable(faults.last()));
        }
    }
    return faults;
}

QStringList transfer_close_faults(bool write, int random, quint32 seed)
{
    auto run = [write](const ClosePoint &point) {
        TransferRig rig;
        if (!rig.ready())
            return CloseRun();
        return run_and_close(*rig.w, rig.device, [&] { return write ? rig.write() : rig.read(); }, point);
    };
    const CloseRun full = run(ClosePoint());
    // The whole exchange of every settings group.
    if (!full.finished || !full.result || !full.loop_ended || full.taken < 50)
        return {QStringLiteral("the operation without a close did not succeed (%1 commands)").arg(full.taken)};
    // Closes at the answer to every command and at the taking of every fourth: 50 commands give 50
    // + 13 points, plus the random ones.
    return sweep_faults(sweep_points(full.taken, 1, 4, random, seed), true, run);
}
