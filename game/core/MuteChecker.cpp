/*
 * Copies the effects mute flag on enabling; later switches wait for the next enabling.
 */
#include "game/core/MuteChecker.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SoundPlayer.h"

void MuteChecker::OnEnable() {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (sound && _audio) _audio->SetMute(sound->_isSoundMute);
}
