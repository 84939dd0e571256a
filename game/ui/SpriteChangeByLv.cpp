/*
 * Turns the tank level into an index into nine sprites and puts that sprite on the object's own
 * renderer.
 */
#include "game/ui/SpriteChangeByLv.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/core/GameManager.h"

int SpriteChangeByLv::SpriteIndexFor(int32_t tankLevel) {
    if (tankLevel >= 241) return 8;
    // Integer division gives the band: level 150 is 14 / 15 + 1 = 1, level 151 is 15 / 15 + 1 = 2.
    if (tankLevel >= 136) return (tankLevel - 136) / 15 + 1;
    return 0;
}

void SpriteChangeByLv::OnEnable() {
    _image = GetComponent<engine::SpriteRenderer>();
    GameManager* gm = GameManager::Instance();
    if (!_image || !gm) return;
    _image->sprite = _sprite[size_t(SpriteIndexFor(gm->_lvTank))];
}
