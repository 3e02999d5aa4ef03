/*
 * Derives the information tab's figures for one campaign from the store. rebuild copies the
 * campaign's non-NPC characters and counts its sessions and encounters, and the getters compute
 * totals and display rows from that copy each time they are read. rebuild runs when the store, the
 * game or the campaign id changes, and on every store change signal. Each run emits updated so QML
 * reads every property again, and a language change does the same. The summary text is built on
 * request from the store's full character list, NPCs included, and can be placed on the clipboard.
 */
#include "app/info/party_summary.h"

#include "data/italian_dnd_terms.h"
#include "state/game_store.h"
#include "utils/dice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>
#include <algorithm>

namespace questory {

PartySummary::PartySummary(QObject *parent)
    : QObject(parent)
{
}

void PartySummary::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void PartySummary::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &PartySummary::rebuild);
    rebuild();
}

void PartySummary::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    rebuild();
    Q_EMIT campaignIdChanged();
}

void PartySummary::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    Q_EMIT languageChanged();
    Q_EMIT updated();
}

void PartySummary::rebuild()
{
    // The previous figures are cleared first, so without a store or campaign id every count reads
    // 0 and every list is empty.
    m_players.clear();
    m_sessionCount = m_encounterCount = 0;
    if (m_store && !m_campaignId.isEmpty()) {
        for (const Character &character : m_store->charactersOf(m_campaignId))
            if (!character.isNpc)
                m_players.append(character);
        m_sessionCount = int(m_store->sessionsOf(m_campaignId).size());
        m_encounterCount = int(m_store->encountersOf(m_campaignId).size());
    }
    Q_EMIT updated();
}

int PartySummary::healthyCount() const
{
    // A player counts as healthy only with more than 0 current hit points.
    return int(std::count_if(m_players.cbegin(), m_players.cend(), [](const Character &c) { return c.currentHp > 0; }));
}

QString PartySummary::averageLevelText() const
{
    if (m_players.isEmpty())
        return QStringLiteral("-");
    double sum = 0;
    for (const Character &c : m_players)
        sum += c.level;
    // Levels 4 and 5 sum to 9, and 9 / 2 gives "4.5"; levels 3, 3 and 3 give "3.0", because one
    // decimal is always kept. An average of exactly 0 shows "-", the same as an empty party.
    const double average = sum / double(m_players.size());
    return average == 0 ? QStringLiteral("-") : QString::number(average, 'f', 1);
}

QString PartySummary::partyHpText() const
{
    // The sums are kept in qint64 so that adding many int values cannot overflow an int. Players
    // at 3/10 and 4/20 give "7 / 30".
    qint64 current = 0;
    qint64 maximum = 0;
    for (const Character &c : m_players) {
        current += c.currentHp;
        maximum += c.maxHp;
    }
    if (maximum == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 / %2").arg(current).arg(maximum);
}

QVariantList PartySummary::partyRows() const
{
    QVariantList rows;
    for (const Character &c : m_players) {
        // Reads like "<levelShort> 5 • 12/30 <currentHitPointsShort> • CA 16": level, current over
        // maximum hit points, then the armour class after the fixed label "CA", which is not
        // translated.
        const QString subtitle = qtTrId("levelShort") + QLatin1Char(' ') + QString::number(c.level) + QStringLiteral(" • ")
                                 + QString::number(c.currentHp) + QLatin1Char('/') + QString::number(c.maxHp) + QLatin1Char(' ')
                                 + qtTrId("currentHitPointsShort") + QStringLiteral(" • CA ") + QString::number(c.armorClass);
        rows.append(QVariantMap{{QStringLiteral("name"), c.name},
                                {QStringLiteral("subtitle"), subtitle},
                                {QStringLiteral("healthy"), c.currentHp > 0},
                                {QStringLiteral("inspiration"), c.inspiration}});
    }
    return rows;
}

QVariantList PartySummary::referenceRows() const
{
    // Only the heading row comes from the translation catalogue; the five rows of fixed values are
    // the same in every language.
    return {
        QStringList{qtTrId("level"), qtTrId("proficiencyShort"), qtTrId("passiveScoreShort")},
        QStringList{QStringLiteral("1-4"), QStringLiteral("+2"), QStringLiteral("10")},
        QStringList{QStringLiteral("5-8"), QStringLiteral("+3"), QStringLiteral("12")},
        QStringList{QStringLiteral("9-12"), QStringLiteral("+4"), QStringLiteral("14")},
        QStringList{QStringLiteral("13-16"), QStringLiteral("+5"), QStringLiteral("16")},
        QStringList{QStringLiteral("17-20"), QStringLiteral("+6"), QStringLiteral("18")},
    };
}

QString PartySummary::buildSummaryText(const Campaign &campaign, const QList<Character> &characters, bool italian)
{
    // The JSON keys are the translated labels, so the same character gets different keys in each
    // display language.
    const auto key = [](const char *id) { return qtTrId(id).toStdString(); };
    Json list = Json::array();
    for (const Character &c : characters) {
        Json object = Json::object();
        object[key("characterName")] = c.name.toStdString();
        // Race and class are passed through ItalianDndTerms::characterOption with the italian flag
        // before they are written.
        object[key("race")] = ItalianDndTerms::characterOption(c.race, italian).toStdString();
        object[key("characterClass")] = ItalianDndTerms::characterOption(c.className, italian).toStdString();
        object[key("level")] = c.level;
        object[key("currentHitPointsShort")] = QStringLiteral("%1/%2").arg(c.currentHp).arg(c.maxHp).toStdString();
        object[key("armorClass")] = c.armorClass;
        list.push_back(std::move(object));
    }
    QString text;
    text += qtTrId("campaign") + QStringLiteral(": ") + campaign.name + QLatin1Char('\n');
    text += qtTrId("ruleset") + QStringLiteral(": ") + campaign.editionLabel() + QLatin1Char('\n');
    // dungeonMasterName is used as a format text whose %1 is replaced by the DM name, unlike the
    // campaign and ruleset lines, which put a label and a colon in front.
    text += qtTrId("dungeonMasterName").arg(campaign.dmName) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += qtTrId("charactersTab") + QStringLiteral(":\n");
    text += DiceRoller::prettyJson(list) + QLatin1Char('\n');
    return text;
}

QString PartySummary::summaryText() const
{
    if (!m_store)
        return {};
    const auto campaign = m_store->campaignById(m_campaignId);
    if (!campaign)
        return {};
    // Only the language "it" selects Italian terms; any other value, empty included, passes false.
    // The characters come straight from the store, so NPCs appear here although the party figures
    // leave them out. No store or an unknown campaign gives an empty text.
    return buildSummaryText(*campaign, m_store->charactersOf(m_campaignId), m_language == QLatin1String("it"));
}

void PartySummary::copySummary() const
{
    // Without a clipboard nothing happens.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(summaryText());
}

} // namespace questory
