// A sound source on an object: one clip, play/stop, mute. Playing again cuts off the
// clip still playing on this source.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    void Play();
    void Stop();
    bool isPlaying() const;
    bool mute() const { return mute_; }
    void SetMute(bool on);
    int playCount() const { return playCount_; }  // how often Play ran; for tests and dumps

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool mute_ = false;
    int voice_ = -1;
    int playCount_ = 0;
};

}  // namespace engine
