/*
 * Fades a black image out each time its object is enabled, then switches the object off.
 */
#include "game/ui/ImageDisapper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"

void ImageDisapper::OnEnable() {
    a = 1;
    Show();
}

void ImageDisapper::Update() {
    if (a <= 0) return;
    // Starting from 1 and losing 3 per second, the value drops below 0.1 after about 0.3 s.
    a -= 3 * engine().time().deltaTime;
    Show();
    if (a < 0.1f) gameObject().SetActive(false);
}

void ImageDisapper::Show() {
    if (_img) _img->color = engine::Color::Black(a);
}
