/*
 * Checks note names, oscillators, envelopes, sequences, loop wrapping and PCM conversion on the
 * samples themselves. Add and Sequence mix into a vector, which the tests then measure by length,
 * sign changes or loudness. A sample rate of 1000 makes one sample a millisecond, so times turn
 * directly into indices.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using engine::Synth;
using engine::Tone;

namespace {

// Counts sign changes between neighbours in [from, to), with zero taken as positive. A wave
// crosses twice a cycle, so 441 Hz for one second gives about 882.
int Crossings(const std::vector<float>& b, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (b[i - 1] < 0) != (b[i] < 0);
    return n;
}

// No attack, decay or release and full sustain, so the envelope does not disturb what is measured.
Tone Plain(Tone::Wave wave, float hz, float seconds) {
    Tone t;
    t.wave = wave;
    t.hz = hz;
    t.seconds = seconds;
    t.env = {0, 0, 1, 0};
    return t;
}

}  // namespace

TEST(Synth, NoteNamesMapToMidiNumbers) {
    // C-1 is 0 and an octave is 12, so A4 is 5 * 12 + 9 = 69. G9 reaches 127, the top of the
    // range; G#9 would be 128, hence -1.
    const std::pair<const char*, int> kCases[] = {
        {"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"C-1", 0}, {"G9", 127},
        {"H4", -1}, {"C", -1},  {"C#", -1},  {"C10", -1}, {"", -1},   {"G#9", -1},
    };
    for (const auto& [name, midi] : kCases) EXPECT_EQ(Synth::Midi(name), midi) << name;
    EXPECT_NEAR(Synth::MidiToHz(69), 440.f, 1e-3f);
    EXPECT_NEAR(Synth::MidiToHz(81), 880.f, 1e-2f);
}

TEST(Synth, OscillatorsSoundAtTheirPitchAndSweepsGlide) {
    Synth s(22050);
    std::vector<float> steady, sweep;
    s.Add(steady, Plain(Tone::Wave::Sine, 441, 1), 0);
    EXPECT_NEAR(Crossings(steady, 0, steady.size()), 882, 3);
    Tone glide = Plain(Tone::Wave::Square, 200, 1);
    glide.hzEnd = 800;
    s.Add(sweep, glide, 0);
    const size_t q = sweep.size() / 4;
    // If the glide is linear in hertz, the first quarter averages 275 Hz and the last 725, a ratio
    // of about 2.6.
    EXPECT_GT(Crossings(sweep, 3 * q, 4 * q), 2 * Crossings(sweep, 0, q));
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
    const engine::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_NEAR(env.Level(0.05f, 1), 0.5f, 1e-4f);  // half way up the attack
    EXPECT_NEAR(env.Level(0.1f, 1), 1.0f, 1e-4f);
    EXPECT_NEAR(env.Level(0.5f, 1), 0.5f, 1e-4f);   // sustained
    EXPECT_NEAR(env.Level(1.1f, 1), 0.25f, 1e-4f);  // half way through the release
    EXPECT_EQ(env.Level(1.3f, 1), 0.f);
    EXPECT_EQ(env.Level(-0.1f, 1), 0.f);
}

TEST(Synth, SequencePlaysNotesAndRestsForTheirSteps) {
    Synth s(1000);
    std::vector<float> mix;
    const float end = s.Sequence(mix, "C4:2 - 60", 0.1f, Plain(Tone::Wave::Square, 1, 0));
    // Two steps, a rest and one step make 4 * 0.1 s.
    EXPECT_NEAR(end, 0.4f, 1e-5f);
    const auto loud = [&](size_t a, size_t b) {
        return std::any_of(mix.begin() + long(a), mix.begin() + long(b), [](float v) { return std::fabs(v) > 0.1f; });
    };
    EXPECT_TRUE(loud(0, 200));     // C4 for two steps
    EXPECT_FALSE(loud(205, 300));  // the rest
    EXPECT_TRUE(loud(300, 400));   // MIDI 60
}

TEST(Synth, SequenceNamesTheTokenThatIsNotANote) {
    Synth s;
    std::vector<float> mix;
    try {
        s.Sequence(mix, "C4 E4 X9:2", 0.1f, Tone());
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("token 3 'X9:2'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(s.Sequence(mix, "C4:0", 0.1f, Tone()), std::invalid_argument);
}

TEST(Synth, WrappedTonesFoldIntoTheStartOfALoop) {
    Synth s(1000);
    std::vector<float> loop = s.Silence(0.1f);
    // The tone covers samples 50 to 149, so loop[10] holds its sample 60.
    s.Add(loop, Plain(Tone::Wave::Square, 50, 0.1f), 0.05f, true);
    EXPECT_EQ(loop.size(), 100u);
    EXPECT_NE(loop[10], 0.f);  // the tone's second half sounds at the start
}

TEST(Synth, PcmGuardScalesALoudMixDownInsteadOfClipping) {
    const std::vector<int16_t> quiet = Synth::ToPcm({0.5f, -0.25f});
    EXPECT_EQ(quiet[0], 16384);
    EXPECT_EQ(quiet[1], -8192);
    const std::vector<int16_t> loud = Synth::ToPcm({0.5f, -2.f, 1.f});
    // The peak of 2 lands at about 0.97 of 32767, and 0.5 shrinks by the same factor to 7946.
    EXPECT_EQ(loud[1], -31784);             // the peak lands just under full scale
    EXPECT_NEAR(loud[0], -loud[1] / 4, 1);  // proportions kept
    EXPECT_NEAR(loud[2], -loud[1] / 2, 1);
}
