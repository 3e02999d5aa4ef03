/*
 * Computes undoable steps as the difference between two combat snapshots and replays them. between
 * keeps only the fields that changed, with each one's value before and after. apply first checks
 * that every such field in the present state still holds the value on the expected side, then
 * writes the target side onto a copy. undoOn and redoOn call apply with the sides swapped.
 * CombatHistory holds the steps on an undo stack capped at maximumDepth and a redo stack; new
 * actions go through record, while undo and redo move steps between the two stacks with take and
 * push.
 */
#include "app/combat/combat_history.h"

namespace questory {

namespace {

// Ids in stored order; comparing two such lists detects reordering as well as joins and leaves.
QStringList idsOf(const QList<Combatant> &combatants)
{
    QStringList ids;
    for (const Combatant &c : combatants)
        ids << c.id;
    return ids;
}

// Linear search by id that returns the first match, or null when no combatant has that id.
const Combatant *findCombatant(const QList<Combatant> &combatants, const QString &id)
{
    for (const Combatant &c : combatants) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Mutable twin of the lookup above, so that setFields can write through the result.
Combatant *findCombatant(QList<Combatant> &combatants, const QString &id)
{
    for (Combatant &c : combatants) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Each changed field of a combatant holds the expected value in now.
template<typename Value, typename Field>
bool fieldsMatch(const QHash<QString, Value> &expected, const QList<Combatant> &combatants, Field field)
{
    // field is a pointer to a Combatant member; a combatant that is missing now fails the check
    // just as a changed value does.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const Combatant *c = findCombatant(combatants, it.key());
        if (!c || c->*field != it.value())
            return false;
    }
    return true;
}

// Combatants missing from the list are skipped without error; the presence check in apply has
// already run by then.
template<typename Value, typename Field>
void setFields(const QHash<QString, Value> &target, QList<Combatant> &combatants, Field field)
{
    for (auto it = target.cbegin(); it != target.cend(); ++it) {
        if (Combatant *c = findCombatant(combatants, it.key()))
            c->*field = it.value();
    }
}

} // namespace

// Each Side field is set only when it differs, so a step that changes nothing is empty and record
// ignores it.
CombatStep CombatStep::between(const CombatSnapshot &before, const CombatSnapshot &after)
{
    CombatStep step;
    // A step only describes changes inside an encounter that exists on both sides.
    if (!before.encounter || !after.encounter)
        return step;
    const Encounter &a = *before.encounter;
    const Encounter &b = *after.encounter;
    Side &from = step.m_before;
    Side &to = step.m_after;
    if (a.round != b.round) {
        from.round = a.round;
        to.round = b.round;
    }
    if (a.turnIndex != b.turnIndex) {
        from.turnIndex = a.turnIndex;
        to.turnIndex = b.turnIndex;
    }
    const QStringList orderA = idsOf(a.combatants);
    const QStringList orderB = idsOf(b.combatants);
    // The whole id list is kept whenever it differs, which also happens when a combatant joins or
    // leaves.
    if (orderA != orderB) {
        from.order = orderA;
        to.order = orderB;
    }
    // A combatant missing from after has left: its full record goes on the before side and nullopt
    // on the after side, and its other fields are not compared.
    for (const Combatant &ca : a.combatants) {
        const Combatant *cb = findCombatant(b.combatants, ca.id);
        if (!cb) {
            from.presence.insert(ca.id, ca);
            to.presence.insert(ca.id, std::nullopt);
            continue;
        }
        if (ca.currentHp != cb->currentHp) {
            from.currentHp.insert(ca.id, ca.currentHp);
            to.currentHp.insert(ca.id, cb->currentHp);
        }
        if (ca.initiative != cb->initiative) {
            from.initiative.insert(ca.id, ca.initiative);
            to.initiative.insert(ca.id, cb->initiative);
        }
        if (ca.conditions != cb->conditions) {
            from.conditions.insert(ca.id, ca.conditions);
            to.conditions.insert(ca.id, cb->conditions);
        }
    }
    // Combatants found only in after have joined: nullopt before, their full record after.
    for (const Combatant &cb : b.combatants) {
        if (!findCombatant(a.combatants, cb.id)) {
            from.presence.insert(cb.id, std::nullopt);
            to.presence.insert(cb.id, cb);
        }
    }
    // Only characters present in both snapshots are compared, so a character created or deleted in
    // between is not recorded.
    for (auto it = before.characterHp.cbegin(); it != before.characterHp.cend(); ++it) {
        const auto found = after.characterHp.constFind(it.key());
        if (found != after.characterHp.cend() && found.value() != it.value()) {
            from.characterHp.insert(it.key(), it.value());
            to.characterHp.insert(it.key(), found.value());
        }
    }
    return step;
}

// expected is the side the step leaves behind and target the side it restores; undo passes the
// after side as expected and the before side as target.
std::optional<CombatSnapshot> CombatStep::apply(const CombatSnapshot &now, const Side &expected, const Side &target)
{
    if (!now.encounter)
        return std::nullopt;
    const Encounter &current = *now.encounter;

    // Every field the step changed must still hold the value the step left there.
    if ((expected.round && current.round != *expected.round)
        || (expected.turnIndex && current.turnIndex != *expected.turnIndex)
        || (expected.order && idsOf(current.combatants) != *expected.order)
        || !fieldsMatch(expected.currentHp, current.combatants, &Combatant::currentHp)
        || !fieldsMatch(expected.initiative, current.combatants, &Combatant::initiative)
        || !fieldsMatch(expected.conditions, current.combatants, &Combatant::conditions))
        return std::nullopt;
    // A departed combatant must be absent now, and one that joined must be present with a record
    // equal in every field, so any later edit to it refuses the step.
    for (auto it = expected.presence.cbegin(); it != expected.presence.cend(); ++it) {
        const Combatant *c = findCombatant(current.combatants, it.key());
        if (it.value() ? (!c || *c != *it.value()) : c != nullptr)
            return std::nullopt;
    }
    // A character absent now passes the check; the write loop below skips it.
    for (auto it = expected.characterHp.cbegin(); it != expected.characterHp.cend(); ++it) {
        // A character deleted meanwhile has nothing left to restore.
        const auto found = now.characterHp.constFind(it.key());
        if (found != now.characterHp.cend() && found.value() != it.value())
            return std::nullopt;
    }

    // Changes go to a copy; now is never modified, and a refusal returns nullopt before this
    // point.
    CombatSnapshot result = now;
    Encounter &encounter = *result.encounter;
    if (target.round)
        encounter.round = *target.round;
    if (target.turnIndex)
        encounter.turnIndex = *target.turnIndex;
    // Presence runs before the order and field writes: a combatant added back is appended at the
    // end, and the order step can then place it.
    for (auto it = target.presence.cbegin(); it != target.presence.cend(); ++it) {
        if (it.value())
            encounter.combatants.append(*it.value());
        else
            encounter.combatants.removeIf([&](const Combatant &c) { return c.id == it.key(); });
    }
    // Ids in the target order that have no combatant are dropped from the rebuilt list.
    if (target.order) {
        // The order check above makes the ids match: put them back in the target order.
        QList<Combatant> ordered;
        for (const QString &id : *target.order) {
            if (const Combatant *c = findCombatant(encounter.combatants, id))
                ordered.append(*c);
        }
        encounter.combatants = ordered;
    }
    // Written after the presence and order changes, so the fields of any combatant present in the
    // result get their target values.
    setFields(target.currentHp, encounter.combatants, &Combatant::currentHp);
    setFields(target.initiative, encounter.combatants, &Combatant::initiative);
    setFields(target.conditions, encounter.combatants, &Combatant::conditions);
    // Only characters that still exist are updated; a deleted character is not created again.
    for (auto it = target.characterHp.cbegin(); it != target.characterHp.cend(); ++it) {
        if (result.characterHp.contains(it.key()))
            result.characterHp.insert(it.key(), it.value());
    }
    return result;
}

// An empty step is dropped before redo is cleared, so an action that changed nothing keeps the
// redo stack.
void CombatHistory::record(CombatStep step)
{
    if (step.isEmpty())
        return;
    pushUndo(std::move(step));
    m_redo.clear();
}

// Once the stack reaches 101 steps, the oldest is dropped. redoLast also calls this, and it leaves
// the redo stack alone.
void CombatHistory::pushUndo(CombatStep step)
{
    m_undo.append(std::move(step));
    if (m_undo.size() > maximumDepth)
        m_undo.removeFirst();
}

void CombatHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

} // namespace questory
