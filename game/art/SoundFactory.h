// Registers every sound of the game at start-up, made by synthesis (22050 Hz mono) the
// first time it plays (engine::AudioClip::Samples): the boss song waits for the first
// boss fight. The clips by name:
//   music_normal  19.2 s loop, upbeat chiptune in C (150 bpm)
//   music_boss    17.1 s loop, tense minor-key chase (168 bpm)
//   shot0..shot4  tank shots by level band, heavier with each band
//   reload_tap, reload_done, box_collect, boss_lost, explosion0..explosion2,
//   heli_arrive, heli_gun, rocket_launch, target_respawn, button
// The shots and explosions are also registered as shot_0..shot_4 and explosion_0..
// explosion_2, the names the scene set-up asks for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/gfx/Resources.h"

class SoundFactory {
public:
    static constexpr int kSampleRate = 22050;

    static void Build(engine::Resources& resources);
    // Every clip name Build() registers.
    static std::vector<std::string> Names();

private:
    struct Clip {
        std::string name;
        std::vector<float> (*make)(engine::Synth&);
        float gain;
    };
    static std::vector<Clip> Clips();

    static std::vector<float> MusicNormal(engine::Synth& s);
    static std::vector<float> MusicBoss(engine::Synth& s);
    static std::vector<float> Shot(engine::Synth& s, int band);
    static std::vector<float> Explosion(engine::Synth& s, int kind);
    static std::vector<float> ReloadTap(engine::Synth& s);
    static std::vector<float> ReloadDone(engine::Synth& s);
    static std::vector<float> BoxCollect(engine::Synth& s);
    static std::vector<float> BossLost(engine::Synth& s);
    static std::vector<float> HeliArrive(engine::Synth& s);
    static std::vector<float> HeliGun(engine::Synth& s);
    static std::vector<float> RocketLaunch(engine::Synth& s);
    static std::vector<float> TargetRespawn(engine::Synth& s);
    static std::vector<float> Button(engine::Synth& s);
};
