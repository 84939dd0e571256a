/*
 * Compares the captions of the shop's buy buttons with a table of expected words. For each line of
 * the shop, Run finds the label in the scene, reads the level from GameManager and the learnt mark
 * from the store, and picks the word for that state and language. It changes nothing, and labels
 * out of view are passed over, so a page is checked only while it is showing.
 */
#include "app/CaptionCheck.h"

#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

using Words = std::array<const char*, 3>;  // Korean, Japanese, English
const Words kLearn{"배우기", "習得", "Learn"};
const Words kUpgrade{"강화", "強化", "Upgrade"};
const Words kCap{"최대", "最大", "MAX"};

// One buy button and where its state is found. The level is a member pointer and the cap a
// function, so both are read when the check runs, not when this table is built.
struct Line {
    const char* label;
    int32_t GameManager::*level;
    int32_t (*cap)();
    const char* learntKey;  // the saved level that is 0 until the skill is learnt; else null
};

// The first three lines have no learntKey, so "Learn" is never expected of them.
const std::array<Line, 6> kLines{{
    {"ShopSlot0ButtonText", &GameManager::_lvTank, TankTable::RowCount, nullptr},
    {"ShopSlot1ButtonText", &GameManager::_lvCri, AchievementTable::MaxCriticalLevel, nullptr},
    {"ShopSlot2ButtonText", &GameManager::_lvDummy, DummyTable::RowCount, nullptr},
    {"ShopSlot3ButtonText", &GameManager::_lvRapid, SkillTable::RowCount, "lv_rapid"},
    {"ShopSlot4ButtonText", &GameManager::_lvDual, SkillTable::RowCount, "lv_dual"},
    {"ShopSlot5ButtonText", &GameManager::_lvHeli, HeliTable::RowCount, "lv_heli"},
}};

// Gives the position in Words, so it must keep the same order; whatever is not ko or ja counts as
// English.
size_t LanguageIndex(const std::string& language) { return language == "ko" ? 0 : language == "ja" ? 1 : 2; }

}  // namespace

std::vector<std::string> CaptionCheck::Run(engine::Engine& engine, const std::string& screen,
                                           const std::string& language) {
    std::vector<std::string> out;
    const auto* gm = engine.FindObjectOfType<GameManager>();
    // A scene without a GameManager has no levels to compare with, so it yields no faults.
    if (!gm) return out;
    const size_t lang = LanguageIndex(language);
    for (const Line& line : kLines) {
        const engine::GameObject* o = engine.Find(line.label);  // active objects only: a page in view
        const auto* label = o ? o->GetComponent<engine::Text>() : nullptr;
        if (!label || !label->isActiveAndEnabled()) continue;
        const int32_t level = gm->*line.level;
        const bool learnt = !line.learntKey || engine.store().GetInt(line.learntKey) != 0;
        // The cap is tested first, so it wins over the learnt mark. With a cap of 10, level 10
        // calls for MAX; level 3 calls for Learn while the saved level is 0 and for Upgrade after
        // that.
        const Words& words = level >= line.cap() ? kCap : learnt ? kUpgrade : kLearn;
        if (label->text != words[lang])
            out.push_back(screen + " " + language + " " + line.label + ": reads \"" + label->text + "\" at level " +
                          std::to_string(level) + ", not \"" + words[lang] + "\"");
    }
    return out;
}
