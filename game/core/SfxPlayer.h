// The shared interface effects, by number: 0 box collected, 1 boss battle lost, 2 reload
// finished. Silent while SoundPlayer's effects switch is off.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioSource;
}

class SfxPlayer : public Singleton<SfxPlayer> {
public:
    std::vector<engine::AudioClipPtr> _audioClip;

    void Awake() override;
    // Starts clip index on the player's source, cutting off a clip still playing on it.
    void PlaySound(int32_t index);

private:
    engine::AudioSource* _audioSource = nullptr;
};
