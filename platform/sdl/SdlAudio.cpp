/*
 * Plays clips through SDL_mixer channels. Play fetches the converted chunk, picks a channel, and
 * records a new voice id there; the other calls find the channel again by that id. Converted sound
 * is cached per clip until the device is destroyed, because the mixer reads straight from those
 * buffers.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {

namespace {
constexpr int kMusicChannel = 0;
}

SdlAudio::SdlAudio(bool open) {
    if (open) open_ = Open();
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Error(std::string("no sound: cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    // 44.1 kHz first; some devices only offer 22.05 kHz.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0 &&
        Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::Error(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        // Undone here because the destructor returns early when the device did not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&frequency_, &format_, &outputChannels_);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0: never picked for an effect
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback must stop before the chunks are freed, since a playing channel still reads them.
    // The sample bytes belong to the cache entries, so freeing a chunk releases only its header.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Convert(const engine::AudioClip& clip, std::vector<unsigned char>& out) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, Uint8(outputChannels_), frequency_) < 0)
        return false;
    const std::vector<int16_t>& samples = clip.Samples();
    const size_t bytes = samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input. It is cut to the real length afterwards.
    out.resize(bytes * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(out.data(), samples.data(), bytes);
    if (!cvt.needed) {
        out.resize(bytes);
        return true;
    }
    cvt.buf = out.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(size_t(cvt.len_cvt));
    return true;
}

Mix_Chunk* SdlAudio::ChunkFor(const engine::AudioClipPtr& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    // The entry is made before the checks, so a clip that fails keeps a null chunk: later plays
    // are refused without another attempt or log line. The reference stays good because map
    // entries do not move.
    Chunk& c = chunks_[clip.get()];
    c.clip = clip;
    // A clip made on first use is synthesised here, the first time it plays.
    if (clip->Samples().empty() || clip->sampleRate <= 0) {
        engine::Log::Error("cannot play clip \"" + clip->name + "\": it has no samples");
        return nullptr;
    }
    if (!Convert(*clip, c.data) || c.data.empty()) {
        engine::Log::Error("cannot play clip \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    // The chunk points into c.data without copying it, so that vector must not be resized or freed
    // while the chunk lives.
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), Uint32(c.data.size()));
    return c.chunk;
}

int SdlAudio::PickChannel(bool loop) {
    // A loop that finds channel 0 busy falls through to the shared channels. If all of those hold
    // loops, nothing is cut off and the result is -1.
    if (loop && !Mix_Playing(kMusicChannel)) return kMusicChannel;
    int oldest = -1;
    for (int ch = kMusicChannel + 1; ch < kChannels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (!channels_[ch].loop && (oldest < 0 || channels_[ch].started < channels_[oldest].started)) oldest = ch;
    }
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

int SdlAudio::Play(const engine::AudioClipPtr& clip, bool loop, float volume, bool muted) {
    if (!open_ || !clip) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int ch = PickChannel(loop);
    if (ch < 0) return -1;
    // Overwriting the record also retires the id of the voice that last used this channel, so its
    // old holder can no longer stop or mute the new sound.
    channels_[ch] = Channel{nextVoice_++, loop, volume, ++starts_};
    ApplyVolume(ch, muted);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        channels_[ch].voice = -1;
        return -1;
    }
    return channels_[ch].voice;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[ch].voice == voice) return ch;
    return -1;
}

void SdlAudio::ApplyVolume(int channel, bool muted) {
    // The voice's own volume stays stored while muted, so unmuting restores it. A volume of 0.5
    // becomes 64 of the mixer's 128.
    const float v = muted ? 0.f : std::clamp(channels_[channel].volume, 0.f, 1.f);
    Mix_Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch].voice = -1;
}

void SdlAudio::SetMuted(int voice, bool muted) {
    if (const int ch = ChannelOf(voice); ch >= 0) ApplyVolume(ch, muted);
}

bool SdlAudio::IsPlaying(int voice) {
    const int ch = ChannelOf(voice);
    // A voice that ended by itself leaves its id on the channel, so the mixer has to be asked as
    // well.
    return ch >= 0 && Mix_Playing(ch);
}

// Mix_Playing still reports a paused channel as playing, so a voice paused here is not
// taken for ended and its channel is not handed to another clip.
void SdlAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace platform
