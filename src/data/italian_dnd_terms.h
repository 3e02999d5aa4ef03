#pragma once

#include <QString>
#include <QStringList>

namespace questory {

// Italian display forms of the English rules terms that game data stores: monster names,
// sizes and creature types of the catalogue, and character species, classes and
// subclasses. Only what is shown changes; stored values always stay English.
//
// Every operation takes `italian`, true when the display language is Italian; without it
// the text comes back unchanged. Table lookups are exact (case-sensitive, whole text).
class ItalianDndTerms
{
public:
    static QString monsterSize(const QString &size, bool italian);
    static QString monsterType(const QString &type, bool italian);

    // A listed monster gets its established Italian name; other dragons, giant creatures
    // and swarms are built from their parts; anything else is translated word by word.
    static QString monsterName(const QString &name, bool italian);

    static QString characterOption(const QString &text, bool italian);

    // Turns a shown character option back into the English option it stands for: the
    // first of englishOptions whose Italian form (or the option itself, if it has none)
    // equals shown. Text matching no option is a custom entry and comes back as typed.
    static QString canonicalCharacterOption(const QString &shown, bool italian,
                                            const QStringList &englishOptions);

    // The text with its first character in upper case.
    static QString _capitalize(const QString &text);

    // The English monster names that have a listed Italian name, in table order.
    static QStringList listedMonsterNames();
};

} // namespace questory
