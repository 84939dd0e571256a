// A sound in memory: mono 16-bit samples, as the sound generators make them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    float length() const { return sampleRate ? float(samples.size()) / float(sampleRate) : 0; }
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
