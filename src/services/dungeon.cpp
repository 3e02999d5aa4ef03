/*
 * Generates a two-floor dungeon from a seed. buildDungeon creates one DungeonRandom and passes it
 * to generateDungeonLayout, drawDungeonMap and describeDungeon in that order; each step draws from
 * the same generator, so reordering the steps changes what each one produces for a given seed. The
 * layout places a staircase room on each floor, then random rooms that keep a margin from each
 * other. It carves those rooms, plus L-shaped corridors joining consecutive rooms, into one shared
 * grid, and finally derives doors wherever floor crosses a room's edge.
 */
#include "services/dungeon.h"

#include "services/dungeon_map.h"
#include "utils/errors.h"

#include <QHash>
#include <algorithm>
#include <chrono>

namespace questory {

namespace {

// This caps the random placement tries per floor, so a floor may end with fewer rooms than its
// target.
constexpr int kMaxPlacementAttempts = 900;

const char *const kRoomKinds[] = {
    "un santuario in rovina",
    "un archivio di pergamene",
    "una cripta sigillata",
    "un laboratorio abbandonato",
    "un passaggio invaso dalle radici",
    "una sala del trono spezzata",
    "un deposito di reliquie",
    "una cisterna nascosta",
    "un osservatorio sotterraneo",
    "una camera di guardia",
};

const char *const kFurnishings[] = {
    "colonne di pietra intorno alla scala",
    "brande di legno con coperte consunte",
    "un tavolo scheggiato e sgabelli rovesciati",
    "un baule ferrato e una rastrelliera",
    "un braciere spento vicino a un altare",
};

const char *const kHooks[] = {
    "un simbolo inciso indica una porta segreta",
    "un baule contiene una reliquia e una trappola a filo",
    "impronte fresche conducono a una stanza laterale",
    "una voce dietro la parete offre un patto ambiguo",
    "un congegno antico controlla le porte del livello",
    "una nicchia nasconde una pozione ancora intatta",
    "il pavimento cede vicino all’uscita",
    "un custode addormentato protegge il passaggio",
};

// Returns a uniform pick from the table; r(N) is used as an index, so it must yield a value from 0
// to N-1.
template<std::size_t N>
QString pick(DungeonRandom &random, const char *const (&table)[N])
{
    return QString::fromUtf8(table[random.r(int(N))]);
}

// True when the rooms overlap or leave fewer than two cells between them. For example, if a is at
// x 2 with width 5, it covers columns 2 to 6, and b clears it only from x 9 on, which leaves
// columns 7 and 8 empty.
bool overlapsWithMargin(const DungeonRoom &a, const DungeonRoom &b)
{
    return a.x < b.x + b.width + 2 && b.x < a.x + a.width + 2 && a.y < b.y + b.height + 2
        && b.y < a.y + a.height + 2;
}

void addDungeonDoor(QList<DungeonDoor> &doors, DungeonRandom &random, int roomIndex, bool horizontal,
                    double boundary, int start, int end)
{
    const double centre = (start + end + 1) / 2.0 * kDungeonCell;
    DungeonDoor door;
    door.position = horizontal ? QPointF(centre, boundary) : QPointF(boundary, centre);
    door.horizontal = horizontal;
    door.open = random.boolean();
    door.swing = random.boolean() ? 1 : -1;
    door.roomIndex = roomIndex;
    doors.append(door);
}

} // namespace

int DungeonGrid::floorCount() const
{
    return int(std::count(m_cells.begin(), m_cells.end(), true));
}

// Splits the 64-bit seed into its low and high 32-bit words, so both halves affect the sequence.
DungeonRandom::DungeonRandom(quint64 seed)
    : m_generator([seed] {
          const std::array<quint32, 2> words{quint32(seed), quint32(seed >> 32)};
          return QRandomGenerator(words.data(), qsizetype(words.size()));
      }())
{
}

// XORs the current time in microseconds with the theme's hash and the room count, so successive
// calls get different seeds.
quint64 dungeonSeed(int roomCount, const QString &theme)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return quint64(micros.count()) ^ quint64(qHash(theme)) ^ quint64(qint64(roomCount));
}

// Marks every cell from x to x+width-1 and from y to y+height-1 as floor.
void _carveDungeonRoom(DungeonGrid &grid, const DungeonRoom &room)
{
    for (int y = room.y; y < room.y + room.height; ++y)
        for (int x = room.x; x < room.x + room.width; ++x)
            grid.setFloor(x, y);
}

// Carves along row y1 from x1 to x2, then down column x2 from y1 to y2, both inclusive. Callers
// pass one straight leg at a time, so one of the two loops touches a single cell.
void _carveDungeonCorridor(DungeonGrid &grid, int x1, int y1, int x2, int y2)
{
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        grid.setFloor(x, y1);
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        grid.setFloor(x2, y);
}

// For each room, collects the edge cells whose floor continues into the cell just outside that
// side. Each run of such cells becomes one door on that side's boundary line.
QList<DungeonDoor> _generateDungeonDoors(const DungeonGrid &grid, DungeonRandom &random, const QList<DungeonRoom> &rooms)
{
    QList<DungeonDoor> doors;
    for (int i = 0; i < rooms.size(); ++i) {
        const DungeonRoom &room = rooms.at(i);

        // One door per run of consecutive crossing cells, so side-by-side corridors make one wide door.
        const auto addDoorRuns = [&](QList<int> cells, bool horizontal, double boundary) {
            if (cells.isEmpty())
                return;
            // Run detection needs the cells in ascending order. For example, cells 3, 4 and 7 give
            // runs 3..4 and 7..7, which makes two doors.
            std::sort(cells.begin(), cells.end());
            int start = cells.first();
            int previous = start;
            for (int k = 1; k < cells.size(); ++k) {
                if (cells.at(k) != previous + 1) {
                    addDungeonDoor(doors, random, i, horizontal, boundary, start, previous);
                    start = cells.at(k);
                }
                previous = cells.at(k);
            }
            addDungeonDoor(doors, random, i, horizontal, boundary, start, previous);
        };

        QList<int> top, bottom, left, right;
        for (int c = room.x; c < room.x + room.width; ++c) {
            if (grid.isFloor(c, room.y) && grid.isFloor(c, room.y - 1))
                top.append(c);
            if (grid.isFloor(c, room.y + room.height - 1) && grid.isFloor(c, room.y + room.height))
                bottom.append(c);
        }
        for (int d = room.y; d < room.y + room.height; ++d) {
            if (grid.isFloor(room.x, d) && grid.isFloor(room.x - 1, d))
                left.append(d);
            if (grid.isFloor(room.x + room.width - 1, d) && grid.isFloor(room.x + room.width, d))
                right.append(d);
        }
        // The top and left boundaries lie on the room's first row or column; the bottom and right
        // ones lie one cell past its last. All are scaled by kDungeonCell.
        addDoorRuns(top, true, double(room.y * kDungeonCell));
        addDoorRuns(bottom, true, double((room.y + room.height) * kDungeonCell));
        addDoorRuns(left, false, double(room.x * kDungeonCell));
        addDoorRuns(right, false, double((room.x + room.width) * kDungeonCell));
    }
    return doors;
}

Dungeon generateDungeonLayout(int roomCount, DungeonRandom &random)
{
    Dungeon dungeon;
    // The room count is limited to 4..18 and split across the two floors, with the first floor
    // taking the odd room. For example, 7 gives targets 4 and 3, staircase included.
    const int n = std::clamp(roomCount, 4, 18);
    const std::array<int, 2> targets{n / 2 + n % 2, n / 2};

    for (int f = 0; f < 2; ++f) {
        // Each floor occupies its own band of kDungeonFloorRows rows in the single grid.
        const int top = kDungeonFloorRows * f;
        QList<DungeonRoom> floorRooms;

        // The staircase is always the first room of a floor, at the same spot on both floors; the
        // description's 'stanza 1' line relies on this.
        const DungeonRoom staircase{20, top + 13, 8, 7};
        _carveDungeonRoom(dungeon.grid, staircase);
        floorRooms.append(staircase);

        for (int attempt = 0; attempt < kMaxPlacementAttempts && floorRooms.size() < targets[f]; ++attempt) {
            DungeonRoom candidate;
            // If r(n) yields 0..n-1, the width is 5 to 10 and the height is 4 to 8. The room then
            // ends by column 44 and by row top+28.
            candidate.width = 5 + random.r(6);
            candidate.height = 4 + random.r(5);
            candidate.x = 2 + random.r(44 - candidate.width);
            candidate.y = top + 2 + random.r(28 - candidate.height);
            // Candidates are tested against every room already on this floor, staircase included,
            // but not against corridors.
            const bool crowded = std::any_of(floorRooms.cbegin(), floorRooms.cend(), [&](const DungeonRoom &other) {
                return overlapsWithMargin(candidate, other);
            });
            if (crowded)
                continue;
            floorRooms.append(candidate);
            _carveDungeonRoom(dungeon.grid, candidate);
        }

        // Targets are at least 2, so this throws only when every random candidate was rejected and
        // the staircase stands alone.
        if (floorRooms.size() < 2)
            throw StateError(QStringLiteral("Impossibile creare abbastanza stanze al piano %1.").arg(f + 1));

        // Joins each room to the one placed before it, chaining the whole floor together. One flip
        // per pair decides whether the corridor between the two centres goes vertical first or
        // horizontal first.
        for (int k = 1; k < floorRooms.size(); ++k) {
            const DungeonRoom &a = floorRooms.at(k - 1);
            const DungeonRoom &b = floorRooms.at(k);
            const int ax = a.centreX(), ay = a.centreY(), bx = b.centreX(), by = b.centreY();
            if (random.r(2) != 0) {
                _carveDungeonCorridor(dungeon.grid, ax, ay, ax, by);
                _carveDungeonCorridor(dungeon.grid, ax, by, bx, by);
            } else {
                _carveDungeonCorridor(dungeon.grid, ax, ay, bx, ay);
                _carveDungeonCorridor(dungeon.grid, bx, ay, bx, by);
            }
        }

        // Records this floor's half-open index range in dungeon.rooms, taken before appending. For
        // example, floor 0 with 5 rooms gets 0..5, and floor 1 then starts at 5.
        dungeon.floors[f] = DungeonFloor{int(dungeon.rooms.size()), int(dungeon.rooms.size() + floorRooms.size())};
        dungeon.rooms.append(floorRooms);
    }

    // Doors are derived only after all carving, so a corridor that passes through an earlier room
    // still yields doors on that room.
    dungeon.doors = _generateDungeonDoors(dungeon.grid, random, dungeon.rooms);
    // The legend needs one example of each state.
    if (dungeon.doors.size() >= 2) {
        dungeon.doors[0].open = true;
        dungeon.doors[1].open = false;
    }
    return dungeon;
}

// Builds the Italian text line by line. Door counts and the per-room door lists come from the
// layout. Each room's kind and hook are drawn from random in room order, two draws per room, so
// the text depends on how far the map drawing has already advanced the generator.
QString describeDungeon(const Dungeon &dungeon, const QString &theme, DungeonRandom &random)
{
    const auto openDoors = std::count_if(dungeon.doors.cbegin(), dungeon.doors.cend(),
                                         [](const DungeonDoor &door) { return door.open; });
    const auto closedDoors = dungeon.doors.size() - openDoors;

    QString text;
    const auto line = [&text](const QString &content) {
        text += content;
        text += QLatin1Char('\n');
    };
    // Concatenated rather than arg()-formatted: the theme is user text and may contain '%'.
    line(QStringLiteral("Dungeon ") + theme + QStringLiteral(" su 2 piani con ") + QString::number(dungeon.rooms.size())
         + QStringLiteral(" stanze collegate."));
    line(QStringLiteral("Porte aperte: %1  •  Porte chiuse: %2.").arg(openDoors).arg(closedDoors));
    line(QStringLiteral("Legenda mappa: tavola = porta aperta, sbarra = porta chiusa."));
    line(QStringLiteral("Scale: la stanza 1 di ciascun piano collega i livelli; gradini marcati sulla mappa."));
    line(QStringLiteral("Arredi: brande, colonne, altari, bauli e bracieri."));
    line(QStringLiteral("Mappa originale generata localmente, senza connessione."));
    line(QString());

    for (int k = 0; k < 2; ++k) {
        const DungeonFloor &floor = dungeon.floors[k];
        line(QStringLiteral("PIANO %1: %2 stanze.").arg(k + 1).arg(floor.count()));
        for (int index = floor.start; index < floor.end; ++index) {
            // m is the room's 1-based number on its floor. The furnishing cycles through the five
            // entries by m, so rooms 1 and 6 share one.
            const int m = index - floor.start + 1;
            const QString kind = pick(random, kRoomKinds);
            const QString hook = pick(random, kHooks);
            QStringList doorStates;
            // Lists this room's door states in door order; a room with no door reads nessuna.
            for (const DungeonDoor &door : dungeon.doors) {
                if (door.roomIndex == index)
                    doorStates.append(door.open ? QStringLiteral("aperta") : QStringLiteral("chiusa"));
            }
            line(QStringLiteral("Stanza ") + QString::number(m) + QStringLiteral(": ") + kind + QLatin1Char('.'));
            line(QStringLiteral("  Arredo: ") + QString::fromUtf8(kFurnishings[(m - 1) % 5]) + QLatin1Char('.'));
            line(QStringLiteral("  ") + hook + QLatin1Char('.'));
            line(QStringLiteral("  Porte: ")
                 + (doorStates.isEmpty() ? QStringLiteral("nessuna") : doorStates.join(QStringLiteral(", ")))
                 + QLatin1Char('.'));
        }
        line(QString());
    }
    return text;
}

// One generator serves layout, map drawing and description, in that order; the drawn map is
// returned as PNG bytes.
DungeonResult buildDungeon(int roomCount, const QString &theme, quint64 seed)
{
    DungeonRandom random(seed);
    const Dungeon dungeon = generateDungeonLayout(roomCount, random);
    DungeonResult result;
    result.pngBytes = encodeDungeonMap(drawDungeonMap(dungeon, theme, random));
    result.description = describeDungeon(dungeon, theme, random);
    return result;
}

} // namespace questory
