#pragma once

#include <QString>
#include <QStringList>

namespace questory::cli {

// "account" (status, sign-in, sign-out) and "sync".
bool isAccountCommand(const QString &name);
// Exit codes: 0 success, 1 failure (text on stderr), 2 usage, 3 sync left conflicts.
int runAccountCommand(const QStringList &arguments);

} // namespace questory::cli
