// The sound device on SDL2_mixer. Clips (mono 16-bit) are converted to the device's
// format once and kept; a voice is a mixer channel. Channel 0 is kept for a looping
// voice (the music) so effects can never take it; effects share the other channels
// and, when all are busy, cut off the oldest effect that does not loop.
//
// When the device cannot open, or sound is not wanted, it logs why and stays silent:
// Play returns -1 and nothing is ever playing. Needs SDL (it starts and stops SDL's
// audio subsystem itself).
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio : public engine::AudioDevice {
public:
    static constexpr int kChannels = 32;

    // open = false makes a silent device without touching the sound card.
    explicit SdlAudio(bool open = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const engine::AudioClipPtr& clip, bool loop, float volume, bool muted) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted) override;
    bool IsPlaying(int voice) override;
    void SetPaused(bool paused) override;

    bool isOpen() const { return open_; }

private:
    struct Chunk {
        engine::AudioClipPtr clip;  // held so the address cannot be reused by another clip
        std::vector<unsigned char> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int voice = -1;
        bool loop = false;
        float volume = 1;
        long long started = 0;
    };

    bool Open();
    Mix_Chunk* ChunkFor(const engine::AudioClipPtr& clip);
    bool Convert(const engine::AudioClip& clip, std::vector<unsigned char>& out) const;
    int PickChannel(bool loop);
    int ChannelOf(int voice) const;
    void ApplyVolume(int channel, bool muted);

    bool open_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int outputChannels_ = 0;
    std::map<const engine::AudioClip*, Chunk> chunks_;
    std::array<Channel, kChannels> channels_{};
    int nextVoice_ = 1;
    long long starts_ = 0;
};

}  // namespace platform
