// A dark copy of a label drawn under it, a little down and to the right, so the label
// reads over any background, other labels included. It follows the label's text and
// alpha each frame; its own object sits before the label's in the hierarchy, which draws
// it first.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TextShadow : public engine::Component {
public:
    engine::Text* source = nullptr;  // the label it shadows
    float opacity = 0.7f;            // of the shadow, times the label's alpha

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};
