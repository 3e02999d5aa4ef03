#pragma once

#include "app/game_facade.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <functional>

namespace questory {

class GameStore;

// Starts a store operation from QML without blocking: once it completes, callback runs
// (only while context still exists); a failure goes to onError with its message.
void runCharacterTask(QCoro::Task<> work, QPointer<QObject> context, QJSValue callback,
                      std::function<void(const QString &)> onError);

// The character card's quick operations on the game store.
class CharacterActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)

public:
    explicit CharacterActions(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);

    // The amount dialog's text as a whole number with an optional sign, surrounding
    // white space ignored; anything else (or a number out of range) counts as 0.
    Q_INVOKABLE static int parseAmount(const QString &text);

    // 0 does nothing; a negative damage heals and a negative healing damages, as the
    // store keeps hit points between 0 and the maximum either way.
    Q_INVOKABLE void damage(const QString &characterId, int amount);
    Q_INVOKABLE void heal(const QString &characterId, int amount);
    Q_INVOKABLE void toggleInspiration(const QString &characterId);
    Q_INVOKABLE void toggleNpc(const QString &characterId);
    Q_INVOKABLE void remove(const QString &characterId);

Q_SIGNALS:
    void gameChanged();
    // A store operation that failed; the text is the error's message.
    void failed(const QString &message);

private:
    void start(QCoro::Task<> work);

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
};

} // namespace questory
