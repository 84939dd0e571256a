/*
 * Synthesises the game's music and sound effects in code. Clips is the one table of names, recipes
 * and gains: Build walks it to register the audio clips, adding an alias for the numbered ones,
 * and Names walks it to list the same names. The music recipes fill in a Song and pass it to
 * Render, which mixes melody, arpeggio, bass and drums into one buffer. The effects combine a few
 * tones through Layers, Burst or the synth itself. Noise draws on the generator inside the Synth,
 * so reordering the tones of a recipe can change how it sounds.
 */
#include "game/art/SoundFactory.h"

#include <array>
#include <initializer_list>

using engine::Synth;
using engine::Tone;
using Wave = engine::Tone::Wave;
using Buffer = std::vector<float>;

namespace {

// A loop of bars of 16 sixteenth-note steps over a chord each bar.
struct Song {
    float step;                              // seconds per sixteenth
    std::vector<std::array<int, 3>> chords;  // MIDI notes of each bar's chord
    std::string melody;                      // Synth::Sequence text, 16 steps a bar
    Tone lead, arp, bass;
    // Values index a bar's three-note chord, so they have to stay within 0..2.
    std::array<int, 4> arpOrder;   // chord tones walked by the arpeggio
    // Used as a divisor, so it must be at least 1.
    int bassEvery;                 // steps between bass notes
    // Render reads positions 0 to 15 of each string, so all three need 16 characters; anything but
    // 'x' is silent.
    std::string kick, snare, hat;  // one bar of drums: 'x' hits
};

// Noise draws a new value every sample.
constexpr float kNoiseHz = SoundFactory::kSampleRate;

// Tones started together at 0, mixed in order (the order matters: noise draws from the
// synth's one generator).
Buffer Layers(Synth& s, std::initializer_list<Tone> tones) {
    Buffer out;
    for (const Tone& t : tones) s.Add(out, t, 0);
    return out;
}

// A sine dropping quickly from 150 to 42 Hz, which the ear takes as a thump rather than a note.
void Kick(Synth& s, Buffer& b, float at, float volume) {
    s.Add(b,
          {.wave = Wave::Sine,
           .hz = 150,
           .hzEnd = 42,
           .seconds = 0.12f,
           .volume = volume,
           .env = {0.001f, 0.1f, 0.2f, 0.05f}},
          at, true);
}

// Two layers: filtered noise for the rattle and a short falling triangle at 60% of the volume for
// the drum's body. Render's 0.3 thus gives the triangle 0.18.
void Snare(Synth& s, Buffer& b, float at, float volume) {
    s.Add(b,
          {.wave = Wave::Noise,
           .hz = kNoiseHz,
           .seconds = 0.09f,
           .volume = volume,
           .cutoff = 5000,
           .env = {0.001f, 0.08f, 0.1f, 0.06f}},
          at, true);
    s.Add(b,
          {.wave = Wave::Triangle,
           .hz = 220,
           .hzEnd = 150,
           .seconds = 0.06f,
           .volume = volume * 0.6f,
           .env = {0.001f, 0.05f, 0.1f, 0.03f}},
          at, true);
}

void Hat(Synth& s, Buffer& b, float at, float volume) {
    s.Add(
        b,
        {.wave = Wave::Noise, .hz = kNoiseHz, .seconds = 0.025f, .volume = volume, .env = {0.001f, 0.02f, 0.0f, 0.01f}},
        at, true);
}

Buffer Render(Synth& s, const Song& song) {
    // The length comes from the chords alone, 16 steps for each, so the melody text has to add up
    // to the same number of steps. At 0.1 s a step, 12 chords make 19.2 s.
    const float bar = song.step * 16;
    Buffer mix = s.Silence(bar * float(song.chords.size()));
    s.Sequence(mix, song.melody, song.step, song.lead, 0, true);
    for (size_t b = 0; b < song.chords.size(); ++b) {
        const auto& chord = song.chords[b];
        // Start times are multiplied out from the bar and step numbers instead of being summed, so
        // rounding errors do not build up over the song.
        const float t0 = bar * float(b);
        for (int i = 0; i < 16; ++i) {
            const float t = t0 + song.step * float(i);
            // A copy, because every step sets its own pitch. The order {0, 1, 2, 1} over the chord
            // 60, 64, 67 plays 60, 64, 67, 64, four times a bar.
            Tone arp = song.arp;
            arp.hz = Synth::MidiToHz(float(chord[size_t(song.arpOrder[size_t(i % 4)])]));
            s.Add(mix, arp, t, true);
            if (i % song.bassEvery == 0) {
                Tone bass = song.bass;
                // Bass notes alternate between two and one octaves below the chord's first note.
                // With bassEvery = 2 and a root of 60, step 0 plays 36, step 2 plays 48 and step 4
                // plays 36 again.
                const bool up = (i / song.bassEvery) % 2 == 1;
                bass.hz = Synth::MidiToHz(float(chord[0] - 24 + (up ? 12 : 0)));
                s.Add(mix, bass, t, true);
            }
            if (song.kick[size_t(i)] == 'x') Kick(s, mix, t, 0.55f);
            if (song.snare[size_t(i)] == 'x') Snare(s, mix, t, 0.3f);
            if (song.hat[size_t(i)] == 'x') Hat(s, mix, t, 0.09f);
        }
    }
    return mix;
}

// The shared body of a short effect: a noise burst through a closing filter plus a
// falling tone.
void Burst(Synth& s, Buffer& b, float at, float seconds, float volume, float cutFrom, float cutTo, float hzFrom,
           float hzTo, float toneVolume, Wave wave = Wave::Sine) {
    // The envelope times are shares of the duration, so short and long bursts keep the same shape.
    // The tone added next lasts only 0.8 of that time, leaving the noise to finish the sound.
    s.Add(b,
          {.wave = Wave::Noise,
           .hz = kNoiseHz,
           .seconds = seconds,
           .volume = volume,
           .cutoff = cutFrom,
           .cutoffEnd = cutTo,
           .env = {0.002f, seconds * 0.4f, 0.35f, seconds * 0.6f}},
          at);
    s.Add(b,
          {.wave = wave,
           .hz = hzFrom,
           .hzEnd = hzTo,
           .seconds = seconds * 0.8f,
           .volume = toneVolume,
           .env = {0.002f, seconds * 0.5f, 0.3f, seconds * 0.4f}},
          at);
}

}  // namespace

std::vector<SoundFactory::Clip> SoundFactory::Clips() {
    // Each row holds the clip's name, the function that renders it and the gain Build applies in
    // the conversion to PCM. Shot and Explosion take a number besides the synth, so they are
    // wrapped in lambdas that fix it.
    return {
        {"music_normal", MusicNormal, 0.8f},
        {"music_boss", MusicBoss, 0.8f},
        {"shot0", [](Synth& s) { return Shot(s, 0); }, 0.9f},
        {"shot1", [](Synth& s) { return Shot(s, 1); }, 0.9f},
        {"shot2", [](Synth& s) { return Shot(s, 2); }, 0.9f},
        {"shot3", [](Synth& s) { return Shot(s, 3); }, 0.9f},
        {"shot4", [](Synth& s) { return Shot(s, 4); }, 0.9f},
        {"reload_tap", ReloadTap, 1.0f},
        {"reload_done", ReloadDone, 1.5f},
        {"box_collect", BoxCollect, 1.6f},
        {"boss_lost", BossLost, 1.4f},
        {"explosion0", [](Synth& s) { return Explosion(s, 0); }, 0.9f},
        {"explosion1", [](Synth& s) { return Explosion(s, 1); }, 0.9f},
        {"explosion2", [](Synth& s) { return Explosion(s, 2); }, 0.9f},
        {"heli_arrive", HeliArrive, 1.3f},
        {"heli_gun", HeliGun, 0.8f},
        {"rocket_launch", RocketLaunch, 1.2f},
        {"target_respawn", TargetRespawn, 1.3f},
        {"button", Button, 1.0f},
    };
}

// The scene set-up names the numbered clips with an underscore.
namespace {
std::string Alias(const std::string& name) {
    // Matches a base name followed by exactly one character: "shot3" becomes "shot_3" and
    // "explosion2" becomes "explosion_2". A two-digit name such as "shot10" would get no alias. An
    // empty result means the clip has none.
    for (const char* base : {"shot", "explosion"}) {
        const std::string b = base;
        if (name.size() == b.size() + 1 && name.compare(0, b.size(), b) == 0) return b + "_" + name.back();
    }
    return {};
}
}  // namespace

void SoundFactory::Build(engine::Resources& resources) {
    for (const Clip& c : Clips()) {
        // Each clip has a synth of its own, so a clip sounds the same whichever plays first.
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = c.name;
        clip->sampleRate = kSampleRate;
        // The row is captured by copy, because the table returned by Clips is gone once this loop
        // ends, while the clip keeps the function.
        clip->make = [c] {
            Synth synth(kSampleRate);
            return Synth::ToPcm(c.make(synth), c.gain);
        };
        const std::string alias = Alias(c.name);
        if (!alias.empty()) {
            auto copy = std::make_shared<engine::AudioClip>();
            copy->name = alias;
            copy->sampleRate = kSampleRate;
            // The alias asks the original clip for its samples instead of running the recipe
            // itself. Its shared pointer keeps the original alive as long as the alias exists.
            copy->make = [original = engine::AudioClipPtr(clip)] { return original->Samples(); };
            resources.AddClip(std::move(copy));
        }
        // This has to come last: the move empties clip, and the alias above still needs it.
        resources.AddClip(std::move(clip));
    }
}

std::vector<std::string> SoundFactory::Names() {
    std::vector<std::string> names;
    // Goes through the same table and the same Alias rule as Build, so the two lists cannot drift
    // apart. The 19 rows and 8 aliases give 27 names, and no sound is rendered to get them.
    for (const Clip& c : Clips()) {
        names.push_back(c.name);
        if (!Alias(c.name).empty()) names.push_back(Alias(c.name));
    }
    return names;
}

Buffer SoundFactory::MusicNormal(Synth& s) {
    Song song;
    // 150 beats a minute, four steps to a beat: 60 / 150 / 4 = 0.1 s a step, so a bar lasts 1.6 s.
    song.step = 60.f / 150.f / 4;
    const std::array<int, 3> C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60};
    song.chords = {C, G, Am, F, C, G, F, G, Am, F, C, G};
    // One line of text per chord. The number after the colon is the length in steps, a note
    // without one lasts a single step, and "-" is a rest. Each line must total 16, or the melody
    // slides against the chords: the first is 2 + 2 + 3 + 1 + 2 + 2 + 4.
    song.melody =
        "E5:2 G5:2 C6:3 B5:1 C6:2 G5:2 E5:4 "
        "D5:2 G5:2 B5:3 A5:1 G5:2 D5:2 B4:4 "
        "C5:2 E5:2 A5:3 G5:1 A5:2 E5:2 C5:2 E5:2 "
        "F5:2 A5:2 C6:2 A5:2 G5:4 -:4 "
        "E5 F5 G5:2 E5:2 C5:2 G5:2 A5:2 G5:4 "
        "D5 E5 F5:2 D5:2 B4:2 D5:2 G5:2 F5:2 D5:2 "
        "C5:2 F5:2 A5:2 C6:2 A5:2 F5:2 A5:4 "
        "B5:2 A5:2 G5:2 F5:2 D5:2 B4:2 D5:4 "
        "A5:3 G5:1 E5:2 C5:2 E5:2 A5:2 C6:4 "
        "C6:3 A5:1 F5:2 A5:2 C6:2 D6:2 C6:4 "
        "E6:2 D6:2 C6:2 G5:2 E5:2 G5:2 C6:4 "
        "B5:2 D6:2 B5:2 G5:2 D5:2 F5:2 G5:2 B5:2";
    song.lead = {.wave = Wave::Square,
                 .seconds = 0,
                 .volume = 0.16f,
                 .duty = 0.25f,
                 .cutoff = 5000,
                 .vibratoHz = 5.5f,
                 .vibratoCents = 12,
                 .env = {0.005f, 0.06f, 0.6f, 0.05f}};
    song.arp = {.wave = Wave::Square,
                .seconds = song.step * 0.8f,
                .volume = 0.05f,
                .duty = 0.125f,
                .cutoff = 3500,
                .env = {0.002f, 0.04f, 0.3f, 0.02f}};
    // At 1.7 steps, a note fills 0.17 s of the 0.2 s between bass notes, which leaves a small gap
    // before the next.
    song.bass = {
        .wave = Wave::Triangle, .seconds = song.step * 1.7f, .volume = 0.32f, .env = {0.004f, 0.08f, 0.6f, 0.04f}};
    song.arpOrder = {0, 1, 2, 1};
    song.bassEvery = 2;
    // The kick falls on steps 0, 8 and 10, the snare on 4 and 12, and the hat on every even step.
    song.kick = "x.......x.x.....";
    song.snare = "....x.......x...";
    song.hat = "x.x.x.x.x.x.x.x.";
    return Render(s, song);
}

Buffer SoundFactory::MusicBoss(Synth& s) {
    Song song;
    // 168 beats a minute give about 0.089 s a step, and the twelve bars last roughly 17.1 s.
    song.step = 60.f / 168.f / 4;
    const std::array<int, 3> Em{52, 55, 59}, C{48, 52, 55}, D{50, 54, 57}, B{47, 51, 54}, Am{45, 48, 52};
    song.chords = {Em, Em, C, D, Em, Em, C, B, Am, C, Em, B};
    // Same layout as the normal tune: twelve lines of 16 steps, matching the twelve chords above.
    song.melody =
        "E5:2 -:2 E5 F#5 G5:2 F#5:2 E5:2 B4:4 "
        "E5:2 -:2 E5 F#5 G5:2 A5:2 B5:2 G5:4 "
        "C6:2 B5:2 A5:2 G5:2 E5:4 G5:4 "
        "F#5:2 A5:2 D6:4 C6:2 B5:2 A5:4 "
        "B5:2 -:2 B5 C6 B5:2 A5:2 G5:2 E5:4 "
        "E5:2 G5:2 B5:2 E6:2 D#6:4 B5:4 "
        "C6:2 -:2 C6 D6 C6:2 B5:2 A5:2 G5:4 "
        "F#5:2 A5:2 B5:4 D#6:4 -:4 "
        "A5:2 C6:2 E6:4 D6:2 C6:2 B5:4 "
        "C6:2 E6:2 G6:4 F#6:2 E6:2 D6:4 "
        "E6:2 B5:2 G5:2 E5:2 G5:2 B5:2 E6:4 "
        "D#6:4 C6:2 B5:2 A5:2 F#5:2 D#5:4";
    song.lead = {.wave = Wave::Square,
                 .seconds = 0,
                 .volume = 0.15f,
                 .cutoff = 4200,
                 .vibratoHz = 6.5f,
                 .vibratoCents = 18,
                 .env = {0.003f, 0.05f, 0.65f, 0.04f}};
    song.arp = {.wave = Wave::Saw,
                .seconds = song.step * 0.7f,
                .volume = 0.04f,
                .cutoff = 2400,
                .env = {0.002f, 0.03f, 0.3f, 0.02f}};
    song.bass = {.wave = Wave::Saw,
                 .seconds = song.step * 0.85f,
                 .volume = 0.22f,
                 .cutoff = 900,
                 .env = {0.002f, 0.05f, 0.5f, 0.02f}};
    song.arpOrder = {0, 2, 1, 2};
    // A bass note on every step, so the root jumps an octave each sixteenth: 28 and 40 for the
    // chord on 52. The bass tone lasts 0.85 of a step to keep these quick notes apart.
    song.bassEvery = 1;
    song.kick = "x...x...x...x.x.";
    song.snare = "....x.......x..x";
    song.hat = "xxxxxxxxxxxxxxxx";
    return Render(s, song);
}

// Everything scales with band, which Clips runs from 0 to 4. Over that range the length grows from
// 0.22 to 0.46 s, the noise filter's start falls from 4200 to 1800 and the tone's start from 170
// to 82 Hz. The formulas do not stretch far: at band 7 the filter's start would reach 0.
Buffer SoundFactory::Shot(Synth& s, int band) {
    const float b = float(band), len = 0.22f + 0.06f * b;
    Buffer out;
    Burst(s, out, 0, len, 0.55f + 0.06f * b, 4200 - 600 * b, 260, 170 - 22 * b, 38, 0.5f + 0.08f * b);
    // A sharp crack on top, lower and longer as the guns grow.
    s.Add(out,
          {.wave = Wave::Square,
           .hz = 900 - 120 * b,
           .hzEnd = 200,
           .seconds = 0.03f + 0.01f * b,
           .volume = 0.18f,
           .cutoff = 3000,
           .env = {0.001f, 0.02f, 0.2f, 0.02f}},
          0);
    return out;
}

Buffer SoundFactory::Explosion(Synth& s, int kind) {
    // Higher kinds are longer and deeper: 0.55, 0.73 and 0.91 s, with the tone starting at 90, 75
    // and 60 Hz. The extra blast of kind 2 ends at about 0.52 s, well inside the main one.
    const float k = float(kind), len = 0.55f + 0.18f * k;
    Buffer out;
    Burst(s, out, 0, len, 0.7f, 2600 - 500 * k, 140, 90 - 15 * k, 28, 0.7f);
    if (kind == 2) Burst(s, out, 0.12f, 0.4f, 0.4f, 1800, 200, 70, 30, 0.3f);  // a second blast
    return out;
}

Buffer SoundFactory::ReloadTap(Synth& s) {
    // A falling beep of 18 ms over 12 ms of noise, both starting at 0, so they are heard as one
    // click.
    return Layers(s, {
                         {.wave = Wave::Square,
                          .hz = 1800,
                          .hzEnd = 1200,
                          .seconds = 0.018f,
                          .volume = 0.35f,
                          .env = {0.001f, 0.015f, 0.2f, 0.01f}},
                         {.wave = Wave::Noise,
                          .hz = kNoiseHz,
                          .seconds = 0.012f,
                          .volume = 0.25f,
                          .cutoff = 6000,
                          .env = {0.001f, 0.01f, 0.1f, 0.005f}},
                     });
}

Buffer SoundFactory::ReloadDone(Synth& s) {
    Buffer out;
    s.Add(out,
          {.wave = Wave::Noise,
           .hz = kNoiseHz,
           .seconds = 0.035f,
           .volume = 0.4f,
           .cutoff = 3000,
           .env = {0.001f, 0.03f, 0.1f, 0.02f}},
          0);
    const Tone ping{
        .wave = Wave::Square, .seconds = 0.05f, .volume = 0.2f, .duty = 0.25f, .env = {0.002f, 0.04f, 0.5f, 0.03f}};
    // The two notes start 0.05 s in, letting the 0.035 s noise click sound first. G6 follows one
    // step later, at 0.11 s, and is held for three steps.
    s.Sequence(out, "C6 G6:3", 0.06f, ping, 0.05f);
    return out;
}

Buffer SoundFactory::BoxCollect(Synth& s) {
    Buffer out;
    const Tone coin{.wave = Wave::Square, .seconds = 0, .volume = 0.22f, .env = {0.002f, 0.05f, 0.6f, 0.12f}};
    // A short B5 of 0.07 s leads into E6 held four times as long, 0.28 s.
    s.Sequence(out, "B5 E6:4", 0.07f, coin);
    return out;
}

Buffer SoundFactory::BossLost(Synth& s) {
    Buffer out;
    const Tone wah{.wave = Wave::Saw,
                   .seconds = 0,
                   .volume = 0.3f,
                   .cutoff = 1400,
                   .cutoffEnd = 500,
                   .vibratoHz = 5,
                   .vibratoCents = 25,
                   .env = {0.02f, 0.1f, 0.8f, 0.15f}};
    // Four notes descending by semitones, the last held longest: 3 + 3 + 3 + 8 = 17 steps of 0.1
    // s, or 1.7 s.
    s.Sequence(out, "G4:3 F#4:3 F4:3 E4:8", 0.1f, wah);
    return out;
}

Buffer SoundFactory::HeliArrive(Synth& s) {
    // The rotor's chop goes on the rotor noise only, before the turbine whine.
    Buffer out;
    s.Add(out,
          {.wave = Wave::Noise,
           .hz = kNoiseHz,
           .seconds = 1.6f,
           .volume = 0.6f,
           .cutoff = 700,
           .env = {0.5f, 0.2f, 0.9f, 0.3f}},
          0);
    Synth::Tremolo(out, s.SampleRate(), 14, 0.9f);
    // The whine lasts the same 1.6 s as the rotor noise, so both finish together while its pitch
    // climbs from 520 to 880 Hz.
    s.Add(out,
          {.wave = Wave::Sine,
           .hz = 520,
           .hzEnd = 880,
           .seconds = 1.6f,
           .volume = 0.08f,
           .env = {0.4f, 0.2f, 0.8f, 0.3f}},
          0);
    return out;
}

Buffer SoundFactory::HeliGun(Synth& s) {
    Buffer out;
    // Four shots 0.065 s apart, each 0.05 s long, so they stay distinct. The square wave replaces
    // Burst's default sine for a harsher tone.
    for (int i = 0; i < 4; ++i) Burst(s, out, 0.065f * float(i), 0.05f, 0.45f, 5000, 900, 240, 90, 0.3f, Wave::Square);
    return out;
}

Buffer SoundFactory::RocketLaunch(Synth& s) {
    // Both layers rise, unlike the falling sweeps of Burst: the noise filter opens from 400 to
    // 4500 and the sine climbs from 180 to 640 Hz.
    return Layers(s, {
                         {.wave = Wave::Noise,
                          .hz = kNoiseHz,
                          .seconds = 0.5f,
                          .volume = 0.55f,
                          .cutoff = 400,
                          .cutoffEnd = 4500,
                          .env = {0.03f, 0.2f, 0.7f, 0.25f}},
                         {.wave = Wave::Sine,
                          .hz = 180,
                          .hzEnd = 640,
                          .seconds = 0.45f,
                          .volume = 0.2f,
                          .env = {0.02f, 0.2f, 0.5f, 0.2f}},
                     });
}

Buffer SoundFactory::TargetRespawn(Synth& s) {
    // Two voices sweep up two octaves in the same 0.28 s, the triangle an octave below the square
    // throughout, so they blend into one rising sound. Only the upper one has vibrato.
    return Layers(s, {
                         {.wave = Wave::Square,
                          .hz = 220,
                          .hzEnd = 880,
                          .seconds = 0.28f,
                          .volume = 0.18f,
                          .duty = 0.25f,
                          .cutoff = 3000,
                          .vibratoHz = 18,
                          .vibratoCents = 40,
                          .env = {0.01f, 0.1f, 0.6f, 0.1f}},
                         {.wave = Wave::Triangle,
                          .hz = 110,
                          .hzEnd = 440,
                          .seconds = 0.28f,
                          .volume = 0.25f,
                          .env = {0.01f, 0.1f, 0.6f, 0.1f}},
                     });
}

Buffer SoundFactory::Button(Synth& s) {
    // A falling square wave gives the click its edge, and a steady 620 Hz sine lasting 5 ms longer
    // gives it body.
    return Layers(
        s, {
               {.wave = Wave::Square,
                .hz = 1250,
                .hzEnd = 900,
                .seconds = 0.035f,
                .volume = 0.25f,
                .cutoff = 4000,
                .env = {0.001f, 0.03f, 0.3f, 0.02f}},
               {.wave = Wave::Sine, .hz = 620, .seconds = 0.04f, .volume = 0.25f, .env = {0.001f, 0.03f, 0.3f, 0.02f}},
           });
}
