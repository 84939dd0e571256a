// The helicopter's picture: entry _imageNo of the "Heli" sprites on every renderer of the
// helicopter. The gunship upgrade moves to the next picture every three levels; the
// index is saved under "image_heli", so a restart shows the same picture. An index
// beyond the pictures leaves them as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class SpriteRenderer;
}

class HeliChanger : public Singleton<HeliChanger> {
public:
    static constexpr const char* kImageKey = "image_heli";

    // Scene values and state, in declared order.
    std::vector<engine::SpriteRenderer*> _target;  // scene
    std::vector<engine::SpritePtr> _image;         // the "Heli" folder, in order
    int32_t _imageNo = 0;

    void Awake() override;

    void ImageChanger();
    void ImageNumChange();

private:
    void Load();
    bool loaded_ = false;
};
