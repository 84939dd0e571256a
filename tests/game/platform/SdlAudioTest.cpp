// SdlAudio on SDL's dummy sound driver: voices, the music channel and what happens
// when every channel is busy. The clips are long, so nothing ends by itself here.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "platform/sdl/SdlAudio.h"

using platform::SdlAudio;

namespace {

// Fills the clip with a ramp that repeats every 100 samples, from -15000 up to 99 * 300 - 15000 =
// 14700, which fits int16_t. The defaults give 22050 * 30 = 661500 samples.
engine::AudioClipPtr Tone(const std::string& name, int rate = 22050, float seconds = 30) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->sampleRate = rate;
    c->samples.resize(size_t(rate * seconds));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t((i % 100) * 300 - 15000);
    return c;
}

class SdlAudioDummy : public ::testing::Test {
protected:
    // Must come before a test constructs its SdlAudio, because SDL picks its driver from the
    // environment when it starts.
    void SetUp() override { sdltest::UseDummyDrivers(); }
};

TEST_F(SdlAudioDummy, PlayStopAndMute) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const int a = audio.Play(Tone("a", 44100), false, 1, false);
    const int b = audio.Play(Tone("b", 8000), false, 0.3f, true);  // any rate converts
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.SetMuted(b, false);
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Stop(a);  // twice is harmless
    EXPECT_FALSE(audio.IsPlaying(12345));
    EXPECT_EQ(audio.Play(nullptr, false, 1, false), -1);
}

TEST_F(SdlAudioDummy, EffectsFloodCutsTheOldestEffectButNeverTheMusic) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const auto clip = Tone("shot");
    // Played before the rotor on purpose: the first looping clip gets the music channel, which the
    // flood may not touch.
    const int music = audio.Play(Tone("bgm"), true, 1, false);
    const int loopFx = audio.Play(Tone("rotor"), true, 1, false);  // a second loop takes an effect channel
    std::vector<int> shots;
    for (int i = 0; i < 2 * SdlAudio::kChannels; ++i) shots.push_back(audio.Play(clip, false, 1, false));
    for (int v : shots) EXPECT_GT(v, 0);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(loopFx));
    // 30 effect channels, one held by the looping effect: the last 30 shots play.
    const int effectChannels = SdlAudio::kChannels - 2;
    // kChannels - 2 leaves out the music channel and the one the rotor holds. With 32 channels
    // there are 64 shots and 64 - 30 = 34, so shots 0 to 33 are cut and 34 to 63 play. A cut
    // shot's id must not report the newer shot that took its channel.
    for (size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(audio.IsPlaying(shots[i]), i >= shots.size() - effectChannels) << "shot " << i;
}

TEST_F(SdlAudioDummy, SilentDeviceNeverPlays) {
    SdlAudio audio(false);
    EXPECT_FALSE(audio.isOpen());
    const int v = audio.Play(Tone("a"), true, 1, false);
    // The failed id goes straight into the calls below, so callers may keep -1 and use it without
    // a check.
    EXPECT_EQ(v, -1);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.Stop(v);
    audio.SetMuted(v, true);
}

TEST_F(SdlAudioDummy, ClipWithoutSamplesIsRefusedOnce) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    auto empty = std::make_shared<engine::AudioClip>();
    empty->name = "empty";
    std::vector<std::string> lines;
    engine::Log::Capture(&lines);
    EXPECT_EQ(audio.Play(empty, false, 1, false), -1);
    EXPECT_EQ(audio.Play(empty, false, 1, false), -1);
    // Capture ends before the ASSERT below, which returns at once on failure and would leave the
    // log writing to a local vector.
    engine::Log::Capture(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"empty\""), std::string::npos);
}

}  // namespace
