/*
 * Tests the offline dungeon generator and the grid overlay for supplied pictures.
 * generateDungeonLayout places rooms on two floors of one grid, carves corridors and derives
 * doors; describeDungeon turns a layout into text; drawDungeonMap paints it onto a sheet.
 * buildDungeon and AIService::generateDungeon combine these into PNG bytes and a description from
 * a seed. Tests that sample pixels pass one DungeonRandom to the layout and then to the drawing,
 * in that order. Helpers here check reachability, door placement against walls, and pixels on the
 * sheet.
 */
#include "services/ai_service.h"
#include "services/dungeon.h"
#include "services/dungeon_map.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "oracle_test_support.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QQueue>
#include <QRegularExpression>
#include <QTest>

using namespace questory;
using namespace questory::test;

namespace {

// Copies of the tables describeDungeon draws from. descriptionStructure accepts a drawn line only
// when its text is one of these entries, so they must match the generator's entries word for word.
const QStringList kRoomKinds{
    "un santuario in rovina",    "un archivio di pergamene",         "una cripta sigillata",
    "un laboratorio abbandonato", "un passaggio invaso dalle radici", "una sala del trono spezzata",
    "un deposito di reliquie",   "una cisterna nascosta",            "un osservatorio sotterraneo",
    "una camera di guardia",
};
// Furnishings are handed out in table order by a room's position on its floor: room 1 gets the
// first entry, room 2 the second, and floor 2 starts over at the first.
const QStringList kFurnishings{
    "colonne di pietra intorno alla scala", "brande di legno con coperte consunte",
    "un tavolo scheggiato e sgabelli rovesciati", "un baule ferrato e una rastrelliera",
    "un braciere spento vicino a un altare",
};
// Hooks are drawn at random, not handed out in order; each one fills the third line of a room
// block.
const QStringList kHooks{
    "un simbolo inciso indica una porta segreta",        "un baule contiene una reliquia e una trappola a filo",
    "impronte fresche conducono a una stanza laterale",  "una voce dietro la parete offre un patto ambiguo",
    "un congegno antico controlla le porte del livello", "una nicchia nasconde una pozione ancora intatta",
    "il pavimento cede vicino all’uscita",               "un custode addormentato protegge il passaggio",
};

// Map pixel (x, y) of the drawing as a sheet pixel.
QRgb sheetPixel(const QImage &sheet, double mapX, double mapY)
{
    // The drawn map sits 72 pixels in from the sheet's top and left edges, so map coordinates are
    // shifted before sampling. Flooring picks the pixel that contains a fractional point, and
    // forcing the alpha byte lets results compare equal to opaque constants.
    return sheet.pixel(int(std::floor(mapX + 72)), int(std::floor(mapY + 72))) | 0xFF000000u;
}

QByteArray encoded(const QImage &image, const char *format)
{
    // Encodes the image in memory in the given format, "PNG" or "JPG", so addDungeonGrid receives
    // real encoded bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Runs of consecutive pixels that differ from the background along one line.
int changedRuns(const QImage &image, bool alongRow, int at, QRgb background)
{
    // Walks a row (at is y) or a column (at is x) and counts each switch from background to
    // non-background. Each grid line crossed adds one run however thick it is, and alpha is forced
    // on both sides before comparing.
    int runs = 0;
    bool inRun = false;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = alongRow ? image.pixel(i, at) : image.pixel(at, i);
        const bool changed = (pixel | 0xFF000000u) != (background | 0xFF000000u);
        if (changed && !inRun)
            ++runs;
        inRun = changed;
    }
    return runs;
}

bool floorReachable(const DungeonGrid &grid, int fromX, int fromY, int toX, int toY)
{
    // Breadth-first search over floor cells in four directions. A neighbour is looked up in seen
    // only after isFloor accepts it, and layoutInvariants checks that floor cells keep x within
    // 2–44 and y % 32 within 2–28, so every index stays in range.
    std::vector<bool> seen(kDungeonRows * kDungeonColumns, false);
    QQueue<QPoint> queue;
    queue.enqueue({fromX, fromY});
    seen[fromY * kDungeonColumns + fromX] = true;
    while (!queue.isEmpty()) {
        const QPoint p = queue.dequeue();
        if (p == QPoint(toX, toY))
            return true;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + step;
            if (grid.isFloor(n.x(), n.y()) && !seen[n.y() * kDungeonColumns + n.x()]) {
                seen[n.y() * kDungeonColumns + n.x()] = true;
                queue.enqueue(n);
            }
        }
    }
    return false;
}

// Cells on both sides of the wall at the door's centre are floor.
bool doorCrossesWall(const DungeonGrid &grid, const DungeonDoor &door, const DungeonRoom &room)
{
    const double along = (door.horizontal ? door.position.x() : door.position.y()) / kDungeonCell - 0.5;
    const int boundary = int((door.horizontal ? door.position.y() : door.position.x()) / kDungeonCell);
    for (const int cell : {int(std::floor(along)), int(std::ceil(along))}) {
        const bool inside = door.horizontal ? grid.isFloor(cell, boundary) && grid.isFloor(cell, boundary - 1)
                                            : grid.isFloor(boundary, cell) && grid.isFloor(boundary - 1, cell);
        if (!inside)
            return false;
    }
    // Besides having floor on both sides, the wall line must be one of the room's own two edges in
    // that direction, and the door's centre must lie within the room's span along it.
    if (door.horizontal)
        return (boundary == room.y || boundary == room.y + room.height) && along >= room.x
            && along <= room.x + room.width - 1;
    return (boundary == room.x || boundary == room.x + room.width) && along >= room.y && along <= room.y + room.height - 1;
}

} // namespace

class TestDungeon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a requested room count and the most rooms each floor may end up with. -5 and
    // 3 both still give two per floor; an odd count puts the extra room upstairs (7 gives 4 + 3);
    // 30 is capped at 9 per floor.
    void layoutInvariants_data()
    {
        QTest::addColumn<int>("roomCount");
        QTest::addColumn<int>("floor1Target");
        QTest::addColumn<int>("floor2Target");
        for (const auto &[count, first, second] :
             std::initializer_list<std::tuple<int, int, int>>{{-5, 2, 2}, {3, 2, 2}, {6, 3, 3}, {7, 4, 3}, {10, 5, 5},
                                                              {16, 8, 8}, {18, 9, 9}, {30, 9, 9}})
            QTest::addRow("%d rooms", count) << count << first << second;
    }
    void layoutInvariants()
    {
        QFETCH(int, roomCount);
        QFETCH(int, floor1Target);
        QFETCH(int, floor2Target);
        // Runs 150 seeds per row; mixing roomCount into the seed keeps different rows from
        // replaying the same random sequence.
        for (quint64 seed = 1; seed <= 150; ++seed) {
            DungeonRandom random(seed * 7919 + quint64(roomCount));
            const Dungeon dungeon = generateDungeonLayout(roomCount, random);
            const std::array<int, 2> targets{floor1Target, floor2Target};

            // Floors are contiguous ranges of rooms: floor 1 starts at 0, floor 2 starts where
            // floor 1 ends, and floor 2 ends at the last room.
            QCOMPARE(dungeon.floors[0].start, 0);
            QCOMPARE(dungeon.floors[0].end, dungeon.floors[1].start);
            QCOMPARE(dungeon.floors[1].end, int(dungeon.rooms.size()));

            for (int f = 0; f < 2; ++f) {
                const DungeonFloor &floor = dungeon.floors[f];
                // Floor f begins at grid row 32·f, so every row bound below is relative to top.
                const int top = 32 * f;
                QVERIFY(floor.count() >= 2);
                // A floor may hold fewer rooms than its target, but never fewer than two.
                QVERIFY(floor.count() <= targets[f]);
                if (targets[f] == 2)
                    QCOMPARE(floor.count(), 2); // a second room always fits on an empty floor

                // The first room of each floor is its staircase room, always 8 × 7 cells at column
                // 20 and row 13 of its floor; later rooms are sized randomly within the ranges
                // checked next.
                const DungeonRoom &stairs = dungeon.rooms[floor.start];
                QCOMPARE(stairs.x, 20);
                QCOMPARE(stairs.y, top + 13);
                QCOMPARE(stairs.width, 8);
                QCOMPARE(stairs.height, 7);

                for (int i = floor.start; i < floor.end; ++i) {
                    const DungeonRoom &room = dungeon.rooms[i];
                    if (i > floor.start) {
                        QVERIFY(room.width >= 5 && room.width <= 10);
                        QVERIFY(room.height >= 4 && room.height <= 8);
                    }
                    // Rooms stay within columns 2–44 and rows 2–28 of their floor. Any two rooms
                    // on a floor keep at least two rock cells between them along some axis: a room
                    // whose last column is 10 (x + width = 11) lets the next start at column 13 at
                    // the earliest.
                    QVERIFY(room.x >= 2 && room.x + room.width - 1 <= 44);
                    QVERIFY(room.y >= top + 2 && room.y + room.height - 1 <= top + 28);
                    for (int j = floor.start; j < i; ++j) {
                        const DungeonRoom &other = dungeon.rooms[j];
                        const bool apart = room.x >= other.x + other.width + 2 || other.x >= room.x + room.width + 2
                            || room.y >= other.y + other.height + 2 || other.y >= room.y + room.height + 2;
                        QVERIFY2(apart, "rooms keep two rock cells between them");
                    }
                    for (int y = room.y; y < room.y + room.height; ++y)
                        for (int x = room.x; x < room.x + room.width; ++x)
                            QVERIFY(dungeon.grid.isFloor(x, y));
                    // Reachability runs from the staircase room's centre through any floor cells,
                    // corridors included, to each room's centre.
                    QVERIFY2(floorReachable(dungeon.grid, stairs.centreX(), stairs.centreY(), room.centreX(), room.centreY()),
                             "every room is joined to its staircase room");
                }
            }

            // Every floor cell, in rooms and corridors alike, stays inside the same margins, so
            // nothing is carved into the rows that separate the floors.
            for (int y = 0; y < kDungeonRows; ++y) {
                for (int x = 0; x < kDungeonColumns; ++x) {
                    if (!dungeon.grid.isFloor(x, y))
                        continue;
                    QVERIFY(x >= 2 && x <= 44);
                    QVERIFY(y % 32 >= 2 && y % 32 <= 28);
                }
            }

            int lastRoom = 0;
            // Doors are listed grouped by room in non-decreasing room index. Each swings one of
            // two ways and sits on its own room's wall with floor on both sides.
            for (const DungeonDoor &door : dungeon.doors) {
                QVERIFY(door.roomIndex >= lastRoom);
                lastRoom = door.roomIndex;
                QVERIFY(door.swing == 1 || door.swing == -1);
                QVERIFY(doorCrossesWall(dungeon.grid, door, dungeon.rooms[door.roomIndex]));
            }
            // Every room has a corridor leaving it.
            for (int i = 0; i < dungeon.rooms.size(); ++i)
                QVERIFY(std::any_of(dungeon.doors.cbegin(), dungeon.doors.cend(),
                                    [i](const DungeonDoor &door) { return door.roomIndex == i; }));
            // For every seed there are at least two doors, the first one open and the second
            // closed.
            QVERIFY(dungeon.doors.size() >= 2);
            QVERIFY(dungeon.doors[0].open);
            QVERIFY(!dungeon.doors[1].open);
        }
    }

    void corridorsCarveRowThenColumn()
    {
        DungeonGrid grid;
        // Carves from (10, 5) to (4, 9). The row y = 5 comes first, over x 4–10 (7 cells); then
        // the column x = 4 runs over y 5–9, which shares its top cell and adds 4, giving 11. The
        // corner (10, 9) that the other order would carve stays rock.
        _carveDungeonCorridor(grid, 10, 5, 4, 9);
        QCOMPARE(grid.floorCount(), 7 + 4);
        for (int x = 4; x <= 10; ++x)
            QVERIFY(grid.isFloor(x, 5));
        for (int y = 5; y <= 9; ++y)
            QVERIFY(grid.isFloor(4, y));
        QVERIFY(!grid.isFloor(10, 9));
    }

    void doorsFollowCorridorRuns()
    {
        DungeonGrid grid;
        // The room spans columns 10–15 and rows 10–14, so its walls lie on lines x = 10, x = 16, y
        // = 10 and y = 15.
        const DungeonRoom room{10, 10, 6, 5};
        _carveDungeonRoom(grid, room);
        // Two side-by-side corridors arriving from above: one wide door.
        _carveDungeonCorridor(grid, 12, 3, 12, 10);
        _carveDungeonCorridor(grid, 13, 3, 13, 10);
        // A corridor running straight through: a door on each side it crosses.
        _carveDungeonCorridor(grid, 4, 12, 22, 12);
        DungeonRandom random(42);
        // Here doors come out top wall first, then left, then right, with positions in pixels at
        // 24 per cell. The wide door is centred on line x = 13 between columns 12 and 13, on the
        // top wall line y = 10. The corridor crossing at row 12 gives doors centred at 12.5 cells
        // on the left wall x = 10 and the right wall x = 10 + 6.
        const QList<DungeonDoor> doors = _generateDungeonDoors(grid, random, {room});
        QCOMPARE(doors.size(), 3);
        QCOMPARE(doors[0].horizontal, true);
        QCOMPARE(doors[0].position, QPointF(13 * 24, 10 * 24));
        QCOMPARE(doors[1].horizontal, false);
        QCOMPARE(doors[1].position, QPointF(10 * 24, 12.5 * 24));
        QCOMPARE(doors[2].horizontal, false);
        QCOMPARE(doors[2].position, QPointF(16 * 24, 12.5 * 24));
        for (const DungeonDoor &door : doors)
            QCOMPARE(door.roomIndex, 0);
    }

    // A hand-built dungeon: 3 rooms upstairs, 2 below, 5 doors (2 open). Every line but
    // the drawn room kinds and hooks is written out here as the reader must see it.
    void descriptionStructure()
    {
        // Indices 0 and 3 are the two staircase rooms. Doors are assigned by room index, so room 2
        // upstairs (index 1) and room 2 downstairs (index 4) have none.
        Dungeon dungeon;
        dungeon.rooms = {{20, 13, 8, 7}, {2, 2, 5, 4}, {30, 2, 5, 4}, {20, 45, 8, 7}, {2, 34, 5, 4}};
        dungeon.floors = {DungeonFloor{0, 3}, DungeonFloor{3, 5}};
        // Door geometry doesn't affect the text, so every door shares one position; only roomIndex
        // and open matter.
        const auto door = [](int room, bool open) { return DungeonDoor{QPointF(100, 100), true, room, 1, open}; };
        dungeon.doors = {door(0, true), door(0, false), door(2, false), door(3, true), door(3, false)};
        DungeonRandom random(7);
        const QStringList lines = describeDungeon(dungeon, QStringLiteral("Vulcanico"), random).split('\n');

        // The header counts floors, rooms, and open and closed doors across the whole dungeon.
        // Each room block is four lines: kind, furnishing, hook, then its doors in order. A blank
        // line follows each floor block, so the text ends in two newlines and split yields two
        // empty strings.
        const QStringList expected{
            "Dungeon Vulcanico su 2 piani con 5 stanze collegate.",
            "Porte aperte: 2  •  Porte chiuse: 3.",
            "Legenda mappa: tavola = porta aperta, sbarra = porta chiusa.",
            "Scale: la stanza 1 di ciascun piano collega i livelli; gradini marcati sulla mappa.",
            "Arredi: brande, colonne, altari, bauli e bracieri.",
            "Mappa originale generata localmente, senza connessione.",
            "",
            "PIANO 1: 3 stanze.",
            "Stanza 1: *", "  Arredo: colonne di pietra intorno alla scala.", "  *", "  Porte: aperta, chiusa.",
            "Stanza 2: *", "  Arredo: brande di legno con coperte consunte.", "  *", "  Porte: nessuna.",
            "Stanza 3: *", "  Arredo: un tavolo scheggiato e sgabelli rovesciati.", "  *", "  Porte: chiusa.",
            "",
            "PIANO 2: 2 stanze.",
            "Stanza 1: *", "  Arredo: colonne di pietra intorno alla scala.", "  *", "  Porte: aperta, chiusa.",
            "Stanza 2: *", "  Arredo: brande di legno con coperte consunte.", "  *", "  Porte: nessuna.",
            "",
            "",
        };
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString &want = expected.at(i);
            // Lines ending in '*' are patterns. The prefix must match, and the rest up to the
            // closing full stop must be an entry of kRoomKinds for room lines, or of kHooks for
            // hook lines.
            if (!want.endsWith(QLatin1Char('*'))) {
                QCOMPARE(lines.at(i), want);
                continue;
            }
            // The drawn parts: a room kind or a hook from their tables, closed by a full stop.
            const QString prefix = want.chopped(1);
            QVERIFY2(lines.at(i).startsWith(prefix) && lines.at(i).endsWith(QLatin1Char('.')), qPrintable(lines.at(i)));
            const QString drawn = lines.at(i).mid(prefix.size()).chopped(1);
            const QStringList &table = prefix.startsWith(QLatin1String("Stanza")) ? kRoomKinds : kHooks;
            QVERIFY2(table.contains(drawn), qPrintable(lines.at(i)));
        }
    }

    void roomWithoutDoorsSaysSo()
    {
        Dungeon dungeon;
        dungeon.rooms = {{20, 13, 8, 7}, {2, 2, 5, 4}, {20, 45, 8, 7}, {2, 34, 5, 4}};
        dungeon.floors = {DungeonFloor{0, 2}, DungeonFloor{2, 4}};
        dungeon.doors = {DungeonDoor{QPointF(480, 312), true, 0, 1, true}};
        DungeonRandom random(1);
        const QStringList lines = describeDungeon(dungeon, QStringLiteral("Classico"), random).split('\n');
        // Indices follow the fixed layout: six header lines and a blank (0–6), then the floor
        // title at 7, then four lines per room. Room 1's doors are therefore at 11 and room 2's at
        // 15, with a blank at 16 and floor 2's title at 17.
        QCOMPARE(lines[1], QStringLiteral("Porte aperte: 1  •  Porte chiuse: 0."));
        QCOMPARE(lines[11], QStringLiteral("  Porte: aperta."));
        QCOMPARE(lines[15], QStringLiteral("  Porte: nessuna."));
        // Floor 2 numbers its rooms and furnishings from the start again.
        QCOMPARE(lines[17], QStringLiteral("PIANO 2: 2 stanze."));
        QVERIFY(lines[18].startsWith(QStringLiteral("Stanza 1: ")));
        QCOMPARE(lines[19], QStringLiteral("  Arredo: colonne di pietra intorno alla scala."));
    }

    void sameSeedSameDungeon()
    {
        // The same count, theme and seed must reproduce identical PNG bytes and description, while
        // the next seed must change the image.
        const DungeonResult first = buildDungeon(10, QStringLiteral("Natura"), 1234);
        const DungeonResult again = buildDungeon(10, QStringLiteral("Natura"), 1234);
        const DungeonResult other = buildDungeon(10, QStringLiteral("Natura"), 1235);
        QCOMPARE(first.pngBytes, again.pngBytes);
        QCOMPARE(first.description, again.description);
        QVERIFY(first.pngBytes != other.pngBytes);
    }

    void serviceGeneratesTheSeededDungeon()
    {
        MemoryPreferencesStore preferences;
        MemorySecureStore secureStore;
        QNetworkAccessManager network;
        // Built from only the stores and the network manager, so the default random source and
        // options apply; no key is stored and no server exists, yet both dungeon calls succeed.
        AIService service(preferences, secureStore, network);
        const DungeonResult result = awaitTask(service.generateDungeon(16, QStringLiteral("Non morti"), 77));
        const DungeonResult expected = buildDungeon(16, QStringLiteral("Non morti"), 77);
        QCOMPARE(result.pngBytes, expected.pngBytes);
        QCOMPARE(result.description, expected.description);

        // Without a seed the exact output is unknown, so only the header line and the fixed 1296 ×
        // 1680 sheet size are checked.
        const DungeonResult unseeded = awaitTask(service.generateDungeon(6, QStringLiteral("Classico")));
        QVERIFY(unseeded.description.startsWith(QStringLiteral("Dungeon Classico su 2 piani con 6 stanze collegate.\n")));
        QCOMPARE(QImage::fromData(unseeded.pngBytes, "PNG").size(), QSize(1296, 1680));
    }

    void mapSizeAndThemeAccent_data()
    {
        // Theme names match regardless of case ("GHIACCIO", "natura"), and an unknown theme gets
        // the same accent as Classico; room counts vary across rows while the sheet size stays
        // fixed.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<QRgb>("accent");
        QTest::newRow("Classico") << "Classico" << 6 << QRgb(0xFFEBC879);
        QTest::newRow("GHIACCIO") << "GHIACCIO" << 10 << QRgb(0xFF9DEBFF);
        QTest::newRow("Vulcanico") << "Vulcanico" << 16 << QRgb(0xFFFF7847);
        QTest::newRow("natura") << "natura" << 4 << QRgb(0xFFB5D66E);
        QTest::newRow("Non morti") << "Non morti" << 18 << QRgb(0xFFC29BFF);
        QTest::newRow("unknown") << "Palude" << 30 << QRgb(0xFFEBC879);
    }
    void mapSizeAndThemeAccent()
    {
        QFETCH(QString, theme);
        QFETCH(int, rooms);
        QFETCH(QRgb, accent);
        const DungeonResult result = buildDungeon(rooms, theme, 99);
        const QImage map = QImage::fromData(result.pngBytes, "PNG");
        QCOMPARE(map.size(), QSize(1296, 1680));
        // Corner ornament and north needle are drawn in the accent colour.
        QCOMPARE(map.pixel(21, 16) | 0xFF000000u, accent);
        QCOMPARE(map.pixel(1255, 36) | 0xFF000000u, accent);
    }

    // Columns need a room of at least 7 x 6 cells; elsewhere the same slot gets a brazier.
    void columnsOnlyInLargeRooms()
    {
        // Samples the rooms at positions 0, 4 and 8 on each floor. It stops once three large and
        // three small rooms have been seen, or after 399 seeds; position 0 is the 8 × 7 staircase
        // room, so it always counts as large.
        int large = 0, small = 0;
        for (quint64 seed = 1; seed < 400 && (large < 3 || small < 3); ++seed) {
            DungeonRandom random(seed);
            const Dungeon dungeon = generateDungeonLayout(18, random);
            const QImage sheet = drawDungeonMap(dungeon, QStringLiteral("Classico"), random);
            for (const DungeonFloor &floor : dungeon.floors) {
                for (const int local : {0, 4, 8}) {
                    if (local >= floor.count())
                        continue;
                    const DungeonRoom &room = dungeon.rooms[floor.start + local];
                    // Converts a room's centre to pixels at 24 per cell, taking the middle of the
                    // centre cell. The pillar probe sits 1.3 cells left and 0.9 cells up from
                    // there; the brazier probe sits 3 pixels above the centre.
                    const double cx = (room.centreX() + 0.5) * 24, cy = (room.centreY() + 0.5) * 24;
                    const QRgb pillar = sheetPixel(sheet, cx - 1.3 * 24, cy - 0.9 * 24);
                    if (room.width >= 7 && room.height >= 6) {
                        QCOMPARE(pillar, QRgb(0xFFD0C2A5));
                        ++large;
                    } else {
                        QVERIFY(pillar != QRgb(0xFFD0C2A5));
                        QCOMPARE(sheetPixel(sheet, cx, cy - 3), QRgb(0xFFEBC879)); // brazier core
                        ++small;
                    }
                }
            }
        }
        QVERIFY(large >= 3);
        QVERIFY(small >= 3);
    }

    // An open door's leaf starts at the hinge end chosen by swing and points across the wall.
    void doorLeavesFollowTheSwing()
    {
        // Collects (horizontal, swing) pairs from open doors until all four combinations have been
        // seen, or 199 seeds have run.
        QSet<QPair<bool, int>> seen;
        for (quint64 seed = 1; seed < 200 && seen.size() < 4; ++seed) {
            DungeonRandom random(seed);
            const Dungeon dungeon = generateDungeonLayout(10, random);
            const QImage sheet = drawDungeonMap(dungeon, QStringLiteral("Classico"), random);
            for (const DungeonDoor &door : dungeon.doors) {
                const DungeonRoom &room = dungeon.rooms[door.roomIndex];
                const QPointF p = door.position;
                // The hinge lies 0.38 cells from the door centre along the wall, on the side given
                // by swing. The leaf runs 0.48 cells across the wall in the swing direction, and
                // the probe sits 70% of the way along it.
                const double h = 0.38 * 24, leaf = 0.48 * 24 * door.swing;
                const QPointF hinge = door.horizontal ? QPointF(p.x() + h * door.swing, p.y()) : QPointF(p.x(), p.y() + h * door.swing);
                const QPointF sample = door.horizontal ? QPointF(hinge.x(), hinge.y() + 0.7 * leaf)
                                                       : QPointF(hinge.x() + 0.7 * leaf, hinge.y());
                const QPointF badge((room.x + 0.6) * 24, (room.y + 0.6) * 24);
                // Probes within 16 pixels of the number badge near the room's top-left corner are
                // skipped, because the badge covers that spot.
                if (QLineF(sample, badge).length() < 16)
                    continue; // under the room's number badge
                if (door.open) {
                    QCOMPARE(sheetPixel(sheet, sample.x(), sample.y()), QRgb(0xFFEBC879));
                    seen.insert({door.horizontal, door.swing});
                } else {
                    // The bar along the wall, away from the knob.
                    const QPointF bar = door.horizontal ? QPointF(p.x() - 5, p.y()) : QPointF(p.x(), p.y() - 5);
                    QCOMPARE(sheetPixel(sheet, bar.x(), bar.y()), QRgb(0xFF9A6039));
                }
            }
        }
        QCOMPARE(seen.size(), 4);
    }

    void gridOverIllustration_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("verticalLines");
        QTest::addColumn<int>("horizontalLines");
        // Every case has 23 vertical lines, and the horizontal count follows the aspect ratio, as
        // with 24 columns across the width. 1536 × 24 / 1024 = 36 rows gives 35 lines; the 960
        // square gives 24 rows and 23 lines; 720 × 24 / 480 = 36 rows gives 35.
        QTest::newRow("1024 x 1536") << QSize(1024, 1536) << QByteArray("PNG") << 23 << 35;
        QTest::newRow("square 960") << QSize(960, 960) << QByteArray("PNG") << 23 << 23;
        QTest::newRow("jpeg 480 x 720") << QSize(480, 720) << QByteArray("JPG") << 23 << 35;
    }
    void gridOverIllustration()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(int, verticalLines);
        QFETCH(int, horizontalLines);
        QImage source(size, QImage::Format_RGB32);
        const QRgb background = qRgb(0x33, 0x66, 0x99);
        source.fill(background);
        const QByteArray gridded = addDungeonGrid(encoded(source, format.constData()));
        // The result starts with the PNG signature even for JPEG input, and keeps the input's
        // size.
        QVERIFY(gridded.startsWith("\x89PNG"));
        const QImage result = QImage::fromData(gridded, "PNG");
        QCOMPARE(result.size(), size);
        // Pixel (3, 3) serves as background, so it must fall inside a cell, not on a line; row 3
        // and column 3 are then walked to count lines.
        const QRgb plain = result.pixel(3, 3);
        QCOMPARE(changedRuns(result, true, 3, plain), verticalLines);
        QCOMPARE(changedRuns(result, false, 3, plain), horizontalLines);
    }

    void gridRefusesIrregularPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Under the 24-column reading of the previous test, neither 1001 × 24 / 1000 nor 1000 × 24
        // / 1024 is a whole number of rows, and both sizes are refused with this message.
        const QString irregular = QStringLiteral("La mappa ricevuta non consente una griglia quadrata regolare.");
        QImage picture(1000, 1001, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QTest::newRow("1000 x 1001") << encoded(picture, "PNG") << irregular;
        QImage wide(1024, 1000, QImage::Format_RGB32);
        wide.fill(Qt::gray);
        QTest::newRow("1024 x 1000") << encoded(wide, "PNG") << irregular;
        // Bytes that aren't an image fail with the decoder's own message rather than the size one;
        // the empty expected message marks this row.
        QTest::newRow("not an image") << QByteArray("<html>nope</html>") << QString();
    }
    void gridRefusesIrregularPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        MemoryPreferencesStore preferences;
        MemorySecureStore secureStore;
        QNetworkAccessManager network;
        AIService service(preferences, secureStore, network);
        // The service's _addDungeonGrid returns a task that fails with FormatError in both cases,
        // the irregular size and the undecodable bytes.
        const QString failure = failureOf<FormatError>(service._addDungeonGrid(bytes));
        if (message.isEmpty())
            QVERIFY2(!failure.isEmpty() && !failure.startsWith('<'), qPrintable(failure)); // the decoder's own text
        else
            QCOMPARE(failure, message);
    }
};

QTEST_MAIN(TestDungeon)
#include "test_dungeon.moc"
