// A black cover that fades out (3 per second) and switches its object off below 0.1
// opacity, about 0.3 seconds after it became active. Activating it again restarts it
// from opaque black.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class UIImage;
}

class ImageDisapper : public engine::Component {
public:
    engine::UIImage* _img = nullptr;
    float a = 1;

    void OnEnable() override;
    void Update() override;

private:
    void Show();
};
