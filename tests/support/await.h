#pragma once

#include "utils/await_task.h"

namespace questory::test {

// The program's own blocking wait (it rethrows a task's failure), under the tests' name.
template<typename T>
T await(QCoro::Task<T> &&task)
{
    return awaitTask(std::move(task));
}

} // namespace questory::test
