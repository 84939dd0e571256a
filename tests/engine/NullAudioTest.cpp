/*
 * Checks the audio device that makes no sound but keeps account of its voices. Play takes a clip,
 * a loop flag, a volume and a mute flag and returns a voice id, which the other calls use; Advance
 * moves time on and is what ends a one-shot. The tests set this state of playing voices against
 * the play log, which only records starts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/null/NullAudio.h"

using platform::NullAudio;

namespace {

// At 1000 samples a second the sample count is the length in milliseconds: 0.5 s gives 500
// samples, and 0 s gives an empty clip.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.resize(size_t(seconds * 1000));
    return c;
}

// A clip made on first use is made for a one-shot (its length ends the voice), never for a
// loop: a headless run does not synthesise the songs.
TEST(NullAudio, OnlyAOneShotMakesAClipMadeOnFirstUse) {
    int made = 0;
    auto deferred = [&made](const std::string& name) {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->sampleRate = 1000;
        // Returns 500 samples, which is 0.5 s at this rate, so the Advance(0.5f) below ends the
        // one-shot exactly.
        c->make = [&made] {
            ++made;
            return std::vector<int16_t>(500);
        };
        return engine::AudioClipPtr(c);
    };
    NullAudio audio;
    const int song = audio.Play(deferred("song"), true, 1, false);
    EXPECT_EQ(made, 0);
    const int shot = audio.Play(deferred("shot"), false, 1, false);
    EXPECT_EQ(made, 1);
    audio.Advance(0.5f);
    EXPECT_TRUE(audio.IsPlaying(song));
    EXPECT_FALSE(audio.IsPlaying(shot));
}

TEST(NullAudio, VoiceEndsWhenItsClipHasPlayedAndLoopsDoNot) {
    NullAudio audio;
    const int shot = audio.Play(Clip("shot", 0.5f), false, 1, false);
    const int music = audio.Play(Clip("bgm", 0.5f), true, 0.8f, false);
    EXPECT_NE(shot, music);
    EXPECT_EQ(audio.PlayingClips(), (std::vector<std::string>{"shot", "bgm"}));
    audio.Advance(0.3f);
    EXPECT_TRUE(audio.IsPlaying(shot));
    audio.Advance(0.2f);  // exactly the clip's length
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_EQ(audio.FindVoice(shot), nullptr);
    // Two hundred times the loop's length: only Stop ends a looping voice.
    audio.Advance(100);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.PlayingClips().empty());
}

TEST(NullAudio, MuteIsRecordedAndMutedVoicesStillPlay) {
    NullAudio audio;
    const int v = audio.Play(Clip("boom", 1), false, 0.5f, true);
    ASSERT_NE(audio.FindVoice(v), nullptr);
    EXPECT_TRUE(audio.FindVoice(v)->muted);
    EXPECT_FLOAT_EQ(audio.FindVoice(v)->volume, 0.5f);
    audio.SetMuted(v, false);
    EXPECT_FALSE(audio.FindVoice(v)->muted);
    EXPECT_TRUE(audio.IsPlaying(v));
    // Calls on voices that ended or never were are harmless.
    audio.Stop(v);
    audio.Stop(v);
    audio.SetMuted(v, true);
    audio.SetMuted(12345, true);
    // Play returns -1 when it starts nothing, so asking about that id must give false.
    EXPECT_FALSE(audio.IsPlaying(-1));
}

TEST(NullAudio, LogKeepsEveryStartInOrderAndANullClipStartsNothing) {
    NullAudio audio;
    const auto click = Clip("click", 0.1f);
    audio.Play(click, false, 1, false);
    audio.Play(Clip("bgm", 2), true, 1, true);
    audio.Play(click, false, 1, false);
    EXPECT_EQ(audio.Play(nullptr, false, 1, false), -1);
    EXPECT_EQ(audio.playLog(), (std::vector<std::string>{"click", "bgm", "click"}));
    audio.ClearLog();
    EXPECT_TRUE(audio.playLog().empty());
    // No time has passed, so both clicks still play, as two separate voices of one shared clip.
    EXPECT_EQ(audio.PlayingClips().size(), 3u);  // clearing the log stops nothing
}

TEST(NullAudio, EmptyClipEndsAtTheNextAdvance) {
    NullAudio audio;
    const int v = audio.Play(Clip("silence", 0), false, 1, false);
    // The length is checked in Advance, not in Play, so even a clip without samples has a voice
    // until time moves.
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Advance(1.f / 60);
    EXPECT_FALSE(audio.IsPlaying(v));
}

}  // namespace
