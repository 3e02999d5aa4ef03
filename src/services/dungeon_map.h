#pragma once

#include "services/dungeon.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QCoro/QCoroTask>

namespace questory {

inline constexpr int kDungeonMapWidth = 1296;
inline constexpr int kDungeonMapHeight = 1680;

struct DungeonThemeColors
{
    QColor accent;
    QColor floor;
    QColor speck;

    // "ghiaccio", "vulcanico", "natura", "non morti" (any case); anything else is classic.
    static DungeonThemeColors forTheme(const QString &theme);
};

// The parchment sheet with both floors, 1296 x 1680. Keeps drawing from the dungeon's generator.
QImage drawDungeonMap(const Dungeon &dungeon, const QString &theme, DungeonRandom &random);

// PNG bytes of the drawn map; throws StateError when the encoder fails.
QByteArray encodeDungeonMap(const QImage &map);

// Lays a 24-column square grid over an illustration (PNG or JPEG bytes) and returns it as PNG.
// Throws FormatError when the bytes are not an image or the height is not a whole number of
// cells, StateError when the result cannot be encoded.
QByteArray addDungeonGrid(const QByteArray &imageBytes);

// What buildDungeon() makes, byte for byte, with the PNG encoding (most of the time) on
// a worker thread so that the calling thread keeps serving its events meanwhile. The
// layout, the drawing and the description stay on the calling thread: the map's texts
// use the platform's fonts.
[[nodiscard]] QCoro::Task<DungeonResult> buildDungeonInBackground(int roomCount, QString theme, quint64 seed);
// addDungeonGrid() on a worker thread (no text is drawn).
[[nodiscard]] QCoro::Task<QByteArray> addDungeonGridInBackground(QByteArray imageBytes);

} // namespace questory
