// A scrolling background: while _doScroll is on, the texture offset follows the running
// time (offset = time x speed), so switching it on again continues from the current
// time, not from where it stopped. The texture must repeat horizontally.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class BGscroll : public engine::Component {
public:
    engine::SpriteRenderer* renderer = nullptr;  // looked up before the first frame
    bool _doScroll = false;
    float speed = 1;   // texture widths per second
    float offset = 0;  // last horizontal offset applied

    void Start() override;
    void Update() override;
};
