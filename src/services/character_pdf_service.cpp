/*
 * Draws a character sheet on one A4 page, either into PDF bytes or onto a printer after a print
 * dialog. Both public paths load the bundled regular and bold faces, then give a painter and its
 * paper rect to _buildDocument. _buildDocument works out a scale and origin and has SheetLayout
 * draw the fixed design through SheetCanvas, which maps sheet points to device units. SheetLayout
 * places boxes top to bottom at fixed point heights and splits rows by weights. It fills the notes
 * section through NotesText, which shortens long notes to the lines that fit, and every failure is
 * thrown as StateError with an Italian message.
 */
#include "services/character_pdf_service.h"

#include "data/italian_dnd_terms.h"
#include "utils/errors.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWindow>

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <array>
#include <memory>

namespace questory {

namespace {

// Qt resource paths. registerFont reads each file and caches the family it registers under this
// path.
const QString regularFontPath = QStringLiteral(":/assets/fonts/NotoSans-Regular.ttf");
const QString boldFontPath = QStringLiteral(":/assets/fonts/NotoSans-Bold.ttf");

// User-facing texts of the StateError thrown while building the PDF and while printing.
const QString buildFailedMessage = QStringLiteral("Impossibile creare il PDF della scheda.");
const QString printFailedMessage = QStringLiteral("Impossibile stampare la scheda.");

// The sheet is designed on A4 portrait, in points.
constexpr qreal a4Width = 595.28;
constexpr qreal a4Height = 841.89;
constexpr qreal pageMargin = 25;

// Palette as used below: ink for main text and strong borders, muted for labels, marks and
// secondary values, frame for box borders, tint for header and card fills, rule for the light
// ruled lines.
const QColor ink(0x26, 0x32, 0x38);
const QColor muted(0x54, 0x6E, 0x7A);
const QColor frame(0x78, 0x90, 0x9C);
const QColor tint(0xEC, 0xEF, 0xF1);
const QColor rule(0xE0, 0xE0, 0xE0);
const QColor white(Qt::white);

const QChar ellipsis(0x2026);

// Style of one run of text. size and letterSpacing are in sheet points and become device sizes in
// SheetCanvas::font.
struct TextStyle
{
    qreal size;
    bool bold = false;
    QColor color = ink;
    qreal letterSpacing = 0;
};

enum class Ability { Str, Dex, Con, Int, Wis, Cha };

// The modifier for one ability. The return after the switch only covers a value outside the enum.
int modifierOf(const AbilityScores &scores, Ability ability)
{
    switch (ability) {
    case Ability::Str: return scores.strMod();
    case Ability::Dex: return scores.dexMod();
    case Ability::Con: return scores.conMod();
    case Ability::Int: return scores.intMod();
    case Ability::Wis: return scores.wisMod();
    case Ability::Cha: return scores.chaMod();
    }
    return 0;
}

// The raw score, with the same mapping as modifierOf. A value outside the enum gives 10.
int scoreOf(const AbilityScores &scores, Ability ability)
{
    switch (ability) {
    case Ability::Str: return scores.str;
    case Ability::Dex: return scores.dex;
    case Ability::Con: return scores.con;
    case Ability::Int: return scores.intel;
    case Ability::Wis: return scores.wis;
    case Ability::Cha: return scores.cha;
    }
    return 10;
}

// Abbreviations are read as Latin-1 and names as UTF-8 where they are drawn.
struct AbilityRow
{
    const char *abbreviation;
    const char *name;
    Ability ability;
};

// The order here is the order of the six ability cards and of the saving throws: savingThrowColumn
// takes entries 0 to 2 and then 3 to 5.
const std::array<AbilityRow, 6> abilityTable = {{
    {"FOR", "Forza", Ability::Str},
    {"DES", "Destrezza", Ability::Dex},
    {"COS", "Costituzione", Ability::Con},
    {"INT", "Intelligenza", Ability::Int},
    {"SAG", "Saggezza", Ability::Wis},
    {"CAR", "Carisma", Ability::Cha},
}};

struct SkillRow
{
    const char *name; // UTF-8
    Ability ability;
};

// Rows in drawing order. leftColumn draws entries 0 to 8 in the first half and 9 to 17 in the
// second, so the array must keep exactly 18 entries. Each row shows only its ability's modifier.
const std::array<SkillRow, 18> skillTable = {{
    {"Acrobazia", Ability::Dex},
    {"Addestrare animali", Ability::Wis},
    {"Arcano", Ability::Int},
    {"Atletica", Ability::Str},
    {"Furtività", Ability::Dex},
    {"Inganno", Ability::Cha},
    {"Intimidire", Ability::Cha},
    {"Intrattenere", Ability::Cha},
    {"Intuizione", Ability::Wis},
    {"Medicina", Ability::Wis},
    {"Natura", Ability::Int},
    {"Percezione", Ability::Wis},
    {"Persuasione", Ability::Cha},
    {"Rapidità di mano", Ability::Dex},
    {"Religione", Ability::Int},
    {"Storia", Ability::Int},
    {"Sopravvivenza", Ability::Wis},
    {"Investigazione", Ability::Int},
}};

// Always carries a sign: 0 gives "+0" and 3 gives "+3", while -1 gets its minus from
// QString::number.
QString signedNumber(qint64 value)
{
    return value >= 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// Widened before subtracting so extreme levels cannot overflow int. Level 1 gives 2, level 5 gives
// 2 + 4/4 = 3 and level 20 gives 2 + 19/4 = 6. Level 0 gives 2 + (-1)/4 = 2.
qint64 proficiencyBonus(int level)
{
    return 2 + (qint64(level) - 1) / 4; // integer division truncates toward zero
}

// Reads one bundled face and registers it once per process; later exports reuse the
// registration, since adding the same face again would pile copies up in the font database.
QString registerFont(const QString &path)
{
    // Only the part after the last slash goes into the error message.
    const QString fileName = path.section(QLatin1Char('/'), -1);
    const QString failure = QStringLiteral("Impossibile caricare il carattere %1.").arg(fileName);
    // The font database needs a GUI application. Without one the function throws before it touches
    // the database.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw StateError(failure);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(failure);
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        throw StateError(failure);

    // Process-wide map from path to family name. It is filled only after a successful
    // registration, so a failed attempt is tried again on the next call.
    static QHash<QString, QString> registered;
    if (const auto it = registered.constFind(path); it != registered.constEnd())
        return it.value();

    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        throw StateError(failure);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A face that yields no family is removed again, so no unusable registration remains.
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        throw StateError(failure);
    }
    registered.insert(path, families.first());
    return families.first();
}

// Draws in sheet points on a device whose units may be anything: every geometry is mapped
// here, and fonts are sized for the device so that text is laid out at full resolution.
class SheetCanvas
{
public:
    // m_fontScale turns sheet points into QFont point sizes. QFont already scales points by the
    // device's logical DPI, so only the part of scale beyond dpi/72 is applied. On the 1200 dpi
    // writer with A4 paper, scale is 1200/72 and m_fontScale is 1; a sheet shrunk to 94% of native
    // size gets fonts at 94%. A device reporting no DPI falls back to 1.
    SheetCanvas(QPainter &painter, const SheetFonts &fonts, QPointF origin, qreal scale)
        : m_painter(painter)
        , m_fonts(fonts)
        , m_origin(origin)
        , m_scale(scale)
    {
        const qreal dpi = painter.device()->logicalDpiY();
        m_fontScale = dpi > 0 ? scale * 72.0 / dpi : 1.0;
    }

    QPainter &painter() { return m_painter; }
    qreal scale() const { return m_scale; }

    // Sheet point to device coordinate: origin is where the sheet's (0,0) lands, and scale is
    // device units per point. With scale 2 and origin (10,0), point (5,5) maps to (20,10).
    QPointF map(QPointF p) const { return m_origin + p * m_scale; }
    QRectF map(const QRectF &r) const { return QRectF(map(r.topLeft()), r.size() * m_scale); }

    // Built anew at every call. It picks the bold or regular family by style.bold and forces the
    // matching weight and an upright style. Hinting is off, so advances follow the outlines at any
    // resolution.
    QFont font(const TextStyle &style) const
    {
        QFont font(style.bold ? m_fonts.bold : m_fonts.regular);
        font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
        font.setStyle(QFont::StyleNormal);
        font.setPointSizeF(style.size * m_fontScale);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Qt scales absolute letter spacing with the device resolution, as it does the size.
        if (style.letterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing * m_fontScale);
        return font;
    }

    // Height of one line of the style, in points.
    qreal lineHeight(const TextStyle &style) const
    {
        // Measured on the painter's device so it matches what drawText produces, then divided by
        // scale to get back to points.
        return QFontMetricsF(font(style), m_painter.device()).height() / m_scale;
    }

    qreal textWidth(const QString &text, const TextStyle &style) const
    {
        return QFontMetricsF(font(style), m_painter.device()).horizontalAdvance(text) / m_scale;
    }

    // One line of text inside rect; what does not fit is cut at the rect's edge.
    void text(const QRectF &rect, const QString &text, const TextStyle &style, Qt::Alignment alignment)
    {
        // Empty text draws nothing and leaves the painter state alone.
        if (text.isEmpty())
            return;
        const QRectF target = map(rect);
        m_painter.save();
        // IntersectClip keeps any clip already set, and restore drops this one afterwards, so text
        // that overflows is cut at the rect instead of running into a neighbouring box.
        m_painter.setClipRect(target, Qt::IntersectClip);
        m_painter.setFont(font(style));
        m_painter.setPen(style.color);
        m_painter.drawText(target, int(alignment) | Qt::TextSingleLine, text);
        m_painter.restore();
    }

    // A box whose border is drawn inside rect.
    void box(const QRectF &rect, const std::optional<QColor> &fill, const QColor &border, qreal borderWidth,
             qreal radius = 0)
    {
        // The pen is centred on the path, so insetting by half its width keeps the whole stroke
        // inside rect. A 1.2-point border on a 100-point rect strokes a 98.8-point path whose
        // outer edge lies on the original edge. The corner radius shrinks by the same half, so the
        // outer curve keeps the requested radius.
        const qreal half = borderWidth / 2;
        const QRectF inner = map(rect.adjusted(half, half, -half, -half));
        m_painter.save();
        m_painter.setPen(borderWidth > 0 ? pen(border, borderWidth) : QPen(Qt::NoPen));
        m_painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
        if (radius > 0)
            m_painter.drawRoundedRect(inner, (radius - half) * m_scale, (radius - half) * m_scale);
        else
            m_painter.drawRect(inner);
        m_painter.restore();
    }

    void fill(const QRectF &rect, const QColor &colour)
    {
        // Fills without a pen, so the filled area is exactly rect.
        m_painter.fillRect(map(rect), colour);
    }

    // A horizontal rule of the given thickness whose bottom edge is at y.
    void ruleAbove(qreal left, qreal right, qreal y, const QColor &colour, qreal thickness)
    {
        // The rule covers y - thickness to y, so a row's bottom edge can be passed directly and
        // the line stays inside the row.
        fill(QRectF(left, y - thickness, right - left, thickness), colour);
    }

    void circle(const QRectF &bounds, const QColor &colour, qreal width)
    {
        // Inset by half the pen width, as in box, so the stroked circle stays inside bounds.
        const qreal half = width / 2;
        m_painter.save();
        m_painter.setPen(pen(colour, width));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(map(bounds.adjusted(half, half, -half, -half)));
        m_painter.restore();
    }

    // An unfilled box without rounding, used for the skill marks.
    void square(const QRectF &bounds, const QColor &colour, qreal width) { box(bounds, std::nullopt, colour, width); }

private:
    QPen pen(const QColor &colour, qreal width) const
    {
        // Widths are given in points and scaled here. Miter joins keep square corners sharp.
        QPen pen(colour, width * m_scale);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    QPainter &m_painter;
    const SheetFonts &m_fonts;
    QPointF m_origin;
    qreal m_scale;
    qreal m_fontScale = 1;
};

// --- Notes: laid out with the painter's device, shortened to what the section holds. ---

class NotesText
{
public:
    // Width and spacing are converted to device units once, because QTextLayout on the painter's
    // device works in those units. rightColumn passes a font from SheetCanvas::font, which is
    // already sized for the device.
    NotesText(SheetCanvas &canvas, const QFont &font, qreal width, qreal extraSpacing)
        : m_canvas(canvas)
        , m_font(font)
        , m_width(width * canvas.scale())
        , m_extra(extraSpacing * canvas.scale())
    {
    }

    // How many lines of the notes fit into height points.
    int linesFitting(qreal height) const
    {
        const qreal line = QFontMetricsF(m_font, m_canvas.painter().device()).height();
        const qreal available = height * m_canvas.scale();
        return std::max(0, int((available + m_extra) / (line + m_extra)));
    }

    // The notes as drawn: whole when they fit in maxLines, otherwise cut at the end of a
    // word with an ellipsis, so the last shown line closes on a complete word.
    QString fit(QString text, int maxLines) const
    {
        // With zero or negative lines nothing is drawn.
        if (maxLines <= 0)
            return {};
        // The section cannot show more than a few hundred characters per line; laying out
        // a far longer text would only cost time.
        const qsizetype cap = qsizetype(maxLines) * 400;
        if (text.size() > cap) {
            qsizetype end = cap;
            // The cut must not split a surrogate pair, so it moves back one place after a high
            // surrogate. With maxLines 5 the cap is 2000 characters.
            if (text.at(end - 1).isHighSurrogate())
                --end;
            text.truncate(end);
        }
        qsizetype shownEnd = 0;
        // lineCount stops one line past maxLines, so this lays out at most maxLines + 1 lines.
        // shownEnd becomes the end of line maxLines, the furthest any shortened text can reach.
        if (lineCount(text, maxLines, &shownEnd) <= maxLines)
            return text;

        // Word ends at or before the end of the last line that fits, latest first.
        qsizetype limit = shownEnd;
        // Each pass finds the latest word end at or before limit, meaning a space or the text end
        // that follows a non-space. It trims trailing separators, adds the ellipsis and lays the
        // text out again. If line maxLines ends inside "drago rosso", just after "ro", the first
        // candidate ends "drago" plus the ellipsis. The ellipsis can push the text onto one line
        // more, and then the search goes on before that word.
        while (limit > 0) {
            qsizetype wordEnd = limit;
            while (wordEnd > 0 && !(isBreak(text, wordEnd) && !text.at(wordEnd - 1).isSpace()))
                --wordEnd;
            // No word end past the start means the first word alone overflows; that case is
            // handled after the loop.
            if (wordEnd <= 0)
                break;
            QString head = withoutTrailingPunctuation(text.left(wordEnd));
            // A head made only of separators trims to empty and is skipped.
            if (!head.isEmpty()) {
                const QString candidate = head + ellipsis;
                if (lineCount(candidate, maxLines) <= maxLines)
                    return candidate;
            }
            // wordEnd - 1 lies inside the word just tried, so the next inner loop finds the end of
            // the word before it.
            limit = wordEnd - 1;
        }

        // One word longer than the whole section: cut it between characters.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        // Grapheme boundaries keep combined characters and surrogate pairs whole. Stepping back
        // one boundary at a time from shownEnd, the first candidate that fits with its ellipsis is
        // kept. If not even one grapheme fits, nothing is drawn.
        graphemes.setPosition(shownEnd);
        while (graphemes.toPreviousBoundary() > 0) {
            const QString candidate = text.left(graphemes.position()) + ellipsis;
            if (lineCount(candidate, maxLines) <= maxLines)
                return candidate;
        }
        return {};
    }

    void draw(const QString &text, const QRectF &rect)
    {
        // Laid out with the same option and width as lineCount, so the drawn lines break where the
        // fitting measured them.
        QTextLayout layout(text, m_font, m_canvas.painter().device());
        layout.setTextOption(wrapping());
        layout.beginLayout();
        qreal y = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(m_width);
            line.setPosition(QPointF(0, y));
            // Lines are stacked with m_extra between them, the spacing linesFitting counted on.
            y += line.ascent() + line.descent() + m_extra;
        }
        layout.endLayout();
        QPainter &painter = m_canvas.painter();
        painter.save();
        // Clipped to the section in case the last line reaches past it.
        painter.setClipRect(m_canvas.map(rect), Qt::IntersectClip);
        painter.setPen(ink);
        // Layout positions start at 0, so drawing at the mapped top-left puts the first line at
        // the rect's top.
        layout.draw(&painter, m_canvas.map(rect.topLeft()));
        painter.restore();
    }

private:
    static QTextOption wrapping()
    {
        QTextOption option;
        // Breaks at word boundaries, and inside a word only when the word alone is wider than the
        // line. Measuring and drawing share this option.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    static bool isBreak(const QString &text, qsizetype pos)
    {
        // The text end counts as a break, so the last word of the text is a valid cut point.
        return pos >= text.size() || text.at(pos).isSpace();
    }

    // "parola," + ellipsis reads badly; closing brackets and quotes stay.
    static QString withoutTrailingPunctuation(QString head)
    {
        // Trailing spaces and separators are chopped repeatedly, so "fine, -" becomes "fine".
        static const QString separators = QStringLiteral(",;:.-\u2013\u2014");
        while (!head.isEmpty() && (head.back().isSpace() || separators.contains(head.back())))
            head.chop(1);
        return head;
    }

    // Lines the text takes, counting at most one beyond limit; shownEnd receives the end of
    // line number limit.
    int lineCount(const QString &text, int limit, qsizetype *shownEnd = nullptr) const
    {
        // Layout stops as soon as limit is passed, so callers learn only "fits" (at most limit) or
        // "too long" (limit + 1). When the text has fewer than limit lines, or no shownEnd is
        // given, nothing is written to shownEnd.
        QTextLayout layout(text, m_font, m_canvas.painter().device());
        layout.setTextOption(wrapping());
        layout.beginLayout();
        int count = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(m_width);
            ++count;
            if (count == limit && shownEnd)
                *shownEnd = line.textStart() + line.textLength();
            if (count > limit)
                break;
        }
        layout.endLayout();
        return count;
    }

    SheetCanvas &m_canvas;
    QFont m_font;
    qreal m_width;
    qreal m_extra;
};

// --- The sheet ---

class SheetLayout
{
public:
    // Keeps references to the canvas and the character, so both must outlive the layout. page is
    // the sheet size in points, and draw() draws the whole sheet in one call.
    SheetLayout(SheetCanvas &canvas, const Character &character, bool italian, QSizeF page)
        : c(canvas)
        , ch(character)
        , italian(italian)
        , page(page)
    {
    }

    void draw()
    {
        // Below, fixed point heights are stacked with their gaps. On A4 the content starts at 25
        // and the two columns start at 25 + 44 + 32 + 32 + 38 + 69 = 240.
        const QRectF content(pageMargin, pageMargin, page.width() - 2 * pageMargin, page.height() - 2 * pageMargin);
        qreal y = content.top();

        titleBar(QRectF(content.left(), y, content.width(), 38));
        y += 38 + 6;

        identityRow(content, y);
        y += 27 + 5;
        detailsRow(content, y);
        y += 27 + 5;
        combatRow(content, y);
        y += 32 + 6;
        abilityCards(QRectF(content.left(), y, content.width(), abilityCardHeight));
        y += abilityCardHeight + 7;

        const TextStyle footerStyle{5.5, false, muted};
        // The footer's own line height decides where the columns end: 4 points above the footer.
        const qreal footerHeight = c.lineHeight(footerStyle);
        const qreal mainBottom = content.bottom() - footerHeight - 4;
        // A 7-point gutter gives (545.28 - 7) / 2 = 269.14 points per column on A4.
        const qreal columnWidth = (content.width() - 7) / 2;
        leftColumn(QRectF(content.left(), y, columnWidth, mainBottom - y));
        rightColumn(QRectF(content.left() + columnWidth + 7, y, columnWidth, mainBottom - y));

        c.text(QRectF(content.left(), content.bottom() - footerHeight, content.width(), footerHeight),
               QStringLiteral("Scheda originale generata dall\u2019app - Bonus abilità non includono competenze non registrate."),
               footerStyle, Qt::AlignHCenter | Qt::AlignTop);
    }

private:
    static constexpr qreal abilityCardHeight = 62;

    // Widths of boxes sharing width in the given proportions, gap apart.
    static QList<QRectF> split(const QRectF &row, const QList<qreal> &flex, qreal gap)
    {
        // The row width less the gaps is shared by weight. For a row 100 wide with weights {3, 1}
        // and gap 5, 95 points are shared: 71.25 and 23.75, the second box starting at 76.25. An
        // empty weight list gives no boxes.
        qreal total = 0;
        for (qreal f : flex)
            total += f;
        const qreal available = row.width() - gap * (flex.size() - 1);
        QList<QRectF> boxes;
        qreal x = row.left();
        for (qreal f : flex) {
            const qreal w = available * f / total;
            boxes.append(QRectF(x, row.top(), w, row.height()));
            x += w + gap;
        }
        return boxes;
    }

    // Turns a stored option value into its displayed form, in Italian when italian is set.
    QString option(const QString &value) const { return ItalianDndTerms::characterOption(value, italian); }

    void titleBar(const QRectF &r)
    {
        // Tinted bar with a 1.2-point border and 6-point corners. The title on the left and the
        // character kind on the right share the same inner rect.
        c.box(r, tint, ink, 1.2, 6);
        const QRectF inner = r.adjusted(10, 0, -10, 0);
        c.text(inner, QStringLiteral("SCHEDA AVVENTURIERO"), {15, true, ink, 1}, Qt::AlignLeft | Qt::AlignVCenter);
        c.text(inner, ch.isNpc ? QStringLiteral("PERSONAGGIO NON GIOCATORE") : QStringLiteral("EROE"),
               {7, true, muted}, Qt::AlignRight | Qt::AlignVCenter);
    }

    void lineBox(const QRectF &r, const QString &label, const QString &value)
    {
        // The bold value sits at the top and the small capitalised label at the bottom of the same
        // inset area.
        c.box(r, white, frame, 0.7);
        const QRectF inner = r.adjusted(6, 3, -6, -3);
        c.text(inner, value, {10, true, ink}, Qt::AlignLeft | Qt::AlignTop);
        c.text(inner, label.toUpper(), {5.8, false, muted, 0.4}, Qt::AlignLeft | Qt::AlignBottom);
    }

    void identityRow(const QRectF &content, qreal y)
    {
        // The name box is three times the class box: on A4, (545.28 - 5) * 3/4 = 405.21 and 135.07
        // points.
        const auto boxes = split(QRectF(content.left(), y, content.width(), 27), {3, 1}, 5);
        // A blank name shows a placeholder rather than an empty box.
        const QString name = ch.name.trimmed();
        lineBox(boxes[0], QStringLiteral("Nome del personaggio"),
                name.isEmpty() ? QStringLiteral("Personaggio senza nome") : name);

        // Translated first, then trimmed, so an empty class leaves only the level.
        const QString className = option(ch.className).trimmed();
        const QString level = QStringLiteral("Liv. %1").arg(ch.level);
        lineBox(boxes[1], QStringLiteral("Classe e livello"),
                className.isEmpty() ? level : className + QStringLiteral("  ") + level);
    }

    void detailsRow(const QRectF &content, qreal y)
    {
        const auto boxes = split(QRectF(content.left(), y, content.width(), 27), {1, 1, 1, 1}, 5);
        lineBox(boxes[0], QStringLiteral("Specie / razza"), option(ch.race));
        lineBox(boxes[1], QStringLiteral("Sottoclasse"), option(ch.subclass));
        lineBox(boxes[2], QStringLiteral("Bonus competenza"), signedNumber(proficiencyBonus(ch.level)));
        // An empty value leaves the box blank for writing in by hand.
        lineBox(boxes[3], QStringLiteral("Ispirazione"), ch.inspiration ? QStringLiteral("SI") : QString());
    }

    void combatRow(const QRectF &content, qreal y)
    {
        const auto boxes = split(QRectF(content.left(), y, content.width(), 32), {1, 1, 1, 2, 1}, 5);
        lineBox(boxes[0], QStringLiteral("Classe armatura"), QString::number(ch.armorClass));
        // Initiative is the bare Dexterity modifier.
        lineBox(boxes[1], QStringLiteral("Iniziativa"), signedNumber(ch.abilities.dexMod()));
        lineBox(boxes[2], QStringLiteral("Velocità"), QStringLiteral("%1 ft").arg(ch.speed));
        lineBox(boxes[3], QStringLiteral("Punti ferita attuali / massimi"),
                QStringLiteral("%1 / %2").arg(ch.currentHp).arg(ch.maxHp));
        // Always blank, left for writing in.
        lineBox(boxes[4], QStringLiteral("PF temporanei"), QString());
    }

    void abilityCards(const QRectF &row)
    {
        // Six equal places with no gap. Each card is then narrowed by 2 points per side, which
        // leaves 4 points between cards.
        const auto places = split(row, {1, 1, 1, 1, 1, 1}, 0);
        for (int i = 0; i < 6; ++i) {
            const AbilityRow &a = abilityTable[size_t(i)];
            const QRectF card = places[i].adjusted(2, 0, -2, 0);
            c.box(card, tint, frame, 0.8, 5);
            const QRectF inner = card.adjusted(2, 5, -2, -5);

            // Abbreviation, score, modifier and full name, top to bottom.
            const std::array<std::pair<QString, TextStyle>, 4> lines = {{
                {QString::fromLatin1(a.abbreviation), {7, true, ink}},
                {QString::number(scoreOf(ch.abilities, a.ability)), {15, true, ink}},
                {signedNumber(modifierOf(ch.abilities, a.ability)), {9, true, muted}},
                {QString::fromUtf8(a.name).toUpper(), {5, false, muted}},
            }};
            // Heights are measured first so the spare height can be shared out.
            qreal used = 0;
            std::array<qreal, 4> heights{};
            for (size_t j = 0; j < lines.size(); ++j) {
                heights[j] = c.lineHeight(lines[j].second);
                used += heights[j];
            }
            // Evenly spread from top to bottom.
            const qreal gap = std::max<qreal>(0, (inner.height() - used) / (lines.size() + 1));
            // Five gaps around four lines: the inner height is 62 - 10 = 52 points, so lines
            // taking 40 leave gaps of 2.4. The gap is clamped at 0, so tall lines run past the
            // bottom instead of overlapping.
            qreal y = inner.top() + gap;
            for (size_t j = 0; j < lines.size(); ++j) {
                c.text(QRectF(inner.left(), y, inner.width(), heights[j]), lines[j].first, lines[j].second,
                       Qt::AlignHCenter | Qt::AlignTop);
                y += heights[j] + gap;
            }
        }
    }

    // Frame and title of a section; answers the rect left for its content.
    QRectF section(const QRectF &r, const QString &title)
    {
        // Unfilled rounded frame. The title and rule sit 6 points inside it, and the content
        // starts 4 points under the rule.
        c.box(r, std::nullopt, frame, 0.8, 5);
        const QRectF inner = r.adjusted(6, 6, -6, -6);
        const TextStyle titleStyle{7, true, ink, 0.6};
        const qreal titleHeight = c.lineHeight(titleStyle);
        c.text(QRectF(inner.left(), inner.top(), inner.width(), titleHeight), title.toUpper(), titleStyle,
               Qt::AlignLeft | Qt::AlignTop);
        // The rule's bottom is 3 points plus its own 0.6 under the title, which keeps a 3-point
        // gap between title and rule.
        const qreal ruleBottom = inner.top() + titleHeight + 3 + 0.6;
        c.ruleAbove(inner.left(), inner.right(), ruleBottom, frame, 0.6);
        const qreal contentTop = ruleBottom + 4;
        // A section shorter than its header gives a content rect of zero height rather than a
        // negative one.
        return QRectF(inner.left(), contentTop, inner.width(), std::max<qreal>(0, inner.bottom() - contentTop));
    }

    // Rows keep their height unless the box is too short for all of them.
    static qreal rowHeight(qreal wanted, qreal available, int count)
    {
        // Nine rows that want 17 points each get 100 / 9 ≈ 11.1 in an area 100 high. A count of 0
        // avoids dividing by zero.
        return count > 0 ? std::min(wanted, available / count) : wanted;
    }

    void blankRows(const QRectF &area, int count, qreal height)
    {
        const qreal h = rowHeight(height, area.height(), count);
        // Lines at the bottom of each row and none at the top, since the section rule or header is
        // already there.
        for (int i = 1; i <= count; ++i)
            c.ruleAbove(area.left(), area.right(), area.top() + h * i, rule, 0.45);
    }

    void skillColumn(const QRectF &area, int first, int count)
    {
        // first is the starting entry in skillTable, and first + count must stay within 18.
        const qreal h = rowHeight(17, area.height(), count);
        const TextStyle nameStyle{6.1, false, ink};
        const TextStyle valueStyle{6, true, muted};
        for (int i = 0; i < count; ++i) {
            const SkillRow &skill = skillTable[size_t(first + i)];
            const QRectF row(area.left(), area.top() + h * i, area.width(), h);
            c.ruleAbove(row.left(), row.right(), row.bottom(), rule, 0.4);
            const QRectF inner = row.adjusted(2, 0, -2, 0);
            // A 7-point square, vertically centred, to be marked by hand.
            c.square(QRectF(inner.left(), inner.center().y() - 3.5, 7, 7), muted, 0.7);

            const QString value = signedNumber(modifierOf(ch.abilities, skill.ability));
            // The name gets the width left after the right-aligned value and a 2-point gap, so a
            // long name is clipped before it reaches the value.
            const qreal valueWidth = c.textWidth(value, valueStyle);
            c.text(inner, value, valueStyle, Qt::AlignRight | Qt::AlignVCenter);
            const qreal nameLeft = inner.left() + 7 + 3;
            c.text(QRectF(nameLeft, inner.top(), std::max<qreal>(0, inner.right() - valueWidth - 2 - nameLeft), h),
                   QString::fromUtf8(skill.name), nameStyle, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void savingThrowColumn(const QRectF &area, int first)
    {
        // Always three rows sharing the area evenly. first is 0 or 3 in abilityTable.
        const qreal h = area.height() / 3;
        const TextStyle nameStyle{6.5, false, ink};
        const TextStyle valueStyle{6.5, true, ink};
        for (int i = 0; i < 3; ++i) {
            const AbilityRow &a = abilityTable[size_t(first + i)];
            const QRectF row(area.left(), area.top() + h * i, area.width(), h);
            // An empty 7-point circle to be marked by hand.
            c.circle(QRectF(row.left(), row.center().y() - 3.5, 7, 7), muted, 0.7);

            const QString value = signedNumber(modifierOf(ch.abilities, a.ability));
            const qreal valueWidth = c.textWidth(value, valueStyle);
            c.text(row, value, valueStyle, Qt::AlignRight | Qt::AlignVCenter);
            const qreal nameLeft = row.left() + 7 + 4;
            c.text(QRectF(nameLeft, row.top(), std::max<qreal>(0, row.right() - valueWidth - 2 - nameLeft), h),
                   QString::fromUtf8(a.name), nameStyle, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void deathSaves(const QRectF &area)
    {
        const TextStyle letterStyle{6, false, muted};
        const qreal letterHeight = c.lineHeight(letterStyle);
        const qreal markWidth = 8;
        const qreal markHeight = letterHeight + 1 + 8;
        // Six 8-point circles with seven equal gaps, one before each circle and one after the
        // last. An area 120 wide gives (120 - 48) / 7 ≈ 10.3.
        const qreal gap = std::max<qreal>(0, (area.width() - 6 * markWidth) / 7);
        // The block of letter, 1-point space and circle is centred vertically in the area.
        const qreal top = area.top() + std::max<qreal>(0, (area.height() - markHeight) / 2);
        for (int i = 0; i < 6; ++i) {
            const qreal left = area.left() + gap + i * (markWidth + gap);
            // Letters may be wider than the circle; centre them over it.
            const QRectF letter(left - 4, top, markWidth + 8, letterHeight);
            // The first three marks are labelled S and the last three F.
            c.text(letter, i < 3 ? QStringLiteral("S") : QStringLiteral("F"), letterStyle,
                   Qt::AlignHCenter | Qt::AlignTop);
            c.circle(QRectF(left, top + letterHeight + 1, 8, 8), muted, 0.7);
        }
    }

    void leftColumn(const QRectF &col)
    {
        qreal y = col.top();
        // Sections stack at fixed heights with 6-point gaps: 178 + 6 + 72 + 6 + 52 = 314 points,
        // whatever the column height.
        const QRectF skills = section(QRectF(col.left(), y, col.width(), 178), QStringLiteral("Abilità"));
        const auto skillHalves = split(skills, {1, 1}, 6);
        skillColumn(skillHalves[0], 0, 9);
        skillColumn(skillHalves[1], 9, 9);
        y += 178 + 6;

        const QRectF saves = section(QRectF(col.left(), y, col.width(), 72), QStringLiteral("Tiri salvezza"));
        const auto saveHalves = split(saves, {1, 1}, 8);
        savingThrowColumn(saveHalves[0], 0);
        savingThrowColumn(saveHalves[1], 3);
        y += 72 + 6;

        // Passive perception and death saves share one row, half each.
        const auto pair = split(QRectF(col.left(), y, col.width(), 52), {1, 1}, 5);
        const QRectF passive = section(pair[0], QStringLiteral("Percezione passiva"));
        c.text(passive, QString::number(ch.passivePerception()), {18, true, ink}, Qt::AlignCenter);
        deathSaves(section(pair[1], QStringLiteral("Tiri salvezza contro morte")));
    }

    void rightColumn(const QRectF &col)
    {
        qreal y = col.top();
        // Attacks and equipment have fixed heights, and the notes take whatever is left down to
        // the column bottom.
        const QRectF attacks = section(QRectF(col.left(), y, col.width(), 112), QStringLiteral("Attacchi e incantesimi"));
        const TextStyle headerStyle{5.5, true, muted};
        // The header row is one text line plus 3 points of padding above and below.
        const qreal headerHeight = c.lineHeight(headerStyle) + 6;
        const auto cells = split(QRectF(attacks.left(), attacks.top(), attacks.width(), headerHeight), {1, 1, 1}, 0);
        const QStringList headers = {QStringLiteral("Nome"), QStringLiteral("Bonus"), QStringLiteral("Danno / tipo")};
        for (int i = 0; i < 3; ++i) {
            c.fill(cells[i], tint);
            c.text(cells[i].adjusted(3, 3, -3, -3), headers[i].toUpper(), headerStyle, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Four ruled rows under the header, 18 points each unless they must shrink.
        blankRows(attacks.adjusted(0, headerHeight, 0, 0), 4, 18);
        y += 112 + 6;

        const QRectF equipment = section(QRectF(col.left(), y, col.width(), 139), QStringLiteral("Equipaggiamento e tesori"));
        blankRows(equipment, 6, 17);
        y += 139 + 6;

        const QRectF notes = section(QRectF(col.left(), y, col.width(), col.bottom() - y),
                                     QStringLiteral("Tratti, privilegi e note"));
        const QString text = normalisedNotes(ch.notes);
        // Empty or blank notes give ruled lines for writing by hand. Otherwise the notes are
        // fitted to the section and drawn.
        if (text.isEmpty()) {
            blankRows(notes, 9, 16);
            return;
        }
        // A 7-point regular font sized for the device, with 2 points between lines.
        NotesText layout(c, c.font({7, false, ink}), notes.width(), 2);
        layout.draw(layout.fit(text, layout.linesFitting(notes.height())), notes);
    }

    // Trimmed notes with their line breaks kept as breaks inside one paragraph.
    static QString normalisedNotes(const QString &notes)
    {
        QString text = notes.trimmed();
        // CRLF is replaced first so each pair becomes one break, not two. The line separator
        // breaks the line inside one paragraph, and QTextLayout honours it where plain newlines
        // would not.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return text;
    }

    SheetCanvas &c;
    const Character &ch;
    bool italian;
    QSizeF page;
};

} // namespace

// Both faces go through the process-wide cache. A missing resource or a missing GUI application
// throws StateError before anything is drawn.
SheetFonts CharacterPdfService::loadFonts()
{
    SheetFonts fonts;
    fonts.regular = registerFont(regularFontPath);
    fonts.bold = registerFont(boldFontPath);
    return fonts;
}

QString CharacterPdfService::_fileName(const QString &name)
{
    // Characters below 32 and <>:"/\|?* become '-', and each run of whitespace becomes one '-'
    // after trimming. "Aria  Nera" gives "Aria-Nera", while "a / b" gives "a---b" because a
    // replaced character ends the run. Only a name that is empty after trimming falls back to
    // "personaggio".
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString result;
    result.reserve(name.size());
    bool inWhitespace = false;
    for (const QChar ch : name.trimmed()) {
        if (ch.unicode() < 32 || forbidden.contains(ch)) {
            result.append(QLatin1Char('-'));
            inWhitespace = false;
        } else if (ch.isSpace()) {
            if (!inWhitespace)
                result.append(QLatin1Char('-'));
            inWhitespace = true;
        } else {
            result.append(ch);
            inWhitespace = false;
        }
    }
    return result.isEmpty() ? QStringLiteral("personaggio") : result;
}

QString CharacterPdfService::documentName(const QString &characterName)
{
    // Used as both the PDF title and the printer's document name; "Aria Nera" gives
    // "scheda-Aria-Nera.pdf".
    return QStringLiteral("scheda-") + _fileName(characterName) + QStringLiteral(".pdf");
}

void CharacterPdfService::_buildDocument(QPainter &painter, const QRectF &paperRect, const Character &character,
                                         const SheetFonts &fonts, bool italian)
{
    QPaintDevice *device = painter.device();
    // A painter with no device or an empty paper rect cannot be drawn on.
    if (!device || paperRect.width() <= 0 || paperRect.height() <= 0)
        throw StateError(buildFailedMessage);

    // On A4 paper the sheet is drawn at its true size, edge to edge; on any other paper the
    // A4 design is scaled to fit and centred.
    const qreal native = device->logicalDpiX() / 72.0;
    // native is device units per point. The paper size in points decides between A4 and other
    // paper, with a 1-point tolerance.
    const QSizeF paperPoints = paperRect.size() / native;
    qreal scale = native;
    // On A4 the page keeps the measured paper size, which is within a point of the design.
    QSizeF page = paperPoints;
    QPointF origin = paperRect.topLeft();
    // Letter paper (612 by 792 points) is not A4: scale is min(612/595.28, 792/841.89) × native ≈
    // 0.941 × native, limited by height. The sheet is then centred with about 26 points of paper
    // on each side.
    if (std::abs(paperPoints.width() - a4Width) > 1 || std::abs(paperPoints.height() - a4Height) > 1) {
        scale = std::min(paperRect.width() / a4Width, paperRect.height() / a4Height);
        page = QSizeF(a4Width, a4Height);
        origin += QPointF((paperRect.width() - a4Width * scale) / 2, (paperRect.height() - a4Height * scale) / 2);
    }

    // Saving and restoring keeps these render hints off the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SheetCanvas canvas(painter, fonts, origin, scale);
    // The canvas and layout exist only for this call; the layout holds references to them.
    SheetLayout(canvas, character, italian, page).draw();
    painter.restore();
}

QByteArray CharacterPdfService::buildPdf(const Character &character, bool italian)
{
    // Fonts come first, so a font failure throws before any buffer or writer exists.
    const SheetFonts fonts = loadFonts();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw StateError(buildFailedMessage);
    {
        // The writer lives in its own block, so it is destroyed before the buffer is closed and
        // the bytes are checked.
        QPdfWriter writer(&buffer);
        // At 1200 dpi, native is 1200/72 ≈ 16.67 units per point. With zero margins writer.width()
        // and height() cover the whole A4 page, so _buildDocument draws at true size.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(documentName(character.name));
        writer.setCreator(QStringLiteral("Questory"));

        QPainter painter;
        if (!painter.begin(&writer))
            throw StateError(buildFailedMessage);
        _buildDocument(painter, QRectF(0, 0, writer.width(), writer.height()), character, fonts, italian);
        if (!painter.end())
            throw StateError(buildFailedMessage);
    }
    buffer.close();
    // No bytes at all means the writer produced nothing.
    if (bytes.isEmpty())
        throw StateError(buildFailedMessage);
    return bytes;
}

// character is taken by value, so the coroutine frame keeps its own copy while it waits for the
// dialog.
QCoro::Task<PrintOutcome> CharacterPdfService::printCharacterSheet(Character character, bool italian,
                                                                   QWidget *parent)
{
    // The dialog is a widget: without a widget application there is nothing to show it with.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw StateError(printFailedMessage);
    // Fonts are loaded before the dialog opens, so a font failure is reported before the user
    // chooses anything.
    const SheetFonts fonts = loadFonts();

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(character.name));
    printer.setCreator(QStringLiteral("Questory"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Full-page mode puts the painter's origin at the paper corner, to match the paper rect given
    // to _buildDocument.
    printer.setFullPage(true);

    // The dialog belongs to this flow, not to the parent: a parent closed meanwhile must not
    // take the dialog (and the pending answer) with it. The parent only places the dialog.
    auto dialog = std::make_unique<QPrintDialog>(&printer);
    dialog->setWindowModality(Qt::ApplicationModal);
    // The sheet is a single page, so the page range is limited to 1 to 1.
    dialog->setMinMax(1, 1);
    if (parent && parent->window()->windowHandle()) {
        // Creating the native window makes windowHandle() available to set as transient for the
        // parent's window. Without a parent window the dialog is only application modal.
        dialog->winId();
        if (QWindow *handle = dialog->windowHandle())
            handle->setTransientParent(parent->window()->windowHandle());
    }
    dialog->show();
    // Suspends until the dialog finishes. The dialog belongs to the unique_ptr in this frame, so
    // it lives until the coroutine ends.
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    dialog->hide();
    if (result != QDialog::Accepted)
        co_return PrintOutcome::Cancelled;

    QPainter painter;
    if (!painter.begin(&printer))
        throw StateError(printFailedMessage);
    // The paper rect in device pixels, moved to (0,0).
    const QRectF paper(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    try {
        _buildDocument(painter, paper, character, fonts, italian);
    } catch (...) {
        // When drawing throws, the print run is aborted and the painter ended before the error
        // goes on to the caller.
        printer.abort();
        painter.end();
        throw;
    }
    // A painter that fails to end, or a printer in its error state, counts as a failed print.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw StateError(printFailedMessage);
    co_return PrintOutcome::Completed;
}

} // namespace questory
