#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <QCoro/QCoroTask>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace questory {

// Suspends the coroutine, hands `start` a callback that may be called from any thread,
// and resumes the coroutine on its own thread's event loop once the callback is called.
class ResumeWhenDone
{
public:
    explicit ResumeWhenDone(std::function<void(std::function<void()>)> start)
        : m_start(std::move(start))
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // Lives on the suspending thread, so the resumption is queued to that thread.
        auto *context = new QObject;
        m_start([context, handle] {
            QMetaObject::invokeMethod(
                context,
                [context, handle] {
                    context->deleteLater();
                    handle.resume();
                },
                Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}

private:
    std::function<void(std::function<void()>)> m_start;
};

// Runs fn on the global thread pool and completes with its result (or its exception) on
// the calling thread, which keeps handling events meanwhile.
template<typename Fn>
QCoro::Task<std::invoke_result_t<Fn>> runInBackground(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    // Named, not a temporary inside the co_await: g++ 12 mishandles those.
    ResumeWhenDone finished([&](std::function<void()> done) {
        QThreadPool::globalInstance()->start([&, done = std::move(done)] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    fn();
                    result = true;
                } else {
                    result = fn();
                }
            } catch (...) {
                error = std::current_exception();
            }
            done();
        });
    });
    co_await finished;
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*result);
}

} // namespace questory
