// Draws the application icon: a gold castle with crimson roofs. Writes the transparent
// foreground used inside the program and the square desktop icon with its background.
//   questory_app_icon <foreground.png> <desktop.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Shared palette: gold and goldDark fill and outline the stonework, crimson colours the roofs and
// the flag, and night fills the openings and the desktop background.
const QColor gold(0xC9, 0xA2, 0x27);
const QColor goldDark(0x8A, 0x6D, 0x12);
const QColor crimson(0x7B, 0x2D, 0x26);
const QColor night(0x1C, 0x17, 0x14);

// A wall block with merlons along its top edge.
QPainterPath crenellatedBlock(qreal left, qreal top, qreal right, qreal bottom, int merlons, qreal merlonHeight)
{
    QPainterPath path;
    // The top edge is split into 2 * merlons - 1 equal slots, with even slots raised as merlons
    // and odd slots lowered as gaps, so both ends are merlons; for the curtain wall (10 to 90, 7
    // merlons) that is 13 slots of 80 / 13, about 6.15 each, with merlons at y 34 and gaps at y
    // 40. merlons must be at least 1; with 1 the whole top is one raised edge.
    const qreal step = (right - left) / (2 * merlons - 1);
    path.moveTo(left, bottom);
    path.lineTo(left, top - merlonHeight);
    for (int i = 0; i < 2 * merlons - 1; ++i) {
        const qreal x = left + (i + 1) * step;
        const bool merlon = i % 2 == 0;
        path.lineTo(x - step, merlon ? top - merlonHeight : top);
        path.lineTo(x, merlon ? top - merlonHeight : top);
        // The step to the next slot's height is skipped after the last slot, so the path goes
        // straight from the last merlon's top to the bottom-right corner.
        if (i + 1 < 2 * merlons - 1)
            path.lineTo(x, merlon ? top : top - merlonHeight);
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

// The opening has straight sides of height - width / 2 under a half circle of radius width / 2
// whose top is at bottom - height; for the gate arch(50, 92, 18, 24) the sides rise from y 92 to
// 77 and the arc peaks at y 68.
QPainterPath arch(qreal centerX, qreal bottom, qreal width, qreal height)
{
    QPainterPath path;
    const qreal r = width / 2;
    path.moveTo(centerX - r, bottom);
    path.lineTo(centerX - r, bottom - height + r);
    // Sweeping from 180 degrees by -180 runs over the top of the circle from the left side to the
    // right in Qt's downward y axis.
    path.arcTo(centerX - r, bottom - height, width, width, 180, -180);
    path.lineTo(centerX + r, bottom);
    path.closeSubpath();
    return path;
}

// The castle in a 100 x 100 box.
void drawCastle(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPen outline(goldDark, 1.6);
    outline.setJoinStyle(Qt::MiterJoin);

    // Roofs behind the towers.
    auto roof = [&](qreal cx, qreal base, qreal half, qreal tip) {
        QPainterPath path;
        path.moveTo(cx - half, base);
        path.lineTo(cx, tip);
        path.lineTo(cx + half, base);
        path.closeSubpath();
        p.setPen(QPen(crimson.darker(140), 1.6));
        p.setBrush(crimson);
        p.drawPath(path);
    };
    // Roofs are painted first so the towers and keep drawn later cover their bases; the tower
    // roofs' base at y 36 meets the tower tops.
    roof(20, 36, 12, 12);
    roof(80, 36, 12, 12);
    roof(50, 26, 11, 4);

    // Flag on the keep.
    p.setPen(QPen(goldDark, 1.4));
    // The pole rises to y -4, above the 100 x 100 box; render centres the drawing on y 44, halfway
    // between -4 and the wall bottom at 92.
    p.drawLine(QPointF(50, 4), QPointF(50, -4));
    QPainterPath flag;
    flag.moveTo(50, -4);
    flag.lineTo(60, -1);
    flag.lineTo(50, 2);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(crimson);
    p.drawPath(flag);

    p.setPen(outline);
    p.setBrush(gold);
    p.drawPath(crenellatedBlock(10, 40, 90, 92, 7, 6)); // curtain wall
    p.drawRect(QRectF(10, 36, 20, 56));                 // left tower
    p.drawRect(QRectF(70, 36, 20, 56));                 // right tower
    p.drawPath(crenellatedBlock(38, 30, 62, 60, 3, 5)); // keep

    // Gate and windows.
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawPath(arch(50, 92, 18, 24));
    p.drawPath(arch(20, 58, 6, 11));
    p.drawPath(arch(80, 58, 6, 11));
    p.drawPath(arch(50, 48, 6, 10));
    // Portcullis bars.
    p.setPen(QPen(goldDark, 1.2));
    // With 3.7 spacing the bars fall at 44.5, 48.2 and 51.9; the next value, 55.6, is past the
    // limit, so three bars are drawn.
    for (qreal x = 44.5; x <= 55.5; x += 3.7)
        p.drawLine(QPointF(x, 74), QPointF(x, 92));
    p.drawLine(QPointF(41, 80), QPointF(59, 80));
    p.drawLine(QPointF(41, 86), QPointF(59, 86));
}

QImage render(int size, bool withBackground)
{
    // The image starts fully transparent, so the foreground and the corners outside the rounded
    // background stay clear.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (withBackground) {
        p.setPen(Qt::NoPen);
        p.setBrush(night);
        // At 256 px the background spans 10.24 to 245.76 with corner radius 51.2, and the gold
        // border sits 7 percent in with a slightly smaller radius.
        p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.2, size * 0.2);
        p.setPen(QPen(gold, size * 0.012));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(size * 0.07, size * 0.07, size * 0.86, size * 0.86), size * 0.17, size * 0.17);
    }
    // The castle fills about two thirds of the square, centred.
    const qreal scale = size * 0.0066;
    p.translate(size / 2.0 - 50 * scale, size / 2.0 - 44 * scale);
    p.scale(scale, scale);
    drawCastle(p);
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        qWarning("usage: questory_app_icon <foreground.png> <desktop.png>");
        return 2;
    }
    // The foreground is 512 px without background and the desktop icon 256 px with it; if the
    // first save fails the second is not attempted, and both failures exit with 1 while a wrong
    // argument count exits with 2.
    if (!render(512, false).save(args.at(1)) || !render(256, true).save(args.at(2))) {
        qWarning("could not write the icons");
        return 1;
    }
    return 0;
}
