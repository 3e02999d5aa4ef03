#pragma once

// How long an operation keeps the calling (UI) thread from serving its event loop.
// (Not named ui_*.h: AUTOUIC would take it for a header generated from a .ui form.)

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <time.h>

namespace questory::bench {

// The calling thread's CPU time, which does not run on while the thread is preempted.
inline qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A zero-interval timer in loop: longestStallMs() is the longest the thread went without
// serving it (wall clock, preemption included), busiestMs() the most CPU time the thread
// spent between two ticks. The operation is started from the first tick, so that its own
// first stretch is measured too.
class UiStallProbe
{
public:
    UiStallProbe(QEventLoop &loop, std::function<void()> startOperation) : m_start(std::move(startOperation))
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, &loop, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (m_lastTick >= 0) {
                m_longest = std::max(m_longest, now - m_lastTick);
                m_busiest = std::max(m_busiest, cpu - m_lastCpu);
            }
            m_lastTick = now;
            m_lastCpu = cpu;
            if (!m_started) {
                m_started = true;
                m_start();
            }
        });
    }

    void start()
    {
        m_clock.start();
        m_ticker.start();
    }

    // Ends the measurement; the stretch that ended the loop counts too.
    void stop()
    {
        m_ticker.stop();
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_lastTick);
    }

    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }
    double longestStallMs() const { return double(m_longest) / 1e6; }
    double busiestMs() const { return double(m_busiest) / 1e6; }

private:
    std::function<void()> m_start;
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = -1, m_longest = 0, m_lastCpu = -1, m_busiest = 0;
    bool m_started = false;
};

} // namespace questory::bench
