/*
 * Assembles the game scene by running the builders one after another. They communicate through a
 * single GameSceneRefs: each stage reads pointers left by earlier stages and adds its own, so
 * moving a call can leave a later builder with a null pointer.
 */
#include "game/scenes/GameScene.h"

#include "engine/core/Scene.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameSceneBoss.h"
#include "game/scenes/GameSceneCards.h"
#include "game/scenes/GameSceneField.h"
#include "game/scenes/GameSceneHeli.h"
#include "game/scenes/GameSceneHud.h"
#include "game/scenes/GameSceneManagers.h"
#include "game/scenes/GameSceneMenus.h"
#include "game/scenes/GameSceneOverlays.h"
#include "game/scenes/GameScenePools.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/GameSceneShop.h"
#include "game/scenes/GameSceneUpgrades.h"
#include "game/scenes/GameSceneVideo.h"
#include "game/scenes/GameSceneWorld.h"
#include "game/scenes/MenuPopup.h"

void GameScene::Build(engine::Scene& scene, const GameAssets& assets) {
    // Lives only for this call. Builders may copy pointers out of it, but a listener must not keep
    // a reference to it.
    GameSceneRefs refs;
    refs.scene = &scene;
    refs.assets = &assets;

    GameSceneManagers::BuildTables(refs);
    GameSceneManagers::BuildGameManager(refs);
    GameSceneBoss::BuildController(refs);
    GameSceneManagers::BuildServices(refs);

    GameSceneWorld::BuildBackdrop(refs);
    GameSceneWorld::BuildTanks(refs);
    GameSceneWorld::BuildTargets(refs);
    GameSceneHeli::Build(refs);
    GameSceneWorld::BuildSpawner(refs);

    GameSceneHud::BuildLayers(refs);
    GameSceneHud::BuildTopBar(refs);
    GameSceneField::BuildBossBar(refs);
    GameSceneField::BuildMagazine(refs);
    GameSceneField::BuildSkills(refs);
    GameSceneHud::BuildBottomBar(refs);
    GameSceneField::BuildTutorials(refs);

    GameSceneShop::Build(refs);
    GameSceneUpgrades::Build(refs);
    GameSceneMenus::BuildAchievements(refs);
    GameSceneMenus::BuildSettings(refs);
    // The boss pop-up was created without a parent by BuildController; here it joins the other
    // pop-ups.
    refs.bossPopup->SetParent(refs.popups);
    if (refs.bossButton) MenuPopup::BindOpen(*refs.bossButton, *refs.bossPopup, refs.gm);
    GameSceneCards::BuildCardList(refs);
    GameSceneBoss::BuildResultPanels(refs);
    GameSceneCards::BuildRewardAndCard(refs);
    // Must follow BuildResultPanels, which creates the defeat panel filled here, and the stages
    // that supply the boss button, boss target and name bar.
    GameSceneBoss::BindBattle(refs);
    GameSceneOverlays::BuildRandomBoxOffer(refs);
    GameSceneOverlays::BuildBlind(refs);
    GameSceneOverlays::BuildTitle(refs);
    GameSceneOverlays::BuildSaveNotice(refs);
    GameSceneVideo::Build(refs);
    GameSceneOverlays::BuildBackKey(refs);

    GameScenePools::BuildCombat(refs);
    GameScenePools::BuildBoxes(refs);
}
