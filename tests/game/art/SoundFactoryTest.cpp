/*
 * Checks the clips that SoundFactory registers, reading them back by name through Resources. Each
 * test builds into its own Resources, because a clip keeps its samples once they are made and the
 * last test needs untouched ones. Samples() makes the sound on demand, while the plain samples
 * field shows only what exists so far.
 */
#include "game/art/SoundFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(SoundFactory, EveryClipIsPresentAudibleAndUnclipped) {
    engine::Resources res;
    SoundFactory::Build(res);
    const std::vector<std::string> required{
        "music_normal", "music_boss",  "shot0",         "shot1",          "shot2",      "shot3",      "shot4",
        "reload_tap",   "reload_done", "box_collect",   "boss_lost",      "explosion0", "explosion1", "explosion2",
        "heli_arrive",  "heli_gun",    "rocket_launch", "target_respawn", "button",     "shot_0",     "explosion_2"};
    const std::vector<std::string> names = SoundFactory::Names();
    // The list is a minimum: Names() may hold more, and the loop below checks those too.
    for (const std::string& n : required) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        const engine::AudioClipPtr clip = res.Clip(n);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, n);
        EXPECT_EQ(clip->sampleRate, SoundFactory::kSampleRate);
        ASSERT_FALSE(clip->Samples().empty());
        int peak = 0, railed = 0;
        for (int16_t v : clip->Samples()) {
            peak = std::max(peak, std::abs(int(v)));
            // Both ends count as railed, so -32767 and -32768 fail while 32766 passes.
            if (v >= 32767 || v <= -32767) ++railed;
        }
        EXPECT_EQ(railed, 0);   // the guard scales a loud mix down instead of clipping it
        EXPECT_GT(peak, 2000);  // audible
    }
}

TEST(SoundFactory, MusicLoopsLastSixteenToTwentyFourSecondsAndShotsGrowHeavier) {
    engine::Resources res;
    SoundFactory::Build(res);
    for (const char* music : {"music_normal", "music_boss"}) {
        EXPECT_GE(res.Clip(music)->length(), 16.f) << music;
        EXPECT_LE(res.Clip(music)->length(), 24.f) << music;
    }
    // Heavier is measured as strictly longer, from shot1 against shot0 up to shot4 against shot3.
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(res.Clip("shot" + std::to_string(i))->length(), res.Clip("shot" + std::to_string(i - 1))->length());
    }
}

// Nothing is synthesised until a clip is first asked for; an alias sounds as its clip.
TEST(SoundFactory, ClipsAreMadeOnFirstUseAndAliasesShareTheirSound) {
    engine::Resources res;
    SoundFactory::Build(res);
    // Must run before the first Samples() call, which would fill a clip.
    for (const std::string& n : SoundFactory::Names()) EXPECT_TRUE(res.Clip(n)->samples.empty()) << n;
    EXPECT_EQ(res.Clip("shot_3")->Samples(), res.Clip("shot3")->Samples());
    // Making the shot sounds above must leave other clips empty.
    EXPECT_TRUE(res.Clip("music_boss")->samples.empty());
}
