/*
 * Builds character sheets with CharacterPdfService and reads them back through PdfProbe, the way a
 * PDF reader would. Each check goes through the poppler tools: one A4 page, embedded Noto fonts,
 * values printed above box labels, signed modifiers beside skills and saves, fixed labels, and
 * notes that fit or are cut at a word. The tests also cover file names for sheets and the print
 * dialog, answered from a timer or a polling loop while the print coroutine or
 * CharacterSheetPrinter waits. Fixtures are JSON characters read from the PDF_TEST_FIXTURES
 * folder. initTestCase stops the run early when a poppler tool is missing.
 */
#include "pdf_probe.h"

#include "models/character.h"
#include "services/character_pdf_service.h"
#include "services/character_sheet_printer.h"
#include "utils/json.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTask>

using namespace questory;
using questory::test::PdfProbe;
using questory::test::PdfWord;

using Expectations = QMap<QString, QString>;

namespace {

// A missing fixture aborts the whole run through qFatal rather than failing one test.
Character fixture(const QString &name)
{
    QFile file(QStringLiteral(PDF_TEST_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return Character::fromJson(json::parse(file.readAll()));
}

// Words of the notes section: below its title, in its column, above the footer.
QList<PdfWord> notesWords(PdfProbe &probe)
{
    const qsizetype at = probe.find(QStringLiteral("TRATTI, PRIVILEGI E NOTE"));
    if (at < 0)
        return {};
    const QRectF title = probe.words().at(at).box;
    const qsizetype footer = probe.find(QStringLiteral("Scheda originale generata"));
    // Without a footer, 842 is used as the bottom limit, which is the height of an A4 page in
    // points.
    const qreal footerTop = footer >= 0 ? probe.words().at(footer).box.top() : 842;
    QList<PdfWord> notes;
    for (const PdfWord &w : probe.words()) {
        // Keeps words starting more than 2 pt below the title, no more than 1 pt left of it and
        // ending above the footer. Words to the right of the title's column also pass.
        if (w.box.top() > title.bottom() + 2 && w.box.left() >= title.left() - 1 && w.box.bottom() < footerTop)
            notes.append(w);
    }
    // Puts words in reading order: tops more than 1 pt apart order by row, and words on one row
    // order by left edge.
    std::sort(notes.begin(), notes.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    return notes;
}

} // namespace

class TestCharacterPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fails early with one clear message instead of every test failing on empty tool output.
    void initTestCase()
    {
        for (const char *tool : {"pdfinfo", "pdffonts", "pdftotext"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "poppler-utils is needed to read the sheets back (scripts/setup installs it)");
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("document");

        QTest::newRow("words") << "Sir Gawain the Bold" << "scheda-Sir-Gawain-the-Bold.pdf";
        QTest::newRow("only spaces") << "    " << "scheda-personaggio.pdf";
        QTest::newRow("empty") << "" << "scheda-personaggio.pdf";
        QTest::newRow("colon and slash") << "AC/DC: Rock" << "scheda-AC-DC--Rock.pdf";
        QTest::newRow("only illegal") << "???" << "scheda----.pdf";
        QTest::newRow("every illegal") << "<>:\"/\\|?*" << "scheda----------.pdf";
        QTest::newRow("trimmed") << "  Aria  " << "scheda-Aria.pdf";
        QTest::newRow("whitespace run") << "Aria \t \u00A0 Valente" << "scheda-Aria---Valente.pdf";
        QTest::newRow("control characters") << QStringLiteral("a\u0001b\u001Fc") << "scheda-a-b-c.pdf";
        QTest::newRow("tab between words") << "Aria\tValente" << "scheda-Aria-Valente.pdf";
        QTest::newRow("path climbing") << "../../etc/passwd" << "scheda-..-..-etc-passwd.pdf";
        QTest::newRow("accents kept") << "Élodie d'Aubigné" << "scheda-Élodie-d'Aubigné.pdf";
    }

    void fileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, document);
        QCOMPARE(CharacterPdfService::documentName(name), document);
        // Even "../../etc/passwd" must yield a name without '/', so the file cannot land in
        // another folder.
        QVERIFY(!CharacterPdfService::_fileName(name).contains(QLatin1Char('/')));
    }

    void sheetIsOneA4PageWithBothFontsEmbedded()
    {
        PdfProbe probe(CharacterPdfService::buildPdf(fixture(QStringLiteral("aria.json")), false));
        QCOMPARE(probe.pageCount(), 1);
        QVERIFY2(probe.pageSize().contains(QLatin1String("(A4)")), qPrintable(probe.pageSize()));
        const QStringList fonts = probe.embeddedFonts();
        QVERIFY2(fonts.contains(QLatin1String("NotoSans-Regular")), qPrintable(fonts.join(',')));
        QVERIFY2(fonts.contains(QLatin1String("NotoSans-Bold")), qPrintable(fonts.join(',')));
        // Checked last because any of the earlier probe calls may have recorded a tool failure.
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
    }

    // Each row maps a box label to the text expected right above it. An empty expectation means
    // the box is left blank.
    void lineBoxes_data()
    {
        QTest::addColumn<Character>("character");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<Expectations>("values");

        const Character aria = fixture(QStringLiteral("aria.json"));
        const Expectations ariaBoxes = {
            {"NOME DEL PERSONAGGIO", "Aria Valente"},
            {"CLASSE E LIVELLO", "Fighter Liv. 3"},
            {"SPECIE / RAZZA", "Elf"},
            {"SOTTOCLASSE", "Champion"},
            {"BONUS COMPETENZA", "+2"},
            {"ISPIRAZIONE", "SI"},
            {"CLASSE ARMATURA", "16"},
            {"INIZIATIVA", "-1"},
            {"VELOCITÀ", "30 ft"},
            {"PUNTI FERITA ATTUALI / MASSIMI", "18 / 30"},
            {"PF TEMPORANEI", ""},
        };
        QTest::newRow("player, English display") << aria << false << ariaBoxes;

        Expectations italianBoxes = ariaBoxes;
        // The Italian display translates class, species and subclass, while numbers and the name
        // stay as stored.
        italianBoxes["CLASSE E LIVELLO"] = "Guerriero Liv. 3";
        italianBoxes["SPECIE / RAZZA"] = "Elfo";
        italianBoxes["SOTTOCLASSE"] = "Campione";
        QTest::newRow("player, Italian display") << aria << true << italianBoxes;

        // With no class the class line holds only the level, and the subclass box stays blank.
        QTest::newRow("npc without class")
            << fixture(QStringLiteral("birraio.json")) << true
            << Expectations{{"NOME DEL PERSONAGGIO", "Mastro Birraio"},
                            {"CLASSE E LIVELLO", "Liv. 5"},
                            {"SPECIE / RAZZA", "Nano"},
                            {"SOTTOCLASSE", ""},
                            {"BONUS COMPETENZA", "+3"},
                            {"ISPIRAZIONE", ""},
                            {"INIZIATIVA", "+0"},
                            {"VELOCITÀ", "25 ft"},
                            {"PUNTI FERITA ATTUALI / MASSIMI", "12 / 12"}};

        // A blank name prints as "Personaggio senza nome". Level 17 expects a proficiency bonus of
        // +6, and dexterity 30 expects initiative +10, in line with (30 - 10) / 2.
        Character odd = aria;
        odd.name = QStringLiteral("   ");
        odd.className = QStringLiteral("Artificer"); // free text stays as typed
        odd.level = 17;
        odd.abilities.dex = 30;
        odd.inspiration = false;
        QTest::newRow("blank name, custom class")
            << odd << true
            << Expectations{{"NOME DEL PERSONAGGIO", "Personaggio senza nome"},
                            {"CLASSE E LIVELLO", "Artificer Liv. 17"},
                            {"BONUS COMPETENZA", "+6"},
                            {"ISPIRAZIONE", ""},
                            {"INIZIATIVA", "+10"}};
    }

    void lineBoxes()
    {
        QFETCH(Character, character);
        QFETCH(bool, italian);
        QFETCH(Expectations, values);

        PdfProbe probe(CharacterPdfService::buildPdf(character, italian));
        // The failure message calls valueAbove again, which reuses the cached word list.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(probe.valueAbove(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                    .arg(it.key(), probe.valueAbove(it.key()), it.value())));
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
    }

    void titleBarTellsNpcFromHero()
    {
        PdfProbe hero(CharacterPdfService::buildPdf(fixture(QStringLiteral("aria.json")), false));
        QVERIFY(hero.find(QStringLiteral("SCHEDA AVVENTURIERO")) >= 0);
        QVERIFY(hero.find(QStringLiteral("EROE")) >= 0);
        QVERIFY(hero.find(QStringLiteral("PERSONAGGIO NON GIOCATORE")) < 0);

        PdfProbe npc(CharacterPdfService::buildPdf(fixture(QStringLiteral("birraio.json")), false));
        QVERIFY(npc.find(QStringLiteral("PERSONAGGIO NON GIOCATORE")) >= 0);
        QVERIFY(npc.find(QStringLiteral("EROE")) < 0);
    }

    void modifiersAreSignedBareAbilityModifiers_data()
    {
        QTest::addColumn<int>("dex");
        QTest::addColumn<int>("wis");
        QTest::addColumn<QString>("dexMod");
        QTest::addColumn<QString>("wisMod");
        QTest::addColumn<QString>("passive");

        // The rows agree with modifier = floor((score - 10) / 2) and passive perception = 10 +
        // wisdom modifier, e.g. dex 9 gives -1, wis 14 gives +2 and passive 12, and dex 1 gives
        // -5.
        QTest::newRow("dex 9, wis 14") << 9 << 14 << "-1" << "+2" << "12";
        QTest::newRow("dex 10, wis 8") << 10 << 8 << "+0" << "-1" << "9";
        QTest::newRow("dex 1, wis 30") << 1 << 30 << "-5" << "+10" << "20";
    }

    void modifiersAreSignedBareAbilityModifiers()
    {
        QFETCH(int, dex);
        QFETCH(int, wis);
        QFETCH(QString, dexMod);
        QFETCH(QString, wisMod);
        QFETCH(QString, passive);

        Character c = fixture(QStringLiteral("aria.json"));
        c.abilities.dex = dex;
        c.abilities.wis = wis;
        PdfProbe probe(CharacterPdfService::buildPdf(c, false));

        // Dexterity feeds initiative, Acrobazia, Rapidità di mano and the Destrezza save. Wisdom
        // feeds Percezione, Addestrare animali and the Saggezza save. Atletica stays +2 because
        // only dex and wis change.
        QCOMPARE(probe.valueAbove(QStringLiteral("INIZIATIVA")), dexMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Acrobazia")), dexMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Rapidità di mano")), dexMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Percezione")), wisMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Addestrare animali")), wisMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Destrezza")), dexMod); // saving throw
        QCOMPARE(probe.rightOf(QStringLiteral("Saggezza")), wisMod);
        QCOMPARE(probe.rightOf(QStringLiteral("Atletica")), QStringLiteral("+2")); // STR 15
        // Under the "DES" heading come the score, then its modifier, then the full ability name.
        QCOMPARE(probe.below(QStringLiteral("DES"), 3), (QStringList{QString::number(dex), dexMod, "DESTREZZA"}));
        QCOMPARE(probe.below(QStringLiteral("FOR"), 3), (QStringList{"15", "+2", "FORZA"}));
        QCOMPARE(probe.below(QStringLiteral("PERCEZIONE PASSIVA")), QStringList{passive});
    }

    void fixedTextsOfTheSheet()
    {
        PdfProbe probe(CharacterPdfService::buildPdf(fixture(QStringLiteral("aria.json")), false));
        // fromUtf8 is needed because the labels hold accented letters and the footer a U+2019
        // apostrophe.
        for (const char *text : {"ABILITÀ", "TIRI SALVEZZA", "TIRI SALVEZZA CONTRO MORTE", "ATTACCHI E INCANTESIMI",
                                 "NOME", "BONUS", "DANNO / TIPO", "EQUIPAGGIAMENTO E TESORI", "Furtività", "Investigazione",
                                 "Costituzione", "Carisma",
                                 "Scheda originale generata dall\u2019app - Bonus abilità non includono competenze non registrate."})
            QVERIFY2(probe.find(QString::fromUtf8(text)) >= 0, text);
        const QString page = probe.text();
        // Counts standalone "S" and "F" words in the page text, so any other single-letter S or F
        // word on the page would change these counts.
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\bS\\b"))), 3); // death-save successes
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\bF\\b"))), 3); // and failures
    }

    void notesFitOrAreCutAtAWord_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("cut");
        // The short row gives 10 words, two lines of notes that must fit whole. The other rows
        // must be cut yet still show at least minShown words.
        QTest::addColumn<int>("minShown"); // words; the section is filled, not left half empty

        QTest::newRow("short, two lines") << "Cresciuta tra i lupi del Nord.\nCerca la spada del padre." << false << 10;
        QStringList many;
        for (int i = 1; i <= 3000; ++i)
            many.append(QStringLiteral("parola%1").arg(i));
        QTest::newRow("thousands of words") << many.join(' ') << true << 150;
        // 300 words, one per line, test a cut driven by line count rather than by word count.
        QTest::newRow("hundreds of lines") << many.mid(0, 300).join('\n') << true << 20;
        QStringList punctuated;
        for (int i = 1; i <= 600; ++i)
            punctuated.append(QStringLiteral("frase%1, poi").arg(i));
        QTest::newRow("words with commas") << punctuated.join(QStringLiteral(" ")) << true << 150;
    }

    void notesFitOrAreCutAtAWord()
    {
        QFETCH(QString, notes);
        QFETCH(bool, cut);
        QFETCH(int, minShown);

        Character c = fixture(QStringLiteral("aria.json"));
        c.notes = notes;
        PdfProbe probe(CharacterPdfService::buildPdf(c, false));
        QCOMPARE(probe.pageCount(), 1);

        QStringList shown;
        for (const PdfWord &w : notesWords(probe))
            shown.append(w.text);
        // The original is split on any whitespace, the way pdftotext separates words.
        const QStringList original = notes.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY(!shown.isEmpty());
        if (!cut) {
            QCOMPARE(shown, original);
            return;
        }
        // A complete word of the notes closes the shown text, then the ellipsis; all that
        // comes before is the notes' own beginning.
        QVERIFY2(shown.last().endsWith(QChar(0x2026)), qPrintable(shown.last()));
        QString last = shown.takeLast();
        last.chop(1);
        shown.append(last);
        QVERIFY(shown.size() < original.size());
        const QStringList expected = original.mid(0, shown.size());
        // All shown words but the last must equal the original's beginning word for word.
        QCOMPARE(shown.mid(0, shown.size() - 1), expected.mid(0, expected.size() - 1));
        QString lastExpected = expected.last();
        // Trailing punctuation may be dropped before the ellipsis, so "frase12," from the notes is
        // matched by a shown "frase12".
        while (!lastExpected.isEmpty() && lastExpected.back().isPunct())
            lastExpected.chop(1);
        QCOMPARE(shown.last(), lastExpected);
        QVERIFY2(shown.size() >= minShown, qPrintable(QString::number(shown.size())));
    }

    // A 20000-character word cannot break at a space, and a 500-character name is added too. The
    // sheet must still stay one page, with the notes ending in an ellipsis.
    void endlessWordStaysOnOnePage()
    {
        Character c = fixture(QStringLiteral("aria.json"));
        c.notes = QString(20000, QLatin1Char('x'));
        c.name = QString(500, QLatin1Char('N'));
        PdfProbe probe(CharacterPdfService::buildPdf(c, false));
        QCOMPARE(probe.pageCount(), 1);
        const auto notes = notesWords(probe);
        QVERIFY(!notes.isEmpty());
        QVERIFY(notes.last().text.endsWith(QChar(0x2026)));
    }

    void printDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("cancelled") << false << QPageSize::A4;
        QTest::newRow("saved to a file") << true << QPageSize::A4;
        QTest::newRow("saved on letter paper") << true << QPageSize::Letter;
    }

    // A 20 ms timer looks for a visible QPrintDialog among the top-level widgets. It stops before
    // answering so it answers only once, and it records the printer's document name. Accepting
    // writes to a file on the chosen paper; otherwise the dialog is rejected.
    void printDialog()
    {
        QFETCH(bool, accept);
        QFETCH(QPageSize::PageSizeId, paper);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("printed.pdf"));
        QString docName;

        // Answers the dialog the way a user would once it is on screen.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QPrintDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                answer.stop();
                docName = dialog->printer()->docName();
                if (accept) {
                    dialog->printer()->setOutputFileName(out);
                    dialog->printer()->setPageSize(QPageSize(paper));
                    dialog->done(QDialog::Accepted);
                } else {
                    dialog->reject();
                }
            }
        });
        answer.start();

        // QCoro::waitFor runs an event loop until the print coroutine ends, which lets the timer
        // fire while the dialog is open.
        const PrintOutcome outcome =
            QCoro::waitFor(CharacterPdfService::printCharacterSheet(fixture(QStringLiteral("birraio.json")), true));
        // The document name comes from the NPC's name "Mastro Birraio", whether the dialog is
        // accepted or cancelled.
        QCOMPARE(docName, QStringLiteral("scheda-Mastro-Birraio.pdf"));
        QCOMPARE(outcome, accept ? PrintOutcome::Completed : PrintOutcome::Cancelled);
        // A file appears only when the dialog is accepted, including on Letter paper, where the
        // sheet must still be one page.
        QCOMPARE(QFile::exists(out), accept);
        if (accept) {
            PdfProbe probe(out);
            QCOMPARE(probe.pageCount(), 1);
            QCOMPARE(probe.valueAbove(QStringLiteral("NOME DEL PERSONAGGIO")), QStringLiteral("Mastro Birraio"));
            QCOMPARE(probe.valueAbove(QStringLiteral("SPECIE / RAZZA")), QStringLiteral("Nano"));
            QVERIFY(probe.find(QStringLiteral("PERSONAGGIO NON GIOCATORE")) >= 0);
            QVERIFY(probe.find(QStringLiteral("Scheda originale generata")) >= 0); // the page's last line
        }
    }

    // A QVariant holding 42 is not a Character, so failed is emitted at once with a message and
    // the printer is not left busy. A real character keeps it busy until the dialog is answered.
    void sheetPrinterForScreens()
    {
        CharacterSheetPrinter printer;
        QSignalSpy finished(&printer, &CharacterSheetPrinter::finished);
        QSignalSpy failed(&printer, &CharacterSheetPrinter::failed);

        printer.print(QVariant(42), false);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QVERIFY(!printer.isBusy());

        printer.print(QVariant::fromValue(fixture(QStringLiteral("aria.json"))), true);
        QVERIFY(printer.isBusy());
        // Answer the dialog once it is on screen, however long that takes.
        const auto shownDialog = [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QPrintDialog *>(w); dialog && dialog->isVisible())
                    return dialog;
            }
            // The cast gives both return statements the same type, so the lambda's return type can
            // be deduced.
            return static_cast<QPrintDialog *>(nullptr);
        };
        // QTRY_VERIFY keeps processing events until the dialog shows or the check times out.
        QTRY_VERIFY(shownDialog() != nullptr);
        shownDialog()->reject();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QStringLiteral("cancelled"));
        QVERIFY(!printer.isBusy());
        // Cancelling reports through finished as "cancelled" and does not add a second failure.
        QCOMPARE(failed.size(), 1);
    }
};

QTEST_MAIN(TestCharacterPdf)
#include "test_character_pdf.moc"
