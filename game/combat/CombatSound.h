// The effects switch as the combat objects apply it: every shot, tap, explosion and
// respawn sound asks SoundPlayer's _isSoundMute just before it plays. With no
// SoundPlayer in the scene (logged by Singleton) the effects play.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

class CombatSound {
public:
    static bool Muted();
    // Plays the source's own clip unless effects are off or there is no source.
    static void Play(engine::AudioSource* source);
    // Sets clip on the source, then plays as above; the clip is set only when it will play.
    static void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip);
};
