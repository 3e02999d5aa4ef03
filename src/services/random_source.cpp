/*
 * Backs the default RandomSource with Qt's system-seeded global generator; each systemRandomSource
 * call returns a new wrapper.
 */
#include "services/random_source.h"

#include <QRandomGenerator>

namespace questory {

int SystemRandomSource::bounded(int bound)
{
    return QRandomGenerator::global()->bounded(bound);
}

std::shared_ptr<RandomSource> systemRandomSource()
{
    return std::make_shared<SystemRandomSource>();
}

} // namespace questory
