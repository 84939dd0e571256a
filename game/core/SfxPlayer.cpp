/*
 * Plays numbered clips through one audio source, which Awake must find before PlaySound can be
 * heard.
 */
#include "game/core/SfxPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SoundPlayer.h"

void SfxPlayer::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) engine::Log::Error("SfxPlayer on " + gameObject().name() + ": no audio source on the object");
}

void SfxPlayer::PlaySound(int32_t index) {
    SoundPlayer* sound = SoundPlayer::Instance();
    // A missing SoundPlayer counts as sound on. While muted, even a bad index returns here without
    // a log line.
    if ((sound && sound->_isSoundMute) || !_audioSource) return;
    if (index < 0 || size_t(index) >= _audioClip.size()) {
        engine::Log::Error("PlaySound: no clip " + std::to_string(index));
        return;
    }
    _audioSource->clip = _audioClip[size_t(index)];
    _audioSource->Play();
}
