// The boss corner of the game scene as the app builds it (first run, title tapped
// away), with helpers to press buttons and read labels by their scene names.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/GameManager.h"
#include "tests/game/GameTestScene.h"

namespace bosstest {

class BossScene : public testing::Test {
protected:
    void SetUp() override {
        world.LoadRealGameScene();
        Press("TitleTapButton");
        boss = BossButtonControll::Instance();
        ASSERT_TRUE(boss);
    }
    // Tank level 121 and the first boss open, as an upgrade past 120 leaves them.
    void ReachFirstBoss() {
        world.gm()._lvTank = 121;
        boss->ChangeState(0);
    }
    engine::GameObject* Object(const std::string& name) { return world.engine().FindIncludingInactive(name); }
    bool Shown(const std::string& name) {
        engine::GameObject* o = Object(name);
        return o && o->activeInHierarchy();
    }
    bool Press(const std::string& name) {
        engine::GameObject* o = world.engine().Find(name);
        EXPECT_TRUE(o) << name << " is not active";
        return o && o->GetComponent<engine::Button>()->Press();
    }
    engine::Text& Label(const std::string& name) {
        engine::GameObject* o = Object(name);
        if (!o || !o->GetComponent<engine::Text>()) ADD_FAILURE() << "no label " << name;
        static engine::Text none;
        return o && o->GetComponent<engine::Text>() ? *o->GetComponent<engine::Text>() : none;
    }
    std::string Text(const std::string& name) { return Label(name).text; }

    gametest::GameTestScene world;
    BossButtonControll* boss = nullptr;
};

}  // namespace bosstest
