/*
 * Plays one randomly drawn clip whenever the object is activated.
 */
#include "game/combat/ExplosionControll.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/combat/CombatSound.h"

void ExplosionControll::OnEnable() {
    if (CombatSound::Muted()) return;  // muted: no draw either
    const int r = engine().random().Range(0, 4);
    // Draws 0, 1, 2 and 3 become clips 0, 1, 2 and 2.
    const size_t clip = static_cast<size_t>(std::min(r, 2));
    if (clip < _clip.size()) CombatSound::Play(_audio, _clip[clip]);
}
