// Vertical bobbing: each physics step moves the object along its own vertical axis by
// d x amplitude x goY x cos(index x omega). The height thus follows
// (amplitude x goY / omega) x sin(omega x t) around the height at activation; with the
// defaults, goY units up and down every 2 pi / 4 seconds.
#pragma once

#include "engine/core/Component.h"

class ObjMovingControll : public engine::Component {
public:
    float goY = 0;  // direction and size of the motion
    float amplitude = 4;
    float omega = 4;  // radians per second
    float index = 0;  // seconds since the object became active

    void OnEnable() override;
    void FixedUpdate() override;
};
