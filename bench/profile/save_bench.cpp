#include <benchmark/benchmark.h>

#include <string>

#include "platform/log.h"
#include "profile/player_profile.h"
#include "profile/profile_json.h"
#include "profile/save_file.h"

namespace korvanta {
namespace {

// A late-game profile: every gun kind owned several times over, a full board, all skills.
PlayerProfile LateGameProfile() {
    Log::SetQuiet(true);
    PlayerProfile p;
    p.CreateNewProfile();
    for (int id = 2; id <= 6; ++id) p.AddGunCard(id, 40);
    for (int cell = 0; cell < 30; ++cell) p.SetCellData(cell, 1 + cell % 6, 1 + cell % 9);
    for (int skill = 1; skill <= 8; ++skill) p.AddSkillBuild(SkillBuild(skill, skill));
    p.AddGold(BigNumber(1.23456789, 12));
    p.PrepareDataToSave();
    return p;
}

// What one save costs in its frame: the JSON text, then the cipher and the file bytes.
void BM_ProfileToJson(benchmark::State& state) {
    const PlayerProfile profile = LateGameProfile();
    for (auto _ : state) benchmark::DoNotOptimize(profile.ToJsonString());
}
BENCHMARK(BM_ProfileToJson);

void BM_SaveFileEncode(benchmark::State& state) {
    const std::string text = LateGameProfile().ToJsonString();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Encode(text));
}
BENCHMARK(BM_SaveFileEncode);

void BM_ProfileFromJson(benchmark::State& state) {
    const std::string text = LateGameProfile().ToJsonString();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileJson::Read(text));
}
BENCHMARK(BM_ProfileFromJson);

}  // namespace
}  // namespace korvanta
