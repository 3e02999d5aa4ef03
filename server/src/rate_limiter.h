#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace questory::server {

// At most maxRequests per account in any sliding window; kept in memory per server instance.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(int maxRequests, std::chrono::seconds window) : m_max(maxRequests), m_window(window) {}

    // True when the request may go ahead (and counts it); otherwise retryAfter says when.
    bool tryAcquire(const std::string &account, Clock::time_point now, std::chrono::seconds &retryAfter);

private:
    int m_max;
    std::chrono::seconds m_window;
    std::mutex m_mutex;
    std::map<std::string, std::deque<Clock::time_point>> m_recent;
    Clock::time_point m_lastSweep{};
};

} // namespace questory::server
