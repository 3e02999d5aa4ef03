/*
 * Renders a generated two-floor dungeon as a parchment map, encodes it as PNG, and separately lays
 * a square grid over any supplied picture. drawDungeonMap paints in layers, each covering the
 * last: sheet and backdrop, floor tiles, room glows, walls, doors, then furniture, stairs and room
 * badges, and finally the frame in unshifted sheet coordinates. The DungeonRandom passed in is
 * shared with layout and description: drawFloorTiles and _drawDungeonFrame are the only parts here
 * that consume it, and any change to their draw count or order alters every later value and so the
 * description produced from the same seed. encodeDungeonMap writes PNG through libpng, while
 * addDungeonGrid decodes, draws and re-encodes through Qt; the two coroutines move that work to
 * runInBackground.
 */
#include "services/dungeon_map.h"

#include "data/background.h"
#include "utils/errors.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <png.h>

namespace questory {

namespace {

// A double copy of kDungeonCell, so pixel arithmetic stays floating-point: cell (l, k) covers
// l*24..(l+1)*24 by k*24..(k+1)*24 in map pixels.
constexpr double kCell = kDungeonCell;
// The grid is painted under a translation by this amount, so with 48×24 = 1152 and 64×24 = 1536
// pixels it spans sheet pixels 72..1224 by 72..1608, eight pixels inside the map border drawn at
// 64..1232 by 64..1616.
constexpr double kMapOrigin = 72;

QColor argb(quint32 value)
{
    // fromRgba reads the word as 0xAARRGGBB, so the top byte is alpha: 0xFF colours are opaque and
    // values such as 0xEE18191D are slightly see-through.
    return QColor::fromRgba(value);
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

// Linear blend per channel, alpha included, rounded and clamped to 0..255; t = 0 gives from, t = 1
// gives to, e.g. red 100 towards 200 at t = 0.12 gives 112.
QColor lerp(const QColor &from, const QColor &to, double t)
{
    const auto channel = [t](int a, int b) { return std::clamp(int(std::lround(a + (b - a) * t)), 0, 255); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

// Flat caps by default, so a line stops exactly at its end points; callers pass SquareCap where
// segments must overlap by half the pen width.
QPen stroke(const QColor &color, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen pen(color, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

const QColor kDark = argb(0xFF27252A);
const QColor kLight = argb(0xFFAAA28F);
const QColor kLabelText = argb(0xFFFFE6A6);
const QColor kInk = argb(0xFF392515);

void fillCircle(QPainter &painter, QPointF centre, double radius, const QBrush &brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

void strokeCircle(QPainter &painter, QPointF centre, double radius, const QColor &color, double width)
{
    painter.setPen(stroke(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

void fillRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QBrush &brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void strokeRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width)
{
    painter.setPen(stroke(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
}

void line(QPainter &painter, QPointF from, QPointF to, const QPen &pen)
{
    painter.setPen(pen);
    painter.drawLine(from, to);
}

QRectF inset(const QRectF &rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}

// One line of text with its top-left corner at (left, top), laid out in textWidth.
void drawLabel(QPainter &painter, const QString &text, double left, double top, double textWidth, int fontSize,
               const QColor &color, int fontWeight = 400, Qt::Alignment textAlign = Qt::AlignLeft,
               double letterSpacing = 0)
{
    QFont font;
    font.setPixelSize(fontSize);
    font.setWeight(QFont::Weight(fontWeight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Metrics come from the same font that draws, so the elided text and the box height match what
    // is painted.
    const QFontMetricsF metrics(font);
    // A long theme must not run over the frame: cut it to the line.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, textWidth);
    painter.setFont(font);
    painter.setPen(color);
    // The box is one line tall (metrics.height()) and anchored at the top, so top is where the
    // glyphs start and nothing wraps.
    painter.drawText(QRectF(left, top, textWidth, metrics.height()), textAlign | Qt::AlignTop | Qt::TextSingleLine,
                     shown);
}

QPointF roomCentre(const DungeonRoom &room)
{
    // Middle of the room's centre cell in map pixels, before the kMapOrigin shift: a room at x = 3
    // with width 5 has centreX 5, giving 5.5 × 24 = 132.
    return {(room.centreX() + 0.5) * kCell, (room.centreY() + 0.5) * kCell};
}

void _drawDungeonStairs(QPainter &painter, QPointF centre, const QColor &accent, double cell)
{
    // A 1.4-cell (33.6 px) backing square, then four steps climbing to the right: each step rises
    // 0.17 cell (4.08 px) and starts 4.08 px further right, all ending at right, with risers on
    // the right edge between them.
    const double side = 1.4 * cell;
    const QRectF square(centre.x() - side / 2, centre.y() - side / 2, side, side);
    fillRoundedRect(painter, square, 3, argb(0xEE18191D));
    strokeRoundedRect(painter, square, 3, accent, 1.5);

    const QPen step = stroke(argb(0xFFFFE6A6), 2, Qt::SquareCap);
    const double right = centre.x() + 0.35 * cell;
    for (int s = 0; s < 4; ++s) {
        // For s = 0 the step is at cy + 6.72 from cx − 8.4; for s = 3 it is at cy − 5.52 from cx +
        // 3.84, both reaching cx + 8.4.
        const double ys = centre.y() + 0.28 * cell - s * 0.17 * cell;
        line(painter, {centre.x() - 0.35 * cell + s * 0.17 * cell, ys}, {right, ys}, step);
        if (s < 3)
            line(painter, {right, ys}, {right, ys - 0.17 * cell}, step);
    }
}

void _drawDungeonDoor(QPainter &painter, const DungeonDoor &door, const QColor &accent, double cell)
{
    const QPointF p = door.position;
    const double h = 0.38 * cell;
    // The opening runs 0.38 cell (9.12 px) either side of the centre along the wall: across x for
    // doors in top or bottom walls, down y otherwise.
    const QPointF from = door.horizontal ? QPointF(p.x() - h, p.y()) : QPointF(p.x(), p.y() - h);
    const QPointF to = door.horizontal ? QPointF(p.x() + h, p.y()) : QPointF(p.x(), p.y() + h);

    // Clears the wall under the door.
    line(painter, from, to, stroke(argb(0xFF171513), 0.34 * cell, Qt::SquareCap));

    // The clearing stroke is 0.34 cell (8.16 px) wide, wider than the 5 px outer wall pass, so the
    // wall is hidden. A closed door adds a brown bar, a tick across its middle and a knob 0.2 cell
    // towards the + side, then returns before the open-door drawing.
    if (!door.open) {
        line(painter, from, to, stroke(argb(0xFF9A6039), 0.2 * cell, Qt::SquareCap));
        const double tick = 0.07 * cell;
        if (door.horizontal)
            line(painter, {p.x(), p.y() - tick}, {p.x(), p.y() + tick}, stroke(argb(0xFFE0BA78), 1.4));
        else
            line(painter, {p.x() - tick, p.y()}, {p.x() + tick, p.y()}, stroke(argb(0xFFE0BA78), 1.4));
        const QPointF knob = door.horizontal ? QPointF(p.x() + 0.2 * cell, p.y()) : QPointF(p.x(), p.y() + 0.2 * cell);
        fillCircle(painter, knob, 1.5, argb(0xFFFFD989));
        return;
    }

    // swing selects both the hinge end (+1 the end in the + direction) and the side the 0.48-cell
    // (11.52 px) leaf points to, perpendicular to the wall; the faint accent line marks the empty
    // opening.
    const QPointF hinge = door.horizontal ? QPointF(p.x() + h * door.swing, p.y()) : QPointF(p.x(), p.y() + h * door.swing);
    const double leaf = 0.48 * cell * door.swing;
    const QPointF end = door.horizontal ? QPointF(hinge.x(), hinge.y() + leaf) : QPointF(hinge.x() + leaf, hinge.y());
    line(painter, from, to, stroke(withOpacity(accent, 0.65), 1.4));
    line(painter, hinge, end, stroke(argb(0xFFEBC879), 3, Qt::RoundCap));
    fillCircle(painter, hinge, 2, argb(0xFFFFE5A8));
}

enum class Furniture { table, chest, columns, cot, brazier };

// Chosen by position within its floor: the first (staircase) room gets columns, the second a cot,
// and from the third on the cycle table, chest, columns, brazier repeats, e.g. localIndex 6 gives
// (6 − 2) % 4 = 0, a table.
Furniture furnitureFor(int localIndex, const DungeonRoom &room)
{
    Furniture kind;
    if (localIndex == 0) {
        kind = Furniture::columns;
    } else if (localIndex == 1) {
        kind = Furniture::cot;
    } else {
        static constexpr Furniture cycle[] = {Furniture::table, Furniture::chest, Furniture::columns, Furniture::brazier};
        kind = cycle[(localIndex - 2) % 4];
    }
    // Four pillars need space around the centre.
    if (kind == Furniture::columns && (room.width < 7 || room.height < 6))
        kind = Furniture::brazier;
    return kind;
}

// Sizes are fixed pixels centred on c and do not follow kCell, except the pillar offsets;
// furniture is painted after walls and doors, so it sits on top of them.
void drawFurniture(QPainter &painter, Furniture kind, QPointF c, const QColor &accent)
{
    const double cx = c.x(), cy = c.y();
    switch (kind) {
    case Furniture::table:
        fillCircle(painter, c, 18, kDark);
        fillCircle(painter, c, 12.48, kLight);
        strokeCircle(painter, c, 10.32, accent, 1.5);
        fillCircle(painter, c, 5.76, withOpacity(accent, 0.8));
        break;
    case Furniture::chest: {
        const QRectF body(QPointF(cx - 18, cy - 10.8), QPointF(cx + 18, cy + 10.8));
        fillRoundedRect(painter, body, 3, kDark);
        strokeRoundedRect(painter, inset(body, 2), 2, argb(0xFF9B7041), 1);
        line(painter, {cx - 10.8, cy}, {cx + 10.8, cy}, stroke(argb(0xFF887151), 2));
        fillCircle(painter, c, 2, argb(0xFFFFE1A1));
        break;
    }
    case Furniture::columns:
        // Pillars stand ±1.3 cells (31.2 px) across and ±0.9 cell (21.6 px) down from the centre,
        // which is why narrow rooms swap columns for a brazier.
        for (const double dx : {-1.3 * kCell, 1.3 * kCell}) {
            for (const double dy : {-0.9 * kCell, 0.9 * kCell}) {
                const QPointF pillar(cx + dx, cy + dy);
                fillCircle(painter, pillar, 4.56, kDark);
                fillCircle(painter, pillar, 2.88, argb(0xFFD0C2A5));
                strokeCircle(painter, pillar, 4.56, argb(0xFF5D5041), 1);
            }
        }
        break;
    case Furniture::cot: {
        const QRectF frame(QPointF(cx - 20.4, cy - 10.8), QPointF(cx + 20.4, cy + 10.8));
        fillRoundedRect(painter, frame, 3, kDark);
        fillRoundedRect(painter, inset(frame, 2), 2, argb(0xFF8B6045));
        painter.fillRect(QRectF(QPointF(cx - 17.4, cy - 7.8), QPointF(cx - 9, cy + 7.8)), argb(0xFFD7C8A9));
        line(painter, {cx, cy - 8.8}, {cx, cy + 8.8}, stroke(argb(0xFFC29969), 1.5));
        break;
    }
    case Furniture::brazier: {
        QRadialGradient glow(c, 15.6);
        glow.setColorAt(0, withOpacity(accent, 0.48));
        glow.setColorAt(1, withOpacity(accent, 0));
        fillCircle(painter, c, 15.6, glow);
        fillCircle(painter, c, 9.12, kDark);
        fillCircle(painter, c, 4.32, accent);
        line(painter, {cx - 3.36, cy}, {cx + 3.36, cy}, stroke(argb(0xFFFFE6A6), 1.5));
        break;
    }
    }
}

// Walks the grid row by row and, for each floor cell, takes three random reals (tint, crack,
// speck) plus a fourth when a speck is drawn; reordering the loops or the tests changes every
// later draw from the shared generator.
void drawFloorTiles(QPainter &painter, const Dungeon &dungeon, const DungeonThemeColors &colors, DungeonRandom &random)
{
    const QColor wornTowards = argb(0xFFB6A48A);
    const QPen outline = stroke(argb(0xAA27211A), 0.7);
    const QPen crackLong = stroke(argb(0x556E6A63), 1);
    const QPen crackShort = stroke(argb(0x446E6A63), 0.8);
    const QColor speck = withOpacity(colors.speck, 0.55);

    for (int k = 0; k < kDungeonRows; ++k) {
        for (int l = 0; l < kDungeonColumns; ++l) {
            if (!dungeon.grid.isFloor(l, k))
                continue;
            const double left = l * kCell, top = k * kCell;
            const QRectF cell(left, top, kCell, kCell);
            painter.setPen(outline);
            // t is in [0, 0.12), so each tile shifts by at most 12% towards the worn colour.
            painter.setBrush(lerp(colors.floor, wornTowards, random.real() * 0.12));
            painter.drawRect(cell);

            // Roughly 18% of tiles get the same fixed two-stroke crack, and independently about 7%
            // get a speck pair.
            if (random.real() < 0.18) {
                line(painter, {left + 4.8, top + 16.8}, {left + 15.6, top + 8.4}, crackLong);
                line(painter, {left + 15.6, top + 8.4}, {left + 18.72, top + 12.72}, crackShort);
            }
            if (random.real() < 0.07) {
                const double radius = 1.5 + random.real() * 1.5;
                fillCircle(painter, {left + 12, top + 12}, radius, speck);
                fillCircle(painter, {left + 16.8, top + 8.4}, 1, speck);
            }
        }
    }
}

// Each edge between a floor cell and rock, grid border included since isFloor is false outside it,
// becomes a wall drawn in three passes, wide dark to thin light; square caps make neighbouring
// per-cell segments overlap so corners close without gaps.
void drawWalls(QPainter &painter, const DungeonGrid &grid)
{
    const QPen passes[] = {
        stroke(argb(0xCC090A0D), 5, Qt::SquareCap),
        stroke(argb(0xFFB6A993), 2.8, Qt::SquareCap),
        stroke(argb(0xFFDED3B9), 0.8, Qt::SquareCap),
    };
    const auto wall = [&](QPointF from, QPointF to) {
        for (const QPen &pen : passes)
            line(painter, from, to, pen);
    };
    for (int k = 0; k < kDungeonRows; ++k) {
        for (int l = 0; l < kDungeonColumns; ++l) {
            if (!grid.isFloor(l, k))
                continue;
            const double x = l * kCell, y = k * kCell;
            if (!grid.isFloor(l, k - 1))
                wall({x, y}, {x + kCell, y});
            if (!grid.isFloor(l + 1, k))
                wall({x + kCell, y}, {x + kCell, y + kCell});
            if (!grid.isFloor(l, k + 1))
                wall({x, y + kCell}, {x + kCell, y + kCell});
            if (!grid.isFloor(l - 1, k))
                wall({x, y}, {x, y + kCell});
        }
    }
}

// Drawn after painter.restore(), so all coordinates are sheet pixels. It always consumes 44 × 4 =
// 176 draws (one r(2) and three reals per scratch), whatever the dungeon.
void _drawDungeonFrame(QPainter &painter, const QColor &accent, DungeonRandom &random, int totalRooms,
                       const QString &theme)
{
    const QRectF outer(QPointF(9, 9), QPointF(1287, 1671));
    strokeRoundedRect(painter, outer, 12, argb(0xFF28190F), 3);
    strokeRoundedRect(painter, inset(outer, 5), 9, argb(0xFFC6A56D), 1);

    const QRectF mapBorder(QPointF(64, 64), QPointF(1232, 1616));
    strokeRoundedRect(painter, mapBorder, 3, argb(0xFF21170F), 4);
    strokeRoundedRect(painter, inset(mapBorder, 2), 2, argb(0xFFE6C989), 2);
    strokeRoundedRect(painter, inset(mapBorder, 5), 1, argb(0xFF54371F), 0.8);

    const QPen scratch = stroke(argb(0x332A1A0D), 1);
    for (int i = 0; i < 44; ++i) {
        const int s = random.r(2);
        const double x = random.real() * kDungeonMapWidth;
        // Each scratch falls in a 12-px band, either y 52..64 just above the map border or
        // 1619..1631 just below it.
        const double y = random.real() * 12 + (s == 1 ? 1619 : 52);
        const double length = 2 + random.real() * 9;
        line(painter, {x, y}, {x + length, y - 1}, scratch);
    }

    const QPen inkLine = stroke(kInk, 1);
    for (const QPointF corner : {QPointF(19, 19), QPointF(1277, 19), QPointF(19, 1661), QPointF(1277, 1661)}) {
        fillCircle(painter, corner, 5, accent);
        strokeCircle(painter, corner, 8, kInk, 1);
        line(painter, corner - QPointF(11, 0), corner + QPointF(11, 0), inkLine);
        line(painter, corner - QPointF(0, 11), corner + QPointF(0, 11), inkLine);
    }

    drawLabel(painter, QStringLiteral("ATLANTE DEI SOTTERRANEI"), 72, 14, 1152, 17, argb(0xFF352313), 700,
              Qt::AlignHCenter, 2);
    // drawLabel elides this line, so a long theme is cut rather than running into the compass.
    drawLabel(painter, theme.toUpper() + QStringLiteral("  •  ") + QString::number(totalRooms) + QStringLiteral(" CAMERE"),
              72, 40, 1152, 10, argb(0xFF684725), 600, Qt::AlignHCenter, 1.5);

    const QPointF compass(1257, 39);
    fillCircle(painter, compass, 20, argb(0xFF432D1D));
    strokeCircle(painter, compass, 17, argb(0xFFE6C989), 1);
    QPainterPath north;
    north.moveTo(1257, 26);
    north.lineTo(1252, 42);
    north.lineTo(1257, 39);
    north.closeSubpath();
    painter.fillPath(north, accent);
    QPainterPath south;
    south.moveTo(1257, 52);
    south.lineTo(1262, 36);
    south.lineTo(1257, 39);
    south.closeSubpath();
    painter.fillPath(south, argb(0xFFD8C59F));
    drawLabel(painter, QStringLiteral("N"), 1252, 1, 10, 9, argb(0xFF352313), 700, Qt::AlignHCenter);

    const QPen scale = stroke(kInk, 2);
    // The scale bar is 72 px, three cells; the ticks at 72, 108 and 144 mark its ends and
    // midpoint, and at the legend's 5 ft per square three cells are 15 ft.
    line(painter, {72, 1648}, {144, 1648}, scale);
    line(painter, {72, 1643}, {72, 1653}, scale);
    line(painter, {108, 1645}, {108, 1651}, scale);
    line(painter, {144, 1643}, {144, 1653}, scale);
    drawLabel(painter, QStringLiteral("4,5 m"), 152, 1640, 42, 9, kInk, 700);

    drawLabel(painter, QString::number(totalRooms) + QStringLiteral(" STANZE  •  1 QUADRATO = 5 FT"), 974, 1642, 250, 9,
              kInk, 700, Qt::AlignRight, 0.4);
    drawLabel(painter, QStringLiteral("TAVOLA = APERTA   •   SBARRA = CHIUSA"), 330, 1642, 390, 9, kInk, 700,
              Qt::AlignHCenter, 0.4);
}

} // namespace

// Matches four theme names ignoring case; every other theme, the empty one included, falls through
// to the default colours.
DungeonThemeColors DungeonThemeColors::forTheme(const QString &theme)
{
    const QString key = theme.toLower();
    if (key == QStringLiteral("ghiaccio"))
        return {argb(0xFF9DEBFF), argb(0xFF7895A3), argb(0xFFD0F0F5)};
    if (key == QStringLiteral("vulcanico"))
        return {argb(0xFFFF7847), argb(0xFF95634F), argb(0xFFFFAD73)};
    if (key == QStringLiteral("natura"))
        return {argb(0xFFB5D66E), argb(0xFF71835F), argb(0xFFC5D889)};
    if (key == QStringLiteral("non morti"))
        return {argb(0xFFC29BFF), argb(0xFF7B718F), argb(0xFFD2B8F1)};
    return {argb(0xFFEBC879), argb(0xFF827D70), argb(0xFFE4D0A8)};
}

QImage drawDungeonMap(const Dungeon &dungeon, const QString &theme, DungeonRandom &random)
{
    const DungeonThemeColors colors = DungeonThemeColors::forTheme(theme);
    const QColor &accent = colors.accent;

    // The sheet is opaque from edge to edge, so no alpha channel is needed.
    QImage image(kDungeonMapWidth, kDungeonMapHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient sheet(0, 0, kDungeonMapWidth, kDungeonMapHeight);
    sheet.setColorAt(0, argb(0xFF79512C));
    sheet.setColorAt(0.5, argb(0xFFE6D2A0));
    sheet.setColorAt(1, argb(0xFF9A6C38));
    painter.fillRect(QRectF(0, 0, kDungeonMapWidth, kDungeonMapHeight), sheet);

    // Everything up to restore() is drawn in map pixels offset by kMapOrigin; the frame after it
    // is not.
    painter.save();
    painter.translate(kMapOrigin, kMapOrigin);

    const double mapWidth = kDungeonColumns * kCell, mapHeight = kDungeonRows * kCell;
    // (576, 768) is the middle of the 1152×1536 grid area.
    QRadialGradient backdrop(QPointF(576, 768), 944.64);
    backdrop.setColorAt(0, argb(0xFF48555A));
    backdrop.setColorAt(1, argb(0xFF252D31));
    painter.fillRect(QRectF(0, 0, mapWidth, mapHeight), backdrop);

    const double floorHeight = kDungeonFloorRows * kCell;
    // Floor labels sit at the top-left of each 32-row band: floor 2's box starts at 768 + 8 = 776.
    for (int j = 0; j < 2; ++j) {
        fillRoundedRect(painter, QRectF(QPointF(10, floorHeight * j + 8), QPointF(230, floorHeight * j + 36)), 4,
                        argb(0xDD18191D));
        drawLabel(painter, QStringLiteral("PIANO ") + QString::number(j + 1), 18, floorHeight * j + 13, 210, 15,
                  kLabelText, 700);
    }
    // y = 768 is the boundary between row 31 and row 32, where floor 2 begins.
    line(painter, {0, floorHeight}, {mapWidth, floorHeight}, stroke(accent, 3));

    drawFloorTiles(painter, dungeon, colors, random);

    // Every third room of the whole list gets a 120-px glow (indices 0, 3, 6 …), so the choice
    // crosses floor boundaries; it takes no random values.
    for (int i = 0; i < dungeon.rooms.size(); i += 3) {
        const QPointF centre = roomCentre(dungeon.rooms.at(i));
        QRadialGradient glow(centre, 120);
        glow.setColorAt(0, withOpacity(accent, 0.27));
        glow.setColorAt(0.48, withOpacity(accent, 0.09));
        glow.setColorAt(1, withOpacity(accent, 0));
        fillCircle(painter, centre, 120, glow);
    }

    drawWalls(painter, dungeon.grid);

    for (const DungeonDoor &door : dungeon.doors)
        _drawDungeonDoor(painter, door, accent, kCell);

    // Badge numbers restart at 1 on each floor because i is local; the room at floor.start also
    // gets the stairs.
    for (const DungeonFloor &floor : dungeon.floors) {
        for (int index = floor.start; index < floor.end; ++index) {
            const int i = index - floor.start;
            const DungeonRoom &room = dungeon.rooms.at(index);
            const QPointF centre = roomCentre(room);
            drawFurniture(painter, furnitureFor(i, room), centre, accent);
            if (i == 0)
                _drawDungeonStairs(painter, centre, accent, kCell);

            // The badge centre is 0.6 cell in from the room's top-left corner, e.g. room.x = 3
            // gives 3.6 × 24 = 86.4.
            const QPointF badge((room.x + 0.6) * kCell, (room.y + 0.6) * kCell);
            fillCircle(painter, badge, 11.52, argb(0xEE18191D));
            strokeCircle(painter, badge, 11.52, argb(0xFFE1C489), 1);
            drawLabel(painter, QString::number(i + 1), badge.x() - 12, badge.y() - 7, 24, 11, kLabelText, 700,
                      Qt::AlignHCenter);
        }
    }

    painter.restore();

    _drawDungeonFrame(painter, accent, random, int(dungeon.rooms.size()), theme);
    // The painter is ended before the image is returned, so all painting has reached the image.
    painter.end();
    return image;
}

namespace {

// PNG through libpng with the rows left unfiltered: on this drawing (large flat areas,
// repeated tiles) that compresses better than the adaptive filters Qt's writer uses and
// takes a fraction of their time. Empty on failure.
QByteArray encodePng(const QImage &image)
{
    // libpng is fed raw scanlines, so they must be 4-byte 0xffRRGGBB words; any other format is
    // converted first.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Either creation failure, or the error jump below, destroys what exists and yields an empty
    // array, which encodeDungeonMap turns into an exception.
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng jumps back here on any later error; the partial bytes are dropped by returning an
    // empty array.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // Output is appended to bytes through the io pointer; no flush callback is needed for an
    // in-memory buffer.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<QByteArray *>(png_get_io_ptr(p))->append(reinterpret_cast<const char *>(data), qsizetype(length));
        },
        nullptr);
    // 8-bit RGB without alpha, since the sheet is opaque.
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    // Restricts libpng to the None filter for every row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Format_RGB32 pixels are 0xffRRGGBB words: B, G, R, 0xff in memory on little-endian
    // machines, 0xff, R, G, B on big-endian ones.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // With bgr and a filler after the colour bytes, libpng reads each 4-byte B, G, R, 0xff
        // pixel and drops the last byte; on big-endian the filler is the first byte.
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    // Rows go straight from the image memory, one scanline per call.
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

// A null map and a failed encode both throw StateError, so callers never get empty bytes.
QByteArray encodeDungeonMap(const QImage &map)
{
    const QByteArray bytes = map.isNull() ? QByteArray() : encodePng(map);
    if (bytes.isEmpty())
        throw StateError(QStringLiteral("Impossibile esportare la mappa del dungeon in PNG."));
    return bytes;
}

// Decodes any format QImageReader supports and splits the width into 24 square columns; the height
// must be a whole number of those cells within 0.01 px. Example: 1200×1600 gives 50-px cells and
// 32 rows; 1200×1610 rounds to 32 rows, misses by 10 px and throws FormatError.
QByteArray addDungeonGrid(const QByteArray &imageBytes)
{
    QBuffer source;
    source.setData(imageBytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    QImage picture = reader.read();
    if (picture.isNull())
        throw FormatError(reader.errorString());

    const double width = picture.width(), height = picture.height();
    const double cell = width / 24;
    const int rows = int(std::lround(height / cell));
    if (std::abs(rows * cell - height) > 0.01)
        throw FormatError(QStringLiteral("La mappa ricevuta non consente una griglia quadrata regolare."));

    // Keeps an alpha channel when the source has one (premultiplied for painting), otherwise uses
    // opaque RGB32.
    QImage canvas(picture.size(), picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QPointF(0, 0), picture);
        // Every line is drawn twice, a 2-px dark pass under a 1-px light one, so the grid shows on
        // both dark and light areas.
        const QPen shadow = stroke(argb(0xB3000000), 2);
        const QPen light = stroke(argb(0xA6FFFFFF), 1);
        // Only the 23 inner verticals and rows − 1 inner horizontals are drawn; the picture edges
        // get no line.
        for (int i = 1; i <= 23; ++i) {
            const double x = i * cell;
            line(painter, {x, 0}, {x, height}, shadow);
            line(painter, {x, 0}, {x, height}, light);
        }
        for (int i = 1; i <= rows - 1; ++i) {
            const double y = i * cell;
            line(painter, {0, y}, {width, y}, shadow);
            line(painter, {0, y}, {width, y}, light);
        }
    }
    // Frees the decoded picture before encoding, so only the canvas and the output stay in memory.
    picture = QImage();

    QByteArray bytes;
    QBuffer target(&bytes);
    target.open(QIODevice::WriteOnly);
    // Unlike encodeDungeonMap this uses Qt's PNG writer; an empty result counts as failure as
    // well.
    QImageWriter writer(&target, "png");
    if (!writer.write(canvas) || bytes.isEmpty())
        throw StateError(QStringLiteral("Impossibile codificare la griglia del dungeon."));
    return bytes;
}

// Layout, map painting and description run on the calling thread in that order, the same order as
// buildDungeon(), since all three draw from one generator and the description must come after the
// map's draws. Only PNG encoding is moved to the background.
QCoro::Task<DungeonResult> buildDungeonInBackground(int roomCount, QString theme, quint64 seed)
{
    // The same steps and draws from the generator as buildDungeon().
    DungeonRandom random(seed);
    const Dungeon dungeon = generateDungeonLayout(roomCount, random);
    QImage map = drawDungeonMap(dungeon, theme, random);
    DungeonResult result;
    result.description = describeDungeon(dungeon, theme, random);
    // Named, not a temporary inside the co_await: g++ 12 mishandles those.
    auto encode = [map = std::move(map)]() mutable {
        const QByteArray bytes = encodeDungeonMap(map);
        map = QImage(); // released on the worker, right after encoding
        return bytes;
    };
    result.pngBytes = co_await runInBackground(std::move(encode));
    co_return result;
}

QCoro::Task<QByteArray> addDungeonGridInBackground(QByteArray imageBytes)
{
    // The bytes are moved into the lambda, so decoding, grid drawing and encoding all run in the
    // background on its own copy.
    auto grid = [bytes = std::move(imageBytes)] { return addDungeonGrid(bytes); };
    co_return co_await runInBackground(std::move(grid));
}

} // namespace questory
