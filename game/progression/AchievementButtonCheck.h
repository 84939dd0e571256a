// One line of the achievement menu: one track per upgrade (tank, critical hit, invader,
// rapid fire, fire support, gunship). Achievement level n means the rewards up to level
// n are claimed; the next claim pays the diamonds of level n + 1 and raises n by one,
// so a player who climbed several levels claims them one press at a time. A track ends
// at its cap (AchievementTable row "0"); a claim on a complete track does nothing.
//
// Whether the claim button can be pressed is GameManager.AchievementUpdate's decision
// (achievement level below the current level, cap ignored); Upgreade trusts it and does
// not compare the levels itself.
//
// Traps: the cap is read once, before the first frame, so the line must be set up
// (Start) before its button can work; a claim whose reward row cannot be read is
// refused, so the level is never raised without being paid.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class AchievementButtonCheck : public engine::Component {
public:
    // Same order as GameManager's achievement arrays.
    enum class BtnType : int32_t {
        AchievementTank = 0,
        AchievementCri = 1,
        AchievementDummy = 2,
        AchievementRapid = 3,
        AchievementDual = 4,
        AchievementHeli = 5,
    };

    // Scene values and state, in declared order.
    BtnType _btnType = BtnType::AchievementTank;
    engine::Text* _reword = nullptr;       // diamonds of the next claim, or "--"
    engine::Text* _discription = nullptr;  // the description line
    int32_t sizeKr = 0;                    // description font sizes; 0 keeps the label's size
    int32_t sizeJp = 0;
    int32_t sizeEn = 0;
    int64_t _rewordVol = 0;      // diamonds paid by the next claim
    int32_t _achievementlv = 0;  // copy of the track's level in GameManager
    int32_t _lvLimit = 0;        // the track's cap

    void Start() override;
    // Bound to the line's claim button.
    void Upgreade();

private:
    void CheckLimit();
    void Auth();
    void VolumeChange();
    void ShowOpen();
    void ShowComplete();

    bool rewardKnown_ = false;  // _rewordVol was read for the current level
};
