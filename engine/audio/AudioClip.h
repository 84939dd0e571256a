// A sound in memory: mono 16-bit samples, as the sound generators make them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    // Empty until made for a clip made on first use. Mutable only so that a player
    // holding the clip as const can make it.
    mutable std::vector<int16_t> samples;
    // A clip made on first use: Samples() calls it once (a song is a tenth of a second of
    // synthesis, made when it first plays rather than at start-up). Not thread-safe.
    mutable std::function<std::vector<int16_t>()> make;

    const std::vector<int16_t>& Samples() const {
        if (make) {
            const std::function<std::vector<int16_t>()> m = std::move(make);
            make = nullptr;
            samples = m();
        }
        return samples;
    }
    float length() const { return sampleRate ? float(Samples().size()) / float(sampleRate) : 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The backend's sound contract. A voice is one playing clip.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int Play(const AudioClipPtr& clip, bool loop, float volume, bool muted) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMuted(int voice, bool muted) = 0;
    virtual bool IsPlaying(int voice) = 0;
    // Every voice falls silent and holds its place while paused (the app is in the
    // background or minimised); resuming plays on from there.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
