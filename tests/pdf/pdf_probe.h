#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace questory::test {

// A word of the first page as poppler extracts it, with its box in points.
struct PdfWord
{
    QString text;
    QRectF box;
};

// Reads a PDF back with the poppler tools (pdfinfo, pdffonts, pdftotext), the way an
// outside reader sees it.
class PdfProbe
{
public:
    explicit PdfProbe(const QByteArray &pdf);
    explicit PdfProbe(const QString &path);

    // Empty when every tool ran; otherwise what went wrong.
    QString error() const { return m_error; }

    int pageCount();
    QString pageSize();             // as pdfinfo writes it, e.g. "595 x 842 pts (A4)"
    QStringList embeddedFonts();    // base font names without subset tag, e.g. "NotoSans-Bold"
    QString text();                 // the page text in reading order
    const QList<PdfWord> &words();  // every word with its box

    // The value printed above a box label (both left-aligned in the same box); label words
    // are matched in sequence. Empty when the box shows no value; null when the label is
    // not on the page.
    QString valueAbove(const QString &label);
    // The nearest word right of the given words on the same line.
    QString rightOf(const QString &words);
    // The next count words below the given words, overlapping them horizontally.
    QStringList below(const QString &words, int count = 1);

    // The index of the first word of the sequence, or -1.
    qsizetype find(const QString &sequence);

    static QString tool(const QString &program, const QStringList &arguments, QString *error);

private:
    QString info();

    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    QString m_info;
    QList<PdfWord> m_words;
    bool m_wordsRead = false;
};

} // namespace questory::test
