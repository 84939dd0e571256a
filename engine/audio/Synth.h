// Small synthesis kit for the game's generated sound: oscillators, an ADSR envelope,
// exponential pitch sweeps, a one-pole low-pass, mixing into float buffers, a text
// sequencer for melodies and conversion to int16 clips with a clipping guard.
//
// Noise comes from the synth's own generator so a sound is the same at every start;
// it is not the game's random source and must not be used for gameplay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Attack, decay and release in seconds; sustain is a level 0..1 held until the gate ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Level at `t` seconds after the note starts, for a gate of `gate` seconds.
    float Level(float t, float gate) const;
};

struct Tone {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    Wave wave = Wave::Square;
    float hz = 440;        // pitch at the start; for noise, how often a new value is drawn
    float hzEnd = 0;       // pitch when the gate ends (exponential sweep); 0 = no sweep
    float seconds = 0.2f;  // gate length; the release sounds after it
    float volume = 0.5f;
    float duty = 0.5f;    // square pulse width
    float cutoff = 0;     // low-pass cutoff in Hz at the start; 0 = no filter
    float cutoffEnd = 0;  // cutoff when the gate ends; 0 = steady
    float vibratoHz = 0;
    float vibratoCents = 0;
    Envelope env;
};

class Synth {
public:
    explicit Synth(int sampleRate = 22050, uint32_t noiseSeed = 0x2545F491u);

    int SampleRate() const { return rate_; }
    size_t Samples(float seconds) const;
    // A silent buffer of the given length.
    std::vector<float> Silence(float seconds) const { return std::vector<float>(Samples(seconds), 0.f); }

    // Adds `tone` into `mix` from `at` seconds. The buffer grows to hold the tone, unless
    // `wrap` is set: then what runs past the end sounds at the start, so a loop is seamless.
    void Add(std::vector<float>& mix, const Tone& tone, float at, bool wrap = false);

    // Plays a melody with the voice `tone` from `at` seconds, one step = `stepSeconds`.
    // Tokens are separated by spaces: a note name ("C4", "F#5", "Bb3"), a MIDI number
    // ("60"), or "-" for a rest; ":n" after a token makes it last n steps ("E5:2").
    // Returns the time after the last step. Throws std::invalid_argument naming the
    // token and its position when a token is not a note.
    float Sequence(std::vector<float>& mix, const std::string& melody, float stepSeconds, const Tone& tone,
                   float at = 0, bool wrap = false);

    // "A4" = 69, "C4" = 60; -1 when the text is not a note name.
    static int Midi(const std::string& noteName);
    static float MidiToHz(float midi);

    // Multiplies samples from `from` to `to` seconds by 1 - depth/2 + depth/2 * sin:
    // a tremolo of `hz`, the chop of a rotor.
    static void Tremolo(std::vector<float>& buffer, int sampleRate, float hz, float depth, float from = 0,
                        float to = 1e9f);
    // One-pole low-pass over the whole buffer.
    static void LowPass(std::vector<float>& buffer, float cutoffHz, int sampleRate);
    // Multiplies by `gain`, then scales the whole buffer down if its peak would exceed
    // full scale, so nothing is clipped.
    static std::vector<int16_t> ToPcm(const std::vector<float>& mix, float gain = 1);
    AudioClipPtr ToClip(const std::string& name, const std::vector<float>& mix, float gain = 1) const;

private:
    float Oscillator(const Tone& tone, float phase, float& held);
    float NextNoise();

    int rate_;
    uint32_t noise_;
};

}  // namespace engine
