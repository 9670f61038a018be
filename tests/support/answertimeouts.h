#pragma once

#include "app/mainvek.h"
#include "device/devicelink.h"

// How long the link engine waits for the simulated device's answers in a test.
//
// A test that checks what the device answers (values, commands, messages)
// must not fail because a loaded machine delivered an answer after its real
// time-out: the fixtures that link a window or an engine to the simulated
// device stretch the answer time-outs to this percentage. A test about the
// time-outs themselves (a silent or late device, how long a step waits before
// it gives up) holds a RealAnswerTimeouts while it runs, so that it proves
// the real lengths. The fixed pauses have their own scale (set_pause_percent).
constexpr int kStretchedAnswerPercent = 500;

inline void stretch_answer_timeouts(DeviceLink &link)
{
    link.set_answer_percent(kStretchedAnswerPercent);
}
inline void stretch_answer_timeouts(MainVEK &w)
{
    stretch_answer_timeouts(*w.link);
}

// The real answer time-outs while it lives; then the scale it found again.
class RealAnswerTimeouts
{
public:
    explicit RealAnswerTimeouts(DeviceLink &link)
        : m_link(link)
        , m_previous(link.answer_percent())
    {
        m_link.set_answer_percent(100);
    }
    explicit RealAnswerTimeouts(MainVEK &w)
        : RealAnswerTimeouts(*w.link)
    {
    }
    ~RealAnswerTimeouts() { m_link.set_answer_percent(m_previous); }
    RealAnswerTimeouts(const RealAnswerTimeouts &) = delete;
    RealAnswerTimeouts &operator=(const RealAnswerTimeouts &) = delete;

private:
    DeviceLink &m_link;
    int m_previous;
};
