/*
 * Turns the current level of one upgrade into a price, a description and a button word, driven by
 * a table with one record per upgrade kind. OnEnable goes through CheckCost, which handles the
 * video entry apart, picks the record by the kind's number and reads the level from GameManager.
 * Below the cap ShowOffer builds the line from table cells, otherwise ShowComplete writes fixed
 * texts. NotLearnt reads the settings store instead of GameManager, so a bought skill level has to
 * be in both before CheckCost runs again.
 */
#include "game/progression/SkillCostChecker.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelper.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

constexpr const char* kCompletePrice = "----";
const engine::Color kCompleteButtonText = engine::Color::Rgb(119, 119, 119);

// Korean, Japanese, English: the order TankCommon::TextChange takes them in.
using Three = std::array<const char*, 3>;

// An upgrade line: head + current value + mid + next value + tail.
struct Pattern {
    // The pieces carry the units and brackets, so the cells need none: 5 and 6 in the critical
    // pattern give "'Critical Hit' upgrade(5% -> 6%)".
    const char* head;
    const char* mid;
    const char* tail;
};

void DressTank() {
    if (ThankChanger* dresser = ThankChanger::Instance()) dresser->ImageChanger();
}

void DressTarget() {
    if (TargetChanger* dresser = TargetChanger::Instance()) dresser->ImageChanger();
}

// The buy button's word: learn for a skill not learnt yet, upgrade for a level more,
// and the cap once the last level is reached.
const Three kLearnWord{"배우기", "習得", "Learn"};
const Three kUpgradeWord{"강화", "強化", "Upgrade"};
const Three kCapWord{"최대", "最大", "MAX"};

// The zeros leave the label at its own font size in each language. A label not set in the scene is
// skipped, so callers need no check.
void Caption(engine::Text* label, const Three& word) {
    if (label) TankCommon::TextChange(label, word[0], 0, word[1], 0, word[2], 0);
}

}  // namespace

// One record holds what differs between the upgrade kinds, so the Show methods need no switch. The
// level is a pointer to a GameManager member, read through the live instance at each check and not
// cached here.
struct SkillCostChecker::Entry {
    int32_t GameManager::*level;
    int32_t (*cap)();                            // an upgrade is offered while level < cap
    const std::string* (*value)(int32_t level);  // the value the line shows for a level
    const std::string* (*price)(int32_t level);  // the price of reaching a level
    const char* storedKey;                       // skills: the saved level; else nullptr
    // May be null. ShowOffer calls it last, so it runs only when no needed cell was missing;
    // ShowComplete doesn't call it.
    void (*after)();                             // run after the offer was written
    std::array<Pattern, 3> upgrade;
    Three learn;
    Three complete;
};

namespace {

using Entry = SkillCostChecker::Entry;

// The order must follow SkillType's values 0 to 5, because CheckCost uses the enum value as the
// index: DualUpgrade is 4 and finds the fifth record. Records are built on the first call and then
// shared. Empty learn texts go with a null stored key, for which NotLearnt is false, so they are
// not read.
const std::array<Entry, 6>& Entries() {
    static const std::array<Entry, 6> entries = {{
        {&GameManager::_lvTank,
         TankTable::RowCount,
         [](int32_t l) { return TankTable::Text(l, &TankTableRow::level); },
         [](int32_t l) { return TankTable::Text(l, &TankTableRow::price); },
         nullptr,
         DressTank,
         {{{"탱크강화(레벨", " -> 레벨", ")"},
           {"「タンク」強化(Lv.", " -> Lv.", ")"},
           {"'Tank' upgrade(Lv.", " -> Lv.", ")"}}},
         {},
         {"탱크강화 완료", "「タンク」強化完了", "'Tank' upgrade complete"}},
        {&GameManager::_lvCri,
         AchievementTable::MaxCriticalLevel,
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::value_critical); },
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::price_critial); },
         nullptr,
         nullptr,
         {{{"치명타확률 강화(", "% -> ", "%)"},
           {"「弱点攻撃」強化(", "% -> ", "%)"},
           {"'Critical Hit' upgrade(", "% -> ", "%)"}}},
         {},
         {"치명타확률 강화 완료", "「弱点攻撃」強化完了", "'Critical Hit' upgrade complete"}},
        {&GameManager::_lvDummy,
         DummyTable::RowCount,
         [](int32_t l) { return DummyTable::Text(l, &DummyTableRow::level); },
         [](int32_t l) { return DummyTable::Text(l, &DummyTableRow::price); },
         nullptr,
         DressTarget,
         {{{"침략자강화(레벨", " -> 레벨", ")"},
           {"「怪獣」強化(Lv.", " -> Lv.", ")"},
           {"'Invader' upgrade(Lv.", " -> Lv.", ")"}}},
         {},
         // The Japanese line opens with 『 and closes with 」: that is the game's text.
         {"침략자 강화 완료", "「怪獣」強化完了", "'Invader' upgrade complete"}},
        {&GameManager::_lvRapid,
         SkillTable::RowCount,
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::maxtime_rapid); },
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::price_rapid); },
         "lv_rapid",
         nullptr,
         {{{"포탄난사 강화(", "초 -> ", "초)"},
           {"「速射」強化(", "秒 -> ", "秒)"},
           {"'Rapid Fire' upgrade(", "s -> ", "s)"}}},
         {"포탄난사 배우기", "「速射」を覚える", "Learn 'Rapid Fire'"},
         {"포탄난사 강화 완료", "「速射」強化完了", "'Rapid Fire' upgrade complete"}},
        {&GameManager::_lvDual,
         SkillTable::RowCount,
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::maxtime_dual); },
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::price_dual); },
         "lv_dual",
         nullptr,
         {{{"탱크지원 강화(", "초 -> ", "초)"},
           {"「支援射撃」強化(", "秒 -> ", "秒)"},
           {"'Fire Support' upgrade(", "s -> ", "s)"}}},
         {"탱크지원 배우기", "「支援射撃」を覚える", "Learn 'Fire Support'"},
         {"탱크지원 강화 완료", "「支援射撃」強化完了", "'Fire Support' upgrade complete"}},
        // Bounded by the gunship table's levels; values and prices come from the skill table.
        {&GameManager::_lvHeli,
         HeliTable::RowCount,
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::maxtime_heli); },
         [](int32_t l) { return SkillTable::Text(l, &SkillTableRow::price_heli); },
         "lv_heli",
         nullptr,
         {{{"헬기지원 강화(", "초 -> ", "초)"},
           {"「ガンシップ」強化(", "秒 -> ", "秒)"},
           {"'Gunship' upgrade(", "s -> ", "s)"}}},
         {"헬기지원 배우기", "「ガンシップ」を覚える", "Learn 'Gunship'"},
         {"헬기지원 강화 완료", "「ガンシップ」強化完了", "'Gunship' upgrade complete"}},
    }};
    return entries;
}

}  // namespace

void SkillCostChecker::OnEnable() { CheckCost(); }

void SkillCostChecker::CheckCost() {
    // AdButton is 6 and has no record, so it must leave here before the bounds check would report
    // it as unknown.
    if (_skillType == SkillType::AdButton) {
        if (AdsHelper* ads = AdsHelper::Instance()) ads->CheckAd();
        return;
    }
    const size_t index = static_cast<size_t>(_skillType);
    // A negative scene value becomes a huge size_t, so this one comparison catches it as well as
    // values that are too large.
    if (index >= Entries().size()) {
        engine::Log::Error("SkillCostChecker on " + gameObject().name() + ": unknown entry kind " +
                           std::to_string(static_cast<int32_t>(_skillType)));
        return;
    }
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const Entry& entry = Entries()[index];
    const int32_t level = gm->*entry.level;
    // Strictly below, since an offer reads the row for level + 1: with a cap of 20, level 19 still
    // offers 20 and level 20 is complete.
    if (level < entry.cap())
        ShowOffer(entry, level);
    else
        ShowComplete(entry);
}

// Every cell is read before a label is written, so a missing row changes nothing.
void SkillCostChecker::ShowOffer(const Entry& entry, int32_t level) {
    std::array<std::string, 3> line;
    // The learn line uses no value cells, so a skill at level 0 needs no row for level 0.
    if (NotLearnt(entry)) {
        for (size_t i = 0; i < line.size(); ++i) line[i] = entry.learn[i];
    } else {
        const std::string* now = entry.value(level);
        const std::string* next = entry.value(level + 1);
        if (!now || !next) return;
        for (size_t i = 0; i < line.size(); ++i) {
            const Pattern& p = entry.upgrade[i];
            line[i] = p.head + *now + p.mid + *next + p.tail;
        }
    }
    const std::string* price = entry.price(level + 1);
    if (!price) return;
    TankCommon::TextChange(_discription, line[0], sizeKr, line[1], sizeJp, line[2], sizeEn);
    if (_cost) _cost->text = *price;
    // Uses the same test as the description, so a learn line comes with the learn word.
    Caption(_buttonText, NotLearnt(entry) ? kLearnWord : kUpgradeWord);
    if (entry.after) entry.after();
}

// The texts are constants, so unlike ShowOffer this can't give up on a missing row.
void SkillCostChecker::ShowComplete(const Entry& entry) {
    if (_cost) _cost->text = kCompletePrice;
    TankCommon::TextChange(_discription, entry.complete[0], sizeKr, entry.complete[1], sizeJp, entry.complete[2],
                           sizeEn);
    Caption(_buttonText, kCapWord);
    if (_buttonText) _buttonText->color = kCompleteButtonText;
}

// A skill is not learnt while its saved level is 0 (a key never written reads 0).
bool SkillCostChecker::NotLearnt(const Entry& entry) const {
    // The tank, critical and invader records have a null key, which ends the test before the store
    // is asked and makes them count as learnt at any level.
    return entry.storedKey && engine().store().GetInt(entry.storedKey) == 0;
}
