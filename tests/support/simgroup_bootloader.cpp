/*
 * Plays the loader's side of a page transfer on a SimulatedVek. One handler, appended to the
 * device's command groups, answers the boot commands and page frames. It shares a SimBootLoader
 * with the test, which sets faults there and reads back what arrived. A restart is only scheduled
 * by the handler; in_loader changes when the port returns, and until then commands are answered as
 * in the old state.
 */
#include "support/simgroup_bootloader.h"

#include <QTimer>

#include "support/simulatedvek.h"

namespace {

const QByteArray kStart = QByteArrayLiteral("$start$");
const QByteArray kEnd = QByteArrayLiteral("$end$\r");
const QByteArray kBadFrame = QByteArrayLiteral("vek2$frame error\r\n");

// The port goes away just after the answer is out and comes back with the
// device in its new state.
void restart(SimulatedVek &device, const std::shared_ptr<SimBootLoader> &state, bool into_loader)
{
    ++state->restarts;
    const int gone_at = device.answer_delay() + 50;
    // The device is the context object of both timers, so a pending step is dropped if the device
    // is destroyed first.
    QTimer::singleShot(gone_at, &device, [&device] { device.unplug(); });
    QTimer::singleShot(gone_at + state->restart_msec, &device, [&device, state, into_loader] {
        state->in_loader = into_loader;
        device.replug();
    });
}

} // namespace

QByteArray SimBootLoader::image() const
{
    QByteArray all;
    for (const QByteArray &page : pages)
        all += page;
    return all;
}

bool decode_page_frame(const QByteArray &frame, QByteArray &page)
{
    page.clear();
    if (frame.size() < kStart.size() + 4 + kEnd.size() || !frame.startsWith(kStart) || !frame.endsWith(kEnd))
        return false;
    int length = 0;
    for (int k = 0; k < 4; ++k) {
        // The cast keeps a byte such as 0xFF from turning negative where char is signed and so
        // passing the test below. Bytes 0, 5, 1, 2 give length 512 and a frame of 7 + 4 + 512 + 6
        // = 529 bytes.
        const int digit = static_cast<unsigned char>(frame.at(kStart.size() + k));
        if (digit > 9)
            return false;
        length = length * 10 + digit;
    }
    if (frame.size() != kStart.size() + 4 + length + kEnd.size())
        return false;
    page = frame.mid(kStart.size() + 4, length);
    return true;
}

std::shared_ptr<SimBootLoader> install_bootloader_group(SimulatedVek &device)
{
    auto state = std::make_shared<SimBootLoader>();
    device.groups.append([&device, state](const QByteArray &command) -> QByteArray {
        if (command == "at$boot start") {
            if (state->in_loader)
                return QByteArrayLiteral("vek2$boot ok\r\n");
            restart(device, state, !state->keeps_restarting);
            return QByteArrayLiteral("vek2$prog ok\r\n");
        }
        if (!state->in_loader)
            return QByteArray();
        if (command.startsWith(kStart)) {
            // The device hands the frame over without its final CR.
            const int index = state->frames++;
            QByteArray page;
            if (!decode_page_frame(command + '\r', page)) {
                ++state->bad_frames;
                return kBadFrame;
            }
            // Damaged frames use up an index too, and a page refused here is not kept. With
            // silent_page = 2 the third frame goes unacknowledged, but its repeat has index 3 and
            // is stored.
            if (index == state->silent_page)
                return QByteArrayLiteral("");
            if (index == state->bad_page)
                return kBadFrame;
            state->pages.append(page);
            return state->ack;
        }
        if (command == "at$boot end") {
            state->ended = true;
            restart(device, state, false);
            return QByteArrayLiteral("OK\r\n");
        }
        return QByteArray();
    });
    return state;
}
