/*
 * Plays one clip at a time on the engine's audio device and keeps the voice number it returns; -1
 * means no voice, and device calls on a voice are skipped then.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    // Counted even without a clip.
    ++playCount_;
    if (!clip) return;
    voice_ = engine().audio().Play(clip, loop, volume, mute_);
}

void AudioSource::Stop() {
    if (voice_ >= 0) engine().audio().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && engine().audio().IsPlaying(voice_); }

void AudioSource::SetMute(bool on) {
    mute_ = on;
    if (voice_ >= 0) engine().audio().SetMuted(voice_, on);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
