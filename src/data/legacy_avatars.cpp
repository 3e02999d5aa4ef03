#include "data/game_repository.h"

#include "utils/avatar_image.h"
#include "utils/errors.h"

#include <QFile>
#include <QFileInfo>

namespace questory {

// Characters made by older versions kept their picture only as a local file path, which
// other devices cannot open. Before a synchronisation the picture is read and stored in
// the record itself, so that it travels with the character.
QCoro::Task<> GameRepository::embedLegacyCharacterAvatars()
{
    QList<Character> characters = loadCharacters();
    bool changed = false;
    for (Character &character : characters) {
        if (character.avatarData && !character.avatarData->isEmpty())
            continue;
        if (!character.avatarPath || character.avatarPath->isEmpty()
            || character.avatarPath->startsWith(QStringLiteral("preset_")))
            continue;
        const QString path = *character.avatarPath;
        if (!QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw StateError(QStringLiteral("Impossibile leggere l’immagine del personaggio: ") + path);
        // A picture that cannot be decoded ends the upgrade with the avatar format error;
        // nothing has been written yet, since the single write comes last.
        character.avatarData = encodeAvatarImage(file.readAll());
        changed = true;
    }
    if (!changed)
        co_return;
    QList<Json> list;
    list.reserve(characters.size());
    for (const Character &character : characters)
        list.append(character.toJson());
    // Housekeeping, not a user's change: no event, so no synchronisation is scheduled.
    _writeJsonList(charactersKey, list, false);
}

} // namespace questory
