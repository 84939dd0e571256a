/*
 * Picks the lamp's sprite from the sound player's mute flags; without a lamp or a player the
 * sprite stays as it was.
 */
#include "game/ui/SwitchLamp.h"

#include "engine/ui/UIImage.h"
#include "game/core/SoundPlayer.h"

void SwitchLamp::Start() { Refresh(); }

void SwitchLamp::Refresh() {
    const SoundPlayer* player = SoundPlayer::InstanceIfAny();
    if (!lamp || !player) return;
    const bool on = !(music ? player->_isBgmMute : player->_isSoundMute);
    lamp->sprite = on ? onSprite : offSprite;
}
