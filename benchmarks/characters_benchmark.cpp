// A campaign of 200 characters, each with a real avatar picture: building the character
// list (with every avatar decoded for its card) and opening the character editor.
#include "app/characters/avatar_picture.h"
#include "app/characters/character_editor.h"
#include "app/characters/character_list_model.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"
#include "utils/avatar_image.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace questory;

namespace {

constexpr int characterCount = 200;
const QString campaignId = QStringLiteral("c-bench");

// A photo-like 600 x 450 picture, different for each character, as the picker would get it.
QString makeAvatar(int n)
{
    QImage image(600, 450, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 600, 450);
    gradient.setColorAt(0, QColor::fromHsv((n * 37) % 360, 180, 200));
    gradient.setColorAt(1, QColor::fromHsv((n * 91) % 360, 120, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor::fromHsv((n * 53) % 360, 200, 240));
    painter.drawEllipse(QPoint(300, 200), 120 + n % 40, 150);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return encodeAvatarImage(png);
}

struct Party
{
    QTemporaryDir dir;
    std::unique_ptr<SqlitePreferencesStore> prefs = SqlitePreferencesStore::open(dir.filePath(QStringLiteral("p.sqlite")));
    GameRepository repository{*prefs};
    std::unique_ptr<GameStore> store;
    QList<Character> characters;

    Party()
    {
        Campaign campaign;
        campaign.id = campaignId;
        campaign.name = QStringLiteral("Bench");
        QList<Json> characterJson;
        for (int i = 0; i < characterCount; ++i) {
            Character c;
            c.id = QStringLiteral("ch-%1").arg(i);
            c.campaignId = campaignId;
            c.name = QStringLiteral("Hero %1").arg(characterCount - i);
            c.race = QStringLiteral("Elf");
            c.className = QStringLiteral("Wizard");
            c.level = 1 + i % 20;
            c.isNpc = i % 5 == 0;
            c.avatarData = makeAvatar(i);
            characterJson << c.toJson();
            characters << c;
        }
        repository._writeJsonList(GameRepository::campaignsKey, {campaign.toJson()}, false);
        repository._writeJsonList(GameRepository::charactersKey, characterJson, false);
        store = std::make_unique<GameStore>(repository, QList<MonsterTemplate>{});
        store->load();
    }
};

Party &party()
{
    static Party p;
    return p;
}

// Every avatar decoded from its stored text, as the first showing of the list does.
void BM_DecodeAvatars(benchmark::State &state)
{
    const QList<Character> &characters = party().characters;
    for (auto _ : state) {
        qint64 pixels = 0;
        for (const Character &c : characters)
            pixels += decodeAvatarData(*c.avatarData).width();
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(state.iterations() * characters.size());
}

// The list rebuilt from the store, then every card's class line and avatar fetched; the
// avatars come from the decoded-picture cache after the first round.
void BM_CharacterListWithAvatars(benchmark::State &state)
{
    GameStore &store = *party().store;
    CharacterListModel model;
    model.setStore(&store);
    for (auto _ : state) {
        model.setCampaignId(QString());
        model.setCampaignId(campaignId);
        qint64 pixels = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            benchmark::DoNotOptimize(index.data(CharacterListModel::ClassLineRole));
            pixels += AvatarPicture::resolve({}, index.data(CharacterListModel::AvatarDataRole).toString()).width();
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(state.iterations() * characterCount);
}

// Opening the editor on a character with an avatar: its whole state is built.
void BM_OpenCharacterEditor(benchmark::State &state)
{
    const Character character = party().characters.at(characterCount / 2);
    for (auto _ : state) {
        CharacterEditor editor;
        editor.setStore(party().store.get());
        editor.start(campaignId, character);
        benchmark::DoNotOptimize(editor.optionEntries(editor.property("className").toString(), CharacterEditor::classOptions()));
        benchmark::DoNotOptimize(editor.optionEntries(editor.property("race").toString(), CharacterEditor::speciesOptions()));
    }
}

} // namespace

BENCHMARK(BM_DecodeAvatars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharacterListWithAvatars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterEditor)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
