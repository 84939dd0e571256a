// On an object with its own sound: each time the object becomes active, its source is
// muted or unmuted by SoundPlayer's effects switch.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class MuteChecker : public engine::Component {
public:
    engine::AudioSource* _audio = nullptr;

    void OnEnable() override;
};
