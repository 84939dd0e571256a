#include "platform/null/NullAudio.h"

namespace platform {

int NullAudio::Play(const engine::AudioClipPtr& clip, bool loop, float volume, bool muted) {
    if (!clip) return -1;
    const int id = nextVoice_++;
    voices_[id] = Voice{clip, loop, volume, muted, clip->length()};
    playLog_.push_back(clip->name);
    return id;
}

void NullAudio::Stop(int voice) { voices_.erase(voice); }

void NullAudio::SetMuted(int voice, bool muted) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.muted = muted;
}

bool NullAudio::IsPlaying(int voice) { return voices_.count(voice) != 0; }

void NullAudio::Advance(float seconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= seconds;
        it = (!v.loop && v.remaining <= 0) ? voices_.erase(it) : std::next(it);
    }
}

const NullAudio::Voice* NullAudio::FindVoice(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<std::string> NullAudio::PlayingClips() const {
    std::vector<std::string> names;
    for (const auto& [id, v] : voices_) names.push_back(v.clip->name);
    return names;
}

}  // namespace platform
