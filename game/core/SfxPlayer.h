// The shared interface effects, by number (Effect). Silent while SoundPlayer's effects
// switch is off.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioSource;
}

class SfxPlayer : public Singleton<SfxPlayer> {
public:
    // The effects by their place in _audioClip; kClips names their sounds in that order.
    enum Effect : int32_t { kBoxCollected = 0, kBossBattleLost = 1, kReloadDone = 2 };
    static constexpr std::array<const char*, 3> kClips = {"box_collect", "boss_lost", "reload_done"};

    std::vector<engine::AudioClipPtr> _audioClip;

    void Awake() override;
    // Starts clip index on the player's source, cutting off a clip still playing on it.
    void PlaySound(int32_t index);

private:
    engine::AudioSource* _audioSource = nullptr;
};
