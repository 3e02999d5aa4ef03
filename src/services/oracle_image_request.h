#pragma once

#include "utils/json.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace questory {

// What an Oracle illustration shows; sent to the image backend by value name.
enum class OracleImageType { npc, item, encounter, dungeon };

QString oracleImageTypeName(OracleImageType type);
// nullopt when name is not exactly one of "npc", "item", "encounter", "dungeon".
std::optional<OracleImageType> oracleImageTypeFromName(const QString &name);

// One illustration request to the image backend; the gallery keeps it with the image so
// the picture can be drawn again.
struct OracleImageRequest
{
    OracleImageType type = OracleImageType::npc;
    QString name;
    QString description;
    QString style = QStringLiteral("epic");
    QString quality = QStringLiteral("high");

    // The wire form: name and description trimmed.
    Json toJson() const;
    // The stored form: every value as it is.
    Json toStoredJson() const;
    // Reads the stored form; null gives nullopt. Throws FormatError with the gallery's texts.
    static std::optional<OracleImageRequest> fromStoredJson(const Json &value);

    friend bool operator==(const OracleImageRequest &, const OracleImageRequest &) = default;
};

// A picture from the image backend (for dungeon maps with the grid already laid over it).
struct OracleGeneratedImage
{
    QByteArray bytes;
};

} // namespace questory
