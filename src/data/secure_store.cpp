/*
 * Implements KeychainSecureStore by turning each QtKeychain job into a coroutine step. makeJob
 * builds a job for the store's service name and the given key. run starts the job and suspends
 * until finished(). Each operation then maps the job's error code to its result. Jobs are released
 * through deleteLater rather than deleted directly.
 */
#include "data/secure_store.h"

#include "utils/errors.h"

#include <QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>

namespace questory {

namespace {

struct DeleteLater
{
    // Schedules deletion on the event loop instead of deleting at once. This is the only way the
    // JobPtr owners release a job.
    void operator()(QObject *object) const { object->deleteLater(); }
};

template<typename JobType>
using JobPtr = std::unique_ptr<JobType, DeleteLater>;

template<typename JobType>
JobPtr<JobType> makeJob(const QString &service, const QString &key)
{
    JobPtr<JobType> job(new JobType(service));
    // The job is owned here so that it outlives its finished() signal.
    job->setAutoDelete(false);
    job->setKey(key);
    return job;
}

// start() only schedules the work, so finished() cannot fire before we wait for it.
QCoro::Task<> run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString serviceName) : m_serviceName(std::move(serviceName)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_serviceName, key);
    co_await run(job.get());
    // EntryNotFound is an expected answer here, not a failure. It becomes nullopt before the
    // generic error check below can throw.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw StateError(QStringLiteral("Impossibile leggere dall'archivio sicuro: %1").arg(job->errorString()));
    co_return job->textData();
}

QCoro::Task<bool> KeychainSecureStore::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_serviceName, key);
    job->setTextData(value);
    co_await run(job.get());
    // Failure is reported only as false; unlike read(), the job's error text is dropped.
    co_return job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_serviceName, key);
    co_await run(job.get());
    // Removing a missing entry counts as success: either way nothing is stored under key
    // afterwards.
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

} // namespace questory
