// The boss controller and its menu. BossButtonControll comes right after GameManager,
// with one ChallengeBtnControll per boss (16, in index order) so that the per-boss
// save keys exist from the first run on. The menu pop-up is built here, still hidden,
// as a root object; GameScene moves it into the pop-up layer once that exists, so it
// draws above the HUD.
//
// The reward and card panels are empty stand-ins here; their own builders fill them.
#pragma once

struct GameSceneRefs;

class GameSceneBoss {
public:
    static constexpr int kBosses = 16;
    static void BuildController(GameSceneRefs& refs);
    // The result panels (reward, defeat, card view), hidden, in the pop-up layer.
    static void BuildResultPanels(GameSceneRefs& refs);
    // Once the targets, the bottom bar and the result panels exist: shows the boss button
    // of the bottom bar (the caution or the menu), binds each entry's challenge and
    // quick-challenge buttons, fills the defeat panel and sets up the fight's show
    // (BossBattleShow: its beginning, last seconds and endings).
    static void BindBattle(GameSceneRefs& refs);
};
