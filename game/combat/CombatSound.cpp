/*
 * Filters combat sounds: both Play forms check for a source, then ask Muted, and return before
 * changing anything on the source if either stops them.
 */
#include "game/combat/CombatSound.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SoundPlayer.h"

bool CombatSound::Muted() {
    const SoundPlayer* sound = SoundPlayer::Instance();
    return sound && sound->_isSoundMute;
}

void CombatSound::Play(engine::AudioSource* source) {
    if (!source || Muted()) return;
    source->Play();
}

void CombatSound::Play(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!source || Muted()) return;
    source->clip = clip;
    source->Play();
}
