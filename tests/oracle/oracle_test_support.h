#pragma once

#include "services/random_source.h"
#include "utils/await_task.h"
#include "utils/errors.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <httplib.h>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace questory::test {

// The program's own blocking wait, which rethrows a task's failure.
using questory::awaitTask;

// The message of the QuestoryError of type E the task fails with; fails the test otherwise.
template<typename E, typename T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const E &error) {
        return error.message();
    } catch (const std::exception &other) {
        return QStringLiteral("<unexpected exception: %1>").arg(QString::fromUtf8(other.what()));
    }
    return QStringLiteral("<no failure>");
}

// Plays back a fixed list of picks, then repeats it. A pick is taken modulo the bound;
// a negative pick counts from the end (-1 = the last entry).
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<int> picks = {0}) : m_picks(std::move(picks)) {}
    int bounded(int bound) override
    {
        const int value = m_picks.at(m_next % m_picks.size());
        ++m_next;
        ++calls;
        return value < 0 ? bound + value : value % bound;
    }
    int calls = 0;

private:
    QList<int> m_picks;
    qsizetype m_next = 0;
};

// A real HTTP server on 127.0.0.1 that answers every POST with a set reply and records
// what it received.
class RecordingServer
{
public:
    struct Received
    {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;

        std::optional<std::string> header(const std::string &name) const
        {
            const auto it = headers.find(name);
            return it == headers.end() ? std::nullopt : std::optional<std::string>(it->second);
        }
    };

    RecordingServer()
    {
        const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
            std::chrono::milliseconds delay;
            {
                std::lock_guard lock(m_mutex);
                m_received.push_back({request.method, request.path, request.body, request.headers});
                response.status = m_status;
                response.set_content(m_body, m_contentType.c_str());
                delay = m_delay;
            }
            if (delay.count() > 0)
                std::this_thread::sleep_for(delay);
            // A held answer waits until the test lets it go (or the server closes).
            std::unique_lock lock(m_mutex);
            m_released.wait(lock, [this] { return !m_holding; });
        };
        m_server.Post(".*", handler);
        m_server.Get(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    ~RecordingServer()
    {
        releaseAnswers();
        // stop() only takes effect once the accept loop runs.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server.stop();
        m_thread.join();
    }

    void respond(int status, std::string body, std::string contentType = "application/json")
    {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
        m_contentType = std::move(contentType);
    }

    void delayAnswers(std::chrono::milliseconds delay)
    {
        std::lock_guard lock(m_mutex);
        m_delay = delay;
    }

    // Answers wait until releaseAnswers(): a client's time-out then always comes first,
    // whatever the machine's load.
    void holdAnswers()
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }

    void releaseAnswers()
    {
        {
            std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_released.notify_all();
    }

    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

    std::vector<Received> received() const
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    int m_status = 200;
    std::string m_body = "{}";
    std::string m_contentType = "application/json";
    std::chrono::milliseconds m_delay{0};
    bool m_holding = false;
    std::condition_variable m_released;
};

} // namespace questory::test

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<std::string>)
