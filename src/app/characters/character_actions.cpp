/*
 * Starts character edits in the store from QML without waiting for them. Each action builds a
 * store coroutine and hands it to runCharacterTask, which drives it detached and reports thrown
 * errors through a callback. CharacterActions turns those errors into its failed signal and skips
 * actions while no store is set. parseAmount reads a signed whole number from text, giving zero
 * otherwise.
 */
#include "app/characters/character_actions.h"

#include "state/game_store.h"
#include "utils/errors.h"

#include <QRegularExpression>

namespace questory {

namespace {

// Arguments are taken by value, so they live in the coroutine frame while the work is suspended.
QCoro::Task<> runDetached(QCoro::Task<> work, QPointer<QObject> context, QJSValue callback, bool hasContext,
                          std::function<void(const QString &)> onError)
{
    try {
        co_await std::move(work);
    } catch (const QuestoryError &error) {
        if (onError)
            onError(error.message());
        co_return;
    } catch (const std::exception &error) {
        if (onError)
            onError(QString::fromUtf8(error.what()));
        co_return;
    }
    // hasContext tells a context that was never given from one that has been destroyed; only a
    // destroyed one suppresses the callback.
    if (hasContext && !context)
        co_return;
    if (callback.isCallable())
        callback.call();
}

} // namespace

void runCharacterTask(QCoro::Task<> work, QPointer<QObject> context, QJSValue callback,
                      std::function<void(const QString &)> onError)
{
    // This is read before the pointer is moved away, while a null context can still be told apart
    // from a destroyed one.
    const bool hasContext = !context.isNull();
    runDetached(std::move(work), std::move(context), std::move(callback), hasContext, std::move(onError));
}

CharacterActions::CharacterActions(QObject *parent)
    : QObject(parent)
{
}

void CharacterActions::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    m_store = game ? &game->store() : nullptr;
    Q_EMIT gameChanged();
}

void CharacterActions::setStore(GameStore *store)
{
    m_store = store;
}

int CharacterActions::parseAmount(const QString &text)
{
    // The anchored pattern accepts " -12 " after trimming, while "12a", "1.5" or empty text give
    // 0.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // toInt fails on numbers beyond int range, such as "99999999999", and those also give 0.
    return ok ? value : 0;
}

void CharacterActions::start(QCoro::Task<> work)
{
    QPointer<CharacterActions> self(this);
    // The error callback holds a QPointer, so a failure arriving after this object is destroyed
    // emits nothing.
    runCharacterTask(std::move(work), nullptr, QJSValue(), [self](const QString &message) {
        if (self)
            Q_EMIT self->failed(message);
    });
}

void CharacterActions::damage(const QString &characterId, int amount)
{
    if (m_store && amount != 0)
        start(m_store->damageCharacter(characterId, amount));
}

void CharacterActions::heal(const QString &characterId, int amount)
{
    if (m_store && amount != 0)
        start(m_store->healCharacter(characterId, amount));
}

void CharacterActions::toggleInspiration(const QString &characterId)
{
    if (!m_store)
        return;
    // The toggle works on a copy of the current record: it flips one field and writes the whole
    // record back through updateCharacter.
    auto character = m_store->characterById(characterId);
    if (!character)
        return;
    character->inspiration = !character->inspiration;
    start(m_store->updateCharacter(*character));
}

void CharacterActions::toggleNpc(const QString &characterId)
{
    if (!m_store)
        return;
    auto character = m_store->characterById(characterId);
    if (!character)
        return;
    character->isNpc = !character->isNpc;
    start(m_store->updateCharacter(*character));
}

void CharacterActions::remove(const QString &characterId)
{
    if (m_store)
        start(m_store->deleteCharacter(characterId));
}

} // namespace questory
