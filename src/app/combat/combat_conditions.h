#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace questory {

// The conditions a combatant can carry. The fifteen SRD 5.1 conditions are stored by
// their English names ("Blinded", ...), so every language and every device shows them
// translated; anything else is free text, stored and shown as typed.
//
// From QML (CombatConditions singleton): a binding that must follow a language switch
// shows `CombatConditions.messageId(stored)` through qsTrId, or uses the ConditionChip
// component, which does so; displayName() gives the same text once.
class CombatConditions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CombatConditions(QObject *parent = nullptr);

    // The stored forms of the SRD conditions, in alphabetical order of the English names.
    static const QStringList &srdKeys();

    // The catalogue id of a stored SRD condition (matched regardless of case and
    // surrounding blanks), empty for free text.
    Q_INVOKABLE static QString messageId(const QString &stored);
    // What a stored condition shows in the current language: the translated name of an
    // SRD condition, free text unchanged.
    Q_INVOKABLE static QString displayName(const QString &stored);
    // The text to store for what the game master typed: the SRD key when it names an SRD
    // condition in English or in the current language, otherwise the trimmed text
    // (empty when only blanks were typed).
    Q_INVOKABLE static QString storedForm(const QString &typed);
    // Whether two stored conditions stand for the same condition.
    Q_INVOKABLE static bool sameCondition(const QString &a, const QString &b);
    // [{ key, label }] for the SRD conditions, sorted by label in the current language.
    Q_INVOKABLE static QVariantList srdOptions();
};

} // namespace questory
