/*
 * Renders notes into a caller's buffer of float samples and turns the result into a 16-bit clip. A
 * melody string is parsed note by note, and each note goes through the same path as a single tone:
 * oscillator, optional low-pass, envelope, then summed into the buffer. Tremolo and the
 * whole-buffer filter work in place, so they belong between the last note and the conversion to a
 * clip. The noise state carries over from tone to tone, so a given seed repeats a sound exactly
 * only if the tones are added in the same order.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kFullScale = 32767.f;
constexpr float kHeadroom = 0.97f;  // peak kept under full scale after the guard
constexpr size_t kFilterRefresh = 16;

// The share of the gap to the input that a one-pole filter closes per sample; it nears 1 as the
// cutoff rises.
float OnePoleCoefficient(float cutoffHz, int rate) { return 1.f - std::exp(-kTwoPi * cutoffHz / float(rate)); }

}  // namespace

// Release fades from the level reached at the gate, not from sustain, so a note let go early does
// not jump. With attack 0.1, gate 0.05 and release 0.2, the level at the gate is 0.5, and at t =
// 0.15 it is 0.25.
float Envelope::Level(float t, float gate) const {
    const auto held = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.f;
        u -= attack;
        if (u < decay) return 1.f - (1.f - sustain) * (u / decay);
        return sustain;
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    const float atRelease = held(gate);
    if (release <= 0) return 0;
    const float r = (t - gate) / release;
    return r >= 1 ? 0 : atRelease * (1 - r);
}

// A zero state would stay zero through every xor and shift, so seed 0 becomes 1.
Synth::Synth(int sampleRate, uint32_t noiseSeed) : rate_(sampleRate), noise_(noiseSeed ? noiseSeed : 1) {}

size_t Synth::Samples(float seconds) const { return size_t(std::max(0.f, seconds) * float(rate_) + 0.5f); }

float Synth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return float(noise_ & 0xFFFF) / 32767.5f - 1.f;
}

// Phase runs from 0 up to 1 over a cycle. Noise returns the held value, which Add renews at each
// phase wrap, so the tone's hz sets how often the noise changes.
float Synth::Oscillator(const Tone& tone, float phase, float& held) {
    switch (tone.wave) {
        case Tone::Wave::Sine: return std::sin(kTwoPi * phase);
        case Tone::Wave::Square: return phase < tone.duty ? 1.f : -1.f;
        case Tone::Wave::Saw: return 2.f * phase - 1.f;
        case Tone::Wave::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
        case Tone::Wave::Noise: return held;
    }
    return 0;
}

void Synth::Add(std::vector<float>& mix, const Tone& tone, float at, bool wrap) {
    const size_t start = Samples(at);
    // The release tail is rendered past the tone's own length.
    const size_t count = Samples(tone.seconds + tone.env.release);
    if (count == 0) return;
    if (!wrap && mix.size() < start + count) mix.resize(start + count, 0.f);
    // Wrapping folds the tail back to the start of a loop, so the buffer must already have its
    // full length; an empty one has nothing to fold into.
    if (wrap && mix.empty()) return;
    const float dt = 1.f / float(rate_);
    const float gate = std::max(tone.seconds, 1e-4f);
    // Exponential, so equal times give equal intervals: 440 to 880 Hz over 1 s passes about 622 Hz
    // halfway.
    const float sweep = tone.hzEnd > 0 ? std::log(tone.hzEnd / tone.hz) / gate : 0;
    const float cutSweep = (tone.cutoff > 0 && tone.cutoffEnd > 0) ? std::log(tone.cutoffEnd / tone.cutoff) / gate : 0;
    // Sweeps advance by a constant factor per sample; the filter coefficient is
    // refreshed every few samples, which is inaudible and saves an exp per sample.
    const size_t gateSamples = Samples(gate);
    const float hzStep = std::exp(sweep * dt), cutStep = std::exp(cutSweep * dt * kFilterRefresh);
    float hzNow = tone.hz, cutNow = tone.cutoff, k = tone.cutoff > 0 ? OnePoleCoefficient(cutNow, rate_) : 0;
    // One noise value is drawn whatever the waveform, so adding any audible-length tone shifts the
    // noise of later ones.
    float phase = 0, held = NextNoise(), filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) * dt;
        float hz = hzNow;
        if (i < gateSamples) hzNow *= hzStep;
        // Vibrato bends a per-sample copy, leaving the sweep in hzNow undisturbed.
        if (tone.vibratoHz > 0) hz *= std::exp2(tone.vibratoCents / 1200.f * std::sin(kTwoPi * tone.vibratoHz * t));
        float v = Oscillator(tone, phase, held);
        phase += hz * dt;
        if (phase >= 1.f) {
            phase -= std::floor(phase);
            if (tone.wave == Tone::Wave::Noise) held = NextNoise();
        }
        if (tone.cutoff > 0) {
            if (cutSweep != 0 && i % kFilterRefresh == 0 && i < gateSamples) {
                k = OnePoleCoefficient(cutNow, rate_);
                cutNow *= cutStep;
            }
            filtered += k * (v - filtered);
            v = filtered;
        }
        const size_t at_i = start + i;
        mix[wrap ? at_i % mix.size() : at_i] += v * tone.volume * tone.env.Level(t, tone.seconds);
    }
}

// Tokens are separated by spaces: a note name or MIDI number, or "-" for a rest, with an optional
// ":steps". With 0.25 s steps from 0, "C4:2 - E4" plays C4 at 0 and E4 at 0.75, and returns 1.0,
// where a following phrase can start. A bad token throws, with the notes before it already in the
// mix.
float Synth::Sequence(std::vector<float>& mix, const std::string& melody, float stepSeconds, const Tone& tone, float at,
                      bool wrap) {
    size_t pos = 0, index = 0;
    float t = at;
    while (pos < melody.size()) {
        const size_t begin = melody.find_first_not_of(' ', pos);
        if (begin == std::string::npos) break;
        const size_t end = std::min(melody.find(' ', begin), melody.size());
        const std::string token = melody.substr(begin, end - begin);
        pos = end;
        ++index;
        const size_t colon = token.find(':');
        const std::string note = token.substr(0, colon);
        int steps = 1;
        if (colon != std::string::npos) {
            const std::string count = token.substr(colon + 1);
            // A malformed count becomes 0, which the check below rejects.
            steps =
                (!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) ? std::stoi(count) : 0;
        }
        const bool digits = !note.empty() && note.find_first_not_of("0123456789") == std::string::npos;
        const int midi = note == "-" ? -2 : digits ? std::stoi(note) : Midi(note);
        if (midi == -1 || midi > 127 || steps <= 0) {
            throw std::invalid_argument("melody token " + std::to_string(index) + " '" + token + "' is not a note");
        }
        if (midi >= 0) {
            Tone voice = tone;
            // The template's sweep is kept as an interval: 200 to 100 Hz becomes 440 to 220 Hz on
            // A4.
            const float ratio = voice.hzEnd > 0 ? voice.hzEnd / voice.hz : 0;
            voice.hz = MidiToHz(float(midi));
            voice.hzEnd = ratio > 0 ? voice.hz * ratio : 0;
            // A template length above 0 caps the sounding time only; the next note still waits for
            // the full steps.
            voice.seconds =
                tone.seconds > 0 ? std::min(tone.seconds, stepSeconds * float(steps)) : stepSeconds * float(steps);
            Add(mix, voice, t, wrap);
        }
        t += stepSeconds * float(steps);
    }
    return t;
}

// Takes a letter in either case, an optional # or b, and a single-digit octave that may be
// negative; anything else gives -1. C4 is (4 + 1) * 12 + 0 = 60, and Bb3 is 48 + 10 = 58.
int Synth::Midi(const std::string& name) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    const char letter = char(name[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return -1;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semi += 1, ++i;
    else if (name[i] == 'b')
        semi -= 1, ++i;
    if (i >= name.size()) return -1;
    const bool negative = name[i] == '-';
    if (negative) ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    const int midi = (octave + 1) * 12 + semi;
    return midi < 0 || midi > 127 ? -1 : midi;
}

float Synth::MidiToHz(float midi) { return 440.f * std::exp2((midi - 69.f) / 12.f); }

// Gain swings between 1 - depth and 1, so depth 0.4 gives 0.6 to 1. The phase counts from the
// start of the buffer, not from the start of the range.
void Synth::Tremolo(std::vector<float>& buffer, int sampleRate, float hz, float depth, float from, float to) {
    const size_t a = size_t(std::max(0.f, from) * float(sampleRate));
    // Capping the end time keeps a huge "to" within what size_t can hold.
    const size_t b = std::min(buffer.size(), size_t(std::max(0.f, std::min(to, 1e6f)) * float(sampleRate)));
    for (size_t i = a; i < b; ++i) {
        const float t = float(i) / float(sampleRate);
        buffer[i] *= 1 - depth / 2 + depth / 2 * std::sin(kTwoPi * hz * t);
    }
}

void Synth::LowPass(std::vector<float>& buffer, float cutoffHz, int sampleRate) {
    const float k = OnePoleCoefficient(cutoffHz, sampleRate);
    float y = 0;
    for (float& v : buffer) {
        y += k * (v - y);
        v = y;
    }
}

// Only a peak above the headroom is scaled down, and the whole mix with it, so balance is kept: a
// peak of 1.94 halves everything, while a quiet mix stays quiet.
std::vector<int16_t> Synth::ToPcm(const std::vector<float>& mix, float gain) {
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v * gain));
    const float scale = gain * (peak > kHeadroom ? kHeadroom / peak : 1.f) * kFullScale;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        out[i] = int16_t(std::lround(std::clamp(mix[i] * scale, -kFullScale, kFullScale)));
    }
    return out;
}

AudioClipPtr Synth::ToClip(const std::string& name, const std::vector<float>& mix, float gain) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate_;
    clip->samples = ToPcm(mix, gain);
    return clip;
}

}  // namespace engine
