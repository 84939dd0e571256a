/*
 * Brings a headless game into a busy state and then steps it frame by frame. The constructor
 * writes the save before starting the game, presses its way past the title, warms up and, if
 * asked, opens a boss fight. Buttons are found by object name, so renaming one in the game breaks
 * the set-up. Later calls advance the same runtime, and the census only reads it.
 */
#include "bench/BusyGame.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/combat/TargetContorller.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kWarmUpSeconds = 40;  // long enough for the box field to fill up
constexpr int kBosses = 16;
constexpr int64_t kBossHp = 1'000'000'000'000'000;  // about 1.8 M a second goes
const char* const kSkillButtons[] = {"RapidSkillButton", "DualSkillButton", "HeliSkillButton"};

}  // namespace

BusyGame::BusyGame(Kind kind) {
    engine::Log::SetQuiet(true);
    system_.SetLanguage("en");
    rt_ = GameRuntime::Create({BARRAGE_ASSETS, saveDir_.path + "/save.db", 7, &system_, &audio_}, nullptr);
    if (!rt_) throw std::runtime_error("the game's tables did not load");
    WriteSave();
    rt_->Start();
    // Tries the title button before each frame and stops at the first press that works, within
    // 1800 frames or 30 game seconds.
    for (int f = 0; f < 30 * 60 && !Press("TitleTapButton"); ++f) Frame();
    Press("BurstButton");
    KeepBusy();
    for (int f = 0; f < kWarmUpSeconds * 60; ++f) Frame();
    if (kind == Kind::BossFight) {
        // The second press is tried only if the first one worked.
        if (!Press("BossButton") || !Press("BossEntry0ChallengeButton"))
            throw std::runtime_error("the boss fight did not start");
        auto* boss = TargetContorller::Instance();
        if (!boss) throw std::runtime_error("no boss to fight");
        // Current and maximum hit points are raised together, so the boss starts at full health.
        // At 1.8 M a second they last over 500 million seconds.
        boss->_maxHpByLv = boss->_hp = kBossHp;
        // One more game second, so the fight is under way before anything is measured.
        for (int f = 0; f < 60; ++f) Frame();
    }
}

BusyGame::SaveFolder::SaveFolder() : path((std::filesystem::temp_directory_path() / "bench_busy.XXXXXX").string()) {
    // mkdtemp replaces the X's inside the string itself, so path then holds the real folder's
    // name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder for the save");
}

BusyGame::SaveFolder::~SaveFolder() {
    // With an error code a failed removal is ignored, not thrown out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// A player deep in the game: everything bought, coins and diamonds to spare, the
// tutorials seen.
void BusyGame::WriteSave() {
    engine::SettingsStore& s = rt_->store();
    const std::pair<const char*, int> levels[] = {
        {"default_setup", 1}, {"lv_tank", 250}, {"lv_critical", 50}, {"lv_dummy", 150}, {"lv_rapid", 50},
        {"lv_dual", 50},      {"lv_heli", 15},  {"image_heli", 4},   {"adslevel", 1},   {"adslevel2", 1},
        {"tuto1", 1},         {"tuto2", 1},     {"tuto3", 1},        {"bgm", 1},        {"sound", 1},
    };
    for (const auto& [key, value] : levels) s.SetInt(key, value);
    for (int i = 0; i < kBosses; ++i) s.SetInt("bossLv" + std::to_string(i), 1);
    // Kept as text, unlike the levels: this many coins would not fit a 32-bit int.
    s.SetString("count_coin", "100000000000");
    s.SetString("count_dia", "1000000");
}

void BusyGame::Frame() {
    // No touches are fed in, so play is steered by Press alone.
    engine().input().SetFrameTouches({});
    rt_->Frame(kFrame);
    audio_.Advance(kFrame);
    audio_.ClearLog();
}

void BusyGame::KeepBusy() {
    // Results are ignored: a button that cannot be pressed now is simply passed over.
    for (const char* name : kSkillButtons) Press(name);
}

bool BusyGame::Press(const std::string& name) {
    engine::GameObject* o = engine().Find(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    // False covers a missing object, one without a Button, and a press the button refuses.
    return b && b->Press();
}

BusyGame::Census BusyGame::Count() const {
    Census c;
    rt_->engine().ForEachObject([&](engine::GameObject& o) {
        ++c.objects;
        c.components += int(o.components().size());
        // Inactive objects count in the first two totals only, so a hidden BossTarget leaves
        // bossShown false and bossHp 0.
        if (!o.activeInHierarchy()) return;
        ++c.activeObjects;
        if (o.tag() == "box") ++c.boxes;
        if (o.name() != "BossTarget") return;
        c.bossShown = true;
        if (const auto* t = o.GetComponent<TargetContorller>()) c.bossHp = t->_hp;
    });
    return c;
}
