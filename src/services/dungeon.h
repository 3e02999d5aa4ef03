#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>
#include <array>

namespace questory {

// Two floors stacked on one grid: floor 1 uses rows 0..31, floor 2 rows 32..63.
inline constexpr int kDungeonRows = 64;
inline constexpr int kDungeonColumns = 48;
inline constexpr int kDungeonFloorRows = 32;
// Map pixels per cell.
inline constexpr int kDungeonCell = 24;

// true = floor, false = rock; cells outside the grid read as rock.
class DungeonGrid
{
public:
    bool isFloor(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kDungeonColumns && y < kDungeonRows && m_cells[index(x, y)];
    }
    void setFloor(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < kDungeonColumns && y < kDungeonRows)
            m_cells[index(x, y)] = true;
    }
    int floorCount() const;

private:
    static int index(int x, int y) { return y * kDungeonColumns + x; }
    std::array<bool, kDungeonRows * kDungeonColumns> m_cells{};
};

// A rectangular room, in cells.
struct DungeonRoom
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

struct DungeonDoor
{
    QPointF position;        // centre of the door, in map pixels
    bool horizontal = false; // in a top or bottom wall
    int roomIndex = 0;       // index in Dungeon::rooms
    int swing = 1;           // +1 or -1: side an open leaf is drawn to
    bool open = false;
};

// Index range [start, end) of one floor's rooms in Dungeon::rooms; start is its staircase room.
struct DungeonFloor
{
    int start = 0;
    int end = 0;
    int count() const { return end - start; }
};

struct Dungeon
{
    DungeonGrid grid;
    QList<DungeonRoom> rooms; // floor 1 first, each floor in placement order
    std::array<DungeonFloor, 2> floors;
    QList<DungeonDoor> doors;
};

struct DungeonResult
{
    QByteArray pngBytes;
    QString description;
};

// The one generator a dungeon draws from: layout, map drawing and description in turn.
class DungeonRandom
{
public:
    explicit DungeonRandom(quint64 seed);
    // Uniform integer in 0..k-1.
    int r(int k) { return int(m_generator.bounded(quint32(k))); }
    bool boolean() { return m_generator.bounded(2u) == 1; }
    // Uniform real in [0, 1).
    double real() { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

// Current time in microseconds, mixed with the theme and the room count.
quint64 dungeonSeed(int roomCount, const QString &theme);

// Rooms, corridors and doors for roomCount (limited to 4..18) rooms over two floors.
// Throws StateError when a floor cannot hold two rooms.
Dungeon generateDungeonLayout(int roomCount, DungeonRandom &random);

// The Italian room-by-room text that accompanies the map (drawn after it, from the same generator).
QString describeDungeon(const Dungeon &dungeon, const QString &theme, DungeonRandom &random);

// Layout, map and description in one go, the way the Oracle produces them.
DungeonResult buildDungeon(int roomCount, const QString &theme, quint64 seed);

// Building blocks of the layout, exposed for tests.
void _carveDungeonRoom(DungeonGrid &grid, const DungeonRoom &room);
// Row y1 from x1 to x2, then column x2 from y1 to y2, both ends included.
void _carveDungeonCorridor(DungeonGrid &grid, int x1, int y1, int x2, int y2);
QList<DungeonDoor> _generateDungeonDoors(const DungeonGrid &grid, DungeonRandom &random, const QList<DungeonRoom> &rooms);

} // namespace questory
