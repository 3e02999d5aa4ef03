#pragma once

#include <QString>

namespace questory {

// A fresh random UUID version 4, lower case and hyphenated.
QString makeUuidV4();

} // namespace questory
