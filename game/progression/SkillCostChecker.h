// One entry of the upgrade panel (the shop): writes the entry's price and its description
// line in the player's language. Below the entry's cap the line shows the value at the
// current level and at the next ("'Tank' upgrade(Lv.3 -> Lv.4)") and the price is the
// next level's cell as the table holds it; a skill whose stored level is still 0 shows
// its learn line instead (with the price of level 1). At the cap the price reads "----",
// the line says the upgrade is complete and the buy button's label turns grey. The buy
// button's label says what a press does: learn a skill, upgrade, or, at the cap, "MAX"
// (in the player's language). The video
// entry only asks AdsHelper to refresh the diamond-video offer.
//
// The labels are written each time the entry becomes active and whenever CheckCost runs;
// nothing here follows a purchase by itself, so the buy button runs CheckCost after it.
// Traps: the grey of a complete entry's button label lasts only until the next shop
// refresh, which colours every slot's labels again. A table row that is missing (a data
// error, logged with table, row and column) leaves all three labels as they were.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class SkillCostChecker : public engine::Component {
public:
    enum class SkillType : int32_t {
        TankUpgrade = 0,
        CriUpgrade = 1,
        TargetUpgrade = 2,
        RapidUpgrade = 3,
        DualUpgrade = 4,
        HeilUpgrade = 5,
        AdButton = 6,
    };

    // Scene values, in declared order.
    SkillType _skillType = SkillType::TankUpgrade;
    engine::Text* _cost = nullptr;         // the next level's price, or "----"
    engine::Text* _discription = nullptr;  // the description line
    engine::Text* _buttonText = nullptr;   // the buy button's label; greyed when complete
    int32_t sizeKr = 0;                    // description font sizes; 0 keeps the label's
    int32_t sizeJp = 0;
    int32_t sizeEn = 0;

    void OnEnable() override;

    // Writes the entry's labels for the current levels.
    void CheckCost();

    // What an entry kind reads and writes (levels, caps, cells, texts); defined with the code.
    struct Entry;

private:
    void ShowOffer(const Entry& entry, int32_t level);
    void ShowComplete(const Entry& entry);
    bool NotLearnt(const Entry& entry) const;
};
