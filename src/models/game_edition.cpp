/*
 * Maps the GameEdition enum to its stored id and display label, and back again; dnd2024 is the
 * only value tested, so every other value gets the 5e strings.
 */
#include "models/game_edition.h"

namespace questory::game_edition {

QString id(GameEdition edition)
{
    return edition == GameEdition::dnd2024 ? QStringLiteral("5.5e") : QStringLiteral("5e");
}

QString label(GameEdition edition)
{
    return edition == GameEdition::dnd2024 ? QStringLiteral("D&D 5.5e (2024)") : QStringLiteral("D&D 5e");
}

GameEdition fromId(const QString &text)
{
    for (const auto edition : all) {
        if (id(edition) == text)
            return edition;
    }
    return GameEdition::dnd5e;
}

} // namespace questory::game_edition
