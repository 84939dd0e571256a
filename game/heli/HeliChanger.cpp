#include "game/heli/HeliChanger.h"

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"

void HeliChanger::Awake() {
    _image = engine().resources().LoadAll("Heli");
    _imageNo = engine().store().GetInt(kImageKey);
}

// A saved index outside the pictures (also a negative one from a damaged save) leaves
// the helicopter as it is.
void HeliChanger::ImageChanger() {
    if (_imageNo < 0 || static_cast<size_t>(_imageNo) >= _image.size()) return;
    const engine::SpritePtr& picture = _image[static_cast<size_t>(_imageNo)];
    for (engine::SpriteRenderer* renderer : _target)
        if (renderer) renderer->sprite = picture;
}

// Only moves the index; the caller applies it with ImageChanger.
void HeliChanger::ImageNumChange() {
    ++_imageNo;
    engine().store().SetInt(kImageKey, _imageNo);
}
