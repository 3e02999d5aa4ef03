#pragma once

#include <QStringList>

namespace questory {

// The family of the bundled title font.
inline const QString titleFontFamily = QStringLiteral("Cinzel Decorative");

// Registers the fonts that ship with the program (resources under ":/assets/fonts/").
// Returns the families that were added; a font that cannot be loaded is reported on the
// developer log and its texts fall back to the default font.
QStringList loadBundledFonts();

} // namespace questory
