#pragma once

#include "models/character.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace questory {

enum class PrintOutcome {
    Completed, // printed, or saved through the dialog's file printer
    Cancelled, // the user closed the print dialog
};

// The families under which the two bundled Noto Sans faces were registered.
struct SheetFonts
{
    QString regular;
    QString bold;
};

// The one-page adventurer's sheet of a character, as PDF bytes or on a printer. The sheet's
// own texts are Italian in every display language; only species, class and subclass follow
// the display language (italian = the display language is Italian).
class CharacterPdfService
{
public:
    // Reads the bundled Noto Sans Regular and Bold from the application resources (afresh on
    // every call) and makes them available for drawing. Throws StateError when either one
    // cannot be read or is not a usable font.
    static SheetFonts loadFonts();

    // A4 portrait, exactly one page, both fonts embedded. Throws StateError on a font or
    // layout failure.
    static QByteArray buildPdf(const Character &character, bool italian);

    // Shows the system print dialog for the sheet, with "scheda-<name>.pdf" as document name;
    // the sheet is drawn by the same routine as buildPdf, so printed and saved sheets match.
    // Throws StateError when the fonts cannot be loaded or the printer fails.
    [[nodiscard]] static QCoro::Task<PrintOutcome> printCharacterSheet(Character character, bool italian,
                                                                       QWidget *parent = nullptr);

    // "scheda-" + _fileName(name) + ".pdf".
    static QString documentName(const QString &characterName);

    // The name made safe for a file name: trimmed, the characters < > : " / \ | ? * and
    // control characters replaced by "-", each run of whitespace replaced by one "-";
    // "personaggio" when nothing is left.
    static QString _fileName(const QString &name);

    // Draws the whole sheet on painter, whose device is a page of paperRect (device
    // units). The A4 layout is scaled to fit the paper, so any printer paper gets the same
    // sheet; on A4 it is drawn at its true size.
    static void _buildDocument(QPainter &painter, const QRectF &paperRect, const Character &character,
                               const SheetFonts &fonts, bool italian);
};

} // namespace questory
