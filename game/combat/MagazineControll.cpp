/*
 * Switches a row of icons to match a count, skipping empty slots.
 */
#include "game/combat/MagazineControll.h"

#include "engine/core/GameObject.h"

void MagazineControll::BulletControll(int32_t num) {
    // The signed cast matters: compared as unsigned, a num of -1 would show every icon.
    for (size_t i = 0; i < _bullet.size(); ++i)
        if (_bullet[i]) _bullet[i]->SetActive(static_cast<int64_t>(i) < num);
}
