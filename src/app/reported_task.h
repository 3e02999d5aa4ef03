#pragma once

#include "app/message_hub.h"
#include "utils/errors.h"

#include <QPointer>
#include <QCoro/QCoroTask>

namespace questory {

// Awaits a store operation started from a screen; a failure is shown on the message bar
// (wrapped in "errorMessage") instead of escaping. Completes with whether it succeeded.
inline QCoro::Task<bool> reportedTask(QCoro::Task<> work, QPointer<MessageHub> messages)
{
    try {
        co_await std::move(work);
    } catch (const QuestoryError &error) {
        if (messages)
            messages->showError(error.message());
        co_return false;
    } catch (const std::exception &error) {
        if (messages)
            messages->showError(QString::fromUtf8(error.what()));
        co_return false;
    }
    co_return true;
}

} // namespace questory
