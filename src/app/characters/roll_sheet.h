#pragma once

#include "utils/dice.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace questory {

// The dice tray's state while the roll sheet is open: the last total, how it was made,
// and for ability checks the natural d20 and whether it was a critical. Each roll is
// computed first, then the dice sound starts, then the new state is shown.
class RollSheet : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RollSheetState)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY rolled)
    // A whole number, or null before the first roll.
    Q_PROPERTY(QVariant result READ result NOTIFY rolled)
    Q_PROPERTY(QString description READ description NOTIFY rolled)
    // The natural d20 of the last ability check, or null.
    Q_PROPERTY(QVariant natural READ natural NOTIFY rolled)
    Q_PROPERTY(bool critical READ critical NOTIFY rolled)
    Q_PROPERTY(QVariantList singleDice READ singleDice CONSTANT)
    Q_PROPERTY(QVariantList dicePools READ dicePools CONSTANT)
    Q_PROPERTY(QVariantList checkModifiers READ checkModifiers CONSTANT)

public:
    explicit RollSheet(QObject *parent = nullptr);

    // Seams for tests: the random source handed to every roll, and what "play the dice
    // sound" does (the program's DiceSoundService unless replaced).
    void setRandomSource(DiceRoller::RandomSource random) { m_random = std::move(random); }
    void setPlaySound(std::function<void()> play) { m_playSound = std::move(play); }

    bool hasResult() const { return m_result.has_value(); }
    QVariant result() const { return m_result ? QVariant(qlonglong(*m_result)) : QVariant(); }
    QString description() const { return m_description; }
    QVariant natural() const { return m_natural ? QVariant(qlonglong(*m_natural)) : QVariant(); }
    bool critical() const { return m_critical; }

    QVariantList singleDice() const;
    // [{ count, sides }]
    QVariantList dicePools() const;
    QVariantList checkModifiers() const;

    Q_INVOKABLE void rollDie(int sides);
    Q_INVOKABLE void rollPool(int count, int sides);
    // Returns false (no roll, no sound) for blank text.
    Q_INVOKABLE bool rollExpression(const QString &text);
    Q_INVOKABLE void rollCheck(int modifier);
    // Back to the state of a freshly opened sheet.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void rolled();
    // A roll the dice roller refused (an absurd expression); the text is its message.
    void failed(const QString &message);

private:
    void show(qint64 total, QString description, std::optional<qint64> natural);

    DiceRoller::RandomSource m_random;
    std::function<void()> m_playSound;
    std::optional<qint64> m_result;
    QString m_description;
    std::optional<qint64> m_natural;
    bool m_critical = false;
};

} // namespace questory
