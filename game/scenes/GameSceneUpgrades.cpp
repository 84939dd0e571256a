#include "game/scenes/GameSceneUpgrades.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/combat/ObjDestroyer.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/progression/SkillCostChecker.h"
#include "game/progression/UpgradeLook.h"
#include "game/progression/UpgradePopUp.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/HoldRepeat.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr size_t kSlots = 6;
constexpr int32_t kDiamondReward = 1;  // reward number of the diamond video

// The level each shop slot buys, in slot order (the entry kinds follow the same order).
constexpr std::array<int32_t GameManager::*, kSlots> kSlotLevels = {
    &GameManager::_lvTank,  &GameManager::_lvCri,  &GameManager::_lvDummy,
    &GameManager::_lvRapid, &GameManager::_lvDual, &GameManager::_lvHeli,
};

// The look each slot's pop-up presents (slots without a pop-up ignore theirs).
constexpr std::array<UpgradePopUp::PopUpType, kSlots> kLooks = {
    UpgradePopUp::PopUpType::Tank, UpgradePopUp::PopUpType::Tank, UpgradePopUp::PopUpType::Dummy,
    UpgradePopUp::PopUpType::Tank, UpgradePopUp::PopUpType::Tank, UpgradePopUp::PopUpType::Heli,
};

// Description sizes per language; the Korean line is a little larger, as elsewhere.
constexpr int32_t kLineSizeKr = 20, kLineSizeJp = 18, kLineSizeEn = 18;

// The slots run from 168 to 728 on either page; the video entry takes the rest.
constexpr float kVideoEntryY = 738, kVideoEntryW = 504, kVideoEntryH = 54;
const UiBox kVideoButtonBox{{1, 0.5f}, {-8, 0}, {132, 44}, {1, 0.5f}};

constexpr engine::Vec2 kPopupSize{480, 600};
constexpr float kConfirmSeconds = 1.2f;

GameObject* Named(Scene& scene, const std::string& name) {
    for (const auto& object : scene.objects())
        if (object->name() == name) return object.get();
    engine::Log::Error("Upgrade panel: the scene has no object \"" + name + "\"");
    return nullptr;
}

template <class T>
T* At(const std::vector<T*>& items, size_t i) {
    return i < items.size() ? items[i] : nullptr;
}

SkillCostChecker& AttachEntry(GameObject& slotRoot, const GameManager& gm, size_t slot) {
    auto& entry = slotRoot.AddComponent<SkillCostChecker>();
    entry._skillType = static_cast<SkillCostChecker::SkillType>(slot);
    entry._cost = At(gm._shopItemPrice, slot);
    entry._discription = At(gm._shopItemSub, slot);
    entry._buttonText = At(gm._shopBtnText, slot);
    entry.sizeKr = kLineSizeKr;
    entry.sizeJp = kLineSizeJp;
    entry.sizeEn = kLineSizeEn;
    return entry;
}

// What a buy button does after its own bindings: the slot's labels follow the new level;
// a level that brings a new picture opens the line's pop-up, any other bought level is
// confirmed on the line itself: a "+1" rises over the line's picture while its level and
// price change.
struct SlotFollowUp {
    GameManager* gm = nullptr;
    int32_t GameManager::*level = nullptr;
    SkillCostChecker* entry = nullptr;
    GameObject* popup = nullptr;  // with its look: the lines that present a new picture
    UpgradePopUp::PopUpType look = UpgradePopUp::PopUpType::Tank;
    GameObject* confirm = nullptr;  // the "+1"; each showing plays its rise anew
};

void FollowPurchase(engine::Button& buy, const SlotFollowUp& follow) {
    std::vector<std::function<void()>> purchase = std::move(buy.onClick);
    buy.onClick.clear();
    buy.AddListener([purchase = std::move(purchase), follow] {
        const int32_t before = follow.gm->*follow.level;
        const int64_t lookBefore = follow.popup ? UpgradeLook::Now(follow.look) : 0;
        for (const auto& bound : purchase) bound();
        follow.entry->CheckCost();
        if (follow.gm->*follow.level <= before) return;
        if (follow.popup && UpgradeLook::Now(follow.look) != lookBefore) {
            follow.popup->SetActive(true);
            return;
        }
        follow.confirm->SetActive(false);  // a purchase during the rise starts it again
        follow.confirm->SetActive(true);
    });
}

// The "+1" of a purchase confirmed on its line: over the line's picture (no label of the
// line lies there), rising and fading, then put away.
GameObject& Confirmation(Scene& scene, const std::string& slotName, GameObject* slotRoot) {
    engine::Text& plus = UiKit::Label(scene, slotName + "Bought", slotRoot, {{0, 0}, {10, 40}, {112, 48}, {0, 0}}, "+1",
                                      36, ScenePalette::Gold());
    plus.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::PaidRise();
    auto& life = plus.gameObject().AddComponent<ObjDestroyer>();
    life._objType = ObjDestroyer::ObjType::None;
    life._time = kConfirmSeconds;
    plus.gameObject().SetActive(false);
    return plus.gameObject();
}

struct PopupLook {
    std::string name;
    Tri title;
    UpgradePopUp::PopUpType type;
    engine::Vec2 picture;  // the picture's box (the tank's takes its sprite's size on opening)
};

// A pop-up over the shop. Its close and OK buttons only hide it: the shop behind stays
// open, and so does GameManager's pop-up flag.
GameObject& BuildPopup(Scene& scene, GameObject* parent, const PopupLook& look) {
    const std::string& n = look.name;
    MenuPopup::Parts popup =
        MenuPopup::Build(scene, n + "Popup", n + "CloseButton", parent, kPopupSize, -40, look.title, nullptr);
    GameObject* panel = &popup.panel;
    engine::UIImage& back = UiKit::Image(scene, n + "PictureBack", panel, {{0.5f, 0}, {0, 72}, {300, 210}, {0.5f, 0}},
                                         SceneArt::Ui(scene, "panel"), ScenePalette::PanelInner());
    engine::UIImage& picture = UiKit::Image(scene, n + "Picture", &back.gameObject(),
                                            {{0.5f, 0.5f}, {0, 0}, look.picture}, nullptr, engine::Color::White());
    engine::Text& name = UiKit::Label(scene, n + "Name", panel, {{0.5f, 0}, {0, 298}, {440, 44}, {0.5f, 0}}, "", 30,
                                      ScenePalette::Gold());
    engine::Text& info = UiKit::Label(scene, n + "Info", panel, {{0.5f, 0}, {0, 350}, {440, 130}, {0.5f, 0}}, "", 24,
                                      ScenePalette::Text());
    engine::Button& ok =
        UiKit::ColourButton(scene, n + "OkButton", panel, {{0.5f, 1}, {0, -34}, {220, 76}, {0.5f, 1}}, "green");
    UiKit::LocalLabel(scene, n + "OkButtonText", &ok.gameObject(), {{0.5f, 0.5f}, {0, -2}, {200, 60}},
                      {"확인", "OK", "OK"}, 28, ScenePalette::Text());
    GameObject* root = &popup.root;
    ok.AddListener([root] { root->SetActive(false); });

    auto& show = popup.root.AddComponent<UpgradePopUp>();
    show._popUpType = look.type;
    show._tankImage = &picture;
    show._tankName = &name;
    show._tankInfo = &info;
    return popup.root;
}

// A video button's face: the video icon and "Watch" beside it.
void WatchCaption(Scene& scene, const std::string& name, engine::Button& button) {
    GameObject* b = &button.gameObject();
    UiKit::Image(scene, name + "Icon", b, {{0, 0.5f}, {8, -2}, {30, 30}, {0, 0.5f}}, SceneArt::Ui(scene, "icon_video"),
                 engine::Color::White());
    UiKit::LocalLabel(scene, name + "Text", b, {{0.5f, 0.5f}, {17, -2}, {90, 40}}, {"보기", "見る", "Watch"}, 20,
                      ScenePalette::Text());
}

// The diamond-video entry: a strip with the offer's caption and, at its right, either
// one service's video button or the "no video" notice. It starts as the notice; the
// entry asks AdsHelper to refresh the offer each time the shop opens.
void BuildVideoEntry(Scene& scene, GameObject* shopPanel) {
    UiKit::Widget strip = UiKit::Panel(scene, "ShopAdSlot", shopPanel,
                                       {{0.5f, 0}, {0, kVideoEntryY}, {kVideoEntryW, kVideoEntryH}, {0.5f, 0}},
                                       SceneArt::Ui(scene, "pill"), ScenePalette::Slot(), 3);
    strip.body.raycastTarget = false;
    GameObject* root = &strip.root;
    UiKit::Image(scene, "ShopAdIcon", root, {{0, 0.5f}, {30, 0}, {40, 40}}, SceneArt::Ui(scene, "icon_video"),
                 engine::Color::White());
    engine::Text& caption =
        UiKit::Label(scene, "ShopAdText", root, {{0, 0.5f}, {58, 0}, {300, 50}, {0, 0.5f}},
                     TankCommon::Pick("현재 준비된 광고가 없습니다.", "視聴できる広告がありません", "No prepared ADS."),
                     16, ScenePalette::TextSoft(), engine::TextAlign::Left);

    engine::Button& second = UiKit::ColourButton(scene, "ShopAdButton", root, kVideoButtonBox, "blue", 3);
    WatchCaption(scene, "ShopAdButton", second);
    second.AddListener([] {
        if (AdsHelper* ads = AdsHelper::Instance()) ads->ShowRewardedAd(kDiamondReward);
    });
    engine::Button& first = UiKit::ColourButton(scene, "ShopAdButton3", root, kVideoButtonBox, "blue", 3);
    WatchCaption(scene, "ShopAdButton3", first);
    first.AddListener([] {
        if (RewardAdManager* ads = RewardAdManager::Instance()) ads->ShowRewardBasedVideoAd(kDiamondReward);
    });
    engine::UIImage& notice = UiKit::Image(scene, "ShopAdMessage", root, kVideoButtonBox, SceneArt::Ui(scene, "pill"),
                                           ScenePalette::MenuDefault());
    UiKit::Image(scene, "ShopAdMessageIcon", &notice.gameObject(), {{0.5f, 0.5f}, {0, 0}, {34, 34}},
                 SceneArt::Ui(scene, "icon_clock"), engine::Color::White());

    // No video is ready before the services say so.
    second.gameObject().SetActive(false);
    second.SetInteractable(false);
    first.gameObject().SetActive(false);

    if (GameObject* helperObject = Named(scene, "AdsHelper"))
        if (auto* ads = helperObject->GetComponent<AdsHelper>()) {
            ads->_AdsButton = &second.gameObject();
            ads->_AdsButton2 = &second;
            ads->_AdsButton3 = &first.gameObject();
            ads->_AdsMessage = &notice.gameObject();
            ads->_AdsMessage2 = &caption;
        }
    strip.root.AddComponent<SkillCostChecker>()._skillType = SkillCostChecker::SkillType::AdButton;
}

}  // namespace

void GameSceneUpgrades::Build(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    const std::array<PopupLook, 3> looks = {{
        {"TankUpgrade", {"새 탱크!", "新しいタンク!", "New Tank!"}, UpgradePopUp::PopUpType::Tank, {217, 141}},
        {"InvaderUpgrade", {"새 침략자!", "新しい怪獣!", "New Invader!"}, UpgradePopUp::PopUpType::Dummy, {180, 180}},
        {"GunshipUpgrade",
         {"새 헬기!", "新しいガンシップ!", "New Gunship!"},
         UpgradePopUp::PopUpType::Heli,
         {240, 135}},
    }};
    // Slots 0 (tank), 2 (invader) and 5 (gunship) present their new level.
    std::array<GameObject*, kSlots> popups{};
    popups[0] = &BuildPopup(scene, refs.popups, looks[0]);
    popups[2] = &BuildPopup(scene, refs.popups, looks[1]);
    popups[5] = &BuildPopup(scene, refs.popups, looks[2]);

    for (size_t slot = 0; slot < kSlots; ++slot) {
        GameObject* root = Named(scene, "ShopSlot" + std::to_string(slot));
        engine::Button* buy = At(gm._shopItemButtons, slot);
        if (!root || !buy) continue;
        FollowPurchase(*buy, {&gm, kSlotLevels[slot], &AttachEntry(*root, gm, slot), popups[slot], kLooks[slot],
                              &Confirmation(scene, "ShopSlot" + std::to_string(slot), root)});
        // Holding the button buys again and again, each time through all of the above.
        buy->gameObject().AddComponent<HoldRepeat>().Bind(*buy);
    }
    if (GameObject* shopPanel = Named(scene, "ShopPopupPanel")) BuildVideoEntry(scene, shopPanel);
}
