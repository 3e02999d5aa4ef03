/*
 * Returns a random version 4 UUID as lower-case text without braces.
 */
#include "utils/uuid.h"

#include <QUuid>

namespace questory {

QString makeUuidV4()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace questory
