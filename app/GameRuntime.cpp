#include "app/GameRuntime.h"

#include "app/SaveNotice.h"
#include "engine/core/Log.h"
#include "engine/system/SystemServices.h"
#include "game/data/DataChecker.h"
#include "game/scenes/SceneRegistry.h"

namespace {

const char* const kTables[] = {"AchievementTable", "AdLevelTable", "BossTable",  "CardTable",
                               "DummyTable",       "HeliTable",    "SkillTable", "TankTable"};

constexpr float kBackupEverySeconds = 600;  // of play: a rotating backup every ten minutes

// A store that holds progress but no valid set-up mark would be wiped by the first-run reset:
// a copy is kept for the player first.
Tri KeepCopyBeforeReset(engine::SettingsStore& store) {
    // An empty store has nothing to lose, and a mark of 1 means that the set-up was done.
    if (store.empty() || store.GetInt("default_setup") == 1) return {};
    const std::string kept = store.KeepCopy("before-reset");
    if (kept.empty()) return {};
    engine::Log::Error("Settings store: \"default_setup\" is not 1 in a save with progress; kept a copy as " + kept);
    return SaveNotice::ResetWithBackup(kept);
}

}  // namespace

std::unique_ptr<GameRuntime> GameRuntime::Create(const Config& config, std::vector<std::string>* faults,
                                                 bool* secondCopy) {
    std::unique_ptr<GameRuntime> rt(new GameRuntime());
    if (!ReadTables(config.assetsDir + "/tables", rt->assets_.tables, faults)) return nullptr;
    engine::SettingsStore::OpenReport report;
    engine::SettingsStore::Options options;
    options.backups = config.backups;
    if (config.claimedElsewhere)
        report.problem = engine::SettingsStore::Problem::SecondCopy;
    else
        rt->store_ = engine::SettingsStore::Open(config.savePath, &report, options);
    if (report.problem == engine::SettingsStore::Problem::SecondCopy) {
        const Tri notice = SaveNotice::SecondCopy();
        if (faults) *faults = {SaveNotice::In(notice, config.system ? config.system->Language() : std::string())};
        if (secondCopy) *secondCopy = true;
        return nullptr;
    }
    if (config.storageRefused) {
        report.problem = engine::SettingsStore::Problem::NoFile;
        report.reason = "the browser keeps no storage for this page";
    }
    rt->assets_.startupNotice = SaveNotice::ForOpen(
        report, config.storageRefused || (!config.savePath.empty() && config.savePath != ":memory:"));
    if (Tri reset = KeepCopyBeforeReset(*rt->store_); !reset.en.empty()) rt->assets_.startupNotice = std::move(reset);
    rt->assets_.writesRefusedNotice = SaveNotice::WritesRefused();
    rt->assets_.ads = config.ads;

    rt->system_ = config.system;
    rt->audio_ = config.audio;
    rt->artFrom_ = config.artFrom;
    rt->MakeEngine(config.seed);
    return rt;
}

void GameRuntime::MakeEngine(uint64_t seed) {
    engine_ = std::make_unique<engine::Engine>(engine::Services{store_.get(), system_, audio_});
    engine_->random().Seed(seed);
    if (artFrom_) engine_->resources() = *artFrom_;
    SceneRegistry::RegisterScenes(*engine_, assets_);
}

void GameRuntime::Relaunch(uint64_t seed) {
    engine_.reset();  // the old engine goes first: the new one must be the current engine
    MakeEngine(seed);
    playSeconds_ = 0;
    Start();
}

bool GameRuntime::ReadTables(const std::string& tableDir, std::map<std::string, engine::TextAsset>& tables,
                             std::vector<std::string>* faults) {
    std::vector<std::string> found;
    for (const auto& f : DataChecker::CheckFolder(tableDir)) found.push_back(DataChecker::Format(f));
    if (!found.empty()) {
        // Logged as well as returned, since faults may be null.
        for (const auto& line : found) engine::Log::Error(line);
        if (faults) *faults = std::move(found);
        return false;
    }
    for (const char* name : kTables) {
        engine::TextAsset asset;
        engine::ReadTextAsset(tableDir + "/" + name + ".csv", asset);  // the check above read it already
        tables[name] = std::move(asset);
    }
    return true;
}

void GameRuntime::Start() { engine_->LoadSceneNow(0); }

void GameRuntime::Frame(float dt) {
    engine_->Step(dt);
    playSeconds_ += dt;
}

void GameRuntime::Idle() {
    store_->Idle();
    // Paused or in the background the game may be ended without a word: all of it is made
    // durable first (a no-op once it is).
    if (engine_->paused()) store_->Sync();
    if (playSeconds_ < kBackupEverySeconds) return;
    playSeconds_ = 0;
    store_->Backup();
}
