/*
 * Translates conditions between three forms: the English SRD key that is stored, the catalogue
 * message id, and the name shown in the current language. Every lookup goes through findSrd, a
 * search of one static table that ignores case and surrounding blanks. Text that matches no table
 * entry is free text, which each function passes through unchanged or compares as plain text.
 * storedForm and srdOptions also read the translations, so their results depend on the language
 * active when they are called.
 */
#include "app/combat/combat_conditions.h"

#include <QCollator>
#include <QLocale>
#include <QVariantMap>
#include <algorithm>

namespace questory {

namespace {

// One table row; both strings are literals that live for the whole program.
struct SrdCondition
{
    const char *key;
    const char *messageId;
};

// English name as stored, catalogue id of its display name.
constexpr SrdCondition srdConditions[] = {
    {"Blinded", "conditionBlinded"},
    {"Charmed", "conditionCharmed"},
    {"Deafened", "conditionDeafened"},
    {"Exhaustion", "conditionExhaustion"},
    {"Frightened", "conditionFrightened"},
    {"Grappled", "conditionGrappled"},
    {"Incapacitated", "conditionIncapacitated"},
    {"Invisible", "conditionInvisible"},
    {"Paralyzed", "conditionParalyzed"},
    {"Petrified", "conditionPetrified"},
    {"Poisoned", "conditionPoisoned"},
    {"Prone", "conditionProne"},
    {"Restrained", "conditionRestrained"},
    {"Stunned", "conditionStunned"},
    {"Unconscious", "conditionUnconscious"},
};

// Trims the text and compares it to each English key without regard to case, so " blinded " finds
// the Blinded row; the pointer returned points into the static table, and free text gives null.
const SrdCondition *findSrd(const QString &text)
{
    const QString wanted = text.trimmed();
    for (const auto &condition : srdConditions) {
        if (wanted.compare(QLatin1String(condition.key), Qt::CaseInsensitive) == 0)
            return &condition;
    }
    return nullptr;
}

} // namespace

CombatConditions::CombatConditions(QObject *parent)
    : QObject(parent)
{
}

const QStringList &CombatConditions::srdKeys()
{
    // Built once on the first call, in table order, and shared by every later caller.
    static const QStringList keys = [] {
        QStringList list;
        for (const auto &condition : srdConditions)
            list << QLatin1String(condition.key);
        return list;
    }();
    return keys;
}

QString CombatConditions::messageId(const QString &stored)
{
    const SrdCondition *condition = findSrd(stored);
    return condition ? QLatin1String(condition->messageId) : QString();
}

QString CombatConditions::displayName(const QString &stored)
{
    const SrdCondition *condition = findSrd(stored);
    // The translation is looked up on each call, so a stored result does not follow a later
    // language switch.
    return condition ? qtTrId(condition->messageId) : stored;
}

QString CombatConditions::storedForm(const QString &typed)
{
    const QString text = typed.trimmed();
    if (const SrdCondition *condition = findSrd(text))
        return QLatin1String(condition->key);
    // Only reached when the text is not an English key: the typed text is compared with each
    // translated name, ignoring case, so a name in the current language also maps to its key.
    for (const auto &condition : srdConditions) {
        if (text.compare(qtTrId(condition.messageId), Qt::CaseInsensitive) == 0)
            return QLatin1String(condition.key);
    }
    return text;
}

bool CombatConditions::sameCondition(const QString &a, const QString &b)
{
    const SrdCondition *srdA = findSrd(a);
    // An SRD condition equals b only when b resolves to the same table row, so "prone" and "Prone
    // " match; free text is compared trimmed and case-sensitively.
    if (srdA)
        return srdA == findSrd(b);
    return a.trimmed() == b.trimmed();
}

QVariantList CombatConditions::srdOptions()
{
    struct Option
    {
        QString key;
        QString label;
    };
    QList<Option> options;
    for (const auto &condition : srdConditions)
        options.append({QLatin1String(condition.key), qtTrId(condition.messageId)});
    // The collator follows the current locale; stable_sort keeps table order for labels the
    // collator ranks equal.
    QCollator collator{QLocale()};
    std::stable_sort(options.begin(), options.end(),
                     [&](const Option &a, const Option &b) { return collator.compare(a.label, b.label) < 0; });
    QVariantList result;
    for (const Option &option : options)
        result.append(QVariantMap{{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label}});
    return result;
}

} // namespace questory
