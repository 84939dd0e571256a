// A sound device with no sound. It keeps the voices it was asked to play and a log of
// the clips started, for tests and dumps. Time does not pass by itself: Advance moves
// it, and a voice that does not loop ends once its clip's length has gone by.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace platform {

class NullAudio : public engine::AudioDevice {
public:
    struct Voice {
        int id = 0;
        engine::AudioClipPtr clip;
        bool loop = false;
        float volume = 1;
        bool muted = false;
        float remaining = 0;  // seconds left; unused while looping
    };

    // A null clip starts nothing and returns -1. Voice ids start at 1 and are never reused.
    int Play(const engine::AudioClipPtr& clip, bool loop, float volume, bool muted) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted) override;
    bool IsPlaying(int voice) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }

    // Moves the device's time on; paused voices keep their place.
    void Advance(float seconds);

    // The voice while it plays; nullptr once it has ended or was never started. The pointer
    // holds until the next Play or Stop.
    const Voice* FindVoice(int voice) const;
    // Names of the clips playing now, in the order they were started.
    std::vector<std::string> PlayingClips() const;
    // The name of every clip started, in order, muted ones included.
    const std::vector<std::string>& playLog() const { return playLog_; }
    void ClearLog() { playLog_.clear(); }

private:
    // Playing voices only, in id order (ids rise with start order, so a start appends): a flat
    // list, so starting a sound allocates nothing once the list has grown to the busiest moment.
    std::vector<Voice> voices_;
    size_t IndexOf(int voice) const;  // voices_.size() when not playing
    std::vector<std::string> playLog_;
    int nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace platform
