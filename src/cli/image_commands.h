#pragma once

#include <QStringList>

namespace questory::cli {

// "image".
bool isImageCommand(const QString &name);
// questory image --type npc|item|encounter|dungeon --name N --description D --out F.png
// Asks the image backend for an illustration and writes it. Returns the exit code.
int runImageCommand(const QStringList &arguments);

} // namespace questory::cli
