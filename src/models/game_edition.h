#pragma once

#include <QString>

namespace questory {

// The rules edition a campaign follows.
enum class GameEdition { dnd5e, dnd2024 };

namespace game_edition {

// Every edition, in menu order.
constexpr GameEdition all[] = {GameEdition::dnd5e, GameEdition::dnd2024};

// Stored id: "5e" / "5.5e".
QString id(GameEdition edition);
// Shown label: "D&D 5e" / "D&D 5.5e (2024)".
QString label(GameEdition edition);
// The edition whose id equals text exactly; dnd5e for anything else.
GameEdition fromId(const QString &text);

} // namespace game_edition
} // namespace questory
