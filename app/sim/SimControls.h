// The game scene's buttons, panels, labels and managers a simulated player uses, found
// once by name when the game scene is up and remembered: the scene keeps every one of
// them for its lifetime, and a press on a hidden or greyed button does nothing, as a
// player's would. Looking them up once keeps scene scans out of the frame loop.
#pragma once

#include <array>
#include <string>

#include "app/sim/SimPolicy.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine

class AdsHelper;
class BossButtonControll;
class BoxSpawnner;
class GameManager;
class NewObjectPoolerScript;
class RewardAdManager;
class SkillButtonScript;
class TargetContorller;

struct SimControls {
    static constexpr int kBosses = 16;
    static constexpr int kBossesPerPage = 4;  // the boss menu's pages: bosses 1-4, 5-8, 9-12, 13-16
    static constexpr int kSkills = 3;         // rapid, dual, heli: the shop's lines 3 to 5

    engine::Button *shop = nullptr, *shopClose = nullptr, *shopPage1 = nullptr, *shopPage2 = nullptr;
    std::array<engine::Button*, SimPolicy::kLines> shopSlot{};
    std::array<engine::Text*, SimPolicy::kLines> shopPrice{};
    std::array<engine::Button*, 3> upgradeOk{};
    engine::Button *shopAdFirst = nullptr, *shopAdSecond = nullptr;
    engine::Button *awards = nullptr, *awardsClose = nullptr;
    std::array<engine::Button*, SimPolicy::kLines> award{};
    engine::Button *bossMenu = nullptr, *bossClose = nullptr, *failedOk = nullptr;
    std::array<engine::Button*, kBosses> bossChallenge{}, bossVideo{};
    std::array<engine::Button*, kBosses / kBossesPerPage> bossPage{};
    engine::Button *drawFree = nullptr, *drawDia100 = nullptr, *drawDia200 = nullptr, *drawVideo = nullptr;
    engine::Button *rewardDiaTake = nullptr, *rewardClose = nullptr;
    std::array<engine::Button*, kSkills> skill{};
    std::array<SkillButtonScript*, kSkills> skillScript{};
    engine::Button* burst = nullptr;
    engine::Button *giftCoins = nullptr, *giftVideo = nullptr;
    engine::GameObject *shopAlarm = nullptr, *awardAlarm = nullptr, *awardPopup = nullptr, *rewardPanel = nullptr,
                       *rewardCard = nullptr;
    engine::GameObject *rewardDiaPanel = nullptr, *failedPanel = nullptr, *giftPopup = nullptr, *video = nullptr;
    std::array<NewObjectPoolerScript*, 3> boxPools{};

    GameManager* game = nullptr;
    BossButtonControll* boss = nullptr;
    TargetContorller *target = nullptr, *bossTarget = nullptr;
    BoxSpawnner* boxes = nullptr;
    RewardAdManager* firstAds = nullptr;
    AdsHelper* secondAds = nullptr;

    // Finds everything; the name of the first object missing, empty when all are there.
    std::string Find(engine::Engine& e);

    bool VideoReady() const;
    bool VideoShowing() const;
};
