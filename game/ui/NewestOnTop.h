// Each time its object becomes active it moves over its siblings, and its parent over
// the parent's siblings: of the floating damage numbers (four pools under one parent)
// the newest is drawn on top, so a fresh hit is read over the ones still fading.
#pragma once

#include "engine/core/Component.h"

class NewestOnTop : public engine::Component {
public:
    void OnEnable() override;
};
