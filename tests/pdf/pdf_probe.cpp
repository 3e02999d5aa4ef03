/*
 * Runs the poppler command-line tools on one PDF and turns their text output into page count, page
 * size, embedded font names, page text and positioned words, then answers layout questions from
 * those word boxes. PDF bytes are first written to a file in a temporary directory owned by the
 * probe, while a path is used as given. The first tool failure is kept in m_error, and info(),
 * text() and words() stop calling tools once it is set. pdfinfo output and the word list are each
 * read once and cached. find(), valueAbove(), rightOf() and below() all work on the cached word
 * list.
 */
#include "pdf_probe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace questory::test {

// m_dir is declared before m_path, so the temporary directory already exists when the body runs; a
// failed write sets m_error, which keeps info(), text() and words() from running tools on a broken
// file.
PdfProbe::PdfProbe(const QByteArray &pdf)
{
    m_path = m_dir.filePath(QStringLiteral("probe.pdf"));
    QFile file(m_path);
    // write() returns the number of bytes written, so a short write also counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        m_error = QStringLiteral("cannot write %1").arg(m_path);
}

// The path is not checked here; a missing or unreadable file shows up later as a tool failure in
// m_error.
PdfProbe::PdfProbe(const QString &path)
    : m_path(path)
{
}

// Waits up to 60 seconds. A timeout, a crash or a nonzero exit code all return an empty string
// and, when error is non-null, store the program name, Qt's error string and whatever the tool
// wrote on stderr. On success the result is stdout decoded as UTF-8.
QString PdfProbe::tool(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 failed: %2 %3")
                         .arg(program, process.errorString(), QString::fromUtf8(process.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfProbe::info()
{
    // Runs pdfinfo only while nothing is cached and no error is recorded, so a successful run with
    // empty output would run again on the next call.
    if (m_info.isEmpty() && m_error.isEmpty())
        m_info = tool(QStringLiteral("pdfinfo"), {m_path}, &m_error);
    return m_info;
}

int PdfProbe::pageCount()
{
    // Reads the "Pages:" line, e.g. "Pages:          1" gives 1. When pdfinfo failed, info() is
    // empty and the result is -1.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(info());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfProbe::pageSize()
{
    // Takes the rest of the "Page size:" line, trimmed; without a match the capture is empty.
    const auto match = QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption)
                           .match(info());
    return match.captured(1).trimmed();
}

QStringList PdfProbe::embeddedFonts()
{
    // Always runs pdffonts, even after an earlier error, and overwrites m_error only if this run
    // fails.
    const QString listing = tool(QStringLiteral("pdffonts"), {m_path}, &m_error);
    QStringList fonts;
    // name, type (may hold spaces), encoding, emb, sub, uni, object, id
    static const QRegularExpression row(QStringLiteral("^(\\S+)\\s+.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        const auto match = row.match(line);
        if (!match.hasMatch() || match.captured(2) != QLatin1String("yes"))
            continue;
        QString name = match.captured(1);
        // A six-character subset tag ends with '+' at index 6, so "ABCDEF+NotoSans-Bold" becomes
        // "NotoSans-Bold"; the size check leaves a name that is only a tag untouched.
        if (name.size() > 7 && name.at(6) == QLatin1Char('+'))
            name = name.mid(7);
        fonts.append(name);
    }
    return fonts;
}

QString PdfProbe::text()
{
    // Returns nothing after any earlier failure, including a failed write in the constructor.
    if (!m_error.isEmpty())
        return {};
    // -layout keeps columns side by side, and "-" sends the text to stdout, where tool() collects
    // it.
    return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_path, QStringLiteral("-")}, &m_error);
}

const QList<PdfWord> &PdfProbe::words()
{
    // m_wordsRead is set before the tool runs, so a failed pdftotext run is not retried and later
    // calls return the empty list.
    if (m_wordsRead || !m_error.isEmpty())
        return m_words;
    m_wordsRead = true;
    // -bbox writes one <word> element per word, with xMin/yMin used below as the top-left corner
    // and xMax/yMax as the bottom-right corner.
    const QString html = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_path, QStringLiteral("-")}, &m_error);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        QString text = match.captured(5);
        // &amp; is decoded last, so "&amp;lt;" ends as the text "&lt;" and not as "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Ligature glyphs (fi, fl, ...) come back as their presentation forms.
        for (char16_t ligature = 0xFB00; ligature <= 0xFB06; ++ligature)
            text.replace(QChar(ligature), QString(QChar(ligature)).normalized(QString::NormalizationForm_KC));
        // An inverted box, with xMax below xMin, would yield a rectangle with negative size; the
        // code does not normalise it.
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        m_words.append({text, QRectF(topLeft, bottomRight)});
    }
    return m_words;
}

// Matches whole words exactly, one per space-separated part, e.g. "SPECIE / RAZZA" needs three
// consecutive words "SPECIE", "/", "RAZZA" and returns the index of "SPECIE". An empty sequence
// matches at 0.
qsizetype PdfProbe::find(const QString &sequence)
{
    const QStringList parts = sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto &all = words();
    for (qsizetype i = 0; i + parts.size() <= all.size(); ++i) {
        bool same = true;
        for (qsizetype j = 0; j < parts.size() && same; ++j)
            same = all.at(i + j).text == parts.at(j);
        if (same)
            return i;
    }
    return -1;
}

// Returns a null string when the label is missing and a non-null empty string when no word sits
// above it.
QString PdfProbe::valueAbove(const QString &label)
{
    const qsizetype at = find(label);
    if (at < 0)
        return QString();
    const QRectF labelBox = words().at(at).box;
    // The value's first word starts where the label starts, on the line right above it.
    const PdfWord *first = nullptr;
    for (const PdfWord &w : words()) {
        // A candidate starts within 1.5 pt of the label's left edge. Its bottom lies between 16 pt
        // above the label's top and 1 pt below it. When several qualify, the last in word order
        // wins, not the closest.
        if (std::abs(w.box.left() - labelBox.left()) < 1.5 && w.box.bottom() <= labelBox.top() + 1
            && w.box.bottom() > labelBox.top() - 16)
            first = &w;
    }
    if (!first)
        return QStringLiteral("");
    // Collects the words on the first word's line, tops within 1 pt of each other, from its left
    // edge rightwards.
    QList<PdfWord> line;
    for (const PdfWord &w : words()) {
        if (std::abs(w.box.top() - first->box.top()) < 1 && w.box.left() >= first->box.left())
            line.append(w);
    }
    std::sort(line.begin(), line.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
    QStringList value;
    // Words join while each gap to the previous right edge is at most 8 pt, so "18", "/", "30"
    // read as "18 / 30", and a wider gap ends the value at the next box.
    qreal right = line.first().box.left();
    for (const PdfWord &w : line) {
        if (w.box.left() - right > 8) // the next box's value
            break;
        value.append(w.text);
        right = w.box.right();
    }
    return value.join(QLatin1Char(' '));
}

QString PdfProbe::rightOf(const QString &sequence)
{
    const qsizetype at = find(sequence);
    if (at < 0)
        return QString();
    // The anchor is the sequence's last word, e.g. "mano" in "Rapidità di mano" (at + 3 - 1).
    const qsizetype last = at + sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() - 1;
    const QRectF anchor = words().at(last).box;
    const PdfWord *nearest = nullptr;
    for (const PdfWord &w : words()) {
        // Same line means the vertical centres differ by less than half the anchor's height. Among
        // those, the word with the smallest left edge beyond the anchor's right edge wins.
        const bool sameLine = std::abs(w.box.center().y() - anchor.center().y()) < anchor.height() / 2;
        if (sameLine && w.box.left() > anchor.right() && (!nearest || w.box.left() < nearest->box.left()))
            nearest = &w;
    }
    return nearest ? nearest->text : QString();
}

QStringList PdfProbe::below(const QString &sequence, int count)
{
    const qsizetype at = find(sequence);
    if (at < 0)
        return {};
    const qsizetype n = sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    // The search area is the union of the sequence's boxes, so a multi-word label such as
    // "PERCEZIONE PASSIVA" covers its full width.
    QRectF span = words().at(at).box;
    for (qsizetype i = at + 1; i < at + n; ++i)
        span = span.united(words().at(i).box);
    QList<PdfWord> under;
    for (const PdfWord &w : words()) {
        // A word counts when its top is at or below the span's bottom (0.5 pt slack) and it
        // overlaps the span horizontally. Words with equal tops keep no defined order after the
        // sort.
        if (w.box.top() >= span.bottom() - 0.5 && w.box.right() > span.left() && w.box.left() < span.right())
            under.append(w);
    }
    std::sort(under.begin(), under.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.top() < b.box.top(); });
    QStringList texts;
    for (qsizetype i = 0; i < under.size() && i < count; ++i)
        texts.append(under.at(i).text);
    return texts;
}

} // namespace questory::test
