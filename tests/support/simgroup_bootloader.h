#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

#include "support/simgroups.h"

// The device's boot loader. While the application runs, "at$boot start" is
// answered with "vek2$prog ok\r\n" and the device restarts into its loader;
// in the loader it is answered with "vek2$boot ok\r\n". The loader
// acknowledges each well-formed page frame with `ack` and keeps its page;
// "at$boot end" is answered with "OK\r\n" and the device restarts into the
// application. A restart takes the port away (as a USB device re-enumerates)
// for `restart_msec` and brings it back. Other commands pass on, so the
// device still names itself in either state.
struct SimBootLoader
{
    bool in_loader = false;     // the state the device is in now
    int restart_msec = 300;     // how long the port is gone on a restart
    QByteArray ack = "vek2$ok\r\n";
    // Faults: the page with this index (0 = first) is not acknowledged, or is
    // answered as a bad frame; -1 for none.
    int silent_page = -1;
    int bad_page = -1;

    // ---- A device that never reaches its loader ----
    // Every "at$boot start" is answered "vek2$prog ok\r\n" and the device
    // restarts, but back into its application.
    bool keeps_restarting = false;

    // What the loader took in.
    QList<QByteArray> pages;   // the pages acknowledged, in order
    int frames = 0;            // frames received, bad ones included
    int bad_frames = 0;        // frames whose length or end marker was wrong
    int restarts = 0;
    bool ended = false;        // "at$boot end" was answered

    QByteArray image() const;
};

std::shared_ptr<SimBootLoader> install_bootloader_group(SimulatedVek &device);

// The page inside a frame as the loader reads it: "$start$", four length
// bytes of the values 0 to 9, exactly that many bytes and "$end$\r". False
// when the frame is not so built.
bool decode_page_frame(const QByteArray &frame, QByteArray &page);
