/*
 * Looks up the game's buttons, panels and scripts by object name and keeps them in members for
 * direct use. Find passes the names through a Finder that does not stop at a gap: it notes the
 * first missing name, leaves that member null and goes on. An empty return therefore means that
 * everything was found; after any other, members may be null. The two video queries at the end
 * allow for that and ask the live objects at each call.
 */
#include "app/sim/SimControls.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "game/progression/SkillButtonScript.h"

namespace {

// Looks names up and keeps the first that is missing.
struct Finder {
    engine::Engine& e;
    std::string missing;

    engine::GameObject* Object(const std::string& name) {
        // Inactive objects count as well, so a control on a closed panel is not reported missing.
        engine::GameObject* o = e.FindIncludingInactive(name);
        if (!o && missing.empty()) missing = name;
        return o;
    }
    template <class T>
    T* Get(const std::string& name) {
        engine::GameObject* o = Object(name);
        T* c = o ? o->GetComponent<T>() : nullptr;
        // Here the object exists but lacks the component; the object's name is reported in this
        // case too, so the text alone does not tell the two apart.
        if (o && !c && missing.empty()) missing = name;
        return c;
    }
    engine::Button* Button(const std::string& name) { return Get<engine::Button>(name); }
};

// The position is the skill's index and ties two arrays together: skill[k] is the button named
// after the group, skillScript[k] the script on the group itself.
const char* const kSkillGroups[SimControls::kSkills] = {"RapidSkill", "DualSkill", "HeliSkill"};

}  // namespace

std::string SimControls::Find(engine::Engine& e) {
    Finder f{e, {}};
    shop = f.Button("ShopButton");
    shopClose = f.Button("ShopCloseButton");
    shopPage1 = f.Button("ShopPage1Button");
    shopPage2 = f.Button("ShopPage2Button");
    // These object names count from 0: k = 0 reads ShopSlot0Button, ShopSlot0Price and
    // Achievement0Button.
    for (int k = 0; k < SimPolicy::kLines; ++k) {
        const std::string slot = "ShopSlot" + std::to_string(k);
        shopSlot[size_t(k)] = f.Button(slot + "Button");
        shopPrice[size_t(k)] = f.Get<engine::Text>(slot + "Price");
        award[size_t(k)] = f.Button("Achievement" + std::to_string(k) + "Button");
    }
    // The order tank, invader, gunship is what tells the three apart, so users of the array depend
    // on it.
    upgradeOk = {f.Button("TankUpgradeOkButton"), f.Button("InvaderUpgradeOkButton"),
                 f.Button("GunshipUpgradeOkButton")};
    shopAdFirst = f.Button("ShopAdButton3");
    shopAdSecond = f.Button("ShopAdButton");
    awards = f.Button("AchievementButton");
    awardsClose = f.Button("AchievementCloseButton");
    bossMenu = f.Button("BossButton");
    bossClose = f.Button("BossCloseButton");
    failedOk = f.Button("FailedOkButton");
    for (int k = 0; k < kBosses; ++k) {
        const std::string entry = "BossEntry" + std::to_string(k);
        bossChallenge[size_t(k)] = f.Button(entry + "ChallengeButton");
        bossVideo[size_t(k)] = f.Button(entry + "AdButton");
    }
    // Page names count from 1 while boss entries count from 0, so p = 0 is BossPage1Button.
    for (int p = 0; p < kBosses / kBossesPerPage; ++p)
        bossPage[size_t(p)] = f.Button("BossPage" + std::to_string(p + 1) + "Button");
    drawFree = f.Button("RewardDrawButton");
    drawDia100 = f.Button("RewardDia100Button");
    drawDia200 = f.Button("RewardDia200Button");
    drawVideo = f.Button("RewardAdButton");
    rewardDiaTake = f.Button("RewardDiaTakeButton");
    rewardClose = f.Button("RewardCloseButton");
    for (int k = 0; k < kSkills; ++k) {
        skill[size_t(k)] = f.Button(std::string(kSkillGroups[k]) + "Button");
        skillScript[size_t(k)] = f.Get<SkillButtonScript>(kSkillGroups[k]);
    }
    burst = f.Button("BurstButton");
    giftCoins = f.Button("RandomBoxCoinButton");
    giftVideo = f.Button("RandomBoxAdButton");
    shopAlarm = f.Object("ShopAlarm");
    awardAlarm = f.Object("AchievementAlarm");
    awardPopup = f.Object("AchievementPopup");
    rewardPanel = f.Object("RewardPanel");
    rewardCard = f.Object("RewardCard");
    rewardDiaPanel = f.Object("RewardDiaPanel");
    failedPanel = f.Object("FailedPanel");
    giftPopup = f.Object("RandomBoxPopup");
    video = f.Object("VideoOverlay");
    game = f.Get<GameManager>("GameManager");
    boss = f.Get<BossButtonControll>("BossButtonControll");
    target = f.Get<TargetContorller>("Target");
    bossTarget = f.Get<TargetContorller>("BossTarget");
    boxes = f.Get<BoxSpawnner>("BoxSpawnner");
    firstAds = f.Get<RewardAdManager>("RewardAdManager");
    secondAds = f.Get<AdsHelper>("AdsHelper");
    // The lookup above may have given null, so the pools are read only when it succeeded. Their
    // order is coin, dia, random.
    if (boxes) boxPools = {boxes->_coinBoxPool, boxes->_diaBoxPool, boxes->_randomBoxPool};
    return f.missing;
}

bool SimControls::VideoReady() const {
    // Either source is enough; the second is asked only when the first is absent or has nothing
    // ready.
    return (firstAds && firstAds->CheckRewardAd()) || (secondAds && secondAds->CheckAd2());
}

// Also false when Find got no VideoOverlay.
bool SimControls::VideoShowing() const { return video && video->activeInHierarchy(); }
