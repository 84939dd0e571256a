// The game scene's upgrade pop-ups: names and descriptions of the current level in the
// three languages with their font sizes, the pictures taken as the game shows them when
// the pop-up opens, a missing row; and the shop's buy buttons that refresh their slot and
// open the pop-up of the level they bought.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/data/TankTable.h"
#include "game/progression/UpgradePopUp.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using Type = UpgradePopUp::PopUpType;

// Two rows per table make level 3 the first level without a row. Every name and description
// differs between rows and between language columns, so reading the wrong row or column fails a
// comparison. The tank's rof of 1.49 in row 2 also differs from its reloadspeed of 1.5, so
// swapping the two would show in the "Reload: 1.5s" line.
const std::string kTankTable =
    "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n"
    "1,탱크1,i,4,6,1.50,4.0,1,0,0,Tank One,タンク1\n"
    "2,탱크2,i,12,5,1.49,1.5,1,0,15,Tank Two,タンク2\n";
const std::string kDummyTable =
    "level,name,info,price,maxcnt_coin,maxcnt_dia,maxcnt_box,maxhp,name_en,name_jp,info_en,info_jp\n"
    "1,침략자1,설명1,0,9,1,1,31,Invader One,怪獣1,About one,説明1\n"
    "2,침략자2,설명2,4,9,1,1,36,Invader Two,怪獣2,About two,説明2\n";
const std::string kHeliTable =
    "level,name,info,reloadspd_a,reloadspd_b,reloadspd_c,power_a,power_b,power_c,bullet_a,rof_a,name_en,name_jp,"
    "info_en,info_jp\n"
    "1,헬기1,헬기설명1,3.0,0.0,0.0,4,0,0,10,0.25,Heli One,ヘリ1,Heli about one,ヘリ説明1\n"
    "2,헬기2,헬기설명2,2.9,0.0,0.0,10,0,0,12,0.24,Heli Two,ヘリ2,Heli about two,ヘリ説明2\n";

// Both sizes differ from each other and from the 30 and 27 a pop-up sets, so an untouched label
// can be told from a resized one.
constexpr int kNameSceneSize = 21, kInfoSceneSize = 17;

// Only the dimensions of the bitmap are filled in, which is what the native size check needs. Each
// call makes a new sprite, so comparing the pointers tells an old picture from a new one even when
// both have the same size.
engine::SpritePtr Picture(const std::string& name, int width, int height) {
    auto bitmap = std::make_shared<engine::Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->bitmap = bitmap;
    return sprite;
}

// Pointers into the scene, filled in by AddObjects; the objects belong to the scene, not to this
// struct.
struct PopupParts {
    engine::GameObject* root = nullptr;
    engine::UIImage* image = nullptr;
    engine::Text* name = nullptr;
    engine::Text* info = nullptr;
};

// The game scene as the app builds it, with the small tables: its three pop-ups in the
// order of PopUpType, and the pictures they take, the shop's tank picture, the invader's
// and the gunship's.
class UpgradePopUpTest : public testing::Test {
protected:
    UpgradePopUpTest() {
        world.options.tableTexts = {{"TankTable", kTankTable}, {"DummyTable", kDummyTable}, {"HeliTable", kHeliTable}};
    }

    template <class T>
    T* Part(const std::string& name) {
        engine::GameObject* o = world.engine().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << "the scene has no " << name;
        return o ? o->GetComponent<T>() : nullptr;
    }

    void FindParts() {
        const char* const names[] = {"TankUpgrade", "InvaderUpgrade", "GunshipUpgrade"};
        for (size_t i = 0; i < popups.size(); ++i) {
            PopupParts& p = popups[i];
            const std::string n = names[i];
            p.root = world.engine().FindIncludingInactive(n + "Popup");
            ASSERT_NE(p.root, nullptr) << n;
            ASSERT_NE(p.root->GetComponent<UpgradePopUp>(), nullptr) << n;
            ASSERT_EQ(p.root->GetComponent<UpgradePopUp>()->_popUpType, static_cast<Type>(i)) << n;
            p.image = Part<engine::UIImage>(n + "Picture");
            p.name = Part<engine::Text>(n + "Name");
            p.info = Part<engine::Text>(n + "Info");
            ASSERT_TRUE(p.image && p.name && p.info) << n;
        }
        shopTank = Part<engine::UIImage>("ShopSlot0Picture");
        target = Part<engine::SpriteRenderer>("Target");
        heli = Part<engine::SpriteRenderer>("Heli");
        ASSERT_TRUE(shopTank && target && heli);
    }

    void Load(const std::string& language) {
        world.system().SetLanguage(language);
        world.Load();
        GameManager& gm = world.gm();
        gm._lvTank = gm._lvDummy = gm._lvHeli = 2;
        FindParts();
    }

    // Opens the pop-up (again) with the scene's font sizes on its labels.
    const PopupParts& Open(Type type) {
        PopupParts& p = popups[static_cast<size_t>(type)];
        // Hiding first makes the activation below a real change even if the pop-up was already
        // open, and that activation is what fills the labels. The sizes are put back because an
        // earlier opening may have left 30 and 27 on them; the texts are deliberately not reset,
        // as the missing row test relies on them surviving.
        p.root->SetActive(false);
        p.name->fontSize = kNameSceneSize;
        p.info->fontSize = kInfoSceneSize;
        p.root->SetActive(true);
        return p;
    }

    GameTestScene world;
    std::array<PopupParts, 3> popups;
    engine::UIImage* shopTank = nullptr;
    engine::SpriteRenderer* target = nullptr;
    engine::SpriteRenderer* heli = nullptr;
};

TEST_F(UpgradePopUpTest, TheNamesAndDescriptionsOfTheLevelInTheThreeLanguages) {
    struct Case {
        const char* language;
        Type type;
        const char* name;
        const char* info;
    };
    // The tank's description is composed from the power, bullet and reloadspeed columns, while the
    // other two come from the info columns. The French case shows that a language without its own
    // texts gets the English ones.
    const Case cases[] = {
        {"ko", Type::Tank, "탱크2", "공격력: 12\n포탄수: 5\n재장전: 1.5초"},
        {"ja", Type::Tank, "タンク2", "パワー: 12\n装弾数: 5\nリロード: 1.5秒"},
        {"en", Type::Tank, "Tank Two", "Attack: 12\nShells: 5\nReload: 1.5s"},
        {"fr", Type::Tank, "Tank Two", "Attack: 12\nShells: 5\nReload: 1.5s"},
        {"ko", Type::Dummy, "침략자2", "설명2"},
        {"ja", Type::Dummy, "怪獣2", "説明2"},
        {"en", Type::Dummy, "Invader Two", "About two"},
        {"ko", Type::Heli, "헬기2", "헬기설명2"},
        {"ja", Type::Heli, "ヘリ2", "ヘリ説明2"},
        {"en", Type::Heli, "Heli Two", "Heli about two"},
    };
    // One load serves all cases, so the language has to be read at each opening and not just once
    // at the start.
    Load("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " type " + std::to_string(static_cast<int>(c.type)));
        world.system().SetLanguage(c.language);
        const PopupParts& p = Open(c.type);
        EXPECT_EQ(p.name->text, c.name);
        EXPECT_EQ(p.info->text, c.info);
        // Korean never touches the sizes; the other languages set 30 and 27.
        const bool korean = std::string(c.language) == "ko";
        EXPECT_EQ(p.name->fontSize, korean ? kNameSceneSize : 30);
        EXPECT_EQ(p.info->fontSize, korean ? kInfoSceneSize : 27);
    }
}

TEST_F(UpgradePopUpTest, EachOpeningReadsTheLevelAndThePicturesShownAtThatMoment) {
    Load("en");
    const PopupParts& tank = Open(Type::Tank);
    ASSERT_TRUE(shopTank->sprite && shopTank->sprite->bitmap);
    EXPECT_EQ(tank.image->sprite, shopTank->sprite);
    const engine::Vec2 native = tank.image->GetComponent<engine::RectTransform>()->size;
    EXPECT_EQ(native.x, shopTank->sprite->bitmap->width);
    EXPECT_EQ(native.y, shopTank->sprite->bitmap->height);
    ASSERT_NE(target->sprite, nullptr);
    EXPECT_EQ(Open(Type::Dummy).image->sprite, target->sprite);
    ASSERT_NE(heli->sprite, nullptr);
    EXPECT_EQ(Open(Type::Heli).image->sprite, heli->sprite);

    // The game shows other pictures meanwhile (sizes of their own, unlike the scene's).
    shopTank->sprite = Picture("bigger tank ui", 231, 149);
    target->sprite = Picture("next invader", 170, 170);
    heli->sprite = Picture("next heli", 176, 99);
    world.gm()._lvTank = 1;
    world.gm()._lvDummy = 1;
    EXPECT_EQ(Open(Type::Tank).image->sprite, shopTank->sprite);
    EXPECT_EQ(tank.image->GetComponent<engine::RectTransform>()->size.x, 231);
    EXPECT_EQ(tank.name->text, "Tank One");
    EXPECT_EQ(Open(Type::Dummy).image->sprite, target->sprite);
    EXPECT_EQ(popups[1].name->text, "Invader One");
    EXPECT_EQ(Open(Type::Heli).image->sprite, heli->sprite);
}

TEST_F(UpgradePopUpTest, AMissingRowIsLoggedAndLeavesTheTexts) {
    Load("en");
    // This opening at level 2 writes the texts that the next one, at level 3 with no such row,
    // must leave alone.
    Open(Type::Heli);
    world.gm()._lvHeli = 3;
    const PopupParts& p = Open(Type::Heli);
    EXPECT_EQ(p.name->text, "Heli Two");
    EXPECT_EQ(p.info->text, "Heli about two");
    EXPECT_TRUE(world.LoggedContaining("HeliTable row 3: no such row"));
}

// The game scene as the app builds it, first run, with the title tapped away.
class UpgradeSceneTest : public testing::Test {
protected:
    // The order matters: the title is tapped away before the shop is opened. The small tables
    // above are not installed here, so the names and prices expected below are those of the game's
    // own tables.
    void SetUp() override {
        world.LoadRealGameScene();
        Press("TitleTapButton");
        Press("ShopButton");
    }

    // Finds active objects only, so a null result is how the tests see that a pop-up is closed.
    engine::GameObject* Active(const std::string& name) { return world.engine().Find(name); }
    // An inactive object records a failure and gives false instead of being dereferenced. The
    // object found must carry a Button.
    bool Press(const std::string& name) {
        engine::GameObject* o = Active(name);
        EXPECT_TRUE(o) << name << " is not active";
        return o && o->GetComponent<engine::Button>()->Press();
    }
    // Reads labels on hidden objects too. A name that does not exist gives a text such as "(no
    // ShopSlot0Sub)", so the comparison fails and names the label.
    std::string Text(const std::string& name) {
        engine::GameObject* o = world.engine().FindIncludingInactive(name);
        return o ? o->GetComponent<engine::Text>()->text : "(no " + name + ")";
    }

    void SetTankLevel(int32_t level) {
        world.gm()._lvTank = level;
        TankControll::Instance()->VolumeChange();  // the next level's price
    }
    // One frame with the finger down on (or lifted from) the button's middle.
    void Finger(const std::string& name, engine::TouchPhase phase) {
        const engine::ScreenRect r = Active(name)->GetComponent<engine::Button>()->screenRect();
        world.engine().input().SetFrameTouches({{0, phase, {r.x + r.w / 2, r.y + r.h / 2}}});
        world.Frames(1);
        world.engine().input().SetFrameTouches({});
    }

    GameTestScene world;  // for its engine, store and log capture
};

TEST_F(UpgradeSceneTest, ABuyButtonRefreshesItsSlotAndOpensThePopUpOnlyForANewPicture) {
    GameManager& gm = world.gm();
    EXPECT_EQ(Text("ShopSlot0Sub"), "'Tank' upgrade(Lv.1 -> Lv.2)");
    EXPECT_EQ(Text("ShopSlot0Price"), TankTable::Instance()->Find_level("2")->price.text());

    // Too few coins: nothing is bought and nothing opens, even through an enabled button.
    Active("ShopSlot0Button")->GetComponent<engine::Button>()->SetInteractable(true);
    ASSERT_TRUE(Press("ShopSlot0Button"));
    EXPECT_EQ(gm._lvTank, 1);
    EXPECT_FALSE(Active("TankUpgradePopup"));

    // Level 2 keeps the tank's body: the line confirms the purchase itself.
    gm.ChangeResourceVolue(GameManager::ResourceType::Coin, 100000000);
    ASSERT_TRUE(Press("ShopSlot0Button"));
    EXPECT_EQ(gm._lvTank, 2);
    EXPECT_EQ(Text("ShopSlot0Sub"), "'Tank' upgrade(Lv.2 -> Lv.3)");
    EXPECT_FALSE(Active("TankUpgradePopup"));
    EXPECT_TRUE(Active("ShopSlot0Bought")) << "the \"+1\" of the line";

    // Level 16 is the first of a new body (15 a rank star only).
    SetTankLevel(14);
    ASSERT_TRUE(Press("ShopSlot0Button"));
    EXPECT_FALSE(Active("TankUpgradePopup")) << "level 15 only adds a star";
    ASSERT_TRUE(Press("ShopSlot0Button"));
    ASSERT_TRUE(Active("TankUpgradePopup"));
    EXPECT_EQ(Text("TankUpgradeName"), TankTable::Instance()->Find_level("16")->name_en.text());
    ASSERT_TRUE(Press("TankUpgradeOkButton"));
    EXPECT_FALSE(Active("TankUpgradePopup"));
    EXPECT_TRUE(gm._isShopPopUp) << "the shop is still open";

    ASSERT_TRUE(Press("ShopSlot1Button"));  // critical hit has no pop-up
    EXPECT_EQ(Text("ShopSlot1Sub"), "'Critical Hit' upgrade(2% -> 3%)");

    // The first sixteen invaders are sixteen bodies; later ones go in variants of four.
    ASSERT_TRUE(Press("ShopSlot2Button"));
    EXPECT_TRUE(Active("InvaderUpgradePopup"));
    EXPECT_EQ(Text("InvaderUpgradeName"), "Sprocket Bug");
    ASSERT_TRUE(Press("InvaderUpgradeCloseButton"));
    gm._lvDummy = 17;
    ASSERT_TRUE(Press("ShopSlot2Button"));
    EXPECT_EQ(gm._lvDummy, 18);
    EXPECT_FALSE(Active("InvaderUpgradePopup"));

    // The gunship's first level is a new gunship.
    ASSERT_TRUE(Press("ShopPage2Button"));
    EXPECT_EQ(Text("ShopSlot5Sub"), "Learn 'Gunship'");
    ASSERT_TRUE(Press("ShopSlot5Button"));
    EXPECT_EQ(Text("ShopSlot5Sub"), "'Gunship' upgrade(20s -> 25s)");
    EXPECT_TRUE(Active("GunshipUpgradePopup"));
    EXPECT_EQ(Text("GunshipUpgradeName"), "Dragonfly Mk.1");
    ASSERT_TRUE(Press("GunshipUpgradeOkButton"));
    ASSERT_TRUE(Press("ShopSlot5Button"));
    EXPECT_FALSE(Active("GunshipUpgradePopup")) << "level 2 flies the same gunship";
}

// A finger kept on a buy button: repeats from 0.4 s on, faster and faster, each an
// ordinary purchase; the finger, the coins and a pop-up that covers the button stop it,
// and the release after a repeating hold buys nothing more.
TEST_F(UpgradeSceneTest, HoldingABuyButtonRepeatsThePurchase) {
    GameManager& gm = world.gm();
    gm.ChangeResourceVolue(GameManager::ResourceType::Coin, 100000000);
    world.RunSeconds(0.3);  // the shop has dropped into place
    Finger("ShopSlot0Button", engine::TouchPhase::Began);
    world.RunSeconds(0.3);
    EXPECT_EQ(gm._lvTank, 1) << "no repeat before 0.4 s";
    world.RunSeconds(0.6);  // repeats at 0.4, 0.65 and 0.85 s
    EXPECT_EQ(gm._lvTank, 4);
    Finger("ShopSlot0Button", engine::TouchPhase::Ended);
    world.RunSeconds(0.5);
    EXPECT_EQ(gm._lvTank, 4) << "the release bought one more";

    // A quick tap is one purchase, as ever.
    Finger("ShopSlot0Button", engine::TouchPhase::Began);
    Finger("ShopSlot0Button", engine::TouchPhase::Ended);
    EXPECT_EQ(gm._lvTank, 5);

    // The pop-up of level 16 covers the button: the hold stops there.
    SetTankLevel(12);
    Finger("ShopSlot0Button", engine::TouchPhase::Began);
    world.RunSeconds(3);
    EXPECT_EQ(gm._lvTank, 16);
    EXPECT_TRUE(Active("TankUpgradePopup"));
    Finger("ShopSlot0Button", engine::TouchPhase::Ended);
    ASSERT_TRUE(Press("TankUpgradeOkButton"));

    // Coins for two levels: two purchases, then the button greys and the hold ends (the
    // field goes on paying a few coins for hits meanwhile).
    const auto price = [](int level) {
        return std::stoll(TankTable::Instance()->Find_level(std::to_string(level))->price.text());
    };
    gm.DecreaseResourceVolue(GameManager::ResourceType::Coin, gm._coin - price(17) - price(18));
    Finger("ShopSlot0Button", engine::TouchPhase::Began);
    world.RunSeconds(3);
    Finger("ShopSlot0Button", engine::TouchPhase::Ended);
    EXPECT_EQ(gm._lvTank, 18);
    EXPECT_LT(gm._coin, price(19));
}

TEST_F(UpgradeSceneTest, TheVideoEntryShowsNoVideoReady) {
    // SetUp has already opened the shop, so nothing more is pressed: the message stands in place
    // of both video buttons.
    EXPECT_TRUE(Active("ShopAdMessage"));
    EXPECT_FALSE(Active("ShopAdButton"));
    EXPECT_FALSE(Active("ShopAdButton3"));
    EXPECT_EQ(Text("ShopAdText"), "     No prepared ADS.");  // the offer refresh at start
}

}  // namespace
