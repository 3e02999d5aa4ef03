#pragma once

#include "models/encounter.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace questory {

// What the tracker's actions can change: one encounter and the current hit points of
// the characters its combatants stand for (damage and healing flow back to them).
struct CombatSnapshot
{
    std::optional<Encounter> encounter;
    QHash<QString, int> characterHp; // by character id; only characters that exist

    friend bool operator==(const CombatSnapshot &, const CombatSnapshot &) = default;
};

// One undoable change: only the fields an action changed, with their values before and
// after. Undo and redo set those fields back or forth on whatever the record holds now,
// so changes made meanwhile elsewhere (a sync, the character card) to other fields
// survive; when a field the step changed no longer holds the value the step left, the
// step is refused instead of overwriting the newer value.
class CombatStep
{
public:
    static CombatStep between(const CombatSnapshot &before, const CombatSnapshot &after);

    bool isEmpty() const { return m_before.isEmpty() && m_after.isEmpty(); }
    // The state after undoing / redoing the step on now; nullopt when a field it changed
    // was changed since (or the encounter is gone).
    std::optional<CombatSnapshot> undoOn(const CombatSnapshot &now) const { return apply(now, m_after, m_before); }
    std::optional<CombatSnapshot> redoOn(const CombatSnapshot &now) const { return apply(now, m_before, m_after); }

private:
    // The changed fields as they are on one side of the step.
    struct Side
    {
        std::optional<int> round;
        std::optional<int> turnIndex;
        std::optional<QStringList> order; // combatant ids in stored order
        QHash<QString, int> currentHp;
        QHash<QString, int> initiative;
        QHash<QString, QStringList> conditions;
        // Combatants that joined or left: their record on this side, or none.
        QHash<QString, std::optional<Combatant>> presence;
        QHash<QString, int> characterHp;

        bool isEmpty() const
        {
            return !round && !turnIndex && !order && currentHp.isEmpty() && initiative.isEmpty()
                && conditions.isEmpty() && presence.isEmpty() && characterHp.isEmpty();
        }
    };

    static std::optional<CombatSnapshot> apply(const CombatSnapshot &now, const Side &expected, const Side &target);

    Side m_before;
    Side m_after;
};

// The undo and redo stacks of one encounter's tracker, in memory.
class CombatHistory
{
public:
    static constexpr int maximumDepth = 100;

    // Records a step taken by a new action (an empty step is ignored); clears redo.
    void record(CombatStep step);
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    int undoDepth() const { return int(m_undo.size()); }
    int redoDepth() const { return int(m_redo.size()); }
    CombatStep takeUndo() { return m_undo.takeLast(); }
    CombatStep takeRedo() { return m_redo.takeLast(); }
    void pushUndo(CombatStep step);
    void pushRedo(CombatStep step) { m_redo.append(std::move(step)); }
    void clear();

private:
    QList<CombatStep> m_undo;
    QList<CombatStep> m_redo;
};

} // namespace questory
