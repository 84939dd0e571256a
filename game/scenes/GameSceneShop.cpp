#include "game/scenes/GameSceneShop.h"

#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/combat/ObjDestroyer.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/TargetContorller.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/core/ShopUIInit.h"
#include "game/progression/SkillButtonScript.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/MenuSlots.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr float kPanelW = 540, kPanelH = 800;
constexpr float kSlotW = 504, kSlotH = 176;
constexpr float kLearntNoticeSeconds = 4;

SkillButtonScript* SkillOfSlot(const GameSceneRefs& refs, int slot) {
    switch (slot) {
        case 3: return refs.rapidSkill;
        case 4: return refs.dualSkill;
        case 5: return refs.heliSkill;
        default: return nullptr;
    }
}

std::function<void()> Purchase(const GameSceneRefs& refs, int slot) {
    TankControll* tank = refs.tank;
    TargetContorller* target = refs.target;
    ThankChanger* dresser = refs.thankChanger;
    switch (slot) {
        case 0:
            // The tank's pictures follow its level: the panel redraws them after a purchase.
            return [tank, dresser] {
                tank->Upgreade("tank");
                if (dresser) dresser->ImageChanger();
            };
        case 1: return [tank] { tank->Upgreade("critical"); };
        case 2: return [target] { target->Upgreade(); };
        default: {
            // A skill's first level shows its button on the field.
            SkillButtonScript* skill = SkillOfSlot(refs, slot);
            GameManager* gm = refs.gm;
            return [skill, gm] {
                if (skill) skill->Upgreade();
                if (gm) gm->SkillCheck();
            };
        }
    }
}

// What the rapid-fire and fire-support buttons show when their first level is bought: a
// notice over the slot that points the player to the new button and goes after a few
// seconds. It lets touches through to the buy button.
GameObject& LearntNotice(Scene& scene, const std::string& slotName, GameObject* slotRoot, const Tri& skillName) {
    UiKit::Widget notice =
        UiKit::Panel(scene, slotName + "Learnt", slotRoot, {{0, 0.5f}, {8, 0}, {328, 150}, {0, 0.5f}},
                     SceneArt::Ui(scene, "panel"), ScenePalette::PanelHeader(), 4);
    notice.body.raycastTarget = false;
    UiKit::LocalLabel(
        scene, slotName + "LearntText", &notice.root, {{0.5f, 0.5f}, {0, 0}, {308, 136}},
        {skillName.kr + " 습득!\n왼쪽 버튼을 누르면 발동해요", skillName.jp + "を習得!\n左のボタンで発動できます",
         skillName.en + " learnt!\nStart it from the button\non the left"},
        22, ScenePalette::Gold());
    auto& life = notice.root.AddComponent<ObjDestroyer>();
    life._objType = ObjDestroyer::ObjType::None;
    life._time = kLearntNoticeSeconds;
    notice.root.SetActive(false);
    return notice.root;
}

void Slot(GameSceneRefs& refs, GameObject* page, int slot, float y) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    const std::string n = "ShopSlot" + std::to_string(slot);
    const MenuSlot& info = MenuSlots::All()[size_t(slot)];

    UiKit::Widget box = UiKit::Panel(scene, n, page, {{0.5f, 0}, {0, y}, {kSlotW, kSlotH}, {0.5f, 0}},
                                     SceneArt::Ui(scene, "button_blue"), ScenePalette::MenuActive(), 5);
    box.body.raycastTarget = false;
    GameObject* root = &box.root;
    UiKit::Image(scene, n + "PictureBack", root, {{0, 0.5f}, {66, 0}, {112, 112}}, SceneArt::Ui(scene, "panel"),
                 ScenePalette::PanelInner());
    const engine::SpritePtr look = MenuSlots::Picture(scene, slot);
    engine::UIImage& picture = UiKit::Image(
        scene, n + "Picture", root, UiKit::Fit({{0, 0.5f}, {66, 0}, {98, 98}}, look), look, engine::Color::White());
    // The tank's and the invader's lines show the current level's picture.
    if (slot == 0 && refs.thankChanger) refs.thankChanger->_upgrade = &picture;
    if (slot == 2 && refs.targetChanger) refs.targetChanger->_upgrade = &picture;
    // The description takes 18 px text ("「ガンシップ」強化完了" is 198 px wide): the picture
    // leaves it the room up to the buy button.
    UiKit::LocalLabel(scene, n + "Title", root, {{0, 0}, {132, 16}, {204, 36}, {0, 0}}, info.name, 26,
                      ScenePalette::Gold(), engine::TextAlign::Left);
    // The description and the price are written by the slot's SkillCostChecker whenever
    // the slot shows (GameSceneUpgrades attaches it).
    engine::Text& sub = UiKit::Label(scene, n + "Sub", root, {{0, 0}, {132, 56}, {204, 104}, {0, 0}}, "", 18,
                                     ScenePalette::Text(), engine::TextAlign::Left);

    engine::Button& buy =
        UiKit::ColourButton(scene, n + "Button", root, {{1, 0.5f}, {-14, 0}, {148, 128}, {1, 0.5f}}, "green", 5);
    buy.AddListener(Purchase(refs, slot));
    GameObject* b = &buy.gameObject();
    // The slot's SkillCostChecker writes the word each time the slot shows. A plain label:
    // a language set-up of its own would run at Start, after that first write, and put
    // back a word that does not fit the line's state.
    engine::Text& caption = UiKit::Label(scene, n + "ButtonText", b, {{0.5f, 0}, {0, 12}, {140, 40}, {0.5f, 0}}, "", 26,
                                         ScenePalette::Text());
    engine::UIImage& coin = UiKit::Image(scene, n + "CostIcon", b, {{0, 1}, {24, -34}, {34, 34}},
                                         SceneArt::Ui(scene, "icon_coin"), engine::Color::White());
    engine::Text& price = UiKit::Label(scene, n + "Price", b, {{0, 1}, {44, -34}, {100, 34}, {0, 0.5f}}, "", 22,
                                       ScenePalette::Coin(), engine::TextAlign::Left);

    // Rapid fire and fire support greet their first level; the gunship greets none.
    SkillButtonScript* skill = SkillOfSlot(refs, slot);
    if (skill && slot != 5) skill->_popUp = &LearntNotice(scene, n, root, info.name);

    gm._shopItemButtons.push_back(&buy);
    gm._shopCostimg.push_back(&coin);
    gm._shopBoxImg.push_back(&box.body);
    gm._shopBtnText.push_back(&caption);
    gm._shopItemSub.push_back(&sub);
    gm._shopItemPrice.push_back(&price);
}

// A page of three slots with its tab marker (the page is shown only while its tab is
// the chosen one, so the marker moves with it).
GameObject& Page(GameSceneRefs& refs, GameObject* panel, int index, float tabX) {
    Scene& scene = *refs.scene;
    GameObject& page = UiKit::Rect(scene, "ShopMenu" + std::to_string(index + 1), panel,
                                   {{0.5f, 0}, {0, 0}, {kPanelW, kPanelH}, {0.5f, 0}});
    UiKit::Image(scene, "ShopMenu" + std::to_string(index + 1) + "Marker", &page, {{0.5f, 0}, {tabX, 140}, {220, 8}},
                 nullptr, ScenePalette::Gold());
    for (int i = 0; i < 3; ++i) Slot(refs, &page, index * 3 + i, 168 + i * (kSlotH + 16));
    return page;
}

engine::Button& Tab(Scene& scene, const std::string& name, GameObject* panel, float x, const Tri& caption) {
    engine::Button& tab =
        UiKit::ColourButton(scene, name, panel, {{0.5f, 0}, {x, 76}, {220, 60}, {0.5f, 0}}, "purple", 4);
    UiKit::LocalLabel(scene, name + "Text", &tab.gameObject(), {{0.5f, 0.5f}, {0, -2}, {210, 56}}, caption, 24,
                      ScenePalette::Text());
    return tab;
}

}  // namespace

void GameSceneShop::Build(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    MenuPopup::Parts popup = MenuPopup::Build(scene, "ShopPopup", "ShopCloseButton", refs.popups, {kPanelW, kPanelH},
                                              -40, {"상점", "ショップ", "Shop"}, refs.gm);
    GameObject* panel = &popup.panel;
    engine::Button& tab1 = Tab(scene, "ShopPage1Button", panel, -116, {"강화", "強化", "Upgrades"});
    engine::Button& tab2 = Tab(scene, "ShopPage2Button", panel, 116, {"스킬", "スキル", "Skills"});
    GameObject& page1 = Page(refs, panel, 0, -116);
    GameObject& page2 = Page(refs, panel, 1, 116);
    auto& pages = popup.root.AddComponent<ShopUIInit>();
    pages.menu1 = &page1;
    pages.menu2 = &page2;
    GameObject* p1 = &page1;
    GameObject* p2 = &page2;
    tab1.AddListener([p1, p2] {
        p1->SetActive(true);
        p2->SetActive(false);
    });
    tab2.AddListener([p1, p2] {
        p1->SetActive(false);
        p2->SetActive(true);
    });
    page2.SetActive(false);

    if (refs.shopButton) MenuPopup::BindOpen(*refs.shopButton, popup.root, refs.gm);
}
