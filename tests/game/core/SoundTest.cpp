// Music and effects: the saved switches, button labels by language, the dropped track
// change, PlaySound and MuteChecker.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SfxPlayer.h"
#include "game/core/SoundPlayer.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// The game scene's own players: music on the SoundPlayer (track 0 loaded), labels in the
// settings popup, the SfxPlayer, and the targets' sounds with their MuteCheckers (the
// ordinary target is active from the start, the boss target wakes later).
class SoundTest : public testing::Test {
protected:
    void Load(const char* language = "en") {
        world.system().SetLanguage(language);
        world.Load();
        world.Frames(1);
        world.audio().ClearLog();
        player = SoundPlayer::Instance();
        ASSERT_NE(player, nullptr);
        musicSource = player->GetComponent<engine::AudioSource>();
        sfxPlayer = SfxPlayer::Instance();
        ASSERT_NE(sfxPlayer, nullptr);
        target = TargetSound("Target");
        effect = world.engine().FindIncludingInactive("BossTarget");
        effectSource = TargetSound("BossTarget");
        ASSERT_TRUE(musicSource && target && effect && effectSource);
        ASSERT_FALSE(effect->activeSelf());
    }
    engine::AudioSource* TargetSound(const std::string& name) {
        engine::GameObject* o = world.engine().FindIncludingInactive(name);
        return o ? o->GetComponent<engine::AudioSource>() : nullptr;
    }
    static std::string Track(SoundPlayer::Track track) { return SoundPlayer::kTracks[size_t(track)]; }
    static std::string Effect(SfxPlayer::Effect effect) { return SfxPlayer::kClips[size_t(effect)]; }
    std::string Playing() {
        auto clips = world.audio().PlayingClips();
        return clips.empty() ? "" : clips.back();
    }
    GameTestScene world;
    engine::AudioSource* musicSource = nullptr;
    SoundPlayer* player = nullptr;
    SfxPlayer* sfxPlayer = nullptr;
    engine::AudioSource* target = nullptr;  // active from the start
    engine::GameObject* effect = nullptr;   // the boss target, inactive until a test wakes it
    engine::AudioSource* effectSource = nullptr;
};

TEST_F(SoundTest, AFirstRunPlaysMusicWithEffectsOnAndBothButtonsOfferOff) {
    Load();
    EXPECT_FALSE(player->_isBgmMute);
    EXPECT_FALSE(player->_isSoundMute);
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_TRUE(musicSource->loop);
    EXPECT_EQ(Playing(), Track(SoundPlayer::kNormalPlay));
    EXPECT_EQ(player->_btnMessage1->text, "Off");
    EXPECT_EQ(player->_btnMessage2->text, "Off");
}

TEST_F(SoundTest, ButtonLabelsNameTheActionInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* off;
        const char* on;
    };
    // French stands for a language without labels of its own and gets the English ones. The store
    // outlives each pass, so the second pair of toggles is needed to leave both switches on for
    // the next language.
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
    // The stored value is the reverse of the mute flag: 0 means off, while _isBgmMute is true.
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
    EXPECT_EQ(Playing(), Track(SoundPlayer::kBossBattle));
    player->BGMCotroll();                           // music off during the battle
    player->MusicChange(SoundPlayer::kNormalPlay);  // the battle ends: dropped
    EXPECT_TRUE(world.audio().PlayingClips().empty());
    player->BGMCotroll();
    EXPECT_EQ(Playing(), Track(SoundPlayer::kBossBattle));
    EXPECT_EQ(world.store().GetInt("bgm"), 1);
}

TEST_F(SoundTest, EffectsOffSilencesPlaySoundAndMutesSoundsActivatedLater) {
    Load();
    sfxPlayer->PlaySound(SfxPlayer::kReloadDone);
    EXPECT_EQ(world.audio().playLog(), (std::vector<std::string>{Effect(SfxPlayer::kReloadDone)}));
    effect->SetActive(true);
    EXPECT_FALSE(effectSource->mute());
    effect->SetActive(false);

    player->SoundCotroll();
    sfxPlayer->PlaySound(SfxPlayer::kBoxCollected);
    EXPECT_EQ(world.audio().playLog(), (std::vector<std::string>{Effect(SfxPlayer::kReloadDone)}));
    effect->SetActive(true);
    EXPECT_TRUE(effectSource->mute());
}

TEST_F(SoundTest, ASoundThatWakesWithTheSceneSeesTheSavedSwitch) {
    Load();
    player->SoundCotroll();
    EXPECT_FALSE(target->mute());
    Load();  // a restart with effects off; the target is active from the start
    EXPECT_TRUE(target->mute());
}

}  // namespace
