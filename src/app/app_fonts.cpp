/*
 * Registers each of the three bundled font files with Qt's font database and returns the families
 * they add, each listed once.
 */
#include "app/app_fonts.h"

#include <QFontDatabase>

namespace questory {

QStringList loadBundledFonts()
{
    static const char *const files[] = {
        ":/assets/fonts/CinzelDecorative-Regular.ttf",
        ":/assets/fonts/CinzelDecorative-Bold.ttf",
        ":/assets/fonts/CinzelDecorative-Black.ttf",
    };
    QStringList families;
    for (const char *file : files) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // A file that fails to load is skipped; the remaining files still register.
        if (id < 0) {
            qWarning("Could not load the bundled font %s.", file);
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            // Files that report the same family add it only once.
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

} // namespace questory
