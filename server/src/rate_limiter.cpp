/*
 * Grants a request only while the account has fewer than the limit of timestamps inside the
 * sliding window, and records it when granted. One mutex guards the shared table.
 */
#include "rate_limiter.h"

namespace questory::server {

bool RateLimiter::tryAcquire(const std::string &account, Clock::time_point now, std::chrono::seconds &retryAfter)
{
    std::lock_guard lock(m_mutex);
    // Forget idle accounts now and then, so the table does not grow without bound.
    if (now - m_lastSweep > m_window) {
        for (auto it = m_recent.begin(); it != m_recent.end();) {
            if (it->second.empty() || now - it->second.back() >= m_window)
                it = m_recent.erase(it);
            else
                ++it;
        }
        m_lastSweep = now;
    }
    auto &times = m_recent[account];
    while (!times.empty() && now - times.front() >= m_window)
        times.pop_front();
    if (int(times.size()) >= m_max) {
        // duration_cast truncates, so one second is added: with a 3600 s window and the oldest
        // request 3599.5 s ago, 0.5 s is cut to 0 and reported as 1.
        retryAfter = std::chrono::duration_cast<std::chrono::seconds>(times.front() + m_window - now)
                     + std::chrono::seconds(1);
        return false;
    }
    times.push_back(now);
    return true;
}

} // namespace questory::server
