// The sound of an explosion, drawn each time the explosion is shown: clip 0 or 1 a
// quarter of the time each, clip 2 half of the time.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class ExplosionControll : public engine::Component {
public:
    engine::AudioSource* _audio = nullptr;
    std::vector<engine::AudioClipPtr> _clip;  // at least three

    void OnEnable() override;
};
