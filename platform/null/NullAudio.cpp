/*
 * Plays clips as bookkeeping only: Play appends a voice, Advance counts down its seconds, and a
 * voice is playing exactly as long as it stays in the list. Lookups by id go through IndexOf,
 * which needs that list sorted.
 */
#include "platform/null/NullAudio.h"

#include <algorithm>

namespace platform {

int NullAudio::Play(const engine::AudioClipPtr& clip, bool loop, float volume, bool muted) {
    if (!clip) return -1;
    const int id = nextVoice_++;
    // A loop never ends by itself: its length is not asked for, so a song made on first use is
    // not synthesised for a run that nobody hears.
    voices_.push_back(Voice{id, clip, loop, volume, muted, loop ? 0.f : clip->length()});
    playLog_.push_back(clip->name);
    return id;
}

size_t NullAudio::IndexOf(int voice) const {
    // The search gives the first id not below the one asked for, so the equality test is needed:
    // with voices 2 and 5 left, asking for 3 lands on 5 and reports not playing.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice, [](const Voice& v, int id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? size_t(it - voices_.begin()) : voices_.size();
}

void NullAudio::Stop(int voice) {
    if (const size_t i = IndexOf(voice); i < voices_.size()) voices_.erase(voices_.begin() + std::ptrdiff_t(i));
}

void NullAudio::SetMuted(int voice, bool muted) {
    if (const size_t i = IndexOf(voice); i < voices_.size()) voices_[i].muted = muted;
}

bool NullAudio::IsPlaying(int voice) { return IndexOf(voice) < voices_.size(); }

void NullAudio::Advance(float seconds) {
    if (paused_) return;
    for (Voice& v : voices_)
        if (!v.loop) v.remaining -= seconds;
    // Erasing keeps the order of the rest, which IndexOf relies on. A clip of length 0 ends here
    // even when no time passes.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= 0; });
}

const NullAudio::Voice* NullAudio::FindVoice(int voice) const {
    const size_t i = IndexOf(voice);
    return i < voices_.size() ? &voices_[i] : nullptr;
}

std::vector<std::string> NullAudio::PlayingClips() const {
    std::vector<std::string> names;
    for (const Voice& v : voices_) names.push_back(v.clip->name);
    return names;
}

}  // namespace platform
