/*
 * Builds a JSON snapshot of the running game by searching the engine's objects for the components
 * that hold its state. Each helper turns one component, or one sweep over the objects, into a
 * section, and Json hangs the sections under their keys. Nothing is kept between calls, so a dump
 * shows the moment it is taken. The sections game, tank, target and boss are left out when their
 * component is not found, so a reader must test for them, while boxes, stats, store and ui are
 * there even with nothing to list.
 */
#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxController.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"

using nlohmann::json;

namespace {

json Game(const GameManager& g) {
    // Each inner pair starts with a string, which is what makes nlohmann build an object here; a
    // pair with another first value would turn the whole list into an array.
    return {{"coin", g._coin},
            {"dia", g._dia},
            {"lvTank", g._lvTank},
            {"lvCri", g._lvCri},
            {"lvDummy", g._lvDummy},
            {"lvRapid", g._lvRapid},
            {"lvDual", g._lvDual},
            {"lvHeli", g._lvHeli},
            {"lv_tank_achievement", g._lv_tank_achievement},
            {"lv_cri_achievement", g._lv_cri_achievement},
            {"lv_dummy_achievement", g._lv_dummy_achievement},
            {"lv_rapid_achievement", g._lv_rapid_achievement},
            {"lv_dual_achievement", g._lv_dual_achievement},
            {"lv_heli_achievement", g._lv_heli_achievement},
            {"isBurstMode", g._isBurstMode},
            {"isAutoMode", g._isAutoMode},
            {"isDoubleCoin", g._isDoubleCoin},
            {"isRapidshot", g._isRapidshot},
            {"isShopPopUp", g._isShopPopUp},
            {"adsLevel2", g._adsLevel2}};
}

json Tank(const TankControll& t) {
    // Any condition other than Shoot is reported as Reload.
    return {{"state", t._conditionCheck == TankControll::ConditionCheck::Shoot ? "Shoot" : "Reload"},
            {"bullet", t._bullet},
            {"baseBullet", t._baseBullet},
            {"isCanFire", t._isCanFire},
            {"holdFire", t._holdFire},
            {"doubleShot", t._doubleShot}};
}

json Target(const TargetContorller& t) {
    return {
        {"boss", t.isBoss}, {"hp", t._hp}, {"maxHp", t._maxHpByLv}, {"bossIndex", t.bossIndex}, {"bossLv", t.bossLv}};
}

// Totals of this scene's play: what the ordinary target took and paid, what boxes paid.
json Stats(engine::Engine& e) {
    // The three hit totals start at 0 so that they exist without an ordinary target; the box
    // totals below appear only when there is a BoxSpawnner.
    json stats = {{"damageDealt", 0}, {"coinsFromHits", 0}, {"timesFallen", 0}};
    e.ForEachObject([&](engine::GameObject& o) {
        if (auto* t = o.GetComponent<TargetContorller>(); t && !t->isBoss) {
            // Assigned, not summed: with several ordinary targets the last one visited is the one
            // reported.
            stats["damageDealt"] = t->damageDealt;
            stats["coinsFromHits"] = t->coinsPaid;
            stats["timesFallen"] = t->timesFallen;
        }
    });
    if (auto* s = e.FindObjectOfType<BoxSpawnner>()) {
        stats["boxesCollected"] = s->boxesCollected;
        stats["coinsFromBoxes"] = s->coinsFromBoxes;
        stats["diaFromBoxes"] = s->diaFromBoxes;
    }
    return stats;
}

json Boss(const BossButtonControll& b) {
    // An explicit array, since a default json is null and would be dumped as null if the loop
    // added nothing.
    json canChallenge = json::array();
    for (bool c : b.canChallenge) canChallenge.push_back(c);
    return {{"inBattle", b._inBattle}, {"time", b._time},          {"bossState", b.bossState},
            {"bossLv", b.bossLv},      {"cardState", b.cardState}, {"canChallenge", canChallenge}};
}

const char* BoxTypeName(BoxController::BoxType t) {
    switch (t) {
        case BoxController::BoxType::Coin: return "Coin";
        case BoxController::BoxType::Dia: return "Dia";
        case BoxController::BoxType::Random: return "Random";
    }
    // Reached only by a value outside the three cases, which still has to give a valid string.
    return "?";
}

json Boxes(engine::Engine& e) {
    json boxes = json::array();
    e.ForEachActiveObject([&](engine::GameObject& o) {
        if (auto* b = o.GetComponent<BoxController>()) {
            const engine::Vec3 p = o.transform().position();
            boxes.push_back({{"type", BoxTypeName(b->_boxType)}, {"x", p.x}, {"y", p.y}});
        }
    });
    return boxes;
}

json Store(engine::Engine& e) {
    json store = json::object();
    for (const auto& entry : e.store().All()) {
        // Int entries become JSON numbers and other kinds strings, so a reader sees the stored
        // type.
        if (entry.kind == engine::SettingsStore::Kind::Int)
            store[entry.key] = entry.intValue;
        else
            store[entry.key] = entry.stringValue;
    }
    return store;
}

json Ui(engine::Engine& e) {
    json ui = json::object();
    e.ForEachObject([&](engine::GameObject& o) {
        auto* text = o.GetComponent<engine::Text>();
        auto* button = o.GetComponent<engine::Button>();
        // The name becomes the key, so nameless objects cannot be listed, and of several objects
        // with one name the last visited replaces the others. Inactive ones are listed too, told
        // apart by the active flag.
        if ((!text && !button) || o.name().empty()) return;
        json entry = {{"active", o.activeInHierarchy()}};
        if (text) entry["text"] = text->text;
        if (button) entry["interactable"] = button->interactable();
        ui[o.name()] = std::move(entry);
    });
    return ui;
}

}  // namespace

std::string StateDump::Json(engine::Engine& e) {
    json out = {{"frame", e.time().frameCount}, {"time", e.time().time}};
    engine::Scene* scene = e.activeScene();
    out["scene"] = scene ? scene->buildIndex() : -1;
    // Look the managers up without Instance(): a dump on the splash must not log errors.
    if (auto* g = e.FindObjectOfType<GameManager>()) out["game"] = Game(*g);
    if (auto* t = e.FindObjectOfType<TankControll>()) out["tank"] = Tank(*t);
    if (auto* target = e.FindWithTag("Target"))
        if (auto* tc = target->GetComponent<TargetContorller>()) out["target"] = Target(*tc);
    if (auto* b = e.FindObjectOfType<BossButtonControll>()) out["boss"] = Boss(*b);
    out["boxes"] = Boxes(e);
    out["stats"] = Stats(e);
    out["store"] = Store(e);
    out["ui"] = Ui(e);
    // An indent of -1 keeps the text on one line and false leaves non-ASCII text as UTF-8. With
    // replace, invalid bytes become U+FFFD, where the default handler would throw.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}
