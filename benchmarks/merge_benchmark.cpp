// Three-way merge of the synchronised game data at two library sizes. Each side changed
// a different 10 % of the records since the base, so nothing conflicts and every record
// goes through the full comparison. Run:
//   build/benchmarks/merge_benchmark
// The merge should grow linearly with the record count (compare the two times, or read
// the fitted O(N) line that the complexity report prints).

#include "services/game_sync_merge.h"

#include <benchmark/benchmark.h>

using questory::GameSyncMerge;
using questory::GameSyncRecord;
using questory::Json;

namespace {

// About the size of a stored character.
Json characterData(int i, int hp)
{
    const std::string id = "00000000-0000-4000-8000-" + std::to_string(100000000000LL + i);
    return Json{
        {"id", id},
        {"campaignId", "11111111-2222-4333-8444-555555555555"},
        {"name", "Personaggio " + std::to_string(i)},
        {"race", "Dwarf"},
        {"characterClass", "Fighter"},
        {"subclass", "Champion"},
        {"level", 1 + i % 20},
        {"maxHitPoints", 40},
        {"currentHitPoints", hp},
        {"armorClass", 16},
        {"abilities", {{"strength", 16}, {"dexterity", 12}, {"constitution", 14},
                       {"intelligence", 8}, {"wisdom", 10}, {"charisma", 13}}},
        {"isNpc", i % 3 == 0},
        {"notes", "Porta un'ascia del nonno e non si fida dei maghi."},
        {"conditions", Json::array({"poisoned"})},
        {"createdAt", "2024-05-01T18:30:00.000"},
    };
}

GameSyncRecord record(int i, int hp)
{
    Json data = characterData(i, hp);
    const QString id = QString::fromStdString(data["id"].get<std::string>());
    return GameSyncRecord(QStringLiteral("characters"), id, std::move(data));
}

void BM_Merge(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<GameSyncRecord> base, local, cloud;
    base.reserve(count);
    local.reserve(count);
    cloud.reserve(count);
    for (int i = 0; i < count; ++i) {
        base.append(record(i, 40));
        local.append(record(i, i % 10 == 0 ? 30 : 40));
        cloud.append(record(i, i % 10 == 5 ? 20 : 40));
    }

    for (auto _ : state) {
        auto result = GameSyncMerge::merge(base, local, cloud);
        benchmark::DoNotOptimize(result);
        if (result.merged.size() != count || !result.conflicts.isEmpty())
            state.SkipWithError("unexpected merge result");
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(BM_Merge)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
