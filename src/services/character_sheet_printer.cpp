/*
 * Connects a QML call to the coroutine print flow. print checks the busy flag and the variant,
 * marks the printer busy, then starts runPrint. runPrint awaits the print dialog and turns either
 * the outcome or any thrown error into a text. It passes that text to a callback, which clears
 * busy and emits finished or failed. A QPointer guards the callback, so a printer destroyed while
 * the dialog is open is never touched.
 */
#include "services/character_sheet_printer.h"

#include "models/character.h"
#include "services/character_pdf_service.h"
#include "utils/errors.h"

#include <QPointer>

#include <functional>

namespace questory {

namespace {

QCoro::Task<> runPrint(QPointer<CharacterSheetPrinter> self, Character character, bool italian,
                       std::function<void(QString, bool)> report)
{
    QString text;
    bool failed = false;
    try {
        const PrintOutcome outcome = co_await CharacterPdfService::printCharacterSheet(std::move(character), italian);
        text = outcome == PrintOutcome::Completed ? QStringLiteral("completed") : QStringLiteral("cancelled");
    } catch (const QuestoryError &error) {
        text = error.message();
        failed = true;
    } catch (const std::exception &error) {
        text = QString::fromLocal8Bit(error.what());
        failed = true;
    }
    // The card may have gone away while the dialog was open.
    if (self)
        report(text, failed);
}

} // namespace

CharacterSheetPrinter::CharacterSheetPrinter(QObject *parent)
    : QObject(parent)
{
}

void CharacterSheetPrinter::print(const QVariant &character, bool italian)
{
    // A second call while a dialog is open is dropped, so at most one print runs per printer.
    if (m_busy)
        return;
    if (!character.canConvert<Character>()) {
        Q_EMIT failed(QStringLiteral("Personaggio non valido."));
        return;
    }
    setBusy(true);
    QPointer<CharacterSheetPrinter> self(this);
    // Busy is cleared only inside this callback, and runPrint calls it only while self is still
    // alive.
    runPrint(self, character.value<Character>(), italian, [self](const QString &text, bool isFailure) {
        self->setBusy(false);
        if (isFailure)
            Q_EMIT self->failed(text);
        else
            Q_EMIT self->finished(text);
    });
}

void CharacterSheetPrinter::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace questory
