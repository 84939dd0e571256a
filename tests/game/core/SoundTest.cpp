// Music and effects: the saved switches, button labels by language, the dropped track
// change, PlaySound and MuteChecker.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/MuteChecker.h"
#include "game/core/SfxPlayer.h"
#include "game/core/SoundPlayer.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

engine::AudioClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(44100, 0);  // one second
    return clip;
}

// The game scene with a SoundPlayer (its source holding track 0), an SfxPlayer and an
// inactive object carrying its own sound and a MuteChecker.
class SoundTest : public testing::Test {
protected:
    void Load(const char* language = "en", bool effectActiveAtLoad = false) {
        world.options.world = GameTestScene::World::HandMade;  // not yet moved to the scene's objects
        world.system().SetLanguage(language);
        world.options.addObjects = [this, effectActiveAtLoad](engine::Scene& s) {
            engine::GameObject& music = s.CreateObject("SoundPlayer");
            musicSource = &music.AddComponent<engine::AudioSource>();
            musicSource->clip = Clip("normal");
            player = &music.AddComponent<SoundPlayer>();
            player->_audioClip = {musicSource->clip, Clip("boss")};
            player->_btnMessage1 = &s.CreateObject("BgmLabel").AddComponent<engine::Text>();
            player->_btnMessage2 = &s.CreateObject("SoundLabel").AddComponent<engine::Text>();
            engine::GameObject& sfx = s.CreateObject("SfxPlayer");
            sfx.AddComponent<engine::AudioSource>();
            sfxPlayer = &sfx.AddComponent<SfxPlayer>();
            sfxPlayer->_audioClip = {Clip("box"), Clip("lost"), Clip("reload")};
            effect = &s.CreateObject("Explosion");
            effect->SetActive(effectActiveAtLoad);
            effectSource = &effect->AddComponent<engine::AudioSource>();
            effect->AddComponent<MuteChecker>()._audio = effectSource;
        };
        world.Load();
        world.Frames(1);
        world.audio().ClearLog();
    }
    std::string Playing() {
        auto clips = world.audio().PlayingClips();
        return clips.empty() ? "" : clips.back();
    }
    GameTestScene world;
    engine::AudioSource* musicSource = nullptr;
    SoundPlayer* player = nullptr;
    SfxPlayer* sfxPlayer = nullptr;
    engine::GameObject* effect = nullptr;
    engine::AudioSource* effectSource = nullptr;
};

TEST_F(SoundTest, AFirstRunPlaysMusicWithEffectsOnAndBothButtonsOfferOff) {
    Load();
    EXPECT_FALSE(player->_isBgmMute);
    EXPECT_FALSE(player->_isSoundMute);
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_TRUE(musicSource->loop);
    EXPECT_EQ(Playing(), "normal");
    EXPECT_EQ(player->_btnMessage1->text, "Off");
    EXPECT_EQ(player->_btnMessage2->text, "Off");
}

TEST_F(SoundTest, ButtonLabelsNameTheActionInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* off;
        const char* on;
    };
    for (const Case& c : {Case{"ko", "끄기", "켜기"}, Case{"ja", "オフ", "オン"}, Case{"fr", "Off", "On"}}) {
        SCOPED_TRACE(c.language);
        Load(c.language);
        EXPECT_EQ(player->_btnMessage1->text, c.off);
        player->BGMCotroll();
        player->SoundCotroll();
        EXPECT_EQ(player->_btnMessage1->text, c.on);
        EXPECT_EQ(player->_btnMessage2->text, c.on);
        player->BGMCotroll();
        player->SoundCotroll();
        EXPECT_EQ(player->_btnMessage1->text, c.off);
        EXPECT_EQ(player->_btnMessage2->text, c.off);
    }
}

TEST_F(SoundTest, SwitchesAreSavedAndReadAtTheNextStart) {
    Load();
    player->BGMCotroll();
    EXPECT_TRUE(player->_isBgmMute);
    EXPECT_FALSE(musicSource->isPlaying());
    EXPECT_EQ(world.store().GetInt("bgm"), 0);
    player->SoundCotroll();
    EXPECT_EQ(world.store().GetInt("sound"), 0);

    Load();  // a restart
    EXPECT_TRUE(player->_isBgmMute);
    EXPECT_TRUE(player->_isSoundMute);
    EXPECT_FALSE(musicSource->isPlaying());
    EXPECT_EQ(player->_btnMessage1->text, "On");
    EXPECT_EQ(player->_btnMessage2->text, "On");
}

TEST_F(SoundTest, ATrackChangeWhileTheMusicIsOffIsDropped) {
    Load();
    player->MusicChange(SoundPlayer::kBossBattle);  // a boss battle starts
    EXPECT_EQ(Playing(), "boss");
    player->BGMCotroll();                           // music off during the battle
    player->MusicChange(SoundPlayer::kNormalPlay);  // the battle ends: dropped
    EXPECT_TRUE(world.audio().PlayingClips().empty());
    player->BGMCotroll();
    EXPECT_EQ(Playing(), "boss");
    EXPECT_EQ(world.store().GetInt("bgm"), 1);
}

TEST_F(SoundTest, EffectsOffSilencesPlaySoundAndMutesSoundsActivatedLater) {
    Load();
    sfxPlayer->PlaySound(SfxPlayer::kReloadDone);
    EXPECT_EQ(world.audio().playLog(), (std::vector<std::string>{"reload"}));
    effect->SetActive(true);
    EXPECT_FALSE(effectSource->mute());
    effect->SetActive(false);

    player->SoundCotroll();
    sfxPlayer->PlaySound(SfxPlayer::kBoxCollected);
    EXPECT_EQ(world.audio().playLog(), (std::vector<std::string>{"reload"}));
    effect->SetActive(true);
    EXPECT_TRUE(effectSource->mute());
}

TEST_F(SoundTest, ASoundThatWakesWithTheSceneSeesTheSavedSwitch) {
    Load();
    player->SoundCotroll();
    Load("en", true);  // a restart with effects off; the effect is active from the start
    EXPECT_TRUE(effectSource->mute());
}

}  // namespace
