#include "game/progression/AchievementButtonCheck.h"

#include <array>
#include <optional>
#include <string>
#include "game/ui/PaidFlourish.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/AchievementTable.h"

namespace {

// Where a track keeps its level, its cap and its rewards, and what the player calls it.
// The lines are built from the names: "탱크" -> "탱크 레벨 7 달성" / "탱크 업적 완료",
// "「タンク」" -> "「タンク」レベル7 達成" / "「タンク」強化完了 達成",
// "Tank" -> "Achieve 'Tank' level 7" / "Achieve 'Tank' level max".
struct Track {
    int32_t GameManager::*achievement;
    IntCell AchievementTableRow::*cap;      // in row "0"
    LongCell AchievementTableRow::*reward;  // row k: the reward for reaching level k
    const char* saveKey;
    const char* kr;
    const char* jp;
    const char* en;
};

constexpr std::array<Track, 6> kTracks = {{
    {&GameManager::_lv_tank_achievement, &AchievementTableRow::max_tanklv, &AchievementTableRow::reward_tankLv,
     "lv_tank_achievement", "탱크", "「タンク」", "Tank"},
    {&GameManager::_lv_cri_achievement, &AchievementTableRow::max_critical, &AchievementTableRow::reward_critical_Lv,
     "lv_cri_achievement", "치명타확률", "「弱点攻撃」", "Critical Hit"},
    {&GameManager::_lv_dummy_achievement, &AchievementTableRow::max_target, &AchievementTableRow::reward_targetLv,
     "lv_dummy_achievement", "침략자", "「怪獣」", "Invader"},
    {&GameManager::_lv_rapid_achievement, &AchievementTableRow::max_rapid, &AchievementTableRow::reward_rapidLv,
     "lv_rapid_achievement", "포탄난사", "「速射」", "Rapid Fire"},
    {&GameManager::_lv_dual_achievement, &AchievementTableRow::max_backuptank,
     &AchievementTableRow::reward_backuptankLv, "lv_dual_achievement", "탱크지원", "「支援射撃」", "Fire Support"},
    {&GameManager::_lv_heli_achievement, &AchievementTableRow::max_hli, &AchievementTableRow::reward_heliLv,
     "lv_heli_achievement", "헬기지원", "「ガンシップ」", "Gunship"},
}};

constexpr int32_t kCriCompleteSize = 27;  // the critical-hit complete line in Japanese and English

// The track of a line; a scene value outside the enumeration is logged and has none.
const Track* TrackOf(AchievementButtonCheck::BtnType type) {
    const auto index = static_cast<size_t>(type);
    if (index < kTracks.size()) return &kTracks[index];
    engine::Log::Error("AchievementButtonCheck: _btnType " + std::to_string(static_cast<int32_t>(type)) +
                       " is not a track (0 to 5)");
    return nullptr;
}

}  // namespace

void AchievementButtonCheck::Start() {
    CheckLimit();
    Auth();
}

// A cap that cannot be read leaves _lvLimit at 0: the line shows complete and pays nothing.
void AchievementButtonCheck::CheckLimit() {
    const Track* track = TrackOf(_btnType);
    if (!track) return;
    if (std::optional<int32_t> cap = AchievementTable::Value(0, track->cap)) _lvLimit = *cap;
}

void AchievementButtonCheck::Auth() {
    const Track* track = TrackOf(_btnType);
    const GameManager* gm = GameManager::Instance();
    if (!track || !gm) return;
    _achievementlv = gm->*track->achievement;
    VolumeChange();
}

void AchievementButtonCheck::VolumeChange() {
    if (_achievementlv < _lvLimit)
        ShowOpen();
    else
        ShowComplete();
}

void AchievementButtonCheck::ShowOpen() {
    const Track* track = TrackOf(_btnType);
    if (!track) return;
    const std::string next = std::to_string(_achievementlv + 1);
    std::optional<int64_t> reward = AchievementTable::Value(_achievementlv + 1, track->reward);
    rewardKnown_ = reward.has_value();
    if (reward) _rewordVol = *reward;
    if (_reword) _reword->text = reward ? std::to_string(_rewordVol) : "--";
    TankCommon::TextChange(_discription, std::string(track->kr) + " 레벨 " + next + " 달성", sizeKr,
                           std::string(track->jp) + "レベル" + next + " 達成", sizeJp,
                           "Achieve '" + std::string(track->en) + "' level " + next, sizeEn);
}

// The complete lines of the tank and critical-hit tracks take other sizes than their
// open lines outside Korean.
void AchievementButtonCheck::ShowComplete() {
    const Track* track = TrackOf(_btnType);
    if (!track) return;
    int32_t jpSize = sizeJp;
    int32_t enSize = sizeEn;
    if (_btnType == BtnType::AchievementTank) enSize = sizeJp;
    if (_btnType == BtnType::AchievementCri) jpSize = enSize = kCriCompleteSize;
    if (_reword) _reword->text = "--";
    TankCommon::TextChange(_discription, std::string(track->kr) + " 업적 완료", sizeKr,
                           std::string(track->jp) + "強化完了 達成", jpSize,
                           "Achieve '" + std::string(track->en) + "' level max", enSize);
}

void AchievementButtonCheck::Upgreade() {
    engine::SettingsStore::Transaction save(engine().store());  // the reward and the claim land together
    if (_achievementlv >= _lvLimit) return;
    const Track* track = TrackOf(_btnType);
    GameManager* gm = GameManager::Instance();
    if (!track || !gm) return;
    if (!rewardKnown_) {
        engine::Log::Error("AchievementButtonCheck: no reward for " + std::string(track->saveKey) + " level " +
                           std::to_string(_achievementlv + 1) + "; claim refused");
        return;
    }
    gm->ChangeResourceVolue(GameManager::ResourceType::Dia, _rewordVol);
    PaidFlourish::Paid(GameManager::ResourceType::Dia, _rewordVol);
    ++_achievementlv;
    gm->*track->achievement = _achievementlv;
    engine().store().SetInt(track->saveKey, _achievementlv);
    VolumeChange();
    gm->AchievementUpdate();
}
