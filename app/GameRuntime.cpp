#include "app/GameRuntime.h"

#include "engine/core/Log.h"
#include "game/data/DataChecker.h"
#include "game/scenes/SceneRegistry.h"

namespace {

const char* const kTables[] = {"AchievementTable", "AdLevelTable", "BossTable", "CardTable",
                               "DummyTable",       "HeliTable",    "SkillTable", "TankTable"};

std::string SaveNotice(const engine::SettingsStore::OpenReport& report, bool wantedFile) {
    if (!report.movedAsidePath.empty())
        return "The save file could not be read (" + report.reason + "). It was kept as " + report.movedAsidePath +
               " and a new game was started.";
    if (!report.persistent && wantedFile) return "The save file cannot be written (" + report.reason + "). Progress will not be kept.";
    return {};
}

}  // namespace

std::unique_ptr<GameRuntime> GameRuntime::Create(const Config& config, std::vector<std::string>* faults) {
    const std::string tableDir = config.assetsDir + "/tables";
    std::vector<std::string> found;
    for (const auto& f : DataChecker::CheckFolder(tableDir)) found.push_back(DataChecker::Format(f));
    if (!found.empty()) {
        for (const auto& line : found) engine::Log::Error(line);
        if (faults) *faults = std::move(found);
        return nullptr;
    }

    std::unique_ptr<GameRuntime> rt(new GameRuntime());
    for (const char* name : kTables) {
        engine::TextAsset asset;
        engine::ReadTextAsset(tableDir + "/" + name + ".csv", asset);  // the check above read it already
        rt->assets_.tables[name] = std::move(asset);
    }
    engine::SettingsStore::OpenReport report;
    rt->store_ = engine::SettingsStore::Open(config.savePath, &report);
    rt->assets_.startupNotice =
        SaveNotice(report, !config.savePath.empty() && config.savePath != ":memory:");

    rt->engine_ = std::make_unique<engine::Engine>(
        engine::Services{rt->store_.get(), config.system, config.audio});
    rt->engine_->random().Seed(config.seed);
    SceneRegistry::RegisterScenes(*rt->engine_, rt->assets_);
    return rt;
}

void GameRuntime::Start() { engine_->LoadSceneNow(0); }
