/*
 * Creates the scene's objects that have no place on the field: the data tables, the GameManager,
 * the camera, the music and effect players and the ad services. What other builders need goes back
 * into GameSceneRefs as plain pointers. The scene and the assets must be in refs beforehand, and
 * BuildGameManager has to run before BuildServices, which writes into the manager.
 */
#include "game/scenes/GameSceneManagers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenSize.h"
#include "game/core/SfxPlayer.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TypeName.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"

namespace {

// The type's name serves both as the object's name and as the key of its text in the assets, so
// renaming a table class means renaming that key as well.
template <class Table>
void AddTable(GameSceneRefs& refs) {
    const std::string name = TypeName<Table>();
    auto& table = refs.scene->CreateObject(name).AddComponent<Table>();
    // A missing text is logged and the build goes on. The table component exists by then, but its
    // file stays unset.
    const auto it = refs.assets->tables.find(name);
    if (it == refs.assets->tables.end()) {
        engine::Log::Error("Game scene: no text for " + name);
        return;
    }
    table.file = it->second;
}

}  // namespace

// A new table type needs its own line here to exist in the scene.
void GameSceneManagers::BuildTables(GameSceneRefs& refs) {
    AddTable<AchievementTable>(refs);
    AddTable<AdLevelTable>(refs);
    AddTable<BossTable>(refs);
    AddTable<CardTable>(refs);
    AddTable<DummyTable>(refs);
    AddTable<HeliTable>(refs);
    AddTable<SkillTable>(refs);
    AddTable<TankTable>(refs);
}

void GameSceneManagers::BuildGameManager(GameSceneRefs& refs) {
    auto& gm = refs.scene->CreateObject("GameManager").AddComponent<GameManager>();
    gm._defult = ScenePalette::MenuDefault();
    gm._active = ScenePalette::MenuActive();
    gm._activeIcon = ScenePalette::MenuActiveIcon();
    gm._unActiveIcon = ScenePalette::MenuUnActiveIcon();
    gm._unActiveText = ScenePalette::MenuUnActiveText();
    gm._isShopPopUp = true;  // the title overlay covers the field until the first tap
    refs.gm = &gm;
}

void GameSceneManagers::BuildServices(GameSceneRefs& refs) {
    engine::Scene& scene = *refs.scene;

    engine::GameObject& camObj = scene.CreateObject("Main Camera");
    auto& cam = camObj.AddComponent<engine::Camera>();
    // Half the view's height: 10 units are visible from top to bottom, and 5.625 across on a 576
    // by 1024 screen.
    cam.orthographicSize = 5;
    cam.backgroundColor = ScenePalette::Sky();
    camObj.AddComponent<ScreenSize>();

    engine::GameObject& music = scene.CreateObject("SoundPlayer");
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.loop = true;
    musicSource.volume = 0.55f;
    auto& player = music.AddComponent<SoundPlayer>();
    player._audioClip =
        SceneArt::Clips(scene, std::vector<std::string>(SoundPlayer::kTracks.begin(), SoundPlayer::kTracks.end()));
    // With no tracks loaded the source gets a null clip, as reading element 0 of an empty list
    // would be undefined.
    musicSource.clip = player._audioClip.empty() ? nullptr : player._audioClip[0];
    refs.sound = &player;

    engine::GameObject& sfx = scene.CreateObject("SfxPlayer");
    sfx.AddComponent<engine::AudioSource>();
    auto& sfxPlayer = sfx.AddComponent<SfxPlayer>();
    sfxPlayer._audioClip =
        SceneArt::Clips(scene, std::vector<std::string>(SfxPlayer::kClips.begin(), SfxPlayer::kClips.end()));
    // Dereferences refs.gm, so a call before BuildGameManager would fail here.
    refs.gm->_sfxUI = &sfxPlayer;

    // Both ad components are set up from the same settings in the assets.
    scene.CreateObject("AdsHelper").AddComponent<AdsHelper>().SetUpNetwork(refs.assets->ads);
    scene.CreateObject("RewardAdManager").AddComponent<RewardAdManager>().SetUpNetwork(refs.assets->ads);
}
